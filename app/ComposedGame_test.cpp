// The game as start-up composes it, played as the main job plays it: the recorded run to its
// result page, then the home scene with its weapon and role pages, and a fresh player's launch to
// the home. A run's payout is in the save as the settlement showed it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/stages/RecordedRun.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/PluginBridge.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "layout/LoadingSettingsLayouts.h"
#include "services/net/GameGate.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneFiles.h"
#include "home/hub/ZorVHomeUiController.h"
#include "app/stages/HomeWidgetsReport.h"
#include "app/stages/RolePageReport.h"
#include "level/road/Path.h"
#include "level/triggers/LevelNeighbours.h"
#include "monsters/MonsterNeighbours.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/HeroineAttackNeighbours.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/RebirthManager.h"
#include "run/start/RunNeighbours.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/camera/FollowCameraValues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "testing/AccountServerFixture.h"
#include "testing/EngineTest.h"
#include "app/stages/WeaponPageReport.h"

namespace {

class ComposedGameTest : public engine::EngineTest {
 protected:
  // The launch's channel sign-in installs the simulated device before the home opens.
  ComposedGameTest() : previousPlugin_(engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>())) {}
  ~ComposedGameTest() override {
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
    engine::PluginBridge::Use(previousPlugin_);
  }

  static std::optional<RecordedRunSummary> PlayTheRecordedRun() {
    return RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input");
  }

  // ArriveHome: the home scene's preload and the hub's arrival, as a player coming back sees it.
  ZorVHomeUiController* ArriveHome() {
    engine::SceneFiles::Use();
    if (!engine::SceneManager::LoadScene("SC_Home")) return nullptr;
    Step();
    const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
    const ZorvUiPreLoader* preloader = scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr;
    for (int frame = 0; preloader != nullptr && !preloader->done && frame < 600; ++frame) Step();
    if (preloader == nullptr || !preloader->done) return nullptr;
    Step(10);
    engine::GameObject* page = engine::GameObject::Find("HomeUi");
    return page != nullptr ? page->GetComponent<ZorVHomeUiController>() : nullptr;
  }

 private:
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
};

TEST_F(ComposedGameTest, TheRecordedRunReachesItsResultAndTheHomeReportsItsPages) {
  const std::optional<RecordedRunSummary> run = PlayTheRecordedRun();
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->reachedResult);
  ZorVHomeUiController* hub = ArriveHome();
  ASSERT_NE(hub, nullptr) << "the home scene did not finish its preload";
  EXPECT_FALSE(HomeWidgetsReport::Describe(*hub).empty());
  EXPECT_TRUE(ReportWeaponPage());
  EXPECT_TRUE(ReportRolePage());
}

// A first start as the launch scene runs it, against a game server of its own: the region check,
// the log-in with all user information, the home scene's preload and the hub's arrival.
class LaunchedGameTest : public AccountServerFixture {
 protected:
  LaunchedGameTest() {
    for (const char* scene : {"SC_Load", "SC_Home"}) {
      engine::SceneManager::RegisterScene(scene, [name = std::string("Scenes/") + scene] {
        if (auto file = engine::Resources::LoadTemplate(name)) file->InstantiateRoots();
      });
    }
  }
};

TEST_F(LaunchedGameTest, AFreshPlayersLaunchReachesTheHomeAndFinishesItsPreload) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Load"));
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }, std::chrono::seconds(20)))
      << "the launch did not reach the home scene";
  const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
  const ZorvUiPreLoader* preloader = scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr;
  ASSERT_NE(preloader, nullptr);
  EXPECT_TRUE(StepUntil([preloader] { return preloader->done; }, std::chrono::seconds(20)));
}

// The launch scene's loading cover is the home's: its halves, tips and collection block, laid
// out for the device class as the home's cover is.
TEST_F(LaunchedGameTest, TheLaunchScenesCoverIsLaidOutForTheDeviceClass) {
  GameGate* gate = GameGate::sharedInstance();
  gate->_CurResolution = ResolutionType::iPX;
  gate->isSetFenBianLv = true;
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Load"));
  Step();
  const engine::GameObject* cover = engine::GameObject::Find("UIRoot_Load/SwitchSceneLoadingCover");
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->GetComponent<ZorVIpxLoading>(), nullptr);
  const engine::Transform* tongJi = cover->transform()->Find("Panel/Up/TongJi");
  ASSERT_NE(tongJi, nullptr);
  EXPECT_EQ(tongJi->localScale(), (engine::Vector3{1.2f, -1.2f, 1.2f}));
  EXPECT_EQ(tongJi->localPosition().y, -590.0f);
  gate->isSetFenBianLv = false;
}

// The settlement shows the coins the run pays (the doubling and the role's bonus included), and
// that is what the save holds more after the run, read back from its file.
TEST_F(ComposedGameTest, ARunsPayoutRaisesTheBalanceInTheSaveByWhatTheSettlementShows) {
  // The save as the launch opens it: read from its file, in the form a new save takes.
  ASSERT_EQ(Quillon::PlayerPrefs::ReloadFromDisk(true), Quillon::PlayerPrefs::LoadResult::NoSave);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int before = user->GetCoinCount();
  const std::optional<RecordedRunSummary> run = PlayTheRecordedRun();
  ASSERT_TRUE(run);
  ASSERT_GT(run->settlementCoins, 0) << "the recorded run collects coins and settles them: " << RecordedRun::DescribeResult(*run);
  EXPECT_EQ(run->payout, run->settlementCoins);
  ASSERT_TRUE(Quillon::PlayerPrefs::WaitForPendingWrites());
  ASSERT_EQ(Quillon::PlayerPrefs::ReloadFromDisk(true), Quillon::PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetCoinCount(),
            before + run->settlementCoins);
}

