/*
 * Answers display queries from one process-wide slot: the posed provider when there is one,
 * otherwise a plain instance whose queries read Screen anew at each call.
 */
#include "engine/platform/DisplayMetrics.h"

#include <utility>

#include "engine/platform/Screen.h"

namespace engine {
namespace {

std::shared_ptr<const DisplayMetrics>& Posed() {
  static std::shared_ptr<const DisplayMetrics> posed;
  return posed;
}

}  // namespace

float DisplayMetrics::xdpi() const { return Screen::dpi(); }
float DisplayMetrics::ydpi() const { return Screen::dpi(); }
// At 420 dpi this gives 2.625.
float DisplayMetrics::density() const { return Screen::dpi() / 160.0f; }
DisplayMetrics::Size DisplayMetrics::realSize() const { return {Screen::width(), Screen::height()}; }

const DisplayMetrics& DisplayMetrics::Current() {
  static const DisplayMetrics screens;
  // The result is borrowed: once Use replaces the provider, it lives only while someone else owns
  // it.
  const std::shared_ptr<const DisplayMetrics>& posed = Posed();
  return posed ? *posed : screens;
}

std::shared_ptr<const DisplayMetrics> DisplayMetrics::Use(std::shared_ptr<const DisplayMetrics> metrics) {
  return std::exchange(Posed(), std::move(metrics));
}

}  // namespace engine
