// Shader: a drawing program known by name, with the material properties it declares, whether
// the device supports it, and the render queue its materials draw in by default.
//
// The drawing programs themselves belong to the backend; here a shader is what the game can ask
// about. `Find` gives the shader of a name, made on first request when content did not define
// it (declaring no properties, supported, queue 2000), so that materials can always be made.
// Content and tests declare shaders with `Define`.
//
// Example:
//   engine::Shader::Define("Zorv/Rim", {"_Color", "_MainTex", "_RimColor", "_RimMin"});
//   auto material = std::make_shared<engine::Material>(engine::Shader::Find("Zorv/Rim"));
//   if (material->HasProperty("_RimColor")) material->SetColor("_RimColor", rim);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader {
 public:
  static constexpr int kGeometryQueue = 2000;

  Shader(std::string name, std::vector<std::string> properties, bool supported = true, int renderQueue = kGeometryQueue);

  const std::string& name() const { return name_; }
  bool isSupported() const { return supported_; }
  int renderQueue() const { return renderQueue_; }
  const std::vector<std::string>& properties() const { return properties_; }
  bool HasProperty(std::string_view property) const;

  // Find: the shader of that name (see above); null for an empty name (logged).
  static std::shared_ptr<const Shader> Find(std::string_view name);
  // Define: declares (or redeclares) the shader of that name; materials made earlier keep theirs.
  static std::shared_ptr<const Shader> Define(std::string name, std::vector<std::string> properties, bool supported = true,
                                              int renderQueue = kGeometryQueue);
  // PropertyToID: the number a property name stands for in by-number lookups.
  static int PropertyToID(std::string_view property);

 private:
  std::string name_;
  std::vector<std::string> properties_;
  bool supported_ = true;
  int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
