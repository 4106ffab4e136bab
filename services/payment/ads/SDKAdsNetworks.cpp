/*
 * Picks the CSJ bridge's app key and slot id by application channel on the first call and keeps
 * them in the object, so a later change of channel does not alter them.
 */
#include "services/payment/ads/SDKAdsNetworks.h"

#include "core/AppConstant.h"

// MZ has no case here and gets "5000000", though SLOTID gives it its own id.
const std::string& SDKADSCSJ::YOUR_APP_KEY() {
  if (appKey_.empty()) {
    switch (AppConstant::APPChannel) {
      case APPChannel::BYTEDANCE_IOS: appKey_ = "5000001"; break;
      case APPChannel::BYTEDANCE_AND: appKey_ = "5000002"; break;
      default: appKey_ = "5000000"; break;
    }
  }
  return appKey_;
}

const std::string& SDKADSCSJ::SLOTID() {
  if (slotId_.empty()) {
    switch (AppConstant::APPChannel) {
      case APPChannel::MZ: slotId_ = "900000001"; break;
      case APPChannel::SSJJ: slotId_ = "900000002"; break;
      case APPChannel::JL: slotId_ = "900000003"; break;
      case APPChannel::BD: slotId_ = "900000004"; break;
      case APPChannel::MT: slotId_ = "900000005"; break;
      case APPChannel::BYTEDANCE_IOS: slotId_ = "900000006"; break;
      default: slotId_ = "900000000"; break;
    }
  }
  return slotId_;
}
