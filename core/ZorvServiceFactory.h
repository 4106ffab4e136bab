// ZorvServiceFactory: the service locator. Callers take the locator from its shared accessor and
// ask it for a service by one getter per service.
//
// The locator lives on the persistent object "Default ZorvServiceFactory". Made, it starts the
// audio service, the statistics store, the local game data and the two monster-information
// services, in that order; the other services it owns are made on their first request and kept.
// Shared services (their own persistent objects) are only forwarded, so a call always reaches the
// live instance. DestoryServiceFactory drops the locator with every service it owns (the next
// request builds a fresh one, whose services read the save store anew); shared services stay.
// The locator also carries the program's feature switches: fixed values that other code reads
// to choose a behaviour; only testSuitSalePrice changes, by the A/B set-up (SDKTouTiaoTongJi).
//
// The locator hands out interfaces declared in core/ and knows none of the game's classes: the
// composition root (ComposeGameServices in startup/ServiceComposition.h) installs one creator per
// service with SetServiceCreators, before anything asks. Creation stays lazy and in the same
// order; installing only tells the locator how. Asking for a service (or for Init, or for a
// derived switch that the analytics answer) before that is a programmer error: a start-up path
// forgot to compose. It is not papered over with a stand-in that would quietly write the save
// under another name or play a run without levels: the locator logs an error line naming the
// getter and stops the program (in every build type).
//
// Example:
//   ComposeGameServices();                                          // once, at start-up
//   ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
//   WeaponService* weapons = factory->GetWeaponService();          // made and loaded once
//   GameStatisticsService* stats = factory->GetGameStatisticsService();
//   if (factory->testSuitSalePrice == "price_low") UsePrimaryProductId();
//   ZorvServiceFactory::DestoryServiceFactory();                   // after a cloud save is loaded
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/OwnedService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AudioService;
class GameStatisticsService;
class GameDataLocal;
class ThiefMonsterInfoService;
class MagicMonsterInfoService;
class WeaponService;
class LevelManager;
class LevelMapDataService;
class LevelMapSelector;
class LevelMapConfiguration;
class IZorvUserService;
class ZorvGameDataService;
class DownLoadServer;
class INewbieGuideService;
class UnlockFunctionService;
class RoleService;
class ITimeService;
class FeverLevelManager;
class IGameModeService;
class EquipmentService;
class ZorvToolService;
class ISkillService;
class ZorvPlayerService;
class ZorvSignInService;
class ZorvDailyTaskService;
class ITaskTreeService;
class IBattlePassService;
class IPushNotificationService;
class HairService;
class ZorvCharacterService;
class BlindBoxService;
class SummerService;
class IMyButtonStrategyService;
class ZorvUserInfoService;
class Purse;
class GateConfiguration;
class Gateway;
class PaymentDeliveries;
class AccountClient;
class RealNameChecks;
class DeviceCommands;
class ZorvEventService;
class ZorvRewardService;
class ZorvMessageService;
class ZorvMailService;
class Market_Data;
class RevealPage;
class SceneLoader;
class ScreenRecorder;
class StaminaService;
class Adverts;
class Store;
class AccountPages;
class GameLevelModeStatisticsService;

