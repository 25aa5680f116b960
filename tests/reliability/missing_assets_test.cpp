// Missing and broken assets, one case each, played through the whole trial by the autoplay runner over a copy of
// the generated game folder: a missing picture ends the game in order where it is needed, having written nothing
// a whole run would not have written; a missing or broken sound, music or movie, or no sound device at all, lose
// only the sound, with one line on stderr.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "trial_run.h"

namespace fs = std::filesystem;

namespace {

long FrameOf(const std::string &line) { return std::strtol(line.c_str(), nullptr, 10); }
std::string EventOf(const std::string &line) {
  std::istringstream words(line);
  std::string frame, event;
  words >> frame >> event;
  return event;
}

const TrialRun &IntactTrial() {
  static TrialRun intact;
  if (intact.trace.empty()) {
    TempGameFolder folder;
    MakeGameCopy(folder.path + "/game", {});
    intact = PlayTrial(folder.path + "/game");
  }
  return intact;
}

bool HasSanitizerReport(const std::string &errors) {
  return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos;
}

// The trial without one picture: either the picture is not part of the trial and the run is the whole run, or
// the game ends in order after the frame that needed it. Returns the scene it ended in (-1 for a whole run).
int ExpectEndsInOrderWithout(const std::string &picture) {
  SCOPED_TRACE(picture);
  const TrialRun &intact = IntactTrial();
  TempGameFolder folder;
  fs::path dir = folder.path + "/game";
  MakeGameCopy(dir, {picture});
  TrialRun run = PlayTrial(dir);
  EXPECT_FALSE(HasSanitizerReport(run.errors)) << run.errors;
  if (run.status == 0) {
    EXPECT_EQ(run.trace, intact.trace);
    return -1;
  }
  // The script stops at its first command after the end (or at a check the unfinished scene fails); the game
  // itself ended by the quit at the end of the trace.
  EXPECT_EQ(run.status, 1) << run.errors;
  if (run.trace.empty()) {
    ADD_FAILURE() << "no trace";
    return -1;
  }
  EXPECT_EQ(EventOf(run.trace.back()), "quit");
  long end = FrameOf(run.trace.back());
  EXPECT_LT(end, FrameOf(intact.trace.back()));
  // Everything up to the frame before the one that needed the picture went as in the whole run.
  size_t same = 0;
  while (same < run.trace.size() && FrameOf(run.trace[same]) < end - 1) same++;
  EXPECT_TRUE(same <= intact.trace.size() &&
              std::equal(run.trace.begin(), run.trace.begin() + same, intact.trace.begin()));
  // Nothing is written that the whole run does not write at the same frame.
  for (const std::string &line : run.trace) {
    if (EventOf(line) == "write") {
      EXPECT_NE(std::find(intact.trace.begin(), intact.trace.end(), line), intact.trace.end()) << line;
    }
  }
  int scene = 0;
  for (const std::string &line : run.trace) {
    if (EventOf(line) == "scene") scene = std::atoi(line.substr(line.rfind(' ') + 1).c_str());
  }
  return scene;
}

// Pictures from five stages of the trial: the opening (a picture it loads midway), the title, the car lesson,
// the encounter lesson's rule picture and the save-slot screen.
TEST(MissingAssets, AnyOnePictureMissingEndsTheGameInOrderWhereItIsNeeded) {
  for (const char *picture : {"GDF/oc1.als", "GDF/02-02.als", "GDF/c-00.als", "GDF/t05.als", "GDF/02-05.als"}) {
    ExpectEndsInOrderWithout(picture);
  }
}

// Every picture of the game folder in turn (about a hundred runs of the trial): tools/reliability/long.sh.
TEST(MissingAssets, DISABLED_EveryPictureMissingEndsTheGameInOrder) {
  std::vector<std::string> pictures;
  for (const auto &entry : fs::directory_iterator(fs::path(GameDataFolder()) / "GDF")) {
    if (entry.path().extension() == ".als") pictures.push_back("GDF/" + entry.path().filename().string());
  }
  std::sort(pictures.begin(), pictures.end());
  int unused = 0;
  for (const std::string &picture : pictures) {
    int scene = ExpectEndsInOrderWithout(picture);
    if (scene < 0) unused++;
    std::printf("%-16s %s\n", picture.c_str(),
                scene < 0 ? "not needed by the trial" : ("ends in scene " + std::to_string(scene)).c_str());
  }
  std::printf("%zu pictures, %d not needed by the trial\n", pictures.size(), unused);
}

// The real program without its opening picture, on the window back end with SDL's dummy video driver and the
// given sound settings; stderr goes to errors.txt in the game folder. The exit status, or -1 if it did not exit.
int RunPlayersProgramWithoutOpeningPicture(const fs::path &dir, const std::string &sound) {
  MakeGameCopy(dir, {"GDF/oc0.als", "GDF/en/oc0.als"}); // missing in either language
  fs::path game = fs::path(AUTOPLAY_PATH).parent_path() / "tolven2";
  std::string command = "cd " + dir.string() + " && env " + sound + " SDL_VIDEODRIVER=dummy timeout 120 " +
                        game.string() + " 2> errors.txt";
  int raw = std::system(command.c_str());
  return ExitStatus(raw);
}

// The line the player's program says when the opening's picture is missing (the window's message box says the
// same where a display can show one); it names the picture by its full path in the game folder.
// Checks that the player's program's stderr ends with that line, and returns what came before it.
std::string BeforeTheMissingPictureLine(std::string errors, const fs::path &dir) {
  const std::string line = "tolven2: the picture " + (dir / "GDF/oc0.als").string() +
                           " cannot be loaded (the file is missing), so the game ends.\n";
  bool last = errors.size() >= line.size() && errors.compare(errors.size() - line.size(), line.size(), line) == 0;
  EXPECT_TRUE(last) << errors;
  return last ? errors.substr(0, errors.size() - line.size()) : errors;
}

// A picture of the opening missing ends the game in its first frame with exit status 0 and no file in save/,
// having named the picture and the reason in one line.
TEST(MissingAssets, ThePlayersProgramEndsWithStatusZeroWhenABootPictureIsMissing) {
  TempGameFolder folder;
  fs::path dir = folder.path + "/game";
  EXPECT_EQ(RunPlayersProgramWithoutOpeningPicture(dir, "SDL_AUDIODRIVER=dummy"), 0)
      << ReadText(dir / "errors.txt");
  EXPECT_TRUE(fs::is_directory(dir / "save"));
  EXPECT_TRUE(fs::is_empty(dir / "save"));
  BeforeTheMissingPictureLine(ReadText(dir / "errors.txt"), dir);
}

// On a machine without sound cards, and no sound driver chosen, the player's program tries the drivers that can
// reach a sound server and then goes on in silence: besides the missing picture's line, stderr holds at most the
// one line that says so, and nothing from a sound library that had no card to open.
TEST(MissingAssets, WithoutSoundCardsThePlayersProgramSaysOnlyThatThereIsNoSound) {
  if (fs::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound cards";
  TempGameFolder folder;
  fs::path dir = folder.path + "/game";
  EXPECT_EQ(RunPlayersProgramWithoutOpeningPicture(dir, "-u SDL_AUDIODRIVER"), 0);
  std::string errors = BeforeTheMissingPictureLine(ReadText(dir / "errors.txt"), dir);
  if (!errors.empty()) {
    EXPECT_EQ(errors, "no sound device: the game runs without sound\n");
  }
}

// The filtered trace: everything but the sound events, which are what a missing sound takes away.
std::vector<std::string> WithoutSound(const std::vector<std::string> &trace) {
  std::vector<std::string> kept;
  for (const std::string &line : trace) {
    std::string event = EventOf(line);
    if (event != "sound" && event != "music" && event != "stop" && event != "volume") kept.push_back(line);
  }
  return kept;
}

TEST(MissingAssets, MissingOrBrokenSoundsAndMoviesLoseOnlyTheSoundWithOneLineEach) {
  struct Case {
    const char *name;
    std::set<std::string> omit, broken;
    const char *environment;
    const char *warning; // the one line on stderr names this
  } cases[] = {
      {"music missing", {"SE/s00"}, {}, "", "SE/s00"},
      {"music broken", {}, {"SE/s00"}, "", "SE/s00"},
      {"confirm sound missing", {"SE/s14"}, {}, "", "SE/s14"},
      {"confirm sound broken", {}, {"SE/s14"}, "", "SE/s14"},
      {"opening movie missing", {"GDF/op1"}, {}, "", "GDF/op1"},
      {"opening movie broken", {}, {"GDF/op1"}, "", "GDF/op1"},
      {"no sound device", {}, {}, "SDL_AUDIODRIVER=none", "no sound device"},
  };
  const TrialRun &intact = IntactTrial();
  ASSERT_EQ(intact.status, 0) << intact.errors;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TempGameFolder folder;
    fs::path dir = folder.path + "/game";
    MakeGameCopy(dir, c.omit, c.broken);
    TrialRun run = PlayTrial(dir, c.environment);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find(c.warning), std::string::npos) << run.errors;
    EXPECT_EQ(WithoutSound(run.trace), WithoutSound(intact.trace));
  }
}

} // namespace
