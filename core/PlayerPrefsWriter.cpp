#include "core/PlayerPrefsWriter.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/log/Log.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "engine/time/FrameWindow.h"

namespace Quillon {

namespace {
std::atomic<int> failedWrites{0};
}  // namespace

int PlayerPrefsWriter::FailedWrites() { return failedWrites.load(); }

PlayerPrefsWriter& PlayerPrefsWriter::Shared() {
  static PlayerPrefsWriter writer;
  return writer;
}

PlayerPrefsWriter::PlayerPrefsWriter() {
  // The worker logs its failures, and the writer's destructor lets it finish at exit: the log's
  // own state must be set up before this object so that it is torn down after it.
  engine::LogCapture touch(false);
  // Room for every job that can come back, so giving one back never grows the list.
  spare_.reserve(kKeptJobs + 1);
}

PlayerPrefsWriter::~PlayerPrefsWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PlayerPrefsWriter::Submit(Job job) {
  {
    std::unique_lock lock(mutex_);
    if (inline_) {
      lock.unlock();
      const Outcome outcome = Write(job, false);
      lock.lock();
      last_ = outcome;
      GiveBack(job);
      return;
    }
    if (waiting_) GiveBack(*waiting_);
    waiting_ = std::move(job);
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  changed_.notify_all();
}

PlayerPrefsWriter::Job PlayerPrefsWriter::TakeJob() {
  std::lock_guard lock(mutex_);
  if (spare_.empty()) return {};
  Job job = std::move(spare_.back());
  spare_.pop_back();
  return job;
}

void PlayerPrefsWriter::MakeRoom(const Job& like, std::size_t moreText) {
  std::lock_guard lock(mutex_);
  while (spare_.size() < kKeptJobs) spare_.emplace_back();
  const std::size_t textSize = like.text.size() + moreText;
  for (Job& job : spare_) {
    job.text.reserve(textSize + textSize / 4);
    job.target.assign(like.target);
    job.other.assign(like.other);
    job.secureKey = like.secureKey;
  }
}

void PlayerPrefsWriter::GiveBack(Job& job) {
  // More than the kept jobs only come from a test's bursts; those are let go.
  if (spare_.size() == spare_.capacity()) return;
  job.text.clear();
  job.interrupt = nullptr;
  spare_.push_back(std::move(job));
}

bool PlayerPrefsWriter::Wait() {
  // The writer takes its turns while the main thread waits for it, inside a frame too.
  engine::FrameWindow::Open();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
  return last_ != Outcome::Failed;
}

bool PlayerPrefsWriter::TakeRewrite() {
  std::lock_guard lock(mutex_);
  if (waiting_ || writing_ || last_ == Outcome::Written) return false;
  last_ = Outcome::Written;
  return true;
}

void PlayerPrefsWriter::Forget() {
  std::lock_guard lock(mutex_);
  last_ = Outcome::Written;
}

void PlayerPrefsWriter::SetInlineForTesting(bool on) {
  std::lock_guard lock(mutex_);
  inline_ = on;
}

void PlayerPrefsWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A job that waits is written even when stopping: it is the newest save.
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    Job job = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    const Outcome outcome = Write(job, true);
    lock.lock();
    last_ = outcome;
    writing_ = false;
    GiveBack(job);
    changed_.notify_all();
  }
}

std::optional<std::string> PlayerPrefsWriter::FileContent(std::string_view text,
                                                          const std::optional<engine::Bytes>& secureKey,
                                                          std::string& error) {
  ContentBuffers buffers;
  if (!FileContentInto(text, secureKey, buffers, error)) return std::nullopt;
  return std::move(buffers.content);
}

namespace {

// GrowFor: `buffer` takes `size` and a quarter more, so that a save growing a little from flush
// to flush is enciphered and encoded into one storage; and no less than a young save grows to in
// its first runs, which add many keys to a short table.
template <class Buffer>
void GrowFor(Buffer& buffer, std::size_t size) {
  constexpr std::size_t kLeastRoom = 64 * 1024;
  if (buffer.capacity() < size) buffer.reserve(std::max(size + size / 4, kLeastRoom));
}

}  // namespace

