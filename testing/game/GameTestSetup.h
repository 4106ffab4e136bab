// SetUpGameForTests: the one hook every game test program runs, once, before its first test
// (GameTestMain.cpp is the programs' main). It prepares what the game's start-up prepares and
// every test may rely on: today, every component class registered, so that any test may load
// templates and scene files. What the start-up composes for the whole game belongs here too; what
// one test needs, its fixture sets up.
//
// Example (a game test program needs nothing more):
//   TEST_F(RoadTest, LoadsItsTemplate) {
//     auto road = engine::Resources::LoadTemplate("PrimitiveObjects/road-vvv");   // registered
//   }
#pragma once

void SetUpGameForTests();
