/*
 * Turns a selector's state into level data by asking the heroine's level manager, either for an
 * exact pattern name or for the current level's name plus a suffix. Without a heroine or a level
 * manager the answer is null. The sea and sideview selectors register in Awake for the
 * notifications that set their counters back.
 */
#include "level/pattern/PatternSelector.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "core/services/LevelManager.h"

namespace {

LevelManager* PatternSelectorHeroineLevels() {
  Player* player = Player::sharedPlayer();
  return player != nullptr ? player->levelManager : nullptr;
}

}  // namespace

const LevelData* PatternSelector::getNextPatternObjectData() {
  LevelManager* levels = PatternSelectorHeroineLevels();
  // Asked for before the null check, so a counting selector moves on in its series even when there
  // is no level manager.
  const std::string_view name = GetNormalPattern();
  if (levels == nullptr || name.empty()) return nullptr;
  return levels->GetCurrentLevelDataForOtherMode(name);
}

const LevelData* RoadBlockSelector::getNextPatternObjectData() {
  LevelManager* levels = PatternSelectorHeroineLevels();
  return levels != nullptr ? levels->GetCurrentLevelData(suffix) : nullptr;
}

void SeaCoinSelector::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::INGAME_RESET_SEA_PATTERN);
}

std::string_view SeaCoinSelector::GetNormalPattern() {
  if (patternIdx < 5) {
    const int r = engine::Random::Range(RandomStreams::kSpawner, 1, 5);
    ++patternIdx;
    // The returned view points into name_, so it holds only until the next random name overwrites
    // it.
    name_ = "sea_lv" + std::to_string(r);
    return name_;
  }
  if (patternIdx == 5) {
    patternIdx = 6;
    return "sea_lv_end";
  }
  return "sea_lv_dummy";
}

void SideviewSelector::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::INGAME_ON_PATTERN_CHANGE);
}

void RoadBlockSelector::DescribeFields(engine::Fields<RoadBlockSelector>& fields) {
  fields.Add("suffix", &RoadBlockSelector::suffix);
}
