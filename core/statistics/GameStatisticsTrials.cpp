// Trial end times, the double-reward and daily-diamond times, and the try-outfit push cycle of
// the statistics store.

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsEntries.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;
using StatisticsEntries::Keyed;

namespace {

// The main guide: no offer is pushed before it is finished.
constexpr int kTrialsMainGuideFinished = 10200;
// The welcome trial: while its first part is lent, its set is the offer shown.
constexpr std::string_view kWelcomeTrialPart = "e21_0";
// The two ids have different roles: the part's id is the key of the trial time, the set's id is
// what gets stored as the offer.
constexpr std::string_view kWelcomeTrialSet = "e21";

// ForEachTryCloth: every try-outfit row's id; a missing table is logged and skipped.
template <class Visit>
void ForEachTryCloth(std::string_view what, Visit visit) {
  // No table and an empty table are different cases: the first is logged, the second simply visits
  // nothing.
  const std::optional<std::vector<std::string>> ids = GameStatisticsServiceImpl::Neighbours().TryEquipIDs();
  if (!ids) {
    engine::Log::Warning("========= GameStatisticsService: no try-outfit table; " + std::string(what) +
                         " does nothing =========");
    return;
  }
  for (const std::string& id : *ids) visit(id);
}

}  // namespace

// ---- Timers ----------------------------------------------------------------------------------

void GameStatisticsServiceImpl::SetTryClothTime(const std::string& clothname, std::int64_t _Ticks) {
  // The stored ticks are the moment the trial ends, not its length, since isEndTryClothTime
  // compares them directly with the current time.
  PlayerPrefs::SetLong(Keyed(GMKeys::K_T_TRY_C_, clothname), _Ticks, true);
}

std::int64_t GameStatisticsServiceImpl::GetTryClothTime(const std::string& clothname) {
  return PlayerPrefs::GetLong(Keyed(GMKeys::K_T_TRY_C_, clothname));
}

bool GameStatisticsServiceImpl::isEndTryClothTime(const std::string& clothname) {
  // Strictly greater, so the trial still runs at its exact end tick. A name without a stored time
  // counts as ended.
  return Now().ticks() > GetTryClothTime(clothname);
}

int GameStatisticsServiceImpl::isTryTimeAfterDays(const std::string& clothname) {
  // Year, month and day with fixed widths make text order equal to date order. With an end on
  // 20240310, 20240309 gives -1, any time on the 10th gives 0, and midnight after it gives 1.
  const std::string trialEnd = engine::DateTime(GetTryClothTime(clothname)).ToString("yyyyMMdd");
  const std::string today = Now().ToString("yyyyMMdd");
  return today < trialEnd ? -1 : today > trialEnd ? 1 : 0;
}

void GameStatisticsServiceImpl::SetTryEventAddtionTime(const std::string& Eventclothname, std::int64_t _Ticks) {
  PlayerPrefs::SetLong(Keyed(GMKeys::K_T_EVT_A_, Eventclothname), _Ticks, true);
}

std::int64_t GameStatisticsServiceImpl::GetTryEventAddtionTime(const std::string& Eventclothname) {
  return PlayerPrefs::GetLong(Keyed(GMKeys::K_T_EVT_A_, Eventclothname));
}

bool GameStatisticsServiceImpl::isEndTryEventAddtionTime(const std::string& Eventclothname) {
  // Event additions have their own key prefix, so an outfit trial under the same name does not
  // affect them.
  return Now().ticks() > GetTryEventAddtionTime(Eventclothname);
}

void GameStatisticsServiceImpl::SetDoubleRewardGOTTime(std::int64_t _Ticks) {
  PlayerPrefs::SetLong(GMKeys::K_T_GETDR, _Ticks, true);
}

std::int64_t GameStatisticsServiceImpl::GetDoubleRewardGOTTime() { return PlayerPrefs::GetLong(GMKeys::K_T_GETDR); }

bool GameStatisticsServiceImpl::isEndDoubleReward() { return Now().ticks() > GetDoubleRewardGOTTime(); }

void GameStatisticsServiceImpl::SetFirstGetDailyDiamondOneDayTime(std::int64_t _Ticks) {
  PlayerPrefs::SetLong(GMKeys::K_T_GET_DD, _Ticks, true);
}

std::int64_t GameStatisticsServiceImpl::GetFirstGetDailyDiamondOneDayTime() {
  return PlayerPrefs::GetLong(GMKeys::K_T_GET_DD);
}

// ---- Push cycle ------------------------------------------------------------------------------

std::optional<std::string> GameStatisticsServiceImpl::GetNewTryPushID() {
  const std::optional<std::vector<std::string>> ids = Neighbours().TryEquipIDs();
  if (!ids) return std::nullopt;
  for (const std::string& id : *ids) {
    // The first row in table order that was neither pushed nor tried and is not fully owned wins,
    // so the order of the table is the order of the offers.
    if (!GetTryClothIsPush(id) && !GetClothisTryed(id) &&
        !Factory()->GetEquipmentService()->ChecekEquipmentGetallPartFromID(id)) {
      return id;
    }
  }
  return std::nullopt;
}

