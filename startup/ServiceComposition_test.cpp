/*
 * Checks the composed locators from outside, through their getters: what the first request builds
 * and in which order, what outlives a rebuild, which values the switches start with, and what is
 * answered when a creator is missing. The fixture composes the services before each test body, and
 * the body then asks for the locator when its tables or creators are ready. The dark-mode flag,
 * the creator table and PlayerPrefs outlive a test, so the tests that change them put them back at
 * the end.
 */
#include "startup/ServiceComposition.h"
#include "tasks/messages/ZorvMessageServiceImpl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/Adverts.h"
#include "core/services/DeviceCommands.h"
#include "core/services/Gateway.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RealNameChecks.h"
#include "core/services/SceneLoader.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/Store.h"
#include "core/services/LeastFormServices.h"
#include "core/tables/DownLoadServer.h"
#include "engine/scene/GameObject.h"
#include "guide/NewbieGuideService.h"
#include "level/data/BytesLevelDataImpl.h"
#include "monsters/MagicMonsterInfoServiceImpl.h"
#include "monsters/ThiefMonsterInfoServiceImpl.h"
#include "outfits/HairServiceImpl.h"
#include "pickups/SkillService.h"
#include "rewards/UnlockFunctionServiceImpl.h"
#include "run/LevelManagerImpl.h"
#include "services/user/UserServiceImpl.h"
#include "shop/SeasonMarketData.h"
#include "testing/EngineTest.h"
#include "testing/TableFolder.h"
#include "testing/TempFolder.h"

namespace {

// The locators with the game's own services, as every start-up composes them.
class ZorvServiceFactoryTest : public engine::EngineTest {
 protected:
  // The base class is constructed first, so the engine's test set-up is done before any service is
  // installed. Composition is repeated for each test, which relies on it being repeatable.
  ZorvServiceFactoryTest() { ComposeGameServices(); }
};

TEST_F(ZorvServiceFactoryTest, FirstRequestBuildsTheLocatorAndStartsItsServicesInOrder) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory(), factory);
  EXPECT_EQ(factory->gameObject()->name(), "Default ZorvServiceFactory");

  // Each start-up service has its own persistent object, made in this order.
  const char* started[] = {"AudioManager", "Default GameStatisticsService", "Default GameDataLocal"};
  // Object ids stand in for the order of creation, so each must be greater than the one before.
  // Ids 10, 12, 15, 16 pass; 10, 12, 15, 14 fail at the last name. Gaps are fine, since other
  // objects may be made in between.
  int previousId = factory->gameObject()->GetInstanceID();
  for (const char* name : started) {
    engine::GameObject* object = engine::GameObject::Find(name);
    // An assertion and not an expectation, because the next line reads through the pointer.
    ASSERT_NE(object, nullptr) << name;
    EXPECT_GT(object->GetInstanceID(), previousId) << name;
    previousId = object->GetInstanceID();
  }
  EXPECT_TRUE(factory->GetThiefMonsterInfoService()->IsLoaded());
  EXPECT_TRUE(factory->GetMagicMonsterInfoService()->IsLoaded());
  EXPECT_NE(factory->GetGameStatisticsService(), nullptr);
  EXPECT_NE(factory->GetGameDataLocal(), nullptr);
  // The cast to the concrete class proves that the composed creator was used; a check for null
  // would also pass with a least form.
  EXPECT_NE(dynamic_cast<BytesLevelDataImpl*>(factory->GetLevelMapDataService()), nullptr);
  EXPECT_EQ(factory->GetWeaponService(), factory->GetWeaponService());
}

