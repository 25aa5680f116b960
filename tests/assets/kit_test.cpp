// The generated asset kit: every file the game names exists in the form and size the game's slots rely on,
// sprite sheets are transparent where they are drawn over other pictures, sounds load in the mixer, movies
// decode with their length, and two runs write the same bytes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "als_reader.h"
#include "asset_table.h"
#include "canvas.h"
#include "generate.h"
#include "movies.h"
#include "pictures.h"
#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"

namespace fs = std::filesystem;

namespace {

int Brightness(uint32_t p) { return ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255); }

// Pixels of a rectangle that differ from its most common colour: text or drawing present.
int MarkedPixels(const Canvas &c, int x0, int y0, int w, int h) {
  std::map<uint32_t, int> counts;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) ++counts[GetPixel(c, x, y)];
  int most = 0;
  for (auto &e : counts) most = std::max(most, e.second);
  return w * h - most;
}

// The kit under test is the one the build generated into GAME_DIR; without GAME_DIR the suite generates its own.
class AssetKit : public ::testing::Test {
 protected:
  static fs::path first, scratch;
  static void SetUpTestSuite() {
    scratch = fs::temp_directory_path() / ("assetkit_test_" + std::to_string(getpid()));
    const char *gameDir = std::getenv("GAME_DIR");
    if (gameDir && fs::exists(fs::path(gameDir) / "GDF")) {
      first = gameDir;
    } else {
      first = scratch / "a";
      ASSERT_EQ(GenerateKit(first.string()), 0);
    }
  }
  static void TearDownTestSuite() { fs::remove_all(scratch); }
};
fs::path AssetKit::first, AssetKit::scratch;

TEST_F(AssetKit, EveryPictureHasItsTableSizeInAlsFormAndIsDrawn) {
  int pictures = 0;
  for (const AssetEntry &e : assetTable) {
    if (e.kind != kindPicture) continue;
    ++pictures;
    SCOPED_TRACE(e.path);
    EXPECT_TRUE(HasPainter(e.path));
    Canvas c = ReadAls(first / e.path);
    ASSERT_EQ(c.width, e.width);
    ASSERT_EQ(c.height, e.height);
    if (e.keyX >= 0) {
      EXPECT_EQ(GetPixel(c, e.keyX, e.keyY), keyColour) << "transparent pixel " << e.keyX << "," << e.keyY;
    }
    // Only the black and the white veil are meant to be one flat colour.
    bool veil = std::string(e.path) == "GDF/bg00.als" || std::string(e.path) == "GDF/bgw.als";
    EXPECT_EQ(MarkedPixels(c, 0, 0, c.width, c.height) == 0, veil) << "a blank picture";
  }
  EXPECT_GE(pictures, 96);
}

TEST_F(AssetKit, SlotsFindWhatTheyCut) {
  // The dialog strip carries messages on rows 2, 3, 9, 10 and the save-failure notice on row 11.
  Canvas strip = ReadAls(first / "GDF/99-01.als");
  for (int row : {2, 3, 9, 10, 11})
    EXPECT_GT(MarkedPixels(strip, 0, 19 * row, row == 3 ? 155 : 206, 19), 60) << row;
  // The title menu's two variants (before and after the tutorial is cleared) differ in the movie row only.
  Canvas menu = ReadAls(first / "GDF/02-01.als");
  int differing = 0, differingTop = 0;
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 100; ++x)
      if (GetPixel(menu, x, y) != GetPixel(menu, x + 100, y)) (y < 90 ? differingTop : differing)++;
  EXPECT_EQ(differingTop, 0);
  EXPECT_GT(differing, 20);
  // Star sheets: row u darkens the u stars at the end a bar is cut from (right end for the player, left for the
  // opponent). Star k of the player counts from the right (x 90 - 18k), of the opponent from the left (18k).
  Canvas player = ReadAls(first / "GDF/00-21.als"), opponent = ReadAls(first / "GDF/00-22.als");
  for (int u = 0; u <= 6; ++u)
    for (int k = 0; k < 6; ++k) {
      bool used = k < u;
      int pb = Brightness(GetPixel(player, 90 - 18 * k + 8, 17 * u + 9));
      int ob = Brightness(GetPixel(opponent, 18 * k + 8, 17 * u + 9));
      int bright = Brightness(GetPixel(player, 90 - 18 * k + 8, 9));
      EXPECT_EQ(pb < bright - 120, used) << "player row " << u << " star " << k;
      EXPECT_EQ(ob < bright - 120, used) << "opponent row " << u << " star " << k;
    }
  // The walking sheet really moves: walking frames differ from each other and from the standing frame, and the
  // left-facing row mirrors the right-facing one.
  Canvas walker = ReadAls(first / "GDF/c-00.als");
  auto cellDiff = [&](int ax, int ay, int bx, int by, bool mirror) {
    int n = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 155; ++x)
        n += GetPixel(walker, ax + x, ay + y) != GetPixel(walker, bx + (mirror ? 154 - x : x), by + y);
    return n;
  };
  for (int col = 1; col < 15; ++col) EXPECT_GT(cellDiff(155 * col, 0, 155 * (col + 1), 0, false), 100) << col;
  EXPECT_GT(cellDiff(0, 0, 155 * 8, 0, false), 300);
  EXPECT_EQ(cellDiff(155 * 3, 0, 155 * 12, 192, true), 0);
  EXPECT_GT(cellDiff(155 * 5, 384, 155 * 2, 384, false), 300); // bending down for an item
  // The scenery band wraps: srcX 640 shows what srcX 0 shows.
  Canvas band = ReadAls(first / "GDF/map_b1.als");
  int seam = 0;
  for (int y = 0; y < 92; ++y)
    for (int x = 0; x < 640; ++x) seam += GetPixel(band, x, y) != GetPixel(band, x + 640, y);
  EXPECT_EQ(seam, 0);
}

