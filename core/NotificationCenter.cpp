#include "core/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

namespace {

#ifdef NDEBUG
bool nameChecks = false;
#else
bool nameChecks = true;
#endif

bool InNameTable(std::string_view name) {
  static const std::unordered_set<std::string_view> names = [] {
    std::unordered_set<std::string_view> all(NotificationConstant::All.begin(), NotificationConstant::All.end());
    all.insert(ZorVNotificationConstant::All.begin(), ZorVNotificationConstant::All.end());
    return all;
  }();
  return names.contains(name);
}

bool HasHandler(const engine::GameObject& object, std::string_view name) {
  const engine::MessageName message(name);
  for (int i = 0; i < object.componentCount(); ++i) {
    const engine::Component* component = object.GetComponentAtIndex(i);
    const engine::MessageTable* table = component != nullptr ? component->messageTable() : nullptr;
    if (table != nullptr && table->Find(message) != nullptr) return true;
  }
  return false;
}

// Describe: a component as its class and its object's name, as the error lines show it.
std::string Describe(const engine::Component& component) {
  return engine::ComponentRegistry::NameOf(typeid(component)) + " on \"" + component.name() + "\"";
}

// CheckObservedName: a registration of `observer` (null for a callback) for `name`.
void CheckObservedName(const engine::Component* observer, std::string_view name) {
  if (!InNameTable(name)) {
    const std::string who = observer != nullptr ? "Observer " + Describe(*observer) : std::string("A callback");
    engine::Log::Error(who + " registered for notification \"" + std::string(name) + "\", which no name table holds.",
                       observer);
  }
  if (observer != nullptr && observer->gameObject() != nullptr && !HasHandler(*observer->gameObject(), name)) {
    engine::Log::Error("Observer " + Describe(*observer) + " registered for notification \"" + std::string(name) +
                           "\", but no component on its object has a handler of that name.",
                       observer);
  }
}

engine::Ref<NotificationCenter>& CurrentCenter() {
  static engine::Ref<NotificationCenter> center;
  return center;
}

auto IsObserver(const engine::Component* observer) {
  return [observer](const engine::Ref<engine::Component>& entry) { return entry.Get() == observer; };
}

}  // namespace

NotificationCenter::ByName<NotificationCenter::ObserverList>& NotificationCenter::KeptLists() {
  // Left for the process's end: a centre may end after the statics do.
  static auto* kept = new ByName<ObserverList>();
  return *kept;
}

NotificationCenter::NotificationCenter() {
  // Notifications for posts made inside posts, each with room for a long name: a run's first
  // nested posts take them rather than making their own.
  spare.resize(kSpareNotifications);
  for (Notification& notification : spare) notification.name.reserve(kNameRoom);
  spare.reserve(kSpareNotifications * 2);
  notifications.swap(KeptLists());
  if (!notifications.empty()) return;
  // The process's first centre: a list with room for every name of the tables, so that the first
  // run registers its monsters and pages mid-run without allocating, as every later run does on
  // the lists an ended centre leaves.
  const auto listFor = [this](std::string_view name) {
    auto [it, made] = notifications.try_emplace(std::string(name));
    if (made) it->second.observers.reserve(kObserversReserved);
  };
  for (std::string_view name : NotificationConstant::All) listFor(name);
  for (std::string_view name : ZorVNotificationConstant::All) listFor(name);
}

NotificationCenter::~NotificationCenter() {
  ByName<ObserverList>& kept = KeptLists();
  if (notifications.size() < kept.size()) return;
  for (auto& [name, list] : notifications) {
    list.observers.clear();
    list.walking = 0;
  }
  kept.swap(notifications);
}

NotificationCenter* NotificationCenter::DefaultCenter() {
  engine::Ref<NotificationCenter>& center = CurrentCenter();
  if (!center) {
    center = engine::GameObject::Create("Default Notification Center")->AddComponent<NotificationCenter>();
  }
  return center.Get();
}

void NotificationCenter::SetNameChecks(bool on) { nameChecks = on; }

bool NotificationCenter::NameChecks() { return nameChecks; }

