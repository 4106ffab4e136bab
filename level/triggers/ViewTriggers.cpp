/*
 * Carries out what happens when the heroine passes a camera trigger or the colour gate, and when
 * scenery is told to hide or show. Camera and scene changes go out through LevelNeighbours, while
 * visibility is switched on the object itself or on its first child. Listeners come in two kinds:
 * the gate and the ground monster are called by method name through their message tables, and
 * HideGameobject registers callbacks that it must remove itself. Both kinds hear a notification
 * only after their Awake or Start has registered them.
 */
#include "level/triggers/ViewTriggers.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Fields.h"
#include "level/triggers/LevelNeighbours.h"
#include "player/Player.h"

namespace {

constexpr int kGuideHugeMonster = 24;
constexpr int kGuideFlyMonster = 27;

// A missing child is passed over silently: index 0 needs at least one child. The owner's own
// object keeps its state, so its components go on running and listening.
void ShowChild(const engine::Component& owner, int index, bool shown) {
  engine::Transform* self = owner.transform();
  if (self->childCount() > index) self->GetChild(index)->gameObject()->SetActive(shown);
}

// CameraIndicator: the camera-change indicator, the third child of the heroine's carrier.
engine::GameObject* CameraIndicator(const Player& heroine, const engine::Component& trigger) {
  const engine::Transform* carrier = heroine.transform()->parent();
  // The indicator is at index 2, so fewer than three children means there is none. The callers
  // then skip the whole camera change.
  if (carrier == nullptr || carrier->childCount() < 3) {
    engine::Log::Warning("camera trigger " + trigger.name() + ": the heroine's carrier has no camera indicator", &trigger);
    return nullptr;
  }
  return carrier->GetChild(2)->gameObject();
}

}  // namespace

void CameraSwitchOff::OnHeroineEnter(Player& /*heroine*/) {
  LevelNeighbours::Shared().SetFollowCameraTarget(engine::GameObject::Find("cameraTarget"));
}

void CameraSwitchOn::OnHeroineEnter(Player& /*heroine*/) {
  LevelNeighbours::Shared().SetFollowCameraTarget(engine::GameObject::Find("cameraSwitchTarget"));
}

void CameraUpStart::OnHeroineEnter(Player& heroine) {
  if (engine::GameObject* indicator = CameraIndicator(heroine, *this)) {
    // Switched on before it is handed over, so the rise starts on an active object; CameraUpEnd
    // mirrors the order and switches it off last.
    indicator->SetActive(true);
    LevelNeighbours::Shared().CameraIndicatorUpStart(indicator);
  }
}

void CameraUpEnd::OnHeroineEnter(Player& heroine) {
  if (engine::GameObject* indicator = CameraIndicator(heroine, *this)) {
    LevelNeighbours::Shared().CameraIndicatorUpEnd(indicator);
    indicator->SetActive(false);
  }
}

// ---- the colour gate ---------------------------------------------------------------------------

void ChangeSceneColorTrigger::Messages(engine::MessageTable& table) {
  // These entries let a notification or message find the methods by name; Awake registers the gate
  // without giving a handler, so OpenDoorAnimation is reached through this table.
  table.Add(ZORV_MESSAGE(ChangeSceneColorTrigger, OpenDoorAnimation));
  table.Add(ZORV_MESSAGE(ChangeSceneColorTrigger, CloseQuad));
  table.Add(ZORV_MESSAGE(ChangeSceneColorTrigger, SetQuadColor));
}

void ChangeSceneColorTrigger::Awake() {
  // The quad starts hidden whatever the template says, and the door notification shows it.
  ShowQuad(false);
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::Notify_TVRI_OPENANIMATION);
}

void ChangeSceneColorTrigger::OpenDoorAnimation() { ShowQuad(true); }

void ChangeSceneColorTrigger::ShowQuad(bool shown) { ShowChild(*this, 0, shown); }

