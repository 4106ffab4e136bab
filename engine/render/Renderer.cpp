/*
 * Keeps a renderer's material slots and, beside them, one flag per slot telling whether the
 * material there is its own. Reading through material() or materials() first replaces a shared
 * material with a copy, while the shared setters overwrite slots and clear their flags. The two
 * vectors must keep the same length, so whatever grows or replaces one does the same to the other.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

void Renderer::DescribeFields(Fields<Renderer>& fields) {
  fields.Add("materials", &Renderer::SetMaterialNames).Add("sortingOrder", &Renderer::SetSortingOrder);
}

// The flags start out false, so the first material() call on the copy clones the slot again
// instead of changing the original's material.
Renderer::Renderer(const Renderer& other)
    : ComponentOf<Renderer>(other),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      sortingOrder_(other.sortingOrder_),
      shadowCastingMode_(other.shadowCastingMode_),
      receiveShadows_(other.receiveShadows_),
      lightProbeUsage_(other.lightProbeUsage_),
      reflectionProbeUsage_(other.reflectionProbeUsage_) {}

// Only the first slot changes. An empty list gains one, so front() is valid afterwards, which
// SetMaterial relies on.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::OwnSlot(std::size_t slot) {
  if (owned_[slot]) return;
  const std::shared_ptr<Material>& shared = materials_[slot];
  auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>(Shader::Find("Standard"));
  // `shared` refers to the slot itself, so its name must be read before the slot is overwritten
  // below.
  copy->SetName((shared ? shared->name() : std::string("Default-Material")) + " (Instance)");
  materials_[slot] = std::move(copy);
  owned_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    // The null slot gives OwnSlot something to replace with a default material.
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  OwnSlot(0);
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) OwnSlot(slot);
  return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // This must follow SetSharedMaterial, which clears the flag.
  owned_.front() = true;
}

void Renderer::SetMaterialNames(std::vector<std::string> resourceNames) {
  std::vector<std::shared_ptr<Material>> loaded;
  for (const std::string& resource : resourceNames) {
    LoadResult<Material> material = Material::Load(resource);
    if (!material) Log::Error("Renderer on \"" + name() + "\": " + material.error(), this);
    // A failed load still takes up a slot, so later names keep their sub-mesh.
    loaded.push_back(material.shared());
  }
  SetSharedMaterials(std::move(loaded));
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  // Starting from a real corner keeps the world origin out of the box unless the object covers it.
  Bounds world{toWorld.MultiplyPoint3x4(local.min), toWorld.MultiplyPoint3x4(local.min)};
  // Each bit of `corner` picks max or min on one axis: 5 takes max x, min y, max z. All eight are
  // needed under rotation: a square from -1 to 1 turned 45 degrees about z reaches about 1.41, yet
  // its min and max corners alone would give zero width.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{(corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                    (corner & 4) ? local.max.z : local.min.z};
    const Vector3 w = toWorld.MultiplyPoint3x4(p);
    world.min = {std::min(world.min.x, w.x), std::min(world.min.y, w.y), std::min(world.min.z, w.z)};
    world.max = {std::max(world.max.x, w.x), std::max(world.max.y, w.y), std::max(world.max.z, w.z)};
  }
  return world;
}

}  // namespace engine
