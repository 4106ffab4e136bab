// ZorvEventLimitTipsWindow: the warning before an event run that the event caps the score-bonus
// percentage (first line: the info label and sprite, with its percent sign) and the weapon level
// (second line). Its confirm button runs the stored action with the event's id and hides the
// window; its close button only hides it. The popup hub fills and opens it (showtEventLimitTips).
//
// Example:
//   window->SetLabInfo2(std::to_string(event.limit_atk));
//   window->SetClickButtonFun(event.id, [](int id) { StartEventRun(id); });
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class GameObject;
class MessageTable;
}  // namespace engine

class ZorvEventLimitTipsWindow : public engine::ComponentOf<ZorvEventLimitTipsWindow, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvEventLimitTipsWindow);
  static void DescribeFields(engine::Fields<ZorvEventLimitTipsWindow>& fields);
  static void Messages(engine::MessageTable& table);

  void SetInfo2Icon(std::string sprite);
  void SetBaifenHaoShow(bool shown);
  void SetLabTotalTips(std::string text);
  void SetLabInfo2(std::string text);
  void SetClickButtonFun(int value, std::function<void(int)> action);
  void SetCloseWindowCallBack(std::function<void()> action) { ClickCloseCallBack = std::move(action); }
  // ClickButton: the confirm; the base window's own action is not run.
  void ClickButton() override;

  engine::Ref<engine::Label> LabInfo2, LabTotalTips;
  engine::Ref<engine::AtlasSprite> SprInfo2Icon, SprBaifenHao;
  engine::Ref<engine::GameObject> CancelButton;
  std::function<void(int)> ClickButtonFun;
  int _intClickButtonFun = 0;
  // ClickCloseCallBack: the opener's back action, held for the page that opened the window.
  std::function<void()> ClickCloseCallBack;
};
