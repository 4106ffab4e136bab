/*
 * Keeps one table of shaders by name for the whole process. Find adds a plain entry for an unknown
 * name, and Define replaces whatever the name had.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/scene/Message.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Shader>>& Known() {
  // Built on first call, so shaders can be looked up even during static initialisation.
  static std::unordered_map<std::string, std::shared_ptr<const Shader>> shaders;
  return shaders;
}

}  // namespace

Shader::Shader(std::string name, std::vector<std::string> properties, bool supported, int renderQueue)
    : name_(std::move(name)), properties_(std::move(properties)), supported_(supported), renderQueue_(renderQueue) {}

bool Shader::HasProperty(std::string_view property) const {
  return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  if (name.empty()) {
    Log::Warning("Shader.Find: no shader has an empty name");
    return nullptr;
  }
  auto& known = Known();
  auto found = known.find(std::string(name));
  if (found != known.end()) return found->second;
  auto made = std::make_shared<const Shader>(std::string(name), std::vector<std::string>{});
  // Stored so that the next Find of this name returns the same object.
  known.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<const Shader> Shader::Define(std::string name, std::vector<std::string> properties, bool supported,
                                             int renderQueue) {
  auto made = std::make_shared<const Shader>(name, std::move(properties), supported, renderQueue);
  // Replaces the table entry only; holders of the earlier shader keep it alive through their own
  // pointers.
  Known()[std::move(name)] = made;
  return made;
}

int Shader::PropertyToID(std::string_view property) {
  const std::uint64_t hash = MessageName::Hash(property);
  // Folds both halves of the hash into 32 bits: 0x0000000100000003 gives 3 ^ 1 = 2. The result can
  // be negative.
  return static_cast<int>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

}  // namespace engine
