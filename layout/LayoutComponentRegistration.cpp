#include "layout/LayoutComponentRegistration.h"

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

void RegisterLayoutComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvIpxGameCameraLV1, ZorvIpxGameMainCamerScale, ZorvIpxMainCamerScale,
                                         ZorvCameraScale, ZorvCameraScale_game, ZorvIpxParticleStartSize,
                                         ZorvipxscoreMulxiaolian, ZorvIpxPreUseBuffes, ZorvIpxGuide, ZorVIpxMultiplier,
                                         ZorvIpxRebirth, ZorvIpxResultPage, FixScreenSProportion, FixScreenXProportion,
                                         FixScreenXproportionNew, FixScreenXAndYProportion, ScaleToScreenWidth,
                                         ZorvIpxContralCamera_Lv1, ZorvIpxRoot2, ZorVIpxFootpage, ZorVIpxLoading, zorVipxLoding,
                                         ZorvIpxSettingnew, ZorvIpxShougan, ZorvIpxWeiHu, ZorvIpxRoleUi, ZorvIpxBowuguan,
                                         zorvIpxPlayerinfo, ZorvIpxWeaponUi, ZorvIpxEquipmentUI, zorvIpxJueseBeiji_part2,
                                         ZorvIpxBattle, ZorvIpxMisson, ZorvIpxARUI, ZorvIpxMangHe, ZorvIpxMarketUI, ZorvIpxHUSHI,
                                         ZorvIpxChest, ZorvIpxEventLISTPage, ZorvIpxEvenDetailPage, ZorvIpxEventRankPage,
                                         ZorvIpxEventFootPage, ZorvIpxHomePageRankUI, ZorvIpxDark, ZorvIpxYuRen>();
}
