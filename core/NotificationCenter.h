// NotificationCenter: the scene's message hub. Components register for a notification name and
// a post of that name calls, on each registered component's object, the method of that name.
//
// Receivers declare the method as a message handler named like the notification (taking nothing
// or a Notification*); the name comes from ZorVNotificationConstant or NotificationConstant.
// Besides components, callbacks can subscribe to a name and get an id to unsubscribe with. Posts
// are synchronous: callbacks of the name run first, then the component observers in the order
// they registered. The centre belongs to the current scene; the next scene starts a fresh one.
//
// Delivery while the lists change: an observer (or callback) added during a post of its name is
// not called by that post; one removed during the post is not called by it afterwards; one whose
// object is gone is skipped and dropped. A receiver may post further notifications, which are
// delivered at once. Receivers on inactive objects get nothing (messages skip inactive objects).
//
// Name checks: a notification reaches only methods named like it, so a misspelt name fails in
// silence. With the checks on (the default in debug builds), registering a component for a name
// no name table holds, or for a name no component of its object handles, logs an error naming
// both; so does a callback subscription for a name no table holds; posting a name no table holds
// while nothing is registered for it logs an error once per name and centre. The handler must
// be on the object when it registers. A check only reports: the registration or post goes on.
//
// Example:
//   class ResultPage : public engine::ComponentOf<ResultPage> {
//    public:
//     static void Messages(engine::MessageTable& t) { t.Add(ZORV_MESSAGE(ResultPage, ZorvResultPageShow)); }
//     void Awake() override { NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW); }
//     void ZorvResultPageShow(Notification* notification);
//   };
//   NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Notification.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/text/StringMap.h"

class NotificationCenter : public engine::ComponentOf<NotificationCenter> {
 public:
  // SingleEvent: one callback subscription; type 1 calls `callback`, type 2 `callback_param`.
  struct SingleEvent {
    std::uint64_t id = 0;
    std::string eventName;
    int type = 1;
    std::function<void()> callback;
    std::function<void(const std::any&)> callback_param;
  };

  // A centre starts with the name lists an ended one left (emptied), so a scene's observers
  // register again without allocating.
  NotificationCenter();
  ~NotificationCenter() override;

  // DefaultCenter: the current scene's centre, made on first use ("Default Notification Center").
  static NotificationCenter* DefaultCenter();
  // Post: `name` from `sender` through the default centre, for the many senders that post a bare
  // name.
  static void Post(engine::Component* sender, std::string_view name) { DefaultCenter()->PostNotification(sender, name); }

  // SetNameChecks: switches the name checks (see above) for every centre; on by default in
  // debug builds, off in builds with NDEBUG. Tests of the checks switch them on.
  static void SetNameChecks(bool on);
  static bool NameChecks();

  // AddObserver: registers `observer` for `name` once (a second registration changes nothing).
  // An empty name is refused with a log line. The sender form does not look at the sender.
  void AddObserver(engine::Component* observer, std::string_view name);
  void AddObserver(engine::Component* observer, std::string_view name, engine::Component* sender);
  void RemoveObserver(engine::Component* observer, std::string_view name);

  void PostNotification(engine::Component* sender, std::string_view name);
  void PostNotification(engine::Component* sender, std::string_view name, NotificationData data);
  // PostNotification with a callback: the data holds it under "callFunc".
  void PostNotification(engine::Component* sender, std::string_view name, std::function<void()> callback);
  // PostNotification: runs the callbacks of the name (with no parameter), then the observers.
  // A notification without a name is ignored.
  void PostNotification(Notification& notification);

  // AddObserver with a callback: a subscription for `name`; the id removes it again.
  std::uint64_t AddObserver(std::string_view name, std::function<void()> callback);
  std::uint64_t AddObserver(std::string_view name, std::function<void(const std::any&)> callback);
  void RemoveObserver(std::uint64_t id);
  // PostNotification with a parameter: the callback subscriptions of the name only.
  void PostNotification(std::string_view name, const std::any& parameter);
  // GetFreeId: a random id from 999 to 9998, moved up past the ids in use.
  std::uint64_t GetFreeId();

 private:
  template <class T>
  using ByName = engine::StringMap<T>;

  // A list being walked keeps its slots: removals leave a hole (a null Ref or pointer) that the
  // walk skips, and the list is compacted when its outermost walk ends.
  static constexpr std::size_t kObserversReserved = 48;
  static constexpr std::size_t kSpareNotifications = 8;
  static constexpr std::size_t kNameRoom = 64;
  struct ObserverList {
    std::vector<engine::Ref<engine::Component>> observers;
    int walking = 0;
    bool dropWhenEmpty = false;
  };
  struct EventList {
    std::vector<std::shared_ptr<SingleEvent>> events;
    int walking = 0;
  };

  class Lent;

  // KeptLists: the name lists of the last centre that ended, emptied.
  static ByName<ObserverList>& KeptLists();

  void RunCallbacks(std::string_view name, const std::any& parameter);
  // CheckPostedName: reports, once, a post of a name that nothing can receive.
  void CheckPostedName(const Notification& notification);
  void Compact(ObserverList& list, std::string_view name);

  ByName<ObserverList> notifications;
  ByName<EventList> mEvents;
  // mEvent_id: subscription id to the name it is listed under.
  std::unordered_map<std::uint64_t, std::string> mEvent_id;
  // unreceivablePosts: names already reported by CheckPostedName, so each is reported once.
  std::unordered_set<std::string, engine::StringHash, std::equal_to<>> unreceivablePosts;
  // silentName: the last name posted that nothing received; forgotten when anything subscribes.
  std::string silentName;
  // spare: notifications lent to posts and given back (see Lent).
  std::vector<Notification> spare;
};
