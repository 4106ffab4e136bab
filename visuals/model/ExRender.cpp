/*
 * Changes materials by two routes. The rim and offset setters for a plain renderer write to
 * whatever its slot holds, so a material still shared changes for every renderer using it. The
 * ForPrive and ForInstance setters ask for the renderer's own copy first and leave the shared one
 * alone. The overloads taking an object walk its tree and apply the single-renderer setter to each
 * renderer found, while the IfPresent helpers absorb null materials and absent properties for both
 * routes.
 */
#include "visuals/model/ExRender.h"

#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr const char* kRimMin = "_RimMin";
constexpr const char* kRimMax = "_RimMax";
constexpr const char* kRimColor = "_RimColor";
constexpr const char* kRimDir = "_RimDir";
constexpr const char* kQOffset = "_QOffset";
constexpr const char* kColor = "_Color";
constexpr const char* kTintColor = "_TintColor";
constexpr const char* kExRenderMainTex = "_MainTex";

// EachMeshThenSkinned: the mesh renderers, then the skinned ones, of a tree (inactive included).
void EachMeshThenSkinned(engine::GameObject* object, const std::function<void(engine::Renderer*)>& visit) {
  // Callers that do nothing but walk the tree rely on this check for a null object.
  if (object == nullptr) return;
  for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true)) visit(renderer);
  for (auto* renderer : object->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) visit(renderer);
}

// This and its two siblings accept null, so callers can pass get() of an empty pointer without
// testing it first.
void SetFloatIfPresent(engine::Material* material, const char* property, float value) {
  if (material != nullptr && material->HasProperty(property)) material->SetFloat(property, value);
}

void SetVectorIfPresent(engine::Material* material, const char* property, engine::Vector4 value) {
  if (material != nullptr && material->HasProperty(property)) material->SetVector(property, value);
}

void SetColorIfPresent(engine::Material* material, const char* property, engine::Color value) {
  if (material != nullptr && material->HasProperty(property)) material->SetColor(property, value);
}

// Maps bytes 0 to 255 onto 0 to 1, alpha included: 255 becomes 1.0 and 128 becomes about 0.502.
engine::Color FromColor32(engine::Color32 c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
          static_cast<float>(c.a) / 255.0f};
}

}  // namespace

