#include "server/user/ZorvRealNameWindows.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvReward.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "services/account/ByteSDKManager.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/payment/channels/BSGSDKManager.h"
#include "services/payment/channels/HuaWeiSDKManager.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/channels/SDKvivoAccountManager.h"
#include "services/net/GameGate.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// Text: the text of a language key in the player's language.
std::string Text(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

GameStatisticsService& RealNameWindowsStatistics() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// PopupHolder: where the popup hub keeps its windows (the hub's object, else the scene's root).
engine::Transform* PopupHolder() {
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  return popups != nullptr ? popups->transform() : nullptr;
}

bool InScene(std::string_view name) { return engine::SceneManager::GetActiveScene().name() == name; }

// AskAccountRealName: the publisher's account verification with one action per outcome. One
// answer ends the attempt: the other outcome's action goes too, so a later answer cannot run it.
void AskAccountRealName(std::function<void()> verified, std::function<void(const std::string&, int)> refused) {
  ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
  auto failure = std::make_shared<OneShotEvent<>::Id>(0);
  const auto success = account->BytesRealNameVerifiedSuccessEvent.Add([failure, verified = std::move(verified)] {
    ByteSDKAccountManager::SharedByteSDKAccountManager()->BytesRealNameVerifiedFailEvent.Remove(*failure);
    if (verified) verified();
  });
  *failure = account->BytesRealNameVerifiedFailEvent.Add(
      [success, refused = std::move(refused)](const std::string& message, int erronumber) {
        ByteSDKAccountManager::SharedByteSDKAccountManager()->BytesRealNameVerifiedSuccessEvent.Remove(success);
        if (refused) refused(message, erronumber);
      });
  account->RealNameVerified();
}

// Verified: the real-name state the Xiaomi bridge last received (adult codes 407 and 408).
bool Verified() { return RealNameWindowsStatistics().isRealName() || XiaoMiSDKManager::GetisRealNameVerifie(); }

// OneAnswer: a channel's pair of one-shot answers for one query: the answer that comes takes the
// other outcome's handler away, so that a later answer of another query cannot run it.
template <class Success, class Fail, class OnSuccess, class OnFail>
void OneAnswer(Success& success, Fail& fail, OnSuccess onSuccess, OnFail onFail) {
  auto failId = std::make_shared<typename Fail::Id>(0);
  const auto successId = success.Add([&fail, failId, onSuccess](const auto&... args) {
    fail.Remove(*failId);
    onSuccess(args...);
  });
  *failId = fail.Add([&success, successId, onFail](const auto&... args) {
    success.Remove(successId);
    onFail(args...);
  });
}

void RunOnce(std::function<void()>& kept) {
  std::function<void()> action = std::move(kept);
  kept = nullptr;
  if (action) action();
}

}  // namespace

// ---- the notices for minors ----

void ZorvFanchengmiWindow::DescribeFields(engine::Fields<ZorvFanchengmiWindow>& fields) {
  fields.Add("LabInfo", &ZorvFanchengmiWindow::LabInfo).Add("LabButton", &ZorvFanchengmiWindow::LabButton);
}

void ZorvFanchengmiWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, CloseWindows));
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, QuiteGame));
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, ShowRealName));
}

namespace {
// HeldByHub: the minors' notice page "UI/FangChenMi", built once under the hub's holder for it and
// not shown (one of the four notices shows it).
ZorvFanchengmiWindow* HeldByHub(ZorvCommonPopup& hub) {
  engine::Ref<engine::GameObject>& held = hub.Held("IniteFangChenmi");
  if (!held) {
    engine::Transform* parent = hub.GobjFangChenmiParent ? hub.GobjFangChenmiParent->transform() : hub.transform();
    engine::GameObject* page = hub.LoadPage("IniteFangChenmi", ZorvFanchengmiWindow::kTemplate, parent, {0.0f, 0.0f, 0.0f});
    if (page == nullptr) return nullptr;
    page->SetActive(false);
    held = page;
  }
  ZorvFanchengmiWindow* window = held->GetComponent<ZorvFanchengmiWindow>();
  return window != nullptr ? window : held->AddComponent<ZorvFanchengmiWindow>();
}
}  // namespace

