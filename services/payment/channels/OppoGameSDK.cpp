#include "services/payment/channels/OppoGameSDK.h"

#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/device/SimulatedChannelSdks.h"

namespace {

// ProxyCallback: the SDK's callback interface over one game callback.
class ProxyCallback : public SimulatedLGCallback {
 public:
  explicit ProxyCallback(std::shared_ptr<IoppoApiCallback> game) : game_(std::move(game)) {}
  void onSuccess(const SimulatedSdkResult* result) override {
    if (game_ && result != nullptr) game_->onSuccess(result->resultMsg);
  }
  void onFailure(const SimulatedSdkResult* result) override {
    if (game_ && result != nullptr) game_->onFailure(result->resultMsg, result->resultCode);
  }

 private:
  std::shared_ptr<IoppoApiCallback> game_;
};

void Call(std::string_view method, const std::shared_ptr<IoppoApiCallback>& callback) {
  SimulatedLGSDK::Call(method, std::make_shared<ProxyCallback>(callback));
}

}  // namespace

std::string OppoGameSDK::appSecret() {
  const char* value = std::getenv("ZORV_OPPO_APP_SECRET");
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(32, '0');
}

void OppoGameSDK::initialoppoSDK(const std::shared_ptr<IoppoApiCallback>& /*callback*/) {
  // No result comes back on this path.
  if (!isInite) SimulatedLGSDK::init(appSecret());
}

void OppoGameSDK::NormalLogin(const std::shared_ptr<IoppoLoginCallback>& callback) {
  if (!callback) {
    engine::Log::Error("ILGLoginCallback can't be null ");
    return;
  }
  Call("loginNormal", callback);
}

void OppoGameSDK::GetTokenAndSsoid(const std::shared_ptr<IoppoGetTokenAndSsoidCallback>& callback) { Call("doGetTokenAndSsoid", callback); }
void OppoGameSDK::GetUserInfo(const std::shared_ptr<IoppoGetUserInfoCallBack>& callback) { Call("doGetUserInfo", callback); }
void OppoGameSDK::Pay(const oppopayInfo& /*info*/, const std::shared_ptr<IoppoPayCallBack>& callback) { Call("doPay", callback); }
void OppoGameSDK::ReportUserGameInfoData(const ReportUserGameInfoParam& /*param*/,
                                         const std::shared_ptr<IoppoReportUserGameInfoDataCallBack>& callback) {
  Call("doReportUserGameInfoData", callback);
}
void OppoGameSDK::onExit(const std::shared_ptr<IoppoApiCallback>& callback) { Call("doReportUserGameInfoData", callback); }
void OppoGameSDK::GetVerifiedInfo(const std::shared_ptr<IoppoGetVerifiedCallback>& callback) { Call("doGetVerifiedInfo", callback); }
oppopayInfo OppoGameSDK::createTestPayInfo(int /*amount*/) { return oppopayInfo{}; }
