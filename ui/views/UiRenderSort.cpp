/*
 * Computes one render queue for the renderers below an object and writes it to their shared
 * materials; three smaller components apply a fixed queue or order instead. LateUpdate runs
 * ResetRenderQueue until the frame counter reaches its limit, and doResetRender runs it on
 * request. The renderer list, the last written queue and the counter are dropped together by
 * Forget, so the next pass fetches and writes again.
 */
#include "ui/views/UiRenderSort.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Panel.h"

void UiRenderSort::DescribeFields(engine::Fields<UiRenderSort>& fields) {
  fields.Add("forceRenderQueue", &UiRenderSort::forceRenderQueue)
      .Add("baseSprite", &UiRenderSort::baseSprite)
      .Add("numLateUpdate", &UiRenderSort::numLateUpdate);
}

UiRenderSort* UiRenderSort::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* found = object->GetComponent<UiRenderSort>()) return found;
  return object->AddComponent<UiRenderSort>();
}

engine::Panel* UiRenderSort::curPanel() {
  if (!panel_) panel_ = GetComponentInParent<engine::Panel>();
  return panel_.Get();
}

const std::vector<engine::Ref<engine::Renderer>>& UiRenderSort::renders() {
  if (!rendersFetched_) {
    // A separate flag marks the fetch, so an object without renderers is not searched again on
    // each pass. The search includes inactive children.
    rendersFetched_ = true;
    for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true)) _renders.emplace_back(renderer);
  }
  return _renders;
}

void UiRenderSort::Forget() {
  _renders.clear();
  rendersFetched_ = false;
  _currRenderQueue = 0;
  // Restarting at 0 gives ten passes with the default limit of 10, while a new component starts at
  // -1 and gets eleven.
  currLateUpdate = 0;
  isReset = true;
}

void UiRenderSort::RefreshRenderQueue() { Forget(); }

void UiRenderSort::doResetRender(bool isCan) {
  // True forces a pass; false allows one only while isReset is still set.
  if (!isCan && !isReset) return;
  isReset = false;
  ResetRenderQueue();
}

void UiRenderSort::ResetRenderQueue() {
  if (renders().empty()) return;
  int queue = currRenderQueue;
  const engine::DrawCall* call = baseSprite ? baseSprite->drawCall() : nullptr;
  if (forceRenderQueue > 0) {
    queue = forceRenderQueue;
  } else if (call != nullptr) {
    queue = call->renderQueue;
  } else if (engine::Panel* panel = curPanel()) {
    // A panel that starts at 3000 and has 3 draw calls gives 3003.
    queue = panel->startingRenderQueue() + panel->drawCallCount();
  }
  currRenderQueue = queue;
  // With an unchanged queue the materials are not touched, so a value written to them from
  // elsewhere stays.
  if (queue == _currRenderQueue) return;
  _currRenderQueue = queue;
  for (const auto& kept : _renders) {
    engine::Renderer* renderer = kept.Get();
    if (renderer == nullptr) {
      // Forget empties the list this loop is walking, so the return must follow at once.
      Forget();
      return;
    }
    if (const auto material = renderer->sharedMaterial()) material->SetRenderQueue(queue);
  }
}

void UiRenderSort::LateUpdate() {
  if (numLateUpdate >= 0 && currLateUpdate >= numLateUpdate) return;
  isReset = false;
  ResetRenderQueue();
  ++currLateUpdate;
}

void SetRenderQueue::DescribeFields(engine::Fields<SetRenderQueue>& fields) {
  fields.Add("renderQueue", &SetRenderQueue::renderQueue);
}

void SetRenderQueue::Start() {
  auto* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
  // The copy keeps other users of the shared material at their own queue.
  mMat = std::make_shared<engine::Material>(*renderer->sharedMaterial());
  mMat->SetRenderQueue(renderQueue);
  renderer->SetMaterial(mMat);
}

void SetOtherRenderQueue::DescribeFields(engine::Fields<SetOtherRenderQueue>& fields) {
  fields.Add("renderQueue", &SetOtherRenderQueue::renderQueue);
}

void SetOtherRenderQueue::Start() {
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material()->SetRenderQueue(renderQueue);
}

void SetSortOrder::DescribeFields(engine::Fields<SetSortOrder>& fields) {
  fields.Add("sortOrder", &SetSortOrder::sortOrder);
}

void SetSortOrder::Start() { ren_ = GetComponent<engine::Renderer>(); }

void SetSortOrder::Update() {
  // Writing the order every frame lets a later change of sortOrder take effect.
  if (engine::Renderer* renderer = ren_.Get()) renderer->SetSortingOrder(sortOrder);
}
