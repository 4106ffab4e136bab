#include "app/zorv-server/SqliteServerStore.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include "app/zorv-server/AccountSecrets.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "engine/net/ChannelKey.h"

namespace zorv_server {

// Statement: one use of a prepared statement; values are bound by position, never spliced into
// the SQL. Statements are prepared once per store and kept: a login runs a dozen of them, and
// compiling the SQL each time cost more than running it.
class SqliteServerStore::Statement {
 public:
  // A statement holds the store's lock while it lives: the prepared statements are shared by
  // every thread that asks the store.
  Statement(SqliteServerStore& store, std::string_view sql)
      : lock_(store.mutex_), db_(store.db_), statement_(store.Prepared(sql)) {}
  ~Statement() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(const std::string& value) {
    if (statement_) sqlite3_bind_text(statement_, ++index_, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(std::int64_t value) {
    if (statement_) sqlite3_bind_int64(statement_, ++index_, value);
    return *this;
  }
  Statement& Bind(int value) { return Bind(static_cast<std::int64_t>(value)); }
  Statement& BindBlob(const std::string& bytes) {
    if (statement_) sqlite3_bind_blob(statement_, ++index_, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }

  // Row: steps to the next row; false at the end or on an error (which is logged).
  bool Row() {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) engine::Log::Error(std::string("zorv-server store: ") + sqlite3_errmsg(db_));
    return false;
  }
  // Run: a statement without rows; whether it succeeded.
  bool Run() {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    engine::Log::Error(std::string("zorv-server store: ") + sqlite3_errmsg(db_));
    return false;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  std::string Blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  std::int64_t Int64(int column) const { return sqlite3_column_int64(statement_, column); }
  int Int(int column) const { return sqlite3_column_int(statement_, column); }

 private:
  std::unique_lock<std::recursive_mutex> lock_;
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int index_ = 0;
};

// Transaction: a write transaction taken at its start (BEGIN IMMEDIATE), so that a read and the
// write that depends on it cannot interleave with another server's on the same file; rolled back
// unless committed. It holds the store's lock while it lives. One begun inside another joins it:
// the outer one commits both, and an inner one left uncommitted makes the outer one roll back.
class SqliteServerStore::Transaction {
 public:
  explicit Transaction(SqliteServerStore& store) : lock_(store.mutex_), store_(store), joined_(store.depth_ > 0) {
    if (joined_) {
      open_ = !store_.rollBackOnly_;
    } else {
      store_.rollBackOnly_ = false;
      open_ = Exec("BEGIN IMMEDIATE");
    }
    if (open_) ++store_.depth_;
  }
  ~Transaction() {
    if (!open_) return;
    --store_.depth_;
    if (joined_) {
      store_.rollBackOnly_ = true;
    } else {
      Exec("ROLLBACK");
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool IsOpen() const { return open_; }
  // Commit: whether the transaction's writes are now in the store (for a joined one: left to
  // the outer one).
  [[nodiscard]] bool Commit() {
    if (!open_ || (!joined_ && (store_.rollBackOnly_ || !Exec("COMMIT")))) return false;
    open_ = false;
    --store_.depth_;
    return true;
  }

 private:
  // Exec: one of the three transaction statements, prepared once like every other (a new
  // account is a transaction of its own, and compiling these each time showed in its cost).
  bool Exec(const char* sql) {
    sqlite3_stmt* statement = store_.Prepared(sql);
    const int rc = statement ? sqlite3_step(statement) : SQLITE_ERROR;
    if (statement) sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
      engine::Log::Error(std::string("zorv-server store: ") + sql + " failed: " + sqlite3_errmsg(store_.db_));
    }
    return rc == SQLITE_DONE;
  }

  std::unique_lock<std::recursive_mutex> lock_;
  SqliteServerStore& store_;
  const bool joined_;
  bool open_ = false;
};

// Checkpointer: copies the write-ahead log into the store's file on a thread and connection of
// its own. A checkpoint syncs the disk twice; run by the request that filled the log (SQLite's
// default), it held every other request waiting behind the store's lock for those syncs.
class SqliteServerStore::Checkpointer {
 public:
  explicit Checkpointer(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Ask: wakes the thread for a checkpoint; false when it has no connection to make one with.
  bool Ask() {
    if (unavailable_) return false;
    {
      std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
    return true;
  }

 private:
  void Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      engine::Log::Error("zorv-server store: no connection for checkpoints (" +
                         std::string(db ? sqlite3_errmsg(db) : "out of memory") + "); requests make them");
      sqlite3_close(db);
      unavailable_ = true;
      return;
    }
    // A connection opens the file's log only when it first reads; a checkpoint before that
    // finds no log to copy.
    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return asked_ || stopping_; });
      if (stopping_) break;
      asked_ = false;
      lock.unlock();
      // Passive: copies what no reader still needs and waits for nobody; busy (another server's
      // checkpoint under way) leaves the log for the next one.
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
  }

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false;
  bool stopping_ = false;
  std::atomic<bool> unavailable_ = false;
  std::thread thread_;  // last: it starts once everything above is set up
};

int SqliteServerStore::WalCommitted(void* self, sqlite3* db, const char* name, int frames) {
  auto* store = static_cast<SqliteServerStore*>(self);
  if (frames < kCheckpointFrames) return SQLITE_OK;
  // A log far beyond the mark means the thread cannot keep up (or has no connection): then the
  // request checkpoints, as SQLite would, so the log never grows without end.
  if (!store->checkpointer_->Ask() || frames >= kInlineCheckpointFrames) {
    int rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy: the thread's checkpoint is under way (a slow disk sync), and every write meanwhile
    // lengthens the log. Past kMostLogFrames the request waits for it and copies the rest itself,
    // holding the other writes back, so that no flood of writes grows the log without end.
    for (int waitedMs = 0; rc == SQLITE_BUSY && frames >= kMostLogFrames && waitedMs < kBusyTimeoutMs; ++waitedMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
  }
  return SQLITE_OK;
}

namespace {

// The checked rows are read by rowid, found through an index in a scalar subquery (a list one
// builds a table for each lookup): a lookup that reads
// its columns straight from an index would take the index's copy of a value and check the
// table's checksum against it, leaving a changed table row unseen.
constexpr std::string_view kAccountColumns =
    "id, user_name, nick_name, pic_string, third_id, third_id_01, user_data, data_time_ms, data_uuid, data_client_ms, "
    "checksum";

// Each entry takes the schema from the version before it to its own; version 1 is the first.
constexpr std::string_view kMigrations[] = {
    R"sql(
CREATE TABLE meta (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE accounts (
  id TEXT PRIMARY KEY, user_name TEXT NOT NULL DEFAULT '', nick_name TEXT NOT NULL DEFAULT '',
  pic_string TEXT NOT NULL DEFAULT '', third_id TEXT NOT NULL DEFAULT '', third_id_01 TEXT NOT NULL DEFAULT '',
  user_data TEXT NOT NULL DEFAULT '', data_time_ms INTEGER NOT NULL DEFAULT 0, data_uuid TEXT NOT NULL DEFAULT '');
CREATE INDEX accounts_by_name ON accounts (user_name);
CREATE INDEX accounts_by_nick ON accounts (nick_name);
CREATE INDEX accounts_by_third ON accounts (third_id);
CREATE INDEX accounts_by_third_01 ON accounts (third_id_01);
CREATE TABLE secrets (account_id TEXT NOT NULL, secret_hash TEXT NOT NULL, PRIMARY KEY (account_id, secret_hash));
CREATE TABLE passwords (account_id TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL, iterations INTEGER NOT NULL);
CREATE TABLE device_sync (account_id TEXT NOT NULL, uuid TEXT NOT NULL, time_ms INTEGER NOT NULL,
  PRIMARY KEY (account_id, uuid));
CREATE TABLE gift_codes (code TEXT PRIMARY KEY, content TEXT NOT NULL);
CREATE TABLE redemptions (account_id TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (account_id, code));
CREATE TABLE events (id INTEGER PRIMARY KEY, json TEXT NOT NULL, start_time TEXT NOT NULL, end_time TEXT NOT NULL);
CREATE TABLE event_results (
  id INTEGER PRIMARY KEY AUTOINCREMENT, event_id INTEGER NOT NULL, user_id TEXT NOT NULL, group_id INTEGER NOT NULL,
  result INTEGER NOT NULL, progress INTEGER NOT NULL, progress_rwded INTEGER NOT NULL, exts TEXT NOT NULL,
  pic_string TEXT NOT NULL, nick_name TEXT NOT NULL, upscore_times INTEGER NOT NULL, UNIQUE (event_id, user_id));
CREATE INDEX event_results_by_score ON event_results (event_id, result DESC, id);
CREATE TABLE home_scores (
  week_key INTEGER NOT NULL, user_id TEXT NOT NULL, nick_name TEXT NOT NULL, pic_string TEXT NOT NULL,
  highest_score INTEGER NOT NULL, exts TEXT NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (week_key, user_id));
CREATE INDEX home_scores_by_score ON home_scores (week_key, highest_score DESC, seq);
CREATE TABLE mails (
  id INTEGER PRIMARY KEY, show_time TEXT NOT NULL, close_time TEXT NOT NULL, prompt_type INTEGER NOT NULL,
  title TEXT NOT NULL, msg_text TEXT NOT NULL, msg_type INTEGER NOT NULL, rewards TEXT NOT NULL, user_id TEXT NOT NULL);
CREATE TABLE statistics (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, source TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);
CREATE TABLE feedback (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, content TEXT NOT NULL);
CREATE TABLE files (folder TEXT NOT NULL, name TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (folder, name));
)sql",
    // Version 2: a secret is looked up without its account (a request's rate limit asks whether it holds any).
    "CREATE INDEX secrets_by_hash ON secrets (secret_hash);",
    // Version 3: a copy's time is the server's own; the device's stamp only orders its own copies.
    // A stamp kept before this from a clock far ahead is brought back to now, so it blocks nothing.
    R"sql(
ALTER TABLE accounts ADD COLUMN data_client_ms INTEGER NOT NULL DEFAULT 0;
UPDATE accounts SET data_time_ms = MIN(data_time_ms, CAST(strftime('%s', 'now') AS INTEGER) * 1000);
UPDATE accounts SET data_client_ms = data_time_ms;
UPDATE device_sync SET time_ms = MIN(time_ms, CAST(strftime('%s', 'now') AS INTEGER) * 1000);
)sql",
    // Version 4: every log-in reads the player's own event results; without this it read every
    // player's.
    "CREATE INDEX IF NOT EXISTS event_results_by_user ON event_results (user_id, event_id);",
    // Version 5: the rows of accounts, secrets and passwords carry their checksum; the rows already
    // kept are given theirs in the same step (GiveRowsTheirChecksums).
    R"sql(
ALTER TABLE accounts ADD COLUMN checksum TEXT NOT NULL DEFAULT '';
ALTER TABLE secrets ADD COLUMN checksum TEXT NOT NULL DEFAULT '';
ALTER TABLE passwords ADD COLUMN checksum TEXT NOT NULL DEFAULT '';
)sql",
};
constexpr int kFirstChecksummedVersion = 5;
constexpr int kMigrationCount = static_cast<int>(std::size(kMigrations));
static_assert(kMigrationCount == SqliteServerStore::kSchemaVersion);

// ParseStoredInteger: a decimal integer in a text column, nothing when it is not one.
std::optional<std::int64_t> ParseStoredInteger(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Account ids start high enough to look like the game server's and never collide with "-1" or "0".
constexpr std::int64_t kFirstAccountId = 100001;

ServerAccount AccountFrom(const auto& row) {
  ServerAccount account;
  account.id = row.Text(0);
  account.userName = row.Text(1);
  account.nickName = row.Text(2);
  account.picString = row.Text(3);
  account.thirdId = row.Text(4);
  account.thirdId01 = row.Text(5);
  account.userData = row.Text(6);
  account.dataTimeMs = row.Int64(7);
  account.dataUuid = row.Text(8);
  account.dataClientMs = row.Int64(9);
  return account;
}

ServerEventResult ResultFrom(const auto& row) {
  ServerEventResult result;
  result.id = row.Int(0);
  result.eventId = row.Int(1);
  result.userId = row.Text(2);
  result.groupId = row.Int(3);
  result.result = row.Int64(4);
  result.progress = row.Int(5);
  result.progressRwded = row.Int(6);
  result.exts = row.Text(7);
  result.picString = row.Text(8);
  result.nickName = row.Text(9);
  result.upscoreTimes = row.Int(10);
  return result;
}

HomeScore HomeScoreFrom(const auto& row) {
  HomeScore score;
  score.userId = row.Text(0);
  score.nickName = row.Text(1);
  score.picString = row.Text(2);
  score.highestScore = row.Int64(3);
  score.exts = row.Text(4);
  return score;
}

enum class StoreCheck { Sound, Damaged, Unreadable };

// WholeCheck: SQLite's own check of the whole file, before anything else reads or writes it: its
// structure and every index against its table. The quick check leaves the indexes out, and a
// damaged index of secrets or accounts finds no row for the right key, which would refuse a
// player without a word; the whole check costs about twice as much (1.0-1.7 s against 0.4-0.8 s
// for a store of 100 000 accounts with 2 kB copies, 467 MB). A file that is no database at all
// counts as damaged; a file that cannot be read now (locked, an I/O error) is not called damaged,
// so it is never moved aside for a passing cause.
StoreCheck WholeCheck(sqlite3* db, std::string* reason) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
  std::string first;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      first = text ? text : "";
    }
  }
  *reason = rc == SQLITE_ROW ? first : std::string(sqlite3_errmsg(db));
  sqlite3_finalize(statement);
  if (rc == SQLITE_ROW) return first == "ok" ? StoreCheck::Sound : StoreCheck::Damaged;
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? StoreCheck::Damaged : StoreCheck::Unreadable;
}

// Asked: the first column of the first row of `sql` as a truth; nothing when it could not be
// asked (a lock, an I/O error), which is never taken for "no".
std::optional<bool> Asked(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::optional<bool> answer;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    answer = sqlite3_column_int(statement, 0) != 0;
  }
  sqlite3_finalize(statement);
  return answer;
}

