/*
 * Injects touch and key events into the engine and checks the swipe code InputManager makes of
 * them: 0 left, 1 right, 2 up, 3 down, -1 for none. The first fixture turns one list of events
 * into one stepped frame and reads the code through the static GetUserInput. The second adds a
 * running heroine and an InputManager component, to follow a code on to Player::lastUserInput.
 * InputManager's settings are static and shared by the tests, so each test depends on the values
 * set before it starts.
 */
#include "player/InputManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "player/BasicLeftRigthMovement.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"
#include "testing/TempFolder.h"

namespace {

using engine::InputEvent;

class InputManagerTest : public engine::EngineTest {
 protected:
  // Fixed thresholds replace whatever an earlier test left in the statics. `developerKeys` and
  // `isInContralTips` are not among them, so a test that changes one puts it back itself.
  InputManagerTest() {
    InputManager::isSwipe = false;
    InputManager::IsInTestShouGan = false;
    InputManager::minSwipeDist = 100.0f;
    InputManager::maxTime = 0.025f;
  }
  ~InputManagerTest() override { engine::Screen::Reset(); }

  // Frame: one frame with these events, then this frame's code.
  int Frame(std::initializer_list<InputEvent> events = {}) {
    // The whole list goes in before the step, so its events belong to the same frame; this is how
    // a key and a touch can compete.
    for (const InputEvent& event : events) engine::Input::Inject(event);
    Step();
    return InputManager::GetUserInput();
  }
  // Swipe: down in one frame, up `d` away in the next.
  int Swipe(engine::Vector2 d) {
    // Only the difference between down and up matters: d = {-150, 10} lifts the finger at (350,
    // 510) and must read as left.
    const engine::Vector2 start{500, 500};
    EXPECT_EQ(Frame({InputEvent::TouchDown(0, start)}), -1);
    return Frame({InputEvent::TouchUp(0, start + d)});
  }
};

struct SwipeCase {
  engine::Vector2 d;
  int code;
};

class SwipeDirectionTest : public InputManagerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeDirectionTest, EndedTouchGivesItsDirection) { EXPECT_EQ(Swipe(GetParam().d), GetParam().code); }

// Positive y is up. With the threshold at 100, {0, 101} passes and {100, 0} does not, while {60,
// 79.9} has a length of about 99.92 and also fails. {80, 80} is about 113 long, so it is a swipe
// and the tie between the axes decides its side.
INSTANTIATE_TEST_SUITE_P(ByDirection, SwipeDirectionTest,
                         ::testing::Values(SwipeCase{{-150, 10}, 0}, SwipeCase{{150, -10}, 1},
                                           SwipeCase{{0, 101}, 2}, SwipeCase{{0, -101}, 3},
                                           // exact diagonals count as sideways
                                           SwipeCase{{80, 80}, 1}, SwipeCase{{-80, -80}, 0},
                                           SwipeCase{{-80, 80}, 0}, SwipeCase{{80, -80}, 1},
                                           // the length must be greater than the threshold
                                           SwipeCase{{100, 0}, -1}, SwipeCase{{0, -100}, -1},
                                           SwipeCase{{60, 79.9f}, -1}, SwipeCase{{0, 0}, -1}));

TEST_F(InputManagerTest, MovingTouchResolvesOnlyAfterMaxTimeAndOnlyOnce) {
  EXPECT_EQ(Frame({InputEvent::TouchDown(0, {0, 0})}), -1);
  // 1/60 s after touching down is not more than 0.025 s: no swipe yet, however far.
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, {300, 0})}), -1);
  // The second frame after touching down is at 2/60 s, about 0.033 s, which is past 0.025 s, so
  // the 310 units to the right now count.
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, {310, 0})}), 1);
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, {320, 0})}), -1);
  EXPECT_EQ(Frame({InputEvent::TouchUp(0, {330, 0})}), -1) << "a resolved swipe is not repeated on lifting";
  EXPECT_EQ(Swipe({0, 200}), 2) << "the next touch swipes again";
}

TEST_F(InputManagerTest, CancelledTouchAndSecondFingerGiveNothing) {
  EXPECT_EQ(Frame({InputEvent::TouchDown(0, {0, 0})}), -1);
  // A cancel must also clear the swipe flag, or the lost touch would still look as if it were
  // under way.
  EXPECT_EQ(Frame({InputEvent::TouchCancel(0)}), -1);
  EXPECT_FALSE(InputManager::isSwipe);

  EXPECT_EQ(Frame({InputEvent::TouchDown(0, {0, 0})}), -1);
  EXPECT_EQ(Frame({InputEvent::TouchDown(1, {0, 0})}), -1);
  // The second finger moves 500 up, well over the threshold, yet must neither give a code nor
  // disturb the tracking of touch 0, which still swipes left in the next frame.
  EXPECT_EQ(Frame({InputEvent::TouchUp(1, {0, 500})}), -1) << "only touch 0 counts";
  EXPECT_EQ(Frame({InputEvent::TouchUp(0, {-500, 0})}), 0);
}

TEST_F(InputManagerTest, ArrowKeysWinOverTheTouchInOrder) {
  EXPECT_EQ(Frame({InputEvent::TouchDown(0, {0, 0})}), -1);
  // The touch alone would give 2; the key pressed in the same frame replaces it with 3, and the
  // next frame shows that the swipe is not delivered late.
  EXPECT_EQ(Frame({InputEvent::TouchUp(0, {0, 500}), InputEvent::KeyDown("down")}), 3);
  EXPECT_EQ(Frame({InputEvent::KeyUp("down")}), -1);
  // Left is injected last and still wins over up and right. These two stay held afterwards, so the
  // next frame can show that holding gives no code.
  EXPECT_EQ(Frame({InputEvent::KeyDown("up"), InputEvent::KeyDown("right"), InputEvent::KeyDown("left")}), 0);
  EXPECT_EQ(Frame({InputEvent::KeyUp("left")}), -1) << "a held key is no new press";
}

