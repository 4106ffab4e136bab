/*
 * Walks a fresh player through the settings page from the launch scene and prints one line for
 * each step. ReportSettingsPage waits for the home scene, opens the page by notification through
 * OpenPage, then presses the page's own methods for sign-up, rename and language. Steps that
 * finish later are awaited with StepUntil, and their outcomes decide the result. The language step
 * has to come last, since it restarts through the launch scene and leaves the opened page behind.
 */
#include "app/stages/SettingsReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "home/GameDataLocalImpl.h"
#include "home/settings/LanguageListController.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "server/account/SignUpAndLogInWindowControl.h"
#include "services/net/GameLanguageIP.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "app/stages/StageWait.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

using StageWait::StepUntil;

// Both halves matter: OpenPage uses SettingUIManager::Find() without a check, so the scene's name
// alone is not enough to go on.
bool AtHome() { return engine::SceneManager::GetActiveScene().name() == "SC_Home" && SettingUIManager::Find() != nullptr; }

// Reads the label on the container's first child; without a hub or a container the text is empty.
std::string Toast() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr || !hub->simplePopupContiner) return {};
  return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
}

// Call only once AtHome holds. The frame between the post and the read gives the page time to
// appear; the result can still be null.
SettingUiController* OpenPage() {
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW);
  engine::Loop::Step(kFrame);
  return SettingUIManager::Find()->_settingUiController.Get();
}
}  // namespace

bool ReportSettingsPage() {
  engine::Prefs& settings = engine::Prefs::Shared();
  const bool hadLanguage = settings.HasKey(GameDataLocalImpl::K_P_YY);
  const std::string language = settings.GetString(GameDataLocalImpl::K_P_YY);
  ZorvServiceFactory::DestoryServiceFactory();
  engine::SceneFiles::Use();
  engine::SceneManager::LoadScene("SC_Load");
  if (!StepUntil(AtHome)) {
    std::printf("zorv: settings page: the home scene was not reached\n");
    return false;
  }
  engine::Loop::Run(30, kFrame);
  // The home scene file carries no popup hub yet; the page's toasts need one.
  if (ZorvCommonPopup::zorvCommonPopupInstance() == nullptr) {
    engine::GameObject* root = engine::GameObject::Find("UIRoot_Home");
    UiPages::Load(UiPages::kCommonPopup, root != nullptr ? root->transform() : nullptr);
    engine::Loop::Step(kFrame);
  }
  // Fetched only after DestoryServiceFactory and the launch, so neither pointer dates from before
  // them. The last step asks for the shared factory again, as the language change restarts in
  // between.
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();

  // The tool grid, a row of three at a time.
  SettingUiController* page = OpenPage();
  if (page == nullptr) return false;
  std::string grid;
  engine::Transform* tools = page->ToolButtonParent->transform();
  for (int i = 0; i < tools->childCount(); ++i) {
    engine::Transform* item = tools->GetChild(i);
    if (!item->gameObject()->activeSelf()) continue;
    // The separator goes by child index, so a hidden item still counts as a place in its row:
    // index 3 starts with " / ", index 4 with ", ".
    grid += (i == 0 ? "" : i % 3 == 0 ? " / " : ", ") + item->gameObject()->name();
  }
  std::printf("zorv: settings page: tool grid %s; fixed block at y %.0f\n", grid.c_str(),
              static_cast<double>(page->GobjSetbutton->transform()->localPosition().y));

  // A sign-up with its reward.
  const int gems = user->GetDiamondCount();
  page->ClickSignUp();
  auto* window = page->SignUpAndLogInPage->GetComponent<SignUpAndLogInWindowControl>();
  window->usernameLabel->SetValue("runner01");
  window->passwordLabel->SetValue("Secret99pw");
  window->SignUp();
  // The reward is the sign of success: the wait ends once the balance is above the count taken
  // before the sign-up.
  const bool signedUp = StepUntil([user, gems] { return user->GetDiamondCount() > gems; });
  engine::Loop::Run(60, kFrame);
  std::printf("zorv: settings page: sign-up \"runner01\" %s, %+d gems\n", signedUp ? "accepted" : "not finished",
              user->GetDiamondCount() - gems);

  // One rename, then a second one refused.
  page->ChangeNickName();
  page->newUsernameLabel->SetValue("Runner");
  page->ConfirmNewNickName();
  const bool renamed = StepUntil([user] { return user->GetNickNameIsChange(); });
  std::printf("zorv: settings page: rename to \"%s\" %s\n", page->LabUserNickName->text().c_str(), renamed ? "accepted" : "not finished");
  // No name is entered this time. The toast is read one frame later, and its text, not the fixed
  // word "refused", shows what the page answered.
  page->ChangeNickName();
  engine::Loop::Step(kFrame);
  std::printf("zorv: settings page: a second rename refused (\"%s\")\n", Toast().c_str());

  // A change of language restarts through the launch scene.
  const std::string target = GameLanguageIP::sysLanguage() == "Chinese" ? "English" : "Chinese";
  page->ShowLanguageList();
  engine::Transform* items = page->ChangeLanguagePage->GetComponent<LanguageListController>()->LanguageListParent->transform();
  engine::Transform* chosen = items->Find(target);
  bool home = false;
  if (chosen != nullptr) {
    chosen->gameObject()->GetComponent<LanguageItemController>()->ShowWarning();
    page->ConfirmWarningWindow();
    // AtHome is still true just after the confirmation, so the launch scene must be seen first;
    // otherwise the second wait could end before the restart began.
    const bool left = StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "SC_Load"; }, std::chrono::seconds(5));
    home = left && StepUntil(AtHome);
  }
  const std::string now(GameLanguageIP::sysLanguage());
  std::printf("zorv: settings page: language %s, restarted to %s in %s (\"%s\")\n", target.c_str(), home ? "SC_Home" : "nowhere",
              now.c_str(), ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("LANGUAGE").c_str());

  // The device's language is not the scratch player's to keep.
  if (hadLanguage) {
    settings.SetString(GameDataLocalImpl::K_P_YY, language);
  } else {
    settings.DeleteKey(GameDataLocalImpl::K_P_YY);
  }
  // The grid and the second rename are only printed. A language item that was not found leaves
  // home false and fails the stage here.
  return signedUp && renamed && home && now == target;
}
