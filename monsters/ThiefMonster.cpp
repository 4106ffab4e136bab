/*
 * Moves a thief from waiting through fright to a run along table points and back to waiting, and
 * handles the coins it drops on the way. A reset finds the point groups for the level and born z,
 * then draws a variant of the first group; reaching a run's last point loads the next group. The
 * per-frame step triggers the fright, adjusts the speed, steers towards the current point and
 * starts dropping owed coins. Three flags tie the steps together: `isRuning` marks a run in
 * progress, `isLosting` holds back a second drop routine and `canLost` is false during a jump.
 * Fever and the heroine's death remember the state so that MonsterRun can resume it. A dropped
 * coin then looks after itself until it is collected or left behind.
 */
#include "monsters/ThiefMonster.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/LevelManager.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterLifeBar.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/ThiefMonsterInfoServiceImpl.h"
#include "pickups/CoinsAndEnergy.h"
#include "pickups/InGameChests.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

void ThiefMonster::DescribeFields(engine::Fields<ThiefMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("scareDistance", &ThiefMonster::scareDistance)
      .Add("monsterSpeedLimitingDistance", &ThiefMonster::monsterSpeedLimitingDistance)
      .Add("everyCoinTreasure", &ThiefMonster::everyCoinTreasure)
      .Add("isDiamondMonster", &ThiefMonster::isDiamondMonster)
      .Add("thiefMonsterCoinTreasure", &ThiefMonster::thiefMonsterCoinTreasure)
      .Add("thiefMonsterBasicDiamondTreasure", &ThiefMonster::thiefMonsterBasicDiamondTreasure)
      .Add("lostDistance", &ThiefMonster::lostDistance)
      .Add("treasureY", &ThiefMonster::treasureY)
      .Add("scareBackHeight", &ThiefMonster::scareBackHeight)
      .Add("scareBackVelcityZOffSet", &ThiefMonster::scareBackVelcityZOffSet);
}

void ThiefMonster::Messages(engine::MessageTable& table) {
  Monster::Messages(table);
  table.Add(ZORV_MESSAGE(ThiefMonster, PlayerGoToFever));
  table.Add(ZORV_MESSAGE(ThiefMonster, ReturnMonsterStateForPlayerOutToFever));
  table.Add(ZORV_MESSAGE(ThiefMonster, ReturnMonsterStateForPlayerRiberth));
}

void RandomTheifMonster::DescribeFields(engine::Fields<RandomTheifMonster>& fields) {
  fields.Add("coinMonsterRadom", &RandomTheifMonster::coinMonsterRadom);
}

// ---- reset ---------------------------------------------------------------------------------

void ThiefMonster::AfterReset() {
  canLost = true;
  stateForPlayerDie = stateForPlayerToFever = MonsterState::NONE;
  backScareDistance = 15.0f;
  backScareVelcityZ = playerSpeed + scareBackVelcityZOffSet;
  hitScareBackJumpHeight = scareBackHeight;
  // The time that covers 15 units at the back-jump speed: with `playerSpeed` 20 and an offset of 5
  // the speed is 25 and the time 0.6 seconds. A zero speed gives 0 instead of a division by zero.
  backScareTime = backScareVelcityZ != 0.0f ? 15.0f / backScareVelcityZ : 0.0f;
  isLosting = isGetBaseTreasure = isOverSpeed = isSaveStateForPlayerDie = false;
  lostSomeTreasure = pointIndex = pointGroupIndex = 0;
  // Seconds between two coins, from a distance: 6 units at a run speed of 30 give 0.2 seconds.
  lostTime = monsterRunVelcity != 0.0f ? lostDistance / monsterRunVelcity : 0.0f;
  thiefMonsterInfoService = ZorvServiceFactory::SharedZorvServiceFactory()->GetThiefMonsterInfoService();
  monsterPositionZ = PlacedWorldZ();
  bornZ = BornZ();
  GetThiefPointDic();
  GetNewPointList();
  if (engine::Transform* effect = Monster::ChildAt(transform(), {2, 0, 0, 0, 2, 2})) {
    // All three references name the same effect object, so hiding the coin effect or the diamond
    // effect hides the one that is carried.
    treasureObj = coinTx = diamondTx = effect->gameObject();
    effect->gameObject()->SetActive(true);
  }
  AddRunnerNotifications();
  if (isDiamondMonster) {
    thiefMonsterDiamondTreasure = 0;
  } else {
    realThiefMonsterCoinTreasure = thiefMonsterCoinTreasure;
  }
  // The base step keeps the placed height as the starting ground (see Monster::AfterReset).
  Monster::AfterReset();
  // The bar is filled after the base step, so it starts from the blood that step leaves.
  if (monsterLifeBar != nullptr) {
    monsterLifeBar->Reset();
    monsterLifeBar->InitMonsterBlood(monsterBlood);
  }
}