void ChangeSceneColorTrigger::SetQuadColor() {
  if (!permanentParticle1) return;
  std::shared_ptr<engine::Material> material = permanentParticle1->material();
  // Without a renderer, a material or this property the call changes nothing.
  if (material != nullptr && material->HasProperty("_TintColor")) {
    material->SetColor("_TintColor", engine::Color{CheckPointcolor.x, CheckPointcolor.y, CheckPointcolor.z, CheckPointcolor.w});
  }
}

// Posted on both enter paths, so a monster passing the gate triggers it as well as the heroine;
// everything else the gate does is for her alone.
void ChangeSceneColorTrigger::PostShadow() {
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::UI_SHADOW_GoOutTVRI);
}

void ChangeSceneColorTrigger::OnOtherEnter(engine::Collider* /*other*/) { PostShadow(); }

void ChangeSceneColorTrigger::OnHeroineEnter(Player& heroine) {
  PostShadow();
  LevelNeighbours& neighbours = LevelNeighbours::Shared();
  const std::string& level = heroine.RealCurrectLevelName;
  // A function without a level map names no level, so an unnamed level matches none of them.
  auto levelOf = [&](std::string_view functionId) {
    const std::string map = neighbours.GetFunctionLevelMapName(functionId);
    return !map.empty() && map == level;
  };
  // Both guide flags are worked out once, because they decide the scene change here and the level
  // to unload further down.
  const bool flyGuide = levelOf(UNLOCK_FLYMONSTER_AND_FYZB_GUIDE);
  const bool hugeGuide = levelOf(UNLOCK_HUGEMONSTER_GUIDE);
  // One true condition is enough to post the scene change in place of the colour reset. Dark mode
  // in an ordinary level, for example, posts it and leaves ResetSceneColor uncalled; the sound and
  // the gate effect follow either way.
  if (flyGuide || hugeGuide || neighbours.GetisDarkMode() || neighbours.NewStartedEventRun(kEventWithNewScene) ||
      neighbours.GetisGoldCityMode()) {
    NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::Notify_Change_SceneBegin);
  } else {
    neighbours.ResetSceneColor();
  }
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_IngameTool_Disappear", 0.6f);
  neighbours.CreateGetTongguoGuoTVRI(0.8f);

  // At most one branch runs, so at most one preloaded level is dropped, and the fly guide wins if
  // both guides map to the same level. The guide-progress check at the end is reached only in a
  // level that matches none of the four functions.
  if (flyGuide) {
    neighbours.RemovePreloadLevel(UNLOCK_FLYMONSTER_AND_FYZB_GUIDE);
  } else if (hugeGuide) {
    neighbours.RemovePreloadLevel(UNLOCK_HUGEMONSTER_GUIDE);
  } else if (levelOf(GM_AOE_1)) {
    neighbours.RemovePreloadLevel(GM_AOE_1);
  } else if (levelOf(GM_MANYMONSTER_LR)) {
    // True when exactly one of the two guides has occurred. With 27 done and 24 not, the flag is
    // set; with both or neither done, nothing happens.
    neighbours.RemovePreloadLevel(GM_MANYMONSTER_LR);
  } else if (neighbours.IsGuideOccured(kGuideFlyMonster) != neighbours.IsGuideOccured(kGuideHugeMonster)) {
    neighbours.SetComleteFlyMonsterAndFYZBPlayOneTimes(true);
  }
}

// ---- ground and fever scenery -------------------------------------------------------------------

void HideGameobject::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // Kept so that OnDestroy removes the ids from the center that issued them.
  center_ = center;
  // The callback holds a Ref instead of a bare this, so a call that arrives after the object is
  // gone finds it empty and does nothing.
  engine::Ref<HideGameobject> self = this;
  auto listen = [&](std::string_view name, void (HideGameobject::*handler)()) {
    subscriptions_.push_back(center->AddObserver(name, std::function<void()>([self, handler] {
      if (self) (self.Get()->*handler)();
    })));
  };
  listen(ZorVNotificationConstant::HIDE_GAMEOBJECT_IN_GROUND, &HideGameobject::HideGroundGameobject);
  listen(ZorVNotificationConstant::SHOW_GAMEOBJECT_IN_GROUND, &HideGameobject::ShowGroundGameobject);
  listen(ZorVNotificationConstant::HIDE_GAMEOBJECT_IN_FEVER, &HideGameobject::HideFeverGameobject);
  listen(ZorVNotificationConstant::SHOW_GAMEOBJECT_IN_FEVER, &HideGameobject::ShowFeverGameobject);
}

