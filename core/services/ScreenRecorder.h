// ScreenRecorder: the device's screen recorder as the run reaches it (the device bridge,
// IOSHelper in photo/, is above the run's floor); the composition root tells Shared() where it
// is. Asked before composition it logs and does nothing: a programming error, never a run that
// quietly records.
//
// Example:
//   ScreenRecorder::Shared().ContinueRec();   // the heroine resumes after a pause
#pragma once

#include <functional>

class ScreenRecorder {
 public:
  virtual ~ScreenRecorder() = default;
  static ScreenRecorder& Shared();
  static void Use(std::function<ScreenRecorder*()> recorder);

  // ContinueRec: a recording paused with the run goes on.
  virtual void ContinueRec() = 0;
};
