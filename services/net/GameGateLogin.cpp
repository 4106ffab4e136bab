// The gateway's commands: the notice, the launch log-in and its reply, the server information,
// the log-in without user data and the offline start, the resync, the statistics, the delayed
// move home and the log-out.
#include <chrono>
#include <utility>

#include "core/AnalyticsEvent.h"
#include "core/AppConstant.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "engine/json/Json.h"
#include "core/services/SkinOwnership.h"
#include "core/services/IZorvUserService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "services/account/AccountCredentials.h"
#include "services/account/AccountNeighbours.h"
#include "services/account/SDKGameCenter.h"
#include "services/account/ZorvHttpClien.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "core/SecretKeyFactory.h"
#include "services/net/WWWMgr.h"
#include "services/net/ZorvHttpPost.h"
#include "services/scenes/MgrLoadScene.h"
#include "services/time/Tarnclock.h"

using Quillon::PlayerPrefs;

namespace {

// Built on first use, so a handler can be added at any point of the start-up. Handlers are not
// removed: one added twice runs twice, and what it captures has to live as long as it may be
// called.
std::vector<std::function<void()>>& LogInHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

std::string& Chnid() {
  static std::string chnid;
  return chnid;
}

// Taken from the steady clock, so a change of the device's time does not distort a duration. The
// value has meaning only as a difference from another NowMs.
long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

std::string Failure(const engine::WebRequest& request) { return "=== [" + request.url() + "] = [" + request.error() + "]"; }

ZorvUserInfoService* UserInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

// `startedMs` has to come from NowMs, since the elapsed time is what gets sent. For GameAllInfo
// the status is 0 for a failed request, 1 for success, 2 for a black-listed account, 3 for no
// usable server information and 4 for an exception.
void GameGateLoginReport(std::string_view step, int status, long long startedMs, std::string_view message = {}) {
  AccountNeighbours::Get().GuideLog(step, status, NowMs() - startedMs, message);
}

// ReadGameInfo: a game-info reply as both log-in routes read it. A reply that is no JSON object, a
// black-listed account and server information that does not parse are reported and fail the
// log-in; otherwise `apply` takes the reply and the log-in goes home a second later. An error on
// the way (`apply` may throw one) is logged, reported and fails the log-in.
template <class Apply>
void ReadGameInfo(GameGate& gate, const std::string& text, long long started, Apply apply) {
  try {
    // Parses with exceptions on, unlike SvInfo::FromJson: a malformed reply goes straight to the
    // catch below and is reported as status 4.
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the reply is no JSON object");
    if (text.find("code") != std::string::npos && json.value("code", std::string()) == "in_black") {
      GameGateLoginReport(AnalyticsEvent::GameAllInfo, 2, started);
      return gate._ExcCallFunc(false);
    }
    // A reply that carries sv_info must have it parse, and the result is kept in `_isInitSuccess`.
    // A reply without it passes only if server information is already held. As _ParseByStr clears
    // the held data first, a bad sv_info does not fall back to the earlier one.
    if (json.contains("sv_info") ? !(gate._isInitSuccess = gate._ParseByStr(json["sv_info"].dump(), true)) : !gate._svdata) {
      GameGateLoginReport(AnalyticsEvent::GameAllInfo, 3, started);
      return gate._ExcCallFunc(false);
    }
    // Runs before the move home is started, so an exception in it keeps the player in the launch
    // scene. What it had already changed by then stays changed.
    apply(json);
    if (gate._ISLogOut) AccountNeighbours::Get().ResetGuideAfterLogOut();
    AccountNeighbours::Get().ApplySwipeSetting();
    gate._DelayGotoHome(1.0f);
    GameGateLoginReport(AnalyticsEvent::GameAllInfo, 1, started);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("==  error == ") + error.what());
    GameGateLoginReport(AnalyticsEvent::GameAllInfo, 4, started, error.what());
    // The failure callback is the only one used in this function; a successful log-in goes on
    // through _DelayGotoHome and leaves `m_callSuccess` alone.
    gate._ExcCallFunc(false);
  }
}

}  // namespace

