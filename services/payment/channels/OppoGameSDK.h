// OppoGameSDK: a direct proxy to the union login and pay SDK's class (the simulated device's
// SimulatedLGSDK here), beside the bridge: each operation calls one of the SDK's methods with a
// proxy that forwards the SDK's result to the game's callback (onSuccess with the result's
// message, onFailure with its code and message; nothing without a result or a callback). No flow
// of the game calls it. `appSecret` is a placeholder setting, never logged.
//
// Example:
//   OppoGameSDK::NormalLogin(std::make_shared<MyLoginCallback>());
#pragma once

#include <memory>
#include <string>

struct ReportUserGameInfoParam;
struct oppopayInfo;

// IoppoApiCallback: the shape of every callback interface of the proxy.
class IoppoApiCallback {
 public:
  virtual ~IoppoApiCallback() = default;
  virtual void onSuccess(const std::string& resultMsg) = 0;
  virtual void onFailure(const std::string& resultMessage, int resultCode) = 0;
};
using IoppoIniteCallback = IoppoApiCallback;
using IoppoLoginCallback = IoppoApiCallback;
using IoppoGetTokenAndSsoidCallback = IoppoApiCallback;
using IoppoGetUserInfoCallBack = IoppoApiCallback;
using IoppoPayCallBack = IoppoApiCallback;
using IoppoReportUserGameInfoDataCallBack = IoppoApiCallback;
using IoppoExitGameCallBack = IoppoApiCallback;
using IoppoGetVerifiedCallback = IoppoApiCallback;

class OppoGameSDK {
 public:
  // appSecret: the setting ZORV_OPPO_APP_SECRET (a placeholder when unset).
  static std::string appSecret();
  static inline bool isInite = false;

  static void initialoppoSDK(const std::shared_ptr<IoppoApiCallback>& callback);
  static void NormalLogin(const std::shared_ptr<IoppoLoginCallback>& callback);
  static void GetTokenAndSsoid(const std::shared_ptr<IoppoGetTokenAndSsoidCallback>& callback);
  static void GetUserInfo(const std::shared_ptr<IoppoGetUserInfoCallBack>& callback);
  static void Pay(const oppopayInfo& info, const std::shared_ptr<IoppoPayCallBack>& callback);
  static void ReportUserGameInfoData(const ReportUserGameInfoParam& param,
                                     const std::shared_ptr<IoppoReportUserGameInfoDataCallBack>& callback);
  // onExit: the SDK's role-report method, as the channel's own proxy calls it.
  static void onExit(const std::shared_ptr<IoppoApiCallback>& callback);
  static void GetVerifiedInfo(const std::shared_ptr<IoppoGetVerifiedCallback>& callback);
  static void IniteSuccessDo() { isInite = true; }
  static void IniteFailDo() { isInite = false; }
  static oppopayInfo createTestPayInfo(int amount);
};