TEST_F(AssetKit, SoundsLoadInTheMixerAndTheMusicLoopsWithoutASeam) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // no sound device is needed to load and measure the sounds
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  std::set<std::vector<unsigned char>> distinct;
  int sounds = 0;
  for (const AssetEntry &e : assetTable) {
    if (e.kind != kindSound) continue;
    ++sounds;
    SCOPED_TRACE(e.path);
    Mix_Chunk *chunk = Mix_LoadWAV((first / e.path).string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    double seconds = chunk->alen / (2.0 * channels * frequency);
    if (e.lengthMs) {
      EXPECT_GE(seconds, 30.0);
      EXPECT_NEAR(seconds, e.lengthMs / 1000.0, 0.05);
    } else {
      EXPECT_GT(seconds, 0.02);
      EXPECT_LT(seconds, 3.5);
    }
    Mix_FreeChunk(chunk);
    distinct.insert(ReadBytes(first / e.path));
  }
  EXPECT_EQ(static_cast<int>(distinct.size()), sounds) << "two roles share one sound";
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The music's last sample leads into its first as smoothly as any two neighbours inside it.
  std::vector<unsigned char> music = ReadBytes(first / "SE/s00");
  ASSERT_GT(music.size(), 44u);
  auto sample = [&](size_t i) { return static_cast<int16_t>(music[44 + 2 * i] | (music[45 + 2 * i] << 8)); };
  size_t n = (music.size() - 44) / 2;
  int largestStep = 0;
  for (size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::abs(sample(i) - sample(i - 1)));
  EXPECT_LE(std::abs(sample(0) - sample(n - 1)), largestStep);
}

TEST_F(AssetKit, MoviesPlayThroughTheGamesMoviePathForTheirLength) {
  // The headless kit decodes a movie to its end and moves its clock on by the movie's length, as the window
  // would show it; the game folder is the working directory, as for the game.
  fs::path before = fs::current_path();
  fs::current_path(first);
  for (const AssetEntry &table : assetTable) {
    if (table.kind != kindMovie) continue;
    // The English variant of a movie with words plays the same way.
    for (const std::string &path : {std::string(table.path), EnglishVariantPath(table.path)}) {
      AssetEntry e = table;
      e.path = path.c_str();
      SCOPED_TRACE(e.path);
      EXPECT_GE(e.lengthMs, 3000);
      EXPECT_LE(e.lengthMs, 15000);
      KitMovie movie;
      ASSERT_EQ(KitMovieOpen(&movie, e.path, 0, 0), 0);
      EXPECT_EQ(movie.width, e.width);
      EXPECT_EQ(movie.height, e.height);
      EXPECT_LE(movie.width, 640);
      EXPECT_LE(movie.height, 480);
      EXPECT_GE(movie.audioStream, 0) << "no sound track";
      KitMovieClose(&movie);
      std::string gamePath = ".\\" + path;
      long long start = HeadlessClockMs();
      PlayMovieFile(gamePath.c_str(), 1, 1);
      EXPECT_EQ(HeadlessMovieFrames(), e.lengthMs * movieFps / 1000);
      EXPECT_NEAR(static_cast<double>(HeadlessClockMs() - start), e.lengthMs, 60);
    }
  }
  fs::current_path(before);
}

TEST_F(AssetKit, TwoRunsWriteTheSameBytes) {
  fs::path second = scratch / "b";
  ASSERT_EQ(GenerateKit(second.string()), 0);
  for (const AssetEntry &e : assetTable) {
    SCOPED_TRACE(e.path);
    std::vector<unsigned char> a = ReadBytes(first / e.path), b = ReadBytes(second / e.path);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
    fs::path english = EnglishVariantPath(e.path);
    EXPECT_EQ(fs::exists(first / english), fs::exists(second / english));
    if (fs::exists(first / english)) {
      EXPECT_TRUE(ReadBytes(first / english) == ReadBytes(second / english));
    }
  }
}

} // namespace
