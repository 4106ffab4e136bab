#include "layout/LayoutComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "layout/HomeLayouts.h"
#include "layout/LayoutFields.h"
#include "layout/LoadingSettingsLayouts.h"
#include "layout/OutfitPageLayouts.h"
#include "layout/RatioFixes.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"

void RegisterLayoutComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvIpxGameCameraLV1, ZorvIpxGameMainCamerScale, ZorvIpxMainCamerScale,
                                         ZorvCameraScale, ZorvCameraScale_game, ZorvIpxParticleStartSize,
                                         ZorvipxscoreMulxiaolian, ZorvIpxPreUseBuffes, ZorvIpxGuide, ZorVIpxMultiplier,
                                         ZorvIpxRebirth, ZorvIpxResultPage, FixScreenSProportion, FixScreenXProportion,
                                         FixScreenXproportionNew, FixScreenXAndYProportion, ScaleToScreenWidth,
                                         ZorvIpxContralCamera_Lv1, ZorvIpxRoot2, ZorVIpxFootpage, ZorVIpxLoading, zorVipxLoding,
                                         ZorvIpxSettingnew, ZorvIpxShougan, ZorvIpxWeiHu, ZorvIpxRoleUi, ZorvIpxBowuguan,
                                         zorvIpxPlayerinfo>();
}
