#include "app/stages/RecordedRun.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/FlurryStatisticsGame.h"
#include "app/stages/KeptSaveEntries.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelMapSelector.h"
#include "core/services/UnlockFunctionService.h"
#include "guide/NewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetCamera.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "level/road/Path.h"
#include "level/triggers/Demise.h"
#include "level/triggers/HazardTriggers.h"
#include "level/triggers/LevelNeighbours.h"
#include "monsters/Monster.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/PilotThumb.h"
#include "core/services/ZorvUserInfoService.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultPage.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "results/settlement/VwDialogs4SettleMent.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/GameStarter.h"
#include "services/scenes/ObjectPreloader.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// kTail: frames run after the recording's last one, so its last blow can land.
constexpr int kTail = 60;
constexpr int kMostFrames = 60 * 60 * 10;
// kMostCoverFrames: the run starter's cover wait, with room to spare.
constexpr int kMostCoverFrames = 120;
constexpr int kMostAlignFrames = 60;

// PhysicsInPhase: the clock stands on a whole number of physics steps.
bool PhysicsInPhase() {
  const double steps = engine::Time::timeAsDouble() / static_cast<double>(engine::Time::fixedDeltaTime());
  return std::abs(steps - std::round(steps)) < 1e-3;
}

// RunTally: counts what the heroine does from her notifications.
class RunTally : public engine::ComponentOf<RunTally> {
 public:
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RunTally, ZorvAddScore)); }

  void Awake() override {
    NotificationCenter* centre = NotificationCenter::DefaultCenter();
    centre->AddObserver(this, ZorVNotificationConstant::ZORV_ADD_SOORE);
    for (std::string_view name : {NotificationConstant::INGAME_ON_SWITCH_LEFT, NotificationConstant::INGAME_ON_SWITCH_RIGHT,
                                  NotificationConstant::INGAME_ON_SWITCH_READY_ATTACK_LEFT,
                                  NotificationConstant::INGAME_ON_SWITCH_READY_ATTACK_RIGHT}) {
      centre->AddObserver(name, [this] { ++summary.laneChanges; });
    }
    centre->AddObserver(NotificationConstant::INGAME_ON_SWIMUP_RISE, [this] { ++summary.jumps; });
    // A revive is a return to the run after a death; the fever's end also puts her back at a
    // relive point, with the same notification, and is no revive.
    centre->AddObserver(NotificationConstant::INGAME_ON_DIE, [this] { diedSinceReturn_ = true; });
    centre->AddObserver(NotificationConstant::INGAME_ON_REBIRTH, [this] {
      if (std::exchange(diedSinceReturn_, false)) ++summary.revives;
    });
    centre->AddObserver(ZorVNotificationConstant::PLAYER_GO_TO_FEVER, [this] { ++summary.fevers; });
    centre->AddObserver(NotificationConstant::INGAME_ON_SWIMDOWN_START, [this] { ++summary.rolls; });
    for (std::string_view name :
         {NotificationConstant::INGAME_ON_SWITCH_LEFT_ATTACK, NotificationConstant::INGAME_ON_SWITCH_RIGHT_ATTACK}) {
      centre->AddObserver(name, [this] { ++summary.strikes; });
    }
  }

  // The score itself is the battle HUD's to commit (when a gain's pop-up lands); the tally only
  // counts the kill.
  void ZorvAddScore() { ++summary.kills; }

  // CountBloodLost: once a frame, what her blood fell by since the last frame.
  void CountBloodLost() {
    Player* heroine = Player::sharedPlayer();
    const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
    if (run == nullptr) return;
    if (lastBlood_ >= 0 && run->getBlood() < lastBlood_) summary.bloodLost += lastBlood_ - run->getBlood();
    lastBlood_ = run->getBlood();
  }

  RecordedRunSummary summary;

 private:
  int lastBlood_ = -1;
  bool diedSinceReturn_ = false;
};

// ReplayRun: the run's seam as the replay's player meets it: it counts the save points on their
// display, from the scene's start on.
class ReplayRun : public RunNeighbours {
 public:
  explicit ReplayRun(int& savePoints) : savePoints_(savePoints) {}

  void DisplaySavePointUIEffect() override {
    ++savePoints_;
    RunNeighbours::DisplaySavePointUIEffect();
  }

 private:
  int& savePoints_;
};

