// TaskPagesReport: the main job's lines on the task pages at a fresh player's home: the sign-in
// page opened as the home opens it, the player signing in and going through the reveal page
// (the reward, the balance and whether a sign-in is still due), and the first-week reminders the
// reminder service prepared on the simulated device; on a mid-game save, the battle-pass page's
// mission and level claims and the coffee page's blocks.
//
// Example:
//   for (const std::string& line : TaskPagesReport::SignInAndReminders()) std::printf("zorv: %s\n", line.c_str());
#pragma once

#include <string>
#include <vector>

namespace TaskPagesReport {

// SignInAndReminders: "sign-in page: ...", "reminders prepared: ..." (runs frames of the loop).
std::vector<std::string> SignInAndReminders();
// BattlePassAndCoffee: on a save whose battle pass is open, the battle-pass page opened as the
// home opens it: "battle-pass mission: ..." (a mission claimed, the banner's fill: its levels and
// experience), "battle-pass level reward: ..." (a free level reward claimed through the reveal
// page) and "coffee page: ..." (the blocks the coffee page chose). Runs frames of the loop.
std::vector<std::string> BattlePassAndCoffee();

}  // namespace TaskPagesReport
