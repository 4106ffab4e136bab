// ChannelEvent<Args...>: a class-wide event of a channel or advert bridge, a OneShotEvent whose
// Raise also forgets a handler added while it runs (even by a handler of that event): each
// request's subscribers run once and nothing carries over to the next answer. Notify calls the
// handlers and keeps them, for the events that stay subscribed. Raising an event with no handler
// does nothing. The bridges run on the main loop only, so the list is a plain list.
//
// Example:
//   static inline ChannelEvent<std::string> oppoLogInSuccessEvent;
//   const auto id = oppoLogInSuccessEvent.Add([](const std::string& message) { SignedIn(); });
//   oppoLogInSuccessEvent.Raise("ok");   // SignedIn once; the event holds nothing now
//   oppoLogInSuccessEvent.Remove(id);    // nothing left to remove
#pragma once

#include <vector>

#include "services/account/OneShotEvent.h"

template <class... Args>
class ChannelEvent : public OneShotEvent<Args...> {
 public:
  void Raise(const Args&... args) {
    this->Fire(args...);
    this->Clear();
  }
  void Notify(const Args&... args) {
    const auto running = this->handlers_;
    for (const auto& entry : running) {
      if (entry.handler) entry.handler(args...);
    }
  }
};