std::optional<std::string> GameStatisticsServiceImpl::GetNowPushClothID() {
  // A new offer is picked only if the cycle is unfinished, none is stored and the main guide is
  // done. In all other cases the stored offer, if there is one, is returned unchanged.
  if (!GetFinishPushAllCloth() && !PlayerPrefs::HasKey(GMKeys::K_TING_ID) &&
      Neighbours().IsGuideOccured(kTrialsMainGuideFinished)) {
    if (isEndTryClothTime(std::string(kWelcomeTrialPart))) {
      const std::optional<std::string> next = GetNewTryPushID();
      // Leaves without calling SetNowPushClothID, so a plain read does not mark the cycle as
      // finished.
      if (!next) return std::nullopt;
      SetNowPushClothID(*next);
    } else {
      SetNowPushClothID(std::string(kWelcomeTrialSet));
    }
  }
  return PlayerPrefs::GetString(GMKeys::K_TING_ID);
}

void GameStatisticsServiceImpl::SetNowPushClothID(const std::string& _ID) {
  // An empty id means "move on to the next offer". The caller has to mark the current one as
  // pushed beforehand, or GetNewTryPushID can pick the same row again.
  if (!_ID.empty()) {
    PlayerPrefs::SetString(GMKeys::K_TING_ID, _ID, true);
    return;
  }
  if (const std::optional<std::string> next = GetNewTryPushID()) {
    PlayerPrefs::SetString(GMKeys::K_TING_ID, *next, true);
  } else {
    // The last offer has to go as well, because GetNowPushClothID would keep returning a stored id
    // even with the finished flag set.
    StatisticsEntries::DeleteIfPresent(GMKeys::K_TING_ID);
    SetFinishPushAllCloth(true);
  }
}

void GameStatisticsServiceImpl::SetTryClothIsPush(const std::string& _ID, bool isTryed) {
  // Once an offer was tried, its pushed flag is frozen and the call does nothing, whichever value
  // is passed.
  if (!GetClothisTryed(_ID)) PlayerPrefs::SetBool(Keyed(GMKeys::K_TC_P_, _ID), isTryed, true);
}

bool GameStatisticsServiceImpl::GetTryClothIsPush(const std::string& _ID) {
  return PlayerPrefs::GetBool(Keyed(GMKeys::K_TC_P_, _ID));
}

bool GameStatisticsServiceImpl::GetClothisTryed(const std::string& _ID) {
  return PlayerPrefs::GetBool(Keyed(GMKeys::K_TEDC_, _ID));
}

void GameStatisticsServiceImpl::SetTryedID(const std::string& _ID, bool isTryed) {
  // Has to come before the write below: the restart deletes the tried flags of all table rows and
  // would erase this one too. Passing false stores the flag without restarting the cycle.
  if (isTryed) RestTryClosePush();
  PlayerPrefs::SetBool(Keyed(GMKeys::K_TEDC_, _ID), isTryed, true);
}

void GameStatisticsServiceImpl::RestTryClosePush() {
  // Tried and pushed flags both go, so every row not fully owned can be offered again. The offer
  // currently stored is left in place.
  DeletTryClothKey();
  DeletPushClothKey();
  SetFinishPushAllCloth(false);
}

void GameStatisticsServiceImpl::DeletTryClothKey() {
  // Works through the table's ids, so a flag whose id is not in the table stays stored.
  ForEachTryCloth("clearing the tried offers",
                  [](const std::string& id) { StatisticsEntries::DeleteIfPresent(Keyed(GMKeys::K_TEDC_, id)); });
}

void GameStatisticsServiceImpl::DeletPushClothKey() {
  ForEachTryCloth("clearing the pushed offers",
                  [](const std::string& id) { StatisticsEntries::DeleteIfPresent(Keyed(GMKeys::K_TC_P_, id)); });
}

void GameStatisticsServiceImpl::RestALLTryCloth() {
  // Done before the table is fetched, so the cycle reopens even when there is no table.
  SetFinishPushAllCloth(false);
  const std::optional<std::vector<std::string>> ids = Neighbours().TryEquipIDs();
  if (!ids) return;
  for (const std::string& id : *ids) {
    // Softer than RestTryClosePush: tried offers keep both flags and stay out of the cycle, and
    // the others get a stored false instead of losing their entry.
    if (!GetClothisTryed(id)) PlayerPrefs::SetBool(Keyed(GMKeys::K_TC_P_, id), false, true);
  }
}

void GameStatisticsServiceImpl::SetFinishPushAllCloth(bool isFinish) {
  PlayerPrefs::SetBool(GMKeys::K_P_TED_ALL, isFinish, true);
}

bool GameStatisticsServiceImpl::GetFinishPushAllCloth() { return PlayerPrefs::GetBool(GMKeys::K_P_TED_ALL); }

bool GameStatisticsServiceImpl::NeedPushTryCloth() { return GettryclothPlayTimes() > 0; }

int GameStatisticsServiceImpl::GettryclothPlayTimes() { return PlayerPrefs::GetInt(GMKeys::K_GPT_PT); }

// Replaces the count with the given value and does not add to it; NeedPushTryCloth turns true from
// 1 upwards.
void GameStatisticsServiceImpl::SettryclothPlayTimes(int times) { PlayerPrefs::SetInt(GMKeys::K_GPT_PT, times, true); }
