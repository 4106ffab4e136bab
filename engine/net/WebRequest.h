// One web request and, once it is done, its outcome: status, error text, body and headers.
//
// Requests are made by WebRequests (Get, Post), which hand back a shared handle. The outcome
// arrives on the main thread, in WebRequests::Pump: until then IsDone() is false and the
// outcome fields are empty, so a routine may poll IsDone() once a frame. A request fails when
// no reply came (refused, time-out, dropped connection), when it was aborted, or when the
// server answered with status 400 or above; error() then says why ("404 Not Found",
// "Operation timed out after 200 milliseconds with 0 bytes received"). Main thread only.
//
// Example:
//   std::shared_ptr<engine::WebRequest> request = engine::WebRequests::Shared().Get(url);
//   ... later, after a Pump:
//   if (request->IsDone() && !request->failed()) Use(request->text());
//   request->Abort();   // no callback runs after an abort
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequests;

class WebRequest {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool IsDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  // status: the HTTP status of the reply, 0 when none came.
  long status() const { return status_; }
  // error: empty on success; otherwise the reason, as above.
  const std::string& error() const { return error_; }
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }

  // headers: the reply's header fields in arrival order (empty when none came); header: the
  // first value of the field `name`, matched without case, or the empty text.
  const Headers& headers() const { return headers_; }
  std::string header(std::string_view name) const;

  // Abort: stop the transfer; the request is done at once with the error "Request aborted"
  // and its callback never runs. Aborting a finished request changes nothing.
  void Abort();

 private:
  friend class WebRequests;
  // Finish: done with this outcome. The texts are taken by exchange: the request gets the
  // transfer's buffers and hands its own back to be written next time, so no text is copied and
  // none allocated.
  void Finish(long status, std::string& error, std::string& body, Headers& headers);
  // FinishWithError: done without a reply, as an abort or a shut-down leaves it.
  void FinishWithError(const char* error);
  // Reuse: a kept request made ready for another transfer, its texts' room kept.
  void Reuse(std::string_view url);

  std::string url_;
  std::uint64_t id_ = 0;
  bool done_ = false;
  long status_ = 0;
  std::string error_;
  std::string body_;
  Headers headers_;
  WebRequests* owner_ = nullptr;  // while in flight; cleared when done
};

}  // namespace engine
