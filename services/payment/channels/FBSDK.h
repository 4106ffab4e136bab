// FBSDK: the Facebook SDK's component on the persistent manager object "MgrCtrls", and
// FBSDKHandle, the Facebook state flags. This channel build has no Facebook SDK: the start-up
// and the purchase report do nothing, and no player is ever signed in with it.
//
// Example:
//   FBSDK::shareInstance()->Init();
//   FBSDK::shareInstance()->LogPursher(0, "0", billingId);
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

class FBSDK : public engine::ComponentOf<FBSDK> {
 public:
  static FBSDK* shareInstance();
  void Init() {}
  void LogPursher(float /*currency_amount*/, std::string_view /*isoCode*/, std::string_view /*content_id*/) {}
};

struct FBSDKHandle {
  static inline bool isActivateFB = false;
  static inline bool isRecordOpenGame = false;
  // isInstalledFB: the Facebook application is on the device (the gateway's package query).
  static inline bool isInstalledFB = false;
  static bool IsLoggedIn() { return false; }
};
