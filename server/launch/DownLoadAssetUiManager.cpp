#include "server/launch/DownLoadAssetUiManager.h"

#include <optional>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/Gateway.h"
#include "core/services/SceneLoader.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "ui/controls/MyButton.h"
#include "layout/LoadingSettingsLayouts.h"

namespace {

constexpr std::string_view kDownloading = "DOWNLOADING...";

ZorvGameDataService* DownLoadAssetUiManagerData() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::GameObject* ChildObject(engine::Transform* parent, int index) {
  if (parent == nullptr || index >= parent->childCount()) return nullptr;
  engine::Transform* child = parent->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}

bool DownLoadAssetUiManagerOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void SetLocalizedKey(const engine::Ref<engine::Label>& label, std::string_view key) {
  if (!label) return;
  label->SetText(DownLoadAssetUiManagerData()->GetLanguage(key));
  if (auto* localized = label->gameObject()->GetComponent<ZorvLocalizationUIShow>()) localized->KEY = std::string(key);
}

}  // namespace

void DownLoadAssetUiManager::DescribeFields(engine::Fields<DownLoadAssetUiManager>& fields) {
  fields.Add("Logo_EN", &DownLoadAssetUiManager::Logo_EN)
      .Add("Logo_CN", &DownLoadAssetUiManager::Logo_CN)
      .Add("Logo_JP", &DownLoadAssetUiManager::Logo_JP)
      .Add("Logo_CN_new", &DownLoadAssetUiManager::Logo_CN_new)
      .Add("LabBanBen", &DownLoadAssetUiManager::LabBanBen)
      .Add("M_IpxLoading", &DownLoadAssetUiManager::M_IpxLoading)
      .Add("LabSimplePopInfo", &DownLoadAssetUiManager::LabSimplePopInfo)
      .Add("SprSimplePopBG", &DownLoadAssetUiManager::SprSimplePopBG)
      .Add("ObjWeiHu", &DownLoadAssetUiManager::ObjWeiHu)
      .Add("LabWeiHuPopTitle", &DownLoadAssetUiManager::LabWeiHuPopTitle)
      .Add("LabWeiHuPopButton", &DownLoadAssetUiManager::LabWeiHuPopButton)
      .Add("MyBthWeihu", &DownLoadAssetUiManager::MyBthWeihu)
      .Add("ObjWeiHuConfirmBth", &DownLoadAssetUiManager::ObjWeiHuConfirmBth)
      .Add("ObjWeiHuTryLoading", &DownLoadAssetUiManager::ObjWeiHuTryLoading)
      .Add("GobjEndTimeTittle", &DownLoadAssetUiManager::GobjEndTimeTittle)
      .Add("LabWeiHuEndTime", &DownLoadAssetUiManager::LabWeiHuEndTime)
      .Add("LabNewVersonInfo", &DownLoadAssetUiManager::LabNewVersonInfo)
      .Add("GobjMinganDiquTips", &DownLoadAssetUiManager::GobjMinganDiquTips)
      .Add("Objyinsizhengce", &DownLoadAssetUiManager::Objyinsizhengce)
      .Add("Objlogin", &DownLoadAssetUiManager::Objlogin)
      .Add("QRCODE", &DownLoadAssetUiManager::QRCODE)
      .Add("loadingPic", &DownLoadAssetUiManager::loadingPic)
      .Add("googleLoading", &DownLoadAssetUiManager::googleLoading)
      .Add("GamecenterLoading", &DownLoadAssetUiManager::GamecenterLoading)
      .Add("tishiwindowsMybutton", &DownLoadAssetUiManager::tishiwindowsMybutton);
}

void DownLoadAssetUiManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, TryGetIP));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, TryGetLoading));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, ReStart));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, DownNewPackage));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, DownNewPackageForGuoNei));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, QuiteGame));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, AgreeYinsi));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, DisgreeYinsi));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, SeeYinsiDetail));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, SeeYonhuxieyiDetail));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, GuestLogin));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, GGplayerLogin));
  table.Add(ZORV_MESSAGE(DownLoadAssetUiManager, ChangeQRcode));
}

// ---- the rules ----

