/*
 * Supplies what the request handlers share on top of the store: proof of who holds an account,
 * limits on log-ins and sign-ups, single-use channel proofs, and the JSON and payload forms sent
 * to the game. Checks run from cheap to costly, and password digests go through RunOffLock. The
 * failed log-ins, the taken nonces and the cached event list are state kept between requests, each
 * under its own mutex. The free functions at the end read the store and build the replies for
 * mails, events, downloads, the region check and statistics.
 */
#include "app/zorv-server/ServerState.h"

#include <algorithm>

#include <charconv>
#include <limits>

#include "app/zorv-server/AccountSecrets.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/net/ChannelKey.h"
#include "engine/net/WebForm.h"

namespace zorv_server {

// The first field of that name wins when a name is repeated. The pointer leads into `list`, so it
// holds only while `list` is unchanged; null means absent, which Get turns into an empty text.
const std::string* Fields::Find(std::string_view name) const {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Fields::Get(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? *value : std::string();
}

Fields Fields::Decode(std::string_view body) { return Fields{engine::WebForm::Decode(body)}; }

ServerReply ServerReply::Text(std::string body, int status) {
  ServerReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

ServerReply ServerReply::Json(const engine::Json& value) {
  ServerReply reply;
  reply.body = engine::WriteJsonAscii(value);
  reply.contentType = "application/json";
  return reply;
}

ServerReply ServerReply::Code(std::string_view code) {
  engine::Json body = engine::Json::object();
  body["code"] = std::string(code);
  return Json(body);
}

ServerReply ServerReply::Bytes(std::string bytes, std::string contentType) {
  ServerReply reply;
  reply.body = std::move(bytes);
  reply.contentType = std::move(contentType);
  return reply;
}

ServerReply ServerReply::StoreFailure() { return Text("the server's store could not keep the change", 503); }

bool ServerState::Holds(const std::string& accountId, const ServerRequest& request) const {
  if (!IsRealId(accountId) || request.bearer.empty()) return false;
  // A holder already named in the request settles the matter, a mismatch included; the bearer is
  // hashed and looked up only when there is none.
  if (request.secretHolder) return *request.secretHolder == accountId;
  return store.HasSecretHash(accountId, HashSecret(request.bearer));
}

// A wrong secret, a blacklisted account and an unknown one all give the same empty result, so a
// caller cannot tell them apart.
std::optional<ServerAccount> ServerState::HeldAccount(const std::string& accountId, const ServerRequest& request) {
  if (!Holds(accountId, request) || faults.IsBlacklisted(accountId)) return std::nullopt;
  return store.FindAccount(accountId);
}

// The store is handed only the hash, so the returned text is the one chance to pass the secret on.
// An empty text means that the hash was not kept and no secret may be given out.
std::string ServerState::IssueSecret(const std::string& accountId) {
  std::string secret = NewSecret();
  if (!store.AddSecretHash(accountId, HashSecret(secret))) return {};
  return secret;
}

// Callers pass jobs that write to their local variables and read them right afterwards, so
// runOffLock_ must have finished the job before it returns.
void ServerState::RunOffLock(const std::function<void()>& job) {
  if (runOffLock_) {
    runOffLock_(job);
  } else {
    job();
  }
}

// Works in two locked steps with the slow digest between them, so other log-ins are not held up by
// failuresMutex_. The first step turns away a locked name before any digest, even with the right
// password; the second records the outcome.
bool ServerState::CheckLogIn(const std::string& userName, const std::optional<PasswordHash>& kept,
                             std::string_view password) {
  // The steady clock times the lock-out, so setting or advancing the server's clock neither frees
  // nor locks a name.
  const auto now = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(failuresMutex_);
    // The table must not grow without end under a flood of names: past failures go first, then
    // names not locked yet; a locked name stays locked.
    if (failures_.size() >= kMaxFailureNames) {
      std::erase_if(failures_, [&](const auto& entry) { return now - entry.second.since > kFailedLoginWindow; });
      if (failures_.size() >= kMaxFailureNames) {
        std::erase_if(failures_, [](const auto& entry) { return entry.second.count < kMaxFailedLogins; });
      }
    }
    const auto found = failures_.find(userName);
    // An entry past its window is dropped here, so the next failure starts a new count from 1
    // instead of adding to the old one.
    if (found != failures_.end() && now - found->second.since > kFailedLoginWindow) failures_.erase(found);
    else if (found != failures_.end() && found->second.count >= kMaxFailedLogins) return false;
  }
  // Without an account the digest is worked out all the same, against a salt of its own.
  const PasswordHash against =
      kept && kept->iterations > 0 ? *kept : PasswordHash{std::string(32, '0'), std::string(), settings.passwordIterations};
  bool good = false;
  RunOffLock([&] { good = CheckPassword(password, against); });
  // An unknown name fails here, whatever the digest check said.
  good = good && kept.has_value();
  std::lock_guard lock(failuresMutex_);
  if (good) {
    failures_.erase(userName);
  } else {
    Failures& failures = failures_[userName];
    // The window runs from the first failure; later ones raise the count but do not extend the
    // time.
    if (failures.count == 0) failures.since = now;
    ++failures.count;
  }
  return good;
}

// Runs the step as one store transaction that is kept only for a 200. Another status passes
// through to the client as the step made it. A 200 that the store did not keep, or a step that
// never ran, becomes the 503 of StoreFailure, so success is not reported for a lost change.
ServerReply ServerState::InOneWrite(const std::function<ServerReply()>& step) {
  std::optional<ServerReply> reply;
  const bool kept = store.WriteTransaction([&] {
    reply = step();
    return reply->status == 200;
  });
  if (!reply || (reply->status == 200 && !kept)) return ServerReply::StoreFailure();
  return std::move(*reply);
}

PasswordHash ServerState::NewPasswordHash(std::string_view password) {
  PasswordHash hash;
  RunOffLock([&] { hash = HashPassword(password, settings.passwordIterations); });
  return hash;
}

// Requests from the game spend no budget. For others the && matters: when the address is refused,
// the shared budget, kept under the one key "", is not touched.
bool ServerState::TakeSignUp(const ServerRequest& request) {
  if (request.fromTheGame) return true;
  // The address's budget first: a flood from one address must not spend everybody's.
  return signUpsPerAddress_.Take(request.remoteAddress) && signUpsInAll_.Take("");
}

// A true answer uses the proof up: its nonce is recorded, and asking again with the same proof
// gives false. Ask once per request and keep the answer.
bool ServerState::ProvesChannel(const std::string& externalId, const ServerRequest& request) {
  return TakesChannelProof(engine::kSignInProofLabel, externalId, request.channelProof);
}

// The session text is itself a proof, under a label of its own, but its nonce goes into the same
// table as those of sign-in proofs.
bool ServerState::ProvesSession(const std::string& externalId, const std::string& session) {
  return TakesChannelProof(engine::kSessionProofLabel, externalId, session);
}

// The time and nonce are judged last, so only a proof that holds under the channel key can take up
// room in the nonce table.
bool ServerState::TakesChannelProof(std::string_view label, const std::string& subject, std::string_view proof) {
  // Without a key no proof counts; one longer than any signer makes is not worth a digest.
  constexpr std::size_t kMaxProofBytes = 256;
  if (settings.channelKey.empty() || proof.empty() || proof.size() > kMaxProofBytes) return false;
  const std::optional<engine::ChannelProofStamp> stamp = engine::ReadChannelProof(settings.channelKey, label, subject, proof);
  if (!stamp) {
    engine::Log::Warning("ServerState: a " + std::string(label) + " proof that does not hold is refused");
    return false;
  }
  return TakesOnce(label, stamp->ms, stamp->nonce);
}

bool ServerState::TakesOnce(std::string_view label, std::int64_t ms, const std::string& nonce) {
  const std::int64_t now = clock.NowMs();
  const std::int64_t window = std::chrono::duration_cast<std::chrono::milliseconds>(kChannelProofWindow).count();
  // Both ends are included, and a stamp ahead of the server clock is allowed up to the same
  // window. The nonce of such a proof may therefore be kept for up to two windows.
  if (ms < now - window || ms > now + window) {
    engine::Log::Warning("ServerState: a " + std::string(label) + " proof made more than " +
                         std::to_string(kChannelProofWindow.count()) + " minutes from the server clock is refused");
    return false;
  }
  // From here to the insert the lock must be held throughout; otherwise two requests with the same
  // proof could both find the nonce unused.
  const std::lock_guard<std::mutex> lock(noncesMutex_);
  // A proof that has left the window is refused as stale, so its nonce need not be kept.
  while (!noncesByTime_.empty() && noncesByTime_.begin()->first < now - window) {
    nonces_.erase(noncesByTime_.begin()->second);
    noncesByTime_.erase(noncesByTime_.begin());
  }
  if (nonces_.contains(nonce)) {
    engine::Log::Warning("ServerState: a " + std::string(label) + " proof taken before is refused");
    return false;
  }
  // A full table refuses the new proof instead of dropping an old nonce, since a dropped nonce
  // could be taken a second time within its window.
  if (nonces_.size() >= kMaxChannelNonces) {
    engine::Log::Warning("ServerState: too many channel proofs within the window; a " + std::string(label) + " proof is refused");
    return false;
  }
  // The two tables change together: nonces_ finds repeats, while noncesByTime_ gives the oldest
  // first for the clean-up above. An entry in only one of them would never be cleared properly.
  nonces_.emplace(nonce, ms);
  noncesByTime_.emplace(ms, nonce);
  return true;
}

engine::Json ServerState::WireUser(const ServerAccount& account, bool withData) {
  engine::Json user = engine::Json::object();
  user["id"] = account.id;
  user["user_name"] = account.userName;
  user["nick_name"] = account.nickName;
  user["pic_string"] = account.picString;
  user["third_id"] = account.thirdId;
  user["third_id_01"] = account.thirdId01;
  // Without data the member is still sent, as an empty text.
  user["user_data"] = withData ? account.userData : std::string();
  return user;
}

bool ServerState::IsNearServerTime(std::int64_t clientMs) const {
  const std::int64_t tolerance = std::chrono::milliseconds(kClientTimeTolerance).count();
  const std::int64_t now = clock.NowMs();
  return clientMs >= now - tolerance && clientMs <= now + tolerance;
}

// Gives a time strictly later than the account's last one, even when the clock stands still or was
// set back: with dataTimeMs 5000, a clock at 4000 gives 5001 and one at 9000 gives 9000.
std::int64_t ServerState::NextCopyTimeMs(const ServerAccount& account) const {
  return std::max(clock.NowMs(), account.dataTimeMs + 1);
}

// The result is later than now in every case: exactly at Monday 00:00 on the wall clock it is the
// Monday after.
std::int64_t ServerState::NextRefreshMs() const {
  constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;
  return ServerClock::WeekStartMs(clock.NowMs()) + kWeekMs;
}

std::string ServerState::EventListText() {
  std::lock_guard lock(eventsMutex_);
  RefreshEventList();
  return eventListText_;
}

std::string ServerState::EventListPayload() {
  std::lock_guard lock(eventsMutex_);
  RefreshEventList();
  return eventListPayload_;
}

// Call with eventsMutex_ held. The list is rebuilt only when the store's revision has moved, and
// text and payload are made together so that they match.
void ServerState::RefreshEventList() {
  // The revision is read before the events: a change that slips in between leaves the older number
  // noted, and the next call builds the list again.
  const std::uint64_t revision = store.EventsRevision();
  if (eventsRevision_ == revision) return;
  eventListText_ = engine::WriteJsonAscii(EventList(store));
  eventListPayload_ = EncodePayload(eventListText_);
  eventsRevision_ = revision;
}

std::string EncodePayload(std::string_view text) { return text.empty() ? std::string() : engine::Base64::Encode(text); }

// A text that does not decode as Base64 is handed back as it came, so plain values pass too.
std::string DecodePayload(std::string_view text) {
  if (text.empty()) return {};
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(text);
  return bytes ? engine::ToText(*bytes) : std::string(text);
}

// Accepts an object as Base64 or as plain JSON, the latter when decoding fails. Empty text,
// anything but an object and a number out of range all give nothing.
std::optional<engine::Json> ParsePayloadObject(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(text);
  // A number beyond 64 bits from a client is refused, never read as 0.
  constexpr engine::JsonIntegers kStrict = engine::JsonIntegers::RefuseOutOfRange;
  engine::JsonParseResult parsed =
      bytes ? engine::ParseJsonObject(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), kStrict)
            : engine::ParseJsonObject(text, kStrict);
  if (!parsed) return std::nullopt;
  return std::move(parsed.value);
}

std::string MemberText(const engine::Json& object, std::string_view name) {
  const engine::Json* member = engine::JsonMember(object, name);
  if (!member) return {};
  if (member->is_string()) return member->get<std::string>();
  // Unsigned comes first because the library also counts unsigned numbers as integers:
  // 18446744073709551615 would not fit the signed branch below.
  if (member->is_number_unsigned()) return std::to_string(member->get<std::uint64_t>());
  if (member->is_number_integer()) return std::to_string(member->get<std::int64_t>());
  if (member->is_boolean()) return member->get<bool>() ? "true" : "false";
  // Other kinds come out as their JSON text, so 1.5 gives "1.5" and an array keeps its brackets.
  return member->dump();
}

// The whole text must be the number: "-7" reads, while "+7", " 7", "7x", an empty text and a value
// beyond 64 bits give nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Goes through 64 bits so that the range can be tested before narrowing: 2147483648 gives nothing
// instead of wrapping to a negative number.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  const std::optional<std::int64_t> value = ParseInteger(text);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

// Empty and "-1" both stand for no account; the form of other ids is not checked here.
bool IsRealId(std::string_view id) { return !id.empty() && id != "-1"; }

namespace {

// Addressed: whether a mail reaches the player: broadcast ("0") or the player among its ids.
bool Addressed(const ServerMail& mail, const std::string& userId) {
  if (mail.userId == "0") return true;
  if (!IsRealId(userId)) return false;
  std::string_view ids = mail.userId;
  while (!ids.empty()) {
    const std::size_t comma = ids.find(',');
    // Whole entries are compared: "12,345" reaches 345 but not 34. Spaces are not trimmed. In the
    // last entry there is no comma, and substr takes all that remains.
    if (ids.substr(0, comma) == userId) return true;
    // Must come before the next step: npos + 1 is 0, which would remove nothing and loop forever.
    if (comma == std::string_view::npos) break;
    ids.remove_prefix(comma + 1);
  }
  return false;
}

// A slash inside the name is allowed, since bundles are kept under relative paths with folders.
// Two dots in a row are refused anywhere, even in "a..b".
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // The cast matters where char is signed: bytes of non-ASCII UTF-8 names would be negative and
    // count as control characters.
    if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

std::string ContentTypeOf(std::string_view folder, std::string_view name) {
  if (folder == "text") return "text/plain; charset=utf-8";
  if (name.ends_with(".png")) return "image/png";
  return "application/octet-stream";
}

}  // namespace

// "index" holds the number of items, not a position: two items under "msg" give index 2, msg0 and
// msg1.
engine::Json NumberedList(std::string_view prefix, std::vector<engine::Json> items) {
  engine::Json list = engine::Json::object();
  list["index"] = static_cast<int>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) list[std::string(prefix) + std::to_string(i)] = std::move(items[i]);
  return list;
}

