// The rear-camera arrangement and the free controller, fed through the engine's input queue.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gyroscope.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TouchRouter.h"
#include "photo/ZorvARRear.h"
#include "ui/UiPages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"

namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

// The helpers build small object trees by hand and feed touches one event at a time, so that the
// components under test see input as they would from the engine.
class RearTest : public engine::WidgetTest {
 protected:
  engine::GameObject* Under(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    // The false keeps the child's local values as they are instead of preserving its world
    // position.
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }
  // DisplayRoot: a display root holding a heroine at first child / second child / first child.
  engine::GameObject* DisplayRoot() {
    engine::GameObject* root = engine::GameObject::Create("Role");
    engine::GameObject* first = Under(root, "Models");
    // "Other" is there for its place: created first, it takes index 0 and makes "Skin" the second
    // child, the position where the heroine is looked for.
    Under(first, "Other");
    engine::GameObject* heroine = Under(Under(first, "Skin"), "Heroine");
    Under(heroine, "Body");
    Under(heroine, "Weapon");
    return root;
  }
  // Stepping after the event keeps a down, a move and an up from falling into the same frame.
  void Touch(InputEvent event) {
    engine::Input::Inject(event);
    Step();
  }
};

TEST_F(RearTest, ATapTurnsNothingAndADragTurnsFromItsFourthPixelOn) {
  // The touch area covers the screen, so each finger going down selects it.
  auto* widget = Add<engine::Widget>("TouchArea");
  // The collider is sized from the widget, so these dimensions decide which touches hit the area;
  // the finger positions used below all lie inside 640 by 1136.
  widget->SetDimensions(640, 1136);
  widget->gameObject()->AddComponent<engine::BoxCollider>();
  widget->SetAutoResizeBoxCollider(true);
  engine::GameObject* area = widget->gameObject();
  auto* rear = engine::GameObject::Create("Rear")->AddComponent<zorvARmanger>();
  // Both references are set before the first Step, so they are in place when the component first
  // runs.
  rear->player = DisplayRoot();
  rear->ARUICanTouchRange = area;
  Step();
  rear->CreatePlayer({0, 0, 0});
  ASSERT_NE(rear->model(), nullptr);
  EXPECT_FLOAT_EQ(rear->model()->transform()->localScale().x, 0.55f);
  const engine::Quaternion start = rear->model()->transform()->localRotation();

  Touch(InputEvent::TouchDown(0, {320, 568}));
  // Two pixels to the right, from 320 to 322, stay under the drag threshold, so this down, move
  // and up count as a tap.
  Touch(InputEvent::TouchMove(0, {322, 568}));
  Touch(InputEvent::TouchUp(0, {322, 568}));
  EXPECT_EQ(rear->startpos, rear->cleanpos) << "a tap leaves the marker";
  EXPECT_EQ(rear->model()->transform()->localRotation(), start) << "a tap turns nothing";

  Touch(InputEvent::TouchDown(0, {320, 568}));
  // Ten pixels in one move, from 320 to 330, are well past the threshold.
  Touch(InputEvent::TouchMove(0, {330, 568}));
  const float afterRight = rear->model()->transform()->localRotation().eulerAngles().y;
  EXPECT_NE(rear->model()->transform()->localRotation(), start) << "past 3 px the drag turns";
  // Only y changes here, by 30 pixels, and the yaw must still differ from the one the sideways
  // drag left.
  Touch(InputEvent::TouchMove(0, {330, 598}));
  EXPECT_NE(rear->model()->transform()->localRotation().eulerAngles().y, afterRight) << "straight up turns as direction 0";
  Touch(InputEvent::TouchUp(0, {330, 598}));
}

