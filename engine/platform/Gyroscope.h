// Gyroscope: the device's attitude sensor. This platform has none; the simulated device poses
// one and the attitude it reports (Pose). The sensor reports nothing until it is turned on.
//
// Example:
//   engine::Gyroscope::Pose(true, {0.0f, 0.0f, 0.7071f, 0.7071f});
//   if (engine::Gyroscope::supported() && !engine::Gyroscope::enabled()) engine::Gyroscope::SetEnabled(true);
//   engine::Quaternion turned = engine::Gyroscope::attitude();
#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

class Gyroscope {
 public:
  // supported: the device has a gyroscope.
  static bool supported();
  static bool enabled();
  // SetEnabled: turns the sensor on or off; a device without one stays off.
  static void SetEnabled(bool on);
  // attitude: the device's orientation while the sensor is on, identity otherwise.
  static Quaternion attitude();
  // Pose: the simulated device's sensor and the attitude it reports; the sensor starts off.
  static void Pose(bool present, Quaternion attitude = {});
  // Reset: no sensor (a world reset does this).
  static void Reset();
};

}  // namespace engine
