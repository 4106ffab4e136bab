/*
 * Trembles road pieces near the heroine, raises rows of blocks after a message and places scenery
 * ahead of her. Pieces are found by fixed child positions, and a missing child skips its step. The
 * creators set existStart at contact and supply Expire for the life they inherit from SceneryLife.
 */
#include "level/moving/MovingRoadPieces.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "level/triggers/TriggerContact.h"
#include "player/Player.h"

namespace {

// Added to world z, whichever way the creator is turned.
constexpr float kAhead = 20.0f;

// A null parent gives null, so lookups can be nested without a test at each level, as
// DominoRoad::Awake does.
engine::Transform* Child(engine::Transform* parent, int index) {
  return parent != nullptr && parent->childCount() > index ? parent->GetChild(index) : nullptr;
}

// MakeScenery: a new object of the resource template `name` at `position`, or null (logged).
engine::GameObject* MakeScenery(std::string_view name, engine::Vector3 position, const engine::Component& maker) {
  engine::LoadResult<const engine::ObjectTemplate> stored = engine::Resources::LoadTemplate(name);
  if (!stored) {
    engine::Log::Warning(maker.name() + ": no template " + std::string(name) + "; no scenery is made", &maker);
    return nullptr;
  }
  return stored->Instantiate(position, engine::Quaternion::identity());
}

// Acts on the object above the creator; without a parent it destroys nothing.
void DestroyParent(const engine::Component& creator) {
  if (engine::Transform* parent = creator.transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

}  // namespace

// ---- trembling pieces ----------------------------------------------------------------------

void TremblingRoad::Awake() {
  if (engine::Transform* third = Child(transform(), 2)) effect = third->gameObject();
}

void TremblingRoad::Update() {
  const Player* heroine = Player::sharedPlayer();
  engine::Transform* body = Child(transform(), 1);
  if (heroine == nullptr || effectStarted || body == nullptr) return;
  // A distance of exactly effectDistance already starts the effect.
  if (engine::Vector3::Distance(body->position(), heroine->transform()->position()) > effectDistance) return;
  if (engine::Transform* piece = Child(body, 0)) {
    // 60 half-swings of 0.08 s last 4.8 s, longer than the effect shows. The even count makes the
    // Yoyo loop end where the piece began.
    engine::TransformTweens::LocalMove(piece, TrembleTarget(), 0.08f).SetEase(engine::Ease::Linear).SetLoops(60, engine::LoopType::Yoyo);
  }
  // Set even when there is no piece to tremble, so the effect and its routine start only once.
  effectStarted = true;
  if (effect) effect->SetActive(true);
  StartRoutine(HideEffectLater());
}

engine::Routine TremblingRoad::HideEffectLater() {
  co_await engine::WaitForSeconds(EffectSeconds());
  // Tested again because the effect may have been destroyed during the wait.
  if (effect) effect->SetActive(false);
}

// ---- rising blocks -------------------------------------------------------------------------

void DominoRoad::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(DominoRoad, ShowDomino)); }

void DominoRoad::Awake() { road = Child(Child(Child(transform(), 1), 0), 0); }

void DominoRoad::Update() {
  if (duration < 0.0f || !road) return;
  const int blocks = road->childCount();
  duration += Player::dt;
  // Four blocks with the default times end at 0.3 + 4 * 0.15 = 0.9 s, while the last block is due
  // at full height at 0.75 s. The spare timeOffset gives a shorter frame step the chance to write
  // that height before the rise stops.
  if (duration >= totalTime + timeOffset * static_cast<float>(blocks)) {
    duration = -1.0f;
    return;
  }
  for (int i = 0; i < blocks; ++i) {
    // At 0.3 s with the defaults, block 1 has b = (0.3 - 0.15) / 0.3 = 0.5 and stands at y = 5,
    // while block 3 is still negative and is left alone. totalTime is a divisor and must be above
    // zero.
    const float b = std::min(1.0f, (duration - timeOffset * static_cast<float>(i)) / totalTime);
    if (b >= 0.0f) road->GetChild(i)->SetLocalPosition({0.0f, b * targetY, 0.0f});
  }
}

// ---- scenery ---------------------------------------------------------------------------------

void LandscapeCreator::OnHeroineEnter(Player& /*heroine*/) {
  existStart = true;
  const engine::Vector3 at = transform()->position();
  // The reference changes only when something was made, so a missing template leaves the earlier
  // one for Expire.
  if (engine::GameObject* made = MakeScenery("Landscape", {at.x, -1.0f, at.z + kAhead}, *this)) landscape = made;
}

void LandscapeCreator::Expire() {
  if (landscape) engine::Object::Destroy(landscape.Get());
}

void WaterCreator::OnOtherEnter(engine::Collider* other) {
  if (!TriggerContact::IsNamed(other, TriggerContact::kHeroineCarrier)) return;
  existStart = true;
  const engine::Vector3 at = transform()->position();
  // From 5, the first contact makes water and sets 0, contacts two to six count up to 5, and the
  // seventh makes it again. The count restarts even if the template is missing.
  if (index == 5) {
    if (engine::GameObject* made = MakeScenery("Water", {}, *this)) water = made;
    index = 0;
  } else {
    index += 1;
  }
  // Runs on each carrier contact, so water made earlier by this creator is moved along, not only
  // new water.
  if (water) water->transform()->SetPosition({at.x, 9.5f, at.z + kAhead});
}

void WaterCreator::Expire() { DestroyParent(*this); }

void SeaRoadCreator::OnOtherEnter(engine::Collider* other) {
  if (!TriggerContact::IsNamed(other, TriggerContact::kHeroineCarrier)) return;
  existStart = true;
  const engine::Vector3 at = transform()->position();
  if (engine::GameObject* made = MakeScenery("SeaRoad_S", {at.x, -1.0f, at.z + kAhead}, *this)) seaRoad = made;
}

void SeaRoadCreator::Expire() { DestroyParent(*this); }

void RoadFallDown::DescribeFields(engine::Fields<RoadFallDown>& fields) { fields.Add("effectDistance", &RoadFallDown::effectDistance); }

void RoadShakeDown::DescribeFields(engine::Fields<RoadShakeDown>& fields) { fields.Add("effectDistance", &RoadShakeDown::effectDistance); }

void DominoRoad::DescribeFields(engine::Fields<DominoRoad>& fields) {
  fields.Add("totalTime", &DominoRoad::totalTime).Add("timeOffset", &DominoRoad::timeOffset).Add("targetY", &DominoRoad::targetY);
}

// A template can shift the first making: from 3, the third contact makes the water. A start above
// 5 only counts away from the match.
void WaterCreator::DescribeFields(engine::Fields<WaterCreator>& fields) { fields.Add("index", &WaterCreator::index); }

void Zroad::DescribeFields(engine::Fields<Zroad>& fields) { fields.Add("aWaypoint", &Zroad::aWaypoint); }
