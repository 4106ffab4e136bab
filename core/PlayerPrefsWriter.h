// Quillon::PlayerPrefsWriter: puts the save store's serialized table on disk off the main thread.
//
// A flush on the main thread only serializes the table; the writer enciphers it (secure file),
// Base64-encodes it, writes it beside the target and renames it over the old file, synced, then
// deletes the other file. One worker takes the writes in the order they were handed over, so the
// file on disk only ever moves forward, and a crash at any moment leaves the old save or the new
// one whole. Every write holds the whole table, so a write handed over while another is on its
// way replaces any write still waiting for its turn: a burst of flushes costs at most two writes.
// A write that fails is logged here; the store sees it through TakeRewrite and writes again.
// Jobs come back to the writer once written or replaced, and TakeJob hands them out again with
// their storage, so that a store flushing the same save again and again allocates nothing.
//
// Example:
//   PlayerPrefsWriter::Job job = PlayerPrefsWriter::Shared().TakeJob();
//   PlayerPrefsText::WriteJsonInto(entries, job.text);
//   job.target.assign(target);
//   PlayerPrefsWriter::Shared().Submit(std::move(job));
//   ...
//   if (!PlayerPrefsWriter::Shared().Wait()) { /* the last write failed (already logged) */ }
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/crypto/Bytes.h"

namespace Quillon {

class PlayerPrefsWriter {
 public:
  struct Job {
    std::string text;                      // the serialized table, plain
    std::optional<engine::Bytes> secureKey;  // set: DES-encipher with it (key and vector) first
    std::string target;                    // the file that receives the save
    std::string other;                     // deleted once the target is in place; empty: none
    std::function<bool(PlayerPrefs::FlushStep)> interrupt;  // tests: stop as a crash would
  };

  // Shared: the one writer of the process. Its destruction at exit finishes what is waiting.
  static PlayerPrefsWriter& Shared();

  PlayerPrefsWriter();
  ~PlayerPrefsWriter();
  PlayerPrefsWriter(const PlayerPrefsWriter&) = delete;
  PlayerPrefsWriter& operator=(const PlayerPrefsWriter&) = delete;

  // Submit: queues `job` behind the write under way, replacing a job that still waits.
  void Submit(Job job);
  // TakeJob: a job to fill for Submit: one written or replaced before, its texts emptied and
  // their storage kept, when there is one; else a new one.
  Job TakeJob();
  // MakeRoom: enough kept jobs for a flush while one is written and another waits, each with the
  // storage of `like` (its files and key) and room for its text and `moreText` characters, so that
  // the flushes of a run allocate nothing.
  void MakeRoom(const Job& like, std::size_t moreText);
  // Wait: blocks until nothing waits or is being written. False when the last write failed.
  [[nodiscard]] bool Wait();
  // TakeRewrite: true once after the last finished write failed or left the other file behind,
  // when nothing newer is queued; the store then counts its table as changed again.
  bool TakeRewrite();
  // Forget: after Wait, drops what TakeRewrite would report (the table is being replaced).
  void Forget();
  // FailedWrites: the writes that failed since the process started, whichever save they were
  // for; a later good write leaves the count as it is (a run's exit code shows every failure).
  static int FailedWrites();
  // SetInlineForTesting: while on, Submit writes on the calling thread before it returns. A
  // forked test child has no worker (threads do not survive fork) and writes this way.
  void SetInlineForTesting(bool on);

  // FileContent: the file text for a serialized table: Base64 of the text, or of the cipher
  // text's Base64 when `secureKey` is set. Empty stays empty. Nothing when the cipher fails.
  static std::optional<std::string> FileContent(std::string_view text, const std::optional<engine::Bytes>& secureKey,
                                                std::string& error);
  // ContentBuffers: what FileContentInto fills (the cipher text, its Base64, the file text),
  // kept by the writer from one write to the next, so that enciphering and encoding a save
  // allocate nothing once the buffers have grown to its size.
  struct ContentBuffers {
    engine::Bytes sealed;
    std::string inner;
    std::string content;
  };
  // FileContentInto: FileContent into `buffers.content`; false (with `error`) when the cipher
  // fails.
  [[nodiscard]] static bool FileContentInto(std::string_view text, const std::optional<engine::Bytes>& secureKey,
                                            ContentBuffers& buffers, std::string& error);

 private:
  enum class Outcome { Written, Failed, OtherLeft };
  // Write: `betweenFrames` on the writer's own thread, whose processor work waits for the
  // frames' window (engine/time/FrameWindow.h).
  static Outcome Write(Job& job, bool betweenFrames);
  void Run();
  // GiveBack: keeps a job's storage for TakeJob; the caller holds mutex_.
  void GiveBack(Job& job);

  // kKeptJobs: one being written, one waiting and one being filled.
  static constexpr std::size_t kKeptJobs = 3;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  std::vector<Job> spare_;
  bool writing_ = false;
  bool stopping_ = false;
  bool inline_ = false;
  Outcome last_ = Outcome::Written;
  std::thread worker_;
};

}  // namespace Quillon
