// Tavori::Animation::Animation_EventHandler: frame events for clips of the legacy clip player
// (engine::Animation) on the same object, as the battle-pass banner and level items use them.
// Each play adds a clip event per frame event of every clip unit (calling OnFinish with the
// event's id) and one at the played clip's end (OnClipPlayFinish), which runs `lastFrameInvoke`
// and removes every clip event again, so each play builds them afresh.
//
// Example:
//   auto* events = banner->AddComponent<Tavori::Animation::Animation_EventHandler>();
//   events->AnimationClip_Unit.push_back({clip, {{0, 12, {[] { ShowStamp(); }}}}});
//   events->Play("BannerIn");   // ShowStamp at frame 12
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animation;
class AnimationClip;
class MessageTable;
struct AnimationEvent;
}  // namespace engine

namespace Tavori::Animation {

// EventListeners: the listeners bound to an event (in the scene); run in order.
using EventListeners = std::vector<std::function<void()>>;

struct FrameEvent {
  int ID = 0;
  int callFrame = 0;
  EventListeners onInvoke;
};

struct AnimationClipUnit {
  std::shared_ptr<engine::AnimationClip> clip;
  std::vector<FrameEvent> clipEventUnit;
};

class Animation_EventHandler : public engine::ComponentOf<Animation_EventHandler> {
 public:
  ZORV_COMPONENT(Animation_EventHandler);
  static void Messages(engine::MessageTable& table);

  std::vector<AnimationClipUnit> AnimationClip_Unit;
  EventListeners lastFrameInvoke;
  std::shared_ptr<engine::AnimationEvent> animationEvent_Temp;
  // dic_FrameEvent: the frame events of the current play by id (pointers into AnimationClip_Unit,
  // which must not change while a play runs).
  std::map<int, FrameEvent*> dic_FrameEvent;

  void Awake() override { Init(); }
  void Init();
  // Play: the clip of that name with its frame events; false when the player has no such clip.
  bool Play(std::string_view animationName);
  void AddEvent();
  int GetFreeId() const;
  void OnFinish(int id);
  void OnClipPlayFinish();
  void RemoveAllEvent();
  void RemoveEvent(int id) { dic_FrameEvent.erase(id); }

 private:
  engine::Ref<engine::Animation> _animation;
  // played_: the clip name of the last play; its end event goes with the units' events even when
  // no unit holds the clip, so repeated plays do not stack end events.
  std::string played_;
};

}  // namespace Tavori::Animation
