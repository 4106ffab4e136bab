// AppConstant: build-wide facts of the application.
//
// Example:
//   if (!AppConstant::IsTestSvForByte()) CheckVersion();
//   if (AppConstant::APPChannel == APPChannel::DOZAD_AND) ShowFollowUs();
//   PlatformName logged = AppConstant::GetPlatformNameFromStr("LOGIN_TYPE_PHONE");   // phone
#pragma once

#include <string_view>

// APPChannel: the store channels a build can be made for; the last is the engine vendor's store.
enum class APPChannel {
  OPPO, VIVO, XIAOMI, BiliBili, HUAWEI, TAPTAP, MZ, HYKB, SSJJ, JL, BD, MT,
  DOZAD_AND, DOZAD_IOS, BYTEDANCE_AND, BYTEDANCE_IOS, ENGINE_STORE,
};

// PlatformName: the service an account was logged in with through the publisher SDK.
enum class PlatformName { gg, gc, dy, tt, phone, fb, vivo, oppo, xiaomi, huawei, bilibili, apple, NONE };

class AppConstant {
 public:
  // IsTestSvForByte: the device-side test-server flag, read once; this build has none set.
  static bool IsTestSvForByte() {
    static const bool flag = false;
    return flag;
  }

  // APPChannel: the store channel of this build.
  static constexpr ::APPChannel APPChannel = ::APPChannel::XIAOMI;

  // AppChnID: the channel id the game server is told; AppChnIDForByte: the one the analytics
  // sinks are told. PayChnID: the pay channel of pay orders (the engine's purchase package).
  static constexpr std::string_view AppChnID = "xiaomi";
  static constexpr std::string_view AppChnIDForByte = "xiaomi";
  static constexpr std::string_view PayChnID = "engine_iap";
  // ThirdChannelName: the prefix of the ids of accounts of other services.
  static constexpr std::string_view ThirdChannelName = "engine_editor";
  static std::string_view GetThirdChannelNameByPlatformName(std::string_view /*NeedCheckPlatName*/) {
    return ThirdChannelName;
  }

  // CurrentPlatformName: the platform of the account logged in through the publisher SDK; set by
  // the account pages and the launch's publisher sign-in.
  static inline PlatformName CurrentPlatformName = PlatformName::NONE;

  // GetPlatformNameFromStr: a login-type text as a platform; exact, case-sensitive matches only,
  // anything else is NONE.
  static constexpr PlatformName GetPlatformNameFromStr(std::string_view name) {
    if (name == "ggplay") return PlatformName::gg;
    if (name == "gamecenter") return PlatformName::gc;
    if (name == "2" || name == "LOGIN_TYPE_DY") return PlatformName::dy;
    if (name == "1" || name == "LOGIN_TYPE_TT") return PlatformName::tt;
    if (name == "4" || name == "LOGIN_TYPE_PHONE") return PlatformName::phone;
    if (name == "facebook") return PlatformName::fb;
    if (name == "5" || name == "LOGIN_TYPE_APPLE") return PlatformName::apple;
    return PlatformName::NONE;
  }
};
