// The weapon page drawn offscreen at 540 x 960 on the fresh player's home: its list's models show
// inside the list and nowhere else, a window opened over the page covers them, and home's
// first-visit play button does not show through the page. Each check compares two frames, one with
// what is looked for put away: what changes is what it drew.
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/HomePictureTest.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "testing/ScenePicture.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponSelfController.h"

namespace {

constexpr std::string_view kList = "UIRoot_Home/WeaponUi/WeaponManager/WeaponList/ScrollViewClose";
constexpr std::string_view kListGrid = "UIRoot_Home/WeaponUi/WeaponManager/WeaponList/ScrollViewClose/closepage";
constexpr std::string_view kFirstVisitPlayButton = "GobjGuideHome/Intro";
constexpr std::string_view kGainWindow = "UIRoot_Home/PopupHub/ZorvCommonPopup/Uipop/ScoreMultiplierPanel/Body";
// A pixel counts as changed past the software rasteriser's rounding.
constexpr int kChanged = 24;

// ScreenBox: a rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= bottom && y < top; }
  ScreenBox Inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
};

ScreenBox BoxOf(const std::array<engine::Vector3, 4>& corners) {
  const engine::GameObject* host = engine::GameObject::Find("UIRoot_Home/Camera");
  const auto* camera = host != nullptr ? host->GetComponent<engine::WidgetCamera>() : nullptr;
  ScreenBox box;
  if (camera == nullptr) return box;
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 p = camera->WorldToScreenPoint(corner);
    box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
  }
  return box;
}

// Changes: the pixels that differ between two frames, inside and outside a box.
struct Changes {
  int inside = 0;
  int outside = 0;
};

Changes Compare(const engine::Texture2D& before, const engine::Texture2D& after, const ScreenBox& box) {
  Changes changes;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (engine::testing::Distance(before.GetPixel32(x, y), after.GetPixel32(x, y)) <= kChanged) continue;
      ++(box.Holds(x, y) ? changes.inside : changes.outside);
    }
  }
  return changes;
}

class WeaponPagePictureTest : public HomePictureTest {
 protected:
  // OpenTheWeaponPage: home through its preload, its cover lifted, then the weapon page settled.
  bool OpenTheWeaponPage() {
    if (!Arrive()) return false;
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_WEAPON_MANAGER);
    Step(60);
    return engine::GameObject::Find(std::string(kListGrid)) != nullptr;
  }

  // WithAndWithoutTheListsModels: the frame as it is and the next one with the list's models
  // switched off (the cells and their frames stay).
  std::pair<std::shared_ptr<engine::Texture2D>, std::shared_ptr<engine::Texture2D>> WithAndWithoutTheListsModels() {
    std::shared_ptr<engine::Texture2D> with = engine::ScreenCapture::CaptureScreenshotAsTexture();
    const engine::GameObject* grid = engine::GameObject::Find(std::string(kListGrid));
    for (WeaponSelfController* cell : grid->GetComponentsInChildren<WeaponSelfController>()) {
      if (engine::GameObject* model = cell->weaponPart1.Get()) model->SetActive(false);
    }
    Step();
    return {with, engine::ScreenCapture::CaptureScreenshotAsTexture()};
  }
};

// The home's world camera and the interface's clip cameras drew the cells' models as well: a
// small grid of them beside the page's weapon, and the rows below the list past its bottom.
TEST_F(WeaponPagePictureTest, TheListsModelsShowOnlyInsideTheList) {
  ASSERT_TRUE(OpenTheWeaponPage());
  const ScreenBox list = BoxOf(engine::GameObject::Find(std::string(kList))->GetComponent<engine::Panel>()->worldCorners());
  const auto [with, without] = WithAndWithoutTheListsModels();
  const Changes changes = Compare(*with, *without, list);
  EXPECT_GT(changes.inside, 500) << "the list's models do not show in the list";
  EXPECT_EQ(changes.outside, 0) << "the list's models show outside the list";
}

// A window over the page hides the list's models under it: they are drawn with the list's panel,
// before the window's.
TEST_F(WeaponPagePictureTest, AWindowOverThePageCoversTheListsModels) {
  ASSERT_TRUE(OpenTheWeaponPage());
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  hub->Open(pages::kScoreMultiplier, {0.1f, [] {}, 1});
  Step(120);
  const engine::GameObject* window = engine::GameObject::Find(std::string(kGainWindow));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->activeInHierarchy());
  // Its turning shine changes from frame to frame; the count-up has ended by now.
  engine::GameObject::Find(std::string(kGainWindow) + "/Shine")->SetActive(false);
  Step();
  // The window's body without its rounded rim, through which the page shows.
  const ScreenBox box = BoxOf(window->GetComponent<engine::Widget>()->worldCorners()).Inset(8);
  const ScreenBox list = BoxOf(engine::GameObject::Find(std::string(kList))->GetComponent<engine::Panel>()->worldCorners());
  ASSERT_LT(list.left, box.right) << "the window does not stand over the list";
  const auto [with, without] = WithAndWithoutTheListsModels();
  const Changes changes = Compare(*with, *without, box);
  EXPECT_EQ(changes.inside, 0) << "the list's models draw over the window";
  EXPECT_GT(changes.outside, 500) << "the list's models do not show beside the window";
}

// A first visit shows home's play layer in place of the container that later visits hide under a
// page: the page hid only the container, so "Tap to play!" stood over the page's weapon panel.
TEST_F(WeaponPagePictureTest, HomesFirstVisitPlayButtonDoesNotShowThroughThePage) {
  ASSERT_TRUE(OpenTheWeaponPage());
  engine::Transform* button = engine::GameObject::Find("UIRoot_Home/HomeUi")->transform()->Find(kFirstVisitPlayButton);
  ASSERT_NE(button, nullptr);
  const ScreenBox box = BoxOf(button->gameObject()->GetComponent<engine::Widget>()->worldCorners());
  const std::shared_ptr<engine::Texture2D> page = engine::ScreenCapture::CaptureScreenshotAsTexture();
  button->parent()->gameObject()->SetActive(false);
  Step();
  const Changes changes = Compare(*page, *engine::ScreenCapture::CaptureScreenshotAsTexture(), box);
  EXPECT_EQ(changes.inside, 0) << "home's play button shows through the weapon page";
}

}  // namespace

#endif  // ZORV_HAS_GPU
