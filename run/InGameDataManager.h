// InGameDataManager: the state of one run: the heroine's blood and shield, the energy that fills
// the fever bar, the combo, the scores and their multipliers, the revive limit, the checkpoint
// counters and a few flags the battle HUD shares.
//
// The heroine adds it to her own object at her creation; everything else reaches it through her
// field `ingamedatamanager`, and it reaches her through `playerScript()`. It is the one place
// where a hit becomes lost blood or a lost shield point, where energy is added and capped, and
// from where the HUD learns by notification that blood, shield, energy, combo or score changed.
//
// Hits (`subBlood`, -1 each): ignored in fever, on the result page, for 0.1 s after the previous
// hit, while the heroine charges an impact and while she is invincible; above difficulty 14 a
// hit costs one more point; the shield takes hits before blood. Every non-fatal hit gives her
// 1 s of monster invulnerability. An outright blow during a fever leaves her alive at no blood
// (the fever's landing fills it again); an event's time-up during a fever ends her life as soon
// as the fever is over.
//
// Score: a kill is worth the nearest integer (halves to even) to (combo + basic multiplier) ×
// the monster's score, doubled for a perfect kill once the function "s004" is open. Outside a
// fever the battle score view adds the gain to `currentScore` when it shows it; in a fever the
// gain collects in `currentFeverScore`, banked at the fever's settlement × its multiplier. The
// combo ends 1.5 s after the last kill unless held, locked to a target or paused.
//
// Example:
//   InGameDataManager* run = Player::sharedPlayer()->ingamedatamanager;
//   run->subBlood(true, -1);                              // a monster's blow
//   run->TriggerCombo();                                  // a monster knocked back or killed
//   run->AddScoreByKillMonster(100.0f, screenAt, false, 0);
//   int total = run->GetCurrentRoundScore();
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Message.h"
#include "engine/templates/ComponentDeclaration.h"
#include "run/KillTally.h"

class Player;
class TemporarySavePointDataManager;

enum class ScreeShakeType { Normal = 0, UpAttact = 1, LeftAttact = 2, RightAttact = 3, AOE = 4, Caitou = 5, DownAttact = 6, UpAttactFlyMonster = 7 };

class InGameDataManager : public engine::ComponentOf<InGameDataManager> {
 public:
  ZORV_COMPONENT(InGameDataManager);
  static void Messages(engine::MessageTable& table);
  // HurtShieldThreshold: the highest draw (of 0 to 99) that gives a hurt character her shield: the
  // percent through a fraction in single precision and back (53 gives 52, 59 gives 58).
  static int HurtShieldThreshold(int percent);

  // ---- data model (per run) ----
  bool isAlive = false;
  int blood = 3;
  int maxBlood = 3;
  float Energy = 0.0f;
  float maxEnergy = 135.0f;
  float singeEnergy = 1.0f;
  float killMonsterReturnEnegy = 1.0f;
  float perfectKillMonsterEnegyMutiple = 2.0f;
  float doubleEnergyKillMonsterExtraRatio = 2.0f;
  float doubleEnergyExtraRatio = 2.0f;
  int MaxShield = 2;
  int SpeciShield = 0;
  bool isStartCombo = false;
  bool isComboEndTimingPaused = false;
  bool isComboEndTimingPausedBySpecialTool = false;
  bool holdComboCanNotEnd = false;
  bool holdComboInTargetTiming = false;
  bool isLockMonster = false;
  bool isCloseToEndComboUI = false;
  bool IsUIHide = false;
  // enterResultPage: the run has reached its result page.
  bool enterResultPage = false;
  bool IsScreen = false;
  float comboEndTiming = 1.5f;
  float comboCloseToEndTiming = 1.1f;
  float comboDurationTiming = 0.0f;
  float comboSpecialHoldTiming = 1.0f;
  int comboAmount = 0;
  int templecomboAmount = 0;
  float comboScoreMultiple = 0.0f;
  float basicScoreMultiple = 1.0f;
  int currentFeverScore = 0;
  int _currentPefect = 0;
  int _currentCombo = 0;
  int _currentTopCombo = 0;
  // MaxRebirthTimes: revives the run allows; the challenge modes' own limits join with them.
  int MaxRebirthTimes = 3;
  int feverScoreMultiplier = 3;
  bool enterFever = false;
  bool canAttackPlayer = true;
  float canAttackPlayerTime = 0.1f;
  float climbFactor = 0.3f;
  float climbMultiple = 2.0f;
  float climbtotalScoreMultiple = 0.0f;
  int climbScore = 0;
  float climbDistence = 0.0f;
  int currentCheckPointIndex = 0;
  float currentCheckPointZ = 0.0f;
  // Kill tallies: any kind, then one per counted kind. Read and cleared by the save-point
  // tallies.
  KillTally KillAnyMonsterCount;
  KillTally KillNormalMonsterCount;
  KillTally KillFlyMonsterCount;
  KillTally KillHuDunMonsterCount;
  KillTally KillMagicMonsterCount;
  KillTally KillThiefMonsterCount;
  KillTally KillHugeMonsterCount;
  int UseSpeedUpTimes = 0;
  // The run's own record of the heroine's moves, never cleared during the run: kills by the kill
  // type that made them (other types in the last slot), super jumps, automatic turns.
  static constexpr int kKillTypeSlots = 12;
  std::array<int, kKillTypeSlots> killsByKillType{};
  int superJumpCount = 0;
  int automaticTurnCount = 0;
  engine::Ref<TemporarySavePointDataManager> temporarySavePointDataManager;
  int CurSmallLevelModeNumb = 0;

