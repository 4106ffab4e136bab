/*
 * Creates the strategy component on first request and posts the click effect as a notification, so
 * this code needs no link to whatever draws it.
 */
#include "ui/controls/MyButtonStrategyService.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

MyButtonStrategyService* MyButtonStrategyService::SharedButtonStrategyService() {
  static engine::Ref<MyButtonStrategyService> shared;
  // The Ref reads as null once its object is destroyed, so a later call builds a new service and
  // does not return a dangling pointer.
  if (MyButtonStrategyService* alive = shared.Get()) return alive;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(object);
  shared = object->AddComponent<MyButtonStrategyService>();
  return shared.Get();
}

void MyButtonStrategyService::ShowClicleEffect(engine::Vector3 screenPosition) {
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT,
                                                        NotificationData{{POSITION_KEY, screenPosition}});
}
