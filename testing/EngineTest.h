// EngineTest: a GoogleTest fixture with a fresh, headless world per test and a hand-stepped clock.
//
// The world is reset before and after each test (objects, scenes, clock, loop hooks, routines),
// the application, device and screen go back to their defaults (the network reachable, the
// portrait screen of the default size) and the random streams start over from their default
// seed, so nothing leaks between tests. The engine's component classes are registered, so a test
// may load templates naming them (a game test program has registered the game's too). Saves and
// settings go to a fresh data folder of the test's own (removed afterwards), never to the user's
// data directory. `Step` runs frames with a fixed frame time; routines, tweens and physics advance
// only when the test steps. `log` captures every log line of the test.
//
// Example:
//   class DoorTest : public engine::EngineTest {};
//   TEST_F(DoorTest, OpensAfterHalfASecond) {
//     auto* door = engine::GameObject::Create("Door")->AddComponent<Door>();
//     Step(30);                                    // 30 frames of 1/60 s
//     EXPECT_TRUE(door->open());
//     EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
//   }
#pragma once

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/TempFolder.h"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest();
  ~EngineTest() override;

  // Step: `frames` frames of `frameSeconds` each.
  void Step(int frames = 1, float frameSeconds = kFrame);

  LogCapture log;

 private:
  testing::TempFolder dataFolder_;
};

}  // namespace engine
