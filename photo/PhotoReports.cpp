/*
 * Passes toasts, click events and spinner changes on to the popup hub and the statistics
 * catalogue. The toast and click functions also append to process-wide lists, which grow for as
 * long as the process runs.
 */
#include "photo/PhotoReports.h"

#include <string>

#include "analytics/FlurryStatisticsGame.h"
#include "engine/log/Log.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace photo {

void Toast(std::string_view languageKey) {
  // Recorded before the hub is looked up, so the list also holds toasts that no hub was there to
  // show.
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
  // Each click is the statistics catalogue's own operation of that name, so its family and
  // form are the catalogue's.
  static constexpr struct {
    // Names must match exactly, case included; a new click needs a row here before Click can send
    // it.
    std::string_view name;
    void (*send)();
  } kCatalogue[] = {
      {"Share_From_AR", &FlurryStatisticsGame::Share_From_AR},
      {"Share_From_WuJinRank", &FlurryStatisticsGame::Share_From_WuJinRank},
      {"Share_From_EventRank", &FlurryStatisticsGame::Share_From_EventRank},
      {"Share_From_GAMERESULT", &FlurryStatisticsGame::Share_From_GAMERESULT},
      {"Share_Get_GoldTicks", &FlurryStatisticsGame::Share_Get_GoldTicks},
      {"Share_FaceBook", &FlurryStatisticsGame::Share_FaceBook},
      {"Share_Ins", &FlurryStatisticsGame::Share_Ins},
      {"Share_WeChat", &FlurryStatisticsGame::Share_WeChat},
      {"Share_DouYin", &FlurryStatisticsGame::Share_DouYin},
      {"Save_Photo", &FlurryStatisticsGame::Save_Photo},
      {"Save_Video", &FlurryStatisticsGame::Save_Video},
      {"Share_Video_Douyin", &FlurryStatisticsGame::Share_Video_Douyin},
  };
  for (const auto& entry : kCatalogue) {
    if (entry.name != name) continue;
    // Recorded only after a match, so an unknown name leaves clicksSent unchanged and ends in the
    // error line below.
    clicksSent.emplace_back(name);
    entry.send();
    return;
  }
  engine::Log::Error("photo click not in the statistics catalogue: " + std::string(name));
}

void SpinnerHide(bool isArShow) {
  // Without a popup hub there is no spinner to hide, and the call does nothing.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(isArShow);
}

}  // namespace photo
