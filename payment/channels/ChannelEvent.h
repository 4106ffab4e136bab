// ChannelEvent<Args...>: a class-wide event of a channel or advert bridge: a list of handlers in
// the order they were added. Raise calls every handler that was there when it began and then
// empties the list, so each request's subscribers run once; a handler added while the event is
// raised (even by a handler of that event) goes with the rest. Notify calls them and keeps them,
// for the events that stay subscribed. Raising an event with no handler does nothing.
//
// The bridges run on the main loop only, so the list is a plain list.
//
// Example:
//   static inline ChannelEvent<std::string> oppoLogInSuccessEvent;
//   const auto id = oppoLogInSuccessEvent.Add([](const std::string& message) { SignedIn(); });
//   oppoLogInSuccessEvent.Raise("ok");   // SignedIn once; the event holds nothing now
//   oppoLogInSuccessEvent.Remove(id);    // nothing left to remove
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class ChannelEvent {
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
  // Replace: `handler` in place of every handler.
  Id Replace(Handler handler) {
    handlers_.clear();
    return Add(std::move(handler));
  }
  void Raise(const Args&... args) {
    Call(args...);
    handlers_.clear();
  }
  void Notify(const Args&... args) { Call(args...); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  void Call(const Args&... args) {
    const std::vector<Entry> running = handlers_;
    for (const Entry& entry : running) {
      if (entry.handler) entry.handler(args...);
    }
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};
