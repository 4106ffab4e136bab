// SceneExtension: finds the one component of a type on a named object below a transform.
//
// Inactive objects are searched too. No component of the type, no object of that name, or
// more than one match give null with warnings that say which; with several matches each
// candidate is logged with its object as context, so it can be picked out.
//
// Example:
//   auto* label = SceneExtension::Find<Label>(page->transform(), "Lb_Title");
//   if (label == nullptr) return;   // the warnings say why
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class SceneExtension {
 public:
  template <class T>
  static T* Find(const engine::Transform* transform, std::string_view name) {
    std::vector<T*> all = transform->gameObject()->GetComponentsInChildren<T>(true);
    std::vector<T*> kept;
    for (T* component : all) {
      if (component->gameObject()->name() == name) kept.push_back(component);
    }
    const std::string typeName = TypeName(typeid(T));
    return static_cast<T*>(Pick(all.empty(), std::vector<engine::Component*>(kept.begin(), kept.end()), name, typeName));
  }

 private:
  static std::string TypeName(const std::type_info& type);
  static engine::Component* Pick(bool noneOfType, const std::vector<engine::Component*>& kept, std::string_view name,
                                 const std::string& typeName);
};
