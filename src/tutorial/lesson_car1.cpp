// Lesson: train car 1 (scene 66), the first lesson on live game logic.
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"

const LessonPage car1PageTable[] = {
    {3, 1, 0, "～車内 ①～", nullptr, nullptr},
    {5, 0, 0, "＜移動＞", nullptr, nullptr},
    {7, 0, 0, "キャラクターは、マウスで動かします。", nullptr, nullptr},
    {9, 2, 0, "マウスを画面の右側に置くと右へ、", "左側に置くと左へ歩きます。", nullptr},
    {11, 3, 1, " ", "                ＜移動してみましょう＞", "         ＊立ち止まって右クリックで終了します。"},
    {13, 2, 0, "歩くのが速すぎると感じたら、", "オプションのゲームスピードで遅くできます。", nullptr},
    {15, 1, 0, "＜アイテム＞", nullptr, nullptr},
    {17, 0, 0, "歩いている途中で、[？]のパネルに気づきましたか？", nullptr, nullptr},
    {19, 2, 0, "車内にはアイテムが落ちていることがあり、", "拾うことができます。", nullptr},
    {21, 0, 0, "[？]の近くで立ち止まって[？]をクリックすると、", "そこにあるものを拾えます。", nullptr},
    {23, 3, 1, " ", "    ＜[？]をクリックしてアイテムを拾ってみましょう＞", " "},
    {25, 1, 0, "拾ったものは、役に立たないガラクタでした。", nullptr, nullptr},
    {27, 0, 0, "＜車両移動＞", nullptr, nullptr},
    {29, 2, 0, "先に車両があるときは、", "となりの車両へ移動できます。", nullptr},
    {31, 3, 0, "車両の端まで歩くと赤い矢印が出るので、", "それをクリックすると車両を移動します。",
     "＊先に車両がないときは、矢印は出ません。"},
    {33, 3, 1, " ", "          ＜右へ移動して車両移動してみましょう＞", " "},
    {37, 2, 0, "混み具合は車両ごとに違うので、", "移動したら確かめておきましょう。", nullptr},
    {39, 1, 0, "＜対戦相手の選び方＞", nullptr, nullptr},
    {41, 0, 0, "対戦するには、車内を歩いて相手を探します。", nullptr, nullptr},
    {43, 0, 0, "相手の後ろで立ち止まると、相手のレベルが出ます。", nullptr, nullptr},
    {45, 2, 0, "その位置でクリックすると、対戦するか聞かれます。", "「はい」を選ぶと、対戦画面に切り替わります。",
     nullptr},
    {47, 3, 1, " ", "        ＜相手の後ろで止まってクリックして下さい＞",
     "＊この車両には、相手が一人しかいません。"},
};
const int car1PageCount = sizeof(car1PageTable) / sizeof(car1PageTable[0]);

int LoadLessonCar() { return 0; }
void UpdateLessonCar1() {}
void LeftClickLessonCar1() {}
void RightClickLessonCar1() {}
