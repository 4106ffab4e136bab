#include "server/account/SignUpAndLogInWindowControl.h"

#include <algorithm>
#include <regex>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/text/Format.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingsNeighbours.h"

namespace {
engine::Ref<SignUpAndLogInWindowControl>& CurrentWindow() {
  static engine::Ref<SignUpAndLogInWindowControl> current;
  return current;
}

std::string SignUpText(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }

std::string NameWithoutApostrophes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
  return text;
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string Value(const engine::Ref<engine::InputField>& field) { return field ? field->value() : std::string(); }

void SendSignUpEvent() {
  SettingsNeighbours::Get().Event(AnalyticsEvent::Setting_Btn_Signup_info, {{"siguptimes", "1"}});
}
}  // namespace

void SignUpAndLogInWindowControl::DescribeFields(engine::Fields<SignUpAndLogInWindowControl>& fields) {
  using C = SignUpAndLogInWindowControl;
  fields.Add("usernameLabel", &C::usernameLabel)
      .Add("passwordLabel", &C::passwordLabel)
      .Add("GobjSignUp", &C::GobjSignUp)
      .Add("GobjLogIn", &C::GobjLogIn)
      .Add("GobjResetAccount", &C::GobjResetAccount)
      .Add("SignUpBtnInLogInPage", &C::SignUpBtnInLogInPage)
      .Add("GobjTips", &C::GobjTips)
      .Add("LabTips", &C::LabTips)
      .Add("GobjWrong", &C::GobjWrong)
      .Add("GobjChangeNewPswd", &C::GobjChangeNewPswd)
      .Add("GobjSignUpAndLogIn", &C::GobjSignUpAndLogIn)
      .Add("DiSanfang", &C::DiSanfang)
      .Add("ViewPasswardBtn", &C::ViewPasswardBtn)
      .Add("HidePasswardBtn", &C::HidePasswardBtn);
}

void SignUpAndLogInWindowControl::Messages(engine::MessageTable& table) {
  using C = SignUpAndLogInWindowControl;
  table.Add(ZORV_MESSAGE(C, SignUp));
  table.Add(ZORV_MESSAGE(C, ClickLogIn));
  table.Add(ZORV_MESSAGE(C, TurnToLogIn));
  table.Add(ZORV_MESSAGE(C, TurnToSignUp));
  table.Add(ZORV_MESSAGE(C, ViewPassward));
  table.Add(ZORV_MESSAGE(C, HidePassward));
  table.Add(ZORV_MESSAGE(C, ZorvSettingUIShowPasswordTip));
  table.Add(ZORV_MESSAGE(C, ZorvSettingUIHidePasswordTip));
}

SignUpAndLogInWindowControl* SignUpAndLogInWindowControl::Current() { return CurrentWindow().Get(); }

void SignUpAndLogInWindowControl::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW_PASSWORD_TIP);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE_PASSWORD_TIP);
}

void SignUpAndLogInWindowControl::OnDestroy() {
  if (CurrentWindow().Get() == this) CurrentWindow() = {};
}

void SignUpAndLogInWindowControl::ShowGroups(UserChooseAccountType mode) {
  engine::SetActiveIfPresent(GobjSignUp, mode == UserChooseAccountType::SignIn);
  engine::SetActiveIfPresent(GobjLogIn, mode == UserChooseAccountType::LogIn || mode == UserChooseAccountType::ChangeAccount);
  engine::SetActiveIfPresent(SignUpBtnInLogInPage, mode == UserChooseAccountType::LogIn);
  engine::SetActiveIfPresent(GobjResetAccount, mode == UserChooseAccountType::ResetAccount);
  const bool choosesName = mode == UserChooseAccountType::SignIn || mode == UserChooseAccountType::ResetAccount;
  engine::SetActiveIfPresent(GobjTips, choosesName);
  if (choosesName && LabTips) LabTips->SetText(SignUpText("Signup_Characters_Title"));
}

void SignUpAndLogInWindowControl::IniteWindow(UserChooseAccountType mode, ShowWarning callback, CancelWarning onCancel) {
  CurrentWindow() = engine::Ref<SignUpAndLogInWindowControl>(this);
  CurChooseType = mode;
  if (usernameLabel) usernameLabel->SetValue("");
  if (passwordLabel) passwordLabel->SetValue("");
  ShowGroups(mode);
  // A password typed in a shared room is not for every eye: it starts masked in every mode.
  HidePassward();
  engine::SetActiveIfPresent(GobjChangeNewPswd, false);
  engine::SetActiveIfPresent(DiSanfang, false);
  engine::SetActiveIfPresent(GobjSignUpAndLogIn, true);
  ShowWarningCallBack = std::move(callback);
  cancelWarning_ = std::move(onCancel);
}

