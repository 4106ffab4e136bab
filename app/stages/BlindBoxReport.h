// BlindBoxReport: the blind-box stage of the main job, on a save of its own at a fixed server
// moment after guide 10200: the window opened as the home opens it, a big and a small push with
// their grades, three boxes of one grade opened, one offer exchanged, a free and a paid refresh,
// a coin pack bought in the simulated store and the coin advert taken. Each step prints one line
// of grades, boxes held, coin, points and offers; the player's own save is set aside meanwhile.
//
// Example:
//   ran = ReportBlindBoxShop() && ran;
#pragma once

// ReportBlindBoxShop: false when a step failed or the stage's save could not be set aside or put back.
bool ReportBlindBoxShop();
