#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/templates/Fields.h"

namespace engine {

void SkinnedMeshRenderer::DescribeFields(Fields<SkinnedMeshRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("bones", &SkinnedMeshRenderer::bones_)
      .Add("rootBone", &SkinnedMeshRenderer::rootBone_)
      .Add("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen_);
}

}  // namespace engine
