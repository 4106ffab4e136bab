// The least forms of the store channel's billing service and advertising manager, until the
// store-channel subsystem lands: what the launch asks of them (their start-up) and nothing more.
//
// Example:
//   ZorvBillingService::Init();
//   SDKADTotalManager::Init();
#pragma once

// ZorvBillingService: resets the gem purchase count at each start-up; nothing can be bought.
class ZorvBillingService {
 public:
  static void Init() {
    gemPurchaseCount = 0;
    ++initCount;
  }
  static inline int gemPurchaseCount = 0;
  static inline int initCount = 0;
};

// SDKADTotalManager: the ad bridge registers no callbacks; no interstitial is ever requested.
class SDKADTotalManager {
 public:
  static void Init() { isInited = true; }
  static inline bool isInited = false;
  static inline bool NeedQingQiuIntlAD = false;
};