ZorvFanchengmiWindow* ZorvFanchengmiWindow::Window() {
  if (InScene("SC_Load")) return nullptr;
  // The popup hub holds the page when there is one; without it the window is kept here.
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) return HeldByHub(*popups);
  static engine::Ref<ZorvFanchengmiWindow> window;
  if (!window) {
    engine::GameObject* built = UiPages::Load(kTemplate, PopupHolder());
    if (built == nullptr) return nullptr;
    ZorvFanchengmiWindow* found = built->GetComponent<ZorvFanchengmiWindow>();
    if (found == nullptr) found = built->AddComponent<ZorvFanchengmiWindow>();
    window = engine::Ref<ZorvFanchengmiWindow>(found);
  }
  return window.Get();
}

void ZorvFanchengmiWindow::Notice(std::string info, std::string button, void (ZorvFanchengmiWindow::*action)()) {
  Setinfo(std::move(info));
  SetButtonText(std::move(button));
  engine::Ref<ZorvFanchengmiWindow> self(this);
  SetButtonFunc([self, action] {
    if (self) (self.Get()->*action)();
  });
  gameObject()->SetActive(true);
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLeftTimes(int canPlayTime) {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->Notice(engine::Format(Text("RealName_Notice_TimeAlmostUp"), canPlayTime), Text("RealName_Button_OK"),
                   &ZorvFanchengmiWindow::CloseWindows);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowTimesUp() {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->Notice(Text("RealName_Notice_TimeUp"), Text("RealName_Button_Exit"),
                   &ZorvFanchengmiWindow::QuiteGame);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLimitTime() {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->Notice(Text("RealName_Notice_Night"), Text("RealName_Button_Exit"),
                   &ZorvFanchengmiWindow::QuiteGame);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLimintChongzhi(std::function<void(std::string)> callback) {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->RealNameCB = std::move(callback);
    window->Notice(Text("RealName_Notice_PayLimit"), Text("RealName_Button_Verify"), &ZorvFanchengmiWindow::ShowRealName);
  }
  return window;
}

void ZorvFanchengmiWindow::CloseWindows() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

void ZorvFanchengmiWindow::QuiteGame() {
  if (!InScene("SC_Game")) {
    engine::Application::Quit();
    return;
  }
  CloseWindows();
  ByteSDKManager::isNeedFangChenMi = true;
}

void ZorvFanchengmiWindow::ShowRealName() { AccountRealNameCallBack(); }

void ZorvFanchengmiWindow::AccountRealNameCallBack() {
  // The publisher's account verification is an empty request in this system: the actions wait
  // for an answer that only the channel can give.
  engine::Ref<ZorvFanchengmiWindow> self(this);
  AskAccountRealName(
      [self] {
        RealNameWindowsStatistics().SetAccountIsRealName(true);
        if (self) self->RealNameCallBack();
      },
      [self](const std::string&, int) {
        if (self) self->RealNameCallBack();
      });
}

void ZorvFanchengmiWindow::RealNameCallBack() {
  std::function<void(std::string)> callback = std::move(RealNameCB);
  RealNameCB = nullptr;
  CloseWindows();
  if (callback) callback("");
}

// ---- the tips window ----

void ZorvRealNameTipsWindows::DescribeFields(engine::Fields<ZorvRealNameTipsWindows>& fields) {
  fields.Add("GobjRealNameWindows", &ZorvRealNameTipsWindows::GobjRealNameWindows)
      .Add("GobjRewardWeapon", &ZorvRealNameTipsWindows::GobjRewardWeapon)
      .Add("GobjRewardCoin", &ZorvRealNameTipsWindows::GobjRewardCoin)
      .Add("LabRewardCoinCount", &ZorvRealNameTipsWindows::LabRewardCoinCount);
}

void ZorvRealNameTipsWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRealNameTipsWindows, ShowRealName));
  table.Add(ZORV_MESSAGE(ZorvRealNameTipsWindows, CloseTipsWindows));
}

