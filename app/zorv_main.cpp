// The game's main job. For now: boot an empty scene headless, run 600 frames of 1/60 s and
// print one summary line.
#include <chrono>
#include <cstdio>

#include "engine/scene/SceneManager.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

int main() {
  constexpr int kFrames = 600;
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");

  const auto start = std::chrono::steady_clock::now();
  engine::Loop::Run(kFrames, kFrameSeconds);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;

  std::printf("zorv: scene '%s', %d frames of 1/60 s headless (%.2f s game time) in %.3f ms wall time\n",
              engine::SceneManager::GetActiveScene().name().c_str(), engine::Time::frameCount(),
              engine::Time::timeAsDouble(), wall.count());
  return 0;
}