  // currentScore: the run's score; storing a value below 1 stores 0.
  int currentScore() const { return currentScore_; }
  void SetcurrentScore(int score) { currentScore_ = score < 1 ? 0 : score; }
  // BefroeDieBlood: the blood before an outright kill, restored by a revive that keeps it;
  // storing 0 stores 1.
  int BefroeDieBlood() const { return befroeDieBlood_; }
  void SetBefroeDieBlood(int value) { befroeDieBlood_ = value == 0 ? 1 : value; }

  Player* playerScript() const;

  // ---- life cycle ----
  void Awake() override;
  void OnEnable() override;
  // Update: the combo timer, and an event's time-up held off by a fever once the fever is over.
  void Update() override;
  // StartGame: the run begins (basic multiplier, score cleared, blood and shield shown).
  void StartGame();
  void ChangeTimeScaleToNormal() {}
  void feverheatSFXshow();

  // ---- blood and shield ----
  // subBlood: a hit (addCount -1) or another blood change; the shield takes it when there is one.
  void subBlood(bool isMonsterAttack, int addCount);
  void RealsubBlood(bool isMonsterAttack, int addCount);
  void subSheil(bool isMonsterAttack, int addCount);
  // SubBloodToDeath: an outright kill; a shield absorbs it unless the time is up.
  void SubBloodToDeath(bool isTimeUp);
  void RealSubBloodToDeath();
  void SubSheilToZero(bool isNeedRebirth);
  // addBlood: heals by `bloodCount` (99 fills up; with isShield the blood before the last kill
  // comes back); a single point at full blood does nothing.
  void addBlood(bool isShield, int bloodCount);
  void AddMaxBlood(int num);
  void AddMaxShield(int num);
  void JustaddBloodd() { blood = maxBlood; }
  void CreateaddShield(bool isShield);
  void RefreshBoold();
  void RefreshSheild();
  int getBlood() const { return blood; }
  int GetMaxBlood() const { return maxBlood; }
  int GetShield() const { return SpeciShield; }
  int GetMaxShield() const { return MaxShield; }
  bool getIsAlive() const { return isAlive; }
  void setDeath() { isAlive = false; }

  // ---- energy (ignored during a fever) ----
  void addEnergy(bool isDoubleEngery);
  void addBigEnergy(bool isDoubleEngery, int count);
  void addEnergyByKillMonster(bool isPerfectAttack);
  void addEnergyByKillMonster(int e);
  void SetEnergy(int num);
  void useEnergy(int tempenergy);
  float getEnergy() const { return Energy; }

  // ---- pickups counted into the save-point tallies ----
  void GetQiandai(int addCount);
  void GetYuRenBi(int addCount);

  // ---- counters ----
  void AddUseSpeedUpTimes(int times) { UseSpeedUpTimes += times; }
  int GetUseSpeedUpTimes() const { return UseSpeedUpTimes; }
  void AddSmallLevelNumb() { ++CurSmallLevelModeNumb; }
  void SetCurrentCheckPointIndex() { ++currentCheckPointIndex; }
  // GetCurrentCheckPointIndex: checkpoints of this run, counted on from an event's start group.
  int GetCurrentCheckPointIndex() const;
  void SetCurrentCheckPointZ(float z) { currentCheckPointZ = z; }
  float GetCurrentCheckPointZ() const { return currentCheckPointZ; }

