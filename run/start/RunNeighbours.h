// RunNeighbours: what the run start, the run scene's start-up, the level manager and the
// choose-game page ask of the subsystems that have not got their own form yet: live events, the
// dark-mode and gold-city store, the analytics facade, tasks, the battle pass and daily tasks,
// stamina and roles, unlocked functions' queued levels, weapons, adverts, popups, the scene
// loader and the home screen's buttons.
//
// These callers reach those subsystems only through this seam. The base class answers from what
// exists (the save store for the facade's running sums, the configuration data's stamina record,
// the engine's scene manager) and, for the rest, as a game without them would: no event, no
// dark-mode or gold-city run, a full stamina allowance, a character of level 1, no queued level,
// and reports that go nowhere. As each subsystem arrives its calls are wired in here; tests put
// in a fake with `Use`.
//
// Example:
//   class EventRun : public RunNeighbours {
//     bool GetEventModeStatus() override { return true; }
//     std::optional<int> EventStartGroupIndex(int) override { return 3; }
//   };
//   RunNeighbours::Use(std::make_unique<EventRun>());
//   levels->LoadLevelMapData();                       // the event run starts in big group 3
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RunNeighbours {
 public:
  // kRunScene, kHomeScene: the scenes the scene loader switches between.
  static constexpr std::string_view kRunScene = "SC_Game";
  static constexpr std::string_view kHomeScene = "SC_Home";

  // The guide kinds of the story invitation page.
  static constexpr int HUGEMONSTER = 0;
  static constexpr int FLYMONSTERANDFYZB = 1;

  // The progress measures a run start advances.
  static constexpr int kDailyJoinEvent = 5;     // ZorvDailyTaskType JoinEvent
  static constexpr int kDailyJoinNormal = 30;   // ZorvDailyTaskType JoinNormal
  static constexpr int kMissionJoinEvent = 52;  // MissionType JoinEvent
  static constexpr int kMissionJoinNormal = 77; // MissionType JoinNormal
  static constexpr int kRuleNone = 6;           // TaskSpecialRuleType None

  virtual ~RunNeighbours() = default;

  // Shared: the seam the callers use; Use puts in another (null: the base class again).
  static RunNeighbours& Shared();
  static void Use(std::unique_ptr<RunNeighbours> neighbours);

  // ---- live events ----
  virtual bool GetEventModeStatus() { return false; }
  virtual int GetNewStartEventId() { return 0; }
  // EventStartGroupIndex: the `startGroupIndex` of the event's record; none without a record.
  virtual std::optional<int> EventStartGroupIndex(int /*eventId*/) { return std::nullopt; }
  virtual bool CheckHaveNewEvent() { return false; }

  // ---- dark mode and gold city ----
  virtual bool GetisDarkMode() { return false; }
  virtual bool GetisGoldCityMode() { return false; }
  virtual int GetDarkModeIndex() { return 1; }
  virtual int GetGoldCityModeIndex() { return 1; }
  virtual void SetDarkModeLevelStartTimes(int /*level*/) {}
  virtual void SetGoldCityModeLevelStartTimes(int /*level*/) {}

  // ---- the analytics facade ----
  // FlurryStatisticsGame: one statistics event by its facade name, with its text argument.
  virtual void FlurryStatisticsGame(std::string_view /*event*/, std::string_view /*detail*/ = {}) {}
  // Sum: adds `sum` to the int the save store keeps under `key` (0 when absent), stores the
  // total (flushed) and returns it.
  virtual int Sum(std::string_view key, int sum);
  // The facade's class-wide flags.
  inline static bool isFeverLevel = false;
  inline static bool isSecondTimePlayGame = false;

  // ---- tasks, task tree, battle pass, daily tasks ----
  virtual void CheckChangeDailyTaskJindu(int /*type*/, int /*amount*/, std::string_view /*tiaojian*/) {}
  virtual void AddTaskSchedule(int /*ruleType*/, std::string_view /*rule*/, int /*missionType*/, int /*sum*/) {}
  virtual void AddBattlePassMissionJinDu(int /*missionType*/, int /*jindu*/) {}
  virtual void ResetDisposableTasks() {}

  // ---- stamina and the chosen character ----
  // GetCurrentCount: the stamina the player holds (the full allowance of the stamina record);
  // UseCurrentCount takes `count` from it.
  virtual int GetCurrentCount();
  virtual void UseCurrentCount(int /*count*/) {}
  virtual int DefaultCharacterLevel() { return 1; }
  virtual bool isInfinitePower() { return false; }
  virtual bool IsSpecialLevelModel() { return false; }

  // ---- unlocked functions ----
  // GetNextNeedLoadLevel: the level an unlocked function asks to play next; "" when none.
  virtual std::string GetNextNeedLoadLevel() { return {}; }
  virtual void AddPreloadLevel(std::string_view /*functionId*/, bool /*isTemp*/) {}

  // ---- weapons, adverts ----
  virtual int DefaultWeaponLevel() { return 1; }
  virtual void SetNeedQingQiuIntlAD() {}

  // ---- popups and scenes ----
  virtual void showBuyStrengthPage() {}
  virtual void ShowGMLevelChoose() {}
  virtual void ShowPartyInvitePage(int /*guideType*/) {}
  // GoGameScene, GoHomeScene: the scene loader loads the run or the home scene.
  virtual void GoGameScene();
  virtual void GoHomeScene();

  // ---- the home screen's buttons ----
  virtual bool NeedShowDarkModeGuide() { return false; }
  // ShowGuideAndShine: the event (2), dark-mode (3) or gold-city (4) button shows its guide.
  virtual void ShowGuideAndShine(int /*starGameWay*/) {}
  virtual void StartGuanQiaMode() {}
  virtual void StartUnlcokItem() {}
};
