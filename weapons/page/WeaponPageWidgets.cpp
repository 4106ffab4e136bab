/*
 * Keeps the weapon page's banner texts current, turns its models by drag or idle spin, and
 * switches a model's effect on and off. Awake in each class looks up child nodes by path or index
 * and keeps them in Refs that the later methods read, so it has to run first. Banner figures are
 * pulled from the services when a Refresh method is called; nothing here polls them. The count-up
 * instead works from members that counttoAnim stores and its tweens read later. The effect is
 * polled: notifications only set a flag, and Update applies the result of ShouldShow.
 */
#include "weapons/page/WeaponPageWidgets.h"

#include <cmath>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "player/Player.h"
#include "weapons/page/WeaponPageKit.h"

using namespace weapon_page;

// ---- WeaponBgController ----

void WeaponBgController::FindProprety() {
  // The paths are matched by node name from this object down, so renaming or moving a node in the
  // page's hierarchy means changing its path here too.
  const engine::Transform* at = transform();
  coinLabel = LabelOf(At(at, "1-WeaponBanner/2-coin (1)/Label_coin"));
  diamondLabel = LabelOf(At(at, "1-WeaponBanner/1-diamond/Label_diamond"));
  LabHuanHuaCount = LabelOf(At(at, "1-WeaponBanner/3-HuanHua/Label_3-Huanhua"));
  GobjHuanHua = At(at, "1-WeaponBanner/3-HuanHua");
  TileNode = At(at, "Tittle/weaponstatus");
  WeaponCollect = LabelOf(At(at, "Tittle/weaponstatus/label"));
  totalWeaponMultiple = LabelOf(At(at, "2-WeaponDes/2-WeaponDes_Button/0-adition"));
  TopBg = At(at, "0-Tittle_dangban/bg_top");
}

void WeaponBgController::SetUILabelText(engine::Label* label, const std::string& text) { SetText(label, text); }

void WeaponBgController::SetGameObjectActive(engine::GameObject* object, bool on) { SetActive(object, on); }

void WeaponBgController::RefreshAsset() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  SetUILabelText(coinLabel.Get(), std::to_string(user->GetCoinCount()));
  SetUILabelText(diamondLabel.Get(), std::to_string(user->GetDiamondCount()));
  SetUILabelText(LabHuanHuaCount.Get(), std::to_string(user->GetHuanHuaCardCount()));
  // The card count above is written even while the feature is locked; only the node that holds it
  // is hidden.
  SetGameObjectActive(GobjHuanHua.Get(), Weapons()->isUnlockHuanHua());
}

void WeaponBgController::RefreshTotoalMultipler() {
  GameStatisticsService* statistics = Statistics();
  // Three multipliers are added as fractions and rounded once as a percentage: a sum of 0.354
  // shows "+35".
  const float total = statistics->GetLastEntryWeaponWeaponMultiplier() + statistics->GetEquipmentBasicScoreMultiplier() +
                      statistics->GetCharacterBasicScoreMultiplier();
  SetUILabelText(totalWeaponMultiple.Get(), "+" + std::to_string(static_cast<int>(std::nearbyint(total * 100.0f))));
}

