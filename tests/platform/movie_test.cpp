// Movies on the headless kit: decoded to the end on the virtual clock; missing, damaged and truncated files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "support/game_folder.h"
#include "support/test_movie.h"

namespace {

class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ASSERT_EQ(StartKit(), 0);
    std::filesystem::create_directory("GDF");
  }
  void TearDown() override { HeadlessReset(); }
  TempGameFolder folder;
};

TEST_F(MovieTest, AMoviePlaysAllItsPicturesForItsLength) {
  struct Case {
    int frames, fps, soundMs;
    long long expectedMs;
  } cases[] = {
      {12, 24, 500, 500},  // sound and pictures of the same length
      {10, 10, 0, 1000},   // silent: the pictures alone decide
      {6, 12, 1500, 1500}, // the sound runs on after the last picture
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(MakeTestMovie("GDF/op1", c.frames, c.fps, 160, 120, c.soundMs));
    long long before = HeadlessClockMs();
    EXPECT_EQ(PlayMovieFile(".\\GDF\\op1", 1, 1), 0);
    EXPECT_EQ(HeadlessMovieFrames(), c.frames) << c.frames << " at " << c.fps;
    EXPECT_NEAR(HeadlessClockMs() - before, c.expectedMs, 2) << c.frames << " at " << c.fps;
  }
}

TEST_F(MovieTest, MissingDamagedAndTruncatedFilesEndCleanly) {
  ASSERT_TRUE(MakeTestMovie("GDF/whole", 24, 24, 160, 120, 1000));
  std::vector<unsigned char> bytes = ReadBytes("GDF/whole");
  WriteBytes("GDF/half", std::vector<unsigned char>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  WriteBytes("GDF/noise", std::vector<unsigned char>(5000, 0x5a));
  std::vector<unsigned char> scrambled = bytes;
  for (size_t i = scrambled.size() / 3; i < scrambled.size(); i += 7) scrambled[i] ^= 0xa5;
  WriteBytes("GDF/scrambled", scrambled);

  long long before = HeadlessClockMs();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\missing", 1, 1), 0);
  EXPECT_EQ(PlayMovieFile(".\\GDF\\noise", 1, 1), 0);
  EXPECT_EQ(HeadlessMovieFrames(), 0);
  EXPECT_EQ(HeadlessClockMs(), before); // returned at once

  EXPECT_EQ(PlayMovieFile(".\\GDF\\half", 1, 1), 0);
  EXPECT_GT(HeadlessMovieFrames(), 0);
  EXPECT_LT(HeadlessMovieFrames(), 24);
  EXPECT_EQ(PlayMovieFile(".\\GDF\\scrambled", 1, 1), 0);
  EXPECT_LE(HeadlessMovieFrames(), 24);
  // The kit carries on: a whole movie still plays in full afterwards.
  EXPECT_EQ(PlayMovieFile(".\\GDF\\whole", 1, 1), 0);
  EXPECT_EQ(HeadlessMovieFrames(), 24);
}

TEST_F(MovieTest, AClosedWindowSkipsTheMovieAndItIsTraced) {
  ASSERT_TRUE(MakeTestMovie("GDF/PV", 4, 24, 64, 48, 0));
  FILE *trace = std::tmpfile();
  HeadlessSetTrace(trace);
  HeadlessCloseWindow();
  long long before = HeadlessClockMs();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\PV", 1, 1), 0);
  EXPECT_EQ(HeadlessMovieFrames(), 0);
  EXPECT_EQ(HeadlessClockMs(), before);
  EXPECT_NE(PumpMessages(), 0);
  std::rewind(trace);
  char text[128] = {0};
  std::fread(text, 1, sizeof text - 1, trace);
  EXPECT_STREQ(text, "0 movie .\\GDF\\PV\n");
  std::fclose(trace);
}

// Damaged packets (garbage in the pictures' data, as bit rot or a bad copy leaves) and garbage blocks in the file
// are skipped and the movie plays on to its end, whatever the codec.
TEST_F(MovieTest, DamagedPicturesAreSkippedAndTheMoviePlaysToItsEnd) {
  struct Case {
    const char *codec;
    int damageEvery, soundMs;
    bool garbageBlocks;
  } cases[] = {{"mpeg4", 5, 2000, false}, {"libx264", 5, 2000, false}, {"mpeg2video", 0, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codec);
    ASSERT_TRUE(MakeDamagedTestMovie("GDF/op1", c.codec, c.damageEvery, 48, 24, 160, 120, c.soundMs));
    if (c.garbageBlocks) {
      std::vector<unsigned char> bytes = ReadBytes("GDF/op1");
      for (size_t block : {bytes.size() * 3 / 10, bytes.size() / 2, bytes.size() * 7 / 10}) {
        for (size_t i = block; i < block + 700 && i < bytes.size(); i++)
          bytes[i] = static_cast<unsigned char>(i * 37);
      }
      WriteBytes("GDF/op1", bytes);
    }
    long long before = HeadlessClockMs();
    EXPECT_EQ(PlayMovieFile(".\\GDF\\op1", 1, kitMovieWhole), 0);
    EXPECT_NEAR(HeadlessClockMs() - before, 2000, 50);
    EXPECT_GE(HeadlessMovieFrames(), 30); // most pictures decode; at worst the damaged ones are lost
  }
}

// A click ends a skippable movie at once and nothing else; either way the click is the movie's own and leaves no
// click for the next frame. Escape ends any movie, and every later one at once.
TEST_F(MovieTest, AClickEndsOnlyASkippableMovieAndEscapeEndsAny) {
  ASSERT_TRUE(MakeTestMovie("GDF/demo", 12, 24, 64, 48, 0));
  struct Case {
    const char *input;
    int playType;
    long long ms;
  } cases[] = {
      {"left", kitMovieSkippable, 0}, {"right", kitMovieSkippable, 0}, {"left", kitMovieWhole, 500},
      {"right", kitMovieWhole, 500},  {"escape", kitMovieWhole, 0},    {"escape", kitMovieSkippable, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input) + (c.playType == kitMovieSkippable ? " skippable" : " whole"));
    HeadlessReset();
    ASSERT_EQ(StartKit(), 0);
    HeadlessInputDuring("movie", 1, c.input);
    EXPECT_EQ(PlayMovieFile(".\\GDF\\demo", 1, c.playType), 0);
    EXPECT_EQ(HeadlessClockMs(), c.ms);
    EXPECT_EQ(GetMouseButtons(), 0);
    if (std::string(c.input) == "escape") {
      EXPECT_EQ(IsKeyDown(kitKeyEscape), 1); // latched for the game, which quits
      EXPECT_EQ(PlayMovieFile(".\\GDF\\demo", 1, kitMovieWhole), 0);
      EXPECT_EQ(HeadlessClockMs(), 0);
    }
  }
}

