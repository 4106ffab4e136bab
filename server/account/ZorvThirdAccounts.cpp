#include "server/account/ZorvThirdAccounts.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "server/account/ChannelBridge.h"
#include "server/account/ZorvHttpClien.h"
#include "server/account/ZorvUser.h"
#include "server/net/GameGate.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace third_accounts {

ChannelAccountBridge& Bridge() { return ByteDanceSDKManager::Bridge(); }

ZorvUser SignedInRecord() {
  ZorvUser user;
  user.userName = "";
  user.passWord = "";
  user.third_id = "";
  user.third_id_01 = "";
  if (!AppConstant::ThirdChannelName.empty()) user.third_id = ZorvUser::ReThridId(Bridge().openId(), AppConstant::ThirdChannelName);
  return user;
}

void ShowFailure(std::string_view prefix, const std::string& message) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) return;
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return hub->ShowNoWifi();
  hub->ShowSimplePopup(std::string(prefix) + message);
}

}  // namespace third_accounts

// ---- log-in ----

void ZorvThirdLogInController::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvThirdLogInController, CheckLogIn)); }

void ZorvThirdLogInController::CheckLogIn() {
  ChannelAccountBridge& bridge = third_accounts::Bridge();
  // One subscription per request: the bridge clears its handlers when it answers.
  if (!waiting_) {
    waiting_ = true;
    engine::Ref<ZorvThirdLogInController> self(this);
    bridge.LogInSuccessEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      AppConstant::CurrentPlatformName = AppConstant::GetPlatformNameFromStr(third_accounts::Bridge().loginType());
      ZorvHttpClien::SharedZorvHttpClien()->LoginData(third_accounts::SignedInRecord());
    });
    bridge.LogInFailEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      third_accounts::ShowFailure(kFailurePrefix, third_accounts::Bridge().lastMessage());
    });
  }
  bridge.logIn();
}

// ---- switch ----

void ZorvSwichThirdAccount::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvSwichThirdAccount, CheckLogIn)); }

void ZorvSwichThirdAccount::Log(const std::string& line) const {
  engine::Log::Info(isDebug ? "== BYTE.SwichThirdAccount==" + line : line);
}

void ZorvSwichThirdAccount::CheckLogIn() {
  Log("==CheckLogIn==");
  Log("==IniteSwichAccount==");
  ChannelAccountBridge& bridge = third_accounts::Bridge();
  if (!waiting_) {
    waiting_ = true;
    engine::Ref<ZorvSwichThirdAccount> self(this);
    bridge.SwitchSuccessEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      self->SwitchAccountSuccess(AppConstant::GetPlatformNameFromStr(third_accounts::Bridge().loginType()));
    });
    bridge.SwitchFailEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      self->SwitchAccountFail(third_accounts::Bridge().lastMessage());
    });
  }
  bridge.switchAccount();
}

void ZorvSwichThirdAccount::SwitchAccountSuccess(PlatformName platform) {
  AppConstant::CurrentPlatformName = platform;
  Log("platform " + std::to_string(static_cast<int>(platform)));
  const ZorvUser user = third_accounts::SignedInRecord();
  Log("prefix " + std::string(AppConstant::ThirdChannelName) + " id " + user.third_id.value_or(""));
  ZorvHttpClien::SharedZorvHttpClien()->LoginData(user);
}

void ZorvSwichThirdAccount::SwitchAccountFail(const std::string& message) { third_accounts::ShowFailure("", message); }

// ---- binding ----

void ZorvBindThirdController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBindThirdController, IniteAccountBind_BYTEDANCE));
}

void ZorvBindThirdController::SetBindThirdSuceesFun(std::function<void()> action) {
  if (!action) return;
  if (!UIFunction) {
    UIFunction = std::move(action);
    return;
  }
  UIFunction = [first = std::move(UIFunction), second = std::move(action)] {
    first();
    second();
  };
}

void ZorvBindThirdController::IniteAccountBind_BYTEDANCE() {
  ChannelAccountBridge& bridge = third_accounts::Bridge();
  if (!waiting_) {
    waiting_ = true;
    engine::Ref<ZorvBindThirdController> self(this);
    bridge.BindSuccessEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      ChannelAccountBridge& signedIn = third_accounts::Bridge();
      AppConstant::CurrentPlatformName = AppConstant::GetPlatformNameFromStr(signedIn.loginType());
      if (isDebug) engine::Log::Info("== BYTE.SDKBYTEPay==bind " + signedIn.openId());
      GameGate::sharedInstance()->BindThirdID(signedIn.openId(), std::string(AppConstant::ThirdChannelName), [] { SuccessDo(); });
    });
    bridge.BindFailEvent.push_back([self] {
      if (!self) return;
      self->waiting_ = false;
      third_accounts::ShowFailure("", third_accounts::Bridge().lastMessage());
    });
  }
  bridge.bindAccount();
}

void ZorvBindThirdController::SuccessDo() {
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  std::optional<ZorvUser> user = ZorvUser::GetZorvUserByJson(false);
  if (user && user->isSign.value_or("false") == "false") {
    user->isSign = "true";
    user->Save();
    client->SignUpSuccGetRw();
  }
  client->SaveUserData(false);
  if (auto pending = std::exchange(UIFunction, nullptr)) pending();
}

// ---- the log-out page ----

void LogOutController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(LogOutController, LogOutPageShow));
  table.Add(ZORV_MESSAGE(LogOutController, LogOutPageHide));
}

void LogOutController::Start() {
  if (transform()->childCount() > 0) page = engine::Ref<engine::GameObject>(transform()->GetChild(0)->gameObject());
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::UI_LOG_OUT_PAGE_SHOW);
}

void LogOutController::LogOutPageShow() {
  if (page) page->SetActive(true);
}

void LogOutController::LogOutPageHide() {
  if (page) page->SetActive(false);
}
