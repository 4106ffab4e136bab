/*
 * Checks how a camera converts between world, viewport and screen points, which objects it draws,
 * which camera counts as the main one, and in what order a frame runs its hooks and effects. The
 * tests share one fixture: a portrait screen of 1080 by 1920 and a tagged camera on a moved,
 * turned object, so the expected pixels and aspects follow from those numbers. Conversions are
 * mostly checked by going out and back, with a few absolute values for errors that would cancel
 * out. The last test steps whole frames and compares a shared log and the recorded blits.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

class CameraTest : public EngineTest {
 protected:
  // Member initialisers run before this body, so the rig and its camera already exist here. The
  // tilted, off-origin pose makes swapped axes or a forgotten translation show up in the results.
  CameraTest() {
    Screen::SetResolution(1080, 1920);
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition({2.0f, 5.0f, -10.0f});
    rig->transform()->SetEulerAngles({20.0f, 30.0f, 0.0f});
  }
  // The resolution is static state that outlives the fixture, so it is put back for the next test.
  ~CameraTest() override { Screen::Reset(); }

  // Declared before the camera because members are initialised in this order and the camera is
  // added to this object.
  GameObject* rig = GameObject::Create("Main Camera");
  Camera* camera = rig->AddComponent<Camera>();
};

TEST_F(CameraTest, WorldScreenAndViewportPointsRoundTripForBothProjections) {
  const Vector3 world{3.0f, 1.5f, 12.0f};
  for (bool orthographic : {false, true}) {
    camera->SetOrthographic(orthographic);
    // The second rectangle is off-centre and not square, so both its offset and its size have to
    // enter the conversion and its inverse.
    for (Rect rect : {Rect{0, 0, 1, 1}, Rect{0.25f, 0.4f, 0.5f, 0.3f}}) {
      camera->SetRect(rect);
      const Vector3 screen = camera->WorldToScreenPoint(world);
      // Screen z is the depth along the camera's forward axis, not the straight-line distance to
      // the point.
      const float distance = Vector3::Dot(world - rig->transform()->position(), rig->transform()->forward());
      EXPECT_NEAR(screen.z, distance, 1e-3f);
      ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    }
  }
  // The point straight ahead is the middle of the viewport, and of the camera's pixel rectangle.
  camera->SetOrthographic(false);
  // The upper half of the screen covers y from 960 to 1920, so its middle is pixel (540, 1440) and
  // its aspect is 1080 / 960 = 1.125.
  camera->SetRect({0.0f, 0.5f, 1.0f, 0.5f});
  const Vector3 ahead = rig->transform()->position() + rig->transform()->forward() * 7.0f;
  ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.0f}, 1e-3f);
  ExpectNear(camera->WorldToScreenPoint(ahead), {540.0f, 1440.0f, 7.0f}, 1e-3f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 960.0f);
}

TEST_F(CameraTest, ProjectionFollowsTheSettingsUntilSetByHandAndAfterAReset) {
  camera->SetFieldOfView(50.0f);
  camera->SetFarClipPlane(220.0f);
  const Matrix4x4 fromSettings = camera->projectionMatrix();
  // The field of view is the full vertical angle, so 50 degrees enters as its half, 25, and gives
  // about 2.145. The horizontal scale divides that by the aspect 0.5625, about 3.81.
  EXPECT_NEAR(fromSettings(1, 1), 1.0f / std::tan(25.0f * Mathf::Deg2Rad), 1e-5f);
  EXPECT_NEAR(fromSettings(0, 0), fromSettings(1, 1) / (1080.0f / 1920.0f), 1e-4f);

  Matrix4x4 custom = Matrix4x4::Ortho(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 50.0f);
  custom(0, 2) = 0.25f;  // an off-centre view, as a clipped model camera uses
  camera->SetProjectionMatrix(custom);
  // With a matrix set by hand this must not change the projection, but the value is still kept:
  // the reset below uses 70 degrees, halved to 35.
  camera->SetFieldOfView(70.0f);
  EXPECT_EQ(camera->projectionMatrix().m, custom.m);
  const Vector3 world = rig->transform()->position() + rig->transform()->forward() * 5.0f + rig->transform()->right();
  ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);

  camera->ResetProjectionMatrix();
  EXPECT_NEAR(camera->projectionMatrix()(1, 1), 1.0f / std::tan(35.0f * Mathf::Deg2Rad), 1e-5f);
}

TEST_F(CameraTest, ViewportRaysStartOnTheNearPlaneAndPassThroughThePoint) {
  const Ray middle = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
  ExpectNear(middle.direction, rig->transform()->forward(), 1e-3f);
  ExpectNear(middle.origin, rig->transform()->position() + rig->transform()->forward() * camera->nearClipPlane(), 1e-3f);
  // A point 30 units deep at the same viewport position must lie on the ray, so the offset from
  // the ray's origin to it has the ray's direction.
  const Vector3 corner = camera->ViewportToWorldPoint({0.9f, 0.1f, 30.0f});
  const Ray toCorner = camera->ViewportPointToRay({0.9f, 0.1f, 0.0f});
  const Vector3 offset = corner - toCorner.origin;
  ExpectNear(offset.normalized(), toCorner.direction, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstSwitchedOnCameraTaggedMain) {
  GameObject* hud = GameObject::Create("HudCamera");
  auto* hudCamera = hud->AddComponent<Camera>();
  // The second camera is switched on but untagged, so it counts among all cameras and is no
  // candidate for main.
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  hud->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), hudCamera);
  // The count drops to 0 although the fixture's camera still exists, because it is switched off
  // and only enabled cameras are counted.
  Object::DestroyImmediate(hud);
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, AModelAPictureCameraHoldsIsDrawnOnlyIntoItsPicture) {
  GameObject* page = GameObject::Create("Page");
  GameObject* model = GameObject::Create("Model");
  // The model is a child of the page, so the claim made on the page below has to reach its
  // descendants.
  model->transform()->SetParent(page->transform(), false);
  GameObject* world = GameObject::Create("Ground");
  GameObject* picture = GameObject::Create("PictureCamera");
  auto* pictureCamera = picture->AddComponent<Camera>();
  EXPECT_TRUE(camera->Draws(*model)) << "no picture claims the model yet";
  pictureCamera->SetSubject(page->transform());
  EXPECT_TRUE(pictureCamera->Draws(*model));
  EXPECT_FALSE(pictureCamera->Draws(*world));
  EXPECT_FALSE(camera->Draws(*model)) << "the world camera draws the page's model again";
  EXPECT_TRUE(camera->Draws(*world));
  picture->SetActive(false);
  EXPECT_TRUE(camera->Draws(*model)) << "a closed picture holds its model no longer";
  // Switched on again so that the last check depends on the lost subject and not on an inactive
  // camera.
  picture->SetActive(true);
  world->SetLayer(5);
  // Clears bit 5 and leaves the other layers set, so only the layer the ground was just moved to
  // is hidden.
  camera->SetCullingMask(~(1 << 5));
  EXPECT_FALSE(camera->Draws(*world)) << "the mask is still kept";
  Object::DestroyImmediate(page);
  EXPECT_FALSE(pictureCamera->Draws(*world)) << "a camera whose subject is gone draws nothing";
}

// Notes the pre-cull hook and chains a blit per effect.
class Hooks : public ComponentOf<Hooks> {
 public:
  static void Messages(MessageTable& table) { table.Add<&Hooks::OnPreCull>(Camera::kPreCullMessage); }
  void OnPreCull() { order->push_back(name() + " pre-cull"); }
  // Must be set before a frame runs, since the hook writes through it unchecked; several
  // components share one log to show their relative order.
  std::vector<std::string>* order = nullptr;
};

// Logs the source size and the destination before blitting, so the log shows how the effects are
// chained. The log pointer must be set before the first frame.
class Tint : public ComponentOf<Tint, ImageEffect> {
 public:
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
    order->push_back("tint " + std::to_string(source.width()) + "x" + std::to_string(source.height()) + " to " +
                     (destination == nullptr ? "screen" : std::to_string(destination->width())));
    Graphics::Blit(&source, destination, material.get(), pass);
  }
  std::vector<std::string>* order = nullptr;
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Hidden/Tint"));
  int pass = 0;
};

TEST_F(CameraTest, EachFrameEndsWithPreCullHooksAndImageEffectsByDepth) {
  std::vector<std::string> order;
  GameObject* sky = GameObject::Create("SkyCamera");
  auto* skyCamera = sky->AddComponent<Camera>();
  // The sky camera is created after the main one, so its coming first in the log can only be due
  // to its lower depth.
  skyCamera->SetDepth(-1.0f);
  sky->AddComponent<Hooks>()->order = &order;
  rig->AddComponent<Hooks>()->order = &order;
  camera->SetRect({0.0f, 0.0f, 0.5f, 0.5f});
  auto* first = rig->AddComponent<Tint>();
  // Switched off between two enabled effects, to show that the chain skips it and hands the first
  // effect's result straight to the second.
  auto* off = rig->AddComponent<Tint>();
  auto* second = rig->AddComponent<Tint>();
  first->order = off->order = second->order = &order;
  second->pass = 3;
  off->SetEnabled(false);
  // Must come before the step, because blits are dropped while recording is off.
  Graphics::SetRecording(true);
  Step(1);
  // Half of 1080 by 1920 is 540 by 960, the size of both sources; the first effect draws into a
  // temporary 540 wide and the last into the null destination, the screen.
  EXPECT_EQ(order, (std::vector<std::string>{"SkyCamera pre-cull", "Main Camera pre-cull", "tint 540x960 to 540",
                                             "tint 540x960 to screen"}));
  ASSERT_EQ(Graphics::blits().size(), 2u);
  EXPECT_EQ(Graphics::blits()[1].pass, 3);
  EXPECT_EQ(Graphics::blits()[1].material, "Hidden/Tint");
  // A blit to the screen records the full screen width, not the 540 pixels of the camera's
  // rectangle.
  EXPECT_EQ(Graphics::blits()[1].destinationWidth, 1080);
  // The chain borrows two temporaries and gives them back for the next frame.
  EXPECT_EQ(RenderTexture::temporaryCount(), 2);
  Step(3);
  EXPECT_EQ(RenderTexture::temporaryCount(), 2);
}

}  // namespace
}  // namespace engine
