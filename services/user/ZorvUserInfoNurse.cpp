// The user record's nurse event: its chests, the four pills and the two once-a-day claims, every
// value in the save store under its key.
#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "services/time/TimeService.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

// The pointer is not checked, so the statistics service must exist before the two daily claims or
// the exchange tip are asked for.
GameStatisticsService& UserInfoNurseStatistics() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// ReportNurseChestsGained: a gain of nurse chests, bought or won, advances the same progress.
void ReportNurseChestsGained(int count) {
  // Losses and zero are no progress: changes of 3, -1 and 2 report 5 in all.
  if (count <= 0) return;
  ReportDailyTask(ZorvDailyTaskType::CollectHushiBox, count);
  ReportMission(MissionType::GetHushiBox, count);
}

}  // namespace

int ZorvUserInfoServiceImpl::GetNurseEventSpecilKeyCount(std::string_view Key) { return PlayerPrefs::GetInt(Key, 0); }

// A negative count takes away; the sum is stored as it comes, with no floor at 0.
void ZorvUserInfoServiceImpl::AddNurseEventSpecilKeyCount(std::string_view Key, int count) {
  PlayerPrefs::SetInt(Key, GetNurseEventSpecilKeyCount(Key) + count, true);
}

// The notification goes last so that an observer reading the count finds the new one already
// stored. It is posted for a loss as well.
void ZorvUserInfoServiceImpl::AddNurseChestCount(int count) {
  ReportNurseChestsGained(count);
  AddNurseEventSpecilKeyCount(NURSE_CHEST_COUNTS, count);
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT);
}

// Sale chests have a counter of their own but share the progress and the notification with the
// other chests.
void ZorvUserInfoServiceImpl::AddNurseSaleChestCount(int Count) {
  ReportNurseChestsGained(Count);
  AddNurseEventSpecilKeyCount(NURSE_SALE_CHEST_COUNTS, Count);
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT);
}

int ZorvUserInfoServiceImpl::GetNurseChestCount() { return GetNurseEventSpecilKeyCount(NURSE_CHEST_COUNTS); }
int ZorvUserInfoServiceImpl::GetNurseSaleChestCount() { return GetNurseEventSpecilKeyCount(NURSE_SALE_CHEST_COUNTS); }
int ZorvUserInfoServiceImpl::GetNurseLanYaoCount() { return GetNurseEventSpecilKeyCount(NURSE_LANYAO_COUNTS); }
int ZorvUserInfoServiceImpl::GetNurseHongYaoCount() { return GetNurseEventSpecilKeyCount(NURSE_HONGYAO_COUNTS); }
int ZorvUserInfoServiceImpl::GetNurseJinYaoCount() { return GetNurseEventSpecilKeyCount(NURSE_JINYAO_COUNTS); }
int ZorvUserInfoServiceImpl::GetNurseLanHongCount() { return GetNurseEventSpecilKeyCount(NURSE_LANHONGYAO_COUNTS); }
void ZorvUserInfoServiceImpl::AddNurseLanYaoCount(int count) { AddNurseEventSpecilKeyCount(NURSE_LANYAO_COUNTS, count); }
void ZorvUserInfoServiceImpl::AddNurseHongYaoCount(int count) { AddNurseEventSpecilKeyCount(NURSE_HONGYAO_COUNTS, count); }
void ZorvUserInfoServiceImpl::AddNurseLanHongYaoCount(int count) {
  AddNurseEventSpecilKeyCount(NURSE_LANHONGYAO_COUNTS, count);
}

// The day's tally and the balance part on a loss: 5 and then -2 leave 5 for today and 3 held.
void ZorvUserInfoServiceImpl::AddNurseJinYaoCount(int count) {
  AddTodayJinYaoCount(count);
  AddNurseEventSpecilKeyCount(NURSE_JINYAO_COUNTS, count);
}

void ZorvUserInfoServiceImpl::AddTodayJinYaoCount(int count) {
  // The getter clears an old day's tally before the sum is made, so 6 from yesterday and a gain of
  // 2 store 2, not 8.
  if (count > 0) PlayerPrefs::SetInt(TODAY_GET_NURSE_JIN_COUNTS, GetToadayJinYaoCount() + count, true);
}

