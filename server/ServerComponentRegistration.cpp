#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/account/ZorvGuideChangeName.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "server/launch/LanchUIManager.h"
#include "server/launch/LinkToDownPackagePage.h"
#include "server/launch/VwDialogs4NewVesionTips.h"
#include "server/user/ZorvRealNameWindows.h"
#include "ui/popups/PageIds.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    DownLoadAssetUiManager, LanchUIManager, LinkToDownPackagePage, VwDialogs4NewVesionTips,
    ZorvFanchengmiWindow, ZorvRealNameTipsWindows, ZorvRealNameWindows, ByteFangChenMi>();
  // The naming page has no sign-in step to follow yet, so `signInFollows` is not passed on.
  PageOpeners::Register(pages::kNaming, PageOpeners::Opener<pages::Naming>([](ZorvCommonPopup&, pages::Naming& args) {
                          (void)ZorvGuideChangeName::Open(args.withGender);
                        }));
  PageOpeners::Register(pages::kRealName, PageOpeners::Opener<pages::RealName>([](ZorvCommonPopup&, pages::RealName& args) {
                          (void)ZorvRealNameTipsWindows::ShowRealNameindows(std::move(args.success), std::move(args.failure));
                        }));
}
