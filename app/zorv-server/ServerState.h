// ServerState: what every request handler of the local game server works with, and the shapes
// of a request and a reply as the handlers see them. Internal to the server library.
//
// Gateway and servlet handlers run on the listener's threads one at a time (LocalGameServer holds
// the state's lock around each) but for password digests, which run on a few workers of their
// own with the lock let go (RunOffLock); handlers never touch game objects. Replies are built as JSON by the library, never by
// pasting texts together.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "app/zorv-server/RateLimiter.h"
#include "app/zorv-server/ServerClock.h"
#include "app/zorv-server/ServerStore.h"
#include "engine/json/Json.h"

namespace zorv_server {

// Fields: a form's fields in the order they were sent.
// kMaxNameBytes: the longest nick name, picture name, user name or password kept.
inline constexpr std::size_t kMaxNameBytes = 256;

struct Fields {
  std::vector<std::pair<std::string, std::string>> list;

  const std::string* Find(std::string_view name) const;
  std::string Get(std::string_view name) const;
  static Fields Decode(std::string_view body);
};

struct ServerRequest {
  std::string path;
  // name: the servlet's name (the last path piece), for servlet paths.
  std::string name;
  Fields form;
  // bearer: the secret of the "Authorization: Bearer" header, empty without one.
  std::string bearer;
  // channelProof: the "X-Zorv-Channel-Proof" header, empty without one.
  std::string channelProof;
  // remoteAddress: the client's address, for the budgets kept per address.
  std::string remoteAddress;
  // fromTheGame: the request showed the server's game key; no stranger's budget applies to it.
  bool fromTheGame = false;
  // secretHolder: the account the bearer's secret belongs to ("" none) once the server has looked
  // it up for this request; nothing before. Secrets are never taken back, so it holds for the
  // whole request.
  std::optional<std::string> secretHolder;
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers;

  static ServerReply Text(std::string body, int status = 200);
  static ServerReply Json(const engine::Json& value);
  static ServerReply Code(std::string_view code);
  static ServerReply Bytes(std::string bytes, std::string contentType);
  // StoreFailure: a write the store did not keep (its file locked too long, the disk full).
  static ServerReply StoreFailure();
};

struct ServerSettings {
  int passwordIterations = 0;
  std::string channelKey;
  // maxUploadBytes: the largest save copy taken, decoded.
  std::size_t maxUploadBytes = 0;
  std::int64_t maxEventScore = 0;
  int httpPort = 0;
  // signUpBurst, signUpsPerSecond: new accounts one address may make without the game key: a
  // burst, then a steady rate; signUpBurstInAll, signUpsPerSecondInAll: the same for all
  // addresses together. With each account's texts bounded (kMaxNameBytes), they bound the bytes
  // sign-ups add to the store in any time.
  double signUpBurst = 100;
  double signUpsPerSecond = 0.1;
  double signUpBurstInAll = 1000;
  double signUpsPerSecondInAll = 1;
  // feePrices: the fee table's prices in fen, by goods code (orders are priced by it).
  std::map<std::string, std::int64_t, std::less<>> feePrices;
};

class ServerState {
 public:
  // OffLock: runs a job on the password workers and returns when it is done.
  using OffLock = std::function<void(const std::function<void()>& job)>;
  // kMaxFailedLogins: wrong passwords for one user name within kFailedLoginWindow, after which
  // that name is refused without a digest until the window has passed.
  static constexpr int kMaxFailedLogins = 10;
  static constexpr std::chrono::minutes kFailedLoginWindow{15};
  // kMaxFailureNames: the names whose failures are counted at once.
  static constexpr std::size_t kMaxFailureNames = 100000;
  // kClientTimeTolerance: how far a client's `time_ms` (its copy of this server's clock) may be
  // from this server's clock; a stamp further off (a device clock moved, a made-up time) is no
  // time of this server's and the request carrying it is refused.
  static constexpr std::chrono::minutes kClientTimeTolerance{10};

  ServerState(ServerStore& store, ServerClock& clock, FaultSwitches& faults, ServerSettings settings,
              OffLock runOffLock = {})
      : store(store),
        clock(clock),
        faults(faults),
        settings(std::move(settings)),
        runOffLock_(std::move(runOffLock)),
        signUpsPerAddress_(this->settings.signUpBurst, this->settings.signUpsPerSecond),
        signUpsInAll_(this->settings.signUpBurstInAll, this->settings.signUpsPerSecondInAll) {}

  // CheckLogIn: whether `password` is the password kept for `userName`'s account; one full
  // digest whether or not the name or its password exists, so a missing name answers in the time
  // of a wrong password. Failures count against the name (kMaxFailedLogins).
  bool CheckLogIn(const std::string& userName, const std::optional<PasswordHash>& kept, std::string_view password);
  // NewPasswordHash: the digest to keep for a new password, made on the password workers.
  PasswordHash NewPasswordHash(std::string_view password);
  // InOneWrite: `step` as one write transaction of the store, so that what it read still holds
  // when it writes, also against another server on the same store. A step that answers a status
  // other than 200 is rolled back; one whose writes were not kept answers StoreFailure.
  ServerReply InOneWrite(const std::function<ServerReply()>& step);

  // Holds: the request carries a secret of this account.
  bool Holds(const std::string& accountId, const ServerRequest& request) const;
  // HeldAccount: the account `accountId` names, when the request holds its secret and the
  // account is not black-listed.
  std::optional<ServerAccount> HeldAccount(const std::string& accountId, const ServerRequest& request);
  // IssueSecret: a new secret of the account (the store keeps its digest only); empty when the
  // store could not keep it.
  std::string IssueSecret(const std::string& accountId);
  // TakeSignUp: whether the request may make a new account now (its address's and everybody's
  // sign-up budgets); the game's own requests always may.
  bool TakeSignUp(const ServerRequest& request);
  // kChannelProofWindow: how far a channel proof's time may be from this server's clock (either
  // way); a proof is taken at most once while it is inside this window, and is stale after it.
  static constexpr std::chrono::minutes kChannelProofWindow{10};
  // kMaxChannelNonces: the most proofs kept as taken within the window; past it a new proof is
  // refused, so that taking proofs never grows without bound.
  static constexpr std::size_t kMaxChannelNonces = 100000;
  // ProvesChannel: the request carries a proof the simulated device signed for this external id
  // (engine::SignChannelProof, label "sign-in"), within the window and not taken before.
  bool ProvesChannel(const std::string& externalId, const ServerRequest& request);
  // ProvesSession: `session` is a channel session the device signed for this account (the same
  // shape, label "session"), within the window and not taken before.
  bool ProvesSession(const std::string& externalId, const std::string& session);
  // TakesChannelProof: `proof` ("<ms>.<nonce>.<signature>", engine::SignChannelProof) holds for
  // `label` and `subject`, and TakesOnce takes it.
  bool TakesChannelProof(std::string_view label, const std::string& subject, std::string_view proof);
  // TakesOnce: a signed proof of `label` dated `ms` (UTC milliseconds) with `nonce` is inside the
  // window and its nonce was not taken before; it is then taken. The rule of every channel proof.
  bool TakesOnce(std::string_view label, std::int64_t ms, const std::string& nonce);

  // WireUser: the server account object of the replies; `user_data` only when `withData`.
  static engine::Json WireUser(const ServerAccount& account, bool withData);
  // IsNearServerTime: a client's stamp within kClientTimeTolerance of this server's clock.
  bool IsNearServerTime(std::int64_t clientMs) const;
  // NextCopyTimeMs: the server's time for a new cloud copy of `account`: now, and always after the
  // copy it replaces, so that "written after this device last synced" holds even within one
  // millisecond (or on a clock a test holds still).
  std::int64_t NextCopyTimeMs(const ServerAccount& account) const;
  // NextRefreshMs: the next Monday 00:00 on the server's wall clock, as UTC ms.
  std::int64_t NextRefreshMs() const;
  // EventListText: the event list's JSON text, kept until the store's events change (every login
  // sends it, and building it was most of a login's work).
  std::string EventListText();
  // EventListPayload: the same text as a login reply carries it (Base64), kept alike.
  std::string EventListPayload();

  ServerStore& store;
  ServerClock& clock;
  FaultSwitches& faults;
  const ServerSettings settings;

