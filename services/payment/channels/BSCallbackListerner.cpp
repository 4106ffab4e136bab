/*
 * Decodes one callback text and routes it by type to toasts, account state and events. The outer
 * object must give a type and a code before anything else happens; "data" is then read as text, as
 * a flag or as a nested object, depending on the type. State is written before the matching event
 * is raised, so a listener reads the new value. That state is static and belongs to this holder,
 * apart from the account manager's own copy.
 */
#include "services/payment/channels/BSCallbackListerner.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/payment/device/SimulatedChannelSdks.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are set up.
engine::Ref<BSCallbackListerner>& BSCallbackListernerShared() {
  static engine::Ref<BSCallbackListerner> shared;
  return shared;
}

void Toast(const std::string& text) { SimulatedBSGameSdk::showToast(text); }

// For example, "OnInitCallbackError", 300 and "x" give "OnInitCallbackError  code: 300 message:
// +x".
std::string ErrorToast(std::string_view what, int code, const std::string& data) {
  return std::string(what) + "  code: " + std::to_string(code) + " message: +" + data;
}

// DataText: the callback's "data" as text (a text as it is, anything else as JSON).
std::string DataText(const engine::Json& callback) {
  const engine::Json* data = engine::JsonMember(callback, "data");
  if (data == nullptr) return {};
  return data->is_string() ? data->get<std::string>() : engine::WriteJsonAscii(*data);
}

}  // namespace

BSCallbackListerner* BSCallbackListerner::SharedInstance() {
  engine::Ref<BSCallbackListerner>& shared = BSCallbackListernerShared();
  if (shared) return shared.Get();
  engine::GameObject* object = engine::GameObject::Create(std::string(NM_Gobj));
  shared = object->AddComponent<BSCallbackListerner>();
  engine::Object::DontDestroyOnLoad(object);
  return shared.Get();
}

// Clears the shared reference only if it points at this object, so destroying another instance
// leaves the shared one in place.
void BSCallbackListerner::OnDestroy() {
  if (BSCallbackListernerShared().Get() == this) BSCallbackListernerShared() = {};
}

// Enters the handler in the message table under its own name, the name the SDK's callback uses.
void BSCallbackListerner::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(BSCallbackListerner, OnBSGameSdkCallback)); }

void BSCallbackListerner::Log(std::string_view value) {
  if (isDebug) engine::Log::Info("== bilibli.SDKbilibli==" + std::string(value));
}

void BSCallbackListerner::OnExitCallback() { engine::Application::Quit(); }