std::string_view DownLoadAssetUiManager::ChannelCode(APPChannel channel) {
  switch (channel) {
    case APPChannel::OPPO: return "OP";
    case APPChannel::VIVO: return "VV";
    case APPChannel::XIAOMI: return "XM";
    case APPChannel::BiliBili: return "BL";
    case APPChannel::HUAWEI: return "HW";
    case APPChannel::TAPTAP: return "TT";
    case APPChannel::MZ: return "MZ";
    case APPChannel::HYKB: return "HYKB";
    case APPChannel::SSJJ: return "SSJJ";
    case APPChannel::JL: return "JL";
    case APPChannel::BD: return "BD";
    case APPChannel::MT: return "MT";
    default: return "";
  }
}

std::string DownLoadAssetUiManager::UpdateText(std::string_view text) {
  if (text == "DOWNLOADING.") return "DOWNLOADING..";
  if (text == "DOWNLOADING..") return "DOWNLOADING...";
  if (text == "DOWNLOADING...") return "DOWNLOADING.";
  return std::string(text);
}

std::string DownLoadAssetUiManager::PercentText(float percentage) {
  return std::to_string(static_cast<int>(percentage * 100.0f)) + "%";
}

// ---- life cycle ----

void DownLoadAssetUiManager::Awake() {
  engine::Transform* root = transform();
  loadingCoverObj = ChildObject(root, 0);
  if (loadingCoverObj) {
    engine::Transform* cover = loadingCoverObj->transform();
    auto labelAt = [cover](int index) -> engine::Label* {
      engine::GameObject* child = ChildObject(cover, index);
      return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
    };
    loadingText = labelAt(0);
    if (engine::GameObject* slider = ChildObject(cover, 1)) loadingSlider = slider->GetComponent<engine::Slider>();
    percent = labelAt(2);
    tipLabel = labelAt(3);
  }
  dowloadPage = ChildObject(root, 1);
  tishiwindows = ChildObject(root, 2);
  if (!tishiwindowsMybutton && tishiwindows) {
    if (engine::GameObject* button = ChildObject(tishiwindows->transform(), 0)) {
      tishiwindowsMybutton = button->GetComponent<MyButton>();
    }
  }
  if (!loadingCoverObj || !dowloadPage || !tishiwindows) {
    engine::Log::Error("DownLoadAssetUiManager: the launch screen lacks its cover, new-package page or prompt window");
  }
  instance = this;
  SetShown(Objlogin, false);
  if (LabSimplePopInfo) SetShown(engine::Ref<engine::GameObject>(LabSimplePopInfo->transform()->parent()->gameObject()), false);
  SetShown(ObjWeiHu, false);
  SetShown(GobjMinganDiquTips, false);
}

void DownLoadAssetUiManager::Start() {
  RefreshLogo();
  ShowTips();
  ChangeLabBanBenChannel();
}

void DownLoadAssetUiManager::Update() {
  if (++index_ < kStatusFrames) return;
  index_ = 0;
  if (loadingText) loadingText->SetText(UpdateText(loadingText->text()));
}

void DownLoadAssetUiManager::OnDestroy() {
  simplePopup_.Kill();
  if (instance == this) instance = nullptr;
}

void DownLoadAssetUiManager::RefreshLogo() {
  for (const auto* logo : {&Logo_JP, &Logo_EN, &Logo_CN, &Logo_CN_new}) SetShown(*logo, false);
  SetShown(Logo_CN_new, true);
}

void DownLoadAssetUiManager::ShowTips() {
  ZorvGameDataService* data = DownLoadAssetUiManagerData();
  data->RealInitDownLoadingTipsData();
  tips_ = data->GetDownLoadTipsData();
  if (tips_.empty()) return;
  StopRoutine("ShowTipsCircle");
  StartRoutine("ShowTipsCircle", ShowTipsCircle());
}

engine::Routine DownLoadAssetUiManager::ShowTipsCircle() {
  for (;;) {
    ChangeTips();
    co_await engine::WaitForSeconds(kTipSeconds);
  }
}

