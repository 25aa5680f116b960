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
static const char *const kBlank = "blank";
static const char *const kStartPrompt = "encounterTurn.startPrompt";

const LessonPage encounterTurnPageTable[] = {
    {kTurnOnePages, 2, 0, "encounterTurn.kTurnOnePages.1", "encounterTurn.kTurnOnePages.2", nullptr},
    {54, 1, 0, "encounterTurn.54.1", nullptr, nullptr, 250, 116, kMarkDown},
    {56, 2, 0, "encounterTurn.56.1", "encounterTurn.56.2", nullptr},
    {58, 1, 0, "encounterTurn.58.1", nullptr, nullptr, 490, 170, kMarkRight},
    {60, 0, 0, "encounterTurn.60.1", nullptr, nullptr},
    {62, 2, 0, "encounterTurn.62.1", "encounterTurn.62.2", nullptr},
    {64, 1, 0, "encounterTurn.64.1", nullptr, nullptr},
    {66, 2, 0, "encounterTurn.66.1", "encounterTurn.66.2", nullptr},
    {68, 3, 0, "encounterTurn.68.1", "encounterTurn.68.2", "encounterTurn.68.3", 0, 0, kMarkHidden},
    {70, 1, 0, "encounterTurn.70.1", nullptr, nullptr},
    {kPickArea2Page, 2, 1, "encounterTurn.kPickArea2Page.1", "encounterTurn.kPickArea2Page.2", nullptr},
    {kPickArea1Page, 0, 1, "encounterTurn.kPickArea1Page.1", "encounterTurn.kPickArea1Page.2", nullptr},
    {kPickVoicePage, 0, 1, "encounterTurn.kPickVoicePage.1", "encounterTurn.kPickVoicePage.2", nullptr},
    {78, 3, 0, "encounterTurn.78.1", "encounterTurn.78.2", "encounterTurn.78.3", 0, 0, kMarkHidden},
    {kStartPage, 2, 1, kBlank, kStartPrompt, nullptr, 210, 320, kMarkRight},
    {82, 2, 0, "encounterTurn.82.1", "encounterTurn.82.2", nullptr},
    {84, 1, 0, "encounterTurn.84.1", nullptr, nullptr},
    {kPairOnePage, 2, 0, "encounterTurn.kPairOnePage.1", "encounterTurn.kPairOnePage.2", nullptr, 485, 18,
     kMarkRight},
    {93, 1, 0, "encounterTurn.93.1", nullptr, nullptr, 155, 37, kMarkLeft},
    {95, 2, 0, "encounterTurn.95.1", "encounterTurn.95.2", nullptr},
    {97, 0, 0, "encounterTurn.97.1", "encounterTurn.97.2", nullptr, 0, 0, kMarkHidden},
    {99, 1, 0, "encounterTurn.99.1", nullptr, nullptr},
    {kPairTwoPage, 1, 0, "encounterTurn.kPairTwoPage.1", nullptr, nullptr},
    {108, 0, 0, "encounterTurn.108.1", nullptr, nullptr},
    {110, 2, 0, "encounterTurn.110.1", "encounterTurn.110.2", nullptr},
    {112, 0, 0, "encounterTurn.112.1", "encounterTurn.112.2", nullptr},
    {114, 1, 0, "encounterTurn.114.1", nullptr, nullptr, 303, 50, kMarkUp},
    {116, 0, 0, "encounterTurn.116.1", nullptr, nullptr},
    {118, 2, 0, "encounterTurn.118.1", "encounterTurn.118.2", nullptr},
    {120, 3, 0, "encounterTurn.120.1", "encounterTurn.120.2", "encounterTurn.120.3"},
    {122, 2, 0, "encounterTurn.122.1", "encounterTurn.122.2", nullptr, 0, 0, kMarkHidden},
    {124, 1, 0, "encounterTurn.124.1", nullptr, nullptr},
    {126, 0, 0, "encounterTurn.126.1", nullptr, nullptr},
    {kPairThreePage, 1, 0, "encounterTurn.kPairThreePage.1", nullptr, nullptr},
    {135, 2, 0, "encounterTurn.135.1", "encounterTurn.135.2", nullptr},
    {139, 1, 0, "encounterTurn.139.1", nullptr, nullptr, 260, 50, kMarkUp},
    {141, 2, 0, "encounterTurn.141.1", "encounterTurn.141.2", nullptr, 0, 0, kMarkHidden},
    {kTurnTwoPage, 1, 0, "encounterTurn.kTurnTwoPage.1", nullptr, nullptr},
    {147, 0, 0, "encounterTurn.147.1", nullptr, nullptr},
    {kPickArea3Page, 2, 1, "encounterTurn.kPickArea3Page.1", "encounterTurn.kPickArea3Page.2", nullptr},
    {kPickArea1AgainPage, 0, 1, "encounterTurn.kPickArea1AgainPage.1", "encounterTurn.kPickArea1AgainPage.2",
     nullptr},
    {kPickVoiceAgainPage, 0, 1, "encounterTurn.kPickVoiceAgainPage.1", "encounterTurn.kPickVoiceAgainPage.2",
     nullptr},
    {155, 0, 0, "encounterTurn.155.1", "encounterTurn.155.2", nullptr},
    {157, 0, 0, "encounterTurn.157.1", "encounterTurn.157.2", nullptr},
    {kStartAgainPage, 0, 1, "encounterTurn.kStartAgainPage.1", kStartPrompt, nullptr},
    {kPairFourPage, 1, 0, "encounterTurn.kPairFourPage.1", nullptr, nullptr},
    {168, 3, 0, "encounterTurn.168.1", "encounterTurn.168.2", "encounterTurn.168.3", 480, 35, kMarkRight},
    {170, 2, 0, "encounterTurn.170.1", "encounterTurn.170.2", nullptr},
    {172, 1, 0, "encounterTurn.172.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {kPairFivePage, 1, 0, "encounterTurn.kPairFivePage.1", nullptr, nullptr},
    {181, 1, 0, "encounterTurn.181.1", nullptr, nullptr},
    {kPairSixPage, 2, 0, "encounterTurn.kPairSixPage.1", "encounterTurn.kPairSixPage.2", nullptr, 480, 35,
     kMarkRight},
    {189, 1, 0, "encounterTurn.189.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {191, 2, 0, "encounterTurn.191.1", "encounterTurn.191.2", nullptr},
    {193, 2, 0, "encounterTurn.193.1", "encounterTurn.193.2", nullptr},
    {195, 1, 0, "encounterTurn.195.1", nullptr, nullptr},
    {kTurnThreePage, 2, 0, "encounterTurn.kTurnThreePage.1", "encounterTurn.kTurnThreePage.2", nullptr, 357, 118,
     kMarkDown},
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
