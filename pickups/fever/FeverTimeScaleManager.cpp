/*
 * Drives the engine's global time scale through the phases of a fever attack. SetTimeScaleToFast
 * remembers the attack kind, and SetTimeScaleToSlow later applies that kind's slow scale and
 * starts a routine that returns the scale to normal and forgets the kind. RhythmOf matches a kind
 * to its three numbers, and SetScale is where the engine's scale is written. SetFeverTimeScale and
 * ResetData cut the sequence short by stopping the routine first.
 */
#include "pickups/fever/FeverTimeScaleManager.h"

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "player/Player.h"

namespace {
constexpr std::string_view kSlowToNormal = "SetTimeScaleSlowToNormal";

bool HeroineInFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}
}  // namespace

// Lists the three numbers of each attack kind; normalTimeScale and the running state are left out.
void FeverTimeScaleManager::DescribeFields(engine::Fields<FeverTimeScaleManager>& fields) {
  fields.Add("leftRigthFastTimeScale", &FeverTimeScaleManager::leftRigthFastTimeScale);
  fields.Add("leftRigthSlowTimeScale", &FeverTimeScaleManager::leftRigthSlowTimeScale);
  fields.Add("leftRigthSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::leftRigthSetTimeScaleSlowToNormalDelayTime);
  fields.Add("jumpAttackFastTimeScale", &FeverTimeScaleManager::jumpAttackFastTimeScale);
  fields.Add("jumpAttackSlowTimeScale", &FeverTimeScaleManager::jumpAttackSlowTimeScale);
  fields.Add("jumpAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::jumpAttackSetTimeScaleSlowToNormalDelayTime);
  fields.Add("rollAttackFastTimeScale", &FeverTimeScaleManager::rollAttackFastTimeScale);
  fields.Add("rollAttackSlowTimeScale", &FeverTimeScaleManager::rollAttackSlowTimeScale);
  fields.Add("rollAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::rollAttackSetTimeScaleSlowToNormalDelayTime);
  fields.Add("aoeAttackFastTimeScale", &FeverTimeScaleManager::aoeAttackFastTimeScale);
  fields.Add("aoeAttackSlowTimeScale", &FeverTimeScaleManager::aoeAttackSlowTimeScale);
  fields.Add("aoeAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::aoeAttackSetTimeScaleSlowToNormalDelayTime);
  fields.Add("downAttackFastTimeScale", &FeverTimeScaleManager::downAttackFastTimeScale);
  fields.Add("downAttackSlowTimeScale", &FeverTimeScaleManager::downAttackSlowTimeScale);
  fields.Add("downAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::downAttackSetTimeScaleSlowToNormalDelayTime);
  fields.Add("forwardAttackFastTimeScale", &FeverTimeScaleManager::forwardAttackFastTimeScale);
  fields.Add("forwardAttackSlowTimeScale", &FeverTimeScaleManager::forwardAttackSlowTimeScale);
  fields.Add("forwardAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::forwardAttackSetTimeScaleSlowToNormalDelayTime);
  fields.Add("pitchdownAttackFastTimeScale", &FeverTimeScaleManager::pitchdownAttackFastTimeScale);
  fields.Add("pitchdownAttackSlowTimeScale", &FeverTimeScaleManager::pitchdownAttackSlowTimeScale);
  fields.Add("pitchdownAttackSetTimeScaleSlowToNormalDelayTime", &FeverTimeScaleManager::pitchdownAttackSetTimeScaleSlowToNormalDelayTime);
}

// The rhythm is built from the fields at each call, so a changed field counts from the next
// request on.
std::optional<FeverTimeScaleManager::Rhythm> FeverTimeScaleManager::RhythmOf(AttackType attackType) const {
  switch (attackType) {
    case AttackType::LEFTRIGHTATTACK: return Rhythm{leftRigthFastTimeScale, leftRigthSlowTimeScale, leftRigthSetTimeScaleSlowToNormalDelayTime};
    case AttackType::JUMP_ATTACK: return Rhythm{jumpAttackFastTimeScale, jumpAttackSlowTimeScale, jumpAttackSetTimeScaleSlowToNormalDelayTime};
    case AttackType::ROLL_ATTACK: return Rhythm{rollAttackFastTimeScale, rollAttackSlowTimeScale, rollAttackSetTimeScaleSlowToNormalDelayTime};
    case AttackType::AOE: return Rhythm{aoeAttackFastTimeScale, aoeAttackSlowTimeScale, aoeAttackSetTimeScaleSlowToNormalDelayTime};
    // A tread attack takes its numbers from the downAttack fields; the pitchdownAttack fields
    // belong to a separate kind.
    case AttackType::TREAD_ATTACK: return Rhythm{downAttackFastTimeScale, downAttackSlowTimeScale, downAttackSetTimeScaleSlowToNormalDelayTime};
    case AttackType::FORWARD_ATTACK: return Rhythm{forwardAttackFastTimeScale, forwardAttackSlowTimeScale, forwardAttackSetTimeScaleSlowToNormalDelayTime};
    case AttackType::PITCHDOWN_ATTACK: return Rhythm{pitchdownAttackFastTimeScale, pitchdownAttackSlowTimeScale, pitchdownAttackSetTimeScaleSlowToNormalDelayTime};
    // NONE ends up here too. Callers take the empty result as "leave the time scale alone".
    default: return std::nullopt;
  }
}

void FeverTimeScaleManager::SetScale(float scale) {
  // A pause is recognised by a scale of exactly 0, and writing another value here would set the
  // game going again. nowTimeScale is left alone as well, so it keeps the last scale that was
  // applied from here.
  if (engine::Time::timeScale() == 0.0f) {
    engine::Log::Error("FeverTimeScaleManager: the game is paused (time scale 0); the fever time scale stays");
    return;
  }
  nowTimeScale = scale;
  engine::Time::SetTimeScale(scale);
}

void FeverTimeScaleManager::SetTimeScaleToFast(AttackType attackType) {
  if (HeroineInFever()) {
    const Player* heroine = Player::sharedPlayer();
    // The swipe queue is optional: without the manager or its queue the attack still gets its time
    // scale.
    if (heroine->feverModeManager != nullptr && heroine->feverModeManager->feverStorageInput != nullptr) {
      heroine->feverModeManager->feverStorageInput->StartStorageOperate();
    }
  }
  // Remembered even for a kind without a rhythm, because SetTimeScaleToSlow takes no argument and
  // looks the kind up here.
  nowAttackType = attackType;
  if (const std::optional<Rhythm> rhythm = RhythmOf(attackType)) {
    SetScale(rhythm->fast);
  } else {
    engine::Log::Info(".... now attack type is none .... ");
  }
}

void FeverTimeScaleManager::SetTimeScaleToSlow() {
  if (!HeroineInFever() || nowAttackType == AttackType::NONE) return;
  // A kind without a rhythm keeps the current scale, but the routine below still starts, and at
  // its end the kind is forgotten.
  if (const std::optional<Rhythm> rhythm = RhythmOf(nowAttackType)) SetScale(rhythm->slow);
  // A second hit during the delay restarts the wait, so the return to normal is timed from the
  // latest hit and only one return is pending.
  StopRoutine(kSlowToNormal);
  StartRoutine(kSlowToNormal, SetTimeScaleSlowToNormal());
}

engine::Routine FeverTimeScaleManager::SetTimeScaleSlowToNormal() {
  const std::optional<Rhythm> rhythm = RhythmOf(nowAttackType);
  // With the default numbers the wait is 0.2 s; a kind without a rhythm has no delay of its own
  // and waits 0.01 s.
  co_await engine::WaitForSeconds(rhythm ? rhythm->slowToNormalDelay : 0.01f);
  SetTimeScaleToNormal(nowAttackType);
}

void FeverTimeScaleManager::SetTimeScaleToNormal(AttackType attackType) {
  // The scale is touched only for a kind that has a rhythm, while the kind is cleared in either
  // case.
  if (RhythmOf(attackType)) SetScale(normalTimeScale);
  nowAttackType = AttackType::NONE;
}

void FeverTimeScaleManager::SetFeverTimeScale() {
  // A return still pending would otherwise fire later and end an attack started in the meantime.
  StopRoutine(kSlowToNormal);
  SetScale(normalTimeScale);
  nowAttackType = AttackType::NONE;
}

void FeverTimeScaleManager::ResetData() {
  StopRoutine(kSlowToNormal);
  // Goes to 1 and not to normalTimeScale, so a changed normal scale does not outlast the fever.
  SetScale(1.0f);
  nowAttackType = AttackType::NONE;
}
