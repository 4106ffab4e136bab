// Scissor: the viewport of a page camera that draws models inside a page (the clip camera
// "camclip" and the particle camera "parCamera"). Set4CameraRect gives the camera on the same
// object the rectangle (x, y, width, height in fractions of the screen) and keeps it.
// ZorvIpxContralCamera_Lv1 holds the two shared cameras a scene's layout registers.
//
// Example:
//   if (Scissor* clip = ZorvIpxContralCamera_Lv1::Camclip.Get()) clip->Set4CameraRect({0, 0.085f, 1, 0.756f});
#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Scissor : public engine::ComponentOf<Scissor> {
 public:
  ZORV_COMPONENT(Scissor);
  static void DescribeFields(engine::Fields<Scissor>& fields);

  void Set4CameraRect(engine::Rect rect);
  engine::Rect rect() const { return rect_; }

 private:
  engine::Rect rect_{0, 0, 1, 1};
};

struct ZorvIpxContralCamera_Lv1 {
  static inline engine::Ref<Scissor> Camclip;
  static inline engine::Ref<Scissor> parCamera;
};
