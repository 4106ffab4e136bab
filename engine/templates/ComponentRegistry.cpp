#include "engine/templates/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Built on first use, so that it exists whenever the first class registers.
std::map<std::string, ComponentType, std::less<>>& Types() {
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

}  // namespace

const FieldEntry* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldEntry& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

bool ComponentType::IsA(bool (*accepts)(const Component*)) const {
  // Keyed by type and test: the answer never changes, and a probe is a whole component.
  static std::map<std::pair<const ComponentType*, bool (*)(const Component*)>, bool> answers;
  const auto key = std::make_pair(this, accepts);
  if (const auto known = answers.find(key); known != answers.end()) return known->second;
  const std::unique_ptr<Component> probe = create();
  return answers[key] = accepts(probe.get());
}

bool ComponentRegistry::Register(ComponentType type) {
  auto& types = Types();
  if (const auto taken = types.find(type.name); taken != types.end()) {
    // The folders' registration functions may run more than once (a tool and a test both call
    // them); the same class again is no conflict.
    if (taken->second.cppType != nullptr && type.cppType != nullptr && *taken->second.cppType == *type.cppType) {
      return false;
    }
    Log::Error("templates: a second component class registered as \"" + type.name + "\" is ignored");
    return false;
  }
  std::string name = type.name;
  types.emplace(std::move(name), std::move(type));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto& types = Types();
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  for (const auto& [name, entry] : Types()) {
    if (entry.cppType != nullptr && *entry.cppType == type) return name;
  }
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine
