#include "services/launch/DownAssetManager.h"


#include "engine/templates/Fields.h"

#include <utility>

#include "analytics/SecondarySinks.h"
#include "core/AppConstant.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ReadWriteSupport.h"
#include "core/services/LaunchScreenPage.h"
#include "core/services/ScreenRecorder.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/time/Time.h"
#include "services/payment/ads/DoZadADManager.h"
#include "services/payment/channels/BSGSDKManager.h"
#include "services/payment/channels/FBSDK.h"
#include "services/payment/channels/HuaWeiSDKManager.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/channels/SDKvivoAccountManager.h"
#include "services/account/AccountNeighbours.h"
#include "services/account/ByteSDKManager.h"
#include "services/account/ChannelBridge.h"
#include "services/account/SDKGameCenter.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/StoreChannelLeastForms.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/launch/PreGameDownAsset.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/TrackedBundleVersion.h"
#include "services/net/WWWMgr.h"
#include "services/time/Tarnclock.h"
#include "ui/views/ViewBase.h"

namespace {

std::unique_ptr<LaunchScreen>& InstalledScreen() {
  static std::unique_ptr<LaunchScreen> screen = std::make_unique<LaunchScreen>();
  return screen;
}

bool DownAssetManagerOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

}  // namespace

LaunchScreen& LaunchScreen::Get() { return *InstalledScreen(); }
std::unique_ptr<LaunchScreen> LaunchScreen::Use(std::unique_ptr<LaunchScreen> screen) {
  std::unique_ptr<LaunchScreen> previous = std::move(InstalledScreen());
  InstalledScreen() = screen ? std::move(screen) : std::make_unique<LaunchScreen>();
  return previous;
}
namespace {
LaunchScreenPage* Screen() { return LaunchScreenPage::Showing(); }
}  // namespace

void LaunchScreen::ShowDownLoadUi() {
  Shown("ShowDownLoadUi");
  if (Screen() != nullptr) Screen()->ShowDownLoadUi();
}
void LaunchScreen::ShowAreaLimit() {
  Shown("ShowAreaLimit");
  if (Screen() != nullptr) Screen()->ShowAreaLimit();
}
void LaunchScreen::ShowDownNewPackage() {
  Shown("ShowDownNewPackage");
  if (Screen() != nullptr) Screen()->ShowDownNewPackage();
}
void LaunchScreen::ShowWeiHu(const std::string& notice) {
  weiHuShown_ = true;
  weiHuAction_ = std::string(LaunchScreenPage::WeiHuAction(notice));
  const std::string text = LaunchScreenPage::WeiHuText(notice);
  Shown("ShowWeiHu " + (notice.starts_with("9999") ? text : LaunchScreenPage::TimeString2LocalTimeString(text)));
  if (Screen() != nullptr) Screen()->ShowWeiHu(notice);
}
void LaunchScreen::CloseWeihu() {
  weiHuShown_ = false;
  Shown("CloseWeihu");
  if (Screen() != nullptr) Screen()->CloseWeihu();
}
void LaunchScreen::showTryGetIPWindws() {
  Shown("showTryGetIPWindws");
  if (Screen() != nullptr) Screen()->showTryGetIPWindws();
}
void LaunchScreen::ShowSimplePop(const std::string& text) {
  Shown("ShowSimplePop " + text);
  if (Screen() != nullptr) Screen()->ShowSimplePop(text);
}
void LaunchScreen::SetDownUI() {
  Shown("SetDownUI");
  if (Screen() != nullptr) Screen()->SetDownUI();
}
void LaunchScreen::SetPercentage(float value) {
  Shown("SetPercentage " + std::to_string(static_cast<int>(value * 100.0f)));
  if (Screen() != nullptr) Screen()->SetPercentage(value);
}
void LaunchScreen::ShowNetworkPage() {
  Shown("ShowNetworkPage");
  if (Screen() != nullptr) Screen()->ShowNetworkPage();
}
void LaunchScreen::Shown(std::string what) {
  engine::Log::Info("launch screen: " + what);
  if (shown_.size() >= 64) shown_.erase(shown_.begin());
  shown_.push_back(std::move(what));
}

void DownAssetManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(DownAssetManager, GameEntrance));
  table.Add(ZORV_MESSAGE(DownAssetManager, GGplayerLogin));
  table.Add(ZORV_MESSAGE(DownAssetManager, GuestLogin));
}

void DownAssetManager::Passed(std::string step) { steps.push_back(std::move(step)); }

void DownAssetManager::ShowMinorsNotice(bool shown) {
  if (GobjFangChenMiLab) GobjFangChenMiLab->SetActive(shown);
  LaunchScreen::Get().ShowMinorsNotice(shown);
}

void DownAssetManager::Start() {
  // The launch screen is part of the launch scene; a scene built without it gets the page.
  if (!LaunchScreenPage::BuildIfMissing()) {
    engine::Log::Error("DownAssetManager: the launch screen could not be built; the launch goes on without it");
  }
  CheckiSSecurityAren();
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_GGPLAY_LOGIN);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_GUEST_LOGIN);
}

void DownAssetManager::OnDestroy() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_GGPLAY_LOGIN);
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_GUEST_LOGIN);
}

bool DownAssetManager::IsForbiddenRegion(std::string_view body) {
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  const auto status = json.find("status");
  const std::string statusText =
      status == json.end() ? "" : (status->is_string() ? status->get<std::string>() : status->dump());
  if (statusText != "0") return false;
  const auto data = json.find("data");
  if (data == json.end() || !data->is_object()) return false;
  const auto forbidden = data->find("is_forbidden_area");
  return forbidden != data->end() && forbidden->is_boolean() && forbidden->get<bool>();
}

void DownAssetManager::CheckiSSecurityAren() {
  (void)GameGate::sharedInstance();  // the addresses
  engine::Ref<DownAssetManager> self(this);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      EncryptServiceImpl::UrlDownServer() + "region/check", engine::WebForm{},
      [self](engine::WebRequest& request, const std::any&) {
        if (!self) return;
        if (IsForbiddenRegion(request.text())) {
          self->Passed("region forbidden");
          LaunchScreen::Get().ShowAreaLimit();
          return;
        }
        self->Passed("region");
        self->LanchGame();
      },
      [self](engine::WebRequest&, const std::any&) {
        if (!self) return;
        self->Passed("region (no answer)");
        self->LanchGame();
      });
}

void DownAssetManager::LanchGame() {
  ShowMinorsNotice(false);
  if (GameGate::_NOTFistLanch) return IniteALLDate();
  engine::Ref<DownAssetManager> self(this);
  StartRoutine(ShowFangChenmiDelayStart([self] {
    if (self) self->IniteALLDate();
  }));
}

engine::Routine DownAssetManager::ShowFangChenmiDelayStart(std::function<void()> callBack) {
  ShowMinorsNotice(true);
  Passed("minors notice");
  co_await engine::WaitForSecondsRealtime(kMinorsNoticeSeconds);
  ShowMinorsNotice(false);
  if (callBack) callBack();
}

void DownAssetManager::IniteALLDate() {
  engine::Time::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
  // Every text from here on is in the player's display language, taken again at each launch: a
  // change of language takes effect through this restart.
  Factory()->GetZorvGameDataService()->SetSysLanguage(std::string(GameLanguageIP::sysLanguage()));
  SDKGameCenter::BasicInitInstance(ViewBase::kManagerObjectName);
  (void)Tarnclock::Instance()->Now();
  FBSDK::shareInstance()->Init();
  ZorvBillingService::Init();
  LaunchScreen::Get().ShowDownLoadUi();
  if (ScreenRecorder* recorder = Factory()->GetScreenRecorder()) {
    recorder->Init();
  } else {
    engine::Log::Error("launch: no screen recorder stands to start");
  }
  GameGate::sharedInstance()->InitData();
  Passed("start-up");
  GameEntranceAndInitAD();
}

