/*
 * Readies a special road's ground when its pattern is placed or its road piece starts, then passes
 * that ground to movers as they touch its volume. The recorder refreshes its list of roads and
 * resets each one; the trigger sorts contacts into the heroine, monsters that do not fly and
 * everything else, and reports entry and exit to the mover concerned.
 */
#include "level/special/SpecialRoadYRecorder.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/decor/DecorativeObjects.h"
#include "level/road/Path.h"
#include "level/triggers/LevelNeighbours.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/Monster.h"
#include "player/Player.h"

void SpecialRoadYRecorder::Awake() { gameObject()->GetComponentsInChildren(roads_, true); }

void SpecialRoadYRecorder::Start() {
  if (!bornOnOwnRoad) return;
  // The road's path is its root's first child; the ground lies along the whole piece, so the
  // fractions of its markers do not change where the piece is laid.
  engine::Transform* root = transform()->root();
  Path* road = root->childCount() > 0 ? root->GetChild(0)->gameObject()->GetComponent<Path>() : nullptr;
  if (road == nullptr) {
    engine::Log::Warning("SpecialRoadYRecorder " + name() + ": the road ground lies on no road with a path", this);
    return;
  }
  setBornPosition(road, 0.0f, engine::Vector3::zero());
}

void SpecialRoadYRecorder::ResetDatas() {
  // Collected again without the flag Awake passes for inactive objects, so roads that are switched
  // off at this placement are not reset.
  gameObject()->GetComponentsInChildren(roads_);
  for (SpecialRoadPath* road : roads_) road->ResetData();
  LevelNeighbours& neighbours = LevelNeighbours::Shared();
  neighbours.ShowFeverMesh(gameObject());
  // The name must match exactly, and it is the world z at this placement that gets recorded.
  if (gameObject()->name() == "CheckPoint" && !isGuideCheck) neighbours.SetCurrentCheckPoint(transform()->position().z);
  if (auto* animation = GetComponent<MyPlayAnimatorWithTrigger>()) animation->ResetDatas();
}

void SpecialRoadTrigger::Contact(engine::Collider* other, bool entering) {
  // The reference is filled in Start, so a contact before that, or on an object with no special
  // road, does nothing.
  if (!specialRoadPath) return;
  if (TriggerContact::IsHeroineBody(other)) {
    Player* heroine = Player::sharedPlayer();
    if (heroine == nullptr) return;
    if (entering) {
      heroine->GoInToSpecialRoad(specialRoadPath.Get());
    } else {
      heroine->ExitSpecialRoad(specialRoadPath.Get());
    }
    return;
  }
  if (!TriggerContact::IsNamed(other, "RoadFollowerFish")) return;
  // The volume hangs two levels below the monster's root (root, body, RoadFollowerFish), so the
  // component is sought on the grandparent.
  const engine::Transform* parent = other->transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  Monster* monster = grandparent != nullptr ? grandparent->gameObject()->GetComponent<Monster>() : nullptr;
  if (monster == nullptr) return;
  const std::string type = monster->GetTypeName();
  // Flyers are skipped on leaving as well as on entering, so they get no exit without an entry.
  if (type == "FlyMonster" || type == "FerverFlyMonster") return;
  if (entering) {
    monster->GoInToSpecialRoad(specialRoadPath.Get());
  } else {
    monster->ExitSpecialRoad(specialRoadPath.Get());
  }
}

void SpecialRoadYRecorder::DescribeFields(engine::Fields<SpecialRoadYRecorder>& fields) {
  fields.Inherit<PathAwareObject>()
      .Add("isGuideCheck", &SpecialRoadYRecorder::isGuideCheck)
      .Add("bornOnOwnRoad", &SpecialRoadYRecorder::bornOnOwnRoad);
}
