/*
 * Connects the interfaces that the game asks for to the classes that answer them. Two tables of
 * creator functions, one for each service locator, are filled here, so a service is built when its
 * locator runs the function and not while the table is filled. Small adapter classes forward an
 * interface to shared objects, static functions or pages found in the scene, and they hold no
 * state of their own. ComposeGameServices hands over the tables first and then installs the
 * adapters, the payment sellers and the hooks between folders. The hooks are functions that look
 * their object up when called, so they follow a scene change.
 */
#include "startup/ServiceComposition.h"

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsNeighbours.h"
#include "blindbox/BlindBoxServiceImpl.h"
#include "seasonal/SummerServiceImpl.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/SecondarySinks.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "services/payment/device/SimulatedJavaSide.h"
#include "services/account/AccountCredentials.h"
#include "services/account/SDKGameCenter.h"
#include "services/account/ZorvHttpClien.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/WWWMgr.h"
#include "services/time/Tarnclock.h"
#include "core/HeroineState.h"
#include "core/PoolNeighbours.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/Adverts.h"
#include "services/payment/ads/SDKADTotalManager.h"
#include "core/services/Store.h"
#include "core/services/ScreenRecorder.h"
#include "photo/IOSHelper.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "core/services/RevealPage.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/SceneLoader.h"
#include "core/services/StaminaService.h"
#include "core/tables/meta/MetaTables.h"
#include "events/GameLevelModeStatisticsServiceImpl.h"
#include "events/ZorvEventServiceImpl.h"
#include "guide/InitializeGuideServiceData.h"
#include "guide/NewbieGuideService.h"
#include "home/GameDataLocalImpl.h"
#include "home/OperrateService.h"
#include "home/widgets/HomeSceneProps.h"
#include "level/data/BytesLevelDataImpl.h"
#include "level/data/LevelMapConfigurationImpl.h"
#include "level/data/LevelMapSelectorImpl.h"
#include "monsters/MagicMonsterInfoServiceImpl.h"
#include "monsters/ThiefMonsterInfoServiceImpl.h"
#include "outfits/EquipmentServiceImpl.h"
#include "outfits/HairServiceImpl.h"
#include "outfits/OutfitNeighbourAnswers.h"
#include "outfits/ZorvCharacterServiceImpl.h"
#include "outfits/ZorvRoleServiceImpl.h"
#include "pickups/FeverModeManager.h"
#include "pickups/SkillService.h"
#include "pickups/ZorvToolServiceImpl.h"
#include "pickups/fever/FeverLevelManagerImpl.h"
#include "player/Player.h"
#include "player/SceneHeroineState.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "rewards/FreeCoins.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/Stamina.h"
#include "rewards/UnlockFunctionServiceImpl.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "rewards/reveal/RevealPageImpl.h"
#include "run/GamePoolNeighbours.h"
#include "tasks/mail/ZorvMailServiceImpl.h"
#include "tasks/messages/ZorvMessageServiceImpl.h"
#include "services/net/GameServerLink.h"
#include "hud/VwCtrls4Battle.h"
#include "results/result/ResultPage.h"
#include "run/LevelManagerImpl.h"
#include "run/start/GameModeService.h"
#include "run/start/RunNeighbours.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/GameGate.h"
#include "services/scenes/MgrLoadScene.h"
#include "services/time/TimeService.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "services/user/UserServiceImpl.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "services/user/ZorvUserService.h"
#include "shop/SeasonMarketData.h"
#include "services/store/ZorvBillingService.h"
#include "tasks/TaskService.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "tasks/reminders/ZorvPushNotificationService.h"
#include "tasks/daily/ZorvDailyTaskServiceImpl.h"
#include "tasks/signin/ZorvSignInServiceImpl.h"
#include "tasks/tree/TaskTreeServiceImpl.h"
#include "ui/UiNeighbours.h"
#include "services/payment/channels/MsdkService.h"
#include "services/payment/channels/RealNameChannelChecks.h"
#include "ui/controls/MyButtonStrategyService.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/UiPlayer.h"
#include "weapons/WeaponServiceImpl.h"
#include "events/detail/ZorvEventBuyTicksWindows.h"
#include "events/ladder/DarkJoinTimes.h"
#include "outfits/role/SkinPurchasePanels.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "shop/ShopDeliveries.h"
#include "blindbox/ZorvBlindBoxShopSalePage.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "weapons/page/WeaponUiController.h"
#include "seasonal/SeasonalShopRules.h"
#include "shop/ZorvMarketSale.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/PluginCommands.h"
#include "services/scenes/PreloadNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/VwParts4BattleTrophy.h"
#include "hud/parts/VwParts4BattleCombo.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "hud/pretools/VwDialogs4ToolActivePage.h"
#include "layout/LayoutComponentRegistration.h"
#include "layout/LayoutTable.h"
#include "results/result/ResultPage.h"
#include "engine/widgets/Panel.h"
#include "ui/views/ViewBase.h"
#include "core/services/AccountPages.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "server/account/SignUpAndLogInWindowControl.h"
#include "shop/ShopRewards.h"
#include "core/services/LaunchScreenPage.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "ui/UiPages.h"

