// The save-point tallies: difficulty, save points, gains, payout, attack value and chest choice.
// The end-of-run reports are in TemporarySavePointDataManagerReports.cpp.
#include "run/TemporarySavePointDataManager.h"

#include <charconv>
#include <cmath>
#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/Market_Data.h"
#include "core/services/ProgressReports.h"
#include "core/services/Purse.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/start/RunNeighbours.h"
#include "core/services/UnlockFunctionService.h"

using Names = ZorVNotificationConstant;

namespace {

GameStatisticsService* SavePointStatistics() { return Factory()->GetGameStatisticsService(); }

// Passes a measure on to the task service; when none is composed the amount is dropped and the
// gain itself goes on.
void KPI(std::string_view measure, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, amount);
}

const std::string& CurrentLevelName() {
  // The static string outlives the call, so the returned reference stays valid even when there is
  // no level manager.
  static const std::string none;
  const LevelManager* levels = Factory()->GetLevelManager();
  return levels != nullptr ? levels->GetCurrentLevel() : none;
}

}  // namespace

Player* TemporarySavePointDataManager::PlayerScrip() const { return Player::sharedPlayer(); }

// Looked up afresh on each call, never cached; null without a heroine or before she has a run
// state, so callers check the result.
InGameDataManager* TemporarySavePointDataManager::RunState() const {
  Player* heroine = PlayerScrip();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

bool TemporarySavePointDataManager::InFever() const {
  const Player* heroine = PlayerScrip();
  return heroine != nullptr && heroine->isFever;
}

bool TemporarySavePointDataManager::isDarkMode() const { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool TemporarySavePointDataManager::isGoldCityMode() const {
  return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode();
}

bool TemporarySavePointDataManager::OnPreLevel() const {
  const std::string& level = CurrentLevelName();
  // The fever level must match by its full name, while pre-levels match by prefix, so
  // "lv_preLevel2" counts as one too.
  return level == Factory()->feverlevelName() || level.starts_with("lv_preLevel");
}

// ---- life cycle ----------------------------------------------------------------------------

void TemporarySavePointDataManager::Start() {
  lastGainTrophyTreasurechestLevel.clear();
  TaskFinalCoin = TaskTrophyCoin = 0;
  FromMonsterTrophyCoin = FromFeverMonsterCoin = FromFeverMonsterYRCoin = FromPassCheckPointCoin = 0;
  FromPassCheckPointYRCoin = FromMonsterTrophyDiamond = FromTaskTrophyDiamond = 0;
  // This counter is static and outlives the component, so without the reset a new run would go on
  // from the value of the run before.
  FeverYinDaoBuShu = 0;
  // Read once here and kept: `DoubleReward` works from this copy, so a reward period that ends in
  // mid-run does not change the factor at the payout.
  TempISDoubelReward = SavePointStatistics()->isEndDoubleReward();
  CompleteLevelFullBloodTimes = 0;
  // Must be read while the run is still on its first level. `LiftDifficultLevel` and the displayed
  // level number subtract one for the whole run when it is true.
  HaveFeverGuideLevel = OnPreLevel();
  // Room for more chests than a run gains, made before the run rather than at its chests.
  for (TrophyData* loot : {&currentTrophyData, &lastTrophyData, &currentFeverTrophyData, &lastFeverTrophyData, &finalTrophyData}) {
    loot->trophyTreasureChest.reserve(kChestsReserved);
  }
}

// ---- difficulty and level counts -----------------------------------------------------------

int TemporarySavePointDataManager::maxLevel() {
  if (maxLevel_ <= 0) maxLevel_ = 1;
  return maxLevel_;
}

int TemporarySavePointDataManager::EventmaxLevel() {
  if (EventmaxLevel_ <= 0) EventmaxLevel_ = 1;
  return EventmaxLevel_;
}

bool TemporarySavePointDataManager::isFinishedBattleGuid() const {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // Without a guide service the battle guide counts as not finished, which keeps the level records
  // untouched and the attack value at its starting level.
  return guides != nullptr && guides->IsGuideOccured(0);
}

void TemporarySavePointDataManager::LiftDifficultLevel() {
  if (OnPreLevel()) isCanShowNewRecord = true;
  // `EnterSavePoint` sets this flag for the save point being passed. A guide checkpoint ends here:
  // no level is added and no record is touched, though the line above may already have allowed the
  // new-record display.
  if (isGuideCheckPoint) return;
  ++difficultLevel;
  if (isFinishedBattleGuid()) {
    // A run that began on a pre-level does not count that level: the first lift takes
    // `difficultLevel` from 1 to 2 and `maxLevel_` becomes 1, where an ordinary run would have 2.
    // The event level below takes no such correction.
    maxLevel_ = difficultLevel - (HaveFeverGuideLevel ? 1 : 0);
    if (Factory()->GetZorvEventService()->GetEventModeStatus()) EventmaxLevel_ = difficultLevel;
    if (maxLevel_ <= 0) maxLevel_ = 1;
    // Replaces whatever the pre-level check set at the top: once the battle guide is finished,
    // only a level above the stored best allows the new-record display.
    isCanShowNewRecord = maxLevel_ > SavePointStatistics()->GetMaxTravel();
  }
  // Runs whether or not the battle guide is finished, and hands over the uncorrected level number.
  if (Player* heroine = PlayerScrip(); heroine != nullptr && heroine->rayCastManager != nullptr) {
    heroine->rayCastManager->SetRayCurTravel(difficultLevel);
  }
}

void TemporarySavePointDataManager::saveBeforeMaxLevel() {
  GameStatisticsService* statistics = SavePointStatistics();
  // The earlier best only ever rises to the stored best. Since `saveMaxLevel` raises that stored
  // best, calling this after it would take in the level of the run just ended.
  if (statistics->GetBeforeMaxLevel() < statistics->GetMaxTravel()) statistics->saveBeforeMaxLevel(statistics->GetMaxTravel());
}

int TemporarySavePointDataManager::BeforeMaxLevel() const { return SavePointStatistics()->GetBeforeMaxLevel(); }

// ---- save points ---------------------------------------------------------------------------

void TemporarySavePointDataManager::EnterSavePoint(bool _IsGuideCheckPoint) {
  // Has to be set before anything below lifts the level, because `LiftDifficultLevel` reads it to
  // tell a guide checkpoint from a real one.
  isGuideCheckPoint = _IsGuideCheckPoint;
  RunNeighbours& neighbours = RunNeighbours::Shared();
  Analytics::LogDetail(AnalyticsEvent::Game_Pass_CheckPoint, {});
  Analytics::LogDetail(AnalyticsEvent::Game_Pass_CheckPoint_ForFever, {});
  InGameDataManager* run = RunState();
  // Full health means current blood equal to the maximum at the moment of passing. The daily task
  // hears of it at once, while the counter waits for the report at the run's end.
  if (run != nullptr && run->getBlood() == run->GetMaxBlood()) {
    ReportDailyTask("CompleteLevelFullBlood", 1, "0");
    ++CompleteLevelFullBloodTimes;
  }
  KPI(ITaskService::TARGET_TYPE_ARRIVE_CHECK_POIONT, 1);
  TaskFinalCoin += TaskTrophyCoin;
  // With the interface hidden no display will lift the level, so it is done directly, before the
  // notifications go out. The display call below has the opposite condition, so one save point
  // takes only one of the two routes; a missing run state takes the display route.
  if (run != nullptr && run->IsUIHide) LiftDifficultLevel();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->PostNotification(this, Names::Notify_Change_SceneBegin);
  centre->PostNotification(this, Names::ZORV_DISPLAY_SAVE_SPOINT_EFFECT);
  // The trophy part of the battle HUD (hidden with the interface) lifts the level on the display.
  if (run == nullptr || !run->IsUIHide) neighbours.DisplaySavePointUIEffect();
  centre->PostNotification(this, Names::ZORV_REST_MONSTER_BLOOD);
  GameStatisticsService* statistics = SavePointStatistics();
  // The timing is closed before the elapsed time is read and opened again afterwards, so each
  // stretch between save points is added to the stored sum once. Moving the restart above the sum
  // would lose the stretch just finished.
  statistics->SetEndBattlegroundTiming();
  if (!Factory()->isSkipLimitBattleTime) {
    // The battle time grows at every save point; it reaches the disk with the next flush.
    (void)neighbours.AddToSum(GMKeys::K_F_T_SB(), statistics->StayInBattlegroundTime());
    statistics->SetStartBattlegroundTiming();
  }
  if (Player* heroine = PlayerScrip()) heroine->SetCurrectLevelName();
  if (Factory()->isTestLaterFever && HaveFeverGuideLevel) Factory()->GetFunctionOpenService()->RemovePreloadLevel("s000");
}

// ---- trophy records ------------------------------------------------------------------------

bool TemporarySavePointDataManager::NeedShowTrophyCollectPage() {
  // An empty final record answers false without using up the flag, so loot gained later can still
  // open the page. After one true answer the result stays false until `ResetCheckedHasTrophy`.
  if (!finalTrophyData.HoldsAnything() || checkedHasTrophy) return false;
  checkedHasTrophy = true;
  return true;
}

// ---- gains ---------------------------------------------------------------------------------

void TemporarySavePointDataManager::Gain(int TrophyData::*count, int n, std::string_view refresh) {
  // The member pointer lets coins, diamonds and the other counts share these steps. Fever state
  // chooses the pair of records, and both references must come from the same pair or `last` would
  // describe the wrong one.
  TrophyData& current = InFever() ? currentFeverTrophyData : currentTrophyData;
  TrophyData& last = InFever() ? lastFeverTrophyData : lastTrophyData;
  // Taken before the addition, so `last` holds the count from just before this gain. With 10 coins
  // recorded, a gain of 5 leaves last at 10 and current at 15.
  last.*count = current.*count;
  current.*count += n;
  // Assigned from the normal record, not added to. In the example above the final count becomes
  // 15; a gain made in fever changes the fever record only, and this line copies the unchanged
  // normal count again.
  finalTrophyData.*count = currentTrophyData.*count;
  // Posted last, so a listener that reads the records sees the new counts.
  if (!refresh.empty()) NotificationCenter::DefaultCenter()->PostNotification(this, refresh);
}

// Fever coins and ordinary coins are separate task measures; each gain is reported under one of
// them, never both.
void TemporarySavePointDataManager::GainCoin(int coinCount) {
  KPI(InFever() ? ITaskService::TARGET_TYPE_FEVER_GET_COIN : ITaskService::TARGET_TYPE_GET_COIN, coinCount);
  Gain(&TrophyData::coinCount, coinCount, Names::ZORV_REFRESH_TROPHY_UI_COIN);
}

void TemporarySavePointDataManager::GainDiamond(int diamondCount) {
  KPI(ITaskService::TARGET_TYPE_GET_DIAMOND, diamondCount);
  Gain(&TrophyData::diamondCount, diamondCount, Names::ZORV_REFRESH_TROPHY_UI_DIAMOND);
}

// Counts for the tasks like `GainDiamond` but posts no refresh and leaves the final record alone
// for now. With 4 normal diamonds, 3 furtive ones make current 7 and final stays 4; a following
// `GainDiamond(1)` copies the normal count over, so final becomes 8.
void TemporarySavePointDataManager::GainDiamondFurtive(int diamondCount) {
  KPI(ITaskService::TARGET_TYPE_GET_DIAMOND, diamondCount);
  TrophyData& current = InFever() ? currentFeverTrophyData : currentTrophyData;
  TrophyData& last = InFever() ? lastFeverTrophyData : lastTrophyData;
  last.diamondCount = current.diamondCount;
  current.diamondCount += diamondCount;
}

// A find made in fever is still recorded but is not reported to the tasks; the two chest gains
// below follow the same rule.
void TemporarySavePointDataManager::GainYuRenbi(int YuRenCount) {
  if (!InFever()) KPI(ITaskService::TARGET_TYPE_GET_YUREN, YuRenCount);
  Gain(&TrophyData::YuRenCount, YuRenCount, Names::ZORV_REFRESH_TROPHY_UI_HUODONGBI);
}

void TemporarySavePointDataManager::GainHushiChest(int ChestCount) {
  if (!InFever()) KPI(ITaskService::TARGET_TYPE_GET_HUSHI_CHEST, ChestCount);
  Gain(&TrophyData::HushiChestCount, ChestCount, Names::ZORV_REFRESH_TROPHY_UI_HUSHI_CHEST);
}

void TemporarySavePointDataManager::GainChristmasChest(int ChestCount) {
  if (!InFever()) KPI(ITaskService::TARGET_TYPE_GET_Christmas_CHEST, ChestCount);
  Gain(&TrophyData::ChristmasChestCount, ChestCount, Names::ZORV_REFRESH_TROPHY_UI_Christmas_CHEST);
}

void TemporarySavePointDataManager::GainTrophyTreasureChest(const std::string& chestId) {
  int level = -1;
  // The first character is a prefix and is skipped, so "b101" parses as 101. An id of one
  // character or none has no digits to parse and falls into the refusal below.
  const char* digits = chestId.size() > 1 ? chestId.data() + 1 : nullptr;
  const auto parsed = digits != nullptr ? std::from_chars(digits, chestId.data() + chestId.size(), level)
                                        : std::from_chars_result{nullptr, std::errc::invalid_argument};
  // The parse must also end at the end of the id: "b10x" yields 10 but stops at the x, so it is
  // refused rather than recorded as level 10.
  if (digits == nullptr || parsed.ec != std::errc{} || parsed.ptr != chestId.data() + chestId.size()) {
    engine::Log::Warning("==== trophy chest id \"" + chestId + "\" names no level; no chest ====", this);
    return;
  }
  // Level 107 is still accepted and 108 is refused, before any list has been changed.
  if (level > kMostTrophyChestLevel) {
    engine::Log::Error("error trophyTreasureChest level", this);
    return;
  }
  if (InFever()) {
    // `last` trails the current list by one chest: after gains of b1, b2 and b3 it has received b1
    // and b2. The first chest has no predecessor, and the check keeps `back()` off an empty list.
    if (!currentFeverTrophyData.trophyTreasureChest.empty()) {
      lastFeverTrophyData.trophyTreasureChest.push_back(currentFeverTrophyData.trophyTreasureChest.back());
    }
    currentFeverTrophyData.trophyTreasureChest.push_back(chestId);
  } else {
    // Set only outside fever, so `GetLastTrophyTreasureChestLevel` keeps naming the last normal
    // chest while fever chests come in.
    lastGainTrophyTreasurechestLevel = chestId;
    if (!currentTrophyData.trophyTreasureChest.empty()) {
      lastTrophyData.trophyTreasureChest.push_back(currentTrophyData.trophyTreasureChest.back());
    }
    currentTrophyData.trophyTreasureChest.push_back(chestId);
    NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_REFRESH_TROPHY_UI_TROPHY_TREASURE_CHEST);
  }
  finalTrophyData.trophyTreasureChest.push_back(chestId);
}

// ---- payout --------------------------------------------------------------------------------

void TemporarySavePointDataManager::SaveFinalTrophy(int BeiShu) {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  // The record is only read here; emptying it is the job of `ResetFinalTrophyData`.
  const TrophyData& F = finalTrophyData;
  const int D = DoubleReward();
  const float cb = neighbours.AddZhanChangCoinBuff();
  const float gb = neighbours.AddZhanChangGemBuff();
  const int c = F.coinCount;
  // The percentage bonus is cut to whole coins before the two factors apply. With 101 coins, a
  // buff of 50, `BeiShu` 1 and a double reward of 2, the bonus is 50 and the payout 2 * 151 = 302.
  const int coins = BeiShu * D * (c + static_cast<int>(cb / 100.0f * static_cast<float>(c)));
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  Purse& purse = *Factory()->GetPurse();
  // The whole payout reaches the save in one write: a stop keeps all of it or none.
  Quillon::PlayerPrefs::OneWrite together;
  purse.Grant(Currency::Coins, coins, {AnalyticsEvent::Coin_Get_Way_FromGame, {std::to_string(coins)}});
  const int d = F.diamondCount;
  int bonus = 0;
  if (d != 0) {
    bonus = static_cast<int>(gb / 100.0f * static_cast<float>(d));
    // A bonus that truncates to 0 is raised to 1, but only when there are diamonds at all. With 3
    // diamonds and a buff of 10 the product is 0.3, so the bonus is 1, and a doubled payout with
    // `BeiShu` 1 is 8.
    if (bonus == 0) bonus = 1;
  }
  purse.Grant(Currency::Diamonds, BeiShu * (d + bonus) * D);
  // From here on the amounts take `BeiShu` only: neither the double reward nor the coin and gem
  // buffs apply to these counts.
  user->AddYuRenCoinCount(BeiShu * F.YuRenCount, false);
  Analytics::LogDetail(AnalyticsEvent::YRCoin_Get_Way_InGame, std::to_string(BeiShu * F.YuRenCount));
  user->AddNurseChestCount(BeiShu * F.HushiChestCount);
  if (Market_Data* market = Factory()->MarketData()) market->AddMarketChestCount(BeiShu * F.ChristmasChestCount);
  // The chest events are logged only for a count other than 0, unlike the YuRen event above, which
  // is logged for zero as well.
  if (F.HushiChestCount != 0) Analytics::LogDetail(AnalyticsEvent::HuShiChest_Get_Way_KillMonster, std::to_string(BeiShu * F.HushiChestCount));
  if (F.ChristmasChestCount != 0) {
    Analytics::LogDetail(AnalyticsEvent::HolidayShopChest_Get_Way_KillMonster, std::to_string(BeiShu * F.ChristmasChestCount));
  }
  // Uses the raw `BeiShu`, so the logged amounts per source contain neither the doubling nor the
  // buffs and need not add up to the sums granted above.
  UpdataFinalTrophyToFlurry(BeiShu);
}

void TemporarySavePointDataManager::UpdataFinalTrophyToFlurry(int beishu) {
  // Each event is paired with a pointer to its counter, so that the loop can both log and clear
  // it. A new source counter needs a row here and a reset in `Start`.
  const std::pair<StatisticsEvent, int*> sources[] = {
      {StatisticsEvent(AnalyticsEvent::Diamond_Get_Way_KillMonster), &FromMonsterTrophyDiamond}, {StatisticsEvent(AnalyticsEvent::Coin_Get_Way_KillMonster), &FromMonsterTrophyCoin},
      {StatisticsEvent(AnalyticsEvent::Diamond_Get_Way_TASK), &FromTaskTrophyDiamond},           {StatisticsEvent(AnalyticsEvent::Coin_Get_Way_KillFeverMonster), &FromFeverMonsterCoin},
      {StatisticsEvent(AnalyticsEvent::Coin_Get_Way_GamePassCheckPoint), &FromPassCheckPointCoin}, {StatisticsEvent(AnalyticsEvent::YRCoin_Get_Way_KillFeverMonster), &FromFeverMonsterYRCoin},
      {StatisticsEvent(AnalyticsEvent::YRCoin_Get_Way_GamePassCheckPoint), &FromPassCheckPointYRCoin}};
  for (const auto& [event, counter] : sources) {
    // Logged even when it is 0; clearing it afterwards keeps a later call from reporting the same
    // loot twice.
    Analytics::LogDetail(event, std::to_string(beishu * *counter));
    *counter = 0;
  }
}

// ---- attack value --------------------------------------------------------------------------

int TemporarySavePointDataManager::jiaosegongji() {
  // Once computed, the value is kept: a later change of weapon level, event mode or guide state
  // has no effect until `Setjiaosegongji(-1)` asks for a new computation.
  if (jiaosegongji_ != -1) return jiaosegongji_;
  RunNeighbours& neighbours = RunNeighbours::Shared();
  int level = neighbours.DefaultWeaponLevel();
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    const int limit = neighbours.EventAttackLimit();
    // The event limit can only lower the value: level 12 with limit 8 gives 8, level 5 stays 5. A
    // limit of 0 or less means no cap.
    if (limit > 0 && limit < level) level = limit;
  }
  // Until the battle guide is finished the starting weapon level is used, and the event cap worked
  // out above has no effect.
  jiaosegongji_ = isFinishedBattleGuid() ? level : neighbours.DefaultWeaponStartLevel();
  return jiaosegongji_;
}

