#include "services/scenes/PreloadNeighbours.h"

#include <functional>
#include <set>

#include "analytics/AnalyticsSink.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/ProgressReports.h"
#include "core/services/Store.h"
#include "core/services/SummerService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelModeTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/Panel.h"
#include "monsters/Monster.h"
#include "services/account/AccountCredentials.h"
#include "services/account/ZorvHttpClien.h"
#include "services/payment/SDKxiaomiPay.h"
#include "ui/helpers/ViewHelpers.h"
#include "visuals/scene/GameBackGround.h"
#include "visuals/themes/MgrSceneColor.h"
#include "visuals/themes/ThemedTextures.h"

namespace {
constexpr std::size_t kRunningObjectsReserved = 256;
constexpr std::size_t kWidgetsPerLifeBar = 6;
constexpr std::size_t kSaveEntriesReserved = 256;

struct PreloadPageWarmers {
  std::function<void()> runScene;
  std::function<void()> resultPage;
};
PreloadPageWarmers& PageWarmers() {
  static PreloadPageWarmers warmers;
  return warmers;
}

std::unique_ptr<PreloadNeighbours>& PreloadNeighboursInstalled() {
  static std::unique_ptr<PreloadNeighbours> installed = std::make_unique<PreloadNeighbours>();
  return installed;
}
}  // namespace

PreloadNeighbours& PreloadNeighbours::Shared() { return *PreloadNeighboursInstalled(); }
void PreloadNeighbours::Use(std::unique_ptr<PreloadNeighbours> neighbours) {
  PreloadNeighboursInstalled() = neighbours ? std::move(neighbours) : std::make_unique<PreloadNeighbours>();
}

void PreloadNeighbours::UsePageWarmers(std::function<void()> runScenePages, std::function<void()> resultPage) {
  PageWarmers() = {std::move(runScenePages), std::move(resultPage)};
}

std::vector<const Weapon*> PreloadNeighbours::SortedAllWeapons() {
  const std::vector<Weapon*>& all = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetSortedAllWeapons();
  return {all.begin(), all.end()};
}
std::vector<std::string> PreloadNeighbours::DarkModeLevelObjects() {
  const ZorvLevelModeData* level = Factory()->GetZorvGameDataService()->GetCurZorvLevelModeData();
  return level != nullptr ? level->FudaoNames : std::vector<std::string>{};
}
std::vector<std::string> PreloadNeighbours::ChestModelNames() {
  std::set<std::string> names;
  for (const auto& [feverCount, ids] : Factory()->GetZorvGameDataService()->GetLevelChestConfiguration()) {
    for (const std::string& id : ids) names.insert("InGameChest_" + id);
  }
  return {names.begin(), names.end()};
}
std::vector<std::string> PreloadNeighbours::GoldCityLevelObjects() {
  const ZorvLevelModeData* level = Factory()->GetZorvGameDataService()->GetCurGoldCityZorvLevelModeData();
  return level != nullptr ? level->FudaoNames : std::vector<std::string>{};
}
bool PreloadNeighbours::NurseChestGlows() {
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  return stats->getISUnlockHushiEvent() && !stats->getIsCompleteHuShiEvent();
}

PreloadNeighbours::HolidayMarket PreloadNeighbours::RunningHolidayMarket() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (market == nullptr || market->IsShopTimeOut() || !market->IsUnlockShop()) return HolidayMarket::None;
  switch (market->CurMarketType) {
    case Market_Data::HolidayMarketType::Christmas: return HolidayMarket::Christmas;
    case Market_Data::HolidayMarketType::Halloween: return HolidayMarket::Halloween;
    default: return HolidayMarket::Other;
  }
}

