/*
 * Treats the particle systems and renderers under one object as a single effect, and adds small
 * helpers that restart effects, set layers and play a stepped scale. The first use gathers the
 * children and records each system's settings under its instance ID. Scaling multiplies that
 * record and not the live values, so repeated scales do not compound. Scale, size and pause calls
 * return early when the effect is already in the state asked for, and systems destroyed since the
 * gathering are skipped.
 */
#include "visuals/ParticleSystemEx.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "visuals/model/ExRender.h"

namespace {

ParticleSystemEx::Record Read(const engine::ParticleSystem& system) {
  const engine::ParticleMainModule& main = system.main;
  const engine::ParticleShapeModule& shape = system.shape;
  const engine::ParticleVelocityModule& velocity = system.velocityOverLifetime;
  // The order here is the index order that Scaled reads, six rows of four: the shape angle, second
  // in the third row, is index 9. A value moved here without changing its index there would scale
  // the wrong setting.
  return {main.startSize,   main.startSize,   main.gravityModifier, main.gravityModifier,
          main.startSpeed,  main.startSpeed,  main.simulationSpeed, 0.0f,
          0.0f,             shape.angle,      shape.arc,            shape.arcSpread,
          shape.scale.x,    shape.scale.y,    shape.scale.z,        0.0f,
          shape.radius,     shape.arcSpeed,   shape.arcSpeed,       0.0f,
          shape.arcSpeed,   velocity.xMultiplier, velocity.yMultiplier, velocity.zMultiplier};
}

// Scaled: the recorded settings × s, written back into the system.
void Scaled(engine::ParticleSystem& system, const ParticleSystemEx::Record& r, float s) {
  // Simulation speed, arc spread and arc speed are recorded but not scaled. Where a setting has a
  // min and a max slot, the max one is read. At scale 2 a recorded start size of 0.5 becomes 1.0
  // and an angle of 20 becomes 40.
  system.main.startSize = r[1] * s;
  system.main.gravityModifier = r[3] * s;
  system.main.startSpeed = r[5] * s;
  system.shape.angle = r[9] * s;
  system.shape.arc = r[10] * s;
  system.shape.scale = engine::Vector3{r[12], r[13], r[14]} * s;
  system.shape.radius = r[16] * s;
  system.velocityOverLifetime.xMultiplier = r[21] * s;
  system.velocityOverLifetime.yMultiplier = r[22] * s;
  system.velocityOverLifetime.zMultiplier = r[23] * s;
}

}  // namespace

ParticleSystemEx* ParticleSystemEx::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* found = object->GetComponent<ParticleSystemEx>()) return found;
  return object->AddComponent<ParticleSystemEx>();
}

void ParticleSystemEx::Awake() { Collect(); }

void ParticleSystemEx::Collect() {
  // Awake and the setters all come through here, so a setter works whichever runs first. The flag
  // also keeps a later pass from recording settings that are already scaled.
  if (collected_) return;
  collected_ = true;
  listAll.clear();
  listAllRenders.clear();
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    listAll.emplace_back(system);
    dicDefaultScale[system->GetInstanceID()] = Read(*system);
    // The maximum starts from 0.1, which is what remains without systems. Systems of 0.2 + 1.0 and
    // 0.5 + 0.4 give 1.2, the later end, not the sum.
    maxTime_ = std::max(maxTime_, system->main.startDelay + system->main.duration);
  }
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) listAllRenders.emplace_back(renderer);
  lens = static_cast<int>(listAll.size());
}

void ParticleSystemEx::setScale(float _scale) {
  Collect();
  if (_scale < 0.0f || lens == 0 || _scale == curScale_) return;
  curScale_ = showCurScale = _scale;
  for (const auto& ref : listAll) {
    engine::ParticleSystem* system = ref.Get();
    if (system == nullptr) continue;
    // Live particles were emitted with the old settings, so they are removed before the new ones
    // are written.
    system->Clear(false);
    Scaled(*system, dicDefaultScale[system->GetInstanceID()], _scale);
  }
}

void ParticleSystemEx::setSize(float size) {
  Collect();
  if (size < 0.0f || lens == 0 || size == curSize) return;
  curSize = size;
  // Our systems keep one start size: the maximum the effect is given is that size.
  for (const auto& ref : listAll) {
    if (engine::ParticleSystem* system = ref.Get()) system->main.startSize = size;
  }
}

