/*
 * Runs web requests for the rest of the game and reports each result to a success or a failure
 * callback. The Start calls go through Dispatch, which checks the address, hands the callbacks to
 * the transfer and returns at once; PostForm and Get go through Send, a routine that waits for the
 * reply itself. In both paths a present form means POST and an absent one GET, and an absent
 * time-out means no limit. The manager is one component on a persistent object, found or made
 * again when it has gone.
 */
#include "services/net/WWWMgr.h"

#include <algorithm>
#include <cctype>

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/GameObject.h"
#include "services/net/ServerSettings.h"

namespace Core::Kernel {

WWWMgr* WWWMgr::instance() {
  // The Ref turns empty when the component is destroyed, so the next call looks it up again
  // instead of returning a dead pointer.
  static engine::Ref<WWWMgr> shared;
  if (!shared) {
    engine::GameObject* manager = ViewBase::gobjMgr();
    // Looked up before it is added, so a component already on the object is used and no second one
    // appears.
    WWWMgr* existing = manager->GetComponent<WWWMgr>();
    shared = existing != nullptr ? existing : manager->AddComponent<WWWMgr>();
  }
  return shared.Get();
}

// Read from the settings for each request, so a change made with ServerSettings::Use counts from
// the next request on.
std::chrono::milliseconds WWWMgr::Timeout() { return ServerSettings::Get().requestTimeout; }

void WWWMgr::StartUWRPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                          std::any extPars) {
  Dispatch(std::move(url), std::move(form), std::move(callSuccess), std::move(callFail), std::move(extPars), Timeout());
}

engine::Routine WWWMgr::PostForm(std::string url, engine::WebForm form, Callback callSuccess, Callback callFails,
                                 std::any pars) {
  return Send(std::move(url), std::move(form), std::move(callSuccess), std::move(callFails), std::move(pars), Timeout());
}

void WWWMgr::StartUWR(std::string url, Callback callSuccess, Callback callFail, std::any extPars) {
  Dispatch(std::move(url), std::nullopt, std::move(callSuccess), std::move(callFail), std::move(extPars), Timeout());
}

engine::Routine WWWMgr::Get(std::string url, Callback callSuccess, Callback callFails, std::any pars) {
  return Send(std::move(url), std::nullopt, std::move(callSuccess), std::move(callFails), std::move(pars), Timeout());
}

void WWWMgr::StartWww(std::string url, Callback callSuccess, Callback callFail, std::any extPars) {
  // The last nullopt switches the time-out off; the one before it means there is no form, so this
  // is a GET.
  Dispatch(std::move(url), std::nullopt, std::move(callSuccess), std::move(callFail), std::move(extPars), std::nullopt);
}

void WWWMgr::StartWwwPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                          std::any extPars) {
  Dispatch(std::move(url), std::move(form), std::move(callSuccess), std::move(callFail), std::move(extPars), std::nullopt);
}

bool WWWMgr::IsSendable(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  std::string scheme(url.substr(0, schemeEnd));
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can have.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view authority = url.substr(schemeEnd + 3);
  // The host ends where the path, query or fragment starts; a backslash counts as a slash, as
  // some URL readers take it.
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  if (authority.empty()) return false;
  // Https passes before the host is looked at; the checks from here on concern plain http.
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  // Anything before an "@" is a user name, not the host: "http://127.0.0.1:1@other-host/" goes
  // to other-host. No loopback address needs one.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  std::string_view port;
  // A bracketed IPv6 host contains colons, so its port is searched for after the "]": "[::1]:80"
  // gives "[::1]" and "80". Other text after the bracket, as in "[::1].other", is refused.
  if (host.starts_with("[")) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!port.empty() && !port.starts_with(":")) return false;
    port = port.empty() ? port : port.substr(1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  // An empty port passes, as when none is given; "80x" does not.
  if (port.find_first_not_of("0123456789") != std::string_view::npos) return false;
  std::string lowered(host);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  // The prefix "127." alone would also admit a name such as 127.example.org, so the host must
  // consist of digits and dots as well.
  const bool numeric = !lowered.empty() && lowered.find_first_not_of("0123456789.") == std::string::npos;
  return lowered == "localhost" || lowered == "[::1]" || (numeric && lowered.starts_with("127."));
}

void WWWMgr::Dispatch(std::string url, std::optional<engine::WebForm> form, Callback callSuccess, Callback callFails,
                      std::any pars, std::optional<std::chrono::milliseconds> timeout) {
  // Neither callback runs for an empty URL, so a caller that waits for an answer must check the
  // URL itself.
  if (url.empty()) return;
  if (!IsSendable(url)) {
    // Account secrets and saves travel in these forms: unencrypted only to this machine.
    engine::Log::Error("WWWMgr: plain http goes to loopback only; not sent to " + url.substr(0, url.find('?')));
    if (callFails) {
      // The failure callback expects a request object, so it gets one that was never sent. It runs
      // before Dispatch returns, so the caller's state must be ready by then.
      engine::WebRequest refused(url);
      callFails(refused, pars);
    }
    return;
  }
  // The transfer may outlast the manager, so its callback holds a Ref that can be tested, not a
  // bare `this`.
  engine::Ref<WWWMgr> self(this);
  auto done = [self, callSuccess = std::move(callSuccess), callFails = std::move(callFails),
               pars = std::move(pars)](engine::WebRequest& request) {
    if (!self) return;  // the manager is gone: as its routine would, the request ends unanswered
    const Callback& call = request.failed() ? callFails : callSuccess;
    if (call) call(request, pars);
  };
  engine::WebRequests& requests = engine::WebRequests::Shared();
  if (form) {
    (void)requests.Post(std::move(url), *form, std::move(done), timeout);
  } else {
    (void)requests.Get(std::move(url), std::move(done), timeout);
  }
}

// The parameters are taken by value because they must live in the routine's own frame: the
// caller's variables may be gone when it resumes after the wait.
engine::Routine WWWMgr::Send(std::string url, std::optional<engine::WebForm> form, Callback callSuccess,
                             Callback callFails, std::any pars, std::optional<std::chrono::milliseconds> timeout) {
  if (url.empty()) co_return;
  engine::WebRequests& requests = engine::WebRequests::Shared();
  // No callback is given to the transfer here; the routine watches for the end itself and, through
  // the shared pointer, keeps the request alive until its own callback has returned.
  const std::shared_ptr<engine::WebRequest> request =
      form ? requests.Post(url, *form, {}, timeout) : requests.Get(url, {}, timeout);
  // Capturing by reference holds across the wait, since `request` lives in the suspended routine's
  // frame.
  co_await engine::WaitUntil([&request] { return request->IsDone(); });
  // failed() covers a status of 400 or above, no answer and any error text alike.
  const Callback& call = request->failed() ? callFails : callSuccess;
  if (call) call(*request, pars);
}

}  // namespace Core::Kernel
