/*
 * Answers the run code's questions about the character, weapon, events, camera, tools and save
 * store by forwarding each one to the service or scene object that knows. Callers reach one
 * process-wide object through `Shared`, which `Use` can swap, so overriding a virtual method
 * changes the answer for every caller. Lookups that can find nothing mostly fall back to a neutral
 * value or do nothing. The death and settlement choices first ask a hook whether a page on screen
 * already handles them. Those hooks are static, so they outlive a swap of the object.
 */
#include "run/start/RunNeighbours.h"

#include <string>
#include <string_view>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/camera/FollowCameraValues.h"

namespace {

// Built on first use, then handed out by reference so that `Use` can replace the pointer itself.
// It never holds null, which is why `Shared` dereferences it without a check.
std::unique_ptr<RunNeighbours>& Current() {
  static std::unique_ptr<RunNeighbours> current = std::make_unique<RunNeighbours>();
  return current;
}

TemporarySavePointDataManager* Tallies() { return TemporarySavePointDataManager::OfTheRun(); }

const RoleDetailData* DefaultRole() { return Factory()->GetZorvRoleService()->GetDefaultCharacter(); }

// Folds "no heroine" and "no camera on her" into one null, so the camera methods below need a
// single test.
CameraManager* HeroineCamera() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
}

}  // namespace

RunNeighbours& RunNeighbours::Shared() { return *Current(); }

// The assignment destroys the previous object, so a reference obtained earlier from `Shared` must
// not be used after this call.
void RunNeighbours::Use(std::unique_ptr<RunNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<RunNeighbours>();
}

int RunNeighbours::Sum(std::string_view key, int sum) { return StoreSum(key, sum, true); }

int RunNeighbours::AddToSum(std::string_view key, int sum) { return StoreSum(key, sum, false); }

// Reads, adds and writes back in one place so that `Sum` and `AddToSum` differ only in the flush.
// With 7 stored, a `sum` of 5 stores and returns 12; under an absent key the same call gives 5.
int RunNeighbours::StoreSum(std::string_view key, int sum, bool flush) {
  const int total = Quillon::PlayerPrefs::GetInt(key, 0) + sum;
  Quillon::PlayerPrefs::SetInt(key, total, flush);
  return total;
}

// The fallback matters to the play request: level 1 is under `kFreeLevelBelow` (52), so
// `UIStartGameCountDown::IsFreePower` is true when there is no character.
int RunNeighbours::DefaultCharacterLevel() {
  const RoleDetailData* role = DefaultRole();
  return role != nullptr ? role->level : 1;
}

float RunNeighbours::AddZhanChangCoinBuff() {
  const RoleDetailData* role = DefaultRole();
  return role != nullptr ? static_cast<float>(role->AddZhanChangCoinBuff) : 0.0f;
}

float RunNeighbours::AddZhanChangGemBuff() {
  const RoleDetailData* role = DefaultRole();
  return role != nullptr ? static_cast<float>(role->AddZhanChangGemBuff) : 0.0f;
}

// Reads `startlevel`, whereas `DefaultWeaponLevel` reads `level` from the same weapon; the two are
// not interchangeable.
int RunNeighbours::DefaultWeaponStartLevel() {
  const Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  return weapon != nullptr ? weapon->startlevel : 1;
}

bool RunNeighbours::isSpecialEventTime() {
  const GateConfiguration* gate = Factory()->GetGateConfiguration();
  return gate != nullptr && gate->isSpecialEventTime();
}

void RunNeighbours::FreezeAllButtons(bool freeze) { MyButton::SetIsFreeze(freeze); }

// Asks `MyButton` instead of remembering the last `FreezeAllButtons` call, so it also sees the
// freeze that a paid start sets directly on the buttons.
bool RunNeighbours::ButtonsFrozen() const { return MyButton::isFreeze(); }

void RunNeighbours::SetFollowCamera(bool follow) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (CameraManager* camera = HeroineCamera(); camera != nullptr && camera->followCamera != nullptr) {
    camera->followCamera->shouldFollowCamera = follow;
  }
  // Runs even when the camera or its follow component is missing, so the heroine's own flag still
  // takes the requested value.
  heroine->SetPlayerCamerashouldFollowCamera(follow);
}

void RunNeighbours::CameraMoveZ(bool move) {
  if (CameraManager* camera = HeroineCamera()) camera->CameraMoveZ(move);
}

void RunNeighbours::SetNotUsedDelayPosition() {
  if (CameraManager* camera = HeroineCamera()) camera->SetNotUsedDelayPosition();
}

int RunNeighbours::DefaultWeaponLevel() {
  const Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  return weapon ? weapon->level : 1;
}