void WeaponBgController::counttoAnim(const void* tweened, int count, float completeMultiplier,
                                     std::function<void()> checkGuide, std::function<void()> setNotFreeze) {
  // The base and both callbacks are stored before the early return, because CheckGuideCalBack is
  // called there and must be the one from this call. A later call replaces all three, even when it
  // starts no count.
  completeEquipmentNowScoreMultiplier = completeMultiplier;
  CheckGuideCalBack = std::move(checkGuide);
  SetMyBTHNotFreeZyCallBack = std::move(setNotFreeze);
  // Count 0 has to leave here, since the step time below divides by |count|. A null `tweened`
  // skips the running-tween test.
  if (count == 0 || (tweened != nullptr && engine::Tweens::IsTweening(tweened))) {
    if (CheckGuideCalBack) CheckGuideCalBack();
    return;
  }
  nStepAddtion = 0;
  // The lambdas run after this method has returned, so they hold a Ref and test it before each use
  // instead of capturing `this`.
  engine::Ref<WeaponBgController> self = this;
  // The absolute value keeps the time positive when the total falls: count 40 takes 0.02 s, count
  // -4 takes 0.2 s.
  const float stepTime = 0.8f / static_cast<float>(std::abs(count));
  engine::Tween steps = engine::Tween::To<int>([self] { return self ? self->nStepAddtion : 0; },
                                              [self](int v) {
                                                if (self) self->nStepAddtion = v;
                                              },
                                              count, stepTime)
                            .SetEase(engine::Ease::Linear)
                            .OnUpdate([self] {
                              if (self) self->updateCounttoAnim();
                            })
                            .OnComplete([self] {
                              if (self) self->CheckGuide();
                            });
  countSequence = engine::Sequence::Create();
  countSequence.Append(steps);
  // The pulse is appended after the count, so the label scales only once the final number is
  // reached. Without a label the sequence holds the count alone.
  if (engine::Label* label = totalWeaponMultiple.Get()) {
    engine::Transform* at = label->transform();
    countSequence.Append(engine::TransformTweens::Scale(at, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.2f).SetEase(engine::Ease::InBounce))
        .Append(engine::TransformTweens::Scale(at, engine::Vector3{2.0f, 2.0f, 2.0f}, 0.03f).SetEase(engine::Ease::InBounce))
        .Append(engine::TransformTweens::Scale(at, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.2f)
                    .SetEase(engine::Ease::InBounce)
                    .OnComplete([self] {
                      if (self) self->SetMyBTHNotFreeZy();
                    }));
  }
  // `tweened` becomes the sequence's target, the same key that the IsTweening test above asks
  // about. Completion calls the freeze callback here too, so it also runs when there was no label
  // to pulse.
  countSequence.SetTarget(tweened).SetLink(gameObject()).OnComplete([self] {
    if (self) self->SetMyBTHNotFreeZy();
  });
}

// Adds the current step to the stored base in percentage points: base 0.35 at step 40 gives 35 +
// 40, shown as "+75".
void WeaponBgController::updateCounttoAnim() {
  const int shown = static_cast<int>(std::nearbyint(completeEquipmentNowScoreMultiplier * 100.0f + static_cast<float>(nStepAddtion)));
  SetUILabelText(totalWeaponMultiple.Get(), "+" + std::to_string(shown));
}

void WeaponBgController::CheckGuide() {
  if (CheckGuideCalBack) CheckGuideCalBack();
}

void WeaponBgController::SetMyBTHNotFreeZy() {
  if (SetMyBTHNotFreeZyCallBack) SetMyBTHNotFreeZyCallBack();
}

void WeaponBgController::RefreshWeaponCollectStatus() {
  int owned = 0;
  int total = 0;
  Weapons()->getWeaponCount(owned, total);
  SetUILabelText(WeaponCollect.Get(), std::to_string(owned) + "[FFFFFF96] / " + std::to_string(total));
}

// Without a node this returns a default vector, which a caller can't tell from a real position of
// that value. Positions are local, as in SetTileNodePos and MoveTileNode, so a saved one can be
// passed back.
engine::Vector3 WeaponBgController::GetTileNodePos() const {
  return TileNode ? TileNode->transform()->localPosition() : engine::Vector3{};
}

void WeaponBgController::SetTileNodePos(engine::Vector3 position) {
  if (TileNode) TileNode->transform()->SetLocalPosition(position);
}

void WeaponBgController::MoveTileNode(engine::Vector3 position, float time) {
  if (TileNode) engine::TransformTweens::LocalMove(TileNode->transform(), position, time).SetEase(engine::Ease::Linear);
}

void WeaponBgController::SetTopBgColor(engine::Color32 color) {
  if (!TopBg) return;
  if (auto* sprite = TopBg->GetComponent<engine::Widget>()) sprite->SetColor(engine::Color::FromColor32(color));
}

// ---- WeaponUiModleControll ----

void WeaponUiModleControll::Awake() {
  // With these values a drag of -10 units turns the model 5 degrees, and one frame after release 4
  // degrees of turn remain.
  speed = 0.5f;
  rotate_Lerp = 0.2f;
  if (engine::GameObject* first = ChildAt(gameObject(), 0)) {
    if (engine::GameObject* turned = ChildAt(first, 0)) target = turned->transform();
  }
}

void WeaponUiModleControll::Start() {
  // The base Start goes first so that the flag written below is the value that stands.
  Rotation_ObjectDisplay::Start();
  // No return turn is due before the first drag.
  canTween = false;
}

void WeaponUiModleControll::TweenComplete() {
  // Sets the exact end yaw and clears pitch and roll, so no remainder of the tween is left.
  if (target) target->SetLocalEulerAngles({0.0f, tweenEnd, 0.0f});
}

void WeaponUiModleControll::DragTurn(float degrees) {
  if (!target) return;
  target->SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}) * target->rotation());
}

// ---- WeaponRotationController ----

