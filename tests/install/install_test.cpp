// The installed game: `cmake --install` of this build into a staging folder, the tree it lays out, and where the
// game reads and writes when it runs from that tree or from a game folder of its own. The runs use the autoplay
// runner (the game on the headless kit) copied beside the program, so it finds its folders by the program's rule.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "app/shell.h"
#include "platform/kit.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

const uid_t kNobody = 65534;

std::string MakeTempFolder(const char *stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (mkdtemp(&pattern[0]) == nullptr) return "";
  chmod(pattern.c_str(), 0755); // an unprivileged run must reach into it
  return pattern;
}

// Every file and folder under the roots, with each file's size and change time, to see what a run wrote.
std::map<std::string, std::string> Snapshot(const std::vector<std::string> &roots) {
  std::map<std::string, std::string> entries;
  for (const std::string &root : roots) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
         it.increment(error)) {
      struct stat info;
      if (lstat(it->path().c_str(), &info) != 0) continue;
      entries[it->path().string()] = S_ISDIR(info.st_mode) ? "folder"
                                                           : std::to_string(info.st_size) + "@" +
                                                                 std::to_string(info.st_mtim.tv_sec) + "." +
                                                                 std::to_string(info.st_mtim.tv_nsec);
    }
  }
  return entries;
}

// The files that are new or changed between the two snapshots (new folders are not listed).
std::set<std::string> WrittenFiles(const std::map<std::string, std::string> &before,
                                   const std::map<std::string, std::string> &after) {
  std::set<std::string> written;
  for (const auto &entry : after) {
    auto old = before.find(entry.first);
    if (entry.second != "folder" && (old == before.end() || old->second != entry.second))
      written.insert(entry.first);
  }
  return written;
}

// The sanitizer suite's settings, passed on to the programs run; its leak suppressions are copied into folder,
// where an unprivileged user may read them.
std::vector<std::string> sanitizerVariables;

void KeepSanitizerSettings(const std::string &folder) {
  for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (std::getenv(name) == nullptr) continue;
    std::string value = std::getenv(name);
    std::string::size_type at = value.find("suppressions="), from = at + 13;
    if (at != std::string::npos) {
      std::string::size_type end = value.find(':', from);
      std::string copy = folder + "/lsan.supp";
      fs::copy_file(value.substr(from, end - from), copy, fs::copy_options::overwrite_existing);
      value.replace(from, end == std::string::npos ? std::string::npos : end - from, copy);
    }
    sanitizerVariables.push_back(std::string(name) + "=" + value);
  }
}

