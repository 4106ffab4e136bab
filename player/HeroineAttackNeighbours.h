// HeroineAttackNeighbours: what the heroine's blows ask of the tools, the fever and the effects:
// the electric knife of the tool manager, the fever swipe store and time scale, the blows' trails
// and the fever camera's offset, each answered by the part that has it. A test puts in another
// with Use.
//
// Example:
//   HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
//   if (!seam.ElectricKnifeRuns()) { /* a knocked-back monster may live */ }
#pragma once

#include <memory>

class Monster;

class HeroineAttackNeighbours {
 public:
  virtual ~HeroineAttackNeighbours() = default;

  static HeroineAttackNeighbours& Shared();
  // Use: puts in another (null: the neutral one again).
  static void Use(std::unique_ptr<HeroineAttackNeighbours> neighbours);

  // ElectricKnifeRuns, CreateLigthing: the electric knife tool; its lightning strikes only while
  // it runs.
  // Both are the tool manager's (no tool manager: no knife).
  virtual bool ElectricKnifeRuns();
  virtual void CreateLigthing(Monster& monster);
  // The fever swipe store and time scale after an impact: some monster was hit (the store
  // performs its held swipes after its delay, time turns slow), or none was (at once, time
  // back to normal).
  virtual void ImpactHitSomething();
  virtual void ImpactHitNothing();
  // Effects at a blow: a spark (lifetime, whether it slows time), the upward-attack and tread
  // trails with their screen shakes, and the fever camera's offset tween.
  virtual void AttackSpark(Monster& monster, float lifetime, bool slowsTime);
  virtual void UpAttackParticle();
  virtual void TreadParticle();
  virtual void FeverCameraOffset();
};
