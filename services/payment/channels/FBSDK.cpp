/*
 * Finds or creates the manager object and its FBSDK component, so repeated calls reuse both, and
 * marks the object to survive scene loads.
 */
#include "services/payment/channels/FBSDK.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/views/ViewBase.h"

FBSDK* FBSDK::shareInstance() {
  engine::GameObject* object = engine::GameObject::Find(ViewBase::kManagerObjectName);
  if (object == nullptr) object = engine::GameObject::Create(std::string(ViewBase::kManagerObjectName));
  FBSDK* sdk = object->GetComponent<FBSDK>();
  if (sdk == nullptr) sdk = object->AddComponent<FBSDK>();
  engine::Object::DontDestroyOnLoad(object);
  return sdk;
}
