// RecordedRun: a run of the run scene ("SC_Game") on the first level map, steered by an input
// recording, and what the heroine made of it.
//
// The run is reproducible: it starts in a fresh world by default (engine::World::Reset: clock, object ids
// and scenes start over), the random streams are seeded, the frame time is fixed, and the
// recording starts once the start sequence is over, so the same recording gives the same run
// every time, whatever ran before it in the process, whatever the save store holds and whoever
// else subscribes to notifications. The summary of the checked-in recording is checked in beside
// it (input/FirstLevel.expected, as `Describe` writes it), and a test compares the two.
//
// `Record` makes such a recording: a simple pilot steers round the obstacles that kill or hurt
// her (into a free lane, else over a low one), meets a monster in her own lane with (in turn) a
// jump at it, a jump over it and a tread, or a jump and a dive, swipes towards the monsters in
// the lanes beside her, moves towards the monsters further on, taps the battle HUD's fever button
// once it shows and otherwise jumps and rolls now and then (it changes no lane just before a side
// road); the engine's input recorder writes the touches it injects. The first recording was made
// by an earlier pilot, which met a monster in her lane with a jump or a roll; its touches replay
// as they were.
//
// The tally counts lane changes, jumps, rolls, strikes (blows that hit) and kills from the
// heroine's notifications, the new speeds the level's speed gates gave her, the save points and
// the levels they lifted, the blood she lost and her revives; the score is the run state's,
// which the battle HUD commits as each gain's pop-up lands in its score label. The revive dialog
// of the run takes the first revive offered (paid) and refuses the next, so a run that dies
// twice ends at its result page, where the settlement pays the run's loot out with multiplier
// 1; the replay stops there.
//
// Example:
//   std::optional<RecordedRunSummary> run = RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input");
//   if (run) std::printf("zorv: %s\n", RecordedRun::Describe(*run).c_str());
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct RecordedRunSummary {
  int frames = 0;
  float distance = 0.0f;
  int laneChanges = 0;
  int jumps = 0;
  int rolls = 0;
  int strikes = 0;
  int kills = 0;
  // speedChanges: how often a level speed gate gave her a new speed.
  int speedChanges = 0;
  // hazards: the level's hazards that hit her (spikes, grazed obstacles, hurt volumes), and the
  // blood they took (a shield or a hit in the grace time takes none).
  int hazards = 0;
  int bloodLostToHazards = 0;
  // levelsPassed, savePoints: the levels the save points lifted her past, and the save points.
  int levelsPassed = 0;
  int savePoints = 0;
  // bloodLost: all the blood she lost (hazards, monsters, deaths); revives: revives taken.
  int bloodLost = 0;
  int revives = 0;
  int score = 0;
  // payout: the coins the run's settlement paid into the purse.
  int payout = 0;
  // Kills by the attack that made them (a dive counts as a roll), super jumps taken and
  // automatic turns, from the run state's own record.
  int laneStrikeKills = 0;
  int jumpKills = 0;
  int treadKills = 0;
  int rollKills = 0;
  int impactKills = 0;
  int superJumps = 0;
  int automaticTurns = 0;
  // fevers: the fevers she entered.
  int fevers = 0;
  bool alive = false;
  // reachedResult: the run ended at its result page.
  bool reachedResult = false;
  // The result page as the player left it: the score it counted up, the experience it gave the
  // role and the role's level after it, what the settlement paid out (coins, diamonds, event
  // coins) and whether the page's buttons were up (the page's show was over).
  int resultScore = 0;
  int experience = 0;
  int roleLevel = 0;
  int paidDiamonds = 0;
  int paidEventCoins = 0;
  // settlementCoins: the coins the settlement dialog showed as the player continued (the coin
  // row, its bonus, twice with its doubling mark).
  int settlementCoins = 0;
  bool resultButtons = false;

  bool operator==(const RecordedRunSummary&) const = default;
};

// RunStart: what a run finds. A fresh world is what the main job and most tests play in; the
// same world is a player's next run in one session: the run scene is loaded again and the run's
// streams are seeded again, but the engine's world (clock, object ids, whatever lives in the
// process) goes on from the run before, so nothing of that run may change the next one.
enum class RunStart { kFreshWorld, kSameWorld };

