/*
 * Answers each advert request with a log line and an immediate onFail, called before the request
 * returns; the success callback is never run.
 */
#include "core/services/Adverts.h"

#include "engine/log/Log.h"

void LeastFormAdverts::ShowRewardedAd(std::function<void()>, std::function<void()> onFail, std::string_view) {
  engine::Log::Info("Adverts::ShowRewardedAd: no adverts were composed; the advert fails");
  // Calling an empty std::function throws, and onFail may be left out.
  if (onFail) onFail();
}

void LeastFormAdverts::ShowInterstitial(std::function<void()>, std::function<void(const std::string&)> onFail,
                                        std::string_view) {
  engine::Log::Info("Adverts::ShowInterstitial: no adverts were composed; the advert fails");
  if (onFail) onFail("");
}
