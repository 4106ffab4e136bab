/*
 * Runs three separate pickup flows that hand their objects back to the shared pool when they are
 * done. A road chest is filled by ResetDatas, waits for the heroine's body, then flies up over her
 * and down again. A monster's chest goes through StartChestMove, MoveToPlayer, OpenBox and
 * GainChestOver, each begun once the step before is over. Loot goes from FlyToChareter to
 * ReturnLater in the same way. Both kinds of chest are counted through GainChest. Tween callbacks
 * hold a Ref and test it, because its object may be gone by then.
 */
#include "pickups/InGameChests.h"

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/PickupRunTally.h"
#include "pickups/fever/FeverRoadParts.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

TemporarySavePointDataManager* InGameChestsTallies() { return TemporarySavePointDataManager::OfTheRun(); }

void GainChest(const std::string& chestId) {
  if (TemporarySavePointDataManager* tallies = InGameChestsTallies()) tallies->GainTrophyTreasureChest(chestId);
  PickupRunTally::CountChest();
}

// The animator is looked for on the model's first child, not on its root. A null or childless
// model gives null, so callers only need to test the result.
engine::Animator* ModelAnimator(engine::GameObject* model) {
  if (model == nullptr || model->transform()->childCount() == 0) return nullptr;
  return model->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

ObjectPool* Pool() { return ObjectPool::DefaultObjectPool(); }

}  // namespace

// ---- the road chest ------------------------------------------------------------------------------

void InGameChestTrigerManager::DescribeFields(engine::Fields<InGameChestTrigerManager>& fields) {
  fields.Add("upTiming", &InGameChestTrigerManager::upTiming);
  fields.Add("downTiming", &InGameChestTrigerManager::downTiming);
  fields.Add("upDownTiming", &InGameChestTrigerManager::upDownTiming);
}

void InGameChestTrigerManager::Awake() {
  constexpr std::size_t kIdRoom = 64;
  currentChestId.reserve(kIdRoom);
  modelName_.reserve(kIdRoom);
  transform()->ReserveChildren(1);
}

void InGameChestTrigerManager::ResetDatas() {
  engine::Transform* self = transform();
  // An untaken chest's model is the pool's: it goes back there to be laid again, where destroying
  // it would have the pool make a new model for every chest the heroine passes by.
  if (chestModel && chestModel->transform()->parent() == self) {
    // The bob loops without end, so it is stopped before the pool gets the model; otherwise it
    // would go on moving a model that may be laid elsewhere.
    unDown.Kill();
    Pool()->returnObjectToPool(chestModel.Get());
    // If the pool left the model under this chest, it is taken out here, or the loop below would
    // destroy it.
    if (chestModel->transform()->parent() == self) chestModel->transform()->SetParent(nullptr, true);
  }
  for (int i = self->childCount() - 1; i >= 0; --i) engine::Object::Destroy(self->GetChild(i)->gameObject());
  self->DetachChildren();
  TemporarySavePointDataManager* tallies = InGameChestsTallies();
  const std::string chestId = tallies != nullptr ? tallies->GetChestIdByCurrentDifficultLevel() : std::string();
  // With no tallies or no id for the level, the field holds NULL_ID, and OnTriggerEnter then
  // ignores the heroine's touch.
  currentChestId = chestId.empty() ? std::string(NULL_ID) : chestId;
  // The model's name is built in a kept buffer: "InGameChest_" and an id outgrow a short string.
  modelName_.assign("InGameChest_").append(chestId);
  chestModel = Pool()->GetObjectFromPool(modelName_, nullptr, nullptr);
  // The volume is on only when there is both a model to show and an id to count. This also undoes
  // the switch-off made when the last chest was taken.
  if (auto* volume = GetComponent<engine::Collider>()) volume->SetEnabled(chestModel && !chestId.empty());
  if (!chestModel) return;
  engine::Transform* model = chestModel->transform();
  model->SetParent(self, false);
  model->SetLocalPosition(preStartlocalPosition);
  model->SetLocalEulerAngles({});
  model->SetLocalScale(preStartScale);
  if (engine::Animator* animator = ModelAnimator(chestModel.Get())) {
    animator->SetEnabled(true);
    animator->Play("baoxiang_UI");
  }
  StartRoutine("StopChestAnimator", StopChestAnimator());
  if (model->childCount() > 1) model->GetChild(1)->gameObject()->SetActive(false);
  // With the default start position the model bobs between y -0.5 and 0.5, taking 0.7 s each way.
  // It is put at the low end first because the tween starts from where the model is.
  downPosition = preStartlocalPosition - engine::Vector3{0.0f, 0.5f, 0.0f};
  upPosition = preStartlocalPosition + engine::Vector3{0.0f, 0.5f, 0.0f};
  model->SetLocalPosition(downPosition);
  unDown = engine::TransformTweens::LocalMove(model, upPosition, upDownTiming)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

// Half a second after the laying the animator is switched off first, so that the clip no longer
// writes over the pose that is then restored.
engine::Routine InGameChestTrigerManager::StopChestAnimator() {
  co_await engine::WaitForSeconds(0.5f);
  if (engine::Animator* animator = ModelAnimator(chestModel.Get())) animator->SetEnabled(false);
  // The opening clip leaves the model where its last frame put it: its pose is set back.
  if (chestModel) {
    if (auto* pose = chestModel->GetComponent<FeverChestInistalParament>()) pose->ResetFeverChestParament();
  }
}

void InGameChestTrigerManager::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other) || currentChestId == NULL_ID) return;
  unDown.Kill();
  GainChest(currentChestId);
  // Taken once: a second touch before the next reset finds no chest.
  currentChestId = std::string(NULL_ID);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FEVER_PAUSE_BTN_HIDE);
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_F_GetChest", 1.0f);
  if (auto* volume = GetComponent<engine::Collider>()) volume->SetEnabled(false);
  Player* heroine = Player::sharedPlayer();
  if (!chestModel || heroine == nullptr) return;
  engine::Transform* model = chestModel->transform();
  // As her child the model keeps up with her while she runs. With the defaults it grows from 0.8 *
  // 0.7 = 0.56 to 0.8 * 1.5 = 1.2 during the rise.
  model->SetParent(heroine->transform(), false);
  model->SetLocalPosition({});
  model->SetLocalScale(preStartScale * startScale);
  engine::TransformTweens::Scale(model, preStartScale * targetScale, upTiming).SetEase(engine::Ease::Linear);
  engine::TransformTweens::LocalRotate(model, targetEulerAngles, upTiming, engine::RotateMode::Raw)
      .SetEase(engine::Ease::Linear);
  const engine::Ref<InGameChestTrigerManager> self(this);
  engine::TransformTweens::LocalMove(model, targetPosition, upTiming).SetEase(engine::Ease::OutCubic).OnComplete([self] {
    if (self) self->StartRoutine("FlyDown", self->FlyDown());
  });
}

