// vivoGameSDK: a direct proxy to the vivo plug-in class (the simulated device's
// SimulatedVivoPlugin here), beside the bridge: each operation calls one of the class's methods
// with a proxy that forwards every callback unchanged to the game's callback (nothing without
// one). Init and exit are skipped while isInite is set, which nothing sets. No flow of the game
// calls it; `appID` is a placeholder setting.
//
// Example:
//   vivoGameSDK::VivoregisterAccount(std::make_shared<MyAccountCallback>());
//   vivoGameSDK::login();
#pragma once

#include <memory>
#include <string>

struct OrderResultInfo;
struct queryOrderInfo;
struct VivoPayInfo;
struct VivoRoleInfo;

class IvivoExitCallback {
 public:
  virtual ~IvivoExitCallback() = default;
  virtual void onExitCancel() = 0;
  virtual void onExitConfirm() = 0;
};
class IvivoregisterAccountCallback {
 public:
  virtual ~IvivoregisterAccountCallback() = default;
  virtual void onVivoAccountLogin(const std::string& name, const std::string& openId, const std::string& authToken) = 0;
  virtual void onVivoAccountLogout(int code) = 0;
  virtual void onVivoAccountLoginCancel() = 0;
};
class IvivoRealNameInfoCallback {
 public:
  virtual ~IvivoRealNameInfoCallback() = default;
  virtual void onGetRealNameInfoSucc(bool isRealName, int age) = 0;
  virtual void onGetRealNameInfoFailed() = 0;
};
class IvivoPayCallback {
 public:
  virtual ~IvivoPayCallback() = default;
  virtual void onPaySucc() = 0;
  virtual void onPaySFailed() = 0;
};
class IvivoOrderResultEventHandler {
 public:
  virtual ~IvivoOrderResultEventHandler() = default;
  virtual void process(const OrderResultInfo& info) = 0;
};
class IvivoQueryOrderCallback {
 public:
  virtual ~IvivoQueryOrderCallback() = default;
  virtual void onResult(int code, const OrderResultInfo& info) = 0;
};

class vivoGameSDK {
 public:
  // appID: the setting ZORV_VIVO_APP_ID (a placeholder when unset).
  static std::string appID();
  static inline bool isInite = false;

  static void initialvivoSDK();
  static void exitGame(const std::shared_ptr<IvivoExitCallback>& callback);
  static void VivoregisterAccount(const std::shared_ptr<IvivoregisterAccountCallback>& callback);
  static void login();
  static void reportRoleInfo(const VivoRoleInfo& role);
  static void getRealNameInfo(const std::shared_ptr<IvivoRealNameInfoCallback>& callback);
  static void payV2(const VivoPayInfo& info, const std::shared_ptr<IvivoPayCallback>& callback);
  static void payNowV2(const VivoPayInfo& info, const std::shared_ptr<IvivoPayCallback>& callback, int payType);
  static void registerOrderResultEventHandler(const std::shared_ptr<IvivoOrderResultEventHandler>& handler);
  static void queryOrderResult(const queryOrderInfo& query, const std::shared_ptr<IvivoQueryOrderCallback>& callback);
  static void sendCompleteOrderNotification(const OrderResultInfo& info);
};
