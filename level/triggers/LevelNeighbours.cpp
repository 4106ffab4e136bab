/*
 * Holds the one current LevelNeighbours and forwards its questions to the subsystems that can
 * answer them. Nothing is cached: the heroine, her managers and the services are looked up again
 * on every call, so a heroine replaced between two calls is picked up. Calls that start from the
 * heroine do nothing, or answer false, while she or the manager they need is absent. Calls that go
 * through ZorvServiceFactory use the service at once, so it has to be available by then.
 */
#include "level/triggers/LevelNeighbours.h"

#include <algorithm>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverRoadParts.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "tasks/InGameStats.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/camera/CameraHelpers.h"
#include "visuals/themes/MgrSceneColor.h"

namespace {

// A function-local static is built on first use, so Shared() works even from code that runs during
// static initialisation. It returns the owning pointer by reference so that Use can swap the
// object.
std::unique_ptr<LevelNeighbours>& LevelNeighboursCurrent() {
  static std::unique_ptr<LevelNeighbours> current = std::make_unique<LevelNeighbours>();
  return current;
}

// The run state hangs off the heroine, so null means either that there is no heroine or that she
// has no run state yet; callers treat both the same way.
InGameDataManager* LevelNeighboursRunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager : nullptr;
}

}  // namespace

LevelNeighbours& LevelNeighbours::Shared() { return *LevelNeighboursCurrent(); }

// The assignment destroys the previous object, so a reference obtained earlier from Shared() must
// not be used afterwards. Because null installs a fresh base object, Shared() always has something
// to dereference.
void LevelNeighbours::Use(std::unique_ptr<LevelNeighbours> neighbours) {
  LevelNeighboursCurrent() = neighbours ? std::move(neighbours) : std::make_unique<LevelNeighbours>();
}

// Index and z go to the same run state in one step, so they keep describing the same checkpoint;
// without a run state neither changes.
void LevelNeighbours::SetCurrentCheckPoint(float z) {
  if (InGameDataManager* run = LevelNeighboursRunState()) {
    run->SetCurrentCheckPointIndex();
    run->SetCurrentCheckPointZ(z);
  }
}

void LevelNeighbours::subBlood(bool isMonsterAttack, int addCount) {
  if (InGameDataManager* run = LevelNeighboursRunState()) run->subBlood(isMonsterAttack, addCount);
}

// Needs only the heroine, not her run state, because the tally is found through her game object.
void LevelNeighbours::UpdateStats(std::string_view targetType, float delta) {
  if (Player* heroine = Player::sharedPlayer()) InGameStats::Of(*heroine->gameObject())->UpdateStats(targetType, delta);
}

// Asked of the run's own seam instead of the heroine, so no check for her is needed here.
bool LevelNeighbours::inShield() { return RunNeighbours::Shared().IsShieldRunning(); }

void LevelNeighbours::TriggerCombo() {
  if (InGameDataManager* run = LevelNeighboursRunState()) run->TriggerCombo();
}

// Independent of the heroine: a measure is dropped only when no task service is composed.
void LevelNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

bool LevelNeighbours::isInFever() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

bool LevelNeighbours::startRay() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->startRay;
}

// Clears the same flag that startRay() reads. isInFever is left alone, so switching off the ray
// does not by itself end the fever.
void LevelNeighbours::StopFeverRay() {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->feverModeManager != nullptr) heroine->feverModeManager->startRay = false;
}

// The component is looked up on the pattern object itself; a null pattern, or one without the
// component, is skipped.
void LevelNeighbours::ShowFeverMesh(engine::GameObject* pattern) {
  if (ShowFeverObject* meshes = pattern != nullptr ? pattern->GetComponent<ShowFeverObject>() : nullptr) meshes->ShowMesh();
}

// Copies the name into a string of its own, so the result does not depend on the service's
// storage.
std::string LevelNeighbours::GetFunctionLevelMapName(std::string_view functionId) {
  return std::string(ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetFunctionLevelMapName(functionId));
}

void LevelNeighbours::RemovePreloadLevel(std::string_view functionId) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->RemovePreloadLevel(functionId);
}

// A null target is ignored and the camera keeps following its previous one, so this call cannot be
// used to detach the camera.
void LevelNeighbours::SetFollowCameraTarget(engine::GameObject* target) {
  if (FollowCamera* follow = FollowCamera::Current(); follow != nullptr && target != nullptr) follow->targetObject = target;
}

bool LevelNeighbours::IsGuideOccured(int guideIndex) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(guideIndex);
}

void LevelNeighbours::SetComleteFlyMonsterAndFYZBPlayOneTimes(bool complete) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetComleteFlyMonsterAndFYZBPlayOneTimes(complete);
}

void LevelNeighbours::CreateGetHurtParticle(float seconds) {
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->particleActiveManager) {
    heroine->particleActiveManager->CreateGetHurtParticle(seconds);
  }
}

void LevelNeighbours::CreateGetTongguoGuoTVRI(float seconds) {
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->particleActiveManager) {
    heroine->particleActiveManager->CreateGetTongguoGuoTVRI(seconds);
  }
}

// Searches upwards through the parents, so the caller may pass the part of the missile that
// touched the obstacle instead of its root.
void LevelNeighbours::MissleBomb(engine::GameObject* missile) {
  MissileController* flight = missile != nullptr ? missile->GetComponentInParent<MissileController>() : nullptr;
  if (flight != nullptr) flight->MissleBomb();
}
void LevelNeighbours::CameraIndicatorUpStart(engine::GameObject* indicator) {
  if (auto* marker = indicator != nullptr ? indicator->GetComponent<CameraChangeIndicator>() : nullptr) marker->tweenUpStart();
}

void LevelNeighbours::CameraIndicatorUpEnd(engine::GameObject* indicator) {
  if (auto* marker = indicator != nullptr ? indicator->GetComponent<CameraChangeIndicator>() : nullptr) marker->tweenUpEnd();
}

// The side-view manager is a component on the heroine's own object; a heroine without one makes
// both the start and the end call do nothing.
void LevelNeighbours::StartTunnelSideGame() {
  Player* heroine = Player::sharedPlayer();
  if (auto* side = heroine != nullptr ? heroine->GetComponent<TunnelSideGameManager>() : nullptr) side->StartTunnelSideGame();
}

void LevelNeighbours::EndTunnelSideGame() {
  Player* heroine = Player::sharedPlayer();
  if (auto* side = heroine != nullptr ? heroine->GetComponent<TunnelSideGameManager>() : nullptr) side->EndTunnelSideGame();
}

void LevelNeighbours::ResetSceneColor() { MgrSceneColor::instance()->IntIndex(); }

bool LevelNeighbours::GetisDarkMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }

bool LevelNeighbours::GetisGoldCityMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }

// True only if event mode is on, a newly started event exists and its id matches: with event 7
// newly started, 7 gives true and 8 gives false. The test of the optional must stay before
// info->id, which may not be read when it is empty.
bool LevelNeighbours::NewStartedEventRun(int eventId) {
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  const std::optional<ZorvEventInfo> info = events->GetNewStartEventInfo();
  return events->GetEventModeStatus() && info && info->id == eventId;
}

void LevelNeighbours::TransferToXiang() {
  if (Player* heroine = Player::sharedPlayer()) heroine->TransferToXiang();
}
