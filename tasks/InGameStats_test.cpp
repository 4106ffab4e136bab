/*
 * Checks which amounts reach the task service, and in what order, by putting a recording service
 * in its place. The fixture swaps the service in and restores the previous creators afterwards;
 * each test then reports through InGameStats on a fresh heroine and compares the recorded pairs
 * with the expected ones.
 */
#include "tasks/InGameStats.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"

namespace {

// Reports: what reaches the task service, in order.
struct Reports : ITaskService {
  void OnKPIChanged(std::string_view targetType, int amount) override { seen.emplace_back(std::string(targetType), amount); }
  std::vector<std::pair<std::string, int>> seen;
};

class InGameStatsTest : public engine::EngineTest {
 protected:
  InGameStatsTest() {
    before = ServiceFactory::SetServiceCreators(std::nullopt);
    // Only the task service is replaced in this copy; the other creators stay as they were.
    ServiceFactoryCreators mine = *before;
    mine.taskService = [this] { return &reports; };
    ServiceFactory::SetServiceCreators(mine);
  }
  // The replaced creator captures this fixture, so it must be gone before the fixture is.
  ~InGameStatsTest() override { ServiceFactory::SetServiceCreators(before); }
  Reports reports;
  std::optional<ServiceFactoryCreators> before;
};

TEST_F(InGameStatsTest, DistanceAndScoreGoOnInWholeUnitsAboveOneAndTheRestAtOnce) {
  using Seen = std::vector<std::pair<std::string, int>>;
  const std::string meters(ITaskService::TARGET_TYPE_GAME_METERS);
  const std::string cliff(ITaskService::TARGET_TYPE_JUMP_CLIFF);
  struct Case {
    const char* what;
    std::string code;
    std::vector<float> deltas;
    Seen reported;
    float kept;
  };
  const Case cases[] = {
      {"0.6 and 0.6 give 1 and keep 0.2", meters, {0.6f, 0.6f}, {{meters, 1}}, 0.2f},
      {"exactly 1.0 waits for the next delta", meters, {1.0f}, {}, 1.0f},
      {"and the next delta hands it on", meters, {1.0f, 0.1f}, {{meters, 1}}, 0.1f},
      {"3.7 gives 3 and keeps 0.7", std::string(ITaskService::TARGET_TYPE_SCORE), {3.7f}, {{"0007", 3}}, 0.7f},
      {"another measure goes on at once", cliff, {1.0f}, {{cliff, 1}}, 0.0f},
      {"cut toward zero", cliff, {0.9f}, {{cliff, 0}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder is shared by the cases, so each starts by emptying it, and with a new heroine
    // whose sums are 0.
    reports.seen.clear();
    engine::GameObject* heroine = engine::GameObject::Create("Player");
    InGameStats* stats = InGameStats::Of(*heroine);
    EXPECT_EQ(InGameStats::Of(*heroine), stats) << "one accumulator per heroine";
    for (float delta : c.deltas) stats->UpdateStats(c.code, delta);
    EXPECT_EQ(reports.seen, c.reported);
    // The kept part is compared with a tolerance because 0.6 + 0.6 - 1 is not exactly 0.2 in
    // floats.
    EXPECT_NEAR(stats->Sum(c.code), c.kept, 1e-5f);
    engine::Object::DestroyImmediate(heroine);
  }
}

// The end of a run hands on the sums of the measures reported in it, in the order of their texts,
// and nothing for the measures whose places only waited.
TEST_F(InGameStatsTest, ResolveHandsOnOnlyTheMeasuresReported) {
  engine::GameObject* heroine = engine::GameObject::Create("Player");
  InGameStats* stats = InGameStats::Of(*heroine);
  const std::string meters(ITaskService::TARGET_TYPE_GAME_METERS);
  const std::string cliff(ITaskService::TARGET_TYPE_JUMP_CLIFF);
  // A distance of exactly 1.0 is not above 1 and stays in the sum, so Resolve sends 1 for it; the
  // other two were sent at once and leave 0.
  stats->UpdateStats(meters, 1.0f);
  stats->UpdateStats(cliff, 2.0f);
  stats->UpdateStats("no such measure", 1.0f);
  reports.seen.clear();
  stats->Resolve();
  std::vector<std::pair<std::string, int>> expected = {{meters, 1}, {cliff, 0}, {"no such measure", 0}};
  // Pairs compare by text first, which is the order Resolve walks in, whatever the constants'
  // texts are.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(reports.seen, expected);
  engine::Object::DestroyImmediate(heroine);
}

}  // namespace