void SignUpAndLogInWindowControl::ShowTip(std::string_view key) {
  engine::SetActiveIfPresent(GobjTips, true);
  if (LabTips) LabTips->SetText(SignUpText(key));
}

std::string SignUpAndLogInWindowControl::CheckInputs(std::string_view userName, std::string_view password) {
  if (userName.empty() || password.empty()) return "Setting_PasswordEmpty_Tips";
  if (CodePoints(userName) < 6 || CodePoints(password) < 6) return "Signup_Characters_Title";
  static const std::regex kPlain("^[A-Za-z0-9]+$");
  if (!std::regex_match(userName.begin(), userName.end(), kPlain)) return "Signup_username_HavaSpecialWord";
  if (!std::regex_match(password.begin(), password.end(), kPlain)) return "Signup_password_HavaSpecialWord";
  return {};
}

std::string SignUpAndLogInWindowControl::MaskPassword(std::string_view password) { return std::string(CodePoints(password), '*'); }

void SignUpAndLogInWindowControl::SignUp() {
  const std::string name = Value(usernameLabel);
  const std::string password = Value(passwordLabel);
  if (const std::string failed = CheckInputs(name, password); !failed.empty()) return ShowTip(failed);
  if (CurChooseType == UserChooseAccountType::SignIn) return RealSignUp();
  if (!ShowWarningCallBack) return;
  engine::Ref<SignUpAndLogInWindowControl> self(this);
  ShowWarningCallBack(NameWithoutApostrophes(SignUpText("SettingUI_WarnningTips_ConfirmChangeAC1")),
                      NameWithoutApostrophes(engine::Format(SignUpText("SettingUI_WarnningTips_ConfirmChangeAC2"), name, MaskPassword(password))),
                      [self] {
                        if (self) self->RealSignUp();
                      },
                      std::string(Factory()->GetGameDataLocal()->sysLanguage()));
}

void SignUpAndLogInWindowControl::RealSignUp() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  nlohmann::json record = nlohmann::json::parse(user->GetZorvUserInfo(), nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    engine::Log::Error("ex==the stored account record is no JSON object");
    return;
  }
  record["userName"] = NameWithoutApostrophes(Value(usernameLabel));
  record["passWord"] = NameWithoutApostrophes(Value(passwordLabel));
  record["isSign"] = "true";
  SendSignUpEvent();
  Factory()->GetAccountClient()->CheckUser(record.dump());
}

void SignUpAndLogInWindowControl::ClickLogIn() {
  const std::string name = Trimmed(Value(usernameLabel));
  const std::string password = Trimmed(Value(passwordLabel));
  if (name.empty() || password.empty()) return ShowTip("Setting_PasswordEmpty_Tips");
  Factory()->GetAccountClient()->LoginByName(name, password);
}

void SignUpAndLogInWindowControl::CheckLogIn() {
  if (!ShowWarningCallBack) return;
  engine::Ref<SignUpAndLogInWindowControl> self(this);
  ShowWarningCallBack(SignUpText("Setting_WRNING_NormalConfirm_Tips"), "",
                      [self] {
                        if (self) self->LogIn();
                      },
                      std::string(Factory()->GetGameDataLocal()->sysLanguage()));
  // Closed unconfirmed, the other account's save and password are not kept waiting.
  if (cancelWarning_) cancelWarning_([] { Factory()->GetAccountClient()->CleanGAMESAVE(); });
}

void SignUpAndLogInWindowControl::LogIn() {
  Factory()->GetGateway()->SetLogInOldAccount(true);
  Factory()->GetAccountClient()->LoadGameSave();
}

void SignUpAndLogInWindowControl::TurnToLogIn() { ShowGroups(UserChooseAccountType::LogIn); }

void SignUpAndLogInWindowControl::TurnToSignUp() {
  SendSignUpEvent();
  ShowGroups(UserChooseAccountType::SignIn);
}

void SignUpAndLogInWindowControl::ViewPassward() {
  if (passwordLabel) passwordLabel->SetMasked(false);
  engine::SetActiveIfPresent(ViewPasswardBtn, false);
  engine::SetActiveIfPresent(HidePasswardBtn, true);
}

void SignUpAndLogInWindowControl::HidePassward() {
  if (passwordLabel) passwordLabel->SetMasked(true);
  engine::SetActiveIfPresent(ViewPasswardBtn, true);
  engine::SetActiveIfPresent(HidePasswardBtn, false);
}

void SignUpAndLogInWindowControl::ZorvSettingUIShowPasswordTip() { engine::SetActiveIfPresent(GobjWrong, true); }
void SignUpAndLogInWindowControl::ZorvSettingUIHidePasswordTip() { engine::SetActiveIfPresent(GobjWrong, false); }
