#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Current() {
  // Never freed: colliders may still leave while the process tears its objects down.
  static PhysicsWorld* const world = new PhysicsWorld();
  if (world->generation_ != World::generation()) {
    world->Clear();
    world->generation_ = World::generation();
    world->hook_ = Loop::AddHook(LoopPhase::FixedStep, [] { Current().Step(); });
  }
  return *world;
}

void PhysicsWorld::Clear() {
  // The reset has freed every object, so the colliders still listed here are gone.
  colliders_.clear();
  keptCallbacks_.clear();
  contacts_.clear();
  leaving_.clear();
  // Serials start again: a place's last shape must not pass for a new collider's.
  lastShapes_.clear();
  nextSerial_ = 1;
  queriesHitTriggers = true;
  gravity = {0.0f, -9.81f, 0.0f};
}

void PhysicsWorld::Add(Collider* collider) {
  if (collider->registryIndex_ >= 0) return;
  collider->registryIndex_ = static_cast<int>(colliders_.size());
  collider->serial_ = nextSerial_++;
  colliders_.push_back(collider);
  keptCallbacks_.emplace_back();
}

void PhysicsWorld::Reserve(std::size_t colliders, std::size_t contacts) {
  // Callbacks nest: a trigger's enter may switch off an object whose exits go out inside it.
  constexpr std::size_t kDepthsReserved = 8;
  constexpr std::size_t kReceiversPerEvent = 16;
  colliders_.reserve(colliders);
  keptCallbacks_.reserve(colliders);
  proxies_.reserve(colliders);
  lastShapes_.reserve(colliders);
  unmoved_.reserve(colliders);
  moved_.reserve(colliders);
  pairable_.reserve(colliders);
  broad_.Reserve(colliders, contacts);
  for (std::vector<Contact>* list : {&contacts_, &entering_, &merged_}) list->reserve(contacts);
  keptAt_.reserve(contacts);
  leaving_.reserve(contacts);
  if (receivers_.size() < kDepthsReserved) receivers_.resize(kDepthsReserved);
  for (std::vector<Ref<Behaviour>>& receivers : receivers_) receivers.reserve(kReceiversPerEvent);
}

void PhysicsWorld::Remove(Collider* collider, bool quietly) {
  const int index = collider->registryIndex_;
  if (index < 0 || index >= static_cast<int>(colliders_.size()) || colliders_[index] != collider) return;
  colliders_[index] = colliders_.back();
  colliders_[index]->registryIndex_ = index;
  colliders_.pop_back();
  keptCallbacks_[static_cast<std::size_t>(index)] = keptCallbacks_.back();
  keptCallbacks_.pop_back();
  collider->registryIndex_ = -1;

  // Exits go out one by one, and each may end more contacts: only flags change meanwhile, so
  // the lists keep their places.
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    Contact& contact = contacts_[i];
    if (!contact.alive || !(contact.a.Is(collider) || contact.b.Is(collider))) continue;
    contact.alive = false;
    if (!quietly) Exit(contact.a, contact.b, contact.enteredA, contact.enteredB);
  }
  for (std::size_t i = 0; i < leaving_.size(); ++i) {
    Leaving& leave = leaving_[i];
    if (!leave.pending || !(leave.a.Is(collider) || leave.b.Is(collider))) continue;
    leave.pending = false;
    if (!quietly) Exit(leave.a, leave.b, leave.owedA, leave.owedB);
  }
}

int PhysicsWorld::contactCount() const {
  return static_cast<int>(std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.alive; }));
}

std::uint64_t PhysicsWorld::PairKey(const Collider* a, const Collider* b) {
  return (static_cast<std::uint64_t>(std::min(a->serial_, b->serial_)) << 32) | std::max(a->serial_, b->serial_);
}

PhysicsWorld::Contact* PhysicsWorld::Kept(std::uint64_t key) {
  const auto at = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                   [](const Contact& contact, std::uint64_t k) { return contact.key < k; });
  return at != contacts_.end() && at->key == key ? &*at : nullptr;
}

