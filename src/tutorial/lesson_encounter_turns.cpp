// Lesson: the encounter, scripted turns (scene 67 from kFirstTurnStep on). Two full turns and the set-up of a third
// against the fixed opponent: the lesson lays out the opponent's picks, asks for one icon at a time, lets the real
// screen judge each pair and stops after every pair to explain what happened.
#include "core/frame.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/lesson_encounter.h"
#include "tutorial/tutorial.h"
#include "ui/screen.h"
#include "ui/sounds.h"

static SpriteSlot &promptStrip = sceneTable[kPromptStrip];
static SpriteSlot &moviePicture = tutorialTable[2];

// The opponent's picks of the three turns by position. With the player's asked picks (Area2, Area1, Voice, then
// Area3, Area1, Voice) the pairs come out success, failure, failure and failure, success, success.
static const int turnPickTable[3][3] = {
    {Guard3, OpponentVoice, Guard1},
    {Flee, Guard2, OpponentVoice},
    {Guard1, Guard2, Guard1},
};

// The target steps: the icon (PlayerAction) asked for, or -1 for the start button.
struct TurnTarget {
  int step;
  int action;
};
static const TurnTarget turnTargetTable[] = {
    {kPickArea2, Area2}, {kPickArea1, Area1},      {kPickVoice, Voice},      {kStartTurnOne, -1},
    {kPickArea3, Area3}, {kPickArea1Again, Area1}, {kPickVoiceAgain, Voice}, {kStartTurnTwo, -1},
};

// Steps in which the prompt strip blinks (first and last step of each range): while the player reads or picks.
static const int blinkRangeTable[][2] = {
    {kTurnOnePages, kPickVoice},      {kPairOnePause, kPairOneLast},   {kPairTwoPage, kPairTwoLast},
    {kPairThreePage, kPairThreeLast}, {kTurnTwoRead, kPickVoiceAgain}, {kPairFourPause, kPairFourLast},
    {kPairFivePage, kPairFiveLast},   {kPairSixPage, kPairSixLast},
};

// A blank line 1 and a centred prompt on line 2: the rows of the asked picks.
static const char *const kBlank = " ";
static const char *const kStartPrompt = "　　　    　　＜開始をクリックして下さい＞";