void DownAssetManager::GameEntranceAndInitAD() {
  SDKADTotalManager::Init();
  GameEntrance();
}

void DownAssetManager::GameEntrance() {
  engine::Ref<DownAssetManager> self(this);
  GameGate::sharedInstance()->Entrance(
      [self] {
        if (self) self->_PreDownLoad();
      },
      [self] {
        if (self) self->_FailsSvInfo();
      },
      [self](const std::string& notice) {
        if (self) self->_ShowWeihu(notice);
      });
}

void DownAssetManager::_ShowWeihu(const std::string& _DataTime) {
  LaunchScreen& screen = LaunchScreen::Get();
  if (screen.IsWeiHuShown()) {
    screen.ShowSimplePop(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(
        "TING_FU_GONGGAO_SEVER"));
  }
  Passed("maintenance notice");
  screen.ShowWeiHu(_DataTime);
}

void DownAssetManager::_PreDownLoad() {
  Passed("notice");
  if (isCheckVersion) return CheckGameVersion();
  StartPreGameLoading();
}

void DownAssetManager::CheckGameVersion() {
  if (!DownAssetManagerOnline()) return DownCallBack();
  engine::Ref<DownAssetManager> self(this);
  DownText({std::string(gameVersion)}, [self](bool isSuccessed) {
    if (self) self->DownLoadBundleInfoComplete(isSuccessed);
  });
}

void DownAssetManager::DownText(const std::vector<std::string>& needDownText, std::function<void(bool)> callback) {
  DownLoadTxtFile::StartOn(gameObject(), needDownText, std::move(callback));
}

void DownAssetManager::DownLoadBundleInfoComplete(bool isSuccessed) {
  if (!isSuccessed) return DownCallBack();
  const std::string version =
      ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + std::string(gameVersion) + ".txt");
  if (TrackedBundleVersion::IsNewer(version, TrackedBundleVersion::version())) {
    Passed("newer version " + version);
    LaunchScreen::Get().ShowDownNewPackage();
    return;
  }
  Passed("version");
  StartPreGameLoading();
}

// The asset download step (off in this build, so it ends at once); it removes itself when it
// calls back, and on a failure it leaves the launch on the restart page.
void DownAssetManager::StartPreGameLoading() {
  auto* step = gameObject()->AddComponent<PreGameDownAsset>();
  engine::Ref<DownAssetManager> self(this);
  engine::Ref<PreGameDownAsset> stepRef(step);
  step->StartDown([self, stepRef] {
    if (stepRef) engine::Object::Destroy(stepRef.Get());
    if (self) self->DownCallBack();
  });
}

void DownAssetManager::DownCallBack() { xiaomiSignIn(); }

void DownAssetManager::GameCenterEntry() {
  engine::Ref<DownAssetManager> self(this);
  SDKGameCenter::sharedInstance()->SignIn(
      [self] {
        if (self) self->_EntryGame();
      },
      true);
}

void DownAssetManager::xiaomiSignIn() {
  const unsigned attempt = ++attempt_;
  SimulatedChannelDevice::InstallUnlessPresent();
  engine::Ref<DownAssetManager> self(this);
  // A late answer of an earlier attempt starts no log-in.
  const auto current = [self, attempt] { return self && self->attempt_ == attempt; };
  XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.Add([self, current] {
    if (!current()) return;
    self->Passed("sign-in");
    NotificationCenter::DefaultCenter()->Post(self.Get(), ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH);
    XiaoMiSDKManager::xiaomigetRealNameInfo();
    self->GameCenterEntry();
  });
  XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.Add([self, current] {
    if (current()) self->_FailsSvInfo();
  });
  XiaoMiSDKManager::logIn();
}