PhysicsWorld::Contact* PhysicsWorld::KeptNear(std::uint64_t key, std::uint32_t ordinal) {
  // A volume that passed others shifts the numbers of the pairs after it, all by as much: the
  // shift of the last pair found is tried first.
  const std::uint32_t shifted = ordinal + static_cast<std::uint32_t>(shift_);
  for (const std::uint32_t number : {shifted, ordinal, ordinal + 1, ordinal - 1}) {
    if (number >= keptAt_.size()) continue;
    const std::size_t place = keptAt_[number];
    if (place >= contacts_.size() || contacts_[place].key != key) continue;
    shift_ = static_cast<std::int32_t>(number - ordinal);
    return &contacts_[place];
  }
  Contact* kept = Kept(key);
  if (kept != nullptr) shift_ = static_cast<std::int32_t>(kept->ordinal - ordinal);
  return kept;
}

void PhysicsWorld::Meet(Collider* a, Collider* b, std::uint64_t key, std::uint32_t ordinal, Contact* kept) {
  if (kept != nullptr) {
    kept->found = true;
    kept->ordinal = ordinal;
    return;
  }
  Contact contact;
  contact.key = key;
  contact.a = a;
  contact.b = b;
  contact.ordinal = ordinal;
  entering_.push_back(contact);
}

void PhysicsWorld::FindAllPairs() {
  shift_ = 0;
  keptAtStale_ = false;
  const std::vector<std::pair<int, int>>& pairs = broad_.FindPairs(proxies_);
  for (std::uint32_t ordinal = 0; ordinal < pairs.size(); ++ordinal) {
    const auto [i, j] = pairs[ordinal];
    Collider* a = colliders_[static_cast<std::size_t>(i)];
    Collider* b = colliders_[static_cast<std::size_t>(j)];
    // Two volumes of one object are parts of one body, not a meeting.
    if (a->gameObject() == b->gameObject()) continue;
    if (a->serial_ > b->serial_) std::swap(a, b);
    const std::uint64_t key = PairKey(a, b);
    Contact* kept = KeptNear(key, ordinal);
    // Nothing has moved since the pair was last found touching: it touches still.
    const bool bothStill = unmoved_[static_cast<std::size_t>(i)] != 0 && unmoved_[static_cast<std::size_t>(j)] != 0;
    if (!(bothStill && kept != nullptr && kept->alive) && !a->worldShape().Overlaps(b->worldShape())) continue;
    Meet(a, b, key, ordinal, kept);
  }
}

void PhysicsWorld::FindPairsOfTheMoved() {
  // A pair of two volumes that kept their places, measures and trigger flags touches as it did at
  // the last step. A contact that is alive has both its volumes taking part.
  keptAtStale_ = true;
  const auto moved = [this](std::uint32_t serial) {
    for (const std::uint32_t i : moved_) {
      if (proxies_[i].id == serial) return true;
    }
    return false;
  };
  for (Contact& contact : contacts_) {
    if (contact.alive && !moved(static_cast<std::uint32_t>(contact.key >> 32)) &&
        !moved(static_cast<std::uint32_t>(contact.key))) {
      contact.found = true;
    }
  }
  // The others, each once: a moved volume against every volume but the moved ones before it.
  for (const std::uint32_t i : moved_) {
    const BroadPhaseProxy& first = proxies_[i];
    if (pairable_[i] == 0) continue;
    for (std::size_t j = 0; j < proxies_.size(); ++j) {
      const BroadPhaseProxy& second = proxies_[j];
      // Without branches: most volumes are far off, and which ones is hard to guess.
      const Bounds& x = first.bounds;
      const Bounds& y = second.bounds;
      const bool touch = (first.isTrigger | second.isTrigger) & (x.min.x <= y.max.x) & (y.min.x <= x.max.x) &
                         (x.min.y <= y.max.y) & (y.min.y <= x.max.y) & (x.min.z <= y.max.z) & (y.min.z <= x.max.z);
      if (!touch) continue;
      if (j == i || (unmoved_[j] == 0 && j < i) || pairable_[j] == 0) continue;
      Collider* a = colliders_[i];
      Collider* b = colliders_[j];
      if (a->gameObject() == b->gameObject()) continue;
      if (a->serial_ > b->serial_) std::swap(a, b);
      if (!a->worldShape().Overlaps(b->worldShape())) continue;
      const std::uint64_t key = PairKey(a, b);
      Meet(a, b, key, 0, Kept(key));
    }
  }
}