// ReplayResults: the result page's seam in a replay: the role's experience is counted on a copy
// of the default role as the replay found it, and the run's records are not kept (a best level
// saved would lengthen the rays and change the speeds of the next replay in the same save, a
// level-up its score multiplier).
class ReplayResults : public RoleInMemory {
 public:
  ReplayResults() { role = ResultsNeighbours().DefaultRole(); }
  void SaveInGameData(TemporarySavePointDataManager& /*tallies*/) override {}
  void RefreshHistoryMaxScore(int /*score*/) override {}
  void RefreshTotalScore(int /*score*/) override {}
  void SaveUserData() override {}
  // The won chests stay unopened: what they grant would be kept and change the next replay.
  bool ChestPageTakesOver() override { return false; }
};

// AnswerReviveDialog: the replay's player at the revive dialog: the first offer is taken (the
// diamond button; the diamonds it costs are brought along and the balance is put back as it
// was, whatever the revive took), the next refused.
void AnswerReviveDialog(VwDialogs4BattleRebrith& dialog, int& opened) {
  if (opened++ > 0) {
    dialog.Quit();
    return;
  }
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int before = user->GetDiamondCount();
  user->AddDiamondCount(dialog.diamondCost(), false);
  dialog.RebirthClicle();
  user->AddDiamondCount(before - user->GetDiamondCount(), false);
}

// HazardTally: the level's seam, counting the hazards' hits and the blood they took on the way.
struct HazardCount {
  int hits = 0;
  int bloodLost = 0;
  int savePoints = 0;
};

class HazardTally : public LevelNeighbours {
 public:
  explicit HazardTally(HazardCount& count) : count_(count) {}

  void subBlood(bool isMonsterAttack, int addCount) override {
    const InGameDataManager* run = Player::sharedPlayer() != nullptr ? Player::sharedPlayer()->ingamedatamanager.Get() : nullptr;
    const int before = run != nullptr ? run->getBlood() : 0;
    LevelNeighbours::subBlood(isMonsterAttack, addCount);
    if (isMonsterAttack) return;
    ++count_.hits;
    if (run != nullptr) count_.bloodLost += std::max(0, before - run->getBlood());
  }

 private:
  HazardCount& count_;
};

HazardCount& Hazards() {
  static HazardCount count;
  return count;
}

// Pilot: steers round the deadly obstacles ahead (into a free lane, else over a low one), jumps at
// or rolls into a monster in her lane, swipes towards a monster in the lane beside her and moves beside a monster running ahead, else jumps
// or rolls every 2.5 s; changes no lane just before a side road.
class Pilot {
 public:
  explicit Pilot(Player* heroine) : heroine_(heroine) {}

  void BeforeFrame(int frame) {
    if (thumb_.Release() || thumb_.Resting(frame) || !heroine_ || !heroine_->isRealLive() || !heroine_->isControl) return;
    const bool mayChangeLanes = !ForkAhead() && !heroine_->basicLeftRigthMovement->isTurnning;
    const int lane = heroine_->basicLeftRigthMovement->GetNowRoadIndex();
    const Road road = LookAhead();
    // Her own lane is blocked soon: another free lane, else a jump when the block is low enough.
    if (road.lanes[1].nearest < kDodgeDistance) {
      if (mayChangeLanes) {
        for (const int side : {lane > 0 ? -1 : 1, lane > 0 ? 1 : -1}) {
          if (lane + side >= -1 && lane + side <= 1 && road.lanes[1 + side].nearest > kClearDistance) {
            thumb_.Swipe(frame, {300.0f * static_cast<float>(side), 0.0f});
            return;
          }
        }
      }
      if (road.lanes[1].nearest < kJumpDistance && road.lanes[1].top < kJumpableTop) {
        thumb_.Swipe(frame, {0.0f, 300.0f});
        return;
      }
    }
    // A full energy bar: the fever button is tapped.
    if (TapFeverButton(frame)) return;
    const MonsterPlace monster = MonsterAhead();
    // High in the air (a springboard's jump) over a monster ahead: down at once, for the impact
    // of her landing.
    if (Height() > kImpactHeight && monster.inLane > 0.0f && monster.inLane <= kImpactLook) {
      thumb_.Swipe(frame, {0.0f, -300.0f});
      return;
    }
    // In the air after a jump over a monster: down onto it (a tread) or at it (a dive).
    if (airAttack_ != AirAttack::kNone) {
      if (AirAttackDown(frame, monster)) return;
      if (monster.inLane > 0.0f || monster.below) return;
    }
    // A monster on the road ahead in her own lane: met by a jump at it, a tread or a dive, in turn.
    if (monster.inLane > 0.0f && road.lanes[1].nearest > monster.inLane) {
      const int kind = attack_ % 3;
      if (monster.inLane <= kAttackReach[kind] && OnGround()) {
        ++attack_;
        airAttack_ = kind == 1 ? AirAttack::kTread : kind == 2 ? AirAttack::kDive : AirAttack::kNone;
        thumb_.Swipe(frame, {0.0f, 300.0f});
        return;
      }
      if (monster.inLane <= kAttackLook) return;
    }
    if (mayChangeLanes) {
      if (monster.beside != 0) {
        thumb_.Swipe(frame, {300.0f * static_cast<float>(monster.beside), 0.0f});
        return;
      }
      // A monster further on two lanes over: one lane towards striking range (one in her own lane
      // waits for the attacks above).
      if (monster.seen && (monster.farther == 2 || monster.farther == -2)) {
        const int side = monster.farther > 0 ? 1 : -1;
        if (lane + side >= -1 && lane + side <= 1 && road.lanes[1 + side].nearest > kClearDistance) {
          thumb_.Swipe(frame, {300.0f * static_cast<float>(side), 0.0f});
          return;
        }
      }
    }
    if (frame < nextMove_ || road.lanes[1].nearest < kClearDistance) return;
    nextMove_ = frame + 150;
    thumb_.Swipe(frame, {0.0f, move_++ % 2 == 0 ? 300.0f : -300.0f});
  }

