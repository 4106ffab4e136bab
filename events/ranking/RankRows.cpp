/*
 * Places, fills and shows ranking rows: with pitch 115 the third row sits at y -230, and a row is
 * filled before it is switched on.
 */
#include "events/ranking/RankRows.h"

void LineUpRankRows(engine::Transform* rows, int pitch) {
  for (int i = 0; i < rows->childCount(); ++i) {
    rows->GetChild(i)->gameObject()->SetActive(true);
    rows->GetChild(i)->SetLocalPosition({0, static_cast<float>(-i * pitch), 0});
  }
}

void FillRankRows(engine::Transform* rows, int count, const std::function<void(int)>& fill) {
  for (int k = 0; k < rows->childCount(); ++k) {
    if (k < count) fill(k);
    rows->GetChild(k)->gameObject()->SetActive(k < count);
  }
}