void BSCallbackListerner::OnBSGameSdkCallback(const std::string& text) {
  const engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) {
    Log("a callback that is not a JSON object");
    return;
  }
  const engine::Json& callback = parsed.value;
  const std::optional<std::string> type = engine::JsonString(callback, "callbackType");
  const std::optional<int> code = engine::JsonInt32(callback, "code");
  // Without both values there is neither a branch to choose nor a result to judge, so the callback
  // is dropped before any state changes.
  if (!type || !code) {
    Log("a callback without its type or code");
    return;
  }
  Log("callback " + *type + " code " + std::to_string(*code));
  const bool ok = *code == StatusCode_Success;
  const std::string data = DataText(callback);
  const engine::Json* dataMember = engine::JsonMember(callback, "data");
  // Parses "data" as an object, and only in the branches that need one, since other types carry
  // plain text. Because DataText writes a nested object out as JSON, {"uid":"7"} is read alike
  // whether it came as an object or as a text holding it.
  const auto inner = [&]() -> engine::JsonParseResult { return engine::ParseJsonObject(data); };
  if (*type == CALLBACKTYPE_Login) {
    if (!ok) {
      BSGLogInFail();
      return Toast(ErrorToast("OnLoginCallbackError", *code, data));
    }
    const engine::JsonParseResult account = inner();
    const auto name = account ? engine::JsonString(account.value, "username") : std::nullopt;
    const auto uid = account ? engine::JsonString(account.value, "uid") : std::nullopt;
    const auto nickname = account ? engine::JsonString(account.value, "nickname") : std::nullopt;
    // All three fields must be texts; if one is absent, no login event is raised and the open id
    // stays as it was.
    if (name && uid && nickname) BSGLogInSuccess(*uid, *name, *nickname);
  } else if (*type == CALLBACKTYPE_IsLogin) {
    if (!ok) return Toast(ErrorToast("OnIsLoginCallbackError", *code, data));
    // This answer is only shown: it changes no state and raises no event, and data that is not a
    // boolean is passed over.
    if (dataMember != nullptr && dataMember->is_boolean()) {
      Toast(std::string("OnIsLoginCallbackSuccess  isLogin: ") + (dataMember->get<bool>() ? "True" : "False"));
    }
  } else if (*type == CALLBACKTYPE_Logout) {
    if (ok) {
      Toast("OnLogoutCallbackSuccess  logout: " + data);
      return BSGLogOutSuccess();
    }
    BSGLogOutFail(data);
    Toast(ErrorToast("OnLogoutCallbackError", *code, data));
  } else if (*type == CALLBACKTYPE_GetUserInfo) {
    if (!ok) {
      BSGGetUserInfoFail(data);
      return Toast(ErrorToast("OnGetUserInfoCallbackError", *code, data));
    }
    const engine::JsonParseResult user = inner();
    if (!user) return;
    // A missing field becomes an empty text, so the toast and the success event still follow.
    const auto field = [&](std::string_view name) { return engine::JsonString(user.value, name).value_or(""); };
    Toast("OnGetUserInfoCallbackSuccess  username: " + field("username") + " lastLoginTime: " + field("lastLoginTime") +
          " avatar: " + field("avatar") + " s_avatar:" + field("s_avatar"));
    BSGGetUserInfoSuccess();
  } else if (*type == CALLBACKTYPE_Register) {
    Toast(ok ? "OnRegisterCallbackSuccess  result: " + data : ErrorToast("OnRegisterCallbackError", *code, data));
  } else if (*type == CALLBACKTYPE_Pay) {
    // Parsed before the code is looked at, because both outcomes have to name the order. If the
    // data is no object, neither pay event is raised.
    const engine::JsonParseResult pay = inner();
    if (!pay) return;
    const auto order = engine::JsonString(pay.value, "out_trade_no");
    if (ok) {
      const auto channelOrder = engine::JsonString(pay.value, "bs_trade_no");
      if (order && channelOrder) BilibiliPaySuccess(*order, *channelOrder);
      return;
    }
    const auto message = engine::JsonString(pay.value, "message");
    if (order && message) BilibiliPayFail(*code, *order, *message);
  } else if (*type == CALLBACKTYPE_AccountInvalid) {
    // A code other than success is ignored here, without a toast.
    if (ok) Toast("OnAccountInvalidCallbackSuccess " + data);
  } else if (*type == CALLBACKTYPE_isRealNameAuth) {
    if (!ok) {
      // A failed check also withdraws an earlier verification. Despite its name, the method called
      // next raises the failure event.
      DeviceisRealNameVerified = false;
      return BilibiliRealNameVerified(data);
    }
    if (dataMember == nullptr || !dataMember->is_boolean()) return;
    DeviceisRealNameVerified = dataMember->get<bool>();
    // Success means that the query worked, not that the user is verified: data of false raises
    // this event too, so a listener has to read the flag.
    BilibiliRealNameVerifiedSuccess();
  } else if (*type == CALLBACKTYPE_NotPayExit) {
    // The code is not consulted for the two exit types; the toast is requested first, then the
    // application quits.
    Toast("OnNotPayExitCallback - message: +" + data);
    OnExitCallback();
  } else if (*type == CALLBACKTYPE_Init) {
    if (ok) {
      BilibiliIniteSuccess();
      Toast("OnInitCallbackSuccess " + data);
    } else {
      BilibiliIniteFail();
      Toast(ErrorToast("OnInitCallbackError", *code, data));
    }
  } else if (*type == CALLBACKTYPE_Exit) {
    Toast(data);
    OnExitCallback();
  }
}
