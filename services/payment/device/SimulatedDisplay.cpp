/*
 * Answers display queries from two stored values. Each query first passes MayThrow, which spends
 * one of throwsLeft and throws while any remain; ydpi goes through xdpi, so it spends one, not
 * two.
 */
#include "services/payment/device/SimulatedDisplay.h"

#include <stdexcept>

void SimulatedDisplay::MayThrow() const {
  if (throwsLeft <= 0) return;
  --throwsLeft;
  throw std::runtime_error("the display service did not answer");
}

float SimulatedDisplay::xdpi() const {
  MayThrow();
  return reportsNothing ? -1.0f : dpi_;
}

float SimulatedDisplay::ydpi() const { return xdpi(); }

float SimulatedDisplay::density() const {
  MayThrow();
  return reportsNothing ? -1.0f : dpi_ / 160.0f;
}

engine::DisplayMetrics::Size SimulatedDisplay::realSize() const {
  MayThrow();
  return reportsNothing ? Size{0, 0} : size_;
}
