// DoZadADManager: the advert and analytics SDK's bridge on the plug-in channel. Its queries give
// this channel build's fixed answers (no advert or interstitial can show, the country "US", no
// notice, configuration or version text, no permission), its advert, notice and start-up
// commands do nothing, and `chm777` sends the SDK a folder of the persistent data folder (any
// other path is refused, logged). The reply handler turns the SDK's replies into the class-wide
// events of the table in onResultAndQX; some stay subscribed, the permission, times and start-up
// ones serve one request each. The scene loader tells it whether a run is under way (SetisGame);
// the device's back key runs the back-key handler, or shows the back-key notice while a chest
// opens. Replies are logged by their "cmd" only.
//
// DozadPermission is a second, smaller receiver of the permission reply (decided by the reply's
// "code", where DoZadADManager decides by "str_perm"). AdBase is an advert's identity for the
// attribution SDK.
//
// Example:
//   DoZadADManager::SetonClickAndBackBth([] { CloseTopPage(); });
//   DoZadADManager::onResultAndQX(reply);     // {"code":"success","data":"{\"cmd\":\"qx_back\",\"state\":\"1\"}"}
//   std::string country = DoZadADManager::GetCountry();   // "US"
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "services/payment/channels/ChannelEvent.h"

struct AdBase {
  std::string type;
  std::string name;
  std::string page;
  std::string adId;
  std::int64_t adStartLoadTime = 0;
  std::int64_t adLoadedTime = 0;
  std::int64_t lastLoadFailedTime = 0;
  AdBase(std::string adName, std::string adType) : type(std::move(adType)), name(std::move(adName)) {}
  AdBase(std::string adName, std::string adType, std::string adPage, std::string id)
      : type(std::move(adType)), name(std::move(adName)), page(std::move(adPage)), adId(std::move(id)) {}
};

class DoZadADManager : public engine::ComponentOf<DoZadADManager> {
 public:
  static constexpr std::string_view _clazz = "com.tavori.zorv.qx.SDKPlgQX";
  static constexpr std::string_view NM_Gobj = "DoZadADManager";

  // SharedInstance: the scene's bridge, else a persistent object "DoZadADManager" made for it.
  static DoZadADManager* SharedInstance();
  // Listen: the reply handler takes the replies the SDK sends on its own.
  static void Listen();

  static inline std::string IntlPage = "success";
  static inline bool isGameForGM = false;
  static inline bool isOpenChest = false;
  static inline std::function<void()> onClickAndBackBthEvent;
  static inline std::function<void()> IniteEndEvent;

  // Kept after raising.
  static inline ChannelEvent<std::string> onRewardedVideoLoadSuccessEvent;
  static inline ChannelEvent<std::string> onRewardedVideoLoadedFailedEvent;
  static inline ChannelEvent<std::string> onRewardedVideoShownEvent;
  static inline ChannelEvent<> onRewardedVideoShownFailedEvent;
  static inline ChannelEvent<std::string> onRewardedVideoClickedEvent;
  static inline ChannelEvent<> onRewardVideoClosedEvent;
  static inline ChannelEvent<std::string> onIntlVideoShownEvent;
  static inline ChannelEvent<> onIntlVideoShownFailedEvent;
  static inline ChannelEvent<> onIntlVideoHideEvent;
  static inline ChannelEvent<> CanShowNotShownHideEvent;
  // Cleared after raising.
  static inline ChannelEvent<> AskPermissionSuccessEvent;
  static inline ChannelEvent<> AskPermissionFailEvent;
  static inline ChannelEvent<std::string> onGetTimesSuccessEvent;
  static inline ChannelEvent<int, std::string> onGetTimesFailEvent;