const std::string& GameGate::strChnid() {
  // An empty text means not built yet, so SetStrChnid with an empty text makes the next call build
  // the default again. The reference returned is to the shared string and shows later
  // replacements.
  if (Chnid().empty()) Chnid() = std::string(AppConstant::AppChnID) + "_and_" + std::string(GameLanguageIP::sysLanguage());
  return Chnid();
}
void GameGate::SetStrChnid(std::string chnid) { Chnid() = std::move(chnid); }

void GameGate::Entrance(Action callSuccess, Action callFails, std::function<void(const std::string&)> callNotice) {
  // A new launch: whatever an earlier attempt still waits for is dropped with its handlers.
  ++launchGeneration_;
  // Has to be cleared here: a reply from an older generation returns before it touches the flag,
  // and StartRequ would otherwise refuse every log-in of the new launch.
  loginInFlight_ = false;
  m_callSuccess = std::move(callSuccess);
  m_callFails = std::move(callFails);
  // Comes after both callbacks are stored, because without a network it runs the success callback
  // at once.
  _checkNotice(std::move(callNotice));
}

void GameGate::_ExcCallFunc(bool isSuccess) {
  // The callback is moved out and its member emptied before the call. So it runs at most once per
  // Entrance, and a callback that itself calls Entrance does not have its new handlers wiped. The
  // other callback stays in place for a later step.
  Action call = std::move(isSuccess ? m_callSuccess : m_callFails);
  (isSuccess ? m_callSuccess : m_callFails) = nullptr;
  if (call) call();
}

void GameGate::_checkNotice(std::function<void(const std::string&)> callNotice) {
  // The notice is optional: without a handler or a network the launch goes on as if it had been
  // read.
  if (!callNotice || !Online()) return _ExcCallFunc(true);
  const long long started = NowMs();
  engine::WebForm form;
  form.AddField("cmd", "0");
  form.AddField("isEditor", "False");
  form.AddField("unique", AccountNeighbours::Get().DeviceUuid());
  form.AddField("localCountry", ZorvHttpClien::LocalCountry());
  form.AddField("country", ZorvHttpClien::DozadCountry());
  // The handlers can run long after this call. The Ref tells them whether the gateway still
  // exists, and the generation number whether a newer launch has replaced this one.
  engine::Ref<GameGate> self(this);
  const unsigned generation = launchGeneration_;
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      urlGate(), form,
      [self, generation, started, callNotice](engine::WebRequest& request, const std::any&) {
        if (!self || self->launchGeneration_ != generation) return;
        GameGateLoginReport(AnalyticsEvent::notice, 1, started);
        // An empty text means there is no notice, and the launch goes on. With a text only
        // `callNotice` runs; the success callback stays stored until something calls
        // _ExcCallFunc(true).
        if (request.text().empty()) return self->_ExcCallFunc(true);
        callNotice(request.text());
      },
      [self, generation, started](engine::WebRequest& request, const std::any&) {
        if (!self || self->launchGeneration_ != generation) return;
        GameGateLoginReport(AnalyticsEvent::notice, 0, started, Failure(request));
        // A failed notice request is reported but does not stop the launch.
        self->_ExcCallFunc(true);
      });
}

void GameGate::StartRequ() {
  if (loginInFlight_) {
    engine::Log::Warning("GameGate: a log-in is already on its way; this one is not sent");
    return;
  }
  ZorvUser user = ZorvHttpClien::SharedZorvHttpClien()->GetUserPartInfo();
  const std::string openId = AccountNeighbours::Get().ChannelOpenId();
  // With a channel open id the log-in goes by that identity: `third_id` becomes the channel name
  // followed by the open id, and the account id is emptied. Without one the local account is sent
  // as it is.
  if (!openId.empty()) {
    user.third_id = std::string(AppConstant::ThirdChannelName) + openId;
    user.id = "";
    user.isSign = "true";
  }
  const long long started = NowMs();
  // Kept in a member because the reply needs it again: _GameSvInfoJson passes the same value to
  // ApplyLists that the form was sent with.
  _isUnlockEvent = Factory()->GetZorvEventService()->_isUnlockEvent();
  // Raised before the request is handed over, so a handler that ran immediately would still find
  // it set and clear it.
  loginInFlight_ = true;
  engine::Ref<GameGate> self(this);
  const unsigned generation = launchGeneration_;
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      urlGate(), ZorvHttpClien::LoginForm(user, _isUnlockEvent),
      [self, generation](engine::WebRequest& request, const std::any&) {
        if (!self || self->launchGeneration_ != generation) return;
        // Cleared before the reply is applied, so that code run by the reply, such as a failure
        // callback, can start a new log-in.
        self->loginInFlight_ = false;
        self->_GameSvInfoJson(request.text());
      },
      [self, generation, started](engine::WebRequest& request, const std::any&) {
        if (!self || self->launchGeneration_ != generation) return;
        self->loginInFlight_ = false;
        GameGateLoginReport(AnalyticsEvent::GameAllInfo, 0, started, Failure(request));
        self->_ExcCallFunc(false);
      });
}

