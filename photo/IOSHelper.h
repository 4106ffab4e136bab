// IOSHelper: the one place the game meets the device's share and screen-recording services, a
// singleton on the persistent object "IOSHelper". This platform has no screen recorder: recording
// is reported unsupported and the recorder operations change only the flags below. WeChat counts
// as not installed, Instagram as the installed-package reply left it.
//
// A share handed to the device marks a pending share (SavePhoto4Share with a type above 0); the
// device reports its result a frame later by name (OnCBSavePhotoState, ShareDouyin...CallBack).
// The first result consumes the pending share: a reported success earns the share reward (one
// event gold ticket per server day, ticket and date in one save write); the pending callback then
// runs once with the result, granted or not. A result with nothing pending changes nothing.
//
// The SDK keys are settings (`sdkKeys`), empty by default; nothing here reads or logs them.
//
// Example:
//   IOSHelper* helper = IOSHelper::shareInstance();
//   helper->SavePhoto4Share(path, 2, [](bool done) { ... });
//   // the device, a frame later: GameObject::Find("IOSHelper")->SendMessage("OnCBSavePhotoState", json)
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/services/ScreenRecorder.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
}

class IOSHelper : public engine::ComponentOf<IOSHelper>, public ScreenRecorder {
 public:
  ZORV_COMPONENT(IOSHelper);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kObjectName = "IOSHelper";

  using SaveCallback = std::function<void(bool)>;

  // shareInstance: the live helper; finds or makes the persistent object "IOSHelper".
  static IOSHelper* shareInstance();

  // ---- recording (inert on this platform but for the flags) ----
  void Init() override;
  void _ReParms();
  void RecStart();
  void RecStop();
  void ReplayKitRec(bool isStart);
  void RecPreview() { isRunPreview = true; }
  void RecDiscard() { _ReParms(); }
  void RecPause() {}
  void ContinueRec() override {}
  void pauseRecording() { _isPauseing = true; }
  bool isRecodrding() const { return _isRecodrding; }
  bool isPauseing() const { return _isPauseing; }
  bool isCanStart() const { return false; }
  bool SupportREC() const { return false; }
  void ShowPreview() {}

  static bool IsInstalledWechat() { return false; }
  static bool IsInstalledInstagram() { return ScreenRecorder::InstagramInstalled(); }
  static bool IsInstalledFaceBook() { return true; }
  static bool canShareDouyin() { return false; }
  static std::string getCountryCode() { return "CN"; }
  std::string GetLocaleIdentifier() const { return {}; }

  // ---- pending shares and their results ----
  // SavePhoto4Share: marks a pending save (type 0) or share (above 0) with its one-shot callback.
  void SavePhoto4Share(std::string_view imgPath, int shareType, SaveCallback cbFun);
  void SaveVideo4ShareDouyin(int shareType, SaveCallback cbFun) { SavePhoto4Share({}, shareType, std::move(cbFun)); }
  void SaveAutoEditorVideo4ShareDouyin(int shareType, SaveCallback cbFun) {
    SavePhoto4Share({}, shareType, std::move(cbFun));
  }
  // ForgetPending: the hand-over of the pending share failed before the device had it.
  void ForgetPending();
  // ShareSuccessCallBack: the result dispatcher of every entry point.
  void ShareSuccessCallBack(bool _isSuccess);
  bool HasPending() const { return NowShareType >= 0; }

  // ---- entry points the device calls by name ----
  void ShareDouyinSuccessCallBack();
  void ShareDouyinFailcallBack();
  void SaveImgSuccess();
  void OnCBSavePhotoState(std::string_view json);
  void OnCallShareWX(std::string_view json);
  void ShareFBFailcallBack();
  void DouYinAutoEditorFailCallBack();
  void DouYinRecSuccessCallBack();
  void DouYinRecFailCallBack();
  void DouYinRecSucessCallBack() {}
  void DouYinStopAutoRECCallBack() { _isRecodrding = false; }

  bool isRecing = false;
  bool isCanPreview = false;
  bool isRunPreview = false;
  int NowShareType = -1;
  static inline bool isInit = false;

  // The device SDKs' configuration, from the settings; never read or logged here.
  struct SdkKeys {
    std::string IOS_APP_ID, startwithClientKey, clientKeyDouyin, clientKeyAD;
  };
  static inline SdkKeys sdkKeys;

 private:
  void GrantShareReward();

  SaveCallback _cbFuncSaveImg;
  bool _isRecodrding = false;
  bool _isPauseing = false;
};
