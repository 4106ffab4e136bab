/*
 * Plays one whole fever in a fresh run world at a fixed frame step and measures it. Play fills the
 * energy bar, posts the start notification, steps the engine loop until the fever's score is
 * settled and returns the figures, which Describe turns into one line of text. The result is empty
 * when the run cannot begin, when the heroine or a needed component is absent, or when the fever
 * does not start.
 */
#include "pickups/fever/FeverRun.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/RecordedRun.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The fever guide: a returning player has had it, so the run does not wait for it.
constexpr int kFeverGuide = 8;
// 5400 steps, or 90 seconds of game time, bound the loop if the fever never settles.
constexpr int kMostFrames = 90 * 60;

}  // namespace

std::optional<FeverRunSummary> FeverRun::Play() {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  if (!RecordedRun::Begin(RunStart::kFreshWorld)) return std::nullopt;
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  FeverModeManager* fever = heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
  if (run == nullptr || fever == nullptr) {
    engine::Log::Error("==== the fever stage's run scene holds no heroine with a run state ====");
    return std::nullopt;
  }
  // The full bar shows the fever button; its tap starts the fever.
  run->SetEnergy(static_cast<int>(run->maxEnergy));
  heroine->SetisEnegyMax(true);
  FeverRunSummary summary;
  summary.scoreBefore = run->GetCurrentRoundScore();
  // No frame is stepped between this post and the check below, so the fever has to start while the
  // notification is being delivered.
  NotificationCenter::Post(heroine, ZorVNotificationConstant::STARTEFEVER);
  if (!fever->isInFever) {
    engine::Log::Error("==== the fever stage's fever did not start ====");
    return std::nullopt;
  }
  summary.entries = 1;
  const BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get();
  const int lane = lanes != nullptr ? lanes->GetNowRoadIndex() : 0;
  int frames = 0;
  // Done when the exit has finished and the settlement has added the score (or there was none).
  auto settled = [&] {
    // A fever that scored 0 gets nothing added, so waiting for the run score to change would last
    // until the frame limit.
    return FeverModeManager::isCanNextFever && FeverModeManager::SharedCount() >= 1 &&
           (summary.feverScore == 0 || run->GetCurrentRoundScore() != summary.scoreBefore);
  };
  for (; frames < kMostFrames && heroine->alive && !settled(); ++frames) {
    // Both values are read before the step, so the distance covered in the step that ends the
    // fever still counts.
    const float before = heroine->totalDist;
    const bool wasFever = heroine->isFever;
    engine::Loop::Step(kFrameSeconds);
    if (wasFever) summary.feverDistance += heroine->totalDist - before;
    // The last value seen in fever is kept, whatever the counter holds after the settlement.
    if (heroine->isFever) summary.feverScore = run->GetCurrentFeverScore();
  }
  // Hits are counted as blood lost: a maximum of 10 with 7 left gives 3.
  summary.feverHits = fever->feverMaxBlood - fever->feverBlood;
  summary.endedHalfWay = fever->isEndinHalfWay;
  summary.scoreAfter = run->GetCurrentRoundScore();
  summary.backInLane = heroine->roadFollower.Get() == heroine->underRoadFollower.Get() && !heroine->isFever &&
                       lanes != nullptr && lanes->GetNowRoadIndex() == lane;
  // Simulated time, not clock time: 1800 frames give 30 seconds.
  summary.seconds = static_cast<float>(frames) * kFrameSeconds;
  return summary;
}

std::string FeverRun::Describe(const FeverRunSummary& summary) {
  char line[320];
  std::snprintf(line, sizeof line,
                "%d fever entries, %.0f units on the fever road, %d fever hits, fever score %d, run score %d -> %d "
                "(%s, %s, %.1f s)",
                summary.entries, static_cast<double>(summary.feverDistance), summary.feverHits, summary.feverScore,
                summary.scoreBefore, summary.scoreAfter, summary.endedHalfWay ? "ended half-way" : "ended at its end",
                summary.backInLane ? "back in her lane" : "not back on her road", static_cast<double>(summary.seconds));
  return line;
}
