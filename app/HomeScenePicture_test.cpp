// The home scene drawn offscreen at 540 x 960 as a fresh player first sees it once the loading
// cover has opened: the heroine on her stage in the lower middle, the play button under her, the
// purses in the top right, checked by what must be where and against a stored reference picture.
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "app/HomePictureTest.h"
#include "core/GameLayers.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "testing/ScenePicture.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

constexpr int kHomeShotWidth = HomePictureTest::kShotWidth;
constexpr int kHomeShotHeight = HomePictureTest::kShotHeight;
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

class HomeScenePictureTest : public HomePictureTest {};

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

// A list cell on a page with a model on the clip layer, as the market's weapons, the event pages'
// rewards and the outfit parts hold theirs: once the page clips the home's clip camera to the
// cell, the model shows inside the cell over the page, and one outside the clip shows nowhere.
TEST_F(HomeScenePictureTest, AModelOnTheClipLayerShowsInsideItsPagesCell) {
  ASSERT_TRUE(Arrive());
  const int clipLayer = engine::LayerMask::NameToLayer("weaponclip");
  ASSERT_EQ(clipLayer, game_layers::kWeaponClip);
  engine::GameObject* page = engine::GameObject::Find("UIRoot_Home/EventDetailPage");
  ASSERT_NE(page, nullptr);
  auto square = [&](const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* model = engine::GameObject::Create(name);
    model->transform()->SetParent(parent, false);
    model->transform()->SetLocalPosition(at);
    model->transform()->SetLocalScale({80, 80, 80});
    model->SetLayer(clipLayer);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor("_Color", engine::Color(0, 1, 0, 1));
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return model;
  };
  engine::GameObject* cell = engine::GameObject::Create("Cell");
  cell->SetLayer(5);
  cell->transform()->SetParent(page->transform(), false);
  cell->transform()->SetLocalPosition({100, 200, 0});
  auto* frame = cell->AddComponent<engine::Widget>();
  frame->SetDimensions(160, 160);
  square("CellModel", cell->transform(), {0, 0, -10});
  square("OutsideModel", page->transform(), {-150, -200, -10});

  const ScreenBox box = BoxOf(*frame);
  Scissor::Set4CameraRect("camclip", {box.left / kHomeShotWidth, box.bottom / kHomeShotHeight,
                                      (box.right - box.left) / kHomeShotWidth, (box.top - box.bottom) / kHomeShotHeight});
  Step(2);
  const std::shared_ptr<engine::Texture2D> shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
  const auto* camera = At<engine::WidgetCamera>("UIRoot_Home/Camera");
  ASSERT_NE(camera, nullptr);
  auto greenAt = [&](const char* path) {
    const engine::Vector3 p = camera->WorldToScreenPoint(engine::GameObject::Find(path)->transform()->position());
    const engine::Color32 c = shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.g > 200 && c.r < 60 && c.b < 60;
  };
  EXPECT_TRUE(greenAt("UIRoot_Home/EventDetailPage/Cell/CellModel")) << "the cell's model does not show";
  EXPECT_TRUE(greenAt("UIRoot_Home/EventDetailPage/Cell")) << "the model is not where its cell is";
  EXPECT_FALSE(greenAt("UIRoot_Home/EventDetailPage/OutsideModel")) << "a model outside the clip shows";
}

}  // namespace

#endif  // ZORV_HAS_GPU
