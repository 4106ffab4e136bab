/*
 * Passes each request of the heroine's blows to the tool manager, fever, effects or camera, looked
 * up afresh on every call so that no pointer is kept between calls. A missing target makes the
 * request do nothing, or answer that no knife runs. Callers reach the methods through Shared, and
 * one replaceable instance serves them all.
 */
#include "player/HeroineAttackNeighbours.h"

#include "monsters/Monster.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/camera/CameraManager.h"

namespace {

// Built on first use and returned by reference so that Use can replace it. It never holds null,
// which lets Shared dereference it unchecked.
std::unique_ptr<HeroineAttackNeighbours>& Current() {
  static std::unique_ptr<HeroineAttackNeighbours> current = std::make_unique<HeroineAttackNeighbours>();
  return current;
}

// Null without a heroine or without her particle manager, so callers must test the result.
ParticleActiveManager* Effects() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
}

FeverModeManager* Fever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
}

}  // namespace

HeroineAttackNeighbours& HeroineAttackNeighbours::Shared() { return *Current(); }

// Replacing destroys the previous instance, so a reference obtained from Shared before this call
// must not be used after it.
void HeroineAttackNeighbours::Use(std::unique_ptr<HeroineAttackNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<HeroineAttackNeighbours>();
}

bool HeroineAttackNeighbours::ElectricKnifeRuns() {
  const ToolManager* tools = ToolManager::existing();
  return tools != nullptr && tools->inElectricKnief;
}

// Needs both the tool manager and its knife object; without either, the monster gets no lightning.
void HeroineAttackNeighbours::CreateLigthing(Monster& monster) {
  const ToolManager* tools = ToolManager::existing();
  if (tools != nullptr && tools->zorvElectricKnief) tools->zorvElectricKnief->CreateLigthing(&monster);
}

// Store and time scale are tested separately, so a missing one does not hold back the other.
void HeroineAttackNeighbours::ImpactHitSomething() {
  FeverModeManager* fever = Fever();
  if (fever == nullptr) return;
  if (fever->feverStorageInput != nullptr) fever->feverStorageInput->EndAoeStorage();
  if (fever->feverTimeScaleManager != nullptr) fever->feverTimeScaleManager->SetTimeScaleToSlow();
}

// Same guards as for a hit, but the held swipes end at once and the time scale is told that an AOE
// attack is over.
void HeroineAttackNeighbours::ImpactHitNothing() {
  FeverModeManager* fever = Fever();
  if (fever == nullptr) return;
  if (fever->feverStorageInput != nullptr) fever->feverStorageInput->EndAoeStorageImmediately();
  if (fever->feverTimeScaleManager != nullptr) fever->feverTimeScaleManager->SetTimeScaleToNormal(AttackType::AOE);
}

void HeroineAttackNeighbours::AttackSpark(Monster& monster, float lifetime, bool slowsTime) {
  if (ParticleActiveManager* effects = Effects()) effects->CreateAttackSpark(monster.transform()->position(), lifetime, slowsTime);
}

void HeroineAttackNeighbours::UpAttackParticle() {
  if (ParticleActiveManager* effects = Effects()) effects->CreateattackUpParticle(1.0f);
}

void HeroineAttackNeighbours::TreadParticle() {
  if (ParticleActiveManager* effects = Effects()) effects->CreateTreadParticle(0.4f);
}

// Offset and duration both come from the camera manager, so the tween is tuned there and not here.
void HeroineAttackNeighbours::FeverCameraOffset() {
  const Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera != nullptr) camera->StartTweenCameraOffset(camera->feverOffset, camera->tweenCamreaOffsetTime);
}