namespace {

// Asks MgrLoadScene::instance() again on each call instead of keeping the pointer. The loader
// itself lives in a function-local static for the rest of the process, so a kept pointer could
// outlast the object it names.
class MgrLoadSceneLoader : public SceneLoader {
 public:
  void GoGameScene() override { MgrLoadScene::instance()->GoGameScene(); }
  void GoHomeScene() override { MgrLoadScene::instance()->GoHomeScene(); }
  void GoLoadScene() override { MgrLoadScene::instance()->GoLoadScene(); }
  bool IsHome() const override { return MgrLoadScene::instance()->IsHome(); }
};

// Answers the stamina interface from the static functions of UIStaminaControl, so callers need
// neither that class nor a stamina page in the scene. The number they read and the number they
// spend from come from the same place.
class GirlPowerStamina : public StaminaService {
 public:
  int GetCurrentCount() override { return UIStaminaControl::GetCurrentCount(); }
  void UseCount(int count) override { UIStaminaControl::UseCount(count); }
  // Opens the buy page through the common popup of the scene. Without a popup nothing opens, and
  // the caller does not hear of it because the method returns nothing.
  void ShowBuyPage() override {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kBuyStrength);
  }
};

// SettingsAndSignUpPages: the settings page and the sign-up window of the scene, found without
// building one, and the shop's reward page.
class SettingsAndSignUpPages : public AccountPages {
 public:
  // Both arms of the conditional are plain calls, so it serves as an if and else: true shows the
  // cover, false hides it. Without a settings page the request is dropped and not kept for a page
  // that appears later.
  void SettingsLoadingCover(bool shown) override {
    if (SettingUiController* page = SettingsPage()) shown ? page->ShowLoading() : page->HideLoading();
  }
  void SettingsShowNameAndIcon(std::string_view nickName, std::string_view picString) override {
    if (SettingUiController* page = SettingsPage()) page->UpdateUserInfo(nickName, picString);
  }
  void SettingsShowUserInfo() override {
    if (SettingUiController* page = SettingsPage()) page->ShowUserInfo();
  }
  // Goes through the page's own click handler, so a log-out asked for here takes the same road as
  // the player's click. With no settings page in the scene nothing happens.
  void SettingsClickLogOut() override {
    if (SettingUiController* page = SettingsPage()) page->ClickLogOut();
  }
  // The window's choice crosses the interface as a plain int, so callers need not know the
  // enumeration. No window also answers 0, so a caller cannot tell that case from a window whose
  // choice has the value 0.
  int SignUpChoice() override {
    SignUpAndLogInWindowControl* window = SignUpAndLogInWindowControl::Current();
    return window != nullptr ? static_cast<int>(window->CurChooseType) : 0;
  }
  void CheckLogIn() override {
    if (SignUpAndLogInWindowControl* window = SignUpAndLogInWindowControl::Current()) window->CheckLogIn();
  }
  // Copies each pair into a ZorvReward, keeping order and repeats: {"a", 1}, {"a", 2} gives two
  // entries, not one of 3. The list is a local, so its address holds only until ShowOnRewardPage
  // returns. The closing callback is moved on and must not be used here afterwards.
  void ShowRewardPage(const std::vector<std::pair<std::string, int>>& rewards, std::function<void()> onClose) override {
    std::vector<ZorvReward> list;
    for (const auto& [code, count] : rewards) list.push_back({code, count});
    ShopRewards::ShowOnRewardPage(&list, std::move(onClose));
  }

