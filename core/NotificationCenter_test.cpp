/*
 * Drives the notification centre with small receiver components and callbacks that append a line
 * to one shared journal, so a test can compare who was called, in which order and with what sender
 * against a written list. Handlers are bound to names in each component's message table, and a
 * delivery needs both that binding and a registration with the centre. The base fixture empties
 * the journal and fetches the current scene's centre before the test body runs. A second fixture
 * turns the name checks on and counts error lines in the captured log instead. Tests that change
 * the lists during a post do it from inside a handler or callback.
 */
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "testing/EngineTest.h"
#include "testing/game/StreamDraws.h"

namespace {

// Shared by receivers and tests, so entries from different objects and from plain callbacks land
// in one sequence, and that sequence is the delivery order.
std::vector<std::string> journal;

// Binds one handler to two names, so a test can tell an outer post from a nested one by the name
// in the entry.
class Listener : public engine::ComponentOf<Listener> {
 public:
  static void Messages(engine::MessageTable& table) {
    table.Add<&Listener::Received>(ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
    table.Add<&Listener::Received>(NotificationConstant::UI_SHOW_CLICK_EFFECT);
  }
  void Received(Notification* notification) {
    // An entry reads label, colon, name, then "<" and the sender's name, as in
    // "b:ZorvResultPageShow<poster". With a null sender the last part is left out, which also
    // keeps the null pointer from being read.
    journal.push_back(label + ":" + notification->name +
                      (notification->sender ? "<" + notification->sender->name() : std::string()));
    // Runs after the entry is written, so whatever a nested post records comes after this
    // receiver's own line.
    if (onReceive) onReceive();
  }
  std::string label;
  std::function<void()> onReceive;
};

// BareListener: a handler without a parameter, on the same object as a Listener.
class BareListener : public engine::ComponentOf<BareListener> {
 public:
  static void Messages(engine::MessageTable& table) {
    table.Add<&BareListener::Received>(ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
  }
  void Received() { journal.push_back("bare"); }
};

// The centre is fetched by a member initialiser, which runs after the engine base is constructed
// and before the constructor body empties the journal.
class NotificationCenterTest : public engine::EngineTest {
 protected:
  NotificationCenterTest() { journal.clear(); }

  // The object and the label get the same text, so a listener used as sender shows up in the
  // journal under its label.
  Listener* MakeListener(const std::string& label) {
    auto* listener = engine::GameObject::Create(label)->AddComponent<Listener>();
    listener->label = label;
    return listener;
  }
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  std::string_view show = ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW;
};

TEST_F(NotificationCenterTest, CallbacksRunFirstThenObserversInRegistrationOrder) {
  Listener* b = MakeListener("b");
  Listener* a = MakeListener("a");
  // This component is never registered itself. It hears the post because the message goes to the
  // whole object of the registered listener, so "bare" follows "a".
  a->gameObject()->AddComponent<BareListener>();
  Listener* sender = MakeListener("poster");
  center->AddObserver(b, show);
  center->AddObserver(a, show, sender);  // the sender given here does not matter
  center->AddObserver(b, show);          // once is enough
  center->AddObserver(show, [] { journal.push_back("callback"); });
  // A lambda that takes the parameter fits only the second callback overload. A post made through
  // a sender hands it an empty value, hence "callback with nothing" below.
  center->AddObserver(show, [](const std::any& parameter) {
    journal.push_back(std::string("callback with ") + (parameter.has_value() ? "value" : "nothing"));
  });

  center->PostNotification(sender, show);
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "callback with nothing", "b:ZorvResultPageShow<poster",
                                               "a:ZorvResultPageShow<poster", "bare"}));

  journal.clear();
  // With a name and a value but no sender this picks the callback-only overload, so "b" and "a"
  // stay silent although they are still registered.
  center->PostNotification(show, std::any(5));
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "callback with value"})) << "callbacks only";

  journal.clear();
  center->PostNotification(nullptr, "NobodyListens");
  center->PostNotification(nullptr, "");
  EXPECT_TRUE(journal.empty());
}