const LessonPage encounterTurnPageTable[] = {
    {kTurnOnePages, 2, 0, "まず相手が行動を選びます。", "中央のパネルが［？］になったら、自分が選ぶ番です。",
     nullptr},
    {54, 1, 0, "選ぶ行動の数は、いつも中央のパネルの数と同じです。", nullptr, nullptr, 250, 116, kMarkDown},
    {56, 2, 0, "今回は１ターンに三つです。", "この数は、相手のレベルによって変わります。", nullptr},
    {58, 1, 0, "まず、相手の星を見て下さい。", nullptr, nullptr, 490, 170, kMarkRight},
    {60, 0, 0, "星の数は、その行動を選べる回数です。", nullptr, nullptr},
    {62, 2, 0, "暗くなった星は、相手がこのターンに", "選んだ行動を表しています。", nullptr},
    {64, 1, 0, "今回、相手はガード１、ガード３、声を選びました。", nullptr, nullptr},
    {66, 2, 0, "どの順番で選んだかはわからないので、", "順番を予想しながら行動を選びます。", nullptr},
    {68, 3, 0, "自分の星も同じ仕組みで、", "選んだ行動の星が暗くなります。", "＊星の数はレベルが上がると増えます。",
     0, 0, kMarkHidden},
    {70, 1, 0, "では、行動を選んでみましょう。", nullptr, nullptr},
    {kPickArea2Page, 2, 1, "ガード２がないので、まずはエリア２がおすすめです。",
     "　　　　  ＜エリア２をクリックして下さい＞", nullptr},
    {kPickArea1Page, 0, 1, "次は、エリア１を選んでみましょう。", "　　　　  ＜エリア１をクリックして下さい＞",
     nullptr},
    {kPickVoicePage, 0, 1, "最後は、声を選んでみましょう。", "　　　　　　  ＜声をクリックして下さい＞", nullptr},
    {78, 3, 0, "すべて選んだら、開始ボタンをクリックします。", "取消ボタンで、選んだ行動を一つずつ戻せます。",
     "＊今回は取り消しできません。", 0, 0, kMarkHidden},
    {kStartPage, 2, 1, kBlank, kStartPrompt, nullptr, 210, 320, kMarkRight},
    {82, 2, 0, "開始すると、相手の行動が一つずつ開いて、", "成功か失敗かが判定されます。", nullptr},
    {84, 1, 0, "では、見てみましょう。", nullptr, nullptr},
    {kPairOnePage, 2, 0, "成功したので、相手にダメージを与えました。", "相手のＨＰを０にすれば、対戦に勝ちです。",
     nullptr, 485, 18, kMarkRight},
    {93, 1, 0, "ダメージを与えると、パワーゲージもたまります。", nullptr, nullptr, 155, 37, kMarkLeft},
    {95, 2, 0, "ゲージがいっぱいになると、しばらくの間", "攻撃力と防御力が上がります。", nullptr},
    {97, 0, 0, "成功ムービーは相手の残りＨＰで三段階に変わり、", "自分のレベルによっても変わります。", nullptr, 0,
     0, kMarkHidden},
    {99, 1, 0, "続きを見てみましょう。", nullptr, nullptr},
    {kPairTwoPage, 1, 0, "失敗です。エリアの行動に、相手は声で応じました。", nullptr, nullptr},
    {108, 0, 0, "ＨＰが減り、注目度が上がっています。", nullptr, nullptr},
    {110, 2, 0, "エリアの行動で失敗するとＨＰが減り、", "ＨＰが０になると対戦は失敗で終わります。", nullptr},
    {112, 0, 0, "ゲームオーバーにはなりませんが、", "ＨＰが回復するまで対戦できなくなります。", nullptr},
    {114, 1, 0, "ここで、注目度ゲージを見て下さい。", nullptr, nullptr, 303, 50, kMarkUp},
    {116, 0, 0, "これは、周りの人たちの注目の度合いを表します。", nullptr, nullptr},
    {118, 2, 0, "自分か相手のどちらかの声で失敗すると、", "注目度が上がります。", nullptr},
    {120, 3, 0, "注目度がいっぱいになるとゲームオーバーです。", "ゲームオーバーになるのは、このときだけです。",
     "＊セーブしていないデータは失われます。"},
    {122, 2, 0, "今回は、ＨＰが減ると同時に", "注目度も上がってしまいました。", nullptr, 0, 0, kMarkHidden},
    {124, 1, 0, "声がからむときは、いつも注意が必要です。", nullptr, nullptr},
    {126, 0, 0, "続きを見てみましょう。", nullptr, nullptr},
    {kPairThreePage, 1, 0, "失敗です。声を出しましたが、相手はガードしていました。", nullptr, nullptr},
    {135, 2, 0, "注目度は上がりましたが、自分の声なので", "ＨＰは減っていません。", nullptr},
    {139, 1, 0, "すべて判定されるとターンが終わり、経過時間が１増えます。", nullptr, nullptr, 260, 50, kMarkUp},
    {141, 2, 0, "経過時間は対戦が終わってから数えられるので、", "対戦の途中で打ち切られることはありません。",
     nullptr, 0, 0, kMarkHidden},
    {kTurnTwoPage, 1, 0, "２ターン目です。", nullptr, nullptr},
    {147, 0, 0, "相手はガード２、声、逃走を選びました。", nullptr, nullptr},
    {kPickArea3Page, 2, 1, "まずは、エリア３を選びましょう。", "　　　　  ＜エリア３をクリックして下さい＞",
     nullptr},
    {kPickArea1AgainPage, 0, 1, "二つ目は、エリア１です。", "　　　　  ＜エリア１をクリックして下さい＞", nullptr},
    {kPickVoiceAgainPage, 0, 1, "最後は、声です。", "　　　　　　  ＜声をクリックして下さい＞", nullptr},
    {155, 0, 0, "前のターンでは声が危なく見えましたが、", "声にも良いところがあります。", nullptr},
    {157, 0, 0, "今回、相手は逃走と声を選んでいて、", "そのどちらにも声なら成功します。", nullptr},
    {kStartAgainPage, 0, 1, "では、開始しましょう。", kStartPrompt, nullptr},
    {kPairFourPage, 1, 0, "失敗です。エリアの行動に、相手は逃走で応じました。", nullptr, nullptr},
    {168, 3, 0, "ＨＰが減り、逃走ゲージが上がりました。", "逃走ゲージがいっぱいになると、相手に逃げられます。",
     "＊これもゲームオーバーにはなりません。", 480, 35, kMarkRight},
    {170, 2, 0, "相手のレベルが自分より高いほど、", "逃走ゲージは大きく上がります。", nullptr},
    {172, 1, 0, "続きを見てみましょう。", nullptr, nullptr, 0, 0, kMarkHidden},
    {kPairFivePage, 1, 0, "成功です。相手は別のエリアをガードしていました。", nullptr, nullptr},
    {181, 1, 0, "続きを見てみましょう。", nullptr, nullptr},
    {kPairSixPage, 2, 0, "成功です。ダメージはありませんが、", "逃走ゲージが下がりました。", nullptr, 480, 35,
     kMarkRight},
    {189, 1, 0, "二回続けて成功したので、２コンボです。", nullptr, nullptr, 0, 0, kMarkHidden},
    {191, 2, 0, "成功が続くほど、", "与えるダメージが大きくなります。", nullptr},
    {193, 2, 0, "最大コンボ数が多いほど、", "もらえる経験値も増えます。", nullptr},
    {195, 1, 0, "３ターン目を見てみましょう。", nullptr, nullptr},
    {kTurnThreePage, 2, 0, "相手の行動が一つ開いています。", "これが、声が成功したときの効果です。", nullptr, 357,
     118, kMarkDown},
};
const int encounterTurnPageCount = sizeof(encounterTurnPageTable) / sizeof(encounterTurnPageTable[0]);