 private:
  // Units ahead at which a block in her lane is steered round, at which a lane counts as free and
  // at which she jumps a low block; a block whose top is under kJumpableTop above her (her body's
  // origin, a unit over her feet) is low.
  static constexpr float kDodgeDistance = 16.0f;
  static constexpr float kClearDistance = 24.0f;
  static constexpr float kJumpDistance = 7.0f;
  static constexpr float kJumpableTop = 1.5f;
  // Units ahead at which a monster in her lane is jumped at, jumped over for a tread (close, where
  // the jump's own look for a target misses it) or for a dive, and within which she keeps her lane
  // for it; a tread comes down on a monster at most kTreadAt ahead, a dive from kDiveLow to
  // kDiveHigh over the ground.
  static constexpr float kAttackReach[3] = {11.0f, 3.7f, 26.0f};
  static constexpr float kAttackLook = 28.0f;
  static constexpr float kTreadAt = 1.5f;
  static constexpr float kDiveLow = 2.2f;
  static constexpr float kDiveHigh = 4.8f;
  // A down swipe over kImpactHeight lands in an impact, which reaches a monster up to kImpactLook
  // ahead.
  static constexpr float kImpactHeight = 6.0f;
  static constexpr float kImpactLook = 30.0f;

  struct Lane {
    float nearest = 1e9f;  // the nearest block's near side, ahead of her
    float top = 0.0f;      // that block's top above her
  };
  struct Road {
    Lane lanes[3];  // the lane on her left, hers, the one on her right
  };

  // LookAhead: the obstacles that kill or hurt her, from just behind her to 40 ahead, by lane
  // beside hers.
  Road LookAhead() const {
    Road road;
    AddBlocks<Demise>(road);
    AddBlocks<HurtTrigger>(road);
    return road;
  }

  template <class Obstacle>
  void AddBlocks(Road& road) const {
    const engine::Transform* her = heroine_->transform();
    for (const Obstacle* obstacle : engine::Object::FindObjectsOfType<Obstacle>()) {
      const auto* box = obstacle->template GetComponent<engine::BoxCollider>();
      if (box == nullptr || !obstacle->enabled() || !box->enabled()) continue;
      const engine::Bounds world = box->bounds();
      engine::Vector3 low = her->InverseTransformPoint(world.min);
      engine::Vector3 high = her->InverseTransformPoint(world.max);
      for (float engine::Vector3::*axis : {&engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z}) {
        if (low.*axis > high.*axis) std::swap(low.*axis, high.*axis);
      }
      if (high.z < -1.0f || low.z > 40.0f || high.y < -1.0f) continue;
      for (int side = -1; side <= 1; ++side) {
        const float centre = 3.0f * static_cast<float>(side);
        if (high.x < centre - 0.9f || low.x > centre + 0.9f) continue;
        Lane& lane = road.lanes[1 + side];
        const float near = std::max(0.0f, low.z);
        if (near < lane.nearest) lane = {near, high.y};
      }
    }
  }

