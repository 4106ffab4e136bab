/*
 * Answers the battle HUD's questions by asking the run, the services and the device, and turns the
 * replies into the HUD's own small records. Callers go through Current(), which picks the object
 * installed with Use() or else a shared base object, so a subclass replaces just the virtual
 * answers it needs. Tally questions start from Tallies() and heroine questions from
 * Player::sharedPlayer(); where those give null, the answer is a harmless default such as false, 0
 * or level 1. Apart from the installed pointer nothing is kept here: values are read anew at every
 * call.
 */
#include "hud/HudNeighbours.h"

#include "analytics/Analytics.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITaskService.h"
#include "core/services/LevelManager.h"
#include "core/services/ZorvEventService.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/INewbieGuideService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "hud/VwCtrls4Battle.h"
#include "layout/RunCameraLayouts.h"
#include "photo/IOSHelper.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/post/PostEffectFever.h"

namespace {
// A function-local static is built on first use, so installing works however early it is called.
std::unique_ptr<HudNeighbours>& Installed() {
  static std::unique_ptr<HudNeighbours> installed;
  return installed;
}
}  // namespace

// The base object is built once and stays for the program's life. A reference to an installed
// object is good only until the next Use(), after which its owner may destroy it, so ask again
// rather than keep it.
HudNeighbours& HudNeighbours::Current() {
  static HudNeighbours base;
  return Installed() ? *Installed() : base;
}

// Ownership passes both ways: the caller gives up the new object and receives the old one. Use(A)
// on an empty slot returns null, Use(B) then returns A, and Use(nullptr) returns B and lets the
// base answer again. Dropping the result destroys the previous object.
std::unique_ptr<HudNeighbours> HudNeighbours::Use(std::unique_ptr<HudNeighbours> neighbours) {
  std::unique_ptr<HudNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

TemporarySavePointDataManager* HudNeighbours::Tallies() { return TemporarySavePointDataManager::OfTheRun(); }

void HudNeighbours::GoToResultPage() {
  if (Player* heroine = Player::sharedPlayer()) heroine->GoToReultPage();
}

void HudNeighbours::ReportStatistic(StatisticsEvent event, int value) {
  Analytics::LogValue(event, value);
}

// With a HUD root in the scene this ends in VwCtrls4Battle::ShowRebirthPage, which itself falls
// back to the result page if its dialog cannot be built.
void HudNeighbours::OpenReviveDialog() {
  if (auto* hud = engine::Object::FindObjectOfType<VwCtrls4Battle>()) {
    hud->ShowRebirthPage();
  } else {
    RunNeighbours::Shared().OpenRevivePage();
  }
}

// On false the caller's loot is left untouched, so the result must be checked before the numbers
// are read.
bool HudNeighbours::Loot(bool fever, HudLoot& loot) {
  const TemporarySavePointDataManager* tallies = Tallies();
  if (tallies == nullptr) return false;
  // A fever's loot is its own record; otherwise the run's loot so far. Read in place: the
  // tallies' copies would allocate at every refresh.
  const TrophyData& record = fever ? tallies->currentFeverTrophyData : tallies->finalTrophyData;
  // Clears counts left from an earlier call, so a caller may reuse one HudLoot for every refresh.
  loot = {};
  loot.coins = record.coinCount;
  loot.gems = record.diamondCount;
  // The record keeps a list of chests and the HUD shows only their number: a list of two gives 2.
  loot.chests = static_cast<int>(record.trophyTreasureChest.size());
  loot.eventCoins = record.YuRenCount;
  loot.nurseChests = record.HushiChestCount;
  loot.christmasChests = record.ChristmasChestCount;
  return true;
}

void HudNeighbours::LiftDifficultLevel() {
  if (TemporarySavePointDataManager* tallies = Tallies()) tallies->LiftDifficultLevel();
}

float HudNeighbours::LevelLength() {
  // Until the level manager knows the level (or for a level without details) the bar runs over
  // the length of a typical level rather than dividing by nothing.
  constexpr float kTypicalLevelLength = 2099.4058f;
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  if (levels == nullptr) return kTypicalLevelLength;
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // The || binds tighter than the ?:, so either challenge mode selects the level model's length.
  const float length = modes.GetisDarkMode() || modes.GetisGoldCityMode() ? levels->GetCurrentLevelLengthForLevelModel()
                                                                          : levels->GetCurrentLevelLength();
  // Zero and negative lengths count as unknown: 0 gives 2099.4058, while 1500 is returned as it
  // is.
  return length > 0.0f ? length : kTypicalLevelLength;
}

bool HudNeighbours::IsGoingToResultPage() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr && tallies->isGoToResultPage;
}

