// Lesson: simple mode (scene 69). Explanation pages over a picture of the simple-mode screen, with the lesson
// music rising first.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

const int kSimpleWindowMode = 40;

static SpriteSlot &simplePicture = tutorialTable[1];

const LessonPage simplePageTable[] = {
    {2, 1, 0, "～簡易モード～", nullptr, nullptr},
    {4, 2, 0, "進め方や行動のルールは通常モードと同じですが、", "使える行動は３つのエリアだけです。", nullptr},
    {6, 0, 0, "選べる回数に制限はなく、結果は運しだいです。", "また、このモードには弱点エリアがありません。",
     nullptr},
    {8, 1, 0, "成功すれば、いつもどおり相手にダメージを与えます。", nullptr, nullptr},
    {10, 2, 0, "失敗するとＨＰが減り、さらに注目度と逃走ゲージが", "一度に上がります。", nullptr},
    {12, 0, 0, "注目度が最大になったときだけがゲームオーバーなのは、", "通常モードと同じです。", nullptr},
    {14, 3, 0, "簡易モードで対戦するには、対戦相手を", "右クリックで選びます。",
     "＊設定で、すべての対戦を簡易モードにもできます。"},
};
const int simplePageCount = sizeof(simplePageTable) / sizeof(simplePageTable[0]);

int LoadLessonSimple() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t06.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadSlotImage(simplePicture, ".\\GDF\\t08.als", 29, 107, 582, 266, 0) < 0) return -1;
  return 0;
}

void UpdateLessonSimple() {
  switch (sceneStep) {
    case 0:
    case 1: RiseLessonMusic(); break;
    case 2: ShowLessonTitle(simplePageTable, simplePageCount, 2); break;
    case 14:
      simplePicture.mode = 1;
      ShowLessonPage(simplePageTable, simplePageCount, 14);
      break;
    case 16: EndLesson(1); return;
    default: ShowLessonPage(simplePageTable, simplePageCount, sceneStep); break;
  }
  ApplyWindowRule(kSimpleWindowMode);
}

// A click while the music still rises would leave it quiet for the whole lesson, and one in the title page's own
// frame would skip the title, so clicks count from the title page's waiting step on.
void LeftClickLessonSimple() { LessonClick(3); }