// ZorvServiceCreators: what the composition root tells the locator. Owned services get a creator
// (made on first request, as before); shared services of the game folders, which live on their
// own objects, get their accessor; two derived switches get the analytics routine that answers.
struct ZorvServiceCreators {
  ServiceCreator<ThiefMonsterInfoService> thiefMonsterInfoService;
  ServiceCreator<MagicMonsterInfoService> magicMonsterInfoService;
  ServiceCreator<WeaponService> weaponService;
  ServiceCreator<LevelManager> levelManager;
  ServiceCreator<LevelMapDataService> levelDataService;
  ServiceCreator<LevelMapSelector> levelMapSelector;
  ServiceCreator<LevelMapConfiguration> levelMapConfiguration;
  ServiceCreator<IZorvUserService> zorvUserService;
  ServiceCreator<INewbieGuideService> newbieGuideService;
  ServiceCreator<UnlockFunctionService> functionOpenService;
  ServiceCreator<IGameModeService> gameModeService;
  ServiceCreator<ITimeService> timeService;
  ServiceCreator<ZorvToolService> toolService;
  ServiceCreator<ISkillService> skillService;
  ServiceCreator<ZorvSignInService> signInService;
  std::function<GameDataLocal*()> gameDataLocal;
  // zorvUserInfoService: the user record of the current scene; gateway: the gateway, which holds
  // the remote configuration too.
  std::function<ZorvUserInfoService*()> zorvUserInfoService;
  // purse: the one door of coins and diamonds (the user record of the current scene).
  std::function<Purse*()> purse;
  std::function<Gateway*()> gateway;
  // paymentDeliveries: what the purchase road delivers for each paid product.
  std::function<PaymentDeliveries*()> paymentDeliveries;
  // accountClient: the account client the account pages ask (on its own persistent object).
  std::function<AccountClient*()> accountClient;
  // realNameChecks: the store channels' real-name queries.
  std::function<RealNameChecks*()> realNameChecks;
  // deviceCommands: the device plug-in's command channel.
  std::function<DeviceCommands*()> deviceCommands;
  std::function<IMyButtonStrategyService*()> buttonStrategyService;
  std::function<bool()> isTestFirstGoldCity;
  std::function<std::string()> testLeverlColor;
  // Services the composed game installs and a program that composes less may leave empty: the
  // getter then makes (or forwards to) the least form its interface or
  // core/services/LeastFormServices.h declares. The locator runs their set-up steps itself.
  ServiceCreator<RoleService> roleService;
  ServiceCreator<FeverLevelManager> feverLevelManager;
  ServiceCreator<EquipmentService> equipmentService;
  ServiceCreator<ZorvPlayerService> playerService;
  ServiceCreator<HairService> hairService;
  ServiceCreator<ZorvCharacterService> characterService;
  ServiceCreator<BlindBoxService> blindBoxService;
  ServiceCreator<SummerService> summerService;
  ServiceCreator<Market_Data> marketData;
  std::function<ZorvEventService*()> eventService;
  std::function<ZorvRewardService*()> rewardService;
  // The progress services, each on its own persistent object.
  std::function<ZorvDailyTaskService*()> dailyTaskService;
  std::function<ITaskTreeService*()> taskTreeService;
  std::function<IBattlePassService*()> battlePassService;
  std::function<ZorvMessageService*()> messageService;
  // The local reminders and the rating flags, on their own persistent object.
  std::function<IPushNotificationService*()> pushNotificationService;
  ServiceCreator<ZorvMailService> mailService;
  // The run's reach into the pages and the device: the reveal page as a player sees it, the scene
  // loader, the stamina a play request spends, and the device's screen recorder (where it stands).
  // The last three hold no state of their own, so they are looked up on every request and a test
  // swaps one in with SetServiceCreators at any time.
  ServiceCreator<RevealPage> revealPage;
  std::function<SceneLoader*()> sceneLoader;
  std::function<StaminaService*()> staminaService;
  std::function<ScreenRecorder*()> screenRecorder;
  // The services that live on persistent objects of their own and so outlive a rebuilt locator:
  // the adverts, the store and the challenge ladders' progress (whose run flags live for the
  // process). Looked up on every request; empty, or answering none, the getter hands the least
  // form its interface declares.
  std::function<Adverts*()> adverts;
  std::function<Store*()> store;
  std::function<GameLevelModeStatisticsService*()> gameLevelModeStatisticsService;
  // The pages the account servlets drive (settings, sign-up, reward page), which hold no state:
  // found in the scene on each call.
  std::function<AccountPages*()> accountPages;
};

class ZorvServiceFactory : public engine::ComponentOf<ZorvServiceFactory> {
 public:
  ZorvServiceFactory();
  ZorvServiceFactory(const ZorvServiceFactory& other);
  ~ZorvServiceFactory() override;

