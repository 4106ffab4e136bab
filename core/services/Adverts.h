// Adverts: the one way to adverts: every "watch an advert" offer and every interstitial asks here.
// The game's adverts are the advert dispatcher's (payment/ads/SDKADTotalManager), which picks the
// network by the server's order and plays on the device; the composition root tells Shared()
// where they are. Without them (a program that composes nothing) no advert finishes, each with a
// log line.
//
// Example:
//   co_await engine::WaitForSeconds(Adverts::Shared().ADwaitTime());
//   Adverts::Shared().ShowRewardedAd([] { Grant(); }, [] { ShowFailed(); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Adverts {
 public:
  virtual ~Adverts() = default;

  // Shared: the adverts the composition root named, or the least form.
  static Adverts& Shared();
  // UseAdverts: where Shared() finds the adverts (asked on every call); none puts the least form
  // back.
  static void UseAdverts(std::function<Adverts*()> adverts);

  // ShowRewardedAd: `onSuccess` only when the advert is watched to its end, else `onFail`; never
  // both, and at most one of them. `music`: the track to resume afterwards (empty: the scene's).
  virtual void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail = {},
                              std::string_view music = {}) = 0;
  // ShowInterstitial: the same road for an interstitial; `onFail` hears why.
  virtual void ShowInterstitial(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail,
                                std::string_view music) = 0;
  // ADwaitTime: the seconds an offer waits before it asks for the advert.
  virtual float ADwaitTime() = 0;
  // NeedQingQiuIntlAD: an interstitial is due (a run started after the first guides, a retry).
  virtual bool NeedQingQiuIntlAD() = 0;
  virtual void SetNeedQingQiuIntlAD(bool due) = 0;
};
