// WriteSteps: drives the atomic file write through a failure or a crash at each of its steps.
//
// A step is one of the engine's atomic-write steps (Files::WriteStep): the temporary file's
// open, each of its writes, its sync, the rename and the directory's sync. Tests count the steps
// a save takes, then replay it failing at step n, or in a child process killed with SIGKILL at
// step n, and check what the next start finds on the disk. A write handed to another thread (the
// save store's writer) takes its steps there: `write` must wait for it to finish, and in a forked
// child, which has no copy of that thread, it must write on the calling thread.
//
// Example:
//   const auto steps = engine::testing::WriteSteps([&] { (void)prefs.Save(); });
//   for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
//     ASSERT_TRUE(engine::testing::KillAtWriteStep(n, [&] { (void)prefs.Save(); }));
//     ...  // the old file or the new one, whole
//   }
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/Files.h"

namespace engine::testing {

// WriteSteps: the atomic-write steps `write` goes through, in order.
std::vector<Files::WriteStep> WriteSteps(const std::function<void()>& write);
// LastRename: the index of the last rename among `steps`; from there on a crash leaves the new
// file in place. -1 when there is none.
int LastRename(const std::vector<Files::WriteStep>& steps);
// FailWriteStep: runs `write` with step `n` (from 0) failing as a failing disk would.
void FailWriteStep(int n, const std::function<void()>& write);
// KillAtWriteStep: runs `write` in a child process that is killed with SIGKILL as it reaches
// step `n`; true when the child died that way.
[[nodiscard]] bool KillAtWriteStep(int n, const std::function<void()>& write);

}  // namespace engine::testing
