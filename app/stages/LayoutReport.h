// LayoutReport: the main job's device-layout lines: the screen, its class, density and zoom; the
// battle HUD's layout components and how many applied a branch on this class; the main camera
// after the run's start move; and, at home, the home page's, second root's and footer's layouts
// with the catch-all branches they took and the two clip cameras the home UI published.
//
// Example:
//   std::puts(LayoutReport::Describe(LayoutReport::Measure()).c_str());
//   std::puts(LayoutReport::DescribeHome(LayoutReport::MeasureHome()).c_str());   // in SC_Home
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

struct HomeLayoutFigures {
  std::string deviceClass;
  bool page = false, root = false, footer = false;  // each found with its layout component
  int catchAll = 0;                                 // of those, how many took a catch-all branch
  bool camclip = false, parCamera = false;
};

namespace LayoutReport {
// Measure: the figures on the current screen, from the HUD's template and a main camera that
// carries its layout; whatever it makes is gone again when it returns.
LayoutFigures Measure();
std::string Describe(const LayoutFigures& figures);
// MeasureHome: the home scene's layouts as the current scene holds them (the footer bar from its
// template, made and gone again before a frame runs).
HomeLayoutFigures MeasureHome();
std::string DescribeHome(const HomeLayoutFigures& figures);
}  // namespace LayoutReport
