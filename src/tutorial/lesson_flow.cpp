// Lesson: game flow (scene 63). Explanation pages over a diagram of the day cycle; no live buttons.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kFlowWindowMode = 100;

const LessonPage flowPageTable[] = {
    {0, 1, 0, "～ゲームの流れ～", nullptr, nullptr},
    {2, 3, 0, "一日は「自宅→出勤→昼の切り替え→帰宅→自宅」と進み、", "これを毎日くり返していきます。",
     "＊イベントが起きると、この流れが途中で変わります。"},
    {4, 1, 0, "対戦の舞台は、この流れの中で乗る通勤電車です。", nullptr, nullptr},
    {6, 2, 0, "ゲームにはいつも現在の目標が決められていて、", "それを達成するとゲームが先へ進みます。", nullptr},
    {8, 1, 0, "目標を達成していくと、メインの相手が登場します。", nullptr, nullptr},
    {10, 1, 0, "メインの相手をすべて倒すと、エンディングです。", nullptr, nullptr},
};
const int flowPageCount = sizeof(flowPageTable) / sizeof(flowPageTable[0]);

int LoadLessonFlow() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t01.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  return 0;
}

void UpdateLessonFlow() {
  switch (sceneStep) {
    case 0: ShowLessonTitle(flowPageTable, flowPageCount, 0); break;
    case 12:
      // The diagram stays on screen for the pause before the prompt.
      WaitMs(200);
      HideLessonPage();
      sceneStep = 13;
      break;
    case 13:
      WaitMs(300);
      EndLesson(1);
      return;
    default: ShowLessonPage(flowPageTable, flowPageCount, sceneStep); break;
  }
  ApplyWindowRule(kFlowWindowMode);
}

void LeftClickLessonFlow() { LessonClick(1); }
