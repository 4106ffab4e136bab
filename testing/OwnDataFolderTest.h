// OwnDataFolderTest: a game test whose run reads and writes the save store under a persistent-data
// folder of its own, so tests running side by side keep apart. The save's pending writes end before
// the folder goes.
//
// Example:
//   class RecordedRunTest : public engine::testing::OwnDataFolderTest {};
#pragma once

#include "core/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine::testing {

class OwnDataFolderTest : public EngineTest {
 protected:
  OwnDataFolderTest() { Application::SetPersistentDataPath(folder.Path().string()); }
  ~OwnDataFolderTest() override {
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();  // before the folder goes
    Application::Reset();
  }

  TempFolder folder;
};

}  // namespace engine::testing
