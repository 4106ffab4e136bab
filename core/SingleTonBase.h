// SingleTonBase<T>: a generic singleton component on an object named after T's type, made on
// first use; a T placed in a scene by hand adopts the role when it wakes.
//
// A T that overrides Awake calls SingleTonBase<T>::Awake() first.
//
// Example:
//   class Radar : public SingleTonBase<Radar> {};
//   Radar* radar = Radar::Instance();   // object "Radar", survives scene loads
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

template <class T>
class SingleTonBase : public engine::ComponentOf<T> {
 public:
  static T* Instance() {
    engine::Ref<T>& instance = _instance();
    if (!instance) {
      engine::GameObject* object = engine::GameObject::Create(TypeName());
      instance = object->template AddComponent<T>();
      engine::Object::DontDestroyOnLoad(object);
    }
    return instance.Get();
  }

  void Awake() override {
    if (T* own = this->template GetComponent<T>()) {
      _instance() = own;
      engine::Object::DontDestroyOnLoad(this->gameObject());
    }
  }

 private:
  // TypeName: T's unqualified class name.
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : typeid(T).name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
  }

  // _instance: a function, since a Ref<T> member would need T complete before T is declared.
  static engine::Ref<T>& _instance() {
    static engine::Ref<T> instance;
    return instance;
  }
};
