/*
 * Carries the fever mode's small scene components, from entry trigger to end slopes, colours and
 * banners. Contacts are first tested for the heroine's body, then turned into a notification, a
 * flag on the player or a call to her FeverModeManager. Road building takes a separate path: one
 * selector names the next road piece and the other asks the fever level service for a pattern name
 * and the level manager for its data. The heroine is looked up through Player::sharedPlayer at
 * each use and tested for null, so these components keep no pointer to her.
 */
#include "pickups/fever/FeverRoadParts.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/FeverLevelManager.h"
#include "core/services/LevelManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/model/ExRender.h"
#include "visuals/post/PostEffectFever.h"

namespace {

using Names = ZorVNotificationConstant;

// Asks for a living heroine as well as her body, so a dead one touching a trigger neither starts
// nor ends fever. The checkpoint, side road and slope triggers test the body alone.
bool LivingHeroineTouches(const engine::Collider* other) {
  const Player* heroine = Player::sharedPlayer();
  return TriggerContact::IsHeroineBody(other) && heroine != nullptr && heroine->alive;
}

// Null without a heroine or without her manager; the slope triggers test for it before each call.
FeverModeManager* Fever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
}

// Falls back to 0, so whatever moves by this speed stands still when there is no heroine or no
// road follower.
float HeroineRoadSpeed() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->roadFollower != nullptr ? heroine->roadFollower->speed : 0.0f;
}

// A missing heroine counts as having no control: FeverFudaoMiddle then stays put, while a
// FeverAuxiliaryRoadMover under way does not stop.
bool HeroineHasControl() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isControl;
}

// Gives null for an index past the last child, so callers can handle a prefab with fewer children.
// With one child, index 0 gives it and index 1 gives null.
engine::GameObject* Child(const engine::Component& component, int index) {
  const engine::Transform* at = component.transform();
  return index < at->childCount() ? at->GetChild(index)->gameObject() : nullptr;
}

void MoveAlongZ(engine::Transform* transform, float step) {
  const engine::Vector3 at = transform->position();
  transform->SetPosition({at.x, at.y, at.z + step});
}

}  // namespace

// ---- entering and ending fever ------------------------------------------------------------------

void EnterInFeverModeTrigger::ResetDatas() { gameObject()->SetActive(true); }

// Switching the object off is what limits it to one post; ResetDatas switches it on again for the
// next placement.
void EnterInFeverModeTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!LivingHeroineTouches(other)) return;
  NotificationCenter::Post(this, Names::STARTEFEVER);
  gameObject()->SetActive(false);
}

void FeverModeEnd::OnTriggerEnter(engine::Collider* other) {
  if (LivingHeroineTouches(other)) NotificationCenter::Post(this, Names::END_FEVER_MODE);
}

void CheckPointLimitEntryFever::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsInCheckPoint(true);
}

// Clears the flag even if the heroine died inside the zone, since being alive is not asked for.
void CheckPointLimitEntryFever::OnTriggerExit(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsInCheckPoint(false);
}

// ---- the fever road's choice ----------------------------------------------------------------------

RoadSelectResults FeverRoadSelector::GetNextRoads() {
  // Only items[0] is filled, and count tells the reader to look no further.
  RoadSelectResults results;
  results.items[0] = RoadSelectResult(kFeverRoad, 0, 0);
  results.count = 1;
  return results;
}

// The returned view points into pattern_, so it holds only until the next call or the end of this
// component. Each call also takes a name from the service, so a caller that needs the name twice
// should keep it rather than ask again.
std::string_view FeverPatternSelector::GetNormalPattern() {
  FeverLevelManager* fever = ZorvServiceFactory::SharedZorvServiceFactory()->GetFeverLevelManager();
  // Assigned into the kept name, whose room serves every section.
  if (fever != nullptr) {
    pattern_ = fever->GetNowFeverLevelName();
  } else {
    // Without this the previous section's name would be returned again.
    pattern_.clear();
  }
  return pattern_;
}

const LevelData* FeverPatternSelector::getNextPatternObjectData() {
  // The name is taken before the level manager is tested, so the fever's sequence moves on even
  // when null is returned. An empty name, the service's sign of a configuration error, also ends
  // in null.
  const std::string_view name = GetNormalPattern();
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  if (levels == nullptr || name.empty()) return nullptr;
  return levels->GetCurrentLevelDataForOtherMode(name);
}