TEST_F(NotificationCenterTest, NamesSharedByBothTablesReachTheSameReceivers) {
  Listener* a = MakeListener("a");
  center->AddObserver(a, NotificationConstant::UI_SHOW_CLICK_EFFECT);
  // Registration uses the constant of one table and the post that of the other. Delivery matches
  // on text, so this holds only while both constants spell "ShowClickEffect".
  center->PostNotification(nullptr, ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ShowClickEffect"}));
}

TEST_F(NotificationCenterTest, DestroyedObserverIsSkippedAndTheRestStillReceive) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  Listener* c = MakeListener("c");
  for (Listener* l : {a, b, c}) center->AddObserver(l, show);
  // Destroys the object at once, so its registration is already stale when the post below walks
  // the list.
  engine::Object::DestroyImmediate(b->gameObject());
  center->PostNotification(nullptr, show);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ZorvResultPageShow", "c:ZorvResultPageShow"}));
  // A new object may take the gone one's memory; it must not inherit the registration.
  Listener* d = MakeListener("d");
  journal.clear();
  center->PostNotification(nullptr, show);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ZorvResultPageShow", "c:ZorvResultPageShow"}));
  (void)d;
}

TEST_F(NotificationCenterTest, ReceiversMayChangeTheListTheyAreDeliveredFrom) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  Listener* c = MakeListener("c");
  Listener* d = MakeListener("d");
  Listener* late = MakeListener("late");
  for (Listener* l : {a, b, c, d}) center->AddObserver(l, show);
  // Runs while the centre is walking a, b, c, d. After it the walk must skip c, go on to d, and
  // not reach the newly appended listener.
  b->onReceive = [&] {
    center->RemoveObserver(b, show);     // itself
    center->RemoveObserver(c, show);     // one not reached yet
    center->AddObserver(late, show);     // joins from the next post on
    center->AddObserver(a, show);        // already there: no second entry
    center->PostNotification(nullptr, NotificationConstant::UI_SHOW_CLICK_EFFECT);  // nested post
  };
  // Only d is registered for the nested name, so the inner post adds exactly one entry.
  center->AddObserver(d, NotificationConstant::UI_SHOW_CLICK_EFFECT);
  center->PostNotification(nullptr, show);
  // The nested entry of d stands before its outer one because the inner post finishes inside b's
  // handler, before the outer walk moves on.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ZorvResultPageShow", "b:ZorvResultPageShow", "d:ShowClickEffect",
                                               "d:ZorvResultPageShow"}));
  journal.clear();
  center->PostNotification(nullptr, show);
  // The removals of b and c last, and the late listener comes after d as the newest registration.
  // As b is no longer called, its handler does not change the list again.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ZorvResultPageShow", "d:ZorvResultPageShow",
                                               "late:ZorvResultPageShow"}));
}

TEST_F(NotificationCenterTest, CallbackSubscriptionsHaveIdsAndMayUnsubscribeThemselves) {
  std::uint64_t first = 0;
  // The lambda reads the id by reference, as it is assigned only when the subscription returns,
  // before any post. After removing itself the callback still uses its captures to subscribe
  // another, so it has to stay alive until it returns.
  first = center->AddObserver(show, [&] {
    journal.push_back("first");
    center->RemoveObserver(first);
    center->AddObserver(show, [] { journal.push_back("added"); });
  });
  const std::uint64_t second = center->AddObserver(show, [] { journal.push_back("second"); });
  EXPECT_GE(first, 999u);
  EXPECT_GE(second, 999u);
  EXPECT_NE(first, second);
  center->PostNotification(show, std::any());
  center->PostNotification(show, std::any());
  // The first post gives "first", "second"; the one added meanwhile waits. The second post gives
  // "second", "added", in subscription order.
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "second", "added"}));
  center->RemoveObserver(second);
  center->RemoveObserver(123456);  // unknown: nothing happens
  journal.clear();
  center->PostNotification(show, std::any());
  EXPECT_EQ(journal, (std::vector<std::string>{"added"}));
}

