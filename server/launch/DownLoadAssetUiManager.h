// DownLoadAssetUiManager: the launch scene's screen: the loading cover with its progress bar,
// status text and rotating tips; the version label with the store channel's code; the short
// popup; the maintenance window; the prompt window with its retry or restart button; the
// new-package page; the area-limit window; the privacy panel and the login window.
//
// The launch sequence and the asset step drive it through `instance` (LaunchScreen forwards to
// it); its buttons answer by posting the launch's notifications or by loading the launch scene
// again. The cover, the new-package page and the prompt window are found by child index:
//   child 0 the loading cover (its children: status label, progress slider, percentage label,
//           tip label), child 1 the new-package page, child 2 the prompt window (child 0 its
//           button).
// Every other window is a field of the template and may be missing; an operation on a missing
// one does nothing.
//
// Example:
//   UiPages::Load(DownLoadAssetUiManager::kTemplate, nullptr);
//   DownLoadAssetUiManager::instance->SetPercentage(0.5f);   // "50%"
//   DownLoadAssetUiManager::instance->ShowWeiHu("2021-01-01 08:00:00");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/AppConstant.h"
#include "core/services/LaunchScreenPage.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/FadingMessage.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Widget;
class TextureWidget;
}  // namespace engine
class MyButton;

class DownLoadAssetUiManager : public engine::ComponentOf<DownLoadAssetUiManager>, public LaunchScreenPage {
 public:
  ZORV_COMPONENT(DownLoadAssetUiManager);
  static void DescribeFields(engine::Fields<DownLoadAssetUiManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/DownLoadAssetUi";
  static constexpr float kTipSeconds = 8.0f;
  static constexpr int kStatusFrames = 25;
  // The browser links (settings of the channel build).
  static constexpr std::string_view kNewPackageUrl = "https://zorv.example/download";
  static constexpr std::string_view kPrivacyUrl = "https://zorv.example/privacy";
  static constexpr std::string_view kUserAgreementUrl = "https://zorv.example/agreement";
  // The app's store page is the shared setting HomeLinks::StorePage.

  // instance: the screen of the launch scene now loaded (null without one).
  static inline DownLoadAssetUiManager* instance = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- called by the launch sequence and the asset step ---
  void ShowDownLoadUi() override;
  void SetPercentage(float percentage) override;
  void SetDownUI() override;
  void SetLoadingConfigureUi() { SetDownUI(); }
  void SetLoadingAssetUi() { SetDownUI(); }
  void ShowSimplePop(const std::string& info) override;
  void ShowWeiHu(const std::string& obj) override;
  void ShowWeiHuNotice(const std::string& NoticeTime);
  void CloseWeihu() override;
  void StartVoidCtrl();
  void showTryGetIPWindws() override { showtishiwindows("TryGetIP"); }
  void ShowNetworkPage() override { showtishiwindows("ReStart"); }
  void showtishiwindows(std::string_view onclickname);
  void closetishiwindows();
  void ShowDownNewPackage() override;
  void ShowAreaLimit() override;
  void showGoogleLoading(bool) {}
  void showYinsi(bool isshow);
  void LoginWindows(bool isshow);

  // --- button actions ---
  void TryGetIP();
  void TryGetLoading();
  void ReStart();
  void DownNewPackage() { DownNewPackageForAll(); }
  void DownNewPackageForGuoNei() { DownNewPackageForAll(); }
  static void DownNewPackageForAll();
  void QuiteGame();
  void AgreeYinsi();
  void DisgreeYinsi();
  void SeeYinsiDetail();
  void SeeYonhuxieyiDetail();
  void GuestLogin();
  void GGplayerLogin();
  void ChangeQRcode();

  // --- the rules, for the seam and tests ---
  // ChannelCode: the code the version label gets for a store channel ("XM" for Xiaomi).
  static std::string_view ChannelCode(APPChannel channel);
  // UpdateText: the status text one step on ("DOWNLOADING." to "..", ".." to "...", "..." to ".").
  static std::string UpdateText(std::string_view text);
  // PercentText: the whole number of percent, truncated, and "%".
  static std::string PercentText(float percentage);

  void ChangeTips();
  const std::vector<std::string>& tips() const { return tips_; }
  float nowDownpercentage = 0.0f;

  // Scene-assigned objects (template fields).
  engine::Ref<engine::GameObject> Logo_EN, Logo_CN, Logo_JP, Logo_CN_new;
  engine::Ref<engine::Label> LabBanBen;
  engine::Ref<engine::GameObject> M_IpxLoading;
  engine::Ref<engine::Label> LabSimplePopInfo;
  engine::Ref<engine::Widget> SprSimplePopBG;
  engine::Ref<engine::GameObject> ObjWeiHu;
  engine::Ref<engine::Label> LabWeiHuPopTitle, LabWeiHuPopButton;
  engine::Ref<MyButton> MyBthWeihu;
  engine::Ref<engine::GameObject> ObjWeiHuConfirmBth, ObjWeiHuTryLoading;
  engine::Ref<engine::GameObject> GobjEndTimeTittle;
  engine::Ref<engine::Label> LabWeiHuEndTime, LabNewVersonInfo;
  engine::Ref<engine::GameObject> GobjMinganDiquTips, Objyinsizhengce, Objlogin;
  engine::Ref<engine::TextureWidget> QRCODE;
  engine::Ref<engine::GameObject> loadingPic, googleLoading, GamecenterLoading;

  // Bound by child index.
  engine::Ref<engine::GameObject> loadingCoverObj, dowloadPage, tishiwindows;
  engine::Ref<engine::Label> loadingText, percent, tipLabel;
  engine::Ref<engine::Slider> loadingSlider;
  engine::Ref<MyButton> tishiwindowsMybutton;

 private:
  void RefreshLogo();
  void ShowTips();
  void ChangeLabBanBenChannel();
  engine::Routine ShowTipsCircle();
  void SimplePanelActualHide();

  std::vector<std::string> tips_;
  int index_ = 0;
  FadingMessage simplePopup_;
};
