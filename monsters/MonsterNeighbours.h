// MonsterNeighbours: the one seam through which the monsters ask the subsystems around them:
// the newbie guide, the statistics, the level modes, the tools and the fever's camera flight.
// Each answer comes from the real service where it exists (the tools from the tool manager and
// the tool service); the level-mode answers are those of a game without that subsystem (no dark
// or gold-city run) until it lands.
// Tests put in their own with Use.
//
// Example:
//   if (!MonsterNeighbours::Shared().IsGuideOccured(0)) { /* the first guide still runs */ }
//   MonsterNeighbours::Use(std::make_unique<FakeMonsterNeighbours>());
#pragma once

#include <memory>
#include <string_view>

struct MonsterParameter;

class MonsterNeighbours {
 public:
  virtual ~MonsterNeighbours() = default;
  static MonsterNeighbours& Shared();
  // Use: another seam (null: this class again).
  static void Use(std::unique_ptr<MonsterNeighbours> neighbours);

  virtual bool IsGuideOccured(int guideIndex);
  // GuideIndex: the running guide's number, -1 for none.
  virtual int GuideIndex() { return -1; }
  virtual int GetMaxTravel();
  virtual void AddPlayerDieByHMTimes(int times);
  // MonsterParameterOf: the "MonsterParameter" row of an origin name, or null.
  virtual const MonsterParameter* MonsterParameterOf(std::string_view name);
  virtual bool IsDarkMode() { return false; }
  virtual bool IsGoldCityMode() { return false; }
  // LevelModeMonsterBlood: the current dark-mode or gold-city level's monster blood.
  virtual int LevelModeMonsterBlood() { return 1; }
  // InShield: the shield tool is up; ShieldRange: its reach.
  virtual bool InShield();
  virtual float ShieldRange();
  virtual float BombRange();
  virtual float MissileRange();
  virtual bool InAttackAccure();
  virtual bool InDoubleCoin();
  // IsSpecialEventTime: the event whose currency replaces kill coins runs.
  virtual bool IsSpecialEventTime();
  virtual bool IsPlayInCameraAnimation() { return false; }
  // LifeStealChance: the default character's chance, in percent, to steal a blood on a hit.
  virtual int LifeStealChance() { return 0; }
};
