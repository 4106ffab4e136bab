/*
 * Offers a row of random buffs at a checkpoint while the special event is on. Enabling the object
 * first hides the row, then draws a list of buffs and hands entry i to child i, so the hiding must
 * come before the hand-out. The amounts scale with the run's score, basic multiplier and
 * difficulty, read through the shared player, and fall back to neutral values when there is no
 * player. Both tables roll on the checkpoint random stream.
 */
#include "run/CheckPointManager.h"

#include <algorithm>
#include <cstdint>

#include "core/RandomStreams.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "pickups/SuijiBuffItem.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// The bound is raised by one so that `to` itself can come up: Whole(10, 14) can give 14.
int Whole(int from, int to) { return engine::Random::Range(RandomStreams::kCheckpoints, from, to + 1); }
float Real(float from, float to) { return engine::Random::Range(RandomStreams::kCheckpoints, from, to); }
// Product: single precision, truncated toward zero.
int Product(float a, float b) { return static_cast<int>(a * b); }

// Null while there is no heroine, so callers test the result before they use it.
InGameDataManager* CheckPointManagerRunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

}  // namespace

void CheckPointManager::Awake() {
  if (Joker) Joker->SetActive(NeedYuren());
}

void CheckPointManager::OnEnable() {
  IniteBuffItem();
  if (NeedYuren()) {
    RefreshToolList();
    GetTools();
  }
}

bool CheckPointManager::NeedYuren() const { return RunNeighbours::Shared().isSpecialEventTime(); }

int CheckPointManager::currentLevel() const {
  const InGameDataManager* run = CheckPointManagerRunState();
  return run != nullptr && run->temporarySavePointDataManager ? run->temporarySavePointDataManager->GetDifficultLevel() : 1;
}

void CheckPointManager::RefreshToolList() {
  curToolList.clear();
  const int pickups = SuijiBuffList ? SuijiBuffList->transform()->childCount() : 0;
  // Good buffs come in five kinds and bad ones in five; both tables together make six.
  const bool goodReachable = GetGoodGailv >= 1;
  // The roll is 1 to 100 and good wins when roll <= GetGoodGailv, so 100 shuts out the bad table
  // and 0 the good one. Calling a shut table reachable would raise the target to six and the loop
  // below would not end.
  const bool badReachable = GetGoodGailv < 100;
  const int reachable = goodReachable && badReachable ? kOfferedKinds : 5;
  const int wanted = std::min(pickups, reachable);
  std::uint32_t kinds = 0;
  while (static_cast<int>(curToolList.size()) < wanted) {
    const SuijiBuffTool tool = Whole(1, 100) <= GetGoodGailv ? GetGoodBuffTool() : GetBadBuffTool();
    // BuffType serves as a bit index, so the enum values must stay below 32. A repeated kind is
    // dropped together with its amount and drawn again.
    const std::uint32_t bit = 1u << static_cast<int>(tool.BuffType);
    if ((kinds & bit) != 0) continue;
    kinds |= bit;
    curToolList.push_back(tool);
  }
}

void CheckPointManager::GetTools() {
  if (!SuijiBuffList) return;
  engine::Transform* list = SuijiBuffList->transform();
  // A pickup without a buff (more pickups than kinds, or no offer drawn) stays hidden.
  const int shown = std::min(list->childCount(), static_cast<int>(curToolList.size()));
  // The pickup may call back after this manager is gone; the Ref is tested then, where a bare
  // pointer would dangle.
  const engine::Ref<CheckPointManager> self(this);
  for (int i = 0; i < shown; ++i) {
    engine::GameObject* pickup = list->GetChild(i)->gameObject();
    if (auto* item = pickup->GetComponent<SuijiBuffItem>()) {
      item->SetToolShow(curToolList[static_cast<std::size_t>(i)], [self] {
        if (self) self->CallBack();
      });
    }
    // Shown after the buff is set, and shown even when the child has no SuijiBuffItem.
    pickup->SetActive(true);
  }
}

void CheckPointManager::IniteBuffItem() {
  if (!SuijiBuffList) return;
  for (engine::Transform* child : SuijiBuffList->transform()->children()) child->gameObject()->SetActive(false);
}

SuijiBuffTool CheckPointManager::GetGoodBuffTool() const {
  const InGameDataManager* run = CheckPointManagerRunState();
  const float basic = run != nullptr ? run->GetBasicScoreMultiple() : 1.0f;
  const float score = run != nullptr ? static_cast<float>(run->currentScore()) : 0.0f;
  // The limits are cumulative: 10, 10, 20, 30 and 30 in 100. At level 3 a roll of 12 gives YRCoin,
  // 30 to 42 of them in steps of 3.
  const int r = Whole(0, 99);
  if (r < 10) return {SuijiBuff::ATK, 1};
  if (r < 20) return {SuijiBuff::YRCoin, currentLevel() * Whole(10, 14)};
  // A basic multiplier of 1.5 and a share of 0.25 give 37.5, cut to 37.
  if (r < 40) return {SuijiBuff::FenshuJiaCheng, Product(basic * 100.0f, Real(0.1f, 0.3f))};
  if (r < 70) return {SuijiBuff::Score, Product(Real(0.1f, 0.3f), score)};
  return {SuijiBuff::Energy, Whole(50, 69)};
}

SuijiBuffTool CheckPointManager::GetBadBuffTool() const {
  const InGameDataManager* run = CheckPointManagerRunState();
  const float basic = run != nullptr ? run->GetBasicScoreMultiple() : 1.0f;
  const float score = run != nullptr ? static_cast<float>(run->currentScore()) : 0.0f;
  // Chances here are 10, 15, 15, 30 and 30 in 100. Amounts are negative and cut toward zero, so
  // -37.5 becomes -37.
  const int r = Whole(0, 99);
  if (r < 10) return {SuijiBuff::ATK, Whole(-2, -1)};
  if (r < 25) return {SuijiBuff::Blood, Whole(-2, -1)};
  if (r < 40) return {SuijiBuff::FenshuJiaCheng, Product(basic * 100.0f, Real(-0.4f, -0.2f))};
  if (r < 70) return {SuijiBuff::Score, Product(Real(-0.3f, -0.1f), score)};
  return {SuijiBuff::Energy, Whole(-150, -71)};
}

void CheckPointManager::DescribeFields(engine::Fields<CheckPointManager>& fields) {
  fields.Add("Joker", &CheckPointManager::Joker)
      .Add("SuijiBuffList", &CheckPointManager::SuijiBuffList)
      .Add("GetGoodGailv", &CheckPointManager::GetGoodGailv);
}