void WeaponRotationController::Awake() {
  if (engine::GameObject* first = ChildAt(gameObject(), 0)) {
    if (engine::GameObject* turned = ChildAt(first, 0)) target = mTrans = turned->transform();
  }
  engine::Ref<WeaponRotationController> self = this;
  // The listener calls Turn directly; OnDrag is the separate entry that also cancels the click.
  engine::EventListener::Get(gameObject())->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
    if (self) self->Turn(delta);
  };
}

void WeaponRotationController::Turn(engine::Vector2 delta) {
  if (!mTrans) return;
  // Multiplying on the right turns the node about its own up axis. At speed 1 a drag of 10 units
  // gives -5 degrees.
  mTrans->SetLocalRotation(mTrans->localRotation() * engine::Quaternion::AngleAxis(delta.x * -0.5f * speed, {0.0f, 1.0f, 0.0f}));
}

void WeaponRotationController::OnDrag(engine::Vector2 delta) {
  engine::TouchRouter::CancelClick();
  Turn(delta);
}

void WeaponRotationController::Update() {
  // The button is read globally, so a press anywhere stops the spin. Release is tested second, so
  // a press and release within one frame leave it spinning.
  if (engine::Input::GetMouseButtonDown(0)) canRotate = false;
  if (engine::Input::GetMouseButtonUp(0)) canRotate = true;
  if (!canRotate || !mTrans || mTrans->parent() == nullptr) return;
  engine::Transform* parent = mTrans->parent();
  // The spin goes to the parent while drags turn the child, so neither overwrites the other. The
  // rate is 20 degrees per unit of Player::dt: 0.05 turns 1 degree.
  parent->SetLocalRotation(parent->localRotation() * engine::Quaternion::AngleAxis(Player::dt * 100.0f * 0.2f, {0.0f, 1.0f, 0.0f}));
}

float WeaponRotationController::ClampAngle(float angle, float min, float max) {
  // At most one full turn is removed before clamping: with limits 0 and 90, 370 becomes 10, while
  // 800 becomes 440 and is cut to 90.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return angle < min ? min : (angle > max ? max : angle);
}

// ---- WeaponParticleController ----

void WeaponParticleController::DescribeFields(engine::Fields<WeaponParticleController>& fields) {
  fields.Add("isUsePosition", &WeaponParticleController::isUsePosition)
      .Add("topline", &WeaponParticleController::topline)
      .Add("bottonline", &WeaponParticleController::bottonline);
}

void WeaponParticleController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(WeaponParticleController, CloseWeaponParticle));
  table.Add(ZORV_MESSAGE(WeaponParticleController, ShowWeaponParticle));
}

void WeaponParticleController::Awake() {
  // The effect is the child at index 2, so the order of children matters. With fewer than three,
  // targetobj stays empty and Update does nothing.
  if (transform()->childCount() > 2) targetobj = transform()->GetChild(2)->gameObject();
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::CLOSE_WEAPON_PARTICLE);
  center->AddObserver(this, ZorVNotificationConstant::SHOW_WEAPON_PARTICLE);
}

bool WeaponParticleController::ShouldShow() const {
  const engine::Transform* parent = transform()->parent();
  const engine::Transform* fourth = parent;
  // Starts at the parent and climbs three more levels to the fourth ancestor, ending early with
  // null in a shallower hierarchy.
  for (int up = 1; up < 4 && fourth != nullptr; ++up) fourth = fourth->parent();
  const bool inListPage = fourth != nullptr && (fourth->gameObject()->name() == "closepage" || fourth->gameObject()->name() == "openPage");
  const std::string parentName = parent != nullptr ? parent->gameObject()->name() : std::string();
  const bool inHolder = parentName == "0_Icon" || parentName == "1_IconOrModel" || parentName == "0_IconOrModel";
  // Outside the lists and icon holders the notification flag alone decides; inside them it is
  // ignored.
  if (!inListPage && !inHolder) return !notifyControlClose;
  if (!isUsePosition || !targetobj) return false;
  const float height = targetobj->transform()->position().y;
  // Both bounds are exclusive and in world height: with the defaults 2.25 and 3.5, a height of 3.0
  // shows the effect and 3.5 hides it.
  return height > bottonline && height < topline;
}

void WeaponParticleController::Update() {
  if (!targetobj) return;
  const bool show = ShouldShow();
  // SetActive is called only on a change. The effect is a child object, so hiding it leaves this
  // Update running to show it again.
  if (targetobj->activeSelf() != show) targetobj->SetActive(show);
}

