// The main of every game test program: the game's test setup, then every test.
#include <gtest/gtest.h>

#include "testing/game/GameTestSetup.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  SetUpGameForTests();
  return RUN_ALL_TESTS();
}
