// Movies on the headless kit: decoded to the end on the virtual clock; missing, damaged and truncated files.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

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

} // namespace
