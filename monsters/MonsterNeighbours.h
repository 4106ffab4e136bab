// MonsterNeighbours: what the monsters ask of the subsystems around them, adapted to their
// questions: the monster rows by name, the level modes' monster blood, the tools in play from the
// tool manager and the tool service, the fever's camera flight, the role's life steal and the
// event chests' chances. The guide and the run's ladder are asked of their services themselves.
// NurseChanceUp stays for the monster tests: the boost's window comes from the gateway's login
// configuration (services/net/, a floor above the run), which the monster tests cannot include to
// arrange. Tests put in their own with Use.
//
// Example:
//   if (MonsterNeighbours::Shared().InShield()) { /* the shield tool is up */ }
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

  // MonsterParameterOf: the "MonsterParameter" row of an origin name, or null.
  virtual const MonsterParameter* MonsterParameterOf(std::string_view name);
  // LevelModeMonsterBlood: the current dark-mode or gold-city level's monster blood.
  virtual int LevelModeMonsterBlood();
  // InShield: the shield tool is up; ShieldRange: its reach.
  virtual bool InShield();
  virtual float ShieldRange();
  virtual float BombRange();
  virtual float MissileRange();
  virtual bool InAttackAccure();
  virtual bool InDoubleCoin();
  // IsPlayInCameraAnimation: the heroine's fever entry flies the camera.
  virtual bool IsPlayInCameraAnimation();
  // LifeStealChance: the default character's chance, in percent, to steal a blood on a hit.
  virtual int LifeStealChance();
  // The event chests of a kill. ChristmasChestsOpen: the holiday market is unlocked, not complete,
  // and gives chests from monsters. TakeFirstChristmasChest: true once per save, the player's
  // first chance (which always wins). ChristmasChestMultiplier, NurseChestBuff: the default
  // character's chance bonuses. NurseEventOpen: the nurse event is unlocked and not complete;
  // NurseChanceUp: its chance boost is on, raised by the gateway's NurseUpGaiLv.
  virtual bool ChristmasChestsOpen();
  virtual bool TakeFirstChristmasChest();
  virtual int ChristmasChestMultiplier();
  virtual bool NurseEventOpen();
  virtual bool NurseChanceUp();
  virtual int NurseChestBuff();
  virtual int NurseUpGaiLv();
};
