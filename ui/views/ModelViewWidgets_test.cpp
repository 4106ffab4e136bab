/*
 * Checks clipping, the turn-back and the chest spin against numbers worked out by hand. Static
 * functions are called directly, while the components run through stepped frames or direct handler
 * calls. The fixture adds nothing to the widget harness.
 */
#include "ui/views/ModelViewWidgets.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/WidgetTest.h"

namespace {

class ModelViewTest : public engine::WidgetTest {};

TEST_F(ModelViewTest, ClipRectanglesAreCutToTheScreenAndEmptyOnesIgnored) {
  auto* camera = engine::GameObject::Create("RoleCamera")->AddComponent<engine::Camera>();
  struct Case {
    engine::Rect wanted, applied;
  };
  // The first case loses 0.1 of its width at the left edge; the second keeps only the 0.2 left of
  // the screen from x 0.8.
  const Case cases[] = {{{-0.1f, 0.2f, 0.5f, 0.5f}, {0.0f, 0.2f, 0.4f, 0.5f}}, {{0.8f, 0.0f, 0.5f, 1.0f}, {0.8f, 0.0f, 0.2f, 1.0f}}};
  for (const Case& c : cases) {
    Scissor::SetScissorRect(camera, c.wanted);
    EXPECT_NEAR(camera->rect().x, c.applied.x, 1e-5f);
    EXPECT_NEAR(camera->rect().y, c.applied.y, 1e-5f);
    EXPECT_NEAR(camera->rect().width, c.applied.width, 1e-5f);
    EXPECT_NEAR(camera->rect().height, c.applied.height, 1e-5f);
  }
  // The picture is undistorted: the full projection scaled by 1/w and 1/h.
  camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
  camera->ResetProjectionMatrix();
  const engine::Matrix4x4 full = camera->projectionMatrix();
  Scissor::SetScissorRect(camera, {0.25f, 0.0f, 0.5f, 1.0f});
  // Half the width doubles the horizontal scale.
  EXPECT_NEAR(camera->projectionMatrix()(0, 0), full(0, 0) * 2.0f, 1e-4f);
  const engine::Rect before = camera->rect();
  // Zero width returns before the camera is touched, so the earlier rectangle remains.
  Scissor::SetScissorRect(camera, {0.3f, 0.3f, 0.0f, 0.5f});
  EXPECT_EQ(camera->rect().width, before.width);

  // Pages go by camera name; the rectangle is applied before the camera's next frame.
  Scissor::Set4CameraRect("RoleCamera", {0.1f, 0.1f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.0f);
  // Called by hand in place of the camera's own message.
  camera->gameObject()->GetComponent<Scissor>()->OnPreCull();
  EXPECT_NEAR(camera->rect().width, 0.5f, 1e-5f);
  // Passes if the call simply returns.
  Scissor::Set4CameraRect("NoSuchCamera", {0.0f, 0.0f, 0.2f, 0.2f});
}

TEST_F(ModelViewTest, TurnBackGoesTheShortWayToFaceFront) {
  EXPECT_FLOAT_EQ(Rotation_ObjectDisplay::GetRoationDestion(200.0f), 360.0f);
  EXPECT_FLOAT_EQ(Rotation_ObjectDisplay::GetRoationDestion(90.0f), 0.0f);
  EXPECT_FLOAT_EQ(Rotation_ObjectDisplay::GetRoationDestion(180.0f), 0.0f);

  engine::GameObject* model = Child("Model");
  model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  auto* display = Add<Rotation_ObjectDisplay>("TouchArea");
  display->target = model->transform();
  // Puts the last drag far enough back that the 2 s wait is over at the first step.
  display->lastDragTime = -10.0f;
  Step();
  // 90 degrees at one turn per second.
  EXPECT_NEAR(display->tweenTime, 0.25f, 1e-3f);
  // Half a second, longer than the tween needs.
  Step(30);
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 0.0f, 1e-2f);

  // A drag turns the model and postpones the turn-back by 2 s.
  display->Drag(display->gameObject(), {10.0f, 0.0f});
  EXPECT_NEAR(display->rotate_Result, -5.0f, 1e-5f);
  display->DragEnd(display->gameObject());
  Step(60);  // 1 s: coasting, no turn-back yet
  EXPECT_FALSE(display->backTween.IsPlaying());
  // Still set, so the turn-back is pending rather than done.
  EXPECT_TRUE(display->canTween);
}

TEST_F(ModelViewTest, ChestSpinsUnlessItIsAnIcon) {
  auto* chest = Add<ChestModelRotationController>("Chest");
  chest->speed = 2.0f;
  Step(10);
  // Ten steps at 2 degrees leave ample margin over 1.
  EXPECT_GT(chest->transform()->localEulerAngles().y, 1.0f);
  chest->isIcon = true;
  Step();
  EXPECT_NEAR(chest->transform()->localEulerAngles().y, 0.0f, 1e-4f);
}

}  // namespace