  // ForkAhead: she is near the end of her path and the next one is a side road or not known yet
  // (it is often queued at the last moment); a lane change begun now could still be running
  // when she turns onto a side road.
  bool ForkAhead() const {
    const RoadFollower* follower = heroine_->roadFollower.Get();
    if (follower == nullptr || follower->getCurrentProportion() < 0.85f) return false;
    const Path* next = follower->nextPathScript();
    return next == nullptr || next->isLeft || next->isRight;
  }

  struct MonsterPlace {
    int beside = 0;     // -1 or 1: a monster 3 to 16 ahead in the lane on that side
    bool seen = false;  // a monster 16 to 45 ahead within two lanes of hers
    int farther = 0;    // the nearest such monster's lane beside hers, -2 to 2
    float inLane = 0.0f;  // the nearest monster 2 to kAttackLook ahead in her own lane, 0 for none
    bool below = false;   // a monster in her lane from half a unit behind to kTreadAt ahead
  };

  MonsterPlace MonsterAhead() const {
    MonsterPlace place;
    float nearest = 1e9f;
    for (const Monster* monster : engine::Object::FindObjectsOfType<Monster>()) {
      const engine::Transform* model = monster->modelContainer();
      if (monster->isDie || model == nullptr) continue;
      const engine::Vector3 at = heroine_->transform()->InverseTransformPoint(model->position());
      const int side = static_cast<int>(std::lround(at.x / 3.0f));
      if (at.z >= 3.0f && at.z <= 16.0f && (side == -1 || side == 1)) place.beside = side;
      if (side == 0 && at.z >= 2.0f && at.z <= kAttackLook && (place.inLane == 0.0f || at.z < place.inLane)) {
        place.inLane = at.z;
      }
      if (side == 0 && at.z >= -0.5f && at.z <= kTreadAt) place.below = true;
      if (at.z > 16.0f && at.z <= 45.0f && side >= -2 && side <= 2 && at.z < nearest) {
        nearest = at.z;
        place.seen = true;
        place.farther = side;
      }
    }
    return place;
  }

  enum class AirAttack { kNone, kTread, kDive };

  float Height() const {
    return heroine_->transform()->localPosition().y - heroine_->basicMovement->GetCurrentGroundLevel();
  }
  bool OnGround() const { return Height() < 0.1f; }

  // AirAttackDown: the down swipe of the tread or dive under way, when she is where it lands; the
  // attack is forgotten once she is on the ground again.
  bool AirAttackDown(int frame, const MonsterPlace& monster) {
    if (OnGround() && frame > airSince_ + 30) {
      airAttack_ = AirAttack::kNone;
      return false;
    }
    if (airSince_ < 0 || frame < airSince_) airSince_ = frame;
    const float h = Height();
    const bool down = airAttack_ == AirAttack::kTread ? monster.below && h >= 1.0f : h >= kDiveLow && h <= kDiveHigh;
    if (!down) return false;
    airAttack_ = AirAttack::kNone;
    airSince_ = -1;
    thumb_.Swipe(frame, {0.0f, -300.0f});
    return true;
  }

  // TapFeverButton: the battle HUD's fever button, tapped once it shows and takes a tap.
  bool TapFeverButton(int frame) {
    VwParts4FeverBth* button = engine::Object::FindObjectOfType<VwParts4FeverBth>();
    if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->CanEnter()) return false;
    const engine::WidgetCamera* camera = nullptr;
    for (const engine::WidgetCamera* each : engine::Object::FindObjectsOfType<engine::WidgetCamera>()) {
      if (each->transform()->root() == button->transform()->root()) camera = each;
    }
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    thumb_.Tap(frame, {at.x, at.y});
    return true;
  }

  engine::Ref<Player> heroine_;
  // thumb_: a swipe, then a third of a second's rest.
  PilotThumb thumb_{20};
  int nextMove_ = 90;
  int move_ = 0;
  int attack_ = 0;
  AirAttack airAttack_ = AirAttack::kNone;
  int airSince_ = -1;
};

