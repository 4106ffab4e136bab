/*
 * Runs web requests as routines on one shared component and hands each finished request to a
 * success or a failure callback. The start methods all end in Send, which posts when it is given a
 * form and gets when it is not. StartUWR and StartUWRPost apply the configured request timeout,
 * while StartWww and StartWwwPost pass none.
 */
#include "server/net/WWWMgr.h"

#include <memory>
#include <utility>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/GameObject.h"
#include "server/net/ServerSettings.h"

namespace Core::Kernel {

// A component already on the manager object is reused before one is added, so repeated calls share
// it; the lookup runs again only when the reference is empty.
WWWMgr* WWWMgr::instance() {
  static engine::Ref<WWWMgr> shared;
  if (!shared) {
    engine::GameObject* manager = ViewBase::gobjMgr();
    WWWMgr* existing = manager->GetComponent<WWWMgr>();
    shared = existing != nullptr ? existing : manager->AddComponent<WWWMgr>();
  }
  return shared.Get();
}

std::chrono::milliseconds WWWMgr::Timeout() { return ServerSettings::Get().requestTimeout; }

void WWWMgr::StartUWRPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                          std::any extPars) {
  StartRoutine(PostForm(std::move(url), std::move(form), std::move(callSuccess), std::move(callFail), std::move(extPars)));
}

engine::Routine WWWMgr::PostForm(std::string url, engine::WebForm form, Callback callSuccess, Callback callFails,
                                 std::any pars) {
  return Send(std::move(url), std::move(form), std::move(callSuccess), std::move(callFails), std::move(pars), Timeout());
}

void WWWMgr::StartUWR(std::string url, Callback callSuccess, Callback callFail, std::any extPars) {
  StartRoutine(Get(std::move(url), std::move(callSuccess), std::move(callFail), std::move(extPars)));
}

engine::Routine WWWMgr::Get(std::string url, Callback callSuccess, Callback callFails, std::any pars) {
  return Send(std::move(url), std::nullopt, std::move(callSuccess), std::move(callFails), std::move(pars), Timeout());
}

void WWWMgr::StartWww(std::string url, Callback callSuccess, Callback callFail, std::any extPars) {
  StartRoutine(Send(std::move(url), std::nullopt, std::move(callSuccess), std::move(callFail), std::move(extPars),
                    std::nullopt));
}

void WWWMgr::StartWwwPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                          std::any extPars) {
  StartRoutine(Send(std::move(url), std::move(form), std::move(callSuccess), std::move(callFail), std::move(extPars),
                    std::nullopt));
}

// The arguments are taken by value because the routine goes on after the caller's own strings and
// callbacks may be gone. An empty URL ends it with neither callback called.
engine::Routine WWWMgr::Send(std::string url, std::optional<engine::WebForm> form, Callback callSuccess,
                             Callback callFails, std::any pars, std::optional<std::chrono::milliseconds> timeout) {
  if (url.empty()) co_return;
  engine::WebRequests& requests = engine::WebRequests::Shared();
  std::shared_ptr<engine::WebRequest> request =
      form ? requests.Post(url, *form, {}, timeout) : requests.Get(url, {}, timeout);
  // The condition holds its own shared pointer, so the request stays alive while it is polled.
  co_await engine::WaitUntil([request] { return request->IsDone(); });
  // failed() covers a status of 400 or above, no answer and any error text alike.
  const Callback& call = request->failed() ? callFails : callSuccess;
  if (call) call(*request, pars);
}

}  // namespace Core::Kernel