// Without tallies the level is 1, the value at which VwCtrls4Battle::ZorvLevelShow shows no
// banner.
int HudNeighbours::DifficultLevel() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr ? tallies->GetDifficultLevel() : 1;
}

int HudNeighbours::DifficultLevelForShow() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr ? tallies->GetDifficultLevelForMonsterAndLevelShow() : 1;
}

bool HudNeighbours::CanShowNewRecord() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr && tallies->isCanShowNewRecord;
}

int HudNeighbours::AttackValue() {
  // Not const: the attack value is worked out on its first read.
  TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr ? tallies->jiaosegongji() : 0;
}

// The posted notification is one the HUD root observes, so the count-down can still appear when
// there is no heroine to resume.
void HudNeighbours::ResumeGame() {
  if (Player* heroine = Player::sharedPlayer()) {
    heroine->ResumeGame();
    return;
  }
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_PAUSE_SHOW_WAITTIMEUI);
}


// Dark mode is tested first and everything else reads the gold-city index, so the number has a
// meaning only while one of the two modes is played.
int HudNeighbours::ChallengeLevelIndex() {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  return modes.GetisDarkMode() ? modes.GetDarkModeIndex() : modes.GetGoldCityModeIndex();
}

int HudNeighbours::EventScore() {
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  return run != nullptr ? run->currentScore() : 0;
}

float HudNeighbours::RankTypeTotal(std::string_view /*rankType*/) {
  // The task service keeps the run's total of the event's own rank measure.
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  return tasks != nullptr ? static_cast<float>(tasks->GetCurrentGameRankTypeTotalCount()) : 0.0f;
}

std::string HudNeighbours::TaskIconByType(std::string_view targetId) {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  return tasks != nullptr ? tasks->GetTaskIconByType(targetId) : std::string();
}

// Not virtual itself, but it calls the virtual RankTypeTotal, so an installed fake decides the
// total. A rank type of "0" gives none, which a caller can tell from a total of 0.
std::optional<float> HudNeighbours::RankMeasureTotal(const std::optional<HudEvent>& event) {
  if (!event || event->rank_type == "0") return std::nullopt;
  return RankTypeTotal(event->rank_type);
}

bool HudNeighbours::CanNextFever() { return FeverModeManager::isCanNextFever; }

namespace {
// Null both without a heroine and without her fever manager, so the callers below need a single
// test.
const FeverModeManager* Fever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
}
}  // namespace

int HudNeighbours::FeverBlood() {
  constexpr int kFullFeverBlood = 5;
  const FeverModeManager* fever = Fever();
  return fever != nullptr ? fever->GetFeverBlood() : kFullFeverBlood;
}

void HudNeighbours::Createfeverjinru() {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->particleActiveManager) heroine->particleActiveManager->Createfeverjinru();
}

// Entry and exit animations have separate flags; either one is enough, and
// VwCtrls4Battle::CanPause refuses to pause meanwhile.
bool HudNeighbours::FeverCamera() {
  const FeverModeManager* fever = Fever();
  return fever != nullptr && (fever->isPlayInCameraAnimation || fever->isInoutCmeraAnimation);
}

void HudNeighbours::SetGuideIndex(int index) {
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()) {
    guides->SetGuideIndex(index);
  }
}

