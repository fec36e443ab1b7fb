#pragma once
// The board stage as a GoogleTest fixture.

#include <gtest/gtest.h>

#include "tests/game/board/BoardStage.h"

namespace boardtest {

class BoardFixture : public ::testing::Test, public BoardStage {
 protected:
  void SetUp() override { Up(); }
  void TearDown() override { Down(); }
  void Load(int maxFrames = 400) {
    LoadFrames(maxFrames);
    ASSERT_TRUE(level->loadCom) << "level did not load";
    ASSERT_TRUE(AllLoaded()) << "layer views did not load";
  }
};

}  // namespace boardtest
