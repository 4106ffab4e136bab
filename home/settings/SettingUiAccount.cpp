// The settings page's account and profile actions: sign-up and log-in windows, log-out, the one
// rename, the user-icon page, the gender entry, player data, links and the follow-us reward.
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/AccountClient.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/ui/ArabicInputFix.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/WhiteSpace.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "home/HomeLinks.h"
#include "home/settings/SDKAIHelp.h"
#include "home/settings/SettingUiController.h"
#include "home/settings/SettingUiToolBtnItem.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/settings/SettingsKit.h"
#include "home/settings/SettingsLists.h"
#include "home/settings/SettingsNeighbours.h"
#include "server/account/SignUpAndLogInWindowControl.h"
#include "server/account/ZorvGuideChangeName.h"
#include "core/SecretKeyFactory.h"
#include "core/Trie.h"
#include "server/user/UserIconSelfController.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/ZorvServiceFactory.h"
#include "ui/controls/WidgetFixes.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
GameStatisticsService* SettingUiAccountStats() { return Factory()->GetGameStatisticsService(); }
AccountClient* Client() { return Factory()->GetAccountClient(); }
void SettingUiAccountToast(std::string_view key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}
// SignUpCounts: the sign-up statistics event with the counts named at 1 and the others at 0.
void SignUpCounts(std::initializer_list<std::string_view> which) {
  // All five keys are sent every time, so their spelling is part of the event. A name outside this
  // list is ignored. LogOut's call, for example, sends 1, 0, 1, 0, 0 in this order.
  std::vector<std::pair<std::string, std::string>> counts{
      {"showTimes", "0"}, {"ChooseUserIconTimes", "0"}, {"LogOutTimes", "0"}, {"LoginTimes", "0"}, {"siguptimes", "0"}};
  for (auto& [name, value] : counts) {
    if (std::find(which.begin(), which.end(), name) != which.end()) value = "1";
  }
  SettingsNeighbours::Get().Event(AnalyticsEvent::Setting_Btn_Signup_info, counts);
}
}  // namespace

// ---- sign-up and log-in ----

void SettingUiController::OpenSignUpWindow(int mode, std::string_view title) {
  // The window is set up for its mode before ShowPage brings it up. The mode is cast straight to
  // the account type, so callers must pass one of its values; this page uses 0 to 3.
  if (SignUpAndLogInPage) {
    if (auto* window = SignUpAndLogInPage->GetComponent<SignUpAndLogInWindowControl>()) {
      window->IniteWindow(static_cast<UserChooseAccountType>(mode), WarningCallback(),
                          [](Action cancel) { ConfirmWarningCancel = std::move(cancel); });
    }
  }
  ShowPage(SignUpAndLogInPage.Get(), settings_kit::Text(title));
}

int SettingUiController::SignUpMode() const {
  // Without a window the answer is 0, the same number ClickSignUp uses, so 0 alone does not prove
  // that a window exists.
  const auto* window = SignUpAndLogInPage ? SignUpAndLogInPage->GetComponent<SignUpAndLogInWindowControl>() : nullptr;
  return window != nullptr ? static_cast<int>(window->CurChooseType) : 0;
}

// These four entries share one window and differ only in mode and title. ChangeAccount keeps its
// own mode 3 though it shows the same title as ClickLogIn.
void SettingUiController::ClickSignUp() { OpenSignUpWindow(0, "NewSettingWindowTittle_SignUp"); }
void SettingUiController::ClickLogIn() { OpenSignUpWindow(1, "NewSettingWindowTittle_LogIn"); }
void SettingUiController::ChangePassWord() { OpenSignUpWindow(2, "SettingUi_WindowTittle_ResetAccount"); }
void SettingUiController::ChangeAccount() { OpenSignUpWindow(3, "NewSettingWindowTittle_LogIn"); }

void SettingUiController::ShowUserInfo() {
  IniteSettingButtons(true);
  ReturnToButtonPage();
}

// ---- log-out ----

