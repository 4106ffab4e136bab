// ZorvPushNotificationService: the game's local reminders (the first-week series, the daily heroine
// reminder, the event-day, noon and midnight reminders, the free-coin reminder) and the book-keeping
// behind the rating prompt, on the persistent object "Default ZorvPushNotificationService".
//
// A prepared reminder is (id, title, text, delay in seconds): the target day is today plus the
// reminder's day offset on the unbiased clock, at the reminder's clock time, and the delay runs
// from now to it. Reminders reach the device only through the four platform operations, which hand
// them to engine::LocalNotifications. Push is allowed by default: made, the service turns it on
// only while the player has never chosen, so an opt-out survives restarts.
//
// The play-count window ("K_DATE" with "K_D_BY", "K_D_Y", "K_D_T") compares day-of-month numbers
// only, so an entry exactly a month later moves nothing. The rating flags are recorded; nothing
// opens the rating page.
//
// Example:
//   ZorvPushNotificationService* push = ZorvPushNotificationService::SharedZorvPushNotificationService();
//   push->CheckOneTimePush();   // the first-week series, once per installation
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/PushNotificationService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"

class ZorvPushNotificationService : public engine::ComponentOf<ZorvPushNotificationService>,
                                    public IPushNotificationService {
 public:
  static constexpr std::string_view kObjectName = "Default ZorvPushNotificationService";

  static constexpr int FREE_COIN_PUSH = 103;
  static constexpr int FULL_TILI_PUSH = 104;
  static constexpr int EVENT_REFRESH_PUSH = 105;
  static constexpr int Everyday_MIDDAY_Tishi_PUSH = 108;
  static constexpr int JORKER_EVENT_END_PUSH = 109;
  static constexpr int JORKER_EVENT_START_PUSH = 110;
  static constexpr int GIRL_EVENT_START_PUSH = 111;
  static constexpr int SEVEN_DAYS_PUSH = 113;
  static constexpr int DAY_PIFU_PUSH = 202;
  static constexpr int DAY_WUSHI_PUSH_3 = 203;
  static constexpr int DAY_YIBA_PUSH_5 = 205;
  static constexpr int NERITH_LOVE_PUSH_DAYS_1 = 701;
  // The guides the catalogue waits for: the weekly events' and the free coins'.
  static constexpr int kEventGuide = 12;
  static constexpr int kFreeCoinGuide = 10200;

  static ZorvPushNotificationService* SharedZorvPushNotificationService();
  // OnCreated: the creation step (push allowed unless the player chose).
  void OnCreated();

  void Init() override {}
  void CheckPushNotificationAndGrade() override {}
  void InitPushNotificationService() {}
  void notifyFreeMarketBox(bool canCollectNow, int intervalEntries) override;
  void FirstRun() override {}

  // The platform operations: `delay` in seconds from now.
  void ScheduleLocalNotification(int id, std::string title, std::string body, long long delay);
  void ScheduleLocalNotificationisRepeatDay(int id, std::string title, std::string body, long long delay);
  void CancelActiveLocalNotification(int id);
  void CancelAllActiveLocalNotification();

  // The catalogue.
  void CheckOneTimePush();
  void SevenDayPush();
  void CheckSkinPush();
  void CheckWuShiSalePush();
  void CheckPiKaSalePush();
  void CheckNerithLoveEveryDayPush();
  void CheckSpeceilEventOpenPush();
  void CheckGirlEventStartPush();
  void CheckJokerEventStartPush();
  void CheckJokerEventEndPush();
  void CheckRefreshEventPush();
  void CheckEverydayMiddlePush();
  void PushListInfoForSomeDays(int StartIndex, int StartDays, int MaxTimes, const std::string& PushTiltle,
                               const std::string& PushInfo, std::string_view Clock);
  void GetLoopPushBydayofweek(int DayOfWeek, int PushIdex, const std::string& PushTitle, const std::string& PushINFO,
                              std::string_view Clock);
  void GetLoopPushEveryDay(int PushIdex, const std::string& PushTitle, const std::string& PushINFO, std::string_view Clock);
  // DelayTo: the seconds from now to `dayOffset` days ahead at `clock` (" 8:00:00 PM"); none when
  // the clock text does not read.
  static std::optional<long long> DelayTo(engine::DateTime now, int dayOffset, std::string_view clock);
  static engine::TimeSpan GetTimeSpan(engine::DateTime _time1, engine::DateTime _time2);

  // Texts by language key.
  static std::string Cont_NERITH_LOVE_PUSH_Key(int i);

  void SetCanSendPushRequist(bool canSend);
  bool GetCanSendPushRequist();

  // The play-count window.
  void IniteEnterGameCount();
  void AddTodayPlayCount();
  void CheckGamecount();
  int GetTodayIsPlayedTurn();
  bool GetThreeDayContinuePlay();
  void ResetCondition();

  // The rating prompt.
  void SetCanGrade(int index);
  std::string GetCanGrade(int index);
  void SetGradeIsPushed(bool canGrade);
  bool GetGradeIsPushed() override;
  void SetCanShowGrade() override { CanShowGrade = true; }
  void CheckCanSendGradePopups() override;
  void OpenGradeAppPage() {}

  void SetLastLevaeTime();
  std::string GetLastLeaveTime();
  void CheckLog();
  std::string GetLog();

  int MaxDaysYIBAPUSH = 4;
  int MaxDaysWuShiPUSH = 2;
  int MaxDaysNerithLovePUSH = 35;
  std::array<bool, 4> canGrade{};
  bool CanShowGrade = false;
  int normalGameCount = 0;
  // gradeChecks: how often a page asked whether the prompt may show.
  int gradeChecks = 0;

 private:
  std::string Text(std::string_view key);
  void Prepare(int id, std::string_view titleKey, std::string_view textKey, int dayOffset, std::string_view clock);
  bool GuideOccured(int guide);
  std::string Summary(bool withThreeDays);
};
