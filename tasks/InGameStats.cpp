#include "tasks/InGameStats.h"

#include <cmath>

#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "engine/scene/GameObject.h"

namespace {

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

void InGameStats::UpdateStats(std::string_view targetType, float delta) {
  if (stats.find(targetType) == stats.end()) stats.emplace(std::string(targetType), 0.0f);
  if (Accumulates(targetType)) {
    UpdateType(targetType, 1, delta);
  } else {
    Report(targetType, static_cast<int>(delta));
  }
}

void InGameStats::UpdateType(std::string_view targetType, int count, float delta) {
  auto found = stats.find(targetType);
  if (found == stats.end()) found = stats.emplace(std::string(targetType), 0.0f).first;
  float& sum = found->second;
  sum += delta;
  if (sum > static_cast<float>(count)) {
    const float whole = std::trunc(sum);
    sum -= whole;
    Report(targetType, static_cast<int>(whole));
  }
}

void InGameStats::Resolve() {
  for (const auto& [targetType, sum] : stats) Report(targetType, static_cast<int>(sum));
}

float InGameStats::Sum(std::string_view targetType) const {
  const auto found = stats.find(targetType);
  return found != stats.end() ? found->second : 0.0f;
}