 private:
  // Two lookups can fail: the scene may have no manager, or the manager's reference may hold no
  // controller. Both come back as one null, which each caller tests. Nothing is cached, since the
  // page belongs to a scene and the adapter outlives scenes.
  static SettingUiController* SettingsPage() {
    SettingUIManager* manager = SettingUIManager::Find();
    return manager != nullptr ? manager->_settingUiController.Get() : nullptr;
  }
};

// GameAnalyticsNeighbours: the statistics endpoint the gateway knows, posted through the shared
// request runner, and the device's clock, ids and the account's secrets.
class GameAnalyticsNeighbours : public AnalyticsNeighbours {
 public:
  std::string StatisticsAddress() override { return GameGate::urlStatisticsSelf(); }
  // Writes into the caller's string, which can reuse the room it already has, where
  // StatisticsAddress returns a new string. A caller that posts again and again can keep one
  // buffer.
  void AssignStatisticsAddress(std::string& out) override { out.assign(GameGate::urlStatisticsSelf()); }
  // An empty address is the sign for "not known"; there is no separate flag to keep in step with
  // it.
  bool KnowsStatisticsAddress() override { return !GameGate::urlStatisticsSelf().empty(); }
  // Post: the request runner's transfer itself, not its component's callbacks: those end with
  // the component's object, and a post whose answer never comes would hold its place in flight.
  std::shared_ptr<engine::WebRequest> Post(const std::string& url, engine::WebForm& form, std::string_view requestId,
                                           Answer answer, std::uint64_t tag) override {
    // The check comes before the secret is put on the form, so a refused address gets neither the
    // secret nor a request. The answer callback then runs before Post returns, with the caller's
    // own tag and Reply::Refused, and the null result says that there is no transfer to hold.
    // Callers must therefore be ready to be answered from inside their own call.
    if (!Core::Kernel::WWWMgr::IsSendable(url)) {
      engine::Log::Error("statistics: plain http goes to loopback only; not sent to " + url);
      answer(tag, Reply::Refused);
      return nullptr;
    }
    // The player's own posts are told apart from a flood by the account's secret, as the gateway's
    // are; a kept form shows the secret and the request id of this post, not of the one before it.
    form.SetHeaderAlone(engine::WebRequests::kRequestIdHeader, requestId);
    // Runs for each post, as forms may be kept and used again while the account changes between
    // two posts.
    AccountCredentials::AddBearer(form);
    // A plain function and a number: the request keeps its callback without a heap copy.
    return engine::WebRequests::Shared().Post(
        url, form, [answer, tag](engine::WebRequest& r) { answer(tag, ReplyOf(r.status(), r.text())); },
        Core::Kernel::WWWMgr::Timeout());
  }
  // Pumps the shared runner as a whole. No request is named, so callbacks of its other users may
  // run inside this call too.
  void DeliverAnswers() override { engine::WebRequests::Shared().Pump(); }
  engine::DateTime LocalNow() override { return Tarnclock::Instance()->Now(); }
  std::string ChannelId() override { return GameGate::strChnid(); }
  std::string DeviceId() override { return SDKGameCenter::uuid(); }
  void AssignChannelId(std::string& out) override { out.assign(GameGate::strChnid()); }
  void AssignDeviceId(std::string& out) override { SDKGameCenter::AssignUuid(out); }
  std::string Country() override { return GameLanguageIP::GetCountryFromSystem(); }
  std::string SystemLanguage() override { return std::string(GameLanguageIP::sysLanguage()); }
  void LogAds(int adsType) override { GameGate::sharedInstance()->LogAds(adsType); }
  // Follows the chain from the heroine to her in-game data and on to the tallies. Outside a run a
  // link may be missing, and the answer is then a default Loot instead of a crash. Chests are
  // counted, not listed: 120 coins, 3 diamonds and two entries in trophyTreasureChest give {120,
  // 3, 2}.
  Loot RunLoot() override {
    const Player* heroine = Player::sharedPlayer();
    if (heroine == nullptr || heroine->ingamedatamanager == nullptr) return {};
    const TemporarySavePointDataManager* tallies = heroine->ingamedatamanager->temporarySavePointDataManager;
    if (tallies == nullptr) return {};
    // Taken once into a local, so that the three numbers come from the same tally.
    const TrophyData loot = tallies->GetFinalTrophyData();
    return {loot.coinCount, loot.diamondCount, static_cast<int>(loot.trophyTreasureChest.size())};
  }
  int CompletedDailyMissions() override {
    return ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetUserCompleteDailyMissionCount();
  }
  // Each of the four ids reads a counter of its own. The match is exact, so "Nurse1" or "nurse5"
  // gives 0, the same answer as for a pill the player has none of.
  int NursePills(std::string_view pillId) override {
    ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
    if (pillId == "nurse1") return user->GetNurseLanYaoCount();
    if (pillId == "nurse2") return user->GetNurseHongYaoCount();
    if (pillId == "nurse3") return user->GetNurseJinYaoCount();
    if (pillId == "nurse4") return user->GetNurseLanHongCount();
    return 0;
  }
  // Gives the account's secret first and its password second, leaving out an empty one, so the
  // list has between zero and two entries. A caller must not read a meaning into the position:
  // with only a password set, the password is at index 0.
  std::vector<std::string> Secrets() override {
    std::vector<std::string> secrets;
    // The loop variable is a copy, because the elements of an initializer list are const. The move
    // below takes from that copy and leaves the account's own strings alone.
    for (std::string secret : {AccountCredentials::Secret(), AccountCredentials::Password()}) {
      if (!secret.empty()) secrets.push_back(std::move(secret));
    }
    return secrets;
  }
};