// Selects by addressee only; a mail outside its show and close times is included, with both times
// in the item.
engine::Json MailsFor(ServerStore& store, const std::string& userId) {
  std::vector<engine::Json> mails;
  for (const ServerMail& mail : store.Mails()) {
    if (!Addressed(mail, userId)) continue;
    engine::Json item = engine::Json::object();
    item["id"] = mail.id;
    item["show_time"] = mail.showTime;
    item["close_time"] = mail.closeTime;
    item["prompt_type"] = mail.promptType;
    item["title"] = mail.title;
    item["msg_text"] = mail.msgText;
    item["msg_type"] = mail.msgType;
    item["rewards"] = mail.rewards;
    // Nobody learns whom else a mail went to.
    item["user_id"] = mail.userId == "0" ? std::string("0") : userId;
    mails.push_back(std::move(item));
  }
  return NumberedList("msg", std::move(mails));
}

engine::Json EventList(ServerStore& store) {
  std::vector<engine::Json> events;
  for (const ServerEvent& event : store.Events()) {
    engine::JsonParseResult parsed = engine::ParseJsonObject(event.json);
    // An event whose text does not parse is left out before numbering, so the list has no gap.
    if (parsed) events.push_back(std::move(parsed.value));
  }
  return NumberedList("event", std::move(events));
}

