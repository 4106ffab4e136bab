// Material: a shader and the values of its properties by name (colours, floats, vectors,
// matrices, textures), with the render queue it draws in.
//
// Materials are shared (std::shared_ptr): every renderer that shows the same one sees each
// change, which is why a renderer hands out a copy of its own on request (Renderer::material).
// Colours and vectors are the same kind of value: a colour set can be read as a vector and the
// other way round. `HasProperty` is true for what the shader declares and for what has been set.
// A property read before it is set is zero (clear colour, 0, zero vector, zero matrix, no
// texture). Material resources are JSON:
//   {"name": "Road", "shader": "Zorv/Road", "renderQueue": 2450,
//    "properties": {"_Color": [1, 0.5, 0.5, 1], "_Alpha": 0.5, "_MainTex": "SceneBg/hong"}}
// (a number is a float, 3 or 4 numbers a vector, 16 numbers a matrix by columns, a text the
// resource name of a texture).
//
// Example:
//   auto copy = std::make_shared<engine::Material>(*renderer->sharedMaterial());
//   copy->SetColor("_TintColor", engine::Color(1, 1, 1, alpha));
//   copy->SetTexture("_MainTex", atlas);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/LoadResult.h"

namespace engine {

class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }
  // renderQueue: the material's own queue, or its shader's when it has none (-1).
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  bool HasProperty(std::string_view property) const;

  void SetColor(std::string_view property, Color color) { Set(property, Vector4{color.r, color.g, color.b, color.a}); }
  Color GetColor(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 vector) { Set(property, vector); }
  Vector4 GetVector(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { Set(property, value); }
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetMatrix(std::string_view property, const Matrix4x4& matrix) { Set(property, matrix); }
  Matrix4x4 GetMatrix(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) { Set(property, std::move(texture)); }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;

  // The main colour ("_Color") and main texture ("_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  // CopyPropertiesFromMaterial: takes every property value of `other` (keeps name and shader).
  void CopyPropertiesFromMaterial(const Material& other) { properties_ = other.properties_; }

  // Load: the material resource `resourceName`, shared per name.
  static LoadResult<Material> Load(std::string_view resourceName);

 private:
  using Value = std::variant<float, Vector4, Matrix4x4, std::shared_ptr<Texture>>;
  struct Property {
    int id = 0;
    std::string name;
    Value value;
  };

  void Set(std::string_view property, Value value);
  const Value* Find(std::string_view property) const;

  std::string name_;
  std::shared_ptr<const Shader> shader_;
  int renderQueue_ = -1;
  std::vector<Property> properties_;
};

}  // namespace engine
