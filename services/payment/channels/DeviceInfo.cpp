/*
 * Reads the device facts, turns processor, system and memory into grades and multiplies those into
 * the total, leaving the results in static fields for the getters.
 */
#include "services/payment/channels/DeviceInfo.h"

#include "engine/platform/Device.h"

namespace Tavori {
namespace {

using Level = DeviceInfo::HardwareLevel;

// Grade: Low up to `low`, Medium up to `medium`, High above.
Level Grade(int value, int low, int medium) {
  // Both limits are inclusive: with 2000 and 2700, a value of 2000 is Low, 2700 is Medium and 2701
  // is High.
  if (value <= low) return Level::Low;
  return value <= medium ? Level::Medium : Level::High;
}

}  // namespace

void DeviceInfo::Init() {
  total_ = cpu_ = memory_ = sdk_ = Level::Undefined;
  Define_TotalLevel_Android();
}

int DeviceInfo::Andorid_GetSDKLevel() { return engine::Device::facts().apiLevel; }

void DeviceInfo::Define_TotalLevel_Android() {
  const engine::DeviceFacts& facts = engine::Device::facts();
  cpu_ = Grade(facts.processorFrequency, 2000, 2700);
  androidSdk_ = Andorid_GetSDKLevel();
  sdk_ = androidSdk_ < 24 ? Level::Low : androidSdk_ <= 27 ? Level::Medium : Level::High;
  memory_ = Grade(facts.systemMemorySize, 3000, 6000);
  // The grades count as 0, 2 and 4, so one Low gives 0. Otherwise 2*2*2 is 8 and 4*2*2 is 16, both
  // Medium, while 4*4*2 is 32: High needs at least two High grades and no Low.
  const int score = static_cast<int>(cpu_) * static_cast<int>(sdk_) * static_cast<int>(memory_);
  total_ = score <= 0 ? Level::Low : score <= 16 ? Level::Medium : Level::High;
  summary_ = facts.processorType + ", " + std::to_string(facts.processorFrequency) + " MHz, " +
             std::to_string(facts.processorCount) + " cores, API level " + std::to_string(androidSdk_) + ", " +
             std::to_string(facts.systemMemorySize) + " MB; score " + std::to_string(score) + ": processor " +
             std::string(LevelName(cpu_)) + ", system " + std::string(LevelName(sdk_)) + ", memory " +
             std::string(LevelName(memory_));
}

std::string_view DeviceInfo::LevelName(HardwareLevel level) {
  switch (level) {
    case Level::Low: return "Low";
    case Level::Medium: return "Medium";
    case Level::High: return "High";
    default: return "Undefined";
  }
}

}  // namespace Tavori
