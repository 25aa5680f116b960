// Whole-trial runs for the reliability tests (see trial_run.h).
#include "trial_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_folder.h"

namespace fs = std::filesystem;

// Built from the TEST_SCRIPTS_DIR build setting with u8path, so its bytes are read as UTF-8 rather
// than in the local code page.
static const fs::path scriptsDir = fs::u8path(TEST_SCRIPTS_DIR);

// Entries are matched against `omit` and `broken` as "sub/file" names, such as "SE/s14", built
// from each subfolder and the file name; `omit` is checked first, so a name in both sets is left
// out.
void MakeGameCopy(const fs::path &dir, const std::set<std::string> &omit, const std::set<std::string> &broken) {
  for (const char *sub : {"GDF", "GDF/en", "SE"}) {
    fs::create_directories(dir / sub);
    for (const auto &entry : fs::directory_iterator(fs::path(GameDataFolder()) / sub)) {
      std::string name = std::string(sub) + "/" + entry.path().filename().string();
      if (omit.count(name) != 0 || entry.is_directory()) continue; // GDF/en is copied file by file
      if (broken.count(name) != 0) {
        // The junk is always 4096 bytes of 0x5a, whatever the real file's size.
        WriteBytes((dir / name).string(), std::vector<unsigned char>(4096, 0x5a));
      } else {
        LinkOrCopy(fs::absolute(entry.path()), dir / name);
      }
    }
  }
}

// Reads in binary so line ends are not translated; a file that cannot be opened gives an empty
// string.
std::string ReadText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TrialRun PlayTrial(const fs::path &dir, const std::string &environment, const std::string &options) {
  // `environment` comes first so that assignments like SDL_AUDIODRIVER=none apply to the runner,
  // and `2>` sends its stderr into errors.txt.
  std::string command = environment + " " + AUTOPLAY_PATH + " " + options + " --data " + dir.string() +
                        " --trace " + (dir / "trace.txt").string() + " --shots " + dir.string() + " " +
                        (scriptsDir / "full_trial.play").string() + " 2> " + (dir / "errors.txt").string();
  int raw = std::system(command.c_str());
  // Both files are read only after std::system returns, when the runner has finished writing them.
  TrialRun run{ExitStatus(raw), ReadText(dir / "errors.txt"), {}};
  std::istringstream lines(ReadText(dir / "trace.txt"));
  // Each trace line becomes one entry; a missing trace file gives an empty trace.
  for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
  return run;
}
