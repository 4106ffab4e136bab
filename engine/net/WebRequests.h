// Web requests on libcurl: form POST and GET, one attempt each, completed on the main thread.
//
// https is checked as a browser does: the server's certificate must chain to a trusted
// authority (the system's, or those SetTrustedCertificates names) and name the host asked for;
// a server that fails either is never sent the request.
//
// Transfers run on one worker thread of this object, started with it; Pump(), called once a frame on the main
// thread (the loop's frame-start step for Shared()), hands finished requests back: it fills in each request's
// outcome and then runs its callback, in the order the replies completed. Nothing is
// retried, redirects are followed only to http and https, and a connection is never reused,
// so a request is sent exactly once. The time-out covers the whole transfer; 30 s unless
// given, std::nullopt for none (long downloads). Destroying the object (or Shutdown) aborts
// the transfers in flight; their callbacks never run.
//
// Example:
//   engine::WebForm form;
//   form.AddField("cmd", "1");
//   auto request = engine::WebRequests::Shared().Post(url, form, [](engine::WebRequest& r) {
//     if (r.failed()) engine::Log::Warning("=== [" + r.url() + "] = [" + r.error() + "]");
//   });
//   engine::Loop::Step();   // Shared() is pumped at the start of every frame
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

namespace engine {

class WebRequests {
 public:
  using Callback = std::function<void(WebRequest&)>;
  using Timeout = std::optional<std::chrono::milliseconds>;
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

  WebRequests();
  ~WebRequests();
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Shared: the application's requests, pumped by the main loop.
  static WebRequests& Shared();

  // Get, Post: the request is one the requests made earlier when nobody holds that one any more
  // (its texts' room kept), so a steady stream of requests allocates nothing here.
  std::shared_ptr<WebRequest> Get(std::string_view url, Callback onDone = {}, Timeout timeout = kDefaultTimeout);
  std::shared_ptr<WebRequest> Post(std::string_view url, const WebForm& form, Callback onDone = {},
                                   Timeout timeout = kDefaultTimeout);

  // Pump: deliver the requests finished since the last call. Main thread.
  void Pump();
  // inFlight: requests sent and not yet delivered.
  std::size_t inFlight() const;
  // AbortAll: abort every request in flight; no callback runs. A world reset does this for the
  // shared requests, whose callbacks would reach objects that are gone.
  void AbortAll();
  // Shutdown: abort everything in flight and stop the worker; later requests fail at once
  // with "Web requests are shut down".
  void Shutdown();

  // SetTrustedCertificates: the authorities (a PEM file) https servers of later requests must
  // chain to, in place of the system's: a private server's own authority, a test's. Empty goes
  // back to the system's. Checks are never switched off.
  void SetTrustedCertificates(std::string pemFile);

  // IsReachable: whether the device reports a network at all (the platform's reachability).
  static bool IsReachable();

 private:
  friend class WebRequest;
  struct Worker;
  // Send: `form` null for a GET.
  std::shared_ptr<WebRequest> Send(std::string_view url, const WebForm* form, Callback onDone, Timeout timeout);
  void Abort(WebRequest& request);

  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
