/*
 * Connects page ids of the popup hub to the functions that build those pages.
 * RegisterHomePageOpeners stores one opener for each id with PageOpeners, and opening the id later
 * runs that opener with the hub as its argument. An opener asks the hub for a template under a
 * chosen parent and z offset, then sets up the controller it finds on the page. The gender and
 * rating openers do nothing more when the hub returns no page.
 */
#include "home/HomePageOpeners.h"

#include "engine/scene/GameObject.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/widgets/GoogleHaoPingWindow.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#ifdef ZORV_DEVELOPER_TOOLS
#include "home/devtools/DeveloperCameraTools.h"
#endif

namespace {
constexpr std::string_view kGenderPage = "UI/ChangeGender";
constexpr std::string_view kHaoPingWindow = "UI/EN_CN/EN/HAOPING";
constexpr std::string_view kBuDanTips = "UI/HuaWeiBuDan";

void OpenGender(ZorvCommonPopup& hub, pages::Gender&) {
  engine::GameObject* page = hub.HeldPage(pages::kGender.opener, kGenderPage, hub.transform(), {0.0f, 0.0f, -2000.0f});
  if (page == nullptr) return;
  // The fixed name lets other code find the page as "ChangeGender" under the hub, whatever its
  // template is called.
  page->SetName("ChangeGender");
  if (auto* gender = page->GetComponent<SettingZorvGenderPage>()) gender->Inite(true, false);
}

void OpenRateGame(ZorvCommonPopup& hub, pages::RateGame&) {
  ZorvCommonPopup::PlayWindowSounds({"SFX_Window_Inform"});
  engine::GameObject* page = hub.LoadPage(pages::kRateGame.opener, kHaoPingWindow, hub.transform(), {0.0f, 0.0f, -6000.0f});
  if (page == nullptr) return;
  if (auto* window = page->GetComponent<GoogleHaoPingWindow>()) window->InitWindow(nullptr);
  // Activation comes last, after InitWindow, and also happens when the page carries no
  // GoogleHaoPingWindow.
  page->SetActive(true);
}
}  // namespace

void RegisterHomePageOpeners() {
  PageOpeners::Register(pages::kGender, PageOpeners::Opener<pages::Gender>(&OpenGender));
  PageOpeners::Register(pages::kRateGame, PageOpeners::Opener<pages::RateGame>(&OpenRateGame));
  PageOpeners::Register(pages::kOrderRepairNotice,
                        PageOpeners::Opener<pages::OrderRepairNotice>([](ZorvCommonPopup& hub, pages::OrderRepairNotice&) {
                          // The notice hangs under PopParent(), not under the hub's own transform,
                          // and needs no setup, so the returned page is ignored.
                          hub.HeldPage(pages::kOrderRepairNotice.opener, kBuDanTips, hub.PopParent(), {0.0f, 0.0f, -1000.0f});
                        }));
#ifdef ZORV_DEVELOPER_TOOLS
  // The chooser is a window of the hub's template in a build with the developer tools.
  PageOpeners::Register(pages::kDeveloperLevels,
                        PageOpeners::Opener<pages::DeveloperLevels>([](ZorvCommonPopup& hub, pages::DeveloperLevels&) {
                          // The argument true includes inactive children, so a hidden chooser is
                          // found as well; without one the request does nothing.
                          if (auto* chooser = hub.gameObject()->GetComponentInChildren<ZorvGMGoSpecialLevel>(true)) {
                            chooser->ShowChooseLevelWindows();
                          }
                        }));
#endif
}
