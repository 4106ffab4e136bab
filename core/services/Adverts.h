// Adverts: the one way to rewarded adverts: every "watch an advert" offer asks here. The game's
// adverts are the simulated device's (rewards/, RewardNeighbours::Device()) until an advert
// network lands; the composition root tells Shared() where they are. Without them (a program that
// composes nothing) no advert finishes, through NotConnected: a game without adverts.
//
// Example:
//   co_await engine::WaitForSeconds(Adverts::Shared().ADwaitTime());
//   Adverts::Shared().ShowRewardedAd([] { Grant(); }, [] { ShowFailed(); });
#pragma once

#include <functional>

class Adverts {
 public:
  virtual ~Adverts() = default;

  // Shared: the adverts the composition root named, or the least form.
  static Adverts& Shared();
  // UseAdverts: where Shared() finds the adverts (asked on every call); none puts the least form
  // back.
  static void UseAdverts(std::function<Adverts*()> adverts);

  // ShowRewardedAd: `onSuccess` only when the advert is watched to its end, else `onFail`.
  virtual void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail = {}) = 0;
  // ADwaitTime: the seconds an offer waits before it asks for the advert.
  virtual float ADwaitTime() = 0;
};
