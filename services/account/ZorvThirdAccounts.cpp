/*
 * Carries the results of the ByteSDK bridge into the game's account code, for log-in, account
 * switch and binding, and shows or hides the log-out page. The three account controllers work
 * alike: a request adds a success and a failure handler to the bridge, then calls it, and the
 * answer arrives later through one of them. Log-in and switch end in the client's LoginData;
 * binding goes through the game gate first and then updates the local record. `waiting_` ties one
 * pair of handlers to one outstanding request, so it must be cleared in both.
 */
#include "services/account/ZorvThirdAccounts.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "services/account/ByteSDKManager.h"
#include "services/account/ZorvHttpClien.h"
#include "services/account/ZorvUser.h"
#include "services/net/GameGate.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace third_accounts {

ByteSDKAccountManager& Bridge() { return *ByteSDKAccountManager::SharedByteSDKAccountManager(); }

// Builds the record for a log-in by external id. The name, password and both external ids are set
// to empty text, so they are present and not unset; `third_id` is filled from the bridge's open id
// only when a channel name is configured.
ZorvUser SignedInRecord() {
  ZorvUser user;
  user.userName = "";
  user.passWord = "";
  user.third_id = "";
  user.third_id_01 = "";
  if (!AppConstant::ThirdChannelName.empty()) user.third_id = ZorvUser::ReThridId(ByteSDKAccountManager::userOpenID, AppConstant::ThirdChannelName);
  return user;
}

// Without a popup object the failure is dropped silently. When the device is offline the network
// popup takes the place of the message, since the bridge's reason would not help the user there.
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
  ByteSDKAccountManager& bridge = third_accounts::Bridge();
  // One subscription per request: the bridge clears its handlers when it answers.
  if (!waiting_) {
    // Set before the handlers are added. A second tap while the first is unanswered still calls
    // the bridge below but adds no more handlers, so one answer leads to one LoginData and not
    // two.
    waiting_ = true;
    // The answer can come after this component has been destroyed. The handlers therefore hold a
    // reference they can test, and do nothing once the component is gone.
    engine::Ref<ZorvThirdLogInController> self(this);
    bridge.BytesLogInSuccessEvent.Add([self] {
      if (!self) return;
      self->waiting_ = false;
      AppConstant::CurrentPlatformName = AppConstant::GetPlatformNameFromStr(ByteSDKAccountManager::userLoginType);
      ZorvHttpClien::SharedZorvHttpClien()->LoginData(third_accounts::SignedInRecord());
    });
    bridge.BytesLogInFailEvent.Add([self](const std::string& reason) {
      if (!self) return;
      self->waiting_ = false;
      third_accounts::ShowFailure(kFailurePrefix, reason);
    });
  }
  bridge.NormalLogin();
}

// ---- switch ----

void ZorvSwichThirdAccount::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvSwichThirdAccount, CheckLogIn)); }

void ZorvSwichThirdAccount::Log(const std::string& line) const {
  engine::Log::Info(isDebug ? "== BYTE.SwichThirdAccount==" + line : line);
}

void ZorvSwichThirdAccount::CheckLogIn() {
  Log("==CheckLogIn==");
  Log("==IniteSwichAccount==");
  ByteSDKAccountManager& bridge = third_accounts::Bridge();
  if (!waiting_) {
    waiting_ = true;
    engine::Ref<ZorvSwichThirdAccount> self(this);
    bridge.BytesSwichAccountSuccessEvent.Add([self] {
      if (!self) return;
      self->waiting_ = false;
      self->SwitchAccountSuccess(AppConstant::GetPlatformNameFromStr(ByteSDKAccountManager::userLoginType));
    });
    bridge.BytesSwichAccountFailEvent.Add([self](const std::string& reason) {
      if (!self) return;
      self->waiting_ = false;
      self->SwitchAccountFail(reason);
    });
  }
  bridge.SwitchAccount();
}

// A switch ends in the same LoginData as a first log-in. The account does not change here: an
// accepted log-in waits for the user's confirmation before the server's copy is loaded.
void ZorvSwichThirdAccount::SwitchAccountSuccess(PlatformName platform) {
  AppConstant::CurrentPlatformName = platform;
  Log("platform " + std::to_string(static_cast<int>(platform)));
  const ZorvUser user = third_accounts::SignedInRecord();
  Log("prefix " + std::string(AppConstant::ThirdChannelName));
  ZorvHttpClien::SharedZorvHttpClien()->LoginData(user);
}

void ZorvSwichThirdAccount::SwitchAccountFail(const std::string& message) { third_accounts::ShowFailure("", message); }

// ---- binding ----

void ZorvBindThirdController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBindThirdController, IniteAccountBind_BYTEDANCE));
}

// Adds to the pending callback instead of replacing it, and ignores an empty one. After setting A
// and then B, a successful binding runs A first and B second.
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
  ByteSDKAccountManager& bridge = third_accounts::Bridge();
  if (!waiting_) {
    waiting_ = true;
    engine::Ref<ZorvBindThirdController> self(this);
    bridge.BytesAccountBindSuccessEvent.Add([self] {
      if (!self) return;
      self->waiting_ = false;
      AppConstant::CurrentPlatformName = AppConstant::GetPlatformNameFromStr(ByteSDKAccountManager::userLoginType);
      // The account's id stays out of the log.
      if (isDebug) engine::Log::Info("== BYTE.SDKBYTEPay==bind");
      // The bridge's success is only half of the binding; SuccessDo runs when the gate reports its
      // own. The callback captures nothing, so it still works if the page has been closed in the
      // meantime.
      GameGate::sharedInstance()->BindThirdID(ByteSDKAccountManager::userOpenID, std::string(AppConstant::ThirdChannelName),
                                              [] { SuccessDo(); });
    });
    bridge.BytesAccountBindFailEvent.Add([self](const std::string& reason) {
      if (!self) return;
      self->waiting_ = false;
      third_accounts::ShowFailure("", reason);
    });
  }
  bridge.VisitorAccountBind();
}

void ZorvBindThirdController::SuccessDo() {
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  std::optional<ZorvUser> user = ZorvUser::GetZorvUserByJson(false);
  // An unset `isSign` counts as "false". The record is saved as signed before the reward is asked
  // for, so a later binding finds "true" and grants no second reward.
  if (user && user->isSign.value_or("false") == "false") {
    user->isSign = "true";
    user->Save();
    client->SignUpSuccGetRw();
  }
  // The upload is built from the store as it is now, so it has to follow the save above to carry
  // the signed state.
  client->SaveUserData(false);
  // The slot is emptied before the callback runs, so it runs once, and a callback that registers a
  // new one does not have it chained or cleared.
  if (auto pending = std::exchange(UIFunction, nullptr)) pending();
}

// ---- the log-out page ----

void LogOutController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(LogOutController, LogOutPageShow));
  table.Add(ZORV_MESSAGE(LogOutController, LogOutPageHide));
}

void LogOutController::Start() {
  // The page is the first child of this object. With no child the reference stays empty, and
  // showing and hiding do nothing.
  if (transform()->childCount() > 0) page = engine::Ref<engine::GameObject>(transform()->GetChild(0)->gameObject());
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::UI_LOG_OUT_PAGE_SHOW);
}

void LogOutController::LogOutPageShow() {
  if (page) page->SetActive(true);
}

void LogOutController::LogOutPageHide() {
  if (page) page->SetActive(false);
}
