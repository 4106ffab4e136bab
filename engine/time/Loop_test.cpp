/*
 * Steps the loop by hand to check the order of hooks and callbacks, hook removal, the scaled and
 * fixed clocks, and the refusal of a nested step. Hooks and a probe behaviour append names to one
 * shared list, which the fixture empties before each test. The tests then compare that list, or a
 * counter of their own, with what the frames should have produced.
 */
#include "engine/time/Loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> order;

class Probe : public ComponentOf<Probe> {
 public:
  void FixedUpdate() override { order.push_back("FixedUpdate"); }
  void Update() override { order.push_back("Update"); }
  void LateUpdate() override { order.push_back("LateUpdate"); }
};

class LoopTest : public EngineTest {
 protected:
  LoopTest() { order.clear(); }
  void HookAll() {
    const std::pair<LoopPhase, const char*> phases[] = {
        {LoopPhase::FrameStart, "FrameStart"},         {LoopPhase::FixedStep, "FixedStep"},
        {LoopPhase::AfterUpdate, "AfterUpdate"},       {LoopPhase::BeforeLateUpdate, "BeforeLateUpdate"},
        {LoopPhase::AfterLateUpdate, "AfterLateUpdate"}, {LoopPhase::EndOfFrame, "EndOfFrame"}};
    for (const auto& [phase, name] : phases) {
      std::string label = name;
      // The label is copied into the hook, which runs after this loop's variables are gone.
      Loop::AddHook(phase, [label] { order.push_back(label); });
    }
  }
};

TEST_F(LoopTest, HooksRunAtTheirPlaceInTheFrame) {
  // With the fixed step as long as the default frame, one frame runs one fixed step, so each fixed
  // entry appears once.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  GameObject::Create("probe")->AddComponent<Probe>();
  HookAll();
  Step();
  EXPECT_THAT(order, ElementsAre("FrameStart", "FixedUpdate", "FixedStep", "Update", "AfterUpdate", "BeforeLateUpdate",
                                 "LateUpdate", "AfterLateUpdate", "EndOfFrame"));
}

TEST_F(LoopTest, HooksRunInRegistrationOrderAndCanBeRemovedEvenFromInsideThemselves) {
  HookHandle self;
  self = Loop::AddHook(LoopPhase::EndOfFrame, [&] {
    order.push_back("once");
    // The handle is captured by reference because AddHook returns it only after the lambda is
    // built. Removal just flags the hook, so the running function stays alive until the pass ends.
    Loop::RemoveHook(self);
    Loop::AddHook(LoopPhase::EndOfFrame, [] { order.push_back("added"); });
  });
  HookHandle second = Loop::AddHook(LoopPhase::EndOfFrame, [] { order.push_back("second"); });
  Step();
  EXPECT_THAT(order, ElementsAre("once", "second"));
  order.clear();
  EXPECT_TRUE(Loop::RemoveHook(second));
  EXPECT_FALSE(Loop::RemoveHook(second));
  Step();
  EXPECT_THAT(order, ElementsAre("added"));

  // A reset drops every hook; old handles name nothing afterwards.
  HookHandle old = Loop::AddHook(LoopPhase::FrameStart, [] { order.push_back("old"); });
  World::Reset();
  order.clear();
  Step();
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(Loop::HasHook(old));
}

TEST_F(LoopTest, TheClockScalesFrameTimeAndStepsTheFixedClock) {
  int fixedSteps = 0;
  Loop::AddHook(LoopPhase::FixedStep, [&] {
    ++fixedSteps;
    // Inside a fixed step deltaTime reads the fixed 0.02; after the frame it reads 0.05 * 2 = 0.1.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_TRUE(Time::inFixedTimeStep());
  });
  Time::SetTimeScale(2.0f);
  Step(10, 0.05f);  // 1 s of scaled time: 50 fixed steps of 0.02 s
  EXPECT_EQ(fixedSteps, 50);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-6);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.5, 1e-6);
  EXPECT_EQ(Time::frameCount(), 10);

  Time::SetTimeScale(0.0f);  // paused: no scaled time, no fixed steps
  Step(5);
  EXPECT_EQ(fixedSteps, 50);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-6);

  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "timeScale"));

  // One very long frame catches up at most maximumDeltaTime of fixed steps.
  Time::SetTimeScale(1.0f);
  fixedSteps = 0;
  Step(1, 10.0f);
  // Uncapped, 10 s would need 500 steps of 0.02 s. The excess is dropped, not carried over: the
  // next 0.02 s frame adds only one step.
  EXPECT_EQ(fixedSteps, 17);
  Step(1, 0.02f);
  EXPECT_EQ(fixedSteps, 18);
}

TEST_F(LoopTest, AStepFromInsideAFrameIsRefused) {
  // The nested call returns before it touches the clock, so only the outer frame is counted.
  Loop::AddHook(LoopPhase::AfterUpdate, [] { Loop::Step(); });
  Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a frame"));
}

}  // namespace
}  // namespace engine
