// Engine-internal: the state behind World, shared by the scene, time, loop and routine code.
// Game code does not include this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;
class GameObject;

namespace detail {

struct SceneRecord {
  int handle = 0;
  std::string name;
};

struct DelayedDestroy {
  Ref<Object> target;
  double due = 0.0;
};

struct WorldState {
  // Owning list of every object, in creation order; destroyed objects leave null gaps until the
  // end of the frame compacts the list.
  std::vector<std::unique_ptr<GameObject>> objects;
  bool objectsHaveGaps = false;
  // Every behaviour in creation order: the order of all per-frame callbacks.
  std::vector<Behaviour*> behaviours;
  // The definedCallbacks() of each entry of behaviours, side by side with it, so that a pass of the
  // loop over one callback reads a byte per behaviour that does not define it.
  std::vector<std::uint8_t> behaviourCallbacks;
  bool behavioursHaveGaps = false;
  std::vector<Ref<Behaviour>> pendingStart;
  // startsDue: a behaviour that has not started became active and enabled since the last pass
  // over pendingStart; until one does, no pending behaviour can start (pooled objects wait
  // inactive in it for long).
  bool startsDue = false;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<SceneRecord> scenes;
  int activeScene = 0;
  int persistentScene = 0;
  int nextSceneHandle = 1;
  int nextInstanceId = 1;
  bool inFrame = false;
};

WorldState& State();

// Scene handles.
int AddScene(std::string name);
void RemoveScene(int handle);
const SceneRecord* FindScene(int handle);

// Life-cycle passes the loop runs.
void RunStarts();
void RunDestroys();
void CompactLists();
// DestroyNow: the body of DestroyImmediate.
void DestroyNow(Object* object);
// DestroyScene: frees every object of the scene (with callbacks).
void DestroySceneObjects(int sceneHandle);

// StopRoutinesOf: ends every routine the behaviour owns (its object is going away).
void StopRoutinesOf(Behaviour* owner);

// Resets of the other modules' world state, run by World::Reset.
void ResetTime();
void ResetLoop();
void ResetRoutines();
void ResetSceneManager();

}  // namespace detail
}  // namespace engine
