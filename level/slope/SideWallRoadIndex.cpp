/*
 * Works out a wall's lane and the lanes it spans afresh on every query, so a value stored through
 * a setter lasts at most until the next matching getter. The lane is read from local x, the span
 * from world x.
 */
#include "level/slope/SideWallRoadIndex.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"

int SideWallRoadIndex::CurrrentRoadIndex() {
  ResetDatas();
  return realIndex;
}

std::array<int, 2> SideWallRoadIndex::lrBound() {
  ResetBound();
  return _lrbound;
}

void SideWallRoadIndex::ResetBound() {
  const auto* box = GetComponent<engine::BoxCollider>();
  const float size = box != nullptr ? box->size().x : 0.0f;
  const float x = transform()->position().x;
  _lrbound[0] = GetBound(x + size);
  _lrbound[1] = GetBound(x - size);
}

int SideWallRoadIndex::GetBound(float x) {
  // Fever-world x is shifted first: 4003 becomes 3, which is lane 1.
  if (x > 3000.0f) x -= 4000.0f;
  if (x > 10.5f) return 4;
  if (x > 7.5f) return 3;
  if (x > 4.5f) return 2;
  if (x > 1.5f) return 1;
  if (x > -1.5f) return 0;
  if (x > -4.5f) return -1;
  if (x > -7.5f) return -2;
  if (x > -10.5f) return -3;
  return -4;
}

void SideWallRoadIndex::DescribeFields(engine::Fields<SideWallRoadIndex>& fields) { fields.Inherit<PathAwareObject>(); }
