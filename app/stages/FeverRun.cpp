#include "app/stages/FeverRun.h"

#include <cmath>
#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "monsters/Monster.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/PilotThumb.h"
#include "app/stages/RecordedRun.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The fever guide: a returning player has had it, so the run does not wait for it.
constexpr int kFeverGuide = 8;
constexpr int kMostFrames = 90 * 60;

// FeverPilot: the player's thumb in the fever. While she has control it strikes the nearest live
// monster ahead within her strike reach: a swipe towards it when it stands in the lane beside
// hers, an upward swipe (the jump blow) when it stands in hers. A swipe is a touch down one frame
// and up the next, as the swipe detector reads it; after it the thumb rests a few frames, and the
// fever's own input queue keeps what comes during a blow. Deterministic: it reads only the scene.
class FeverPilot {
 public:
  explicit FeverPilot(Player* heroine) : heroine_(heroine) {}

  void BeforeFrame(int frame) {
    if (thumb_.Release() || thumb_.Resting(frame) || !heroine_ || !heroine_->isFever || !heroine_->isControl) return;
    const engine::Transform* her = heroine_->transform();
    float nearest = kReach;
    int side = 2;
    for (const Monster* monster : engine::Object::FindObjectsOfType<Monster>()) {
      const engine::Transform* model = monster->modelContainer();
      if (monster->isDie || model == nullptr) continue;
      const engine::Vector3 at = her->InverseTransformPoint(model->position());
      const int lane = static_cast<int>(std::lround(at.x / 3.0f));
      if (at.z < kNearest || at.z >= nearest || lane < -1 || lane > 1) continue;
      nearest = at.z;
      side = lane;
    }
    if (side == 2) return;
    thumb_.Swipe(frame, side == 0 ? engine::Vector2{0.0f, 300.0f} : engine::Vector2{300.0f * static_cast<float>(side), 0.0f});
  }

 private:
  // Units ahead between which a monster is struck: nearer it has already reached her, farther it
  // is beyond the fever's strike ray.
  static constexpr float kNearest = 1.0f;
  static constexpr float kReach = 14.0f;
  static constexpr int kRestFrames = 12;

  engine::Ref<Player> heroine_;
  PilotThumb thumb_{kRestFrames};
};

}  // namespace

std::optional<FeverRunSummary> FeverRun::Play(const std::function<void()>& afterTap) {
  // The run's first level-task draw opens the tasks function (and fever with it): opened here,
  // every play in a process starts with the functions the first one's draw would leave open.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s009");
  if (!RecordedRun::Begin(RunStart::kFreshWorld)) {
    RecordedRun::End();
    return std::nullopt;
  }
  // Marked once the fresh world has started (which forgets the guides' stored state), so the
  // fever's end does not stop her for its guide.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  std::optional<FeverRunSummary> summary = PlayInRun(afterTap);
  // What runs after the fever meets the game's own seams, not the replay's.
  RecordedRun::End();
  return summary;
}

std::optional<FeverRunSummary> FeverRun::PlayInRun(const std::function<void()>& afterTap) {
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  FeverModeManager* fever = heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
  if (run == nullptr || fever == nullptr) {
    engine::Log::Error("==== the fever stage's run scene holds no heroine with a run state ====");
    return std::nullopt;
  }
  FillBar(*heroine);
  FeverRunSummary summary;
  summary.scoreBefore = run->GetCurrentRoundScore();
  const int endedBefore = FeverModeManager::SharedCount();
  TapFeverButton(*heroine);
  if (!fever->isInFever) {
    engine::Log::Error("==== the fever stage's fever did not start ====");
    return std::nullopt;
  }
  summary.entries = 1;
  if (afterTap) afterTap();
  const BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get();
  const int lane = lanes != nullptr ? lanes->GetNowRoadIndex() : 0;
  int frames = 0;
  // Done when the exit has finished and the settlement has added the score (or there was none).
  auto settled = [&] {
    return FeverModeManager::isCanNextFever && FeverModeManager::SharedCount() > endedBefore &&
           (summary.feverScore == 0 || run->GetCurrentRoundScore() != summary.scoreBefore);
  };
  FeverPilot pilot(heroine);
  for (; frames < kMostFrames && heroine->alive && !settled(); ++frames) {
    pilot.BeforeFrame(frames);
    const float before = heroine->totalDist;
    const bool wasFever = heroine->isFever;
    engine::Loop::Step(kFrameSeconds);
    if (wasFever) summary.feverDistance += heroine->totalDist - before;
    if (heroine->isFever) summary.feverScore = run->GetCurrentFeverScore();
  }
  summary.ended = !fever->isInFever && !heroine->isFever && FeverModeManager::SharedCount() > endedBefore;
  summary.feverHits = fever->feverMaxBlood - fever->feverBlood;
  summary.endedHalfWay = fever->isEndinHalfWay;
  summary.scoreAfter = run->GetCurrentRoundScore();
  summary.backInLane = heroine->roadFollower.Get() == heroine->underRoadFollower.Get() && !heroine->isFever &&
                       lanes != nullptr && lanes->GetNowRoadIndex() == lane;
  summary.seconds = static_cast<float>(frames) * kFrameSeconds;
  return summary;
}

void FeverRun::FillBar(Player& heroine) {
  if (InGameDataManager* run = heroine.ingamedatamanager.Get()) run->SetEnergy(static_cast<int>(run->maxEnergy));
  heroine.SetisEnegyMax(true);
}

void FeverRun::TapFeverButton(Player& heroine) {
  heroine.clockScale = 1.0f;
  NotificationCenter::Post(&heroine, ZorVNotificationConstant::STARTEFEVER);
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