void PreloadNeighbours::WarmRunScene() {
  // The run's pages stand above the preload: the composition root warms them.
  if (PageWarmers().runScene) PageWarmers().runScene();
  // The model views of the run's pages (the task card's) first show mid-run: their cameras are
  // made now, and the service factory the task card asks for.
  for (engine::ModelViewWidget* view : engine::Object::FindObjectsOfType<engine::ModelViewWidget>(true)) view->PrepareCamera();
  (void)ServiceFactory::SharedFactory();
  // The revive page asks for the time service at a death, and a run's end saves through the web
  // client: both are made now rather than at their first use.
  (void)ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
  (void)ZorvHttpClien::SharedZorvHttpClien();
  // The statistics a run sends read the account secret: the credential store is opened (its
  // file read and its entries kept) now, not at the first report.
  (void)AccountCredentials::Secret();
  // The revive page prices its paid revive through the store, which reads its fee tables and
  // registers its deliveries when first asked: asked now, not at the run's first death.
  (void)ZorvServiceFactory::SharedZorvServiceFactory()->GetStore();
  // Its pay channel's object goes with the scene it was made in, while the store stays set up:
  // the price look-up would make it again at the first death, so it is made now.
  if (SDKPurchase::SDKxiaomiPay::IsInitialised()) (void)SDKPurchase::SDKxiaomiPay::shareInstance();
  if (MgrSceneColor* themes = MgrSceneColor::existing()) themes->WarmNextThemes(MgrSceneColor::kThemeCount);
  // Every running monster hangs from one root, and its life bar from the 3D interface's first
  // layer: the root is made now, and both get room for more than a run has out at once.
  Monster::RunningRoot()->transform()->ReserveChildren(kRunningObjectsReserved);
  if (QuickGet3DUiRoot* ui3d = QuickGet3DUiRoot::sharedRoot(); ui3d && ui3d->transform()->childCount() > 0) {
    engine::Transform* layer = ui3d->transform()->GetChild(0);
    layer->ReserveChildren(kRunningObjectsReserved);
    // The life bars' widgets join the layer's panel as they first show.
    engine::Panel::ReserveForJoining(*layer, kRunningObjectsReserved * kWidgetsPerLifeBar);
  }
  // The split road's spawner first wakes at the first split, mid-run: it is woken now, and
  // put back to sleep before it runs a frame.
  if (engine::GameObject* holder = engine::GameObject::Find("roadblockSelector"); holder && holder->transform()->childCount() > 0) {
    engine::GameObject* spawner = holder->transform()->GetChild(0)->gameObject();
    if (!spawner->activeSelf()) {
      spawner->SetActive(true);
      spawner->SetActive(false);
    }
  }
  // A save point's daily-task report looks its measure up by name.
  WarmReportNames();
  // The HUD's bars and the lane change's tilt build small sequences as the run goes; the
  // storage for their parts is made here, with room for more than a run keeps at once.
  engine::TweenManager::Shared().ReserveSequences(128, 8);
  // A run switches pooled objects on and off by the hundred, each collider joining the trigger
  // step and meeting others: room for every collider the scene holds, awake or pooled (a run
  // has a third of them out at once, in twice as many pairs). The first writes of the save's
  // keys a run makes (a task's progress, a first pick-up's count) get room for their entries.
  engine::Physics::MakeRoom(engine::Object::FindObjectsOfType<engine::Collider>(true).size());
  Quillon::PlayerPrefs::MakeRoom(kSaveEntriesReserved);
  // Each death's device events land in the analytics journal: every one of its places gets its
  // room at the first preload (a run revived at every death wraps it within a few hours), and the
  // later preloads find it made.
  AnalyticsSink::MakeRoom(AnalyticsSink::kCapacity);
}

void PreloadNeighbours::WarmResultPage() {
  if (PageWarmers().resultPage) PageWarmers().resultPage();
}

void PreloadNeighbours::WarmThemedMaterials() {
  // A theme change gives every obstacle its own material to put the theme's texture on; the
  // pooled ones get theirs here rather than all at once at the first change, mid-run.
  for (zhangaimainTexture* obstacle : engine::Object::FindObjectsOfType<zhangaimainTexture>(true)) {
    if (engine::Renderer* renderer = FindThemedRenderer(*obstacle, obstacle->m_render.Get())) (void)renderer->material();
  }
  // So does the background's moon and sky.
  for (GameBackGround* background : engine::Object::FindObjectsOfType<GameBackGround>(true)) {
    if (background->m_renderMoon) (void)background->m_renderMoon->material();
    for (engine::MeshRenderer* renderer : background->m_renderNomals) {
      if (renderer != nullptr) (void)renderer->material();
    }
  }
}

std::vector<std::string> PreloadNeighbours::EventRankTrophyIds() {
  std::vector<std::string> trophies;
  const std::optional<ZorvEventInfo> info = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->GetNewStartEventInfo();
  if (info) {
    for (const EventLandRankReward& land : info->Lands()) trophies.push_back(land.trophy_id);
  }
  return trophies;
}

bool PreloadNeighbours::SummerChestGlows() {
  SummerService* summer = ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
  return summer->GetIsUnlockSummerShop() && !summer->IsStopGetChestFromMonster();
}
