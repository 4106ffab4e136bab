#include "engine/routine/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> trace;
int framesAlive = 0;  // coroutine frames whose locals are still alive

// A local of every routine below: counts frames that were never freed.
struct FrameGuard {
  FrameGuard() { ++framesAlive; }
  ~FrameGuard() { --framesAlive; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
};

class Runner : public ComponentOf<Runner> {
 public:
  Routine WaitScaled(double seconds, int* doneFrame) {
    FrameGuard guard;
    co_await WaitForSeconds(seconds);
    *doneFrame = Time::frameCount();
  }
  Routine WaitReal(double seconds, int* doneFrame) {
    FrameGuard guard;
    co_await WaitForSecondsRealtime(seconds);
    *doneFrame = Time::frameCount();
  }
  Routine Forever(std::string tag, int* ticks) {
    FrameGuard guard;
    for (;;) {
      ++*ticks;
      trace.push_back(tag);
      co_await nullptr;
    }
  }
  Routine Child(int* steps) {
    FrameGuard guard;
    ++*steps;
    co_await NextFrame{};
    ++*steps;
  }
  Routine Parent(int* steps) {
    FrameGuard guard;
    co_await Child(steps);
    trace.push_back("child done at " + std::to_string(Time::frameCount()));
    co_await Child(steps);
    trace.push_back("parent done at " + std::to_string(Time::frameCount()));
  }
  Routine Phases() {
    co_await WaitForEndOfFrame();
    trace.push_back("end of frame");
    co_await WaitForFixedUpdate();
    trace.push_back("fixed step");
    co_await WaitUntil([this] { return go; });
    trace.push_back("until");
  }
  Routine DestroySelf(bool immediate) {
    FrameGuard guard;
    co_await nullptr;
    if (immediate) {
      DestroyImmediate(gameObject());
      co_return;  // the owner is gone; touch nothing of it
    }
    Destroy(gameObject());
    co_await nullptr;
    trace.push_back("resumed after own Destroy");
  }
  Routine Throws() {
    FrameGuard guard;
    co_await nullptr;
    throw std::runtime_error("bad table row");
  }

  // Restarts itself by name, as pages do with their countdowns.
  Routine Countdown(int* runs) {
    FrameGuard guard;
    ++*runs;
    co_await nullptr;
    if (*runs < 3) {
      StopRoutine("Countdown");
      StartRoutine("Countdown", Countdown(runs));
      trace.push_back("went on after stopping itself");
    }
  }

  // Waits on a request-like object the routine owns, as the web manager's routine does.
  Routine WaitOnOwned(std::shared_ptr<bool> done) {
    FrameGuard guard;
    co_await WaitUntil([&done] { return *done; });
    trace.push_back(*done ? "owned still alive" : "owned lost");
  }

