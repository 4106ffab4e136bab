// SDKGameCenter: the platform game-centre sign-in, a component on the persistent manager object
// "MgrCtrls". This platform has no game centre: a sign-in runs its callback at once, and no
// game-centre account is present (m_isThird false). `uuid` is the device id the servers know
// this device by.
//
// Example:
//   SDKGameCenter::BasicInitInstance("MgrCtrls")->SignIn([] { SendLogin(); }, true);
#pragma once

#include <functional>
#include <string>

#include "core/BasicManager.h"

class SDKGameCenter : public BasicManager<SDKGameCenter> {
 public:
  using Callback = std::function<void()>;
  // kUuidKey: where the platform's settings store keeps the device id.
  static constexpr std::string_view kUuidKey = "K_SDK_UUID";

  // SignIn: with the default flag kept from the last call.
  void SignIn(Callback callback) { SignIn(std::move(callback), isGMDefault_); }
  // SignIn: keeps `isGMDefault`; true runs `callback` at once; false signs in to the platform's
  // game centre first, which this platform does not have, so the callback runs at once too.
  void SignIn(Callback callback, bool isGMDefault);
  void SignOut() { m_isThird = false; }
  // uuid: the settings store's device id, else the device's identifier, saved on first use.
  static std::string uuid();

  bool m_isThird = false;

 private:
  bool isGMDefault_ = false;
};
