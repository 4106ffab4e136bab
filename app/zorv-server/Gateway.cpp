// The gateway: one path, a numeric command in the first field `cmd`.
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"

namespace zorv_server {
namespace {


ServerReply Forbidden() { return ServerReply::Text("forbidden", 403); }
ServerReply TooManySignUps() { return ServerReply::Text("too many new accounts from here; try again later", 429); }

engine::Json SvInfo(const ServerState& state, const std::string& chnid) {
  engine::Json info = engine::Json::object();
  info["chnid"] = chnid;
  // An empty host keeps the game on the address it reached the gateway at.
  info["host"] = "";
  info["port"] = std::to_string(state.settings.httpPort);
  info["feeios"] = 0;
  info["feeand"] = 1;
  info["adsinstl"] = 1;
  info["adsrwdvideo"] = 1;
  info["adsrwdorder"] = "CSJ;Admob";
  info["adsinstlorder"] = "Admob";
  info["datatime"] = ServerClock::WallText(state.clock.NowMs());
  return info;
}

// AddClock: the members every login reply carries after the user.
void AddClock(const ServerState& state, engine::Json& reply) {
  reply["sv_time"] = ServerClock::WallText(state.clock.NowMs());
  reply["sv_zth"] = ServerClock::kZoneHours;
  reply["next_normal"] = state.NextRefreshMs();
  reply["config"] = engine::Json::object();
}

// NewAccount: the new account as kept, nothing when the store could not keep it. Its user name
// is the record's when valid and free, else "Guest" + id (so that the game treats its copy as a
// real account); the store decides which in the same step that makes the account.
std::optional<ServerAccount> NewAccount(ServerState& state, const engine::Json& record, const std::string& thirdId) {
  ServerAccount account;
  // Texts beyond what a later change of them may hold are not kept: the account starts without.
  if (std::string nickName = MemberText(record, "nickName"); nickName.size() <= kMaxNameBytes) account.nickName = std::move(nickName);
  if (std::string picString = MemberText(record, "picString"); picString.size() <= kMaxNameBytes) {
    account.picString = std::move(picString);
  }
  account.thirdId = thirdId;
  if (const std::string asked = MemberText(record, "userName"); IsValidCredential(asked) && asked.size() <= kMaxNameBytes) {
    account.userName = asked;
  }
  return state.store.CreateAccount(account);
}

// RecordDevice: whether the account's copy is news to device `uuid` (isSync), and the record that
// the device now has it; run inside the step that read the account's copy.
ServerReply RecordDevice(ServerState& state, const ServerAccount& account, const std::string& uuid, bool& isSync) {
  if (!account.dataUuid.empty() && account.dataUuid != uuid) {
    const std::optional<std::int64_t> seen = state.store.DeviceSyncTime(account.id, uuid);
    isSync = !seen || *seen < account.dataTimeMs;
  }
  if (!uuid.empty() && !state.store.SetDeviceSyncTime(account.id, uuid, account.dataTimeMs)) return ServerReply::StoreFailure();
  return ServerReply::Text("1");
}

// SyncDevice: the held account (`account`, nothing when its row is gone) with the copy this device
// is sent, and the record that it has it, one step with reading that copy. The account is read and
// checked before the step: the checksum over a copy costs more than the rest of a login, and every
// other request waits for the store while a step is open. The step then only asks that the copy
// is still the one read; when another device wrote one meanwhile the account is read again, and
// at the last try inside the step.
ServerReply SyncDevice(ServerState& state, const std::string& heldId, const std::string& uuid,
                       std::optional<ServerAccount>& account, bool& isSync) {
  constexpr int kReadsBeforeTheStep = 2;
  constexpr int kCopyChanged = 409;
  for (int read = 0; read < kReadsBeforeTheStep; ++read) {
    account = state.store.FindAccount(heldId);
    // A held id whose row is gone is made a new guest, as an id without its secret is; an account
    // without a copy has nothing to sync.
    if (!account || account->dataTimeMs <= 0) return ServerReply::Text("1");
    isSync = false;
    const ServerReply synced = state.InOneWrite([&] {
      const std::optional<ServerStore::CopyStamp> stamp = state.store.FindCopyStamp(heldId);
      if (!stamp || stamp->timeMs != account->dataTimeMs || stamp->uuid != account->dataUuid) {
        return ServerReply::Text("", kCopyChanged);
      }
      return RecordDevice(state, *account, uuid, isSync);
    });
    if (synced.status != kCopyChanged) return synced;
  }
  isSync = false;
  return state.InOneWrite([&] {
    account = state.store.FindAccount(heldId);
    if (!account || account->dataTimeMs <= 0) return ServerReply::Text("1");
    return RecordDevice(state, *account, uuid, isSync);
  });
}

// Login: commands 2 (all user information) and 13 (server information only).
ServerReply Login(ServerState& state, const ServerRequest& request, bool withUser) {
  engine::Json reply = engine::Json::object();
  const std::string chnid = request.form.Get("chnid");
  if (!withUser) {
    reply["sv_info"] = SvInfo(state, chnid);
    AddClock(state, reply);
    return ServerReply::Json(reply);
  }
  const engine::Json record = ParsePayloadObject(request.form.Get("user")).value_or(engine::Json::object());
  std::string userId = request.form.Get("user_id");
  if (!IsRealId(userId)) userId = MemberText(record, "id");
  // A device id is kept per account: one longer than any device's is taken as none.
  std::string uuid = request.form.Get("uuid");
  if (uuid.size() > kMaxNameBytes) uuid.clear();
  const std::string thirdId = MemberText(record, "third_id");

  // heldId: the account the request holds the secret of, read below with its device record.
  std::string heldId;
  std::optional<ServerAccount> account;
  std::string secret;
  // made: the account was made by this request, so it has no copy to sync yet.
  bool made = false;
  if (state.Holds(userId, request)) {
    heldId = userId;
  } else if (!thirdId.empty() && state.ProvesChannel(thirdId, request)) {
    // Looking for the external id's account and making it when there is none are one step: two
    // sign-ins of one id at once (also through two servers) must not make two accounts.
    const ServerReply found = state.InOneWrite([&] {
      account = state.store.FindAccountByThirdId(thirdId);
      if (!account) {
        if (!state.TakeSignUp(request)) return TooManySignUps();
        account = NewAccount(state, record, thirdId);
        made = account.has_value();
      }
      if (!account) return ServerReply::StoreFailure();
      secret = state.IssueSecret(account->id);
      if (secret.empty()) return ServerReply::StoreFailure();
      return ServerReply::Text("1");
    });
    if (found.status != 200) return found;
    if (!made) heldId = account->id;
  }
  if (!heldId.empty() && state.faults.IsBlacklisted(heldId)) return ServerReply::Code("in_black");

  bool isSync = false;
  if (!heldId.empty()) {
    const ServerReply synced = SyncDevice(state, heldId, uuid, account, isSync);
    if (synced.status != 200) return synced;
  }
  // An id without its secret opens nothing: the caller becomes a new guest, made with its secret
  // in one transaction.
  if (!account) {
    if (!state.TakeSignUp(request)) return TooManySignUps();
    const ServerReply guest = state.InOneWrite([&] {
      account = NewAccount(state, record, "");
      if (!account) return ServerReply::StoreFailure();
      secret = state.IssueSecret(account->id);
      if (secret.empty()) return ServerReply::StoreFailure();
      return ServerReply::Text("1");
    });
    if (guest.status != 200) return guest;
    if (state.faults.IsBlacklisted(account->id)) return ServerReply::Code("in_black");
  } else if (made && state.faults.IsBlacklisted(account->id)) {
    return ServerReply::Code("in_black");
  }

  reply["sv_info"] = SvInfo(state, chnid);
  reply["isSync"] = isSync;
  reply["user"] = EncodePayload(engine::WriteJsonAscii(ServerState::WireUser(*account, true)));
  AddClock(state, reply);
  reply["emails"] = EncodePayload(engine::WriteJsonAscii(MailsFor(state.store, account->id)));
  if (request.form.Get("isUnlockEvent") == "True") {
    reply["allEvt"] = state.EventListPayload();
    reply["joinedEvt"] = EncodePayload(engine::WriteJsonAscii(JoinedResultsOf(state.store, account->id)));
  }
  if (!secret.empty()) reply["secret"] = secret;
  return ServerReply::Json(reply);
}

// HeldAccount: the account the request names in `user_id`, when the request holds its secret.
std::optional<ServerAccount> HeldAccount(ServerState& state, const ServerRequest& request) {
  return state.HeldAccount(request.form.Get("user_id"), request);
}

ServerReply BindStep(ServerState& state, const ServerRequest& request) {
  std::optional<ServerAccount> account = HeldAccount(state, request);
  if (!account) return Forbidden();
  const std::string thirdId = request.form.Get("third_id");
  if (thirdId.empty() || !state.ProvesChannel(thirdId, request)) return ServerReply::Text("0");
  if (account->thirdId == thirdId || account->thirdId01 == thirdId) return ServerReply::Text("1");
  if (state.store.FindAccountByThirdId(thirdId)) return ServerReply::Text("0");
  if (account->thirdId.empty()) account->thirdId = thirdId;
  else if (account->thirdId01.empty()) account->thirdId01 = thirdId;
  else return ServerReply::Text("0");
  if (!state.store.UpdateAccount(*account)) return ServerReply::StoreFailure();
  const std::string secret = state.IssueSecret(account->id);
  if (secret.empty()) return ServerReply::StoreFailure();
  // The reply must stay exactly "1"; the new secret travels in a header.
  ServerReply reply = ServerReply::Text("1");
  reply.headers.emplace_back("X-Zorv-Account-Secret", secret);
  return reply;
}

// Bind: whether the external id is free and the account's slots, read and written in one step.
ServerReply Bind(ServerState& state, const ServerRequest& request) {
  return state.InOneWrite([&] { return BindStep(state, request); });
}

ServerReply GiftCode(ServerState& state, const ServerRequest& request) {
  const std::string userId = request.form.Get("user_id");
  engine::Json reply = engine::Json::object();
  // The secret is asked for first: without it an id nobody has and another's id answer alike,
  // so the command tells nobody which ids exist.
  if (!HeldAccount(state, request)) return Forbidden();
  std::string code = request.form.Get("cdkey_no");
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!code.empty() && blank(code.back())) code.pop_back();
  while (!code.empty() && blank(code.front())) code.erase(code.begin());
  const std::optional<std::string> content = state.store.FindGiftCode(code);
  if (!content) {
    reply["status"] = "3";
  } else if (!state.store.HasRoomToGrow()) {
    // A redemption is a row: on a disk down to its reserve none is kept, and none is granted.
    return ServerReply::StoreFailure();
  } else if (!state.store.Redeem(userId, code)) {
    reply["status"] = "4";
  } else {
    reply["status"] = "1";
    reply["payload"] = engine::Json::object();
    reply["payload"]["cdkey_content"] = *content;
  }
  return ServerReply::Json(reply);
}

}  // namespace

