// RankRows: the row layout both ranking lists share: the rows lined up one pitch apart and shown,
// filled for a list of `count` entries (rows past a short list hidden), and recycled by the
// page's wrap-content list once the list is longer than its rows.
//
// Example:
//   LineUpRankRows(rows, 115);
//   FillRankRows(rows, n, [&](int k) { Draw(k + 1, list[k], rows->GetChild(k)->gameObject()); });
//   if (n >= rows->childCount()) RecycleRankRows<ZorVRankListWrapContent>(list, 115, n);
#pragma once

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void LineUpRankRows(engine::Transform* rows, int pitch);
void FillRankRows(engine::Transform* rows, int count, const std::function<void(int)>& fill);

template <class Wrap>
void RecycleRankRows(engine::GameObject* list, int pitch, int count) {
  auto* wrap = list->GetComponent<Wrap>();
  if (wrap == nullptr) wrap = list->AddComponent<Wrap>();
  wrap->itemSize = pitch;
  wrap->maxIndex = 0;
  wrap->minIndex = 1 - count;
  wrap->SortBasedOnScrollMovement();
}
