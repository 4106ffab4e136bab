/*
 * Keeps a process-wide table from behaviour names to factories, filled by Register and read by
 * Create, which builds a new instance per call.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <unordered_map>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Built on first use, because classes register during static initialisation, when a
// namespace-level map in this file might not be constructed yet.
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
  static std::unordered_map<std::string, StateMachineBehaviour::Factory> factories;
  return factories;
}

}  // namespace

bool StateMachineBehaviour::Register(std::string name, Factory factory) {
  if (!factory) return false;
  auto [at, added] = Factories().try_emplace(std::move(name), std::move(factory));
  if (!added) Log::Error("StateMachineBehaviour \"" + at->first + "\" is registered twice; the first stays");
  return added;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
  auto found = Factories().find(std::string(name));
  return found == Factories().end() ? nullptr : found->second();
}

bool StateMachineBehaviour::IsRegistered(std::string_view name) {
  return Factories().contains(std::string(name));
}

}  // namespace engine
