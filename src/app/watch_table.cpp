// Every integer global of the game under its own name. Each subsystem keeps its rows in its own block below.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/shell.h"
#include "app/watch.h"
#include "encounter/car.h"
#include "encounter/encounter.h"
#include "game/player.h"
#include "game/save_file.h"
#include "render/renderer.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"

// The macros only name the global; the templates below work out where it is and how large it is.
#define WATCH_INT(name) \
  WatchEntry { #name, &name, 1, 1, nullptr }
// The count comes from the array's declared bound, so a resized global keeps a correct row with no
// edit here; the base is element 0 read as an int.
#define WATCH_ARRAY(name) \
  WatchEntry { #name, FirstInt(name), CountOf(name), 1, nullptr }
// The field list must follow the record's memory order, since FindWatched turns a field's position
// in the list into an offset in integers.
#define WATCH_RECORDS(name, fields) \
  WatchEntry { #name, FirstInt(name), CountOf(name), IntsPer(name), fields }

// The array is taken by reference, so passing a pointer instead of an array fails to compile
// rather than giving a wrong count.
template <typename T, int N>
constexpr int CountOf(T (&)[N]) {
  return N;
}
template <typename T, int N>
int *FirstInt(T (&array)[N]) {
  // A record array is read as one run of integers from its first element; IntsPer gives the step
  // between records.
  return reinterpret_cast<int *>(&array[0]);
}
template <typename T, int N>
constexpr int IntsPer(T (&)[N]) {
  // TargetSlot's six int fields give 6, so targetSlots[1] starts 6 integers after targetSlots[0].
  return static_cast<int>(sizeof(T) / sizeof(int));
}

// Shared by all seven sprite tables; each name's position is its offset in integers, so "mode",
// the sixth name, is offset 5.
static const char *const spriteFields = "handle x y height width mode srcX srcY";

// FindWatched scans this table in order and stops at the first row whose name matches, so a
// repeated name would hide every later row of that name.
const WatchEntry watchTable[] = {
    // Application shell.
    WATCH_INT(currentScene),
    WATCH_INT(sceneStep),
    WATCH_INT(quitRequested),
    WATCH_INT(frameDelayMs),
    WATCH_INT(mouseX),
    WATCH_INT(mouseY),
    WATCH_INT(mouseLatch),
    WATCH_INT(escapeLatch),
    WATCH_INT(colourWhite),
    WATCH_INT(colourYellow),

    // Renderer.
    WATCH_RECORDS(backgroundTable, spriteFields),
    WATCH_RECORDS(shadowTable, spriteFields),
    WATCH_RECORDS(actorTable, spriteFields),
    WATCH_RECORDS(sceneTable, spriteFields),
    WATCH_RECORDS(digitTable, spriteFields),
    WATCH_RECORDS(overlayTable, spriteFields),
    WATCH_RECORDS(tutorialTable, spriteFields),
    WATCH_INT(messageLineCount),

    // Dialogs, system file and boot.
    WATCH_INT(dialogState),
    WATCH_INT(dialogType),
    WATCH_INT(fullScreen),
    WATCH_INT(systemSpare),
    WATCH_INT(systemFileFound),
    WATCH_INT(screenModeOverride),
    WATCH_INT(musicSound),
    WATCH_INT(walkFrameCounter),

    // Player state and saving.
    WATCH_INT(dayNumber),
    WATCH_INT(level),
    WATCH_INT(money),
    WATCH_INT(gameCleared),
    WATCH_INT(goalNumber),
    WATCH_INT(goalKind),
    WATCH_INT(goalCount),
    WATCH_INT(goalPeriod),
    WATCH_INT(goalState),
    WATCH_INT(experience),
    WATCH_INT(maxHp),
    WATCH_INT(dayPhase),
    WATCH_INT(encounterWins),
    WATCH_INT(encounterCount),
    WATCH_INT(attack),
    WATCH_INT(defence),
    WATCH_INT(allowance),
    WATCH_INT(totalStars),
    WATCH_ARRAY(actionStars),
    WATCH_INT(alwaysEasyMode),
    WATCH_ARRAY(handItems),
    WATCH_ARRAY(stockItems),
    WATCH_INT(stockRows),
    WATCH_ARRAY(itemGrades),
    WATCH_INT(junkPickups),
    WATCH_ARRAY(exFlags),
    WATCH_INT(normalMovieMode),
    WATCH_INT(easyMovieMode),
    WATCH_ARRAY(stockItemData),
    WATCH_INT(nextLevelExperience),
    WATCH_INT(gainedExperience),
    WATCH_INT(hp),
    WATCH_INT(hpShown),
    WATCH_INT(powerGauge),
    WATCH_INT(powerGaugeShown),
    WATCH_INT(freeStars),
    WATCH_ARRAY(levelUpRewards),
    WATCH_INT(returnScene),
    WATCH_INT(selectedSlot),

    // Train car and encounter.
    WATCH_INT(carIndex),
    WATCH_INT(lastCar),
    WATCH_ARRAY(carCrowd),
    WATCH_INT(crowdLevel),
    WATCH_ARRAY(savedCarView),
    WATCH_INT(facingLeft),
    WATCH_INT(walkDirection),
    WATCH_INT(walkFrameTimer),
    WATCH_INT(scrollState),
    WATCH_INT(carChangeState),
    WATCH_INT(selectedTarget),
    WATCH_INT(pickupStep),
    WATCH_INT(pickupIndex),
    WATCH_INT(rideKind),
    WATCH_RECORDS(targetSlots, "present kind pose level offsetX y"),
    WATCH_RECORDS(pickupSlots, "present side offsetX"),
    WATCH_INT(opponentLevel),
    WATCH_INT(opponentMaxHp),
    WATCH_INT(opponentHp),
    WATCH_INT(opponentHpShown),
    WATCH_INT(opponentAttack),
    WATCH_INT(opponentDefence),
    WATCH_INT(weakArea),
    WATCH_ARRAY(opponentStars),
    WATCH_INT(actionsPerTurn),
    WATCH_INT(escapeGauge),
    WATCH_INT(escapeGaugeShown),
    WATCH_INT(escapeStep),
    WATCH_INT(attention),
    WATCH_INT(attentionShown),
    WATCH_INT(elapsedTurns),
    WATCH_INT(comboCount),
    WATCH_INT(pickIndex),
    WATCH_ARRAY(playerPicks),
    WATCH_ARRAY(opponentPicks),
    WATCH_INT(powerMode),

    // Tutorial.
    WATCH_INT(tutorialProgress),
    WATCH_INT(tutorialCleared),
    WATCH_INT(clickLock),
    WATCH_INT(musicPlaying),
    WATCH_INT(musicFadeLevel),
    WATCH_INT(stepFrames),
};
// Rows added to the table are counted with no further edit.
const int watchCount = sizeof(watchTable) / sizeof(watchTable[0]);

// Parses "name", "name[i]" or "name[i].field". A plain name of an array means its element 0.
int *FindWatched(const char *expression) {
  std::string text(expression);
  std::string name = text, field;
  long index = 0;
  // Only the first '[' is looked at; text without one is taken whole as the name, with index 0.
  size_t open = text.find('[');
  if (open != std::string::npos) {
    size_t close = text.find(']', open);
    // A missing ']' or empty brackets, as in "stockItems[]", give nullptr.
    if (close == std::string::npos || close == open + 1) return nullptr;
    std::string number = text.substr(open + 1, close - open - 1);
    char *end = nullptr;
    index = std::strtol(number.c_str(), &end, 10);
    // Any character strtol leaves unread, as in "stockItems[1x]", rejects the expression; a sign
    // passes here, so "[-1]" is rejected only by the range check below.
    if (*end != '\0') return nullptr;
    name = text.substr(0, open);
    std::string rest = text.substr(close + 1);
    if (!rest.empty()) {
      // After ']' only nothing or a dot with at least one character is accepted; "pickupSlots[2]."
      // fails.
      if (rest[0] != '.' || rest.size() < 2) return nullptr;
      field = rest.substr(1);
    }
  }
  for (int i = 0; i < watchCount; i++) {
    const WatchEntry &e = watchTable[i];
    if (name != e.name) continue;
    // The index is checked against the row's own count, so an index past the last element gives
    // nullptr, not a neighbouring global.
    if (index < 0 || index >= e.count) return nullptr;
    // For "pickupSlots[2].present" the step is 3, so the element starts at base + 6, and present,
    // at position 0, is base + 6 itself.
    int *element = e.base + index * e.intsPerElement;
    // A plain integer or integer array takes no field; "money.x" gives nullptr.
    if (e.fields == nullptr) return field.empty() ? element : nullptr;
    // A record needs a field; "sceneTable[1]" alone gives nullptr.
    if (field.empty()) return nullptr;
    // Find the field's position in the space-separated list.
    int position = 0;
    const char *p = e.fields;
    while (*p != '\0') {
      const char *word = p;
      while (*p != '\0' && *p != ' ') p++;
      // The length test keeps a word that only starts with the field from matching, so "src" does
      // not match "srcX".
      if (field.size() == static_cast<size_t>(p - word) && std::strncmp(word, field.c_str(), field.size()) == 0)
        return element + position;
      position++;
      while (*p == ' ') p++;
    }
    // An unknown field ends the search at the first row with the name; later rows are not tried.
    return nullptr;
  }
  return nullptr;
}
