#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Pelmar {

/// A test with a world of its own. It fails on any logged error that it didn't expect.
class WorldTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void TearDown() override { EXPECT_EQ(Engine::Log::ErrorCount() - errorsBefore, expectedErrors); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame, false);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  const int errorsBefore = Engine::Log::ErrorCount();
  int expectedErrors = 0;
  Engine::World world;
  /// For the test's own subscriptions.
  Engine::Bag bag;
};

}  // namespace Pelmar
