// WriterStop: the game stopping between two writes of the save. The first `writes` flushes reach
// the disk; every later one stops where a dead process would, before anything is written.
// Restart waits for the writer, lifts the stop and reads the save back from the disk, as the
// next launch would. A sweep over `writes` from 0 until a run ends unstopped tries a stop
// between every pair of writes of an action.
//
// Example:
//   for (int writes = 0;; ++writes) {
//     WriterStop stop(writes);
//     Pay();
//     const bool ended = !stop.stopped();
//     stop.Restart();
//     EXPECT_EQ(Charged(), Delivered()) << "stopped after " << writes << " writes";
//     if (ended) break;
//   }
#pragma once

#include "core/PlayerPrefs.h"

class WriterStop {
 public:
  explicit WriterStop(int writes) : left_(writes) {
    using Quillon::PlayerPrefs;
    (void)PlayerPrefs::WaitForPendingWrites();
    PlayerPrefs::SetFlushInterruptForTesting([this](PlayerPrefs::FlushStep step) {
      // The writer's own steps run on its thread for a write already let through.
      if (step != PlayerPrefs::FlushStep::Serialized) return true;
      if (left_ <= 0) {
        stopped_ = true;
        return false;
      }
      --left_;
      return true;
    });
  }
  ~WriterStop() { Quillon::PlayerPrefs::SetFlushInterruptForTesting(nullptr); }
  WriterStop(const WriterStop&) = delete;
  WriterStop& operator=(const WriterStop&) = delete;

  // stopped: a flush was stopped (the action did not end before the stop).
  bool stopped() const { return stopped_; }

  void Restart() {
    using Quillon::PlayerPrefs;
    (void)PlayerPrefs::WaitForPendingWrites();
    PlayerPrefs::SetFlushInterruptForTesting(nullptr);
    (void)PlayerPrefs::ReloadFromDisk(true);
  }

 private:
  int left_;
  bool stopped_ = false;
};
