/*
 * Fills a window's texts and sprites and handles its button and close messages. The named setters
 * pick a widget field and pass it with the new value through the three SetUI helpers to
 * WidgetSetters. WindowBase closes by deactivating its object, which can be shown again, while
 * CommonPopupWindow destroys its object on closing.
 */
#include "ui/popups/WindowBase.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "ui/controls/WidgetSetters.h"

void WindowBase::DescribeFields(engine::Fields<WindowBase>& fields) {
  fields.Add("LabTitle", &WindowBase::LabTitle)
      .Add("LabInfo", &WindowBase::LabInfo)
      .Add("LabButton", &WindowBase::LabButton)
      .Add("SprInfo", &WindowBase::SprInfo)
      .Add("WindowsBg", &WindowBase::WindowsBg)
      .Add("SprButtonBg", &WindowBase::SprButtonBg);
}

void WindowBase::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(WindowBase, ClickButton));
  table.Add(ZORV_MESSAGE(WindowBase, ClickClose));
}

void WindowBase::SetUISprName(engine::AtlasSprite* sprite, std::string name) {
  WidgetSetters::SpriteName(sprite, std::move(name));
}
void WindowBase::SetUISprColor(engine::AtlasSprite* sprite, engine::Color color) {
  WidgetSetters::SpriteColor(sprite, color);
}
void WindowBase::SetUILabText(engine::Label* label, std::string text) { WidgetSetters::LabelText(label, std::move(text)); }

void WindowBase::SetTitle(std::string text) { SetUILabText(LabTitle.Get(), std::move(text)); }
void WindowBase::Setinfo(std::string text) { SetUILabText(LabInfo.Get(), std::move(text)); }
void WindowBase::SetButtonText(std::string text) { SetUILabText(LabButton.Get(), std::move(text)); }
void WindowBase::SetInfoSpr(std::string name) { SetUISprName(SprInfo.Get(), std::move(name)); }
void WindowBase::SetWindowsBg(std::string name) { SetUISprName(WindowsBg.Get(), std::move(name)); }
void WindowBase::SetButtonBg(std::string name) { SetUISprName(SprButtonBg.Get(), std::move(name)); }
void WindowBase::SetButtonBgColor(engine::Color color) { SetUISprColor(SprButtonBg.Get(), color); }

void WindowBase::SetSprInfoAtlas(std::shared_ptr<const engine::Atlas> atlas) {
  // This setter calls the sprite itself instead of going through WidgetSetters, so it tests the
  // reference first; without SprInfo the call does nothing.
  if (SprInfo) SprInfo->SetAtlas(std::move(atlas));
}

void WindowBase::ClickButton() {
  // Calling an empty std::function throws, so a window with no callback ignores the click. The
  // click does not close the window; that is left to the callback.
  if (callFunc) callFunc();
}

// Stops this component's routines before hiding, so none of them goes on working for a closed
// window.
void WindowBase::ClickClose() {
  StopAllRoutines();
  DoHide();
}

void WindowBase::DoHide() { gameObject()->SetActive(false); }

void CommonPopupWindow::DescribeFields(engine::Fields<CommonPopupWindow>& fields) {
  fields.Add("_springPanel", &CommonPopupWindow::_springPanel);
}

void CommonPopupWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(CommonPopupWindow, ShowPopWindow));
  table.Add(ZORV_MESSAGE(CommonPopupWindow, ClosePopWindow));
}

void CommonPopupWindow::ShowPopWindow() {
  // The spring is set up while the window may still be inactive, so it already has its target when
  // the window appears.
  ResetSpringPanel();
  gameObject()->SetActive(true);
}

void CommonPopupWindow::ResetSpringPanel() {
  engine::PanelSpring* spring = _springPanel.Get();
  // The spring is optional: a window without one is still shown.
  if (spring == nullptr) return;
  // The target is written before the spring is enabled, so it does not start towards an older one.
  spring->target = kSpringTarget;
  spring->SetEnabled(true);
}

// Hides the window first and then gives it up for destruction; callers must not keep using it or
// try to show it again.
void CommonPopupWindow::ClosePopWindow() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}