  // The queries: this channel build's answers.
  static bool CanShowAD() { return false; }
  static bool CanShowIntlAD() { return false; }
  static bool isCameraPermission() { return false; }
  static bool isLOCATIONPermission() { return false; }
  static bool isPhotoPermission() { return false; }
  static bool isReaderPhotoPermission() { return false; }
  static std::string GetCountry() { return "US"; }
  static std::string GetIPCountryFormDoZadSDK();
  static std::string GetNotice() { return {}; }
  static std::string GetConfigParam(std::string_view /*key*/) { return {}; }
  static std::string GetSvCfg() { return {}; }
  static std::string GetVerInfo() { return {}; }

  // The commands that do nothing in this channel build.
  static void initialDoZadSDK() {}
  static void viewRewardDidLoad() {}
  static void GetSvTimes() {}
  static void showRewardAD() {}
  static void showIntlAD() {}
  static void AndLocalNotify(int /*id*/, const std::string& /*title*/, const std::string& /*content*/, int /*delay*/,
                             int /*time_type*/, int /*time_data*/, bool /*is_elapsed*/, bool /*is_wakeup*/) {}
  static void CancelLocalNotify(int /*id*/, bool /*is_all*/) {}

  static void SetisGame(bool isGame) { isGameForGM = isGame; }
  static void SetonClickAndBackBth(std::function<void()> action);
  static void SetAndBackBthQuitGame();
  static void SetisOpenChest(bool opening) { isOpenChest = opening; }
  // chm777: false (nothing sent, logged) for a path that is not a folder inside the persistent
  // data folder.
  static bool chm777(const std::string& fdir);

  static void onResultAndQX(const std::string& reply);

  static void onRewardedVideoLoadSuccessForAnd(const std::string& text) { onRewardedVideoLoadSuccessEvent.Notify(text); }
  static void onRewardedVideoLoadedFailedForAnd(const std::string& text) { onRewardedVideoLoadedFailedEvent.Notify(text); }
  static void onRewardedVideoShownForAnd(const std::string& text) { onRewardedVideoShownEvent.Notify(text); }
  static void onRewardedVideoShownFailedForAnd() { onRewardedVideoShownFailedEvent.Notify(); }
  static void onIntlVideoShownForAnd(const std::string& text) { onIntlVideoShownEvent.Notify(text); }
  static void onIntlVideoShownFailedForAnd() { onIntlVideoShownFailedEvent.Notify(); }
  static void onIntlVideoHideForAnd() { onIntlVideoHideEvent.Notify(); }
  static void onRewardVideoClosedForAnd() { onRewardVideoClosedEvent.Notify(); }
  static void onIntlVideoCanShowNotShownHideForAnd() { CanShowNotShownHideEvent.Notify(); }
  static void onRewardedVideoClickedForAnd(const std::string& name, const std::string& type, const std::string& page,
                                           const std::string& adId);
  static void onRewardedVideoOnShownForAnd(const std::string& name, const std::string& type, const std::string& page,
                                           const std::string& adId);
  static void onClickAndBackBth();
  static void AskPermissionSuccess() { AskPermissionSuccessEvent.Raise(); }
  static void AskPermissionFail() { AskPermissionFailEvent.Raise(); }
  static void onGetTimesSuccess(const std::string& times) { onGetTimesSuccessEvent.Raise(times); }
  static void onGetTimesFail(int code, const std::string& message) { onGetTimesFailEvent.Raise(code, message); }
  static void InitEnd();

  void Awake() override;
  void OnDestroy() override;

  static void ResetForTesting();
};

class DozadPermission : public engine::ComponentOf<DozadPermission> {
 public:
  static constexpr std::string_view _clazz = "com.velmor.girl.quendil.SDKPlgPermissionFun";
  static constexpr std::string_view CMD_permission = "qx_permission";
  static inline ChannelEvent<> AskPermissionSuccessEvent;
  static inline ChannelEvent<> AskPermissionFailEvent;

  static void AskReadPhotoPermission() {}
  static void onResultAndQX(const std::string& reply);
  static void ResetForTesting();
};
