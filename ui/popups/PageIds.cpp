/*
 * Passes a reveal request to the scene's popup hub, loading the hub first when the scene has none.
 * If that fails too, the request's callbacks run, so the caller is not left waiting.
 */
#include "ui/popups/PageIds.h"

#include <utility>

#include "engine/log/Log.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace pages {

void OpenChestOpening(ChestOpening args) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    engine::Log::Warning("pages: the reveal page was asked for in a scene without its popup hub; the hub is built first");
    UiPages::Load(UiPages::kCommonPopup, UiPages::ActiveSceneRoot());
    // Asked for again because the load's own result is not used.
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  if (hub == nullptr) {
    engine::Log::Error("pages: the popup hub could not be built; the reveal page answers as closed");
    ClosesChestOpening(args);
    return;
  }
  hub->Open(kChestOpening, std::move(args));
}

}  // namespace pages
