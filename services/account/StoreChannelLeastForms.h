// The least forms of the store channel's billing service and advertising manager, until the
// store-channel subsystem lands: what the launch asks of them (their start-up) and nothing more.
//
// Example:
//   ZorvBillingService::Init();
//   SDKADTotalManager::Init();
#pragma once

// ZorvBillingService: the shop's billing service (services/store/ZorvBillingService.h); its start-up resets
// the gem purchase count and, once per process, loads the fee table and the pending purchases and
// starts the store channel's purchase manager.
#include "services/store/ZorvBillingService.h"

// SDKADTotalManager: the advert dispatcher (services/payment/ads/SDKADTotalManager.h); its start-up makes
// its three subscriptions once a process.
#include "services/payment/ads/SDKADTotalManager.h"
