// Real-name verification and the notices for minors.
// - ZorvFanchengmiWindow ("UI/FangChenMi"): the four Chinese notices on minors' play time and
//   top-ups. The system decides none of them: whoever rules on play time calls ShowLeftTimes,
//   ShowTimesUp, ShowLimitTime or ShowLimintChongzhi. Each does nothing in the launch scene.
// - ZorvRealNameTipsWindows: asks the store channel whether the account's holder is verified
//   and pays the first verification (weapon 61, or 5888 coins when it is owned) through the
//   reward-reveal page. Only a verified answer pays, once per save store: the paid flag is set
//   before the page opens. Every other answer, error number -1 included, is a failure.
// - ZorvRealNameWindows: the real-name entry with its tips marker, shown while the reward is
//   unpaid and no newer application is out.
// The channel's answers come from its bridge (the Xiaomi query from the channel account server a
// few frames later, the Oppo and vivo ones from the simulated device at once; each answers an
// adult code, 407 and 408 mean verified). On a device with no plug-in the
// entry asks nothing: no channel is no answer, and its marker stays hidden. The publisher's account
// verification never answers here: its actions wait on the publisher channel's answer (RealNameChecks).
//
// Example:
//   ZorvRealNameTipsWindows::ShowRealNameindows([] { Refresh(); }, nullptr);
//   ZorvFanchengmiWindow::ShowLimitTime();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/services/RealNameChecks.h"
#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/WindowBase.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
}  // namespace engine

class ZorvFanchengmiWindow : public engine::ComponentOf<ZorvFanchengmiWindow, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvFanchengmiWindow);
  static void DescribeFields(engine::Fields<ZorvFanchengmiWindow>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/FangChenMi";
  std::function<void(std::string)> RealNameCB;

  // The popup hub's four notices: the window is made under the hub's holder on first use.
  static ZorvFanchengmiWindow* ShowLeftTimes(int canPlayTime);
  static ZorvFanchengmiWindow* ShowTimesUp();
  static ZorvFanchengmiWindow* ShowLimitTime();
  static ZorvFanchengmiWindow* ShowLimintChongzhi(std::function<void(std::string)> callback);

  void CloseWindows();
  void QuiteGame();
  void ShowRealName();
  void AccountRealNameCallBack();
  void RealNameCallBack();

 private:
  static ZorvFanchengmiWindow* Window();
  void Notice(std::string info, std::string button, void (ZorvFanchengmiWindow::*action)());
};

class ZorvRealNameTipsWindows : public engine::ComponentOf<ZorvRealNameTipsWindows> {
 public:
  ZORV_COMPONENT(ZorvRealNameTipsWindows);
  static void DescribeFields(engine::Fields<ZorvRealNameTipsWindows>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr int RewardCoinCount = 5888;
  static constexpr int RewardWeaponID = 61;

  engine::Ref<engine::GameObject> GobjRealNameWindows, GobjRewardWeapon, GobjRewardCoin;
  engine::Ref<engine::Label> LabRewardCoinCount;
  std::function<void()> RealNameSuccessCallBack, RealNameFailCallBack;
  // lastToast: the last toast shown (tests and the main job read it).
  std::string lastToast;

  // ShowRealNameindows: the window the popup hub's template holds, opened through the hub (its
  // sounds too); without a hub holding one nothing is shown (logged).
  static ZorvRealNameTipsWindows* ShowRealNameindows(std::function<void()> SucCB, std::function<void()> FailCB);
  void ShowTipsWindows(std::function<void()> SucCB, std::function<void()> FailCB);
  void CloseTipsWindows();
  void ShowRealName();
  void xiaomiRealName();
  void OppoRealName();
  void HuaWeiRealName();
  void HuaWeiAccountRealNameCallBack();
  void BilibiliRealName();
  // AskTips: a channel's query whose verified answer pays; a failure tells `noReason` when given,
  // else the channel's reason.
  void AskTips(RealNameChannel channel, std::string_view noReason);
  void VivoRealName();
  void ByteRealName();
  void AccountRealNameCallBack();
  void GetReward();
  void GetRewardSuccessCallBack();
  void ShowRealNameFail(std::string msgErro, int erronumber);
  static bool WeaponRewardISOwn();
  // FirstVerificationReward: 5888 coins ("q000") for an owner of weapon 61, else the weapon.
  static ZorvReward FirstVerificationReward(bool weaponOwned);

 private:
  // Answered: the shared rule once a channel has answered: not verified, verified and paid, or
  // verified and not yet paid.
  void Answered(bool verified, std::function<void()> notVerified);
  void Toast(std::string text);
};

class ZorvRealNameWindows : public engine::ComponentOf<ZorvRealNameWindows, ViewBase> {
 public:
  ZORV_COMPONENT(ZorvRealNameWindows);
  static void DescribeFields(engine::Fields<ZorvRealNameWindows>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> GobjRealNameTips;
  // lastToast, toasts: the last "could not get the verification" toast and how many were shown.
  std::string lastToast;
  int toasts = 0;

  void Call4Init() override;
  void Call4Show() override;
  void Check() { xiaomiCheck(); }
  void ShowRealNameWindows();
  void RefreshGobjRealNameTips();
  void xiaomiCheck();
  void ByteCheck();
  void VivoCheck();
  void OPPOCheck();
  void BiliBiliCheck();
  void HuaWeiCheck();
  void ShowGetRealNameInfoFail(std::string message);

 private:
  bool registered_ = false;
  // asking_: a real-name query of this entry waits for its answer.
  bool asking_ = false;
};

// ByteFangChenMi: a marker without behaviour.
class ByteFangChenMi : public engine::ComponentOf<ByteFangChenMi> {
 public:
  ZORV_COMPONENT(ByteFangChenMi);
  static void DescribeFields(engine::Fields<ByteFangChenMi>& /*fields*/) {}
};
