/*
 * Connects template data to the skinned renderer's mesh, bones and settings.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

void SkinnedMeshRenderer::SetMeshName(std::string resourceName) {
  LoadResult<Mesh> loaded = Mesh::Load(resourceName);
  if (!loaded) Log::Error("SkinnedMeshRenderer on \"" + name() + "\": " + loaded.error(), this);
  // Runs after a failed load too, so the previous mesh does not stay in place.
  SetSharedMesh(loaded.shared());
}

void SkinnedMeshRenderer::DescribeFields(Fields<SkinnedMeshRenderer>& fields) {
  // Brings in the "materials" and "sortingOrder" fields that Renderer describes.
  fields.Inherit<Renderer>()
      .Add("mesh", &SkinnedMeshRenderer::SetMeshName)
      .Add("bones", &SkinnedMeshRenderer::bones_)
      .Add("rootBone", &SkinnedMeshRenderer::rootBone_)
      .Add("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen_);
}

}  // namespace engine