std::function<bool()> DownAssetManager::Attempt() {
  const unsigned attempt = ++attempt_;
  SimulatedChannelDevice::InstallUnlessPresent();
  engine::Ref<DownAssetManager> self(this);
  return [self, attempt] { return self && self->attempt_ == attempt; };
}

void DownAssetManager::IniteoppoSDK() { SDKOppoAccountManager::initialoppoSDK(); }
void DownAssetManager::InitevivoSDK() { SDKvivoAccountManager::initialvivoSDK(); }
void DownAssetManager::IniteHuaWeiSDK() {
  HuaWeiSDKManager::Listen();
  HuaWeiSDKManager::ConnectHuaWeiSDK();
}
void DownAssetManager::InitebilibiliSDK() { BSGSDKManager::InitBSGSDK(); }

void DownAssetManager::IniteDoZadSDK() {
  DoZadADManager::SharedInstance();
  DoZadADManager::initialDoZadSDK();
  SDKADJust::SharedInstance()->InitADjust();
  GameEntranceAndInitAD();
}

engine::Routine DownAssetManager::DelayStart() {
  engine::Ref<DownAssetManager> self(this);
  return ShowFangChenmiDelayStart([self] {
    if (self) self->IniteALLDate();
  });
}

void DownAssetManager::huaweiSignIn() {
  const std::function<bool()> current = Attempt();
  engine::Ref<DownAssetManager> self(this);
  HuaWeiSDKManager::HuaWeiAccountLogInSuccessEvent.Add([self, current] {
    if (!current()) return;
    self->Passed("sign-in huawei");
    self->huaweiGetPlayerInfo();
  });
  HuaWeiSDKManager::HuaWeiAccountLogInFailEvent.Add([self, current](int) {
    if (current()) self->_FailsSvInfo();
  });
  HuaWeiSDKManager::login();
}

void DownAssetManager::huaweiGetPlayerInfo() {
  engine::Ref<DownAssetManager> self(this);
  const unsigned attempt = attempt_;
  const auto current = [self, attempt] { return self && self->attempt_ == attempt; };
  HuaWeiSDKManager::HuaWeiGetGetPlayerInfosuccessEvent.Add(
      [self, current](const std::string& ts, const std::string& playerId, int playerLevel, const std::string& playerSSign) {
        if (current()) self->CheckHuaWeiAuth(ts, playerId, playerLevel, playerSSign);
      });
  HuaWeiSDKManager::HuaWeiGetGetPlayerInFailEvent.Add([self, current](int) {
    if (current()) self->_FailsSvInfo();
  });
  HuaWeiSDKManager::GetPlayerInfo();
}

void DownAssetManager::CheckHuaWeiAuth(const std::string& ts, const std::string& playerId, int playerLevel,
                                       const std::string& playerSSign) {
  engine::Ref<DownAssetManager> self(this);
  const unsigned attempt = attempt_;
  const auto current = [self, attempt] { return self && self->attempt_ == attempt; };
  HuaWeiSDKManager::CheckHuaweiAuth(
      ts, playerId, playerLevel, playerSSign,
      [self, current] {
        if (current()) self->GameCenterEntry();
      },
      [self, current] {
        if (current()) self->_FailsSvInfo();
      });
}

void DownAssetManager::oppoSignIn() {
  const std::function<bool()> current = Attempt();
  engine::Ref<DownAssetManager> self(this);
  // The channel's login and token failures leave the launch waiting, as the channel's own does.
  SDKOppoAccountManager::oppoLogInSuccessEvent.Add([self, current](const std::string&) {
    if (!current()) return;
    self->Passed("sign-in oppo");
    NotificationCenter::DefaultCenter()->Post(self.Get(), ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH);
    SDKOppoAccountManager::GetVerifiedInfo();
    SDKOppoAccountManager::oppoGetTokenAndSsoid();
    SDKOppoAccountManager::GetUserInfo();
    self->oppoSetCallBack();
  });
  SDKOppoAccountManager::oppoNormalLogin();
}