TEST_F(RearTest, TheFreeControllerSnapsAtItsBoundsAndKeepsTheLastFingers) {
  engine::GameObject* root = DisplayRoot();
  auto* free = engine::GameObject::Create("Free")->AddComponent<ZorvARTouchController>();
  free->targetPosparent = root->transform();
  // targetPosparent can be set only after AddComponent, so OnEnable is called by hand with it in
  // place; targetPos is read after that.
  free->OnEnable();
  Step();
  // The controller is driven without a collider of its own, so the test selects its object
  // directly.
  engine::TouchRouter::SetSelectedObject(free->gameObject());
  engine::Transform* model = free->targetPos.Get();
  ASSERT_NE(model, nullptr);
  struct Case {
    const char* what;
    float startScale;
    float spread;  // how far the fingers end apart, from 100
    float expected;
  };
  // Both start scales already lie beyond a bound, 6.5 above 6 and 0.2 below 0.3, so a single move
  // is enough to show the snap. The fingers start 100 apart and end about 200 or 20 apart.
  const std::vector<Case> cases{
      {"spread at 6 snaps to 6", 6.5f, 200, 6.0f},
      {"pinch at 0.3 snaps to 0.3", 0.2f, 20, 0.3f},
  };
  for (const Case& c : cases) {
    // The scale is set and checked on the model's two children, "Body" and "Weapon", and not on
    // the model itself.
    for (int child : {0, 1}) model->GetChild(child)->SetLocalScale({c.startScale, c.startScale, c.startScale});
    engine::Input::Inject(InputEvent::TouchDown(0, {300, 500}));
    engine::Input::Inject(InputEvent::TouchDown(1, {400, 500}));
    Step();
    // Selected again after the touches go down, because the router may have changed the selection
    // while handling them.
    engine::TouchRouter::SetSelectedObject(free->gameObject());
    // The remembered positions are set to the points where the fingers went down, so the move is
    // measured from a known distance of 100.
    free->oldPosition1 = {300, 500};
    free->oldPosition2 = {400, 500};
    // The first finger moves by one pixel so that both fingers report a move in the same frame;
    // the second makes the real change, from x 400 to 500 or to 320.
    engine::Input::Inject(InputEvent::TouchMove(0, {300, 500 + 1}));
    engine::Input::Inject(InputEvent::TouchMove(1, {300 + c.spread, 500}));
    Step();
    for (int child : {0, 1}) EXPECT_EQ(model->GetChild(child)->localScale(), (Vector3{c.expected, c.expected, c.expected})) << c.what;
    EXPECT_EQ(free->oldPosition2, (Vector2{300 + c.spread, 500})) << "the fingers are kept";
    // Both fingers are lifted so that the next case starts with none down.
    engine::Input::Inject(InputEvent::TouchUp(0, {300, 501}));
    engine::Input::Inject(InputEvent::TouchUp(1, {300 + c.spread, 500}));
    Step();
  }
}

TEST_F(RearTest, TheRearCounterNamesEachPhotoAndDeletesThePreviousOne) {
  const std::string folder = engine::Application::persistentDataPath();
  std::vector<std::string> names;
  for (int shot = 0; shot < 2; ++shot) {
    // A new component for each shot shows that the count is carried by the preferences and not by
    // the object.
    auto* rear = engine::GameObject::Create("Rear")->AddComponent<ZorvARCameraController>();
    Step();
    rear->ZorvARTakePhotos();
    Step(60);
    names.push_back(rear->picName);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"screenshot0.png", "screenshot1.png"}));
  EXPECT_FALSE(engine::Files::Exists(folder + "/screenshot0.png")) << "the previous photo is deleted";
  EXPECT_TRUE(engine::Files::Exists(folder + "/screenshot1.png"));
  // The stored value is the number for the next photo: after screenshot0 and screenshot1 it is 2.
  EXPECT_EQ(engine::Prefs::Shared().GetInt(ZorvARCameraController::screenShotIndexS), 2);
}

