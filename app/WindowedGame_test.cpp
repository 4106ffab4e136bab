// The whole game in a window on a (virtual) display, started as the main job starts it: the
// launch scene against a local game server, home, a click of the mouse on the home page's play
// button through the window's input (the first-visit layer's for a new player, the home panel's
// for a returning one), the choose-game page it opens, a click on its normal run and the run
// scene. Skipped without a display unless
// ZORV_REQUIRE_DISPLAY says one must be there (ctest runs it under xvfb-run).
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <chrono>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/WindowedGame.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/window/GameWindow.h"
#include "player/Player.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "testing/AccountServerFixture.h"
#include "ui/controls/MyButton.h"

namespace {

class WindowedGameTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("ZORV_REQUIRE_DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display; ctest runs the windowed game under xvfb-run";
    }
    // The fixture stands empty scenes in for the launch and home; the game's own come from their
    // scene files here, as in the main job.
    for (const char* scene : {"SC_Load", "SC_Home"}) {
      engine::SceneManager::RegisterScene(scene, [name = std::string("Scenes/") + scene] {
        if (auto file = engine::Resources::LoadTemplate(name)) file->InstantiateRoots();
      });
    }
    engine::window::WindowSettings settings;
    settings.hidden = true;
    game = engine::window::GameWindow::Open(settings);
    ASSERT_TRUE(game) << "the window did not open on DISPLAY " << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
  }
  void TearDown() override { game.reset(); }

  // PlayUntil: the game's frames in the window until `done` holds; false after `limit` of wall
  // time or once the window stops.
  bool PlayUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end || !WindowedGame::PlayFrame(*game)) return false;
    }
    return true;
  }
  // Click: the left mouse button pressed and released a few frames later over `button`, where
  // its interface camera shows it.
  bool Click(const MyButton& button) {
    const engine::WidgetCamera* camera = CameraOf(button);
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(button.transform()->position());
    game->window().PushMouseButton({at.x, at.y}, true);
    for (int frame = 0; frame < 3; ++frame) (void)WindowedGame::PlayFrame(*game);
    game->window().PushMouseButton({at.x, at.y}, false);
    for (int frame = 0; frame < 3; ++frame) (void)WindowedGame::PlayFrame(*game);
    return true;
  }

  // CameraOf: the camera of the interface root the button is under.
  static const engine::WidgetCamera* CameraOf(const MyButton& button) {
    const engine::Transform* root = button.transform()->root();
    for (const engine::WidgetCamera* camera : engine::Object::FindObjectsOfType<engine::WidgetCamera>()) {
      if (camera->transform()->root() == root) return camera;
    }
    return nullptr;
  }

  void FromHomeIntoARun(std::string_view playButton);

  std::unique_ptr<engine::window::GameWindow> game;
};

// ShownButton: the button on the screen whose click is `onClickName`, or null.
MyButton* ShownButton(std::string_view onClickName) {
  for (MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    if (button->onClickName == onClickName && button->gameObject()->activeInHierarchy()) return button;
  }
  return nullptr;
}

bool InScene(std::string_view name) { return engine::SceneManager::GetActiveScene().name() == name; }

// FromHomeIntoARun: the launch scene to home, where the play button (object `playButton`) shows,
// then a click on it, the choose-game page, and a click on that page's normal run, each by the
// mouse at the button's point on the screen; the run scene with the heroine ends it.
void WindowedGameTest::FromHomeIntoARun(std::string_view playButton) {
  ASSERT_TRUE(WindowedGame::StartAtTheLaunchScene());
  EXPECT_TRUE(InScene("SC_Load"));
  ASSERT_TRUE(PlayUntil([] { return InScene("SC_Home") && ShownButton("ShowTapToPlay") != nullptr; },
                        std::chrono::seconds(60)))
      << "home's play button never showed; in scene " << engine::SceneManager::GetActiveScene().name();
  // The home scene's preload ends, then its loading cover opens off the page (a second).
  ASSERT_TRUE(PlayUntil(
      [] {
        const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
        const ZorvUiPreLoader* preloader = scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr;
        return preloader != nullptr && preloader->done;
      },
      std::chrono::seconds(30)));
  for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(WindowedGame::PlayFrame(*game));

  MyButton* play = ShownButton("ShowTapToPlay");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->gameObject()->name(), playButton);
  // A returning player's home may put pages over it on arriving (a message, an offer, the
  // sign-in, a reward): each is answered as a player answers it, and the play button clicked again.
  // The reward page lies over the page whose rewards it shows, so it is answered first.
  static constexpr std::string_view kArrivalAnswers[] = {"ContinueOpenTreasureChest", "OpenTreasureChest", "OpenUnlock",
                                                         "ZorvSignInUIHide", "CloseSale", "ComfirmReadMessage",
                                                         "GetAllMessageReward"};
  // A click while the buttons are frozen (a page opening or paying) is lost, so each waits for them;
  // a save with many messages puts up a reward page for each one's rewards.
  bool chosen = false;
  for (int attempt = 0; attempt < 40 && !chosen; ++attempt) {
    (void)PlayUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(5));
    MyButton* answer = nullptr;
    for (std::string_view name : kArrivalAnswers) {
      if (answer == nullptr) answer = ShownButton(name);
    }
    ASSERT_TRUE(Click(answer != nullptr ? *answer : *play));
    chosen = PlayUntil([] { return ShownButton("StartGame") != nullptr; }, std::chrono::seconds(answer != nullptr ? 1 : 3));
  }
  std::string shown;
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    if (button->gameObject()->activeInHierarchy()) shown += " " + button->gameObject()->name() + ":" + button->onClickName;
  }
  ASSERT_TRUE(chosen) << "the play button's click did not open the choose-game page; buttons shown:" << shown;
  ASSERT_TRUE(Click(*ShownButton("StartGame")));
  ASSERT_TRUE(PlayUntil([] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; }, std::chrono::seconds(60)))
      << "the normal run's click started no run scene with the heroine; in scene "
      << engine::SceneManager::GetActiveScene().name();
}

TEST_F(WindowedGameTest, AFirstVisitPlayerClicksTapToPlayThenTheNormalRunIntoTheRun) {
  // No guide passed: home shows the first-visit layer, whose play button is the intro's.
  FromHomeIntoARun("Intro");
}

TEST_F(WindowedGameTest, AReturningPlayerClicksTheHomePlayHintThenTheNormalRunIntoTheRun) {
  // The first run's guide passed and its intro story was read: the home panel shows, and its tips
  // view holds the play hint.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(30000);
  FromHomeIntoARun("Play");
}

}  // namespace

#endif  // ZORV_HAS_GPU