  // SharedZorvServiceFactory: the locator; made (and started by Init) when there is none alive.
  static ZorvServiceFactory* SharedZorvServiceFactory();
  // DestoryServiceFactory: destroys the locator's object (at the end of the frame) and forgets it;
  // the next request builds a new locator at once.
  static void DestoryServiceFactory();
  // Init: the start-up step; each step makes its service only when it does not exist yet.
  void Init();

  // SetServiceCreators: installs how the game's services are made (see the file comment). Later
  // calls replace the creators; services made already are kept. nullopt forgets them, leaving the
  // locator as it is before start-up. Returns what was installed before.
  static std::optional<ZorvServiceCreators> SetServiceCreators(std::optional<ZorvServiceCreators> creators);
  // IsComposed: creators are installed.
  static bool IsComposed();

  bool GetIsCreateRealRoad() const { return isCreateRealRoad; }

  AudioService* GetAudioService();
  GameStatisticsService* GetGameStatisticsService();
  GameDataLocal* GetGameDataLocal();
  ThiefMonsterInfoService* GetThiefMonsterInfoService();
  MagicMonsterInfoService* GetMagicMonsterInfoService();
  WeaponService* GetWeaponService();
  LevelManager* GetLevelManager();
  LevelMapDataService* GetLevelMapDataService();
  LevelMapSelector* GetLevelMapSelector();
  LevelMapConfiguration* GetLevelMapConfiguration();
  IZorvUserService* GetZorvUserService();
  // Forwarded on every call to the shared instances, which own themselves.
  ZorvGameDataService* GetZorvGameDataService();
  DownLoadServer* GetDownLoadServer();
  INewbieGuideService* GetNewbieGuideService();
  UnlockFunctionService* GetFunctionOpenService();
  RoleService* GetZorvRoleService();
  ITimeService* GetTimeService();
  FeverLevelManager* GetFeverLevelManager();
  IGameModeService* GetGameModeService();
  EquipmentService* GetEquipmentService();
  ZorvToolService* GetToolService();
  ISkillService* GetSkillService();
  ZorvPlayerService* GetZorvPlayerService();
  ZorvSignInService* GetZorvSignInService();
  HairService* GetHairService();
  ZorvCharacterService* GetZorvCharacterData();
  BlindBoxService* GetBlindBoxService();
  SummerService* GetSummerService();
  IMyButtonStrategyService* GetButtonStrategyService();
  ZorvUserInfoService* GetZorvUserInfoService();
  // GetPurse: every spend and grant of coins and diamonds (core/services/Purse.h).
  Purse* GetPurse();
  // GetGateway: the gateway (null while none is installed); GetGateConfiguration: its remote
  // configuration.
  Gateway* GetGateway();
  // GetPaymentDeliveries: the purchase road's deliveries (null while none is installed).
  PaymentDeliveries* GetPaymentDeliveries();
  // GetAccountClient: the account client (null while none is installed).
  AccountClient* GetAccountClient();
  // GetRealNameChecks: the store channels' real-name queries (null while none is installed).
  RealNameChecks* GetRealNameChecks();
  // GetDeviceCommands: the device plug-in's command channel (null while none is installed).
  DeviceCommands* GetDeviceCommands();
  GateConfiguration* GetGateConfiguration();
  ZorvEventService* GetZorvEventService();
  ZorvRewardService* GetZorvRewardService();
  ZorvMessageService* GetZorvMessageService();
  // GetZorvMailService: the system mails (made on first request; nothing else makes it).
  ZorvMailService* GetZorvMailService();
  ZorvDailyTaskService* GetDailyTaskService();
  ITaskTreeService* GetTaskTreeService();
  IBattlePassService* GetBattlePassService();
  IPushNotificationService* GetPushNotificationService();
  // MarketData: the shop's data asset, loaded (and its Init run) on first read.
  Market_Data* MarketData();
  // GetRevealPage, GetSceneLoader, GetStaminaService: made on first request. GetScreenRecorder:
  // the device's recorder, null while none stands. Each is null when the installed creators have
  // none (a test that composed less).
  RevealPage* GetRevealPage();
  SceneLoader* GetSceneLoader();
  StaminaService* GetStaminaService();
  ScreenRecorder* GetScreenRecorder();
  // GetAdverts: the game's adverts (never null; the least form without them).
  Adverts* GetAdverts();
  // GetStore: the game's store (never null; the least form without it).
  Store* GetStore();
  // GetAccountPages: the pages the account servlets drive (never null; without them the
  // interface's own answers: no page, nothing shown).
  AccountPages* GetAccountPages();
  // GetGameLevelModeStatisticsService: the dark-mode and gold-city progress (never null; without
  // it, the least form: no ladder run, every level locked).
  GameLevelModeStatisticsService* GetGameLevelModeStatisticsService();