void GameGate::_GameSvInfoJson(const std::string& text) {
  // The time starts at this point, so the reported duration covers the handling of the reply and
  // not the network; a failed request is measured from its sending in StartRequ.
  ReadGameInfo(*this, text, NowMs(), [this](const nlohmann::json& json) {
    bool isSync = false;
    if (json.contains("isSync")) {
      // A missing isSync means false, but one of another type is thrown and fails the whole log-in
      // with status 4, before any account data is touched.
      if (!json["isSync"].is_boolean()) throw std::runtime_error("isSync is no boolean");
      isSync = json["isSync"].get<bool>();
    }
    const nlohmann::json server = ZorvHttpClien::ServerAccount(json);
    ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
    // A new account for this device (a secret with another id and no save) moves the local
    // record to it before the restore rule looks at the ids.
    ZorvUser user = client->GetUserPartInfo();
    // A member that is missing or no text reads as an empty text, so a reply without a secret or a
    // save does not throw here.
    const auto text = [](const nlohmann::json& object, const char* name) {
      const auto found = object.find(name);
      return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    ZorvHttpClien::KeepReplySecret(text(json, "secret"), text(server, "id"), text(server, "user_data"), user);
    client->ReloadUser(server.dump(), isSync);
    ZorvHttpClien::ApplyClockAndConfig(json);
    isgettime = true;
    // Read anew, because the copy taken above dates from before ReloadUser and would bring old
    // data into the merge.
    user = *ZorvUser::GetZorvUserByJson(true);
    ZorvHttpClien::MergeAccount(json, server, user);
    ZorvHttpClien::ApplyLists(json, _isUnlockEvent);
    // Last on purpose: handlers find the account, clock, configuration and lists already applied.
    // One that throws a standard exception fails the log-in and keeps the handlers after it from
    // running. GetSvInfoNoUserinfo and the offline start do not run them.
    for (const std::function<void()>& handler : LogInHandlers()) handler();
  });
}

void GameGate::AddLogInHandler(std::function<void()> handler) { LogInHandlers().push_back(std::move(handler)); }

void GameGate::_GetSvIn(const std::string& userJson) {
  if (!Online()) {
    engine::Log::Warning("NotReachable==");
    return _GameSvInfoNoInterNet();
  }
  engine::WebForm form;
  form.AddField("cmd", "13");
  form.AddField("chnid", strChnid());
  engine::Ref<GameGate> self(this);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      urlGate(), form,
      [self, userJson](engine::WebRequest& request, const std::any&) {
        if (self) self->GetSvInfoNoUserinfo(userJson, request.text());
      },
      [self](engine::WebRequest& request, const std::any&) {
        engine::Log::Warning("_error====" + Failure(request));
        GameGateLoginReport(AnalyticsEvent::GameAllInfo, 0, NowMs(), Failure(request));
        // A request that fails ends in the offline start, just like having no network, and not in
        // the failure callback.
        if (self) self->_GameSvInfoNoInterNet();
      });
}

void GameGate::GetSvInfoNoUserinfo(const std::string& userJson, const std::string& text) {
  const long long started = NowMs();
  // Saved before the reply is looked at, so the account passed in is stored even if the reply then
  // fails the log-in. A text that is no account is skipped.
  if (auto user = ZorvUser::FromJson(userJson)) user->Save();
  ReadGameInfo(*this, text, started, [this](const nlohmann::json& json) {
    // This route takes only the clock and the configuration from the reply; the account stays the
    // one saved above.
    ZorvHttpClien::ApplyClockAndConfig(json);
    isgettime = true;
    // Without the log-in reply's mail, the messages come from their servlet.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->GetAllMsgInfoList(false);
  });
}

