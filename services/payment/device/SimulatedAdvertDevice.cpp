#include "services/payment/device/SimulatedAdvertDevice.h"

#include <utility>

SimulatedAdvertDevice& SimulatedAdvertDevice::Shared() {
  static SimulatedAdvertDevice device;
  return device;
}

void SimulatedAdvertDevice::Tell(const Done& done, Answer how) {
  if (!done) return;
  switch (how) {
    case Answer::Watched: done(true, ""); break;
    case Answer::ClosedEarly: done(false, "closed"); break;
    case Answer::NoFill: done(false, "no fill"); break;
    case Answer::Silent: break;
  }
}

void SimulatedAdvertDevice::Play(std::string_view network, bool interstitial, Done done) {
  played.push_back(std::string(network) + (interstitial ? " interstitial" : " rewarded"));
  if (answer == Answer::Silent) {
    held_ = std::move(done);
    return;
  }
  Tell(done, answer);
}

void SimulatedAdvertDevice::Release(Answer how) {
  if (how == Answer::Silent) return;
  Done done = std::exchange(held_, nullptr);
  Tell(done, how);
}

void SimulatedAdvertDevice::Reset() {
  answer = Answer::Watched;
  played.clear();
  held_ = nullptr;
}