void NotificationCenter::CheckPostedName(const Notification& notification) {
  const std::string& name = notification.name;
  const auto observed = notifications.find(name);
  // A list an earlier centre left holds nobody: registering is what counts.
  if (InNameTable(name) || (observed != notifications.end() && !observed->second.observers.empty()) || mEvents.contains(name)) return;
  if (!unreceivablePosts.insert(name).second) return;
  const engine::Component* sender = notification.sender.Get();
  engine::Log::Error("Notification \"" + name + "\" posted" + (sender != nullptr ? " by " + Describe(*sender) : "") +
                         ", but no name table holds it and nothing is registered for it.",
                     sender);
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
  if (name.empty()) {
    engine::Log::Info("Null name specified for notification in AddObserver.", this);
    return;
  }
  if (nameChecks) CheckObservedName(observer, name);
  silentName.clear();
  auto it = notifications.find(name);
  if (it == notifications.end()) {
    it = notifications.emplace(std::string(name), ObserverList{}).first;
    // Room for the monsters and pickups of a busy stretch of road, which observe the same names
    // together; a list that grew while they came on would allocate mid-run.
    it->second.observers.reserve(kObserversReserved);
  }
  std::vector<engine::Ref<engine::Component>>& observers = it->second.observers;
  if (std::none_of(observers.begin(), observers.end(), IsObserver(observer))) {
    observers.emplace_back(observer);
  }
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
  // A name's list stays when it empties: monsters and pages from the pool observe and let go of
  // the same names again and again, and a kept list takes them back without allocating.
  if (list.walking > 0) {
    found->Reset();
    return;
  }
  list.observers.erase(found);
}

// Lent: one of the centre's spare notifications for the length of a post. A name's text keeps
// its storage from post to post, so a post of a name seen before allocates nothing; a post made
// inside another takes the next spare.
class NotificationCenter::Lent {
 public:
  Lent(NotificationCenter& centre, engine::Component* sender, std::string_view name) : centre_(&centre) {
    if (!centre.spare.empty()) {
      notification_ = std::move(centre.spare.back());
      centre.spare.pop_back();
    }
    notification_.sender = sender;
    notification_.name.assign(name);
  }
  ~Lent() {
    if (!centre_) return;  // a receiver ended the centre
    notification_.sender.Reset();
    notification_.data.reset();
    centre_->spare.push_back(std::move(notification_));
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;

  Notification& operator*() { return notification_; }

 private:
  engine::Ref<NotificationCenter> centre_;
  Notification notification_;
};

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name) {
  // A name nobody listens to makes no notification, and when posted again and again (the task
  // service posts a refresh per task for every report) not even its lookups.
  if (!nameChecks && !name.empty()) {
    if (name == silentName) return;
    if (!mEvents.contains(name) && !notifications.contains(name)) {
      silentName.assign(name);
      return;
    }
  }
  Lent notification(*this, sender, name);
  PostNotification(*notification);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name, NotificationData data) {
  Lent notification(*this, sender, name);
  (*notification).data.emplace(std::move(data));
  PostNotification(*notification);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name,
                                          std::function<void()> callback) {
  NotificationData data;
  data.emplace("callFunc", std::move(callback));
  PostNotification(sender, name, std::move(data));
}

void NotificationCenter::PostNotification(Notification& notification) {
  if (notification.name.empty()) return;
  if (nameChecks) CheckPostedName(notification);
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

void NotificationCenter::Compact(ObserverList& list, std::string_view /*name*/) {
  std::erase_if(list.observers, [](const engine::Ref<engine::Component>& observer) { return !observer; });
}

std::uint64_t NotificationCenter::AddObserver(std::string_view name, std::function<void()> callback) {
  if (nameChecks) CheckObservedName(nullptr, name);
  const std::uint64_t id = GetFreeId();
  silentName.clear();
  mEvents[std::string(name)].events.push_back(
      std::make_shared<SingleEvent>(SingleEvent{id, std::string(name), 1, std::move(callback), {}}));
  mEvent_id.emplace(id, std::string(name));
  return id;
}

std::uint64_t NotificationCenter::AddObserver(std::string_view name, std::function<void(const std::any&)> callback) {
  if (nameChecks) CheckObservedName(nullptr, name);
  const std::uint64_t id = GetFreeId();
  silentName.clear();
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
  if (nameChecks && !name.empty()) CheckPostedName(Notification(nullptr, std::string(name)));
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
