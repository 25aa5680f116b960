// The encounter lesson under other random seeds: the whole autoplay script holds for them, the trace keeps the
// judged pairs' sounds, the two movies and the music where they belong, and every bar has caught up with its value
// by the page that explains the pair, powered up or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "support/game_folder.h"
#include "tutorial/lesson_encounter.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

namespace {

struct Event {
  int frame;
  std::string name, args;
};

// The lesson's own script.
std::string ScriptPath() { return std::string(TEST_SCRIPTS_DIR) + "/lesson_encounter.play"; }

// Runs the script with the autoplay program in the current (temporary) game folder; the trace's events in order.
int RunScript(int seed, std::vector<Event> *events) {
  std::string command = std::string(AUTOPLAY_PATH) + " --data . --trace trace.txt --seed " + std::to_string(seed) +
                        " " + ScriptPath() + " 2> errors.txt";
  int raw = std::system(command.c_str());
  std::ifstream trace("trace.txt");
  std::string line;
  while (std::getline(trace, line)) {
    std::istringstream words(line);
    Event e;
    words >> e.frame >> e.name;
    std::getline(words, e.args);
    if (!e.args.empty()) e.args.erase(0, 1);
    if (e.name == "text") continue; // the order checked here is that of sounds, music, movies, scenes and files
    events->push_back(e);
  }
  return ExitStatus(raw);
}

// Index of the first event at or after `from` with this name and arguments; -1 when there is none.
int Find(const std::vector<Event> &events, const std::string &name, const std::string &args, int from = 0) {
  for (int i = from; i < static_cast<int>(events.size()); i++)
    if (events[i].name == name && events[i].args == args) return i;
  return -1;
}

TEST(LessonEncounter, ScriptHoldsWithOtherSeedsAndTheTraceKeepsItsOrder) {
  for (int seed : {2, 977}) {
    SCOPED_TRACE(seed);
    TempGameFolder folder(true);
    std::vector<Event> events;
    ASSERT_EQ(RunScript(seed, &events), 0) << std::ifstream("errors.txt").rdbuf();

    // The judged pairs' sounds in order, with a movie only after pair 0 of turn 1 and pair 1 of turn 2.
    std::vector<std::string> results;
    std::vector<std::string> movies;
    std::vector<int> moviesAfter; // the number of pairs judged when each movie started
    for (const Event &e : events) {
      if (e.name == "sound" && (e.args == kSoundSuccess || e.args == kSoundFailure)) results.push_back(e.args);
      if (e.name != "movie") continue;
      movies.push_back(e.args);
      moviesAfter.push_back(static_cast<int>(results.size()));
    }
    EXPECT_EQ(results, (std::vector<std::string>{kSoundSuccess, kSoundFailure, kSoundFailure, kSoundFailure,
                                                 kSoundSuccess, kSoundSuccess}));
    EXPECT_EQ(moviesAfter, (std::vector<int>{1, 5}));
    EXPECT_EQ(movies, (std::vector<std::string>{".\\GDF\\W01110", ".\\GDF\\W01010"}));

    // The music starts after the one-second hold at the beginning of the fade and stops only as scene 68 ends.
    int lesson = Find(events, "scene", "67");
    int music = -1;
    for (int i = lesson; i >= 0 && i < static_cast<int>(events.size()); i++)
      if (events[i].name == "music") {
        music = i;
        break;
      }
    ASSERT_GT(music, lesson);
    int before = music - 1;
    while (events[before].name == "volume") before--;
    EXPECT_EQ(events[before].name, "wait");
    EXPECT_EQ(events[before].args, "1000");
    EXPECT_GT(Find(events, "sound", kSoundContestStart, lesson), music); // the fade's end comes after the music
    int closing = Find(events, "scene", "68");
    int stop = Find(events, "stop", events[music].args);
    EXPECT_GT(stop, closing);
    // The continue prompt stores the progress as it opens, before its scene line.
    EXPECT_EQ(Find(events, "write", ".\\save\\save0", music), stop + 1);
    EXPECT_EQ(Find(events, "scene", "62", music), stop + 2);
  }
}

// The judged pair's checkpoints: the page step that first explains each pair (its waiting step).
const int pairPageTable[6] = {kPairOneRead,  kPairTwoRead,  kPairThreeRead,
                              kPairFourRead, kPairFiveRead, kPairSixRead};

// Plays scenes 67 and 68 in this process as a player who clicks exactly what each page asks for, checking the
// bars at every pair's first page. Returns the frames it took, or -1 when the continue prompt was not reached.
// movieClick: "left" or "right" clicks at the start of the second demo movie.
int PlayLesson(int seed, int powered, const char *movieClick = nullptr) {
  FreshGame();
  if (movieClick != nullptr) HeadlessInputDuring("movie", 2, movieClick);
  RunLoopPass(); // the boot frame loads the music
  HeadlessSetSeed(seed);
  tutorialProgress = 4;
  clickLock = 0;
  powerGauge = powerGaugeShown = powered ? 100 : 0;
  SwitchScene(kSceneLessonEncounter);
  EXPECT_EQ(powerMode, powered ? kPowerModeOn : 0);
  int checked = 0;
  for (int frame = 0; frame < 30000; frame++) {
    if (currentScene == kSceneTutorialPrompt) {
      EXPECT_EQ(checked, 6);
      ShutDownGame();
      return frame;
    }
    if (currentScene == kSceneLessonEncounter && checked < 6 && sceneStep == pairPageTable[checked]) {
      SCOPED_TRACE(testing::Message() << "pair page " << sceneStep);
      EXPECT_EQ(hpShown, hp);
      EXPECT_EQ(opponentHpShown, opponentHp);
      EXPECT_EQ(attentionShown, attention);
      EXPECT_EQ(escapeGaugeShown, escapeGauge);
      // Powered up, only an area success steps the power bar (it drains on every pair).
      if (!powered || sceneStep == kPairOneRead || sceneStep == kPairFiveRead) {
        EXPECT_EQ(powerGaugeShown, powerGauge);
      }
      checked++;
    }
    // The asked icon or the start button at the target steps, empty space elsewhere, on alternate frames.
    const int targetTable[][2] = {
        {kPickArea2, kPlayerActionIcons + Area2},      {kPickArea1, kPlayerActionIcons + Area1},
        {kPickVoice, kPlayerActionIcons + Voice},      {kStartTurnOne, kStartButton},
        {kPickArea3, kPlayerActionIcons + Area3},      {kPickArea1Again, kPlayerActionIcons + Area1},
        {kPickVoiceAgain, kPlayerActionIcons + Voice}, {kStartTurnTwo, kStartButton},
    };
    int x = 320, y = 200;
    for (const auto &target : targetTable)
      if (currentScene == kSceneLessonEncounter && sceneStep == target[0]) {
        const SpriteSlot &slot = sceneTable[target[1]];
        x = slot.x + slot.width / 2;
        y = slot.y + slot.height / 2;
      }
    HeadlessSetMouse(x, y);
    HeadlessSetButtons(frame % 2 == 0 ? 1 : 0);
    if (!RunLoopPass()) break;
  }
  ShutDownGame();
  return -1;
}

TEST(LessonEncounter, BarsArriveAndWaitsEndWithAnySeedPoweredUpOrNot) {
  TempGameFolder folder(true);
  for (int powered = 0; powered <= 1; powered++) {
    for (int seed : {1, 12, 4242}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " powered " << powered);
      EXPECT_GT(PlayLesson(seed, powered), 0);
      EXPECT_EQ(tutorialProgress, 6);
      EXPECT_EQ(elapsedTurns, 3);
      EXPECT_EQ(comboCount, 2);
    }
  }
}

// The lesson's demo movies end on a left or right click (the headless kit gives the click at the movie's start),
// and the lesson goes on to its end as it does when they play in full.
TEST(LessonEncounter, ADemoMovieEndsOnAClick) {
  TempGameFolder folder(true);
  for (const char *input : {"none", "left", "right"}) {
    SCOPED_TRACE(input);
    EXPECT_GT(PlayLesson(1, 0, std::string(input) == "none" ? nullptr : input), 0);
    EXPECT_EQ(tutorialProgress, 6);
    // Only a movie that played decodes its pictures.
    if (std::string(input) == "none") {
      EXPECT_GT(HeadlessMovieFrames(), 0);
    } else {
      EXPECT_EQ(HeadlessMovieFrames(), 0);
    }
  }
}

} // namespace
