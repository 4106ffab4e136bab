/*
 * Gives the event pages short, mostly null-tolerant access to scene objects, services and
 * notification payloads. The lookups can be chained: a missing object comes back as null, which
 * Show and the child helpers accept in turn.
 */
#include "events/pages/EventPageKit.h"

#include "core/Notification.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/WholeNumber.h"
#include "events/ZorvEventServiceImpl.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace eventpages {

// Without the data service the key itself is returned, so a label shows the key instead of
// nothing.
std::string Text(std::string_view key) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}

bool Arabic() { return Factory()->GetGameDataLocal()->sysLanguage() == "Arabic"; }

void Show(engine::GameObject* object, bool show) {
  if (object != nullptr) object->SetActive(show);
}
// Switches the whole object the widget sits on, so other components on that object go with it.
void Show(engine::Behaviour* widget, bool show) {
  if (widget != nullptr) widget->gameObject()->SetActive(show);
}

// An index outside the range gives null: with three children, 0 to 2 are valid and 3 is not.
engine::Transform* ChildAt(engine::Transform* parent, int index) {
  return parent != nullptr && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

engine::GameObject* ChildObject(engine::GameObject* parent, int index) {
  engine::Transform* child = ChildAt(parent != nullptr ? parent->transform() : nullptr, index);
  return child != nullptr ? child->gameObject() : nullptr;
}

engine::GameObject* Named(engine::GameObject* root, std::string_view path) {
  engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
  return found != nullptr ? found->gameObject() : nullptr;
}

ZorvEventServiceImpl* Events() { return ZorvEventServiceImpl::SharedZorvEventService(); }
ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }

void Sound(std::string_view name) {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted(name, 1.0f);
}

// Integer division drops the milliseconds, 1999 becoming 1, and gives the same unit as Seconds, so
// the two can be compared directly.
std::int64_t ServerNow() { return ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000; }

std::int64_t Seconds(const std::string& enUs) {
  const std::optional<engine::DateTime> at = engine::DateTime::Parse(enUs);
  return at ? at->ToUnixTimeSeconds() : 0;
}

// Empty for a missing note, a missing key or a member of another type, so callers can tell "not
// given" from 0.
std::optional<int> PayloadInt(const Notification* note, std::string_view key) {
  if (note == nullptr) return std::nullopt;
  if (const int* value = note->Find<int>(key)) return *value;
  if (const std::string* text = note->Find<std::string>(key)) return engine::WholeNumber(*text);
  return std::nullopt;
}

// Only the exact texts "True" and "true" count; "TRUE" or "1" reads as false, just like a missing
// member.
bool PayloadBool(const Notification* note, std::string_view key) {
  if (note == nullptr) return false;
  if (const bool* value = note->Find<bool>(key)) return *value;
  if (const std::string* text = note->Find<std::string>(key)) return *text == "True" || *text == "true";
  return false;
}

// Keeps no count of nested calls. The buttons are switched even when there is no popup hub to show
// the spinner.
void Freeze(bool on) {
  MyButton::SetIsFreeze(on);
  if (ZorvCommonPopup* hub = Hub()) {
    if (on) {
      hub->JuhuaShow(false);
    } else {
      hub->JuhuaHide(false);
    }
  }
}

}  // namespace eventpages
