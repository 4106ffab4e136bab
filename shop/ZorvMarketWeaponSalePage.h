// ZorvMarketWeaponSalePage: the market's weapon-sale tab: one banner per weapon offer of the
// table, in table order, built once and stacked down its grid (owned weapons too, with their owned mark). With
// two banners or fewer the list does not scroll. Showing the tab springs the list to its top.
//
// Example:
//   page->InitItem();                 // once, when the market page is built
//   page->InitPageSetSpringPanel();   // each time the tab shows
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class PanelSpring;
class Transform;
}  // namespace engine

class ZorvMarketWeaponSalePage : public engine::ComponentOf<ZorvMarketWeaponSalePage> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponSalePage);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponSalePage>& fields);

  void InitItem();
  void InitPageSetSpringPanel();

  engine::Ref<engine::Transform> gridContainer;
  float FirstPos = -154;
  float SaleHegiht = -328;
  engine::Ref<engine::PanelSpring> springPanel;
};
