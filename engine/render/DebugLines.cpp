/*
 * Collects debug lines and screen rectangles in lists that belong to the current world. Draw calls
 * append, the getters expose the lists for drawing, and the end of the frame drops what has run
 * out.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>
#include <vector>

#include "engine/render/WorldScopedState.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// The lists keep their room from frame to frame, so steady use allocates nothing; a world reset
// empties them.
struct Lists {
  std::vector<DebugLines::Line> lines;
  std::vector<DebugLines::ScreenRect> rects;
};
std::vector<DebugLines::Line>& Lines() { return WorldScopedState<Lists>().lines; }
std::vector<DebugLines::ScreenRect>& Rects() { return WorldScopedState<Lists>().rects; }

}  // namespace

void DebugLines::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
  // A negative duration counts as zero, so the end time is never before the current time.
  Lines().push_back({from, to, color, Time::time() + std::max(duration, 0.0f)});
}

void DebugLines::DrawScreenRect(Rect pixels, Color color) { Rects().push_back({pixels, color}); }

// The span views the live list, so adding or removing lines can invalidate it.
std::span<const DebugLines::Line> DebugLines::lines() { return Lines(); }
std::span<const DebugLines::ScreenRect> DebugLines::screenRects() { return Rects(); }

void DebugLines::EndFrame() {
  const float now = Time::time();
  // The comparison includes equality so that a line with no duration, whose end time is the
  // current time, goes in its own frame.
  std::erase_if(Lines(), [now](const Line& line) { return line.until <= now; });
  Rects().clear();
}

void DebugLines::Clear() {
  Lines().clear();
  Rects().clear();
}

}  // namespace engine