// Entries come in two kinds. MakeServiceCreator describes a service that belongs to the locator
// and is made anew after the locator is destroyed, as the weapon service is. A plain lambda looks
// up an object that lives elsewhere, such as the store, and gives the same one after a rebuild.
// Moving a service from one kind to the other changes what survives a rebuild.
ZorvServiceCreators ZorvCreators() {
  ZorvServiceCreators c;
  // The set-up function receives the concrete class, so InitThiefMonsterInfo need not be part of
  // the interface. It runs on the new object, and those who ask the locator get the service with
  // its table already loaded. The other entries with a set-up function work the same way.
  c.thiefMonsterInfoService = MakeServiceCreator<ThiefMonsterInfoServiceImpl, ThiefMonsterInfoService>(
      [](ThiefMonsterInfoServiceImpl& service) { service.InitThiefMonsterInfo(); });
  c.magicMonsterInfoService = MakeServiceCreator<MagicMonsterInfoServiceImpl, MagicMonsterInfoService>(
      [](MagicMonsterInfoServiceImpl& service) { service.InitMagicMonsterInfo(); });
  c.weaponService =
      MakeServiceCreator<WeaponServiceImpl, WeaponService>([](WeaponServiceImpl& service) { service.InitData(); });
  c.roleService = MakeServiceCreator<ZorvRoleServiceImpl, RoleService>();
  c.blindBoxService = MakeServiceCreator<BlindBoxServiceImpl, BlindBoxService>(
      [](BlindBoxServiceImpl& service) { service.InitBlindBoxService(); });
  // The summer service reads its tables as it is made.
  c.summerService = MakeServiceCreator<SummerServiceImpl, SummerService>();
  c.characterService = MakeServiceCreator<ZorvCharacterServiceImpl, ZorvCharacterService>(
      [](ZorvCharacterServiceImpl& service) { service.InitCharacterData(); });
  c.playerService = MakeServiceCreator<ZorvPlayerServiceImpl, ZorvPlayerService>();
  c.equipmentService = MakeServiceCreator<EquipmentServiceImpl, EquipmentService>(
      [](EquipmentServiceImpl& service) { service.InitEquipments(); });
  c.hairService =
      MakeServiceCreator<HairServiceImpl, HairService>([](HairServiceImpl& service) { service.InitHairData(); });
  c.levelManager = MakeServiceCreator<LevelManagerImpl, LevelManager>();
  c.levelDataService = MakeServiceCreator<BytesLevelDataImpl, LevelMapDataService>();
  c.levelMapSelector = MakeServiceCreator<LevelMapSelectorImpl, LevelMapSelector>();
  c.levelMapConfiguration = MakeServiceCreator<LevelMapConfigurationImpl, LevelMapConfiguration>();
  c.toolService = MakeServiceCreator<ZorvToolServiceImpl, ZorvToolService>();
  c.feverLevelManager = MakeServiceCreator<FeverLevelManagerImpl, FeverLevelManager>();
  c.skillService = MakeServiceCreator<SkillService, ISkillService>();
  c.zorvUserService = MakeServiceCreator<ZorvUserService, IZorvUserService>();
  // The guide data is built inside the set-up function, so it is gathered when the guide service
  // is made and not when the game is composed. The temporary lives until InitializeGuide has
  // returned. The empty second argument leaves the list of ignored inputs empty.
  c.newbieGuideService = MakeServiceCreator<NewbieGuideService, INewbieGuideService>(
      [](NewbieGuideService& service) { service.InitializeGuide(InitializeGuideServiceData().guideDatas, {}); });
  c.functionOpenService = MakeServiceCreator<UnlockFunctionImpl, UnlockFunctionService>(
      [](UnlockFunctionImpl& service) { service.IniteData(); });
  c.gameModeService = MakeServiceCreator<GameModeService, IGameModeService>();
  c.timeService = MakeServiceCreator<TimeService, ITimeService>();
  c.gameDataLocal = [] { return GameDataLocalImpl::SharedGameDataLocal(); };
  c.zorvUserInfoService = [] { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); };
  // The purse is the user info service seen through another interface. This entry and the one
  // above answer with the same object, so what is spent through the purse shows in the user info
  // at once.
  c.purse = []() -> Purse* { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); };
  c.gateway = [] { return GameGate::sharedInstance(); };
  c.accountClient = [] { return ZorvHttpClien::SharedZorvHttpClien(); };
  // The static is made at the first call and kept until the process ends, so a rebuilt locator
  // gets the same object again. The next two entries follow the same pattern.
  c.deviceCommands = [] {
    static PluginCommands commands;
    return &commands;
  };
  c.realNameChecks = [] {
    static RealNameChannelChecks checks;
    return &checks;
  };
  c.paymentDeliveries = [] {
    static PaymentDeliveryService deliveries;
    return &deliveries;
  };
  c.buttonStrategyService = [] { return MyButtonStrategyService::SharedButtonStrategyService(); };
  c.rewardService = [] { return ZorvRewardServiceImpl::SharedZorvRewardService(); };
  c.eventService = [] { return ZorvEventServiceImpl::SharedZorvEventService(); };
  c.signInService = MakeServiceCreator<ZorvSignInServiceImpl, ZorvSignInService>(
      [](ZorvSignInServiceImpl& service) { service.LoadSignInPrize(); });
  c.dailyTaskService = [] { return ZorvDailyTaskServiceImpl::SharedDailyTaskService(); };
  c.taskTreeService = [] { return TaskTreeService::ShareTaskTreeService(); };
  c.battlePassService = [] { return BattlePassService::InstanceBattlePassService(); };
  c.pushNotificationService = [] { return ZorvPushNotificationService::SharedZorvPushNotificationService(); };
  c.messageService = [] { return ZorvMessageServiceImpl::SharedZorvMessageService(); };
  // Mail belongs to the locator, unlike the message service above, which is looked up. After a
  // rebuild the locator makes a new mail service but finds the old message service.
  c.mailService = MakeServiceCreator<ZorvMailServiceImpl, ZorvMailService>();
  c.revealPage = MakeServiceCreator<RevealPageImpl, RevealPage>();
  c.sceneLoader = []() -> SceneLoader* {
    static MgrLoadSceneLoader loader;
    return &loader;
  };
  c.staminaService = []() -> StaminaService* {
    static GirlPowerStamina stamina;
    return &stamina;
  };
  c.screenRecorder = []() -> ScreenRecorder* { return IOSHelper::shareInstance(); };
  c.adverts = []() -> Adverts* { return SDKADTotalManager::sharedInstance(); };
  // The accessor returns a reference, so its address is taken here and the lookup cannot answer
  // null. A null would make the locator fall back on its least form of the store.
  c.store = []() -> Store* { return &ZorvBillingService::SharedZorvBillingService(); };
  c.accountPages = []() -> AccountPages* {
    static SettingsAndSignUpPages pages;  // holds nothing: it finds the pages in the scene on each call
    return &pages;
  };
  c.gameLevelModeStatisticsService = []() -> GameLevelModeStatisticsService* {
    return GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
  };
  // The object comes from LoadAsset and not from a constructor, so the creator is written out by
  // hand instead of through MakeServiceCreator. Its second member stays null.
  c.marketData = ServiceCreator<Market_Data>{[] { return SeasonMarketData::LoadAsset(); }, nullptr};
  // Stored as a function and not as a value, so that a test group chosen after composition still
  // counts. The level colour below is handed over in the same way.
  c.isTestFirstGoldCity = [] { return SDKTouTiaoTongJi::GetisTestFirstGoldCity(); };
  c.testLeverlColor = [] { return SDKTouTiaoTongJi::TestLevelColor(); };
  return c;
}

