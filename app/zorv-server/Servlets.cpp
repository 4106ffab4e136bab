// The game-server servlets under /Zorv/servlet/: accounts, cloud save, time, mail, game commands.
#include <algorithm>
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/FlatRecord.h"
#include "app/zorv-server/ServerState.h"
#include "engine/crypto/Base64.h"

namespace zorv_server {
namespace {

constexpr std::size_t kMaxFeedbackBytes = 4000;

ServerReply Fails() { return ServerReply::Code("fails"); }

// HeldRecord: the account record of the `user` field and the account it names, when the request
// holds that account's secret.
struct HeldRecord {
  engine::Json record;
  ServerAccount account;
};
std::optional<HeldRecord> Held(ServerState& state, const ServerRequest& request, const std::string& idMember,
                               const engine::Json& record) {
  std::optional<ServerAccount> account = state.HeldAccount(MemberText(record, idMember), request);
  if (!account) return std::nullopt;
  return HeldRecord{record, std::move(*account)};
}

engine::Json UserRecord(const ServerRequest& request) {
  return ParsePayloadObject(request.form.Get("user")).value_or(engine::Json::object());
}

engine::Json NoSuchUser() {
  engine::Json reply = engine::Json::object();
  reply["user"] = engine::Json::object();
  reply["user"]["id"] = "-1";
  return reply;
}

// SelectUserId: log-in by name and password, or by an external id the device proves.
ServerReply SelectUserId(ServerState& state, const ServerRequest& request) {
  const engine::Json record = UserRecord(request);
  std::optional<ServerAccount> account;
  const std::string thirdId = MemberText(record, "third_id");
  if (!thirdId.empty()) {
    if (state.ProvesChannel(thirdId, request)) account = state.store.FindAccountByThirdId(thirdId);
  } else {
    const std::string userName = MemberText(record, "userName");
    const std::string passWord = MemberText(record, "passWord");
    if (IsValidCredential(userName) && IsValidCredential(passWord) && userName.size() <= kMaxNameBytes &&
        passWord.size() <= kMaxNameBytes) {
      account = state.store.FindAccountByUserName(userName);
      const std::optional<PasswordHash> kept = account ? state.store.FindPasswordHash(account->id) : std::nullopt;
      if (!state.CheckLogIn(userName, kept, passWord)) account.reset();
      // The account may have changed while the digest was worked out.
      if (account) account = state.store.FindAccount(account->id);
    }
  }
  if (!account || state.faults.IsBlacklisted(account->id)) return ServerReply::Json(NoSuchUser());
  engine::Json reply = engine::Json::object();
  reply["user"] = ServerState::WireUser(*account, true);
  reply["secret"] = state.IssueSecret(account->id);
  if (reply["secret"].get_ref<const std::string&>().empty()) return ServerReply::StoreFailure();
  return ServerReply::Json(reply);
}

ServerReply CheckUser(ServerState& state, const ServerRequest& request) {
  const std::optional<HeldRecord> held = Held(state, request, "id", UserRecord(request));
  if (!held) return Fails();
  const std::string userName = MemberText(held->record, "userName");
  const std::optional<ServerAccount> owner = state.store.FindAccountByUserName(userName);
  return ServerReply::Text(!owner || owner->id == held->account.id ? "0" : "1");
}

ServerReply UpdateUserNameAndPassword(ServerState& state, const ServerRequest& request) {
  std::optional<HeldRecord> held = Held(state, request, "id", UserRecord(request));
  if (!held) return Fails();
  const std::string userName = MemberText(held->record, "userName");
  const std::string passWord = MemberText(held->record, "passWord");
  if (!IsValidCredential(userName) || !IsValidCredential(passWord) || userName.size() > kMaxNameBytes ||
      passWord.size() > kMaxNameBytes) {
    return ServerReply::Text("0");
  }
  if (const std::optional<ServerAccount> owner = state.store.FindAccountByUserName(userName);
      owner && owner->id != held->account.id) {
    return ServerReply::Text("0");
  }
  const PasswordHash hash = state.NewPasswordHash(passWord);
  // Other requests ran while the digest was made: the name is looked at again, and the account
  // read afresh, in the transaction that writes both.
  return state.InOneWrite([&] {
    const std::optional<ServerAccount> owner = state.store.FindAccountByUserName(userName);
    std::optional<ServerAccount> account = state.store.FindAccount(held->account.id);
    if ((owner && owner->id != held->account.id) || !account) return ServerReply::Text("0");
    account->userName = userName;
    if (!state.store.UpdateAccount(*account) || !state.store.SetPasswordHash(account->id, hash)) {
      return ServerReply::StoreFailure();
    }
    return ServerReply::Text("1");
  });
}

ServerReply ChangeUserPic(ServerState& state, const ServerRequest& request) {
  std::optional<HeldRecord> held = Held(state, request, "id", UserRecord(request));
  if (!held) return Fails();
  const std::string nickName = MemberText(held->record, "nickName");
  const std::string picString = MemberText(held->record, "picString");
  if (nickName.size() > kMaxNameBytes || picString.size() > kMaxNameBytes) return ServerReply::Text("0");
  if (!nickName.empty() && state.store.FindAccountByNickName(nickName, held->account.id)) return ServerReply::Text("2");
  if (!nickName.empty()) held->account.nickName = nickName;
  if (!picString.empty()) held->account.picString = picString;
  if (!state.store.UpdateAccount(held->account)) return ServerReply::StoreFailure();
  return ServerReply::Text("1");
}

ServerReply UpdateUserPic(ServerState& state, const ServerRequest& request) {
  return state.InOneWrite([&] { return ChangeUserPic(state, request); });
}

// SaveRecord: the save record of a `userData` field: it must name the account and stay in the cap.
std::optional<std::string> SavedData(const ServerState& state, const ServerRequest& request, const std::string& userId) {
  const std::string* field = request.form.Find("userData");
  if (!field) return std::nullopt;
  // Most saves are read by the quick reader; any other text by the JSON library.
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(*field);
  const std::string_view text =
      bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string_view(*field);
  if (std::optional<FlatRecord> flat = ReadFlatRecord(text)) {
    const std::optional<std::string>* id = flat->Find("userId");
    std::optional<std::string>* data = flat->Find("userData");
    if (!id || *id != userId || !data || !data->has_value() || (*data)->size() > state.settings.maxUploadBytes) {
      return std::nullopt;
    }
    return std::move(**data);
  }
  std::optional<engine::Json> record = ParsePayloadObject(*field);
  if (!record || MemberText(*record, "userId") != userId) return std::nullopt;
  engine::Json* data = engine::JsonMember(*record, "userData") ? &(*record)["userData"] : nullptr;
  if (!data || !data->is_string() || data->get_ref<const std::string&>().size() > state.settings.maxUploadBytes) {
    return std::nullopt;
  }
  return std::move(data->get_ref<std::string&>());
}

ServerReply InsertUserData(ServerState& state, const ServerRequest& request) {
  const std::optional<engine::Json> record = ParsePayloadObject(request.form.Get("userData"));
  // This servlet's own failure code is "false".
  if (!record) return ServerReply::Code("false");
  // The copy is read before the store is locked; the account is read and written in one step.
  std::optional<std::string> data = SavedData(state, request, MemberText(*record, "userId"));
  const std::string* sentTime = request.form.Find("time_ms");
  std::optional<std::int64_t> timeMs = sentTime ? ParseInteger(*sentTime) : state.clock.NowMs();
  if (timeMs && !state.IsNearServerTime(*timeMs)) timeMs.reset();
  if (!state.store.HasRoomToGrow()) return ServerReply::StoreFailure();
  return state.InOneWrite([&] {
    std::optional<HeldRecord> held = Held(state, request, "userId", *record);
    if (!held || !data || !timeMs) return ServerReply::Code("false");
    held->account.userData = std::move(*data);
    held->account.dataTimeMs = state.NextCopyTimeMs(held->account);
    held->account.dataClientMs = *timeMs;
    held->account.dataUuid.clear();
    if (!state.store.UpdateAccount(held->account)) return ServerReply::StoreFailure();
    return ServerReply::Text("1");
  });
}

// OlderThanTheKeptCopy: whether a copy `uuid` stamped `timeMs` is older than the one kept, when the
// same device sent both. A device's copies are ordered by its own stamps, kept as sent (they are
// near this server's clock): one stamped ahead never loses to an older one, however late that
// arrives. A stamp that is not ahead of this server's clock is measured against the kept copy's
// stamp only up to the moment the server took it, so a clock that ran ahead blocks no later copy
// once it runs right.
bool OlderThanTheKeptCopy(const ServerAccount& kept, const std::string& uuid, std::int64_t timeMs, std::int64_t nowMs) {
  if (kept.dataUuid != uuid) return false;
  const bool aheadNow = timeMs > nowMs;
  const bool keptStillAhead = kept.dataClientMs > nowMs;
  const std::int64_t bound = aheadNow || !keptStillAhead ? kept.dataClientMs : std::min(kept.dataClientMs, kept.dataTimeMs);
  return timeMs < bound;
}

// UpdateUserData: the cloud save. A copy written by another device since this one last synced
// wins (the upload is refused with "sync_uinfo"); an older copy from the same device is refused.
// The copy is stamped with this server's clock; the device's `time_ms` only orders that device's
// own copies (OlderThanTheKeptCopy), and one far from this server's clock is refused, so no
// made-up time is kept.
ServerReply UpdateUserData(ServerState& state, const ServerRequest& request) {
  const std::string userId = request.form.Get("userId");
  if (!state.Holds(userId, request)) return Fails();
  const std::string uuid = request.form.Get("uuid");
  const std::optional<std::int64_t> timeMs = ParseInteger(request.form.Get("time_ms"));
  // The copy is read before the store is locked; the checks and the write are one step, so two
  // devices uploading through two servers cannot both pass the check.
  std::optional<std::string> data = SavedData(state, request, userId);
  if (!timeMs || !state.IsNearServerTime(*timeMs) || !data) return ServerReply::Text("0");
  if (!state.store.HasRoomToGrow()) return ServerReply::StoreFailure();
  return state.InOneWrite([&] {
    std::optional<ServerAccount> held = state.HeldAccount(userId, request);
    if (!held) return Fails();
    ServerAccount& account = *held;
    if (account.dataTimeMs > 0 && !account.dataUuid.empty() && account.dataUuid != uuid) {
      const std::optional<std::int64_t> seen = state.store.DeviceSyncTime(account.id, uuid);
      if (!seen || *seen < account.dataTimeMs) return ServerReply::Code("sync_uinfo");
    }
    if (OlderThanTheKeptCopy(account, uuid, *timeMs, state.clock.NowMs())) return ServerReply::Text("0");
    account.userData = std::move(*data);
    account.dataTimeMs = state.NextCopyTimeMs(account);
    account.dataClientMs = *timeMs;
    account.dataUuid = uuid;
    if (!state.store.UpdateAccount(account) || !state.store.SetDeviceSyncTime(account.id, uuid, account.dataTimeMs)) {
      return ServerReply::StoreFailure();
    }
    return ServerReply::Text("1");
  });
}

ServerReply NowTime(ServerState& state) {
  engine::Json reply = engine::Json::object();
  reply["now"] = std::to_string(state.clock.NowMs());
  reply["next_normal"] = state.NextRefreshMs();
  return ServerReply::Json(reply);
}

ServerReply AllMessages(ServerState& state, const ServerRequest& request) {
  const std::optional<ServerAccount> held = state.HeldAccount(request.form.Get("user_id"), request);
  if (!held) return Fails();
  return ServerReply::Json(MailsFor(state.store, held->id));
}

ServerReply GameCommand(ServerState& state, const ServerRequest& request) {
  const std::string cmd = request.form.Get("cmd");
  const std::optional<ServerAccount> held = state.HeldAccount(request.form.Get("user_id"), request);
  if (cmd == "30001") {
    // The joined-results reader takes "false" as its failure code.
    if (!held) return ServerReply::Code("false");
    return ServerReply::Json(JoinedResultsOf(state.store, held->id));
  }
  if (cmd == "20002") {
    if (!held) return Fails();
    const std::string content = request.form.Get("content");
    if (content.empty() || content.size() > kMaxFeedbackBytes) return ServerReply::Text("0");
    if (!state.store.AddFeedback(held->id, content)) return ServerReply::StoreFailure();
    return ServerReply::Text("1");
  }
  return ServerReply::Text("unknown cmd " + cmd, 400);
}

}  // namespace

ServerReply HandleServlet(ServerState& state, const ServerRequest& request) {
  const std::string& name = request.name;
  if (name == "SelectUserIdServlet") return SelectUserId(state, request);
  if (name == "CheckUserServlet") return CheckUser(state, request);
  if (name == "UpdateUserInfoServlet") return UpdateUserNameAndPassword(state, request);
  if (name == "InsertUserDataServlet") return InsertUserData(state, request);
  if (name == "UpdateUserPicServlet") return UpdateUserPic(state, request);
  if (name == "UpdateUserDataServlet") return UpdateUserData(state, request);
  if (name == "GetNowTimeServlet") return NowTime(state);
  if (name == "GetAllMsgInfoServlet") return AllMessages(state, request);
  if (name == "ZorvGame") return GameCommand(state, request);
  if (std::optional<ServerReply> reply = HandleChannelAccountServlet(state, request)) return std::move(*reply);
  if (std::optional<ServerReply> reply = HandleChannelCheckServlet(state, request)) return std::move(*reply);
  return ServerReply::Text("no such servlet", 404);
}

}  // namespace zorv_server
