// MeshFilter: the mesh a MeshRenderer on the same object draws.
//
// The shared mesh may be shown by many objects; `mesh()` gives this filter its own copy on
// first use, so that edits stay here. Templates name a mesh resource in "mesh".
//
// Example:
//   auto* filter = road->AddComponent<engine::MeshFilter>();
//   filter->SetSharedMesh(engine::Mesh::Load("Roads/straight").shared());
//   filter->mesh()->RecalculateNormals();
#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class MeshFilter : public ComponentOf<MeshFilter, Component> {
 public:
  ZORV_COMPONENT(MeshFilter);
  static void DescribeFields(Fields<MeshFilter>& fields);

  MeshFilter() = default;
  // A copy shows the same mesh, shared.
  MeshFilter(const MeshFilter& other) : ComponentOf<MeshFilter, Component>(other), mesh_(other.mesh_) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // mesh: this filter's own mesh (a copy of the shared one, or a new empty mesh).
  const std::shared_ptr<Mesh>& mesh();

 private:
  void SetMeshName(std::string resourceName);

  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