// Points `pointDic` at the table entry for this level and born z, trying the current level first
// and the last level second. With no service, no level manager or no entry it stays null, and
// GetNewPointList then loads no points.
void ThiefMonster::GetThiefPointDic() {
  pointDic = nullptr;
  if (thiefMonsterInfoService == nullptr) return;
  const ThiefMonsterInfoService::PointDic& points = thiefMonsterInfoService->GetThiefPointDic();
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  if (levels == nullptr) return;
  const std::string z = ThiefMonsterInfoServiceImpl::BornZText(bornZ);
  auto found = points.find(tableKey_.Start(levels->GetCurrentLevel()).Part(z).view());
  if (found == points.end()) found = points.find(tableKey_.Start(levels->GetLastLevel()).Part(z).view());
  if (found != points.end()) pointDic = &found->second;
}

void ThiefMonster::GetNewPointList() {
  ClearRunnerPoints(newPointList);
  if (pointDic == nullptr || thiefMonsterInfoService == nullptr) return;
  const std::string group = std::to_string(pointGroupIndex);
  const auto points = pointDic->find(group);
  if (points == pointDic->end() || points->second.empty()) return;
  // The variants of a group share its level key: the key of the group's first point says it.
  const std::string_view levelKey = [&] {
    for (const auto& [key, groups] : thiefMonsterInfoService->GetThiefPointDic()) {
      if (&groups == pointDic) return std::string_view(key);
    }
    return std::string_view();
  }();
  const ThiefMonsterInfoService::RandomDic& variants = thiefMonsterInfoService->GetThiefRadmonDic();
  const auto highest = variants.find(tableKey_.Start(levelKey).Part(group).view());
  if (highest == variants.end() || highest->second.empty()) return;
  // The table holds the highest variant number of the group, so an entry of "2" makes the call
  // Range(0, 3). The draw comes from the monsters' own random stream.
  const int v = engine::Random::Range(RandomStreams::kMonsters, 0, static_cast<int>(MonsterTableNumber(highest->second)) + 1);
  const std::string variant = std::to_string(v);
  std::vector<engine::Vector3>& list = NewRunnerPoints(newPointList);
  for (const ThiefPointInfo& point : points->second) {
    if (point.group != variant) continue;
    // Table z values are relative to the level, so they are converted with the thief's placed z
    // and its born z; x and y are taken as they are.
    list.push_back({MonsterTableNumber(point.positionX), MonsterTableNumber(point.positionY),
                    LevelToWorldZ(MonsterTableNumber(point.positionZ), monsterPositionZ, bornZ)});
  }
}

// ---- the per-frame checks ------------------------------------------------------------------

