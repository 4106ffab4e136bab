/*
 * Turns a pattern's marker children into road fractions and heights, then blends those heights for
 * a mover. ResetData has to run after the pattern is placed, since it finds the recorder and fills
 * both lists; the height queries read what it left. Fractions are relative to the born road, so a
 * mover's own fraction is first shifted into that frame.
 */
#include "level/SpecialRoadPath.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

// SegmentLength: the distance between a road's waypoints 1 and 2; 0 when it has fewer than three.
float SegmentLength(Path* road) {
  // Three waypoints at least also means that callers dividing by the waypoint count less one
  // divide by 2 or more.
  if (road == nullptr || road->GetPathLength() < 3) return 0.0f;
  return engine::Vector3::Distance(road->GetPathElement(1), road->GetPathElement(2));
}

bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void SpecialRoadPath::Awake() {
  const auto markers = static_cast<std::size_t>(transform()->childCount());
  pathVerticeLists.reserve(markers);
  childPathZproportion.reserve(markers);
}

void SpecialRoadPath::Start() { gameObject()->SetLayer(kLayer); }

Path* SpecialRoadPath::BornPath() const { return specialRoadYRecorder ? specialRoadYRecorder->getBornPath() : nullptr; }

float SpecialRoadPath::GetSpecialLocalY() const { return specialRoadYRecorder ? specialRoadYRecorder->GetLocalY() : 0.0f; }

// With no markers this is the pattern's height alone; back() on an empty vector would be
// undefined.
float SpecialRoadPath::GetLastPointY() const {
  return (pathVerticeLists.empty() ? 0.0f : pathVerticeLists.back().y) + GetSpecialLocalY();
}

void SpecialRoadPath::Warn(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  engine::Log::Warning("SpecialRoadPath " + name() + ": " + why + "; the ground is flat here", this);
}

void SpecialRoadPath::ResetData() {
  // Allows one new warning for this placement, as a pooled pattern may be placed many times.
  warned_ = false;
  specialRoadYRecorder = GetComponentInParent<SpecialRoadYRecorder>(true);
  // clear() keeps the capacity reserved in Awake. The points are filled before the recorder check,
  // so GetLastPointY has its marker even when no fraction can be worked out.
  pathVerticeLists.clear();
  for (const engine::Transform* child : transform()->children()) pathVerticeLists.push_back(child->localPosition());
  childPathZproportion.clear();
  // Leaving here keeps childPathZproportion empty, which GetYHeigthOffset answers with the flat
  // height.
  if (!specialRoadYRecorder || BornPath() == nullptr) {
    engine::Log::Warning("SpecialRoadPath " + name() + " has no recorder with a born road above it; no marker is placed", this);
    return;
  }
  nowSpecialRoadZproportion = specialRoadYRecorder->getBornZProportion();
  const engine::Transform* root = transform()->root();
  const std::vector<engine::Transform*>& children = transform()->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float zOffset = root->InverseTransformPoint(children[i]->position()).z;
    const float f = GetZproportionWithIndexOffset(zOffset, nowSpecialRoadZproportion);
    if (f < 0.0f) {
      // The child index is stored because markers beyond 2 are skipped, so a place in this list
      // may differ from the place in pathVerticeLists.
      childPathZproportion.push_back({static_cast<int>(i), GetLastRoadZproportion(zOffset, nowSpecialRoadZproportion)});
    } else if (f <= 2.0f) {
      childPathZproportion.push_back({static_cast<int>(i), f});
    }
  }
}

// Counts whole segments from the waypoint at or before the pivot. With 11 waypoints, segments of
// 10, pivot 0.35 and offset 25, the pivot waypoint is 3 and the offset adds 2, giving 5 / 10 =
// 0.5.
float SpecialRoadPath::GetZproportionWithIndexOffset(float zOffset, float poivtZproportion) const {
  Path* born = BornPath();
  const float d = SegmentLength(born);
  if (d <= 0.0f) return poivtZproportion;
  const int n = born->GetPathLength();
  const float a = std::floor(static_cast<float>(n - 1) * poivtZproportion);
  return (a + std::trunc(zOffset / d)) / static_cast<float>(n - 1);
}

