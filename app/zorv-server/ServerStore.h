// ServerStore: everything the local game server keeps between requests, behind one interface.
//
// The server reaches its state only through this interface, so a store can be swapped without
// touching a request handler: SqliteServerStore keeps it in a file or in memory, and a real
// deployment could put a shared database behind the same calls. Every call is one short
// transaction (a read and the write that depends on it in the same one); the server calls from
// many threads, so a store is thread-safe itself. A write says whether it was kept. Texts are
// kept as given (UTF-8); nothing here interprets JSON except where a comment says so.
//
// Example:
//   std::unique_ptr<ServerStore> store = SqliteServerStore::Open(":memory:");
//   ServerAccount guest;
//   guest.userName = "Guest1234567";
//   const std::optional<ServerAccount> made = store->CreateAccount(guest);
//   if (made) store->AddSecretHash(made->id, HashSecret(secret));
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv_server {

struct ServerAccount {
  std::string id;
  std::string userName;
  std::string nickName;
  std::string picString;
  std::string thirdId;
  std::string thirdId01;
  // userData: the last cloud copy of the save store, as the game serialised it.
  std::string userData;
  // dataTimeMs, dataUuid: when the server took that copy (its own clock) and the device that sent
  // it (0 and "" for none); dataClientMs: that device's own stamp of it, which orders only the
  // copies of that one device.
  std::int64_t dataTimeMs = 0;
  std::string dataUuid;
  std::int64_t dataClientMs = 0;

  bool operator==(const ServerAccount&) const = default;
};

// A password as kept: never the password itself, only its salted PBKDF2 digest.
struct PasswordHash {
  std::string saltHex;
  std::string hashHex;
  int iterations = 0;
};

struct ServerMail {
  int id = 0;
  std::string showTime;
  std::string closeTime;
  int promptType = 1;
  std::string title;
  std::string msgText;
  int msgType = 0;
  std::string rewards;
  // userId: "0" for everybody, else the addressed ids joined by ",".
  std::string userId = "0";
};

// An event as the game reads it: `json` is the whole ZorvEventInfo object, times included.
struct ServerEvent {
  int id = 0;
  std::string json;
  std::string startTime;  // "yyyy-MM-dd HH:mm:ss" on the server's wall clock
  std::string endTime;
};

struct ServerEventResult {
  int id = 0;
  int eventId = 0;
  std::string userId;
  int groupId = 0;
  std::int64_t result = 0;
  int progress = 0;
  int progressRwded = 0;
  std::string exts;
  std::string picString;
  std::string nickName;
  int upscoreTimes = 0;
};

struct HomeScore {
  std::string userId;
  std::string nickName;
  std::string picString;
  std::int64_t highestScore = -1;
  std::string exts;
};

class ServerStore {
 public:
  virtual ~ServerStore() = default;

  // WriteTransaction: runs `step` (calls of this store) as one write transaction, so that what it
  // reads cannot change before it writes, also from another server on the same store; committed
  // when `step` returns true, else rolled back. False when it was not committed.
  [[nodiscard]] virtual bool WriteTransaction(const std::function<bool()>& step) = 0;
  // HasRoomToGrow: a write that makes the store larger (a new account, a cloud save, a kept line)
  // still leaves the disk the room the game's own save needs. The store checks it itself where
  // it adds rows; a handler asks before it writes a larger copy into an existing row.
  [[nodiscard]] virtual bool HasRoomToGrow() = 0;

  // IsEmpty: nothing was ever seeded or written (a fresh file or memory store).
  virtual bool IsEmpty() = 0;
  virtual void MarkSeeded() = 0;

  // Accounts. CreateAccount gives the new account as kept (its id given by the store, account.id
  // ignored), or nothing when it could not be written; an empty or taken user name becomes
  // "Guest" + id.
  [[nodiscard]] virtual std::optional<ServerAccount> CreateAccount(const ServerAccount& account) = 0;
  virtual std::optional<ServerAccount> FindAccount(const std::string& id) = 0;
  virtual std::optional<ServerAccount> FindAccountByUserName(const std::string& userName) = 0;
  virtual std::optional<ServerAccount> FindAccountByThirdId(const std::string& thirdId) = 0;
  // FindAccountByNickName: the first account other than `exceptId` with this nickname.
  virtual std::optional<ServerAccount> FindAccountByNickName(const std::string& nickName,
                                                             const std::string& exceptId) = 0;
  [[nodiscard]] virtual bool UpdateAccount(const ServerAccount& account) = 0;
  // CopyStamp: when the account's kept copy was taken and from which device (dataTimeMs,
  // dataUuid), read as the row holds them, unchecked and cheap: for a step that has read the
  // account (checked) just before and asks only whether its copy is still the one it read.
  struct CopyStamp {
    std::int64_t timeMs = 0;
    std::string uuid;
  };
  virtual std::optional<CopyStamp> FindCopyStamp(const std::string& id) = 0;

  // Secrets are kept as digests; a match names the account that holds the secret.
  [[nodiscard]] virtual bool AddSecretHash(const std::string& accountId, const std::string& secretHash) = 0;
  // SecretHolder: the account that holds this secret, nothing when none does.
  virtual std::optional<std::string> SecretHolder(const std::string& secretHash) = 0;
  virtual bool HasSecretHash(const std::string& accountId, const std::string& secretHash) = 0;
  [[nodiscard]] virtual bool SetPasswordHash(const std::string& accountId, const PasswordHash& hash) = 0;
  virtual std::optional<PasswordHash> FindPasswordHash(const std::string& accountId) = 0;

  // Per device: the time stamp of the account's copy that device last wrote or received. Only a
  // time at the account's newest copy tells anything, so a store may keep only the devices at the
  // `timeMs` last set (those last written first): an older device then reads as none.
  virtual std::optional<std::int64_t> DeviceSyncTime(const std::string& accountId, const std::string& uuid) = 0;
  [[nodiscard]] virtual bool SetDeviceSyncTime(const std::string& accountId, const std::string& uuid, std::int64_t timeMs) = 0;

  // Gift codes: the content of a code, and who redeemed it.
  virtual void AddGiftCode(const std::string& code, const std::string& content) = 0;
  virtual std::optional<std::string> FindGiftCode(const std::string& code) = 0;
  // Redeem: true when this account had not redeemed the code before (and now has).
  virtual bool Redeem(const std::string& accountId, const std::string& code) = 0;

  virtual void PutEvent(const ServerEvent& event) = 0;
  // EventsRevision: changes whenever PutEvent runs, so a reader may keep what it built from Events().
  virtual std::uint64_t EventsRevision() = 0;
  virtual std::vector<ServerEvent> Events() = 0;
  virtual std::optional<ServerEvent> FindEvent(int eventId) = 0;
  virtual std::optional<ServerEventResult> FindEventResult(int eventId, const std::string& userId) = 0;
  // SaveEventResult: inserts or replaces the (event, user) result; gives its id, 0 when not written.
  virtual int SaveEventResult(const ServerEventResult& result) = 0;
  // EventRanking: the best `limit` results of an event, best first (ties: earlier first).
  virtual std::vector<ServerEventResult> EventRanking(int eventId, int limit) = 0;
  // EventPlace: 1-based place of the user's result in the event's ranking, 0 when the user has none.
  virtual int EventPlace(int eventId, const std::string& userId) = 0;
  virtual std::vector<ServerEventResult> JoinedResults(const std::string& userId) = 0;

  // Home ranking of one week (weekKey: the week's first millisecond on the server clock).
  [[nodiscard]] virtual bool SaveHomeScore(std::int64_t weekKey, const HomeScore& score) = 0;
  virtual std::vector<HomeScore> HomeRanking(std::int64_t weekKey, int limit) = 0;
  virtual std::optional<HomeScore> FindHomeScore(std::int64_t weekKey, const std::string& userId) = 0;
  // HomeRank: 1-based place of the user in the week, 0 when the user has no score.
  virtual int HomeRank(std::int64_t weekKey, const std::string& userId) = 0;

  virtual void AddMail(const ServerMail& mail) = 0;
  virtual std::vector<ServerMail> Mails() = 0;

  [[nodiscard]] virtual bool AddStatistic(const std::string& source, const std::string& userId, const std::string& name,
                            const std::string& value) = 0;
  virtual int StatisticCount(const std::string& source) = 0;
  [[nodiscard]] virtual bool AddFeedback(const std::string& userId, const std::string& content) = 0;

  // Downloads: files by folder ("text", "bundle", "image") and exact name.
  virtual void PutFile(const std::string& folder, const std::string& name, const std::string& bytes) = 0;
  virtual std::optional<std::string> FindFile(const std::string& folder, const std::string& name) = 0;
};

}  // namespace zorv_server
