// Renderer: what draws an object: its materials (one per sub-mesh), draw order among
// transparent objects, shadow and probe settings, and its world bounds. MeshRenderer,
// SkinnedMeshRenderer, LineRenderer and the particle renderer derive from it.
//
// Shared materials may be seen by many renderers. `material()` gives this renderer its own copy
// of its first material on first use (named "<name> (Instance)"), and `materials()` copies of
// all, so that changes stay on this renderer; assigning shared materials again ends that. A
// renderer that is switched off (or on an inactive object) draws nothing. Templates name material
// resources in "materials" and may set "sortingOrder".
//
// Example:
//   engine::Renderer* body = model->GetComponentInChildren<engine::Renderer>();
//   body->material()->SetColor("_Color", engine::Color::white());
//   body->SetSortingOrder(5);
//   engine::Bounds box = body->bounds();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/WorldShape.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class ProbeUsage { Off, BlendProbes };

class Renderer : public ComponentOf<Renderer> {
 public:
  static void DescribeFields(Fields<Renderer>& fields);

  Renderer();
  // A copy shares the original's materials; copies the original owned become shared ones.
  Renderer(const Renderer& other);
  ~Renderer() override;

  // sharedMaterial: the first material, or null.
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // material: this renderer's own first material (a copy of the shared one, or a new default
  // material when there is none).
  std::shared_ptr<Material> material();
  // materials: this renderer's own copies of all its materials.
  const std::vector<std::shared_ptr<Material>>& materials();
  // SetMaterial: `material` becomes this renderer's own first material.
  void SetMaterial(std::shared_ptr<Material> material);
  // ownsMaterial: the slot holds this renderer's own copy (made by material(), materials() or
  // SetMaterial) rather than a shared material.
  bool ownsMaterial(std::size_t slot = 0) const { return slot < owned_.size() && owned_[slot]; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  ProbeUsage lightProbeUsage() const { return lightProbeUsage_; }
  void SetLightProbeUsage(ProbeUsage usage) { lightProbeUsage_ = usage; }
  ProbeUsage reflectionProbeUsage() const { return reflectionProbeUsage_; }
  void SetReflectionProbeUsage(ProbeUsage usage) { reflectionProbeUsage_ = usage; }

  // isVisible: drawn this frame; every switched-on renderer on an active object is (headless
  // there is no view to leave).
  bool isVisible() const { return isActiveAndEnabled(); }
  // bounds: the world-space box around what it draws.
  Bounds bounds() const;

 protected:
  // localBounds: the box around what it draws in its own space; a point at its origin by default.
  virtual Bounds localBounds() const { return Bounds{}; }

 private:
  void SetMaterialNames(std::vector<std::string> resourceNames);
  void OwnSlot(std::size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: the material is this renderer's own copy
  int sortingOrder_ = 0;
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  ProbeUsage lightProbeUsage_ = ProbeUsage::BlendProbes;
  ProbeUsage reflectionProbeUsage_ = ProbeUsage::BlendProbes;
};

}  // namespace engine
