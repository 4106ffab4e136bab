/*
 * Gives a filter its own mesh copy on demand and sets the mesh from a resource name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!owned_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    // Later calls now return this same copy, until SetSharedMesh clears the flag.
    owned_ = true;
  }
  return mesh_;
}

void MeshFilter::SetMeshName(std::string resourceName) {
  LoadResult<Mesh> loaded = Mesh::Load(resourceName);
  if (!loaded) Log::Error("MeshFilter on \"" + name() + "\": " + loaded.error(), this);
  SetSharedMesh(loaded.shared());
}

void MeshFilter::DescribeFields(Fields<MeshFilter>& fields) { fields.Add("mesh", &MeshFilter::SetMeshName); }

}  // namespace engine
