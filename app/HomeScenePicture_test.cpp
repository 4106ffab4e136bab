// The home scene drawn offscreen at 540 x 960 as a fresh player first sees it once the loading
// cover has opened: the heroine on her stage in the lower middle, the play button under her, the
// purses in the top right, checked by what must be where and against a stored reference picture.
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/GpuModule.h"
#include "engine/platform/PluginBridge.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "payment/device/SimulatedChannelDevice.h"
#include "server/scenes/ZorvUiPreLoader.h"
#include "testing/EngineTest.h"
#include "testing/ScenePicture.h"

namespace {

constexpr int kHomeShotWidth = 540;
constexpr int kHomeShotHeight = 960;
using engine::testing::Distance;

// ScreenBox: a widget's rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Inside(float width, float height) const { return left >= 0 && bottom >= 0 && right <= width && top <= height; }
  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  int CenterX() const { return static_cast<int>((left + right) / 2); }
  int CenterY() const { return static_cast<int>((bottom + top) / 2); }
};

template <class T>
T* At(std::string_view path) {
  engine::GameObject* object = engine::GameObject::Find(std::string(path));
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// BoxOf: where the home interface's camera shows the widget.
ScreenBox BoxOf(const engine::Widget& widget) {
  const auto* camera = At<engine::WidgetCamera>("UIRoot_Home/Camera");
  if (camera == nullptr) return {};
  ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3& corner : widget.worldCorners()) {
    const engine::Vector3 p = camera->WorldToScreenPoint(corner);
    box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
  }
  return box;
}

class HomeScenePictureTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    if (!engine::gpu::GpuModule::StartOffscreen(kHomeShotWidth, kHomeShotHeight)) GTEST_SKIP() << "no offscreen OpenGL here";
    // As after the launch's channel sign-in: the real-name entry's marker comes from its answer.
    previousPlugin_ = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
  }
  void TearDown() override {
    engine::PluginBridge::Use(previousPlugin_);
    engine::gpu::GpuModule::Stop();
    engine::Screen::Reset();
  }
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
  // Arrive: the home scene through its preload, then a second for the cover to open.
  bool Arrive() {
    engine::SceneFiles::Use();
    if (!engine::SceneManager::LoadScene("SC_Home")) return false;
    Step();
    const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
    const ZorvUiPreLoader* preloader = scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr;
    for (int frame = 0; preloader != nullptr && !preloader->done && frame < 600; ++frame) Step();
    if (preloader == nullptr || !preloader->done) return false;
    Step(60);
    return true;
  }
};

TEST_F(HomeScenePictureTest, AFreshPlayerSeesTheHeroineOnHerStageThePlayButtonAndThePurses) {
  ASSERT_TRUE(Arrive());
  const std::shared_ptr<engine::Texture2D> frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(frame->width(), kHomeShotWidth);
  ASSERT_EQ(frame->height(), kHomeShotHeight);

  // The cover has opened and put its panel away.
  const engine::GameObject* cover = engine::GameObject::Find("SwitchSceneLoadingCover");
  ASSERT_NE(cover, nullptr);
  ASSERT_GT(cover->transform()->childCount(), 0);
  EXPECT_FALSE(cover->transform()->GetChild(0)->gameObject()->activeSelf()) << "the loading cover stayed up";

  // The heroine in the lower middle: her top where it projects, in its light grey, off the sky.
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* heroine = engine::GameObject::Find("Momo/Player");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(heroine, nullptr);
  const engine::Vector3 top = camera->WorldToScreenPoint(heroine->transform()->position() + engine::Vector3{0, 1.2f, 0});
  EXPECT_GT(top.x, kHomeShotWidth * 0.4f);
  EXPECT_LT(top.x, kHomeShotWidth * 0.6f);
  EXPECT_GT(top.y, kHomeShotHeight * 0.25f) << "she stands too low";
  EXPECT_LT(top.y, kHomeShotHeight * 0.55f) << "she stands too high";
  const engine::Color32 her = frame->GetPixel32(static_cast<int>(top.x), static_cast<int>(top.y));
  EXPECT_GT(Distance(her, frame->GetPixel32(8, kHomeShotHeight - 8)), 40) << "her top is the sky's colour";
  EXPECT_GT(her.r, 150);

  // The play button of a first visit under her, green, with its caption.
  const auto* play = At<engine::Widget>("UIRoot_Home/HomeUi/GobjGuideHome/Intro");
  const auto* caption = At<engine::Label>("UIRoot_Home/HomeUi/GobjGuideHome/Intro/Label");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(caption, nullptr);
  const ScreenBox button = BoxOf(*play);
  EXPECT_TRUE(button.Inside(kHomeShotWidth, kHomeShotHeight));
  EXPECT_LT(button.top, top.y) << "the play button is not under the heroine";
  const engine::Color32 green = frame->GetPixel32(button.CenterX() - 120, button.CenterY());
  EXPECT_GT(green.g, green.r + 60);
  EXPECT_GT(green.g, green.b + 60);
  EXPECT_EQ(caption->text(), "Tap to play!");

  // The purses in the top right: the coins' and the gems' counts on the screen, one over the other.
  const auto* coins = At<engine::Label>("UIRoot_Home/HomeUi/CoinsIcon/Label");
  const auto* gems = At<engine::Label>("UIRoot_Home/HomeUi/Dimond/Label");
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(coins->text(), "0");
  const ScreenBox coinBox = BoxOf(*coins), gemBox = BoxOf(*gems);
  EXPECT_TRUE(coinBox.Inside(kHomeShotWidth, kHomeShotHeight));
  EXPECT_TRUE(gemBox.Inside(kHomeShotWidth, kHomeShotHeight)) << "the gems' count is off the screen at x " << gemBox.left;
  EXPECT_GT(coinBox.left, kHomeShotWidth / 2);
  EXPECT_GT(coinBox.bottom, kHomeShotHeight * 0.9f);
  EXPECT_FALSE(coinBox.Overlaps(gemBox));
  EXPECT_FALSE(coinBox.Overlaps(button));

  // And the whole picture as stored, within a tolerance.
  EXPECT_TRUE(engine::testing::MatchesReference(*frame, "home_scene_first_visit.png"));
}

}  // namespace

#endif  // ZORV_HAS_GPU
