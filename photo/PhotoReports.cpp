#include "photo/PhotoReports.h"

#include <string>

#include "analytics/FlurryStatisticsGame.h"
#include "engine/log/Log.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace photo {

void Toast(std::string_view languageKey) {
  toastsShown.emplace_back(languageKey);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->ShowLocalizedPopup(languageKey);
  } else {
    engine::Log::Info("toast without a popup hub: " + std::string(languageKey));
  }
}

void ToastText(std::string_view text) {
  toastsShown.emplace_back(text);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(std::string(text));
}

void Click(std::string_view name) {
  clicksSent.emplace_back(name);
  FlurryStatisticsGame::ClickButtonDoCallBackOnlyClick(name);
}

void SpinnerHide(bool isArShow) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(isArShow);
}

}  // namespace photo
