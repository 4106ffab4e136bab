#include "services/ServicesComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "services/account/ZorvThirdAccounts.h"
#include "services/launch/DownAssetManager.h"
#include "services/payment/ZorvIosSubscriptionManager.h"
#include "services/payment/ads/AdTipSfx.h"
#include "services/payment/device/StoreConfirmSheet.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "services/scenes/ObjectPreloader.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "services/scenes/ZorvUiPreLoader.h"

void RegisterServicesComponents() {
  engine::ComponentRegistry::RegisterAll<DownAssetManager, ObjectPreloader, SwitchSceneLoadingCover, ZorvUiPreLoader,
                                         ZorvRewardServiceImpl, ZorvIosSubscriptionManager, AdTipSfx, ZorvThirdLogInController,
                                         ZorvSwichThirdAccount, ZorvBindThirdController, LogOutController,
                                         StoreConfirmSheet>();
}