void DownLoadAssetUiManager::ChangeTips() {
  if (tips_.empty() || !tipLabel) return;
  const int count = static_cast<int>(tips_.size());
  engine::Random device = engine::Random::FromDevice();
  std::size_t pick = static_cast<std::size_t>(device.NextRange(0, count));
  for (int redraw = 0; redraw < 100 && tips_[pick] == tipLabel->text(); ++redraw) {
    pick = static_cast<std::size_t>(device.NextRange(0, count));
  }
  tipLabel->SetText(tips_[pick]);
}

void DownLoadAssetUiManager::ChangeLabBanBenChannel() {
  if (LabBanBen) LabBanBen->SetText(LabBanBen->text() + std::string(ChannelCode(AppConstant::APPChannel)));
}

// ---- operations ----

void DownLoadAssetUiManager::ShowDownLoadUi() {
  // The view is laid out for the device before its cover shows.
  if (zorVipxLoding* layout = M_IpxLoading ? M_IpxLoading->GetComponent<zorVipxLoding>() : nullptr) layout->RefreshShiPei();
  SetShown(loadingCoverObj, true);
  // The first-start analytics step: only while the player has no user id yet.
  const std::string userId = Factory()->GetZorvUserInfoService()->GetZorvUserId();
  if (!AccountClient::IsKnownUserId(userId)) Factory()->GetGateway()->LaunchStep(AnalyticsEvent::Guide_ShowLoadingPage, 1);
}

void DownLoadAssetUiManager::SetPercentage(float percentage) {
  nowDownpercentage = percentage;
  if (loadingSlider) loadingSlider->SetValue(percentage);
  if (percent) percent->SetText(PercentText(percentage));
}

void DownLoadAssetUiManager::SetDownUI() {
  SetPercentage(0.0f);
  if (loadingText) loadingText->SetText(std::string(kDownloading));
}

void DownLoadAssetUiManager::ShowSimplePop(const std::string& info) {
  if (!LabSimplePopInfo) return;
  LabSimplePopInfo->SetText(info);
  LabSimplePopInfo->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  if (SprSimplePopBG) SprSimplePopBG->SetAlpha(1.0f);
  LabSimplePopInfo->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
  if (SprSimplePopBG) SprSimplePopBG->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
  simplePopup_.Kill();
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window", 1.0f);
  LabSimplePopInfo->transform()->parent()->gameObject()->SetActive(true);
  engine::Ref<DownLoadAssetUiManager> self(this);
  simplePopup_.Play(LabSimplePopInfo.Get(), SprSimplePopBG.Get(), {.grow = 0.2f, .hold = 2.0f, .fade = 0.5f}, [self] {
    if (self) self->SimplePanelActualHide();
  });
}

void DownLoadAssetUiManager::SimplePanelActualHide() {
  simplePopup_.Forget();
  if (LabSimplePopInfo) LabSimplePopInfo->transform()->parent()->gameObject()->SetActive(false);
}

void DownLoadAssetUiManager::ShowWeiHu(const std::string& obj) {
  SetShown(ObjWeiHu, true);
  StartVoidCtrl();
  const std::string text = WeiHuText(obj);
  if (obj.starts_with("9999")) {
    if (LabNewVersonInfo) LabNewVersonInfo->SetText(text);
    SetShown(GobjEndTimeTittle, false);
    if (LabWeiHuEndTime) LabWeiHuEndTime->gameObject()->SetActive(false);
    if (LabNewVersonInfo) LabNewVersonInfo->gameObject()->SetActive(true);
    SetLocalizedKey(LabWeiHuPopTitle, "forbid_IP_Tips_Title");
    SetLocalizedKey(LabWeiHuPopButton, "forbid_IP_Tips_info");
  } else {
    ShowWeiHuNotice(text);
  }
  if (MyBthWeihu) MyBthWeihu->onClickName = std::string(WeiHuAction(obj));
  SetShown(ObjWeiHuConfirmBth, true);
  SetShown(ObjWeiHuTryLoading, false);
}

void DownLoadAssetUiManager::ShowWeiHuNotice(const std::string& NoticeTime) {
  if (LabWeiHuEndTime) {
    LabWeiHuEndTime->SetText(TimeString2LocalTimeString(NoticeTime));
    LabWeiHuEndTime->gameObject()->SetActive(true);
  }
  SetShown(GobjEndTimeTittle, true);
  if (LabNewVersonInfo) LabNewVersonInfo->gameObject()->SetActive(false);
}