bool PlayerPrefsWriter::FileContentInto(std::string_view text, const std::optional<engine::Bytes>& secureKey,
                                        ContentBuffers& buffers, std::string& error) {
  using engine::Base64;
  // The empty table stays the empty text.
  if (!secureKey || text.empty()) {
    GrowFor(buffers.content, Base64::EncodedSize(text.size()));
    Base64::EncodeTo(engine::AsBytes(text), buffers.content);
    return true;
  }
  // DES pads to the next whole block.
  const std::size_t sealedSize = text.size() / 8 * 8 + 8;
  GrowFor(buffers.sealed, sealedSize);
  GrowFor(buffers.inner, Base64::EncodedSize(sealedSize));
  GrowFor(buffers.content, Base64::EncodedSize(Base64::EncodedSize(sealedSize)));
  if (!engine::Cipher::EncryptDesCbcInto(*secureKey, *secureKey, engine::AsBytes(text), buffers.sealed, error)) return false;
  Base64::EncodeTo(engine::ByteView(buffers.sealed), buffers.inner);
  Base64::EncodeTo(engine::AsBytes(buffers.inner), buffers.content);
  return true;
}

namespace {

// TargetFor: the checked file `name`, kept with its names and read buffers from one write to the
// next (a run flushes the same two files again and again). Per thread: the worker writes, and a
// test's inline write runs on its own thread. A few files are kept; a process writing more (a
// test going through data folders) makes the oldest again when it comes back.
engine::CheckedFile::Target& TargetFor(const std::string& name) {
  constexpr std::size_t kKept = 4;
  thread_local std::vector<std::unique_ptr<engine::CheckedFile::Target>> kept;
  for (const auto& target : kept) {
    if (target->file().native() == name) return *target;
  }
  if (kept.size() == kKept) kept.erase(kept.begin());
  return *kept.emplace_back(std::make_unique<engine::CheckedFile::Target>(name));
}

}  // namespace

PlayerPrefsWriter::Outcome PlayerPrefsWriter::Write(Job& job, bool betweenFrames) {
  auto fail = [](const std::string& why) {
    engine::Log::Error("PlayerPrefs: the save was not written: " + why);
    ++failedWrites;
    return Outcome::Failed;
  };
  std::string error;
  // Per thread, as the targets are.
  thread_local ContentBuffers buffers;
  // Enciphering and encoding are the write's processor work: on one core they take a turn
  // between frames; the synced replace after them mostly waits on the disk.
  if (betweenFrames) engine::FrameWindow::AwaitTurn();
  const bool encoded = FileContentInto(job.text, job.secureKey, buffers, error);
  if (betweenFrames) engine::FrameWindow::TurnDone();
  if (!encoded) return fail(error);
  engine::CheckedFile::Target& target = TargetFor(job.target);
  if (!engine::CheckedFile::Write(target, buffers.content, &error)) return fail("\"" + job.target + "\": " + error);
  if (job.interrupt && !job.interrupt(PlayerPrefs::FlushStep::TargetReplaced)) return Outcome::Written;
  if (job.other.empty()) return Outcome::Written;
  // The other form's files go once this one has a previous generation of its own; until then
  // the other's last content stays as its previous generation, the last good copy to fall back to.
  const bool replaced = engine::CheckedFile::HasPrevious(target);
  const engine::CheckedFile::Target& other = TargetFor(job.other);
  if (!(replaced ? engine::CheckedFile::Delete(other, &error) : engine::CheckedFile::Retire(other, &error))) {
    // The new save is in place; the stale one only matters if it is the secure file, which a
    // load prefers, and then the next flush tries again.
    engine::Log::Warning("PlayerPrefs: could not delete \"" + job.other + "\": " + error);
    return Outcome::OtherLeft;
  }
  return Outcome::Written;
}

}  // namespace Quillon
