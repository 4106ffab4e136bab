#include "server/ZorvServerTimeServiceImpl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

ZorvServerTimeServiceImpl* ZorvServerTimeServiceImpl::SharedZorvServerTimeService() {
  static engine::Ref<ZorvServerTimeServiceImpl> instance;
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("Default ZorvServerTimeService");
    engine::Object::DontDestroyOnLoad(object);
    instance = object->AddComponent<ZorvServerTimeServiceImpl>();
  }
  return instance.Get();
}

engine::DateTime ZorvServerTimeServiceImpl::GetCurSvDateTime() {
  ServerNowTime = engine::DateTime::Now();
  return ServerNowTime;
}