void DownLoadAssetUiManager::CloseWeihu() {
  SetShown(ObjWeiHu, false);
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->StopAudio("BGM_Story");
  audio->StopAudio("SFX_MosiMima");
}

void DownLoadAssetUiManager::StartVoidCtrl() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlayLoopAudio("BGM_Story", 1.0f);
  audio->PlayLoopAudio("SFX_MosiMima", 0.1f);
}

void DownLoadAssetUiManager::showtishiwindows(std::string_view onclickname) {
  if (tishiwindowsMybutton) tishiwindowsMybutton->onClickName = std::string(onclickname);
  SetShown(loadingCoverObj, true);
  SetShown(dowloadPage, false);
  SetShown(tishiwindows, true);
}

void DownLoadAssetUiManager::closetishiwindows() {
  SetShown(loadingCoverObj, true);
  SetShown(dowloadPage, false);
  SetShown(tishiwindows, false);
}

void DownLoadAssetUiManager::ShowDownNewPackage() {
  SetShown(dowloadPage, true);
  SetShown(tishiwindows, false);
}

void DownLoadAssetUiManager::ShowAreaLimit() { SetShown(GobjMinganDiquTips, true); }

void DownLoadAssetUiManager::showYinsi(bool isshow) {
  if (ZorvServiceFactory::SharedZorvServiceFactory()->isSkipYinsi) {
    // The skip switch stores the acceptance and goes on as an agreement would.
    AgreeYinsi();
    return;
  }
  SetShown(Objyinsizhengce, isshow);
}

void DownLoadAssetUiManager::LoginWindows(bool isshow) { SetShown(Objlogin, isshow); }

// ---- button actions ----

void DownLoadAssetUiManager::TryGetIP() {
  closetishiwindows();
  if (!DownLoadAssetUiManagerOnline()) return showTryGetIPWindws();
  NotificationCenter::DefaultCenter()->Post(this, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
}

void DownLoadAssetUiManager::TryGetLoading() {
  SetShown(ObjWeiHu, true);
  SetShown(ObjWeiHuConfirmBth, false);
  SetShown(ObjWeiHuTryLoading, true);
  NotificationCenter::DefaultCenter()->Post(this, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
}

void DownLoadAssetUiManager::ReStart() {
  SetShown(loadingCoverObj, true);
  SetShown(tishiwindows, false);
  Factory()->GetSceneLoader()->GoLoadScene();
}

void DownLoadAssetUiManager::DownNewPackageForAll() { engine::Application::OpenURL(kNewPackageUrl); }

void DownLoadAssetUiManager::QuiteGame() { engine::Application::Quit(); }

void DownLoadAssetUiManager::AgreeYinsi() {
  SetShown(Objyinsizhengce, false);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetAgreeGamePrivayPolicy(true);
  Factory()->GetSceneLoader()->GoHomeScene();
}

void DownLoadAssetUiManager::DisgreeYinsi() { ShowSimplePop(DownLoadAssetUiManagerData()->GetLanguage("Loading_Scene_Cancel_Tips")); }

void DownLoadAssetUiManager::SeeYinsiDetail() { engine::Application::OpenURL(kPrivacyUrl); }

void DownLoadAssetUiManager::SeeYonhuxieyiDetail() { engine::Application::OpenURL(kUserAgreementUrl); }

void DownLoadAssetUiManager::GuestLogin() {
  SetShown(Objlogin, false);
  NotificationCenter::DefaultCenter()->Post(this, ZorVNotificationConstant::ZORV_GUEST_LOGIN);
}

void DownLoadAssetUiManager::GGplayerLogin() {
  SetShown(Objlogin, false);
  NotificationCenter::DefaultCenter()->Post(this, ZorVNotificationConstant::ZORV_GGPLAY_LOGIN);
}

void DownLoadAssetUiManager::ChangeQRcode() {
  if (!QRCODE) return;
  // A missing picture clears the slot.
  constexpr std::string_view kQrCode = "ErWeiMa/QR-CODE-CN";
  QRCODE->SetTexture(engine::Resources::Exists(kQrCode, engine::AssetKind::Image) ? std::string(kQrCode) : std::string());
}
