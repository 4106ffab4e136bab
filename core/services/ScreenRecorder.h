// ScreenRecorder: the device's screen recorder as the run reaches it (the device bridge,
// IOSHelper in photo/, is above the run's floor), through the locator
// (`Factory()->GetScreenRecorder()`), to which the composition root says where it stands.
//
// Example:
//   if (ScreenRecorder* recorder = Factory()->GetScreenRecorder()) recorder->ContinueRec();
#pragma once

class ScreenRecorder {
 public:
  virtual ~ScreenRecorder() = default;

  // ContinueRec: a recording paused with the run goes on.
  virtual void ContinueRec() = 0;
  // Init: the recorder's state at the launch (once a process; asked again it does nothing).
  virtual void Init() = 0;

  // InstagramInstalled: the device's answer whether the photo-sharing app the share page offers
  // is installed. The gateway hears it with the device's package replies, before any share page
  // or recorder may stand, so the answer is kept here rather than on the recorder.
  static bool& InstagramInstalled();
};