void DownAssetManager::oppoSetCallBack() {
  engine::Ref<DownAssetManager> self(this);
  const unsigned attempt = attempt_;
  SDKOppoAccountManager::oppoGetTokenAndSsoidCallbackSuccessEvent.Add([self, attempt](const std::string&) {
    if (self && self->attempt_ == attempt) self->GameCenterEntry();
  });
  SDKOppoAccountManager::oppoGetTokenAndSsoid();
}

void DownAssetManager::vivoSignIn() {
  const std::function<bool()> current = Attempt();
  engine::Ref<DownAssetManager> self(this);
  SDKvivoAccountManager::vivoAccountLoginSuccessEvent.Add(
      [self, current](const std::string&, const std::string&, const std::string&) {
        if (!current()) return;
        self->Passed("sign-in vivo");
        NotificationCenter::DefaultCenter()->Post(self.Get(), ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH);
        SDKvivoAccountManager::vivogetRealNameInfo();
        self->GameCenterEntry();
      });
  SDKvivoAccountManager::vivoAccountLoginFailEvent.Add([self, current] {
    if (current()) self->_FailsSvInfo();
  });
  SDKvivoAccountManager::vivoLogin();
}

void DownAssetManager::bilibiliSignIn() {
  const std::function<bool()> current = Attempt();
  engine::Ref<DownAssetManager> self(this);
  BSGSDKManager::BSGAccountLogInSuccessEvent.Add([self, current] {
    if (!current()) return;
    self->Passed("sign-in bilibili");
    NotificationCenter::DefaultCenter()->Post(self.Get(), ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH);
    BSGSDKManager::CheckIsRealNameAuth();
    self->GameCenterEntry();
  });
  BSGSDKManager::BSGAccountLogInFailEvent.Add([self, current] {
    if (current()) self->_FailsSvInfo();
  });
  BSGSDKManager::logIn();
}

void DownAssetManager::GGplayerLogin() {
  engine::Ref<DownAssetManager> self(this);
  SDKGameCenter::sharedInstance()->SignIn([self] {
    if (self) self->_EntryGame();
  });
}

void DownAssetManager::GuestLogin() { GameCenterEntry(); }

void DownAssetManager::_EntryGame() { StartRoutine(DelayLoadMainScene()); }

engine::Routine DownAssetManager::DelayLoadMainScene() {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->CheckAndResetData();
  co_await engine::WaitForSeconds(kLoginDelay);
  Passed("login");
  GameGate::sharedInstance()->StartRequ();
}

void DownAssetManager::_FailsSvInfo() {
  Passed("retry prompt");
  LaunchScreen::Get().CloseWeihu();
  LaunchScreen::Get().showTryGetIPWindws();
}

void DownAssetManager::ByteSignIn() {
  GameGate* gate = GameGate::sharedInstance();
  if (!gate->_ISLogOut && !gate->_ISLogInoldAccount) {
    const unsigned attempt = ++attempt_;
    engine::Ref<DownAssetManager> self(this);
    ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
    account->BytesLogInSuccessEvent.Add([self, attempt] {
      if (!self || self->attempt_ != attempt) return;
      self->Passed("sign-in bytedance");
      AppConstant::CurrentPlatformName = AppConstant::GetPlatformNameFromStr(ByteSDKAccountManager::userLoginType);
      NotificationCenter::DefaultCenter()->Post(self.Get(), ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH);
      (void)ByteSDKAccountManager::Device().Query("eventlog");
    });
    SimulatedChannelDevice::InstallUnlessPresent();
    account->NormalLogin();
  }
  GameCenterEntry();
}

void DownAssetManager::DescribeFields(engine::Fields<DownAssetManager>& /*fields*/) {}
