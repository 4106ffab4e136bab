// SimulatedAdvertDevice: the device's advert provider, standing where an advert network's SDK
// plays its videos. A network bridge asks it to play (rewarded or interstitial) and hears one
// answer: watched to the end, closed early, no advert to fill the request, or, when silent,
// nothing until a test releases it (the dispatcher's time-out then fails the request).
//
// Example:
//   SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
//   SimulatedAdvertDevice::Shared().Play("CSJ", false, [](bool watched, const std::string& why) {});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SimulatedAdvertDevice {
 public:
  enum class Answer { Watched, ClosedEarly, NoFill, Silent };
  using Done = std::function<void(bool watched, const std::string& message)>;

  static SimulatedAdvertDevice& Shared();

  // Play: `network` plays an advert; `done` hears its answer inside the call, or on Release when
  // the answer is Silent. A second silent request replaces the first, which never hears one.
  void Play(std::string_view network, bool interstitial, Done done);
  // Release: the held (silent) request hears `how`; nothing when none is held.
  void Release(Answer how);
  bool holding() const { return static_cast<bool>(held_); }
  // Reset: the switch back to watched, the log emptied, no request held.
  void Reset();

  Answer answer = Answer::Watched;
  // played: "<network> rewarded" or "<network> interstitial", one per request played.
  std::vector<std::string> played;

 private:
  static void Tell(const Done& done, Answer how);
  Done held_;
};
