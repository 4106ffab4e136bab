// ServerState: what every request handler of the local game server works with, and the shapes
// of a request and a reply as the handlers see them. Internal to the server library.
//
// Handlers run on the listener's threads, one at a time (LocalGameServer holds the state's lock
// around each), and never touch game objects. Replies are built as JSON by the library, never by
// pasting texts together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "app/zorv-server/ServerClock.h"
#include "app/zorv-server/ServerStore.h"
#include "engine/json/Json.h"

namespace zorv_server {

// Fields: a form's fields in the order they were sent.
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
};

struct ServerSettings {
  int passwordIterations = 0;
  std::string channelKey;
  // maxUploadBytes: the largest save copy taken, decoded.
  std::size_t maxUploadBytes = 0;
  std::int64_t maxEventScore = 0;
  int httpPort = 0;
};

class ServerState {
 public:
  ServerState(ServerStore& store, ServerClock& clock, FaultSwitches& faults, ServerSettings settings)
      : store(store), clock(clock), faults(faults), settings(std::move(settings)) {}

  // Holds: the request carries a secret of this account.
  bool Holds(const std::string& accountId, const ServerRequest& request) const;
  // HeldAccount: the account `accountId` names, when the request holds its secret and the
  // account is not black-listed.
  std::optional<ServerAccount> HeldAccount(const std::string& accountId, const ServerRequest& request);
  // IssueSecret: a new secret of the account (the store keeps its digest only).
  std::string IssueSecret(const std::string& accountId);
  // ProvesChannel: the request carries the simulated device's proof for this external id.
  bool ProvesChannel(const std::string& externalId, const ServerRequest& request) const;

  // WireUser: the server account object of the replies; `user_data` only when `withData`.
  static engine::Json WireUser(const ServerAccount& account, bool withData);
  // NextRefreshMs: the next Monday 00:00 on the server's wall clock, as UTC ms.
  std::int64_t NextRefreshMs() const;
  // EventListText: the event list's JSON text, kept until the store's events change (every login
  // sends it, and building it was most of a login's work).
  const std::string& EventListText();

  ServerStore& store;
  ServerClock& clock;
  FaultSwitches& faults;
  const ServerSettings settings;

 private:
  std::optional<std::uint64_t> eventsRevision_;
  std::string eventListText_;
};

// Payload texts: JSON nested in a form field or a reply member travels as Base64 of its UTF-8.
std::string EncodePayload(std::string_view text);
// DecodePayload: the decoded text, or the text itself when it is not Base64.
std::string DecodePayload(std::string_view text);
// ParsePayloadObject: a form field's JSON object, Base64 or plain; nothing when it is neither.
std::optional<engine::Json> ParsePayloadObject(std::string_view text);
// Text: a member as text (strings as they are, numbers in decimal), empty when absent or null.
std::string MemberText(const engine::Json& object, std::string_view name);
std::optional<std::int64_t> ParseInteger(std::string_view text);
// IsRealId: neither empty nor "-1".
bool IsRealId(std::string_view id);

ServerReply HandleGateway(ServerState& state, const ServerRequest& request);
ServerReply HandleServlet(ServerState& state, const ServerRequest& request);
ServerReply HandleEventServlet(ServerState& state, const ServerRequest& request);
// HandleDownload: a file of one of the three download folders; 404 for anything else.
ServerReply HandleDownload(ServerState& state, std::string_view folder, std::string_view name);
ServerReply HandleRegionCheck(ServerState& state);
ServerReply HandleStatistics(ServerState& state, const ServerRequest& request);

// Pieces shared by the gateway and the servlets.
// NumberedList: the list form of the game's servers: {"index":n,"<prefix>0":...,"<prefix>1":...}.
engine::Json NumberedList(std::string_view prefix, std::vector<engine::Json> items);
engine::Json MailsFor(ServerStore& store, const std::string& userId);
engine::Json EventList(ServerStore& store);
engine::Json JoinedResultsOf(ServerStore& store, const std::string& userId);
engine::Json WireEventResult(const ServerEventResult& result, bool joined);

}  // namespace zorv_server