  void LateUpdate() override { trace.push_back("LateUpdate"); }
  bool go = false;
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() {
    trace.clear();
    framesAlive = 0;
    runner = GameObject::Create("runner")->AddComponent<Runner>();
  }
  ~RoutineTest() override { EXPECT_EQ(framesAlive, 0) << "a routine frame outlived its test"; }
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, ScaledWaitsStretchWithTheTimeScaleAndRealTimeWaitsDoNot) {
  Time::SetTimeScale(0.25f);
  int scaledDone = 0;
  int realDone = 0;
  runner->StartRoutine(runner->WaitScaled(0.5, &scaledDone));
  runner->StartRoutine(runner->WaitReal(0.5, &realDone));
  Step(200);
  EXPECT_EQ(scaledDone, 120);  // 2 s of 1/60 s frames
  EXPECT_EQ(realDone, 30);
}

TEST_F(RoutineTest, TinyWaitsAtATinyTimeScaleAddUpInDoublePrecision) {
  Time::SetTimeScale(0.00001f);
  int done = 0;
  runner->StartRoutine(runner->WaitScaled(0.00001, &done));
  Step(120);
  EXPECT_NEAR(done, 60, 1);  // about one real second
}

TEST_F(RoutineTest, StopByNameEndsEveryRoutineOfThatNameOnly) {
  int a = 0, b = 0, other = 0;
  runner->StartRoutine("Blink", runner->Forever("a", &a));
  runner->StartRoutine("Blink", runner->Forever("b", &b));
  RoutineHandle kept = runner->StartRoutine("Other", runner->Forever("o", &other));
  Step(2);
  runner->StopRoutine("Blink");
  EXPECT_EQ(framesAlive, 1);
  Step(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(other, 5);
  EXPECT_TRUE(kept.IsRunning());
  runner->StopRoutine(kept);
  EXPECT_FALSE(kept.IsRunning());
  EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, ARoutineThatRestartsItselfByNameLeavesOneRunningInstance) {
  int runs = 0;
  runner->StartRoutine("Countdown", runner->Countdown(&runs));
  Step();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(framesAlive, 1);  // the stopped one was freed once it suspended
  Step(3);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheEndBeforeTheParentGoesOn) {
  int steps = 0;
  RoutineHandle handle = runner->StartRoutine(runner->Parent(&steps));
  EXPECT_EQ(steps, 1);
  Step(3);
  EXPECT_EQ(steps, 4);
  // The nested waits resume after Update, before LateUpdate.
  EXPECT_THAT(trace, ElementsAre("child done at 1", "LateUpdate", "parent done at 2", "LateUpdate", "LateUpdate"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameFixedStepAndConditionWaitsResumeWhereTheLoopSays) {
  runner->StartRoutine(runner->Phases());
  Step();
  EXPECT_THAT(trace, ElementsAre("LateUpdate", "end of frame"));
  trace.clear();
  Step(3);
  EXPECT_THAT(trace, ElementsAre("fixed step", "LateUpdate", "LateUpdate", "LateUpdate"));
  trace.clear();
  runner->go = true;
  Step();
  EXPECT_THAT(trace, ElementsAre("until", "LateUpdate"));
}

TEST_F(RoutineTest, RoutinesPauseWhileTheirObjectIsOffUnlessDetachedAndEndWithTheirBehaviour) {
  int paused = 0, detached = 0;
  runner->StartRoutine(runner->Forever("p", &paused));
  runner->StartRoutine(runner->Forever("d", &detached), {.name = "", .detached = true});
  runner->gameObject()->SetActive(false);
  Step(3);
  runner->SetEnabled(false);
  runner->gameObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(detached, 6);
  runner->SetEnabled(true);
  Step();
  EXPECT_EQ(paused, 2);

  // Starting on an inactive object is refused; destroying the behaviour frees the frames.
  runner->gameObject()->SetActive(false);
  int refused = 0;
  EXPECT_FALSE(runner->StartRoutine(runner->Forever("r", &refused)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
  EXPECT_EQ(refused, 0);
  Object::Destroy(runner);
  Step();
  EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, AnOwnerThatDestroysItselfFromInsideItsRoutineIsSafe) {
  Runner* immediate = GameObject::Create("immediate")->AddComponent<Runner>();
  Ref<Runner> deferredRef = runner;
  Ref<Runner> immediateRef = immediate;
  runner->StartRoutine(runner->DestroySelf(false));
  immediate->StartRoutine(immediate->DestroySelf(true));
  Step();
  EXPECT_FALSE(deferredRef);
  EXPECT_FALSE(immediateRef);
  Step(2);
  EXPECT_THAT(trace, ::testing::Not(::testing::Contains("resumed after own Destroy")));
  EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
  LogCapture quiet(true);
  int ticks = 0;
  RoutineHandle failing = runner->StartRoutine(runner->Throws());
  runner->StartRoutine(runner->Forever("t", &ticks));
  Step(3);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(quiet.Contains(LogLevel::Error, "bad table row"));
  EXPECT_EQ(ticks, 4);
  runner->StopAllRoutines();
}

// A routine started for every blow must not cost an allocation each: a finished routine's frame
// is kept and the next routine of its size starts in it, with fresh locals.
TEST_F(RoutineTest, AFinishedRoutinesFrameIsReusedByTheNextOfItsSize) {
  void* first = detail::AllocateFrame(150);
  detail::FreeFrame(first, 150);
  void* again = detail::AllocateFrame(130);
  EXPECT_EQ(again, first) << "sizes of one class share their kept frames";
  void* other = detail::AllocateFrame(130);
  EXPECT_NE(other, again);
  void* huge = detail::AllocateFrame(64 * 1024);  // beyond the kept classes: the heap's
  detail::FreeFrame(huge, 64 * 1024);
  detail::FreeFrame(other, 130);
  detail::FreeFrame(again, 130);

  for (int blow = 0; blow < 50; ++blow) {
    int steps = 0;
    runner->StartRoutine("Blow", runner->Child(&steps));
    Step();
    EXPECT_EQ(steps, 2) << blow;
  }
  EXPECT_EQ(framesAlive, 0);
}

// A condition written in the co_await expression is a temporary that GCC 12 destroys twice: a
// shared_ptr captured by value lost a reference each wait and freed what the routine still read.
// Such a condition no longer compiles; one that captures by reference leaves every count exact.
TEST_F(RoutineTest, AConditionOwnsNothingSoWhatTheRoutineWaitsOnKeepsItsExactCount) {
  auto owning = [kept = std::make_shared<bool>(true)] { return *kept; };
  static_assert(!std::is_constructible_v<WaitUntil, decltype(owning)>);
  static_assert(!std::is_constructible_v<WaitWhile, std::function<bool()>>);
  bool flag = false;
  static_assert(std::is_constructible_v<WaitUntil, decltype([&flag] { return flag; })>);

  auto done = std::make_shared<bool>(false);
  runner->StartRoutine(runner->WaitOnOwned(done));
  Step(3);
  EXPECT_EQ(done.use_count(), 2) << "this test and the routine's frame";
  *done = true;
  Step(2);
  EXPECT_THAT(trace, ::testing::Contains("owned still alive"));
  EXPECT_EQ(done.use_count(), 1) << "the finished routine let go of it exactly once";
}

}  // namespace
}  // namespace engine
