#include "visuals/ParticleSystemEx.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "visuals/model/ExRender.h"

ParticleSystemEx* ParticleSystemEx::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* found = object->GetComponent<ParticleSystemEx>()) return found;
  return object->AddComponent<ParticleSystemEx>();
}

float ParticleSystemEx::curScale() const { return transform()->localScale().x; }

float ParticleSystemEx::maxTime() const {
  float longest = 0.0f;
  for (const auto* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    longest = std::max(longest, system->main.duration);
  }
  return longest + 0.01f;
}

void ParticleSystemEx::SetAlpha(float alpha) {
  if (alpha < 0.0f) return;
  const float a = alpha > 1.0f ? alpha / 255.0f : alpha;
  for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
    const auto material = ExRender::GetMaterial(renderer);
    if (material == nullptr) continue;
    for (const char* property : {"_Color", "_TintColor"}) {
      if (!material->HasProperty(property)) continue;
      engine::Color color = material->GetColor(property);
      color.a = a;
      material->SetColor(property, color);
    }
  }
}
