#include "engine/scene/Behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> events;

// Records every callback as "<object>.<Callback>".
class Recorder : public ComponentOf<Recorder> {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (spawnDuringUpdate) {
      spawnDuringUpdate = false;
      GameObject::Create("late")->AddComponent<Recorder>();
    }
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  bool spawnDuringUpdate = false;

 private:
  void Note(const char* what) { events.push_back(name() + "." + what); }
};

class BehaviourTest : public EngineTest {
 protected:
  BehaviourTest() {
    events.clear();
    Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame keeps the traces short
  }
};

TEST_F(BehaviourTest, ObjectsMadeBeforeTheLoopAndDuringAFrameRunTheLifeCycleInOrder) {
  auto* first = GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Recorder>();
  EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  events.clear();

  first->spawnDuringUpdate = true;
  Step();
  EXPECT_THAT(events, ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                  "late.Awake", "late.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"));
  events.clear();

  // The object made during Update starts before its first update, in the next frame.
  Step();
  EXPECT_THAT(events, ElementsAre("late.Start", "a.FixedUpdate", "b.FixedUpdate", "late.FixedUpdate", "a.Update",
                                  "b.Update", "late.Update", "a.LateUpdate", "b.LateUpdate", "late.LateUpdate"));
}

TEST_F(BehaviourTest, InactiveObjectsWaitForActivationAndDisabledBehavioursSkipUpdates) {
  GameObject* object = GameObject::Create("a");
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(events.empty());

  object->SetActive(true);
  EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable"));
  events.clear();
  recorder->SetEnabled(false);
  Step();
  EXPECT_THAT(events, ElementsAre("a.OnDisable"));  // no Start while disabled
  events.clear();
  recorder->SetEnabled(true);
  Step();
  EXPECT_THAT(events, ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

// Switches an object on in its Start.
class Waker : public ComponentOf<Waker> {
 public:
  Ref<GameObject> sleeper;
  void Start() override {
    events.push_back(name() + ".Start");
    if (GameObject* object = sleeper.Get()) object->SetActive(true);
  }
};

// A behaviour that waited inactive for frames, switched on by a Start later in the same pass
// (its own place in the waiting list already passed), still starts before that frame's Update.
TEST_F(BehaviourTest, AWaitingBehaviourSwitchedOnInsideAnothersStartStartsBeforeTheUpdate) {
  GameObject* sleeper = GameObject::Create("w");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>();
  Step(3);
  auto* waker = GameObject::Create("s")->AddComponent<Waker>();
  waker->sleeper = sleeper;
  Step();
  EXPECT_THAT(events, ElementsAre("s.Start", "w.Awake", "w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"));
}

// Woken the other way round, waiting behaviours still start in the order they were attached.
TEST_F(BehaviourTest, WokenBehavioursStartInTheOrderTheyWereAttached) {
  GameObject* first = GameObject::Create("a");
  GameObject* second = GameObject::Create("b");
  for (GameObject* object : {first, second}) {
    object->SetActive(false);
    object->AddComponent<Recorder>();
  }
  Step(2);
  second->SetActive(true);
  first->SetActive(true);
  events.clear();
  Step();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "a.Start");
  EXPECT_EQ(events[1], "b.Start");
}

TEST_F(BehaviourTest, DeactivatingAParentDisablesTheSubtreeAndDestroyEndsWithOnDestroy) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  parent->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  events.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_THAT(events, ElementsAre("p.OnDisable", "c.OnDisable"));
  events.clear();

  parent->SetActive(true);
  Object::Destroy(parent);
  EXPECT_THAT(events, ElementsAre("p.OnEnable", "c.OnEnable"));
  events.clear();
  Step();
  // Still alive through the frame of the Destroy call, then disabled and destroyed, parents first.
  EXPECT_THAT(events, ElementsAre("p.Start", "c.Start", "p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                                  "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                  "c.OnDestroy"));
}

TEST_F(BehaviourTest, ApplicationPauseAndQuitReachActiveBehavioursOncePerChange) {
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<Recorder>();
  off->SetActive(false);
  events.clear();
  Loop::SetApplicationPaused(true);
  Loop::SetApplicationPaused(true);
  Loop::SetApplicationPaused(false);
  Loop::Quit();
  Loop::Quit();
  EXPECT_THAT(events, ElementsAre("a.Pause", "a.Resume", "a.Quit"));
  EXPECT_TRUE(Loop::quitRequested());
}

// The platform's quit and the loop's quit are one request: behaviours hear it once either way.
TEST_F(BehaviourTest, ApplicationQuitIsTheLoopsQuit) {
  GameObject::Create("a")->AddComponent<Recorder>();
  events.clear();
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  Loop::Quit();
  EXPECT_THAT(events, ElementsAre("a.Quit"));
  EXPECT_TRUE(Application::IsQuitRequested());
}

