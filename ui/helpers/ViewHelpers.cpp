/*
 * Gives page objects small behaviours that run from the engine's lifecycle calls, from messages
 * sent by name, or from direct calls. The scale pop and the colour fade start on activation and
 * keep a tween handle, which they kill before starting again. The two layout fixers compare widths
 * every frame and move their own transform along x. The closers and the camera switch act on
 * another object and do nothing when it is absent. The two access points publish themselves
 * through a static pointer, which they clear on destruction.
 */
#include "ui/helpers/ViewHelpers.h"

#include <array>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/Message.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"

// ---- MyTweenScale ----

void MyTweenScale::DescribeFields(engine::Fields<MyTweenScale>& fields) {
  // These names are the keys for template values; the running tween is left out because it is
  // state of the live object.
  fields.Add("Auto", &MyTweenScale::Auto).Add("myScale", &MyTweenScale::myScale).Add("time", &MyTweenScale::time);
}

void MyTweenScale::UseDefault() {
  // Scales and times pair up by index: jump to 0.8, hold it for 0.01 s, grow to 1.1 in 0.06 s,
  // settle at 1.0 in 0.04 s, 0.11 s in all. The repeated 0.8 is what makes the hold.
  myScale = {engine::Vector3{0.8f, 0.8f, 0.8f}, engine::Vector3{0.8f, 0.8f, 0.8f}, engine::Vector3{1.1f, 1.1f, 1.1f},
             engine::Vector3{1.0f, 1.0f, 1.0f}};
  time = {0.0f, 0.01f, 0.06f, 0.04f};
}

void MyTweenScale::StartTween() {
  // A pop still running would write the same scale as the new one, so it ends first.
  myTweens.Kill();
  engine::Sequence sequence = engine::Sequence::Create();
  // A template may list fewer times than scales; a missing time jumps at once.
  for (std::size_t i = 0; i < myScale.size(); ++i) {
    const float seconds = i < time.size() ? time[i] : 0.0f;
    sequence.Append(engine::TransformTweens::Scale(transform(), myScale[i], seconds).SetEase(engine::Ease::Linear));
  }
  myTweens = sequence;
  myTweens.Play();
}

void MyTweenScale::OnEnable() {
  if (!Auto) return;
  // Scales that are already set win; the defaults replace both lists, so times given without
  // scales are overwritten.
  if (myScale.empty()) UseDefault();
  StartTween();
}

void MyTweenScale::Start() {
  // Without Auto, OnEnable returns before it fills the lists, so the defaults are supplied here
  // for a pop that other code starts later.
  if (myScale.empty()) UseDefault();
}

// Killing leaves the scale where the pop had brought it; nothing resets it to 1.
void MyTweenScale::OnDisable() { myTweens.Kill(); }

// ---- Mylablefix ----

void Mylablefix::DescribeFields(engine::Fields<Mylablefix>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("NeedFix", &Mylablefix::NeedFix)
      .Add("NeedFix2", &Mylablefix::NeedFix2)
      .Add("Width", &Mylablefix::Width)
      .Add("Width2", &Mylablefix::Width2);
}

void Mylablefix::Call4Init() {
  // The row keeps its own y and z; its x is owned by the fix from now on.
  engine::Vector3 local = transform()->localPosition();
  local.x = 0.0f;
  transform()->SetLocalPosition(local);
  // Update measures its shift from this stored position, so it has to be set before the first
  // shift.
  TranLoPo = local;
}

void Mylablefix::Update() {
  if (NeedFix == nullptr) return;
  newWidth = NeedFix->width();
  const bool two = NeedFix2 != nullptr;
  if (two) newWidth2 = NeedFix2->width();
  if (newWidth == Width && newWidth2 == Width2) return;
  // The halving is done on integers and drops the remainder: with base widths 100 and 80 grown to
  // 120 and 87, the growth of 27 gives 13. A single label grown from 100 to 121 gives 10.
  Fix = two ? (newWidth + newWidth2 - Width2 - Width) / 2 : (newWidth - Width) / 2;
  // Taken from the stored base and not from the current position, so that repeated frames do not
  // add up the shift.
  transform()->SetLocalPosition({TranLoPo.x - static_cast<float>(Fix), TranLoPo.y, TranLoPo.z});
}

// ---- MyAlignmentCenter ----

void MyAlignmentCenter::DescribeFields(engine::Fields<MyAlignmentCenter>& fields) {
  fields.Add("fixPosX", &MyAlignmentCenter::fixPosX);
}

void MyAlignmentCenter::FixChildPos() {
  // The value is kept as well as applied, because Update compares against it to see whether the
  // children have changed.
  sumlength = GetThisChildrenSumlength();
  engine::Vector3 local = transform()->localPosition();
  local.x = sumlength;
  transform()->SetLocalPosition(local);
}

float MyAlignmentCenter::GetThisChildrenSumlength() const {
  const engine::Transform* self = transform();
  // Without children there is no extent to centre, and the row goes to x 0.
  if (self->childCount() == 0) return 0.0f;
  // The bounds start inverted, so the first counted child replaces both. If no child has a sprite
  // or label they stay as they are, and the result is 100000 - 100000 = 0, as for an empty row.
  float left = 100000.0f;
  float right = -100000.0f;
  for (int i = 0; i < self->childCount(); ++i) {
    engine::GameObject* child = self->GetChild(i)->gameObject();
    // A sprite is preferred to a label on the same child, and children with neither are skipped.
    // Inactive children are not filtered out, so they still widen the extent.
    const engine::Widget* widget = child->GetComponent<engine::AtlasSprite>();
    if (widget == nullptr) widget = child->GetComponent<engine::Label>();
    if (widget == nullptr) continue;
    const float centre = widget->localCenter().x;
    const float half = static_cast<float>(widget->width() / 2);
    if (centre - half < left) left = centre - half;
    if (centre + half > right) right = centre + half;
  }
  // Equals -(left + right) / 2. For an extent from -30 to 90 it is 120 * -0.5 + 30 = -30, which
  // brings the middle, 30, onto the origin.
  return (right - left) * -0.5f - left;
}

