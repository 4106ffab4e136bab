/*
 * Computes the box around a line's points in the object's own space and names the line's fields
 * for templates.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/templates/Fields.h"

namespace engine {

Bounds LineRenderer::localBounds() const {
  // Without points there is no first one to start from, so the default box is returned.
  if (positions_.empty()) return Bounds{};
  auto local = [&](Vector3 p) { return useWorldSpace_ ? transform()->InverseTransformPoint(p) : p; };
  // Starting at the first point keeps the origin out: x values 3 and 5 give 3 to 5, not 0 to 5.
  Bounds box{local(positions_.front()), local(positions_.front())};
  for (const Vector3& position : positions_) {
    const Vector3 p = local(position);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
  }
  return box;
}

void LineRenderer::DescribeFields(Fields<LineRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("positions", &LineRenderer::positions_)
      .Add("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Add("startWidth", &LineRenderer::startWidth_)
      .Add("endWidth", &LineRenderer::endWidth_);
}

}  // namespace engine
