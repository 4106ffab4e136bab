// IBattlePassService: the battle pass of one season: the level table and mission groups of the
// season asset "BattlePass/BattlePass_Data_Christmas", the player's level and experience, the
// progress of the current missions, what was claimed, the season pass. Unlocked and timed with
// the holiday market (Market_Data); a new season name wipes the stored state. Every reporter of
// the game calls AddBattlePassMissionJinDu. The game's service is BattlePassService
// (tasks/battlepass/) on "Default BattlePassService", handed out by
// ZorvServiceFactory::GetBattlePassService.
//
// Example:
//   IBattlePassService* pass = ZorvServiceFactory::SharedZorvServiceFactory()->GetBattlePassService();
//   pass->AddBattlePassMissionJinDu(MissionType::Score, score);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/MissionType.h"
#include "core/tables/ZorvReward.h"

// PlayerBattlePassLevelInfo: the player's battle-pass level of this process; only the service
// writes it.
struct PlayerBattlePassLevelInfo {
  static inline int level = 0;
  static inline int curLevelExperience = 0;
  static inline int MaxLevel = 0;
  static bool IsMaxLevel() { return level >= MaxLevel; }
  static void InitInfo(int lv, int experience, int maxLevel) {
    level = lv;
    curLevelExperience = experience;
    MaxLevel = maxLevel;
  }
};

struct BattlePassMissionData;
struct BattlePassLevelData;
struct BattlePass_Data;

class IBattlePassService {
 public:
  virtual ~IBattlePassService() = default;
  // The season name of the asset (the analytics' season).
  virtual const std::string& BattlePassSeason() = 0;
  // The page template's name ("UI/" + it loads the page).
  virtual const std::string& BattlePassPageTemplateName() = 0;
  // The attribution token reported when the battle pass unlocks (with the holiday market).
  virtual const std::string& AdjustUnlockToken() = 0;
  virtual bool IsUnlockBattlePass() = 0;
  virtual bool BattlePassIsEnd() = 0;
  virtual int GetPlayerBattlePassLevel() = 0;
  virtual int GetPlayerBattlePassExperience() = 0;
  virtual void AddPlayerBattlePassExperience(int experience) = 0;
  // AddBattlePassMissionJinDu: a reporter's amount on every current mission of the measure.
  virtual void AddBattlePassMissionJinDu(MissionType type, int jindu) = 0;
  // RefreshBattlePassServiceData: forgets what was read from the store and reads it again (after
  // a cloud save was loaded, and at log-out).
  virtual void RefreshBattlePassServiceData() = 0;
  // The home screen's red point: a current mission has experience to claim, or a level reward.
  virtual bool HaveRedPoint() = 0;
  virtual bool PassHaveRewardCanGet() = 0;
  virtual bool IsGotSeasonPass() = 0;
  // GetSeasonPass: the season pass is owned from now on (the reward code "BattlePass").
  virtual void GetSeasonPass() = 0;
  virtual bool IsFristEnterBattlePassPage() = 0;
  // The season's missions, their progress and the level rewards claimed, as the pass pages show them.
  virtual bool CheckHaveCanGetExpMission(const std::vector<BattlePassMissionData>& missions) = 0;
  virtual int CurDailyMissionTimes() = 0;
  virtual const std::vector<BattlePassMissionData>& CurDailyMissions() = 0;
  virtual int CurWeeklyMissionTimes() = 0;
  virtual const std::vector<BattlePassMissionData>& CurWeeklyMissions() = 0;
  virtual const std::vector<BattlePassMissionData>& DailyMissionsOf(int times) = 0;
  virtual std::int64_t EndTime() = 0;
  virtual bool GetBattlePassMissionIsComplete(int missionIndex) = 0;
  virtual int GetBattlePassMissionJinDu(const BattlePassMissionData& data) = 0;
  virtual bool GetLevelPassRewardIsGet(int level) = 0;
  virtual bool GetLevelRewardIsGet(int level) = 0;
  virtual int SeasonDays() = 0;
  virtual void SetBattlePassMissionIsComplete(int missionIndex) = 0;
  virtual void SetLevelPassRewardIsGet(int level, bool isGet) = 0;
  virtual void SetLevelRewardIsGet(int level, bool isGet) = 0;
  virtual const std::vector<BattlePassMissionData>& WeeklyMissionsOf(int times) = 0;
  // The season's table row, its levels and its lifetime missions.
  virtual const BattlePass_Data& battlePassData() const = 0;
  virtual int upgradeNeedExperience() const = 0;
  virtual const std::vector<BattlePassLevelData>& GetBattlePassLevelData() const = 0;
  virtual const std::vector<BattlePassMissionData>& CurMonthlyMissions() const = 0;
};