// Turn set-up (0, 1 or 2): the opponent's picks face down, her stars used, the pick prompt shown.
static void SetUpTurn(int turn) {
  for (int k = 0; k < 3; k++) opponentPicks[k] = turnPickTable[turn][k];
  BeginTurn();
  stepFrames = 0;
}

// A pick page: pointer mark 1 beside the icon asked for, wherever the screen placed it.
static void PickPage(int step, int action) {
  ShowMark(1, 100, sceneTable[kPlayerActionIcons + action].y + 3, kMarkLeft);
  ShowLessonPage(encounterTurnPageTable, encounterTurnPageCount, step);
}

// A page ends before a pair is judged: the page, the window and the continue prompt go.
static void HideBeforePair() {
  HideLessonPage();
  promptStrip.mode = 0;
}

// The end of a turn's explanations: the page, the prompt strip and the mark go, with the back sound.
static void HideBeforeTurnEnd() {
  HideLessonPage();
  promptStrip.mode = 0;
  HideMark(1);
  PlayEffect(kSoundBack);
}

static void Judge(int next) {
  RevealAndJudge();
  sceneStep = next;
}

static void Pause(int ms, int next) {
  WaitMs(ms);
  sceneStep = next;
}

// The demo movie of an area success, after the pause that lets the result mark be seen. A click ends it; that
// click is spent on the movie, so a button still held afterwards gives no click until it is let go.
static void PlaySuccessMovie(const char *path, int next) {
  WaitMs(800);
  PlayMovieFile(path, 1, kitMovieSkippable);
  mouseLatch = 1;
  sceneStep = next;
}

// A gauge step: every stepper of the pair runs each frame (none waits for another), and the pair is finished in
// the frame in which all of them have arrived.
static void FinishWhenArrived(int arrived, int next) {
  if (!arrived) return;
  FinishPair();
  sceneStep = next;
}

static int InBlinkRange(int step) {
  for (const auto &range : blinkRangeTable)
    if (range[0] <= step && step <= range[1]) return 1;
  return 0;
}

// The prompt strip blinks while the lesson waits for the player: 26 frames on, 25 off.
static void BlinkPromptStrip() {
  if (!InBlinkRange(sceneStep)) return;
  stepFrames++;
  if (stepFrames > 50) {
    promptStrip.mode = 1;
    stepFrames = 0;
  } else if (stepFrames > 25) {
    promptStrip.mode = 0;
  }
}

