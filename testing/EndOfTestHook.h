// SetEndOfTestHook: a hook that every EngineTest runs at its end, while the test's data folder
// still exists (a derived fixture's own folders are gone by then). A game test program waits
// there for the save writes still on their way to that folder.
//
// Example:
//   engine::testing::SetEndOfTestHook([] { (void)Quillon::PlayerPrefs::WaitForPendingWrites(); });
#pragma once

#include <functional>

namespace engine::testing {

void SetEndOfTestHook(std::function<void()> hook);

}  // namespace engine::testing
