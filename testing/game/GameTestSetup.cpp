#include "testing/game/GameTestSetup.h"

#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

void SetUpGameForTests() {
  RegisterAllComponents();
  ComposeGameServices();
}
