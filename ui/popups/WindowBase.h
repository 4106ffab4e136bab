// WindowBase: the base of the game's simple information windows: a title, a text, an icon, a
// background, one button with one action, and a close command. CommonPopupWindow: a window that
// springs its scroll content into place when shown and destroys itself when closed.
//
// Setters change only widgets the template has. ClickButton runs the stored action and leaves
// the window open (the action stays stored); ClickClose stops the window's routines and hides
// it. Both are the click targets of the template's buttons.
//
// Example:
//   auto* window = page->GetComponent<WindowBase>();
//   window->SetTitle(data->GetLanguage("UNLOCK"));
//   window->SetButtonFunc([this] { Buy(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Atlas;
class AtlasSprite;
class Label;
class PanelSpring;
}  // namespace engine

class WindowBase : public engine::ComponentOf<WindowBase> {
 public:
  ZORV_COMPONENT(WindowBase);
  static void DescribeFields(engine::Fields<WindowBase>& fields);
  static void Messages(engine::MessageTable& table);

  void SetUISprName(engine::AtlasSprite* sprite, std::string name);
  void SetUISprColor(engine::AtlasSprite* sprite, engine::Color color);
  void SetUILabText(engine::Label* label, std::string text);
  virtual void SetTitle(std::string text);
  virtual void Setinfo(std::string text);
  virtual void SetButtonText(std::string text);
  virtual void SetInfoSpr(std::string name);
  virtual void SetWindowsBg(std::string name);
  virtual void SetButtonBg(std::string name);
  virtual void SetButtonBgColor(engine::Color color);
  void SetSprInfoAtlas(std::shared_ptr<const engine::Atlas> atlas);
  virtual void SetButtonFunc(std::function<void()> callback) { callFunc = std::move(callback); }
  virtual void ClickButton();
  virtual void ClickClose();
  void DoHide();
  // Call4Hide: the window was hidden (by any means): its routines stop.
  void Call4Hide() { StopAllRoutines(); }

  engine::Ref<engine::Label> LabTitle;
  engine::Ref<engine::Label> LabInfo;
  engine::Ref<engine::Label> LabButton;
  engine::Ref<engine::AtlasSprite> SprInfo;
  engine::Ref<engine::AtlasSprite> WindowsBg;
  engine::Ref<engine::AtlasSprite> SprButtonBg;
  std::function<void()> callFunc;

 protected:
  void OnDisable() override { Call4Hide(); }
};

class CommonPopupWindow : public engine::ComponentOf<CommonPopupWindow> {
 public:
  ZORV_COMPONENT(CommonPopupWindow);
  static void DescribeFields(engine::Fields<CommonPopupWindow>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr engine::Vector3 kSpringTarget{0.0f, 54.0f, 0.0f};

  void ShowPopWindow();
  void ResetSpringPanel();
  void ClosePopWindow();

  engine::Ref<engine::PanelSpring> _springPanel;
};
