// The base of everything that lives in a scene: a name, an instance id and a handle slot.
//
// Game objects and their components derive from `Object`. The scene owns them; other code keeps
// an `engine::Ref<T>` (Ref.h), which tests false once the object is gone. `Destroy` marks an
// object and the loop frees it at the end of the frame; `DestroyImmediate` frees it at once.
//
// Example:
//   engine::GameObject* coin = engine::Object::Instantiate(coinTemplate, parent);
//   engine::Ref<engine::GameObject> keep = coin;
//   engine::Object::Destroy(coin, 2.0f);          // 2 scaled seconds from now
//   if (keep) keep->SetActive(false);             // still alive until then
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Object {
 public:
  Object();
  explicit Object(std::string name);
  // A copy takes the name only: it gets its own instance id and handle slot.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // name: a component shares its game object's name, so renaming either renames both.
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // GetInstanceID: unique among the objects made since the last world reset, never reused.
  int GetInstanceID() const { return instanceId_; }
  // GetTypeName: the run-time class name without its namespace ("GameObject", "Player").
  std::string GetTypeName() const;

  // Destroy: frees `object` (a game object with its children, or one component) at the end of
  // the frame, or once `delaySeconds` of scaled time have passed. Null is ignored; a transform
  // cannot be destroyed on its own (logged). Outside a frame the next frame's end frees it.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  // DestroyImmediate: OnDisable and OnDestroy run and the object is freed before returning.
  static void DestroyImmediate(Object* object);
  // DontDestroyOnLoad: the root of `object`'s tree survives scene loads from now on.
  static void DontDestroyOnLoad(Object* object);

  // Instantiate: a deep copy of the original's tree (names, order, active flags, layers, tags,
  // local poses, component field values) in the active scene, or under `parent` keeping the
  // original's local pose. The copy's life cycle starts once the whole tree is built.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);
  // Instantiate a component: copies the component's whole object tree, returns the copy's
  // matching component.
  template <class T>
  static T* Instantiate(const T* original, Transform* parent = nullptr);

  // FindObjectOfType, FindObjectsOfType: components of type T in every loaded scene, in object
  // creation order and component order; inactive objects only when asked.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // handleSlot, handleGeneration: what a Ref records (see Ref.h).
  std::uint32_t handleSlot() const { return slot_; }
  std::uint32_t handleGeneration() const;

 private:
  static Object* CloneAndFind(const Object* original, Transform* parent, const Vector3* position = nullptr,
                              const Quaternion* rotation = nullptr);
  void AcquireSlot();

  std::string name_;
  int instanceId_ = 0;
  std::uint32_t slot_ = 0;
};

}  // namespace engine