// Second half of the flight, started when the rise ends: the model stays up for upStayTiming, then
// shrinks to nothing while sinking to her origin. With the defaults the whole flight lasts 1.0 +
// 0.1 + 1.0 = 2.1 s.
engine::Routine InGameChestTrigerManager::FlyDown() {
  co_await engine::WaitForSeconds(upStayTiming);
  if (!chestModel) co_return;
  engine::Transform* model = chestModel->transform();
  engine::TransformTweens::Scale(model, engine::Vector3::zero(), downTiming).SetEase(engine::Ease::Linear);
  engine::TransformTweens::LocalRotate(model, endEulerAngles, downTiming, engine::RotateMode::Raw).SetEase(engine::Ease::Linear);
  // The callback keeps the model itself rather than the chest, because ResetDatas may have put
  // another model in chestModel by the time this one lands.
  const engine::Ref<engine::GameObject> landed = chestModel;
  engine::TransformTweens::LocalMove(model, {}, downTiming).SetEase(engine::Ease::InCubic).OnComplete([landed] {
    if (!landed) return;
    if (engine::Animator* animator = ModelAnimator(landed.Get())) animator->SetEnabled(true);
    Pool()->returnObjectToPool(landed.Get());
  });
}

// ---- the bomb monster's chest --------------------------------------------------------------------

void ChestManager::DescribeFields(engine::Fields<ChestManager>& fields) {
  fields.Add("downEndLength", &ChestManager::downEndLength);
}

void ChestManager::StartChestMove(float diatance, float moveToPlayerTime, engine::Vector3 destionation) {
  // The object is pooled, so the mark of an earlier use is cleared; with it still set,
  // GainChestOver would return at once.
  gained_ = false;
  const Player* heroine = Player::sharedPlayer();
  // A missing heroine or road follower counts as speed 0, which takes the path without a slide and
  // keeps the division below from dividing by zero.
  const float speed = heroine != nullptr && heroine->roadFollower ? heroine->roadFollower->speed : 0.0f;
  if (diatance > downEndLength && speed > 0.0f) {
    // The slide lasts as long as she needs to come within downEndLength: at 35 units and speed 10
    // it is (35 - 5) / 10 = 3 s.
    const float slide = (diatance - downEndLength) / speed;
    engine::TransformTweens::LocalMove(transform(), destionation, slide);
    StartRoutine("MoveToPlayer", MoveToPlayerLater(slide, moveToPlayerTime));
    return;
  }
  transform()->SetLocalPosition(destionation);
  MoveToPlayer(moveToPlayerTime, transform()->position());
}

engine::Routine ChestManager::MoveToPlayerLater(float wait, float time) {
  co_await engine::WaitForSeconds(wait);
  MoveToPlayer(time, transform()->position());
}

void ChestManager::MoveToPlayer(float time, engine::Vector3 originPostin) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Her transform becomes the parent, so a tween to local zero ends on her however far she has run
  // meanwhile.
  transform()->SetParent(heroine->transform(), true);
  transform()->SetPosition(originPostin);
  const engine::Ref<ChestManager> self(this);
  engine::TransformTweens::LocalMove(transform(), {}, time).OnComplete([self] {
    if (self) self->OpenBox();
  });
}

