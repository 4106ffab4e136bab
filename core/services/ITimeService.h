// ITimeService: the time-gated counters of the meta game, kept in the save store under a
// caller's key: once-a-day marks (server date), daily amounts with a day-change offset (unbiased
// device clock), regenerating charges and countdown texts. The game's implementation is
// TimeService (services/time/), handed out by ZorvServiceFactory::GetTimeService.
//
// Example:
//   ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
//   int stamina = time->GetCountDownAmountByMaxCount("K_CD_ST", 30, 600);
//   time->UseAbsoluteCount("K_CD_ST", 30, 600, 5);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"

class ITimeService {
 public:
  virtual ~ITimeService() = default;
  virtual void RegisterCountDown(std::string_view key, int duration, int offsetSeconds) = 0;
  virtual void ResetCountDown(std::string_view key) = 0;
  virtual void RegisterDailyAmountOffSet(std::string_view key, int count, int offSetTime) = 0;
  virtual void UseDailyAmountCountOffSet(std::string_view key) = 0;
  virtual int GetCountDownAmount(std::string_view key) = 0;
  virtual void UseTimeCountdownAmount(std::string_view key, int cooldown) = 0;
  virtual int GetDailyAmountOffSet(std::string_view key) = 0;
  virtual int GetLastDailyToNowTime(std::string_view key) = 0;
  virtual int GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown) = 0;
  virtual int GetAbsoluteCountDownRemainedDuration(std::string_view key, int cooldown) = 0;
  virtual void UseAbsoluteCount(std::string_view key, int maxCount, int coolDown, int useCount) = 0;
  virtual void SetBuyCurRemain(std::string_view key, int curRemain) = 0;
  virtual int GetBuyCurRemain(std::string_view key) = 0;
  virtual bool IsAfterLastTime(std::string_view key) = 0;
  // UpdateTimeString: hands "HH:mm:ss" of the time left to `target` to `onText`, or runs `onEnd`
  // once the target is a whole second or more past. The text lives in a buffer the service
  // reuses, so a per-frame label allocates nothing once it has grown.
  virtual void UpdateTimeString(engine::DateTime target, const std::function<void()>& onEnd,
                                const std::function<void(const std::string&)>& onText) = 0;
  virtual void DeletLastTimeKEY(std::string_view key) = 0;
  virtual engine::DateTime GetLastDateTime(std::string_view key) = 0;
  // Beyond the slot list, used across the game.
  virtual void SetLastDateTime(std::string_view key) = 0;
  // HasLastDateTime: a date was recorded under `key`.
  virtual bool HasLastDateTime(std::string_view key) = 0;
  // DistanceDayLastTime: whole days from the recorded date's midnight to now; 0, recording today,
  // when none is recorded.
  virtual int DistanceDayLastTime(std::string_view key) = 0;
  // UnbiasedNow: the unbiased device clock's now (the time server's reading carried forward,
  // never moved by setting the device's clock).
  virtual engine::DateTime UnbiasedNow() = 0;
};
