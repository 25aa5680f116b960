// Screen tests run in a fresh game folder whose GDF and SE link to the generated game data, on a fresh game.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/game_folder.h"

class ScreenTest : public ::testing::Test {
 protected:
  // withData false leaves the folder empty, so that every picture is missing.
  void Open(bool withData) {
    folder_ = std::make_unique<TempGameFolder>(withData);
    FreshGame();
  }
  void SetUp() override { Open(true); }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<TempGameFolder> folder_;
};
