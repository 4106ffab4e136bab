// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials.
//
// Example:
//   auto* renderer = road->AddComponent<engine::MeshRenderer>();
//   renderer->SetSharedMaterial(engine::Material::Load("Materials/Road").shared());
#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
 public:
  ZORV_COMPONENT(MeshRenderer);
  static void DescribeFields(Fields<MeshRenderer>& fields);

 protected:
  // localBounds: the filter's mesh bounds; a point without a filter or mesh.
  Bounds localBounds() const override {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter != nullptr && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds{};
  }
};

}  // namespace engine