// Fills the second locator's table. Some classes stand in both tables, and each locator then makes
// an object of its own: the level manager of one is not the level manager of the other, and what
// is set on one does not show on the other. Code has to stay with one locator for such a service.
ServiceFactoryCreators OlderCreators() {
  ServiceFactoryCreators c;
  c.taskService = [] { return TaskService::SharedTaskService(); };
  // The task service lives outside the locator, so discarding the locator would not touch it. This
  // function gives the locator a way to have it reset.
  c.resetTaskService = [] { TaskService::ResetTaskService(); };
  c.operrateService = MakeServiceCreator<OperrateService, IoperrateService>();
  c.skillService = MakeServiceCreator<SkillService, ISkillService>();
  c.levelManager = MakeServiceCreator<LevelManagerImpl, LevelManager>();
  // Returns a unique_ptr, so whoever calls this creator owns the new UserService, unlike the
  // shared task service above.
  c.userService = [] { return std::make_unique<UserService>(); };
  c.levelMapSelector = MakeServiceCreator<LevelMapSelectorImpl, LevelMapSelector>();
  c.levelMapConfiguration = MakeServiceCreator<LevelMapConfigurationImpl, LevelMapConfiguration>();
  c.levelDataService = MakeServiceCreator<BytesLevelDataImpl, LevelMapDataService>();
  c.gameModeService = MakeServiceCreator<GameModeService, IGameModeService>();
  c.timeService = MakeServiceCreator<TimeService, ITimeService>();
  return c;
}