// Takes pointers from the first locator, destroys it and compares them with those of the second.
// Services that belong to the locator must differ, and those that live elsewhere must be the same.
TEST_F(ZorvServiceFactoryTest, RebuildRenewsOwnedServicesAndKeepsSharedOnes) {
  ZorvServiceFactory* first = ZorvServiceFactory::SharedZorvServiceFactory();
  WeaponService* weapons = first->GetWeaponService();
  GameStatisticsService* stats = first->GetGameStatisticsService();
  AudioService* audio = first->GetAudioService();
  DownLoadServer* loader = first->GetDownLoadServer();
  // The services on persistent objects of their own keep what they hold across a cloud save.
  Adverts* adverts = first->GetAdverts();
  Store* store = first->GetStore();
  // The flag and the sale price are moved off their first values before the rebuild. Otherwise a
  // value that was kept and one that was reset would look the same afterwards.
  first->GetGameLevelModeStatisticsService()->SetisDarkMode(true);
  SDKTouTiaoTongJi::IniteABTest();
  EXPECT_EQ(first->testSuitSalePrice, "price_high");

  ZorvServiceFactory::DestoryServiceFactory();
  ZorvServiceFactory* second = ZorvServiceFactory::SharedZorvServiceFactory();
  // The old locator stays in memory until the frame ends, so the new one cannot have been given
  // the same address and the comparison means something.
  EXPECT_NE(second, first);
  EXPECT_NE(second->GetWeaponService(), weapons);
  EXPECT_EQ(second->GetGameStatisticsService(), stats);
  EXPECT_EQ(second->GetAudioService(), audio);
  EXPECT_EQ(second->GetDownLoadServer(), loader);
  EXPECT_EQ(second->GetAdverts(), adverts);
  EXPECT_EQ(second->GetStore(), store);
  EXPECT_TRUE(second->GetGameLevelModeStatisticsService()->GetisDarkMode()) << "the run's ladder flag lives on";
  // The flag outlives the locator and would reach the next test too, so it is cleared here.
  second->GetGameLevelModeStatisticsService()->SetisDarkMode(false);
  EXPECT_EQ(second->testSuitSalePrice, "price_low") << "switches return to their first values";

  Step();  // the old locator's object goes at the end of the frame
  EXPECT_EQ(engine::Object::FindObjectsOfType<ZorvServiceFactory>().size(), 1u);
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory(), second);
}

TEST_F(ZorvServiceFactoryTest, SwitchesHaveTheirShippedValues) {
  ZorvServiceFactory* f = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_TRUE(f->isUsedByteData && f->isGuideIntroduction && f->useNewLevelMapRule);
  // One expectation covers the whole chain: a single switch that is on makes it fail, without
  // saying which.
  EXPECT_FALSE(f->GetIsCreateRealRoad() || f->isDownLoadAsset || f->testEventPartical || f->ZiDongPao ||
               f->isSkipYinsi || f->isTestLaterFever || f->isSkipLimitBattleTime || f->isTestGoldCity ||
               f->IsNewTaskSystemVerson);
  EXPECT_EQ(f->GuideModel, 1);
  EXPECT_EQ(f->LevelGuideFeverLevel, 6);
  EXPECT_EQ(f->testWeaponSalePrice, "fire_30");
  EXPECT_EQ(f->testNeedHaveFeverGuideLevel, "0");
  EXPECT_EQ(f->feverlevelName(), "lv_preLevel_fever_2");
  EXPECT_TRUE(f->isCheckVersion());
  // This answer and the level colour below come through the functions in the creator table, so
  // they check the wiring as well as the values.
  EXPECT_FALSE(f->isTestFirstGoldCity());
  EXPECT_EQ(f->testLeverlColor(), "0");
  EXPECT_EQ(ZorvServiceFactory::marketData_Path, "Market/Market_Data");
}

