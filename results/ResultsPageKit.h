// The small reads and null-safe writes the run's end pages (revive dialog, settlement, result
// page) all make: the audio service, a language text, a finished guide, and showing an object or
// setting a label that a page template may lack.
#pragma once

#include <string>
#include <string_view>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"

namespace results_kit {

inline ZorvAudioService* Audio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
inline std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
inline bool GuideDone(int guide) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guide);
}
inline void SetActive(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}
inline void SetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace results_kit
