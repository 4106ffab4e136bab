/*
 * Plays through the role page with simulated taps and prints what each step left behind. A
 * notification opens the page, and the engine loop is run for a fixed number of frames after most
 * actions so that the widgets can react before they are read. A character is bought first, then a
 * hair, a chest and the skins follow, and a second notification closes the page. Results are
 * mostly read back from the services and the skin table, which the page's actions change, rather
 * than assumed from the taps. A step whose widget or data is absent is passed over, and its line
 * still shows the state found.
 */
#include "app/stages/RolePageReport.h"

#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "outfits/role/HairPage.h"
#include "outfits/role/RoleButtons.h"
#include "outfits/role/RoleInfoPanels.h"
#include "outfits/role/RoleUiController.h"
#include "outfits/role/RoleUiManager.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/SkinPurchasePanels.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "core/services/RevealPage.h"
#include "ui/UiPages.h"

namespace {
// Simulated seconds per frame; 30 frames are half a second.
constexpr float kRolePageReportFrame = 1.0f / 60.0f;

// TapThroughRewards: the player taps Continue on the reward page until it closes.
void TapThroughRewards() {
  // Each round gives the page three seconds (180 frames) before the tap and one frame after it,
  // before IsOpen is read again. Twenty rounds are the limit, so a page that never closes cannot
  // hang the stage.
  RevealPage* reveal = Factory()->GetRevealPage();
  for (int guard = 0; guard < 20 && reveal->IsOpen(); ++guard) {
    engine::Loop::Run(180, kRolePageReportFrame);
    reveal->Continue();
    engine::Loop::Run(1, kRolePageReportFrame);
  }
}

// Ids of the c000 skins that the table counts as owned, joined by ", "; empty when the character
// has no list or owns none.
std::string OwnedSkins() {
  std::string owned;
  DBSkinOpt& table = DBSkinOpt::instance();
  if (const std::vector<LocDBSkin*>* skins = table.getList4Character("c000")) {
    for (LocDBSkin* skin : *skins) {
      if (table.checkIsGet(*skin)) owned += (owned.empty() ? "" : ", ") + skin->id;
    }
  }
  return owned;
}

// ReportSkins: an unowned login-days skin previewed in the purchase panel and the panel closed,
// then the worn skin's ad mouth got by ads on the panel and worn.
void ReportSkins(RoleUiManager* page) {
  skinscrollManager* list = page->skinscrolllManger.Get();
  if (list == nullptr || list->dicSkinItems.empty()) {
    std::printf("zorv: role page skins: no skin list\n");
    return;
  }
  for (const auto& [id, cell] : list->dicSkinItems) {
    // Only an unowned skin priced in "leijiad" will do. Empty cells and cells without a record are
    // passed over before their fields are read.
    if (!cell || cell->DBskin == nullptr || cell->DBskin->isGet || cell->DBskin->costType != "leijiad") continue;
    cell->OnClick();
    engine::Loop::Run(20, kRolePageReportFrame);
    // Fetched after the click and 20 frames, and tested for null at each use, since the click may
    // leave no panel.
    skinPurchaseNew* panel = list->purchasewnd.Get();
    std::printf("zorv: role page skin %s previewed: %s days, panel %s, get button %s\n", id.c_str(),
                panel != nullptr && panel->LabLogDays ? panel->LabLogDays->text().c_str() : "?",
                panel != nullptr && panel->IsMoveIn ? "shown" : "hidden",
                panel != nullptr && panel->GobjGetitBth && panel->GobjGetitBth->activeSelf() ? "shown" : "hidden");
    if (panel != nullptr) panel->closePurchase();
    engine::Loop::Run(20, kRolePageReportFrame);
    // One preview is enough, and leaving here also means the map is not walked any further after
    // frames have run inside its loop.
    break;
  }
  LocDBSkin* worn = DBSkinOpt::instance().getDefSkin("");
  // A copy, because the worn skin's mouth id is expected to change below and the closing line
  // prints both values.
  const std::string before = worn != nullptr ? worn->MouthTextrueID : "none";
  // The ads are read from the style's own count in the store, not from the taps.
  int ads = 0;
  // The ad part runs only if the list's chosen skin is the very record being worn; otherwise ads
  // stays 0 and the mouth prints unchanged.
  if (worn != nullptr && list->CurChooseSkin == worn) {
    for (const Mouth& mouth : worn->MouthTextrueList) {
      if (mouth.costtype != RewardCode::WATCH_AD) continue;
      GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
      // The count before the first tap. The difference afterwards gives this run's ads alone: 1
      // before and 3 after prints 2.
      const int counted = statistics->GetWatchADItemTimes(mouth.textrueID);
      list->ClickMouthItemCallBack(mouth);
      skinPurchaseNew* panel = list->purchasewnd.Get();
      // Taps until the mouth is worn, at most price + 1 times: a price of 3 allows four taps. A
      // mouth that is already worn needs none.
      for (int guard = 0; panel != nullptr && guard <= mouth.price && worn->MouthTextrueID != mouth.textrueID; ++guard) {
        panel->ClickWatchAdGetMouth();
        engine::Loop::Run(40, kRolePageReportFrame);
        // The reward page is cleared before the next tap.
        TapThroughRewards();
      }
      ads = statistics->GetWatchADItemTimes(mouth.textrueID) - counted;
      break;
    }
  }
  std::printf("zorv: role page skin worn: %s, mouth %s -> %s after %d ads, skins owned %s\n", worn != nullptr ? worn->id.c_str() : "none",
              before.c_str(), worn != nullptr ? worn->MouthTextrueID.c_str() : "none", ads, OwnedSkins().c_str());
}

std::string Owned() {
  std::string owned;
  for (const RoleDetailData& role : Factory()->GetZorvRoleService()->GetAllCharacterList()) owned += (owned.empty() ? "" : ", ") + role.characterId;
  return owned;
}
}  // namespace

