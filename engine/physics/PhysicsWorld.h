// Engine-internal: the colliders taking part in physics, their trigger contacts and the trigger
// step. Game code uses Physics.h and the collider components instead.
//
// Colliders join in OnEnable and leave in OnDisable (which also runs on deactivation and before
// destruction); leaving ends the collider's contacts with their exits at once. The world belongs
// to one engine world: after World::Reset the next use starts it afresh and hooks its step onto
// the loop's fixed step again.
//
// Example:
//   engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
//   for (Collider* collider : world.colliders()) { /* ... */ }
//   world.Step();                     // what the fixed-step hook runs
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "engine/time/Loop.h"

namespace engine {

class PhysicsWorld {
 public:
  // Current: the physics of the current engine world.
  static PhysicsWorld& Current();

  void Add(Collider* collider);
  // Remove: ends the collider's contacts, with their exits unless `quietly` (a collider freed
  // without its life cycle cannot take callbacks any more).
  void Remove(Collider* collider, bool quietly = false);
  // colliders: those taking part now; the order changes as colliders leave.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  // JoinOrder: orders colliders by when they joined, for results that must not depend on the
  // registry's order.
  static bool JoinOrder(const Collider* a, const Collider* b) { return a->serial_ < b->serial_; }
  // contactCount: pairs in contact after the last step, less those ended since.
  int contactCount() const;

  // Step: finds the overlapping pairs and delivers this step's exits, enters and stays.
  void Step();

  bool queriesHitTriggers = true;
  Vector3 gravity{0.0f, -9.81f, 0.0f};

 private:
  enum class Event { Enter, Stay, Exit };
  // A pair's two sides are told one after the other, and a callback on the first side may end
  // the pair: each side keeps whether it heard the enter, so that it hears an exit only then.
  struct Contact {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool enteredA = false;
    bool enteredB = false;
    // stay: the pair was there before this step.
    bool stay = false;
    bool alive = true;
    bool entering() const { return !enteredA && !enteredB; }
  };
  struct Leaving {
    Ref<Collider> a;
    Ref<Collider> b;
    bool owedA = false;
    bool owedB = false;
    bool pending = true;
  };

  void Clear();
  static std::uint64_t PairKey(const Collider* a, const Collider* b);
  // WasInContact: whether the pair of that key was in contact, not since ended, before this step.
  bool WasInContact(std::uint64_t key) const;
  // Exit: tells the sides that are owed it.
  void Exit(Ref<Collider> a, Ref<Collider> b, bool toA, bool toB);
  void DeliverTo(Event event, const Ref<Collider>& self, const Ref<Collider>& other);
  // CallbacksOf: the trigger callbacks that some behaviour of the collider's object defines (or
  // more), kept per registry place until a behaviour is attached anywhere: a run holds dozens of
  // pairs at rest whose objects hear none of their stays.
  std::uint8_t CallbacksOf(const Collider* collider);

  std::uint64_t generation_ = ~std::uint64_t{0};
  HookHandle hook_;
  std::vector<Collider*> colliders_;
  struct KeptCallbacks {
    std::uint64_t attached = ~std::uint64_t{0};
    std::uint8_t callbacks = 0;
  };
  // Side by side with colliders_.
  std::vector<KeptCallbacks> keptCallbacks_;
  std::uint32_t nextSerial_ = 1;

  // Step buffers, kept between steps so that a steady scene allocates nothing.
  std::vector<BroadPhaseProxy> proxies_;
  // Each registry place's shape at the last step, with the serial of the collider it was then,
  // and whether that collider's shape is the same now: a pair in contact whose two shapes stayed
  // put is in contact still, without the exact test (most volumes of a level never move).
  std::vector<WorldShape> lastShapes_;
  std::vector<std::uint32_t> lastSerials_;
  std::vector<unsigned char> unmoved_;
  BroadPhase broad_;
  std::vector<Contact> found_;
  std::vector<Contact> contacts_;
  std::vector<Contact> merged_;
  std::vector<Leaving> leaving_;
  // One list of receivers per nesting depth: a callback may cause further events.
  std::vector<std::vector<Ref<Behaviour>>> receivers_;
  int depth_ = 0;
};

}  // namespace engine
