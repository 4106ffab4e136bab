/*
 * Forwards name, tag and message calls to the owning object; without one, reads give an empty
 * string or false and the rest do nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
const std::string& NoName() {
  static const std::string empty;
  return empty;
}
}  // namespace

Component::~Component() {
  // Takes back the counts added on attaching; class_ is null if that never happened. A virtual
  // componentClass() call would no longer reach the derived override here.
  for (const ComponentClass* type = class_; type != nullptr; type = type->base) --type->attached;
}

const std::string& Component::name() const { return gameObject_ != nullptr ? gameObject_->name() : NoName(); }

void Component::SetName(std::string name) {
  if (gameObject_ != nullptr) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const { return gameObject_ != nullptr ? gameObject_->tag() : NoName(); }

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_ != nullptr && gameObject_->CompareTag(tag);
}

void Component::SendMessage(MessageName name, const MessageArg& arg) const {
  if (gameObject_ != nullptr) gameObject_->SendMessage(name, arg);
}

void Component::BroadcastMessage(MessageName name, const MessageArg& arg) const {
  if (gameObject_ != nullptr) gameObject_->BroadcastMessage(name, arg);
}

}  // namespace engine
