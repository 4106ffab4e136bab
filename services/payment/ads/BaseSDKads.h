// BaseSDKads: the base of every advert network's bridge, a component on the persistent advert
// object "SDKADManager". A bridge keeps its latest request's two actions, checks the device's
// connection, asks its network to play, and reports through `_CBackMsg`, whose result routine
// delivers on the next frame: the success or the failure action (never both, once), then the
// class-wide success and finish events the dispatcher listens to. A result that is not the
// dispatcher's open request's (an earlier request, one the time-out already failed) is dropped.
//
// Example:
//   SDKADSCSJ::sharedInstance()->showRewardedVideoAD([] { Grant(); }, nullptr, token);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class BaseSDKads : public engine::ComponentOf<BaseSDKads> {
 public:
  using FailAction = std::function<void(const std::string&)>;

  static constexpr std::string_view AD_GOBJ_NAME = "SDKADManager";
  // kNoNetwork: the message of a request made without a connection.
  static constexpr std::string_view kNoNetwork = "没网络==";

  // Event: a class-wide multicast action without arguments.
  class Event {
   public:
    int Add(std::function<void()> handler);
    void Remove(int id);
    bool HasSubscribers() const { return !handlers_.empty(); }
    void Raise() const;

   private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 0;
  };
  static Event StartPlayADCommondCBEvent;
  static Event SuccessPlayADCommondCBEvent;
  static Event FinishPlayADCommondCBEvent;

  // gobjAD: the advert object, made persistent when first asked for.
  static engine::GameObject* gobjAD();

  // Init: once per bridge; above 0.001 s it schedules InitAbsCallback after `second` seconds.
  void Init(float second);
  // showRewardedVideoAD, showInterstitialVideoAD: a request on this bridge; `token` names it to
  // the dispatcher.
  void showRewardedVideoAD(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::uint64_t token);
  void showInterstitialVideoAD(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::uint64_t token);
  // _CBackMsg: the network's one answer to the latest request.
  void _CBackMsg(bool isSuccess, const std::string& msg);
  void StartPlayADPlayADCommondCBEvent() { StartPlayADCommondCBEvent.Raise(); }
  void FinishPlayADCommondCBEventNew() {
    if (FinishPlayADCommondCBEvent.HasSubscribers()) FinishPlayADCommondCBEvent.Raise();
  }
  // Forget: drops the request `token`'s actions (the dispatcher failed it by its time-out).
  void Forget(std::uint64_t token);
  static constexpr bool isMustInite = true;

  virtual void InitAbsCallback() {
    InitAbsCallback4RwdVideo();
    InitAbsCallback4Instl();
  }
  virtual void InitAbsCallback4RwdVideo() {}
  virtual void InitAbsCallback4Instl() {}
  // PlayRewardedVideoAD, PlayInterstitialVideoAD: end in exactly one _CBackMsg.
  virtual void PlayRewardedVideoAD() {}
  virtual void PlayInterstitialVideoAD() {}
  // NetworkName: the name in the server's network order.
  virtual std::string_view NetworkName() const { return {}; }

  bool isInited = false;
  std::function<void()> m_callFuncSuccess;
  FailAction m_callFuncFail;

 protected:
  // PlayOnDevice: the device's advert provider plays this network's advert.
  void PlayOnDevice(bool interstitial);
  // DelayedWatch: the delayed-watch wait (5 s of game time behind the spinner); nothing starts it.
  engine::Routine DelayedWatch();

 private:
  engine::Routine _DelayCBackMsg(std::uint64_t token, bool isSuccess, std::string msg);
  engine::Routine InitAfter(float second);
  std::uint64_t token_ = 0;
};

// Lookup: the bridge component T on the advert object, added when missing.
template <class T>
T* SharedAdsComponent() {
  engine::GameObject* object = BaseSDKads::gobjAD();
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}