// Same idea, but divided by the previous road's segments and waypoints. Pivot waypoint 1, offset
// -25, segments of 10 and 11 waypoints on both roads: (10 - 25) / 10 cuts to -1, giving -0.1.
float SpecialRoadPath::GetLastRoadZproportion(float zOffset, float poivtZproportion) const {
  Path* born = BornPath();
  Path* before = GetLatPath(born);
  if (before == nullptr) before = born;
  const float dB = SegmentLength(born);
  const float dL = SegmentLength(before);
  if (dB <= 0.0f || dL <= 0.0f) return poivtZproportion;
  const float a = std::floor(static_cast<float>(born->GetPathLength() - 1) * poivtZproportion);
  return std::trunc((dB * a + zOffset) / dL) / static_cast<float>(before->GetPathLength() - 1);
}

Path* SpecialRoadPath::GetLatPath(Path* bornPath) {
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr) return nullptr;
  // Born on the heroine's current road: no earlier one is held, and GetLastRoadZproportion then
  // measures with the born road itself.
  if (bornPath == follower->pathScript()) return nullptr;
  if (bornPath == follower->nextPathScript()) return follower->pathScript();
  if (bornPath == follower->pathAhead.Get()) return follower->nextPathScript();
  return follower->pathScript();
}

// Shifts by one whole road, judged by world z. At 0.2 on the road behind the born one the result
// is -0.8; on the road after it, 1.2.
float SpecialRoadPath::GetCalculatZproportion(float nowZProportion, const RoadFollower* follower) const {
  Path* born = BornPath();
  const Path* road = follower != nullptr ? follower->pathScript() : nullptr;
  if (road == nullptr || born == nullptr || road == born) return nowZProportion;
  const float bornZ = born->transform()->position().z;
  const float roadZ = road->transform()->position().z;
  if (bornZ > roadZ) return nowZProportion - 1.0f;
  if (bornZ < roadZ) return nowZProportion + 1.0f;
  return nowZProportion;
}

float SpecialRoadPath::GetYHeigthOffset(RoadFollower* follower, float hitPostion) {
  const float localY = GetSpecialLocalY();
  if (childPathZproportion.empty() || pathVerticeLists.empty()) {
    Warn("no marker point lies on its roads");
    return localY;
  }
  float result = localY;
  const float z = GetCalculatZproportion(follower != nullptr ? follower->getCurrentProportion() : 0.0f, follower);
  // Finds the first marker at or past the mover, which expects fractions that rise in child order.
  // Before the first marker, or past the last, k is 0 and there is no pair to blend.
  std::size_t k = 0;
  while (k < childPathZproportion.size() && childPathZproportion[k].zProportion < z) ++k;
  if (k == childPathZproportion.size()) k = 0;
  const engine::Vector3 q = pathVerticeLists[static_cast<std::size_t>(childPathZproportion[k].index)];
  const engine::Vector3 pm = k > 0 ? pathVerticeLists[static_cast<std::size_t>(childPathZproportion[k - 1].index)] : engine::Vector3{};
  if (!IsZero(pm) && !IsZero(q)) {
    const float span = childPathZproportion[k].zProportion - childPathZproportion[k - 1].zProportion;
    if (span == 0.0f) {
      Warn("two marker points share one road fraction");
    } else {
      // The previous fraction is below z and this one is not, so t is above 0 and at most 1.
      // Fractions 0.2 and 0.4 with heights 1 and 3 give 2 at z = 0.3.
      const float t = (z - childPathZproportion[k - 1].zProportion) / span;
      result += pm.y + (q.y - pm.y) * t;
    }
  }
  if (result != localY) return result;
  if (hitPostion == -1.0f) {
    result += isSlowpDown ? pathVerticeLists.back().y : (pathVerticeLists.front().y + pathVerticeLists.back().y) / 2.0f;
  } else {
    for (const engine::Vector3& point : pathVerticeLists) {
      if (point.z >= hitPostion) result += point.y;
    }
  }
  return result;
}

void SpecialRoadPath::DescribeFields(engine::Fields<SpecialRoadPath>& fields) {
  // Only the three flags are described as fields; the lists and the recorder are worked out by
  // ResetData.
  fields.Add("isInSideInOtherTrigger", &SpecialRoadPath::isInSideInOtherTrigger)
      .Add("isSlowpDown", &SpecialRoadPath::isSlowpDown)
      .Add("isSlowpUp", &SpecialRoadPath::isSlowpUp);
}
