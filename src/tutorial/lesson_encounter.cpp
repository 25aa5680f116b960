// Lesson: the encounter (scenes 67 and 68). Scene 67 opens the real encounter screen against a fixed opponent,
// tours it, explains the rules over the rule pictures and then plays the scripted turns
// (lesson_encounter_turns.cpp); scene 68 closes with further explanations on the same screen, without a load.
#include "tutorial/lesson_encounter.h"

#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/encounter_screen.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/presets.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

static SpriteSlot &veil = overlayTable[0];
static SpriteSlot &rulePicture = tutorialTable[2];

const LessonPage encounterTourPageTable[] = {
    {3, 1, 0, "～対戦モード～", nullptr, nullptr},
    {5, 2, 0, "対戦では毎ターン、自分と相手が同じ数の行動を選び、", "その組み合わせで成功か失敗かが決まります。",
     nullptr},
    {7, 0, 0, "成功すると相手にダメージを与え、", "失敗するとＨＰが減ったり、ゲージが動いたりします。", nullptr},
    {9, 0, 0, "対戦には「通常モード」と「簡易モード」があり、", "どちらで遊ぶかを切り替えられます。", nullptr},
    {11, 1, 0, "まずは通常モードから説明します。", nullptr, nullptr},
    {13, 0, 0, "はじめに、画面の見方を簡単に説明します。", nullptr, nullptr},
    {15, 0, 0, "左上は、自分のレベル、ＨＰゲージ、パワーゲージです。", nullptr, nullptr, 155, 20, kMarkLeft},
    {17, 0, 0, "右上は、相手のレベル、ＨＰゲージ、逃走ゲージです。", nullptr, nullptr, 480, 20, kMarkRight},
    {19, 0, 0, "左は自分の行動アイコンと、選べる回数を示す星です。", nullptr, nullptr, 110, 170, kMarkLeft},
    {21, 0, 0, "右は相手の行動アイコンと、その星です。", nullptr, nullptr, 490, 170, kMarkRight},
    {23, 0, 0, "上の中央は、乗車率、経過時間、注目度ゲージです。", nullptr, nullptr, 303, 50, kMarkUp},
    {25, 0, 0, "左下は、対戦をやめるときの終了ボタンです。", nullptr, nullptr, 13, 385, kMarkDown},
    {27, 0, 0, "下の中央は、ムービーとＣＧを切り替えるボタンです。", nullptr, nullptr, 303, 400, kMarkDown},
    {29, 0, 0, "＜行動の優劣について＞", nullptr, nullptr, 0, 0, kMarkHidden},
    {31, 3, 0, "自分の行動は上から、エリア１、エリア２、エリア３、声、", "その下の三つは持っているアイテムです。",
     "＊今はアイテムを持っていません。", 110, 170, kMarkLeft},
    {33, 1, 0, "相手の行動は上から、ガード１～３、声、逃走、アイテムです。", nullptr, nullptr, 490, 170,
     kMarkRight},
    {35, 2, 0, "エリアの行動は、相手が同じエリアをガードすると失敗、", "違うエリアをガードしていれば成功です。",
     nullptr, 0, 0, kMarkHidden},
    {37, 0, 0, "たとえばエリア１は、ガード１には失敗し、", "ガード２とガード３には成功します。", nullptr},
    {39, 1, 0, "エリア２とエリア３も、同じ決まりです。", nullptr, nullptr},
    {41, 0, 0, "声は、相手の声、逃走、アイテムに対して成功します。", nullptr, nullptr},
    {43, 0, 0, "声は、三つのガードに対しては失敗します。", nullptr, nullptr},
    {45, 2, 0, "アイテムは、相手の逃走に対してだけ失敗します。", "失敗したアイテムは、なくなりません。", nullptr},
    {47, 1, 0, "では、実際のターンで試してみましょう。", nullptr, nullptr},
};
const int encounterTourPageCount = sizeof(encounterTourPageTable) / sizeof(encounterTourPageTable[0]);