  // ---- screen shake (InGameDataManagerShake.cpp) ----
  // The main camera is knocked away from its rest pose and back in a few overshooting steps; a
  // new shake first puts the camera back at rest.
  static constexpr float CAMERA_SHAKE_TIME = 0.2f;
  static constexpr float CAMERA_SHAKE_OFFSET = 0.7f;
  // ScreenShakeEffect: the shake of a kind of blow (a value outside the kinds shakes as Normal).
  void ScreenShakeEffect(ScreeShakeType _type);
  // ScreenShake: the general shake, its size scaled by `aoeRatio`, its time by `timeRatio`.
  void ScreenShake(float aoeRatio, float timeRatio);
  // AttackScreenShake: the general shake at 1.2 in fever, else 0.8.
  void AttackScreenShake();
  // ShakeOffset: a kind's offset in the camera's local x and y.
  static engine::Vector3 ShakeOffset(ScreeShakeType type);

  // ---- kill statistics (InGameDataManagerKills.cpp) ----
  // KillMonsterKPIChange: one kill of the kind named `monsterType` (a monster class name) by an
  // attack of `killType`, with the running combo: the task measures and the kill tallies.
  void KillMonsterKPIChange(std::string_view monsterType, int killType, bool isperfect, int combooCount);
  static AttactMonsterType GetAttactMonsterType(int Type);
  // AdvanceMeasure: a task measure (an ITaskService::TARGET_TYPE_... constant) advanced by 1.
  static void AdvanceMeasure(std::string_view measure);
  KillTally& GetKillAnyMonsterCount() { return KillAnyMonsterCount; }
  KillTally& GetKillNormalMonsterCount() { return KillNormalMonsterCount; }
  KillTally& GetKillFlyMonsterCount() { return KillFlyMonsterCount; }
  KillTally& GetKillHuDunMonsterCount() { return KillHuDunMonsterCount; }
  KillTally& GetKillMagicMonsterCount() { return KillMagicMonsterCount; }
  KillTally& GetKillThiefMonsterCount() { return KillThiefMonsterCount; }
  KillTally& GetKillHugeMonsterCount() { return KillHugeMonsterCount; }
  // KillTallies: the seven tallies, any kind first.
  std::array<KillTally*, 7> KillTallies() {
    return {&KillAnyMonsterCount, &KillNormalMonsterCount, &KillFlyMonsterCount, &KillHuDunMonsterCount,
            &KillMagicMonsterCount, &KillThiefMonsterCount, &KillHugeMonsterCount};
  }
  void ClearKillAnyMonsterCount() { KillAnyMonsterCount.Clear(); }
  void ClearKillNormalMonsterCount() { KillNormalMonsterCount.Clear(); }
  void ClearKillFlyMonsterCount() { KillFlyMonsterCount.Clear(); }
  void ClearKillHuDunMonsterCount() { KillHuDunMonsterCount.Clear(); }
  void ClearKillMagicMonsterCount() { KillMagicMonsterCount.Clear(); }
  void ClearKillThiefMonsterCount() { KillThiefMonsterCount.Clear(); }
  void ClearKillHugeMonsterCount() { KillHugeMonsterCount.Clear(); }

  // ---- combo ----
  void TriggerCombo();
  void EndCombo();
  int GetCurrentCombo() const { return comboAmount; }
  void PauseComboEndTiming() { isComboEndTimingPaused = true; }
  void UnPauseComboEndTiming() { isComboEndTimingPaused = false; }
  void PauseComboEndTimingBySpecialTool() { isComboEndTimingPausedBySpecialTool = true; }
  void UnPauseComboEndTimingBySpecialTool() { isComboEndTimingPausedBySpecialTool = false; }
  // SetComboCanNotEnd: the timer runs on but the combo cannot end until SetComboCanEnd.
  void SetComboCanNotEnd() { holdComboCanNotEnd = true; }
  void SetComboCanEnd() {
    holdComboCanNotEnd = false;
    holdComboInTargetTiming = false;
  }
  void SetComboNotHoldInTargetTiming() { holdComboInTargetTiming = false; }
  // SetComboHoldInTargetTiming: the timer stops at `_targetTiming`.
  void SetComboHoldInTargetTiming(float _targetTiming) {
    comboSpecialHoldTiming = _targetTiming;
    holdComboInTargetTiming = true;
  }
  // SetIsLockMonster: an attack target is held; the combo cannot end meanwhile.
  void SetIsLockMonster() { isLockMonster = true; }
  void SetIsUnLockMonster() { isLockMonster = false; }
  // SetSpecialComboDurationTiming: exactly `targetTiming` seconds remain (may exceed 1.5 s).
  void SetSpecialComboDurationTiming(float targetTiming) { comboDurationTiming = comboEndTiming - targetTiming; }
  // SetSpecialAirComboDurationTiming: at least `targetTiming` seconds remain.
  void SetSpecialAirComboDurationTiming(float targetTiming);

