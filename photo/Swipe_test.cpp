// The album's swipe detector, fed through the engine's input queue frame by frame.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "photo/ZorvPhotoUITouchManager.h"
#include "testing/EngineTest.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// Two observers turn the album's notifications into words, so a swipe is judged by what it posts
// and not by the detector's inner state.
class SwipeTest : public engine::EngineTest {
 protected:
  SwipeTest() {
    swipes = engine::GameObject::Create("Album")->AddComponent<ZorvPhotoUITouchManager>();
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(ZorVNotificationConstant::ZORV_PHOTO_REPO_NEXT, [this] { posted.push_back("next"); });
    center->AddObserver(ZorVNotificationConstant::ZORV_PHOTO_REPO_PREVIOUS, [this] { posted.push_back("previous"); });
    Step();
  }
  // Swipe: a finger down at the centre, then moved by `d` in `moves` steps after `holdFrames`.
  void Swipe(Vector2 d, int moves = 1, int holdFrames = 0) {
    const Vector2 start{500, 500};
    engine::Input::Inject(InputEvent::TouchDown(0, start));
    // One frame lets the detector see the finger land; the held frames only lengthen the time
    // before the first move.
    Step(1 + holdFrames);
    for (int i = 1; i <= moves; ++i) {
      // Positions count from the start, so {-90, 0} in 3 moves passes -30, -60 and -90. Without
      // the cast, i / moves would be 0 until the last move.
      engine::Input::Inject(InputEvent::TouchMove(0, start + d * (static_cast<float>(i) / moves)));
      Step();
    }
    engine::Input::Inject(InputEvent::TouchUp(0, start + d));
    Step();
  }
  // Here y grows upwards, so At(220, 60) is about {-46, -38.6}, down and to the left.
  static Vector2 At(float degrees, float length) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {std::cos(r) * length, std::sin(r) * length};
  }

  ZorvPhotoUITouchManager* swipes = nullptr;
  std::vector<std::string> posted;
};

TEST_F(SwipeTest, ASwipePostsByItsDirectionDistanceAndTime) {
  struct Case {
    const char* what;
    Vector2 d;
    int holdFrames;
    std::vector<std::string> posted;
  };
  // At 60 frames a second 18 held frames are 0.3 s. The 45 degree rows fix the side a diagonal
  // falls on: up-left is horizontal, down-left is down. Up and down post neither observed name.
  const std::vector<Case> cases{
      {"left", {-60, 0}, 0, {"next"}},
      {"right", {60, 0}, 0, {"previous"}},
      {"10 px is no swipe", {-10, 0}, 0, {}},
      {"after 0.3 s is no swipe", {-60, 0}, 18, {}},
      {"45 degrees up-left is horizontal", {-40, 40}, 0, {"next"}},
      {"40 degrees down-left is horizontal", At(220, 60), 0, {"next"}},
      {"45 degrees down-left is down", {-40, -40}, 0, {}},
      {"straight up is up", {0, 60}, 0, {}},
  };
  for (const Case& c : cases) {
    posted.clear();
    Swipe(c.d, 1, c.holdFrames);
    EXPECT_EQ(posted, c.posted) << c.what;
  }
}

TEST_F(SwipeTest, OneTouchPostsOnceAndTheArrowKeysPostAsSwipes) {
  // A move of -60 is a swipe in the table above, so going on to -90 in the same touch is what must
  // stay silent.
  Swipe({-90, 0}, 3);
  EXPECT_EQ(posted, std::vector<std::string>{"next"}) << "moving on after the swipe posts nothing more";
  posted.clear();
  for (const char* key : {"left", "right", "up", "down"}) {
    engine::Input::Inject(InputEvent::KeyDown(key));
    Step();
    engine::Input::Inject(InputEvent::KeyUp(key));
    Step();
  }
  EXPECT_EQ(posted, (std::vector<std::string>{"next", "previous"}));
}

}  // namespace
