// A fresh game folder for screen tests: a temporary directory with GDF and SE linked to the generated game data
// ($GAME_DIR), made the working directory, and the headless kit started afresh in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell.h"
#include "platform/kit_headless.h"

// A scene number without an image set: LoadScene of it only frees the images and resets the slots.
const int kNoImageSet = 3;

class GameFolderTest : public ::testing::Test {
 protected:
  // withData false leaves the folder empty, so that every picture is missing.
  void OpenFolder(bool withData) {
    namespace fs = std::filesystem;
    const char *data = std::getenv("GAME_DIR");
    ASSERT_NE(data, nullptr) << "GAME_DIR must name the generated game data";
    oldDir_ = fs::current_path();
    char pattern[] = "/tmp/encounter-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    if (withData) {
      fs::create_directory_symlink(fs::path(data) / "GDF", dir_ / "GDF");
      fs::create_directory_symlink(fs::path(data) / "SE", dir_ / "SE");
    }
    fs::current_path(dir_);
    HeadlessReset();
    quitRequested = 0;
    ASSERT_EQ(StartGame(), 0);
    started_ = true;
  }

  void SetUp() override { OpenFolder(true); }

  void TearDown() override {
    if (started_) ShutDownGame();
    started_ = false;
    if (!dir_.empty()) {
      std::filesystem::current_path(oldDir_);
      std::filesystem::remove_all(dir_);
      dir_.clear();
    }
  }

 private:
  std::filesystem::path oldDir_, dir_;
  bool started_ = false;
};
