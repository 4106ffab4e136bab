// The developer tools: the replay in pairs, the camera presets and the automatic jump.
#ifdef ZORV_DEVELOPER_TOOLS
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "home/OperrateService.h"
#include "home/devtools/CheckAutoOperrate.h"
#include "home/devtools/DeveloperCameraTools.h"
#include "home/devtools/DeveloperOverlay.h"
#include "home/devtools/TestComponents.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

// The recording, the replay flag and the saves live in the shared settings store, so it is emptied
// before and after each test to keep one test's values out of the next.
class DevToolsTest : public engine::EngineTest {
 protected:
  DevToolsTest() { engine::Prefs::Shared().DeleteAll(); }
  ~DevToolsTest() override { engine::Prefs::Shared().DeleteAll(); }
};

TEST_F(DevToolsTest, TheRecordingIsReplayedInPairsWithTheRecordedGapCappedAt2sThenDisarms) {
  OperrateService operations;
  operations.SetOperrateSave(OperrateService::OPERRATE_FIRST_SAVE, "first");
  for (auto [name, time] : {std::pair{"a", "00:00:01"}, {"b", "00:00:04"}, {"c", "00:00:05"}, {"d", "00:00:05.5"}}) {
    // The replay looks its buttons up by object name, so each recorded name needs an object with a
    // MyButton in the scene.
    engine::GameObject::Create(name)->AddComponent<MyButton>();
    operations.AddOperrate(name, time);
  }
  EXPECT_EQ(engine::Prefs::Shared().GetString("BUTTON_NAME"), "a,b,c,d,");
  EXPECT_FALSE(operations.GetAutoState(OperrateService::CAN_AUTO_OPERRATE));
  EXPECT_EQ(OperratePrefs::LoadGameSave(), "first");
  EXPECT_EQ(engine::Prefs::Shared().GetString("CAN_AUTO_OPERRATE"), "True");

  CheckAutoOperrate* replay = engine::GameObject::Create("Replay")->AddComponent<CheckAutoOperrate>();
  // The key has to be injected before the step, since the component asks for it in Update; the
  // first button is pressed as the routine starts.
  engine::Input::Inject(engine::InputEvent::KeyDown("space"));
  Step();
  const float start = engine::Time::time();
  // The frames must cover the last press at 3.5 s and the 1 s wait after it, because the replay
  // disarms only then.
  Step(400);
  ASSERT_EQ(replay->pressed.size(), 4u);
  // a is pressed at 0; the gap to b is 4 - 1 = 3 s, cut to 2; c follows 1 s later at 3; the gap to
  // d is 0.5 s, which gives 3.5.
  const std::vector<float> expected{0.0f, 2.0f, 3.0f, 3.5f};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(replay->pressed[i].time - start, expected[i], 0.05f) << replay->pressed[i].name;
  EXPECT_FALSE(operations.GetAutoState(OperrateService::CAN_AUTO_OPERRATE));
}

TEST_F(DevToolsTest, DurationsAndTheWayBackSave) {
  // One day is 86400 s, and 5.5 s are added. The second text has no colon, so it is no duration.
  EXPECT_DOUBLE_EQ(*CheckAutoOperrate::ParseDuration("1.00:00:05.5"), 86405.5);
  EXPECT_FALSE(CheckAutoOperrate::ParseDuration("5s"));
  OperrateService operations;
  operations.SetOperrateSave(OperrateService::OPERRATE_FIRST_SAVE, "first");
  operations.SetOperrateSave(OperrateService::OPERRATE_BACK_TO_GAME_SAVE, "back");
  // Both saves are stored, and the back-to-game one is preferred over the first.
  EXPECT_EQ(operations.GetOperrateSave(), "back");
}

