/*
 * Applies visibility, layer, text, colour and atlas changes to widgets that are passed in by
 * pointer. Each setter deals with a null target first: it hands a message to LogError and leaves,
 * except enabledMono, which leaves silently. LogError writes only while OpenDebug is on, and that
 * flag is the only state the setters depend on, so they can be called in any order.
 */
#include "ui/views/UIStyleControllerBasicClass.h"

#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"

namespace Tavori {

namespace {
// Walks the tree depth first and leaves the starting node alone, so the caller sets that one
// itself.
void SetLayerBelow(engine::Transform* at, int layer) {
  for (int i = 0; i < at->childCount(); ++i) {
    engine::Transform* child = at->GetChild(i);
    child->gameObject()->SetLayer(layer);
    SetLayerBelow(child, layer);
  }
}
}  // namespace

void UIStyleControllerBasicClass::DescribeFields(engine::Fields<UIStyleControllerBasicClass>& fields) {
  fields.Add("OpenDebug", &UIStyleControllerBasicClass::OpenDebug);
}

void UIStyleControllerBasicClass::LogError(std::string_view msg) const {
  if (OpenDebug) engine::Log::Error("===UIStyleControllerBasicClass===" + std::string(msg), this);
}

void UIStyleControllerBasicClass::SetGobjActive(engine::GameObject* object, bool active) {
  // LogError returns void, so one statement can both report and leave; the setters below use the
  // same form.
  if (object == nullptr) return LogError("no object to switch");
  object->SetActive(active);
}

void UIStyleControllerBasicClass::SetSprActive(engine::AtlasSprite* sprite, bool active) {
  if (sprite == nullptr) return LogError("no sprite to switch");
  sprite->gameObject()->SetActive(active);
}

void UIStyleControllerBasicClass::SetGobjLayer(engine::GameObject* object, int layer, bool NeedChangeChild) {
  if (object == nullptr) return LogError("no object to set the layer of");
  object->SetLayer(layer);
  if (NeedChangeChild) SetLayerBelow(object->transform(), layer);
}

void UIStyleControllerBasicClass::SetUiLabelText(engine::Label* label, const std::string& text, bool active) {
  // The message is put together before LogError looks at OpenDebug, so a missing label costs a
  // string even when nothing is logged.
  if (label == nullptr) return LogError("no label for the text " + text);
  label->SetText(text);
  // The flag switches the whole object, and the text has been stored by then, so a label can be
  // filled while hidden.
  label->gameObject()->SetActive(active);
}

void UIStyleControllerBasicClass::SetUiLabelColor(engine::Label* label, engine::Color32 color) {
  if (label == nullptr) return LogError("no label to colour");
  label->SetColor(engine::Color::FromColor32(color));
}

void UIStyleControllerBasicClass::SetUiSpriteName(engine::AtlasSprite* sprite, const std::string& sprName, bool active) {
  if (sprite == nullptr) return LogError("no sprite for the name " + sprName);
  sprite->SetSpriteName(sprName);
  sprite->gameObject()->SetActive(active);
}

void UIStyleControllerBasicClass::SetUiSpriteColor(engine::AtlasSprite* sprite, engine::Color32 color) {
  if (sprite == nullptr) return LogError("no sprite to colour");
  sprite->SetColor(engine::Color::FromColor32(color));
}

void UIStyleControllerBasicClass::SetUiSpriteAtlas(engine::AtlasSprite* sprite, std::shared_ptr<const engine::Atlas> atlas) {
  if (sprite == nullptr) return LogError("no sprite to give the atlas");
  // The atlas arrives by value and is moved on, which spares a second reference count change. A
  // null atlas is passed on unchecked.
  sprite->SetAtlas(std::move(atlas));
}

void UIStyleControllerBasicClass::SetParticleStartColor(engine::ParticleSystem* system, engine::Color32 color) {
  if (system == nullptr) return LogError("no particle system to colour");
  // Only the given system is changed; particle systems below it keep their colours.
  system->main.startColor = engine::Color::FromColor32(color);
}

void UIStyleControllerBasicClass::SetTextureColor(engine::TextureWidget* texture, engine::Color color) {
  if (texture == nullptr) return LogError("no texture widget to colour");
  texture->SetColor(color);
}

void UIStyleControllerBasicClass::enabledMono(engine::Behaviour* component, bool enabled) {
  // This switches the component alone and leaves its object active, unlike the active flags of the
  // setters above.
  if (component != nullptr) component->SetEnabled(enabled);
}

}  // namespace Tavori
