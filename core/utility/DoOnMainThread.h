// DoOnMainThread: runs queued callbacks on the main loop, oldest first.
//
// Code that learns something outside a component's own callbacks (a reply handler, a
// finished download) puts the follow-up on `ExecuteOnMainThread`; a DoOnMainThread placed in
// the scene drains the queue every frame. A callback that queues another one has it run in the
// same frame. The queue has no lock: producers run on the main loop too.
//
// Example:
//   engine::GameObject::Create("MainThread")->AddComponent<DoOnMainThread>();
//   DoOnMainThread::ExecuteOnMainThread().push_back([] { RefreshRanking(); });
//   // the next Update of that component runs RefreshRanking
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Behaviour.h"

class DoOnMainThread : public engine::ComponentOf<DoOnMainThread> {
 public:
  // ExecuteOnMainThread: the shared queue, made on first use.
  static std::deque<std::function<void()>>& ExecuteOnMainThread();

  void Update() override;
};