void MyAlignmentCenter::OnEnable() { FixChildPos(); }

void MyAlignmentCenter::Update() {
  // An exact float comparison is enough, since unchanged children give the same sum again. An x
  // written by other code stays until the extent changes.
  if (GetThisChildrenSumlength() != sumlength && gameObject()->activeSelf()) FixChildPos();
}

// ---- UiAnimationContral ----

void UiAnimationContral::DescribeFields(engine::Fields<UiAnimationContral>& fields) {
  fields.Add("ContralUITexture", &UiAnimationContral::ContralUITexture)
      .Add("StartColor", &UiAnimationContral::StartColor)
      .Add("TweenColor", &UiAnimationContral::TweenColor)
      .Add("HottweenTime", &UiAnimationContral::HottweenTime);
}

void UiAnimationContral::Start() {
  if (ContralUITexture == nullptr) ContralUITexture = gameObject()->GetComponent<engine::TextureWidget>();
}

void UiAnimationContral::OnEnable() { StartTweenColor(); }

void UiAnimationContral::StartTweenColor() {
  // Restarting during a fade must end the old one, or both would write CurrenctColor. The start
  // colour is then applied at once, so the widget does not show its former colour until the
  // tween's first update.
  fade_.Kill();
  CurrenctColor = StartColor;
  SetTexcutrueColor();
  fade_ = engine::Tween::To<engine::Vector4>(
              [this] { return CurrenctColor; },
              [this](engine::Vector4 value) {
                CurrenctColor = value;
                SetTexcutrueColor();
              },
              TweenColor, HottweenTime)
              .SetEase(engine::Ease::Linear)
              // The fade writes through this component: it ends when the component goes, as with
              // the scene a touch wave was left fading in.
              .SetLink(this);
}

void UiAnimationContral::SetTexcutrueColor() {
  // Looked up here as well as in Start, so that a fade begun on activation does not depend on
  // Start having run.
  if (ContralUITexture == nullptr) ContralUITexture = gameObject()->GetComponent<engine::TextureWidget>();
  if (ContralUITexture == nullptr) return;
  // The fields hold channels from 0 to 255 while the widget takes 0 to 1, so 127.5 becomes 0.5.
  ContralUITexture->SetColor({CurrenctColor.x / 255.0f, CurrenctColor.y / 255.0f, CurrenctColor.z / 255.0f,
                              CurrenctColor.w / 255.0f});
}

// ---- ParentActiveFalse ----

void ParentActiveFalse::Messages(engine::MessageTable& table) {
  // Templates bind these by name, so renaming a method also means changing the templates that use
  // it.
  table.Add(ZORV_MESSAGE(ParentActiveFalse, Close));
  table.Add(ZORV_MESSAGE(ParentActiveFalse, Destroy));
}

void ParentActiveFalse::Close() {
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

void ParentActiveFalse::Destroy() {
  if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

// ---- ZorvRootController ----

void ZorvRootController::DescribeFields(engine::Fields<ZorvRootController>& fields) {
  fields.Add("Camera_Lv1", &ZorvRootController::Camera_Lv1);
}

void ZorvRootController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRootController, HideRoot1));
  table.Add(ZORV_MESSAGE(ZorvRootController, ShowRoot1));
}

void ZorvRootController::Start() {
  // The notifications arrive as the messages listed in Messages, so the two registrations must be
  // kept in step.
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::HIDE_UIROOT_1);
  centre->AddObserver(this, ZorVNotificationConstant::SHOW_UIROOT_1);
}

void ZorvRootController::HideRoot1() {
  if (Camera_Lv1 != nullptr) Camera_Lv1->SetEnabled(false);
}

void ZorvRootController::ShowRoot1() {
  if (Camera_Lv1 != nullptr) Camera_Lv1->SetEnabled(true);
}

// ---- QuickGet3DUiRoot, GetThisGameObjct ----

QuickGet3DUiRoot* QuickGet3DUiRoot::_getObj = nullptr;
GetThisGameObjct* GetThisGameObjct::_sharedScript = nullptr;

void QuickGet3DUiRoot::Awake() { _getObj = this; }

void QuickGet3DUiRoot::OnDestroy() {
  // A newer root may have taken the pointer before this one is destroyed; the check keeps that
  // newer registration.
  if (_getObj == this) _getObj = nullptr;
}

QuickGet3DUiRoot* QuickGet3DUiRoot::sharedRoot() {
  // The error is logged but null is still returned, so callers have to check before using the
  // result.
  if (_getObj == nullptr) engine::Log::Error("null ui root");
  return _getObj;
}

// Set in Start, so sharedScript() does not give this object between its creation and its start.
void GetThisGameObjct::Start() { _sharedScript = this; }

void GetThisGameObjct::OnDestroy() {
  if (_sharedScript == this) _sharedScript = nullptr;
}

engine::GameObject* GetThisGameObjct::GetThis(std::string_view name) const {
  if (name != gameObject()->name()) return nullptr;
  // A missing shared pointer is merely logged; the answer depends on the name alone.
  if (_sharedScript == nullptr) engine::Log::Info("null");
  return gameObject();
}

// ---- ReActiveAnchor ----

void ReActiveAnchor::Start() {
  if (auto* anchor = gameObject()->GetComponent<engine::Anchor>()) anchor->SetEnabled(true);
}
