#include "engine/time/FrameWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/time/Loop.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

// Set as each frame begins, cleared by the between-frames task: what a thread beside the frames
// sees when its turn comes. Plain globals: a between-frames task is a plain function.
std::atomic<bool> insideFrame{false};
std::atomic<bool> lastFrameHeavy{false};

void FrameEnded() { insideFrame = false; }

class FrameWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FrameWindow::SetOneCoreForTesting(true);
    Loop::AddBetweenFrames(&FrameEnded);
  }
  void TearDown() override {
    FrameWindow::SetOneCoreForTesting(std::nullopt);
    EngineTest::TearDown();
  }
};

struct Turn {
  bool insideFrame;
  bool afterHeavyFrame;
};

TEST_F(FrameWindowTest, OnOneCoreAThreadBesideTheFramesTakesItsTurnsOnlyBetweenFramesAfterALightOne) {
  // Every third frame is heavy: its own work takes longer than a light frame may.
  int frame = 0;
  Loop::AddHook(LoopPhase::FrameStart, [&] {
    insideFrame = true;
    const bool heavy = ++frame % 3 == 0;
    lastFrameHeavy = heavy;
    if (!heavy) return;
    const auto until = std::chrono::steady_clock::now() + 2 * FrameWindow::kLightFrame;
    while (std::chrono::steady_clock::now() < until) {
    }
  });
  Loop::Step();  // the window is closed from here on, but between frames
  constexpr int kTurns = 12;
  std::vector<Turn> turns;
  std::atomic<bool> done{false};
  std::thread beside([&] {
    for (int i = 0; i < kTurns; ++i) {
      FrameWindow::AwaitTurn();
      turns.push_back({insideFrame.load(), lastFrameHeavy.load()});
      FrameWindow::TurnDone();
    }
    done = true;
  });
  for (int i = 0; i < 1000 && !done; ++i) Loop::Step();
  beside.join();
  ASSERT_EQ(turns.size(), static_cast<std::size_t>(kTurns));
  for (const Turn& turn : turns) {
    EXPECT_FALSE(turn.insideFrame) << "a turn began inside a frame";
    EXPECT_FALSE(turn.afterHeavyFrame) << "a heavy frame gave a turn";
  }
}

}  // namespace
}  // namespace engine