TEST_F(InputManagerTest, SensitivityTestReadsSwipesOnUnscaledTime) {
  InputManager::IsInTestShouGan = true;
  engine::Time::SetTimeScale(0.0f);
  EXPECT_EQ(Frame({InputEvent::TouchDown(0, {0, 0})}), -1);
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, {0, 300})}), -1);
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, {0, 310})}), 2) << "the paused game clock would never pass maxTime";
}

TEST_F(InputManagerTest, SwipeLengthIsInchesTimesDensityAndNeverZeroOrNaN) {
  engine::Screen::SetDpi(400.0f);
  // 0.25 inches at 400 dots per inch give 100 pixels.
  InputManager::SetShouGanValue(0.25f);
  EXPECT_FLOAT_EQ(InputManager::minSwipeDist, 100.0f);

  for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    InputManager::SetShouGanValue(bad);
    EXPECT_FLOAT_EQ(InputManager::minSwipeDist, 400.0f * InputManager::kDefaultSwipeInches) << bad;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "swipe distance"));
}

TEST_F(InputManagerTest, StoredDistanceIsReadAndResetWhenMissingOrTooLong) {
  engine::testing::TempFolder folder;
  engine::Application::SetPersistentDataPath(folder.Path().string());
  engine::Prefs& prefs = engine::Prefs::Shared();
  engine::Screen::SetDpi(100.0f);

  prefs.DeleteKey("K_GC_VA");
  InputManager::InHomeSceneCheckAndSaveShouGanValue();
  EXPECT_FLOAT_EQ(InputManager::minSwipeDist, 100.0f * InputManager::kDefaultSwipeInches);
  EXPECT_EQ(prefs.GetFloat("K_GC_VA"), 0.18157224f) << "the default is stored";

  // At 100 dots per inch the stored 0.5 gives 50 and is accepted, whereas 0.6 below is replaced by
  // the default, so the upper limit lies between them.
  prefs.SetFloat("K_GC_VA", 0.5f);
  InputManager::InHomeSceneCheckAndSaveShouGanValue();
  EXPECT_FLOAT_EQ(InputManager::minSwipeDist, 50.0f);

  prefs.SetFloat("K_GC_VA", 0.6f);
  InputManager::InHomeSceneCheckAndSaveShouGanValue();
  EXPECT_EQ(prefs.GetFloat("K_GC_VA"), 0.18157224f) << "beyond the slider's long end";
  // Leaves no path to this test's own folder behind for later tests.
  engine::Application::Reset();
}

}  // namespace

namespace {

class InputToHeroineTest : public InputManagerTest {
 protected:
  InputToHeroineTest() : heroine(arena.Run(24.0f)) {
    input = engine::GameObject::Create("RunScene")->AddComponent<InputManager>();
    // Gives the new component a frame of its own before a test injects its first event.
    Step();
  }

  // Must stay declared before `heroine`: members are initialised in declaration order, and
  // `heroine` is taken from `arena.Run`.
  engine::testing::HeroineArena arena;
  Player* heroine;
  InputManager* input = nullptr;
};

TEST_F(InputToHeroineTest, SwipeReachesTheHeroineOnlyWhenSheTakesInput) {
  Frame({InputEvent::TouchDown(0, {500, 500})});
  Frame({InputEvent::TouchUp(0, {200, 500})});
  EXPECT_EQ(input->userInput, 0);
  EXPECT_EQ(heroine->lastUserInput, 0);
  EXPECT_TRUE(heroine->basicLeftRigthMovement->isTurnning);

  heroine->isControl = false;
  // Twenty frames, about 0.33 s, outlast the heroine's default lane change of 0.16 s, so the
  // refusal below comes from the missing control and not from a running turn.
  Step(20);
  Frame({InputEvent::KeyDown("right")});
  EXPECT_EQ(heroine->lastUserInput, 0) << "refused without control";
}

TEST_F(InputToHeroineTest, DeveloperKeysPostEvenWithoutControlAndNeverReachTheHeroine) {
  int fevers = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::STARTEFEVER, [&] { ++fevers; });
  heroine->isControl = false;
  Frame({InputEvent::KeyDown("f")});
  EXPECT_EQ(input->userInput, 11);
  EXPECT_EQ(fevers, 1);
  EXPECT_EQ(heroine->lastUserInput, -1);

  // Turned off (the windowed game outside developer builds), the letters do nothing in a run.
  InputManager::developerKeys = false;
  // The key has to be released first, since a key still held would give no new press and the check
  // would prove nothing.
  Frame({InputEvent::KeyUp("f")});
  Frame({InputEvent::KeyDown("f")});
  // Restored before the checks because the flag is static and the fixture does not reset it.
  InputManager::developerKeys = true;
  EXPECT_EQ(input->userInput, -1);
  EXPECT_EQ(fevers, 1);
}

TEST_F(InputToHeroineTest, SwipeEndsAGuideTipsSlowDown) {
  InputManager::isInContralTips = true;
  engine::Time::SetTimeScale(InputManager::contralTipsTimeScale);
  // Any accepted direction would do here; the point is that the time scale returns to exactly 1.
  Frame({InputEvent::KeyDown("up")});
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  InputManager::isInContralTips = false;
}

}  // namespace
