// RecordedRun: a run of the run scene ("SC_Game") on the first level map, steered by an input
// recording, and what the heroine made of it.
//
// The run is reproducible: the shared random generator is seeded, the frame time is fixed, and
// the recording starts once the start sequence is over, so the same recording gives the same
// run every time. `Record` makes such a recording: a simple pilot swipes towards the monsters in
// the lanes beside her and otherwise jumps, rolls and changes lanes now and then; the engine's
// input recorder writes the touches it injects.
//
// The tally counts lane changes, jumps, rolls, strikes (blows that hit) and kills from the
// heroine's notifications, and keeps the score as the battle score view would with the HUD
// hidden: each kill's gain is added to the run's score at once outside a fever.
//
// Example:
//   std::optional<RecordedRunSummary> run = RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input");
//   if (run) std::printf("%d kills, score %d\n", run->kills, run->score);
#pragma once

#include <filesystem>
#include <optional>

struct RecordedRunSummary {
  int frames = 0;
  float distance = 0.0f;
  int laneChanges = 0;
  int jumps = 0;
  int rolls = 0;
  int strikes = 0;
  int kills = 0;
  int score = 0;
  bool alive = false;

  bool operator==(const RecordedRunSummary&) const = default;
};

class RecordedRun {
 public:
  static constexpr unsigned kSeed = 20240611;
  // kStartFrames: the run scene's preloading and start sequence, before the recording starts.
  static constexpr int kStartFrames = 5 * 60;

  // Play: the run driven by the recording in `file`, until one second after its last frame;
  // none, logged, when the file does not replay or the scene holds no heroine.
  static std::optional<RecordedRunSummary> Play(const std::filesystem::path& file);
  // Record: `seconds` of the run steered by the pilot, recorded into `file`.
  static std::optional<RecordedRunSummary> Record(const std::filesystem::path& file, float seconds);
};