ZorvRealNameTipsWindows* ZorvRealNameTipsWindows::ShowRealNameindows(std::function<void()> SucCB, std::function<void()> FailCB) {
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  ZorvRealNameTipsWindows* window =
      popups != nullptr ? popups->gameObject()->GetComponentInChildren<ZorvRealNameTipsWindows>(true) : nullptr;
  if (window == nullptr) {
    engine::Log::Warning("real name: no popup hub holds the real-name tips window; nothing is shown");
    return nullptr;
  }
  window->ShowTipsWindows(std::move(SucCB), std::move(FailCB));
  ZorvCommonPopup::PlayWindowSounds({"SFX_Appearance_Get", "SFX_Weapon_Enhanced"});
  return window;
}

bool ZorvRealNameTipsWindows::WeaponRewardISOwn() {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(RewardWeaponID);
  return weapon != nullptr && weapon->locUniqueId == RewardWeaponID && (weapon->isOwned || weapon->isTry);
}

void ZorvRealNameTipsWindows::ShowTipsWindows(std::function<void()> SucCB, std::function<void()> FailCB) {
  const bool owned = WeaponRewardISOwn();
  if (owned && LabRewardCoinCount) LabRewardCoinCount->SetText(std::to_string(RewardCoinCount));
  if (GobjRewardWeapon) GobjRewardWeapon->SetActive(!owned);
  if (GobjRewardCoin) GobjRewardCoin->SetActive(owned);
  if (GobjRealNameWindows) GobjRealNameWindows->SetActive(true);
  RealNameSuccessCallBack = std::move(SucCB);
  RealNameFailCallBack = std::move(FailCB);
}

void ZorvRealNameTipsWindows::CloseTipsWindows() {
  if (GobjRealNameWindows) GobjRealNameWindows->SetActive(false);
}

void ZorvRealNameTipsWindows::ShowRealName() {
  CloseTipsWindows();
  xiaomiRealName();
}

void ZorvRealNameTipsWindows::Toast(std::string text) {
  lastToast = text;
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(text);
}

void ZorvRealNameTipsWindows::Answered(bool verified, std::function<void()> notVerified) {
  if (!verified) {
    if (notVerified) notVerified();
  } else if (RealNameWindowsStatistics().GetAccountIsRealName()) {
    Toast(Text("RealName_Tips_AlreadyVerified"));
  } else {
    GetReward();
  }
}