const LessonPage encounterEndPageTable[] = {
    // Scene 67 left two lines on screen; this page keeps that count.
    {0, 2, 0, "声が成功すると、次のターンでは", "相手の行動が開いた状態で始まります。", nullptr},
    {2, 1, 0, "二回成功すれば二つ、三回なら三つ開きます。", nullptr, nullptr},
    {4, 2, 0, "開いた行動と相手の星を合わせて見れば、", "残りの行動も予想できます。", nullptr, 0, 0, kMarkHidden},
    {6, 1, 0, "相手の行動を予想しながら戦いましょう。", nullptr, nullptr},
    {8, 0, 0, "＜相手の弱点について＞", nullptr, nullptr},
    {10, 0, 0, "三つのエリアのうち、一つは必ず相手の弱点です。", nullptr, nullptr},
    // The guard with the most stars marks the weak area.
    {12, 2, 0, "相手のガードの星がいちばん多いエリアが弱点で、", "今回はエリア１です。", nullptr, 490, 110,
     kMarkRight},
    {14, 0, 0, "弱点のエリアで成功すると、", "与えるダメージが１．２倍になります。", nullptr, 0, 0, kMarkHidden},
    {16, 0, 0, "星の数が同じときは、", "与えたダメージの大きさで見分けるしかありません。", nullptr},
    {18, 1, 0, "＜相手のアイテムについて＞", nullptr, nullptr},
    {20, 0, 0, "相手も、アイテムを使ってくることがあります。", nullptr, nullptr, 505, 327, kMarkRight},
    {22, 2, 0, "相手のアイテムにエリアの行動を選ぶと、", "ＨＰが減り、パワーゲージも下がります。", nullptr},
    {24, 0, 0, "さらに、パワーアップした状態も", "そこで終わってしまいます。", nullptr},
    {26, 1, 0, "＜乗車率について＞", nullptr, nullptr, 0, 0, kMarkHidden},
    {28, 2, 0, "乗車率は時間帯や車両で１０％から１２０％まで変わり、", "対戦に大きく影響します。", nullptr},
    {30, 3, 0, "乗車率が高いほど、ダメージの倍率と", "注目度の上がり方が大きくなります。",
     "＊ダメージは、与えるときも受けるときも同じです。"},
    {32, 2, 0, "乗車率が１００％を超えると、", "相手の逃走ゲージが急に上がりにくくなります。", nullptr},
    {34, 0, 0, "乗車率が高ければ、自分より強い相手にも", "ダメージを与えられます。", nullptr},
    {36, 0, 0, "そのかわり受けるダメージも大きくなるので、", "相手の行動を予想することが大切です。", nullptr},
    {38, 0, 0, "安全にレベルを上げるか、強い相手に挑むかは、", "あなたの選択しだいです。", nullptr},
    {40, 1, 0, "＜危なくなったら＞", nullptr, nullptr},
    {42, 2, 0, "ターンの行動が始まる前なら、", "終了ボタンで対戦をやめられます。", nullptr, 13, 385, kMarkDown},
    {44, 2, 0, "減ったＨＰと過ぎた時間は戻りませんが、", "それ以外のペナルティはありません。", nullptr, 0, 0,
     kMarkHidden},
    {46, 1, 0, "＜ムービー・ＣＧの切替＞", nullptr, nullptr},
    {48, 1, 0, "成功ムービーは、ＣＧの静止画に切り替えられます。", nullptr, nullptr},
    {50, 2, 0, "このボタンを押すたびに、", "ムービー→ＣＧ→なし、の順に切り替わります。", nullptr, 303, 400,
     kMarkDown},
    {52, 2, 0, "ＣＧやなしにすると、", "ゲームのテンポが速くなります。", nullptr},
};
const int encounterEndPageCount = sizeof(encounterEndPageTable) / sizeof(encounterEndPageTable[0]);

// LoadScene case of scene 67: the lesson's preset, the encounter screen under the black veil, then the tutorial
// layer on top.
int LoadLessonEncounter() {
  ApplyPreset(1);
  if (LoadEncounterScreen() < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(155, 20, kMarkLeft) < 0) return -1;
  // Four rule pictures side by side: the area rule, the other areas, the voice's wins, the voice's losses.
  if (LoadSlotImage(rulePicture, ".\\GDF\\t05.als", 245, 155, 150, 156, 0) < 0) return -1;
  return 0;
}

