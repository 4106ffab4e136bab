// Tavori::UIStyleControllerBasicClass: the null-safe base of many list items and windows. Its
// setters change a widget when it is there and otherwise only write an error line, and that
// only when `OpenDebug` is set on the object; subclasses bind their widgets in FindProperty.
//
// Example:
//   class MissionItem : public engine::ComponentOf<MissionItem, Tavori::UIStyleControllerBasicClass> {
//     void FindProperty() override { title = ...; }
//   };
//   SetUiLabelText(title, "Run 3 km", true);   // a missing title is skipped
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Atlas;
class AtlasSprite;
class Behaviour;
class GameObject;
class Label;
class ParticleSystem;
class TextureWidget;
}  // namespace engine

namespace Tavori {

class UIStyleControllerBasicClass : public engine::ComponentOf<UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(UIStyleControllerBasicClass);
  static void DescribeFields(engine::Fields<UIStyleControllerBasicClass>& fields);

  // FindProperty: subclasses bind their widgets here.
  virtual void FindProperty() {}

  void SetGobjActive(engine::GameObject* object, bool active);
  void SetSprActive(engine::AtlasSprite* sprite, bool active);
  void SetGobjLayer(engine::GameObject* object, int layer, bool NeedChangeChild);
  void SetUiLabelText(engine::Label* label, const std::string& text, bool active);
  void SetUiLabelColor(engine::Label* label, engine::Color32 color);
  void SetUiSpriteName(engine::AtlasSprite* sprite, const std::string& sprName, bool active);
  void SetUiSpriteColor(engine::AtlasSprite* sprite, engine::Color32 color);
  void SetUiSpriteAtlas(engine::AtlasSprite* sprite, std::shared_ptr<const engine::Atlas> atlas);
  void SetParticleStartColor(engine::ParticleSystem* system, engine::Color32 color);
  void SetTextureColor(engine::TextureWidget* texture, engine::Color color);
  // enabledMono: a missing component is ignored without a line.
  void enabledMono(engine::Behaviour* component, bool enabled);
  void LogError(std::string_view msg) const;

  bool OpenDebug = false;
};

}  // namespace Tavori