// CarriesChecksums: rows of the store are signed under its key (or the store keeps its key's
// fingerprint), so no other key may ever serve it; a store of an older schema carries none.
std::optional<bool> CarriesChecksums(sqlite3* db) {
  const std::optional<bool> checksummed =
      Asked(db, "SELECT EXISTS (SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'checksum')");
  if (!checksummed || !*checksummed) return checksummed;
  return Asked(db,
               "SELECT EXISTS (SELECT 1 FROM meta WHERE name = 'key_fingerprint') OR "
               "EXISTS (SELECT 1 FROM accounts WHERE checksum <> '') OR EXISTS (SELECT 1 FROM secrets WHERE checksum <> '') OR "
               "EXISTS (SELECT 1 FROM passwords WHERE checksum <> '')");
}

// MoveWithoutReplacing: `from` under the name `to` unless `to` exists; a hard link and an unlink,
// so no file of that name is ever written over.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// SetAsideDamaged: the damaged store file (and its log files) under the first free name
// "<file>.damaged-<n>"; nothing when it could not be moved.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file) {
  constexpr int kMostKeptAside = 1000;
  for (int n = 1; n <= kMostKeptAside; ++n) {
    const std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec)) continue;
    if (!MoveWithoutReplacing(file, aside)) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    for (const char* log : {"-wal", "-shm"}) {
      const std::filesystem::path kept = file.string() + log;
      if (std::filesystem::exists(kept, ec)) MoveWithoutReplacing(kept, aside.string() + log);
    }
    return aside;
  }
  return std::nullopt;
}

