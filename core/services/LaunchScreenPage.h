// LaunchScreenPage: the launch scene's screen as the launch sequence and the asset step reach it
// (the page, server/launch/DownLoadAssetUiManager, stands above them): its loading cover and
// progress, the short popup, the maintenance window, the prompt windows and the new-package and
// area-limit pages. The composition root says where the loaded screen is and how to build one;
// before that, or in a scene without the screen, there is none and the launch goes on unseen.
//
// Example:
//   if (LaunchScreenPage* screen = LaunchScreenPage::Showing()) screen->SetPercentage(0.5f);
#pragma once

#include <functional>
#include <string>
#include <string_view>

class LaunchScreenPage {
 public:
  virtual ~LaunchScreenPage() = default;

  virtual void ShowDownLoadUi() = 0;
  virtual void ShowAreaLimit() = 0;
  virtual void ShowDownNewPackage() = 0;
  virtual void ShowWeiHu(const std::string& notice) = 0;
  virtual void CloseWeihu() = 0;
  virtual void showTryGetIPWindws() = 0;
  virtual void ShowSimplePop(const std::string& text) = 0;
  virtual void SetDownUI() = 0;
  virtual void SetPercentage(float percentage) = 0;
  virtual void ShowNetworkPage() = 0;

  // TimeString2LocalTimeString: a server time (8 hours ahead of UTC, en-US) as the device's
  // local date and time; a text that is no time is returned as it is.
  static std::string TimeString2LocalTimeString(std::string_view target);
  // WeiHuText: the notice with each two-character "\n" made a line break.
  static std::string WeiHuText(std::string_view notice);
  // WeiHuAction: the maintenance button's action for a notice.
  static std::string_view WeiHuAction(std::string_view notice);

  // Showing: the screen of the launch scene now loaded; null without one.
  static LaunchScreenPage* Showing();
  // BuildIfMissing: builds the screen when none stands; false when it could not be built.
  static bool BuildIfMissing();
  // Use: where the loaded screen is and how one is built (the composition root's).
  static void Use(std::function<LaunchScreenPage*()> showing, std::function<bool()> build);
};
