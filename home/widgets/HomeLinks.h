// HomeLinks: the web addresses the home widgets open in the device's browser, as settings.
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
  static constexpr std::array<Description, 1> kDescriptions{{
      {"ZORV_SOCIAL_PAGE", "https://social.zorv.invalid/", "the game's social page, opened by the follow-us hint"},
  }};

  static std::string SocialPage() { return Read(kDescriptions[0]); }

 private:
  static std::string Read(const Description& setting) {
    const char* value = std::getenv(std::string(setting.name).c_str());
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(setting.fallback);
  }
};
