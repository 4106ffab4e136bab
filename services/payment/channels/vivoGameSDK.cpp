#include "services/payment/channels/vivoGameSDK.h"

#include <cstdlib>

#include "services/payment/device/SimulatedChannelSdks.h"

namespace {

// Proxy: the plug-in's callback interfaces over the game's callbacks, forwarding each call.
class Proxy : public SimulatedVivoListener {
 public:
  std::shared_ptr<IvivoExitCallback> exit;
  std::shared_ptr<IvivoregisterAccountCallback> account;
  std::shared_ptr<IvivoRealNameInfoCallback> realName;
  std::shared_ptr<IvivoPayCallback> pay;
  std::shared_ptr<IvivoOrderResultEventHandler> order;
  std::shared_ptr<IvivoQueryOrderCallback> query;

  void onExitCancel() override { if (exit) exit->onExitCancel(); }
  void onExitConfirm() override { if (exit) exit->onExitConfirm(); }
  void onVivoAccountLogin(const std::string& name, const std::string& openId, const std::string& token) override {
    if (account) account->onVivoAccountLogin(name, openId, token);
  }
  void onVivoAccountLogout(int code) override { if (account) account->onVivoAccountLogout(code); }
  void onVivoAccountLoginCancel() override { if (account) account->onVivoAccountLoginCancel(); }
  void onGetRealNameInfoSucc(bool verified, int age) override { if (realName) realName->onGetRealNameInfoSucc(verified, age); }
  void onGetRealNameInfoFailed() override { if (realName) realName->onGetRealNameInfoFailed(); }
  void onPaySucc() override { if (pay) pay->onPaySucc(); }
  void onPaySFailed() override { if (pay) pay->onPaySFailed(); }
  void process(const OrderResultInfo& info) override { if (order) order->process(info); }
  void onResult(int code, const OrderResultInfo& info) override { if (query) query->onResult(code, info); }
};

template <class Member, class Callback>
std::shared_ptr<Proxy> Over(Member member, const std::shared_ptr<Callback>& callback) {
  auto proxy = std::make_shared<Proxy>();
  (*proxy).*member = callback;
  return proxy;
}

}  // namespace

std::string vivoGameSDK::appID() {
  const char* value = std::getenv("ZORV_VIVO_APP_ID");
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(32, '0');
}

void vivoGameSDK::initialvivoSDK() {
  if (!isInite) SimulatedVivoPlugin::Call("initialvivoSDK");
}
void vivoGameSDK::exitGame(const std::shared_ptr<IvivoExitCallback>& callback) {
  if (!isInite) SimulatedVivoPlugin::Call("exitGame", Over(&Proxy::exit, callback));
}
void vivoGameSDK::VivoregisterAccount(const std::shared_ptr<IvivoregisterAccountCallback>& callback) {
  SimulatedVivoPlugin::Call("registerAccountCallback", Over(&Proxy::account, callback));
}
void vivoGameSDK::login() { SimulatedVivoPlugin::Call("login"); }
void vivoGameSDK::reportRoleInfo(const VivoRoleInfo& /*role*/) { SimulatedVivoPlugin::Call("reportRoleInfo"); }
void vivoGameSDK::getRealNameInfo(const std::shared_ptr<IvivoRealNameInfoCallback>& callback) {
  SimulatedVivoPlugin::Call("getRealNameInfo", Over(&Proxy::realName, callback));
}
void vivoGameSDK::payV2(const VivoPayInfo& /*info*/, const std::shared_ptr<IvivoPayCallback>& callback) {
  SimulatedVivoPlugin::Call("payV2", Over(&Proxy::pay, callback));
}
void vivoGameSDK::payNowV2(const VivoPayInfo& /*info*/, const std::shared_ptr<IvivoPayCallback>& callback, int /*payType*/) {
  SimulatedVivoPlugin::Call("payV2", Over(&Proxy::pay, callback));
}
void vivoGameSDK::registerOrderResultEventHandler(const std::shared_ptr<IvivoOrderResultEventHandler>& handler) {
  SimulatedVivoPlugin::Call("registerOrderResultEventHandler", Over(&Proxy::order, handler));
}
void vivoGameSDK::queryOrderResult(const queryOrderInfo& /*query*/, const std::shared_ptr<IvivoQueryOrderCallback>& callback) {
  SimulatedVivoPlugin::Call("queryOrderResult", Over(&Proxy::query, callback));
}
void vivoGameSDK::sendCompleteOrderNotification(const OrderResultInfo& /*info*/) {
  SimulatedVivoPlugin::Call("sendCompleteOrderNotification");
}