void PhysicsWorld::Step() {
  const std::size_t count = colliders_.size();
  proxies_.resize(count);
  lastShapes_.resize(count);
  unmoved_.resize(count);
  pairable_.resize(count);
  moved_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const Collider* collider = colliders_[i];
    (void)collider->worldShape();
    proxies_[i] = {collider->shapeBounds_, collider->isTrigger(), collider->serial_};
    LastShape& last = lastShapes_[i];
    const LastShape now{collider->serial_, collider->shapeVersion_, collider->isTrigger()};
    unmoved_[i] = last.serial == now.serial && last.version == now.version && last.trigger == now.trigger ? 1 : 0;
    last = now;
    if (unmoved_[i] == 0) moved_.push_back(static_cast<std::uint32_t>(i));
    pairable_[i] = BroadPhase::Pairable(proxies_[i]) ? 1 : 0;
  }
  entering_.clear();
  if (moved_.size() <= kMostMovedForQueries) {
    FindPairsOfTheMoved();
  } else {
    FindAllPairs();
  }
  Settle();
  if (!keptAtStale_) {
    keptAt_.resize(broad_.pairCount());
    for (std::size_t i = 0; i < contacts_.size(); ++i) keptAt_[contacts_[i].ordinal] = static_cast<std::uint32_t>(i);
  }

  // Callbacks below may end pairs (only flags change then) and add colliders (which wait for the
  // next step), so the lists keep their places; entries are re-read after every callback.
  for (std::size_t i = 0; i < leaving_.size(); ++i) {
    if (!leaving_[i].pending) continue;
    leaving_[i].pending = false;
    Exit(leaving_[i].a, leaving_[i].b, leaving_[i].owedA, leaving_[i].owedB);
  }
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (!contacts_[i].alive || !contacts_[i].entering()) continue;
    contacts_[i].enteredA = true;
    const Ref<Collider> a = contacts_[i].a;
    const Ref<Collider> b = contacts_[i].b;
    DeliverTo(Event::Enter, a, b);
    if (!contacts_[i].alive) continue;
    contacts_[i].enteredB = true;
    DeliverTo(Event::Enter, b, a);
  }
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (!contacts_[i].alive || !contacts_[i].stay || !StayHeard(contacts_[i])) continue;
    const Ref<Collider> a = contacts_[i].a;
    const Ref<Collider> b = contacts_[i].b;
    DeliverTo(Event::Stay, a, b);
    if (contacts_[i].alive) DeliverTo(Event::Stay, b, a);
  }
}

void PhysicsWorld::Settle() {
  leaving_.clear();
  std::sort(entering_.begin(), entering_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
  // A kept pair found again stays, or enters afresh when it ended during the last step's events;
  // one not found parts.
  const auto keep = [this](Contact& contact) {
    if (!contact.found) {
      if (contact.alive) leaving_.push_back({contact.a, contact.b, contact.enteredA, contact.enteredB, true});
      return false;
    }
    contact.found = false;
    if (contact.alive) {
      contact.stay = true;
    } else {
      contact.alive = true;
      contact.stay = contact.enteredA = contact.enteredB = false;
    }
    return true;
  };
  if (entering_.empty()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
      if (!keep(contacts_[i])) continue;
      if (kept != i) contacts_[kept] = contacts_[i];
      ++kept;
    }
    contacts_.resize(kept);
    return;
  }
  merged_.clear();
  std::size_t next = 0;
  for (Contact& contact : contacts_) {
    while (next < entering_.size() && entering_[next].key < contact.key) merged_.push_back(entering_[next++]);
    if (keep(contact)) merged_.push_back(contact);
  }
  merged_.insert(merged_.end(), entering_.begin() + static_cast<std::ptrdiff_t>(next), entering_.end());
  contacts_.swap(merged_);
  // The two lists trade places: one capacity for both, or each would grow apart to the same peak
  // one rebuild after the other.
  merged_.reserve(contacts_.capacity());
}

