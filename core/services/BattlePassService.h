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

#include <string>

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
};