  // ---- scores ----
  void AddScoreByKillMonster(float monsterScore, engine::Vector3 screenPosition, bool isperfect, int perfectCombo);
  void AddScore(int Score, engine::Vector3 screenPosition, bool isperfect, int perfectCombo);
  // AddScoreByClimb: the score of the running climb so far (0 when she is not climbing).
  int AddScoreByClimb();
  void AddScoreByClimbEnd(int comboAmount);
  void ResetCurrentScore();
  void ShowPerfectCombo(int comboCount, engine::Vector3 ScreenPosition);
  int GetCurrentRoundScore() const { return currentScore_; }
  int GetCurrentFeverScore() const { return currentFeverScore; }
  // The run totals below are read once by the save points' final save, which clears them.
  int GetCurrentRoundTotalCombo() { return TakeAndClear(_currentCombo); }
  int GetCurrentRoundTopCombo() { return TakeAndClear(_currentTopCombo); }
  int GetCurrentRoundTotalPerfect() { return TakeAndClear(_currentPefect); }

  // ---- multipliers ----
  void RefreshBasicScoreMultiple();
  // AddBasicScoreMultiple: no change once the multiplier is below 0; never below 0 after one.
  void AddBasicScoreMultiple(float extraNum);
  void AddMultiple(float extraNum);
  void RefreshTotalScoreMultiple();
  float GetBasicScoreMultiple() const { return basicScoreMultiple; }
  int GetNowEnergyTransformToScoreCount() const;

  // ---- fever score ----
  void RefreshScoreBeforeEnterFever();
  void SetFeverScoreMultiplier(int _feverScoreMultiplier) { feverScoreMultiplier = _feverScoreMultiplier; }
  int GetFeverScoreMultiplier() const { return feverScoreMultiplier; }
  void RefreshScoremultiplierAfterFever();
  void ResumeCurrectScoreAfterFever();
  void EscapeFeverSettleMent(bool isEndInHalfWay);
  // RefreshScoreAfterFever: adds the fever score × the fever multiplier to the run score, once a
  // fever.
  void RefreshScoreAfterFever();

 private:
  static int TakeAndClear(int& field) {
    const int value = field;
    field = 0;
    return value;
  }
  bool InFever() const;
  void Post(std::string_view name);
  void PostScoreMultiple(float total);
  void PostTotalScore(int total);
  // ApplyDifficulty: the change of a hit, one point more above difficulty 14.
  int ApplyDifficulty(int addCount) const;
  // TakeHit: what a hit on blood and on the shield both do first; false when it is ignored.
  bool TakeHit();
  // AfterSurvivedHit: the climb flag or the hit notice, and a fresh second of invulnerability.
  void AfterSurvivedHit();
  void CapEnergy();
  void DieNow();

  engine::Routine ChangeCanAttack();
  engine::Routine startWuDiPlayer();
  // CheckNeedAddHuDunBuff: the current character's chance (its `InjuredGetShield` percent) of a
  // 3 s shield once the second of invulnerability after a hit is over; never while she is revived.
  void CheckNeedAddHuDunBuff();
  engine::Routine DelayCreateAddBloodParticle(bool isShield, int bloodCount);
  engine::Routine DelayCreateAddShieldParticle();
  engine::Routine DelayUIRefresh();
  engine::Routine DelayEscapeFeverSettleMent();
  // feverScoreBanked_: the last fever's score is in the run score (or there was no fever yet).
  bool feverScoreBanked_ = true;

  int currentScore_ = 0;
  int befroeDieBlood_ = 3;
  bool registered_ = false;
  // deathHeldByFever_: an event's time ran out while the fever kept the heroine from dying.
  bool deathHeldByFever_ = false;
};
