// SetUpGameForTests: the one hook every game test program runs, once, before its first test
// (GameTestMain.cpp is the programs' main). It prepares what the game's start-up prepares and
// every test may rely on: every component class registered, so that any test may load templates
// and scene files, and the game's services composed (ComposeGameServices), so that the service
// locators and the core seams answer with the game's own classes. What one test needs, its
// fixture sets up (a fixture that swaps a seam or the creators puts back what it found).
//
// Example (a game test program needs nothing more):
//   TEST_F(RoadTest, LoadsItsTemplate) {
//     auto road = engine::Resources::LoadTemplate("PrimitiveObjects/road-vvv");   // registered
//   }
#pragma once

void SetUpGameForTests();