constexpr std::string_view kResultColumns =
    "id, event_id, user_id, group_id, result, progress, progress_rwded, exts, pic_string, nick_name, upscore_times";

}  // namespace

std::unique_ptr<SqliteServerStore> SqliteServerStore::Open(const std::filesystem::path& path, std::string* error,
                                                          bool* setAside) {
  if (setAside) *setAside = false;
  sqlite3* db = nullptr;
  const std::string name = path.string();
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    if (error) *error = "cannot open [" + name + "]: " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  const bool inMemory = name == ":memory:" || name.empty();
  // Another server or game may hold the file's write lock for a moment: wait for it rather than fail.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string rowKey;
  if (inMemory) {
    rowKey = NewSecret();
  } else {
    std::string reason;
    const StoreCheck check = WholeCheck(db, &reason);
    if (check != StoreCheck::Sound) {
      sqlite3_close(db);
      if (check == StoreCheck::Unreadable) {
        if (error) *error = "cannot check [" + name + "]: " + reason;
        return nullptr;
      }
      const std::optional<std::filesystem::path> aside = SetAsideDamaged(path);
      if (setAside) *setAside = aside.has_value();
      if (error) {
        *error = "the store [" + name + "] is damaged (" + reason + "); " +
                 (aside ? "kept aside as [" + aside->string() + "]" : std::string("it could not be moved aside")) +
                 ", never served";
      }
      return nullptr;
    }
    // A key made afresh over signed rows would refuse every account as damaged: such a store
    // waits for its own key file instead.
    const std::string keyFile = name + ".key";
    std::error_code ec;
    const auto keyKept = [&] { return std::filesystem::exists(keyFile, ec) || ec; };
    std::optional<bool> signedRows = keyKept() ? std::optional<bool>(false) : CarriesChecksums(db);
    // A key file is made before any row is signed under it: a store another opener has just
    // signed shows its key file by now, so look once more before calling it missing.
    if (signedRows && *signedRows && keyKept()) signedRows = false;
    if (!signedRows || *signedRows) {
      if (error) {
        *error = signedRows ? "the store [" + name + "] is signed under its key file [" + keyFile +
                                  "], which is missing; never served (put that file back beside it)"
                            : "cannot check [" + name + "]: " + sqlite3_errmsg(db);
      }
      sqlite3_close(db);
      return nullptr;
    }
    rowKey = engine::KeyKeptInFile(keyFile, "store key", error);
    if (rowKey.empty()) {
      sqlite3_close(db);
      return nullptr;
    }
  }
  std::unique_ptr<SqliteServerStore> store(new SqliteServerStore(
      db, inMemory ? std::filesystem::path() : std::filesystem::absolute(path).parent_path(), std::move(rowKey)));
  // A crash loses at most the last transactions, never the file; reads do not wait for writes.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr,
               nullptr);
  if (!store->Migrate(error)) return nullptr;
  if (!inMemory && !store->HoldsItsKey(name, error)) return nullptr;
  if (!inMemory) {
    store->checkpointer_ = std::make_unique<Checkpointer>(name);
    sqlite3_wal_hook(db, &SqliteServerStore::WalCommitted, store.get());
  }
  return store;
}

