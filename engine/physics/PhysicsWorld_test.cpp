#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

// Writes "<own object> <event> <other object>" for every trigger event it hears.
class Recorder : public ComponentOf<Recorder> {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(Recorder&, Collider*)> onEnter;
  std::function<void(Recorder&, Collider*)> onStay;

  void OnTriggerEnter(Collider* other) override {
    Note("enter", other);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay(Collider* other) override {
    Note("stay", other);
    if (onStay) onStay(*this, other);
  }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }

 private:
  void Note(const char* event, const Collider* other) {
    journal->push_back(gameObject()->name() + " " + event + " " + other->gameObject()->name());
  }
};

// Moves its object along world z at a steady speed.
class Runner : public ComponentOf<Runner> {
 public:
  float speed = 0.0f;
  void Update() override { transform()->Translate({0, 0, speed * Time::deltaTime()}, Space::World); }
};

class TriggerTest : public EngineTest {
 protected:
  // The world's end delivers exits too: it must come while the journal is still there.
  ~TriggerTest() override { World::Reset(); }

  template <class T = BoxCollider>
  T* Volume(const std::string& name, Vector3 position, bool trigger) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<Recorder>()->journal = &journal;
    T* collider = object->AddComponent<T>();
    collider->SetIsTrigger(trigger);
    return collider;
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
  std::vector<std::string> Without(const std::string& event) const {
    std::vector<std::string> kept;
    for (const std::string& line : journal) {
      if (line.find(" " + event + " ") == std::string::npos) kept.push_back(line);
    }
    return kept;
  }

  std::vector<std::string> journal;
};

TEST_F(TriggerTest, AVolumeMovingThroughATriggerEntersOnceStaysAndExitsOnce) {
  Volume("RoadTrigger", {0, 0, 10}, true)->SetSize({3.5f, 2, 1});
  GameObject* mover = GameObject::Create("Momo");
  mover->AddComponent<Runner>()->speed = 10.0f;
  SphereCollider* body = Volume<SphereCollider>("PlayerNoumenon", {}, false);
  body->transform()->SetParent(mover->transform(), false);

  // 1.5 s at 10 units per second: through the box (z 9.5 to 10.5, reached from 9 to 11) and on.
  Step(90);
  EXPECT_EQ(Without("stay"), (std::vector<std::string>{"RoadTrigger enter PlayerNoumenon",
                                                       "PlayerNoumenon enter RoadTrigger",
                                                       "RoadTrigger exit PlayerNoumenon",
                                                       "PlayerNoumenon exit RoadTrigger"}));
  // Inside for 0.2 s, 10 fixed steps of 0.02 s; the first of them is the enter.
  EXPECT_GE(Count("RoadTrigger stay PlayerNoumenon"), 8);
  EXPECT_LE(Count("RoadTrigger stay PlayerNoumenon"), 10);
  EXPECT_EQ(Count("RoadTrigger stay PlayerNoumenon"), Count("PlayerNoumenon stay RoadTrigger"));
  const auto firstStay = std::find(journal.begin(), journal.end(), "RoadTrigger stay PlayerNoumenon");
  const auto exit = std::find(journal.begin(), journal.end(), "RoadTrigger exit PlayerNoumenon");
  EXPECT_LT(firstStay - journal.begin(), exit - journal.begin());
  EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0);
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsRaiseEvents) {
  Volume("Wall", {0, 0, 0}, false);
  Volume("Rock", {0.5f, 0, 0}, false);
  Volume("Zone", {0, 0.5f, 0}, true)->gameObject()->AddComponent<BoxCollider>();  // solid part of itself
  Volume("Other zone", {0, 0, 0.5f}, true);
  Step(3);
  EXPECT_EQ(Count("Wall enter Rock"), 0);
  EXPECT_EQ(Count("Zone enter Zone"), 0);
  // One event per pair of colliders: both of Zone's volumes touch the other zone.
  EXPECT_EQ(Count("Zone enter Other zone"), 2);
  EXPECT_EQ(Count("Other zone enter Zone"), 2);
  EXPECT_EQ(Count("Zone enter Wall"), 1);
  EXPECT_EQ(Count("Rock enter Zone"), 1);
}

// Hears only the stays, as "<own object> stay only <other object>".
class StaysOnly : public ComponentOf<StaysOnly> {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnTriggerStay(Collider* other) override {
    journal->push_back(gameObject()->name() + " stay only " + other->gameObject()->name());
  }
};