void SettingUiController::ClickLogOut() {
  // The warning window may call back after the settings page has been destroyed, so the action
  // holds a checked reference and does nothing when the page is gone. The other callbacks here
  // follow the same pattern.
  engine::Ref<SettingUiController> self(this);
  ShowWarningWindow(settings_kit::Text("Setting_WRNING_Loginout_Tips0"), "[FF7878]" + settings_kit::Text("Setting_WRNING_Loginout_Tips1"),
                    [self] {
                      if (self) self->LogOut();
                    },
                    "");
}

// Same question as ClickLogOut, but confirming also forgets the third-party ids before logging
// out.
void SettingUiController::OnlyClickLogOut() {
  engine::Ref<SettingUiController> self(this);
  ShowWarningWindow(settings_kit::Text("Setting_WRNING_Loginout_Tips0"), "[FF7878]" + settings_kit::Text("Setting_WRNING_Loginout_Tips1"),
                    [self] {
                      if (self) self->ClearThidIDLogOut();
                    },
                    "");
}

void SettingUiController::ClearThidIDLogOut() {
  // The other service's account id the client keeps for the next log-in is forgotten first.
  Client()->ForgetThirdIds();
  LogOut();
}

void SettingUiController::LogOut() {
  // Counted as soon as the log-out is confirmed, before it is known how the platform sign-out
  // ends.
  SignUpCounts({"showTimes", "LogOutTimes"});
  engine::Ref<SettingUiController> self(this);
  const auto logOut = [self] {
    if (self) self->_LogOut();
  };
  // A false return is taken to mean that no platform sign-out will call back, so the log-out is
  // finished here at once. On true it is left to the callback, so _LogOut is not run from both
  // places.
  if (!Client()->SignOutOfPlatform(logOut)) _LogOut();
}

// The common last step of every log-out on this page: LogOut reaches it directly or through the
// platform, VivoLogOut at once, and BilibiliLogOut through the channel's first callback.
void SettingUiController::_LogOut() {
  Client()->CleanGAMESAVE();
  Factory()->GetGateway()->CFLogOut();
}

void SettingUiController::VivoLogOut() { _LogOut(); }

void SettingUiController::BilibiliLogOut() {
  engine::Ref<SettingUiController> self(this);
  // The local log-out waits for the channel. If the second callback comes instead, only the
  // no-network popup appears and the saved game and session stay untouched.
  Client()->ChannelLogOut(
      [self] {
        if (self) self->_LogOut();
      },
      [] {
        if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowNoWifi();
      });
}

void SettingUiController::AccountBindThird() { static_cast<void>(Client()->HasAccountRecord(true)); }
void SettingUiController::SetBindThirdSuceesCallBack() { IniteSettingButtons(true); }
void SettingUiController::SetThirdBindBth() { settings_kit::SetActive(GobjDiSanFang.Get(), false); }

// ---- nickname ----

void SettingUiController::ChangeNickName() {
  // The one rename is spent only in ChangeNameSuccessCallBack, so a refused or failed attempt does
  // not block the next one here.
  if (Factory()->GetZorvUserInfoService()->GetNickNameIsChange()) return SettingUiAccountToast("ZorvCommonPopup_Simptips_Not_ChangeName");
  // The Arabic helper keeps its own copy of the typed text, so it is emptied along with the field.
  if (ArabicInput) ArabicInput->textStore.clear();
  if (newUsernameLabel) newUsernameLabel->SetValue("");
  ShowChangeNickNamePage();
}

void SettingUiController::ShowChangeNickNamePage() {
  ShowPage(ChangeNickNameWindow.Get(), settings_kit::Text("NewSettingWindowTittle_ChangeNickName"));
}

bool SettingUiController::CheckIsSenstiveWord(std::string_view name) { return Trie::getInstanse().isUnlawful(name); }

