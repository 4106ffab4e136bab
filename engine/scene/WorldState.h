// Engine-internal: the state behind World, shared by the scene, time, loop and routine code.
// Game code does not include this header.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;
class GameObject;

namespace detail {

// DueStart: a behaviour yet to start, with its place in the attach order.
struct DueStart {
  std::uint64_t attached = 0;
  Ref<Behaviour> behaviour;
};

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
  // The definedCallbacks() of each entry of behaviours, side by side with it.
  std::vector<std::uint8_t> behaviourCallbacks;
  // For FixedUpdate, Update and LateUpdate (FrameCallbackList order): the places in behaviours
  // of those whose class defines it, ascending, so that a pass of the loop visits only those (a
  // run scene has hundreds of behaviours, most defining none or one). Places hold until the
  // lists are compacted, which rebuilds these too.
  std::array<std::vector<std::uint32_t>, 3> frameCallbackPlaces;
  bool behavioursHaveGaps = false;
  // behavioursAttached: counts every behaviour attached to any object, so that a summary kept of
  // one object's behaviours knows when it may be out of date.
  std::uint64_t behavioursAttached = 0;
  // dueStarts: the behaviours yet to start that became active and enabled, a heap with the
  // earliest attached on top, so that they start in the order they were attached. Only these are
  // looked at: the many a pool keeps asleep, never started, cost a pass nothing.
  // startsDueAgain: those that became startable during a pass after their place in it had gone,
  // held for the next pass.
  std::vector<DueStart> dueStarts;
  std::vector<DueStart> startsDueAgain;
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

// The lists of frameCallbackPlaces, and the Callbacks bit of each.
enum FrameCallbackList : std::size_t { kFixedUpdateList, kUpdateList, kLateUpdateList };
inline constexpr std::array<std::uint8_t, 3> kFrameCallbackBits = {kFixedUpdateCallback, kUpdateCallback,
                                                                   kLateUpdateCallback};

// AddBehaviour: a behaviour just attached joins the end of the lists.
void AddBehaviour(Behaviour* behaviour);
// NoteStartDue: a behaviour yet to start became active and enabled; the next pass starts it.
void NoteStartDue(Behaviour* behaviour);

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
