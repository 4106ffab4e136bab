/*
 * Sends one form to the game server and turns whatever comes back into a single callback.
 * StartPostData stores the request in the poster and reaches StartPost either at once or after the
 * gateway has fetched the server information. The transfer's completion runs ReadReply and then
 * _ExecuteCall, the common exit for success and failure, which also destroys the poster. The hooks
 * are shared by the whole process, so they still work once a poster is gone.
 */
#include "services/net/ZorvHttpPost.h"

#include "services/account/AccountCredentials.h"

#include <nlohmann/json.hpp>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "services/launch/DownAssetManager.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/WWWMgr.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

ZorvHttpPost::GatewayHooks& Hooks() {
  // Built on first use, so hooks can be installed even while other files' statics are being
  // initialised.
  static ZorvHttpPost::GatewayHooks hooks;
  return hooks;
}

constexpr const char* kFailed = "-1";

}  // namespace

ZorvHttpPost::GatewayHooks ZorvHttpPost::SetGatewayHooks(GatewayHooks hooks) {
  return std::exchange(Hooks(), std::move(hooks));
}

void ZorvHttpPost::StartPostData(std::string uilSuffix, engine::WebForm postForm, HttpPostCallBack callBack) {
  _callFunc = std::move(callBack);
  uilSuffixLocal = std::move(uilSuffix);
  postFormLocal = std::move(postForm);
  posting_ = true;
  // The waiting lambda keeps this number and compares it on return. If a first call takes 1 and a
  // second 2, the first's late answer finds 1 != 2 and leaves without touching the second's
  // callback.
  const unsigned generation = ++generation_;
  if (EncryptServiceImpl::IsGameServerKnown()) {
    StartPost();
    return;
  }
  const GatewayHooks& hooks = Hooks();
  if (!hooks.fetchServerInfo) {
    engine::Log::Warning("=== no gateway to ask for the server information; [" + uilSuffixLocal + "] is not sent ===");
    // This callback runs before StartPostData returns, so a caller must have its own state ready
    // before the call.
    _ExecuteCall(kFailed, false);
    return;
  }
  engine::Ref<ZorvHttpPost> self(this);
  hooks.fetchServerInfo([self, generation](bool known) {
    if (!self || self->generation_ != generation) return;
    // The address is checked again besides the reported flag, because StartPost builds its URL
    // from it.
    if (known && EncryptServiceImpl::IsGameServerKnown()) {
      self->StartPost();
      return;
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Log::Warning("=== network problem: the server information could not be fetched ===");
    if (scene != "SC_Game" && scene != "SC_Load") {
      if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopupCheckNetwork();
    }
    self->_ExecuteCall(kFailed, false);
  });
}

bool ZorvHttpPost::isPosting() const {
  // A request that ended is handed back with its callback, which drops it: one still held that
  // has ended was aborted without one.
  return posting_ && !(request_ && request_->failed());
}

void ZorvHttpPost::StartPost() {
  const std::string url = EncryptServiceImpl::UrlGameServer() + uilSuffixLocal;
  // A copy, so the stored form stays as the caller gave it. The time is read here and not in
  // StartPostData, so a wait for the server information does not age it.
  engine::WebForm form = postFormLocal;
  form.AddField("time_ms", static_cast<long long>(ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->GetCurSvTimebyms()));
  // The clock's refresh among them: the game's own server knows the game by what this shows.
  AccountCredentials::AddBearer(form);
  // Reached with a request still held when StartPostData is called again; the earlier callback was
  // already overwritten there.
  if (request_) request_->Abort();
  engine::Ref<ZorvHttpPost> self(this);
  request_ = engine::WebRequests::Shared().Post(url, form, [self](engine::WebRequest& done) {
    if (!self) return;
    const Outcome outcome = ReadReply(done.failed(), done.text());
    if (done.failed()) engine::Log::Warning("=== [" + done.url() + "] = [" + done.error() + "]");
    // `done` is not read below this line, since dropping the poster's hold may free the request.
    self->request_.reset();
    const bool syncAsked = outcome.syncAsked;
    self->_ExecuteCall(outcome.result, outcome.status);
    // The poster has been given up by _ExecuteCall, so only a local and the shared hooks are used
    // from here on.
    if (syncAsked && Hooks().syncUInfo) Hooks().syncUInfo([] { ShowYouCHEATme(); });
  }, Core::Kernel::WWWMgr::Timeout());
}

ZorvHttpPost::Outcome ZorvHttpPost::ReadReply(bool transportFailed, const std::string& body) {
  if (transportFailed) return {kFailed, false, false};
  if (body.find("code") == std::string::npos) return {body, true, false};
  // With exceptions turned off, malformed text yields a discarded value to test for instead of a
  // throw.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (reply.is_discarded()) {
    // The body is not logged: a servlet reply may carry account data.
    engine::Log::Warning("=== a servlet reply names a code but is no JSON (" + std::to_string(body.size()) + " bytes) ===");
    return {kFailed, false, false};
  }
  if (!reply.is_object() || !reply.contains("code")) return {body, true, false};
  const nlohmann::json& member = reply["code"];
  // A code that is not a string is compared by its JSON text: {"code":0} gives "0", which matches
  // neither word below, so the body is passed on with true.
  const std::string code = member.is_string() ? member.get<std::string>() : member.dump();
  if (code == "sync_uinfo") return {kFailed, false, true};
  if (code == "fails") return {kFailed, false, false};
  return {body, true, false};
}

// The callback is moved to a local and runs last, because it may start new work and the poster
// must not be touched after Destroy. Clearing _callFunc makes a second call silent.
void ZorvHttpPost::_ExecuteCall(const std::string& result, bool status) {
  posting_ = false;
  HttpPostCallBack call = std::move(_callFunc);
  _callFunc = nullptr;
  engine::Object::Destroy(this);
  if (call) call(result, status);
}

void ZorvHttpPost::ShowYouCHEATme() {
  engine::Log::Warning("=== the server refused this account (black list) ===");
  const std::string text =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DONT_CHEAT_ME");
  // The launch scene has its own popup; every other scene the popup hub's.
  if (engine::SceneManager::GetActiveScene().name() == "SC_Load") return LaunchScreen::Get().ShowSimplePop(text);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

// After a normal end request_ is already empty and nothing happens here. A poster still waiting
// for the server information has no request to abort; the `self` test in that lambda stops it.
void ZorvHttpPost::OnDestroy() {
  if (request_) request_->Abort();
  request_.reset();
}