// A movie larger than the screen in either direction is scaled down to fit, proportions kept, centred on black;
// a smaller one keeps its own size. Each movie's first picture is drawn as the window back end draws it.
TEST_F(MovieTest, ALargeMovieIsScaledDownToFitAndCentred) {
  struct Case {
    int width, height;
    int left, top, right, bottom; // the picture's place on the screen
  } cases[] = {
      {1280, 720, 0, 60, 640, 420},   // wide: the full width
      {480, 640, 140, 0, 500, 480},   // portrait: the full height
      {1280, 960, 0, 0, 640, 480},    // the screen's own proportions: the whole screen
      {160, 120, 240, 180, 400, 300}, // smaller: its own size
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ASSERT_TRUE(MakeTestMovie("GDF/big", 2, 24, c.width, c.height, 0));
    KitMovie movie;
    ASSERT_EQ(KitMovieOpen(&movie, "GDF/big", 0, 0), 0);
    double seconds;
    int bytes;
    ASSERT_EQ(KitMovieNext(&movie, &seconds, &bytes), kitMovieVideo);
    ASSERT_EQ(KitMovieQueuePicture(&movie, seconds), 0);
    SDL_Texture *texture =
        SDL_CreateTexture(KitRenderer(), SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, c.width, c.height);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(KitMovieUploadFirst(&movie, texture), 0);
    KitMovieDraw(&movie, texture);
    PresentFrame();
    SDL_DestroyTexture(texture);
    KitMovieClose(&movie);
    // The first picture is a flat dark grey: lit two pixels inside each edge, black two pixels outside it.
    auto lit = [](int x, int y) { return PixelAt(x, y).r > 10; };
    int midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
    EXPECT_TRUE(lit(c.left + 2, midY) && lit(c.right - 3, midY) && lit(midX, c.top + 2) && lit(midX, c.bottom - 3));
    if (c.left > 0) EXPECT_FALSE(lit(c.left - 3, midY) || lit(c.right + 2, midY));
    if (c.top > 0) EXPECT_FALSE(lit(midX, c.top - 3) || lit(midX, c.bottom + 2));
  }
}

} // namespace
