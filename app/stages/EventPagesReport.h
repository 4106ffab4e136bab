// EventPagesReport: the event pages as a stage of the main job, on a fresh player's home against
// a game server of its own: the event list by list and group, the first joinable event's detail
// (countdown in whole hours, bands, milestones, bonus total, joins and tickets), and the run its
// start hands to the run starter.
//
// Example:
//   ran = EventPagesReport::Run() && ran;
//   // zorv: event list: today 1001 (group 1), 2001 (group 2); yesterday 3001 (group 3)
#pragma once

namespace EventPagesReport {
// Run: false when the home scene has no event list or the list drew nothing.
bool Run();
}  // namespace EventPagesReport
