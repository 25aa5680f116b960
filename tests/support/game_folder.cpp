// Test helpers shared by the test programs.
#include "support/game_folder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"

namespace fs = std::filesystem;

std::string GameDataFolder() {
  const char *game = std::getenv("GAME_DIR");
  return game != nullptr ? game : "game";
}

void LinkOrCopy(const fs::path &from, const fs::path &to) {
  std::error_code error;
  if (fs::is_directory(from))
    fs::create_directory_symlink(from, to, error);
  else
    fs::create_symlink(from, to, error);
  if (error) fs::copy(from, to, fs::copy_options::recursive);
}

TempGameFolder::TempGameFolder(bool linkGameData) {
  // UTF-8 throughout (u8string, u8path), so a temporary folder under a user name in any letters works on Windows.
  previous = fs::current_path().u8string();
  std::random_device seed;
  std::mt19937 pick(seed());
  for (;;) {
    fs::path candidate = fs::temp_directory_path() / ("tolven2-test-" + std::to_string(pick()));
    if (fs::create_directory(candidate)) {
      path = candidate.u8string();
      break;
    }
  }
  fs::current_path(fs::u8path(path));
  if (linkGameData) {
    LinkOrCopy(fs::path(GameDataFolder()) / "GDF", "GDF");
    LinkOrCopy(fs::path(GameDataFolder()) / "SE", "SE");
  }
}

TempGameFolder::~TempGameFolder() {
  fs::current_path(fs::u8path(previous));
  std::error_code ignored;
  fs::permissions(fs::u8path(path), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(fs::u8path(path), ignored);
}

std::vector<unsigned char> SolidBmp(int width, int height, int r, int g, int b, bool als) {
  int rowBytes = (width * 3 + 3) & ~3;
  int size = 54 + rowBytes * height;
  std::vector<unsigned char> bmp(size, 0);
  auto put32 = [&](int at, int value) {
    for (int i = 0; i < 4; i++) bmp[at + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xff);
  };
  bmp[0] = als ? ' ' : 'B';
  bmp[1] = als ? ' ' : 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, rowBytes * height);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      unsigned char *p = &bmp[54 + y * rowBytes + x * 3];
      p[0] = static_cast<unsigned char>(b);
      p[1] = static_cast<unsigned char>(g);
      p[2] = static_cast<unsigned char>(r);
    }
  }
  return bmp;
}

// Paths are UTF-8, as the game holds them (u8path: on Windows the plain string would go through the ANSI code
// page).
void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  fs::path p = fs::u8path(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> ReadBytes(const std::string &path) {
  std::ifstream in(fs::u8path(path), std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void FreshGame() {
  HeadlessReset();
  std::memset(backgroundTable, 0, sizeof backgroundTable);
  std::memset(shadowTable, 0, sizeof shadowTable);
  std::memset(actorTable, 0, sizeof actorTable);
  std::memset(sceneTable, 0, sizeof sceneTable);
  std::memset(digitTable, 0, sizeof digitTable);
  std::memset(overlayTable, 0, sizeof overlayTable);
  std::memset(tutorialTable, 0, sizeof tutorialTable);
  messageLine1[0] = messageLine2[0] = messageLine3[0] = '\0';
  messageLineCount = 0;
  currentScene = sceneStep = quitRequested = frameDelayMs = 0;
  mouseX = mouseY = mouseLatch = escapeLatch = 0;
  StartGame();
}

// Every test program ends the kit before it exits, as the game does on shut-down: images still loaded by the last
// test are freed while the kit's tables still hold them, so the leak checker of the sanitizer build sees no
// texture that only the finished program knew about.
namespace {
struct EndKitAtExit : testing::Environment {
  void TearDown() override { HeadlessReset(); }
};
testing::Environment *const endKitAtExit = testing::AddGlobalTestEnvironment(new EndKitAtExit);
} // namespace

Pixel PixelAt(int x, int y) {
  const unsigned char *p = HeadlessFramePixels() + (y * 640 + x) * 4;
  return Pixel{p[0], p[1], p[2]};
}

TraceCapture::TraceCapture() {
  std::random_device seed;
  path = (fs::temp_directory_path() / ("tolven2-trace-" + std::to_string(seed()))).u8string();
  file = KitOpenFile(path, "wb");
  HeadlessSetTrace(file);
}

TraceCapture::~TraceCapture() {
  HeadlessSetTrace(nullptr);
  if (file != nullptr) std::fclose(file);
  std::error_code ignored;
  fs::remove(fs::u8path(path), ignored);
}

std::vector<std::string> TraceCapture::Events(const char *event) {
  std::fflush(file);
  std::vector<std::string> found;
  std::vector<unsigned char> bytes = ReadBytes(path);
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(lines, line)) {
    // "FRAME EVENT ARGS"
    std::istringstream words(line);
    std::string frame, name, args;
    words >> frame >> name;
    if (name != event) continue;
    std::getline(words, args);
    if (!args.empty() && args[0] == ' ') args.erase(0, 1);
    found.push_back(args);
  }
  return found;
}