// Each behaviour of an object hears the events its class defines, in the object's component
// order, whatever the others of the object define.
TEST_F(TriggerTest, EachBehaviourHearsTheTriggerEventsItsClassDefines) {
  BoxCollider* zone = Volume("Zone", {0, 0, 0}, true);
  zone->gameObject()->AddComponent<StaysOnly>()->journal = &journal;
  BoxCollider* ball = Volume("Ball", {0, 0, 0.5f}, false);
  Step(5);
  ball->transform()->SetPosition({0, 0, 10});
  Step(5);
  // One step's stays, as the first step after the enters told them.
  const std::vector<std::string> stays = {"Zone stay Ball", "Zone stay only Ball", "Ball stay Zone"};
  ASSERT_GE(journal.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 2),
            (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
  EXPECT_EQ(std::vector<std::string>(journal.begin() + 2, journal.begin() + 5), stays);
  EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
            (std::vector<std::string>{"Zone exit Ball", "Ball exit Zone"}));
  EXPECT_EQ(Count("Zone stay only Ball"), Count("Zone stay Ball"));
}

// An object that heard nothing of a resting pair hears its stays once it gains a behaviour that
// listens, whenever that comes.
TEST_F(TriggerTest, ABehaviourAddedDuringAContactHearsTheNextStays) {
  Volume("Zone", {0, 0, 0}, true);
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({0, 0, 0.5f});
  crate->AddComponent<BoxCollider>();
  Step(5);
  ASSERT_GE(Count("Zone stay Crate"), 2);
  crate->AddComponent<StaysOnly>()->journal = &journal;
  journal.clear();
  Step(3);
  EXPECT_GE(Count("Crate stay only Zone"), 1);
  EXPECT_EQ(Count("Crate stay only Zone"), Count("Zone stay Crate"));
}

// Every way a volume can stop taking part while inside a trigger gives exactly one exit to each
// side, at once, and nothing after it.
TEST_F(TriggerTest, AVolumeThatStopsTakingPartGivesItsExitToBothSides) {
  struct Case {
    const char* name;
    std::function<void(Collider* volume, Collider* trigger)> leave;
    bool atEndOfFrame;
  };
  const std::vector<Case> cases = {
      {"volume disabled", [](Collider* v, Collider*) { v->SetEnabled(false); }, false},
      {"volume deactivated", [](Collider* v, Collider*) { v->gameObject()->SetActive(false); }, false},
      {"volume's parent deactivated", [](Collider* v, Collider*) { v->transform()->parent()->gameObject()->SetActive(false); }, false},
      {"trigger deactivated", [](Collider*, Collider* t) { t->gameObject()->SetActive(false); }, false},
      {"volume destroyed", [](Collider* v, Collider*) { Object::Destroy(v->gameObject()); }, true},
      {"collider destroyed", [](Collider* v, Collider*) { Object::Destroy(v); }, true},
      {"trigger destroyed now", [](Collider*, Collider* t) { Object::DestroyImmediate(t->gameObject()); }, false},
  };
  for (const Case& c : cases) {
    World::Reset();
    journal.clear();
    Collider* trigger = Volume("Gate", {0, 0, 0}, true);
    GameObject* holder = GameObject::Create("Holder");
    Collider* volume = Volume<SphereCollider>("Body", {}, false);
    volume->transform()->SetParent(holder->transform(), false);
    Step(3);
    ASSERT_EQ(Count("Body enter Gate"), 1) << c.name;
    journal.clear();
    c.leave(volume, trigger);
    if (c.atEndOfFrame) {
      EXPECT_TRUE(journal.empty()) << c.name << ": the object lives until the end of the frame";
      Step(1);
    }
    EXPECT_EQ(Without("stay"), (std::vector<std::string>{"Gate exit Body", "Body exit Gate"})) << c.name;
    journal.clear();
    Step(5);
    EXPECT_TRUE(journal.empty()) << c.name;
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0) << c.name;
  }
}

// A pair at rest is kept in contact without the exact test: a volume that changes its own
// measures without moving must still be tested afresh, here a ball by a box's corner whose bounds
// still touch the box once it shrinks.
TEST_F(TriggerTest, APairAtRestEndsWhenAVolumeShrinksWithoutMoving) {
  Volume("Gate", {0, 0, 0}, true);
  auto* ball = Volume<SphereCollider>("Ball", {0.9f, 0.9f, 0}, false);
  ball->SetRadius(0.6f);  // the corner (0.5, 0.5, 0) is 0.57 away
  Step(5);
  ASSERT_GE(Count("Gate stay Ball"), 2);
  ball->SetRadius(0.5f);
  Step(3);
  EXPECT_EQ(Without("stay"), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate", "Gate exit Ball",
                                                       "Ball exit Gate"}));
  EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0);
}

