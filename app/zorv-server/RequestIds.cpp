/*
 * Keeps a map of entries by id and a queue of the same ids by age, both guarded by one mutex. Take
 * adds an entry and gives the caller a Claim that owns it; the Claim settles it once through
 * Finish, with the reply from Keep or with null from its destructor. The mutex is free while the
 * caller acts, so other requests may come and go in between. Erase and MakeRoom take no lock
 * themselves and must be called with it held. A Claim points back at its RequestIds, which has to
 * outlive it.
 */
#include "app/zorv-server/RequestIds.h"

#include <algorithm>

#include "engine/crypto/Digest.h"

namespace zorv_server {
namespace {

bool IsIdText(std::string_view id) {
  return id.size() >= RequestIds::kShortestId && id.size() <= RequestIds::kLongestId &&
         std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
         });
}

std::size_t ReplyBytes(const ServerReply& reply) {
  std::size_t bytes = reply.body.size() + reply.contentType.size();
  for (const auto& [name, value] : reply.headers) bytes += name.size() + value.size();
  return bytes;
}

}  // namespace

// The source loses its owner; otherwise its destructor would let the id go while the new claim is
// still acting on it.
RequestIds::Claim::Claim(Claim&& other) noexcept
    : answer(std::move(other.answer)), owner_(std::exchange(other.owner_, nullptr)), id_(std::move(other.id_)) {}

RequestIds::Claim::~Claim() {
  // A claim that carries an answer has no owner, so a repeat told to come back does not release
  // the first request's id.
  if (owner_ != nullptr) owner_->Finish(id_, nullptr);
}

void RequestIds::Claim::Keep(const ServerReply& reply) {
  if (owner_ == nullptr) return;
  // The owner is cleared first, so the destructor cannot erase what was just kept and a second
  // Keep does nothing.
  std::exchange(owner_, nullptr)->Finish(id_, &reply);
}

RequestIds::RequestIds(std::function<Clock::time_point()> now) : now_(std::move(now)) {
  if (!now_) now_ = [] { return Clock::now(); };
}

std::string RequestIds::Fingerprint(std::string_view method, std::string_view path, std::string_view authorization,
                                    std::string_view body) {
  std::string text;
  // The line breaks keep neighbouring fields apart: "ab" and "c" must not digest like "a" and
  // "bc".
  text.append(method).append("\n").append(path).append("\n").append(authorization).append("\n");
  text.append(engine::Digest::Sha256Hex(body));
  return engine::Digest::Sha256Hex(text);
}

RequestIds::Claim RequestIds::Take(std::string_view id, std::string_view fingerprint) {
  Claim claim;
  if (id.empty()) return claim;
  if (!IsIdText(id)) {
    claim.answer = ServerReply::Text("a request id is 16 to 64 letters, digits, - or _", 400);
    return claim;
  }
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  // Run before the lookup so that an id past its window is taken as new instead of answered.
  MakeRoom(now, 0);
  const std::string key(id);
  if (const auto it = entries_.find(key); it != entries_.end()) {
    const Entry& entry = it->second;
    if (entry.fingerprint != fingerprint) {
      claim.answer = ServerReply::Text("this request id was given to another request", 409);
    } else if (!entry.answered) {
      claim.answer = ServerReply::Text("this request is being answered; ask again shortly", 503);
      claim.answer->headers.emplace_back("Retry-After", "1");
    } else if (!entry.replyKept) {
      claim.answer = ServerReply::Text("this request was answered; its reply was too large to keep", 409);
    } else {
      claim.answer = entry.reply;
    }
    return claim;
  }
  // Room for a new entry is made only after the lookup, so a repeat never pushes another id out.
  MakeRoom(now, kEntryBytes);
  if (entries_.size() >= kMostEntries || bytes_ + kEntryBytes > kMostBytes) {
    // Every remembered id is still being answered: nothing can go to make room.
    claim.answer = ServerReply::Text("too many requests are being answered; ask again shortly", 503);
    claim.answer->headers.emplace_back("Retry-After", "1");
    return claim;
  }
  Entry entry;
  entry.fingerprint = std::string(fingerprint);
  entry.at = now;
  entries_.emplace(key, std::move(entry));
  // The same time stands in the entry and in its place; MakeRoom compares the two to tell a
  // current place from a stale one.
  order_.emplace_back(key, now);
  bytes_ += kEntryBytes;
  claim.owner_ = this;
  claim.id_ = key;
  return claim;
}

void RequestIds::Finish(const std::string& id, const ServerReply* reply) {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // A reply the server could not give as it should (a store that failed, a budget spent) is no
  // answer to keep: the client's retry acts again.
  if (reply == nullptr || reply->status >= 500 || reply->status == 429) {
    Erase(id);
    return;
  }
  Entry& entry = it->second;
  // Set before the size check, so a reply too large to keep still stops a repeat from acting.
  entry.answered = true;
  const std::size_t replyBytes = ReplyBytes(*reply);
  if (replyBytes > kMostReplyBytes) return;
  MakeRoom(now_(), replyBytes);
  // MakeRoom lets only answered entries go, and this one is among them when it is the oldest.
  const auto kept = entries_.find(id);
  if (kept == entries_.end() || bytes_ + replyBytes > kMostBytes) return;
  kept->second.reply = *reply;
  kept->second.replyKept = true;
  kept->second.bytes += replyBytes;
  bytes_ += replyBytes;
}

void RequestIds::Erase(const std::string& id) {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return;
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

void RequestIds::MakeRoom(Clock::time_point now, std::size_t room) {
  // A room above zero also asks for one free entry place, not just for bytes.
  const auto over = [&] { return entries_.size() + (room > 0 ? 1 : 0) > kMostEntries || bytes_ + room > kMostBytes; };
  while (!order_.empty()) {
    const auto& [id, at] = order_.front();
    const auto it = entries_.find(id);
    // An id released and taken again has two places; the older one carries the earlier time and is
    // skipped.
    const bool current = it != entries_.end() && it->second.at == at;
    if (!current) {
      order_.pop_front();
      continue;
    }
    // The front alone decides: if it is unanswered the loop ends, whatever stands behind it, so
    // callers check the bounds again.
    const bool expired = now - at >= kWindow;
    // An id still being answered stays: its request is acting now.
    if (!(expired || over()) || !it->second.answered) break;
    Erase(id);
    // `id` refers into the front place, so the pop has to follow Erase.
    order_.pop_front();
  }
  // Ids let go out of order (a failed reply) leave their places behind; the list is rebuilt
  // before those outnumber the entries.
  if (order_.size() > 2 * kMostEntries) {
    std::erase_if(order_, [this](const auto& place) {
      const auto it = entries_.find(place.first);
      return it == entries_.end() || it->second.at != place.second;
    });
  }
}

std::size_t RequestIds::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::size_t RequestIds::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace zorv_server
