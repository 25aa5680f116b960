// Fixed per-scene texts, drawn after the sprite tables and the message lines.
#include "render/scene_texts.h"

#include <cstring>

#include "core/frame.h"
#include "core/words.h"
#include "platform/kit.h"

// Starts at -1, so rows with a variant stay hidden until the running scene sets one; rows marked
// -1 ignore it.
int sceneTextVariant = -1;

// Rows that share a scene and variant all draw, in table order: scene 62's variants 4 and 12 each
// add a yellow row below the white one.
const SceneText sceneTextTable[] = {
    {60, -1, 260, 70, 0, "screen.60.1"},   {60, -1, 275, 200, 0, "screen.60.2"},
    {60, -1, 275, 230, 0, "screen.60.3"},  {61, -1, 260, 70, 0, "screen.61.1"},
    {61, -1, 270, 140, 0, "screen.61.2"},  {61, -1, 270, 170, 0, "screen.61.3"},
    {61, -1, 270, 200, 0, "screen.61.4"},  {61, -1, 270, 230, 0, "screen.61.5"},
    {61, -1, 270, 260, 0, "screen.61.6"},  {61, -1, 270, 290, 0, "screen.61.7"},
    {61, -1, 270, 320, 0, "screen.61.8"},  {61, -1, 270, 350, 0, "screen.61.9"},
    {61, -1, 270, 380, 0, "screen.61.10"}, {61, -1, 270, 410, 0, "screen.61.11"},
    {62, 1, 240, 70, 0, "screen.62.1"},    {62, 2, 240, 70, 0, "screen.62.2"},
    {62, 3, 240, 70, 0, "screen.62.3"},    {62, 4, 240, 70, 0, "screen.62.4"},
    {62, 4, 160, 100, 1, "screen.62.5"},   {62, 6, 240, 70, 0, "screen.62.6"},
    {62, 7, 240, 70, 0, "screen.62.7"},    {62, 9, 240, 70, 0, "screen.62.8"},
    {62, 11, 240, 70, 0, "screen.62.9"},   {62, 12, 240, 70, 0, "screen.62.10"},
    {62, 12, 205, 100, 1, "screen.62.11"}, {62, -1, 200, 150, 0, "screen.62.12"},
    {62, -1, 275, 200, 0, "screen.62.13"}, {62, -1, 275, 240, 0, "screen.62.14"},
    {62, -1, 140, 360, 1, "screen.62.15"}, {97, -1, 143, 330, 1, "screen.97.1"},
    {99, -1, 242, 30, 0, "screen.99.1"},   {99, -1, 172, 426, 0, "screen.99.2"},
    {99, -1, 451, 426, 0, "screen.99.3"},
};
// Taken from the array's size, so rows can be added without touching the count.
const int sceneTextCount = sizeof(sceneTextTable) / sizeof(sceneTextTable[0]);

const char *SceneTextWords(const SceneText &t, int *x) {
  // Each byte is 8 pixels wide, so moving x by 4 per byte of difference keeps the centre: Japanese
  // words of 20 bytes and other words of 30 bytes give x = t.x - 40.
  const char *text = Words(t.text);
  // The Japanese row's place was chosen for its words; another language's words keep the row's centre.
  *x = t.x + 4 * (static_cast<int>(std::strlen(WordsFor(t.text, kitLanguageJapanese, kitHandMouse))) -
                  static_cast<int>(std::strlen(text)));
  return text;
}

void DrawSceneTexts() {
  for (int i = 0; i < sceneTextCount; i++) {
    const SceneText &t = sceneTextTable[i];
    // Only the running scene's rows pass here; a variant row must also match sceneTextVariant.
    if (t.scene != currentScene) continue;
    if (t.variant != -1 && t.variant != sceneTextVariant) continue;
    int x;
    const char *text = SceneTextWords(t, &x);
    // x comes from SceneTextWords; any nonzero yellow draws the row yellow.
    DrawText(x, t.y, text, t.yellow ? colourYellow : colourWhite, 0);
  }
}
