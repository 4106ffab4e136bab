// SignUpAndLogInWindowControl: the settings page's sign-up and log-in window, in four modes:
// sign up (0), log in (1), new name and password for this account (2), log in to another account
// (3). The mode the window was opened with stays until the next opening, whichever group the
// player switches to: it decides whether a sign-up asks for confirmation first.
//
// A sign-up checks, in order, that neither input is empty, that both have 6 characters or more,
// and that the name and then the password are ASCII letters and digits only; the first failure
// shows in the tip line and nothing is sent. The password starts masked in every mode; the show
// button reveals it. An accepted log-in asks for confirmation before the other account's save
// replaces this one; closing that confirmation unconfirmed drops the pending log-in with its
// password.
//
// Example:
//   window->IniteWindow(UserChooseAccountType::LogIn, page->WarningCallback());
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class InputField;
class Label;
}  // namespace engine

enum class UserChooseAccountType { SignIn = 0, LogIn = 1, ResetAccount = 2, ChangeAccount = 3 };

class SignUpAndLogInWindowControl : public engine::ComponentOf<SignUpAndLogInWindowControl> {
 public:
  ZORV_COMPONENT(SignUpAndLogInWindowControl);
  static void DescribeFields(engine::Fields<SignUpAndLogInWindowControl>& fields);
  static void Messages(engine::MessageTable& table);

  using Action = std::function<void()>;
  // ShowWarning: the settings page's confirmation window: title, text, the action on
  // confirmation, and the language its fonts follow.
  using ShowWarning = std::function<void(const std::string&, const std::string&, Action, const std::string&)>;
  // CancelWarning: tells the confirmation window what to run when it closes unconfirmed.
  using CancelWarning = std::function<void(Action)>;

  void IniteWindow(UserChooseAccountType mode, ShowWarning callback, CancelWarning onCancel = {});
  void SignUp();
  void ClickLogIn();
  void TurnToLogIn();
  void TurnToSignUp();
  void ViewPassward();
  void HidePassward();
  void CheckLogIn();
  void LogIn();
  void RealSignUp();
  void ZorvSettingUIShowPasswordTip();
  void ZorvSettingUIHidePasswordTip();

  // CheckInputs: the language key of the first failed sign-up check, empty when all pass.
  static std::string CheckInputs(std::string_view userName, std::string_view password);
  // MaskPassword: an asterisk per character.
  static std::string MaskPassword(std::string_view password);
  // The one window the game-server client asks (mode and the change-of-account confirmation).
  static SignUpAndLogInWindowControl* Current();

  engine::Ref<engine::InputField> usernameLabel, passwordLabel;
  engine::Ref<engine::GameObject> GobjSignUp, GobjLogIn, GobjResetAccount, SignUpBtnInLogInPage;
  engine::Ref<engine::GameObject> GobjTips;
  engine::Ref<engine::Label> LabTips;
  engine::Ref<engine::GameObject> GobjWrong, GobjChangeNewPswd, GobjSignUpAndLogIn, DiSanfang;
  engine::Ref<engine::GameObject> ViewPasswardBtn, HidePasswardBtn;
  ShowWarning ShowWarningCallBack;
  UserChooseAccountType CurChooseType = UserChooseAccountType::SignIn;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowGroups(UserChooseAccountType mode);
  void ShowTip(std::string_view key);
  CancelWarning cancelWarning_;
};