void TemporarySavePointDataManager::Addattack(int _addATK) {
  // Goes through the method, not the field, so that a value not yet computed is worked out first
  // instead of adding to -1.
  const int sum = jiaosegongji() + _addATK;
  // The floor of 0 also protects the marker: attack 3 with -4 added would give -1, which the next
  // reading would take for "not yet computed".
  jiaosegongji_ = sum < 0 ? 0 : sum;
}

// ---- chest choice --------------------------------------------------------------------------

std::string TemporarySavePointDataManager::GetChestIdByCurrentDifficultLevel() {
  // The table is keyed from "1": before the first fever the count is 0 and the row is "1", after
  // two fevers it is "3".
  const std::string key = std::to_string(RunNeighbours::Shared().fevertimes() + 1);
  const auto& table = Factory()->GetZorvGameDataService()->GetLevelChestConfiguration();
  const auto row = table.find(key);
  if (row == table.end() || row->second.empty()) {
    engine::Log::Warning("==== LevelChestConfiguration has no chest for fever count " + key + "; no chest ====", this);
    return {};
  }
  // The row is known to hold at least one id here, so the range is not empty. The draw uses the
  // checkpoints' own random stream.
  const int pick = engine::Random::Range(RandomStreams::kCheckpoints, 0, static_cast<int>(row->second.size()));
  return row->second[static_cast<std::size_t>(pick)];
}

TemporarySavePointDataManager* TemporarySavePointDataManager::OfTheRun() {
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  return run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
}