// AlignPhysicsSteps: one short frame that puts the clock back on a physics step, where a fresh
// world starts. A run that ended in the slow motion of a death leaves it between two, where whole
// frames never bring it back, and every contact of the next run would come a frame early or late.
void AlignPhysicsSteps() {
  engine::Time::SetTimeScale(1.0f);
  const double behind = engine::Time::timeAsDouble() - engine::Time::fixedTimeAsDouble();
  const double step = engine::Time::fixedDeltaTime();
  if (behind > 1e-9 && step - behind > 1e-9) engine::Loop::Step(static_cast<float>(step - behind));
}

// RecordingMap: the level map of a recording, played by the level manager for the run; its text
// comes from the game's own selector.
class RecordingMap : public LevelMapSelector {
 public:
  std::string GetCurrentGameLevelMapName() override { return std::string(map); }
  std::string GetLevelMapData(std::string_view name) override { return game->GetLevelMapData(name); }

  std::string_view map;
  LevelMapSelector* game = nullptr;
};

// UseLevelMap: the run scene's level manager plays `map` from its next start on (the game's own
// selector for the first level map).
void UseLevelMap(std::string_view map) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  auto* levels = dynamic_cast<LevelManagerImpl*>(factory->GetLevelManager());
  if (levels == nullptr) return;
  static RecordingMap recording;
  recording.game = factory->GetLevelMapSelector();
  recording.map = map;
  levels->levelMapSelector = map == LevelMapSelector::kNormalMap ? recording.game : &recording;
}

// FeverEntries: the save's entries that opening the fever for a run changes (the fever function,
// the introduction level it queues, the fever guide's done flag), kept while the run lasts.
KeptSaveEntries& FeverEntries() {
  static KeptSaveEntries kept;
  return kept;
}

void OpenFeverForTheRun() {
  constexpr int kFeverGuide = 8;
  FeverEntries() = KeptSaveEntries({std::string(GMKeys::KF_O_()) + "s000", std::string(GMKeys::K_BF_LM_L()),
                                    NewbieGuideService::OccurredKey(kFeverGuide)});
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  factory->GetFunctionOpenService()->SetFunctionOpenStatus("s000");
}

// Purse: the user's balances, so that the payout is what the run added to them in the save.
struct Purse {
  int coins = 0, diamonds = 0, eventCoins = 0;
  static Purse Now() {
    ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
    return {user->GetCoinCount(), user->GetDiamondCount(), user->GetYuRenCoinCount()};
  }
};

struct StartedRun {
  engine::Ref<Player> heroine;
  engine::Ref<RunTally> tally;
  float startDistance = 0.0f;
  int startSpeedChanges = 0;
  Purse purse;
};