void GameGate::_GameSvInfoNoInterNet() {
  const long long started = NowMs();
  if (auto user = ZorvUser::GetZorvUserByJson(true)) user->Save();
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  // The clock's own UTC now: the device's at the first start, and once a server has set it, the
  // server's, which a device clock moved since then does not replace.
  clock->SetSvTime(engine::DateTime::FromUnixTimeMilliseconds(clock->GetCurSvTimebyms()).ToString("yyyy-MM-dd HH:mm:ss"), 0);
  clock->SetRefreshRankTime(engine::DateTime::utcNow().ticks(), true);
  // Set here as on the two server routes, although no server has answered.
  isgettime = true;
  if (_ISLogOut) AccountNeighbours::Get().ResetGuideAfterLogOut();
  AccountNeighbours::Get().ApplySwipeSetting();
  _DelayGotoHome(1.0f);
  // An offline start is reported with the same status 1 as a log-in the server answered.
  GameGateLoginReport(AnalyticsEvent::GameAllInfo, 1, started);
}

bool GameGate::_ParseByStr(std::string_view strJson, bool isSave) {
  // Dropped before anything is checked, so after a false return no server information is held and
  // the getters give their defaults.
  _svdata.reset();
  if (strJson.empty()) return false;
  std::optional<SvInfo> info = SvInfo::FromJson(strJson);
  if (!info) {
    engine::Log::Warning("=== the server information is no JSON object ===");
    return false;
  }
  // Filled in before saving, so the stored text carries a time even when the server sent none.
  if (info->datatime.empty()) info->datatime = Tarnclock::Instance()->Now().ToString("M/d/yyyy h:mm:ss tt");
  if (isSave) {
    // The ordered type keeps the members in the order written here, where plain json would sort
    // them by name. The names are the ones SvInfo::FromJson reads, so the saved text can be given
    // back to _ParseByStr.
    const nlohmann::ordered_json saved = {{"chnid", info->chnid},       {"host", info->host},
                                          {"port", info->port},         {"feeios", info->feeios},
                                          {"feeand", info->feeand},     {"adsinstl", info->adsinstl},
                                          {"adsrwdvideo", info->adsrwdvideo}, {"adsrwdorder", info->adsrwdorder},
                                          {"adsinstlorder", info->adsinstlorder}, {"datatime", info->datatime}};
    PlayerPrefs::SetString(GMKeys::K_GG_SVI(), saved.dump(), true);
  }
  // Has to be last, since it moves the contents out of `info`, which the saving above still reads.
  ApplyServerInfo(std::move(*info));
  return true;
}

void GameGate::syncUInfo(Action FailCallBack) {
  engine::WebForm form;
  form.AddField("cmd", "4");
  form.AddField("user_id", UserInfo()->GetZorvUserId());
  AccountCredentials::AddBearer(form);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      urlGate(), form,
      [](engine::WebRequest& request, const std::any&) {
        // An empty reply changes nothing and does not run FailCallBack, which is kept for requests
        // that fail.
        if (request.text().empty()) return;
        // The account is reloaded before the scene changes, so the launch scene starts from the
        // new data.
        ZorvHttpClien::SharedZorvHttpClien()->ReloadUser(request.text(), true);
        MgrLoadScene::instance()->GoLoadScene();
      },
      [FailCallBack](engine::WebRequest&, const std::any&) {
        if (FailCallBack) FailCallBack();
      });
}

void GameGate::BindThirdID(std::string third_id, std::string thirdHead, Action UIFunciton) {
  // There is one slot for the callback: a second binding started before the first is answered
  // replaces it, and a success of either then runs the newer one.
  BindThirdSUCCallBack = std::move(UIFunciton);
  const std::string combined = ZorvUser::ReThridId(third_id, thirdHead);
  const long long started = NowMs();
  engine::WebForm form;
  form.AddField("cmd", "9");
  form.AddField("user_id", UserInfo()->GetZorvUserId());
  form.AddField("third_id", combined);
  AccountCredentials::AddBearer(form);
  // Asked for the combined id, the same text that is sent as third_id. The header is added only if
  // there is a proof.
  const std::string proof = AccountNeighbours::Get().ChannelProof(combined);
  if (!proof.empty()) form.AddHeader("X-Zorv-Channel-Proof", proof);
  engine::Ref<GameGate> self(this);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      urlGate(), form,
      [self, combined, started](engine::WebRequest& request, const std::any&) {
        GameGateLoginReport(AnalyticsEvent::notice, 1, started);
        if (!self || request.text() != "1") return;
        // The reply stays exactly "1"; the fresh secret comes in a header and goes only to the
        // credential store.
        const std::string secret = request.header(AccountCredentials::kSecretHeader);
        if (!secret.empty()) AccountCredentials::StoreSecret(secret);
        ZorvUser user = *ZorvUser::GetZorvUserByJson(true);
        user.SetThirdId(combined, false);
        if (self->BindThirdSUCCallBack) self->BindThirdSUCCallBack();
      },
      {});
}