// RecordedLevel: the level map a recording is played on: the first level map, or the attack
// level ("level_map_attacks"), laid out for the attacks the first one seldom offers: big energy
// pickups in every lane that fill the bar for a fever, lone monsters in the middle lane to jump
// at, tread on and dive into (the first of them before any checkpoint, where a monster has one
// blood), a springboard whose landing's impact kills the monsters below it, and walls across the
// road at its end.
// The attack level's player has the fever open (its function and its guide done, as a player
// who has had a fever); the save's entries for them are put back when the run ends.
struct RecordedLevel {
  std::string_view levelMap = "level_map";
  // name: how the summary line names the level.
  std::string_view name = "the first level map";
  bool feverOpen = false;
  static RecordedLevel First() { return {}; }
  static RecordedLevel Attacks() { return {"level_map_attacks", "the attack level", true}; }
};

class RecordedRun {
 public:
  static constexpr unsigned kSeed = 20240611;
  // kStartFrames: the most frames the run scene's preloading may take; kFramesAfterPreload: the
  // frames of the start sequence from the preload's end (the heroine sets off) to the recording.
  static constexpr int kStartFrames = 5 * 60;
  static constexpr int kFramesAfterPreload = 290;

  // Play: the run driven by the recording in `file` and then by herself, until its result page
  // (no longer than ten minutes), in
  // a fresh world (whatever the world held is ended first) or, with RunStart::kSameWorld, as the
  // next run in the world as it is; none, logged, when the file does not replay or the scene
  // holds no heroine. `beforeReplay`,
  // when given, is called once the start sequence is over, just before the replay starts.
  static std::optional<RecordedRunSummary> Play(const std::filesystem::path& file,
                                                const std::function<void()>& beforeReplay = {},
                                                RunStart start = RunStart::kFreshWorld,
                                                RecordedLevel level = RecordedLevel::First());
  // Begin: the run scene loaded and its start sequence run, ready for a replay or a pilot (the
  // first part of Play, for a caller that steps the frames itself, such as a benchmark); false,
  // logged, when the scene holds no heroine on a road.
  static bool Begin(RunStart start = RunStart::kFreshWorld);
  // End: the game's own seams put back in place of the replay's that Begin put in (its results
  // keep no records and open no chest page), for a caller of Begin that is done with the run.
  static void End();
  // Record: `seconds` of the run steered by the pilot, recorded into `file`, in a fresh world.
  static std::optional<RecordedRunSummary> Record(const std::filesystem::path& file, float seconds,
                                                  RecordedLevel level = RecordedLevel::First());
  // Steer: the run steered live (the windowed game): `beforeFrame` runs before each frame and
  // ends the run by returning false, `afterFrame` runs after each; the input is recorded into
  // `recordInto` when one is given, so that Play replays the run frame for frame (on a screen of
  // the same size and density).
  static std::optional<RecordedRunSummary> Steer(const std::function<bool()>& beforeFrame,
                                                 const std::function<void()>& afterFrame,
                                                 const std::filesystem::path& recordInto = {},
                                                 RecordedLevel level = RecordedLevel::First());
  // ThroughTheResultPage: after a run's end, the settlement continued once its items stand (its
  // coins into `settlementCoins` when given), the unlock screen and a level-up's multiplier
  // confirmed, until the result page's buttons show; whether they did. Each tap lands at the next
  // frame's start, as a player's does.
  static bool ThroughTheResultPage(int* settlementCoins = nullptr);
  // afterPreload: when set, called in every run as the run scene's preload has ended, before
  // the start sequence's frames (a benchmark counts the frames from there on).
  inline static std::function<void()> afterPreload;
  // afterWorldReset: when set, called in every fresh-world run right after the world's reset,
  // before the run scene loads: what lives in the world (the event service's records, say) is
  // put back there for the run.
  inline static std::function<void()> afterWorldReset;
  // Describe: every figure of the summary on one line, as the main job prints it;
  // DescribeResult: the result page's figures.
  static std::string Describe(const RecordedRunSummary& summary, RecordedLevel level = RecordedLevel::First());
  static std::string DescribeResult(const RecordedRunSummary& summary);
};