// Translated case by case, not cast, so the two enums may number their classes differently. iPX
// and Samsun fall into Other here; TallScreen() tells them apart.
ScreenClass HudNeighbours::Screen() {
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::iPad: return ScreenClass::iPad;
    case ResolutionType::iPadPro: return ScreenClass::iPadPro;
    case ResolutionType::Gpad: return ScreenClass::Gpad;
    case ResolutionType::SonyXperia1: return ScreenClass::SonyXperia1;
    case ResolutionType::Other1: return ScreenClass::Other1;
    case ResolutionType::Other2: return ScreenClass::Other2;
    default: return ScreenClass::Other;
  }
}

bool HudNeighbours::TallScreen() {
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  return screen == ResolutionType::iPX || screen == ResolutionType::Samsun;
}

engine::Color HudNeighbours::FeverColor() { return PostEffectFever::FeverColor; }

bool HudNeighbours::HasNetwork() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// ---- the device's screen recorder ----------------------------------------------------------

bool HudNeighbours::SupportREC() { return IOSHelper::shareInstance()->SupportREC(); }
// The recorder calls go straight to the shared IOSHelper and keep no state here, so each answer is
// the recorder's own at that moment.
bool HudNeighbours::CanStartRecording() { return IOSHelper::shareInstance()->isCanStart(); }
bool HudNeighbours::IsRecording() { return IOSHelper::shareInstance()->isRecing; }
void HudNeighbours::StartRecording() { IOSHelper::shareInstance()->RecStart(); }
void HudNeighbours::PauseScreenRecording() { IOSHelper::shareInstance()->RecPause(); }
void HudNeighbours::StopScreenRecording() { IOSHelper::shareInstance()->RecStop(); }
void HudNeighbours::DiscardScreenRecording() { IOSHelper::shareInstance()->RecDiscard(); }
bool HudNeighbours::CanPreviewRecording() { return IOSHelper::shareInstance()->isCanPreview; }

float HudNeighbours::CameraSuoFang() { return ZorvCameraScale::CameraSuoFang(); }

// Joins several answers of the event service into one record by copying, so the HUD holds no
// pointer into the service. None means that no event has newly started.
std::optional<HudNeighbours::HudEvent> HudNeighbours::NewStartEvent() {
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  const std::optional<ZorvEventInfo> info = events->GetNewStartEventInfo();
  if (!info) return std::nullopt;
  HudEvent event;
  event.end_time = info->end_time;
  event.rank_type = info->rank_type;
  event.target_id = info->target_id;
  // The list may be absent or empty. bonus_modol then keeps its default "0", and only the first
  // addition is ever read.
  if (info->eventAdditonInfoList && !info->eventAdditonInfoList->empty()) {
    event.bonus_modol = info->eventAdditonInfoList->front().bonus_modol;
  }
  event.additionSum = static_cast<float>(events->GetAddtionSum());
  event.rank = events->GeEventRank(info->id);
  event.hasOwnRankRecord = events->GetPlayerEventUserRankInfoById(info->id).has_value();
  event.resultHistoryAmount = events->GetEventResultHistoryAmount(info->id);
  return event;
}

// None means no event or no ranking held; a held ranking without entries gives an empty vector
// instead.
std::optional<std::vector<HudNeighbours::RankEntry>> HudNeighbours::EventRanking() {
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  const std::optional<ZorvEventInfo> info = events->GetNewStartEventInfo();
  if (!info) return std::nullopt;
  const std::optional<std::vector<EventResult>> ranking = events->GetEventUserRankInfoById(info->id);
  if (!ranking) return std::nullopt;
  std::vector<RankEntry> entries;
  entries.reserve(ranking->size());
  // Entries keep the service's order, because StoreRankIcon addresses them by position. An entry
  // without a picture gets an empty string.
  for (const EventResult& result : *ranking) entries.push_back({result.result, result.pic_string.value_or("")});
  return entries;
}

// The index is the entry's position in what EventRanking() returned. The event is looked up again
// here, and without one nothing is written.
void HudNeighbours::StoreRankIcon(std::size_t index, const std::string& icon) {
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  if (const std::optional<ZorvEventInfo> info = events->GetNewStartEventInfo()) events->SetRankEntryIcon(info->id, index, icon);
}
