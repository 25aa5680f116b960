// Lesson: bonus mode (scene 70). Explanation pages over a picture of the bonus mode; the lesson goes on to the
// result screen (scene 71) with the music still playing.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kBonusWindowMode = 40;

const LessonPage bonusPageTable[] = {
    {2, 1, 0, "～ボーナスモード～", nullptr, nullptr},
    {4, 2, 0, "どちらのモードでも、対戦に成功すると", "続けるかどうかを聞かれます。", nullptr},
    {6, 1, 0, "ここで「はい」を選ぶと、ボーナスモードに入ります。", nullptr, nullptr},
    {8, 2, 0, "ボーナスモードでは、連続成功の数によって", "もらえる経験値が増えていきます。", nullptr},
    {10, 1, 0, "成功と失敗の決まり方は、これまでと同じです。", nullptr, nullptr},
    {12, 2, 0, "ボーナスモードはいつでも終えられますが、", "３回失敗すると、そこで終わりになります。", nullptr},
    {14, 1, 0, "もらえる経験値は、最後の連続成功数で決まります。", nullptr, nullptr},
    {16, 2, 0, "ただし失敗で終わると、連続成功数がいくら多くても", "ボーナスの経験値は０になります。", nullptr},
    {18, 0, 0, "ここでは失敗してもＨＰや注目度は変わりませんが、", "１回ごとに経過時間が進みます。", nullptr},
    {20, 0, 0, "弱い相手からもらえる経験値はふつう少ないですが、", "ボーナスモードは相手のレベルに関係ありません。",
     nullptr},
    {22, 0, 0, "ですから、ボーナスモードのために弱い相手を選ぶのも", "ひとつの作戦です。", nullptr},
    {24, 1, 0, "＜リザルト画面＞", nullptr, nullptr},
    {26, 2, 0, "ボーナスモードが終わるか、見送ったときは", "リザルト画面が出て、経験値が加算されます。", nullptr},
};
const int bonusPageCount = sizeof(bonusPageTable) / sizeof(bonusPageTable[0]);

int LoadLessonBonus() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t09.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  return 0;
}

void UpdateLessonBonus() {
  switch (sceneStep) {
    case 0:
    case 1: RiseLessonMusic(); break;
    case 2: ShowLessonTitle(bonusPageTable, bonusPageCount, 2); break;
    case 28:
      // The music plays on into the result screen, which stops it at its end.
      messageLineCount = 0;
      SwitchScene(kSceneLessonResult);
      return;
    default: ShowLessonPage(bonusPageTable, bonusPageCount, sceneStep); break;
  }
  ApplyWindowRule(kBonusWindowMode);
}

// As in the simple-mode lesson, clicks count from the title page's waiting step on. The last click leads into the
// result screen, which opens with its own sound, so it advances silently.
void LeftClickLessonBonus() {
  if (sceneStep == 27) {
    if (clickLock != 0) return;
    clickLock = 1;
    sceneStep = 28;
    return;
  }
  LessonClick(3);
}