TEST_F(DevToolsTest, ThePresetsWrapAndRaiseTheCameraOnlyWhileTheHeroineIsInTheAir) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  // The tag is what makes this camera the one Camera::main() returns, which the preset is checked
  // on below.
  camera->SetTag("MainCamera");
  MainCameraTransform* presets = engine::GameObject::Create("Presets")->AddComponent<MainCameraTransform>();
  // The preset number is static and outlives a test, so it is set by hand. The valid numbers run
  // from 0 to 10: one step on from 10 gives 0, and one step back from 0 gives 10.
  MainCameraTransform::CmeraNumb = 10;
  presets->NextCamera();
  EXPECT_EQ(MainCameraTransform::CmeraNumb, 0);
  presets->BackCamera();
  EXPECT_EQ(MainCameraTransform::CmeraNumb, 10);
  MainCameraTransform::CmeraNumb = 7;
  presets->ChangeCamera();
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_NEAR(engine::Camera::main()->transform()->localPosition().y, -1.7f, 1e-5f) << "on the ground: no offset";
  EXPECT_FLOAT_EQ(presets->maxY, 0.5f);
}

TEST_F(DevToolsTest, AMoverAtRoadSpeed25JumpsAfter0point2sOfRunTime) {
  engine::GameObject* mover = engine::GameObject::Create("Mover");
  BasicMovement* movement = mover->AddComponent<BasicMovement>();
  RoadFollower* follower = mover->AddComponent<RoadFollower>();
  follower->speed = 25.0f;
  movement->roadFollower = engine::Ref<RoadFollower>(follower);
  movement->ReStartMove();
  AutomaticNavigation* navigation = mover->AddComponent<AutomaticNavigation>();
  // Start and Update are called directly, without stepping a frame, so the only time that passes
  // is the one set in Player::dt.
  navigation->Start();
  const float before = Player::dt;
  // Two updates of 0.1 s add up to the 0.2 s after which the jump comes: navigation is still on
  // after the first and off after the second. The value is static, so the old one is put back at
  // the end.
  Player::dt = 0.1f;
  navigation->Update();
  EXPECT_TRUE(navigation->isNavigation);
  navigation->Update();
  EXPECT_FALSE(navigation->isNavigation) << "jumped once, navigation off";
  Player::dt = before;
}

// A logged probe draws yellow five units along a clear ray and red up to what it hits; only
// layer 20 stops it.
TEST_F(DevToolsTest, ALoggedProbeDrawsItsRayYellowWhenClearAndRedToTheHit) {
  engine::DebugLines::Clear();
  AutomaticNavigation* navigation = engine::GameObject::Create("Mover")->AddComponent<AutomaticNavigation>();
  navigation->IS_LOG_OPEN = true;
  auto wall = [](int layer) {
    engine::GameObject* box = engine::GameObject::Create("Wall");
    box->SetLayer(layer);
    box->transform()->SetPosition({0, 0, 3});
    box->AddComponent<engine::BoxCollider>();
    return box;
  };
  // This wall stands at the same place as the later one and stays there, so the layer alone
  // decides whether the probe is stopped.
  wall(5);
  navigation->RayMidStraight();
  EXPECT_TRUE(navigation->rayMidStright.canGo) << "another layer does not stop the probe";
  ASSERT_EQ(engine::DebugLines::lines().size(), 1u);
  // The probe starts at the origin and looks along z, so a clear ray of five units ends at z = 5.
  EXPECT_EQ(engine::DebugLines::lines()[0].to, (engine::Vector3{0, 0, 5}));
  EXPECT_EQ(engine::DebugLines::lines()[0].color, engine::Color::yellow());

  wall(20);
  navigation->RayMidStraight();
  EXPECT_FALSE(navigation->rayMidStright.canGo);
  // Lines pile up until Clear, so the second probe's line is at index 1.
  ASSERT_EQ(engine::DebugLines::lines().size(), 2u);
  EXPECT_EQ(engine::DebugLines::lines()[1].color, engine::Color::red());
  // The box is centred at z = 3 and reaches half a unit towards the mover, so the ray ends at 3 -
  // 0.5 = 2.5.
  EXPECT_NEAR(engine::DebugLines::lines()[1].to.z, 2.5f, 1e-4f);

  navigation->IS_LOG_OPEN = false;
  navigation->RayMidStraight();
  EXPECT_EQ(engine::DebugLines::lines().size(), 2u) << "an unlogged probe draws nothing";
  engine::DebugLines::Clear();
}