// ---- the side road --------------------------------------------------------------------------------

void FverAuxiliaryTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  engine::Transform* parent = transform()->parent();
  // The mover is looked for on the trigger's direct parent only; placed any deeper, the trigger
  // does nothing. The heroine's speed is read at this moment and kept by the mover, so her later
  // changes of pace do not reach it.
  FeverAuxiliaryRoadMover* mover = parent != nullptr ? parent->gameObject()->GetComponent<FeverAuxiliaryRoadMover>() : nullptr;
  if (mover != nullptr) mover->Move(HeroineRoadSpeed());
}

void FeverAuxiliaryRoadMover::DescribeFields(engine::Fields<FeverAuxiliaryRoadMover>& fields) {
  fields.Add("moveLengh", &FeverAuxiliaryRoadMover::moveLengh);
}

// haveMoved stays true after the road has stopped, which isMoving does not, so a second contact
// cannot start another run before ResetDatas.
void FeverAuxiliaryRoadMover::Move(float speed) {
  if (haveMoved) return;
  movingSpeed = speed;
  isMoving = true;
  haveMoved = true;
}

void FeverAuxiliaryRoadMover::ResetDatas() {
  originPostionZ = 0.0f;
  haveMoved = false;
}

// Moves by speed times the player's frame time and adds up the distance. At speed 20 and a dt of
// 0.02 a step is 0.4, so the default moveLengh of 100 takes about 250 updates. The length is a
// minimum: while the heroine lacks control the road keeps travelling past it, and it stops on the
// first update where she has control again.
void FeverAuxiliaryRoadMover::Update() {
  if (!isMoving) return;
  const float step = movingSpeed * Player::dt;
  MoveAlongZ(transform(), step);
  originPostionZ += step;
  if (originPostionZ >= moveLengh && HeroineHasControl()) isMoving = false;
}

void FeverFudaoMiddle::DescribeFields(engine::Fields<FeverFudaoMiddle>& fields) {
  fields.Add("tweenColorTime", &FeverFudaoMiddle::tweenColorTime);
}

// Leaves material null when the second child or its renderer is missing; SetAlpha then only
// records the value.
void FeverFudaoMiddle::TakeMaterial() {
  engine::GameObject* child = Child(*this, 1);
  const auto* renderer = child != nullptr ? child->GetComponent<engine::MeshRenderer>() : nullptr;
  material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

void FeverFudaoMiddle::Awake() { TakeMaterial(); }

// Reads the heroine's speed on every update, so this part keeps pace with her, unlike
// FeverAuxiliaryRoadMover with its fixed speed.
void FeverFudaoMiddle::Update() {
  if (HeroineHasControl()) MoveAlongZ(transform(), HeroineRoadSpeed() * Player::dt);
}

// Alpha runs from 0 to 255 here and from 0 to 1 in the material, so 127.5 is written as 0.5. The
// value is kept in colorAlpha because the fade in EndMove reads it back.
void FeverFudaoMiddle::SetAlpha(float alpha) {
  colorAlpha = alpha;
  if (material != nullptr) material->SetColor("Main Color", {1.0f, 1.0f, 1.0f, colorAlpha / 255.0f});
}

// Undoes what EndMove left behind: the child it hid is shown and the faded material is made
// opaque. The material is taken again first, so the alpha goes to the one the renderer has now.
void FeverFudaoMiddle::StartMove() {
  TakeMaterial();
  if (engine::GameObject* child = Child(*this, 1)) child->SetActive(true);
  SetAlpha(255.0f);
}

// Fades from full alpha to 0 over tweenColorTime, by default 2. The callbacks run after this
// method has returned, so they hold a Ref and test it each time instead of using a bare pointer.
void FeverFudaoMiddle::EndMove() {
  SetAlpha(255.0f);
  engine::Ref<FeverFudaoMiddle> self(this);
  engine::Tween::To<float>([self] { return self ? self->colorAlpha : 0.0f; },
                     [self](float alpha) {
                       if (self) self->SetAlpha(alpha);
                     },
                     0.0f, tweenColorTime)
      .OnComplete([self] {
        if (!self) return;
        // Hidden only once the fade is complete, since hiding it earlier would cut the fade short.
        // The heroine's speed lines go at the same moment.
        if (engine::GameObject* child = Child(*self, 1)) child->SetActive(false);
        const Player* heroine = Player::sharedPlayer();
        if (heroine != nullptr && heroine->particleActiveManager != nullptr) heroine->particleActiveManager->HideFverSpeedLine();
      });
}

void FeverRoadPathAware::ResetDatas() {
  if (engine::GameObject* child = Child(*this, 1)) child->SetActive(true);
}

void ShowFeverObject::DescribeFields(engine::Fields<ShowFeverObject>& fields) {
  fields.Add("meshList", &ShowFeverObject::meshList);
}

void ShowFeverObject::ShowMesh() {
  for (const engine::Ref<engine::GameObject>& mesh : meshList) {
    if (mesh) mesh->SetActive(true);
  }
}

// ---- end slopes -----------------------------------------------------------------------------------

void FeverSlopeUpTrigger::DescribeFields(engine::Fields<FeverSlopeUpTrigger>& fields) {
  fields.Add("isFever", &FeverSlopeUpTrigger::isFever);
}

// In fever only a flag is set on the heroine; outside fever the global time scale is raised to
// 1.1, which affects everything that runs on scaled time. FeverSlopeUpOutTrigger undoes whichever
// was done.
void FeverSlopeUpTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  FeverModeManager* fever = Fever();
  if (isFever) {
    if (fever != nullptr) fever->PlayerComeEndCameraAnimation();
    if (Player* heroine = Player::sharedPlayer()) heroine->slopeUpTimeScale = true;
  } else {
    if (fever != nullptr) fever->PlayerComeEndCameraAnimationInNormal();
    engine::Time::SetTimeScale(1.1f);
  }
}