std::optional<StartedRun> StartRun(RunStart start, RecordedLevel level) {
  engine::Input::StopReplay();
  engine::Input::StopRecording();
  // A fresh world (clock, object ids, scenes): the run must not depend on what ran before it in
  // this process, so the main job and the tests play it alike. A next run in the same world only
  // loads the scene again, as a player's second run does.
  // The guides' done flags live in the save store, which outlives the world: a fresh world starts
  // with none done, as it did when they lived with the guide service.
  if (start == RunStart::kFreshWorld) {
    // The reset abandons every transfer: the statistics of the last stage get their answers first.
    (void)FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(10));
    engine::World::Reset();
    NewbieGuideService::ForgetStoredState();
    if (RecordedRun::afterWorldReset) RecordedRun::afterWorldReset();
  }
  // The save store opens (and a new one names its file) before the run starts; nothing it does
  // draws from the run's streams, so a first run on a fresh device plays like every later one.
  (void)ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel();
  engine::Random::InitState(RecordedRun::kSeed);
  // The revives of an earlier run in the process do not count against this one.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->ClearCurrentData();
  // The run is a returning player's: a first run (the battle guide not finished) ends at its
  // first death with no revive offered, and the recorded run takes one; the level tasks' guide,
  // which holds a second run until it is answered, is behind her too.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  Hazards() = {};
  RunNeighbours::Use(std::make_unique<ReplayRun>(Hazards().savePoints));
  ResultsNeighbours::Use(std::make_unique<ReplayResults>());
  VwDialogs4BattleRebrith::onOpened = [opened = 0](VwDialogs4BattleRebrith& dialog) mutable { AnswerReviveDialog(dialog, opened); };
  LevelNeighbours::Use(std::make_unique<HazardTally>(Hazards()));
  InputManager::InHomeSceneCheckAndSaveShouGanValue();
  engine::SceneFiles::Use();
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  // A run before this one may have ended in the heroine's death's slow motion (or an attack's
  // fast time): the frames and steps below meet in phase only at the normal time scale.
  engine::Time::SetTimeScale(1.0f);
  // The run begins where frames and physics steps meet (every 0.1 s of 1/60 s frames and 0.02 s
  // steps), so a run in a used world steps its physics in the same phase as a fresh one.
  AlignPhysicsSteps();
  for (int frame = 0; frame < kMostAlignFrames && !PhysicsInPhase(); ++frame) engine::Loop::Step(kFrameSeconds);
  // Slow or fast time before (a death, an attack) leaves the clock off every step: the steps
  // then start afresh here.
  if (!PhysicsInPhase()) engine::Time::RestartFixedSteps();
  UseLevelMap(level.levelMap);
  if (level.feverOpen) OpenFeverForTheRun();
  // It begins as a player's does, through the run starter: the cover, then the run scene.
  const engine::Ref<Player> lastHeroine = Player::sharedPlayer();
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  for (int frame = 0; frame < kMostCoverFrames && (lastHeroine || Player::sharedPlayer() == nullptr); ++frame) {
    engine::Loop::Step(kFrameSeconds);
  }
  // The recording starts a fixed time after the preload's end, when the heroine starts moving,
  // so a preload that takes more or fewer frames leaves the recorded run as it was.
  const engine::GameObject* runScene = engine::GameObject::Find("RunScene");
  const engine::Ref<ObjectPreloader> preloader(runScene != nullptr ? runScene->GetComponent<ObjectPreloader>() : nullptr);
  for (int frame = 0; frame < RecordedRun::kStartFrames && preloader && !preloader->done; ++frame) {
    engine::Loop::Step(kFrameSeconds);
  }
  if (RecordedRun::afterPreload) RecordedRun::afterPreload();
  engine::Loop::Run(RecordedRun::kFramesAfterPreload, kFrameSeconds);
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || !heroine->roadFollower) {
    engine::Log::Error("==== the run scene holds no heroine on a road ====");
    return std::nullopt;
  }
  StartedRun run{heroine, engine::GameObject::Create("RunTally")->AddComponent<RunTally>(), heroine->totalDist,
                 heroine->roadFollower->levelSpeedChanges, Purse::Now()};
  return run;
}

// Ended: the run reached its result page.
bool Ended(const StartedRun& run) { return run.heroine && run.heroine->isInResult; }

// StepFrame: one frame of the run, with the blood it cost.
void StepFrame(const StartedRun& run) {
  engine::Loop::Step(kFrameSeconds);
  if (run.tally) run.tally->CountBloodLost();
}

// kMostResultFrames: the result page's show, with room to spare.
constexpr int kMostResultFrames = 60 * 30;

// LabelNumber: the number a label shows (0 for none or for a text that is no number).
int LabelNumber(const engine::Transform* at, std::string_view path) {
  const engine::Transform* found = at != nullptr ? at->Find(path) : nullptr;
  const engine::Label* label = found != nullptr ? found->gameObject()->GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) return 0;
  const std::string& text = label->text();
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// SettlementCoins: the coins the settlement shows: the coin row's count and, when shown, its
// bonus, twice when its doubling mark is up.
int SettlementCoins(const VwDialogs4SettleMent& settlement) {
  const engine::GameObject* row = settlement.Row(0);
  if (row == nullptr) return 0;
  const engine::Transform* at = row->transform();
  int coins = LabelNumber(at, "LabelCount");
  const engine::Transform* bonus = at->Find("ExtraCoins");
  if (bonus != nullptr && bonus->gameObject()->activeSelf()) coins += LabelNumber(at, "ExtraCoins/LabelCount");
  const engine::Transform* mark = at->Find("X2");
  if (mark != nullptr && mark->gameObject()->activeSelf()) coins *= 2;
  return coins;
}

// PlayResultPage: after the run's end, the settlement and the result page played through until
// its buttons show.
void PlayResultPage(RecordedRunSummary& summary) {
  (void)RecordedRun::ThroughTheResultPage(&summary.settlementCoins);
  if (const ResultPage* page = ResultPage::instance()) {
    summary.resultButtons = page->buttonsShown();
    summary.resultScore = page->shownScore();
    summary.experience = page->experience();
  }
  summary.roleLevel = ResultsNeighbours::Current().DefaultRole().level;
}

std::optional<RecordedRunSummary> Finish(const StartedRun& run, int frames) {
  RecordedRunSummary result;
  if (run.heroine && run.heroine->isInResult) PlayResultPage(result);
  const Purse after = Purse::Now();
  RecordedRun::End();
  if (!run.heroine || !run.tally) {
    engine::Log::Error("==== the run scene lost its heroine before the run ended ====");
    return std::nullopt;
  }
  RecordedRunSummary summary = run.tally->summary;
  summary.frames = frames;
  summary.hazards = Hazards().hits;
  summary.bloodLostToHazards = Hazards().bloodLost;
  summary.distance = run.heroine->totalDist - run.startDistance;
  if (const RoadFollower* follower = run.heroine->roadFollower.Get()) {
    summary.speedChanges = follower->levelSpeedChanges - run.startSpeedChanges;
  }
  const InGameDataManager& state = *run.heroine->ingamedatamanager;
  summary.score = state.GetCurrentRoundScore();
  const auto& byType = state.killsByKillType;
  summary.laneStrikeKills = byType[0] + byType[1];
  summary.jumpKills = byType[2];
  summary.treadKills = byType[10];
  summary.rollKills = byType[3] + byType[7];
  summary.impactKills = byType[4];
  summary.superJumps = state.superJumpCount;
  summary.automaticTurns = state.automaticTurnCount;
  summary.levelsPassed = run.heroine->ingamedatamanager->temporarySavePointDataManager->GetDifficultLevel() - 1;
  summary.payout = after.coins - run.purse.coins;
  summary.paidDiamonds = after.diamonds - run.purse.diamonds;
  summary.paidEventCoins = after.eventCoins - run.purse.eventCoins;
  summary.resultScore = result.resultScore;
  summary.experience = result.experience;
  summary.roleLevel = result.roleLevel;
  summary.resultButtons = result.resultButtons;
  summary.settlementCoins = result.settlementCoins;
  summary.savePoints = Hazards().savePoints;
  summary.alive = run.heroine->isRealLive();
  summary.reachedResult = run.heroine->isInResult;
  return summary;
}

// TapAtTheNextFrame: `tap` runs at the next frame's start, where a player's tap lands (the input is
// read there), so that what it sets off waits for the frame's end as in play: the save's flushes
// it asks for become one write and the statistics it records go out once, between frames.
void TapAtTheNextFrame(std::function<void()> tap) {
  auto hook = std::make_shared<engine::HookHandle>();
  *hook = engine::Loop::AddHook(engine::LoopPhase::FrameStart, [hook, tap = std::move(tap)] {
    (void)engine::Loop::RemoveHook(*hook);
    tap();
  });
}

}  // namespace

bool RecordedRun::ThroughTheResultPage(int* settlementCoins) {
  for (int frame = 0; frame < kMostResultFrames; ++frame) {
    ResultPage* page = ResultPage::instance();
    if (page != nullptr && page->buttonsShown()) return true;
    // The unlock screen waits for its confirm (or skip), as a player would tap it.
    if (page != nullptr && page->unlockScreenWaits()) {
      TapAtTheNextFrame([page = engine::Ref<ResultPage>(page)] {
        if (page) page->CloseUnlockScreenNow();
      });
    }
    // A role that levels up shows the score multiplier it gained, and waits for the confirm.
    if (auto* gain = engine::Object::FindObjectOfType<ScoreMultiplierPanel>()) {
      if (gain->gameObject()->activeInHierarchy() && !gain->Counting()) {
        TapAtTheNextFrame([gain = engine::Ref<ScoreMultiplierPanel>(gain)] {
          if (gain) gain->ComfirmClicle();
        });
      }
    }
    if (auto* settlement = engine::Object::FindObjectOfType<VwDialogs4SettleMent>()) {
      if (settlement->gameObject()->activeInHierarchy() && settlement->entranceDone()) {
        if (settlementCoins != nullptr) *settlementCoins = SettlementCoins(*settlement);
        TapAtTheNextFrame([settlement = engine::Ref<VwDialogs4SettleMent>(settlement)] {
          if (settlement) settlement->NomarlGameOver();
        });
      }
    }
    engine::Loop::Step(kFrameSeconds);
  }
  const ResultPage* page = ResultPage::instance();
  return page != nullptr && page->buttonsShown();
}

