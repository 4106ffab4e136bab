// Web requests on libcurl: form POST and GET, one attempt each, completed on the main thread.
//
// https is checked as a browser does: the server's certificate must chain to a trusted
// authority (the system's, or those SetTrustedCertificates names) and name the host asked for;
// a server that fails either is never sent the request.
//
// Transfers run on one worker thread of this object, started with it; Pump(), called once a frame on the main
// thread (the loop's frame-start step for Shared()), hands finished requests back: it fills in each request's
// outcome and then runs its callback, in the order the replies completed. Redirects are followed
// only to http and https. The worker keeps its connections alive (HTTP/1.1, one connection cache,
// name and TLS-session caches shared by its transfers), so a steady stream of requests to one
// server travels over a few connections. libcurl sends a request again on a fresh connection when
// a kept one turns out dead before any reply: every POST therefore carries a request id
// (kRequestIdHeader, 128 random bits, made per Post unless the form brings its own, as a caller
// retrying one logical request does), by which a server that remembers ids acts on it once.
// Header fields can be shown to one server only (SetServerHeaders: the key a server knows the
// game by): a request shows those of the server it goes to and no other's. The time-out covers
// the whole transfer; 30 s unless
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
#include <utility>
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

  // kRequestIdHeader: the request header that names a POST's logical request.
  static constexpr std::string_view kRequestIdHeader = "X-Zorv-Request-Id";
  // NewRequestId: 32 lower-case hex digits of fresh random bits, for a request id.
  static std::string NewRequestId();
  // AssignNewRequestId: the same in place of `out`'s text, in its storage.
  static void AssignNewRequestId(std::string& out);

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

  // SetServerHeaders: header fields shown only to the server at `origin` ("http://127.0.0.1:8080";
  // a missing port is the scheme's), in place of those it had; no fields forgets the origin.
  // ClearServerHeaders: every origin's go. Hosts are compared without case, ports as numbers;
  // an https origin and an http one on the same host and port are one server.
  using HeaderFields = std::vector<std::pair<std::string, std::string>>;
  void SetServerHeaders(std::string_view origin, HeaderFields fields);
  void ClearServerHeaders();
  // connectionsMade: connections the worker's transfers opened so far (libcurl's count of new
  // connections, summed), against the transfers that reused a kept one.
  std::size_t connectionsMade() const;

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
