// The road follower's coin arcs: coins laid along the flight of simulated jumps.
#include <algorithm>
#include <string>

#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "level/road/Path.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

constexpr double kStep = 1.0 / 45.0;
constexpr float kCoinSpacing = 10.0f;
// At 45 steps a second this allows about 22 s of simulated flight. It ends a jump that gravity
// does not bring down, such as one upward with no heroine and so zero gravity.
constexpr int kMostSteps = 1000;
constexpr std::string_view kCoin = "Coin";

// The position is recorded before the pool is asked, so placed lists the coin point even when
// there is no pool or it hands back no object.
void PutCoin(engine::Vector3 at, std::vector<engine::Vector3>* placed) {
  if (placed != nullptr) placed->push_back(at);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (engine::GameObject* coin = pool != nullptr ? pool->GetObjectFromPool(kCoin) : nullptr) coin->transform()->SetPosition(at);
}

}  // namespace

std::optional<CoinSkipGenerationResult> RoadFollower::CreateSkipCoin(const CoinSkipGenerationResult& lastResult,
                                                                    int sectionCount, const std::vector<int>& flyPath,
                                                                    int skipIndex, std::vector<engine::Vector3>* placed) {
  simulatePathScript = lastResult.path;
  // An index of -1 starts at segment 1, which runs from waypoint 0 to waypoint 1; segment i ends
  // at waypoint i.
  simulateIndex = lastResult.index == -1 ? 1 : lastResult.index;
  simulateDuration = lastResult.duration;
  simulateTime = lastResult.time;
  const float stepSpeed = std::max(speed, 0.0f);
  // Every simulated segment is timed with the length of the first one measured.
  const auto segmentTime = [&]() {
    Path* path = simulatePathScript.Get();
    // A negative length means not measured yet. Once set, the member serves the later segments
    // too: 5 units at speed 24 give 0.208 s a segment.
    if (cachedPathSingleSectionLength < 0.0f && path != nullptr && simulateIndex >= 1 && simulateIndex < path->GetPathLength()) {
      cachedPathSingleSectionLength =
          engine::Vector3::Distance(path->GetPathElement(simulateIndex - 1), path->GetPathElement(simulateIndex));
    }
    return stepSpeed > 0.0f ? static_cast<double>(std::max(cachedPathSingleSectionLength, 0.0f)) / stepSpeed : 1000.0;
  };
  if (!(simulateTime > 0.0)) simulateTime = segmentTime();

  float h = Player::seaHeight;
  int steps = 1;
  // One step more; the steps of every jump of the call, landings included, share the limit.
  const auto tooLong = [&] {
    if (++steps < kMostSteps) return false;
    engine::Log::Error("Error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", this);
    return true;
  };
  const int jumps = std::max(sectionCount, 1);
  for (int k = 0; k < jumps; ++k) {
    const int entry = skipIndex + k;
    if (entry < 0 || entry >= static_cast<int>(flyPath.size())) {
      engine::Log::Error("coin arc: no jump speed at " + std::to_string(entry), this);
      return std::nullopt;
    }
    float v = static_cast<float>(flyPath[static_cast<std::size_t>(entry)]);
    const Player* heroine = Player::sharedPlayer();
    const float gravityStep = (heroine != nullptr ? heroine->gravity() : 0.0f) * static_cast<float>(kStep);
    float travelled = 0.0f;
    while (true) {
      // Walk on as the follower walks, onto the road after the next at the end of a path.
      simulateDuration += kStep;
      while (simulateDuration / simulateTime >= 1.0) {
        const double finished = simulateTime;
        ++simulateIndex;
        Path* path = simulatePathScript.Get();
        if (path == nullptr || simulateIndex >= path->GetPathLength()) {
          simulatePathScript = pathAhead;
          simulateIndex = 1;
          if (!simulatePathScript) {
            engine::Log::Error("coin arc: no road ahead to lay coins on", this);
            return std::nullopt;
          }
        }
        // The time left over carries into the next segment: 0.222 s spent on a 0.208 s segment
        // leaves 0.014 s, and the loop goes round again if that still fills the new one.
        simulateDuration -= finished;
        simulateTime = segmentTime();
      }
      // Speed changes before height, so a start of 20 under -40 rises by 19.11 / 45 = 0.425 in the
      // first step. h is not reset between jumps; the next one takes off from the landing height.
      v += gravityStep;
      h += v * static_cast<float>(kStep);

      Path* path = simulatePathScript.Get();
      const int i = simulateIndex;
      const float d = static_cast<float>(simulateDuration / simulateTime);
      const engine::Vector3 from = path->GetPathElement(i - 1);
      const engine::Vector3 to = path->GetPathElement(i);
      const engine::Vector3 point = from + (to - from) * d;
      engine::Vector3 up = path->GetNormalElement(2 * i - 1);
      engine::Vector3 direction = to - from;
      // Blending toward the next segment by d keeps the offset from jumping at a waypoint: at d =
      // 1 both values equal those the next segment starts with. The last segment has no successor
      // to read.
      if (i < path->GetPathLength() - 1) {
        up = engine::Vector3::Lerp(up, path->GetNormalElement(2 * i + 1), d);
        direction = engine::Vector3::Lerp(direction, path->GetPathElement(i + 1) - to, d);
      }
      const engine::Vector3 side = engine::Vector3::Cross(direction, up).normalized();
      const engine::Vector3 at = point + side * roadWidth + up * h;

      // The v < 0 test keeps the take-off, which also begins within 1 of the sea height, from
      // counting as a landing.
      if (v < 0.0f && h < Player::seaHeight + 1.0f) {
        PutCoin(at, placed);
        break;
      }
      travelled += stepSpeed * static_cast<float>(kStep);
      if (travelled >= kCoinSpacing) {
        PutCoin(at, placed);
        travelled = 0.0f;
      }
      if (tooLong()) return std::nullopt;
    }
    // Leaving before the count lets the last landing return its result rather than spend a step.
    if (k + 1 == jumps) break;
    if (tooLong()) return std::nullopt;
  }
  return CoinSkipGenerationResult{simulatePathScript, simulateIndex, simulateDuration, simulateTime};
}
