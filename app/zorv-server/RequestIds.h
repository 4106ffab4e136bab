// RequestIds: the POSTs the server has acted on, by the request id the client gave them
// ("X-Zorv-Request-Id"), so that one sent again (a client's retry, or libcurl resending on a
// fresh connection when a kept one died) is answered with the first reply and not acted on twice.
//
// An id is bound to the request it first came with: its method, path, Authorization and body,
// digested. The same id with another request is refused (409), never given the first reply. A
// request whose id is still being answered is told to come back (503). A reply of status 500 or
// above (a store that failed, a fault) or 429 (a budget spent) is not remembered: the retry acts
// again. A reply larger
// than kMostReplyBytes is remembered as answered without its body: a repeat is refused (409) and
// still not acted on.
//
// Bounded whatever clients send: at most kMostEntries ids and kMostBytes of their texts (a fixed
// room per entry plus its reply), each kept for kWindow; past a bound the oldest go first. An id
// is 16 to 64 letters, digits, "-" or "_".
//
// Example:
//   RequestIds ids;
//   RequestIds::Claim claim = ids.Take(request.Header("X-Zorv-Request-Id"), Fingerprint(request));
//   if (claim.answer) return *claim.answer;           // a repeat, a conflict, a bad id
//   ServerReply reply = Act(request);
//   claim.Keep(reply);                                 // without Keep the id is let go
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/zorv-server/ServerState.h"

namespace zorv_server {

class RequestIds {
 public:
  static constexpr std::size_t kMostEntries = 8192;
  static constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
  static constexpr std::size_t kMostReplyBytes = 64 * 1024;
  // kEntryBytes: what an entry is counted as beside its reply (its id, digest and bookkeeping).
  static constexpr std::size_t kEntryBytes = 256;
  static constexpr std::chrono::minutes kWindow{10};
  static constexpr std::size_t kShortestId = 16;
  static constexpr std::size_t kLongestId = 64;

  using Clock = std::chrono::steady_clock;

  // Claim: what Take decided. With an answer the request is not to be acted on; without one the
  // caller acts and hands the reply to Keep. A claim not kept lets its id go when it ends.
  class Claim {
   public:
    Claim() = default;
    Claim(Claim&& other) noexcept;
    Claim& operator=(Claim&&) = delete;
    ~Claim();
    std::optional<ServerReply> answer;
    void Keep(const ServerReply& reply);

   private:
    friend class RequestIds;
    RequestIds* owner_ = nullptr;
    std::string id_;
  };

  explicit RequestIds(std::function<Clock::time_point()> now = {});

  // Take: the claim on `id` for the request digested as `fingerprint`. An empty id claims
  // nothing (the request is acted on as any other).
  Claim Take(std::string_view id, std::string_view fingerprint);
  // Fingerprint: the digest an id is bound to.
  static std::string Fingerprint(std::string_view method, std::string_view path, std::string_view authorization,
                                 std::string_view body);

  // size, bytes: the ids remembered and the bytes they are counted as.
  std::size_t size() const;
  std::size_t bytes() const;

 private:
  struct Entry {
    std::string fingerprint;
    Clock::time_point at;
    bool answered = false;
    bool replyKept = false;
    ServerReply reply;
    std::size_t bytes = kEntryBytes;
  };
  void Finish(const std::string& id, const ServerReply* reply);
  // Forget: expired entries, then the oldest answered ones until the bounds hold with `room`.
  void MakeRoom(Clock::time_point now, std::size_t room);
  void Erase(const std::string& id);

  std::function<Clock::time_point()> now_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  // order: ids with the time they were taken, oldest first; one whose entry went, or was taken
  // again since, is skipped when met (and the list rebuilt when such ones pile up).
  std::deque<std::pair<std::string, Clock::time_point>> order_;
  std::size_t bytes_ = 0;
};

}  // namespace zorv_server