void HideGameobject::OnDestroy() {
  // The center may have been destroyed first; then there is nothing to remove and the ids are
  // simply dropped.
  if (center_) {
    for (std::uint64_t id : subscriptions_) center_->RemoveObserver(id);
  }
  subscriptions_.clear();
}

void HideGameobject::ShowFirstChild(bool shown) { ShowChild(*this, 0, shown); }

void HideGameobject::HideGroundGameobject() {
  if (!isGameobjectInGround) return;
  LevelNeighbours& neighbours = LevelNeighbours::Shared();
  // Only scenery marked isRayUsed stops the ray, and only while it is running, so further ground
  // objects hearing the same notification do not stop it again.
  if (isRayUsed && neighbours.startRay()) neighbours.StopFeverRay();
  ShowFirstChild(false);
}

void HideGameobject::ShowGroundGameobject() {
  if (isGameobjectInGround) ShowFirstChild(true);
}

void HideGameobject::HideFeverGameobject() {
  // Acts on the whole object, unlike ground scenery, whose component stays active while its child
  // is hidden.
  if (!isGameobjectInGround) gameObject()->SetActive(false);
}

void HideGameobject::ShowFeverGameobject() {
  if (!isGameobjectInGround) gameObject()->SetActive(true);
}

void HideGameobject::HideGameObject() {
  // Goes by isRayUsed alone: unlike the notification handlers, it does not ask whether this is
  // ground or fever scenery.
  if (isRayUsed) ShowFirstChild(false);
}

void HideGameobject::ShowGameObject() {
  if (isRayUsed) ShowFirstChild(true);
}

void HideGroundMonster::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HideGroundMonster, HideGroudMosnter));
  table.Add(ZORV_MESSAGE(HideGroundMonster, ShowGroudMosnter));
}

void HideGroundMonster::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // Listening by method name works here because only the child is switched off, while this
  // component's object stays active and can hear the show notification.
  center->AddObserver(this, ZorVNotificationConstant::HIDE_GROUND_MONSTER);
  center->AddObserver(this, ZorVNotificationConstant::SHOW_GROUND_MONSTER);
}

void HideGroundMonster::HideGroudMosnter() { ShowChild(*this, 0, false); }

void HideGroundMonster::ShowGroudMosnter() { ShowChild(*this, 0, true); }

void ChangeSceneColorTrigger::DescribeFields(engine::Fields<ChangeSceneColorTrigger>& fields) {
  // The strings are the keys used in templates, so renaming one cuts it off from the authored
  // data.
  fields.Add("permanentParticle1", &ChangeSceneColorTrigger::permanentParticle1)
      .Add("CheckPointcolor", &ChangeSceneColorTrigger::CheckPointcolor)
      .Add("hottweenCheckPointtocolor", &ChangeSceneColorTrigger::hottweenCheckPointtocolor)
      .Add("hottweenCheckPointColortime", &ChangeSceneColorTrigger::hottweenCheckPointColortime);
}

void HideGameobject::DescribeFields(engine::Fields<HideGameobject>& fields) {
  fields.Add("isGameobjectInGround", &HideGameobject::isGameobjectInGround).Add("isRayUsed", &HideGameobject::isRayUsed);
}

void FogRecover::DescribeFields(engine::Fields<FogRecover>& fields) { fields.Add("tianguang", &FogRecover::tianguang); }

void CameraGroundChangeDown::OnHeroineEnter(Player& heroine) { heroine.nextGroundLevel = heroine.getHeightAboveWaypoint(); }
