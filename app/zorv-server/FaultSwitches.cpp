/*
 * Keeps a list of faults to play on request paths, with a few server-wide overrides, and fills
 * them from code or from JSON. Take picks the faults that hit a request and counts them down,
 * while WaitFor and WaitWhileHeld block the calling thread until time, Release or Stop ends the
 * wait. The shared state is guarded by mutex_ and getters return copies, so threads can ask while
 * another changes the switches. Loading checks the whole text before it applies anything.
 */
#include "app/zorv-server/FaultSwitches.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"

namespace zorv_server {

// Like the other factories, this fills only the fields its kind needs. Limits are chained on
// afterwards, as in Fault::Status("/a", 503).ForCmd("7").Times(2).
Fault Fault::Delay(std::string path, std::chrono::milliseconds wait) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::Delay;
  fault.delay = wait;
  return fault;
}

Fault Fault::Hold(std::string path) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::Hold;
  return fault;
}

Fault Fault::HangUp(std::string path) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::HangUp;
  return fault;
}

Fault Fault::Status(std::string path, int status) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::Status;
  fault.status = status;
  return fault;
}

Fault Fault::Body(std::string path, std::string body) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::Body;
  fault.body = std::move(body);
  return fault;
}

Fault Fault::Change(std::string path, FaultChange change, std::string member) {
  Fault fault;
  fault.path = std::move(path);
  fault.kind = FaultKind::Change;
  fault.change = change;
  fault.member = std::move(member);
  return fault;
}

// Changes a copy, so one base fault can be narrowed to several cmd values. A fault with no cmd set
// matches whatever cmd the request carries.
Fault Fault::ForCmd(std::string value) const {
  Fault fault = *this;
  fault.cmd = std::move(value);
  return fault;
}

// A positive n is the number of hits, a negative n never runs out, and 0 matches nothing and is
// dropped at the next Take.
Fault Fault::Times(int n) const {
  Fault fault = *this;
  fault.times = n;
  return fault;
}

void FaultSwitches::Add(Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

// Leaves releases_ and stopped_ alone, so a thread already held stays held until Release or Stop.
void FaultSwitches::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
  notice_.reset();
  version_.reset();
  forbiddenRegion_ = false;
  emptyRegionReply_ = false;
  blacklist_.clear();
}

// Returns every matching fault in the order added, not just the first. With Times(2) the first
// call leaves 1, the second leaves 0 and erases the fault, and a third finds nothing.
std::vector<Fault> FaultSwitches::Take(const std::string& path, const std::string& cmd) {
  std::lock_guard lock(mutex_);
  std::vector<Fault> hits;
  for (Fault& fault : faults_) {
    if (fault.path != path || fault.times == 0) continue;
    if (fault.cmd && *fault.cmd != cmd) continue;
    if (fault.times > 0) --fault.times;
    // A copy, made after the countdown, stays valid once the lock is gone and the list changes;
    // its times is what remains, not the original number.
    hits.push_back(fault);
  }
  std::erase_if(faults_, [](const Fault& fault) { return fault.times == 0; });
  return hits;
}

// Waits for a release later than its own start: the count is remembered on entry, so an earlier
// Release does not let this thread through, and one Release frees all threads waiting at that
// moment. False means the server is stopping.
bool FaultSwitches::WaitWhileHeld() {
  std::unique_lock lock(mutex_);
  const std::uint64_t seen = releases_;
  released_.wait(lock, [&] { return stopped_ || releases_ != seen; });
  return !stopped_;
}

// Only Stop cuts the delay short; a Release wakes the thread, but the predicate sends it back to
// wait for the rest. True means the full time has passed.
bool FaultSwitches::WaitFor(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  released_.wait_for(lock, wait, [&] { return stopped_; });
  return !stopped_;
}