// WarmRunScenePages: the run scene's pages made ready before the run, so that no frame of it
// builds one (PreloadNeighbours::WarmRunScene).
void WarmRunScenePages() {
  // The scene's own HUD only: instance() would add one to a scene without it.
  if (auto* hud = engine::Object::FindObjectOfType<VwCtrls4Battle>()) {
    // Stands first because the checks below skip a part that is missing and do not make it. A part
    // that this call sets up has to be there before they look.
    hud->PauseAndRebirthPage();
    if (hud->dialogRebirth) hud->dialogRebirth->Prepare();
    if (hud->partEnegy) hud->partEnegy->PrepareEffects();
    // The combo banner and the trophy counters first show mid-run; their texts and notice
    // registrations are made now. A hidden view receives no notice, so nothing reaches them early.
    if (hud->partBattleCombo) hud->partBattleCombo->OnReady();
    if (hud->partBattleTrophy) hud->partBattleTrophy->OnReady();
    // So are the score part's (the climb timer beside it, room for the pop-ups flying to it),
    // which first shows as the run starts.
    if (hud->partBattleScore) hud->partBattleScore->OnReady();
    // The settlement shows at a run's end: its set-up is made now, and its panels' room.
    if (ViewBase* settlement = hud->dialogSettleMent.Get()) {
      // The set-up goes before the reserve, so that whatever it adds below the settlement is
      // already there when room is made for the panels.
      settlement->OnReady();
      engine::Panel::ReserveBelow(*settlement->gameObject());
    }
  }
  // The tools page before the run shows as the run starts: its set-up is made now.
  if (auto* tools = engine::Object::FindObjectOfType<VwDialogs4ToolActivePage>(true)) tools->OnReady();
  // The result page's and the dialogs' layout components read their tables when they first start,
  // mid-run; read once a process, they are read here.
  for (const layout::TableOf& table : layout::EveryTable()) (void)layout::LayoutTable::Load(table.component, table.names);
}

