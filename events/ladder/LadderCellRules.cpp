/*
 * Turns a level number, a reward code or a cell state into the text, path, atlas or flag that a
 * cell shows, without keeping any state. Reward codes are sorted by their first letter in either
 * case, apart from three whole codes matched exactly.
 */
#include "events/ladder/LadderCellRules.h"

#include "engine/text/WholeNumber.h"

// The zero is added for 0 to 9 only, so -1 gives "-1" and not "0-1".
std::string LevelIndexText(int level) { return (level >= 0 && level <= 9 ? "0" : "") + std::to_string(level); }

bool IsWeaponReward(std::string_view code) { return !code.empty() && (code.front() == 'w' || code.front() == 'W'); }

bool IsModelReward(std::string_view code) {
  return IsWeaponReward(code) || (!code.empty() && (code.front() == 'e' || code.front() == 'E'));
}

std::string RewardPart(std::string_view code) {
  if (code.empty()) return {};
  code.remove_prefix(1);
  // "wt12" has lost its "w" by now and loses the "t" here, leaving "12". The second empty check
  // covers a code of one letter.
  if (!code.empty() && (code.front() == 't' || code.front() == 'T')) code.remove_prefix(1);
  return std::string(code);
}

std::optional<int> RewardId(std::string_view code) {
  const std::optional<int> id = engine::WholeNumber(RewardPart(code));
  if (!id || *id < 0) return std::nullopt;
  return id;
}

std::string WeaponModelPath(int locUniqueId) {
  std::string digits = std::to_string(locUniqueId < 0 ? 0 : locUniqueId);
  // The size test also guards the unsigned subtraction, which would wrap for four digits or more.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "Weapon/W" + digits;
}

std::string PartModelPath(std::string_view equipmentPartId) {
  return equipmentPartId.empty() ? std::string() : "InGameCharacters/c00_" + std::string(equipmentPartId) + "_UI";
}

std::string WeaponLevelText(int startLevel, int topLevel) {
  return "[FFFFFFFF]" + std::to_string(startLevel) + "/" + std::to_string(topLevel);
}

float HolderX(TiaoZhanZhuangTai state) { return state == TiaoZhanZhuangTai::NOW ? -48.0f : -80.0f; }

RewardAtlas IconAtlas(std::string_view code) {
  // Matched before the switch, because their first letters would send them to Goods.
  if (code == "gaunggao" || code == "tili" || code == "changing_name") return RewardAtlas::Shop;
  if (code.empty()) return RewardAtlas::Goods;
  switch (code.front()) {
    case 'a': case 'A': return RewardAtlas::UserIcon;
    case 'k': case 'K': case 'h': case 'H': return RewardAtlas::HeadIcon;
    default: return RewardAtlas::Goods;
  }
}

bool ShowsTravelBadge(int level, int unlockIndex, int maxTravel, int unlockTravel) {
  return maxTravel < unlockTravel && unlockIndex == level;
}

bool ShowsSkip(TiaoZhanZhuangTai state, bool canShowSkip) { return canShowSkip && state == TiaoZhanZhuangTai::NOW; }