TEST_F(ZorvServiceFactoryTest, TheGuideAndFunctionServicesRunTheirSetUpAndUnbuiltServicesAreLeastForms) {
  engine::testing::TableFolder tables;
  // The two full rows of guide 0 become four steps: gate, row, gate, row, so the rows sit at
  // indexes 1 and 3. The blank line is skipped, and guide 3 lands at index 1 because guides are
  // stored by position and not by number. The last row is too short and is dropped. Underscores
  // turn into spaces, and noString turns into an empty text.
  tables.Write("GuideBaseData", "guide\tkind\tinput\tdesc\ttext\n"
                                "0\t1\tguide_hi\tNO_ICON_STATUS\tSwipe_to_run\n"
                                "0\t0\t1\tnoString\n"
                                "\n"
                                "3\t0\t9\tguide_any\n"
                                "0\t0\n");
  // The file holds a backslash and an n, which the service turns into a real line break, and
  // underscores turn into spaces. The row for s002 has two of the five columns and is left out, so
  // one function remains.
  tables.Write("openFunctionList", "code\tlock\tunlock\tsprite\tname\n"
                                   "s001\tLevel_3\tOpen!\\nRun_on\ticon_fever\tFever_Mode\n"
                                   "s002\tshort\n");
  // Asked for after both tables are written, since the services read them during set-up.
  ZorvServiceFactory* f = ZorvServiceFactory::SharedZorvServiceFactory();

  auto* guides = dynamic_cast<NewbieGuideService*>(f->GetNewbieGuideService());
  ASSERT_NE(guides, nullptr);
  ASSERT_EQ(guides->guideDatas.size(), 2u) << "rows after a blank one count; a short row is left out";
  ASSERT_EQ(guides->guideDatas[0].size(), 4u) << "a gate step before each row's own";
  EXPECT_EQ(guides->guideDatas[0][1]._guideDesc, "Swipe to run");
  EXPECT_EQ(guides->guideDatas[0][3].inputName, "LeftSlice");
  EXPECT_EQ(guides->guideDatas[0][3]._guideDesc, "");
  EXPECT_EQ(guides->guideDatas[1][1].inputName, "anyKey");
  EXPECT_TRUE(guides->ignoredInputList.empty());

  auto* functions = dynamic_cast<UnlockFunctionImpl*>(f->GetFunctionOpenService());
  ASSERT_NE(functions, nullptr);
  ASSERT_EQ(functions->functionDic().size(), 1u);
  EXPECT_EQ(functions->functionDic().at("s001").unlockDescription, "Open!\nRun on");
  EXPECT_EQ(functions->functionDic().at("s001").name, "Fever Mode");
  // None of these four codes has a row in the table above, yet each counts as open. The code s001
  // has a row with a lock and stays closed.
  for (const char* code : {"s004", "t004", "t005", "t006"}) EXPECT_TRUE(functions->GetFunctionIsOpen(code)) << code;
  EXPECT_FALSE(functions->GetFunctionIsOpen("s001"));

  EXPECT_NE(dynamic_cast<HairServiceImpl*>(f->GetHairService()), nullptr);
  EXPECT_EQ(f->GetHairService(), f->GetHairService());
  EXPECT_NE(dynamic_cast<ZorvMessageServiceImpl*>(f->GetZorvMessageService()), nullptr);
  EXPECT_NE(dynamic_cast<SeasonMarketData*>(f->MarketData()), nullptr);
  // The interfaces share no base class, so the pointers are cast to const void* to fit into one
  // list. That leaves only the check for null.
  for (const void* service :
       {static_cast<const void*>(f->GetZorvRoleService()), static_cast<const void*>(f->GetTimeService()),
        static_cast<const void*>(f->GetFeverLevelManager()), static_cast<const void*>(f->GetGameModeService()),
        static_cast<const void*>(f->GetEquipmentService()), static_cast<const void*>(f->GetToolService()),
        static_cast<const void*>(f->GetSkillService()), static_cast<const void*>(f->GetZorvPlayerService()),
        static_cast<const void*>(f->GetZorvSignInService()), static_cast<const void*>(f->GetZorvCharacterData()),
        static_cast<const void*>(f->GetBlindBoxService()), static_cast<const void*>(f->GetSummerService()),
        static_cast<const void*>(f->GetButtonStrategyService()), static_cast<const void*>(f->GetZorvUserInfoService()),
        static_cast<const void*>(f->GetZorvEventService()), static_cast<const void*>(f->GetZorvRewardService())}) {
    EXPECT_NE(service, nullptr);
  }
}

// What a page asks of services/ it asks through these interfaces (it includes no class of
// services/): the composed game answers each with the game's own service.
TEST_F(ZorvServiceFactoryTest, EveryServiceAPageAsksForAnswersOnTheComposedGame) {
  ZorvServiceFactory* f = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_NE(f->GetGateway(), nullptr);
  // The gateway is cast to the interface the other getter returns, so that both sides are compared
  // as the same type.
  EXPECT_EQ(static_cast<GateConfiguration*>(f->GetGateway()), f->GetGateConfiguration()) << "one gateway answers both";
  EXPECT_NE(f->GetPaymentDeliveries(), nullptr);
  EXPECT_NE(f->GetAccountClient(), nullptr);
  EXPECT_NE(f->GetRealNameChecks(), nullptr);
  EXPECT_NE(f->GetDeviceCommands(), nullptr);
  EXPECT_NE(f->GetSceneLoader(), nullptr);
  EXPECT_EQ(dynamic_cast<LeastFormStore*>(f->GetStore()), nullptr) << "the game's store, not its least form";
  EXPECT_EQ(f->GetDeviceCommands()->CommandText("shareImg", {{"nType", "instagram"}}), R"({"cmd":"shareImg","nType":"instagram"})");
}

