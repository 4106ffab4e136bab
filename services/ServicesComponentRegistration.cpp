/*
 * Registers the services' components with the engine and the subscription page's opener with the
 * popup hub, so that both can be reached without their callers including these headers.
 */
#include "services/ServicesComponentRegistration.h"

#include <utility>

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
#include "ui/popups/PageIds.h"
#include "ui/popups/PageOpeners.h"
#include "ui/popups/ZorvCommonPopup.h"

// Has to run before a template with one of these components is loaded or the subscription page is
// opened by its id.
void RegisterServicesComponents() {
  engine::ComponentRegistry::RegisterAll<DownAssetManager, ObjectPreloader, SwitchSceneLoadingCover, ZorvUiPreLoader,
                                         ZorvRewardServiceImpl, ZorvIosSubscriptionManager, AdTipSfx, ZorvThirdLogInController,
                                         ZorvSwichThirdAccount, ZorvBindThirdController, LogOutController,
                                         StoreConfirmSheet>();
  // The subscription page is the purchase road's own; the popup hub opens it by its id.
  PageOpeners::Register(pages::kSubscription, PageOpeners::Opener<pages::Subscription>([](ZorvCommonPopup& hub, pages::Subscription& args) {
                          // The three callbacks are moved out of args, so one set of arguments
                          // serves a single opening; isWindow is only read.
                          ZorvIosSubscriptionManager::Show(hub.transform(), args.isWindow, std::move(args.closed),
                                                           std::move(args.bought), std::move(args.failed));
                        }));
}