// AddPaidGoodsSellers: every page folder that sells for real money hands its deliveries to the
// purchase road, which runs them before any page hears of a payment.
void AddPaidGoodsSellers() {
  // Each line hands over the address of a function and does not call it, so no delivery is
  // registered yet at this point. A second composition passes the same names with the same
  // functions. A new folder that sells for real money needs a line of its own here.
  PaymentDelivery::AddSeller("shop", &ShopDeliveries::Register);
  PaymentDelivery::AddSeller("blind box", &BlindBoxSaleDeliveries::Register);
  PaymentDelivery::AddSeller("seasonal shop", &SeasonalShopRules::RegisterDeliveries);
  PaymentDelivery::AddSeller("paid revive", &VwDialogs4BattleRebrith::RegisterDelivery);
  PaymentDelivery::AddSeller("weapon sale", &WeaponUiController::RegisterDelivery);
  PaymentDelivery::AddSeller("skins", &skinpurchase::RegisterDelivery);
  PaymentDelivery::AddSeller("dark-mode joins", &DarkJoins::RegisterDelivery);
  PaymentDelivery::AddSeller("event tickets", &EventPurchases::RegisterDelivery);
  PaymentDelivery::AddSeller("battle pass", &BattlePassBuyWindow::RegisterDelivery);
  PaymentDelivery::AddSeller("function goods", &ZorvMarketSale::RegisterDeliveries);
  PaymentDelivery::AddSeller("VIP card", &ZorvMarketVipCardItem::RegisterDelivery);
}

}  // namespace