void SettingUiController::ConfirmNewNickName() {
  // Trimming comes first so that a name of nothing but spaces counts as empty. The checks then run
  // from cheap to costly, and each one ends the attempt before anything is sent.
  const std::string name(engine::WhiteSpace::Trim(newUsernameLabel ? newUsernameLabel->value() : std::string_view()));
  if (name.empty()) return SettingUiAccountToast("GiveUserName_UserNameEmpty_Tips");
  if (!UIInputCharFix::Allows(newUsernameLabel.Get(), name)) return;
  if (CheckIsSenstiveWord(name)) return SettingUiAccountToast("ZorvCommonPopup_Simptips_HavaSenstiveWord");
  // The stored record is edited, not built anew, so its other members go back to the server
  // unchanged. A text that does not parse is discarded without an exception.
  nlohmann::json record = nlohmann::json::parse(Factory()->GetZorvUserInfoService()->GetZorvUserInfo(), nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    engine::Log::Error("ex==the stored account record is no JSON object");
    return;
  }
  // The record carries the nickname in encoded form; UpdateUserInfo and SDKAIHelp::ReadNickName
  // decode it again for display.
  record["nickName"] = ZorvGuideChangeName::EncodeNickName(name);
  ShowLoading();
  engine::Ref<SettingUiController> self(this);
  // The loading sign is up before the request starts, and both outcomes take it down: success
  // through ChangeNameSuccessCallBack, failure directly.
  Client()->UpdateUserInfo(
      record.dump(), true,
      [self] {
        if (self) self->ChangeNameSuccessCallBack();
      },
      [self] {
        if (self) self->HideLoading();
      });
}

void SettingUiController::ChangeNameSuccessCallBack() {
  HideLoading();
  // Set only once the update has succeeded; from here on ChangeNickName answers with a toast.
  Factory()->GetZorvUserInfoService()->SetNickNameIsChange(true);
  settings_kit::SetActive(ChangeNickNameIcon.Get(), false);
  ReturnToButtonPage();
  SettingsNeighbours::Get().Event(AnalyticsEvent::Setting_Btn_UpdateName);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_REFRESH_NICKNAME);
}

// Expects the nickname still encoded, as the account record holds it. Passing plain text would
// send it through the decoder as well.
void SettingUiController::UpdateUserInfo(std::string_view nickname, std::string_view picstring) {
  std::string name = SecretKeyFactory::DESDeCode(nickname);
  name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
  settings_kit::SetText(LabUserNickName.Get(), name);
  settings_kit::SetSprite(SprUserIcon.Get(), std::string(picstring));
  settings_kit::SetSprite(SprBgIcon.Get(), std::string(picstring));
  // The page sets its own two sprites above; the notification carries the new name to other places
  // that show the head icon.
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::REFRESH_HEADICON,
                                                        NotificationData{{"headicon", std::string(picstring)}});
}

// ---- icons ----

void SettingUiController::ChangeUserIcon() {
  settings_kit::SetActive(UserIconNew.Get(), false);
  ShowUserIconWindow();
  ShowPage(UserIconPage.Get(), settings_kit::Text("ChangeUserIconPage_title"));
}

void SettingUiController::ShowUserIconWindow() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Remembers that the icon page has been opened. It is written only the first time, so later
  // visits do not store it again.
  if (!user->GetEntryChangeUseIcon()) user->SetEntryChangeUseIcon(true);
  RefreshUserIcon();
  SetUserIconOwnCountLab();
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRESH_HEADICON);
  SignUpCounts({"ChooseUserIconTimes"});
  gameObject()->SetActive(true);
}

void SettingUiController::IniteUseIconItem() {
  settings_lists::EnsureItems(kIconItemTemplate, UserICONItemList.Get(), static_cast<int>(settings_kit::Data()->GetUserICON().size()));
}

