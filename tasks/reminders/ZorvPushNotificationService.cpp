/*
 * Works out when each reminder is due, hands it to the device, and counts the player's turns per
 * day to raise the rating flags. The catalogue checks test permission, and some a guide as well,
 * then let DelayTo turn a day offset and a clock text into seconds for ScheduleLocalNotification.
 * On a new day IniteEnterGameCount has to run before AddTodayPlayCount, since it alone moves the
 * three-day window. The day counts live in PlayerPrefs, while canGrade and normalGameCount live
 * only in the object and start afresh with it. Once the rating prompt counts as offered, the
 * window stops moving and no further flag is set.
 */
#include "tasks/reminders/ZorvPushNotificationService.h"

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/IZorvUserService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalNotifications.h"

using Quillon::PlayerPrefs;

namespace {

// The clock times of the catalogue, as the reminders are written.
constexpr std::string_view kEvening8 = " 8:00:00 PM";
constexpr std::string_view kEvening7 = " 7:00:00 PM";
constexpr std::string_view kEvening9 = " 9:00:00 PM";
constexpr std::string_view kAfternoon2 = " 2:00:00 PM";
constexpr std::string_view kMidnight = " 0:00:00 AM";
// Hour 0 in the afternoon half means half past twelve at noon: DelayTo computes 0 % 12 + 12 = 12.
constexpr std::string_view kNoonThirty = " 0:30:00 PM";

engine::DateTime Now() { return ZorvServerTimeService::LocalNow(); }

// Returns one number per comma-separated piece, with -1 for a piece that does not start with a
// number. Empty text still yields one piece, so the result is {-1} and never an empty vector;
// IniteEnterGameCount tells a broken entry by the size not being 3.
std::vector<int> SplitDays(std::string_view text) {
  std::vector<int> days;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    int value = 0;
    const auto piece = text.substr(start, comma - start);
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec != std::errc()) value = -1;
    days.push_back(value);
    // After the last piece comma equals the text's size, so start moves one past it and the loop
    // ends. A trailing comma therefore adds a final -1.
    start = comma + 1;
  }
  return days;
}

// Goes through AddDays rather than subtracting from the day number, so month ends come out right:
// 1 March in a common year gives "27,28,1".
std::string JoinDays(engine::DateTime today) {
  return std::to_string(today.AddDays(-2).day()) + "," + std::to_string(today.AddDays(-1).day()) + "," +
         std::to_string(today.day());
}

}  // namespace

ZorvPushNotificationService* ZorvPushNotificationService::SharedZorvPushNotificationService() {
  static engine::Ref<ZorvPushNotificationService> instance;
  return SharedObject(instance, kObjectName, [](ZorvPushNotificationService& service) { service.OnCreated(); });
}

void ZorvPushNotificationService::OnCreated() {
  IZorvUserService* users = Factory()->GetZorvUserService();
  if (users != nullptr && !users->HasPushChoice()) users->SetCanSendPushRequist(true);
}

std::string ZorvPushNotificationService::Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Without a guide service the answer is false, so reminders that wait for a guide are not
// scheduled.
bool ZorvPushNotificationService::GuideOccured(int guide) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guide);
}

// ---- the platform operations ----

void ZorvPushNotificationService::ScheduleLocalNotification(int id, std::string title, std::string body, long long delay) {
  engine::LocalNotifications::Schedule({id, std::move(title), std::move(body), delay, false});
}

void ZorvPushNotificationService::ScheduleLocalNotificationisRepeatDay(int id, std::string title, std::string body,
                                                                        long long delay) {
  // The last field is the only difference from ScheduleLocalNotification: true here, false there.
  engine::LocalNotifications::Schedule({id, std::move(title), std::move(body), delay, true});
}

void ZorvPushNotificationService::CancelActiveLocalNotification(int id) { engine::LocalNotifications::Cancel(id); }

void ZorvPushNotificationService::CancelAllActiveLocalNotification() { engine::LocalNotifications::CancelAll(); }

// ---- dates ----

