/*
 * Steps a test scene to check the order in which queued callbacks run and the moment a
 * self-removing object disappears.
 */
#include "core/utility/DoOnMainThread.h"

#include <gtest/gtest.h>

#include <string>

#include "core/utility/AutoRemoveSelf.h"
#include "testing/EngineTest.h"

namespace {

class DoOnMainThreadTest : public engine::EngineTest {
 protected:
  // The queue is static and outlives a test, so leftovers that refer to a finished test's locals
  // must not reach the next one.
  ~DoOnMainThreadTest() override { DoOnMainThread::ExecuteOnMainThread().clear(); }
};

TEST_F(DoOnMainThreadTest, RunsInQueueOrderIncludingWorkQueuedByAQueuedCallback) {
  engine::GameObject::Create("Main")->AddComponent<DoOnMainThread>();
  std::string ran;
  auto& queue = DoOnMainThread::ExecuteOnMainThread();
  queue.push_back([&] {
    ran += "a";
    queue.push_back([&] { ran += "c"; });
  });
  // Queued before the first callback has run, so "b" stands ahead of the "c" which that callback
  // adds.
  queue.push_back([&] { ran += "b"; });
  Step();
  EXPECT_EQ(ran, "abc");
  EXPECT_TRUE(queue.empty());
}

TEST_F(DoOnMainThreadTest, AutoRemoveSelfTakesItsObjectTenSecondsAfterFirstActivation) {
  engine::GameObject* spark = engine::GameObject::Create("Spark");
  spark->AddComponent<AutoRemoveSelf>();
  const engine::Ref<engine::GameObject> ref(spark);
  Step(60 * 5);
  spark->SetActive(false);
  spark->SetActive(true);  // a second activation does not restart the clock
  // At 60 steps a second, 300 + 298 = 598 steps fall just short of ten seconds and four more pass
  // it; a restarted clock would keep the object alive.
  Step(60 * 5 - 2);
  EXPECT_TRUE(ref);
  Step(4);
  EXPECT_FALSE(ref);
}

}  // namespace
