// LineRenderer: draws a strip through a list of points, in world space or in the object's own.
//
// Example:
//   auto* aim = monster->AddComponent<engine::LineRenderer>();
//   aim->SetPositions({from, to});
//   aim->SetWidths(0.1f, 0.02f);
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
 public:
  ZORV_COMPONENT(LineRenderer);
  static void DescribeFields(Fields<LineRenderer>& fields);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // SetPositionCount: new points start at the origin.
  void SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(count > 0 ? count : 0)); }
  // GetPosition, SetPosition: an index outside the points reads the origin and writes nothing.
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
  }
  void SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
  }
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
  }

 protected:
  // localBounds: the box around the points (in the object's space even for world points, whose
  // box is then taken back through the inverse of its pose).
  Bounds localBounds() const override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace engine
