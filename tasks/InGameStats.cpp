/*
 * Turns the fractional amounts reporters send during a run into the whole amounts the task service
 * counts. UpdateStats finds a report's entry through Place, a binary search over one vector sorted
 * by text, then either adds to its sum in UpdateType or passes it straight to Report. Resolve
 * walks the same vector and sends what the sums still hold. The searches depend on the sort done
 * in Awake, which Place keeps up when it inserts.
 */
#include "tasks/InGameStats.h"

#include <algorithm>
#include <cmath>

#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/TaskTargetTypes.h"
#include "engine/scene/GameObject.h"

namespace {

// kUnlistedRoom: measures a reporter names that no table lists.
constexpr std::size_t kUnlistedRoom = 4;

void Report(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

bool Accumulates(std::string_view targetType) {
  return targetType == ITaskService::TARGET_TYPE_GAME_METERS || targetType == ITaskService::TARGET_TYPE_SCORE;
}

}  // namespace

InGameStats* InGameStats::Of(engine::GameObject& heroine) {
  InGameStats* stats = heroine.GetComponent<InGameStats>();
  return stats != nullptr ? stats : heroine.AddComponent<InGameStats>();
}

void InGameStats::Awake() {
  // Running again must not list the codes twice or disturb sums already gathered.
  if (!stats.empty()) return;
  stats.reserve(TaskTargetTypes::All.size() + kUnlistedRoom);
  for (std::string_view code : TaskTargetTypes::All) stats.push_back({std::string(code)});
  std::sort(stats.begin(), stats.end(), [](const Measure& a, const Measure& b) { return a.targetType < b.targetType; });
}

// The reference points into the vector, so it holds only until a later Place inserts an entry.
InGameStats::Measure& InGameStats::Place(std::string_view targetType) {
  auto at = std::lower_bound(stats.begin(), stats.end(), targetType,
                             [](const Measure& measure, std::string_view text) { return measure.targetType < text; });
  if (at == stats.end() || at->targetType != targetType) at = stats.insert(at, Measure{std::string(targetType)});
  at->reported = true;
  return *at;
}

void InGameStats::UpdateStats(std::string_view targetType, float delta) {
  Place(targetType);
  if (Accumulates(targetType)) {
    UpdateType(targetType, 1, delta);
  } else {
    Report(targetType, static_cast<int>(delta));
  }
}

void InGameStats::UpdateType(std::string_view targetType, int count, float delta) {
  float& sum = Place(targetType).sum;
  sum += delta;
  if (sum > static_cast<float>(count)) {
    const float whole = std::trunc(sum);
    // The sum is settled before Report, so a report nested in that call cannot make this reference
    // stale while it is still needed.
    sum -= whole;
    Report(targetType, static_cast<int>(whole));
  }
}

void InGameStats::Resolve() {
  for (const Measure& measure : stats) {
    if (measure.reported) Report(measure.targetType, static_cast<int>(measure.sum));
  }
}

float InGameStats::Sum(std::string_view targetType) const {
  const auto at = std::lower_bound(stats.begin(), stats.end(), targetType,
                                   [](const Measure& measure, std::string_view text) { return measure.targetType < text; });
  return at != stats.end() && at->targetType == targetType ? at->sum : 0.0f;
}
