/*
 * Runs the settings page: it fills the header and buttons, swaps sub-pages in the window area and
 * asks for confirmation before an action. Buttons and notifications reach its methods through the
 * table built in Messages, while DescribeFields ties the template's values to the members.
 * ZorvSettingUIShow fills everything and activates the page last. From there ShowPage and
 * ReturnToButtonPage switch between a sub-page and the button page. The confirmation slots are
 * static, so all page objects share one pending action, and lambdas that may run later hold a Ref
 * to the page and test it first.
 */
#include "home/settings/SettingUiController.h"

#include <algorithm>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/services/SceneLoader.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/ui/ArabicInputFix.h"
#include "core/ui/GameGateFonts.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/ArabicShaper.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "home/settings/FeedbackListController.h"
#include "home/settings/LanguageListController.h"
#include "home/settings/SDKAIHelp.h"
#include "home/settings/SettingUiToolBtnItem.h"
#include "home/settings/SettingsKit.h"
#include "home/settings/SettingsLists.h"
#include "home/settings/SettingsNeighbours.h"
#include "home/settings/VwDialogs4ShouGanControl.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/ZorvServiceFactory.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"

namespace {
GameStatisticsService* SettingUiControllerStats() { return Factory()->GetGameStatisticsService(); }
}  // namespace

// Each string is the key a template value is looked up by, so the odd spellings ("BeforLongIn",
// "WindowTittle") are part of the data contract: renaming a member is free, renaming its key is
// not. Runtime state such as ShowGanWindow and isFirstFollowUs is left out. ToolButtonHight and
// ToolButtonLenthCount are in, so a template can replace the defaults -70 and 3.
void SettingUiController::DescribeFields(engine::Fields<SettingUiController>& fields) {
  using C = SettingUiController;
  fields.Add("container", &C::container)
      .Add("SprUserIcon", &C::SprUserIcon)
      .Add("SprBgIcon", &C::SprBgIcon)
      .Add("LabUserNickName", &C::LabUserNickName)
      .Add("SprGenderIcon", &C::SprGenderIcon)
      .Add("UserIconNew", &C::UserIconNew)
      .Add("ChangeNickNameIcon", &C::ChangeNickNameIcon)
      .Add("GobjYueKa", &C::GobjYueKa)
      .Add("DaojishiYueKa", &C::DaojishiYueKa)
      .Add("GobjButtonsParent", &C::GobjButtonsParent)
      .Add("SettingButtons", &C::SettingButtons)
      .Add("BeforLongIn", &C::BeforLongIn)
      .Add("AfterLogIn", &C::AfterLogIn)
      .Add("FilterBtnLab", &C::FilterBtnLab)
      .Add("BgmBtnLab", &C::BgmBtnLab)
      .Add("SoundBtnLab", &C::SoundBtnLab)
      .Add("GmButton", &C::GmButton)
      .Add("GobjSpecialLevelMap", &C::GobjSpecialLevelMap)
      .Add("KeFuButton", &C::KeFuButton)
      .Add("GobjDiSanFang", &C::GobjDiSanFang)
      .Add("GobjChangeAccount", &C::GobjChangeAccount)
      .Add("GobjSetbutton", &C::GobjSetbutton)
      .Add("GobjToolbutton", &C::GobjToolbutton)
      .Add("ToolButtonParent", &C::ToolButtonParent)
      .Add("CloseBtn", &C::CloseBtn)
      .Add("WindowParent", &C::WindowParent)
      .Add("WindowTittle", &C::WindowTittle)
      .Add("SignUpAndLogInPage", &C::SignUpAndLogInPage)
      .Add("ChangeNickNameWindow", &C::ChangeNickNameWindow)
      .Add("UserIconPage", &C::UserIconPage)
      .Add("ChangeGenderWindow", &C::ChangeGenderWindow)
      .Add("ChangeLanguagePage", &C::ChangeLanguagePage)
      .Add("FeedbackPage", &C::FeedbackPage)
      .Add("ServerListPage", &C::ServerListPage)
      .Add("newUsernameLabel", &C::newUsernameLabel)
      .Add("ArabicInput", &C::ArabicInput)
      .Add("UserICONItemList", &C::UserICONItemList)
      .Add("LabOwnCount", &C::LabOwnCount)
      .Add("LoadingPage", &C::LoadingPage)
      .Add("GobjWarningWindow", &C::GobjWarningWindow)
      .Add("LabWarningTips1", &C::LabWarningTips1)
      .Add("LabWarningTips2", &C::LabWarningTips2)
      .Add("ToolBtnItemFllowUs", &C::ToolBtnItemFllowUs)
      .Add("ToolButtonHight", &C::ToolButtonHight)
      .Add("ToolButtonLenthCount", &C::ToolButtonLenthCount);
}

// Only methods added here can be called by name, and HasHandler answers from the same table. A new
// button handler therefore needs its line here as well as its declaration. ClickFilterCallBack is
// absent on purpose of the flow: it is reached through the confirmation that ShowFilterWarning
// opens.
void SettingUiController::Messages(engine::MessageTable& table) {
  using C = SettingUiController;
  // Notifications.
  table.Add(ZORV_MESSAGE(C, ChangeNickName));
  table.Add(ZORV_MESSAGE(C, ReturnToButtonPage));
  // Buttons and tool-button rows.
  table.Add(ZORV_MESSAGE(C, ZorvSettingUIHide));
  table.Add(ZORV_MESSAGE(C, ConfirmWarningWindow));
  table.Add(ZORV_MESSAGE(C, CloseWarningWindow));
  table.Add(ZORV_MESSAGE(C, ClickBgmBtn));
  table.Add(ZORV_MESSAGE(C, ClickSoundBtn));
  table.Add(ZORV_MESSAGE(C, ShowFilterWarning));
  table.Add(ZORV_MESSAGE(C, ShowLanguageList));
  table.Add(ZORV_MESSAGE(C, ShowServerListPage));
  table.Add(ZORV_MESSAGE(C, ShowFeedbackList));
  table.Add(ZORV_MESSAGE(C, FAQ));
  table.Add(ZORV_MESSAGE(C, ShowShouGanWindow));
  table.Add(ZORV_MESSAGE(C, ShowCDKEYWindows));
  table.Add(ZORV_MESSAGE(C, ShowGuideTipsWindows));
  table.Add(ZORV_MESSAGE(C, ShowYingSiWindows));
  table.Add(ZORV_MESSAGE(C, ShowYinSiPopWindowInGame));
  table.Add(ZORV_MESSAGE(C, ClickSignUp));
  table.Add(ZORV_MESSAGE(C, ClickLogIn));
  table.Add(ZORV_MESSAGE(C, ChangePassWord));
  table.Add(ZORV_MESSAGE(C, ChangeAccount));
  table.Add(ZORV_MESSAGE(C, ClickLogOut));
  table.Add(ZORV_MESSAGE(C, OnlyClickLogOut));
  table.Add(ZORV_MESSAGE(C, VivoLogOut));
  table.Add(ZORV_MESSAGE(C, OppoLogOut));
  table.Add(ZORV_MESSAGE(C, BilibiliLogOut));
  table.Add(ZORV_MESSAGE(C, AccountBindThird));
  table.Add(ZORV_MESSAGE(C, ConfirmNewNickName));
  table.Add(ZORV_MESSAGE(C, ChangeUserIcon));
  table.Add(ZORV_MESSAGE(C, ShowChangeGender));
  table.Add(ZORV_MESSAGE(C, SaveUserData));
  table.Add(ZORV_MESSAGE(C, ClickDownloadData));
  table.Add(ZORV_MESSAGE(C, JumpToTapTap));
  table.Add(ZORV_MESSAGE(C, ContactUs));
  table.Add(ZORV_MESSAGE(C, JumpToSina));
  table.Add(ZORV_MESSAGE(C, VisitFaceBookPage));
}

