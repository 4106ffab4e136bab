// TriggerContact: who touched a level component's trigger volume. The heroine is her body object
// "PlayerNoumenon", which jumps, rolls and climbs with her; her road follower's volume
// "RoadFollowerTrigger" (a child of her carrier "Momo") stays on the road below her, so it meets a
// volume on the road whatever she is doing. A monster is known by its side volume "sideWallTrriger", whose grandparent
// carries the Monster.
//
// Example:
//   void OnTriggerEnter(engine::Collider* other) override {
//     if (TriggerContact::IsHeroineBody(other)) Player::sharedPlayer()->setFreezeLeftRight(true);
//     if (Monster* monster = TriggerContact::MonsterOf(other)) monster->MonsterDie();
//   }
#pragma once

#include <string_view>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class Monster;

class TriggerContact {
 public:
  static constexpr std::string_view kHeroineBody = "PlayerNoumenon";
  static constexpr std::string_view kHeroineCarrier = "Momo";
  static constexpr std::string_view kMonsterSide = "sideWallTrriger";
  static constexpr std::string_view kHeroineRoadFollower = "RoadFollowerTrigger";

  static bool IsHeroineBody(const engine::Collider* other) { return IsNamed(other, kHeroineBody); }
  // IsHeroineOnRoad: the heroine's road follower volume (not a monster's follower of that name).
  static bool IsHeroineOnRoad(const engine::Collider* other);
  static bool IsNamed(const engine::Collider* other, std::string_view name);
  // MonsterOf: the Monster on the grandparent of a monster's side volume; null for any other
  // object (or a side volume without one).
  static Monster* MonsterOf(const engine::Collider* other);
  // MonsterObjectOf: that grandparent object, or null.
  static engine::GameObject* MonsterObjectOf(const engine::Collider* other);
};