// Destroys its own object from inside a callback; the frame must go on safely.
class SelfDestroyer : public ComponentOf<SelfDestroyer> {
 public:
  bool immediate = false;
  int updates = 0;
  void Update() override {
    ++updates;
    if (immediate) {
      DestroyImmediate(gameObject());
      return;  // `this` is gone now
    }
    Destroy(gameObject());
  }
};

TEST_F(BehaviourTest, AnObjectThatDestroysItselfInsideACallbackLeavesTheOthersRunning) {
  auto* deferred = GameObject::Create("deferred")->AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> deferredRef = deferred;
  auto* now = GameObject::Create("now")->AddComponent<SelfDestroyer>();
  now->immediate = true;
  Ref<SelfDestroyer> nowRef = now;
  auto* witness = GameObject::Create("witness")->AddComponent<Recorder>();
  Ref<Recorder> witnessRef = witness;
  events.clear();

  Step();
  EXPECT_FALSE(deferredRef);
  EXPECT_FALSE(nowRef);
  ASSERT_TRUE(witnessRef);
  EXPECT_THAT(events, ElementsAre("witness.Start", "witness.FixedUpdate", "witness.Update", "witness.LateUpdate"));
  EXPECT_EQ(GameObject::Find("deferred"), nullptr);
  EXPECT_EQ(GameObject::Find("now"), nullptr);
  Step();
  EXPECT_EQ(events.size(), 7u);
}

// Destroys itself in Awake: AddComponent must survive it.
class DiesInAwake : public ComponentOf<DiesInAwake> {
 public:
  void Awake() override { DestroyImmediate(this); }
};

TEST_F(BehaviourTest, AComponentDestroyedInItsOwnAwakeIsGoneAndTheObjectStays) {
  GameObject* object = GameObject::Create("host");
  object->AddComponent<DiesInAwake>();
  EXPECT_EQ(object->GetComponent<DiesInAwake>(), nullptr);
  EXPECT_EQ(object->componentCount(), 1);
  Step();
}

// Classes that define some of the per-frame callbacks, in the ways a class can: the loop calls
// exactly those, and each still in creation order.
class UpdatesOnly : public ComponentOf<UpdatesOnly> {
 protected:
  void Update() override { events.push_back(name() + ".Update"); }
};
class LateOnly : public ComponentOf<LateOnly> {
 public:
  void LateUpdate() override { events.push_back(name() + ".LateUpdate"); }
};
// Keeps its base's Update and adds a private FixedUpdate.
class AlsoFixed : public ComponentOf<AlsoFixed, UpdatesOnly> {
 private:
  void FixedUpdate() override { events.push_back(name() + ".FixedUpdate"); }
};
// Derived without a ComponentOf of its own: what it adds is not known to its base.
class PlainlyDerived : public UpdatesOnly {
 public:
  void LateUpdate() override { events.push_back(name() + ".LateUpdate"); }
};
class StartsOnly : public ComponentOf<StartsOnly> {
 public:
  void Start() override { events.push_back(name() + ".Start"); }
  void OnTriggerExit(Collider* /*other*/) override {}
};

TEST_F(BehaviourTest, TheLoopCallsEachBehaviourForThePerFrameCallbacksItsClassDefines) {
  std::vector<Behaviour*> made = {
      GameObject::Create("a")->AddComponent<UpdatesOnly>(), GameObject::Create("b")->AddComponent<LateOnly>(),
      GameObject::Create("c")->AddComponent<AlsoFixed>(), GameObject::Create("d")->AddComponent<PlainlyDerived>(),
      GameObject::Create("e")->AddComponent<StartsOnly>(), GameObject::Create("f")->AddComponent<Recorder>()};
  std::vector<int> callbacks;
  for (const Behaviour* behaviour : made) callbacks.push_back(behaviour->definedCallbacks());
  EXPECT_THAT(callbacks, ElementsAre(kUpdateCallback, kLateUpdateCallback, kFixedUpdateCallback | kUpdateCallback,
                                     kAllCallbacks, kTriggerExitCallback,
                                     kFixedUpdateCallback | kUpdateCallback | kLateUpdateCallback));
  Step();
  events.clear();
  Step();
  EXPECT_THAT(events, ElementsAre("c.FixedUpdate", "f.FixedUpdate", "a.Update", "c.Update", "d.Update", "f.Update",
                                  "b.LateUpdate", "d.LateUpdate", "f.LateUpdate"));

  // The lists close up behind destroyed behaviours, and those made later join at the end.
  Object::Destroy(made[1]->gameObject());
  Object::DestroyImmediate(made[2]->gameObject());
  Step();
  GameObject::Create("g")->AddComponent<AlsoFixed>();
  Step();
  events.clear();
  Step();
  EXPECT_THAT(events, ElementsAre("f.FixedUpdate", "g.FixedUpdate", "a.Update", "d.Update", "f.Update", "g.Update",
                                  "d.LateUpdate", "f.LateUpdate"));
}

}  // namespace
}  // namespace engine
