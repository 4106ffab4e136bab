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

  // Reserve: room for that many colliders taking part at once and as many pairs in contact, with
  // the lists of a step and of its callbacks, so that a scene within it allocates nothing as its
  // colliders join, meet and part. Kept across world resets.
  void Reserve(std::size_t colliders, std::size_t contacts);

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
    // found: the pair touches at this step (set while the step looks for pairs), as the broad
    // phase's pair number `ordinal`.
    bool found = false;
    std::uint32_t ordinal = 0;
    // stayListeners: which sides (1 a, 2 b) have a behaviour that hears stays, as of the count
    // of attached behaviours `listenersAt`: most pairs at rest are heard by neither.
    std::uint8_t stayListeners = 0;
    std::uint64_t listenersAt = ~std::uint64_t{0};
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
  // Kept: the contact of that key from before this step, ended since or not; null when none.
  Contact* Kept(std::uint64_t key);
  // KeptNear: the same for the broad phase's pair of that number. It gives a still scene's pairs
  // in the same order step after step, so where the pair of about that number was kept is looked
  // at first.
  Contact* KeptNear(std::uint64_t key, std::uint32_t ordinal);
  // FindAllPairs: this step's touching pairs, through the broad phase.
  void FindAllPairs();
  // FindPairsOfTheMoved: the same when only a few volumes moved (most of a level never does):
  // the pairs of the others stay as they were, and the moved ones are tested against all.
  void FindPairsOfTheMoved();
  // Meet: the touching pair found, marked on its kept contact or entering.
  void Meet(Collider* a, Collider* b, std::uint64_t key, std::uint32_t ordinal, Contact* kept);
  // Settle: the contacts of this step in key order, from the kept ones found again and those
  // entering; the pairs that parted go to leaving_.
  void Settle();
  // StayHeard: whether either side of the live contact has a behaviour that hears stays.
  bool StayHeard(Contact& contact);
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
  // Each registry place's collider at the last step, by serial, with its shape's version and
  // trigger flag then, and whether that collider is unchanged now: a pair in contact whose two
  // volumes stayed put is in contact still, without the exact test (most volumes of a level
  // never move).
  struct LastShape {
    std::uint32_t serial = 0;
    std::uint32_t version = 0;
    bool trigger = false;
  };
  std::vector<LastShape> lastShapes_;
  std::vector<unsigned char> unmoved_;
  // moved_: the places of the others; up to this many are tested one by one against all.
  static constexpr std::size_t kMostMovedForQueries = 8;
  std::vector<std::uint32_t> moved_;
  // pairable_: whether each place's bounds are finite (see BroadPhase::Pairable).
  std::vector<unsigned char> pairable_;
  BroadPhase broad_;
  // contacts_: in key order, so that events go out in the order the pairs joined. A step finds
  // the kept ones again in place; only pairs that meet or part make it rebuild the list.
  std::vector<Contact> contacts_;
  std::vector<Contact> entering_;
  std::vector<Contact> merged_;
  // keptAt_: for each pair number of the last step through the broad phase, the place in
  // contacts_ of its contact; stale after a step without it.
  std::vector<std::uint32_t> keptAt_;
  bool keptAtStale_ = true;
  std::int32_t shift_ = 0;
  std::vector<Leaving> leaving_;
  // One list of receivers per nesting depth: a callback may cause further events.
  std::vector<std::vector<Ref<Behaviour>>> receivers_;
  int depth_ = 0;
};

}  // namespace engine