bool SettingUiController::HasHandler(std::string_view name) {
  // Built on the first call and kept for the life of the program, so checking a tool-button row
  // costs one lookup and not a rebuild of the table.
  static const engine::MessageTable handlers = [] {
    engine::MessageTable table;
    Messages(table);
    return table;
  }();
  return !name.empty() && handlers.Find(engine::MessageName(name)) != nullptr;
}

void SettingUiController::OnEnable() {
  // The flag is set once and not cleared here, so enabling the page again does not register the
  // same observer twice, which would deliver each notification twice.
  if (observing_) return;
  observing_ = true;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_ChangeNickName);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_RETURN_BTN_PAGE);
}

// ---- opening and the header ----

std::string SettingUiController::GetUserIconName(std::string_view picString) {
  // The empty test must come first, because front() on an empty view is undefined. "a3" and
  // "touxiang_moren" come back unchanged, while "b3" or an empty string falls through to the icon
  // table.
  if (!picString.empty() && (picString.front() == 'a' || picString == "touxiang_moren")) return std::string(picString);
  const std::vector<UserICON>& icons = settings_kit::Data()->GetUserICON();
  // With an empty icon table the default picture is the last resort, so the result is a usable
  // name in either case.
  return icons.empty() ? std::string("touxiang_moren") : icons.front().ICONName;
}

void SettingUiController::ShowHeader() {
  const SDKAIHelp::AccountNickName read = SDKAIHelp::ReadNickName(Factory()->GetZorvUserInfoService()->GetZorvUserInfo());
  // Without a user record the whole header keeps what it showed before, including the two badges
  // set at the end.
  if (!read.record) return;
  // The default replaces only an absent nickname; one that is present but empty stays empty.
  std::string name = read.nickName.value_or(std::string(kDefaultNickName));
  // Arabic letters change form with their neighbours, so the name is shaped for display. Only the
  // local copy is changed, not the stored nickname.
  if (ArabicInputFix::IsArabicText(name)) name = engine::ArabicShaper::Shape(name);
  settings_kit::SetText(LabUserNickName.Get(), name);
  const std::string icon = GetUserIconName(read.picString);
  settings_kit::SetSprite(SprUserIcon.Get(), icon);
  settings_kit::SetSprite(SprBgIcon.Get(), icon);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The icon badge shows for either of two reasons: there are new icons, or the entry flag is
  // still false. Both have to be settled before it goes away.
  settings_kit::SetActive(UserIconNew.Get(), user->GetAllUserIconHaveNew() || !user->GetEntryChangeUseIcon());
  settings_kit::SetActive(ChangeNickNameIcon.Get(), !user->GetNickNameIsChange());
}

// The header, buttons and window area are filled first and the container and page object are
// activated at the end, so the page does not appear with values from its previous opening.
// IniteWindowParent also closes a sub-page left open last time.
void SettingUiController::ZorvSettingUIShow() {
  ShowHeader();
  IniteSettingButtons(Factory()->GetZorvUserInfoService()->GetUserIsLogIn());
  settings_kit::SetActive(SettingButtons.Get(), true);
  SetGenderSprNameAndColor();
  IniteWindowParent();
  settings_kit::SetActive(GobjWarningWindow.Get(), false);
  SettingsNeighbours::Get().Event(AnalyticsEvent::Setting_Btn_Signup_info, {{"showTimes", "1"},
                                                              {"ChooseUserIconTimes", "0"},
                                                              {"LogOutTimes", "0"},
                                                              {"LoginTimes", "0"},
                                                              {"siguptimes", "0"}});
  SetYueCarDaojiShi();
  settings_kit::SetActive(container.Get(), true);
  gameObject()->SetActive(true);
}

// Nothing is hidden here: the method only posts the notification, and closing the page is left to
// its observers.
void SettingUiController::ZorvSettingUIHide() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE); }

