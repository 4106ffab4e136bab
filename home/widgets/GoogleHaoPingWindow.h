// GoogleHaoPingWindow: the small rate-the-game popup. Its rate button and its back button both
// close it: the action given to InitWindow runs once, then the window is hidden and destroyed.
// No operation of the game opens it; the popup hub's ShowHaoPingWindows would build it from
// "UI/EN_CN/EN/HAOPING".
//
// Example:
//   window->InitWindow([] { Resume(); });
//   window->JumpToPingJia();                     // Resume runs, the window goes
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
}  // namespace engine

class GoogleHaoPingWindow : public engine::ComponentOf<GoogleHaoPingWindow> {
 public:
  ZORV_COMPONENT(GoogleHaoPingWindow);
  static void DescribeFields(engine::Fields<GoogleHaoPingWindow>& fields);
  static void Messages(engine::MessageTable& table);

  std::function<void()> BackBtnCallBack;

  void InitWindow(std::function<void()> callBack) { BackBtnCallBack = std::move(callBack); }
  void JumpToPingJia() { CloseWindow(); }
  void CloseWindow();
};