void ThiefMonster::AfterUpdate() {
  const Player* heroine = playerScript();
  if (heroine == nullptr) return;
  const float delta = transform()->position().z - heroine->transform()->position().z;
  const engine::Transform* parent = heroine->transform()->parent();
  const bool onRoad = parent == nullptr || parent->position().y < kFeverHeight;
  // The fright needs the heroine at most 2 units behind a waiting thief, and not lifted to fever
  // height by her parent. A thief at z 50 reacts while she is at 48 or more but short of 50.
  if (delta > 0.0f && delta <= 2.0f && !isRuning && mosterState == MonsterState::IDEL && onRoad) {
    if (IsHeroineTarget()) return;
    const engine::Transform* body = modelContainer();
    if (body != nullptr && body->position().y - heroine->transform()->position().y > 4.4f) return;
    const int herLane = heroine->basicLeftRigthMovement != nullptr ? heroine->basicLeftRigthMovement->GetNowRoadIndex() : 0;
    const int apart = std::abs(herLane - LaneIndex());
    // In the same lane `apart` is 0, so the thief stays put and contact with her is left to the
    // touch volume.
    if (apart == 1 || apart == 2) {
      SetTouchTrigger(false);
      MonsterBackMove(true, MonsterState::SCAREBACK, false, false, false, true, false, false);
    }
  }
  // Once the thief is far enough ahead, its speed is tied to the road's backup speed: 10 gives 27.
  // `isOverSpeed` makes this happen once, until the thief stops at its last point, or resumes
  // after death or fever within the limit.
  if (monsterSpeedLimitingDistance > 0.0f && distanceWithPlayer >= monsterSpeedLimitingDistance && delta > 0.0f &&
      mosterState == MonsterState::RUN && heroine->alive && !isOverSpeed) {
    const RoadFollower* road = heroine->roadFollower.Get();
    SetMonsterSpeed((road != nullptr ? road->speedBackup : 0.0f) + 17.0f);
    isOverSpeed = true;
  }
  CheckInTheGroud();
  CheckMonsterPosition();
  CheckMonsterStateForPlayerDie();
  CheckMonsterTouchTrigger();
}

void ThiefMonster::CheckInTheGroud() {
  // `isLosting` keeps this per-frame check from starting the owed-coin routine while a drop
  // routine is still at work.
  if (CanDropNow() && !isLosting && isRuning && lostSomeTreasure > 0) {
    StartRoutine("WaitLostSvaeTreasure", WaitLostSvaeTreasure(lostTime));
  }
}

// ---- the run -------------------------------------------------------------------------------

void ThiefMonster::MonsterRun(bool isRightNow) {
  if (!HeroineLetsRunAhead()) return;
  WhenTheRun();
  RunAheadOfHeroine();
  if (monsterAnimationController != nullptr) {
    if (isRightNow) {
      monsterAnimationController->PlayScareRunAnimation();
    } else {
      monsterAnimationController->PlayRunAnimationByPlayerRiberth();
    }
  }
  mosterState = MonsterState::RUN;
  CheckPointIndex();
  isRuning = true;
  ShadowOn(true);
}

// Works out the next point from the present z instead of keeping the old index, so a run resumed
// after a back jump or a halt fits the place where the thief now stands.
void ThiefMonster::CheckPointIndex() {
  pointIndex = newPointList ? PointsAtOrBehind(*newPointList, transform()->position().z) : 0;
}

void ThiefMonster::CheckMonsterPosition() {
  if (!isRuning || !newPointList) return;
  const std::vector<engine::Vector3>& points = *newPointList;
  if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size())) return;
  if (!TurnTowardsPoint(points[static_cast<std::size_t>(pointIndex)])) return;
  // MagicResetIdle replaces the list that `points` refers to, so nothing may read `points` after
  // it. It also sets the index to 0 and the increment below makes it 1; the next MonsterRun
  // computes it afresh.
  if (pointIndex + 1 == static_cast<int>(points.size())) MagicResetIdle(true);
  ++pointIndex;
}

void ThiefMonster::WhenTheRun() {
  if (!isRuning) StartLostTreasure();
}

// Places the thief exactly in the lane of the point it stopped at. This reads `pointIndex` and the
// old list, so it has to run before ChangeMonsterResetIdelIndex replaces both.
void ThiefMonster::WhenStopRun() {
  SetTouchTrigger(true);
  if (newPointList && pointIndex >= 0 && pointIndex < static_cast<int>(newPointList->size())) {
    SetMoverLocalX((*newPointList)[static_cast<std::size_t>(pointIndex)].x);
  }
  StopLostTreasuer();
}