bool RecordedRun::Begin(RunStart start) { return StartRun(start, RecordedLevel::First()).has_value(); }

void RecordedRun::End() {
  RunNeighbours::Use(nullptr);
  ResultsNeighbours::Use(nullptr);
  VwDialogs4BattleRebrith::onOpened = nullptr;
  LevelNeighbours::Use(nullptr);
  UseLevelMap(LevelMapSelector::kNormalMap);
  FeverEntries().PutBack();
}

std::optional<RecordedRunSummary> RecordedRun::Play(const std::filesystem::path& file,
                                                    const std::function<void()>& beforeReplay, RunStart start,
                                                    RecordedLevel level) {
  const std::optional<StartedRun> run = StartRun(start, level);
  if (run && beforeReplay) beforeReplay();
  if (!run || !engine::Input::StartReplay(file)) {
    End();
    return std::nullopt;
  }
  // The replay, then the run by herself, until the run ends at its result (she dies, takes the
  // revive, dies again), or ten minutes.
  int frames = 0;
  for (; frames < kMostFrames && !Ended(*run); ++frames) StepFrame(*run);
  engine::Input::StopReplay();
  return Finish(*run, frames);
}

std::optional<RecordedRunSummary> RecordedRun::Steer(const std::function<bool()>& beforeFrame,
                                                     const std::function<void()>& afterFrame,
                                                     const std::filesystem::path& recordInto, RecordedLevel level) {
  const std::optional<StartedRun> run = StartRun(RunStart::kFreshWorld, level);
  if (!run || (!recordInto.empty() && !engine::Input::StartRecording(recordInto))) {
    End();
    return std::nullopt;
  }
  int frames = 0;
  for (; !Ended(*run) && beforeFrame(); ++frames) {
    StepFrame(*run);
    if (afterFrame) afterFrame();
  }
  engine::Input::StopRecording();
  int tail = 0;
  for (; tail < kTail && !Ended(*run); ++tail) StepFrame(*run);
  return Finish(*run, frames + tail);
}

std::optional<RecordedRunSummary> RecordedRun::Record(const std::filesystem::path& file, float seconds,
                                                      RecordedLevel level) {
  const int frames = static_cast<int>(seconds * 60.0f);
  std::optional<Pilot> pilot;
  int frame = 0;
  return Steer(
      [&] {
        if (!pilot) pilot.emplace(Player::sharedPlayer());
        if (frame >= frames) return false;
        pilot->BeforeFrame(frame++);
        return true;
      },
      {}, file, level);
}

std::string RecordedRun::Describe(const RecordedRunSummary& summary, RecordedLevel level) {
  char line[720];
  std::snprintf(line, sizeof line,
                "the heroine on %.*s with the recorded input, %.1f s: %.0f units, %d lane changes, "
                "%d jumps, %d rolls, %d strikes, %d kills, %d speed changes, %d hazards met, %d blood lost to "
                "them, %d levels passed, %d save points, %d blood lost, %d revives, score %d, payout %d coins, "
                "kills by attack: %d lane strike, %d jump, %d tread, %d roll, %d impact, %d super jumps, "
                "%d automatic turns, %d fevers%s",
                static_cast<int>(level.name.size()), level.name.data(), static_cast<float>(summary.frames) * kFrameSeconds, summary.distance, summary.laneChanges, summary.jumps,
                summary.rolls, summary.strikes, summary.kills, summary.speedChanges, summary.hazards,
                summary.bloodLostToHazards, summary.levelsPassed, summary.savePoints, summary.bloodLost, summary.revives,
                summary.score, summary.payout, summary.laneStrikeKills, summary.jumpKills, summary.treadKills,
                summary.rollKills, summary.impactKills, summary.superJumps, summary.automaticTurns, summary.fevers,
                summary.reachedResult ? " (the run ended at its result)" : (summary.alive ? "" : " (she died)"));
  return line;
}

std::string RecordedRun::DescribeResult(const RecordedRunSummary& summary) {
  char line[320];
  std::snprintf(line, sizeof line,
                "the result page of the recorded run: score %d, coins %d, experience %d, level %d, rewards: %d coins, "
                "%d diamonds, %d event coins%s",
                summary.resultScore, summary.payout, summary.experience, summary.roleLevel, summary.payout,
                summary.paidDiamonds, summary.paidEventCoins, summary.resultButtons ? " (its buttons shown)" : " (its show unfinished)");
  return line;
}
