/*
 * Sorts the first touch on the selected control into a strong press, a light tap or no pressure,
 * and calls the matching callback. FPSCOUNTS carries the state between frames: 0 means that the
 * next touch frame records a new start position.
 */
#include "outfits/equipment/threeDtouch.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TouchRouter.h"

void threeDtouch::DescribeFields(engine::Fields<threeDtouch>& fields) {
  fields.Add("touchobject", &threeDtouch::touchobject).Add("hidepanel", &threeDtouch::hidepanel).Add("xishu", &threeDtouch::xishu);
}

void threeDtouch::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(threeDtouch, clickaddstoptime));
  table.Add(ZORV_MESSAGE(threeDtouch, clickjianstoptime));
}

void threeDtouch::SetHidePanelZhuanTai(bool shown) {
  if (hidepanel) hidepanel->SetActive(shown);
}

void threeDtouch::clickaddstoptime() {
  if (xishu >= 2.0f) {
    xishu = 2.0f;
  } else {
    xishu += 0.01f;
  }
}

void threeDtouch::clickjianstoptime() {
  if (xishu <= 0.0f) {
    xishu = 0.0f;
  } else {
    xishu -= 0.01f;
  }
}

void threeDtouch::NoPressure() {
  FPSCOUNTS = 0;
  if (NopreessButtonCallBack) NopreessButtonCallBack();
}

void threeDtouch::Update() {
  if (!engine::Input::touchPressureSupported() || engine::TouchRouter::selectedObject() != gameObject()) return;
  if (engine::Input::touchCount() == 0) {
    NoPressure();
    return;
  }
  const engine::Touch& touch = engine::Input::GetTouch(0);
  if (FPSCOUNTS == 0) startpos = touch.position;
  ++FPSCOUNTS;
  Maxpressure = touch.maximumPossiblePressure;
  // With a maximum of 5 and `xishu` 0.18 the threshold is 0.9, so a pressure of 1.4 reports 0.5
  // above it.
  Minpressure = Maxpressure * xishu;
  const float p = touch.pressure;
  if (p == 0.0f) {
    NoPressure();
    return;
  }
  // A negative reading also counts as a press, with a negative third argument.
  if (p >= Minpressure || p < 0.0f) {
    FPSCOUNTS = 0;
    if (touchButtonCallBack) touchButtonCallBack(Maxpressure, Minpressure, p - Minpressure);
    return;
  }
  // A touch that moved or lasted into a 30th counted frame gets no tap; the count returns to 0 at
  // the next frame without touch.
  if (FPSCOUNTS > kLightTapFrames || touch.phase != engine::TouchPhase::Ended || !(touch.position == startpos)) return;
  FPSCOUNTS = 0;
  if (PreesslessMinButtonCallBack) PreesslessMinButtonCallBack();
}