void ThiefMonster::MagicResetIdle(bool isRightNow) {
  if (!isRightNow) {
    engine::Log::Error("没跑完 继续跑", this);
    MonsterRun(true);
    return;
  }
  LookAt();
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  isOverSpeed = isRuning = false;
  mosterState = MonsterState::IDEL;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayRunToIdelAnimation();
  WhenStopRun();
  ChangeMonsterResetIdelIndex();
}

void ThiefMonster::ChangeMonsterResetIdelIndex() {
  pointIndex = 0;
  ++pointGroupIndex;
  GetNewPointList();
}

void ThiefMonster::ShadowOn(bool on) {
  if (Shadow != nullptr) Shadow->SetActive(on);
}

// ---- coins ---------------------------------------------------------------------------------

void ThiefMonster::StartLostTreasure() {
  isLosting = true;
  if (realThiefMonsterCoinTreasure > 0) StartRoutine("WaitLostTreasure", WaitLostTreasure(lostTime));
}

engine::Routine ThiefMonster::WaitLostTreasure(float time) {
  if (isDiamondMonster) co_return;
  co_await engine::WaitForSeconds(kFirstDropDelay);
  lostSomeTreasure = 0;
  // Each pass is one coin due, so `everyCoinTreasure` limits the drops of a run even when the load
  // is larger.
  for (int i = 0; i < everyCoinTreasure; ++i) {
    if (!CanDropNow()) {
      ++lostSomeTreasure;
      // There is no wait on this path, so once dropping is blocked the remaining passes are all
      // counted as owed at once. With 5 passes and 2 coins dropped before a jump, 3 are owed and
      // the routine ends, which lets the owed-coin routine take over.
      continue;
    }
    CreateTreasure();
    --realThiefMonsterCoinTreasure;
    if (realThiefMonsterCoinTreasure <= 0) {
      HideCoinTx();
      break;
    }
    co_await engine::WaitForSeconds(time);
  }
  isLosting = false;
}

engine::Routine ThiefMonster::WaitLostSvaeTreasure(float time) {
  isLosting = true;
  if (isDiamondMonster) co_return;
  // CanDropNow is asked again after each wait, so a new jump or leaving the special road ends the
  // loop and the rest stays owed for a later start.
  while (lostSomeTreasure > 0 && CanDropNow()) {
    CreateTreasure();
    --lostSomeTreasure;
    if (realThiefMonsterCoinTreasure <= 0) {
      HideCoinTx();
      break;
    }
    co_await engine::WaitForSeconds(time);
  }
  isLosting = false;
}

void ThiefMonster::StopLostTreasuer() {
  StopRoutine("WaitLostTreasure");
  // A stopped routine does not reach its own last line, so the flag is cleared here.
  isLosting = false;
}

void ThiefMonster::CreateTreasure() {
  engine::GameObject* coin = ObjectPool::DefaultObjectPool()->GetObjectFromPool("coinFromMonster");
  const engine::Transform* body = modelContainer();
  if (coin == nullptr || body == nullptr) return;
  const engine::Vector3 local = body->localPosition();
  // Truncation towards zero puts the coin on a multiple of 3: x 4.5 gives 3, and x -2.9 gives 0. A
  // thief between two lanes thus drops it in the one nearer the middle.
  const float lane = std::trunc(local.x / 3.0f) * 3.0f;
  coin->transform()->SetPosition({lane, local.y + treasureY, transform()->localPosition().z});
  coin->transform()->SetLocalScale({0.001f, 0.001f, 0.001f});
  coin->transform()->SetRotation(engine::Quaternion::identity());
  // ReadyOn comes before the volume is looked up because it may be the step that adds it.
  ThiefTween* swell = ThiefTween::ReadyOn(*coin);
  // The pooled coin also serves as a kill coin, which needs no volume: a dropped one switches on
  // the road coin's trigger volume so that she can run into it.
  if (auto* volume = coin->GetComponent<engine::BoxCollider>()) volume->SetEnabled(true);
  swell->Swell();
}

