/*
 * Holds a material's own property values as a list of named, typed entries, and builds materials
 * from JSON resources. Setters replace or append an entry; getters read only this list and fall
 * back to a default when the name is missing or holds another type. Loading fails as a whole only
 * when the JSON does not parse, while a single bad property just logs a warning.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ParsedAssetCache.h"
#include "engine/render/Texture2D.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
  // Reads the member because the parameter has already been moved from.
  if (shader_) name_ = shader_->name();
}

int Material::renderQueue() const {
  // A negative queue means the material sets none, so the shader's applies, or the geometry queue
  // without a shader.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : Shader::kGeometryQueue;
}

bool Material::HasProperty(std::string_view property) const {
  // True also for properties only the shader declares, for which the getters here still return
  // their default.
  return Find(property) != nullptr || (shader_ && shader_->HasProperty(property));
}

// An existing entry is replaced together with its type, so setting a float over a vector makes
// later vector reads return the default.
void Material::Set(std::string_view property, Value value) {
  const int id = Shader::PropertyToID(property);
  for (Property& entry : properties_) {
    // Comparing ids first is cheap; the name check keeps entries apart even if two names shared an
    // id.
    if (entry.id == id && entry.name == property) {
      entry.value = std::move(value);
      return;
    }
  }
  properties_.push_back(Property{id, std::string(property), std::move(value)});
}

// The pointer goes into the property list, so it must not be kept across a call that may add a
// property.
const Material::Value* Material::Find(std::string_view property) const {
  const int id = Shader::PropertyToID(property);
  for (const Property& entry : properties_) {
    if (entry.id == id && entry.name == property) return &entry.value;
  }
  return nullptr;
}

Color Material::GetColor(std::string_view property) const {
  const Vector4 v = GetVector(property);
  return Color{v.x, v.y, v.z, v.w};
}

Vector4 Material::GetVector(std::string_view property) const {
  const Value* value = Find(property);
  const Vector4* vector = value != nullptr ? std::get_if<Vector4>(value) : nullptr;
  return vector != nullptr ? *vector : Vector4{};
}

float Material::GetFloat(std::string_view property) const {
  const Value* value = Find(property);
  const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
  return number != nullptr ? *number : 0.0f;
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
  const Value* value = Find(property);
  const Matrix4x4* matrix = value != nullptr ? std::get_if<Matrix4x4>(value) : nullptr;
  return matrix != nullptr ? *matrix : Matrix4x4::zero();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const Value* value = Find(property);
  const auto* texture = value != nullptr ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
  // A texture property that was set to null reads the same as one that was never set.
  return texture != nullptr ? *texture : nullptr;
}

LoadResult<Material> Material::Load(std::string_view resourceName) {
  // One cache serves every call, and the function passed to it builds the material from the
  // resource's text.
  static ParsedAssetCache<Material> materials;
  return materials.Get(resourceName, [&](const TextAsset& text) -> LoadResult<Material> {
    const std::string where = "material \"" + std::string(resourceName) + "\": ";
    JsonParseResult parsed = ParseJsonObject(text.text());
    if (!parsed) return LoadResult<Material>::Fail(where + parsed.error);
    const Json& json = parsed.value;
    auto material = std::make_shared<Material>(Shader::Find(JsonString(json, "shader").value_or("Standard")));
    material->SetName(JsonString(json, "name").value_or(text.name));
    // The fallback of -1 leaves the queue to the shader.
    material->SetRenderQueue(JsonInt32(json, "renderQueue").value_or(-1));
    const Json* properties = JsonMember(json, "properties");
    if (properties == nullptr || !properties->is_object()) return LoadResult<Material>::Ok(std::move(material));
    for (const auto& [name, value] : properties->items()) {
      if (value.is_number()) {
        material->SetFloat(name, value.get<float>());
      } else if (value.is_string()) {
        LoadResult<Texture2D> texture = Texture2D::Load(value.get<std::string>());
        // A texture that fails to load is only reported; the property is still set, so the
        // material has an entry for it.
        if (!texture) Log::Warning(where + "property \"" + name + "\": " + texture.error());
        material->SetTexture(name, texture.shared());
      } else if (value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number(); }) &&
                 (value.size() == 3 || value.size() == 4 || value.size() == 16)) {
        if (value.size() == 16) {
          Matrix4x4 matrix;
          // The 16 numbers fill the matrix four at a time by its first index: number 6 goes to
          // m[1][2], as 6 / 4 = 1 and 6 % 4 = 2.
          for (int i = 0; i < 16; ++i) matrix.m[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = value[static_cast<std::size_t>(i)].get<float>();
          material->SetMatrix(name, matrix);
        } else {
          // Three numbers leave w at 0, which a colour read returns as its fourth component.
          material->SetVector(name, Vector4{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                            value.size() == 4 ? value[3].get<float>() : 0.0f});
        }
      } else {
        // Booleans, objects, nulls and arrays of other lengths, such as two numbers, end up here.
        Log::Warning(where + "property \"" + name + "\" is neither a number, a vector, a matrix nor a texture; left out");
      }
    }
    return LoadResult<Material>::Ok(std::move(material));
  });
}

}  // namespace engine
