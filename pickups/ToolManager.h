// ToolManager: the in-run tools: the one place every part of a run asks whether a tool is on,
// and the home of the timed tools (shield, electric knife, double energy, guided missile), which
// are components of its own object "toolManager". It lives for the process; its flags survive
// from run to run until a kill clears them, so every run end calls KillAllTool.
//
// A timed tool counts its `duration` from 0 to `totalTime` in the engine's frame time × the
// heroine's clock scale, and only while the heroine is alive, not paused, and its flag is set:
// fever clears the flags (PuaseAllInGameTool) so the timers stand still, and the landing sets
// them again (ResartAllPreGameTool). Starting a running tool renews it from 0.
//
// Example:
//   ToolManager* tools = ToolManager::sharedToolManager();
//   tools->zorvShield->OnShield(false, 0.0f);   // the table's shield duration
//   if (tools->inShield) { /* monsters bounce off */ }
//   tools->KillAllTool();                       // the run goes to its result page
#pragma once

#include <string_view>
#include <vector>

#include "core/services/ZorvToolType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine
class Monster;
class Player;
class GuidedMissileManager;
class ZorvShield;
class ZorvElectricKnife;
class ZorvDoubleEnergy;

class ToolManager : public engine::ComponentOf<ToolManager> {
 public:
  ZORV_COMPONENT(ToolManager);
  static void DescribeFields(engine::Fields<ToolManager>& fields);

  // sharedToolManager: the instance, made on a new object "toolManager" that survives scene
  // loads when there is none (or the last one was destroyed).
  static ToolManager* sharedToolManager();
  // existing: the instance when there is one, else null (for readers that must not make it).
  static ToolManager* existing();

  void Awake() override;
  // Update: when the run scene that the tools served has gone (its heroine is destroyed), every
  // tool is killed, so a run that ended without its result page leaks no flag into the next.
  void Update() override;

  void KillDoubleCoin();
  // KillScoreMulter: clears the score multiplier; the run's basic multiple goes back down by 1
  // only when the multiplier was on, so a run without it keeps its multiple.
  void KillScoreMulter();
  void KillLifeAdd();
  void KillAttackAccure();
  void KillATKUP();
  void KillPreShield();
  void KillAllTool();
  // PuaseAllInGameTool, ResartAllPreGameTool: the fever's freeze of the running timed tools and
  // the landing's release.
  void PuaseAllInGameTool();
  void ResartAllPreGameTool();

  // PostTool: `name` with the entry "ToolType" = `kind`, as every tool notification carries.
  void PostTool(std::string_view name, ZORV_TOOL_TYPE kind);

  engine::Ref<GuidedMissileManager> guidedMissileManager;
  engine::Ref<ZorvShield> zorvShield;
  engine::Ref<ZorvElectricKnife> zorvElectricKnief;
  engine::Ref<ZorvDoubleEnergy> zorvDoubleEnergy;

  bool inShield = false;
  bool inDoubleEnergy = false;
  bool inElectricKnief = false;
  bool inGuidedMissile = false;
  bool inDoubleCoin = false;
  bool scoremuliter = false;
  bool inLifeAdd = false;
  bool inAttackAccure = false;
  bool inATKUP = false;
  bool inPreShield = false;

 private:
  inline static engine::Ref<ToolManager> shared_;
  engine::Ref<Player> servedHeroine_;
  bool servedOne_ = false;
};

// TimedTool: what the three timed tools share: the counter, its per-frame step and the test of
// whether the heroine lets it run.
class TimedTool {
 public:
  virtual ~TimedTool() = default;
  float GetDuration() const { return duration; }

  float duration = -1.0f;
  float totalTime = 6.0f;

 protected:
  // StepTimer: one frame of the counter; true when the tool has just run out.
  bool StepTimer(bool flag);
  static Player* Heroine();
  static void AdvanceTask(std::string_view measure);
};

class ZorvShield : public engine::ComponentOf<ZorvShield>, public TimedTool {
 public:
  ZORV_COMPONENT(ZorvShield);
  static void DescribeFields(engine::Fields<ZorvShield>& fields);

  void Start() override;
  void Update() override;
  // OnShield: starts or renews the shield; `time` is its span when `isNotTxtData`, else the
  // table's shield duration is.
  void OnShield(bool isNotTxtData, float time);
  void KillShield();
};

class ZorvDoubleEnergy : public engine::ComponentOf<ZorvDoubleEnergy>, public TimedTool {
 public:
  ZORV_COMPONENT(ZorvDoubleEnergy);
  static void DescribeFields(engine::Fields<ZorvDoubleEnergy>& fields);

  void Start() override;
  void Update() override;
  void OnDoubleEnergy();
  void KillDoubleEnergy();
};

class ZorvElectricKnife : public engine::ComponentOf<ZorvElectricKnife>, public TimedTool {
 public:
  ZORV_COMPONENT(ZorvElectricKnife);
  static void DescribeFields(engine::Fields<ZorvElectricKnife>& fields);

  void Start() override;
  void Update() override;
  void OnElectricKnife();
  // CreateLigthing: a knife hit on `monster` (only while the knife runs).
  void CreateLigthing(::Monster* monster);
  // AddAttackedMontser: a monster within the knife's range; the list stays sorted by world z.
  void AddAttackedMontser(::Monster* monsterInRange);
  // KillElectricKnief: ends a running knife on the next timer step, or at once while the
  // heroine is paused or dead (her timer does not run then).
  void KillElectricKnief();
  void KillElectric();
  void SetWeaponToKnief();
  void SetWeaponToNormal();

  engine::Ref<::Monster> originMontser;
  std::vector<engine::Ref<::Monster>> attackedMonster;
  engine::Ref<engine::GameObject> weaponGo;
  engine::Ref<engine::GameObject> dianDaoGo;

 private:
  engine::Routine RestoreWeapon();
};
