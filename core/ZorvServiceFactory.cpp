/*
 * Builds one persistent locator on demand and answers requests for services from creators
 * installed beforehand. Requests take one of three paths: an owned service is made once and kept
 * in the locator, a shared one is looked up again on each call, and some fall back to a least form
 * so that the caller gets no null. The creators are kept apart from the locator, so destroying it
 * loses the owned services but not the knowledge of how to make them. Creators must be installed
 * before the first request, since building the locator runs Init, which needs them.
 */
#include "core/ZorvServiceFactory.h"

#include "core/services/Gateway.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RealNameChecks.h"

#include <utility>

#include "core/AppConstant.h"
#include "core/ZorvAudioService.h"
#include "core/services/AccountClient.h"
#include "core/services/Adverts.h"
#include "core/services/DeviceCommands.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/IGameModeService.h"
#include "core/services/GateConfiguration.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/IZorvUserService.h"
#include "core/services/LevelManager.h"
#include "core/services/LevelMapConfiguration.h"
#include "core/services/LevelMapDataService.h"
#include "core/services/ISkillService.h"
#include "core/services/BlindBoxService.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/LeastFormServices.h"
#include "core/services/RoleService.h"
#include "core/services/SummerService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/ZorvMailService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/LevelMapSelector.h"
#include "core/services/RevealPage.h"
#include "core/services/SceneLoader.h"
#include "core/services/ScreenRecorder.h"
#include "core/services/StaminaService.h"
#include "core/services/Store.h"
#include "core/services/AccountPages.h"
#include "core/services/MagicMonsterInfoService.h"
#include "core/services/ThiefMonsterInfoService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/scene/GameObject.h"

namespace {

// The locator now in use. `_gobj` alone decides whether there is one; `_zorvServiceFactory` is
// read only after that test succeeds.
struct Current {
  engine::Ref<ZorvServiceFactory> _zorvServiceFactory;
  engine::Ref<engine::GameObject> _gobj;
};

Current& Shared() {
  static Current current;
  return current;
}

// Process-wide rather than a member, so the creators survive DestoryServiceFactory and serve the
// next locator.
std::optional<ZorvServiceCreators>& InstalledZorvCreators() {
  static std::optional<ZorvServiceCreators> creators;
  return creators;
}

// The check that creators are installed; `asked` names the getter for the error line. The result
// refers into the installed set, which SetServiceCreators replaces, so use it at once and do not
// store it.
const ZorvServiceCreators& ZorvCreators(std::string_view asked) {
  return ComposedCreators(InstalledZorvCreators(), "ZorvServiceFactory", asked);
}

// LookedUp: what a lookup answers, or none when nothing is installed for it.
template <class Interface>
Interface* LookedUp(const std::function<Interface*()>& lookup) {
  // Null has two sources here, an empty lookup and a lookup that finds nothing, and the caller
  // cannot tell them apart.
  return lookup ? lookup() : nullptr;
}
}  // namespace

ZorvServiceFactory::ZorvServiceFactory() = default;
// A copy takes the switches; the services it owns it makes anew.
ZorvServiceFactory::ZorvServiceFactory(const ZorvServiceFactory& other) = default;
// The owned services go with the locator. The statistics store and the local game data are held as
// plain pointers, so they are not deleted here.
ZorvServiceFactory::~ZorvServiceFactory() = default;

std::optional<ZorvServiceCreators> ZorvServiceFactory::SetServiceCreators(
    std::optional<ZorvServiceCreators> creators) {
  // Hands back the old set so that a test can put it back later. After a swap, looked-up services
  // follow the new creators on the next call, while an owned service already made stays as it is.
  return std::exchange(InstalledZorvCreators(), std::move(creators));
}

// Asks the optional directly instead of going through ZorvCreators, so it can be called before
// composition without stopping the program.
bool ZorvServiceFactory::IsComposed() { return InstalledZorvCreators().has_value(); }

// Both references are stored before Init runs. A service started by Init that asks for the locator
// therefore gets this one, instead of finding none and building a second.
ZorvServiceFactory* ZorvServiceFactory::SharedZorvServiceFactory() {
  Current& current = Shared();
  if (current._gobj) return current._zorvServiceFactory.Get();
  engine::GameObject* object = engine::GameObject::Create("Default ZorvServiceFactory");
  current._gobj = object;
  ZorvServiceFactory* factory = object->AddComponent<ZorvServiceFactory>();
  current._zorvServiceFactory = factory;
  // Keeps the object across scene loads; otherwise each new scene would cost the owned services
  // and whatever they hold in memory.
  engine::Object::DontDestroyOnLoad(object);
  factory->Init();
  return factory;
}