void FeverSlopeUpOutTrigger::DescribeFields(engine::Fields<FeverSlopeUpOutTrigger>& fields) {
  fields.Add("isFever", &FeverSlopeUpOutTrigger::isFever);
}

// Must carry the same isFever value as the slope's entry trigger. With a different one, the flag
// or the 1.1 time scale set on the way in would stay.
void FeverSlopeUpOutTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  FeverModeManager* fever = Fever();
  if (isFever) {
    if (fever != nullptr) fever->PlayerOutEndCamerAnimation();
    if (Player* heroine = Player::sharedPlayer()) heroine->slopeUpTimeScale = false;
  } else {
    if (fever != nullptr) fever->PlayerOutEndCamerAnimationInNormal();
    engine::Time::SetTimeScale(1.0f);
  }
}

// ---- fever colours --------------------------------------------------------------------------------

void ChangeFeverColor::DescribeFields(engine::Fields<ChangeFeverColor>& fields) {
  fields.Add("item1", &ChangeFeverColor::item1)
      .Add("item2", &ChangeFeverColor::item2)
      .Add("item3", &ChangeFeverColor::item3)
      .Add("item4", &ChangeFeverColor::item4)
      .Add("item5", &ChangeFeverColor::item5)
      .Add("item6", &ChangeFeverColor::item6)
      .Add("itemSP", &ChangeFeverColor::itemSP)
      .Add("itemBgColor", &ChangeFeverColor::itemBgColor);
}

// Runs at each enabling, so an item shown again takes the colour current at that time. SetColorSP
// and SetColorBGSP use their item directly, so the tests here must come before those calls.
void ChangeFeverColor::OnEnable() {
  for (const engine::Ref<engine::GameObject>* item : {&item1, &item2, &item3, &item4, &item5, &item6}) {
    if (*item) SetColor(item->Get());
  }
  if (itemSP) SetColorSP();
  if (itemBgColor) SetColorBGSP();
}

void ChangeFeverColor::SetColor(engine::GameObject* NeedChangeGobj) {
  if (NeedChangeGobj == nullptr) return;
  const engine::Color fever = PostEffectFever::FeverColor;
  // The order decides for objects with several of these: one with both a particle system and a
  // renderer gets a new start colour, and its material is left alone.
  if (auto* sprite = NeedChangeGobj->GetComponent<engine::AtlasSprite>()) {
    sprite->SetColor(fever);
  } else if (auto* label = NeedChangeGobj->GetComponent<engine::Label>()) {
    label->SetColor(fever);
  } else if (auto* particles = NeedChangeGobj->GetComponent<engine::ParticleSystem>()) {
    particles->main.startColor = fever;
  } else if (auto* renderer = NeedChangeGobj->GetComponent<engine::Renderer>()) {
    std::shared_ptr<engine::Material> own = renderer->material();
    if (own != nullptr) own->SetColor("_Color", fever);
    SetTextureColor(own, fever);
  }
}

