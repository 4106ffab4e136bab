/*
 * Reads the screen's size and density from the device's display metrics and derives its diagonal
 * and pixels per inch from them. Device calls go through Ask, which turns an exception into an
 * empty optional. Dpi and Pixels store only usable answers in one shared Kept record; ScreenInch
 * builds on those, and ppi builds on ScreenInch. One missing input therefore makes the derived
 * values answer kUnset until a later read succeeds. Nothing here locks the shared record.
 */
#include "core/ScreenInfo.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/DisplayMetrics.h"

namespace {

// An empty optional means no usable answer yet, which keeps that state apart from any number the
// device could report.
struct Kept {
  std::optional<float> xDpi, yDpi, inch, ppi;
  std::optional<int> width, height;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

// The finite test is needed besides the comparison, since positive infinity is also greater than
// zero.
bool Sane(float value) { return std::isfinite(value) && value > 0.0f; }

// Ask: one guarded query of the device; a throw is reported and gives nothing.
template <class Query>
auto Ask(std::string_view tag, Query query) -> std::optional<decltype(query())> {
  try {
    return query();
  } catch (const std::exception& error) {
    ScreenInfo::LogError(tag, error);
    return std::nullopt;
  }
}

float Dpi(std::optional<float>& kept, std::string_view tag, float (engine::DisplayMetrics::*read)() const) {
  // A reading of 0 is not kept: this call returns -1 and the next one asks the device again.
  if (!kept) {
    const std::optional<float> asked = Ask(tag, [read] { return (engine::DisplayMetrics::Current().*read)(); });
    if (asked && Sane(*asked)) kept = *asked;
  }
  const float value = kept.value_or(ScreenInfo::kUnset);
  if (ScreenInfo::IsOpenDebug) ScreenInfo::DebugLog(std::string(tag) + "===" + std::to_string(value));
  return value;
}

// Width and height are kept separately, so the first read of each makes its own size query.
int Pixels(std::optional<int>& kept, std::string_view tag, bool wantWidth) {
  if (kept) return *kept;
  const std::optional<engine::DisplayMetrics::Size> asked =
      Ask(tag, [] { return engine::DisplayMetrics::Current().realSize(); });
  if (!asked) return static_cast<int>(ScreenInfo::kUnset);
  const int value = wantWidth ? asked->width : asked->height;
  if (ScreenInfo::IsOpenDebug) ScreenInfo::DebugLog(std::string(tag) + "===" + std::to_string(value));
  if (value <= 0) return static_cast<int>(ScreenInfo::kUnset);
  kept = value;
  return value;
}

}  // namespace

float ScreenInfo::x_dpi() { return Dpi(TheKept().xDpi, "x_dpi", &engine::DisplayMetrics::xdpi); }
float ScreenInfo::y_dpi() { return Dpi(TheKept().yDpi, "y_dpi", &engine::DisplayMetrics::ydpi); }
int ScreenInfo::widthPixels() { return Pixels(TheKept().width, "widthPixels", true); }
int ScreenInfo::heightPixels() { return Pixels(TheKept().height, "heightPixels", false); }

ScreenSize ScreenInfo::ScreenRealSize() {
  const int width = widthPixels();
  const int height = heightPixels();
  if (IsOpenDebug) DebugLog("initScreenSize===x: " + std::to_string(width) + "; y: " + std::to_string(height));
  return {width, height};
}

float ScreenInfo::ScreenInch() {
  Kept& kept = TheKept();
  if (kept.inch) return *kept.inch;
  const ScreenSize size = ScreenRealSize();
  const float xDpi = x_dpi();
  const float yDpi = y_dpi();
  // Checked before dividing, so neither a zero dpi nor the -1 marker can enter the squares below
  // and come out looking like a valid length.
  if (size.Width <= 0 || size.Height <= 0 || !Sane(xDpi) || !Sane(yDpi)) return kUnset;
  // Each axis uses its own dpi. For 1080 x 2400 pixels at 400 dpi the sides are 2.7 and 6 inches,
  // and the diagonal is sqrt(7.29 + 36), about 6.58.
  const double a = std::pow(static_cast<double>(static_cast<float>(size.Width) / xDpi), 2.0);
  if (IsOpenDebug) DebugLog("(1)w2===" + std::to_string(a));
  const double b = std::pow(static_cast<double>(static_cast<float>(size.Height) / yDpi), 2.0);
  if (IsOpenDebug) DebugLog("(1)h2===" + std::to_string(b));
  const float inch = static_cast<float>(std::sqrt(a + b));
  if (IsOpenDebug) DebugLog("initScreenInch===" + std::to_string(inch));
  if (Sane(inch)) kept.inch = inch;
  return Sane(inch) ? inch : kUnset;
}

float ScreenInfo::ppi() {
  Kept& kept = TheKept();
  if (kept.ppi) return *kept.ppi;
  const float inch = ScreenInch();
  if (!Sane(inch)) return kUnset;
  // A usable diagonal means both pixel sizes are already kept, so this does not query the device
  // again.
  const ScreenSize size = ScreenRealSize();
  const double w = size.Width;
  const double h = size.Height;
  // With 1080 x 2400 pixels and 6.58 inches this is about 2632 / 6.58, or 400.
  const float value = static_cast<float>(std::sqrt(w * w + h * h)) / inch;
  if (Sane(value)) kept.ppi = value;
  return Sane(value) ? value : kUnset;
}

float ScreenInfo::convertDpToPixel(int dp) {
  // Density is asked on every call and not kept. The product is cut toward zero: 10 dp at density
  // 2.75 gives 27, not 27.5.
  const std::optional<float> density = Ask("density", [] { return engine::DisplayMetrics::Current().density(); });
  return density ? std::trunc(*density * static_cast<float>(dp)) : 0.0f;
}

float ScreenInfo::convertPixelToDp(int pixel) {
  const std::optional<float> density = Ask("density", [] { return engine::DisplayMetrics::Current().density(); });
  // The Sane test also keeps a zero density from becoming a divisor; the answer is then 0, not
  // kUnset.
  return density && Sane(*density) ? std::trunc(static_cast<float>(pixel) / *density) : 0.0f;
}

void ScreenInfo::DebugLog(std::string_view message) {
  if (IsOpenDebug) engine::Log::Info("===ScreenInfo===Log===" + std::string(message));
}

void ScreenInfo::LogError(std::string_view message, const std::exception& error) {
  if (IsOpenDebug) engine::Log::Error("===ScreenInfo===Error===" + std::string(message) + " : " + error.what());
}

void ScreenInfo::ResetForTesting() { TheKept() = Kept{}; }
