/*
 * Collects the parts of a sequence before it plays. Every adding method wraps its argument in a
 * SequenceItem and passes it to Add, which checks that the timeline is still open and the tween is
 * free, then takes the tween over by marking its record as nested. A refused part leaves the
 * sequence as it was, and the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using Kind = detail::SequenceItem::Kind;

// Negative, NaN and infinite times all become 0, so an Insert at -1 lands at the start.
double NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

detail::SequenceItem Item(Kind kind, double insertAt = 0.0, TweenCallback callback = nullptr) {
  detail::SequenceItem item;
  item.kind = kind;
  item.insertAt = insertAt;
  item.callback = std::move(callback);
  return item;
}

}  // namespace

Sequence Sequence::Create() { return TweenManager::Shared().CreateSequence(); }

Sequence& Sequence::Append(const TweenHandle& tween) {
  Add(Item(Kind::Append), &tween);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  Add(Item(Kind::Join), &tween);
  return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
  Add(Item(Kind::Insert, NonNegative(atTime)), &tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Add(Item(Kind::Interval, NonNegative(seconds)), nullptr);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (!callback) {
    Log::Warning("Sequence.AppendCallback: empty callback ignored");
    return *this;
  }
  Add(Item(Kind::Callback, 0.0, std::move(callback)), nullptr);
  return *this;
}

void Sequence::Add(detail::SequenceItem item, const TweenHandle* tween) {
  detail::TweenRecord* s = Live();
  if (!s) return;
  // The timeline of a sequence (and of every sequence around it) is fixed once it has started.
  for (const detail::TweenRecord* outer = s;; outer = &manager_->records_[outer->parent]) {
    // Checked at every level, because a longer inner sequence would also change the timeline of a
    // started outer one.
    if (outer->started) {
      Log::Warning("Sequence: parts cannot be added once the sequence has started");
      return;
    }
    // Comparing at each level catches indirect loops too: with B inside A, B.Append(A) meets A on
    // the way up. A is not nested itself, so the checks further down would let it through and the
    // parent links would form a ring.
    if (tween && outer == tween->Live()) {
      Log::Warning("Sequence: a sequence cannot contain itself");
      return;
    }
    if (!outer->nested) break;
  }
  if (tween) {
    detail::TweenRecord* part = tween->Live();
    // Record indexes mean something only within one manager, so a tween of another manager cannot
    // be linked.
    if (!part || tween->manager_ != manager_) {
      Log::Warning("Sequence: the tween to add is not active");
      return;
    }
    if (part->nested || part->started) {
      Log::Warning("Sequence: the tween to add has already started or is in a sequence");
      return;
    }
    part->nested = true;
    part->parent = index_;
    // A pause set before the tween was added does not carry over into the sequence.
    part->paused = false;
    item.child = tween->index_;
    manager_->dirty_ = true;
  }
  s->items.push_back(std::move(item));
  manager_->CompactIfIdle();
}

}  // namespace engine
