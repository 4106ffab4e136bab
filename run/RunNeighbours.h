// RunNeighbours: what the heroine's death road, the revive, the save points and the payout ask
// of the subsystems that have not got their own form yet: the battle HUD (its revive-or-result
// choice, its trophy part's save-point display, its energy part's fever count and progress
// part's voice-line numbers), the revive dialog and the result page with its settlement, the
// tools (the shield tool and the pre-run shield, the other running tools), the freezable
// buttons, the follow camera, the user's purse, the default character's bonuses, the weapons,
// the daily tasks, the unlock functions and analytics.
//
// The run's components reach them only through this seam. The base class answers as a game
// without them would: the HUD's revive dialog is refused at once (the run goes to its result), its trophy part still raises the difficulty at each save point,
// the result page saves the run's tallies and settles them with multiplier 1, the shield tool
// is a bare timer that the paid revive and the tests start, the buttons keep a freeze flag,
// the purse keeps what was paid in, the weapon is the starting weapon of level 1, and the
// camera, effects, daily tasks and statistics events go nowhere. As each subsystem lands, its
// calls are wired in here; tests and the main job put in their own with `Use`.
//
// Example:
//   class TakesOneRevive : public RunNeighbours {
//     void OpenRevivePage() override { if (offers++ == 0) PayRevive(); else RunNeighbours::OpenRevivePage(); }
//     int offers = 0;
//   };
//   RunNeighbours::Use(std::make_unique<TakesOneRevive>());
#pragma once

#include <memory>
#include <string_view>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  static RunNeighbours& Shared();
  static void Use(std::unique_ptr<RunNeighbours> neighbours);

  // ---- the battle HUD ----
  // ZorvRebirthPageShow: the HUD root on the revive-page request: guide levels and runs at the
  // revive limit go straight to the result, others get the revive dialog.
  void ZorvRebirthPageShow();
  // OpenRevivePage: the revive dialog; without it the player gives up at once (the result).
  virtual void OpenRevivePage();
  // DisplaySavePointUIEffect: the trophy part on the save-point display: one level up, unless
  // the run's loot settlement is already showing.
  virtual void DisplaySavePointUIEffect();
  // fevertimes: fevers entered in this run (the energy part's count).
  virtual int fevertimes() { return 0; }
  // FirstAudioRandoNumber, SecondAudioRandoNumber: the progress part's two voice-line numbers.
  virtual int FirstAudioRandoNumber() { return 0; }
  virtual int SecondAudioRandoNumber() { return 0; }

  // ---- the revive dialog and the result page ----
  // PayRevive: the revive dialog's revive: one more revive this round, then the paid revive.
  void PayRevive();
  // ZorvResultPageShow: the result page when it is shown: the run's tallies saved once and its
  // loot settled.
  virtual void ZorvResultPageShow();
  // SettlementMultiplier: the multiplier the settlement dialog pays with.
  virtual int SettlementMultiplier() { return 1; }

  // ---- pickups ----
  // GiveCheckPointBag: the checkpoint's coin bag (event coins during the special event); until
  // the pickups land the save point hands it over as she passes.
  virtual void GiveCheckPointBag();

  // ---- tools ----
  // The shield tool: a timer of `seconds` on the run's clock until the tools land.
  virtual void OnShield(float seconds);
  virtual bool IsShieldRunning();
  virtual void KillShield() { shieldUntil_ = -1.0; }
  virtual bool IsPreShieldRunning() { return false; }
  virtual void KillPreShield() {}
  virtual void KillDoubleEnergy() {}
  virtual void KillElectricKnief() {}
  virtual void KillGuidedMissile() {}
  virtual void KillAllTool() { KillShield(); }

  // ---- buttons and camera ----
  // FreezeAllButtons: every freezable button (the revive and the death freeze them all).
  virtual void FreezeAllButtons(bool freeze) { buttonsFrozen_ = freeze; }
  bool ButtonsFrozen() const { return buttonsFrozen_; }
  virtual void SetFollowCamera(bool /*follow*/) {}
  virtual void CameraMoveZ(bool /*move*/) {}
  virtual void SetNotUsedDelayPosition() {}
  // Recyclefeverjinru: the fever-entry effect back to its pool; ContinueRec: the screen recorder
  // goes on after a pause.
  virtual void Recyclefeverjinru() {}
  virtual void ContinueRec() {}

  // ---- the purse, the character, the weapon ----
  virtual void AddCoinCount(int count) { paid_.coins += count; }
  virtual void AddDiamondCount(int count) { paid_.diamonds += count; }
  virtual void AddYuRenCoinCount(int count) { paid_.yuRen += count; }
  virtual void AddNurseChestCount(int count) { paid_.nurseChests += count; }
  virtual void AddMarketChestCount(int count) { paid_.holidayChests += count; }
  struct Paid {
    int coins = 0, diamonds = 0, yuRen = 0, nurseChests = 0, holidayChests = 0;
  };
  const Paid& paid() const { return paid_; }
  // AddZhanChangCoinBuff, AddZhanChangGemBuff: the default character's coin and gem bonus, percent.
  virtual float AddZhanChangCoinBuff() { return 0.0f; }
  virtual float AddZhanChangGemBuff() { return 0.0f; }
  // The weapon the heroine uses: its level and its start level.
  virtual int DefaultWeaponLevel() { return 1; }
  virtual int DefaultWeaponStartLevel() { return 1; }
  // EventAttackLimit: the attack limit of the event that started last (none: 0 or less).
  virtual int EventAttackLimit() { return 0; }

  // ---- tasks, unlocks, analytics ----
  // CheckChangeDailyTaskJindu: a daily task's progress (its kind by name, the amount, the rule).
  virtual void CheckChangeDailyTaskJindu(std::string_view /*dailyTaskType*/, int /*amount*/, std::string_view /*rule*/) {}
  virtual void RemovePreloadLevel(std::string_view /*functionId*/) {}
  // ReportStatistic: one statistics event with its amount (the analytics facade).
  virtual void ReportStatistic(std::string_view /*event*/, int /*amount*/) {}
  // Sum: the facade's running sum under a save-store key (kept in the save store meanwhile).
  virtual void Sum(std::string_view key, int amount);
  // isSpecialEventTime: the special event's checkpoint buffs are on.
  virtual bool isSpecialEventTime() { return false; }

 private:
  double shieldUntil_ = -1.0;
  bool buttonsFrozen_ = false;
  Paid paid_;
};