engine::TimeSpan ZorvPushNotificationService::GetTimeSpan(engine::DateTime _time1, engine::DateTime _time2) {
  // The result carries no sign, so the order of the two times does not matter and a caller cannot
  // tell from it which came first.
  const engine::TimeSpan gap = _time1 - _time2;
  return gap.ticks() < 0 ? engine::TimeSpan(-gap.ticks()) : gap;
}

std::optional<long long> ZorvPushNotificationService::DelayTo(engine::DateTime now, int dayOffset, std::string_view clock) {
  // " h:mm:ss AM" or " h:mm:ss PM", 12-hour, where hour 0 reads as 12.
  int hour = 0, minute = 0, second = 0;
  char meridiem[3] = {};
  // sscanf needs text that ends in a zero, which a string_view does not promise, hence the copy.
  const std::string text(clock);
  // All four fields must be read. The width in %2s keeps the half of the day within meridiem's
  // three characters, including the closing zero.
  if (std::sscanf(text.c_str(), " %d:%d:%d %2s", &hour, &minute, &second, meridiem) != 4 || hour < 0 || hour > 12 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::string half(meridiem);
  if (half != "AM" && half != "PM") return std::nullopt;
  // The remainder maps 12 to 0 before the afternoon adds 12: 12 AM gives 0, 12 PM gives 12 and 8
  // PM gives 20.
  hour = hour % 12 + (half == "PM" ? 12 : 0);
  // The time of day is cut off first, so the clock time counts from midnight of the target day.
  // From 3 May 15:00 with offset 1 and " 7:00:00 PM" the target is 4 May 19:00, 28 hours or 100800
  // seconds away.
  const engine::DateTime day = now.AddDays(dayOffset).date();
  const engine::DateTime target = day.AddHours(hour).AddMinutes(minute).AddSeconds(second);
  // GetTimeSpan drops the sign, so the target has to lie after now. The callers in this class pass
  // offsets of 1 or more, which ensures it. A fraction of a second is cut off.
  return GetTimeSpan(now, target).ticks() / engine::TimeSpan::kTicksPerSecond;
}

// Schedules one reminder, or logs a warning and schedules nothing when the clock text does not
// read. It does not ask for permission; the caller must have done so.
void ZorvPushNotificationService::Prepare(int id, std::string_view titleKey, std::string_view textKey, int dayOffset,
                                          std::string_view clock) {
  const std::optional<long long> delay = DelayTo(Now(), dayOffset, clock);
  if (!delay) {
    engine::Log::Warning("ex=== the reminder clock \"" + std::string(clock) + "\" does not read");
    return;
  }
  // The texts are looked up now, so the reminder is handed over with the wording in force at
  // scheduling time, not at delivery.
  ScheduleLocalNotification(id, Text(titleKey), Text(textKey), *delay);
}

// ---- the catalogue ----

std::string ZorvPushNotificationService::Cont_NERITH_LOVE_PUSH_Key(int i) {
  // Keeps the key within 1 to 7 for positive i: 7 and 14 give 7, 8 gives 1.
  const int k = i % 7 == 0 ? 7 : i % 7;
  return "PushNotification_Every_Day_Push_INFO_" + std::to_string(k);
}

void ZorvPushNotificationService::CheckOneTimePush() {
  // Without permission this returns before the flag is set, so a later call can still schedule the
  // series once push is allowed.
  if (!GetCanSendPushRequist() || PlayerPrefs::GetBool(GMKeys::K_P_DL, false)) return;
  SevenDayPush();
  CheckPiKaSalePush();
  CheckWuShiSalePush();
  CheckNerithLoveEveryDayPush();
  CheckSkinPush();
  // Set only after the whole series has been handed over; from then on the check at the top ends
  // each call.
  PlayerPrefs::SetBool(GMKeys::K_P_DL, true, true);
}

void ZorvPushNotificationService::SevenDayPush() {
  if (!GetCanSendPushRequist()) return;
  // Offset 6 is the seventh day when today counts as the first.
  Prepare(SEVEN_DAYS_PUSH, "PushNotification_Seven_Day_Push_Title", "PushNotification_Seven_Day_Push_INFO", 6, kEvening8);
}

void ZorvPushNotificationService::CheckSkinPush() {
  if (!GetCanSendPushRequist()) return;
  PushListInfoForSomeDays(DAY_PIFU_PUSH, 1, 1, "PushNotification_Second_Day_Push_Title",
                          "PushNotification_Second_Day_Push_INFO_1", kEvening7);
}

void ZorvPushNotificationService::CheckWuShiSalePush() {
  if (!GetCanSendPushRequist()) return;
  // Uses ids 203 and 204 for days 2 and 3 with the default of two reminders. Id 205 starts the
  // next series, so a larger MaxDaysWuShiPUSH would make the two share ids.
  PushListInfoForSomeDays(DAY_WUSHI_PUSH_3, 2, MaxDaysWuShiPUSH, "PushNotification_Three_Day_Push_Title",
                          "PushNotification_Three_Day_Push_INFO", kEvening7);
}

void ZorvPushNotificationService::CheckPiKaSalePush() {
  if (!GetCanSendPushRequist()) return;
  // With the default of four, ids 205 to 208 fall on days 4 to 7.
  PushListInfoForSomeDays(DAY_YIBA_PUSH_5, 4, MaxDaysYIBAPUSH, "PushNotification_Fourth_Day_Push_Title",
                          "PushNotification_Fourth_Day_Push_INFO", kEvening7);
}

void ZorvPushNotificationService::CheckNerithLoveEveryDayPush() {
  if (!GetCanSendPushRequist()) return;
  // i is the day offset, the id offset and the text number at once, so it starts at 1: the default
  // of 35 gives ids 701 to 735 and goes through the seven texts five times.
  for (int i = 1; i <= MaxDaysNerithLovePUSH; ++i) {
    const std::optional<long long> delay = DelayTo(Now(), i, kEvening9);
    if (!delay) return;
    ScheduleLocalNotification(700 + i, Text("PushNotification_Every_Day_Push_Title"), Text(Cont_NERITH_LOVE_PUSH_Key(i)),
                              *delay);
  }
}

void ZorvPushNotificationService::CheckSpeceilEventOpenPush() {
  CheckGirlEventStartPush();
  CheckJokerEventStartPush();
}

void ZorvPushNotificationService::CheckGirlEventStartPush() {
  // The guide is tested at the time of the call, so a player who passes it later gets the reminder
  // only through another call.
  if (!GuideOccured(kEventGuide) || !GetCanSendPushRequist()) return;
  GetLoopPushBydayofweek(4, GIRL_EVENT_START_PUSH, "PushNotification_GIRL_EVNET_START_Push_Title",
                         "PushNotification_GIRL_EVNET_START_Push_INFO", kEvening8);
}

void ZorvPushNotificationService::CheckJokerEventStartPush() {
  if (!GuideOccured(kEventGuide) || !GetCanSendPushRequist()) return;
  GetLoopPushBydayofweek(6, JORKER_EVENT_START_PUSH, "PushNotification_JOKER_EVNET_START_Push_Title",
                         "PushNotification_JOKER_EVNET_START_Push_INFO", kAfternoon2);
}

void ZorvPushNotificationService::CheckJokerEventEndPush() {
  if (!GuideOccured(kEventGuide) || !GetCanSendPushRequist()) return;
  GetLoopPushBydayofweek(1, JORKER_EVENT_END_PUSH, "PushNotification_JOKER_EVNET_END_Push_Title",
                         "PushNotification_JOKER_EVNET_END_Push_INFO", kEvening8);
}

void ZorvPushNotificationService::CheckRefreshEventPush() {
  if (!GuideOccured(kEventGuide) || !GetCanSendPushRequist()) return;
  GetLoopPushEveryDay(EVENT_REFRESH_PUSH, "PushNotification_Event_Reward_Push_Title",
                      "PushNotification_Event_Reward_Push_INFO_1", kMidnight);
}

void ZorvPushNotificationService::CheckEverydayMiddlePush() {
  if (!GetCanSendPushRequist()) return;
  GetLoopPushEveryDay(Everyday_MIDDAY_Tishi_PUSH, "PushNotification_Every_Noon_Day_Push_Title",
                      "PushNotification_Every_Noon_Day_Push_INFO", kNoonThirty);
}

// Schedules the same text on consecutive days, moving id and day together: StartIndex 205 and
// StartDays 4 give 205 on day 4, then 206 on day 5. A MaxTimes of 0 or less schedules nothing. The
// permission test is left to the caller, and an unreadable clock ends the loop without a warning.
void ZorvPushNotificationService::PushListInfoForSomeDays(int StartIndex, int StartDays, int MaxTimes,
                                                          const std::string& PushTiltle, const std::string& PushInfo,
                                                          std::string_view Clock) {
  for (int i = 0; i < MaxTimes; ++i) {
    const std::optional<long long> delay = DelayTo(Now(), StartDays + i, Clock);
    if (!delay) return;
    ScheduleLocalNotification(StartIndex + i, Text(PushTiltle), Text(PushInfo), *delay);
  }
}

// DayOfWeek must use the same numbering as dayOfWeek(). For DayOfWeek 4, a today numbered 2 gives
// offset 9, 4 gives 7 and 6 gives 5. The added 7 keeps the offset positive, as DelayTo needs.
void ZorvPushNotificationService::GetLoopPushBydayofweek(int DayOfWeek, int PushIdex, const std::string& PushTitle,
                                                         const std::string& PushINFO, std::string_view Clock) {
  // 1 to 13 days ahead; a week ahead on that weekday itself.
  const int offset = DayOfWeek + 7 - static_cast<int>(Now().dayOfWeek());
  Prepare(PushIdex, PushTitle, PushINFO, offset, Clock);
}

void ZorvPushNotificationService::GetLoopPushEveryDay(int PushIdex, const std::string& PushTitle,
                                                      const std::string& PushINFO, std::string_view Clock) {
  // Offset 1 means the first such clock time after the coming midnight, even if today's is still
  // ahead.
  Prepare(PushIdex, PushTitle, PushINFO, 1, Clock);
}

// ---- the free-coin reminder ----

void ZorvPushNotificationService::notifyFreeMarketBox(bool canCollectNow, int intervalEntries) {
  if (!GetCanSendPushRequist() || !GuideOccured(kFreeCoinGuide)) return;
  if (canCollectNow) {
    // The coins can be claimed already, so the delay is 0; both cases of this method use the same
    // id.
    ScheduleLocalNotification(FREE_COIN_PUSH, Text("PushNotification_FreeCoin_Title"), Text("PushNotification_FreeCoin_INFO_1"), 0);
    return;
  }
  // Nothing is due once the stored count has reached intervalEntries, or while no next claim time
  // has been written.
  if (PlayerPrefs::GetInt(GMKeys::K_NADS(), 0) >= intervalEntries || !PlayerPrefs::HasKey(GMKeys::K_TADS())) return;
  // The next claim's time is written on the server clock, so it is read on it.
  const std::int64_t next = PlayerPrefs::GetLong(GMKeys::K_TADS(), 0);
  // Both values are ticks, and the division cuts fractions: 90.5 seconds left give 90. A time that
  // has passed, or lies less than a second ahead, gives 0 or less and schedules nothing.
  const long long remaining = (next - ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks()) / engine::TimeSpan::kTicksPerSecond;
  if (remaining > 0) {
    ScheduleLocalNotification(FREE_COIN_PUSH, Text("PushNotification_FreeCoin_Title"),
                              Text("PushNotification_FreeCoin_TimeUp_INFO"), remaining);
  }
}

// ---- push permission ----

void ZorvPushNotificationService::SetCanSendPushRequist(bool canSend) {
  if (IZorvUserService* users = Factory()->GetZorvUserService()) users->SetCanSendPushRequist(canSend);
}

bool ZorvPushNotificationService::GetCanSendPushRequist() {
  // A player who never chose is asked nothing and allowed, whichever settings store is loaded.
  IZorvUserService* users = Factory()->GetZorvUserService();
  // Without a user service push counts as not allowed. The stored value is read only after a
  // choice has been made.
  return users != nullptr && (!users->HasPushChoice() || users->GetCanSendPushRequist());
}

// ---- the play-count window ----

void ZorvPushNotificationService::IniteEnterGameCount() {
  if (GetGradeIsPushed()) return;
  const engine::DateTime today = Now();
  if (!PlayerPrefs::HasKey(GMKeys::K_DATE())) {
    // Writing today's days at once makes the comparison below find today in the last place, so a
    // first entry moves nothing.
    PlayerPrefs::SetString(GMKeys::K_DATE(), JoinDays(today), false);
    PlayerPrefs::SetInt(GMKeys::K_D_BY(), 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_Y(), 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_T(), 0, false);
  }
  const std::vector<int> days = SplitDays(PlayerPrefs::GetString(GMKeys::K_DATE(), ""));
  if (days.size() != 3) {
    engine::Log::Warning("ZorvPushNotificationService: the play-count days do not read; counting starts again");
    PlayerPrefs::SetInt(GMKeys::K_D_BY(), 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_Y(), 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_T(), 0, false);
  } else if (days[2] != today.day()) {
    // With "3,4,5" stored, an entry on the 6th finds 4 and 5 where it expects them and moves both
    // counts one place back. An entry on the 7th expects 5 and 6, matches neither and clears both,
    // so a skipped day breaks the run. A piece read as -1 matches no day either.
    const int dayBefore = today.AddDays(-2).day();
    const int yesterday = today.AddDays(-1).day();
    // Both old counts are read before the first write, because the writes below replace the values
    // they come from.
    const int oldYesterdayCount = PlayerPrefs::GetInt(GMKeys::K_D_Y(), 0);
    const int oldTodayCount = PlayerPrefs::GetInt(GMKeys::K_D_T(), 0);
    PlayerPrefs::SetInt(GMKeys::K_D_BY(), days[1] == dayBefore ? oldYesterdayCount : 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_Y(), days[2] == yesterday ? oldTodayCount : 0, false);
    PlayerPrefs::SetInt(GMKeys::K_D_T(), 0, false);
  }
  // Records that the window now ends today; without it the next entry on the same day would move
  // the counts again.
  PlayerPrefs::SetString(GMKeys::K_DATE(), JoinDays(today), true);
}

// The date is not looked at here, so the turn goes to whichever day IniteEnterGameCount last made
// current. The count is raised before the check, which therefore includes this turn.
void ZorvPushNotificationService::AddTodayPlayCount() {
  PlayerPrefs::SetInt(GMKeys::K_D_T(), PlayerPrefs::GetInt(GMKeys::K_D_T(), 0) + 1, true);
  CheckGamecount();
}

void ZorvPushNotificationService::CheckGamecount() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  // Without statistics the turn is treated as a normal one.
  const bool goldCity = stats != nullptr && stats->GetLastStartGameByWay() == 1;
  const bool busyDay = GetTodayIsPlayedTurn() >= 4;
  if (goldCity) {
    normalGameCount = 0;
    if (busyDay) SetCanGrade(2);
  } else if (busyDay) {
    // Counts only normal turns from the day's fourth on: if all are normal, turns 4, 5 and 6 bring
    // the counter from 0 to 3 and the sixth sets flag 1. A turn started by way 1 puts the counter
    // back to 0, so the three must come without one in between.
    if (++normalGameCount >= 3) SetCanGrade(1);
  }
}