SqliteServerStore::SqliteServerStore(sqlite3* db, std::filesystem::path folder, std::string rowKey)
    : db_(db), rowKey_(std::move(rowKey)), folder_(std::move(folder)) {}

std::string SqliteServerStore::RowChecksum(std::string_view table, std::initializer_list<std::string_view> columns) const {
  // Each column is told by its length: no two rows, nor a row of another table, sign the same text.
  std::string signed_(table);
  for (const std::string_view column : columns) {
    signed_ += '|';
    signed_ += std::to_string(column.size());
    signed_ += ':';
    signed_ += column;
  }
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), rowKey_.data(), static_cast<int>(rowKey_.size()), reinterpret_cast<const unsigned char*>(signed_.data()),
       signed_.size(), out, &size);
  return engine::Digest::Hex(engine::ByteView(out, size));
}

std::string SqliteServerStore::AccountChecksum(const ServerAccount& account) const {
  return RowChecksum("accounts", {account.id, account.userName, account.nickName, account.picString, account.thirdId,
                                  account.thirdId01, account.userData, std::to_string(account.dataTimeMs),
                                  account.dataUuid, std::to_string(account.dataClientMs)});
}

std::optional<SqliteServerStore::SignedRow<ServerAccount>> SqliteServerStore::ReadAccount(
    std::string_view sql, const std::function<void(Statement&)>& bind) {
  Statement find(*this, sql);
  bind(find);
  if (!find.Row()) return std::nullopt;
  return SignedRow<ServerAccount>{AccountFrom(find), find.Text(10)};
}

std::optional<ServerAccount> SqliteServerStore::CheckedAccount(std::optional<SignedRow<ServerAccount>> row,
                                                               const std::function<bool(const ServerAccount&)>& asked) const {
  if (!row) return std::nullopt;
  ServerAccount& account = row->value;
  if (!SameSecretText(AccountChecksum(account), row->checksum)) {
    engine::Log::Error("zorv-server store: the account row of [" + account.id + "] fails its checksum; refused");
    return std::nullopt;
  }
  if (!asked(account)) {
    engine::Log::Error("zorv-server store: an index of accounts led to the row of [" + account.id +
                       "], which is not the one asked for; refused");
    return std::nullopt;
  }
  return account;
}

bool SqliteServerStore::CheckedSecret(const SecretRow& row, const std::string& secretHash) const {
  if (!SameSecretText(RowChecksum("secrets", {row.accountId, row.secretHash}), row.checksum)) {
    engine::Log::Error("zorv-server store: a secret row of [" + row.accountId + "] fails its checksum; refused");
    return false;
  }
  return row.secretHash == secretHash;
}

