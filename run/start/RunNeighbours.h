// RunNeighbours: what the run start, the run scene's start-up, the level manager, the
// choose-game page, the heroine's death road, the revive, the save points and the payout ask
// beyond the run's own folders, adapted to their questions: the current character's level,
// bonuses and special model with their answers without a character, the equipped weapon's
// levels, an event's start group and attack limit read off its record, the running sums of the
// save store, the tools, the buttons' freeze and the heroine's camera. Two choices cross subsystems and are settled here: the revive-or-result
// choice after a death stands aside while a battle HUD is up (`SetBattleHudRoutesDeaths`), and
// the run's settlement stands aside while the scene's result page settles
// (`SetResultPageSettles`); both hooks are filled by the composition root. The event run and its
// new-event mark, the level modes, the stamina, the scenes, the unlock functions' queued levels,
// the statistics events (`FlurryStatisticsGame`) and the progress reports
// (core/services/ProgressReports.h) are asked of their services.
//
// Tests put in a fake with `Use` (null puts the base class back).
//
// Example:
//   class EventRun : public RunNeighbours {
//     std::optional<int> EventStartGroupIndex(int) override { return 3; }
//   };
//   RunNeighbours::Use(std::make_unique<EventRun>());
//   levels->LoadLevelMapData();                       // an event run starts in big group 3
#pragma once

#include <functional>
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

  virtual ~RunNeighbours() = default;

  // Shared: the seam the callers use; Use puts in another (null: the base class again).
  static RunNeighbours& Shared();
  static void Use(std::unique_ptr<RunNeighbours> neighbours);

  // ---- live events ----
  // EventStartGroupIndex: the `startGroupIndex` of the event's record; none without a record.
  virtual std::optional<int> EventStartGroupIndex(int eventId);

  // Sum: adds `sum` to the int the save store keeps under `key` (0 when absent), stores the
  // total (flushed) and returns it. AddToSum does the same without the flush: the total goes to
  // disk with the save store's next flush (for sums that grow every few seconds of a run).
  virtual int Sum(std::string_view key, int sum);
  virtual int AddToSum(std::string_view key, int sum);

  // ---- the chosen character ----
  // DefaultCharacterLevel: the current character's level (1 without one).
  virtual int DefaultCharacterLevel();
  // IsSpecialLevelModel: the current character's special-level model (which its record never
  // reports).
  virtual bool IsSpecialLevelModel();

  // ---- weapons ----
  // DefaultWeaponLevel: the equipped weapon's level, the heroine's attack.
  virtual int DefaultWeaponLevel();

  // ---- popups ----
  // ShowPartyInvitePage: the story invitation page of that guide kind, by its page id.
  virtual void ShowPartyInvitePage(int guideType);

  // ---- the home screen's buttons ----
  virtual bool NeedShowDarkModeGuide();
  // StartUnlcokItem: the unlock-progress bars when the page holds none of its own: nothing runs.
  virtual void StartUnlcokItem() {}

  // ---- the battle HUD ----
  // ZorvRebirthPageShow: the HUD root on the revive-page request: guide levels and runs at the
  // revive limit go straight to the result, others get the revive dialog.
  // It stands aside while the scene's battle HUD is up: the HUD root makes the choice itself on
  // the revive-page notification. SetBattleHudRoutesDeaths tells it how to see that HUD.
  void ZorvRebirthPageShow();
  static void SetBattleHudRoutesDeaths(std::function<bool()> hudIsUp);
  // OpenRevivePage: the revive dialog; without it the player gives up at once (the result).
  virtual void OpenRevivePage();
  // DisplaySavePointUIEffect: told when a save point's display is shown. The battle HUD's trophy
  // column lifts the level then, on the save-point notification; this hook only lets a run
  // count the displays.
  virtual void DisplaySavePointUIEffect();
  // fevertimes: the run's count of ended fevers, kept by the battle HUD's energy bar.
  virtual int fevertimes();
  // AddFevertime: one more ended fever, counted where the energy bar, hidden, cannot count it.
  virtual void AddFevertime();

  // ---- the revive dialog and the result page ----
  // PayRevive: the revive dialog's revive: one more revive this round, then the paid revive.
  void PayRevive();
  // ZorvResultPageShow: the result page when it is shown: the run's tallies saved once and its
  // loot settled. ResultPageShown calls it, unless the scene's result page is up: that page
  // saves and settles (through its settlement dialog) itself. SetResultPageSettles tells it how
  // to see that page.
  virtual void ZorvResultPageShow();
  void ResultPageShown();
  static void SetResultPageSettles(std::function<bool()> pageIsUp);
  // SettlementMultiplier: the multiplier the settlement dialog pays with.
  virtual int SettlementMultiplier() { return 1; }

  // ---- tools ----
  // IsShieldRunning, IsPreShieldRunning: the tool manager's shields (pickups/ToolManager.h), which
  // the run's callers start and end on the tool manager itself.
  virtual bool IsShieldRunning();
  virtual bool IsPreShieldRunning();

  // ---- buttons and camera ----
  // FreezeAllButtons: every touch button ignores touches (the revive and the death freeze them
  // all) until unfrozen; ButtonsFrozen reads the buttons' freeze.
  virtual void FreezeAllButtons(bool freeze);
  bool ButtonsFrozen() const;
  // SetFollowCamera: the heroine's follow camera follows her (or stops), and she mirrors the flag;
  // CameraMoveZ: the camera's own forward move; SetNotUsedDelayPosition: the follow camera stops
  // using its delayed position. Without a heroine or her camera they do nothing.
  virtual void SetFollowCamera(bool follow);
  virtual void CameraMoveZ(bool move);
  virtual void SetNotUsedDelayPosition();
  // Recyclefeverjinru: the heroine's fever-entry effect back to its pool.
  virtual void Recyclefeverjinru();

  // ---- the character, the weapon ----
  // (The payout goes straight to the user's purse and the holiday market: the save-point tallies'
  // SaveFinalTrophy.)
  // AddZhanChangCoinBuff, AddZhanChangGemBuff: the default character's coin and gem bonus, percent
  // (0 without a current character).
  virtual float AddZhanChangCoinBuff();
  virtual float AddZhanChangGemBuff();
  // DefaultWeaponStartLevel: the start level of the weapon the heroine uses (1 without one).
  virtual int DefaultWeaponStartLevel();
  // EventAttackLimit: the attack limit of the event that started last (none: 0 or less).
  virtual int EventAttackLimit();

  // isSpecialEventTime: the special event's checkpoint buffs are on (the gateway's answer).
  virtual bool isSpecialEventTime();

 private:
  static int StoreSum(std::string_view key, int sum, bool flush);
};