// Seeding with 5 twice gives the same starting state. If picking an id drew from one of the
// sampled streams, the values drawn after the 50 subscriptions would differ from the plain ones.
TEST_F(NotificationCenterTest, SubscribingLeavesTheRunsRandomAsItWas) {
  engine::Random::InitState(5);
  const std::vector<std::uint32_t> plain = DrawFromEveryStream();
  engine::Random::InitState(5);
  for (int i = 0; i < 50; ++i) center->RemoveObserver(center->AddObserver(show, [] {}));
  EXPECT_EQ(DrawFromEveryStream(), plain);
}

TEST_F(NotificationCenterTest, PostedCallbackTravelsUnderCallFunc) {
  Listener* a = MakeListener("a");
  center->AddObserver(a, show);
  bool called = false;
  class Caller : public engine::ComponentOf<Caller> {
   public:
    static void Messages(engine::MessageTable& table) { table.Add<&Caller::Show>(ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW); }
    void Show(Notification* notification) {
      // The lookup succeeds only for the exact stored type. The posting overload takes a
      // std::function<void()>, so the lambda has already been turned into that type when it is
      // stored.
      if (const auto* done = notification->Find<std::function<void()>>("callFunc")) (*done)();
    }
  };
  // The listener is the registered component, and this one receives as its neighbour on the same
  // object.
  a->gameObject()->AddComponent<Caller>();
  center->PostNotification(nullptr, show, [&called] { called = true; });
  EXPECT_TRUE(called);
}

// The centre lends its own notifications to posts and reuses them: a post made by a receiver
// must get one of its own, and the outer receivers must still see their name and data after it.
TEST_F(NotificationCenterTest, APostInsideAPostLeavesTheOuterNotificationAsItWas) {
  struct Wide {
    double values[8] = {1, 2, 3, 4, 5, 6, 7, 8};  // too big to be held in place
  };
  // Forty characters exceed the in-place buffer of the common standard libraries, so the text owns
  // heap memory that a careless reuse would lose or share.
  const std::string longText(40, 'x');
  std::vector<std::string> seen;
  class Reader : public engine::ComponentOf<Reader> {
   public:
    static void Messages(engine::MessageTable& table) {
      table.Add<&Reader::Read>(ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
      table.Add<&Reader::Read>(NotificationConstant::UI_SHOW_CLICK_EFFECT);
    }
    void Read(Notification* notification) {
      const int* count = notification->Find<int>("count");
      // Stops the recursion after one level: the inner post carries another name and a count of 2,
      // so reading it posts nothing further.
      if (notification->name == ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW && count != nullptr && *count == 1) {
        NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::UI_SHOW_CLICK_EFFECT,
                                                              NotificationData{{"count", 2}});
      }
      // These lookups come after the nested post on purpose: they read the outer notification once
      // the inner one has been lent and given back.
      const auto* at = notification->Find<engine::Vector3>("at");
      const auto* text = notification->Find<std::string>("text");
      const auto* wide = notification->Find<Wide>("wide");
      // Missing values are written as zeros, so leftovers from another post would show. A height
      // of 2.5 prints as "2.500000" and is cut to "2.5"; an absent one gives "0.0".
      seen->push_back(notification->name + " " + std::to_string(count != nullptr ? *count : 0) + " " +
                      std::to_string(at != nullptr ? at->y : 0.0f).substr(0, 3) + " " +
                      std::to_string(text != nullptr ? text->size() : 0) + " " +
                      std::to_string(wide != nullptr ? wide->values[7] : 0.0));
    }
    // A local class cannot use the enclosing function's variables, so the list is handed in
    // through this pointer, which must be set before the first post.
    std::vector<std::string>* seen = nullptr;
  };
  auto* reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
  reader->seen = &seen;
  center->AddObserver(reader, show);
  center->AddObserver(reader, NotificationConstant::UI_SHOW_CLICK_EFFECT);

  // The second round posts again after the first has given its notifications back, so it must
  // produce the same lines from reused ones.
  for (int round = 0; round < 2; ++round) {
    NotificationData data{{"count", 1}, {"at", engine::Vector3{0.0f, 2.5f, 0.0f}}, {"text", longText}};
    data.emplace("wide", Wide{});
    // The refused insert leaves the first value in place, which is why the outer line still shows
    // a count of 1.
    EXPECT_FALSE(data.emplace("count", 9)) << "a key is held once";
    const NotificationData copy = data;  // copies hold values of their own
    center->PostNotification(nullptr, show, copy);
  }
  const std::string outer = std::string(show) + " 1 2.5 40 8.000000";
  const std::string inner = std::string(NotificationConstant::UI_SHOW_CLICK_EFFECT) + " 2 0.0 0 0.000000";
  // The inner line comes first in each round, as the outer read writes its own only after the
  // nested post returns.
  EXPECT_EQ(seen, (std::vector<std::string>{inner, outer, inner, outer}));
  EXPECT_EQ(Notification().Find<int>("count"), nullptr);
}

