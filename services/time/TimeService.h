// TimeService: the game's ITimeService (core/services/): time-gated counters in the save store.
//
// Which clock each operation reads is part of its contract: once-a-day marks, the stamina-style
// charges (GetCountDownAmountByMaxCount) and countdown texts follow the server clock; daily
// amounts with an offset, plain daily amounts and the other countdowns follow the device's
// calendar on the game's clock (ZorvServerTimeService::LocalNow), which setting the device's clock
// does not move. Dates are stored as "yyyy-MM-dd", references as "yyyy-MM-dd HH:mm:ss" (or
// the general en-US form RegisterCountDown writes). A counter that was never registered logs an
// error and reads 0; nothing here throws.
//
// Example:
//   TimeService time;
//   time.RegisterDailyAmountOffSet("K_SIGN", 1, 2);       // the day changes at 02:00
//   if (time.GetDailyAmountOffSet("K_SIGN") > 0) time.UseDailyAmountCountOffSet("K_SIGN");
#pragma once

#include <string>
#include <string_view>

#include "core/services/ITimeService.h"

class TimeService : public ITimeService {
 public:
  static constexpr int STRENGTH_CD = 600;
  static constexpr int CHEST_0_CD = 21600;

  void RegisterCountDown(std::string_view key, int duration, int offsetSeconds) override;
  void ResetCountDown(std::string_view key) override;
  void RegisterDailyAmountOffSet(std::string_view key, int count, int offSetTime) override;
  void UseDailyAmountCountOffSet(std::string_view key) override;
  int GetCountDownAmount(std::string_view key) override;
  void UseTimeCountdownAmount(std::string_view key, int cooldown) override;
  int GetDailyAmountOffSet(std::string_view key) override;
  // GetLastDailyToNowTime: days back from today to the counter's last day, searching one month
  // (31 days); -1, logged, when the counter's day is not among them.
  int GetLastDailyToNowTime(std::string_view key) override;
  int GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown) override;
  int GetAbsoluteCountDownRemainedDuration(std::string_view key, int cooldown) override;
  void UseAbsoluteCount(std::string_view key, int maxCount, int coolDown, int useCount) override;
  void SetBuyCurRemain(std::string_view key, int curRemain) override;
  int GetBuyCurRemain(std::string_view key) override;
  bool IsAfterLastTime(std::string_view key) override;
  void UpdateTimeString(engine::DateTime target, const std::function<void()>& onEnd,
                        const std::function<void(const std::string&)>& onText) override;
  void DeletLastTimeKEY(std::string_view key) override;
  engine::DateTime GetLastDateTime(std::string_view key) override;
  void SetLastDateTime(std::string_view key) override;
  bool HasLastDateTime(std::string_view key) override;

  int DistanceDayLastTime(std::string_view key) override;
  engine::DateTime UnbiasedNow() override;
  int GetLastDay(std::string_view key);
  int GetDailyAmount(std::string_view key);
  void CheckKey(std::string_view key, int coolDown);

  // FormatCountdown: "HH:mm:ss" of `seconds` (hours not capped at 24) into `into`, reusing its
  // buffer.
  static void FormatCountdown(int seconds, std::string& into);

 private:
  // Missing: logs that `entry` of a counter was never registered; true when it is missing.
  static bool Missing(std::string_view entry, std::string_view operation);
  // NewDay: the offset counter's day differs from today's (device now minus its offset).
  static bool NewDay(std::string_view key, int& today);
  std::string text_;
};
