// SqliteServerStore: the server's state in SQLite, on a file or in memory (":memory:").
//
// Every query is a prepared statement with bound values; no text from a request is ever part of
// SQL. The schema carries its version in `schema_version`; Open brings an older file up to the
// current version step by step and refuses a file written by a newer server.
//
// The store checks itself. Open runs SQLite's whole check first (the file's structure and every
// index against its table; about 1-2 s for a store of 100 000 accounts): a damaged file is never served
// and never written over, but kept aside under the first free name "<file>.damaged-<n>" (its log
// beside it) and Open fails saying so. The rows that hold accounts (their cloud copies among
// them), secrets and passwords carry a checksum, HMAC-SHA256 under the store's own key, kept in
// "<file>.key" (made at random once, readable by the user only; a store in memory takes a fresh
// one): it is written with each row and checked as each is read, and a row whose checksum fails
// (or that an index found for another key) is refused with a log line, as if it were not there.
// The store keeps its key's fingerprint: a store with signed rows whose key file is missing, or
// whose key file holds another key, is never served (Open fails naming the file), and no new key
// is ever made over signed rows; a fresh store makes its key.
//
// Example:
//   std::string error;
//   std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(dataDir / "zorv-server.sqlite", &error);
//   if (!store) Fail(error);
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <memory>
#include <mutex>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/zorv-server/ServerStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorv_server {

class SqliteServerStore final : public ServerStore {
 public:
  static constexpr int kSchemaVersion = 5;
  // kBusyTimeoutMs: how long a call waits for another connection's write lock before it fails.
  static constexpr int kBusyTimeoutMs = 10000;
  // kKeptStatistics, kKeptFeedback: the newest rows kept of each; older ones are dropped as new
  // ones come, so any holder of a secret cannot grow the file without end.
  static constexpr std::int64_t kKeptStatistics = 20000;
  static constexpr std::int64_t kKeptFeedback = 20000;
  // kKeptDevices: the devices of one account whose copy time is kept, the last written; a device
  // row only tells whether that device holds the account's newest copy, so an older row, or one
  // past these, reads as none: that device is told to take the copy again (isSync).
  static constexpr std::int64_t kKeptDevices = 16;
  // kDiskReserveBytes: what a write that grows the store leaves free on its disk at the least;
  // below it the write is refused (503), so no client can fill the disk the game's save needs.
  static constexpr std::uint64_t kDiskReserveBytes = 64ULL * 1024 * 1024;

  // Open: the store at `path` (":memory:" keeps it in memory), or nothing with `error` set;
  // `setAside` tells whether that was because the file failed its check and was kept aside (a
  // second Open then makes a fresh store).
  static std::unique_ptr<SqliteServerStore> Open(const std::filesystem::path& path, std::string* error = nullptr,
                                                 bool* setAside = nullptr);
  ~SqliteServerStore() override;
  SqliteServerStore(const SqliteServerStore&) = delete;
  SqliteServerStore& operator=(const SqliteServerStore&) = delete;

  // kCheckpointFrames: the log's length (in pages) at which a thread of the store's own copies
  // it into the file; kInlineCheckpointFrames: the length at which the request that wrote does
  // it, when that thread cannot keep up.
  static constexpr int kCheckpointFrames = 1000;
  static constexpr int kInlineCheckpointFrames = 4000;
  // kMostLogFrames: past this length the request that wrote waits for a checkpoint under way and
  // makes its own (writes wait meanwhile), so the log file stays near it however fast writes come
  // (the file is reused from its head, never cut: cutting it at each start again cost a fifth of
  // the sign-ups a second).
  static constexpr int kMostLogFrames = 6000;

  // SetDiskReserve: another reserve than kDiskReserveBytes (tests: one beyond any disk).
  void SetDiskReserve(std::uint64_t bytes) { diskReserve_ = bytes; }

