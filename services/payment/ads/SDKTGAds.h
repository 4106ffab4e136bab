// SDKTGAds: the rewarded-ad bridge of a further ad SDK, on its own persistent object "SDKTGAds".
// Its commands are JSON texts made by the JSON writer (every value a text); its answer is a JSON
// callback with "code" ("success" or not) and "msg". On this platform no ad SDK stands behind
// it: ShowAd pauses the sound and reports success before it returns. Every result ends in
// one call of _CBackMsg, which runs the stored action once, resumes the music and forgets both
// actions. Nothing in the game calls it in this channel build.
//
// Example:
//   SDKTGAds::instance()->ShowAd([] { Grant(); }, [](const std::string& why) { Tell(why); });
//   SDKTGAds::JsonStr("ShowAd", "3", "False");   // {"cmd":"ShowAd","sceneID":"3","isTest":"False"}
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

class SDKTGAds : public engine::ComponentOf<SDKTGAds> {
 public:
  static constexpr std::string_view NM_Gobj = "SDKTGAds";
  static SDKTGAds* instance();

  // Init: once; with `second` above 0.001 it schedules InitAbsCallback after that many seconds.
  void Init(float second);
  void InitAbsCallback() {}
  // JsonStr: the command's JSON text, its arguments in their text forms ("True"/"False" for a
  // flag, BoolText).
  static std::string JsonStr(std::string_view cmd, std::string_view arg1 = {}, std::string_view arg2 = {});
  static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
  void ShowAd(std::function<void()> callFuncSuccess, std::function<void(const std::string&)> callFuncFail);
  void _CBackMsg(bool isSuccess, const std::string& msg);
  // OnCallBack: the SDK's JSON answer; one that is not a JSON object is a failure.
  void OnCallBack(std::string_view json);
  void GiveUpShowAdScene() {}

  bool isInited = false;
  bool isTest = false;
  std::function<void()> m_callFuncSuccess;
  std::function<void(const std::string&)> m_callFuncFail;

  void Awake() override;

 private:
  engine::Routine InitAfter(float second);
};
