// LayoutReport: the main job's device-layout line: the screen, its class, density and zoom; the
// battle HUD's layout components and how many applied a branch on this class; the main camera
// after the run's start move.
//
// Example:
//   std::puts(LayoutReport::Describe(LayoutReport::Measure()).c_str());
#pragma once

#include <string>

#include "engine/math/Vector3.h"

struct LayoutFigures {
  int width = 0;
  int height = 0;
  std::string deviceClass;
  float ppi = 0.0f;
  float zoom = 0.0f;
  int hudComponents = 0;
  int hudBranches = 0;
  engine::Vector3 cameraAfterStart;
};

namespace LayoutReport {
// Measure: the figures on the current screen, from the HUD's template and a main camera that
// carries its layout; whatever it makes is gone again when it returns.
LayoutFigures Measure();
std::string Describe(const LayoutFigures& figures);
}  // namespace LayoutReport
