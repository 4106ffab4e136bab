// SimulatedShareDevice: the device's share service on the simulated device. It takes each
// "shareImg" command, records it, and on the plug-in's next frame reports the result by name on
// the persistent object "IOSHelper" (OnCBSavePhotoState with {"code":"success"}, or "fail" when
// the command names no file that exists). Switches: `fail` reports failure, `silent` reports
// nothing, `twice` reports the result two times.
//
// Example:
//   device.shareDevice.fail = true;     // the next shares are reported failed
//   std::size_t sent = device.shareDevice.commands.size();
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SimulatedShareDevice {
 public:
  bool fail = false;
  bool silent = false;
  bool twice = false;
  // commands: every "shareImg" command taken, as sent; answered: results reported.
  std::vector<std::string> commands;
  int answered = 0;

  // Take: records a "shareImg" command; its result is due on the next Deliver.
  void Take(std::string_view command);
  // Deliver: reports the due results (called once a frame by the plug-in).
  void Deliver();

 private:
  struct Due {
    int frame = 0;
    std::string reply;
  };
  std::vector<Due> due_;
};
