// SDKADTotalManager: the one advert dispatcher, a component on the advert object "SDKADManager"
// and the game's adverts (core/services/Adverts.h). A request picks its network by name, or as
// the first of the server's order (rewarded or interstitial), and goes to that network's bridge
// (services/payment/ads/SDKAdsNetworks.h); while it plays every sound pauses; its result comes a frame
// later, never inside the call (only the server's "-1", adverts switched off, fails at once).
// A success runs the caller's action, then counts the view (statistics, task tree, battle pass,
// analytics), then resumes the music; a failure runs the caller's failure and resumes the music.
//
// Each request has its own token: it ends in exactly one of its actions; a later request makes
// an earlier one's result count for nothing; a request no network answers within
// `answerTimeoutSeconds` (real time) fails, resumes the music and lifts the buttons' freeze.
//
// Example:
//   SDKADTotalManager::sharedInstance()->ShowAd([] { Grant(); }, nullptr, "", "BGM_Shopping");
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/services/Adverts.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class BaseSDKads;

enum class NetWorkType { wifi = 0, MOBILE34G = 1, NoNetWork = 2 };

class SDKADTotalManager : public engine::ComponentOf<SDKADTotalManager>, public Adverts {
 public:
  using FailAction = std::function<void(const std::string&)>;

  static SDKADTotalManager* sharedInstance();
  // Init: the three subscriptions, once a process (later calls add nothing).
  static void Init();
  static bool isInited() { return subscribed_; }

  void ShowAd(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::string _ADNAME,
              std::string _ReduceBGMName);
  void ShowInstl(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::string _ADNAME,
                 std::string _ReduceBGMName);
  void FailCallBack(const std::string& _IN);
  void resumeVoice();
  void UpdataFlurry();
  void WatchADUpdateAdjust();
  static NetWorkType GetNetWorkType();

  // Adverts.
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::string_view music) override;
  void ShowInterstitial(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail,
                        std::string_view music) override;
  float ADwaitTime() override { return kADwaitTime; }
  bool NeedQingQiuIntlAD() override { return needQingQiuIntlAD_; }
  void SetNeedQingQiuIntlAD(bool due) override { needQingQiuIntlAD_ = due; }
  bool CanShowIntlAD() override;

  // Claim: whether `token` is the open request, which it then closes (its result is the one).
  bool Claim(std::uint64_t token);

  static constexpr float kADwaitTime = 0.5f;
  // answerTimeoutSeconds: how long a request waits for its network's answer (real seconds).
  static inline float answerTimeoutSeconds = 60.0f;
  // orderBeforeLogin: the network order that stands while the server has sent none (test
  // programs, a game not yet logged in); empty: the server's rule, no order, no advert.
  static inline std::string orderBeforeLogin;
  // kTimedOut: the failure message of a request no network answered.
  static constexpr std::string_view kTimedOut = "time-out";

  int PlayMode = -1;
  FailAction NoNetWorkCallFuncFail;
  std::string ReduceBGMName;

  void Awake() override;

 private:
  // Begin: a new request (the earlier one's result is dropped from now on); its token.
  std::uint64_t Begin(BaseSDKads* bridge);
  // Route: the bridge a rewarded request of `name` goes to.
  static BaseSDKads* RewardedBridge(std::string_view name);
  std::string ResolveName(std::string _ADNAME, bool interstitial) const;
  engine::Routine TimeOut(std::uint64_t token);

  static inline bool subscribed_ = false;
  static inline std::uint64_t serial_ = 0;
  std::uint64_t open_ = 0;
  engine::Ref<BaseSDKads> openBridge_;
  bool needQingQiuIntlAD_ = false;
};