void ZorvServiceFactory::DestoryServiceFactory() {
  Current& current = Shared();
  // Like any destroy, the object goes at the end of the frame; the next request does not wait.
  if (current._gobj) engine::Object::Destroy(current._gobj.Get());
  // Cleared at once so that the next request builds a new locator in the same frame. Until the
  // frame ends the old object still exists beside it, so callers must fetch services again rather
  // than keep pointers from the old one.
  current._gobj.Reset();
}

void ZorvServiceFactory::Init() {
  // Checked first, so an uncomposed start-up stops before it has made half the services.
  const ZorvServiceCreators& creators = ZorvCreators("Init");
  (void)ZorvAudioService::getAudioService();
  // The null tests let Init run again without replacing what it already holds.
  if (gameStatisticsServiceInstance == nullptr) {
    gameStatisticsServiceInstance = GameStatisticsServiceImpl::SharedGameStatisticsService();
  }
  // The accessor is called without a test for empty, so a composition must supply it: calling an
  // empty std::function throws std::bad_function_call.
  if (GameDataLocalInstance == nullptr) GameDataLocalInstance = creators.gameDataLocal();
  (void)GetThiefMonsterInfoService();
  (void)GetMagicMonsterInfoService();
}

AudioService* ZorvServiceFactory::GetAudioService() { return ZorvAudioService::getAudioService(); }

// Returns the pointer stored by Init, so it is null on a locator whose Init has not run.
// GetGameDataLocal works the same way.
GameStatisticsService* ZorvServiceFactory::GetGameStatisticsService() { return gameStatisticsServiceInstance; }

GameDataLocal* ZorvServiceFactory::GetGameDataLocal() { return GameDataLocalInstance; }

// The pattern of the owned services: the creator is used on the first request and the same object
// is returned afterwards. ZorvCreators is evaluated on every call, so the composition check
// applies even when the service already exists.
ThiefMonsterInfoService* ZorvServiceFactory::GetThiefMonsterInfoService() {
  return thiefMonsterInfoService.GetOrCreate(ZorvCreators("GetThiefMonsterInfoService").thiefMonsterInfoService);
}

MagicMonsterInfoService* ZorvServiceFactory::GetMagicMonsterInfoService() {
  return magicMonsterInfoService.GetOrCreate(ZorvCreators("GetMagicMonsterInfoService").magicMonsterInfoService);
}

WeaponService* ZorvServiceFactory::GetWeaponService() {
  return weaponServiceInstance.GetOrCreate(ZorvCreators("GetWeaponService").weaponService);
}

LevelManager* ZorvServiceFactory::GetLevelManager() {
  return levelManager.GetOrCreate(ZorvCreators("GetLevelManager").levelManager);
}

LevelMapDataService* ZorvServiceFactory::GetLevelMapDataService() {
  return levelDataService.GetOrCreate(ZorvCreators("GetLevelMapDataService").levelDataService);
}

LevelMapSelector* ZorvServiceFactory::GetLevelMapSelector() {
  return levelMapSelector.GetOrCreate(ZorvCreators("GetLevelMapSelector").levelMapSelector);
}

LevelMapConfiguration* ZorvServiceFactory::GetLevelMapConfiguration() {
  return levelMapConfiguration.GetOrCreate(ZorvCreators("GetLevelMapConfiguration").levelMapConfiguration);
}

IZorvUserService* ZorvServiceFactory::GetZorvUserService() {
  return zorvUserServiceInstance.GetOrCreate(ZorvCreators("GetZorvUserService").zorvUserService);
}

// Goes straight to the shared instance and needs no creator; GetDownLoadServer does the same.
ZorvGameDataService* ZorvServiceFactory::GetZorvGameDataService() {
  return ZorvGameDataServiceImpl::SharedGameDataService();
}

DownLoadServer* ZorvServiceFactory::GetDownLoadServer() { return DownLoadServer::GetInstance(); }

// Looked up on every call because the record belongs to the current scene. Callers should not keep
// the pointer across a scene change, and must expect null.
ZorvUserInfoService* ZorvServiceFactory::GetZorvUserInfoService() {
  return LookedUp(ZorvCreators("GetZorvUserInfoService").zorvUserInfoService);
}

Purse* ZorvServiceFactory::GetPurse() { return LookedUp(ZorvCreators("GetPurse").purse); }

Gateway* ZorvServiceFactory::GetGateway() { return LookedUp(ZorvCreators("GetGateway").gateway); }

AccountClient* ZorvServiceFactory::GetAccountClient() {
  return LookedUp(ZorvCreators("GetAccountClient").accountClient);
}

