// threeDtouch: the press-strength detector of a touch control on screens that measure touch
// pressure. While its object is the interface's selected object it reads the first touch each
// frame and tells its owner one of three things: a press of measurable strength (the greatest
// possible pressure, the threshold, and the pressure above the threshold), a light tap (a touch
// below the threshold that ends where it began within 29 counted frames), or no pressure (no
// touch, or zero pressure; every idle frame while the control stays selected).
//
// The threshold is the greatest possible pressure × `xishu` (0.18 at creation, changed in steps
// of 0.01 that stop at 0 and at 2). A callback that is not set is not called.
//
// Example:
//   detector->SetClickBuyButtonCallBack([page](float max, float min, float over) { page->equip3dtouchdo(max, min, over); });
//   detector->SetClickNOPreessCallBack([page] { page->Equip3dTouchClickNopressure(); });
//   detector->SetClickPreesslessMinCallBack([page] { page->Equip3dTouchClickPreesslessMin(); });
#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
}

class threeDtouch : public engine::ComponentOf<threeDtouch> {
 public:
  ZORV_COMPONENT(threeDtouch);
  static void DescribeFields(engine::Fields<threeDtouch>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr int kLightTapFrames = 29;

  void SetClickBuyButtonCallBack(std::function<void(float, float, float)> callback) { touchButtonCallBack = std::move(callback); }
  void SetClickNOPreessCallBack(std::function<void()> callback) { NopreessButtonCallBack = std::move(callback); }
  void SetClickPreesslessMinCallBack(std::function<void()> callback) { PreesslessMinButtonCallBack = std::move(callback); }
  void SetHidePanelZhuanTai(bool shown);
  void clickaddstoptime();
  void clickjianstoptime();

  engine::Ref<engine::GameObject> touchobject;
  engine::Ref<engine::GameObject> hidepanel;
  float Maxpressure = 0.0f;
  float Minpressure = 0.0f;
  float xishu = 0.18f;
  std::function<void(float, float, float)> touchButtonCallBack;
  std::function<void()> NopreessButtonCallBack;
  std::function<void()> PreesslessMinButtonCallBack;
  int FPSCOUNTS = 0;
  engine::Vector2 startpos;

 protected:
  void Update() override;

 private:
  void NoPressure();
};
