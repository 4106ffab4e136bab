// The small reads and null-safe writes the run's end pages (revive dialog, settlement, result
// page) all make: the audio service, a language text, a finished guide, and showing an object or
// setting a label that a page template may lack.
#pragma once

#include <charconv>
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
// AppendText, AppendNumber: a language text, a number in decimal, added to the end of a text the
// page keeps, so that a page written at every run's end makes no new text once it has its room.
inline void AppendText(std::string& into, std::string_view key) { Factory()->GetZorvGameDataService()->AppendLanguage(into, key); }
inline void AppendNumber(std::string& into, long long value) {
  char digits[24];
  into.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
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
inline void AssignText(engine::Label* label, std::string_view text) {
  if (label != nullptr) label->AssignText(text);
}

}  // namespace results_kit