void ThiefMonster::HideCoinTx() {
  if (coinTx != nullptr) coinTx->SetActive(false);
}

void ThiefMonster::HideDiamondTx() {
  if (diamondTx != nullptr) diamondTx->SetActive(false);
}

// Hands over the base treasure once per life, guarded by `isGetBaseTreasure`. Diamonds are tallied
// before the effect is fetched, so they count even if the pool has no effect to give; for a coin
// thief this method only sends the effect flying.
void ThiefMonster::GetMonsterTreasure() {
  if (isGetBaseTreasure) return;
  isGetBaseTreasure = true;
  const Player* heroine = playerScript();
  if (isDiamondMonster) {
    const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
    if (TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr) {
      tallies->GainDiamond(thiefMonsterBasicDiamondTreasure);
    }
  }
  engine::GameObject* effect = ObjectPool::DefaultObjectPool()->GetObjectFromPool(isDiamondMonster ? "DiamondTexiao" : "qiandai");
  engine::Transform* holder = heroine != nullptr ? Monster::ChildAt(heroine->transform(), {4}) : nullptr;
  const engine::Transform* body = modelContainer();
  if (effect == nullptr) return;
  if (holder != nullptr) effect->transform()->SetParent(holder, true);
  // The position is set after the parent, so the effect starts at the thief's body and flies from
  // there while it belongs to the heroine's child.
  if (body != nullptr) effect->transform()->SetPosition(body->position());
  effect->transform()->SetRotation(engine::Quaternion::identity());
  if (auto* fly = effect->GetComponent<ChestFlyInGame>()) fly->FlyToChareter();
}

// ---- jumps ---------------------------------------------------------------------------------

void ThiefMonster::MonsterJump(float height, float time) {
  canLost = false;
  if (basicMovement != nullptr) basicMovement->Jump(height, time, true);
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayJumpAnimation();
  ShadowOn(false);
  StartRoutine("WaitStopJump", WaitStopJump(time));
}

engine::Routine ThiefMonster::WaitStopJump(float time) {
  // The wait is twice the time handed to Jump: 0.4 gives 0.8 seconds. `canLost` has to be true
  // again before the owed-coin routine starts, since its loop tests it.
  co_await engine::WaitForSeconds(2.0f * time);
  canLost = true;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayStopJumpAnimation();
  if (lostSomeTreasure > 0) StartRoutine("WaitLostSvaeTreasure", WaitLostSvaeTreasure(lostTime));
  ShadowOn(true);
}

// ---- the heroine's death, revive and fever -------------------------------------------------

void ThiefMonster::ResumeRun() {
  if (distanceWithPlayer < monsterSpeedLimitingDistance) isOverSpeed = false;
  if (mosterState != MonsterState::DIEBACK && stateForPlayerDie == MonsterState::RUN) MonsterRun(false);
}

void ThiefMonster::ReturnMonsterStateForPlayerRiberth() {
  isSaveStateForPlayerDie = false;
  ResumeRun();
  // Cleared after ResumeRun, which reads it to decide whether to run.
  stateForPlayerDie = MonsterState::NONE;
}

// Freezes the thief's vertical motion and saves gravity and velocity for the return. The state is
// saved before RUN becomes IDEL. `isRuning` stays true, so the halted thief cannot be frightened
// and the later MonsterRun does not start a second round of drops.
void ThiefMonster::PlayerGoToFever() {
  if (basicMovement != nullptr) {
    backG = basicMovement->gravity;
    backV = basicMovement->velocityY;
    basicMovement->gravity = 0.0f;
    basicMovement->velocityY = 0.0f;
  }
  stateForPlayerToFever = mosterState;
  if (mosterState == MonsterState::RUN) {
    mosterState = MonsterState::IDEL;
    if (monsterAnimationController != nullptr) {
      monsterAnimationController->ResetState();
      monsterAnimationController->PlayRandomIdel();
    }
    if (basicMovement != nullptr) basicMovement->StopMove(false);
  }
}

