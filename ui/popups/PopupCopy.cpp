/*
 * Turns a held press on a label into an open copy bubble, and a touch on that bubble into
 * clipboard text. RefreshItem has to run first: it loads the bubble, finds its PopupCopyItem and
 * wires the button, and until then a completed hold opens nothing. After that a press goes through
 * the finger state to a delayed sequence, whose end hides the bubble shown last and opens this
 * label's own. The static UILabel_LastShow links all copyable labels, so opening one bubble closes
 * another's.
 */
#include "ui/popups/PopupCopy.h"

#include "core/ZorvAudioService.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetMessages.h"
#include "ui/UiPages.h"

engine::Ref<engine::Label> PopupCopy::UILabel_LastShow;

void PopupCopy::Messages(engine::MessageTable& table) { table.Add<&PopupCopy::OnPress>(engine::WidgetMessages::OnPress); }

PopupCopyItem* PopupCopy::popCopyItem() const { return _PopCopyItem.Get(); }

// Can be called again after each text change: the loaded bubble and its component are kept, while
// placement, depths and collider are worked out afresh. A refresh also hides a bubble that is
// open, because RefreshItemStyle ends by closing it.
void PopupCopy::RefreshItem() {
  auto* label = gameObject()->GetComponent<engine::Label>();
  if (label == nullptr) {
    engine::Log::Warning("PopupCopy: no label on " + gameObject()->name(), this);
    return;
  }
  if (!bubble_) bubble_ = UiPages::Load(kTemplatePath, transform());
  if (!bubble_) return;
  if (!_PopCopyItem) _PopCopyItem = bubble_->GetComponent<PopupCopyItem>();
  if (!_PopCopyItem) {
    engine::Log::Warning("PopupCopy: the bubble template has no PopupCopyItem", this);
    return;
  }
  // The first bubble built fills the shared reference while it is empty; later labels leave it
  // alone until they open theirs.
  if (!UILabel_LastShow) UILabel_LastShow = _PopCopyItem->GetCurrentUIlabel_Show();
  _PopCopyItem->RefreshItemStyle(label);
  boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
  if (!boxCollider) boxCollider = gameObject()->AddComponent<engine::BoxCollider>();
  label->SetAutoResizeBoxCollider(true);
  label->ResizeCollider();
}

// The state is stored before the reaction runs. Equal states are not filtered out, so setting Down
// twice restarts the hold from zero.
void PopupCopy::SetCurrentFingerState(FingerState state) {
  currentFingerState_ = state;
  OnStateChange(state);
}

// Down starts the hold and Up cancels it; Moving changes nothing, so a hold that is under way goes
// on counting.
void PopupCopy::OnStateChange(FingerState state) {
  if (state == FingerState::Down) BeginDrag();
  if (state == FingerState::Up) tween_Hold.Kill();
}

void PopupCopy::OnPress(bool /*down*/) {
  // The toolkit sends the press when the finger goes down and again when it lifts; a missed
  // lift (the finger slid off) is healed by the next press.
  SetCurrentFingerState(currentFingerState_ == FingerState::Up ? FingerState::Down : FingerState::Up);
}

void PopupCopy::BeginDrag() {
  // Killing the earlier hold first leaves at most one pending, so two quick calls cannot open the
  // bubble twice.
  tween_Hold.Kill();
  engine::Sequence hold = engine::Sequence::Create();
  hold.AppendInterval(duration_HoldTime).AppendCallback([this] { OpenPopupCopy(); });
  // SetUpdate(true) makes the hold count real time, so it also completes at time scale 0. The
  // callback captures this, hence the link to the game object.
  hold.SetUpdate(true).SetLink(gameObject());
  tween_Hold = hold;
}

void PopupCopy::EndDrag() { tween_Hold.Kill(); }

void PopupCopy::OpenPopupCopy() {
  if (!_PopCopyItem) return;
  // Hiding comes before opening. When the last bubble shown is this label's own, it is switched
  // off and then on again; in the reverse order it would end up hidden.
  if (UILabel_LastShow) UILabel_LastShow->gameObject()->SetActive(false);
  _PopCopyItem->OpenPopupCopy();
  UILabel_LastShow = _PopCopyItem->GetCurrentUIlabel_Show();
}

// Switches automatic collider sizing off for one fixed update, then back on with an immediate
// resize. The label may be destroyed during the wait, so it is held in a Ref and tested again
// before it is touched.
engine::Routine PopupCopy::DelayCheckautoResizeBox(engine::Label* label) {
  engine::Ref<engine::Label> kept = label;
  if (!kept) co_return;
  kept->SetAutoResizeBoxCollider(false);
  co_await engine::WaitForFixedUpdate();
  if (!kept) co_return;
  kept->SetAutoResizeBoxCollider(true);
  kept->ResizeCollider();
}

