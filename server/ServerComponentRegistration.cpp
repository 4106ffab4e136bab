/*
 * Makes the component classes known to the registry that templates and scene files draw on, and
 * binds two page ids to the functions that open those pages, so a caller needs only the id and its
 * argument struct.
 */
#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/account/ZorvGuideChangeName.h"
#include "services/launch/DownAssetManager.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "server/launch/LanchUIManager.h"
#include "server/launch/LinkToDownPackagePage.h"
#include "server/launch/VwDialogs4NewVesionTips.h"
#include "services/scenes/ObjectPreloader.h"
#include "server/scenes/SwitchSceneLoadingCover.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "services/payment/device/StoreConfirmSheet.h"
#include "server/user/ZorvRealNameWindows.h"
#include "ui/popups/PageIds.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    DownAssetManager, ObjectPreloader, SwitchSceneLoadingCover, ZorvUiPreLoader,
    DownLoadAssetUiManager, LanchUIManager, LinkToDownPackagePage, VwDialogs4NewVesionTips,
    ZorvFanchengmiWindow, ZorvRealNameTipsWindows, ZorvRealNameWindows, ByteFangChenMi, StoreConfirmSheet>();
  // The naming page has no sign-in step to follow yet, so `signInFollows` is not passed on.
  PageOpeners::Register(pages::kNaming, PageOpeners::Opener<pages::Naming>([](ZorvCommonPopup&, pages::Naming& args) {
                          (void)ZorvGuideChangeName::Open(args.withGender);
                        }));
  // The two callbacks are handed over with std::move, so args.success and args.failure must not be
  // relied on once the page has been opened. The popup parameter is unnamed because the opener
  // does not use it.
  PageOpeners::Register(pages::kRealName, PageOpeners::Opener<pages::RealName>([](ZorvCommonPopup&, pages::RealName& args) {
                          (void)ZorvRealNameTipsWindows::ShowRealNameindows(std::move(args.success), std::move(args.failure));
                        }));
}
