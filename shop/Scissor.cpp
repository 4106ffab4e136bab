/*
 * Stores the rectangle and passes it to the camera on the same object, if there is one.
 */
#include "shop/Scissor.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"

void Scissor::DescribeFields(engine::Fields<Scissor>&) {}

void Scissor::Set4CameraRect(engine::Rect rect) {
  rect_ = rect;
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetRect(rect);
}
