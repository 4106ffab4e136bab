// UseSaveIn: a test's own save store, in files of its temporary folder ("prefs", "prefs-secure"),
// started empty or read back from those files. For game tests only (the store is the game's).
//
// Example (in a fixture's constructor):
//   engine::testing::UseSaveIn(folder);
#pragma once

#include "core/PlayerPrefs.h"
#include "testing/TempFolder.h"

namespace engine::testing {

inline void UseSaveIn(const TempFolder& folder) {
  using Quillon::PlayerPrefs;
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "prefs").string(), (folder.Path() / "prefs-secure").string()});
  (void)PlayerPrefs::ReloadFromDisk(true);
}

}  // namespace engine::testing