bool SqliteServerStore::HoldsItsKey(const std::string& name, std::string* error) {
  // The fingerprint is the HMAC of a text no row signs (rows sign "<table>|..."): it tells the
  // key without giving any of it away.
  const std::string fingerprint = RowChecksum("key fingerprint", {});
  std::string kept;
  {
    Statement read(*this, "SELECT value FROM meta WHERE name = 'key_fingerprint'");
    if (read.Row()) kept = read.Text(0);
  }
  if (!kept.empty()) {
    if (SameSecretText(kept, fingerprint)) return true;
    if (error) {
      *error = "the key file [" + name + ".key] is not the key the store [" + name +
               "] is signed under (another store's?); never served (put the store's own key file beside it)";
    }
    return false;
  }
  // A store signed before it kept a fingerprint: the key is its own when the first signed rows
  // hold under it (a few damaged rows do not fail it, another key fails them all).
  constexpr int kRowsTried = 64;
  int tried = 0;
  int held = 0;
  {
    Statement rows(*this, "SELECT account_id, secret_hash, checksum FROM secrets WHERE checksum <> '' LIMIT ?");
    rows.Bind(kRowsTried);
    while (rows.Row()) {
      ++tried;
      held += SameSecretText(RowChecksum("secrets", {rows.Text(0), rows.Text(1)}), rows.Text(2));
    }
  }
  if (tried == 0) {
    static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE checksum <> '' LIMIT ?";
    Statement rows(*this, kSql);
    rows.Bind(kRowsTried);
    while (rows.Row()) {
      ++tried;
      held += SameSecretText(AccountChecksum(AccountFrom(rows)), rows.Text(10));
    }
  }
  if (tried > 0 && held == 0) {
    if (error) {
      *error = "the key file [" + name + ".key] is not the key the store [" + name +
               "] is signed under: none of its signed rows holds; never served (put the store's own key file beside it)";
    }
    return false;
  }
  if (!Statement(*this, "INSERT OR IGNORE INTO meta (name, value) VALUES ('key_fingerprint', ?)").Bind(fingerprint).Run()) {
    if (error) *error = std::string("cannot keep the store key's fingerprint: ") + sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool SqliteServerStore::HasRoomToGrow() {
  if (folder_.empty()) return true;
  struct statvfs disk {};
  if (::statvfs(folder_.c_str(), &disk) != 0) return true;  // the write itself will tell
  const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
  if (free > diskReserve_) {
    toldNoRoom_ = false;
    return true;
  }
  // Said once until there is room again: a client refused over and over must not fill a log.
  if (!toldNoRoom_.exchange(true)) {
    engine::Log::Error("zorv-server store: the disk of [" + folder_.string() + "] has " + std::to_string(free) +
                       " bytes free, no more than the " + std::to_string(diskReserve_.load()) +
                       " kept for the game's save; writes that grow the store are refused");
  }
  return false;
}

SqliteServerStore::~SqliteServerStore() {
  sqlite3_wal_hook(db_, nullptr, nullptr);
  checkpointer_.reset();
  for (auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

sqlite3_stmt* SqliteServerStore::Prepared(std::string_view sql) {
  const auto found = prepared_.find(sql);
  if (found != prepared_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    engine::Log::Error("zorv-server store: cannot prepare [" + std::string(sql) + "]: " + sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
    return nullptr;
  }
  prepared_.emplace(std::string(sql), statement);
  return statement;
}

std::uint64_t SqliteServerStore::EventsRevision() { return eventsRevision_; }

bool SqliteServerStore::Migrate(std::string* error) {
  // One transaction from the version check to the last step: two processes opening one fresh
  // store would otherwise both see version 0 and the second would fail creating the tables.
  Transaction transaction(*this);
  if (!transaction.IsOpen()) {
    if (error) *error = std::string("cannot lock the store: ") + sqlite3_errmsg(db_);
    return false;
  }
  if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", nullptr, nullptr,
                   nullptr) != SQLITE_OK) {
    if (error) *error = std::string("cannot read the schema version: ") + sqlite3_errmsg(db_);
    return false;
  }
  int version = 0;
  {
    Statement read(*this, "SELECT version FROM schema_version");
    if (read.Row()) version = read.Int(0);
  }
  if (version > kSchemaVersion) {
    if (error) *error = "the store has schema version " + std::to_string(version) + ", newer than this server's " +
                        std::to_string(kSchemaVersion);
    return false;
  }
  const int found = version;
  for (; version < kSchemaVersion; ++version) {
    char* message = nullptr;
    if (sqlite3_exec(db_, std::string(kMigrations[version]).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      if (error) *error = "schema step to version " + std::to_string(version + 1) + " failed: " + (message ? message : "");
      sqlite3_free(message);
      return false;
    }
  }
  if (found < kFirstChecksummedVersion && version >= kFirstChecksummedVersion && !GiveRowsTheirChecksums()) {
    if (error) *error = std::string("cannot give the kept rows their checksums: ") + sqlite3_errmsg(db_);
    return false;
  }
  if (found != version) {
    const bool written = Statement(*this, "DELETE FROM schema_version").Run() &&
                         Statement(*this, "INSERT INTO schema_version (version) VALUES (?)").Bind(version).Run();
    if (!written) {
      if (error) *error = std::string("cannot write the schema version: ") + sqlite3_errmsg(db_);
      return false;
    }
  }
  if (!transaction.Commit()) {
    if (error) *error = std::string("cannot commit the schema: ") + sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool SqliteServerStore::GiveRowsTheirChecksums() {
  // Only the (key, checksum) pairs are held while the rows are read: a store of many cloud
  // copies is read one copy at a time.
  std::vector<std::pair<std::string, std::string>> accounts;
  {
    static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts";
    Statement all(*this, kSql);
    while (all.Row()) {
      const ServerAccount account = AccountFrom(all);
      accounts.emplace_back(account.id, AccountChecksum(account));
    }
  }
  for (const auto& [id, checksum] : accounts) {
    if (!Statement(*this, "UPDATE accounts SET checksum = ? WHERE id = ?").Bind(checksum).Bind(id).Run()) return false;
  }
  std::vector<std::array<std::string, 3>> secrets;
  {
    Statement all(*this, "SELECT account_id, secret_hash FROM secrets");
    while (all.Row()) secrets.push_back({all.Text(0), all.Text(1), RowChecksum("secrets", {all.Text(0), all.Text(1)})});
  }
  for (const auto& [accountId, secretHash, checksum] : secrets) {
    Statement update(*this, "UPDATE secrets SET checksum = ? WHERE account_id = ? AND secret_hash = ?");
    if (!update.Bind(checksum).Bind(accountId).Bind(secretHash).Run()) return false;
  }
  std::vector<std::pair<std::string, std::string>> passwords;
  {
    Statement all(*this, "SELECT account_id, salt, hash, iterations FROM passwords");
    while (all.Row()) {
      passwords.emplace_back(all.Text(0), RowChecksum("passwords", {all.Text(0), all.Text(1), all.Text(2),
                                                                    std::to_string(all.Int(3))}));
    }
  }
  for (const auto& [accountId, checksum] : passwords) {
    if (!Statement(*this, "UPDATE passwords SET checksum = ? WHERE account_id = ?").Bind(checksum).Bind(accountId).Run()) {
      return false;
    }
  }
  return true;
}

bool SqliteServerStore::IsEmpty() {
  Statement seeded(*this, "SELECT 1 FROM meta WHERE name = 'seeded'");
  if (seeded.Row()) return false;
  Statement accounts(*this, "SELECT 1 FROM accounts LIMIT 1");
  return !accounts.Row();
}

void SqliteServerStore::MarkSeeded() {
  Statement(*this, "INSERT OR REPLACE INTO meta (name, value) VALUES ('seeded', '1')").Run();
}

std::optional<ServerAccount> SqliteServerStore::CreateAccount(const ServerAccount& asked) {
  // The counter's read, its step and the new row are one transaction: two servers on one store
  // must never hand out one id twice, and an id is given only for a row that was written.
  if (!HasRoomToGrow()) return std::nullopt;
  Transaction transaction(*this);
  if (!transaction.IsOpen()) return std::nullopt;
  std::int64_t next = kFirstAccountId;
  {
    Statement last(*this, "SELECT value FROM meta WHERE name = 'next_account_id'");
    if (last.Row()) {
      const std::optional<std::int64_t> kept = ParseStoredInteger(last.Text(0));
      if (!kept || *kept < kFirstAccountId) {
        engine::Log::Error("zorv-server store: the account counter reads [" + last.Text(0) + "]; no account made");
        return std::nullopt;
      }
      next = *kept;
    }
  }
  ServerAccount account = asked;
  account.id = std::to_string(next);
  if (account.userName.empty() ||
      Statement(*this, "SELECT 1 FROM accounts WHERE user_name = ?").Bind(account.userName).Row()) {
    account.userName = "Guest" + account.id;
  }
  if (!Statement(*this, "INSERT OR REPLACE INTO meta (name, value) VALUES ('next_account_id', ?)")
           .Bind(std::to_string(next + 1))
           .Run()) {
    return std::nullopt;
  }
  static const std::string kSql = "INSERT INTO accounts (" + std::string(kAccountColumns) + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  Statement insert(*this, kSql);
  insert.Bind(account.id).Bind(account.userName).Bind(account.nickName).Bind(account.picString).Bind(account.thirdId);
  insert.Bind(account.thirdId01).Bind(account.userData).Bind(account.dataTimeMs).Bind(account.dataUuid);
  insert.Bind(account.dataClientMs).Bind(AccountChecksum(account));
  if (!insert.Run()) return std::nullopt;
  if (!transaction.Commit()) return std::nullopt;
  return account;
}

bool SqliteServerStore::WriteTransaction(const std::function<bool()>& step) {
  Transaction transaction(*this);
  if (!transaction.IsOpen() || !step()) return false;
  return transaction.Commit();
}

std::optional<ServerAccount> SqliteServerStore::FindAccount(const std::string& id) {
  static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE rowid = (SELECT rowid FROM accounts WHERE id = ? LIMIT 1)";
  return CheckedAccount(ReadAccount(kSql, [&](Statement& find) { find.Bind(id); }),
                        [&](const ServerAccount& found) { return found.id == id; });
}

std::optional<ServerAccount> SqliteServerStore::FindAccountByUserName(const std::string& userName) {
  static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE rowid = (SELECT rowid FROM accounts WHERE user_name = ? LIMIT 1)";
  return CheckedAccount(ReadAccount(kSql, [&](Statement& find) { find.Bind(userName); }),
                        [&](const ServerAccount& found) { return found.userName == userName; });
}

std::optional<ServerAccount> SqliteServerStore::FindAccountByThirdId(const std::string& thirdId) {
  static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE rowid = (SELECT rowid FROM accounts WHERE third_id = ? OR third_id_01 = ? LIMIT 1)";
  return CheckedAccount(ReadAccount(kSql, [&](Statement& find) { find.Bind(thirdId).Bind(thirdId); }),
                        [&](const ServerAccount& found) { return found.thirdId == thirdId || found.thirdId01 == thirdId; });
}

std::optional<ServerAccount> SqliteServerStore::FindAccountByNickName(const std::string& nickName,
                                                                      const std::string& exceptId) {
  static const std::string kSql = "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE rowid = (SELECT rowid FROM accounts WHERE nick_name = ? AND id <> ? LIMIT 1)";
  return CheckedAccount(ReadAccount(kSql, [&](Statement& find) { find.Bind(nickName).Bind(exceptId); }),
                        [&](const ServerAccount& found) { return found.nickName == nickName && found.id != exceptId; });
}

bool SqliteServerStore::UpdateAccount(const ServerAccount& account) {
  if (!HasRoomToGrow()) return false;
  const std::string checksum = AccountChecksum(account);
  Statement update(*this,
                   "UPDATE accounts SET user_name = ?, nick_name = ?, pic_string = ?, third_id = ?, third_id_01 = ?, "
                   "user_data = ?, data_time_ms = ?, data_uuid = ?, data_client_ms = ?, checksum = ? WHERE id = ?");
  update.Bind(account.userName).Bind(account.nickName).Bind(account.picString).Bind(account.thirdId);
  update.Bind(account.thirdId01).Bind(account.userData).Bind(account.dataTimeMs).Bind(account.dataUuid);
  update.Bind(account.dataClientMs).Bind(checksum);
  return update.Bind(account.id).Run();
}

std::optional<ServerStore::CopyStamp> SqliteServerStore::FindCopyStamp(const std::string& id) {
  Statement find(*this, "SELECT data_time_ms, data_uuid FROM accounts WHERE id = ?");
  if (!find.Bind(id).Row()) return std::nullopt;
  return CopyStamp{find.Int64(0), find.Text(1)};
}

bool SqliteServerStore::AddSecretHash(const std::string& accountId, const std::string& secretHash) {
  if (!HasRoomToGrow()) return false;
  const std::string checksum = RowChecksum("secrets", {accountId, secretHash});
  Statement add(*this, "INSERT OR IGNORE INTO secrets (account_id, secret_hash, checksum) VALUES (?, ?, ?)");
  return add.Bind(accountId).Bind(secretHash).Bind(checksum).Run();
}

std::optional<SqliteServerStore::SecretRow> SqliteServerStore::ReadSecret(std::string_view sql,
                                                                           const std::function<void(Statement&)>& bind) {
  Statement find(*this, sql);
  bind(find);
  if (!find.Row()) return std::nullopt;
  return SecretRow{find.Text(0), find.Text(1), find.Text(2)};
}

std::optional<std::string> SqliteServerStore::SecretHolder(const std::string& secretHash) {
  const std::optional<SecretRow> row = ReadSecret(
      "SELECT account_id, secret_hash, checksum FROM secrets WHERE rowid = (SELECT rowid FROM secrets WHERE secret_hash = ? LIMIT 1)",
      [&](Statement& find) { find.Bind(secretHash); });
  if (!row || !CheckedSecret(*row, secretHash)) return std::nullopt;
  return row->accountId;
}

bool SqliteServerStore::HasSecretHash(const std::string& accountId, const std::string& secretHash) {
  const std::optional<SecretRow> row = ReadSecret(
      "SELECT account_id, secret_hash, checksum FROM secrets WHERE rowid = (SELECT rowid FROM secrets WHERE account_id = ? AND "
      "secret_hash = ? LIMIT 1)",
      [&](Statement& find) { find.Bind(accountId).Bind(secretHash); });
  return row && CheckedSecret(*row, secretHash) && row->accountId == accountId;
}

bool SqliteServerStore::SetPasswordHash(const std::string& accountId, const PasswordHash& hash) {
  if (!HasRoomToGrow()) return false;
  const std::string checksum = RowChecksum("passwords", {accountId, hash.saltHex, hash.hashHex, std::to_string(hash.iterations)});
  Statement set(*this, "INSERT OR REPLACE INTO passwords (account_id, salt, hash, iterations, checksum) VALUES (?, ?, ?, ?, ?)");
  set.Bind(accountId).Bind(hash.saltHex).Bind(hash.hashHex).Bind(hash.iterations);
  return set.Bind(checksum).Run();
}

std::optional<PasswordHash> SqliteServerStore::FindPasswordHash(const std::string& accountId) {
  std::string keptId;
  std::string keptChecksum;
  PasswordHash hash;
  {
    Statement find(*this, "SELECT account_id, salt, hash, iterations, checksum FROM passwords WHERE rowid = (SELECT rowid FROM passwords WHERE account_id = ? LIMIT 1)");
    if (!find.Bind(accountId).Row()) return std::nullopt;
    keptId = find.Text(0);
    hash = PasswordHash{find.Text(1), find.Text(2), find.Int(3)};
    keptChecksum = find.Text(4);
  }
  const std::string checksum = RowChecksum("passwords", {keptId, hash.saltHex, hash.hashHex, std::to_string(hash.iterations)});
  if (!SameSecretText(checksum, keptChecksum) || keptId != accountId) {
    engine::Log::Error("zorv-server store: the password row of [" + accountId + "] fails its checksum; refused");
    return std::nullopt;
  }
  return hash;
}

std::optional<std::int64_t> SqliteServerStore::DeviceSyncTime(const std::string& accountId, const std::string& uuid) {
  Statement find(*this, "SELECT time_ms FROM device_sync WHERE account_id = ? AND uuid = ?");
  if (!find.Bind(accountId).Bind(uuid).Row()) return std::nullopt;
  return find.Int64(0);
}

bool SqliteServerStore::SetDeviceSyncTime(const std::string& accountId, const std::string& uuid, std::int64_t timeMs) {
  Transaction transaction(*this);
  if (!transaction.IsOpen()) return false;
  // A device the account already has replaces its own row; only a new one grows the store.
  const bool known = Statement(*this, "SELECT 1 FROM device_sync WHERE account_id = ? AND uuid = ?").Bind(accountId).Bind(uuid).Row();
  if (!known && !HasRoomToGrow()) return false;
  if (!Statement(*this, "INSERT OR REPLACE INTO device_sync (account_id, uuid, time_ms) VALUES (?, ?, ?)")
           .Bind(accountId)
           .Bind(uuid)
           .Bind(timeMs)
           .Run()) {
    return false;
  }
  // A row older than the copy just recorded answers as no row does (that device has not the
  // account's copy), so it goes; of the rest only the newest kKeptDevices stay. A replaced row
  // takes the next rowid, so rowid orders the rows by their last write.
  Statement drop(*this,
                 "DELETE FROM device_sync WHERE account_id = ? AND (time_ms < ? OR rowid NOT IN "
                 "(SELECT rowid FROM device_sync WHERE account_id = ? ORDER BY rowid DESC LIMIT ?))");
  if (!drop.Bind(accountId).Bind(timeMs).Bind(accountId).Bind(kKeptDevices).Run()) return false;
  return transaction.Commit();
}

void SqliteServerStore::AddGiftCode(const std::string& code, const std::string& content) {
  Statement(*this, "INSERT OR REPLACE INTO gift_codes (code, content) VALUES (?, ?)").Bind(code).Bind(content).Run();
}

std::optional<std::string> SqliteServerStore::FindGiftCode(const std::string& code) {
  Statement find(*this, "SELECT content FROM gift_codes WHERE code = ?");
  if (!find.Bind(code).Row()) return std::nullopt;
  return find.Text(0);
}

bool SqliteServerStore::Redeem(const std::string& accountId, const std::string& code) {
  Statement insert(*this, "INSERT OR IGNORE INTO redemptions (account_id, code) VALUES (?, ?)");
  if (!insert.Bind(accountId).Bind(code).Run()) return false;
  return sqlite3_changes(db_) == 1;
}

void SqliteServerStore::PutEvent(const ServerEvent& event) {
  eventsRevision_.fetch_add(1);
  Statement(*this, "INSERT OR REPLACE INTO events (id, json, start_time, end_time) VALUES (?, ?, ?, ?)")
      .Bind(event.id)
      .Bind(event.json)
      .Bind(event.startTime)
      .Bind(event.endTime)
      .Run();
}

std::vector<ServerEvent> SqliteServerStore::Events() {
  std::vector<ServerEvent> events;
  Statement all(*this, "SELECT id, json, start_time, end_time FROM events ORDER BY id");
  while (all.Row()) events.push_back(ServerEvent{all.Int(0), all.Text(1), all.Text(2), all.Text(3)});
  return events;
}

std::optional<ServerEvent> SqliteServerStore::FindEvent(int eventId) {
  Statement find(*this, "SELECT id, json, start_time, end_time FROM events WHERE id = ?");
  if (!find.Bind(eventId).Row()) return std::nullopt;
  return ServerEvent{find.Int(0), find.Text(1), find.Text(2), find.Text(3)};
}

std::optional<ServerEventResult> SqliteServerStore::FindEventResult(int eventId, const std::string& userId) {
  static const std::string kSql = "SELECT " + std::string(kResultColumns) + " FROM event_results WHERE event_id = ? AND user_id = ?";
  Statement find(*this, kSql);
  if (!find.Bind(eventId).Bind(userId).Row()) return std::nullopt;
  return ResultFrom(find);
}

int SqliteServerStore::SaveEventResult(const ServerEventResult& result) {
  if (!HasRoomToGrow()) return 0;
  Statement save(*this,
                 "INSERT INTO event_results (event_id, user_id, group_id, result, progress, progress_rwded, exts, "
                 "pic_string, nick_name, upscore_times) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT (event_id, user_id) DO UPDATE SET group_id = excluded.group_id, result = excluded.result, "
                 "progress = excluded.progress, progress_rwded = excluded.progress_rwded, exts = excluded.exts, "
                 "pic_string = excluded.pic_string, nick_name = excluded.nick_name, upscore_times = excluded.upscore_times");
  save.Bind(result.eventId).Bind(result.userId).Bind(result.groupId).Bind(result.result).Bind(result.progress);
  save.Bind(result.progressRwded).Bind(result.exts).Bind(result.picString).Bind(result.nickName);
  // A write that failed must not answer with the id of the row as it was before.
  if (!save.Bind(result.upscoreTimes).Run()) return 0;
  const std::optional<ServerEventResult> kept = FindEventResult(result.eventId, result.userId);
  return kept ? kept->id : 0;
}

std::vector<ServerEventResult> SqliteServerStore::EventRanking(int eventId, int limit) {
  std::vector<ServerEventResult> ranking;
  static const std::string kSql = "SELECT " + std::string(kResultColumns) + " FROM event_results WHERE event_id = ? ORDER BY result DESC, id LIMIT ?";
  Statement best(*this, kSql);
  best.Bind(eventId).Bind(limit);
  while (best.Row()) ranking.push_back(ResultFrom(best));
  return ranking;
}

int SqliteServerStore::EventPlace(int eventId, const std::string& userId) {
  Statement place(*this,
                  "SELECT 1 + (SELECT COUNT(*) FROM event_results o WHERE o.event_id = s.event_id AND "
                  "(o.result > s.result OR (o.result = s.result AND o.id < s.id))) "
                  "FROM event_results s WHERE s.event_id = ? AND s.user_id = ?");
  if (!place.Bind(eventId).Bind(userId).Row()) return 0;
  return place.Int(0);
}

std::vector<ServerEventResult> SqliteServerStore::JoinedResults(const std::string& userId) {
  std::vector<ServerEventResult> joined;
  static const std::string kSql = "SELECT " + std::string(kResultColumns) + " FROM event_results WHERE user_id = ? ORDER BY event_id";
  Statement mine(*this, kSql);
  mine.Bind(userId);
  while (mine.Row()) joined.push_back(ResultFrom(mine));
  return joined;
}

bool SqliteServerStore::SaveHomeScore(std::int64_t weekKey, const HomeScore& score) {
  if (!HasRoomToGrow()) return false;
  Statement save(*this,
                 "INSERT INTO home_scores (week_key, user_id, nick_name, pic_string, highest_score, exts, seq) "
                 "VALUES (?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM home_scores)) "
                 "ON CONFLICT (week_key, user_id) DO UPDATE SET nick_name = excluded.nick_name, "
                 "pic_string = excluded.pic_string, highest_score = excluded.highest_score, exts = excluded.exts");
  save.Bind(weekKey).Bind(score.userId).Bind(score.nickName).Bind(score.picString).Bind(score.highestScore);
  return save.Bind(score.exts).Run();
}

std::vector<HomeScore> SqliteServerStore::HomeRanking(std::int64_t weekKey, int limit) {
  std::vector<HomeScore> ranking;
  Statement best(*this,
                 "SELECT user_id, nick_name, pic_string, highest_score, exts FROM home_scores WHERE week_key = ? "
                 "ORDER BY highest_score DESC, seq LIMIT ?");
  best.Bind(weekKey).Bind(limit);
  while (best.Row()) ranking.push_back(HomeScoreFrom(best));
  return ranking;
}

std::optional<HomeScore> SqliteServerStore::FindHomeScore(std::int64_t weekKey, const std::string& userId) {
  Statement find(*this,
                 "SELECT user_id, nick_name, pic_string, highest_score, exts FROM home_scores WHERE week_key = ? AND "
                 "user_id = ?");
  if (!find.Bind(weekKey).Bind(userId).Row()) return std::nullopt;
  return HomeScoreFrom(find);
}

int SqliteServerStore::HomeRank(std::int64_t weekKey, const std::string& userId) {
  Statement rank(*this,
                 "SELECT 1 + (SELECT COUNT(*) FROM home_scores o WHERE o.week_key = s.week_key AND "
                 "(o.highest_score > s.highest_score OR (o.highest_score = s.highest_score AND o.seq < s.seq))) "
                 "FROM home_scores s WHERE s.week_key = ? AND s.user_id = ?");
  if (!rank.Bind(weekKey).Bind(userId).Row()) return 0;
  return rank.Int(0);
}

void SqliteServerStore::AddMail(const ServerMail& mail) {
  Statement add(*this,
                "INSERT OR REPLACE INTO mails (id, show_time, close_time, prompt_type, title, msg_text, msg_type, rewards, "
                "user_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  add.Bind(mail.id).Bind(mail.showTime).Bind(mail.closeTime).Bind(mail.promptType).Bind(mail.title);
  add.Bind(mail.msgText).Bind(mail.msgType).Bind(mail.rewards).Bind(mail.userId).Run();
}

std::vector<ServerMail> SqliteServerStore::Mails() {
  std::vector<ServerMail> mails;
  Statement all(*this,
                "SELECT id, show_time, close_time, prompt_type, title, msg_text, msg_type, rewards, user_id FROM mails "
                "ORDER BY id");
  while (all.Row()) {
    ServerMail mail;
    mail.id = all.Int(0);
    mail.showTime = all.Text(1);
    mail.closeTime = all.Text(2);
    mail.promptType = all.Int(3);
    mail.title = all.Text(4);
    mail.msgText = all.Text(5);
    mail.msgType = all.Int(6);
    mail.rewards = all.Text(7);
    mail.userId = all.Text(8);
    mails.push_back(std::move(mail));
  }
  return mails;
}

bool SqliteServerStore::AddKeptLine(std::string_view insert, std::string_view table, std::int64_t keep,
                                    const std::function<void(Statement&)>& bind) {
  if (!HasRoomToGrow()) return false;
  Transaction transaction(*this);
  if (!transaction.IsOpen()) return false;
  Statement add(*this, insert);
  bind(add);
  if (!add.Run()) return false;
  const std::int64_t last = sqlite3_last_insert_rowid(db_);
  if (!Statement(*this, "DELETE FROM " + std::string(table) + " WHERE seq <= ?").Bind(last - keep).Run()) return false;
  return transaction.Commit();
}

bool SqliteServerStore::AddStatistic(const std::string& source, const std::string& userId, const std::string& name,
                                     const std::string& value) {
  return AddKeptLine("INSERT INTO statistics (source, user_id, name, value) VALUES (?, ?, ?, ?)", "statistics",
                     kKeptStatistics, [&](Statement& add) { add.Bind(source).Bind(userId).Bind(name).Bind(value); });
}

int SqliteServerStore::StatisticCount(const std::string& source) {
  Statement count(*this, "SELECT COUNT(*) FROM statistics WHERE source = ?");
  return count.Bind(source).Row() ? count.Int(0) : 0;
}

bool SqliteServerStore::AddFeedback(const std::string& userId, const std::string& content) {
  return AddKeptLine("INSERT INTO feedback (user_id, content) VALUES (?, ?)", "feedback", kKeptFeedback,
                     [&](Statement& add) { add.Bind(userId).Bind(content); });
}

void SqliteServerStore::PutFile(const std::string& folder, const std::string& name, const std::string& bytes) {
  Statement(*this, "INSERT OR REPLACE INTO files (folder, name, bytes) VALUES (?, ?, ?)")
      .Bind(folder)
      .Bind(name)
      .BindBlob(bytes)
      .Run();
}

std::optional<std::string> SqliteServerStore::FindFile(const std::string& folder, const std::string& name) {
  Statement find(*this, "SELECT bytes FROM files WHERE folder = ? AND name = ?");
  if (!find.Bind(folder).Bind(name).Row()) return std::nullopt;
  return find.Blob(0);
}

}  // namespace zorv_server