// Returns false when the controller is missing or when the page was not built after the opening
// notification. Any later step that does not succeed shows only in its printed line, and the
// result is still true.
bool ReportRolePage() {
  engine::GameObject* host = engine::GameObject::Find("RoleUi");
  RoleUiController* controller = host != nullptr ? host->GetComponent<RoleUiController>() : nullptr;
  if (controller == nullptr) {
    std::printf("zorv: role page: the home scene has none\n");
    return false;
  }
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
  engine::Loop::Run(30, kRolePageReportFrame);
  // Asked for only after the half second above, since the notification is what brings the page up.
  RoleUiManager* page = controller->page();
  if (page == nullptr) {
    std::printf("zorv: role page: not built\n");
    return false;
  }
  RoleService* roles = Factory()->GetZorvRoleService();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  std::printf("zorv: role page opened: characters owned %s, current %s, collected %s, %d diamonds\n", Owned().c_str(),
              roles->GetDefaultCharacter()->characterId.c_str(), page->RoleOwnCount ? page->RoleOwnCount->text().c_str() : "?",
              user->GetDiamondCount());

  // c001: shown by its button, bought on its purchase panel.
  for (const auto& item : page->roleButtonManager->roleButtonList) {
    // Tapping the button is what puts c001 on the purchase panel; the frames that follow let the
    // panel fill before its data is read.
    if (item && item->itemCharacterId == "c001") item->RoleClicle();
  }
  engine::Loop::Run(10, kRolePageReportFrame);
  RoleBuyPageInfo* buy = page->roleInfoDetail->buyPage.Get();
  // A fresh player has no diamonds: the stage gives the price first, as a diamond purchase would.
  if (buy != nullptr && buy->characterData != nullptr && user->GetDiamondCount() < buy->characterData->characterBuyCostCount) {
    // Adds just the shortfall: with a price of 500 and 120 in hand, 380 are added. A player who
    // can already pay gets nothing.
    user->AddDiamondCount(buy->characterData->characterBuyCostCount - user->GetDiamondCount(), false);
  }
  // Read after the top-up, so the printed drop is the purchase alone.
  const int before = user->GetDiamondCount();
  // The purchase goes through the panel only while it is showing; otherwise the line below reads
  // "not bought" unless c001 was owned before.
  if (buy != nullptr && buy->gameObject()->activeSelf()) buy->BuyCharacter();
  engine::Loop::Run(10, kRolePageReportFrame);
  std::printf("zorv: role page bought c001: %s, diamonds %d -> %d, characters owned %s, current %s\n",
              roles->GetRoleIsOwned("c001") ? "owned" : "not bought", before, user->GetDiamondCount(), Owned().c_str(),
              roles->GetDefaultCharacter()->characterId.c_str());

  // A level hair the player owns, worn by its button (back on the current character first).
  for (const auto& item : page->roleButtonManager->roleButtonList) {
    if (item && item->itemCharacterId == roles->GetDefaultCharacter()->characterId) item->RoleClicle();
  }
  std::string worn = "none";
  for (HairButtonItem* button : page->hairUiManager->buttons()) {
    // Buttons that are hidden or carry no hair are skipped.
    if (!button->gameObject()->activeInHierarchy() || button->hairData == nullptr) continue;
    // The first owned hair unlocked by player level is worn. h00_0 is excluded, so the step does
    // not settle for that one.
    if (button->hairData->GetWay == HairUnlockWay::PlayerLevel && button->hairData->isOwn && button->itemHairId != "h00_0") {
      button->Clicle();
      break;
    }
  }
  // Asked of the hair service, not taken from the tapped button, so the line shows the hair
  // actually recorded. It also reports the present hair when no button matched.
  if (const Hair* hair = Factory()->GetHairService()->GetCharaterHair(roles->GetDefaultCharacter()->characterId)) worn = hair->hairId;
  std::printf("zorv: role page hair worn: %s\n", worn.c_str());

  // The love chest window, opened once.
  engine::GameObject* made = UiPages::Load(ZorvLoveSinginWindows::kTemplate, page->transform());
  ZorvLoveSinginWindows* love = made != nullptr ? made->GetComponent<ZorvLoveSinginWindows>() : nullptr;
  if (love != nullptr) {
    love->ShowLanMaWeiWindows(false);
    // Read before the chest is opened, so the line shows the chance that went into this opening.
    const int chance = Factory()->GetGameStatisticsService()->GetLanMaWeiGaiLv();
    love->GetLoveChest();
    std::printf("zorv: love chest: chance %d, opened %s for %s, openable again today: %s\n", chance,
                ZorvLoveSinginWindows::GetBoxNameFromReward(love->LoveTempReward).c_str(), love->LoveTempReward.rewardType.c_str(),
                love->CanGetLoveChest() ? "yes" : "no");
  }
  // Comes before the closing summary, which therefore shows the skin and mouth this leaves.
  ReportSkins(page);
  // All values are read afresh except the hair, which is the one noted in the hair step.
  std::printf("zorv: role page at the end: characters owned %s, current %s, hair %s, skin %s, mouth %s, %d diamonds\n", Owned().c_str(),
              roles->GetDefaultCharacter()->characterId.c_str(), worn.c_str(), DBSkinOpt::instance().getDefSkin("")->id.c_str(),
              roles->GetDefaultCharacterCurMouthTexcture().c_str(), user->GetDiamondCount());
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_ROLE_UI_HIDE);
  engine::Loop::Run(5, kRolePageReportFrame);
  // The controller is asked again because the earlier page pointer may no longer be valid once the
  // page has closed.
  std::printf("zorv: role page closed: %s\n", controller->page() == nullptr ? "page gone" : "still up");
  return true;
}
