// AppConstant: build-wide facts of the application.
//
// Example:
//   if (!AppConstant::IsTestSvForByte()) CheckVersion();
//   if (AppConstant::APPChannel == APPChannel::DOZAD_AND) ShowFollowUs();
#pragma once

// APPChannel: the store channels a build can be made for; the last is the engine vendor's store.
enum class APPChannel {
  OPPO, VIVO, XIAOMI, BiliBili, HUAWEI, TAPTAP, MZ, HYKB, SSJJ, JL, BD, MT,
  DOZAD_AND, DOZAD_IOS, BYTEDANCE_AND, BYTEDANCE_IOS, ENGINE_STORE,
};

class AppConstant {
 public:
  // IsTestSvForByte: the device-side test-server flag, read once; this build has none set.
  static bool IsTestSvForByte() {
    static const bool flag = false;
    return flag;
  }

  // APPChannel: the store channel of this build.
  static constexpr ::APPChannel APPChannel = ::APPChannel::XIAOMI;
};
