/*
 * Switches the role page's info area between a level panel and a purchase panel, and carries out
 * the purchase. The caller decides which one shows by passing an owned record or null to
 * RefreshRoleInfo. The purchase panel keeps the table row it was last given, and BuyCharacter
 * takes the price from that row. A paid purchase opens the level panel itself, without going back
 * through RefreshRoleInfo.
 */
#include "outfits/role/RoleInfoPanels.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RoleUpgradePageInfo.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiManager.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// The panel is switched on before it is filled. A missing panel is skipped, so a purchase still
// completes on a page that has none.
void ShowLevelPanel(RoleUpgradePageInfo* level, const std::string& characterId) {
  if (level == nullptr) return;
  level->gameObject()->SetActive(true);
  level->Setdata(characterId, false, false);
}
}  // namespace

void RoleInfoDetailManager::DescribeFields(engine::Fields<RoleInfoDetailManager>& fields) {
  fields.Add("buyPage", &RoleInfoDetailManager::buyPage).Add("upgradePage", &RoleInfoDetailManager::upgradePage);
}

// A non-null roleData means the character is owned, and characterData is then not read. Each
// branch hides the other panel, so the two never stay on together.
void RoleInfoDetailManager::RefreshRoleInfo(const RoleDetailData* roleData, const ZorvCharacterData* characterData) {
  if (roleData != nullptr) {
    if (buyPage) buyPage->gameObject()->SetActive(false);
    if (upgradePage) {
      if (upgradePage->GobjPaidUpgrade) upgradePage->GobjPaidUpgrade->SetActive(RolePageNeighbours::Shared().IsDevelopmentBuild());
      ShowLevelPanel(upgradePage.Get(), roleData->characterId);
      upgradePage->setBeforeLv();
    }
    return;
  }
  if (buyPage) {
    buyPage->gameObject()->SetActive(true);
    buyPage->Setdata(nullptr, characterData);
  }
  if (upgradePage) upgradePage->gameObject()->SetActive(false);
}

void RoleBuyPageInfo::DescribeFields(engine::Fields<RoleBuyPageInfo>& fields) {
  fields.Add("priceLabel", &RoleBuyPageInfo::priceLabel)
      .Add("upgradePage", &RoleBuyPageInfo::upgradePage)
      .Add("page", &RoleBuyPageInfo::page);
}

void RoleBuyPageInfo::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RoleBuyPageInfo, BuyCharacter)); }

// A null row empties the id and the price and leaves BuyCharacter nothing to buy. The row is kept
// as a pointer, so it must outlive its stay in the panel.
void RoleBuyPageInfo::Setdata(const RoleDetailData* /*roleData*/, const ZorvCharacterData* row) {
  characterData = row;
  characterId = row != nullptr ? row->characterId : std::string();
  if (priceLabel) priceLabel->SetText(row != nullptr ? std::to_string(row->characterBuyCostCount) : std::string());
}

void RoleBuyPageInfo::BuyCharacter() {
  if (characterData == nullptr) {
    engine::Log::Warning("role purchase panel: no character shown; nothing to buy", this);
    return;
  }
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const int price = characterData->characterBuyCostCount;
  // The id is copied: the panel's row may be replaced while the page refreshes for the purchase.
  const std::string bought = characterId;
  // The character and its price reach the save together.
  const SpendResult paid = factory->GetPurse()->Spend(Currency::Diamonds, price, [&] {
    // The record is added first, because the level panel and the hair refresh below are asked
    // about a character that must already be owned.
    factory->GetZorvRoleService()->BuyCharacter(bought);
    ShowLevelPanel(upgradePage.Get(), bought);
    if (page) page->RefreshHairData(bought);
    gameObject()->SetActive(false);
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  });
  // A short purse leaves the purchase panel open and sends the player to the diamond popup.
  if (paid == SpendResult::Short) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
  }
}