// A capture that never lands (its name taken by a folder): after its 200 polls the photo page is
// still told to open, on the empty picture.
TEST_F(RearTest, APhotoThatNeverLandsOpensThePhotoPageOnAnEmptyPictureAfterItsPolls) {
  const std::string folder = engine::Application::persistentDataPath();
  // Fixing the counter at 7 makes the next file name known beforehand, screenshot7.png, so it can
  // be blocked.
  engine::Prefs::Shared().SetInt(ZorvARCameraController::screenShotIndexS, 7);
  const int n = 7;
  std::filesystem::create_directories(folder + "/screenshot" + std::to_string(n) + ".png");
  int opens = 0;
  // The lambda holds a reference to the local counter, so the id is kept and the observer removed
  // before the test ends.
  const std::uint64_t id = NotificationCenter::DefaultCenter()->AddObserver(
      ZorVNotificationConstant::ZORV_PHOTO_UI_SHOW_IOS, [&opens] { ++opens; });
  // The texture is static and may hold a picture from an earlier test; clearing it proves that the
  // one found below was set in this run.
  ZorvARCameraController::Global_ScreenShot_Tex.reset();
  auto* rear = engine::GameObject::Create("Rear")->AddComponent<ZorvARCameraController>();
  Step();
  rear->ZorvARTakePhotos();
  // These 1140 steps end before the last poll, and the 120 that follow carry the run past it.
  Step(60 * 19);
  EXPECT_EQ(opens, 0) << "still polling";
  Step(60 * 2);
  // The notification arrives twice in this run, so the expected count is 2.
  EXPECT_EQ(opens, 2);
  ASSERT_NE(ZorvARCameraController::Global_ScreenShot_Tex, nullptr);
  // A width of 64 tells the empty picture from a real capture.
  EXPECT_EQ(ZorvARCameraController::Global_ScreenShot_Tex->width(), 64);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no photo after 200 polls"));
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
  // The blocking entry is a folder, and leaving it would block the same photo name for later
  // tests.
  std::filesystem::remove_all(folder + "/screenshot" + std::to_string(n) + ".png");
}

TEST_F(RearTest, WithoutACameraTheRearStartAndSwitchDoNothing) {
  // The empty list stands for a device with no cameras.
  engine::DeviceCameras::Pose({}, true);
  auto* rear = engine::GameObject::Create("Rear")->AddComponent<ZorvARCameraController>();
  Step(30);
  // The switch is tried after the start has had 30 steps to run, so both paths are covered with no
  // device to choose.
  rear->ZorvARSwitchCamera();
  Step(30);
  EXPECT_TRUE(rear->deviceName.empty());
  EXPECT_FALSE(rear->isCameraOn);
}

}  // namespace

// The model camera follows the device's attitude with x and y turned over, its start turning
// the sensor on; a device without a gyroscope leaves it where the template put it.
TEST_F(RearTest, TheModelCameraFollowsTheAttitudeWithXAndYTurnedOver) {
  // The three axis parts differ and none is zero, so a swapped or wrongly signed part shows up.
  // Normalized, the attitude is about (0.103, 0.205, 0.308, 0.923), and the camera should show
  // (-0.103, -0.205, 0.308, 0.923).
  const engine::Quaternion attitude = engine::Quaternion(0.1f, 0.2f, 0.3f, 0.9f).normalized();
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "a gyroscope" : "none");
    engine::GameObject* page = UiPages::Load("UI/ARPage", root->transform());
    ASSERT_NE(page, nullptr);
    engine::Transform* rear = page->transform()->Find("RearCamera");
    ASSERT_NE(rear, nullptr) << "the page template carries no rear arrangement";
    ASSERT_NE(rear->Find("Picture")->gameObject()->GetComponent<ZorvARCameraController>(), nullptr);
    ASSERT_NE(rear->Find("Placing")->gameObject()->GetComponent<zorvARmanger>(), nullptr);
    engine::Transform* camera = rear->Find("ModelCamera");
    ASSERT_NE(camera->gameObject()->GetComponent<ZorvARModelCameraController>(), nullptr);
    // The sensor is posed before the arrangement is switched on, because the camera's start is
    // what looks for it.
    engine::Gyroscope::Pose(present, attitude);
    rear->gameObject()->SetActive(true);
    Step(2);
    // A missing gyroscope must stay off even though the same start code has run.
    EXPECT_EQ(engine::Gyroscope::enabled(), present);
    const engine::Quaternion expected = present ? engine::Quaternion(-attitude.x, -attitude.y, attitude.z, attitude.w)
                                                : engine::Quaternion::identity();
    const engine::Quaternion shown = camera->localRotation();
    EXPECT_NEAR(shown.x, expected.x, 1e-5f);
    EXPECT_NEAR(shown.y, expected.y, 1e-5f);
    EXPECT_NEAR(shown.z, expected.z, 1e-5f);
    EXPECT_NEAR(shown.w, expected.w, 1e-5f);
    // The page goes before the next round loads its own, and the Step lets the destruction take
    // effect.
    engine::Object::Destroy(page);
    Step();
  }
  // The gyroscope's state is shared by the whole process, so the posed attitude would otherwise
  // reach later tests.
  engine::Gyroscope::Reset();
}