namespace {
// Empty until the setter fills it; an empty hook means that no HUD claims the choice, and handing
// the setter an empty function restores that state.
std::function<bool()>& BattleHudIsUp() {
  static std::function<bool()> isUp;
  return isUp;
}
}  // namespace

void RunNeighbours::SetBattleHudRoutesDeaths(std::function<bool()> hudIsUp) { BattleHudIsUp() = std::move(hudIsUp); }

void RunNeighbours::ZorvRebirthPageShow() {
  // The first test checks that a hook is set, since calling an empty `std::function` throws; only
  // then is the hook called.
  if (BattleHudIsUp() && BattleHudIsUp()()) return;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  const InGameDataManager* run = heroine->ingamedatamanager.Get();
  const int revives = Factory()->GetGameStatisticsService()->GetRebirthTimeInThisRound();
  // With `MaxRebirthTimes` at 2, counts of 0 and 1 still get the dialog and 2 goes to the result.
  // Without run data no limit applies, and only the guide test can skip the dialog.
  if (heroine->isGuide() || (run != nullptr && revives >= run->MaxRebirthTimes)) {
    heroine->GoToReultPage();
  } else {
    OpenRevivePage();
  }
}

// This base version ends in the result as well, so a revive is offered here only if an override
// opens a dialog.
void RunNeighbours::OpenRevivePage() {
  if (Player* heroine = Player::sharedPlayer()) heroine->GoToReultPage();
}

void RunNeighbours::PayRevive() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->rebirthManager == nullptr) return;
  // Counted after the null checks, so a revive that cannot happen does not use up one of the
  // round's revives. `ZorvRebirthPageShow` compares this count with the limit.
  Factory()->GetGameStatisticsService()->RebirthInThisRound();
  heroine->rebirthManager->Reberth(true);
}

void RunNeighbours::DisplaySavePointUIEffect() {}

int RunNeighbours::fevertimes() { return FeverModeManager::fevertimes; }
void RunNeighbours::AddFevertime() { ++FeverModeManager::fevertimes; }

namespace {
std::function<bool()>& ResultPageIsUp() {
  static std::function<bool()> isUp;
  return isUp;
}
}  // namespace

void RunNeighbours::SetResultPageSettles(std::function<bool()> pageIsUp) { ResultPageIsUp() = std::move(pageIsUp); }

// Use this entry when the page may settle for itself; calling `ZorvResultPageShow` directly
// bypasses the hook.
void RunNeighbours::ResultPageShown() {
  if (ResultPageIsUp() && ResultPageIsUp()()) return;
  ZorvResultPageShow();
}

void RunNeighbours::ZorvResultPageShow() {
  TemporarySavePointDataManager* tallies = Tallies();
  if (tallies == nullptr) return;
  // The run's data is saved before the page change and the payout. The trophy page is conditional,
  // but `SaveFinalTrophy` runs either way, with the multiplier an override may raise above 1.
  tallies->SaveInGameData();
  if (tallies->NeedShowTrophyCollectPage()) tallies->GoToResultPage();
  tallies->SaveFinalTrophy(SettlementMultiplier());
}

bool RunNeighbours::IsShieldRunning() { return ToolManager::sharedToolManager()->inShield; }
bool RunNeighbours::IsPreShieldRunning() { return ToolManager::sharedToolManager()->inPreShield; }

void RunNeighbours::Recyclefeverjinru() {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->particleActiveManager) heroine->particleActiveManager->Recyclefeverjinru();
}

namespace {
ZorvEventService* Events() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService(); }
}  // namespace

// An empty optional keeps "no such event" apart from a record whose start group is 0.
std::optional<int> RunNeighbours::EventStartGroupIndex(int eventId) {
  const std::optional<ZorvEventInfo> info = Events()->GetZorvEventInfoById(eventId);
  return info ? std::optional<int>(info->startGroupIndex) : std::nullopt;
}
int RunNeighbours::EventAttackLimit() {
  const std::optional<ZorvEventInfo> info = Events()->GetNewStartEventInfo();
  return info ? info->limit_atk : 0;
}

// The home's dark-mode guide flag: nothing in the game sets it, so it stays off.
bool RunNeighbours::NeedShowDarkModeGuide() { return false; }

bool RunNeighbours::IsSpecialLevelModel() {
  const RoleDetailData* role = DefaultRole();
  return role != nullptr && role->IsSpecialLevelModel();
}

// The guide kind travels as the page's only argument; without a popup hub the request is dropped.
void RunNeighbours::ShowPartyInvitePage(int guideType) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kPartyInvite, {guideType});
}

