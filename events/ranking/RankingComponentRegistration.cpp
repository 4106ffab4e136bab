/*
 * Makes the ranking components known to the component registry and ties the request for the
 * player's own details to the function that answers it. Registration has to run before a template
 * names one of these classes or the request is opened. The opener then finds or obtains a details
 * page and lets that page fill itself.
 */
#include "events/ranking/RankingComponentRegistration.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "events/ranking/SimulateScrollView.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorVRankingUIController.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "events/ranking/ZorvEventRankPageController.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
constexpr std::string_view kOwnDetailsPage = "UI/RankShowPlayerInfo";

// OpenOwnDetails: a ranking page on screen shows the details in its own place; anywhere else the
// details page stands alone in front of the hub's windows.
void OpenOwnDetails(ZorvCommonPopup& hub, pages::OwnPlayerDetails&) {
  ZorvRankShowPlayerInfo* details = ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance();
  // An instance can exist inside a ranking page that is switched off. Filling that one would show
  // nothing, so it counts as missing.
  if (details == nullptr || !details->gameObject()->activeInHierarchy()) {
    engine::GameObject* page = hub.HeldPage(pages::kOwnPlayerDetails.opener, kOwnDetailsPage, hub.transform(), {0.0f, 0.0f, -1000.0f});
    details = page != nullptr ? page->GetComponent<ZorvRankShowPlayerInfo>() : nullptr;
  }
  // Still null when the hub gives no page or the page's root lacks the component; nothing is shown
  // then.
  if (details != nullptr) details->ShowSelfPage();
}
}  // namespace

void RegisterRankingComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvEventRankItemBar, ZorVHomePageRankUIManager, ZorVRankingUIController, ZorVRankListWrapContent,
                                         ZorvEventRankPageController, ZorvEventRankListWrapContent, ZorvRankShowPlayerInfo,
                                         SimulateScrollView, PlayerRankingItem>();
  PageOpeners::Register(pages::kOwnPlayerDetails, PageOpeners::Opener<pages::OwnPlayerDetails>(&OpenOwnDetails));
}