TEST_F(TriggerTest, AVolumeSwitchedBackOnEntersAgain) {
  Volume("Gate", {0, 0, 0}, true);
  Collider* body = Volume<SphereCollider>("Body", {}, false);
  Step(3);
  body->SetEnabled(false);
  Step(3);
  body->SetEnabled(true);
  Step(3);
  EXPECT_EQ(Without("stay"), (std::vector<std::string>{"Gate enter Body", "Body enter Gate", "Gate exit Body",
                                                       "Body exit Gate", "Gate enter Body", "Body enter Gate"}));
}

// The trigger step against a plain model of it: every pair of volumes taking part, on different
// objects and with a trigger among them, tested exactly at each step; then the exits of the pairs
// that parted, the enters of those that met and the stays of those that stayed, each in the order
// the pairs' volumes joined (a volume switched back on joins anew); and a volume that stops taking
// part gives the exits of its pairs at once, in that order. Volumes cross each other, change their
// size or trigger flag in place, are switched off and on, made and destroyed, so that the kept
// sweep order, the kept contacts and the pairs at rest are all put to the test.
TEST_F(TriggerTest, EventsFollowTheTouchingPairsStepByStep) {
  enum Change : unsigned { kMove = 1, kResize = 2, kSwitch = 4, kComeAndGo = 8 };
  // moving: in 30, how often a volume moves at a step; when most move, the step sweeps them all.
  struct Case {
    const char* name;
    unsigned changes;
    int moving;
  };
  const std::vector<Case> cases = {
      {"a few crossing the others", kMove, 4},
      {"a crowd crossing each other", kMove, 27},
      {"resized or made a trigger in place", kResize, 0},
      {"switched off and on while moving", kSwitch | kMove, 6},
      {"made and destroyed while moving", kComeAndGo | kMove, 6},
      {"all of it", kMove | kResize | kSwitch | kComeAndGo, 10},
  };
  using Pair = std::pair<Collider*, Collider*>;
  const auto joined = [](const Pair& x, const Pair& y) {
    return x.first != y.first ? PhysicsWorld::JoinOrder(x.first, y.first) : PhysicsWorld::JoinOrder(x.second, y.second);
  };
  for (const Case& c : cases) {
    World::Reset();
    journal.clear();
    Random random(11);
    PhysicsWorld& world = PhysicsWorld::Current();
    struct Taking {
      Collider* collider;
      bool on;
    };
    std::vector<Taking> volumes;
    std::vector<Pair> touching;
    std::vector<std::string> expected;
    int made = 0;
    const auto say = [&](const Pair& pair, const char* event) {
      const std::string first = pair.first->gameObject()->name();
      const std::string second = pair.second->gameObject()->name();
      expected.push_back(first + " " + event + " " + second);
      expected.push_back(second + " " + event + " " + first);
    };
    const auto make = [&] {
      const Vector3 at{random.NextRange(0.0f, 8.0f), random.NextRange(0.0f, 0.6f), 0.0f};
      const bool trigger = random.NextRange(0, 2) == 0;
      const std::string name = "V" + std::to_string(made++);
      Collider* volume = random.NextRange(0, 2) == 0 ? static_cast<Collider*>(Volume<SphereCollider>(name, at, trigger))
                                                     : Volume(name, at, trigger);
      volumes.push_back({volume, true});
    };
    // stop: the exits the model owes for a volume that stops taking part.
    const auto stop = [&](Collider* volume) {
      for (const Pair& pair : touching) {
        if (pair.first == volume || pair.second == volume) say(pair, "exit");
      }
      std::erase_if(touching, [volume](const Pair& pair) { return pair.first == volume || pair.second == volume; });
    };
    for (int i = 0; i < 12; ++i) make();
    for (int step = 0; step < 150; ++step) {
      for (std::size_t i = 0; i < volumes.size(); ++i) {
        Collider* volume = volumes[i].collider;
        const int roll = random.NextRange(0, 30);
        if ((c.changes & kMove) != 0 && roll < c.moving) {
          Vector3 at = volume->transform()->position();
          at.x = std::clamp(at.x + random.NextRange(-0.7f, 0.7f), 0.0f, 8.0f);
          volume->transform()->SetPosition(at);
        } else if ((c.changes & kResize) != 0 && roll == 29) {
          volume->SetIsTrigger(!volume->isTrigger());
        } else if ((c.changes & kResize) != 0 && roll >= 27) {
          if (auto* ball = dynamic_cast<SphereCollider*>(volume)) {
            ball->SetRadius(random.NextRange(0.1f, 1.0f));
          } else {
            static_cast<BoxCollider*>(volume)->SetSize({random.NextRange(0.2f, 2.0f), 1.0f, 1.0f});
          }
        } else if ((c.changes & kSwitch) != 0 && roll == 26) {
          if (volumes[i].on) stop(volume);
          volumes[i].on = !volumes[i].on;
          volume->SetEnabled(volumes[i].on);
        } else if ((c.changes & kComeAndGo) != 0 && roll == 25) {
          if (volumes[i].on) stop(volume);
          Object::DestroyImmediate(volume->gameObject());
          volumes.erase(volumes.begin() + static_cast<std::ptrdiff_t>(i--));
        } else if ((c.changes & kComeAndGo) != 0 && roll == 24) {
          make();
        }
      }
      ASSERT_EQ(journal, expected) << c.name << ", before step " << step;
      journal.clear();
      expected.clear();

      world.Step();
      std::vector<Pair> now;
      for (const Taking& x : volumes) {
        for (const Taking& y : volumes) {
          if (!x.on || !y.on || !PhysicsWorld::JoinOrder(x.collider, y.collider)) continue;
          if (!(x.collider->isTrigger() || y.collider->isTrigger())) continue;
          if (x.collider->worldShape().Overlaps(y.collider->worldShape())) now.emplace_back(x.collider, y.collider);
        }
      }
      std::sort(now.begin(), now.end(), joined);
      const auto among = [&joined](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::binary_search(pairs.begin(), pairs.end(), pair, joined);
      };
      for (const Pair& pair : touching) {
        if (!among(now, pair)) say(pair, "exit");
      }
      for (const Pair& pair : now) {
        if (!among(touching, pair)) say(pair, "enter");
      }
      for (const Pair& pair : now) {
        if (among(touching, pair)) say(pair, "stay");
      }
      touching = now;
      ASSERT_EQ(journal, expected) << c.name << ", step " << step;
      EXPECT_EQ(world.contactCount(), static_cast<int>(touching.size())) << c.name << ", step " << step;
      journal.clear();
      expected.clear();
    }
  }
}

