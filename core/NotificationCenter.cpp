#include "core/NotificationCenter.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace {

engine::Ref<NotificationCenter>& CurrentCenter() {
  static engine::Ref<NotificationCenter> center;
  return center;
}

auto IsObserver(const engine::Component* observer) {
  return [observer](const engine::Ref<engine::Component>& entry) { return entry.Get() == observer; };
}

}  // namespace

NotificationCenter* NotificationCenter::DefaultCenter() {
  engine::Ref<NotificationCenter>& center = CurrentCenter();
  if (!center) {
    center = engine::GameObject::Create("Default Notification Center")->AddComponent<NotificationCenter>();
  }
  return center.Get();
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
  if (name.empty()) {
    engine::Log::Info("Null name specified for notification in AddObserver.", this);
    return;
  }
  auto it = notifications.find(name);
  if (it == notifications.end()) it = notifications.emplace(std::string(name), ObserverList{}).first;
  std::vector<engine::Ref<engine::Component>>& observers = it->second.observers;
  if (std::none_of(observers.begin(), observers.end(), IsObserver(observer))) {
    observers.emplace_back(observer);
  }
  it->second.dropWhenEmpty = false;
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name,
                                     engine::Component* /*sender*/) {
  AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
  auto it = notifications.find(name);
  if (it == notifications.end() || observer == nullptr) return;
  ObserverList& list = it->second;
  auto found = std::find_if(list.observers.begin(), list.observers.end(), IsObserver(observer));
  if (found == list.observers.end()) return;
  if (list.walking > 0) {
    found->Reset();
    list.dropWhenEmpty = true;
    return;
  }
  list.observers.erase(found);
  if (list.observers.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name) {
  Notification notification(sender, std::string(name));
  PostNotification(notification);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name, NotificationData data) {
  Notification notification(sender, std::string(name), std::move(data));
  PostNotification(notification);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name,
                                          std::function<void()> callback) {
  NotificationData data;
  data.emplace("callFunc", std::move(callback));
  PostNotification(sender, name, std::move(data));
}

void NotificationCenter::PostNotification(Notification& notification) {
  if (notification.name.empty()) return;
  // The centre may be destroyed by a receiver; the walk then ends with it.
  engine::Ref<NotificationCenter> self(this);
  RunCallbacks(notification.name, std::any());
  if (!self) return;
  auto it = notifications.find(notification.name);
  if (it == notifications.end()) return;
  ObserverList& list = it->second;
  const engine::MessageName message(notification.name);
  const std::size_t count = list.observers.size();
  ++list.walking;
  for (std::size_t i = 0; i < count && self; ++i) {
    engine::Component* observer = list.observers[i].Get();
    if (observer == nullptr) continue;  // gone, or removed during this walk
    observer->gameObject()->SendMessage(message, engine::MessageArg(notification));
  }
  if (!self) return;
  --list.walking;
  if (list.walking == 0) Compact(list, notification.name);
}

void NotificationCenter::Compact(ObserverList& list, std::string_view name) {
  std::erase_if(list.observers, [](const engine::Ref<engine::Component>& observer) { return !observer; });
  // A list emptied by RemoveObserver goes; one emptied only by dead observers stays.
  if (list.observers.empty() && list.dropWhenEmpty) {
    notifications.erase(notifications.find(name));
    return;
  }
  list.dropWhenEmpty = false;
}

std::uint64_t NotificationCenter::AddObserver(std::string_view name, std::function<void()> callback) {
  const std::uint64_t id = GetFreeId();
  mEvents[std::string(name)].events.push_back(
      std::make_shared<SingleEvent>(SingleEvent{id, std::string(name), 1, std::move(callback), {}}));
  mEvent_id.emplace(id, std::string(name));
  return id;
}

std::uint64_t NotificationCenter::AddObserver(std::string_view name, std::function<void(const std::any&)> callback) {
  const std::uint64_t id = GetFreeId();
  mEvents[std::string(name)].events.push_back(
      std::make_shared<SingleEvent>(SingleEvent{id, std::string(name), 2, {}, std::move(callback)}));
  mEvent_id.emplace(id, std::string(name));
  return id;
}

void NotificationCenter::RemoveObserver(std::uint64_t id) {
  auto idIt = mEvent_id.find(id);
  if (idIt == mEvent_id.end()) return;
  auto listIt = mEvents.find(idIt->second);
  mEvent_id.erase(idIt);
  if (listIt == mEvents.end()) return;
  EventList& list = listIt->second;
  auto found = std::find_if(list.events.begin(), list.events.end(),
                            [id](const std::shared_ptr<SingleEvent>& event) { return event && event->id == id; });
  if (found == list.events.end()) return;
  if (list.walking > 0) {
    found->reset();  // a hole the walk skips
    return;
  }
  list.events.erase(found);
}

void NotificationCenter::PostNotification(std::string_view name, const std::any& parameter) {
  RunCallbacks(name, parameter);
}

void NotificationCenter::RunCallbacks(std::string_view name, const std::any& parameter) {
  auto it = mEvents.find(name);
  if (it == mEvents.end()) return;
  engine::Ref<NotificationCenter> self(this);
  EventList& list = it->second;
  const std::size_t count = list.events.size();
  ++list.walking;
  for (std::size_t i = 0; i < count && self; ++i) {
    // Held for the call: a callback that subscribes more may move the list's storage.
    const std::shared_ptr<SingleEvent> event = list.events[i];
    if (!event) continue;
    if (event->type == 1 && event->callback) event->callback();
    if (event->type == 2 && event->callback_param) event->callback_param(parameter);
  }
  if (!self) return;
  if (--list.walking == 0) {
    std::erase_if(list.events, [](const std::shared_ptr<SingleEvent>& event) { return !event; });
  }
}

std::uint64_t NotificationCenter::GetFreeId() {
  // A generator of its own: a subscription must never move what a seeded run draws.
  static engine::Random ids;
  auto id = static_cast<std::uint64_t>(ids.NextRange(999, 9999));
  while (mEvent_id.count(id) != 0) ++id;
  return id;
}