ServerReply HandleGateway(ServerState& state, const ServerRequest& request) {
  if (request.form.list.empty() || request.form.list.front().first != "cmd") {
    return ServerReply::Text("the first field must be cmd", 400);
  }
  const std::string cmd = request.form.list.front().second;
  if (cmd == "0") return ServerReply::Text(state.faults.notice().value_or(""));
  if (cmd == "1") return ServerReply::Json(SvInfo(state, request.form.Get("chnid")));
  if (cmd == "2") return Login(state, request, true);
  if (cmd == "13") return Login(state, request, false);
  if (cmd == "3" || cmd == "5") {
    if (!HeldAccount(state, request)) return Forbidden();
    const std::string name = cmd == "3" ? "status" : "ads";
    if (!state.store.AddStatistic("gate" + cmd, request.form.Get("user_id"), name, request.form.Get(name))) {
      return ServerReply::StoreFailure();
    }
    return ServerReply::Text("1");
  }
  if (cmd == "4") {
    const std::optional<ServerAccount> account = HeldAccount(state, request);
    if (!account) return Forbidden();
    return ServerReply::Json(ServerState::WireUser(*account, true));
  }
  if (cmd == "9") return Bind(state, request);
  if (cmd == "12") return GiftCode(state, request);
  return ServerReply::Text("unknown cmd " + cmd, 400);
}

}  // namespace zorv_server