engine::Json WireEventResult(const ServerEventResult& result, bool joined) {
  engine::Json item = engine::Json::object();
  item["id"] = result.id;
  item["event_id"] = result.eventId;
  item["user_id"] = result.userId;
  item["group_id"] = result.groupId;
  item["result"] = result.result;
  item["progress"] = result.progress;
  item["progress_rwded"] = result.progressRwded;
  item["exts"] = result.exts;
  // A player's own results carry the number of score uploads; other rows carry the picture and
  // name instead.
  if (joined) {
    item["upscore_times"] = result.upscoreTimes;
  } else {
    item["pic_string"] = result.picString;
    item["nick_name"] = result.nickName;
  }
  return item;
}

engine::Json JoinedResultsOf(ServerStore& store, const std::string& userId) {
  std::vector<engine::Json> joined;
  for (const ServerEventResult& result : store.JoinedResults(userId)) joined.push_back(WireEventResult(result, true));
  return NumberedList("eventResult", std::move(joined));
}

ServerReply HandleDownload(ServerState& state, std::string_view folder, std::string_view name) {
  // A folder outside these three or a refused name gets the same 404 as a missing file, before the
  // store is asked.
  if ((folder != "text" && folder != "bundle" && folder != "image") || !SafeName(name)) {
    return ServerReply::Text("not found", 404);
  }
  // A version set in `faults` takes the place of the stored file.
  if (folder == "text" && name == "TAVOVersion.txt") {
    if (std::optional<std::string> version = state.faults.version()) return ServerReply::Text(*version);
  }
  std::optional<std::string> bytes = state.store.FindFile(std::string(folder), std::string(name));
  if (!bytes) return ServerReply::Text("not found", 404);
  return ServerReply::Bytes(std::move(*bytes), ContentTypeOf(folder, name));
}