  bool IsEmpty() override;
  void MarkSeeded() override;
  bool WriteTransaction(const std::function<bool()>& step) override;
  // HasRoomToGrow: the disk has more than the reserve free (always, for a store in memory).
  bool HasRoomToGrow() override;
  std::optional<ServerAccount> CreateAccount(const ServerAccount& account) override;
  std::optional<ServerAccount> FindAccount(const std::string& id) override;
  std::optional<ServerAccount> FindAccountByUserName(const std::string& userName) override;
  std::optional<ServerAccount> FindAccountByThirdId(const std::string& thirdId) override;
  std::optional<ServerAccount> FindAccountByNickName(const std::string& nickName, const std::string& exceptId) override;
  bool UpdateAccount(const ServerAccount& account) override;
  std::optional<CopyStamp> FindCopyStamp(const std::string& id) override;
  bool AddSecretHash(const std::string& accountId, const std::string& secretHash) override;
  std::optional<std::string> SecretHolder(const std::string& secretHash) override;
  bool HasSecretHash(const std::string& accountId, const std::string& secretHash) override;
  bool SetPasswordHash(const std::string& accountId, const PasswordHash& hash) override;
  std::optional<PasswordHash> FindPasswordHash(const std::string& accountId) override;
  std::optional<std::int64_t> DeviceSyncTime(const std::string& accountId, const std::string& uuid) override;
  bool SetDeviceSyncTime(const std::string& accountId, const std::string& uuid, std::int64_t timeMs) override;
  void AddGiftCode(const std::string& code, const std::string& content) override;
  std::optional<std::string> FindGiftCode(const std::string& code) override;
  bool Redeem(const std::string& accountId, const std::string& code) override;
  void PutEvent(const ServerEvent& event) override;
  std::uint64_t EventsRevision() override;
  std::vector<ServerEvent> Events() override;
  std::optional<ServerEvent> FindEvent(int eventId) override;
  std::optional<ServerEventResult> FindEventResult(int eventId, const std::string& userId) override;
  int SaveEventResult(const ServerEventResult& result) override;
  std::vector<ServerEventResult> EventRanking(int eventId, int limit) override;
  int EventPlace(int eventId, const std::string& userId) override;
  std::vector<ServerEventResult> JoinedResults(const std::string& userId) override;
  bool SaveHomeScore(std::int64_t weekKey, const HomeScore& score) override;
  std::vector<HomeScore> HomeRanking(std::int64_t weekKey, int limit) override;
  std::optional<HomeScore> FindHomeScore(std::int64_t weekKey, const std::string& userId) override;
  int HomeRank(std::int64_t weekKey, const std::string& userId) override;
  void AddMail(const ServerMail& mail) override;
  std::vector<ServerMail> Mails() override;
  bool AddStatistic(const std::string& source, const std::string& userId, const std::string& name,
                    const std::string& value) override;
  int StatisticCount(const std::string& source) override;
  bool AddFeedback(const std::string& userId, const std::string& content) override;
  void PutFile(const std::string& folder, const std::string& name, const std::string& bytes) override;
  std::optional<std::string> FindFile(const std::string& folder, const std::string& name) override;

 private:
  class Statement;
  class Transaction;
  class Checkpointer;
  // WalCommitted: after each commit to a store file, with the log's length in pages.
  static int WalCommitted(void* self, sqlite3* db, const char* name, int frames);
  SqliteServerStore(sqlite3* db, std::filesystem::path folder, std::string rowKey);
  bool Migrate(std::string* error);
  // HoldsItsKey: the store's rows are signed under rowKey_, told by the key's fingerprint kept in
  // the store (kept there at the first open that finds none, once the signed rows hold under it);
  // `error` says which key file is not the store's own.
  bool HoldsItsKey(const std::string& name, std::string* error);
  // GiveRowsTheirChecksums: the step that brings rows written before checksums up to date.
  bool GiveRowsTheirChecksums();
  // RowChecksum: the checksum of one row of `table`, over every column in the table's order.
  std::string RowChecksum(std::string_view table, std::initializer_list<std::string_view> columns) const;
  std::string AccountChecksum(const ServerAccount& account) const;
  // Rows are read under the store's lock and checked after it is let go: a checksum over a cloud
  // copy costs more than reading it, and every other request waits for that lock.
  // SignedRow: a row's values as read, with the checksum kept beside them.
  template <typename Value>
  struct SignedRow {
    Value value;
    std::string checksum;
  };
  struct SecretRow {
    std::string accountId;
    std::string secretHash;
    std::string checksum;
  };
  // ReadAccount: the first row of `sql` (kAccountColumns, its values bound by `bind`), unchecked.
  std::optional<SignedRow<ServerAccount>> ReadAccount(std::string_view sql, const std::function<void(Statement&)>& bind);
  // CheckedAccount: the account of `row` when its checksum holds and `asked` (what the lookup
  // asked for) fits it; else nothing and a log line.
  std::optional<ServerAccount> CheckedAccount(std::optional<SignedRow<ServerAccount>> row,
                                              const std::function<bool(const ServerAccount&)>& asked) const;
  // ReadSecret: the first row of `sql` (account_id, secret_hash, checksum), unchecked.
  std::optional<SecretRow> ReadSecret(std::string_view sql, const std::function<void(Statement&)>& bind);
  // CheckedSecret: the secret row holds its checksum and is `secretHash`.
  bool CheckedSecret(const SecretRow& row, const std::string& secretHash) const;
  sqlite3_stmt* Prepared(std::string_view sql);
  // AddKeptLine: one row by `insert` (its values bound by `bind`) into `table`, whose `seq`
  // counts rows, and the rows older than the newest `keep` dropped, in one transaction.
  bool AddKeptLine(std::string_view insert, std::string_view table, std::int64_t keep,
                   const std::function<void(Statement&)>& bind);

  sqlite3* db_ = nullptr;
  // rowKey_: the key of the rows' checksums; never logged, never in the store itself.
  const std::string rowKey_;
  // folder_: the folder of the store's file; empty for a store in memory.
  const std::filesystem::path folder_;
  std::atomic<std::uint64_t> diskReserve_ = kDiskReserveBytes;
  std::atomic<bool> toldNoRoom_ = false;
  // mutex_: held by each statement and transaction while it lives; the server calls the store
  // from many threads.
  std::recursive_mutex mutex_;
  // depth_, rollBackOnly_: the transactions open on this connection, and whether an inner one
  // failed (guarded by mutex_).
  int depth_ = 0;
  bool rollBackOnly_ = false;
  // SqlHash: looks a statement up by its text without copying it.
  struct SqlHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view>{}(sql); }
  };
  std::unordered_map<std::string, sqlite3_stmt*, SqlHash, std::equal_to<>> prepared_;
  std::atomic<std::uint64_t> eventsRevision_ = 0;
  // checkpointer_: for a store file only.
  std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace zorv_server
