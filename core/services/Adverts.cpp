#include "core/services/Adverts.h"

#include <utility>

#include "core/NotConnected.h"

namespace {

// NoAdverts: a game without adverts: none finishes.
class NoAdverts : public Adverts {
 public:
  void ShowRewardedAd(std::function<void()>, std::function<void()> onFail) override {
    NotConnected("Adverts", "ShowRewardedAd", Awaited::Adverts);
    if (onFail) onFail();
  }
  float ADwaitTime() override { return 0.5f; }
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