void FaultSwitches::Release() {
  {
    // The count changes under the lock, so a waiter cannot miss it between testing its predicate
    // and falling asleep. Notifying after the block lets woken threads take the mutex at once.
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  released_.notify_all();
}

void FaultSwitches::Stop() {
  {
    std::lock_guard lock(mutex_);
    // The flag stays set, so waits that begin later also return false at once, until Restart
    // clears it.
    stopped_ = true;
  }
  released_.notify_all();
}

void FaultSwitches::Restart() {
  std::lock_guard lock(mutex_);
  stopped_ = false;
}

// No value takes the notice away, while an empty string still counts as a notice that is set.
void FaultSwitches::SetNotice(std::optional<std::string> notice) {
  std::lock_guard lock(mutex_);
  notice_ = std::move(notice);
}

std::optional<std::string> FaultSwitches::notice() const {
  std::lock_guard lock(mutex_);
  return notice_;
}

void FaultSwitches::SetVersion(std::optional<std::string> version) {
  std::lock_guard lock(mutex_);
  version_ = std::move(version);
}

std::optional<std::string> FaultSwitches::version() const {
  std::lock_guard lock(mutex_);
  return version_;
}

void FaultSwitches::SetForbiddenRegion(bool forbidden) {
  std::lock_guard lock(mutex_);
  forbiddenRegion_ = forbidden;
}

bool FaultSwitches::forbiddenRegion() const {
  std::lock_guard lock(mutex_);
  return forbiddenRegion_;
}

void FaultSwitches::SetEmptyRegionReply(bool empty) {
  std::lock_guard lock(mutex_);
  emptyRegionReply_ = empty;
}

bool FaultSwitches::emptyRegionReply() const {
  std::lock_guard lock(mutex_);
  return emptyRegionReply_;
}

// Ids are added one at a time, and only Clear takes them out again.
void FaultSwitches::Blacklist(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  blacklist_.insert(accountId);
}

bool FaultSwitches::IsBlacklisted(const std::string& accountId) const {
  std::lock_guard lock(mutex_);
  return blacklist_.contains(accountId);
}

namespace {

// kMaxDelayMs: the longest delay a file may ask for (ten minutes).
constexpr std::int64_t kMaxDelayMs = 600000;

// Names match exactly, case included; the caller turns no value into an error.
std::optional<FaultChange> ChangeNamed(const std::string& name) {
  if (name == "remove") return FaultChange::RemoveMember;
  if (name == "isSync1") return FaultChange::IsSyncNumber;
  if (name == "isSyncTrue") return FaultChange::IsSyncTrue;
  if (name == "userPlainJson") return FaultChange::UserPlainJson;
  if (name == "otherId") return FaultChange::OtherId;
  if (name == "emptyUserName") return FaultChange::EmptyUserName;
  return std::nullopt;
}

// UnknownMember: the first member of `object` not in `known`; a misspelt member would otherwise
// be left out and the switch would reach further than the file says.
std::optional<std::string> UnknownMember(const nlohmann::json& object, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : object.items()) {
    if (std::find(known.begin(), known.end(), name) == known.end()) return name;
  }
  return std::nullopt;
}

// FaultFrom: one switch of a faults file; nothing with `error` set when it is not understood.
std::optional<Fault> FaultFrom(const nlohmann::json& item, std::string* error) {
  if (const std::optional<std::string> unknown = UnknownMember(
          item, {"path", "cmd", "times", "delay_ms", "hold", "hangup", "status", "body", "change", "member"})) {
    *error = "unknown member \"" + *unknown + "\" in fault: " + item.dump();
    return std::nullopt;
  }
  // Counts members by presence, not by value, so "hold": false next to "status": 503 is refused as
  // two kinds.
  int kinds = 0;
  for (const char* kind : {"delay_ms", "hold", "hangup", "status", "body", "change"}) kinds += item.contains(kind) ? 1 : 0;
  if (kinds > 1) {
    *error = "a fault takes one of delay_ms, hold, hangup, status, body, change: " + item.dump();
    return std::nullopt;
  }
  if (item.contains("member") && !item.contains("change")) {
    *error = "\"member\" belongs to a \"change\": " + item.dump();
    return std::nullopt;
  }
  // The type test comes first because get throws on a member that is not a number. Both ends are
  // allowed: 0 and 600000 pass, 600001 does not.
  if (item.contains("delay_ms") && !(item["delay_ms"].is_number_integer() && item["delay_ms"].get<std::int64_t>() >= 0 &&
                                     item["delay_ms"].get<std::int64_t>() <= kMaxDelayMs)) {
    *error = "\"delay_ms\" must be a whole number from 0 to " + std::to_string(kMaxDelayMs) + ": " + item.dump();
    return std::nullopt;
  }
  if (item.contains("status") && !(item["status"].is_number_integer() && item["status"].get<std::int64_t>() >= 100 &&
                                   item["status"].get<std::int64_t>() <= 599)) {
    *error = "\"status\" must be an HTTP status (100 to 599): " + item.dump();
    return std::nullopt;
  }
  // A file cannot ask for 0 or a negative count; a fault without end is written by leaving "times"
  // out.
  if (item.contains("times") && !(item["times"].is_number_integer() && item["times"].get<std::int64_t>() >= 1 &&
                                  item["times"].get<std::int64_t>() <= std::numeric_limits<int>::max())) {
    *error = "\"times\" must be a whole number of at least 1: " + item.dump();
    return std::nullopt;
  }
  // Take compares the whole path for equality, so the text must be the full request path and not a
  // prefix.
  const std::string path = item.value("path", "");
  if (path.empty() || path.front() != '/') {
    *error = "a fault needs a \"path\" beginning with \"/\": " + item.dump();
    return std::nullopt;
  }
  std::optional<Fault> fault;
  // A "hold" or "hangup" that is false matches no branch, so fault stays empty and the check below
  // reports it.
  if (item.contains("delay_ms")) fault = Fault::Delay(path, std::chrono::milliseconds(item.value("delay_ms", 0)));
  else if (item.value("hold", false)) fault = Fault::Hold(path);
  else if (item.value("hangup", false)) fault = Fault::HangUp(path);
  else if (item.contains("status")) fault = Fault::Status(path, item.value("status", 500));
  else if (item.contains("body")) fault = Fault::Body(path, item.value("body", ""));
  else if (item.contains("change")) {
    const std::optional<FaultChange> change = ChangeNamed(item.value("change", ""));
    if (!change) {
      *error = "unknown \"change\" in fault: " + item.dump();
      return std::nullopt;
    }
    fault = Fault::Change(path, *change, item.value("member", ""));
  }
  if (!fault) {
    *error = "a fault needs one of delay_ms, hold, hangup, status, body, change: " + item.dump();
    return std::nullopt;
  }
  if (item.contains("cmd")) {
    // A cmd that is not a string is kept as its JSON text, so 5 in the file matches the request
    // cmd "5".
    const nlohmann::json& cmd = item["cmd"];
    *fault = fault->ForCmd(cmd.is_string() ? cmd.get<std::string>() : cmd.dump());
  }
  // The fallback of -1 makes the fault last until Clear.
  return fault->Times(item.value("times", -1));
}

}  // namespace