Account_SDK GameGate::current_Account_SDK() {
  engine::Log::Error("采用了未知的账号SDK类型");
  return Account_SDK::Unknow;
}

void GameGate::LogStatistics(int status) {
  engine::WebForm form;
  form.AddField("cmd", "3");
  form.AddField("user_id", UserInfo()->GetZorvUserId());
  form.AddField("status", std::to_string(status));
  form.AddField("country", ZorvHttpClien::LocalCountry());
  AccountCredentials::AddBearer(form);
  // Sent without handlers: a failure goes unnoticed here and nothing is repeated. LogAds works the
  // same way.
  Core::Kernel::WWWMgr::instance()->StartUWRPost(urlGate(), form, {}, {});
}

void GameGate::LogAds(int eType) {
  engine::WebForm form;
  form.AddField("cmd", "5");
  form.AddField("user_id", UserInfo()->GetZorvUserId());
  form.AddField("ads", std::to_string(eType));
  AccountCredentials::AddBearer(form);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(urlGate(), form, {}, {});
}

void GameGate::_DelayGotoHome(float sec) { StartRoutine(DelayGotoHome(sec)); }

engine::Routine GameGate::DelayGotoHome(float sec) {
  if (sec > 0) {
    co_await engine::WaitForSeconds(sec);
  } else {
    co_await nullptr;
  }
  // Clearing the flag makes GetResolutionType measure the screen again, so the home scene is laid
  // out for the size it has now and not for the one found earlier.
  isSetFenBianLv = false;
  (void)GetResolutionType();
  MgrLoadScene::instance()->GoHomeScene();
}

void GameGate::CFLogOut() {
  if (SkinOwnership* skins = SkinOwnership::Installed()) skins->DropCache();
  // Has to come before the marker FIRST_DELETE_ALL_KEY is written below, or the marker would be
  // deleted with the rest.
  PlayerPrefs::DeleteAll();
  ZorvHttpClien::DropRestoreCopies();
  // Needs the user service, so it stands before the factory is destroyed.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService()->DeleteUserPlayerprefsOpenKey();
  AccountCredentials::Forget();
  PlayerPrefs::SetBool("FIRST_DELETE_ALL_KEY", true, true);
  // Service pointers fetched before this line must not be used after it. UserInfo() fits this rule
  // because it asks the factory again on each call, so the sound settings below go to the new
  // service.
  ZorvServiceFactory::DestoryServiceFactory();
  ServiceFactory::DestroyTaskService();
  Factory()->GetBattlePassService()->RefreshBattlePassServiceData();
  UserInfo()->SetAudioEffectStatus(true);
  UserInfo()->SetBGMStatus(true);
  SDKGameCenter::sharedInstance()->SignOut();
  // Read by the next log-in, whether answered by the server or offline, which then calls
  // ResetGuideAfterLogOut.
  _ISLogOut = true;
  MgrLoadScene::instance()->GoLoadScene();
}

void GameGate::InstallPosterHooks() {
  ZorvHttpPost::GatewayHooks hooks;
  hooks.fetchServerInfo = [](std::function<void(bool)> done) {
    // The two callbacks of GetSvInfo are joined into one: `done` receives true for success and
    // false for failure.
    ZorvHttpClien::SharedZorvHttpClien()->GetSvInfo(false, [done] { done(true); }, [done] { done(false); });
  };
  // The gateway is looked up when the hook runs and not captured, so the hook holds no pointer to
  // this component.
  hooks.syncUInfo = [](std::function<void()> onFail) { GameGate::sharedInstance()->syncUInfo(std::move(onFail)); };
  (void)ZorvHttpPost::SetGatewayHooks(std::move(hooks));
}
