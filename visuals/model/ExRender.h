// ExRender: the game's static material operations: which material of a renderer to change,
// rim-light and offset properties over a whole object tree, tint colours and the main texture.
//
// The own instance is the renderer's own copy of its material (made on first request); the
// current material is the own instance when the renderer has one, else its shared material.
// Tree operations include inactive objects unless they say otherwise, and visit mesh renderers
// first, then skinned renderers (then particle renderers, for the offset). Every property write
// skips a material that lacks the property.
//
// Example:
//   ExRender::ResetRIM(model, 0.2f, 0.9f);                         // every mesh of the model
//   ExRender::SetModelColor(model, engine::Color32{255, 255, 255, 128});
//   ExRender::SetMainTextcure(ExRender::GetMaterial(face), smile);
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Shader;
class Texture;
}  // namespace engine

class ExRender {
 public:
  // GetMaterial: the current material, or null.
  static std::shared_ptr<engine::Material> GetMaterial(engine::Renderer* renderer);
  // GetCurMaterial: the current material; with isCur and a current material that is not the
  // renderer's own instance, a fresh copy of it becomes the renderer's own material. The result
  // is the material found first.
  static std::shared_ptr<engine::Material> GetCurMaterial(engine::Renderer* renderer, bool isCur);
  // GetNewMaterialForInstance: the own instance (made when there is none).
  static std::shared_ptr<engine::Material> GetNewMaterialForInstance(engine::Renderer* renderer);
  static std::shared_ptr<engine::Material> GetNewMaterialForInstance(engine::Renderer* renderer, bool isCur) {
    return GetCurMaterial(renderer, isCur);
  }

  static void ResetRIM(engine::Renderer* renderer, float min, float max);
  static void ResetRIM(engine::GameObject* object, float min, float max);
  static void SetRIMColor(engine::Renderer* renderer, engine::Color color);
  static void ResetRIMColor(engine::GameObject* object, engine::Color color);
  static void SetQOffset(engine::Renderer* renderer, engine::Vector4 offset);
  // ResetQOffset: mesh, skinned and particle renderers of the tree.
  static void ResetQOffset(engine::GameObject* object, engine::Vector4 offset);
  static void ResetShaderRIMForPrive(engine::Renderer* renderer, std::shared_ptr<const engine::Shader> shader,
                                     engine::Vector4 RimDirection, float min, float max);
  static void SetRIMColorForInstance(engine::Renderer* renderer, engine::Color color);
  static void ResetShaderAndRim(engine::GameObject* object, std::shared_ptr<const engine::Shader> shader,
                                engine::Vector4 RimDirection, engine::Color rimColor, float min, float max);
  static void SetMaterialColor(engine::Material* material, engine::Color32 color);
  // SetModelColor: the active renderers of the tree only; nothing for no object.
  static void SetModelColor(engine::GameObject* object, engine::Color32 color);
  static void SetMainTextcure(engine::Material* material, std::shared_ptr<engine::Texture> texture);
};
