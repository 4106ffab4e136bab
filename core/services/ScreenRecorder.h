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
  // Init: the recorder's state at the launch (once a process; asked again it does nothing).
  virtual void Init() = 0;

  // InstagramInstalled: the device's answer whether the photo-sharing app the share page offers
  // is installed. The gateway hears it with the device's package replies, before any share page
  // or recorder may stand, so the answer is kept here rather than on the recorder.
  static bool& InstagramInstalled();
};