bool PhysicsWorld::StayHeard(Contact& contact) {
  const std::uint64_t attached = detail::State().behavioursAttached;
  if (contact.listenersAt != attached) {
    const Collider* a = contact.a.Get();
    const Collider* b = contact.b.Get();
    const bool aHears = a != nullptr && (CallbacksOf(a) & kTriggerStayCallback) != 0;
    const bool bHears = b != nullptr && (CallbacksOf(b) & kTriggerStayCallback) != 0;
    contact.stayListeners = static_cast<std::uint8_t>((aHears ? 1 : 0) | (bHears ? 2 : 0));
    contact.listenersAt = attached;
  }
  return contact.stayListeners != 0;
}

void PhysicsWorld::Exit(Ref<Collider> a, Ref<Collider> b, bool toA, bool toB) {
  if (toA) DeliverTo(Event::Exit, a, b);
  if (toB) DeliverTo(Event::Exit, b, a);
}

std::uint8_t PhysicsWorld::CallbacksOf(const Collider* collider) {
  const std::uint64_t attached = detail::State().behavioursAttached;
  const int index = collider->registryIndex_;
  const bool listed = index >= 0 && index < static_cast<int>(colliders_.size()) && colliders_[static_cast<std::size_t>(index)] == collider;
  if (listed && keptCallbacks_[static_cast<std::size_t>(index)].attached == attached) {
    return keptCallbacks_[static_cast<std::size_t>(index)].callbacks;
  }
  // Behaviours removed since only make the summary larger than it need be, never smaller.
  std::uint8_t callbacks = kNoCallbacks;
  const GameObject* object = collider->gameObject();
  for (int i = 1; i < object->componentCount(); ++i) callbacks |= object->GetComponentAtIndex(i)->definedCallbacks();
  if (listed) keptCallbacks_[static_cast<std::size_t>(index)] = {attached, callbacks};
  return callbacks;
}

void PhysicsWorld::DeliverTo(Event event, const Ref<Collider>& self, const Ref<Collider>& other) {
  const Collider* receiver = self.Get();
  if (receiver == nullptr || !other) return;
  const std::size_t depth = static_cast<std::size_t>(depth_);
  if (receivers_.size() <= depth) receivers_.resize(depth + 1);
  // The receivers are fixed before the first call: a callback may add or destroy components.
  receivers_[depth].clear();
  // Component 0 is the transform. Only behaviours define callbacks, and only those whose class
  // defines this one are told (colliders are behaviours too, with empty trigger callbacks).
  const std::uint8_t callback = event == Event::Enter  ? kTriggerEnterCallback
                                : event == Event::Stay ? kTriggerStayCallback
                                                       : kTriggerExitCallback;
  if ((CallbacksOf(receiver) & callback) == 0) return;
  const GameObject* object = receiver->gameObject();
  for (int i = 1; i < object->componentCount(); ++i) {
    Component* component = object->GetComponentAtIndex(i);
    if ((component->definedCallbacks() & callback) != 0) receivers_[depth].emplace_back(static_cast<Behaviour*>(component));
  }
  ++depth_;
  // Indexed afresh each time: a nested delivery may grow receivers_ and move the inner lists.
  for (std::size_t i = 0; i < receivers_[depth].size(); ++i) {
    Collider* partner = other.Get();
    if (partner == nullptr) break;
    Behaviour* behaviour = receivers_[depth][i].Get();
    if (behaviour == nullptr) continue;
    switch (event) {
      case Event::Enter:
        behaviour->OnTriggerEnter(partner);
        break;
      case Event::Stay:
        behaviour->OnTriggerStay(partner);
        break;
      case Event::Exit:
        behaviour->OnTriggerExit(partner);
        break;
    }
  }
  --depth_;
}

}  // namespace engine
