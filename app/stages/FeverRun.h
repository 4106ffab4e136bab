// FeverRun: the main job's fever stage. A run on the first level map whose energy bar is full
// from its start: the fever button starts a fever (as the player's tap would), and a simple pilot
// swipes at the fever's monsters (towards one in the lane beside her, up at one in hers) until the
// fever has ended, she is back in her lane and the settlement has added the fever score.
// Deterministic: a fresh world, the run's seed, and a pilot that reads only the scene.
//
// Example:
//   if (std::optional<FeverRunSummary> fever = FeverRun::Play()) std::puts(FeverRun::Describe(*fever).c_str());
#pragma once

#include <functional>
#include <optional>
#include <string>

struct FeverRunSummary {
  int entries = 0;
  float feverDistance = 0.0f;
  int feverHits = 0;
  int feverScore = 0;
  int scoreBefore = 0;
  int scoreAfter = 0;
  // ended: within the stage's time the fever ended and its display closed (the run's count of
  // ended fevers rose).
  bool ended = false;
  bool endedHalfWay = false;
  bool backInLane = false;
  float seconds = 0.0f;

  bool operator==(const FeverRunSummary&) const = default;
};

class Player;

class FeverRun {
 public:
  // Play: the stage; none, logged, when the run scene holds no heroine or no fever ran.
  // `afterTap`, when given, is called once the fever has started, before its first frame.
  static std::optional<FeverRunSummary> Play(const std::function<void()>& afterTap = {});
  // PlayInRun: one more fever of the same kind in the run under way (its bar filled anew).
  static std::optional<FeverRunSummary> PlayInRun(const std::function<void()>& afterTap = {});
  static std::string Describe(const FeverRunSummary& summary);
  // FillBar: the heroine's energy bar full, which shows the fever button.
  static void FillBar(Player& heroine);
  // TapFeverButton: the tap that starts the fever; it also gives her clock back, which the end of
  // a first fever stops for the fever guide.
  static void TapFeverButton(Player& heroine);
  // TapFullBar: FillBar, then TapFeverButton.
  static void TapFullBar(Player& heroine) {
    FillBar(heroine);
    TapFeverButton(heroine);
  }
};
