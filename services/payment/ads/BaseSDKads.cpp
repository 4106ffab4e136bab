#include "services/payment/ads/BaseSDKads.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/payment/ads/SDKADTotalManager.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

BaseSDKads::Event BaseSDKads::StartPlayADCommondCBEvent;
BaseSDKads::Event BaseSDKads::SuccessPlayADCommondCBEvent;
BaseSDKads::Event BaseSDKads::FinishPlayADCommondCBEvent;

namespace {
constexpr std::string_view kBaseSDKadsInitRoutine = "InitAbsCallback";
}  // namespace

int BaseSDKads::Event::Add(std::function<void()> handler) {
  handlers_.emplace_back(++next_, std::move(handler));
  return next_;
}

void BaseSDKads::Event::Remove(int id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void BaseSDKads::Event::Raise() const {
  // A handler may subscribe or leave; the ones present when the event rose run.
  const auto handlers = handlers_;
  for (const auto& entry : handlers) entry.second();
}

engine::GameObject* BaseSDKads::gobjAD() {
  engine::GameObject* object = engine::GameObject::Find(AD_GOBJ_NAME);
  if (object == nullptr) {
    object = engine::GameObject::Create(std::string(AD_GOBJ_NAME));
    engine::Object::DontDestroyOnLoad(object);
  }
  return object;
}

void BaseSDKads::Init(float second) {
  if (isInited) return;
  isInited = true;
  if (second > 0.001f) {
    StopRoutine(kBaseSDKadsInitRoutine);
    StartRoutine(kBaseSDKadsInitRoutine, InitAfter(second));
    return;
  }
  InitAbsCallback();
}

engine::Routine BaseSDKads::InitAfter(float second) {
  co_await engine::WaitForSeconds(second);
  InitAbsCallback();
}

void BaseSDKads::showRewardedVideoAD(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::uint64_t token) {
  m_callFuncSuccess = std::move(callFuncSuccess);
  m_callFuncFail = std::move(callFuncFail);
  token_ = token;
  StartPlayADPlayADCommondCBEvent();
  if (SDKADTotalManager::GetNetWorkType() != NetWorkType::NoNetWork) {
    PlayRewardedVideoAD();
    return;
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
  StartRoutine(_DelayCBackMsg(token_, false, std::string(kNoNetwork)));
}

void BaseSDKads::showInterstitialVideoAD(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::uint64_t token) {
  m_callFuncSuccess = std::move(callFuncSuccess);
  m_callFuncFail = std::move(callFuncFail);
  token_ = token;
  if (SDKADTotalManager::GetNetWorkType() != NetWorkType::NoNetWork) {
    PlayInterstitialVideoAD();
    return;
  }
  StartRoutine(_DelayCBackMsg(token_, false, std::string(kNoNetwork)));
}

void BaseSDKads::PlayOnDevice(bool interstitial) {
  engine::Ref<BaseSDKads> self(this);
  const std::uint64_t token = token_;
  SimulatedAdvertDevice::Shared().Play(NetworkName(), interstitial, [self, token](bool watched, const std::string& msg) {
    // The answer of an earlier request, come after a later one was made, is that request's.
    if (self && self->token_ == token) self->_CBackMsg(watched, msg);
  });
}

void BaseSDKads::_CBackMsg(bool isSuccess, const std::string& msg) { StartRoutine(_DelayCBackMsg(token_, isSuccess, msg)); }

void BaseSDKads::Forget(std::uint64_t token) {
  if (token_ != token) return;
  m_callFuncSuccess = nullptr;
  m_callFuncFail = nullptr;
}

engine::Routine BaseSDKads::_DelayCBackMsg(std::uint64_t token, bool isSuccess, std::string msg) {
  co_await engine::NextFrame{};
  SDKADTotalManager* dispatcher = SDKADTotalManager::sharedInstance();
  if (!dispatcher->Claim(token)) {
    engine::Log::Info("SDKADManager: the answer to an advert request that is no longer open is dropped");
    co_return;
  }
  // Taken out first: an action may ask for the next advert, whose actions must stay.
  std::function<void()> success = std::exchange(m_callFuncSuccess, nullptr);
  FailAction fail = std::exchange(m_callFuncFail, nullptr);
  // The dispatcher holds the same failure; it has been answered here.
  dispatcher->NoNetWorkCallFuncFail = nullptr;
  if (isSuccess) {
    if (success) success();
    if (SuccessPlayADCommondCBEvent.HasSubscribers()) SuccessPlayADCommondCBEvent.Raise();
  } else if (fail) {
    engine::Log::Info("m_callFuncFail != null=====");
    fail(msg);
  }
  FinishPlayADCommondCBEventNew();
}

engine::Routine BaseSDKads::DelayedWatch() {
  MyButton::SetIsFreeze(true);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub != nullptr) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(5.0f * engine::Time::timeScale());
  if ((hub = ZorvCommonPopup::zorvCommonPopupInstance()) != nullptr) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
}
