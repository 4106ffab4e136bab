#include "core/services/Adverts.h"

#include <utility>

#include "engine/log/Log.h"

namespace {

// NoAdverts: a program that composed no adverts: none finishes.
class NoAdverts : public Adverts {
 public:
  void ShowRewardedAd(std::function<void()>, std::function<void()> onFail, std::string_view) override {
    engine::Log::Info("Adverts::ShowRewardedAd: no adverts were composed; the advert fails");
    if (onFail) onFail();
  }
  void ShowInterstitial(std::function<void()>, std::function<void(const std::string&)> onFail, std::string_view) override {
    engine::Log::Info("Adverts::ShowInterstitial: no adverts were composed; the advert fails");
    if (onFail) onFail("");
  }
  float ADwaitTime() override { return 0.5f; }
  bool NeedQingQiuIntlAD() override { return due_; }
  void SetNeedQingQiuIntlAD(bool due) override { due_ = due; }

 private:
  bool due_ = false;
};

std::function<Adverts*()>& AdvertsSlot() {
  static std::function<Adverts*()> adverts;
  return adverts;
}

}  // namespace

Adverts& Adverts::Shared() {
  static NoAdverts none;
  Adverts* adverts = AdvertsSlot() ? AdvertsSlot()() : nullptr;
  return adverts != nullptr ? *adverts : none;
}

void Adverts::UseAdverts(std::function<Adverts*()> adverts) { AdvertsSlot() = std::move(adverts); }
