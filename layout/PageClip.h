// PageClip: the screen rectangle a scrolling page clips its 3D content to, by the device's screen
// class. A page keeps one rectangle per class it was laid out for; a class without its own keeps
// the page's normal one. ClipPageCameras then has both of the home scene's clip cameras draw
// inside it.
//
// Example:
//   normal = layout::PageClipRect(Factory()->GetGateway()->GetResolutionType(),
//                                 {normal, ipxnormal, samsunnormal, iPadPronormal, SonYnormal, HuwWainormal});
//   layout::ClipPageCameras(normal);
#pragma once

#include "engine/render/Rect.h"

enum class ResolutionType;
namespace engine {
class Panel;
}

namespace layout {

// PageClipRects: a page's rectangles, in viewport units, for the classes that have their own.
struct PageClipRects {
  engine::Rect normal, iPX, Samsun, iPadPro, SonyXperia1, HuaWei;
};

// PageClipRect: the rectangle for `screen` (normal for every other class).
engine::Rect PageClipRect(ResolutionType screen, const PageClipRects& rects);
// WithinPanel: the part of `rect` that the clipping `panel`'s region covers on the screen, so
// that models scrolled out of a list do not show over the page's header or buttons where the
// page's layout leaves them inside `rect`. `rect` as it is when the panel has no interface camera.
engine::Rect WithinPanel(const engine::Rect& rect, const engine::Panel& panel);
// ClipPageCameras: the clip cameras "camclip" and "parCamera" draw inside `rect`.
void ClipPageCameras(const engine::Rect& rect);

}  // namespace layout