// A pickup that destroys what touches it, in the middle of the step's events: the other pairs of
// the step still get theirs, the destroyed ones end with an exit, and nothing touches freed objects.
TEST_F(TriggerTest, ACallbackMayDestroyTheOtherObjectOrItself) {
  Recorder* collector = Volume("Collector", {0, 0, 0}, true)->GetComponent<Recorder>();
  collector->onEnter = [](Recorder&, Collider* other) {
    if (other->name() == "Coin now") {
      Object::DestroyImmediate(other->gameObject());
    } else if (other->name() == "Coin later") {
      Object::Destroy(other->gameObject());
    }
  };
  Volume<SphereCollider>("Coin now", {0.2f, 0, 0}, false);
  Volume<SphereCollider>("Coin later", {-0.2f, 0, 0}, false);
  Volume<SphereCollider>("Bystander", {0, 0.2f, 0}, false);
  Recorder* bomb = Volume<SphereCollider>("Bomb", {0, -0.2f, 0}, true)->GetComponent<Recorder>();
  bomb->onStay = [](Recorder& self, Collider*) { Object::DestroyImmediate(self.gameObject()); };

  Step(10);
  for (const char* other : {"Coin now", "Coin later", "Bystander", "Bomb"}) {
    EXPECT_EQ(Count(std::string("Collector enter ") + other), 1) << other;
  }
  EXPECT_EQ(Count("Collector exit Coin now"), 1);
  EXPECT_EQ(Count("Collector exit Coin later"), 1);
  EXPECT_EQ(Count("Collector exit Bomb"), 1);
  EXPECT_EQ(Count("Collector exit Bystander"), 0);
  // Each side hears an exit only after its own enter: "Coin now" died while the collector heard
  // its enter, so it heard neither.
  for (const char* side : {"Coin now", "Coin later", "Bomb"}) {
    EXPECT_EQ(Count(std::string(side) + " enter Collector"), Count(std::string(side) + " exit Collector")) << side;
  }
  EXPECT_EQ(Count("Coin now enter Collector"), 0);
  EXPECT_EQ(Count("Bomb stay Collector"), 1);
  EXPECT_GE(Count("Collector stay Bystander"), 5);
  EXPECT_EQ(PhysicsWorld::Current().contactCount(), 1);
}

}  // namespace
}  // namespace engine