void ZorvRealNameTipsWindows::xiaomiRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.Add([self] {
    if (!self) return;
    self->Answered(Verified(), [self] { self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
  });
  XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent.Add([self](const std::string& message) {
    if (self) self->ShowRealNameFail(message, 100);
  });
  XiaoMiSDKManager::xiaomigetRealNameInfo();
}

void ZorvRealNameTipsWindows::OppoRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  OneAnswer(
      SDKOppoAccountManager::oppoDeviceRealNameVerifiedSuccessEvent, SDKOppoAccountManager::oppoDeviceRealNameVerifiedFailEvent,
      [self] {
        if (!self) return;
        self->Answered(SDKOppoAccountManager::GetisRealNameVerifie(),
                       [self] { if (self) self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
      },
      [self](const std::string& message) {
        if (self) self->ShowRealNameFail(message, 100);
      });
  SDKOppoAccountManager::GetVerifiedInfo();
}

void ZorvRealNameTipsWindows::VivoRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  OneAnswer(
      SDKvivoAccountManager::vivoRealNameVerifiedSuccessEvent, SDKvivoAccountManager::vivoRealNameVerifiedFailEvent,
      [self] {
        if (!self) return;
        self->Answered(SDKvivoAccountManager::GetisRealNameVerifie(),
                       [self] { if (self) self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
      },
      [self] {
        if (self) self->ShowRealNameFail("Erro", 100);
      });
  SDKvivoAccountManager::vivogetRealNameInfo();
}

// The Huawei and bilibili requests send nothing in this channel build; an answer the SDK sends
// on its own is taken as the others' are.
void ZorvRealNameTipsWindows::HuaWeiRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  OneAnswer(
      HuaWeiSDKManager::HuaWeiGetRealNameInfoSuccessEvent, HuaWeiSDKManager::HuaWeiGetRealNameInfoFailEvent,
      [self] {
        if (self) self->Answered(HuaWeiSDKManager::GetisRealNameVerifie(), [self] { if (self) self->HuaWeiAccountRealNameCallBack(); });
      },
      [self](const std::string& message) {
        if (self) self->ShowRealNameFail(message, 100);
      });
  HuaWeiSDKManager::getCertificationInfo();
}

void ZorvRealNameTipsWindows::HuaWeiAccountRealNameCallBack() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  OneAnswer(
      HuaWeiSDKManager::HuaWeiDeviceRealNameVerifiedSuccessEvent, HuaWeiSDKManager::HuaWeiDeviceRealNameVerifiedFailEvent,
      [self] {
        if (self) self->Answered(HuaWeiSDKManager::GetisRealNameVerifie(), nullptr);
      },
      [self](const std::string& message) {
        if (self) self->ShowRealNameFail(message, 100);
      });
  HuaWeiSDKManager::getCertificationIntent();
}

void ZorvRealNameTipsWindows::BilibiliRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  OneAnswer(
      BSGSDKManager::BilibiliRealNameVerifiedSuccessEvent, BSGSDKManager::BilibiliRealNameVerifiedFailEvent,
      [self] {
        if (!self) return;
        self->Answered(BSGSDKManager::GetisRealNameVerifie(),
                       [self] { if (self) self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
      },
      [self](const std::string& message) {
        if (self) self->ShowRealNameFail(message, 100);
      });
  BSGSDKManager::CheckIsRealNameAuth();
}

void ZorvRealNameTipsWindows::ByteRealName() {
  // No account is a visitor in this system, so the rules apply at once.
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  Answered(Verified(), [self] { if (self) self->AccountRealNameCallBack(); });
}

void ZorvRealNameTipsWindows::AccountRealNameCallBack() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  AskAccountRealName(
      [self] {
        if (self) self->GetReward();
      },
      [self](const std::string& message, int erronumber) {
        if (self) self->ShowRealNameFail(message, erronumber);
      });
}

void ZorvRealNameTipsWindows::ShowRealNameFail(std::string msgErro, int /*erronumber*/) {
  // Every error number fails, -1 too: only a verified answer pays.
  Toast(engine::Format(Text("RealName_Tips_VerifyFailed"), msgErro));
  RunOnce(RealNameFailCallBack);
}

void ZorvRealNameTipsWindows::GetReward() {
  GameStatisticsService& stats = RealNameWindowsStatistics();
  if (stats.GetAccountIsRealName()) {
    Toast(Text("RealName_Tips_AlreadyVerified"));
    return;
  }
  stats.SetAccountIsRealName(true);
  const ZorvReward reward = FirstVerificationReward(WeaponRewardISOwn());
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  pages::OpenChestOpening(pages::ChestOpening::OneReward(
      reward, [self] { if (self) self->GetRewardSuccessCallBack(); }, GetRewardWay::Normal));
}

ZorvReward ZorvRealNameTipsWindows::FirstVerificationReward(bool weaponOwned) {
  return weaponOwned ? ZorvReward{RewardCode::COINS, RewardCoinCount} : ZorvReward{"W0" + std::to_string(RewardWeaponID), 1};
}

void ZorvRealNameTipsWindows::GetRewardSuccessCallBack() { RunOnce(RealNameSuccessCallBack); }

// ---- the entry view ----

void ZorvRealNameWindows::DescribeFields(engine::Fields<ZorvRealNameWindows>& fields) {
  fields.Add("GobjRealNameTips", &ZorvRealNameWindows::GobjRealNameTips);
}

void ZorvRealNameWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, Check));
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, ShowRealNameWindows));
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, RefreshGobjRealNameTips));
}

void ZorvRealNameWindows::Call4Init() {
  ViewBase::Call4Init();
  if (GobjRealNameTips) GobjRealNameTips->SetActive(false);
  xiaomiCheck();
  if (!registered_) {
    registered_ = true;
    NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_REALNAME_REFRESH_TIPS_BTH);
  }
}

void ZorvRealNameWindows::Call4Show() {
  ViewBase::Call4Show();
  if (GobjRealNameTips) GobjRealNameTips->SetActive(false);
  xiaomiCheck();
}

