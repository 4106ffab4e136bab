// WWWMgr: the shared request runner, a view on the persistent manager object "MgrCtrls"
// (ViewBase::gobjMgr) that adds nothing to the view but its requests: one form POST
// (or GET) per call, one attempt, a time-out (the setting ServerSettings::requestTimeout, 30 s
// as shipped), and a success or a failure callback on the main loop.
//
// A request fails when the server answers 400 or above, when no answer came (refused, dropped,
// timed out) or when the transfer reports any error text; the failure callback then runs, else
// the success one; a callback not given is skipped. Both get the finished request (URL, status,
// body, error text: read them inside the callback) and the caller's value. An empty URL sends
// nothing and calls neither. Nothing is retried, queued or cached (libcurl's own resend, on a fresh
// connection when a kept one died, carries the post's request id): any number of requests run
// side by side. The Start* calls hand their callbacks to the transfer itself (run at the next
// frame start once the reply is in, and only while the manager lives); PostForm and Get are the
// same as routines, for a caller that waits on one.
//
// Example:
//   engine::WebForm form;
//   form.AddField("cmd", "1");
//   Core::Kernel::WWWMgr::instance()->StartUWRPost(GameLanguageIP::urlGate(), form,
//       [](engine::WebRequest& r, const std::any&) { Apply(r.text()); },
//       [](engine::WebRequest& r, const std::any&) { engine::Log::Warning("=== [" + r.url() + "] = [" + r.error() + "]"); });
#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebForm.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace engine {
class WebRequest;
}

namespace Core::Kernel {

class WWWMgr : public engine::ComponentOf<WWWMgr, ViewBase> {
 public:
  using Callback = std::function<void(engine::WebRequest& request, const std::any& pars)>;

  // instance: the component on "MgrCtrls", made (with the object, kept across scene loads) on
  // first use and again once it is gone.
  static WWWMgr* instance();

  void StartUWRPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                    std::any extPars = {});
  // PostForm: the POST routine itself; a caller may start it on the component directly.
  engine::Routine PostForm(std::string url, engine::WebForm form, Callback callSuccess, Callback callFails,
                           std::any pars);
  void StartUWR(std::string url, Callback callSuccess, Callback callFail, std::any extPars = {});
  engine::Routine Get(std::string url, Callback callSuccess, Callback callFails, std::any pars);
  // StartWww, StartWwwPost: the older variant, without a time-out (for long transfers).
  void StartWww(std::string url, Callback callSuccess, Callback callFail, std::any extPars = {});
  void StartWwwPost(std::string url, engine::WebForm form, Callback callSuccess, Callback callFail,
                    std::any extPars = {});

  // IsSendable: https anywhere, plain http only to loopback (127.x, localhost, [::1]); any other
  // request fails at once with a log line.
  static bool IsSendable(std::string_view url);

  // Timeout: the time-out of one request, from the settings.
  static std::chrono::milliseconds Timeout();

 private:
  void Dispatch(std::string url, std::optional<engine::WebForm> form, Callback callSuccess, Callback callFails,
                std::any pars, std::optional<std::chrono::milliseconds> timeout);
  engine::Routine Send(std::string url, std::optional<engine::WebForm> form, Callback callSuccess, Callback callFails,
                       std::any pars, std::optional<std::chrono::milliseconds> timeout);
};

}  // namespace Core::Kernel
