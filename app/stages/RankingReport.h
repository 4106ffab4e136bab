// RankingReport: the rankings as a stage of the main job, on a fresh player's home against a game
// server of its own: the home ranking's upload of `score` with the own rank, tier and first three
// rows; the seeded open event's own place and first three; and the dark-mode joins before and
// after one start.
//
// Example:
//   ran = RankingReport::Run(score) && ran;
//   // zorv: home ranking: uploaded 12,345, own rank 98, tier Newbie; top 1 Runner1 98,000, ...
#pragma once

namespace RankingReport {
// Run: false when the home ranking drew no reply.
bool Run(int score);
}  // namespace RankingReport
