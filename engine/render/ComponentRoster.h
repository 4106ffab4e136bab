// ComponentRoster<T>: the live components of one kind, in the order they were made, for the
// engine systems that step or search them every frame (animators, particle systems, cameras).
//
// A component joins in its constructor and leaves in its destructor. Walks tolerate both during
// the walk: a component that leaves is skipped (its entry becomes a gap, closed once the outermost
// walk ends) and one that joins is first visited by the next walk. A walk allocates nothing.
//
// Example:
//   static engine::ComponentRoster<Animator> animators;
//   Animator::Animator() { animators.Add(this); }
//   Animator::~Animator() { animators.Remove(this); }
//   animators.ForEach([](Animator& animator) { animator.Advance(engine::Time::deltaTime()); });
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentRoster {
 public:
  void Add(T* item) { items_.push_back(item); }

  void Remove(T* item) {
    auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) return;
    if (walking_ > 0) {
      *found = nullptr;
      gaps_ = true;
    } else {
      items_.erase(found);
    }
  }

  // ForEach: calls `visit(T&)` on each member that was there when the walk began and is still
  // there when its turn comes.
  template <class Visit>
  void ForEach(Visit&& visit) {
    WalkScope scope(*this);
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = items_[i]) visit(*item);
    }
  }

  // FindIf: the first member for which `test(const T&)` holds, or null.
  template <class Test>
  T* FindIf(Test&& test) const {
    for (T* item : items_) {
      if (item != nullptr && test(*item)) return item;
    }
    return nullptr;
  }

  // items: the members in joining order; null entries are members that left during a walk.
  const std::vector<T*>& items() const { return items_; }

 private:
  struct WalkScope {
    explicit WalkScope(ComponentRoster& roster) : roster_(roster) { ++roster_.walking_; }
    ~WalkScope() {
      if (--roster_.walking_ == 0 && roster_.gaps_) {
        std::erase(roster_.items_, nullptr);
        roster_.gaps_ = false;
      }
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    ComponentRoster& roster_;
  };

  std::vector<T*> items_;
  int walking_ = 0;
  bool gaps_ = false;
};

}  // namespace engine
