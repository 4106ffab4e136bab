// EventRunReport: an event run as a stage of the main job, on the mid-game save kept in the
// resources ("saves/MidGame.prefs", a role of level 5 with the live events open), against a game
// server of its own: the seeded events with their status and whether the player may join them,
// the recorded input played as a run of the open event 1001 (started as its detail page starts
// one), then the milestone progress the run made, the result the result page uploaded as the
// server keeps it, and the player's own rank read back from the event's ranking.
//
// The caller has the store and the game server in place (a scratch data directory, the server's
// addresses); LoadMidGameSave puts the kept save into the store.
//
// Example:
//   if (EventRunReport::LoadMidGameSave()) ran = EventRunReport::Run(recording) && ran;
//   // zorv: mid-game events: 1001 open, joinable; 2001 to open; 3001 closed; ...
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace EventRunReport {

inline constexpr std::string_view kMidGameSave = "saves/MidGame.prefs";
inline constexpr int kEvent = 1001;

// LoadMidGameSave: the store holds the kept mid-game save, the services made afresh over it;
// false (logged) when the file is missing or does not read.
bool LoadMidGameSave();
// Run: false when the event list, the run, its upload or the ranking did not come.
bool Run(const std::filesystem::path& recording);

}  // namespace EventRunReport
