// StopSweep: an action of the game stopped between every pair of its writes of the save. For
// writes = 0, 1, 2, ... `prepare` sets the scene (the sweep then flushes it, so it is what the
// disk holds before the action), `act` runs with the writer stopped after that many writes, the
// save is read back from the disk as the next launch would, and `check` looks at what it kept.
// The sweep ends with the first run the stop did not reach; an action still writing after
// `most` writes fails the test.
//
// A fixture whose services or pages keep what they read sets `forget`: it drops what a new
// process would not have (open pages, services' memory) after the save is read back, before
// `check`, and again before each `prepare`. With `fromSave` (a `GetSerializedOutput` text)
// each run starts from that save, so a purchase the last run made is not owned in the next.
// Where what is kept depends on where the stop came, `checkAfter` takes the place of `check` and
// is told the stop's count.
//
// Example:
//   engine::testing::StopAfterEveryWrite({
//       .prepare = [&] { SetCoins(500); },
//       .act = [&] { panel->Buy(); Step(); },
//       .check = [&] { EXPECT_EQ(Coins() < 500, Owned()); },
//   });
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/PlayerPrefs.h"
#include "testing/WriterStop.h"

namespace engine::testing {

struct StopSweep {
  std::function<void()> prepare = {};
  std::function<void()> act = {};
  std::function<void()> check = {};
  std::function<void(int writes)> checkAfter = {};
  std::function<void()> forget = {};
  std::optional<std::string> fromSave = {};
  int most = 40;
};

inline void StopAfterEveryWrite(const StopSweep& sweep) {
  using Quillon::PlayerPrefs;
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE("stopped after " + std::to_string(writes) + " writes");
    ASSERT_LT(writes, sweep.most) << "the action never ended";
    if (sweep.forget) sweep.forget();
    if (sweep.fromSave) {
      ASSERT_TRUE(PlayerPrefs::SetSerializedInput(*sweep.fromSave));
    }
    if (sweep.prepare) sweep.prepare();
    ASSERT_TRUE(PlayerPrefs::Flush());
    bool ended = false;
    {
      WriterStop stop(writes);
      sweep.act();
      ended = !stop.stopped();
      stop.Restart();
    }
    if (sweep.forget) sweep.forget();
    if (sweep.check) sweep.check();
    if (sweep.checkAfter) sweep.checkAfter(writes);
    if (ended) return;
  }
}

}  // namespace engine::testing
