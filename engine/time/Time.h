// Time: the clock of the loop, scaled and unscaled.
//
// The loop advances the clock by the frame time it is given (`Loop::Step(seconds)`), so every
// figure here is deterministic in tests and headless runs; in the windowed game the frame time
// is the measured one. Scaled time is frame time x `timeScale` (any value from 0 up; 0 stops
// scaled time, fixed steps and scaled waits). Accumulated times are kept in double so that tiny
// scales still add up: at a time scale of 0.00001 a 0.00001 s wait lasts one real second.
// Inside FixedUpdate and the fixed-step hooks, `deltaTime` is the fixed step and `time` the
// fixed clock. `realtimeSinceStartup` is the sum of unscaled frame times since the last reset.
//
// Example:
//   position += speed * engine::Time::deltaTime();
//   engine::Time::SetTimeScale(0.25f);                       // slow motion
//   if (engine::Time::frameCount() % 45 == 0) RefreshList();
#pragma once

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  // SetTimeScale: negative or non-finite values are refused (logged) and the scale is kept.
  static void SetTimeScale(float scale);

  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble();
  static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTimeAsDouble()); }
  static double realtimeSinceStartupAsDouble() { return unscaledTimeAsDouble(); }
  // frameCount: frames begun since the last reset; 1 during the first frame.
  static int frameCount();

  static float fixedDeltaTime();
  // SetFixedDeltaTime: the fixed step in scaled seconds (default 0.02); values <= 0 are refused.
  static void SetFixedDeltaTime(float seconds);
  static double fixedTimeAsDouble();
  static bool inFixedTimeStep();
  // maximumDeltaTime: at most this much scaled time is caught up by fixed steps per frame
  // (default 1/3 s), so a long frame cannot start an endless chain of steps.
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  // targetFrameRate: what the windowed loop paces itself to (-1: as fast as it can). A loop
  // stepped by hand keeps its given frame time.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // RestartFixedSteps: the next fixed step falls one fixed step from now, whatever share of a
  // step earlier frames (and their time scales) left over.
  static void RestartFixedSteps();

  // Engine-internal: the loop drives the clock through these.
  static void BeginFrame(double unscaledSeconds);
  // BeginFixedStep: true and the fixed clock advanced when a fixed step is due this frame.
  static bool BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace engine
