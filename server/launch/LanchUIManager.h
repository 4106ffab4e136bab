// LanchUIManager: a timed launch window with two publisher logos and the layout of its notice
// for minors by screen class. Nothing in the game opens it; a scene that has one calls
// ShowloadingPage.
//
// Example:
//   lanch->ShowloadingPage([] { ShowLoadingCover(); });   // window for 3 s, then the action
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}
enum class ResolutionType;

class LanchUIManager : public engine::ComponentOf<LanchUIManager> {
 public:
  ZORV_COMPONENT(LanchUIManager);
  static void DescribeFields(engine::Fields<LanchUIManager>& fields);
  static constexpr float kWindowSeconds = 3.0f;

  // ShowloadingPage: the window for 3 s of game time, then `obj` once.
  void ShowloadingPage(std::function<void()> obj);
  // IpxFangchenmi: the window's scale and the notice's height for the device's screen class.
  void IpxFangchenmi();
  void IpxFangchenmi(ResolutionType screen);
  // Slectlogo: both publisher logos hidden.
  void Slectlogo();

  engine::Ref<engine::GameObject> LanchWin;
  engine::Ref<engine::GameObject> fangchenmi;
  engine::Ref<engine::GameObject> Dozad, Vaziv;
  std::function<void()> LanchDownDO;

 private:
  engine::Routine ChangeToloadingPage();
};