void ZorvRealNameWindows::RefreshGobjRealNameTips() {
  if (GobjRealNameTips) GobjRealNameTips->SetActive(!RealNameWindowsStatistics().GetAccountIsRealName() && !GameGate::sharedInstance()->isNewApp());
}

void ZorvRealNameWindows::ShowGetRealNameInfoFail(std::string message) {
  lastToast = engine::Format(Text("RealName_Tips_FetchFailed"), message);
  ++toasts;
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(lastToast);
}

void ZorvRealNameWindows::xiaomiCheck() {
  // Without a device plug-in there is no store channel to ask: that is no answer, not a failed
  // one, so the player is not told that verification failed and the marker waits hidden.
  if (engine::PluginBridge::plugin() == nullptr) {
    engine::Log::Info("real name: no store channel on this device; the Xiaomi real-name query is not asked", this);
    return;
  }
  // One query at a time: its answer comes frames later, and one answer runs every handler waiting.
  if (asking_) return;
  asking_ = true;
  // One answer per query: it takes the other outcome's handler away, so that one cannot act on a
  // later query's answer (a failure would toast once per earlier showing).
  engine::Ref<ZorvRealNameWindows> self(this);
  auto failure = std::make_shared<OneShotEvent<std::string>::Id>(0);
  const auto success = XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.Add([self, failure] {
    XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent.Remove(*failure);
    if (!self) return;
    self->asking_ = false;
    self->RefreshGobjRealNameTips();
  });
  *failure = XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent.Add([self, success](const std::string& message) {
    XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.Remove(success);
    if (!self) return;
    self->asking_ = false;
    self->ShowGetRealNameInfoFail(message);
    self->RefreshGobjRealNameTips();
  });
  XiaoMiSDKManager::xiaomigetRealNameInfo();
}

namespace {
// CheckThrough: a channel's real-name answer refreshes the tip; a failure also tells of it, with
// `message` when given, else the channel's own.
template <class Success, class Fail>
void CheckThrough(ZorvRealNameWindows* view, Success& success, Fail& fail, std::function<std::string()> message,
                  void (*ask)()) {
  engine::Ref<ZorvRealNameWindows> self(view);
  OneAnswer(
      success, fail,
      [self] {
        if (self) self->RefreshGobjRealNameTips();
      },
      [self, message](const auto&... reason) {
        if (!self) return;
        std::string told;
        ((told = std::string(reason)), ...);
        self->ShowGetRealNameInfoFail(message ? message() : told);
        self->RefreshGobjRealNameTips();
      });
  ask();
}
}  // namespace

void ZorvRealNameWindows::ByteCheck() { RefreshGobjRealNameTips(); }
void ZorvRealNameWindows::VivoCheck() {
  CheckThrough(this, SDKvivoAccountManager::vivoRealNameVerifiedSuccessEvent, SDKvivoAccountManager::vivoRealNameVerifiedFailEvent,
               [] { return std::string(); }, &SDKvivoAccountManager::vivogetRealNameInfo);
}
void ZorvRealNameWindows::OPPOCheck() {
  CheckThrough(this, SDKOppoAccountManager::oppoDeviceRealNameVerifiedSuccessEvent,
               SDKOppoAccountManager::oppoDeviceRealNameVerifiedFailEvent, nullptr, &SDKOppoAccountManager::GetVerifiedInfo);
}
void ZorvRealNameWindows::BiliBiliCheck() {
  CheckThrough(this, BSGSDKManager::BilibiliRealNameVerifiedSuccessEvent, BSGSDKManager::BilibiliRealNameVerifiedFailEvent, nullptr,
               &BSGSDKManager::CheckIsRealNameAuth);
}
void ZorvRealNameWindows::HuaWeiCheck() {
  CheckThrough(this, HuaWeiSDKManager::HuaWeiGetRealNameInfoSuccessEvent, HuaWeiSDKManager::HuaWeiGetRealNameInfoFailEvent, nullptr,
               &HuaWeiSDKManager::getCertificationInfo);
}

void ZorvRealNameWindows::ShowRealNameWindows() {
  engine::Ref<ZorvRealNameWindows> self(this);
  ZorvRealNameTipsWindows::ShowRealNameindows([self] {
    if (self) self->RefreshGobjRealNameTips();
  }, nullptr);
}