// Here and in LoadText, error must point to a string, as failures write to it unchecked. The
// reason from LoadText is kept and the file name put before it.
bool FaultSwitches::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "cannot read the faults file [" + file.string() + "]";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!LoadText(text.str(), error)) {
    *error = "the faults file [" + file.string() + "]: " + *error;
    return false;
  }
  return true;
}

bool FaultSwitches::LoadText(std::string_view text, std::string* error) {
  // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
  // and is tested below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *error = "no JSON object";
    return false;
  }
  if (const std::optional<std::string> unknown =
          UnknownMember(root, {"faults", "notice", "version", "forbiddenRegion", "blacklist"})) {
    *error = "unknown member \"" + *unknown + "\"";
    return false;
  }
  // Checked by hand because iterating over a JSON value that is no list would not fail by itself.
  for (const char* list : {"faults", "blacklist"}) {
    if (root.contains(list) && !root[list].is_array()) {
      *error = std::string("\"") + list + "\" must be a list";
      return false;
    }
  }
  // A member of the wrong kind makes the library throw; that is a bad file, never a crash.
  try {
    // Everything is first read into locals. A bad third fault, or a blacklist entry that is no
    // string, therefore leaves the running switches as they were.
    std::vector<Fault> faults;
    for (const nlohmann::json& item : root.value("faults", nlohmann::json::array())) {
      if (!item.is_object()) {
        *error = "a fault must be a JSON object: " + item.dump();
        return false;
      }
      std::optional<Fault> fault = FaultFrom(item, error);
      if (!fault) return false;
      faults.push_back(std::move(*fault));
    }
    const std::optional<std::string> notice =
        root.contains("notice") ? std::optional(root.value("notice", "")) : std::nullopt;
    const std::optional<std::string> version =
        root.contains("version") ? std::optional(root.value("version", "")) : std::nullopt;
    const bool forbidden = root.value("forbiddenRegion", false);
    std::vector<std::string> blacklist;
    for (const nlohmann::json& id : root.value("blacklist", nlohmann::json::array())) blacklist.push_back(id.get<std::string>());
    // From here the text is known to be good. The faults join those already present, since nothing
    // is cleared first, and each call locks on its own, so a request arriving in between may see
    // only part of the file.
    for (Fault& fault : faults) Add(std::move(fault));
    if (notice) SetNotice(notice);
    if (version) SetVersion(version);
    // A file can only turn this on; false or a missing member leaves an earlier true in place.
    if (forbidden) SetForbiddenRegion(true);
    for (const std::string& id : blacklist) Blacklist(id);
  } catch (const nlohmann::json::exception& bad) {
    *error = std::string("a member of the wrong kind: ") + bad.what();
    return false;
  }
  return true;
}

}  // namespace zorv_server