TEST_F(NotificationCenterTest, ADataTableHoldsMoreEntriesThanItKeepsInPlace) {
  NotificationData data;
  static constexpr std::string_view kKeys[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"};
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(data.emplace(kKeys[i], i));
  NotificationData moved = std::move(data);
  // The table is passed as an lvalue, so it must still hold its nine entries afterwards; the size
  // check below confirms that.
  Notification notification(nullptr, "n", moved);
  ASSERT_EQ(moved.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const int* value = notification.Find<int>(kKeys[i]);
    ASSERT_NE(value, nullptr) << i;
    EXPECT_EQ(*value, i);
  }
  EXPECT_EQ(notification.Find<float>("k3"), nullptr) << "a value is found only as its own type";
}

TEST_F(NotificationCenterTest, EmptyNamesAreRefusedAndEachSceneHasItsOwnCentre) {
  Listener* a = MakeListener("a");
  center->AddObserver(a, "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Null name specified for notification in AddObserver."));
  // A listener that outlives the scene was registered with the scene's centre only.
  engine::Object::DontDestroyOnLoad(a->gameObject());
  // Registers with the first scene's centre. The object then survives the load, so silence later
  // shows that the registration ended, not that the listener did.
  center->AddObserver(a, show);

  engine::SceneManager::RegisterScene("SC_Next", [] {});
  // Asserted because the rest needs the new scene. From here on the fixture's own centre pointer
  // belongs to the scene that ended, so only the newly fetched one is used.
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Next"));
  NotificationCenter* next = NotificationCenter::DefaultCenter();
  EXPECT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject()->name(), "Default Notification Center");
  Listener* b = MakeListener("b");
  next->PostNotification(b, show);
  EXPECT_TRUE(journal.empty()) << "registrations end with their scene";
  EXPECT_EQ(NotificationCenter::DefaultCenter(), next);
  next->AddObserver(b, show);
  next->PostNotification(b, show);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:ZorvResultPageShow<b"})) << "the next scene registers anew";
}

// RoadWatcher: handles the road-deletion notice, as the road creator does.
class RoadWatcher : public engine::ComponentOf<RoadWatcher> {
 public:
  static void Messages(engine::MessageTable& table) {
    table.Add<&RoadWatcher::DeleteRoad>(NotificationConstant::INGAME_DELETE_ROAD);
  }
  void DeleteRoad() { journal.push_back("deleted"); }
};

// The checks are off in builds with NDEBUG; these tests switch them on and restore the setting.
class NotificationNameCheckTest : public NotificationCenterTest {
 protected:
  // The setting is shared by all centres, so the destructor has to put it back for the tests that
  // run later in the same process.
  NotificationNameCheckTest() { NotificationCenter::SetNameChecks(true); }
  ~NotificationNameCheckTest() override { NotificationCenter::SetNameChecks(wasOn_); }

  // ErrorsWith: the error lines that contain every fragment.
  std::size_t ErrorsWith(std::initializer_list<std::string_view> fragments) const {
    std::size_t count = 0;
    for (const engine::LogLine& line : log.lines()) {
      if (line.level != engine::LogLevel::Error) continue;
      // Adds 1 for a line that holds all fragments, in whatever order, and 0 otherwise. An empty
      // list would match every error line.
      count += std::all_of(fragments.begin(), fragments.end(),
                           [&](std::string_view fragment) { return line.text.find(fragment) != std::string::npos; });
    }
    return count;
  }

