// ZorvDailyTaskServiceImpl: the game's ZorvDailyTaskService (core/services/) on the persistent
// object "Default DailyTaskService". It reads "ZorvDailyTask" once into the two tracks; a track
// whose levels are not 0..n each once is rejected whole (logged) and counts nothing. Every state
// lives in the save store: each track's level, progress, claimed flag and day mark (the time
// service's date mark on the server clock). Progress is stored at once and written at the end of
// the frame, so the many counts of one frame write the file once; sums stop at the int range.
//
// Example:
//   auto* daily = ZorvDailyTaskServiceImpl::SharedDailyTaskService();
//   daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 50, "0");
#pragma once

#include <map>
#include <string_view>

#include "core/services/ZorvDailyTaskService.h"

struct Weapon;
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ZorvDailyTaskServiceImpl : public engine::ComponentOf<ZorvDailyTaskServiceImpl>, public ZorvDailyTaskService {
 public:
  static constexpr std::string_view kTableName = "ZorvDailyTask";
  static constexpr std::string_view kObjectName = "Default DailyTaskService";

  // SharedDailyTaskService: the one service, made (and the table read) on first use.
  static ZorvDailyTaskServiceImpl* SharedDailyTaskService();

  // InitData: both tracks from the shipped table; InitDailyTaskService: from a table text.
  void InitData();
  void InitDailyTaskService(std::string_view tableText);

  bool isUnlockDailyTask() override { return true; }
  void CheskIsUnlockDailyTaskWeapon() override;
  int GetCurQuWeiJindu() override;
  void SetCurQuWeiJindu(int jindu) override;
  int GetCurPingGanJindu() override;
  void SetCurPingGanJindu(int jindu) override;
  bool ISGetToadyPingGanReward() override;
  void SetISGetToadyPingGanReward(bool ISGet) override;
  bool ISGetToadyQuWeiReward() override;
  void SetISGetToadyQuWeiReward(bool ISGet) override;
  void CheckChangeDailyTaskJindu(ZorvDailyTaskType _CurrentType, int amount, std::string_view Tiaojian) override;
  const ZorvDailyTask* GetTodayQuWeiTask() override;
  const ZorvDailyTask* GetTodayPingGanTask() override;
  void RefreshTodayQuWeiDailyTask() override;
  void RefreshTodayPingGanDailyTask() override;
  void RefreshTodayDailyTask() override;
  bool TodayPingGanDailyTaskIsRefresh() override;
  bool TodayQuWeiDailyTaskIsRefresh() override;

  int GetMaxQuWeiDailyTaskNub();
  int GetMaxPingGanDailyTaskNub();
  int GetCurQuWeiLevel();
  void SetCurQuWeiLevel(int LevelNumb);
  int GetCurPingGanLevel();
  void SetCurPingGanLevel(int LevelNumb);
  bool DailyTaskWeaponGateIsOpen() const { return _isUnlockDailyTaskWeapon; }
  // GetCurrentUnlockDailyMissionWeapon: the first daily-mission weapon not owned; null when all are.
  const Weapon* GetCurrentUnlockDailyMissionWeapon();

  static ZorvDailyTaskType GetDilayTaskTypeFromString(std::string_view typeName);
  static DailyTaskJiShuType GetDailyTaskJiShuTypeFromID(int typeId) {
    return typeId == 1 ? DailyTaskJiShuType::Max : DailyTaskJiShuType::Collect;
  }

 private:
  // Track: one track's list and its storage keys.
  struct Track {
    std::map<int, ZorvDailyTask> tasks;
    std::string_view level, jindu, reward, date;
  };
  static engine::Ref<ZorvDailyTaskServiceImpl>& Instance();
  Track& QuWei();
  Track& PingGan();
  static int Level(const Track& track);
  void SetLevel(Track& track, int LevelNumb);
  static int MaxLevel(const Track& track);
  const ZorvDailyTask* Today(Track& track);
  void Refresh(Track& track);
  bool IsRefresh(Track& track);
  static void Count(const Track& track, const ZorvDailyTask* task, ZorvDailyTaskType type, int amount,
                    std::string_view condition);

  Track quWei_;
  Track pingGan_;
  bool loaded_ = false;
  bool _isUnlockDailyTaskWeapon = true;
};