// `faults` picks the answer: an empty body, or JSON whose "status" is a text and whose area flag
// is nested in "data".
ServerReply HandleRegionCheck(ServerState& state) {
  if (state.faults.emptyRegionReply()) return ServerReply::Text("");
  engine::Json reply = engine::Json::object();
  reply["status"] = "0";
  reply["data"] = engine::Json::object();
  reply["data"]["is_forbidden_area"] = state.faults.forbiddenRegion();
  return ServerReply::Json(reply);
}

ServerReply HandleStatistics(ServerState& state, const ServerRequest& request) {
  // Get gives an empty text for an absent field, so a missing name and an empty one are refused
  // alike; a missing "val" is accepted and stored empty.
  if (request.form.Get("cmd") != "log" || request.form.Get("name").empty()) {
    return ServerReply::Text("a statistics line needs cmd \"log\" and a name", 400);
  }
  // Rows are kept, so each is small: the store must never fill the disk the save needs.
  if (request.form.Get("name").size() > kMaxStatisticNameBytes || request.form.Get("val").size() > kMaxStatisticValueBytes) {
    return ServerReply::Text("a statistics line is too long", 400);
  }
  if (!state.store.AddStatistic("log", "", request.form.Get("name"), request.form.Get("val"))) {
    return ServerReply::StoreFailure();
  }
  return ServerReply::Text("1");
}

}  // namespace zorv_server
