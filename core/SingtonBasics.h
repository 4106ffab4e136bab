// SingtonBasics<T>: a generic singleton component: one T on a persistent object found or made
// by name, shared under a per-type lock so that concurrent first requests make one instance.
//
// T derives from SingtonBasics<T> (or BasicManager<T>). The object is looked up by NM_Gobj
// ("SingtonBasics" until InitInstance names it); an object of that name without a T gets one.
// The lock is recursive, so a T whose Awake asks for its own instance does not deadlock.
//
// Example:
//   class PlatformLogin : public SingtonBasics<PlatformLogin> { ... };
//   PlatformLogin* login = PlatformLogin::InitInstance("PlatformLogin");   // names the object
//   PlatformLogin* same = PlatformLogin::shareInstance();
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

template <class T>
class SingtonBasics : public engine::ComponentOf<T> {
 public:
  static T* shareInstance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    engine::Ref<T>& shared = _shareT();
    if (shared) return shared.Get();
    engine::GameObject* object = engine::GameObject::Find(NM_Gobj);
    if (object == nullptr) {
      object = engine::GameObject::Create(NM_Gobj);
      shared = object->template AddComponent<T>();
    } else {
      T* found = object->template GetComponent<T>();
      shared = found != nullptr ? found : object->template AddComponent<T>();
    }
    engine::Object::DontDestroyOnLoad(object);
    return shared.Get();
  }
  static T* sharedInstance() { return shareInstance(); }

  // InitInstance: a non-empty name becomes the object's name (renaming one made earlier).
  static T* InitInstance(std::string_view gobjName) {
    if (!gobjName.empty()) NM_Gobj = std::string(gobjName);
    T* instance = shareInstance();
    if (!gobjName.empty() && instance->gameObject()->name() != gobjName) {
      instance->gameObject()->SetName(std::string(gobjName));
    }
    _initInstace = true;
    return instance;
  }
  static T* InitInstance() { return InitInstance(std::string_view()); }

 protected:
  static inline std::recursive_mutex _lock;
  static inline std::string NM_Gobj = "SingtonBasics";
  // _shareT: a function, since a Ref<T> member would need T complete before T is declared.
  static engine::Ref<T>& _shareT() {
    static engine::Ref<T> instance;
    return instance;
  }
  static inline bool _initInstace = false;
};