  // Feature switches. Fixed ones are never changed by anything; code reading them builds only
  // the branch of the value given here.
  bool isUsedByteData = true;
  bool isCreateRealRoad = false;
  bool isGuideIntroduction = true;
  bool isDownLoadAsset = false;
  bool useNewLevelMapRule = true;
  bool testEventPartical = false;
  bool ZiDongPao = false;
  bool isSkipYinsi = false;
  bool isTestLaterFever = false;
  int GuideModel = 1;
  bool isSkipLimitBattleTime = false;
  int LevelGuideFeverLevel = 6;
  bool isTestGoldCity = false;
  bool IsNewTaskSystemVerson = false;
  // testSuitSalePrice: "price_low" until the A/B set-up runs, then "price_high".
  std::string testSuitSalePrice = "price_low";
  std::string testWeaponSalePrice = "fire_30";
  std::string testNeedHaveFeverGuideLevel = "0";
  bool isTestNewTVRI = false;

  static constexpr std::string_view marketData_Path = "Market/Market_Data";

  // Derived switches.
  bool isCheckVersion() const;
  bool isTestFirstGoldCity() const;
  // feverlevelName: a view of a constant; asked at every level's end, so it copies nothing.
  std::string_view feverlevelName() const { return isTestLaterFever ? "lv_preLevel_fever_3" : "lv_preLevel_fever_2"; }
  std::string testLeverlColor() const;

 private:
  GameStatisticsService* gameStatisticsServiceInstance = nullptr;
  GameDataLocal* GameDataLocalInstance = nullptr;
  OwnedService<ThiefMonsterInfoService> thiefMonsterInfoService;
  OwnedService<MagicMonsterInfoService> magicMonsterInfoService;
  OwnedService<WeaponService> weaponServiceInstance;
  OwnedService<LevelManager> levelManager;
  OwnedService<LevelMapDataService> levelDataService;
  OwnedService<LevelMapSelector> levelMapSelector;
  OwnedService<LevelMapConfiguration> levelMapConfiguration;
  OwnedService<IZorvUserService> zorvUserServiceInstance;
  OwnedService<INewbieGuideService> newbieGuideService;
  OwnedService<UnlockFunctionService> functionOpenService;
  OwnedService<RoleService> roleService;
  OwnedService<ITimeService> timeServiceInstance;
  OwnedService<FeverLevelManager> feverLevelManager;
  OwnedService<IGameModeService> gameModeServiceInstance;
  OwnedService<EquipmentService> equipmentServiceInstance;
  OwnedService<ZorvToolService> zorvToolService;
  OwnedService<ISkillService> skillServerInstance;
  OwnedService<ZorvPlayerService> zorvPlayerService;
  OwnedService<ZorvSignInService> zorvSignInService;
  OwnedService<ZorvMailService> zorvMailService;
  OwnedService<HairService> hairService;
  OwnedService<ZorvCharacterService> zorvCharacterData;
  OwnedService<BlindBoxService> blindBoxService;
  OwnedService<SummerService> summerService;
  OwnedService<Market_Data> _marketData;
  OwnedService<RevealPage> revealPage;
};

// Factory: the locator, as the game's files reach it.
inline ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
