// PopupCopy, PopupCopyItem: a label whose text the player can copy. Holding a finger on the
// label for 1 s (real time) opens a small bubble to the right of its text; touching the bubble
// puts the label's text on the clipboard. The bubble is built once per label from the template
// "UI/PopupCopy"; only one bubble is open in the whole interface at a time.
//
// Example:
//   auto* copy = nameLabel->gameObject()->AddComponent<PopupCopy>();
//   copy->RefreshItem();          // after every change of the label's text
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class AtlasSprite;
class BoxCollider;
class EventListener;
class GameObject;
class Label;
class MessageTable;
}  // namespace engine

class PopupCopyItem;

class PopupCopy : public engine::ComponentOf<PopupCopy> {
 public:
  ZORV_COMPONENT(PopupCopy);
  static void Messages(engine::MessageTable& table);

  enum class FingerState { Down = 0, Moving = 1, Up = 2 };
  static constexpr float duration_HoldTime = 1.0f;
  static constexpr std::string_view kTemplatePath = "UI/PopupCopy";

  // RefreshItem: builds the bubble when the label has none yet and lays it out next to the text.
  void RefreshItem();
  FingerState currentFingerState() const { return currentFingerState_; }
  void SetCurrentFingerState(FingerState state);
  void OnStateChange(FingerState state);
  // OnPress: the toolkit's press message (down and again up): toggles between Down and Up.
  void OnPress(bool down);
  void BeginDrag();
  void EndDrag();
  void OpenPopupCopy();
  engine::Routine DelayCheckautoResizeBox(engine::Label* label);

  PopupCopyItem* popCopyItem() const;
  // UILabel_LastShow: the bubble label opened last, shared by every copyable label.
  static engine::Ref<engine::Label> UILabel_LastShow;

 private:
  engine::Ref<engine::GameObject> bubble_;
  engine::Ref<PopupCopyItem> _PopCopyItem;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Tween tween_Hold;
  FingerState currentFingerState_ = FingerState::Up;
};

class PopupCopyItem : public engine::ComponentOf<PopupCopyItem> {
 public:
  ZORV_COMPONENT(PopupCopyItem);
  static void DescribeFields(engine::Fields<PopupCopyItem>& fields);

  static constexpr std::string_view kCopySound = "SFX_Banner";
  static constexpr std::string_view kPopSound = "SFX_Ding";
  static constexpr float kSoundVolume = 1.0f;

  engine::Label* GetCurrentUIlabel_Show() const;
  // RefreshItemStyle: copies `target`, sits right of its text, draws above it, starts closed.
  void RefreshItemStyle(engine::Label* target);
  void OpenPopupCopy();
  void ClosePopupCopy();
  void button_Copy_OnSelect(engine::GameObject* object, bool selected);
  void Copy2Buffer(engine::GameObject* object);
  void SetUILabel_ShowObjPos(engine::Vector3 position);
  void SetUILabel_ShowObjScal(engine::Vector3 scale);
  void SetUILabel_ShowObjDepth(int depth);
  void SetUISprite_BackgroundDep(int depth);
  void Setbutton_CopyOnClickFun(std::function<void(engine::GameObject*)> callback);
  void Setbutton_CopyOnSelectFun(std::function<void(engine::GameObject*, bool)> callback);
  void Setbutton_CopyOnPressFun(std::function<void(engine::GameObject*, bool)> callback);
  engine::Vector3 orginPos_UILabel_Show() const { return orginPos_; }
  void SetOrginPos_UILabel_Show(engine::Vector3 position) { orginPos_ = position; }

  engine::Ref<engine::Label> UILabel_Show;
  engine::Ref<engine::AtlasSprite> UISprite_Background;
  engine::Ref<engine::EventListener> button_Copy;
  engine::Ref<engine::Label> CopyTarget;

 private:
  engine::Vector3 orginPos_;
};
