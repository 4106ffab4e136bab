// Adverts: the one way to adverts: every "watch an advert" offer and every interstitial asks here.
// The game's adverts are the advert dispatcher's (services/payment/ads/SDKADTotalManager), which picks the
// network by the server's order and plays on the device; the composition root tells the locator
// where they are (ZorvServiceFactory::GetAdverts). Without them (a test that composed less) no
// advert finishes, each with a log line.
//
// Example:
//   co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
//   Factory()->GetAdverts()->ShowRewardedAd([] { Grant(); }, [] { ShowFailed(); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Adverts {
 public:
  virtual ~Adverts() = default;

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
  // CanShowIntlAD: the advert bridge offers interstitials of its own (this channel's never does).
  virtual bool CanShowIntlAD() { return false; }
};

// LeastFormAdverts: the adverts of a game that composed none: none finishes.
class LeastFormAdverts : public Adverts {
 public:
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::string_view music) override;
  void ShowInterstitial(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail,
                        std::string_view music) override;
  float ADwaitTime() override { return 0.5f; }
  bool NeedQingQiuIntlAD() override { return due_; }
  void SetNeedQingQiuIntlAD(bool due) override { due_ = due; }

 private:
  bool due_ = false;
};
