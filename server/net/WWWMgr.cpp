#include "server/net/WWWMgr.h"

#include <memory>
#include <utility>

#include "core/SharedObject.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "server/net/ServerSettings.h"

namespace Core::Kernel {

WWWMgr* WWWMgr::instance() {
  static engine::Ref<WWWMgr> shared;
  if (shared) return shared.Get();
  // The manager object may exist already (other managers live on it); the runner joins it.
  if (engine::GameObject* object = engine::GameObject::Find(kObjectName)) {
    if (WWWMgr* existing = object->GetComponent<WWWMgr>()) {
      shared = existing;
    } else {
      shared = object->AddComponent<WWWMgr>();
    }
    return shared.Get();
  }
  return SharedObject(shared, kObjectName);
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

engine::Routine WWWMgr::Send(std::string url, std::optional<engine::WebForm> form, Callback callSuccess,
                             Callback callFails, std::any pars, std::optional<std::chrono::milliseconds> timeout) {
  if (url.empty()) co_return;
  engine::WebRequests& requests = engine::WebRequests::Shared();
  std::shared_ptr<engine::WebRequest> request =
      form ? requests.Post(url, *form, {}, timeout) : requests.Get(url, {}, timeout);
  co_await engine::WaitUntil([request] { return request->IsDone(); });
  // failed() covers a status of 400 or above, no answer and any error text alike.
  const Callback& call = request->failed() ? callFails : callSuccess;
  if (call) call(*request, pars);
}

}  // namespace Core::Kernel