// The two account groups are exclusive, so exactly one follows _isLogIn. The switch labels are
// coloured from the stored state each time, which makes this method suitable for a refresh as well
// as for the first fill.
void SettingUiController::IniteSettingButtons(bool _isLogIn) {
  settings_kit::SetActive(BeforLongIn.Get(), !_isLogIn);
  settings_kit::SetActive(AfterLogIn.Get(), _isLogIn);
  SetBtnLabColor(FilterBtnLab.Get(), Factory()->GetGateway()->_OpenLvjing());
  SetBtnLabColor(BgmBtnLab.Get(), Factory()->GetZorvUserInfoService()->GetBGMStatus());
  SetBtnLabColor(SoundBtnLab.Get(), Factory()->GetZorvUserInfoService()->GetAudioEffectStatus());
  settings_kit::SetActive(KeFuButton.Get(), false);
  // The developer entries follow the default role's special-level flag, which nothing sets.
  settings_kit::SetActive(GmButton.Get(), false);
  settings_kit::SetActive(GobjSpecialLevelMap.Get(), false);
  settings_kit::SetActive(GobjDiSanFang.Get(), false);
  // Both calls work from ToolButtonList and the same row length and step, so the fixed block
  // placed here lines up with the grid laid out next.
  SetButtonPos();
  InitToolButton();
}

void SettingUiController::SetBtnLabColor(engine::Label* BtnLab, bool IsOn) {
  if (BtnLab == nullptr) return;
  // White marks a switch that is on, mid grey (123) one that is off.
  BtnLab->SetColor(IsOn ? engine::Color::FromColor32({255, 255, 255, 255}) : engine::Color::FromColor32({123, 123, 123, 255}));
}

void SettingUiController::SetGenderSprNameAndColor() {
  if (!SprGenderIcon) return;
  GameStatisticsService* stats = SettingUiControllerStats();
  // The gender picks the icon name and the icon name picks the colour, so the name has to be
  // resolved first.
  const std::string name = stats->GetGenderIconName(stats->GetPlayerGender());
  SprGenderIcon->SetSpriteName(name);
  SprGenderIcon->SetColor(engine::Color::FromColor32(stats->GetGenderIconColor(name)));
}

void SettingUiController::SetYueCarDaojiShi() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The card is shown only when all three hold: the user has it, its time has not ended, and the
  // sale data carries a SaleID. Failing one of them hides the block.
  if (!user->GetUserHaveVipCard() || user->GetYueKaTimeEnd() || settings_kit::Data()->GetZorvMarketVipSaleData().SaleID.empty()) {
    settings_kit::SetActive(GobjYueKa.Get(), false);
    return;
  }
  if (!user->GetYueKaTimeEnd()) {
    if (DaojishiYueKa) {
      // The countdown can outlive the page, so the callback tests the Ref before using it. It runs
      // this whole method again instead of hiding the block directly, so a card renewed in the
      // meantime starts a new countdown.
      engine::Ref<SettingUiController> self(this);
      DaojishiYueKa->StartRefreshDaoJiShi(user->GetYueCarEndDateTime(), [self] {
        if (self) self->SetYueCarDaojiShi();
      });
      DaojishiYueKa->gameObject()->SetActive(true);
    }
    settings_kit::SetActive(GobjYueKa.Get(), true);
    return;
  }
  if (user->GetUserHaveVipCard()) user->SetMonthlyCardFunctionActive(false);
  settings_kit::SetActive(GobjYueKa.Get(), false);
}

// ---- window area ----

