// FaultSwitches: what tests (or `zorv-server --faults FILE`) make the local game server do wrong.
//
// A fault applies to one path, or to one path and one `cmd`, for the next n requests or for all
// of them, and either delays, holds (until Release), hangs up, answers with an HTTP status,
// answers with a body of its own, or changes the reply it would have sent: a member removed,
// `isSync` sent as 1 or true, `user` sent as plain JSON, another id, an empty `user_name`.
// Besides those, the switches hold the notice, the version text, a forbidden region and the
// black-listed accounts. Thread-safe: tests set them while server threads read them.
//
// Example:
//   server.Faults().Add(Fault::Status("/Zorv/gateSv", 503).ForCmd("2").Times(1));
//   server.Faults().Add(Fault::Change("/Zorv/gateSv", FaultChange::IsSyncNumber).ForCmd("2"));
//   server.Faults().SetNotice("2026-01-01 08:00:00");
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorv_server {

enum class FaultKind { Delay, Hold, HangUp, Status, Body, Change };
enum class FaultChange { RemoveMember, IsSyncNumber, IsSyncTrue, UserPlainJson, OtherId, EmptyUserName };

struct Fault {
  std::string path;
  std::optional<std::string> cmd;
  // times: how many of the next matching requests it hits; -1 for all of them.
  int times = -1;
  FaultKind kind = FaultKind::Delay;
  std::chrono::milliseconds delay{0};
  int status = 0;
  std::string body;
  FaultChange change = FaultChange::RemoveMember;
  std::string member;

  static Fault Delay(std::string path, std::chrono::milliseconds wait);
  static Fault Hold(std::string path);
  static Fault HangUp(std::string path);
  static Fault Status(std::string path, int status);
  static Fault Body(std::string path, std::string body);
  static Fault Change(std::string path, FaultChange change, std::string member = {});
  Fault ForCmd(std::string value) const;
  Fault Times(int n) const;
};

class FaultSwitches {
 public:
  void Add(Fault fault);
  void Clear();
  // Take: the faults that hit this request, in the order they were added; each one's count goes down.
  std::vector<Fault> Take(const std::string& path, const std::string& cmd);

  // WaitWhileHeld: blocks a held request until Release or Stop; false when stopped.
  bool WaitWhileHeld();
  // WaitFor: a delay that ends early at Stop; false when stopped.
  bool WaitFor(std::chrono::milliseconds wait);
  void Release();
  void Stop();
  void Restart();

  void SetNotice(std::optional<std::string> notice);
  std::optional<std::string> notice() const;
  void SetVersion(std::optional<std::string> version);
  std::optional<std::string> version() const;
  void SetForbiddenRegion(bool forbidden);
  bool forbiddenRegion() const;
  void SetEmptyRegionReply(bool empty);
  bool emptyRegionReply() const;
  void Blacklist(const std::string& accountId);
  bool IsBlacklisted(const std::string& accountId) const;

  // LoadFile: adds the switches of a JSON file (see PROTOCOL.md); false with `error` set when
  // the file cannot be read or a switch is not understood (nothing is added then).
  // A member the format does not name, two kinds in one switch, or a number out of its range
  // make a switch not understood.
  bool LoadFile(const std::filesystem::path& file, std::string* error);
  // LoadText: the same for the file's text.
  bool LoadText(std::string_view text, std::string* error);

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::uint64_t releases_ = 0;
  bool stopped_ = false;
  std::vector<Fault> faults_;
  std::optional<std::string> notice_;
  std::optional<std::string> version_;
  bool forbiddenRegion_ = false;
  bool emptyRegionReply_ = false;
  std::set<std::string> blacklist_;
};

}  // namespace zorv_server