void ThiefMonster::ReturnMonsterStateForPlayerOutToFever() {
  if (distanceWithPlayer < monsterSpeedLimitingDistance) isOverSpeed = false;
  if (mosterState != MonsterState::DIEBACK && stateForPlayerToFever == MonsterState::RUN) MonsterRun(false);
  stateForPlayerToFever = MonsterState::NONE;
  // A `backG` of -1 means that nothing is saved; resetting it keeps a second call from restoring
  // old values.
  if (backG != -1.0f && basicMovement != nullptr) {
    basicMovement->gravity = backG;
    basicMovement->velocityY = backV;
    backG = backV = -1.0f;
  }
}

// ---- the dropped coin's swell --------------------------------------------------------------

void ThiefTween::DescribeFields(engine::Fields<ThiefTween>& fields) {
  fields.Add("enlargeScale", &ThiefTween::enlargeScale)
      .Add("enlargeTime", &ThiefTween::enlargeTime)
      .Add("shrinkTime", &ThiefTween::shrinkTime);
}

// Size, centre and trigger flag are set only on a volume added here; an existing one is kept
// unchanged. The centre lies at half the height, 0.4 for 0.8, so the box stands on the coin's
// origin.
ThiefTween* ThiefTween::ReadyOn(engine::GameObject& coin) {
  ThiefTween* swell = coin.GetComponent<ThiefTween>();
  if (swell == nullptr) swell = coin.AddComponent<ThiefTween>();
  if (coin.GetComponent<engine::BoxCollider>() == nullptr) {
    auto* volume = coin.AddComponent<engine::BoxCollider>();
    volume->SetSize(ThiefMonster::kDroppedCoinVolume);
    volume->SetCenter({0.0f, ThiefMonster::kDroppedCoinVolume.y / 2.0f, 0.0f});
    volume->SetIsTrigger(true);
    volume->SetEnabled(false);
  }
  return swell;
}

// Marks the coin as dropped, which makes Update and OnTriggerEnter act on it. Older tweens are
// killed first so that two of them do not fight over the scale of a reused coin. Both stages have
// this component as target, so one Kill stops whichever is running.
void ThiefTween::Swell() {
  isDropped = true;
  engine::Tweens::Kill(this);
  ScaleTo(engine::Vector3::one() * enlargeScale, enlargeTime).OnComplete([this] { ScaleTo(engine::Vector3::one(), shrinkTime); });
}

engine::Tween ThiefTween::ScaleTo(engine::Vector3 end, float duration) {
  // Callbacks that hold one pointer each stay inside their function objects: a dropped coin
  // allocates nothing mid-run.
  engine::Transform* t = transform();
  return engine::Tween::To<engine::Vector3>([t] { return t->localScale(); }, [t](engine::Vector3 v) { t->SetLocalScale(v); },
                                            end, duration)
      .SetTarget(this);
}

void ThiefTween::Update() {
  const Player* heroine = Player::sharedPlayer();
  if (!isDropped || heroine == nullptr) return;
  // With the heroine at z 100, a coin below 95 goes back. The flag is cleared before the return so
  // that the coin is handed back once.
  if (transform()->position().z < heroine->transform()->position().z - kLeftBehind) {
    isDropped = false;
    ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
  }
}

void ThiefTween::OnTriggerEnter(engine::Collider* other) {
  if (!isDropped || !TriggerContact::IsHeroineBody(other)) return;
  // Clearing the flag first keeps a second contact or the next Update from returning or collecting
  // the same coin again.
  isDropped = false;
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
  CoinTrriger::Collect();
}

// Ends the drop however the coin was switched off, so that no tween goes on scaling it and its
// next use starts as an ordinary coin until Swell is called.
void ThiefTween::OnDisable() {
  isDropped = false;
  engine::Tweens::Kill(this);
}
