/*
 * Wraps widget, sound, popup and text calls in free functions that keep no state of their own. The
 * widget setters test their Ref first, so a page can pass on the result of a failed search
 * unchecked. Sound and popups are likewise skipped when the audio service or the popup hub is
 * null, while texts and weapons are looked up through the service factory.
 */
#include "seasonal/SeasonalWidgets.h"

#include "core/AudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/date/NumberFormat.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNames.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace SeasonalWidgets {

engine::GameObject* FindNamed(engine::Transform* root, std::string_view name) {
  engine::Transform* found = ShopNames::Descendant(root, name);
  return found != nullptr ? found->gameObject() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Tint(const engine::Ref<engine::AtlasSprite>& sprite, engine::Color32 colour) {
  if (sprite) sprite->SetColor(engine::Color::FromColor32(colour));
}

void SetSprite(const engine::Ref<engine::AtlasSprite>& sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

void PlayWindowSound() {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) {
    audio->PlaytAudio("SFX_Window_Inform", 1.0f);
  }
}

void Toast(std::string_view languageKey) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(languageKey);
}

std::string Language(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

void ShowWeaponIntro(std::string_view weaponCode) {
  std::string name = "????", skill = "????";
  // The first character is dropped and the rest is read as a number, so "w311" looks up weapon
  // 311. A code shorter than two characters has no number and skips the lookup.
  const std::optional<std::int32_t> id =
      weaponCode.size() > 1 ? engine::NumberFormat::ParseInt32(weaponCode.substr(1)) : std::nullopt;
  const Weapon* weapon = id ? ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(*id) : nullptr;
  if (weapon != nullptr && weapon->locUniqueId == *id) {
    name = Language(weapon->weaponName);
    skill = Language(weapon->JiNengDes);
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowIllustratePopup(name, "", skill);
}

}  // namespace SeasonalWidgets