 private:
  void RunOffLock(const std::function<void()>& job);
  // RefreshEventList: rebuilds the kept event list texts when the store's events changed
  // (eventsMutex_ held).
  void RefreshEventList();

  OffLock runOffLock_;
  RateLimiter signUpsPerAddress_;
  RateLimiter signUpsInAll_;
  std::mutex eventsMutex_;
  std::optional<std::uint64_t> eventsRevision_;
  std::string eventListText_;
  std::string eventListPayload_;
  struct Failures {
    int count = 0;
    std::chrono::steady_clock::time_point since;
  };
  std::mutex failuresMutex_;
  std::unordered_map<std::string, Failures> failures_;
  std::mutex noncesMutex_;
  // nonces_: the nonces of the proofs taken that are still inside the window, with their times;
  // noncesByTime_ orders them to be forgotten as the window passes.
  std::unordered_map<std::string, std::int64_t> nonces_;
  std::multimap<std::int64_t, std::string> noncesByTime_;
};

// Payload texts: JSON nested in a form field or a reply member travels as Base64 of its UTF-8.
std::string EncodePayload(std::string_view text);
// DecodePayload: the decoded text, or the text itself when it is not Base64.
std::string DecodePayload(std::string_view text);
// ParsePayloadObject: a form field's JSON object, Base64 or plain; nothing when it is neither or
// holds an integer beyond 64 bits.
std::optional<engine::Json> ParsePayloadObject(std::string_view text);
// Text: a member as text (strings as they are, numbers in decimal), empty when absent or null.
std::string MemberText(const engine::Json& object, std::string_view name);
// ParseInteger: a decimal integer; nothing for any other text or one beyond 64 bits.
std::optional<std::int64_t> ParseInteger(std::string_view text);
// ParseInt32: the same, within 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view text);
// IsRealId: neither empty nor "-1".
bool IsRealId(std::string_view id);

ServerReply HandleGateway(ServerState& state, const ServerRequest& request);
ServerReply HandleServlet(ServerState& state, const ServerRequest& request);
ServerReply HandleEventServlet(ServerState& state, const ServerRequest& request);
// HandleChannelAccountServlet: the channel account servlets (AccountServlets.cpp); nullopt for
// a name that is not one of them.
std::optional<ServerReply> HandleChannelAccountServlet(ServerState& state, const ServerRequest& request);
// HandleChannelCheckServlet: the Oppo token and Huawei signature checks (ChannelCheckServlets.cpp);
// nullopt for another name.
std::optional<ServerReply> HandleChannelCheckServlet(ServerState& state, const ServerRequest& request);
// HandlePayServlet: the order, paid-check, pay-record and provider-notice servlets; nothing for
// another name.
std::optional<ServerReply> HandlePayServlet(ServerState& state, const ServerRequest& request);
// FeePrices: the prices of a fee table text (columns: id, app channel, pay channel, product id,
// goods code, price in fen); rows that do not read are left out.
std::map<std::string, std::int64_t, std::less<>> FeePrices(std::string_view table);
// HandleDownload: a file of one of the three download folders; 404 for anything else.
ServerReply HandleDownload(ServerState& state, std::string_view folder, std::string_view name);
ServerReply HandleRegionCheck(ServerState& state);
// HandleStatistics: one kept row, its name at most kMaxStatisticNameBytes and its value at most
// kMaxStatisticValueBytes.
inline constexpr std::size_t kMaxStatisticNameBytes = 128;
inline constexpr std::size_t kMaxStatisticValueBytes = 4096;
ServerReply HandleStatistics(ServerState& state, const ServerRequest& request);

// Pieces shared by the gateway and the servlets.
// NumberedList: the list form of the game's servers: {"index":n,"<prefix>0":...,"<prefix>1":...}.
engine::Json NumberedList(std::string_view prefix, std::vector<engine::Json> items);
engine::Json MailsFor(ServerStore& store, const std::string& userId);
engine::Json EventList(ServerStore& store);
engine::Json JoinedResultsOf(ServerStore& store, const std::string& userId);
engine::Json WireEventResult(const ServerEventResult& result, bool joined);

}  // namespace zorv_server
