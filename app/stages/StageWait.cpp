/*
 * Steps the loop until a condition holds, testing it before each frame.
 */
#include "app/stages/StageWait.h"

#include "engine/time/Loop.h"

namespace StageWait {

bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  const long long frames = static_cast<long long>(limit.count()) * 60;
  for (long long stepped = 0; !done(); ++stepped) {
    // The default 120 s means 7200 frames; the clock is read here only after those.
    if (stepped >= frames && std::chrono::steady_clock::now() > end) return false;
    engine::Loop::Step(1.0f / 60.0f);
  }
  return true;
}

}  // namespace StageWait