void ChestManager::OpenBox() {
  Player* heroine = Player::sharedPlayer();
  if (transform()->childCount() == 0 || heroine == nullptr) {
    GainChestOver();
    return;
  }
  // Only the model is handed to her here, so GainChestOver returns it and this object separately.
  // It grows from 0.7 to 1.5 in one second, then shrinks to 0 in another.
  chestModel = transform()->GetChild(0)->gameObject();
  engine::Transform* model = chestModel->transform();
  model->SetParent(heroine->transform(), false);
  model->SetLocalPosition({});
  model->SetLocalScale({0.7f, 0.7f, 0.7f});
  engine::TransformTweens::Scale(model, 1.5f, 1.0f);
  engine::TransformTweens::LocalRotate(model, engine::Vector3{0.0f, 640.0f, 0.0f}, 1.0f, engine::RotateMode::Fast);
  const engine::Ref<ChestManager> self(this);
  engine::TransformTweens::LocalMove(model, {0.0f, 2.5f, 0.0f}, 1.0f).OnComplete([self] {
    if (!self || !self->chestModel) return;
    engine::Transform* opened = self->chestModel->transform();
    engine::TransformTweens::Scale(opened, 0.0f, 1.0f);
    engine::TransformTweens::LocalRotate(opened, engine::Vector3{}, 1.0f, engine::RotateMode::Fast);
    engine::TransformTweens::LocalMove(opened, {}, 1.0f).OnComplete([self] {
      if (self) self->GainChestOver();
    });
  });
}

void ChestManager::GainChestOver() {
  // The mark is set before anything else, so a second call neither counts the chest again nor
  // returns it twice.
  if (gained_) return;
  gained_ = true;
  if (chestModel) Pool()->returnObjectToPool(chestModel.Get());
  GainChest(chestId);
  Pool()->returnObjectToPool(gameObject());
}

void ChestManager::Update() {
  const Player* heroine = Player::sharedPlayer();
  // A chest already hanging on her is left alone. Any other goes back uncounted once it is more
  // than 60 units behind: with her at z 100, one at z 39 is returned and one at z 40 stays.
  if (heroine == nullptr || transform()->parent() == heroine->transform()) return;
  if (heroine->transform()->position().z - transform()->position().z > 60.0f) Pool()->returnObjectToPool(gameObject());
}

// ---- loot flying to her --------------------------------------------------------------------------

void ChestFlyInGame::DescribeFields(engine::Fields<ChestFlyInGame>& fields) {
  fields.Add("treasureFlyTime", &ChestFlyInGame::treasureFlyTime);
  fields.Add("diamondYOffSet", &ChestFlyInGame::diamondYOffSet);
  fields.Add("waitTime", &ChestFlyInGame::waitTime);
}

// The height rises by diamondYOffSet in the first half and ends at diamondYOffSet in the second,
// while x and z run to 0 over the whole time. With the defaults and a start at y 1, it goes to 3
// in 0.325 s, then to 2.
void ChestFlyInGame::FlyToChareter() {
  const engine::Vector3 start = transform()->localPosition();
  treasureLocalX = start.x;
  treasureLocalY = start.y;
  treasureLocalZ = start.z;
  const engine::Ref<ChestFlyInGame> self(this);
  const float half = treasureFlyTime * 0.5f;
  const float peak = start.y + diamondYOffSet;
  engine::Tween::To<float>([self] { return self ? self->treasureLocalY : 0.0f; },
                           [self](float y) { if (self) self->treasureLocalY = y; }, peak, half)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, half] {
        if (!self) return;
        engine::Tween::To<float>([self] { return self ? self->treasureLocalY : 0.0f; },
                                 [self](float y) { if (self) self->treasureLocalY = y; }, self->diamondYOffSet, half)
            .SetEase(engine::Ease::Linear);
      });
  engine::Tween::To<float>([self] { return self ? self->treasureLocalZ : 0.0f; },
                           [self](float z) { if (self) self->treasureLocalZ = z; }, 0.0f, treasureFlyTime)
      .SetEase(engine::Ease::Linear);
  // Only the x tween writes the transform; the others just update the fields it reads. Its end
  // also starts the next step, so it has to span the full flight time.
  engine::Tween::To<float>([self] { return self ? self->treasureLocalX : 0.0f; },
                           [self](float x) {
                             if (!self) return;
                             self->treasureLocalX = x;
                             self->transform()->SetLocalPosition({self->treasureLocalX, self->treasureLocalY, self->treasureLocalZ});
                           },
                           0.0f, treasureFlyTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->MoveTreasureFromPlayer();
      });
}

void ChestFlyInGame::MoveTreasureFromPlayer() {
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_GetDiamond", 1.0f);
  StartRoutine("ReturnLater", ReturnLater());
}

engine::Routine ChestFlyInGame::ReturnLater() {
  co_await engine::WaitForSeconds(waitTime);
  gameObject()->SetActive(false);
  Pool()->returnObjectToPool(gameObject());
}
