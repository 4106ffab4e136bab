// MsdkService: the Tencent channel SDK's receiver on the persistent object "Msdk", which the
// plug-in addresses by name with its pay result, platform state and feedback, and the few
// requests the game makes of the channel's activity: the pay (MyLaunchPay), and a screenshot
// share routine that keeps the shots' number under "ImageIndex". A pay result posts one of the
// pay notifications: "0" "SDKPaySuccess"; "1" (the player cancelled) and "-1" (a pay state)
// "SDKPayCancel"; any other index, a pay error, "SDKPayFail". The share routine waits at most
// shareLimitSeconds for its picture, then lifts the freeze, logged.
//
// UnicomPaySdk is the carrier pay plug-in's receiver on "PayBackGameObejct" (spelled so); CMCCSDK,
// CTCCSDK, MSDKControler and SDKWeiXin have no behaviour in this channel build.
//
// Example:
//   MsdkService::SharedMsdkService()->LaunchPay(60);
//   MsdkService::SharedMsdkService()->Share();
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class MsdkService : public engine::ComponentOf<MsdkService> {
 public:
  static constexpr std::string_view NM_Gobj = "Msdk";
  static constexpr std::string_view kImageIndex = "ImageIndex";
  // kSceneName: the scene GotoLoadScene loads, when the content has it.
  static constexpr std::string_view kSceneName = "UI_0320_Final";

  static MsdkService* SharedMsdkService();
  static void Messages(engine::MessageTable& table);

  static inline std::string loginState;
  static inline std::string message;
  // className: the MSDK activity's class; nothing reads it on this platform.
  static inline std::string className = "com.tavori.zorv.msdk.MainActivity";
  // shareLimitSeconds: how long the share routine waits for its picture.
  static inline float shareLimitSeconds = 10.0f;
  bool isClickable = true;

  void LaunchPay(int number);
  void UnipayCallBack(const std::string& payIndex);
  void PlatformCallBack(const std::string& platformIndex);
  void OnFeedbackNotify(const std::string& text);
  static const std::string& GetLoginState() { return loginState; }
  static const std::string& GetMessage() { return message; }
  static int GetImageIndex();
  static void SetImageIndex(int index);
  void Share();
  void RealShare();
  // LoadFile: the text of a plain file name (no separator, no "..") of the resources folder;
  // empty, logged, for any other name or a file that cannot be read.
  static std::string LoadFile(const std::string& name);
  // GotoLoadScene: 3 s, then the scene kSceneName; logged and nothing loaded without it.
  engine::Routine GotoLoadScene();
  void letClickable() { isClickable = true; }

  void LoginWithLocalInfo() {}
  void InitBugly() {}
  void DiffAccount_UseLocal() {}
  void DiffAccount_UseLogin() {}
  void WGLoginQQ() {}
  void WGLoginWX() {}
  void WGLogOut() {}
  void OnLoginNotify(const std::string&) {}
  void OnShareNotify(const std::string&) {}
  void OnWakeupNotify(const std::string&) {}
  void OnRelationNotify(const std::string&) {}
  void OnLocationNotify(const std::string&) {}
  void OnLocationGotNotify(const std::string&) {}
  void OnADNotify(const std::string&) {}
  void OnADBackPressedNotify(const std::string&) {}
  void OnCheckNeedUpdateInfo(const std::string&) {}
  void OnDownloadAppStateChanged(const std::string&) {}
  void OnDownloadAppProgressChanged(const std::string&) {}
  void OnDownloadYYBStateChanged(const std::string&) {}
  void OnDownloadYYBProgressChanged(const std::string&) {}

  void OnDestroy() override;

 private:
  engine::Routine WaitForShot(int index);
};

class UnicomPaySdk : public engine::ComponentOf<UnicomPaySdk> {
 public:
  static constexpr std::string_view NM_Gobj = "PayBackGameObejct";
  static UnicomPaySdk* SharedCMCCSDK();
  static void Messages(engine::MessageTable& table);
  void CallBackMessgae(const std::string& status);
  void Init() {}
  void OnDestroy() override;
};

class CMCCSDK : public engine::ComponentOf<CMCCSDK> {};
class CTCCSDK : public engine::ComponentOf<CTCCSDK> {};
class MSDKControler : public engine::ComponentOf<MSDKControler> {};
class SDKWeiXin {};