 private:
  // Initialised before the constructor body switches the checks on, so it holds the setting as it
  // was found.
  bool wasOn_ = NotificationCenter::NameChecks();
};

TEST_F(NotificationNameCheckTest, MisspeltOrUnhandledRegistrationsNameTheNameAndTheObserver) {
  auto* roads = engine::GameObject::Create("Road Creator")->AddComponent<RoadWatcher>();
  // The swapped letters break both rules at once, giving two separate errors: the name is in no
  // table, and no component on the object handles it.
  center->AddObserver(roads, "DeleteRaod");
  EXPECT_EQ(ErrorsWith({"\"DeleteRaod\"", "RoadWatcher on \"Road Creator\"", "no name table"}), 1u);
  EXPECT_EQ(ErrorsWith({"\"DeleteRaod\"", "RoadWatcher on \"Road Creator\"", "no component"}), 1u);

  log.Clear();
  center->AddObserver(roads, NotificationConstant::INGAME_PAUSE_GAME);  // in a table, but not handled
  EXPECT_EQ(ErrorsWith({"\"PauseGame\"", "RoadWatcher on \"Road Creator\"", "no component"}), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  log.Clear();
  center->AddObserver("DeleteRaod", [] {});
  EXPECT_EQ(ErrorsWith({"\"DeleteRaod\"", "callback", "no name table"}), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  // The registrations stand: a check reports, it does not refuse.
  center->PostNotification(nullptr, "DeleteRaod");
  // The single error is the one from the callback subscription above, since the log was cleared
  // just before it; the post adds none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "something is registered for it, so the post is not reported";
}

TEST_F(NotificationNameCheckTest, SoundRegistrationsAndPostsLogNothing) {
  Listener* a = MakeListener("a");
  a->gameObject()->AddComponent<RoadWatcher>();
  center->AddObserver(a, show);
  // The handler may sit on another component of the observer's object.
  center->AddObserver(a, NotificationConstant::INGAME_DELETE_ROAD);
  center->AddObserver(NotificationConstant::INGAME_PAUSE_GAME, [] {});
  center->PostNotification(nullptr, NotificationConstant::INGAME_DELETE_ROAD);
  center->PostNotification(nullptr, ZorVNotificationConstant::ZORV_ROAD_RETURN);  // nobody listens yet; some page may
  center->PostNotification(NotificationConstant::INGAME_PAUSE_GAME, std::any());
  // Only the road handler writes an entry: the listener has no handler for that name, and the
  // pause callback is empty.
  EXPECT_EQ(journal, (std::vector<std::string>{"deleted"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(NotificationNameCheckTest, AnUnreceivablePostIsReportedOncePerName) {
  Listener* poster = MakeListener("poster");
  center->PostNotification(poster, "DeleteRaod");
  center->PostNotification(poster, "DeleteRaod");
  center->PostNotification("DeleteRaod", std::any());
  center->PostNotification(nullptr, "NobodyListens");
  // Three posts of the misspelt name, one of them in the callback-only form, share one report. It
  // names the sender of the first.
  EXPECT_EQ(ErrorsWith({"\"DeleteRaod\"", "posted by", "Listener on \"poster\""}), 1u);
  EXPECT_EQ(ErrorsWith({"\"NobodyListens\""}), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(NotificationNameCheckTest, SwitchedOffNothingIsChecked) {
  // Overrides the fixture's setting. With the checks on, the calls below would log four errors:
  // two for the component, one for the callback and one for the post.
  NotificationCenter::SetNameChecks(false);
  auto* roads = engine::GameObject::Create("Road Creator")->AddComponent<RoadWatcher>();
  center->AddObserver(roads, "DeleteRaod");
  center->AddObserver("DeleteRaod", [] {});
  center->PostNotification(nullptr, "NobodyListens");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
