/*
 * Creates the shared pool on first use and returns the same component while its reference still
 * yields one; otherwise it builds another on a new object.
 */
#include "rewards/reveal/OpenChestPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

OpenChestPool* OpenChestPool::sharedOpenChest() {
  static engine::Ref<OpenChestPool> openChestPool;
  if (OpenChestPool* alive = openChestPool.Get()) return alive;
  engine::GameObject* openChestGameObj = engine::GameObject::Create(std::string(kObjectName));
  engine::Object::DontDestroyOnLoad(openChestGameObj);
  openChestPool = openChestGameObj->AddComponent<OpenChestPool>();
  return openChestPool.Get();
}