// The locator tables go in before all else, so that a later step or hook that asks a locator finds
// the game's own services. With a creator missing, the locator would answer with a least form
// instead.
void ComposeGameServices() {
  ZorvServiceFactory::SetServiceCreators(ZorvCreators());
  ServiceFactory::SetServiceCreators(OlderCreators());
  // Takes a function and not an object, so the server clock is not looked up until somebody needs
  // the time.
  ZorvServerTimeService::SetShared([] { return ZorvServerTimeServiceImpl::SharedZorvServerTimeService(); });
  // The interface takes ownership of the adapter. Composing again passes in a new one, so no
  // caller should hold on to the old pointer.
  IHeroineState::Install(std::make_unique<SceneHeroineState>());
  IPoolNeighbours::Install(std::make_unique<GamePoolNeighbours>());
  AddPaidGoodsSellers();
  // Two warmers are handed over and neither runs here: the first prepares the run scene, the
  // second the result page. Where there is no result page, the second does nothing.
  PreloadNeighbours::UsePageWarmers(&WarmRunScenePages, [] {
    // The scene's own page only, as with the HUD.
    if (auto* page = engine::Object::FindObjectOfType<ResultPage>()) page->Prebuild();
  });
  // The first function reads the instance pointer at each call, so a page that comes or goes after
  // composition is noticed. The second builds the page from its template and reports only whether
  // that worked.
  LaunchScreenPage::Use([]() -> LaunchScreenPage* { return DownLoadAssetUiManager::instance; },
                        [] { return UiPages::Load(DownLoadAssetUiManager::kTemplate, nullptr) != nullptr; });
  InstallOutfitNeighbourAnswers();
  GameServerNeighbours::Use(std::make_unique<GameServerLink>());
  // The launch makes these subscriptions too (once a process); a program that never launches
  // still pauses the sound for an advert and counts its views.
  SDKADTotalManager::Init();
  // Searches the scene instead of calling VwCtrls4Battle::instance(), which would add a HUD and so
  // make the answer true just by asking.
  RunNeighbours::SetBattleHudRoutesDeaths([] { return engine::Object::FindObjectOfType<VwCtrls4Battle>() != nullptr; });
  RunNeighbours::SetResultPageSettles([] { return ResultPage::instance() != nullptr; });
  // Copies the views into strings for the one-entry parameter list: ("open", "page", "skins") is
  // logged as event open with page = skins. The closing false marks it as an event without a
  // duration.
  UiNeighbours::UseAnalyticsEvent([](std::string_view event, std::string_view key, std::string_view value) {
    FlurryAgent::logEvent(event, {{std::string(key), std::string(value)}}, false);
  });
  UiNeighbours::UseHomePlayerCheck([] { return UiPlayer::sharedPlayer() != nullptr; });
  UiNeighbours::UseChannelAccountChoice([](bool useLogin) {
    MsdkService* msdk = MsdkService::SharedMsdkService();
    useLogin ? msdk->DiffAccount_UseLogin() : msdk->DiffAccount_UseLocal();
  });
  // Reads the counter at each call; passing the number itself would freeze it at its value during
  // composition.
  SceneHeroineState::UseFeverTimes([] { return FeverModeManager::fevertimes; });
  AnalyticsNeighbours::Use(std::make_unique<GameAnalyticsNeighbours>());
  SimulatedJavaSide::InstallUnlessPresent();
  StatisticsNeighbours::UseAnalytics({[](std::string_view token) { SDKADJust::SharedInstance()->LogEvent(token); },
                                      [](std::string_view name, int value) { FlurryStatisticsGame::ReportValue(name, value); }});
  StatisticsNeighbours::UseChannelAccount(
      {[] { return XiaoMiSDKManager::GetisRealNameVerifie(); }, [] { return XiaoMiSDKManager::GetisAdult(); }});
  // The price is asked from the store at each call, through the locator, and the cast drops any
  // fraction: 6.99 would be passed on as 6.
  MetaTables::UseLiveShopNeighbours(
      {[](std::string_view product) { return static_cast<int>(Factory()->GetStore()->GetPriceNumber(product)); },
       [] { return VwParts4FreeCoins::GetCanFreeCoin(); }});
  // Every gameplay stream is made now, as it would be at its first draw (from the same seed), so
  // that a first draw in the middle of a run makes nothing.
  for (engine::RandomStreamName stream : RandomStreams::kAll) (void)engine::Random::Stream(stream);
}