void SettingUiController::RefreshUserIcon() {
  // Without the list object there is nothing to fill, and the transform read below needs it.
  if (!UserICONItemList) return;
  const std::vector<UserICON>& icons = settings_kit::Data()->GetUserICON();
  IniteUseIconItem();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  engine::Transform* list = UserICONItemList->transform();
  engine::Ref<SettingUiController> self(this);
  // Bounded by both the table and the children, so a list with fewer items than rows is filled as
  // far as it goes.
  for (int i = 0; i < static_cast<int>(icons.size()) && i < list->childCount(); ++i) {
    const UserICON& row = icons[i];
    engine::GameObject* item = list->GetChild(i)->gameObject();
    item->SetName(row.UserIconID);
    auto* sprite = item->GetComponent<engine::AtlasSprite>();
    if (sprite != nullptr) sprite->SetSpriteName(row.ICONName);
    if (auto* cell = item->GetComponent<UserIconSelfController>()) {
      // An icon reference already set on the cell is kept; only an empty one falls back to the
      // item's own sprite.
      if (!cell->icon) cell->icon = engine::Ref<engine::AtlasSprite>(sprite);
      cell->SetHeadIconShowNew(user->GetUserIconisNew(row.UserIconID));
      // Buying leads back into RefreshUserIcon, which redraws every cell, so the bought icon loses
      // its dark tint and the owned count follows.
      cell->SetBuySuccCallBack([self] {
        if (self) self->BuyIconSuccCallBack();
      });
      cell->SetEquipIconCallBack([self](const std::string& name) {
        if (self) self->SelectUserIcon(name);
      });
    }
    // A MOREN icon counts as owned without any record; the others need one. Icons not owned are
    // drawn in dark grey, 54 of 255.
    const bool shownOwned = row.GetWay == ICONGetWay::MOREN || user->GetUserIconIsOwn(row.UserIconID);
    if (sprite != nullptr) {
      sprite->SetColor(shownOwned ? engine::Color::FromColor32({255, 255, 255, 255}) : engine::Color::FromColor32({54, 54, 54, 255}));
    }
    item->SetActive(true);
    engine::Transform* at = item->transform();
    // Four columns 110 apart, centred on zero: x runs -165, -55, 55, 165. Item 6, for example, is
    // column 2 of row 1 and sits at (55, -110).
    at->SetLocalPosition({static_cast<float>((i % 4) * 110 - 165), static_cast<float>((i / 4) * -110), -10.0f});
    at->SetLocalScale({1.0f, 1.0f, 1.0f});
    at->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
}

void SettingUiController::SetUserIconOwnCountLab() {
  const std::string owned = std::to_string(Factory()->GetZorvUserInfoService()->GetUserIconIsOwnCount());
  const std::string total = std::to_string(settings_kit::Data()->GetUserICON().size());
  // Arabic puts the total first so that the pair reads correctly from the right: 3 owned of 20 is
  // "20 / 3" there and "3 / 20" elsewhere.
  settings_kit::SetText(LabOwnCount.Get(), Factory()->GetGameDataLocal()->isAR() ? total + " / " + owned : owned + " / " + total);
}

void SettingUiController::BuyIconSuccCallBack() {
  RefreshUserIcon();
  SetUserIconOwnCountLab();
}

void SettingUiController::SelectUserIcon(const std::string& _SelectedUserIcon) {
  const std::string account = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (!account.empty()) {
    nlohmann::json record = nlohmann::json::parse(account, nullptr, false);
    if (!record.is_discarded() && record.is_object()) {
      std::string icon = _SelectedUserIcon;
      // Only a name beginning with 'a' is accepted as an icon; an empty or other name is replaced
      // by what GetUserIconName gives. The empty test must come first, since front() on an empty
      // string is undefined.
      if (icon.empty() || icon.front() != 'a') icon = GetUserIconName("");
      record["picString"] = icon;
      // The nickname is passed on still encoded, as UpdateUserInfo expects. A missing or
      // non-string member becomes an empty name, so the typed read cannot throw.
      const std::string nick = record.contains("nickName") && record["nickName"].is_string() ? record["nickName"].get<std::string>() : "";
      UpdateUserInfo(nick, icon);
      // The page already shows the new icon before this upload starts, and without callbacks its
      // outcome is not reported here.
      Client()->UpdateUserInfo(record.dump(), false, nullptr, nullptr);
    } else {
      engine::Log::Error("ex==the stored account record is no JSON object");
    }
  }
  ReturnToButtonPage();
}

// ---- gender ----

void SettingUiController::ShowChangeGender() {
  // The used-up change is checked before the log-in state, so a player who has spent it gets the
  // toast and is not sent to sign up for nothing.
  if (SettingUiAccountStats()->GetIsChangeGender()) return SettingUiAccountToast("ZorvCommonPopup_Simptips_Not_ChangeGender");
  if (!Factory()->GetZorvUserInfoService()->GetUserIsLogIn()) return ClickSignUp();
  if (ChangeGenderWindow) {
    if (auto* page = ChangeGenderWindow->GetComponent<SettingZorvGenderPage>()) {
      engine::Ref<SettingUiController> self(this);
      // The first argument marks the settings host, for which confirming uses up the one gender
      // change and then runs this action, which refreshes the gender sprite and returns to the
      // buttons.
      page->Inite(true, false, [self] {
        if (self) self->ChangeGenderCallBack();
      });
    }
  }
  ShowPage(ChangeGenderWindow.Get(), settings_kit::Text("NewSettingWindowTittle_ChangeGender"));
}

void SettingUiController::ChangeGenderCallBack() {
  SetGenderSprNameAndColor();
  ReturnToButtonPage();
}

// ---- player data ----

void SettingUiController::SaveUserData() { Client()->SaveUserData(true); }

void SettingUiController::ClickDownloadData() {
  engine::Ref<SettingUiController> self(this);
  // Nothing is fetched until the player confirms; the action then starts DownLoadDataCallBack.
  ShowWarningWindow(settings_kit::Text("Setting_WRNING_DownLoadData_Tips0"),
                    "[FF7878]" + settings_kit::Text("Setting_WRNING_DownLoadData_Tips1"),
                    [self] {
                      if (self) self->DownLoadDataCallBack();
                    },
                    "");
}

void SettingUiController::DownLoadDataCallBack() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  engine::Ref<SettingUiController> self(this);
  // The callback handed to syncUInfo is the failure path: it hides the waiting sign shown above
  // and reports the missing network.
  Factory()->GetGateway()->syncUInfo([self] {
    if (self) self->DownLoadDataFail();
  });
}