TEST_F(ZorvServiceFactoryTest, ALookedUpServiceTheCreatorsLackIsItsLeastForm) {
  // Passing nullopt takes the table out and hands it back, which is how the test gets hold of the
  // composed creators. They are changed in a copy, so the original can be put back at the end.
  std::optional<ZorvServiceCreators> composed = ZorvServiceFactory::SetServiceCreators(std::nullopt);
  ASSERT_TRUE(composed.has_value());
  ZorvServiceCreators less = *composed;
  less.adverts = nullptr;
  // This creator exists but answers null, while the adverts above have no creator at all. Both
  // cases must end in the least form.
  less.store = [] { return static_cast<Store*>(nullptr); };
  less.gameLevelModeStatisticsService = nullptr;
  ZorvServiceFactory::SetServiceCreators(less);
  ZorvServiceFactory* f = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_NE(dynamic_cast<LeastFormAdverts*>(f->GetAdverts()), nullptr);
  bool failed = false;
  // The flag is read on the next line without a frame step, so the failure callback has to run
  // before ShowRewardedAd returns.
  f->GetAdverts()->ShowRewardedAd([] { FAIL() << "no advert finishes"; }, [&failed] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_NE(dynamic_cast<LeastFormStore*>(f->GetStore()), nullptr) << "a lookup that answers none";
  EXPECT_EQ(f->GetStore()->GetLocalizedPriceString("Infinite_Power", "0.99"), "0.99");
  EXPECT_NE(dynamic_cast<LeastFormGameLevelModeStatisticsService*>(f->GetGameLevelModeStatisticsService()), nullptr);
  // The table is shared by the whole process, so the full one goes back in.
  ZorvServiceFactory::SetServiceCreators(composed);
}

TEST_F(ZorvServiceFactoryTest, OlderLocatorKeepsItsOwnServicesAndGuardsTheSaveStore) {
  engine::testing::TempFolder folder;
  // The store is reset and pointed at the temporary folder before the older locator is asked for,
  // so nothing from an earlier test or a real save takes part.
  Quillon::PlayerPrefs::ResetForTesting();
  const std::filesystem::path plain = folder.Path() / "plain";
  const std::filesystem::path secure = folder.Path() / "secure";
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{plain.string(), secure.string()});
  Quillon::PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77");
  (void)Quillon::PlayerPrefs::ReloadFromDisk(true);

  ServiceFactory* older = ServiceFactory::SharedFactory();
  // Follows the object's life, so the test can ask after the reset whether it is gone. The raw
  // pointer must not be used from then on.
  const engine::Ref<ServiceFactory> olderRef(older);
  EXPECT_EQ(older->gameObject()->name(), "Default Factory");
  EXPECT_NE(older->GetLevelManager(), ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager());
  EXPECT_EQ(older->GetLevelManager(), older->GetLevelManager());
  EXPECT_NE(older->GetUserService(), nullptr);
  EXPECT_NE(older->GetLevelMapSelector(), ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapSelector());
  EXPECT_NE(older->GetLevelMapConfiguration(), nullptr);
  // The composed table does offer a BytesLevelDataImpl to this locator, so the check shows that it
  // is passed over while the serialised bytes are off.
  EXPECT_NE(dynamic_cast<LeastFormLevelMapDataService*>(older->GetLevelMapDataService()), nullptr)
      << "the serialised bytes are off for the older locator: the scene's service, which this game has not";
  EXPECT_NE(dynamic_cast<SkillService*>(older->GetSkillService()), nullptr);
  EXPECT_NE(older->GetSkillService(), ZorvServiceFactory::SharedZorvServiceFactory()->GetSkillService())
      << "the older locator makes a skill service of its own";
  EXPECT_EQ(older->GetGameModeService(), older->GetGameModeService());
  EXPECT_NE(older->GetTimeService(), nullptr);
  EXPECT_EQ(older->GetDownLoadServer(), DownLoadServer::GetInstance());
  // Null is the expected answer: the older table has no entry for signing in.
  EXPECT_EQ(older->GetSignInService(), nullptr);
  EXPECT_FALSE(ServiceFactory::GetIsCanTalkingData());
  EXPECT_EQ(older->GetTaskService(), older->GetTaskService());
  EXPECT_NE(engine::GameObject::Find("Default TaskService"), nullptr);

  Quillon::PlayerPrefs::SetInt("K_TOT_COIN", 1, true);
  // Saving may still be under way when SetInt returns, so the test waits before it looks for the
  // file.
  ASSERT_TRUE(Quillon::PlayerPrefs::WaitForPendingWrites());
  EXPECT_TRUE(std::filesystem::exists(secure)) << "the older locator switches to the secure file";
  EXPECT_FALSE(std::filesystem::exists(plain));

  // Destroys the locator at once, unlike DestoryServiceFactory, whose object stays until the frame
  // ends. Hence there is no step before the checks.
  ServiceFactory::ResetServiceFactory();
  EXPECT_EQ(engine::GameObject::Find("Default Factory"), nullptr);
  // The file from the first save is removed, so if one exists after the next SetInt, that call
  // must have written it.
  std::filesystem::remove(secure);
  Quillon::PlayerPrefs::SetInt("K_TOT_COIN", 2, true);
  ASSERT_TRUE(Quillon::PlayerPrefs::WaitForPendingWrites());
  EXPECT_FALSE(std::filesystem::exists(secure)) << "nothing is written after a reset";
  EXPECT_FALSE(olderRef) << "destroyed at once";
  EXPECT_TRUE(engine::Ref<ServiceFactory>(ServiceFactory::SharedFactory())) << "and made anew on request";
  // Drops the paths into the temporary folder, which goes away with this test.
  Quillon::PlayerPrefs::ResetForTesting();
}

}  // namespace