// Runs the program with a clean environment (PATH, the sanitizer settings and the given variables, such as HOME)
// in the folder cwd, as the unprivileged user nobody when asked and the test runs as root, its stderr into the
// file errors when one is named. Returns the exit status, or -1.
int RunProgram(const std::vector<std::string> &args, const std::string &cwd, const std::vector<std::string> &given,
               bool asNobody, const std::string &errors = "") {
  pid_t child = fork();
  if (child == 0) {
    if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(123);
    if (asNobody && getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(120);
    if (chdir(cwd.c_str()) != 0) _exit(121);
    std::vector<char *> argv;
    for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables = sanitizerVariables;
    variables.insert(variables.end(), given.begin(), given.end());
    variables.push_back("PATH=/usr/bin:/bin");
    std::vector<char *> environment;
    for (std::string &variable : variables) environment.push_back(&variable[0]);
    environment.push_back(nullptr);
    execve(argv[0], argv.data(), environment.data());
    _exit(122);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string ReadText(const std::string &path) {
  std::vector<unsigned char> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void CopyProgram(const std::string &from, const std::string &to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  chmod(to.c_str(), 0755);
}

// The width and height of a PNG file, from its header.
std::pair<int, int> PngSize(const std::string &path) {
  std::vector<unsigned char> bytes = ReadBytes(path);
  if (bytes.size() < 24) return {0, 0};
  auto word = [&bytes](int at) {
    return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  return {word(16), word(20)};
}

// One staged install for the whole suite, made read-only once laid out.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    stage = MakeTempFolder("tolven2-stage");
    std::string command = std::string(CMAKE_PATH) + " --install " + BUILD_DIR + " --prefix " + stage + "/usr > " +
                          stage + "/install.log 2>&1";
    installStatus = std::system(command.c_str());
    if (installStatus == 0) CopyProgram(AUTOPLAY_PATH, stage + "/usr/bin/autoplay");
    KeepSanitizerSettings(stage);
    std::system(("chmod -R a-w " + stage + "/usr").c_str());
  }
  static void TearDownTestSuite() { std::system(("chmod -R u+w " + stage + " && rm -rf " + stage).c_str()); }
  static std::string stage;
  static int installStatus;
};
std::string InstallTest::stage;
int InstallTest::installStatus = -1;

TEST_F(InstallTest, TreeHoldsTheProgramItsDataAndItsDesktopFiles) {
  ASSERT_EQ(installStatus, 0) << "see " << stage << "/install.log";
  std::string usr = stage + "/usr/";
  EXPECT_EQ(access((usr + "bin/tolven2").c_str(), X_OK), 0);
  for (const char *file :
       {"share/applications/tolven2.desktop", "share/metainfo/tolven2.metainfo.xml", "share/man/man6/tolven2.6.gz",
        "share/doc/tolven2/README.md", "share/doc/tolven2/copyright", "share/doc/tolven2/changelog.gz"})
    EXPECT_TRUE(fs::is_regular_file(usr + file)) << file;
  for (int size : {48, 128, 256}) {
    std::string icon =
        usr + "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/tolven2.png";
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
  }
  // Every generated data file (the English variants in GDF/en with them), and nothing else, under share/tolven2.
  std::string game = std::getenv("GAME_DIR");
  for (const char *folder : {"GDF", "GDF/en", "SE"}) {
    std::set<std::string> built, installed;
    for (const auto &item : fs::directory_iterator(game + "/" + folder)) built.insert(item.path().filename());
    for (const auto &item : fs::directory_iterator(usr + "share/tolven2/" + folder))
      installed.insert(item.path().filename());
    EXPECT_FALSE(built.empty());
    EXPECT_EQ(installed, built) << folder;
  }
  std::set<std::string> top;
  for (const auto &item : fs::directory_iterator(usr + "share/tolven2")) top.insert(item.path().filename());
  EXPECT_EQ(top, (std::set<std::string>{"GDF", "SE"}));
}

// The game plays its opening to the title, which stores the settings: the only file it writes. Where that file
// goes is the save rule; nothing else anywhere may change.
TEST_F(InstallTest, SavesGoToTheGameFolderOnlyWhenItIsAPortableOneThatMayBeWritten) {
  ASSERT_EQ(installStatus, 0) << "see " << stage << "/install.log";
  std::string work = MakeTempFolder("tolven2-saves");
  std::string script = work + "/to_title.play";
  std::FILE *file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("frames 1\nwhile currentScene == 1 within 20000\n  left 320 240\nend\nexpect currentScene == 2\n",
             file);
  std::fclose(file);
  // A game folder of one's own: the program beside a copy of the data.
  std::string portable = work + "/portable";
  fs::create_directory(portable);
  for (const char *folder : {"GDF", "SE"})
    fs::copy(stage + "/usr/share/tolven2/" + folder, portable + "/" + folder, fs::copy_options::recursive);
  CopyProgram(AUTOPLAY_PATH, portable + "/autoplay");

  // The player's own folder follows the XDG rules: XDG_DATA_HOME, else HOME/.local/share; an empty or relative
  // value counts as unset ("@" below stands for the case's HOME folder, "#" for a folder of its own).
  struct Case {
    const char *name;
    std::string program;
    bool readOnlyGameFolder;
    std::vector<std::string> environment;
    std::string expected; // "" when nothing may be written anywhere
  } cases[] = {
      {"installed", stage + "/usr/bin/autoplay", false, {"HOME=@"}, "@/.local/share/tolven2/save/save0"},
      {"portable", portable + "/autoplay", false, {"HOME=@"}, portable + "/save/save0"},
      {"portable, read-only", portable + "/autoplay", true, {"HOME=@"}, "@/.local/share/tolven2/save/save0"},
      {"XDG_DATA_HOME absolute",
       stage + "/usr/bin/autoplay",
       false,
       {"HOME=@", "XDG_DATA_HOME=#"},
       "#/tolven2/save/save0"},
      {"XDG_DATA_HOME empty",
       stage + "/usr/bin/autoplay",
       false,
       {"HOME=@", "XDG_DATA_HOME="},
       "@/.local/share/tolven2/save/save0"},
      {"XDG_DATA_HOME relative",
       stage + "/usr/bin/autoplay",
       false,
       {"HOME=@", "XDG_DATA_HOME=data"},
       "@/.local/share/tolven2/save/save0"},
      {"HOME empty", stage + "/usr/bin/autoplay", false, {"HOME="}, ""},
      {"HOME unset, XDG_DATA_HOME relative", stage + "/usr/bin/autoplay", false, {"XDG_DATA_HOME=."}, ""},
      {"HOME relative, XDG_DATA_HOME absolute",
       stage + "/usr/bin/autoplay",
       false,
       {"HOME=.", "XDG_DATA_HOME=#"},
       "#/tolven2/save/save0"},
  };
  int n = 0;
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string home = work + "/home" + std::to_string(n), own = work + "/own" + std::to_string(n),
                cwd = work + "/cwd" + std::to_string(n++);
    for (const std::string &folder : {home, own, cwd}) fs::create_directory(folder);
    ASSERT_EQ(chown(home.c_str(), c.readOnlyGameFolder && getuid() == 0 ? kNobody : getuid(), -1), 0);
    auto place = [&](std::string text) {
      for (std::string::size_type at; (at = text.find_first_of("@#")) != std::string::npos;)
        text.replace(at, 1, text[at] == '@' ? home : own);
      return text;
    };
    for (std::string &variable : c.environment) variable = place(variable);
    fs::remove_all(portable + "/save");
    chmod(portable.c_str(), c.readOnlyGameFolder ? 0555 : 0755);
    std::vector<std::string> roots = {stage, portable, home, own, cwd};
    auto before = Snapshot(roots);
    std::string errors = work + "/errors" + std::to_string(n);
    EXPECT_EQ(RunProgram({c.program, script}, cwd, c.environment, c.readOnlyGameFolder, errors), 0);
    std::string said = ReadText(errors);
    if (c.expected.empty()) {
      EXPECT_EQ(WrittenFiles(before, Snapshot(roots)), std::set<std::string>{});
      // One line says why, once; nothing else on the disk changed (a run as root would have made /tolven2).
      std::string line = "tolven2: no folder for saves";
      EXPECT_NE(said.find(line), std::string::npos) << said;
      EXPECT_EQ(said.find(line), said.rfind(line)) << said;
      EXPECT_FALSE(fs::exists("/tolven2/save/save0"));
      continue;
    }
    std::string expected = place(c.expected);
    EXPECT_EQ(WrittenFiles(before, Snapshot(roots)), std::set<std::string>{expected});
    EXPECT_EQ(ReadBytes(expected), std::vector<unsigned char>(7, 0));
    EXPECT_EQ(said.find("no folder for saves"), std::string::npos) << said;
  }
  chmod(portable.c_str(), 0755);
  fs::remove_all(work);
}

// The folders a run is given with --data: the data there, the saves and screenshots in it when it may be written.
TEST(FoldersTest, DataFolderGivenByNameHoldsTheSavesWhenWritable) {
  TempGameFolder folder(true);
  std::string root = fs::canonical(folder.path).string() + "/";
  ASSERT_EQ(KitUseFolders(folder.path.c_str()), 0);
  EXPECT_EQ(KitDataFolder(), root);
  EXPECT_EQ(KitPath(".\\GDF\\bg01.als"), root + "GDF/bg01.als");
  EXPECT_EQ(KitPath(".\\SE\\s14"), root + "SE/s14");
  EXPECT_EQ(KitPath(".\\save\\save0"), root + "save/save0");
  EXPECT_EQ(KitSaveFolder(), root + "save");
  EXPECT_EQ(KitScreenshotFolder(), root + "screenshots");
  EXPECT_EQ(KitUseFolders((root + "SE").c_str()), -1); // no GDF/ and SE/ there
}

// In English a picture or movie with words is read from its English variant under GDF/en when that is there;
// every other file, and every file in Japanese, from where it always was.
TEST(FoldersTest, EnglishReadsTheEnglishVariantOfAPictureWhenItIsThere) {
  TempGameFolder folder;
  fs::create_directories("GDF/en");
  fs::create_directories("SE");
  WriteBytes("GDF/t0.als", SolidBmp(2, 2, 0, 0, 0));
  WriteBytes("GDF/en/t0.als", SolidBmp(2, 2, 9, 9, 9));
  WriteBytes("GDF/bg00.als", SolidBmp(2, 2, 0, 0, 0));
  ASSERT_EQ(KitUseFolders(folder.path.c_str()), 0);
  std::string root = fs::canonical(folder.path).string() + "/";
  struct Case {
    int language;
    const char *gamePath, *hostPath;
  };
  const Case cases[] = {
      {kitLanguageJapanese, ".\\GDF\\t0.als", "GDF/t0.als"},
      {kitLanguageEnglish, ".\\GDF\\t0.als", "GDF/en/t0.als"},
      {kitLanguageEnglish, ".\\GDF\\bg00.als", "GDF/bg00.als"},
      {kitLanguageEnglish, ".\\SE\\s14", "SE/s14"},
      {kitLanguageEnglish, ".\\save\\save0", "save/save0"},
  };
  for (const Case &c : cases) {
    KitSetLanguage(c.language);
    EXPECT_EQ(KitPath(c.gamePath), root + c.hostPath) << c.language << " " << c.gamePath;
  }
  KitSetLanguage(kitLanguageJapanese);
}

// The program's own options, answered before any window opens.
TEST(CommandLineTest, OptionsAnswerAndUnknownOnesFail) {
  struct Case {
    const char *args;
    int status;
    const char *said; // a part of what it prints (stdout and stderr together)
  } cases[] = {
      {"--help", 0, "--fullscreen"},
      {"--version", 0, "tolven2 0."},
      {"--windowed --bogus", 2, "unknown option '--bogus'"},
      {"-x", 2, "usage: tolven2"},
      {"--data", 2, "--data needs a folder"},
      {"--data /nonexistent", 1, "/nonexistent: not a game folder"},
      {"--window-scale 0", 2, "--window-scale needs a whole number from 1 to 16"},
      {"--window-scale 2x", 2, "--window-scale needs a whole number"},
      {"--window-scale", 2, "--window-scale needs a whole number"},
      {"--window-scale 3 --data /nonexistent", 1, "not a game folder"},
      {"--language", 2, "--language needs ja or en"},
      {"--language de", 2, "--language needs ja or en"},
      {"--language en --data /nonexistent", 1, "not a game folder"},
      {"--data GAME --record /nonexistent/session.play", 1,
       "the recording cannot be written to /nonexistent/session.play (the folder does not exist)"},
  };
  TempGameFolder folder(true);
  for (const Case &c : cases) {
    std::string args = c.args;
    if (args.find("GAME") != std::string::npos) args.replace(args.find("GAME"), 4, folder.path);
    // The same reasons go to a message box, which SDL's dummy driver leaves out here.
    std::string command = "SDL_VIDEODRIVER=dummy " + std::string(TOLVEN2_PATH) + " " + args + " 2>&1";
    std::FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.args << ": " << output;
    EXPECT_NE(output.find(c.said), std::string::npos) << c.args << ": " << output;
  }
}

// --language is remembered beside the saves for the runs without it; a file that names neither language, or none,
// leaves the choice to the system.
TEST(CommandLineTest, TheLanguageAskedForIsRememberedBesideTheSaves) {
  TempGameFolder folder(true);
  ASSERT_EQ(KitUseFolders(folder.path.c_str()), 0);
  std::string file = KitPath(".\\save\\language");
  languageAsked = kitLanguageEnglish;
  UsePlayersLanguage();
  EXPECT_EQ(KitLanguage(), kitLanguageEnglish);
  std::ifstream written(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "en\n");
  KitSetLanguage(kitLanguageJapanese);
  languageAsked = -1;
  UsePlayersLanguage();
  EXPECT_EQ(KitLanguage(), kitLanguageEnglish);
  languageAsked = kitLanguageJapanese;
  UsePlayersLanguage();
  languageAsked = -1;
  UsePlayersLanguage();
  EXPECT_EQ(KitLanguage(), kitLanguageJapanese);
  for (const char *stored : {"de\n", ""}) {
    std::ofstream(file, std::ios::binary) << stored;
    KitSetLanguage(1 - KitSystemLanguage());
    UsePlayersLanguage();
    EXPECT_EQ(KitLanguage(), KitSystemLanguage()) << stored;
  }
  KitSetLanguage(kitLanguageJapanese);
}

} // namespace
