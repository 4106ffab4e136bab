// The small reads and null-safe writes the settings page and its sub-pages all make: the
// services, a language text, and showing an object or setting a label or sprite that a page
// template may lack.
#pragma once

#include <string>
#include <string_view>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

class GameStatisticsService;
class ZorvUserInfoService;

namespace settings_kit {

inline ZorvAudioService* Audio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
inline ZorvGameDataService* Data() { return Factory()->GetZorvGameDataService(); }
inline std::string Text(std::string_view key) { return Data()->GetLanguage(key); }
inline void SetActive(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}
inline void SetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
inline void SetSprite(engine::AtlasSprite* sprite, const std::string& name) {
  if (sprite != nullptr) sprite->SetSpriteName(name);
}
// Inform: the window sound, restarted when it plays.
inline void Inform() {
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

}  // namespace settings_kit
