/*
 * Fills a column of character buttons from the character table and moves the selection mark
 * between them. SetRoleItemPage binds table rows to the child objects already in the scene and
 * collects their items in roleButtonList. A click runs from the item to the manager, which updates
 * the marks across that list, and then to the role service and the page. The list has to be filled
 * before the manager can mark a button.
 */
#include "outfits/role/RoleButtons.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "outfits/role/RoleUiManager.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
RoleService* RoleButtonsRoles() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService(); }
}  // namespace

void RoleButtonManager::DescribeFields(engine::Fields<RoleButtonManager>& fields) {
  fields.Add("itemWidth", &RoleButtonManager::itemWidth);
}

void RoleButtonManager::SetRoleItemPage() {
  allCharacterData = &ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvCharacterData()->GetAllCharacterData();
  roleButtonList.clear();
  engine::Transform* own = transform();
  // Every child is hidden first because only a bound one is shown again, so leftovers from a
  // longer table stay hidden.
  for (int i = 0; i < own->childCount(); ++i) own->GetChild(i)->gameObject()->SetActive(false);
  const int rows = static_cast<int>(allCharacterData->size());
  // No buttons are created: with 12 rows and 9 children, the last 3 rows get none.
  for (int i = 0; i < rows && i < own->childCount(); ++i) {
    engine::Transform* child = own->GetChild(i);
    auto* item = child->gameObject()->GetComponent<RoleButtonItem>();
    if (item == nullptr) {
      engine::Log::Warning("role button " + child->gameObject()->name() + " has no RoleButtonItem; left out", this);
      // The row at this index is skipped too, not passed to the next child, so its slot stays
      // empty.
      continue;
    }
    item->RefreshButtonItemData((*allCharacterData)[i]);
    // itemWidth is the vertical step: at 100, index 2 sits at y = 200.
    child->SetLocalPosition({0.0f, itemWidth * static_cast<float>(i), 0.0f});
    roleButtonList.emplace_back(item);
  }
}

void RoleButtonManager::SetNowSelectedCharacter(std::string_view characterDataId) {
  selectedCharacterId = characterDataId;
  for (const auto& item : roleButtonList) {
    // An id that matches no button clears every mark.
    if (item) item->SetSelected(item->itemCharacterId == characterDataId);
  }
}

void RoleButtonItem::DescribeFields(engine::Fields<RoleButtonItem>& fields) {
  fields.Add("modelNode", &RoleButtonItem::modelNode)
      .Add("notOpenIcon", &RoleButtonItem::notOpenIcon)
      .Add("focusIcon", &RoleButtonItem::focusIcon)
      .Add("page", &RoleButtonItem::page)
      .Add("buttonManager", &RoleButtonItem::buttonManager);
}

void RoleButtonItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RoleButtonItem, RoleClicle)); }

void RoleButtonItem::SetSelected(bool value) {
  selected_ = value;
  if (focusIcon) focusIcon->gameObject()->SetActive(value);
}

void RoleButtonItem::RefreshButtonItemData(const ZorvCharacterData& characterData) {
  gameObject()->SetActive(true);
  itemCharacterId = characterData.characterId;
  isOpen = characterData.isOpen;
  isOwned = RoleButtonsRoles()->GetRoleIsOwned(itemCharacterId);
  SetSelected(false);
  if (notOpenIcon) notOpenIcon->SetActive(!isOpen);
  if (modelNode) modelNode->SetActive(isOpen);
  if (isOpen && focusIcon) focusIcon->SetSpriteName(characterData.selectedPicName);
  const RoleDetailData* current = RoleButtonsRoles()->GetDefaultCharacter();
  // The initial mark follows the role service's current character, so a rebind drops a selection
  // that was only previewed.
  if (current != nullptr && current->characterId == itemCharacterId) SetSelected(true);
}

void RoleButtonItem::RoleClicle() {
  if (!isOpen) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupComingsoon();
    return;
  }
  if (selected_) return;
  if (buttonManager) buttonManager->SetNowSelectedCharacter(itemCharacterId);
  // A character that is not owned is still marked and shown on the page, but the default stays
  // unchanged.
  if (isOwned) RoleButtonsRoles()->SetDefaultCharacter(itemCharacterId);
  if (page) page->RefreshAllDataData(itemCharacterId);
}
