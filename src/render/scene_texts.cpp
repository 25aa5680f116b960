// Fixed per-scene texts, drawn after the sprite tables and the message lines.
#include "render/scene_texts.h"

#include "core/frame.h"
#include "platform/kit.h"

const char *const encounterModeLabel = "対戦モード";
int sceneTextVariant = -1;

const SceneText sceneTextTable[] = {
    {60, -1, 260, 70, 0, "チュートリアル"},
    {60, -1, 275, 200, 0, "はじめから"},
    {60, -1, 275, 230, 0, "続きから"},
    {61, -1, 260, 70, 0, "チュートリアル"},
    {61, -1, 270, 140, 0, "ゲームの流れ"},
    {61, -1, 270, 170, 0, "自宅 ①"},
    {61, -1, 270, 200, 0, "駅 ①"},
    {61, -1, 270, 230, 0, "車内 ①"},
    {61, -1, 270, 260, 0, "対戦モード"},
    {61, -1, 270, 290, 0, "簡易モード"},
    {61, -1, 270, 320, 0, "ボーナスモード"},
    {61, -1, 270, 350, 0, "車内 ②"},
    {61, -1, 270, 380, 0, "駅 ②"},
    {61, -1, 270, 410, 0, "自宅 ②"},
    {62, 1, 240, 70, 0, "次の項目：自宅 ①"},
    {62, 2, 240, 70, 0, "次の項目：駅 ①"},
    {62, 3, 240, 70, 0, "次の項目：車内 ①"},
    {62, 4, 240, 70, 0, "次の項目：対戦モード"},
    {62, 4, 160, 100, 1, "＊次の説明は少し長くなります。(約８分)"},
    {62, 6, 240, 70, 0, "次の項目：簡易モード"},
    {62, 7, 240, 70, 0, "次の項目：ボーナスモード"},
    {62, 9, 240, 70, 0, "次の項目：車内 ②"},
    {62, 11, 240, 70, 0, "次の項目：駅 ②"},
    {62, 12, 240, 70, 0, "次の項目：自宅 ②"},
    {62, 12, 205, 100, 1, "＊これが最後です。(約４分)"},
    {62, -1, 200, 150, 0, "チュートリアルを続けますか？"},
    {62, -1, 275, 200, 0, "続ける"},
    {62, -1, 275, 240, 0, "中断する"},
    {62, -1, 140, 360, 1, "＊ここで中断しても続きからはじめられます＊"},
    {97, -1, 143, 330, 1, "＊画面の再表示に数秒かかる場合があります＊"},
    {99, -1, 242, 30, 0, "ゲームスピード設定"},
    {99, -1, 172, 426, 0, "遅"},
    {99, -1, 451, 426, 0, "速"},
};
const int sceneTextCount = sizeof(sceneTextTable) / sizeof(sceneTextTable[0]);

void DrawSceneTexts() {
  for (int i = 0; i < sceneTextCount; i++) {
    const SceneText &t = sceneTextTable[i];
    if (t.scene != currentScene) continue;
    if (t.variant != -1 && t.variant != sceneTextVariant) continue;
    DrawText(t.x, t.y, t.text, t.yellow ? colourYellow : colourWhite, 0);
  }
}