void SettingUiController::CloseWindowParentAllChildren() {
  // The title bar stands beside the sub-pages, not among them: it goes with them, so the button
  // page and the windows opened over it never show the title of the sub-page left last.
  settings_kit::SetActive(WindowTittle.Get(), false);
  if (!WindowParent) return;
  engine::Transform* parent = WindowParent->transform();
  // Hides the children but leaves WindowParent itself active, since a sub-page under an inactive
  // parent would not be seen.
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

// ShowPage does not activate WindowParent itself, so this has to have run before the first
// sub-page opens; ZorvSettingUIShow takes care of that.
void SettingUiController::IniteWindowParent() {
  CloseWindowParentAllChildren();
  settings_kit::SetActive(WindowParent.Get(), true);
}

void SettingUiController::ShowPage(engine::GameObject* NeedShowPage, const std::string& TittleString) {
  // Must come before the activations below: it hides the title bar and all sub-pages, including
  // the one about to be shown.
  CloseWindowParentAllChildren();
  settings_kit::SetActive(GobjButtonsParent.Get(), false);
  if (WindowTittle) {
    // The title label is expected on the first child of the bar. If the bar has no child, it is
    // still shown, with its text untouched.
    engine::Transform* first = WindowTittle->transform()->childCount() > 0 ? WindowTittle->transform()->GetChild(0) : nullptr;
    if (first != nullptr) settings_kit::SetText(first->gameObject()->GetComponent<engine::Label>(), TittleString);
    WindowTittle->SetActive(true);
  }
  settings_kit::SetActive(NeedShowPage, true);
}

void SettingUiController::ReturnToButtonPage() {
  CloseWindowParentAllChildren();
  settings_kit::SetActive(GobjButtonsParent.Get(), true);
}

// ---- the confirmation window ----

void SettingUiController::ShowWarningWindow(const std::string& WarningTips1, const std::string& WarningTips2,
                                            Action CallBack, const std::string& Languege) {
  // An empty language means the system language of the game data. It only selects the font below;
  // the tips arrive already translated.
  const std::string language = Languege.empty() ? std::string(Factory()->GetGameDataLocal()->sysLanguage()) : Languege;
  settings_kit::Inform();
  // The owner of the replaced confirmation is told first, and the slot is emptied before the call
  // so its action cannot run a second time. Because of this, a caller with a cancel action has to
  // set it after ShowWarningWindow returns; set earlier, it would run right here.
  if (Action dropped = std::exchange(ConfirmWarningCancel, nullptr)) dropped();
  ConfirmWarningCallBack = std::move(CallBack);
  settings_kit::SetText(LabWarningTips1.Get(), WarningTips1);
  settings_kit::SetText(LabWarningTips2.Get(), WarningTips2);
  SetLabFont(LabWarningTips1.Get(), language);
  SetLabFont(LabWarningTips2.Get(), language);
  settings_kit::SetActive(GobjWarningWindow.Get(), true);
}

// Sub-pages get this function in place of a pointer to the page. If the page is gone when they
// call it, the call does nothing.
SettingUiController::ShowWarning SettingUiController::WarningCallback() {
  engine::Ref<SettingUiController> self(this);
  return [self](const std::string& tips1, const std::string& tips2, Action callBack, const std::string& language) {
    if (self) self->ShowWarningWindow(tips1, tips2, std::move(callBack), language);
  };
}

void SettingUiController::SetLabFont(engine::Label* Target, std::string_view LanguageName) {
  if (Target == nullptr) return;
  const GameGateFonts& fonts = GameGateFonts::Shared();
  // The match is exact and case-sensitive: "Arabic" gets the Arabic font, every other name the
  // common one.
  Target->SetFont(LanguageName == "Arabic" ? fonts.commNormalAR : fonts.commARIBLK);
}

void SettingUiController::ConfirmWarningWindow() {
  // Taken out of the slot first: the action may open the window again with a new one.
  ConfirmWarningCancel = nullptr;
  // The exchange empties the slot before the action runs, so a second press finds nothing to run.
  // An empty action is allowed and makes confirming just close the window.
  if (Action pending = std::exchange(ConfirmWarningCallBack, nullptr)) pending();
  settings_kit::SetActive(GobjWarningWindow.Get(), false);
}

void SettingUiController::CloseWarningWindow() {
  settings_kit::SetText(LabWarningTips1.Get(), "");
  settings_kit::SetText(LabWarningTips2.Get(), "");
  // Dropped before the cancel action runs, so HasPendingWarning is already false when the owner is
  // told.
  ConfirmWarningCallBack = nullptr;
  if (Action dropped = std::exchange(ConfirmWarningCancel, nullptr)) dropped();
  settings_kit::SetActive(GobjWarningWindow.Get(), false);
}

// ---- switches ----

void SettingUiController::ClickBgmBtn() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The old state is kept because both the label and the choice between stopping and playing
  // depend on it after the setting has been flipped.
  const bool was = user->GetBGMStatus();
  user->SetBGMStatus(!was);
  SetBtnLabColor(BgmBtnLab.Get(), !was);
  ZorvAudioService* audio = settings_kit::Audio();
  // Without an audio service the setting and label have still changed; only the immediate effect
  // on the music is missing.
  if (audio == nullptr) return;
  if (was) {
    audio->StopBGM("BGM_UIZorv(BPM120)");
  } else {
    audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, true, true);
  }
}