DeviceCommands* ZorvServiceFactory::GetDeviceCommands() {
  return LookedUp(ZorvCreators("GetDeviceCommands").deviceCommands);
}

RealNameChecks* ZorvServiceFactory::GetRealNameChecks() {
  return LookedUp(ZorvCreators("GetRealNameChecks").realNameChecks);
}

PaymentDeliveries* ZorvServiceFactory::GetPaymentDeliveries() {
  return LookedUp(ZorvCreators("GetPaymentDeliveries").paymentDeliveries);
}

// Uses the `gateway` creator on purpose: a Gateway converts to a GateConfiguration, so this getter
// and GetGateway hand out the same object under two interfaces. A null gateway stays null.
GateConfiguration* ZorvServiceFactory::GetGateConfiguration() {
  return LookedUp(ZorvCreators("GetGateConfiguration").gateway);
}

INewbieGuideService* ZorvServiceFactory::GetNewbieGuideService() {
  return newbieGuideService.GetOrCreate(ZorvCreators("GetNewbieGuideService").newbieGuideService);
}

UnlockFunctionService* ZorvServiceFactory::GetFunctionOpenService() {
  return functionOpenService.GetOrCreate(ZorvCreators("GetFunctionOpenService").functionOpenService);
}

RoleService* ZorvServiceFactory::GetZorvRoleService() {
  return roleService.GetOrCreate(ZorvCreators("GetZorvRoleService").roleService);
}

ITimeService* ZorvServiceFactory::GetTimeService() {
  return timeServiceInstance.GetOrCreate(ZorvCreators("GetTimeService").timeService);
}

// The template argument names the class to use when no creator is installed, so a program that
// composes less still gets an object. GetToolService and GetSkillService follow the same pattern.
FeverLevelManager* ZorvServiceFactory::GetFeverLevelManager() {
  return feverLevelManager.GetOrLeastForm<LeastFormFeverLevelManager>(
      ZorvCreators("GetFeverLevelManager").feverLevelManager);
}

IGameModeService* ZorvServiceFactory::GetGameModeService() {
  return gameModeServiceInstance.GetOrCreate(ZorvCreators("GetGameModeService").gameModeService);
}

EquipmentService* ZorvServiceFactory::GetEquipmentService() {
  return equipmentServiceInstance.GetOrCreate(ZorvCreators("GetEquipmentService").equipmentService);
}

ZorvToolService* ZorvServiceFactory::GetToolService() {
  return zorvToolService.GetOrLeastForm<LeastFormToolService>(ZorvCreators("GetToolService").toolService);
}

// SetUp is passed along as the set-up step for the service, so a creator has only to build the
// object.
ISkillService* ZorvServiceFactory::GetSkillService() {
  return skillServerInstance.GetOrLeastForm<LeastFormSkillService>(ZorvCreators("GetSkillService").skillService,
                                                                   &ISkillService::SetUp);
}

ZorvPlayerService* ZorvServiceFactory::GetZorvPlayerService() {
  return zorvPlayerService.GetOrCreate(ZorvCreators("GetZorvPlayerService").playerService);
}

ZorvSignInService* ZorvServiceFactory::GetZorvSignInService() {
  return zorvSignInService.GetOrCreate(ZorvCreators("GetZorvSignInService").signInService);
}

ZorvMailService* ZorvServiceFactory::GetZorvMailService() {
  return zorvMailService.GetOrCreate(ZorvCreators("GetZorvMailService").mailService);
}

namespace {
// MadeOnRequest: `owned`, made by `creator` on the first request; null without a creator.
template <class Interface>
Interface* MadeOnRequest(OwnedService<Interface>& owned, const ServiceCreator<Interface>& creator) {
  // With an empty creator this is null only if nothing was made before: a page made under earlier
  // creators is still returned after a set without one is installed.
  return creator ? owned.GetOrCreate(creator) : owned.get();
}
}  // namespace

RevealPage* ZorvServiceFactory::GetRevealPage() { return MadeOnRequest(revealPage, ZorvCreators("GetRevealPage").revealPage); }

// Unlike the reveal page, nothing is kept here, so a loader swapped in through SetServiceCreators
// is used on the next call. The stamina service and the screen recorder behave alike.
SceneLoader* ZorvServiceFactory::GetSceneLoader() {
  return LookedUp(ZorvCreators("GetSceneLoader").sceneLoader);
}

StaminaService* ZorvServiceFactory::GetStaminaService() {
  return LookedUp(ZorvCreators("GetStaminaService").staminaService);
}

ScreenRecorder* ZorvServiceFactory::GetScreenRecorder() {
  return LookedUp(ZorvCreators("GetScreenRecorder").screenRecorder);
}