void SettingUiController::DownLoadDataFail() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->JuhuaHide(false);
    hub->ShowNoWifi();
  }
}

// ---- links and the follow-us reward ----

void SettingUiController::JumpToTapTap() { SettingsNeighbours::Get().OpenURL(HomeLinks::StorePage()); }
void SettingUiController::ContactUs() { JumpToSina(); }
void SettingUiController::JumpToSina() { SettingsNeighbours::Get().OpenURL(HomeLinks::SocialPage()); }

void SettingUiController::VisitFaceBookPage() {
  // Armed only while the reward is unpaid. Opening the link sends the game to the background, and
  // OnApplicationPause pays there.
  if (!SettingUiAccountStats()->GetISFollowUS()) isFirstFollowUs = true;
  SettingsNeighbours::Get().OpenURL(HomeLinks::CommunityPage());
}

void SettingUiController::OnApplicationPause(bool paused) {
  // Only going into the background counts, and only after the follow-us link was opened; a return
  // to the game or an unrelated pause ends here.
  if (!paused || !isFirstFollowUs) return;
  // Disarmed before anything else, so the next pause cannot reach the reward again without another
  // visit to the link.
  isFirstFollowUs = false;
  engine::Log::Info("Back");
  GameStatisticsService* stats = SettingUiAccountStats();
  // The flag is the one record of the reward: a player who has it has been paid.
  if (stats->GetISFollowUS()) return;
  // Stored before the reward page opens, so a further visit finds the player already paid.
  stats->SetISFollowUS(true);
  SettingsNeighbours::Get().ShowRewardPage({{std::string(kFollowUsRewardCode), kFollowUsRewardCount}}, nullptr);
  if (ToolBtnItemFllowUs) ToolBtnItemFllowUs->SetReward(false, "");
}
