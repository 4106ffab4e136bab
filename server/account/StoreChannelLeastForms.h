// The least forms of the store channel's billing service and advertising manager, until the
// store-channel subsystem lands: what the launch asks of them (their start-up) and nothing more.
//
// Example:
//   ZorvBillingService::Init();
//   SDKADTotalManager::Init();
#pragma once

// ZorvBillingService: the shop's billing service (shop/ZorvBillingService.h); its start-up resets
// the gem purchase count and, once per process, loads the fee table and the pending purchases and
// starts the store channel's purchase manager.
#include "shop/ZorvBillingService.h"

// SDKADTotalManager: the ad bridge registers no callbacks; no interstitial is ever requested.
class SDKADTotalManager {
 public:
  static void Init() { isInited = true; }
  static inline bool isInited = false;
  static inline bool NeedQingQiuIntlAD = false;
};

// SDKADJust: the attribution bridge; its start-up and events do nothing in this build.
class SDKADJust {
 public:
  static void Init() { isInited = true; }
  static void LogEvent(const char* /*eventToken*/) {}
  // RecordADLTVLog: an advert's record and its event code.
  template <class Ad>
  static void RecordADLTVLog(const Ad& /*ad*/, const char* /*code*/) {}
  static inline bool isInited = false;
};