TEST_F(DevToolsTest, TheTestSceneShowsTheProbeRaysAndTheDebugButton) {
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_DevTools"));
  auto* probe = engine::GameObject::FindObjectOfType<AutomaticNavigation>();
  auto* loader = engine::GameObject::FindObjectOfType<TestLoadScene>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(loader, nullptr);
  // Emptied after the scene has loaded, so the twelve lines counted below come from this one
  // Update.
  engine::DebugLines::Clear();
  probe->Update();
  ASSERT_EQ(engine::DebugLines::lines().size(), 12u);
  EXPECT_EQ(engine::DebugLines::lines()[0].color, engine::Color::red()) << "the wall on layer 20 stops every probe";
  loader->Update();
  // The debug button's outline is kept in a list of its own, apart from the probe lines, so the
  // twelve lines do not affect this count.
  ASSERT_EQ(engine::DebugLines::screenRects().size(), 1u);
  EXPECT_EQ(engine::DebugLines::screenRects()[0].pixels.width, 100.0f);
  engine::DebugLines::Clear();
}

// The caption is a label of the overlay's panel, so the frame's widget drawing draws it, centred
// in the outline: one unit a pixel, from the screen's centre with y up.
TEST_F(DevToolsTest, ADebugButtonsCaptionIsDrawnInsideItsOutline) {
  // A fixed screen size makes the positions below exact: the centre is at 400 across and 300 down.
  engine::Screen::SetResolution(800, 600);
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<TestLoadScene>();
  Step();
  engine::GameObject* overlay = engine::GameObject::Find(DeveloperOverlay::kRootName);
  ASSERT_NE(overlay, nullptr);
  auto* panel = overlay->GetComponent<engine::Panel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->widgets().size(), 1u);
  auto* caption = dynamic_cast<engine::Label*>(panel->widgets()[0]);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), TestLoadScene::kButton);
  // The outline's centre lies 100 pixels from the left and 100 from the top. Measured from the
  // screen's centre with y up, that is 100 - 400 = -300 and 300 - 100 = 200.
  EXPECT_EQ(caption->transform()->localPosition().x, 100.0f - 400.0f);
  EXPECT_EQ(caption->transform()->localPosition().y, 300.0f - 100.0f);
  // The factor must be 1, or one widget unit would not be one pixel and the caption would drift
  // away from its outline.
  EXPECT_EQ(overlay->GetComponent<engine::WidgetRoot>()->pixelSizeAdjustment(), 1.0f);
  EXPECT_GE(panel->drawCallCount(), 1) << "the caption reaches the frame's draw calls";

  // A component's lines show as captions too, and all go with it.
  auto* files = engine::GameObject::Create("Files")->AddComponent<WriteFileToLocal>();
  files->infoall = {"the first line", "the second line"};
  files->Update();
  // The loader's caption is still there, so three of the four widgets belong to the new component:
  // its two lines and one more.
  EXPECT_EQ(panel->widgets().size(), 4u);
  engine::Object::DestroyImmediate(files->gameObject());
  engine::Object::DestroyImmediate(loader->gameObject());
  // The step after both components are destroyed gives the overlay a frame in which to drop their
  // captions.
  Step();
  EXPECT_TRUE(panel->widgets().empty());
  engine::DebugLines::Clear();
  // The resolution is shared by all tests, so it is put back for the ones that follow.
  engine::Screen::Reset();
}

// Both a digest that does not match the bytes and a missing one must make CreateModelFile return
// false.
TEST_F(DevToolsTest, ATestBundleWithTheWrongDigestWritesNothing) {
  const std::string folder = engine::Application::persistentDataPath();
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_FALSE(WriteFileToLocal::CreateModelFile(folder, bytes, "00000000000000000000000000000000"));
  EXPECT_FALSE(WriteFileToLocal::CreateModelFile(folder, bytes, ""));
}

}  // namespace
#endif
