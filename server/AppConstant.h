// AppConstant: build-wide facts of the application.
//
// Example:
//   if (!AppConstant::IsTestSvForByte()) CheckVersion();
#pragma once

class AppConstant {
 public:
  // IsTestSvForByte: the device-side test-server flag, read once; this build has none set.
  static bool IsTestSvForByte() {
    static const bool flag = false;
    return flag;
  }
};