static void UpdateTurnStep() {
  switch (sceneStep) {
    // Turn 1: Area2 against a guard of area 3 (success), Area1 against her voice, the voice against a guard.
    case kFirstTurnStep:
      SetUpTurn(0);
      sceneStep = kTurnOnePages;
      break;
    case kPickArea2Page: PickPage(kPickArea2Page, Area2); break;
    case kPickArea1Page: PickPage(kPickArea1Page, Area1); break;
    case kPickVoicePage: PickPage(kPickVoicePage, Voice); break;
    case 86:
      HideBeforePair();
      sceneStep = 87;
      break;
    case 87: Judge(88); break;
    case 88: PlaySuccessMovie(".\\GDF\\W01110", 89); break;
    case 89: {
      int power = StepPowerGaugeShown();
      int opponent = StepOpponentHpShown();
      FinishWhenArrived(power && opponent, kPairOnePause);
      break;
    }
    case kPairOnePause: Pause(200, kPairOnePage); break;
    case 97:
      // The three stages of the success movie, in the slot the rule pictures used.
      if (LoadSlotImage(moviePicture, ".\\GDF\\t16.als", 29, 95, 582, 266, 1) < 0) return;
      moviePicture.srcX = 0;
      ShowLessonPage(encounterTurnPageTable, encounterTurnPageCount, 97);
      break;
    case 99:
      moviePicture.mode = 0;
      ShowLessonPage(encounterTurnPageTable, encounterTurnPageCount, 99);
      break;
    case 101:
      HideBeforePair();
      sceneStep = 102;
      break;
    case 102: Judge(103); break;
    case 103: Pause(500, 104); break;
    case 104: {
      int hpArrived = StepHpShown();
      int attentionArrived = StepAttentionShown();
      FinishWhenArrived(hpArrived && attentionArrived, 105);
      break;
    }
    case 105: Pause(200, kPairTwoPage); break;
    case 128:
      HideBeforePair();
      sceneStep = 129;
      break;
    case 129: Judge(130); break;
    case 130: Pause(500, 131); break;
    case 131: FinishWhenArrived(StepAttentionShown(), 132); break;
    case 132: Pause(200, kPairThreePage); break;
    case 137:
      HideBeforeTurnEnd();
      sceneStep = 138;
      break;
    case 138:
      EndTurn();
      sceneStep = 139;
      break;
    case 143:
      HideLessonPage();
      sceneStep = kTurnTwoSetUp;
      break;

    // Turn 2: Area3 against flight, Area1 against a guard of area 2 (success), the voice against her voice.
    case kTurnTwoSetUp:
      WaitMs(1000);
      SetUpTurn(1);
      sceneStep = kTurnTwoPage;
      break;
    case 161:
      HideLessonPage();
      sceneStep = 162;
      break;
    case 162: Judge(163); break;
    case 163: Pause(500, 164); break;
    case 164: {
      // The HP bar follows the loss to flight as well, so that it shows what the next page says.
      int escapeArrived = StepEscapeShown();
      int hpArrived = StepHpShown();
      FinishWhenArrived(escapeArrived && hpArrived, kPairFourPause);
      break;
    }
    case kPairFourPause: Pause(200, kPairFourPage); break;
    case 174:
      HideBeforePair();
      sceneStep = 175;
      break;
    case 175: Judge(176); break;
    case 176: PlaySuccessMovie(".\\GDF\\W01010", 177); break;
    case 177: {
      int power = StepPowerGaugeShown();
      int opponent = StepOpponentHpShown();
      FinishWhenArrived(power && opponent, 178);
      break;
    }
    case 178: Pause(200, kPairFivePage); break;
    case 183:
      HideBeforePair();
      sceneStep = 184;
      break;
    case 184: Judge(185); break;
    case 185:
      if (!StepEscapeShown()) break;
      WaitMs(200);
      FinishPair();
      sceneStep = 186;
      break;
    case 186: sceneStep = kPairSixPage; break;
    case 197:
      HideBeforeTurnEnd();
      sceneStep = 198;
      break;
    case 198:
      EndTurn();
      sceneStep = kTurnThreeSetUp;
      break;

    // Turn 3 is only laid out: its first panel opens at once, as a successful voice makes it.
    case kTurnThreeSetUp:
      WaitMs(1000);
      SetUpTurn(2);
      sceneTable[kOpponentPanels + 0].srcX = 40 * (Guard1 + 1);
      sceneStep = kTurnThreePage;
      break;
    default: ShowLessonPage(encounterTurnPageTable, encounterTurnPageCount, sceneStep); break;
  }
}

// The button a target step asks for.
static SpriteSlot &TargetButton(const TurnTarget &target) {
  return target.action < 0 ? sceneTable[kStartButton] : sceneTable[kPlayerActionIcons + target.action];
}

void UpdateEncounterTurns() {
  UpdateTurnStep();
  BlinkPromptStrip();
  // A click tests the asked-for button only when it comes: pads and keys are shown it as a place every frame.
  for (const TurnTarget &target : turnTargetTable) {
    if (target.step == sceneStep) OfferClickPlace(TargetButton(target));
  }
}

int EncounterTurnTargetClick() {
  for (const TurnTarget &target : turnTargetTable) {
    if (target.step != sceneStep) continue;
    if (!PointerOnSlot(TargetButton(target))) return 1;
    if (target.action < 0) {
      StartResolution();
      HideMark(1);
    } else {
      PickAction(target.action);
      // The cancel button lights after the first pick, the start button after the last, which also ends the
      // pick prompt.
      if (pickIndex == 1) sceneTable[kCancelButton].mode = 1;
      if (pickIndex == actionsPerTurn) {
        sceneTable[kStartButton].mode = 1;
        promptStrip.mode = 0;
      }
    }
    sceneStep = target.step + 1;
    return 1;
  }
  return 0;
}
