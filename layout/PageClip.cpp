/*
 * Picks a viewport rectangle by screen class, trims a rectangle to the screen area a panel covers,
 * and hands one to the two clip cameras. The functions share no state, so a caller passes the
 * result of one to the next. Only ClipPageCameras changes anything outside itself.
 */
#include "layout/PageClip.h"

#include <algorithm>

#include "core/services/Gateway.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCamera.h"
#include "ui/views/ModelViewWidgets.h"

namespace layout {

engine::Rect PageClipRect(ResolutionType screen, const PageClipRects& rects) {
  switch (screen) {
    case ResolutionType::Samsun: return rects.Samsun;
    case ResolutionType::iPX: return rects.iPX;
    case ResolutionType::iPadPro: return rects.iPadPro;
    case ResolutionType::SonyXperia1: return rects.SonyXperia1;
    case ResolutionType::HuaWei: return rects.HuaWei;
    default: return rects.normal;
  }
}

engine::Rect WithinPanel(const engine::Rect& rect, const engine::Panel& panel) {
  const engine::WidgetCamera* camera = engine::WidgetCamera::FindForLayer(panel.gameObject()->layer());
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  if (camera == nullptr || width <= 0 || height <= 0) return rect;
  // The bounds start inverted, each at the opposite edge of `rect`, so a panel wholly to one side
  // collapses to an empty span below. With `rect` y 0.9 to 1 and a panel top of 0.76, bottom and
  // top both end at 0.9.
  float left = rect.xMax(), bottom = rect.yMax(), right = rect.xMin(), top = rect.yMin();
  for (const engine::Vector3& corner : panel.worldCorners()) {
    const engine::Vector3 p = camera->WorldToScreenPoint(corner);
    left = std::min(left, p.x / width), right = std::max(right, p.x / width);
    bottom = std::min(bottom, p.y / height), top = std::max(top, p.y / height);
  }
  left = std::max(left, rect.xMin()), right = std::min(right, rect.xMax());
  bottom = std::max(bottom, rect.yMin()), top = std::min(top, rect.yMax());
  // An empty overlap returns the whole `rect`, not an empty one.
  if (right <= left || top <= bottom) return rect;
  return {left, bottom, right - left, top - bottom};
}

void ClipPageCameras(const engine::Rect& rect) {
  Scissor::Set4CameraRect("camclip", rect);
  Scissor::Set4CameraRect("parCamera", rect);
}

}  // namespace layout
