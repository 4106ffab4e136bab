// CallbackList: the handlers of one widget event, added and removed by handle.
//
// Handlers run in the order they were added. A handler may add or remove handlers (itself
// included) while the list runs: removed ones do not run any more, added ones run from the next
// call on. Copying a component copies its handlers.
//
// Example:
//   engine::CallbackList<> onClick;
//   int id = onClick.Add([] { Open(); });
//   onClick.Invoke();
//   onClick.Remove(id);
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;

  // Add: a handle for Remove; an empty handler is not added (handle 0).
  int Add(Handler handler) {
    if (!handler) return 0;
    const int id = nextId_++;
    entries_.push_back({id, std::move(handler)});
    return id;
  }
  // Set: this handler only.
  int Set(Handler handler) {
    Clear();
    return Add(std::move(handler));
  }
  bool Remove(int id) {
    for (Entry& e : entries_) {
      if (e.id == id && e.run) {
        e.run = nullptr;
        Compact();
        return true;
      }
    }
    return false;
  }
  void Clear() {
    for (Entry& e : entries_) e.run = nullptr;
    Compact();
  }
  bool empty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.run); });
  }

  void Invoke(Args... args) {
    ++running_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      if (!entries_[i].run) continue;
      // A copy: the handler may grow the list and move the entry it came from.
      const Handler run = entries_[i].run;
      run(args...);
    }
    --running_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Handler run;
  };
  void Compact() {
    if (running_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.run; });
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
  int running_ = 0;
};

}  // namespace engine