// The tally is reset on reading: the first call on a new day writes 0 and then stamps the time,
// which keeps later calls that day from clearing it again.
int ZorvUserInfoServiceImpl::GetToadayJinYaoCount() {
  TimeService& time = gmTime();
  if (time.IsAfterLastTime(TODAY_GET_NURSE_JIN_COUNTS)) {
    PlayerPrefs::SetInt(TODAY_GET_NURSE_JIN_COUNTS, 0, true);
    time.SetLastDateTime(TODAY_GET_NURSE_JIN_COUNTS);
  }
  return PlayerPrefs::GetInt(TODAY_GET_NURSE_JIN_COUNTS, 0);
}

// Sets the day's tally, not the pills held, and does not stamp the day. A value set before the
// day's first GetToadayJinYaoCount is replaced by 0 there.
void ZorvUserInfoServiceImpl::SetJinYaoCount(int count) { PlayerPrefs::SetInt(TODAY_GET_NURSE_JIN_COUNTS, count, true); }

// Strictly above five: 5 pills today give false, 6 give true.
bool ZorvUserInfoServiceImpl::GetMaxNurse() { return GetToadayJinYaoCount() > 5; }

int ZorvUserInfoServiceImpl::GetFreeNurseChestCount() {
  // A completed event answers before anything is written, so it refills no chest and counts no
  // further day.
  if (UserInfoNurseStatistics().getIsCompleteHuShiEvent()) return 0;
  TimeService& time = gmTime();
  if (time.IsAfterLastTime(GET_NURSE_CHEST_DATETIME)) {
    // The refill sets 1 instead of adding, so an unclaimed chest does not pile up. The stamp after
    // it stops a second read from refilling a claimed chest or counting the day twice; a day on
    // which this is not called is not counted as joined.
    SetHaveMaxTimeCount(GET_NURSE_CHEST_DATETIME, OnedayFreeNurseChestTime, 1);
    time.SetLastDateTime(GET_NURSE_CHEST_DATETIME);
    AddNurseEventSpecilKeyCount(JOIN_NURSE_EVENT_DAYS, 1);
  }
  return GetHaveMaxTimeCount(GET_NURSE_CHEST_DATETIME, OnedayFreeNurseChestTime);
}

// Does not stamp the day, so a number set before the day's first read is overwritten by the
// refill.
void ZorvUserInfoServiceImpl::SetFreeNurseChestCount(int num) {
  SetHaveMaxTimeCount(GET_NURSE_CHEST_DATETIME, OnedayFreeNurseChestTime, num);
}

// Refills like the free chest, with its own stamp and cap, but leaves the count of joined days
// alone.
int ZorvUserInfoServiceImpl::GetWatchADGetJinYaoCount() {
  if (UserInfoNurseStatistics().getIsCompleteHuShiEvent()) return 0;
  TimeService& time = gmTime();
  if (time.IsAfterLastTime(WATCHAD_GET_JINYAO_DATETIME)) {
    SetHaveMaxTimeCount(WATCHAD_GET_JINYAO_DATETIME, OnedayWatchADGetJinYaoTimes, 1);
    time.SetLastDateTime(WATCHAD_GET_JINYAO_DATETIME);
  }
  return GetHaveMaxTimeCount(WATCHAD_GET_JINYAO_DATETIME, OnedayWatchADGetJinYaoTimes);
}

void ZorvUserInfoServiceImpl::SetWatchADGetJinYaoCount(int num) {
  SetHaveMaxTimeCount(WATCHAD_GET_JINYAO_DATETIME, OnedayWatchADGetJinYaoTimes, num);
}

int ZorvUserInfoServiceImpl::GetJoinNurseEventDay() { return GetNurseEventSpecilKeyCount(JOIN_NURSE_EVENT_DAYS); }

bool ZorvUserInfoServiceImpl::NeedShowNurseDuiHuanNewTips() {
  GameStatisticsService& statistics = UserInfoNurseStatistics();
  // Each row is held against the full balances, so two rows may each be affordable without both
  // being so together. One affordable row whose reward is not owned is enough.
  const int red = GetNurseHongYaoCount(), blue = GetNurseLanYaoCount(), gold = GetNurseJinYaoCount(),
            blueRed = GetNurseLanHongCount();
  for (const ZorvNurseDuiHuanItemInfo& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetNurseDuiHuanList()) {
    if (red >= row.NeedHongYao && blue >= row.NeedLanYao && gold >= row.NeedJinYao && blueRed >= row.NeedLanHongYao &&
        !statistics.GetRewardIsOwn(row.NurseDuiHuanReward.rewardType)) {
      return true;
    }
  }
  return false;
}