// The run scene as a player's run has it, a few seconds in: what its seams answer is what the
// heroine, her camera, her tools, the guide and the role hold.
class RunSceneSeamsTest : public engine::EngineTest {
 protected:
  RunSceneSeamsTest() {
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(6 * 60);  // preloading and the start sequence
    heroine = Player::sharedPlayer();
  }

  Player* heroine = nullptr;
};

TEST_F(RunSceneSeamsTest, AChestCollectedOnTheRoadOpensOnTheChestPage) {
  ASSERT_NE(heroine, nullptr);
  heroine->CollectGetReward("b001");
  const chestPlayingUIManager* page = chestPlayingUIManager::chestPlayingUIManagerInstance();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_ChestList, std::vector<std::string>{"b001"});
  ASSERT_NE(page->pageUI(), nullptr);
  EXPECT_TRUE(page->pageUI()->activeSelf());
}

TEST_F(RunSceneSeamsTest, AReviveFlightHandsTheFollowCameraBackToTheHeroine) {
  ASSERT_NE(heroine, nullptr);
  CameraManager* camera = heroine->cameraManager.Get();
  ASSERT_TRUE(camera != nullptr && camera->followCamera != nullptr);
  RunNeighbours::Shared().SetFollowCamera(false);
  EXPECT_FALSE(camera->followCamera->shouldFollowCamera);
  camera->CameraMoveZ(true);
  camera->followCamera->usedDaleyPosition = true;
  // She has flown up to the camera: the camera follows her again from where it is.
  heroine->rebirthManager->isFlyingToCamera = true;
  const engine::Vector3 at = heroine->transform()->localPosition();
  heroine->transform()->SetLocalPosition({at.x, heroine->GetFallFrom() + 1.0f, at.z});
  Step();
  EXPECT_TRUE(camera->followCamera->shouldFollowCamera);
  EXPECT_FALSE(camera->zMove);
  EXPECT_FALSE(camera->followCamera->usedDaleyPosition);
}

TEST_F(RunSceneSeamsTest, TheElectricKnifeRunsForTheHeroinesStrikesWhileTheToolRuns) {
  ASSERT_NE(heroine, nullptr);
  ToolManager* tools = ToolManager::sharedToolManager();
  ASSERT_TRUE(tools != nullptr && tools->zorvElectricKnief != nullptr);
  EXPECT_FALSE(HeroineAttackNeighbours::Shared().ElectricKnifeRuns());
  tools->zorvElectricKnief->OnElectricKnife();
  Step();
  EXPECT_TRUE(HeroineAttackNeighbours::Shared().ElectricKnifeRuns());
  tools->zorvElectricKnief->KillElectricKnief();
  Step(2);
  EXPECT_FALSE(HeroineAttackNeighbours::Shared().ElectricKnifeRuns());
}

TEST_F(RunSceneSeamsTest, MonstersReadTheGuideTheRolesLifeStealAndTheFeverCameraOfTheRun) {
  ASSERT_NE(heroine, nullptr);
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetNewbieGuideService()->SetGuideIndex(3);
  EXPECT_EQ(Factory()->GetNewbieGuideService()->GetGuideIndex(), 3);
  factory->GetNewbieGuideService()->SetGuideIndex(-1);
  RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  const int steal = role->XiXueOneBloodGailv;
  role->XiXueOneBloodGailv = 30;
  EXPECT_EQ(MonsterNeighbours::Shared().LifeStealChance(), 30);
  role->XiXueOneBloodGailv = steal;
  ASSERT_NE(heroine->feverModeManager.Get(), nullptr);
  heroine->feverModeManager->isPlayInCameraAnimation = true;
  EXPECT_TRUE(MonsterNeighbours::Shared().IsPlayInCameraAnimation());
  heroine->feverModeManager->isPlayInCameraAnimation = false;
}

// The special event is the gateway's: with the developer switch on, a player past the event's
// unlock sees it in the run and its blades (the monsters ask the gateway themselves).
TEST_F(RunSceneSeamsTest, TheSpecialEventIsTheGatewaysAnswerInTheRunItsMonstersAndItsOutfits) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_FALSE(RunNeighbours::Shared().isSpecialEventTime());
  factory->GetNewbieGuideService()->BanGuideOccurrence(12);
  factory->GetGameStatisticsService()->SetMaxTravel(100000);
  factory->testEventPartical = true;
  EXPECT_TRUE(RunNeighbours::Shared().isSpecialEventTime());
  EXPECT_TRUE(OutfitNeighbours::Shared().IsSpecialEventTime());
  factory->testEventPartical = false;
  EXPECT_FALSE(RunNeighbours::Shared().isSpecialEventTime());
}

TEST_F(RunSceneSeamsTest, AnAlleyTriggerMovesTheHeroineOntoItsRoad) {
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(heroine->roadFollower->pathScript(), nullptr);
  heroine->xiangPath = engine::Ref<Path>(heroine->roadFollower->pathScript());
  heroine->SwitchToXiang();
  LevelNeighbours::Shared().TransferToXiang();
  EXPECT_TRUE(heroine->isFreezeLeftRight()) << "she keeps her lane on the way into the alley";
  EXPECT_FALSE(heroine->hasSwitchedToXiang);
}

}  // namespace