// Goes straight to the renderer's material, so a sprite, label or particle system on itemSP is not
// considered as it would be in SetColor.
void ChangeFeverColor::SetColorSP() {
  auto* renderer = itemSP->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  std::shared_ptr<engine::Material> own = renderer->material();
  if (own != nullptr) own->SetColor("_Color", PostEffectFever::FeverColor);
  SetTextureColor(own, PostEffectFever::FeverColor);
}

void ChangeFeverColor::SetColorBGSP() {
  auto* renderer = itemBgColor->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  // A missing sky leaves the backdrop's texture as it is, rather than blanking it.
  if (auto sky = PostEffectFever::curFeverFudaoTexture()) ExRender::SetMainTextcure(renderer->material().get(), sky);
}

// Accepts a null material, which lets callers pass on what the renderer gave them. The property is
// tested first because not every shader has a "_TintColor".
void ChangeFeverColor::SetTextureColor(const std::shared_ptr<engine::Material>& mat, engine::Color curColor) {
  if (mat != nullptr && mat->HasProperty("_TintColor")) mat->SetColor("_TintColor", curColor);
}

// ---- banners --------------------------------------------------------------------------------------

void FeverParticleUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(FeverParticleUIManager, ZorvFerverUiShowBravo));
  table.Add(ZORV_MESSAGE(FeverParticleUIManager, ZorvFerverUiShowFrenzy));
  table.Add(ZORV_MESSAGE(FeverParticleUIManager, ZorvFerverUiShowShutDown));
}

void FeverParticleUIManager::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Names::ZORV_FERVER_UI_SHOW_BRAVO);
  centre->AddObserver(this, Names::ZORV_FERVER_UI_SHOW_FRENZY);
  centre->AddObserver(this, Names::ZORV_FERVER_UI_SHOW_SHUTDOWN);
  // Banners are found by child order, so reordering the children in the prefab swaps them. A
  // missing child leaves its Ref empty; its voice still plays and Restart does nothing.
  bravo = Child(*this, 0);
  frenzy = Child(*this, 1);
  shutDown = Child(*this, 2);
}

// Activating an object that is already active changes nothing, so it is switched off first; a
// banner still on screen then starts over.
void FeverParticleUIManager::Restart(engine::GameObject* banner) {
  if (banner == nullptr) return;
  banner->SetActive(false);
  banner->SetActive(true);
}

void FeverParticleUIManager::ZorvFerverUiShowBravo() {
  ZorvAudioService::getAudioService()->PlaytAudio("VO_System_Bravo", 1.0f);
  Restart(bravo.Get());
  // Only this banner also posts the monster hit notification, so showing it has an effect beyond
  // the interface.
  NotificationCenter::Post(this, Names::Notify_Hit_Monster);
}

void FeverParticleUIManager::ZorvFerverUiShowFrenzy() {
  ZorvAudioService::getAudioService()->PlaytAudio("VO_System_Franzy", 1.0f);
  Restart(frenzy.Get());
}

void FeverParticleUIManager::ZorvFerverUiShowShutDown() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlaytAudio("VO_System_Shutdown", 1.0f);
  Restart(shutDown.Get());
  // Requested right after the system voice, with no wait between the two.
  audio->PlaytAudio("c000_VO_Shutdown", 1.0f);
}

// ---- chest pose -----------------------------------------------------------------------------------

void FeverChestInistalParament::DescribeFields(engine::Fields<FeverChestInistalParament>& fields) {
  fields.Add("localPosition", &FeverChestInistalParament::localPosition)
      .Add("localEulerAngles", &FeverChestInistalParament::localEulerAngles);
}

// Places this object itself but turns its first two children. The children are looked up once and
// kept; one that was not there is looked for again on the next call. With a single child only
// m_trsfOne is turned.
void FeverChestInistalParament::ResetFeverChestParament() {
  transform()->SetLocalPosition(localPosition);
  if (!m_trsfOne && transform()->childCount() > 0) m_trsfOne = transform()->GetChild(0);
  if (!m_trsfTwo && transform()->childCount() > 1) m_trsfTwo = transform()->GetChild(1);
  if (m_trsfOne) m_trsfOne->SetLocalEulerAngles(localEulerAngles);
  if (m_trsfTwo) m_trsfTwo->SetLocalEulerAngles(localEulerAngles);
}
