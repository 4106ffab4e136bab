/*
 * Turns the kind of an attack into a factor and writes it to the engine's global time scale,
 * replacing the value there rather than multiplying it. Starting an attack arms a flag;
 * NormalizedTimeScale acts only while the flag is up and lowers it. The factors are described as
 * fields beside the normal scale.
 */
#include "monsters/NormalAttackTimeScaleManerger.h"

#include <optional>

#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

namespace {

// An empty result leaves the scale alone, unlike TREAD_ATTACK, whose default factor of 1.0 is
// written.
std::optional<float> FactorOf(const NormalAttackTimeScaleManerger& m, AttackType type) {
  switch (type) {
    case AttackType::LEFTRIGHTATTACK:
    case AttackType::ROLL_ATTACK:
    case AttackType::FORWARD_ATTACK:
    case AttackType::PITCHDOWN_ATTACK:
      return m.FastTimeScale;
    case AttackType::JUMP_ATTACK:
      return m.ShangTiaoTimeScale;
    case AttackType::AOE:
      return m.AoeFastTimeScale;
    case AttackType::TREAD_ATTACK:
      return m.CaiTouFastTimeScale;
    case AttackType::NONE:
    case AttackType::LEFT_ATTACK:
    case AttackType::RIGHT_ATTACK:
      break;
  }
  return std::nullopt;
}

}  // namespace

void NormalAttackTimeScaleManerger::SetTimeScaleToFast(AttackType attackType) {
  nowAttackType = attackType;
  lastAttackType = attackType;
  if (const std::optional<float> factor = FactorOf(*this, attackType)) TweenTimeScale(*factor);
  isChangeSpeed = true;
}

void NormalAttackTimeScaleManerger::NormalizedTimeScale() {
  if (!isChangeSpeed) return;
  TweenTimeScale(normalTimeScale);
  isChangeSpeed = false;
}

void NormalAttackTimeScaleManerger::SetTimeScaleToNormal() {
  // isChangeSpeed stays as it was, so a return already armed still writes the normal scale later.
  TweenTimeScale(normalTimeScale);
  nowAttackType = AttackType::NONE;
}

void NormalAttackTimeScaleManerger::TweenTimeScale(float timeScaleEnd) { engine::Time::SetTimeScale(timeScaleEnd); }

void NormalAttackTimeScaleManerger::DescribeFields(engine::Fields<NormalAttackTimeScaleManerger>& fields) {
  fields.Add("normalTimeScale", &NormalAttackTimeScaleManerger::normalTimeScale)
      .Add("FastTimeScale", &NormalAttackTimeScaleManerger::FastTimeScale)
      .Add("AoeFastTimeScale", &NormalAttackTimeScaleManerger::AoeFastTimeScale)
      .Add("CaiTouFastTimeScale", &NormalAttackTimeScaleManerger::CaiTouFastTimeScale)
      .Add("ShangTiaoTimeScale", &NormalAttackTimeScaleManerger::ShangTiaoTimeScale);
}
