// SkinnedMeshRenderer: draws a mesh bent by a skeleton: the mesh, the bone transforms in the
// order of the mesh's bind poses, and the root bone its bounds follow.
//
// Bones are handles (they test false once a bone is gone). A copy made by Instantiate points at
// the copied bones when the bones were part of the copied tree.
//
// Example:
//   auto* skin = node->AddComponent<engine::SkinnedMeshRenderer>();
//   skin->SetSharedMesh(merged);
//   skin->SetBones(bones);
//   skin->SetRootBone(skeleton->GetChild(1));
//   skin->SetUpdateWhenOffscreen(true);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {
 public:
  ZORV_COMPONENT(SkinnedMeshRenderer);
  static void DescribeFields(Fields<SkinnedMeshRenderer>& fields);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // SetMeshName: the mesh resource `resourceName` (the template field "mesh").
  void SetMeshName(std::string resourceName);
  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
  Transform* rootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }
  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

  void RemapReferences(const CloneMap& map) override {
    for (Ref<Transform>& bone : bones_) bone = map.Remap(bone);
    rootBone_ = map.Remap(rootBone_);
  }

 protected:
  Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds{}; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  bool updateWhenOffscreen_ = false;
};

}  // namespace engine
