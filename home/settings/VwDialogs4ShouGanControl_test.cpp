/*
 * Checks the sensitivity window from opening to destruction on a real template and real local
 * data. The first test follows the slider: its opening position, the stored distance, the
 * disarming of the ball during a drag, and reuse on reopening. The second follows the ball at time
 * scale 0, and then the test flag through closing, reopening and destruction. Both share a fixture
 * that starts from empty preferences and puts the global input flag and time scale back.
 */
#include "home/settings/VwDialogs4ShouGanControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "player/InputManager.h"
#include "testing/EngineTest.h"

namespace {

class SensitivityWindowTest : public engine::EngineTest {
 protected:
  // The preferences are emptied and the service factory is dropped, so the local data is made anew
  // from defaults and no distance stored by another test shows up.
  SensitivityWindowTest() {
    Quillon::PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
    holder = engine::GameObject::Create("PauseHolder");
  }
  // The flag and the time scale are global, and a failed ASSERT leaves a test early, so they are
  // reset here rather than at the end of each test.
  ~SensitivityWindowTest() override {
    InputManager::IsInTestShouGan = false;
    engine::Time::SetTimeScale(1.0f);
  }
  static GameDataLocal* Local() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal(); }

  engine::GameObject* holder = nullptr;
  engine::Ref<VwDialogs4ShouGanControl> window;
};

TEST_F(SensitivityWindowTest, OpensAtPositionEightAndTheLeastSensitivePositionStoresTheLongDistance) {
  VwDialogs4ShouGanControl* opened = VwDialogs4ShouGanControl::OpenIn(window, holder->transform(), {0, 0, -2000}, false);
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(InputManager::IsInTestShouGan);
  EXPECT_EQ(opened->LabShouGanValue->text(), "8");
  // Position 8 is v = (8 - 1) / 10 = 0.7.
  EXPECT_FLOAT_EQ(opened->ShouGanSlider->value(), 0.7f);
  EXPECT_EQ(opened->ShouGanSlider->numberOfSteps(), 11);

  // At v = 0 nothing is subtracted from the long distance, so it is stored unchanged.
  opened->ShouGanSlider->SetValue(0.0f);
  EXPECT_EQ(opened->LabShouGanValue->text(), "1");
  EXPECT_FLOAT_EQ(Local()->GetUserSlideDistance(), 0.59659201f);
  EXPECT_TRUE(opened->CanInputMove) << "the first change only marks the slider as used";

  // While the slider is dragged the ball ignores swipes; the drag's end re-arms it.
  opened->ShouGanSlider->SetValue(0.5f);
  EXPECT_FALSE(opened->CanInputMove);
  opened->ShouGanSlider->onDragFinished.Invoke();
  EXPECT_TRUE(opened->CanInputMove);

  // Reopening reuses the window and hands one slider move to one handler.
  EXPECT_EQ(VwDialogs4ShouGanControl::OpenIn(window, holder->transform(), {0, 0, -2000}, false), opened);
  EXPECT_EQ(holder->transform()->childCount(), 1);
  // The 0.5 set above was stored as a distance, and reopening turns it back into 0.5, which shows
  // as 0.5 × 10 + 1 = 6.
  EXPECT_EQ(opened->LabShouGanValue->text(), "6");
}

TEST_F(SensitivityWindowTest, TheBallJumpsInRealTimeInAPausedRunAndTheTestFlagEndsWithTheWindow) {
  VwDialogs4ShouGanControl* opened = VwDialogs4ShouGanControl::OpenIn(window, holder->transform(), {0, 0, 0}, true);
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->IsInGamePause);
  // With scaled time standing still, the ball can move only if both its tween and its waits use
  // real time.
  engine::Time::SetTimeScale(0.0f);
  engine::Transform* ball = opened->TestBall->transform();
  opened->UserInput(1);
  EXPECT_FALSE(opened->CanInputMove);
  EXPECT_FALSE(opened->ShouZhi->activeSelf()) << "the finger hint goes with the first swipe";
  float furthest = 0.0f;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    // The ball may already be on its way back when the loop ends, so the largest x is kept rather
    // than the last one.
    furthest = std::max(furthest, ball->localPosition().x);
  }
  EXPECT_GT(furthest, 70.0f) << "out to the right, at most 75";
  EXPECT_LE(furthest, 75.0f);
  Step(3);
  EXPECT_TRUE(opened->CanInputMove);
  EXPECT_NEAR(ball->localPosition().x, 0.0f, 0.5f);
  // 7 is outside the directions 0 to 3; had a jump started, `CanInputMove` would be false.
  opened->UserInput(7);
  EXPECT_TRUE(opened->CanInputMove) << "no direction, no jump";

  opened->CloseWindow();
  EXPECT_FALSE(InputManager::IsInTestShouGan);
  EXPECT_FALSE(opened->gameObject()->activeSelf());

  VwDialogs4ShouGanControl::OpenIn(window, holder->transform(), {0, 0, 0}, true);
  EXPECT_TRUE(InputManager::IsInTestShouGan);
  // The window is open again and is destroyed with its holder, without `CloseWindow`, so only
  // `OnDestroy` can clear the flag.
  engine::Object::Destroy(holder);
  Step();
  EXPECT_FALSE(InputManager::IsInTestShouGan) << "a destroyed window leaves no run deaf to swipes";
}

}  // namespace
