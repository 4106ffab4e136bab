#include "testing/game/GameTestSetup.h"

#include "startup/ComponentRegistration.h"

void SetUpGameForTests() { RegisterAllComponents(); }
