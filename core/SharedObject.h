// SharedObject: the accessor shape of the game's shared services: a component on its own named
// scene object that survives scene loads, made on first use and again once it is gone.
//
// Example:
//   static GameDataLocalImpl* SharedGameDataLocal() {
//     static engine::Ref<GameDataLocalImpl> instance;
//     return SharedObject(instance, "Default GameDataLocal");
//   }
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// SharedObject: `instance` when alive; else a new persistent object `objectName` carrying a new
// T, stored in `instance`. `onCreate` runs once on a new instance.
template <class T, class OnCreate>
T* SharedObject(engine::Ref<T>& instance, std::string_view objectName, OnCreate onCreate) {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
    engine::Object::DontDestroyOnLoad(object);
    instance = object->AddComponent<T>();
    onCreate(*instance);
  }
  return instance.Get();
}

template <class T>
T* SharedObject(engine::Ref<T>& instance, std::string_view objectName) {
  return SharedObject(instance, objectName, [](T&) {});
}