// Only stores the preference and recolours the label; unlike the music switch, it stops or starts
// no sound itself.
void SettingUiController::ClickSoundBtn() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const bool on = !user->GetAudioEffectStatus();
  user->SetAudioEffectStatus(on);
  SetBtnLabColor(SoundBtnLab.Get(), on);
}

void SettingUiController::ShowFilterWarning() {
  const bool on = Factory()->GetGateway()->_OpenLvjing();
  engine::Ref<SettingUiController> self(this);
  // The question names the coming change, not the current state: with the filter on, it asks about
  // closing it.
  ShowWarningWindow(settings_kit::Text(on ? "Setting_WRNING_CloseLvJing_Tips" : "Setting_WRNING_OpenLvJing_Tips"), "",
                    [self] {
                      if (self) self->ClickFilterCallBack();
                    },
                    "");
}

void SettingUiController::ClickFilterCallBack() {
  // The state is read again at confirmation, not carried over from the question. It has to be
  // stored before the scene load below, which is what brings it into effect.
  Factory()->GetGameDataLocal()->SetNeedShowLvJing(!Factory()->GetGateway()->_OpenLvjing());
  Factory()->GetSceneLoader()->GoLoadScene();
}

// ---- tool buttons ----

const std::vector<ToolBtnItem>& SettingUiController::ToolButtonList() {
  // Keeps a pointer to the table's own vector, not a copy, so the rows must stay in place as long
  // as this page uses them.
  if (toolButtonList_ == nullptr) toolButtonList_ = &settings_kit::Data()->GetToolBtnItemData();
  return *toolButtonList_;
}

void SettingUiController::InitToolButton() {
  if (!ToolButtonParent) return;
  const std::vector<ToolBtnItem>& rows = ToolButtonList();
  settings_lists::EnsureItems(kToolButtonTemplate, ToolButtonParent.Get(), static_cast<int>(rows.size()));
  engine::Transform* parent = ToolButtonParent->transform();
  // A template value of 0 or less becomes one button a row, which keeps the modulo and division
  // below defined.
  const int n = std::max(1, ToolButtonLenthCount);
  // Bounded by both counts, so missing children cut the grid short and surplus children are not
  // touched.
  for (int i = 0; i < static_cast<int>(rows.size()) && i < parent->childCount(); ++i) {
    engine::GameObject* item = parent->GetChild(i)->gameObject();
    // The page's own object is handed over with the row, as the place where the row's named
    // handler is found.
    if (auto* button = item->GetComponent<SettingUiToolBtnItem>()) {
      button->InitItem(rows[i], gameObject());
      button->SetReward(false, "");
    }
    if (rows[i].GameObjName == "CDKEY") item->SetActive(true);
    const int column = i % n;
    // Fills left to right, then down. With 3 a row and a step of -70, item 4 has column 1 and row
    // (4 - 1) / 3 = 1, so it sits at (205, -70).
    item->transform()->SetLocalPosition(
        {static_cast<float>(column * 205), static_cast<float>((i - column) / n * ToolButtonHight), 0.0f});
  }
}

