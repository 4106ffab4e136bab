// AccountPages: the pages the account servlets drive, as the account client below them reaches
// them: the settings page (its loading cover, the shown nickname and icon, the account view, the
// log-out confirmation), the sign-up window (its mode and its confirmation of a change of account)
// and the reward page for an account's rewards. The composition root tells the locator where the
// game's are (ZorvServiceFactory::GetAccountPages); without them, or while a page is not in the
// scene, each does nothing: no cover, sign-up mode 0, and a reward page that shows nothing and
// counts as closed at once.
//
// Example:
//   Factory()->GetAccountPages()->SettingsLoadingCover(true);   // a settings servlet is under way
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AccountPages {
 public:
  virtual ~AccountPages() = default;

  virtual void SettingsLoadingCover(bool /*shown*/) {}
  virtual void SettingsShowNameAndIcon(std::string_view /*nickName*/, std::string_view /*picString*/) {}
  virtual void SettingsShowUserInfo() {}
  virtual void SettingsClickLogOut() {}
  // SignUpChoice: the sign-up window's mode (2 resets name and password; 0 without a window).
  virtual int SignUpChoice() { return 0; }
  virtual void CheckLogIn() {}
  // ShowRewardPage: the reward page for `rewards` (never empty), which grants each as it reveals
  // it and calls `onClose` when closed.
  virtual void ShowRewardPage(const std::vector<std::pair<std::string, int>>& /*rewards*/, std::function<void()> onClose) {
    if (onClose) onClose();
  }
};
