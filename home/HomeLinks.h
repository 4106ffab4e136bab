// HomeLinks: the web addresses the home widgets, the settings page and the launch screen open in
// the device's browser, as settings.
//
// Each is read from its environment setting (name, default and meaning in kDescriptions) on every
// call, so a test or a build can point it elsewhere; nothing here is a secret.
//
// Example:
//   HomeWidgetNeighbours::Shared().OpenURL(HomeLinks::SocialPage());
#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

class HomeLinks {
 public:
  struct Description {
    std::string_view name, fallback, meaning;
  };
  static constexpr std::array<Description, 3> kDescriptions{{
      {"ZORV_SOCIAL_PAGE", "https://social.zorv.invalid/",
       "the game's social page, opened by the follow-us hint and the settings page's contact link"},
      {"ZORV_STORE_PAGE", "https://store.zorv.invalid/",
       "the game's page on an app store, opened by the settings page and the launch's new-package page"},
      {"ZORV_COMMUNITY_PAGE", "https://community.zorv.invalid/", "the game's second social page, opened by the settings page"},
  }};

  static std::string SocialPage() { return Read(kDescriptions[0]); }
  static std::string StorePage() { return Read(kDescriptions[1]); }
  static std::string CommunityPage() { return Read(kDescriptions[2]); }

 private:
  static std::string Read(const Description& setting) {
    const char* value = std::getenv(std::string(setting.name).c_str());
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(setting.fallback);
  }
};