int ZorvPushNotificationService::GetTodayIsPlayedTurn() { return PlayerPrefs::GetInt(GMKeys::K_D_T(), 0); }

bool ZorvPushNotificationService::GetThreeDayContinuePlay() {
  // Each day must reach 3 by itself: 3,3,3 passes, 9,2,9 does not.
  return PlayerPrefs::GetInt(GMKeys::K_D_BY(), 0) >= 3 && PlayerPrefs::GetInt(GMKeys::K_D_Y(), 0) >= 3 &&
         PlayerPrefs::GetInt(GMKeys::K_D_T(), 0) >= 3;
}

// Clears the counts but leaves K_DATE, so the window keeps its place and counting goes on from 0.
// The rating flags and normalGameCount stay as they are.
void ZorvPushNotificationService::ResetCondition() {
  PlayerPrefs::SetInt(GMKeys::K_D_BY(), 0, false);
  PlayerPrefs::SetInt(GMKeys::K_D_Y(), 0, false);
  PlayerPrefs::SetInt(GMKeys::K_D_T(), 0, true);
}

// ---- the rating prompt ----

void ZorvPushNotificationService::SetCanGrade(int index) {
  // Valid indices are 0 to 3; others are ignored. A flag is only ever raised here, not lowered.
  if (GetGradeIsPushed() || index < 0 || index >= static_cast<int>(canGrade.size())) return;
  canGrade[static_cast<std::size_t>(index)] = true;
}