int SettingUiController::ToolBlockY(int rows, int perRow, int rowStep) {
  // An empty grid has no last row to measure from, so a fixed offset is used.
  if (rows < 1) return -95;
  const int n = std::max(1, perRow);
  const int r = rows % n;
  // Gives the y of the last grid row in both cases. With 3 a row and a step of -70, 7 buttons give
  // r = 1 and -70 * 2 = -140, while 6 fill their rows and give -70 * (2 - 1) = -70. Without the
  // -1, full rows would leave a gap of one step.
  return r != 0 ? rowStep * ((rows - r) / n) : rowStep * (rows / n - 1);
}

void SettingUiController::SetButtonPos() {
  settings_kit::SetActive(GobjChangeAccount.Get(), false);
  const int y = ToolBlockY(static_cast<int>(ToolButtonList().size()), ToolButtonLenthCount, ToolButtonHight);
  if (GobjSetbutton) {
    engine::Transform* at = GobjSetbutton->transform();
    const engine::Vector3 p = at->localPosition();
    // Only y follows the grid; x and z stay as the template placed them.
    at->SetLocalPosition({p.x, static_cast<float>(y), p.z});
  }
  if (GobjToolbutton) {
    engine::Transform* at = GobjToolbutton->transform();
    const engine::Vector3 p = at->localPosition();
    at->SetLocalPosition({p.x, 0.0f, p.z});
  }
}

// ---- openers ----

template <class T>
T* SettingUiController::SubPage(const engine::Ref<engine::GameObject>& page) const {
  // Null for an unset page as well as for a page without the component. The openers then skip the
  // filling but still call ShowPage.
  return page ? page->GetComponent<T>() : nullptr;
}

void SettingUiController::ShowLanguageList() {
  // The list is filled before its page is shown, and gets the callback so that it can ask for
  // confirmation in this page's window.
  if (auto* list = SubPage<LanguageListController>(ChangeLanguagePage)) list->Inite(WarningCallback());
  ShowPage(ChangeLanguagePage.Get(), settings_kit::Text("LANGUAGE"));
}

void SettingUiController::ShowServerListPage() {
  if (auto* list = SubPage<ServerListController>(ServerListPage)) list->CreateServerBtnList(WarningCallback());
  ShowPage(ServerListPage.Get(), settings_kit::Text("Server_line"));
}

void SettingUiController::ShowFeedbackList() {
  if (auto* list = SubPage<FeedbackListController>(FeedbackPage)) list->Inite();
  ShowPage(FeedbackPage.Get(), settings_kit::Text("Message_Windows_MessageList_FeedBackButton_Name"));
}

void SettingUiController::FAQ() { SDKAIHelp::SharedInstance()->ShowFAQs(); }

void SettingUiController::ShowShouGanWindow() {
  // The window reference is a member, so it persists between calls. Inform follows only when
  // OpenIn returned a window.
  if (VwDialogs4ShouGanControl::OpenIn(ShowGanWindow, gameObject()->transform(), {0.0f, 0.0f, -2000.0f}, false) != nullptr) {
    settings_kit::Inform();
  }
}

void SettingUiController::ShowCDKEYWindows() {
  // Parented to the page object and not to WindowParent, so it opens over the current view and
  // ShowPage or ReturnToButtonPage does not close it.
  engine::GameObject* window = UiPages::Load("UI/CD-KEY", gameObject()->transform(), {0.0f, 0.0f, -2000.0f});
  if (window == nullptr) return;
  window->SetActive(true);
  window->SetName("CD-KEY");
}

void SettingUiController::ShowGuideTipsWindows() { SettingsNeighbours::Get().ShowGuideTipsWindows(); }
// Two handler names lead to the same window, so buttons and rows may use either.
void SettingUiController::ShowYingSiWindows() { ShowYinSiPopWindowInGame(); }
void SettingUiController::ShowYinSiPopWindowInGame() { SettingsNeighbours::Get().ShowYinSiPopWindowInGame(); }
// Showing is a plain switch, not a count: one HideLoading ends the loading page however often it
// was shown.
void SettingUiController::ShowLoading() { settings_kit::SetActive(LoadingPage.Get(), true); }
void SettingUiController::HideLoading() { settings_kit::SetActive(LoadingPage.Get(), false); }
