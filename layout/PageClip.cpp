#include "layout/PageClip.h"

#include "server/net/GameGate.h"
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

void ClipPageCameras(const engine::Rect& rect) {
  Scissor::Set4CameraRect("camclip", rect);
  Scissor::Set4CameraRect("parCamera", rect);
}

}  // namespace layout
