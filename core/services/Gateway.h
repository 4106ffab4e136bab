// Gateway: what a page asks of the game's gateway (the login's server information and the
// device): the screen class its layouts are placed by, the interstitial switch, the event
// window, whether a newer app exists, and the account pages' log-out and resync. The game's is
// the gateway component on "MgrCtrls" (services/net/GameGate.h); whether payment is allowed is
// the store's question (`Store::CanPay`).
//
// Example:
//   Gateway* gate = Factory()->GetGateway();
//   const bool sony = gate != nullptr && gate->GetResolutionType() == ResolutionType::SonyXperia1;
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "core/services/GateConfiguration.h"

// ResolutionType: the device's screen class, by its aspect and size.
enum class ResolutionType {
  iphone, iPad, iPX, Samsun, iPadPro, Gpad, PadProHeng, SonyXperia1, HuaWei, Other1, Other2, SBSamsun,
};

// ResolutionTypeName: "iphone", "iPad", ... as the enumeration names them ("Other1" for a value
// past the list).
constexpr std::string_view ResolutionTypeName(ResolutionType type) {
  constexpr std::string_view kNames[] = {"iphone", "iPad", "iPX", "Samsun", "iPadPro", "Gpad", "PadProHeng",
                                         "SonyXperia1", "HuaWei", "Other1", "Other2", "SBSamsun"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "Other1";
}

class Gateway : public GateConfiguration {
 public:
  // GetResolutionType: the device's screen class (worked out once from the screen).
  virtual ResolutionType GetResolutionType() = 0;
  // CanShowADsInstl: the server allows interstitial adverts (never without server information).
  virtual bool CanShowADsInstl() const = 0;
  // isUnlockHuodong: the configured event window is open.
  virtual bool isUnlockHuodong() const = 0;
  // isNewApp: the configuration announces a version newer than this build's.
  virtual bool isNewApp() const = 0;
  // syncUInfo: the account resync; its reply reloads the account and the launch scene, a failure
  // runs `FailCallBack`.
  virtual void syncUInfo(std::function<void()> FailCallBack) = 0;
  // SetLogInOldAccount: the next launch log-in takes up an account signed in by name.
  virtual void SetLogInOldAccount(bool oldAccount) = 0;
  // LogStatistics: the start-up step `status` for the launch's statistics.
  virtual void LogStatistics(int status) = 0;
  // CFLogOut: the account's log-out (back to the launch scene as a new device).
  virtual void CFLogOut() = 0;
  // GetCountryInPlayerSelfSet: the server line the player chose, else the one of the device's
  // country in "RegionServerDataConfig", else "America".
  virtual std::string GetCountryInPlayerSelfSet() = 0;
  // LaunchStep: one step of the launch's guide log (kept for the launch summary and sent).
  virtual void LaunchStep(std::string_view name, int status) = 0;
  // UrlDownServer: the gateway head the downloads are fetched below.
  virtual std::string UrlDownServer() const = 0;
};
