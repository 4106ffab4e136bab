#include "services/payment/channels/RealNameChannelChecks.h"

#include <memory>
#include <string>
#include <utility>

#include "services/account/ByteSDKManager.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/payment/channels/BSGSDKManager.h"
#include "services/payment/channels/HuaWeiSDKManager.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/channels/SDKvivoAccountManager.h"

namespace {

// RealNameOneAnswer: a channel's pair of one-shot answers for one query: the answer that comes
// takes the other outcome's handler away.
template <class Success, class Fail, class OnSuccess, class OnFail>
void RealNameOneAnswer(Success& success, Fail& fail, OnSuccess onSuccess, OnFail onFail) {
  auto failId = std::make_shared<typename Fail::Id>(0);
  const auto successId = success.Add([&fail, failId, onSuccess = std::move(onSuccess)](const auto&... args) {
    fail.Remove(*failId);
    onSuccess(args...);
  });
  *failId = fail.Add([&success, successId, onFail = std::move(onFail)](const auto&... args) {
    success.Remove(successId);
    onFail(args...);
  });
}

// RealNameAsk: the query of a channel whose answer carries no state: the state is read after it.
template <class Success, class Fail>
void RealNameAsk(Success& success, Fail& fail, bool (*verified)(), RealNameChecks::Answered answered,
                 RealNameChecks::Refused refused, void (*ask)()) {
  RealNameOneAnswer(
      success, fail,
      [verified, answered = std::move(answered)] {
        if (answered) answered(verified());
      },
      [refused = std::move(refused)](const auto&... reason) {
        std::string told;
        ((told = std::string(reason)), ...);
        if (refused) refused(told, 0);
      });
  ask();
}

}  // namespace

void RealNameChannelChecks::Ask(RealNameChannel channel, Answered answered, Refused refused) {
  switch (channel) {
    case RealNameChannel::Publisher: {
      ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
      RealNameOneAnswer(
          account->BytesRealNameVerifiedSuccessEvent, account->BytesRealNameVerifiedFailEvent,
          [answered = std::move(answered)] {
            if (answered) answered(true);
          },
          [refused = std::move(refused)](const std::string& message, int erronumber) {
            if (refused) refused(message, erronumber);
          });
      account->RealNameVerified();
      return;
    }
    case RealNameChannel::Xiaomi:
      return RealNameAsk(XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent, XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent,
                         &XiaoMiSDKManager::GetisRealNameVerifie, std::move(answered), std::move(refused),
                         &XiaoMiSDKManager::xiaomigetRealNameInfo);
    case RealNameChannel::Oppo:
      return RealNameAsk(SDKOppoAccountManager::oppoDeviceRealNameVerifiedSuccessEvent,
                         SDKOppoAccountManager::oppoDeviceRealNameVerifiedFailEvent, &SDKOppoAccountManager::GetisRealNameVerifie,
                         std::move(answered), std::move(refused), &SDKOppoAccountManager::GetVerifiedInfo);
    case RealNameChannel::Vivo:
      return RealNameAsk(SDKvivoAccountManager::vivoRealNameVerifiedSuccessEvent, SDKvivoAccountManager::vivoRealNameVerifiedFailEvent,
                         &SDKvivoAccountManager::GetisRealNameVerifie, std::move(answered), std::move(refused),
                         &SDKvivoAccountManager::vivogetRealNameInfo);
    case RealNameChannel::HuaWeiAccount:
      return RealNameAsk(HuaWeiSDKManager::HuaWeiGetRealNameInfoSuccessEvent, HuaWeiSDKManager::HuaWeiGetRealNameInfoFailEvent,
                         &HuaWeiSDKManager::GetisRealNameVerifie, std::move(answered), std::move(refused),
                         &HuaWeiSDKManager::getCertificationInfo);
    case RealNameChannel::HuaWeiDevice:
      return RealNameAsk(HuaWeiSDKManager::HuaWeiDeviceRealNameVerifiedSuccessEvent,
                         HuaWeiSDKManager::HuaWeiDeviceRealNameVerifiedFailEvent, &HuaWeiSDKManager::GetisRealNameVerifie,
                         std::move(answered), std::move(refused), &HuaWeiSDKManager::getCertificationIntent);
    case RealNameChannel::Bilibili:
      return RealNameAsk(BSGSDKManager::BilibiliRealNameVerifiedSuccessEvent, BSGSDKManager::BilibiliRealNameVerifiedFailEvent,
                         &BSGSDKManager::GetisRealNameVerifie, std::move(answered), std::move(refused),
                         &BSGSDKManager::CheckIsRealNameAuth);
  }
}

bool RealNameChannelChecks::IsVerified(RealNameChannel channel) {
  switch (channel) {
    case RealNameChannel::Publisher: return ByteSDKAccountManager::GetisRealNameVerifie();
    case RealNameChannel::Xiaomi: return XiaoMiSDKManager::GetisRealNameVerifie();
    case RealNameChannel::Oppo: return SDKOppoAccountManager::GetisRealNameVerifie();
    case RealNameChannel::Vivo: return SDKvivoAccountManager::GetisRealNameVerifie();
    case RealNameChannel::HuaWeiAccount:
    case RealNameChannel::HuaWeiDevice: return HuaWeiSDKManager::GetisRealNameVerifie();
    case RealNameChannel::Bilibili: return BSGSDKManager::GetisRealNameVerifie();
  }
  return false;
}

void RealNameChannelChecks::MarkMinorNoticeClosed() { ByteSDKManager::isNeedFangChenMi = true; }
