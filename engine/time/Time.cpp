/*
 * Keeps one clock for the whole program, which the loop moves on and everyone else reads.
 * BeginFrame adds the frame time to the unscaled total and its scaled share to the scaled total.
 * The fixed clock then chases the scaled one: the loop calls BeginFixedStep until it returns false
 * and closes each granted step with EndFixedStep. Between those two calls deltaTime and
 * timeAsDouble answer from the fixed clock.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/WorldState.h"

namespace engine {
namespace {

struct Clock {
  double unscaledDelta = 0.0;
  double delta = 0.0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double fixedDelta = 0.02;
  double maximumDelta = 1.0 / 3.0;
  double scale = 1.0;
  int frameCount = 0;
  int stepsThisFrame = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

// Sums of doubles drift by a few ulps; a deadline this close counts as reached.
constexpr double kTolerance = 1e-9;

}  // namespace

float Time::deltaTime() {
  const Clock& c = TheClock();
  return static_cast<float>(c.inFixedStep ? c.fixedDelta : c.delta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(TheClock().unscaledDelta); }
float Time::timeScale() { return static_cast<float>(TheClock().scale); }

void Time::SetTimeScale(float scale) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused as well.
  if (!(scale >= 0.0f) || !std::isfinite(scale)) {
    Log::Error("Time.timeScale must be a finite value of 0 or more; got " + std::to_string(scale));
    return;
  }
  TheClock().scale = scale;
}

double Time::timeAsDouble() {
  const Clock& c = TheClock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTimeAsDouble() { return TheClock().unscaledTime; }
int Time::frameCount() { return TheClock().frameCount; }
float Time::fixedDeltaTime() { return static_cast<float>(TheClock().fixedDelta); }

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    Log::Error("Time.fixedDeltaTime must be more than 0; got " + std::to_string(seconds));
    return;
  }
  TheClock().fixedDelta = seconds;
}

double Time::fixedTimeAsDouble() { return TheClock().fixedTime; }
bool Time::inFixedTimeStep() { return TheClock().inFixedStep; }
float Time::maximumDeltaTime() { return static_cast<float>(TheClock().maximumDelta); }

void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.0f && std::isfinite(seconds)) TheClock().maximumDelta = seconds;
}

int Time::targetFrameRate() { return TheClock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheClock().targetFrameRate = framesPerSecond; }

void Time::BeginFrame(double unscaledSeconds) {
  Clock& c = TheClock();
  // A negative, NaN or infinite frame time becomes a frame of zero length, which still counts in
  // frameCount.
  if (!(unscaledSeconds >= 0.0) || !std::isfinite(unscaledSeconds)) unscaledSeconds = 0.0;
  ++c.frameCount;
  c.unscaledDelta = unscaledSeconds;
  // The scale is read once per frame, so a change made during a frame first shows in the next
  // delta.
  c.delta = unscaledSeconds * c.scale;
  c.unscaledTime += unscaledSeconds;
  c.time += c.delta;
  c.stepsThisFrame = 0;
}

void Time::RestartFixedSteps() {
  Clock& c = TheClock();
  // With time at 1.013 and the fixed clock at 1.0, the next 0.02 step falls at 1.033 instead of
  // 1.02.
  c.fixedTime = c.time;
}

bool Time::BeginFixedStep() {
  Clock& c = TheClock();
  // A step is due only when it fits whole: from 0.04 with a step of 0.02, time 0.05 grants none
  // and the 0.01 carries over.
  if (c.fixedTime + c.fixedDelta > c.time + kTolerance) return false;
  // The defaults give 0.333 / 0.02 = 16.7, rounded up to 17 steps a frame.
  const int maxSteps = static_cast<int>(std::ceil(c.maximumDelta / c.fixedDelta));
  if (c.stepsThisFrame >= maxSteps) {
    c.fixedTime = c.time;  // give up the backlog instead of stepping forever
    return false;
  }
  ++c.stepsThisFrame;
  c.fixedTime += c.fixedDelta;
  c.inFixedStep = true;
  return true;
}

void Time::EndFixedStep() { TheClock().inFixedStep = false; }

namespace detail {
void ResetTime() { TheClock() = Clock{}; }
}  // namespace detail

}  // namespace engine
