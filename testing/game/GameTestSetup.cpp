#include "testing/game/GameTestSetup.h"

#include "core/PlayerPrefs.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"
#include "testing/EndOfTestHook.h"

void SetUpGameForTests() {
  RegisterAllComponents();
  ComposeGameServices();
  // A save written in a test goes to the test's data folder, which goes when the test ends.
  engine::testing::SetEndOfTestHook([] { (void)Quillon::PlayerPrefs::WaitForPendingWrites(); });
}
