#include "core/utility/DoOnMainThread.h"

#include <utility>

std::deque<std::function<void()>>& DoOnMainThread::ExecuteOnMainThread() {
  static std::deque<std::function<void()>> queue;
  return queue;
}

void DoOnMainThread::Update() {
  auto& queue = ExecuteOnMainThread();
  while (!queue.empty()) {
    // Taken off before it runs, so a callback that queues more (or clears the queue) is safe.
    std::function<void()> callback = std::move(queue.front());
    queue.pop_front();
    if (callback) callback();
  }
}
