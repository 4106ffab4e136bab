/*
 * Registers the layout components with the engine and lists the tables of the table-driven ones. A
 * single type list, TableDriven, feeds both the registration and the constexpr array behind
 * EveryTable, so the two cannot drift apart. A new table-driven component is added to that list
 * once.
 */
#include "layout/LayoutComponentRegistration.h"

#include <array>

#include "engine/templates/Fields.h"
#include "layout/EventPageLayouts.h"
#include "layout/HomeLayouts.h"
#include "layout/LayoutFields.h"
#include "layout/LoadingSettingsLayouts.h"
#include "layout/OutfitPageLayouts.h"
#include "layout/PassTaskArLayouts.h"
#include "layout/RatioFixes.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "layout/ShopChestLayouts.h"

namespace {

template <class... T>
struct Tables {
  template <class C>
  static constexpr layout::TableOf Of() {
    // The test depends on C, so a component without kAmountNames takes the other branch instead of
    // failing to compile.
    if constexpr (requires { C::kAmountNames; }) {
      return {C::kLayoutName, {C::kPartNames, C::kAmountNames}};
    } else {
      return {C::kLayoutName, {C::kPartNames, {}}};
    }
  }
  // Built at compile time in the order of the type list.
  static constexpr std::array<layout::TableOf, sizeof...(T)> kAll{Of<T>()...};
  static void Register() { engine::ComponentRegistry::RegisterAll<T...>(); }
};

using TableDriven =
    Tables<ZorvIpxGameCameraLV1, ZorvipxscoreMulxiaolian, ZorvIpxPreUseBuffes, ZorvIpxGuide, ZorVIpxMultiplier, ZorvIpxRebirth,
           ZorvIpxResultPage, ZorvIpxContralCamera_Lv1, ZorvIpxRoot2, ZorVIpxFootpage, ZorVIpxLoading, zorVipxLoding,
           ZorvIpxSettingnew, ZorvIpxShougan, ZorvIpxWeiHu, ZorvIpxRoleUi, ZorvIpxBowuguan, zorvIpxPlayerinfo, ZorvIpxWeaponUi,
           ZorvIpxEquipmentUI, zorvIpxJueseBeiji_part2, ZorvIpxBattle, ZorvIpxMisson, ZorvIpxARUI, ZorvIpxMangHe, ZorvIpxMarketUI,
           ZorvIpxHUSHI, ZorvIpxChest, ZorvIpxEventLISTPage, ZorvIpxEvenDetailPage, ZorvIpxEventRankPage, ZorvIpxEventFootPage,
           ZorvIpxHomePageRankUI, ZorvIpxDark, ZorvIpxYuRen>;

}  // namespace

void RegisterLayoutComponents() {
  // These are registered by name but stay out of TableDriven, so EveryTable does not report them.
  engine::ComponentRegistry::RegisterAll<ZorvIpxGameMainCamerScale, ZorvIpxMainCamerScale, ZorvCameraScale, ZorvCameraScale_game,
                                         ZorvIpxParticleStartSize, FixScreenSProportion, FixScreenXProportion,
                                         FixScreenXproportionNew, FixScreenXAndYProportion, ScaleToScreenWidth>();
  TableDriven::Register();
}

// The span views static storage and stays valid for the whole run.
std::span<const layout::TableOf> layout::EveryTable() { return TableDriven::kAll; }