// ---- PopupCopyItem ----

void PopupCopyItem::DescribeFields(engine::Fields<PopupCopyItem>& fields) {
  fields.Add("UILabel_Show", &PopupCopyItem::UILabel_Show)
      .Add("UISprite_Background", &PopupCopyItem::UISprite_Background)
      .Add("button_Copy", &PopupCopyItem::button_Copy)
      .Add("CopyTarget", &PopupCopyItem::CopyTarget);
}

engine::Label* PopupCopyItem::GetCurrentUIlabel_Show() const { return UILabel_Show.Get(); }

void PopupCopyItem::RefreshItemStyle(engine::Label* target) {
  CopyTarget = target;
  if (!UILabel_Show || target == nullptr) return;
  engine::Transform* bubble = UILabel_Show->transform();
  const engine::Vector3 local = bubble->localPosition();
  // The x comes from the two widths alone, so repeated refreshes do not push the bubble further
  // right. A target 120 wide and a bubble label 80 wide give 120 + 40 = 160.
  const engine::Vector3 placed{static_cast<float>(target->width()) + static_cast<float>(UILabel_Show->width()) * 0.5f,
                               local.y, local.z};
  bubble->SetLocalPosition(placed);
  orginPos_ = placed;
  // The background goes one above the target and the bubble's text one above that: for a target at
  // depth 10 they get 11 and 12.
  SetUILabel_ShowObjDepth(target->depth() + 2);
  SetUISprite_BackgroundDep(target->depth() + 1);
  // The setters assign rather than append, so each refresh replaces the handlers and one click
  // still copies once. Select and press share one handler.
  Setbutton_CopyOnClickFun([this](engine::GameObject* object) { Copy2Buffer(object); });
  Setbutton_CopyOnSelectFun([this](engine::GameObject* object, bool on) { button_Copy_OnSelect(object, on); });
  Setbutton_CopyOnPressFun([this](engine::GameObject* object, bool on) { button_Copy_OnSelect(object, on); });
  ClosePopupCopy();
}

void PopupCopyItem::OpenPopupCopy() {
  if (!UILabel_Show) return;
  engine::Transform* bubble = UILabel_Show->transform();
  UILabel_Show->gameObject()->SetActive(true);
  // Starts at 1.1 times its size and shrinks to normal in 0.2 s. Going back to orginPos_ clears
  // the offset an earlier touch may have left.
  bubble->SetLocalScale({1.1f, 1.1f, 1.1f});
  bubble->SetLocalPosition(orginPos_);
  engine::TransformTweens::Scale(bubble, 1.0f, 0.2f);
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted(kPopSound, kSoundVolume);
}

void PopupCopyItem::ClosePopupCopy() {
  if (UILabel_Show) UILabel_Show->gameObject()->SetActive(false);
}

void PopupCopyItem::button_Copy_OnSelect(engine::GameObject* /*object*/, bool /*selected*/) {
  // Measured from orginPos_ and not from the current position, so a select and a press for the
  // same touch lower the bubble by 2 units, not 4.
  SetUILabel_ShowObjPos(orginPos_ - engine::Vector3{0.0f, 2.0f, 0.0f});
}

// Reads the text at the moment of the click, so a label changed since the last refresh gives its
// current text. The bubble is raised again but not closed.
void PopupCopyItem::Copy2Buffer(engine::GameObject* /*object*/) {
  if (CopyTarget) engine::Application::SetClipboardText(CopyTarget->text());
  SetUILabel_ShowObjPos(orginPos_);
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted(kCopySound, kSoundVolume);
}

void PopupCopyItem::SetUILabel_ShowObjPos(engine::Vector3 position) {
  if (UILabel_Show) UILabel_Show->transform()->SetLocalPosition(position);
}

void PopupCopyItem::SetUILabel_ShowObjScal(engine::Vector3 scale) {
  if (UILabel_Show) UILabel_Show->transform()->SetLocalScale(scale);
}

void PopupCopyItem::SetUILabel_ShowObjDepth(int depth) {
  if (UILabel_Show) UILabel_Show->SetDepth(depth);
}

void PopupCopyItem::SetUISprite_BackgroundDep(int depth) {
  if (UISprite_Background) UISprite_Background->SetDepth(depth);
}

void PopupCopyItem::Setbutton_CopyOnClickFun(std::function<void(engine::GameObject*)> callback) {
  if (button_Copy) button_Copy->onClick = std::move(callback);
}

void PopupCopyItem::Setbutton_CopyOnSelectFun(std::function<void(engine::GameObject*, bool)> callback) {
  if (button_Copy) button_Copy->onSelect = std::move(callback);
}

void PopupCopyItem::Setbutton_CopyOnPressFun(std::function<void(engine::GameObject*, bool)> callback) {
  if (button_Copy) button_Copy->onPress = std::move(callback);
}