// Answers "-1" once the prompt was offered, whatever the index; otherwise "1" for a raised flag
// and "0" for one not raised or an index out of range.
std::string ZorvPushNotificationService::GetCanGrade(int index) {
  if (GetGradeIsPushed()) return "-1";
  if (index < 0 || index >= static_cast<int>(canGrade.size())) return "0";
  return canGrade[static_cast<std::size_t>(index)] ? "1" : "0";
}

void ZorvPushNotificationService::SetGradeIsPushed(bool canGradeNow) {
  if (IZorvUserService* users = Factory()->GetZorvUserService()) users->SetGradeIsPushed(canGradeNow);
}

bool ZorvPushNotificationService::GetGradeIsPushed() {
  IZorvUserService* users = Factory()->GetZorvUserService();
  return users != nullptr && users->GetGradeIsPushed();
}

void ZorvPushNotificationService::CheckCanSendGradePopups() {
  // The rating page has no opener: the call only reads whether the prompt was offered.
  ++gradeChecks;
  (void)GetGradeIsPushed();
}

// ---- leave time and diagnostics ----

void ZorvPushNotificationService::SetLastLevaeTime() {
  PlayerPrefs::SetString(GMKeys::K_T_LEAVE(), Now().ToString(), true);
}

std::string ZorvPushNotificationService::GetLastLeaveTime() {
  // The first call writes the current time, so a player with no recorded leave time gets now
  // instead of an empty text.
  if (!PlayerPrefs::HasKey(GMKeys::K_T_LEAVE())) PlayerPrefs::SetString(GMKeys::K_T_LEAVE(), Now().ToString(), false);
  return PlayerPrefs::GetString(GMKeys::K_T_LEAVE(), "");
}