// In this engine a renderer's slot holds either its shared material or, once asked for, its own
// copy in its place, so the current material is always what the slot holds.
std::shared_ptr<engine::Material> ExRender::GetMaterial(engine::Renderer* renderer) {
  return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

std::shared_ptr<engine::Material> ExRender::GetCurMaterial(engine::Renderer* renderer, bool isCur) {
  std::shared_ptr<engine::Material> current = GetMaterial(renderer);
  // The ownership test keeps a second call from replacing an own copy with another one. The copy
  // takes the shared material's values as they are now; later writes to the shared material don't
  // reach it.
  if (isCur && current != nullptr && !renderer->ownsMaterial()) {
    renderer->SetMaterial(std::make_shared<engine::Material>(*current));
  }
  // After a copy this still points at the former shared material. To write to the new copy, fetch
  // it again with GetMaterial.
  return current;
}

std::shared_ptr<engine::Material> ExRender::GetNewMaterialForInstance(engine::Renderer* renderer) {
  return renderer != nullptr ? renderer->material() : nullptr;
}

void ExRender::ResetRIM(engine::Renderer* renderer, float min, float max) {
  const auto material = GetCurMaterial(renderer, false);
  SetFloatIfPresent(material.get(), kRimMin, min);
  SetFloatIfPresent(material.get(), kRimMax, max);
}

void ExRender::ResetRIM(engine::GameObject* object, float min, float max) {
  EachMeshThenSkinned(object, [&](engine::Renderer* renderer) { ResetRIM(renderer, min, max); });
}

void ExRender::SetRIMColor(engine::Renderer* renderer, engine::Color color) {
  SetColorIfPresent(GetCurMaterial(renderer, false).get(), kRimColor, color);
}

void ExRender::ResetRIMColor(engine::GameObject* object, engine::Color color) {
  EachMeshThenSkinned(object, [&](engine::Renderer* renderer) { SetRIMColor(renderer, color); });
}

void ExRender::SetQOffset(engine::Renderer* renderer, engine::Vector4 offset) {
  SetVectorIfPresent(GetCurMaterial(renderer, false).get(), kQOffset, offset);
}

void ExRender::ResetQOffset(engine::GameObject* object, engine::Vector4 offset) {
  // The walk below checks for null itself, but the particle loop uses the object directly and
  // needs this return.
  if (object == nullptr) return;
  EachMeshThenSkinned(object, [&](engine::Renderer* renderer) { SetQOffset(renderer, offset); });
  for (auto* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // A system without a particle renderer passes null here; GetMaterial then yields an empty
    // pointer and the write is skipped.
    SetQOffset(system->GetComponent<engine::ParticleSystemRenderer>(), offset);
  }
}

// Works on the renderer's own material, since replacing the shader on a shared one would change
// other models too.
void ExRender::ResetShaderRIMForPrive(engine::Renderer* renderer, std::shared_ptr<const engine::Shader> shader,
                                      engine::Vector4 RimDirection, float min, float max) {
  const auto material = GetNewMaterialForInstance(renderer);
  if (material == nullptr) return;
  // The shader is set before the properties, so each HasProperty question is put to the material
  // with its new shader.
  material->SetShader(std::move(shader));
  SetFloatIfPresent(material.get(), kRimMin, min);
  SetFloatIfPresent(material.get(), kRimMax, max);
  SetVectorIfPresent(material.get(), kRimDir, RimDirection);
}

void ExRender::SetRIMColorForInstance(engine::Renderer* renderer, engine::Color color) {
  SetColorIfPresent(GetNewMaterialForInstance(renderer).get(), kRimColor, color);
}

void ExRender::ResetShaderAndRim(engine::GameObject* object, std::shared_ptr<const engine::Shader> shader,
                                 engine::Vector4 RimDirection, engine::Color rimColor, float min, float max) {
  EachMeshThenSkinned(object, [&](engine::Renderer* renderer) {
    // The shader is passed by copy for each renderer, because the callee moves its parameter away.
    // The rim colour then lands on the same own material, as a renderer makes its copy only once.
    ResetShaderRIMForPrive(renderer, shader, RimDirection, min, max);
    SetRIMColorForInstance(renderer, rimColor);
  });
}

void ExRender::SetMaterialColor(engine::Material* material, engine::Color32 color) {
  if (material == nullptr) return;
  const engine::Color tint = FromColor32(color);
  // The material's main colour is set without a check; the two named properties follow only where
  // they exist, so materials that tint through either name are covered.
  material->SetColor(tint);
  SetColorIfPresent(material, kColor, tint);
  SetColorIfPresent(material, kTintColor, tint);
}

void ExRender::SetModelColor(engine::GameObject* object, engine::Color32 color) {
  if (object == nullptr) return;
  const engine::Color tint = FromColor32(color);
  // The false argument leaves out inactive objects, unlike the other tree operations here. The
  // list from materials() holds the renderer's own materials, so the tint doesn't spread to others
  // through a shared one.
  for (auto* renderer : object->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
    for (const auto& material : renderer->materials()) {
      if (material != nullptr) material->SetColor(tint);
    }
  }
  for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    for (const auto& material : renderer->materials()) {
      // Mesh renderers get only the named properties, without the unconditional SetColor used for
      // skinned ones; a mesh material with neither property keeps its colour.
      SetColorIfPresent(material.get(), kColor, tint);
      SetColorIfPresent(material.get(), kTintColor, tint);
    }
  }
}

void ExRender::SetMainTextcure(engine::Material* material, std::shared_ptr<engine::Texture> texture) {
  // A null texture is passed on and clears the main texture; FacialExpression relies on this when
  // a look fails to load.
  if (material != nullptr && material->HasProperty(kExRenderMainTex)) material->SetMainTexture(std::move(texture));
}
