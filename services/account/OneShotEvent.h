// OneShotEvent<Args...>: a channel bridge's class-wide event. Handlers are added before each
// request; when the event fires it calls them in the order they were added and then forgets
// them all, so one answer runs each handler once and a later answer finds none.
//
// A handler added while the event fires waits for the next firing. Remove takes one handler back
// by the id Add gave; Replace puts one handler in place of all (the pay flow owns its events).
//
// Example:
//   static inline OneShotEvent<> XiaoMiAccountLogInSuccessEvent;
//   const auto id = XiaoMiAccountLogInSuccessEvent.Add([] { SignedIn(); });
//   XiaoMiAccountLogInSuccessEvent.Fire();          // runs SignedIn once, then holds nothing
//   XiaoMiAccountLogInSuccessEvent.Remove(id);      // nothing left to remove
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class OneShotEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    const Id id = ++lastId_;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }
  void Remove(Id id) {
    std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
  }
  Id Replace(Handler handler) {
    handlers_.clear();
    return Add(std::move(handler));
  }
  void Fire(const Args&... args) {
    std::vector<Entry> running = std::exchange(handlers_, {});
    for (Entry& entry : running) {
      if (entry.handler) entry.handler(args...);
    }
  }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 protected:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> handlers_;

 private:
  Id lastId_ = 0;
};