std::string ZorvPushNotificationService::Summary(bool withThreeDays) {
  std::ostringstream out;
  out << "push allowed: " << GetCanSendPushRequist() << "\n";
  out << "guide 1: " << GuideOccured(1) << "\n";
  out << "guide 10008 or 10001: " << (GuideOccured(10008) || GuideOccured(10001)) << "\n";
  out << "rating offered: " << GetGradeIsPushed() << "\n";
  // Flags print as digits without separators, so only flag 1 raised shows as 0100.
  out << "rating triggers: " << canGrade[0] << canGrade[1] << canGrade[2] << canGrade[3] << "\n";
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  // A 0 here can also mean that there is no statistics service.
  out << "days since installation: " << (stats != nullptr ? stats->GetDownLoadGameDays() : 0) << "\n";
  if (withThreeDays) out << "three days of play: " << GetThreeDayContinuePlay() << "\n";
  out << "days: " << PlayerPrefs::GetString(GMKeys::K_DATE(), "") << " counts: " << PlayerPrefs::GetInt(GMKeys::K_D_BY(), 0)
      << "," << PlayerPrefs::GetInt(GMKeys::K_D_Y(), 0) << "," << PlayerPrefs::GetInt(GMKeys::K_D_T(), 0);
  return out.str();
}

void ZorvPushNotificationService::CheckLog() { engine::Log::Info(Summary(false)); }

std::string ZorvPushNotificationService::GetLog() { return Summary(true); }
