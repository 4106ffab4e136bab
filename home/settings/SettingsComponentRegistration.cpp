/*
 * Registers the components behind the settings page and its hosted windows with the engine's
 * component registry in one call.
 */
#include "home/settings/SettingsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "home/settings/FeedbackListController.h"
#include "home/settings/LanguageListController.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "home/settings/SettingUiToolBtnItem.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/settings/VwDialogs4ShouGanControl.h"
#include "server/account/SignUpAndLogInWindowControl.h"
#include "server/account/ZorvGuideChangeName.h"
#include "server/user/UserIconSelfController.h"
#include "server/user/ZorvGetUserICONByMissonTips.h"

void RegisterSettingsComponents() {
  // The types are template arguments, so each needs its declaration included above; a new
  // component has to be added to this list by hand, as nothing here finds it.
  engine::ComponentRegistry::RegisterAll<
      SettingUIManager, SettingUiController, SettingUiToolBtnItem, VwDialogs4ShouGanControl, FeedbackListController,
      LanguageListController, LanguageItemController, ServerListController, ServerItemController, SettingZorvGenderPage,
      SignUpAndLogInWindowControl, ZorvGuideChangeName, UserIconSelfController, ZorvGetUserICONByMissonTips>();
}
