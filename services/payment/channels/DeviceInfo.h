// Tavori::DeviceInfo: grades the device into a performance class from its processor frequency,
// its system's API level and its memory (engine::Device::facts()), so that other code can choose
// quality settings by class. Each grade is Low, Medium or High; the class is the product of the
// three grades: any Low grade makes the device Low. Nothing in this channel build calls Init, so
// every grade stays Undefined unless a caller does.
//
// Example:
//   Tavori::DeviceInfo::Init();
//   if (Tavori::DeviceInfo::current_TotalLevel() == Tavori::DeviceInfo::HardwareLevel::High) UseRichEffects();
#pragma once

#include <string>
#include <string_view>

namespace Tavori {

class DeviceInfo {
 public:
  enum class HardwareLevel { Undefined = -1, Low = 0, Medium = 2, High = 4 };

  static void Init();
  static void Define_TotalLevel_Android();
  // Andorid_GetSDKLevel: the API level the device reports.
  static int Andorid_GetSDKLevel();
  // LevelName: "Undefined", "Low", "Medium" or "High".
  static std::string_view LevelName(HardwareLevel level);

  static HardwareLevel current_TotalLevel() { return total_; }
  static HardwareLevel cpu_Level() { return cpu_; }
  static HardwareLevel sysMemory_Level() { return memory_; }
  static HardwareLevel sysSDK_Level() { return sdk_; }
  static int androidSDK_Level() { return androidSdk_; }
  static void Setcurrent_TotalLevel(HardwareLevel level) { total_ = level; }
  static void Setcpu_Level(HardwareLevel level) { cpu_ = level; }
  static void SetsysMemory_Level(HardwareLevel level) { memory_ = level; }
  static void SetsysSDK_Level(HardwareLevel level) { sdk_ = level; }
  static void SetandroidSDK_Level(int level) { androidSdk_ = level; }
  // summary: the last grading's text (processor, frequency, cores, API level, memory, score and
  // grades), for a debug view; not logged.
  static const std::string& summary() { return summary_; }

  static inline bool showDebug = false;
  static void Log(std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*message*/) {}

 private:
  static inline HardwareLevel total_ = HardwareLevel::Undefined;
  static inline HardwareLevel cpu_ = HardwareLevel::Undefined;
  static inline HardwareLevel memory_ = HardwareLevel::Undefined;
  static inline HardwareLevel sdk_ = HardwareLevel::Undefined;
  static inline int androidSdk_ = 0;
  static inline std::string summary_;
};

}  // namespace Tavori