// Steps 0 to 50 of scene 67: the opening and the tour of the screen and its rules.
static void UpdateEncounterTour() {
  switch (sceneStep) {
    case 0:
      if (veil.mode > 255) {
        PlayEffect(kSoundContestStart);
        veil.mode = 0;
        sceneTable[kStartBanner].mode = 1;
        sceneStep = 1;
        break;
      }
      // The fade holds for a second just after it has begun, and the music comes in there.
      if (veil.mode == 6) {
        WaitMs(1000);
        StartMusicQuiet();
      }
      veil.mode += 5;
      if (musicPlaying) RaiseMusic(100);
      break;
    case 1:
      WaitMs(600);
      sceneStep = 2;
      break;
    case 2: {
      SpriteSlot &banner = sceneTable[kStartBanner];
      if (banner.mode < 255) {
        banner.mode += 10;
        break;
      }
      WaitMs(600);
      banner.mode = 0;
      sceneTable[kCentrePanel].mode = 1;
      sceneTable[kMovieModeButton].mode = 1;
      sceneStep = 3;
      break;
    }
    case 3: ShowLessonTitle(encounterTourPageTable, encounterTourPageCount, 3); break;
    // The tour: the pages' pointer mark points at each part of the screen in turn.
    case 27:
      // The window moves up so that the movie-mode button under it stays visible.
      tutorialTable[0].y = 300;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 27);
      break;
    case 29:
      tutorialTable[0].y = 390;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 29);
      break;
    // The rule pictures, one frame per rule.
    case 35:
      rulePicture.srcX = 0;
      rulePicture.mode = 1;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 35);
      break;
    case 39:
    case 41:
    case 43:
      rulePicture.srcX = 150 * ((sceneStep - 37) / 2);
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, sceneStep);
      break;
    case 45:
      // The slot takes the movie-stage picture later in the lesson; this one is not needed again.
      rulePicture.mode = 0;
      DeleteImage(rulePicture.handle, 0);
      rulePicture.handle = -1;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 45);
      break;
    case 49:
      HideLessonPage();
      sceneStep = 50;
      break;
    case 50:
      WaitMs(500);
      sceneStep = kFirstTurnStep;
      break;
    default: ShowLessonPage(encounterTourPageTable, encounterTourPageCount, sceneStep); break;
  }
}

void UpdateLessonEncounter() {
  if (sceneStep >= kFirstTurnStep) {
    UpdateEncounterTurns();
  } else {
    UpdateEncounterTour();
  }
  ApplyWindowRule(kEncounterWindowMode);
}

// No click counts during the fade, the banner and the title page's own frame (steps 0 to 3). The turns' last step
// hands over to scene 68 on the same screen: no load, and scene 68 starts at its step 0.
void LeftClickLessonEncounter() {
  if (EncounterTurnTargetClick()) return;
  if (sceneStep == kTurnsLastStep) {
    if (clickLock != 0) return;
    PlayEffect(kSoundConfirm);
    clickLock = 1;
    sceneStep = 0;
    SwitchSceneKeepingImages(kSceneLessonEncounterEnd);
    return;
  }
  LessonClick(4);
}

// Scene 68: the closing explanations, on the screen and with the pointer mark that scene 67 left.
void UpdateLessonEncounterEnd() {
  switch (sceneStep) {
    case 50:
      tutorialTable[0].y = 300;
      sceneTable[kMovieModeButton].mode = 1;
      ShowLessonPage(encounterEndPageTable, encounterEndPageCount, 50);
      break;
    case 54: EndLesson(2); return;
    default: ShowLessonPage(encounterEndPageTable, encounterEndPageCount, sceneStep); break;
  }
  ApplyWindowRule(kEncounterWindowMode);
}

void LeftClickLessonEncounterEnd() { LessonClick(0); }
