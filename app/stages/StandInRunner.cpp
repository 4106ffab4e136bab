#include "app/stages/StandInRunner.h"

#include <limits>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WorldWidgetRoot.h"
#include "level/pattern/ObstacleManager.h"
#include "level/pattern/PatternManager.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/FirstRoadBootstrap.h"
#include "level/road/RoadAutoReturn.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadCreateManager.h"
#include "level/road/RoadFollowerCreateRoadTrigger.h"
#include "level/road/RoadManager.h"
#include "level/road/RoadSelector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "run/LevelManagerImpl.h"
#include "ui/helpers/ViewHelpers.h"

namespace {

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

ObstacleManager* AddSpawner(engine::GameObject* object) {
  object->AddComponent<RoadBlockSelector>();
  auto* spawner = object->AddComponent<ObstacleManager>();
  spawner->patternInterval = StandInRunner::kPatternInterval;
  return spawner;
}

}  // namespace

StandInRunner StandInRunner::Build(LevelManager* levels, float speed) {
  StandInRunner run;
  RoadConnector::Index = 0;
  RoadCretor::ResetForRun();
  run.carrier = engine::GameObject::Create("Momo");

  // Components that look for their neighbours when they wake are added after those neighbours.
  engine::GameObject* followerObject = Child(run.carrier, "RoadFollowerTrigger");
  run.follower = followerObject->AddComponent<RoadFollower>();
  run.follower->speed = speed;
  run.follower->speedBackup = speed;
  followerObject->AddComponent<RoadSelector>();
  followerObject->AddComponent<RoadManager>();
  followerObject->AddComponent<PatternManager>();
  followerObject->AddComponent<RoadCreateManager>();
  followerObject->AddComponent<RoadFollowerCreateRoadTrigger>();
  auto* volume = followerObject->AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({1.0f, 2.0f, 1.0f});
  volume->SetCenter({0.0f, 1.0f, 0.0f});
  Child(followerObject, "coinArcHolder");

  Child(run.carrier, "FeverFollowerTrigger")->AddComponent<RoadFollower>();

  engine::GameObject* heroine = engine::GameObject::Create("Player");
  heroine->SetActive(false);
  heroine->transform()->SetParent(run.carrier->transform(), false);
  heroine->AddComponent<BasicMovement>()->roadFollower = run.follower;
  run.player = heroine->AddComponent<Player>();
  engine::GameObject* body = Child(heroine, "PlayerNoumenon");
  auto* bodyBox = body->AddComponent<engine::BoxCollider>();
  bodyBox->SetSize({0.6f, 1.8f, 0.6f});
  bodyBox->SetCenter({0.0f, 0.9f, 0.0f});
  heroine->SetActive(true);
  run.player->levelManager = levels;
  run.player->Init();

  run.spawner = AddSpawner(Child(followerObject, "obstacleManager"));
  engine::GameObject* splitHolder = engine::GameObject::Create("roadblockSelector");
  engine::GameObject* splitObject = engine::GameObject::Create("splitObstacleManager");
  splitObject->SetActive(false);
  splitObject->transform()->SetParent(splitHolder->transform(), false);
  run.splitSpawner = AddSpawner(splitObject);
  // The split spawner lays the one pattern of the branch it is handed, then switches itself off.
  run.splitSpawner->onePathOnly = true;

  // The monsters laid on the road hang their life bars under the run scene's 3D interface root.
  engine::GameObject* marks = engine::GameObject::Create("UIRoot3D");
  marks->AddComponent<engine::WorldWidgetRoot>();
  marks->AddComponent<QuickGet3DUiRoot>();
  Child(marks, "FloatingMarks")->AddComponent<engine::Panel>();

  if (auto first = engine::Resources::LoadTemplate("PrimitiveObjects/road-vvv")) {
    run.firstRoad = first->Instantiate(engine::Vector3::zero(), engine::Quaternion::Euler(-90.0f, 180.0f, 0.0f));
    run.firstRoad->AddComponent<FirstRoadBootstrap>();
  } else {
    engine::Log::Error("========= the first road \"road-vvv\" has no template =========");
  }
  // The user info service's pulse returns the passed roads, once a second.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  return run;
}

void StandInRunner::Start() {
  if (player != nullptr) {
    player->isStarted = true;
    // She only runs: nothing on the road may stop her (an invincible heroine also takes the
    // turns and gets past the obstacles by herself), so the road goes on for as long as she does.
    player->invincibleBuff = true;
    player->invincibleTotalTime = std::numeric_limits<float>::infinity();
    player->invincibleMonsterBuff = true;
    // Off at the runner's speed; a first road already taken is timed again at that speed.
    follower->speed = follower->speedBackup;
    if (follower->pathScript() != nullptr) follower->setCurrentProportion(follower->getCurrentProportion());
    player->basicMovement->StartMove(follower->speedBackup, false);
  }
  startTime_ = engine::Time::timeAsDouble();
  roadsReturnedAtStart_ = RoadAutoReturn::returnedCount;
}

void StandInRunner::AsAReturningPlayer() {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  guides->BanGuideOccurrence(0);
  guides->BanGuideOccurrence(1);
  guides->BanGuideOccurrence(kLevelTaskGuide);
  guides->SetGuideIndex(-1);
  // Its first and second runs after the guide are behind it too: their own statistics forms
  // belong to a new player's first days, and a job in a used data directory would meet them
  // already spent.
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  statistics->SetISFirstTimeStartGame(true);
  statistics->SetISSecondTimeStartGame(true);
}

LevelManager* StandInRunner::LoadLevels() {
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  levels->LoadLevelMapData();
  return levels;
}

bool StandInRunner::StillRunning(float travelledBefore, double seconds) const {
  return player != nullptr && player->isRealLive() &&
         static_cast<double>(player->totalDist - travelledBefore) >= kSlowestSpeed * seconds;
}

RoadRunSummary StandInRunner::Summary() const {
  RoadRunSummary summary;
  summary.seconds = engine::Time::timeAsDouble() - startTime_;
  if (player != nullptr) {
    summary.distance = player->transform()->position().z;
    summary.travelled = player->totalDist;
  }
  summary.roadsPlaced = RoadConnector::Index;
  summary.roadsRecycled = RoadAutoReturn::returnedCount - roadsReturnedAtStart_;
  for (const ObstacleManager* each : {spawner, splitSpawner}) {
    if (each == nullptr) continue;
    summary.objectsLaid += each->laidCount();
    summary.objectsPooled += each->recycledCount();
  }
  for (const auto& [key, sets] : ObjectPool::DefaultObjectPool()->pools) {
    const int made = static_cast<int>(sets.handedOut.size() + sets.sleeping.size());
    (key.starts_with("road-") ? summary.roadTemplates : summary.objectTemplates) += made;
  }
  return summary;
}