void ParticleSystemEx::changeState(bool _isPause) {
  Collect();
  // _curState starts as false, which counts as playing, so a first call with false returns here
  // and starts nothing.
  if (lens == 0 || _isPause == _curState) return;
  _curState = _isPause;
  for (const auto& ref : listAll) {
    engine::ParticleSystem* system = ref.Get();
    if (system == nullptr) continue;
    if (_isPause) {
      system->Pause(false);
    } else {
      system->Play(false);
    }
  }
}

void ParticleSystemEx::SetAlpha(float alpha) {
  if (alpha < 0.0f) return;
  Collect();
  // Exactly 1 is taken as full alpha, not as 1/255; 128 becomes about 0.502 and 255 becomes 1.
  const float a = alpha > 1.0f ? alpha / 255.0f : alpha;
  for (const auto& ref : listAllRenders) {
    engine::Renderer* renderer = ref.Get();
    const auto material = renderer != nullptr ? ExRender::GetMaterial(renderer) : nullptr;
    if (material == nullptr) continue;
    // A material may have either property, both or neither, so each is tested first. The colour is
    // read back before writing to keep its red, green and blue.
    for (const char* property : {"_Color", "_TintColor"}) {
      if (!material->HasProperty(property)) continue;
      engine::Color color = material->GetColor(property);
      color.a = a;
      material->SetColor(property, color);
    }
  }
}

void ParticleHelper::ResetAllParticles(engine::GameObject* obj) {
  if (obj == nullptr) return;
  for (engine::ParticleSystem* system : obj->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    system->Stop(false);
    system->Play(false);
  }
}

void GameObjectLayerController::DescribeFields(engine::Fields<GameObjectLayerController>& fields) {
  fields.Add("Vfxs", &GameObjectLayerController::Vfxs)
      .Add("Layers", &GameObjectLayerController::Layers)
      .Add("NeedChangeChild", &GameObjectLayerController::NeedChangeChild);
}

const std::vector<engine::Ref<engine::GameObject>>& GameObjectLayerController::Parents() {
  // The copy is made once, on the first call; later changes to Vfxs do not reach the returned
  // list.
  if (!parentsCopied_) {
    parents = Vfxs;
    parentsCopied_ = true;
  }
  return parents;
}

void GameObjectLayerController::Start() {
  const auto& objects = Parents();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // With three effects and two layers, effects 0 and 1 are set and effect 2 only logs a warning.
    // Surplus layers are ignored.
    if (i >= Layers.size()) {
      engine::Log::Warning("GameObjectLayerController: no layer for effect " + std::to_string(i) + "; left as it is", this);
      continue;
    }
    SetGobjLayer(objects[i].Get(), Layers[i]);
  }
}

void GameObjectLayerController::SetGobjLayer(engine::GameObject* gobj, int layer) {
  if (gobj == nullptr) return;
  gobj->SetLayer(layer);
  if (!NeedChangeChild) return;
  engine::Transform* t = gobj->transform();
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetLayer(layer);
}

void SizeChangeController::DescribeFields(engine::Fields<SizeChangeController>& fields) {
  fields.Add("timeA", &SizeChangeController::timeA)
      .Add("scaleA", &SizeChangeController::scaleA)
      .Add("timeB", &SizeChangeController::timeB)
      .Add("scaleB", &SizeChangeController::scaleB)
      .Add("timeC", &SizeChangeController::timeC)
      .Add("scaleC", &SizeChangeController::scaleC);
}

void SizeChangeController::Start() {
  transform()->SetLocalPosition(engine::Vector3::zero());
  StartTweenThreeTimes(timeA, scaleA, timeB, scaleB, timeC, scaleC);
}

void SizeChangeController::StartTweenThreeTimes(float a, float positonA, float b, float positonB, float c,
                                                float positonC) {
  engine::Sequence steps = engine::Sequence::Create();
  // Appended steps run one after another, so the whole change takes timeA + timeB + timeC seconds,
  // with the ease-out applied to each step separately.
  for (const auto& [time, scale] : {std::pair{a, positonA}, std::pair{b, positonB}, std::pair{c, positonC}}) {
    steps.Append(engine::TransformTweens::Scale(transform(), scale, time).SetEase(engine::Ease::OutCubic));
  }
}
