// ZorvDailyTaskService: the daily tasks: two tracks (QuWei and PingGan), each walking its own
// ordered list of tasks from the table "ZorvDailyTask", one task at a time, stepping at most once
// a server day after its task was completed and claimed. Gameplay counts every measure through
// CheckChangeDailyTaskJindu with the condition text "0". The game's service is
// ZorvDailyTaskServiceImpl (tasks/daily/) on "Default DailyTaskService", handed out by
// ZorvServiceFactory::GetDailyTaskService.
//
// Example:
//   ZorvDailyTaskService* daily = ZorvServiceFactory::SharedZorvServiceFactory()->GetDailyTaskService();
//   daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::KillMonster, 1, "0");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/EnumGetter.h"

enum class ZorvDailyTaskType : std::int32_t {
  KillMonster = 0, CollectPefect = 1, CollectComobo = 2, MaxPefect = 3, MaxComobo = 4, JoinEvent = 5,
  BestScore = 6, CollectScore = 7, LeftKillMonster = 8, RightKillMonster = 9, AOEKillMonster = 10,
  UseSpeedUpTimes = 11, CollectWeapon = 12, CollectEquipment = 13, CollectHair = 14, CollectCoin = 15,
  CollectDiamond = 16, CollectYuRenBi = 17, CollectHushiBox = 18, TotalReliveTimes = 19, MaxReliveTimes = 20,
  MaxTravel = 21, GetGameTool = 22, CompleteLevelFullBlood = 23, EnterFeverMaxTimes = 24, GetWhiteWeapon = 25,
  GetGreenWeapon = 26, FixGender = 27, TryEquipment = 28, JoinGoldCity = 29, JoinNormal = 30
};

template <>
struct Tavori::EnumNames<ZorvDailyTaskType> {
  static constexpr std::pair<std::string_view, ZorvDailyTaskType> values[] = {
      {"KillMonster", ZorvDailyTaskType::KillMonster}, {"CollectPefect", ZorvDailyTaskType::CollectPefect},
      {"CollectComobo", ZorvDailyTaskType::CollectComobo}, {"MaxPefect", ZorvDailyTaskType::MaxPefect},
      {"MaxComobo", ZorvDailyTaskType::MaxComobo}, {"JoinEvent", ZorvDailyTaskType::JoinEvent},
      {"BestScore", ZorvDailyTaskType::BestScore}, {"CollectScore", ZorvDailyTaskType::CollectScore},
      {"LeftKillMonster", ZorvDailyTaskType::LeftKillMonster}, {"RightKillMonster", ZorvDailyTaskType::RightKillMonster},
      {"AOEKillMonster", ZorvDailyTaskType::AOEKillMonster}, {"UseSpeedUpTimes", ZorvDailyTaskType::UseSpeedUpTimes},
      {"CollectWeapon", ZorvDailyTaskType::CollectWeapon}, {"CollectEquipment", ZorvDailyTaskType::CollectEquipment},
      {"CollectHair", ZorvDailyTaskType::CollectHair}, {"CollectCoin", ZorvDailyTaskType::CollectCoin},
      {"CollectDiamond", ZorvDailyTaskType::CollectDiamond}, {"CollectYuRenBi", ZorvDailyTaskType::CollectYuRenBi},
      {"CollectHushiBox", ZorvDailyTaskType::CollectHushiBox}, {"TotalReliveTimes", ZorvDailyTaskType::TotalReliveTimes},
      {"MaxReliveTimes", ZorvDailyTaskType::MaxReliveTimes}, {"MaxTravel", ZorvDailyTaskType::MaxTravel},
      {"GetGameTool", ZorvDailyTaskType::GetGameTool}, {"CompleteLevelFullBlood", ZorvDailyTaskType::CompleteLevelFullBlood},
      {"EnterFeverMaxTimes", ZorvDailyTaskType::EnterFeverMaxTimes}, {"GetWhiteWeapon", ZorvDailyTaskType::GetWhiteWeapon},
      {"GetGreenWeapon", ZorvDailyTaskType::GetGreenWeapon}, {"FixGender", ZorvDailyTaskType::FixGender},
      {"TryEquipment", ZorvDailyTaskType::TryEquipment}, {"JoinGoldCity", ZorvDailyTaskType::JoinGoldCity},
      {"JoinNormal", ZorvDailyTaskType::JoinNormal}};
};

// DailyTaskJiShuType: Collect adds the amounts, Max keeps the largest.
enum class DailyTaskJiShuType : std::int32_t { Collect = 0, Max = 1 };

// ZorvDailyTask: one row of "ZorvDailyTask". DailyTaskShuxing 0 is the PingGan track, any other
// value the QuWei track; TaskLevel is the position on its track from 0.
struct ZorvDailyTask {
  std::string TaskID;
  int DailyTaskShuxing = 0;
  ZorvDailyTaskType DailyTaskType = ZorvDailyTaskType::KillMonster;
  std::string StartTiaoJian;
  int TargetCount = 0;
  std::string TaskIntro;
  int TaskLevel = 0;
  int RewardCoffCount = 0;
  DailyTaskJiShuType JiShuType = DailyTaskJiShuType::Collect;
};

class ZorvDailyTaskService {
 public:
  virtual ~ZorvDailyTaskService() = default;
  virtual bool isUnlockDailyTask() = 0;
  // CheskIsUnlockDailyTaskWeapon: recomputes the counting gate from the daily-mission weapons.
  virtual void CheskIsUnlockDailyTaskWeapon() = 0;
  virtual int GetCurQuWeiJindu() = 0;
  virtual void SetCurQuWeiJindu(int jindu) = 0;
  virtual int GetCurPingGanJindu() = 0;
  virtual void SetCurPingGanJindu(int jindu) = 0;
  virtual bool ISGetToadyPingGanReward() = 0;
  virtual void SetISGetToadyPingGanReward(bool ISGet) = 0;
  virtual bool ISGetToadyQuWeiReward() = 0;
  virtual void SetISGetToadyQuWeiReward(bool ISGet) = 0;
  // CheckChangeDailyTaskJindu: counts `amount` on both tracks' current tasks of that measure and
  // condition.
  virtual void CheckChangeDailyTaskJindu(ZorvDailyTaskType _CurrentType, int amount, std::string_view Tiaojian) = 0;
  // GetTodayQuWeiTask / GetTodayPingGanTask: the track's current task (the track started when it
  // has none); null while the track has no tasks.
  virtual const ZorvDailyTask* GetTodayQuWeiTask() = 0;
  virtual const ZorvDailyTask* GetTodayPingGanTask() = 0;
  virtual void RefreshTodayQuWeiDailyTask() = 0;
  virtual void RefreshTodayPingGanDailyTask() = 0;
  virtual void RefreshTodayDailyTask() = 0;
  virtual bool TodayPingGanDailyTaskIsRefresh() = 0;
  virtual bool TodayQuWeiDailyTaskIsRefresh() = 0;
};
