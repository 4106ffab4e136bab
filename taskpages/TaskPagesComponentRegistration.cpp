/*
 * Makes the task pages known to the engine and to the popup hub: component classes are registered
 * by type, and five page ids are bound to functions that build the matching page. An opener loads
 * a template, looks up the page's component on it and hands over the callbacks that came in the
 * page's argument struct. When the component is missing, the loaded object is destroyed and the
 * close or back callback, where the struct has one, is run, so a caller is not left waiting for a
 * page that never appeared.
 */
#include "taskpages/TaskPagesComponentRegistration.h"

#include "core/ZorvAudioService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "taskpages/coffee/DailyMissionPage.h"
#include "taskpages/signin/ZorvSignInUI.h"
#include "taskpages/tree/TaskTreeBadges.h"
#include "taskpages/tree/TaskTreeInHome.h"
#include "taskpages/tree/TaskTreePage.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/PageOpeners.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The callbacks are moved out of args after the failure check, so backKey is still intact when the
// failure branch calls it. The two refresh callbacks are not run on failure.
void OpenDailyCoffee(ZorvCommonPopup& hub, pages::DailyCoffee& args) {
  engine::GameObject* built = UiPages::Load(DailyMissionPageController::kTemplate, hub.PopParent(), {0.0f, 0.0f, -2000.0f});
  auto* page = built != nullptr ? built->GetComponent<DailyMissionPageController>() : nullptr;
  if (page == nullptr) {
    engine::Log::Error("the coffee page \"UI/DailyMission\" could not be built");
    if (built != nullptr) engine::Object::Destroy(built);
    if (args.backKey) args.backKey();
    return;
  }
  // The page is deactivated before it receives its arguments, and nothing in this function
  // activates it again.
  built->SetActive(false);
  page->ShowDailyMissionPage(std::move(args.backKey), std::move(args.refreshWeapons), std::move(args.refreshHome),
                             args.weaponId, args.inHome);
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("VO_coffe", 1.0f);
}

// Works like the coffee opener, but activates the window before handing over its callbacks. A
// failed build counts as a close: closed runs, bought does not.
void OpenSeasonPass(ZorvCommonPopup& hub, pages::SeasonPass& args) {
  engine::GameObject* built = UiPages::Load(BattlePassBuyWindow::kTemplate, hub.PopParent(), {0.0f, 0.0f, 0.0f});
  auto* window = built != nullptr ? built->GetComponent<BattlePassBuyWindow>() : nullptr;
  if (window == nullptr) {
    engine::Log::Error("the season-pass window \"UI/39_BattlePassWin\" could not be built");
    if (built != nullptr) engine::Object::Destroy(built);
    if (args.closed) args.closed();
    return;
  }
  built->SetActive(true);
  window->ShowBattlePassBuyWindow(std::move(args.bought), std::move(args.closed));
}

// Built: a page template's root component, placed at zero under `parent` (logged and null when the
// template did not load with it).
template <class Page>
Page* Built(std::string_view path, engine::Transform* parent, engine::Vector3 at) {
  engine::GameObject* built = UiPages::Load(path, parent, at);
  // The search covers children as well, so the page component need not sit on the template's root;
  // the destroy and the reset below still act on the root.
  Page* page = built != nullptr ? built->GetComponentInChildren<Page>(true) : nullptr;
  if (page == nullptr) {
    engine::Log::Error("the page \"" + std::string(path) + "\" could not be built");
    if (built != nullptr) engine::Object::Destroy(built);
    return nullptr;
  }
  built->transform()->SetLocalScale({1, 1, 1});
  built->transform()->SetLocalEulerAngles({0, 0, 0});
  return page;
}

// No callback is taken from MissionBox, so a failed build ends with the log entry from Built.
void OpenMissionBox(ZorvCommonPopup& hub, pages::MissionBox&) {
  auto* page = Built<TaskTreePageManager>(TaskTreePageManager::kTemplate, hub.PopParent(), {0.0f, 0.0f, 0.0f});
  if (page == nullptr) return;
  page->ShowTaskTreePage();
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  page->gameObject()->SetActive(true);
}

// Parented to the hub itself and not to PopParent(), as the badge popup below is.
void OpenMuseum(ZorvCommonPopup& hub, pages::Museum& args) {
  auto* page = Built<TaskTreeShowHuiZhangPage>(TaskTreeShowHuiZhangPage::kTemplate, hub.transform(), {0.0f, 0.0f, 0.0f});
  if (page == nullptr) {
    if (args.closed) args.closed();
    return;
  }
  page->ShowPage(std::move(args.closed));
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void OpenBadgeChange(ZorvCommonPopup& hub, pages::BadgeChange& args) {
  auto* popup = Built<ChangeHuiZhang>(ChangeHuiZhang::kTemplate, hub.transform(), {0.0f, 0.0f, -6000.0f});
  if (popup == nullptr) {
    if (args.closed) args.closed();
    return;
  }
  popup->ShowHuiZhangChange(std::move(args.closed));
}

}  // namespace

// Within this function a page's classes are registered before the opener that loads its template.
// A new page needs both entries, and the struct named in Opener must be the one its function
// takes.
void RegisterTaskPagesComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvSignInGiftItem, ZorvSignInUIDeteailPage, ZorVSignInUIController, SignInDetail,
                                         DailyMissionItemBar, DailyMissionPageController>();
  engine::ComponentRegistry::RegisterAll<BattlePassPage_Base, BattlePassBannerController, BattlePassBuyWindow, battlePassItem_Reward,
                                         battlePassItem_PassReward, battlePassItem_Level, BattlePassRewardListWrapContent,
                                         BattlePassPage_Subpage_Level, MissionItemBase, battlePassItem_Mission,
                                         BattlePassPage_Subpage_Mission, BattlePassPage_Subpage_Model, BattlePassPage_HomePage>();
  PageOpeners::Register(pages::kDailyCoffee, PageOpeners::Opener<pages::DailyCoffee>(&OpenDailyCoffee));
  PageOpeners::Register(pages::kSeasonPass, PageOpeners::Opener<pages::SeasonPass>(&OpenSeasonPass));
  engine::ComponentRegistry::RegisterAll<TaskTreeHuiZhangItem, TaskTreeUpHuiZhangController, TaskTreeHuiZhangRowController,
                                         TaskTreeShowHuiZhangPage, ChangeHuiZhang, TaskTreeCompleteBiaoJi, TaskTreeSingleItem,
                                         TaskTreePageManager, TaskTreeInHomeMiniTaskItem, TaskTreeInHomeListController>();
  PageOpeners::Register(pages::kMissionBox, PageOpeners::Opener<pages::MissionBox>(&OpenMissionBox));
  PageOpeners::Register(pages::kMuseum, PageOpeners::Opener<pages::Museum>(&OpenMuseum));
  PageOpeners::Register(pages::kBadgeChange, PageOpeners::Opener<pages::BadgeChange>(&OpenBadgeChange));
}
