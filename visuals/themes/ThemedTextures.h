// Run objects that wear the current scene theme (MgrSceneColor): road pieces, obstacles and
// monsters put the theme's texture on "_MainTex" of their material when they are enabled (also
// when a pooled piece is reused) and whenever the theme changes. A texture that is missing, or a
// material without "_MainTex", leaves the material as it was.
//
// RoadMainTexture and MonsterMainTexture change the renderer's shared material (every piece that
// shares it changes at once); zhangaimainTexture changes the renderer's own material instance.
// ChangeParticleColor sets a particle system's start colour from its notification;
// TVRILightController starts the light animation on its object when a run starts.
//
// Example:
//   RoadMainTexture* texture = RoadMainTexture::Get(levelBlock);   // added when missing
#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "visuals/themes/MgrSceneColor.h"

class Notification;
namespace engine {
class Material;
class MessageTable;
class ParticleSystem;
class Renderer;
class Texture2D;
}  // namespace engine

// ThemedRenderer: how the themed components find their renderer: the one set in the asset,
// else the one on the object, else the first among the children (inactive ones included).
engine::Renderer* FindThemedRenderer(engine::Component& owner, engine::Renderer* set);
// ApplyMainTexture: "_MainTex" = texture when both exist and the material has the property.
void ApplyMainTexture(const std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Texture2D>& texture);

class RoadMainTexture : public engine::ComponentOf<RoadMainTexture> {
 public:
  ZORV_COMPONENT(RoadMainTexture);
  static void DescribeFields(engine::Fields<RoadMainTexture>& fields);
  static void Messages(engine::MessageTable& table);

  // Get: the object's road-texture component, added when it has none; null for no object.
  static RoadMainTexture* Get(engine::GameObject* obj);

  engine::Ref<engine::Renderer> m_meshRender;
  std::shared_ptr<engine::Material> m_mat;

  void Start() override;
  void OnEnable() override;
  void NotifyChangeRoadTexture(Notification* notification);

 private:
  void FindMaterial();
};

class zhangaimainTexture : public engine::ComponentOf<zhangaimainTexture> {
 public:
  ZORV_COMPONENT(zhangaimainTexture);
  static void DescribeFields(engine::Fields<zhangaimainTexture>& fields);
  static void Messages(engine::MessageTable& table);
  // Get: as RoadMainTexture::Get (it answers the road component).
  static RoadMainTexture* Get(engine::GameObject* obj) { return RoadMainTexture::Get(obj); }

  engine::Ref<engine::Renderer> m_render;

  void Start() override;
  void OnEnable() override;
  void NotifyChangeZhangaiTexture(Notification* notification);
};

class MonsterMainTexture : public engine::ComponentOf<MonsterMainTexture> {
 public:
  ZORV_COMPONENT(MonsterMainTexture);
  static void DescribeFields(engine::Fields<MonsterMainTexture>& fields);
  static void Messages(engine::MessageTable& table);
  static RoadMainTexture* Get(engine::GameObject* obj) { return RoadMainTexture::Get(obj); }

  engine::Ref<engine::Renderer> m_render;
  std::shared_ptr<engine::Material> m_mat;
  MonsterTextureType m_emType = MonsterTextureType::M14_armor_t;

  void Start() override;
  void OnEnable() override;
  void NotifyChangeMonsterTexture(Notification* notification);
  void ChangeMonsterColor(engine::Color color);
  static void SetTextureColor(const std::shared_ptr<engine::Material>& material, engine::Color color);
  static void SetMaterialRimColor(const std::shared_ptr<engine::Material>& material, engine::Color color);
  void ChangeMonsterRim(engine::Color /*color*/) {}
};

class ChangeParticleColor : public engine::ComponentOf<ChangeParticleColor> {
 public:
  ZORV_COMPONENT(ChangeParticleColor);
  static void DescribeFields(engine::Fields<ChangeParticleColor>& fields);
  static void Messages(engine::MessageTable& table);
  engine::Ref<engine::ParticleSystem> m_particleSystem;
  void Start() override;
  void NotifyChangeParticleColor(Notification* notification);
};

class TVRILightController : public engine::ComponentOf<TVRILightController> {
 public:
  ZORV_COMPONENT(TVRILightController);
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void ZorvPlayTVRILight();
};