namespace {
// LookedUpOrLeastForm: what `lookup` answers, or one `LeastForm` kept for the process when there is
// no lookup or it answers none, so a caller never meets a null service.
template <class LeastForm, class Interface>
Interface* LookedUpOrLeastForm(const std::function<Interface*()>& lookup) {
  // Each pair of LeastForm and Interface has its own static, built on the first call even if the
  // lookup then succeeds. It belongs to the process, not to the locator, so any state it holds
  // survives a rebuilt locator.
  static LeastForm least;
  Interface* found = LookedUp(lookup);
  return found != nullptr ? found : &least;
}
}  // namespace

Adverts* ZorvServiceFactory::GetAdverts() {
  return LookedUpOrLeastForm<LeastFormAdverts>(ZorvCreators("GetAdverts").adverts);
}

Store* ZorvServiceFactory::GetStore() { return LookedUpOrLeastForm<LeastFormStore>(ZorvCreators("GetStore").store); }

// AccountPages is its own least form, so it must stay a class that can be instantiated: a pure
// virtual method added to it would break this line.
AccountPages* ZorvServiceFactory::GetAccountPages() {
  return LookedUpOrLeastForm<AccountPages>(ZorvCreators("GetAccountPages").accountPages);
}

GameLevelModeStatisticsService* ZorvServiceFactory::GetGameLevelModeStatisticsService() {
  return LookedUpOrLeastForm<LeastFormGameLevelModeStatisticsService>(
      ZorvCreators("GetGameLevelModeStatisticsService").gameLevelModeStatisticsService);
}

HairService* ZorvServiceFactory::GetHairService() {
  return hairService.GetOrCreate(ZorvCreators("GetHairService").hairService);
}

ZorvCharacterService* ZorvServiceFactory::GetZorvCharacterData() {
  return zorvCharacterData.GetOrCreate(ZorvCreators("GetZorvCharacterData").characterService);
}

BlindBoxService* ZorvServiceFactory::GetBlindBoxService() {
  return blindBoxService.GetOrCreate(ZorvCreators("GetBlindBoxService").blindBoxService);
}

SummerService* ZorvServiceFactory::GetSummerService() {
  return summerService.GetOrCreate(ZorvCreators("GetSummerService").summerService);
}

// The accessor is called directly, so it must be installed; its answer is passed on as it is.
IMyButtonStrategyService* ZorvServiceFactory::GetButtonStrategyService() {
  return ZorvCreators("GetButtonStrategyService").buttonStrategyService();
}

ZorvEventService* ZorvServiceFactory::GetZorvEventService() {
  return ZorvCreators("GetZorvEventService").eventService();
}

ZorvRewardService* ZorvServiceFactory::GetZorvRewardService() {
  return LookedUp(ZorvCreators("GetZorvRewardService").rewardService);
}

ZorvMessageService* ZorvServiceFactory::GetZorvMessageService() {
  return ZorvCreators("GetZorvMessageService").messageService();
}

// Asked of its accessor on each call and not stored, so the locator holds no pointer that could go
// stale. The task tree and the battle pass are reached in the same way.
ZorvDailyTaskService* ZorvServiceFactory::GetDailyTaskService() { return ZorvCreators("GetDailyTaskService").dailyTaskService(); }

ITaskTreeService* ZorvServiceFactory::GetTaskTreeService() { return ZorvCreators("GetTaskTreeService").taskTreeService(); }

IBattlePassService* ZorvServiceFactory::GetBattlePassService() { return ZorvCreators("GetBattlePassService").battlePassService(); }
IPushNotificationService* ZorvServiceFactory::GetPushNotificationService() {
  return ZorvCreators("GetPushNotificationService").pushNotificationService();
}

// The asset is owned like a service and its Init is passed as the set-up step, so callers need not
// run it themselves.
Market_Data* ZorvServiceFactory::MarketData() {
  return _marketData.GetOrLeastForm<LeastFormMarketData>(ZorvCreators("MarketData").marketData,
                                                         [](Market_Data& data) { data.Init(); });
}

// The inverse of the test-server flag. It does not consult the creators, unlike the two switches
// below.
bool ZorvServiceFactory::isCheckVersion() const { return !AppConstant::IsTestSvForByte(); }

// Asked anew on each call and not cached, so the answer can change between calls; code that needs
// one steady value should read it once.
bool ZorvServiceFactory::isTestFirstGoldCity() const { return ZorvCreators("isTestFirstGoldCity").isTestFirstGoldCity(); }

std::string ZorvServiceFactory::testLeverlColor() const { return ZorvCreators("testLeverlColor").testLeverlColor(); }
