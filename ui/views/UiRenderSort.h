// UiRenderSort: puts the 3D renderers (particles, models) below it into the render queue right
// after the widgets of their panel, so an effect shown in a page draws over the widgets it sits
// on. SetRenderQueue, SetOtherRenderQueue, SetSortOrder: fixed queues or sorting orders.
//
// The queue is `forceRenderQueue` when it is above 0; else that of `baseSprite`'s draw call;
// else the panel's starting queue plus its number of draw calls; else the one computed last. It
// is recomputed in the component's first 11 late frames (every frame with a negative
// `numLateUpdate`) and for 10 more after each RefreshRenderQueue, and written to the materials
// only when it changed. A renderer that died meanwhile makes it fetch its renderers again.
//
// Example:
//   UiRenderSort::Get(effect)->RefreshRenderQueue();   // after re-parenting into another panel
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class Material;
class Panel;
class Renderer;
}  // namespace engine

class UiRenderSort : public engine::ComponentOf<UiRenderSort> {
 public:
  ZORV_COMPONENT(UiRenderSort);
  static void DescribeFields(engine::Fields<UiRenderSort>& fields);

  // Get: the sorter on the object, added when missing; null for no object.
  static UiRenderSort* Get(engine::GameObject* object);
  void setIsReset(bool reset) { isReset = reset; }
  void doResetRender(bool isCan);
  void RefreshRenderQueue();
  void ResetRenderQueue();
  engine::Panel* curPanel();
  const std::vector<engine::Ref<engine::Renderer>>& renders();

  int forceRenderQueue = -1;
  engine::Ref<engine::AtlasSprite> baseSprite;
  int currRenderQueue = 0;
  int numLateUpdate = 10;
  int currLateUpdate = -1;
  bool isReset = true;

 protected:
  void LateUpdate() override;

 private:
  void Forget();

  engine::Ref<engine::Panel> panel_;
  int _currRenderQueue = -1;
  std::vector<engine::Ref<engine::Renderer>> _renders;
  bool rendersFetched_ = false;
};

class SetRenderQueue : public engine::ComponentOf<SetRenderQueue> {
 public:
  ZORV_COMPONENT(SetRenderQueue);
  static void DescribeFields(engine::Fields<SetRenderQueue>& fields);
  int renderQueue = 3001;
  // mMat: the renderer's copy of its shared material at renderQueue, made at start.
  std::shared_ptr<engine::Material> mMat;

 protected:
  void Start() override;
  void OnDestroy() override { mMat.reset(); }
};

class SetOtherRenderQueue : public engine::ComponentOf<SetOtherRenderQueue> {
 public:
  ZORV_COMPONENT(SetOtherRenderQueue);
  static void DescribeFields(engine::Fields<SetOtherRenderQueue>& fields);
  int renderQueue = 3001;

 protected:
  void Start() override;
};

class SetSortOrder : public engine::ComponentOf<SetSortOrder> {
 public:
  ZORV_COMPONENT(SetSortOrder);
  static void DescribeFields(engine::Fields<SetSortOrder>& fields);
  int sortOrder = 5;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Renderer> ren_;
};
