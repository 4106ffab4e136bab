/*
 * Makes the home screen's component types known to the engine's component registry, then registers
 * the page openers. The choose-game page and its three mode buttons go in together with the hub,
 * message, mail and footer components. A new home component has to be added to this list as well
 * as included above.
 */
#include "home/HomeComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "home/ChooseGame.h"
#include "home/HomePageOpeners.h"
#ifdef ZORV_DEVELOPER_TOOLS
#include "home/devtools/DevToolsComponentRegistration.h"
#endif
#include "home/hub/ZorVHomeUiController.h"
#include "home/messages/MailPageManager.h"
#include "home/messages/ZorvMessageBox.h"
#include "home/messages/ZorvMessageDetailPageManager.h"
#include "home/widgets/GoogleHaoPingWindow.h"
#include "home/widgets/HomeModeButtons.h"
#include "home/widgets/HomeSceneProps.h"
#include "home/widgets/HomeUIJump.h"
#include "home/widgets/VwPart4HomeTips.h"
#include "home/widgets/ZorvFooterPageManager.h"
#include "home/widgets/ZorvHomeUiRightBtn.h"

void RegisterHomeComponents() {
  engine::ComponentRegistry::RegisterAll<ChooseGame, ZorVHomeUiController, ZorvHomeUiRightBtn, VwPart4HomeTips,
                                         GoogleHaoPingWindow, HomeUIJump, HomePageEventButton, HomePageGoldCity,
                                         HomePageQianChong, HomePageRimeShopButton, HomePageLeftPanel,
                                         ZorvFooterPageManager, FooterPageDetail, ButtonPressOffset, PlayRoation,
                                         ZorvHomeJokerController, FlashTVRI, PropertyControler, ZorvMessageBoxUIManager,
                                         ZorvMessagePanelController, ZorvMessageRewardItem, MailPageManager, ZorvMessageFeedBack,
                                         ZorvMessageDetailPageManager, MessageListWrapContent>();
#ifdef ZORV_DEVELOPER_TOOLS
  // Uses the same switch as the include at the top, so a build without the developer tools neither
  // sees the declaration nor makes the call.
  RegisterDevToolsComponents();
#endif
  RegisterHomePageOpeners();
}
