#include "run/start/RunNeighbours.h"

#include "core/services/GameLevelModeStatisticsService.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "rewards/Stamina.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "server/scenes/MgrLoadScene.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/ParticleActiveManager.h"

namespace {

std::unique_ptr<RunNeighbours>& Current() {
  static std::unique_ptr<RunNeighbours> current = std::make_unique<RunNeighbours>();
  return current;
}


TemporarySavePointDataManager* Tallies() { return TemporarySavePointDataManager::OfTheRun(); }

}  // namespace

RunNeighbours& RunNeighbours::Shared() { return *Current(); }

void RunNeighbours::Use(std::unique_ptr<RunNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<RunNeighbours>();
}

int RunNeighbours::Sum(std::string_view key, int sum) { return StoreSum(key, sum, true); }

int RunNeighbours::AddToSum(std::string_view key, int sum) { return StoreSum(key, sum, false); }

int RunNeighbours::StoreSum(std::string_view key, int sum, bool flush) {
  const int total = Quillon::PlayerPrefs::GetInt(key, 0) + sum;
  Quillon::PlayerPrefs::SetInt(key, total, flush);
  return total;
}

int RunNeighbours::GetCurrentCount() { return UIStaminaControl::GetCurrentCount(); }

void RunNeighbours::UseCurrentCount(int count) { UIStaminaControl::UseCount(count); }

std::string RunNeighbours::GetNextNeedLoadLevel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetNextNeedLoadLevel();
}

void RunNeighbours::AddPreloadLevel(std::string_view functionId, bool isTemp) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->AddPreloadLevel(functionId, isTemp);
}

int RunNeighbours::DefaultWeaponLevel() {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeapon();
  return weapon ? weapon->level : 1;
}

bool RunNeighbours::GetisDarkMode() { return GameLevelModeStatisticsService::Shared().GetisDarkMode(); }
bool RunNeighbours::GetisGoldCityMode() { return GameLevelModeStatisticsService::Shared().GetisGoldCityMode(); }
int RunNeighbours::GetDarkModeIndex() { return GameLevelModeStatisticsService::Shared().GetDarkModeIndex(); }
int RunNeighbours::GetGoldCityModeIndex() { return GameLevelModeStatisticsService::Shared().GetGoldCityModeIndex(); }

void RunNeighbours::showBuyStrengthPage() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kBuyStrength);
}

void RunNeighbours::GoGameScene() { MgrLoadScene::instance()->GoGameScene(); }

void RunNeighbours::GoHomeScene() { MgrLoadScene::instance()->GoHomeScene(); }

namespace {
std::function<bool()>& BattleHudIsUp() {
  static std::function<bool()> isUp;
  return isUp;
}
}  // namespace

void RunNeighbours::SetBattleHudRoutesDeaths(std::function<bool()> hudIsUp) { BattleHudIsUp() = std::move(hudIsUp); }

void RunNeighbours::ZorvRebirthPageShow() {
  if (BattleHudIsUp() && BattleHudIsUp()()) return;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  const InGameDataManager* run = heroine->ingamedatamanager.Get();
  const int revives = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetRebirthTimeInThisRound();
  if (heroine->isGuide() || (run != nullptr && revives >= run->MaxRebirthTimes)) {
    heroine->GoToReultPage();
  } else {
    OpenRevivePage();
  }
}

void RunNeighbours::OpenRevivePage() {
  if (Player* heroine = Player::sharedPlayer()) heroine->GoToReultPage();
}

void RunNeighbours::PayRevive() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->rebirthManager == nullptr) return;
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RebirthInThisRound();
  heroine->rebirthManager->Reberth(true);
}

void RunNeighbours::DisplaySavePointUIEffect() {}

int RunNeighbours::fevertimes() { return VwParts4BattleEnegy::fevertimes; }
void RunNeighbours::AddFevertime() { ++VwParts4BattleEnegy::fevertimes; }

namespace {
std::function<bool()>& ResultPageIsUp() {
  static std::function<bool()> isUp;
  return isUp;
}
}  // namespace

void RunNeighbours::SetResultPageSettles(std::function<bool()> pageIsUp) { ResultPageIsUp() = std::move(pageIsUp); }

void RunNeighbours::ResultPageShown() {
  if (ResultPageIsUp() && ResultPageIsUp()()) return;
  ZorvResultPageShow();
}

void RunNeighbours::ZorvResultPageShow() {
  TemporarySavePointDataManager* tallies = Tallies();
  if (tallies == nullptr) return;
  tallies->SaveInGameData();
  if (tallies->NeedShowTrophyCollectPage()) tallies->GoToResultPage();
  tallies->SaveFinalTrophy(SettlementMultiplier());
}

void RunNeighbours::OnShield(float seconds) { ToolManager::sharedToolManager()->zorvShield->OnShield(true, seconds); }
bool RunNeighbours::IsShieldRunning() { return ToolManager::sharedToolManager()->inShield; }
void RunNeighbours::KillShield() { ToolManager::sharedToolManager()->zorvShield->KillShield(); }
bool RunNeighbours::IsPreShieldRunning() { return ToolManager::sharedToolManager()->inPreShield; }
void RunNeighbours::KillPreShield() { ToolManager::sharedToolManager()->KillPreShield(); }
void RunNeighbours::KillDoubleEnergy() { ToolManager::sharedToolManager()->zorvDoubleEnergy->KillDoubleEnergy(); }
void RunNeighbours::KillElectricKnief() { ToolManager::sharedToolManager()->zorvElectricKnief->KillElectricKnief(); }
void RunNeighbours::KillGuidedMissile() { ToolManager::sharedToolManager()->guidedMissileManager->KillGuidedMissile(); }
void RunNeighbours::KillAllTool() { ToolManager::sharedToolManager()->KillAllTool(); }

void RunNeighbours::Recyclefeverjinru() {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->particleActiveManager) heroine->particleActiveManager->Recyclefeverjinru();
}
