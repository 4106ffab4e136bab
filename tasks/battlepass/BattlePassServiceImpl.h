// BattlePassService: the game's IBattlePassService (core/services/) on the persistent object
// "Default BattlePassService". Made, it checks the stored season name against the asset's (another
// season wipes the eleven keys), reads the mission table into day, week and season groups with
// the live index list (the missions current at that moment and every season-long one), reads the
// level table, and fills PlayerBattlePassLevelInfo. Its clock is the holiday market's: unlocked
// with the market, ended when the market's end time is past; the day and week indexes count whole
// days to that end and never go back. Progress ("K_BP_MJ") is stored at once and written at the
// end of the frame; claims, levels and the season pass write at once. Progress sums stop at the
// int range; the level stops at MaxLevel, the rest of the experience dropped.
//
// Example:
//   BattlePassService* pass = BattlePassService::InstanceBattlePassService();
//   pass->AddBattlePassMissionJinDu(MissionType::WatchAD, 1);
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/BattlePassService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "tasks/battlepass/BattlePassData.h"

class BattlePassService : public engine::ComponentOf<BattlePassService>, public IBattlePassService {
 public:
  static constexpr std::string_view kObjectName = "Default BattlePassService";

  static BattlePassService* InstanceBattlePassService();
  // InitBattlePassService: the creation steps, on the shipped asset or on `data`.
  void InitBattlePassService();
  void InitBattlePassService(BattlePass_Data data);
  // InitBattlePassServiceFromTexts: the creation steps on `data` with the two tables given.
  void InitBattlePassServiceFromTexts(BattlePass_Data data, std::string_view levelTable, std::string_view missionTable);

  const BattlePass_Data& battlePassData() const override { return _battlePassData; }
  const std::string& BattlePassSeason() override { return _battlePassData.BattlePassSeason; }
  const std::string& BattlePassPageTemplateName() override { return _battlePassData.BattlePassPageTemplateName; }
  const std::string& AdjustUnlockToken() override { return _battlePassData.adjust_unlock; }
  bool IsUnlockBattlePass() override;
  bool BattlePassIsEnd() override;
  bool _IsInBattlePass() { return !BattlePassIsEnd() && IsUnlockBattlePass(); }
  std::int64_t EndTime() override;

  bool GetSaveSeasonIsCurSeason();
  void CleanSeasonKey();
  void RefreshBattlePassServiceData() override;

  int GetPlayerBattlePassLevel() override;
  int GetPlayerBattlePassExperience() override;
  int upgradeNeedExperience() const override { return _battlePassData.upgradeNeedExperience; }
  void AddPlayerBattlePassExperience(int experience) override;
  void UpgradeLevelUpdataAdjust(int befor_lv, int after_lv);

  const std::vector<BattlePassLevelData>& GetBattlePassLevelData() const override { return m_battlePassLevelDataDic; }
  bool GetLevelRewardIsGet(int level) override;
  bool GetLevelPassRewardIsGet(int level) override;
  void SetLevelRewardIsGet(int level, bool isGet) override;
  void SetLevelPassRewardIsGet(int level, bool isGet) override;
  bool PassHaveRewardCanGet() override;

  int CurDailyMissionTimes() override;
  int CurWeeklyMissionTimes() override;
  const std::vector<BattlePassMissionData>& CurDailyMissions() override;
  const std::vector<BattlePassMissionData>& CurWeeklyMissions() override;
  const std::vector<BattlePassMissionData>& CurMonthlyMissions() const override { return _AllLiftTimeMissions; }
  // The day and week groups of any index (the mission page's own indexes run on past the stored
  // ones while it stays open); empty, logged once, when the table has none.
  const std::vector<BattlePassMissionData>& DailyMissionsOf(int times) override;
  const std::vector<BattlePassMissionData>& WeeklyMissionsOf(int times) override;
  // SeasonDays: the season's length in days (the holiday market's).
  int SeasonDays() override;
  const std::vector<int>& LiveIndexList() const { return _indexList; }

  void AddBattlePassMissionJinDu(MissionType type, int jindu) override;
  void AddBattlePassMissionJinDu(const BattlePassMissionData& data, int jindu);
  std::vector<const BattlePassMissionData*> GetCurMissionListFromMissionType(MissionType type);
  int GetBattlePassMissionJinDu(const BattlePassMissionData& data) override;
  int GetNoneMissionCountingRulesMissionJinDu(const BattlePassMissionData& data);
  bool GetBattlePassMissionIsComplete(int missionIndex) override;
  void SetBattlePassMissionIsComplete(int missionIndex) override;
  bool CheckHaveCanGetExpMission(const std::vector<BattlePassMissionData>& missions) override;
  bool HaveRedPoint() override;

  bool IsGotSeasonPass() override;
  void GetSeasonPass() override;
  bool IsFristEnterBattlePassPage() override;

  // The stored texts' forms: "index,value;" entries (a value past the int range reads as its
  // top) and "n," lists.
  static std::map<int, int> ParseJinDu(std::string_view text);
  static std::vector<int> ParseList(std::string_view text);

 private:
  // SeasonClock: the market's unlock and end and the server's now, read once for one operation
  // (each read converts the clock; a save point's reports make hundreds).
  struct SeasonClock {
    bool unlocked = false;
    std::int64_t end = 0;
    std::int64_t now = 0;
    bool InPass() const { return unlocked && end >= now; }
  };
  SeasonClock Clock();
  int DayOf(const SeasonClock& clock);
  int WeekOf(const SeasonClock& clock);
  std::map<int, int>* JinDu(const SeasonClock& clock);
  void AddToMission(std::map<int, int>& table, const BattlePassMissionData& data, int jindu);
  static engine::Ref<BattlePassService>& Instance();
  void CheckSeasonKeys();
  void InitBattlePassMissionData(std::string_view missionTable);
  void InitInfo();
  int Times(std::string_view key, int computed);
  // JinDu: the progress table, loaded on first use; null while locked, ended or at the max level.
  std::map<int, int>* JinDu() { return JinDu(Clock()); }
  void SaveJinDu();
  std::vector<int>& CompleteMissionList();
  std::vector<int>& RewardList(std::optional<std::vector<int>>& list, std::string_view key);
  void SaveList(std::string_view key, const std::vector<int>& list, bool flush);
  const std::vector<BattlePassMissionData>& Group(const std::map<int, std::vector<BattlePassMissionData>>& groups,
                                                  int times, std::set<int>& logged, const char* what);

  BattlePass_Data _battlePassData;
  std::vector<BattlePassLevelData> m_battlePassLevelDataDic;
  std::vector<BattlePassMissionData> _AllLiftTimeMissions;
  std::map<int, std::vector<BattlePassMissionData>> _DailyMissions;
  std::map<int, std::vector<BattlePassMissionData>> _WeeklyMissions;
  std::vector<int> _indexList;
  // measured_: the measures a counted mission of the table uses; a report of any other costs one test.
  std::bitset<kMissionTypeCount> measured_;
  std::optional<std::map<int, int>> _battlePassMissionJinDuDic;
  std::optional<std::vector<int>> _completeMissionList;
  std::optional<std::vector<int>> _isGotRewardLevels;
  std::optional<std::vector<int>> _isGotPassRewardLevels;
  std::set<int> loggedDays_, loggedWeeks_;
  std::vector<BattlePassMissionData> none_;
  bool experienceRefused_ = false;
};
