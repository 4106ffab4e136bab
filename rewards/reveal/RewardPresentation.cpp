/*
 * Works out from a reward's code how to present it: model name and spin, atlas, placement, texts,
 * new badge and unlock reason. The public functions keep no state and can be called in any order;
 * they read the goods, locate and language tables, the weapon service and RevealNeighbours. The
 * model and placement choices run down a list of tests on the code where the first match wins, so
 * the order of the tests is part of the result. Trial codes are brought back to the ordinary
 * item's code before names and tables are looked up.
 */
#include "rewards/reveal/RewardPresentation.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Mathf.h"
#include "rewards/reveal/RevealNeighbours.h"

namespace {

ZorvGameDataService* RewardPresentationData() { return Factory()->GetZorvGameDataService(); }
std::string RewardPresentationText(std::string_view key) { return RewardPresentationData()->GetLanguage(key); }

// The zero character stands for an empty code; it equals no letter, so empty codes fall through
// the letter tests to the fallbacks.
char First(std::string_view code) { return code.empty() ? '\0' : code.front(); }
bool RewardPresentationIs(std::string_view code, char lower) {
  const char c = First(code);
  return c == lower || c == static_cast<char>(lower - 'a' + 'A');
}
std::string Replaced(std::string_view code, char from, char to) {
  std::string text(code);
  for (char& c : text) {
    if (c == from) c = to;
  }
  return text;
}
// The goods table spells a code's leading letter in either case (weapons are "w001" and "W016"),
// while reward codes keep their own case: a code finds its row under either spelling.
const GoodsInfo* Goods(std::string_view code) {
  if (const GoodsInfo* goods = RewardPresentationData()->GetGoodsInfo(code)) return goods;
  // A code that starts with a digit or a sign has no second spelling, so the first miss is final.
  // The cast matters because isalpha is undefined for negative char values.
  if (code.empty() || !std::isalpha(static_cast<unsigned char>(code.front()))) return nullptr;
  std::string other(code);
  const auto first = static_cast<unsigned char>(other.front());
  other.front() = static_cast<char>(std::islower(first) ? std::toupper(first) : std::tolower(first));
  return RewardPresentationData()->GetGoodsInfo(other);
}
// GoodsModel / GoodsIcon: the goods row's model or icon; the code itself without a row, so that
// the pool reports the missing object and the page shows the substitute.
std::string GoodsModel(std::string_view code) {
  const GoodsInfo* goods = Goods(code);
  return goods != nullptr ? goods->model : std::string(code);
}
std::string GoodsIcon(std::string_view code) {
  const GoodsInfo* goods = Goods(code);
  return goods != nullptr ? goods->icon : std::string(code);
}
std::string TwoDigits(int value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", value);
  return digits;
}
int NumberOf(std::string_view text) {
  // The -1 is left in place when the text does not start with a number or the number does not fit
  // an int, which is why the result of from_chars can be dropped. "016" gives 16.
  int value = -1;
  (void)std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
bool AnyOf(std::string_view code, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (code == name) return true;
  }
  return false;
}
// The one scale is used for all three axes. Flags such as countLabels keep their defaults until
// the caller sets them on the returned placement.
RewardPlacement Place(float scale, engine::Vector3 angles, engine::Vector3 position) {
  RewardPlacement placement;
  placement.scale = {scale, scale, scale};
  placement.angles = angles;
  placement.position = position;
  return placement;
}

}  // namespace

// A trial code has 't' as its second letter after e, w or h: "wt016" is one, "w016" is not. The
// first letter is checked too, so another kind of code with a 't' in second place is not taken for
// a trial.
bool RewardPresentation::IsTrialCode(std::string_view code) {
  return code.size() > 1 && (code[1] == 't' || code[1] == 'T') && (RewardPresentationIs(code, 'e') || RewardPresentationIs(code, 'w') || RewardPresentationIs(code, 'h'));
}

std::string RewardPresentation::RestOfCode(std::string_view code) {
  // Trial and ordinary codes of one item give the same rest: "wt016" and "W016" both give "016". A
  // code with nothing after its letters gives an empty text.
  const std::size_t skip = IsTrialCode(code) ? 2 : 1;
  return code.size() > skip ? std::string(code.substr(skip)) : std::string();
}

RewardModelChoice RewardPresentation::GetModelNameByReward(const ZorvReward& reward) {
  const std::string_view c = reward.rewardType;
  const bool trial = IsTrialCode(c);
  // 't' and 'q' are matched in lowercase only, while the letters tested further down count in both
  // cases.
  if (First(c) == 't') return {"InUITool_" + std::string(c), 0.2f};
  if (First(c) == 'q') {
    if (c == RewardCode::COINS) return {"UiMod_Qiandai", 0.2f};
    if (c == RewardCode::DIAMONDS) return {"UiMod_Diamond", 0.2f};
    if (c == RewardCode::NO_CHANGE || c == RewardCode::STAMINA) return {"RimeModel", 0.2f};
    return {"InGameTestCube", 0.2f};
  }
  if (RewardPresentationIs(c, 'e')) {
    const std::string character = TwoDigits(RevealNeighbours::Shared().GetDefaultCharacterID());
    // Both spellings lead to one model: with character 3, "et012" and "e012" each give
    // "InGameCharacters/c03_e012_UI".
    return {"InGameCharacters/c" + character + (trial ? "_e" + RestOfCode(c) : "_" + std::string(c)) + "_UI", 0.2f};
  }
  if (RewardPresentationIs(c, 'w')) return {trial ? "Weapon/W" + RestOfCode(c) : "Weapon/" + Replaced(c, 'w', 'W'), 0.2f};
  if (RewardPresentationIs(c, 'h')) {
    // The neighbour is asked with the ordinary hair code, so "ht03" is looked up as "h03".
    const std::string hair = trial ? "h" + RestOfCode(c) : std::string(c);
    return {"InGameCharacters/" + RevealNeighbours::Shared().HairModelName(hair) + "_UI", 0.2f};
  }
  // The 'k' and 'a' codes are shown by their goods icon instead of a model, with no spin. Their
  // capitals are lowered first, and GoodsIcon hands back the lowered code when there is no row.
  if (RewardPresentationIs(c, 'k')) return {GoodsIcon(Replaced(c, 'K', 'k')), 0.0f};
  if (RewardPresentationIs(c, 'a')) return {GoodsIcon(Replaced(c, 'A', 'a')), 0.0f};
  if (c.starts_with("GhostChest")) return {GoodsModel(c), 0.0f};
  struct Fixed {
    std::string_view code, name;
    float spin;
  };
  // Exact codes whose model name and spin are fixed here, without the goods table. A new row is
  // only reached if its code does not begin with a letter answered above (t, q, e, w, h, k or a).
  static constexpr Fixed kFixed[] = {{"goldticks", "golden_ticket", 0.0f},   {"freepower", "tili", 0.0f},
                                     {"noadsfreecoin", "FreecoinNoad", 0.0f}, {"freecointriplecard", "FreeCoinx3", 0.0f},
                                     {"noadsrebirth", "rebirth_Noad", 0.0f},  {"yurenbi", "Yuren_Bi", 0.0f},
                                     {"CardHuanHua", "In_ui_tool_HuanHua", 0.2f}, {RewardCode::LOVE_CHANCE, "LUCKY_VALUE", 0.0f},
                                     {"MonthCard", "YueKa", 0.0f}};
  for (const Fixed& row : kFixed) {
    if (c == row.code) return {std::string(row.name), row.spin};
  }
  if (AnyOf(c, {"checknameticks", RewardCode::GENDER_CARD, "SpecialLevelModel", "rebirthtool", "dailycoffee"}) || c.starts_with("zui")) {
    return {GoodsIcon(c), 0.0f};
  }
  if (c.starts_with("nurse")) return {"BigEvent/NurseShopPre/" + GoodsModel(c), 0.2f};
  if (c.starts_with("NC")) return {"BigEvent/NurseShopPre/" + GoodsModel(c), 0.0f};
  if (c.starts_with("ICE")) return {GoodsModel(c), 0.2f};
  // These take their model from the goods row just as the last return does; they are listed only
  // to get a spin of 0 instead of 0.2.
  if (c.starts_with("SC") || c.starts_with("XueRenChest") || c.starts_with("BattlePass") || c.starts_with("BlindBox")) {
    return {GoodsModel(c), 0.0f};
  }
  return {GoodsModel(c), 0.2f};
}

// Expects the name chosen by GetModelNameByReward, not the reward code: "freepower" becomes "tili"
// there, and "tili" is what finds the Shop atlas here. Names that fit no test, such as "Yuren_Bi",
// give None.
RewardSpriteAtlas RewardPresentation::SpriteAtlasOf(std::string_view name) {
  if (RewardPresentationIs(name, 'a')) return RewardSpriteAtlas::HeadIcons;
  if (AnyOf(name, {"FreecoinNoad", "tili", "changing_name", "Player_Icon_Gender_Big", "rebirth_Noad", "golden_ticket",
                   "FreeCoinx3", "FuhuoBi", "ZuiForChest", "WOW"})) {
    return RewardSpriteAtlas::Shop;
  }
  if (name == "YueKa" || name == "coffe") return RewardSpriteAtlas::Goods;
  if (name.starts_with("Body")) return RewardSpriteAtlas::CharacterIcons;
  return RewardSpriteAtlas::None;
}

// Tests the reward code, not the model name, so a new kind of reward needs a case both here and in
// GetModelNameByReward. A code that no test takes gets the default RewardPlacement.
RewardPlacement RewardPresentation::PlacementOf(const ZorvReward& reward) {
  const std::string_view c = reward.rewardType;
  if (AnyOf(c, {"noadsrebirth", "noadsfreecoin", "freepower", "checknameticks", RewardCode::GENDER_CARD, "SpecialLevelModel", "goldticks",
                "freecointriplecard", "MonthCard", "rebirthtool", "dailycoffee"}) ||
      c.starts_with("zui")) {
    return Place(0.4f, {}, {0, 38, 0});
  }
  if (c == "yurenbi") return Place(30, {0, 180, 0}, {0, 30, 0});
  if (c == "CardHuanHua") return Place(25, {}, {0, 27, 0});
  if (c == RewardCode::LOVE_CHANCE) {
    RewardPlacement placement = Place(0.2f, {}, {0, 27, 0});
    placement.countLabels = true;
    return placement;
  }
  if (c.starts_with("nurse")) return Place(70, {0, 0, -40}, {0, 40, 0});
  if (c.starts_with("NC")) return Place(0.12f, {}, {0, 40, 0});
  if (c.starts_with("SC")) return Place(1, {-72, 180, 0}, {0, 40, 0});
  if (c.starts_with("ICE")) return Place(70, {}, {0, 40, 0});
  if (c.starts_with("GhostChest")) return Place(0.76f, {0, 180, 0}, {0, 60, 0});
  if (c.starts_with("XueRenChest")) return Place(0.1f, {}, {0, 40, 0});
  if (c.starts_with("Candy")) return Place(70, {}, {0, 40, 0});
  if (c == "GameCoin") return Place(0.2f, {-90, 0, 0}, {0, 40, 0});
  if (c == "GoldFish") return Place(1, {}, {0, 40, 0});
  if (c.starts_with("BlindBox")) return Place(0.12f, {}, {0, 40, 0});
  if (c.starts_with("BattlePass")) {
    RewardPlacement placement = Place(1, {}, {0, 38, 0});
    placement.battlePassSounds = true;
    return placement;
  }
  if (RewardPresentationIs(c, 'e')) {
    std::string part;
    for (char ch : c) {
      // Dropping each 't' turns the trial code "et012" into "e012", the key of the ordinary part.
      // The first letter keeps its case, so the key must match the table's spelling.
      if (ch != 't' && ch != 'T') part += ch;
    }
    const auto& table = RewardPresentationData()->GetEquipmentLocate();
    const auto row = table.find(part);
    if (row == table.end()) return Place(188.4f, {-90, 180, 0}, {0, 37, 0});
    RewardPlacement placement;
    // Only the scale, reduced to 0.7, and the angles come from the row: a table scale of 300
    // becomes 210. The position is the same for all equipment with a row.
    placement.scale = row->second.IconScale * 0.7f;
    placement.angles = row->second.IconAngles;
    placement.position = {0, 37, 0};
    return placement;
  }
  if (RewardPresentationIs(c, 'a')) return Place(0.5f, {}, {0, 38, 0});
  if (RewardPresentationIs(c, 'h')) return Place(1.8f, {}, {0, 37, 0});
  if (RewardPresentationIs(c, 'k')) return Place(0.4f, {}, {0, 38, 0});
  if (RewardPresentationIs(c, 't')) return Place(0.4f, {}, {0, 40, 0});
  if (RewardPresentationIs(c, 'w')) {
    // "wt016" and "w016" both ask for weapon 16; a code without a number asks for -1.
    const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(NumberOf(RestOfCode(c)));
    const auto& table = RewardPresentationData()->GetWeaponLocate();
    const auto row = weapon != nullptr ? table.find(weapon->locUniqueId) : table.end();
    if (row == table.end()) return Place(80, {-67, 90, 90}, {0, 5, 0});
    RewardPlacement placement;
    placement.scale = row->second.IconScale * 0.8f;
    placement.angles = row->second.IconAngles;
    // Only the height is taken from the row, raised by 40, so a table y of 10 becomes 50. The x
    // and z are fixed.
    placement.position = {-18, row->second.IconPocation.y + 40, 0};
    return placement;
  }
  if (c == RewardCode::COINS) return Place(17, {}, {0, 37.6f, 0});
  if (c == RewardCode::DIAMONDS) return Place(30, {0, 0, -30}, {-20, 5, 0});
  if (c == RewardCode::NO_CHANGE) return Place(0.78f, {-90, 0, 0}, {0, 37.7f, 0});
  return RewardPlacement{};
}

// A fraction becomes a whole percentage without a sign, rounded and not cut: 0.256 gives "26".
std::string RewardPresentation::ScoreText(float addition) { return std::to_string(engine::Mathf::RoundToInt(addition * 100.0f)); }

RewardInfo RewardPresentation::InfoOf(const ZorvReward& reward) {
  const std::string_view c = reward.rewardType;
  RewardInfo info;
  info.amount = "+" + std::to_string(reward.rewardCount);
  const bool trial = IsTrialCode(c);
  // Undoes the collectible flag, so it has to run after the branch has set it. A trial weapon
  // keeps weaponPart and its score, level and quality, but with collectible false.
  auto trialDescription = [&] {
    info.collectible = false;
    info.trialNote = true;
    info.description = RewardPresentationText("TryDecribe");
  };
  std::string goodsId(c);
  if (RewardPresentationIs(c, 'e') || RewardPresentationIs(c, 'h')) {
    info.collectible = true;
    // The goods id is rebuilt with a small first letter and without the trial mark: "ET012"
    // becomes "e012", so a trial item bears the ordinary item's name.
    goodsId = std::string(1, RewardPresentationIs(c, 'e') ? 'e' : 'h') + RestOfCode(c);
    if (trial) trialDescription();
  } else if (RewardPresentationIs(c, 'w')) {
    info.collectible = true;
    info.weaponPart = true;
    goodsId = "w" + RestOfCode(c);
    if (const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(NumberOf(RestOfCode(c)))) {
      info.score = ScoreText(weapon->scoreAdditionAtTopLevel);
      // The bracketed parts are colour marks for the label: levels 1 and 10 read "1 / 10", the
      // first number white and the rest grey.
      info.level = "[ffffff]" + std::to_string(weapon->startlevel) + "[-][c0c0c0FF] / " + std::to_string(weapon->topLevel) + "[-]";
      info.quality = Factory()->GetWeaponService()->GetWeaponQualitySpringName(*weapon);
    }
    if (trial) trialDescription();
  } else {
    struct Described {
      std::string_view code, first, second;
    };
    static constexpr Described kTexts[] = {
        {RewardCode::NO_CHANGE, "Chest_Rim_description", ""},
        {RewardCode::DIAMONDS, "Chest_Diamond_description", ""},
        {RewardCode::COINS, "Chest_Coin_description", ""},
        {"goldticks", "ZorvCommonPopup_EVENTTICKS_BuyGoldTicksWindow_TIPS", ""},
        {"freepower", "Shop_InfinitePower_Title1", "Shop_InfinitePower_Title2"},
        {"noadsfreecoin", "Shop_NoAds_Title", "Shop_NoAds_Freecoins_Tips"},
        {"freecointriplecard", "Shop_TripleCard_Describe1", "Shop_NoAds_Freecoins_Tips"},
        {"noadsrebirth", "Shop_NoAds_Title", "Shop_NoAds_Rebirth_Tips"},
        {"CardHuanHua", "RULE_BROKEN_TIPS", ""},
    };
    // Set by the first step that claims the code, which stops the later ones from changing the
    // description. If it is still false at the end, the description is hidden.
    bool done = false;
    if (First(c) == 't') {
      for (const ZorvMarketToolData& tool : RewardPresentationData()->GetAllMarketToolData()) {
        if (tool.id == c) info.description = RewardPresentationText(tool.desc);
      }
      // Claimed even when no tool has this id: the description is then empty but not marked as
      // hidden.
      done = true;
    }
    for (const Described& row : kTexts) {
      if (done || c != row.code) continue;
      // Where a row has two keys, their texts are joined with nothing in between, so any space or
      // line break has to come from the language table.
      info.description = RewardPresentationText(row.first) + (row.second.empty() ? std::string() : RewardPresentationText(row.second));
      done = true;
    }
    // Tested ahead of the general 'q' case so that stamina does not get keepDescription; its
    // description is simply empty.
    if (!done && c == RewardCode::STAMINA) {
      done = true;
    } else if (!done && First(c) == 'q') {
      info.keepDescription = done = true;
    } else if (!done && RewardPresentationIs(c, 'a')) {
      info.description = RewardPresentationText("Chest_UseICON_description");
      done = true;
    } else if (!done && c.starts_with("NC")) {
      info.description = RewardPresentationText("NURSE_CHEST_INTRODUCTION");
      done = true;
    } else if (!done && c.starts_with("nurse")) {
      info.description = RewardPresentationText("PILL_INTRODUCTION");
      done = true;
    } else if (!done && AnyOf(c, {"checknameticks", RewardCode::GENDER_CARD, "yurenbi", "SpecialLevelModel", "MonthCard", "rebirthtool", "dailycoffee"})) {
      // These codes are claimed without a text, which differs from being unknown: hideDescription
      // stays false for them, while "GoldFish" reaches the end unclaimed and has it set.
      done = true;
    }
    info.hideDescription = !done;
  }
  const GoodsInfo* goods = Goods(goodsId);
  if (goods != nullptr) {
    info.name = RewardPresentationText(goods->name);
  } else if (RewardPresentationIs(c, 'h')) {
    // A hair without a goods row is named by its own key in the language table.
    info.name = RewardPresentationText("Hair_" + goodsId);
  } else {
    // With no goods row the id itself is shown as the name, without going through the language
    // table.
    info.name = goodsId;
  }
  // Runs last because it replaces whatever name was found above: all 'a' codes share one title,
  // with or without a goods row.
  if (RewardPresentationIs(c, 'a')) info.name = RewardPresentationText("Chest_UseICON_RewardName");
  return info;
}

bool RewardPresentation::ShowsNewBadge(std::string_view c) {
  const char first = First(c);
  // 'g' counts in lowercase only, so "goldticks" has no badge while "GoldFish" and "GhostChest"
  // do.
  if (first == 'Q' || first == 'q' || first == 't' || first == 'T' || first == 'g') return false;
  return !AnyOf(c, {"yurenbi", "CardHuanHua", RewardCode::LOVE_CHANCE, "rebirthtool"});
}

std::string RewardPresentation::UnlockValueText(int value) {
  // Zero means that there is no value to show; UnlockReasonOf relies on this when a price or level
  // is missing.
  if (value == 0) return {};
  if (value <= 10 && value >= -10) return std::to_string(value);
  // The value is widened before its sign is turned, because the lowest int has no positive
  // counterpart in int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Commas are put in from the right, so an insertion never shifts the places still to come:
  // "1234567" becomes "1234,567" and then "1,234,567". Three digits or fewer get none, and a minus
  // sign is added only afterwards.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

// Only equipment and hair have a reason; other codes give nullopt. Equipment with no known unlock
// way still returns an UnlockReason, so a caller must be ready for one whose fields are unfilled.
std::optional<UnlockReason> RewardPresentation::UnlockReasonOf(const ZorvReward& reward) {
  const std::string_view c = reward.rewardType;
  RevealNeighbours& neighbours = RevealNeighbours::Shared();
  if (RewardPresentationIs(c, 'e')) {
    const std::optional<EquipmentUnlockWay> way = neighbours.EquipmentUnlock(c);
    UnlockReason reason;
    // -1 stands for no known way and matches no row of kWays, which leaves icon and text at their
    // defaults.
    const int getaway = way ? way->getaway : -1;
    reason.value = UnlockValueText(way ? way->price : 0);
    struct Way {
      int getaway;
      std::string_view icon, text;
    };
    static constexpr Way kWays[] = {{0, "Player_Icon_Jiangbei_Big", "Chest_Unlockaway_SCORE"},
                                    {2, "ingame_guoguan_tishi", "Chest_Unlockaway_TRAVELED"},
                                    {6, "Player_Icon_Renwu_Combo", "Chest_Unlockaway_COMBO"},
                                    {7, "Player_Icon_Renwu_Perfect", "Chest_Unlockaway_PERFECT"}};
    // A getaway outside this table keeps its value text but gets no icon or text. For example, 6
    // with a price of 1500 gives the combo icon, its text and "1,500".
    for (const Way& row : kWays) {
      if (row.getaway == getaway) {
        reason.icon = row.icon;
        reason.text = RewardPresentationText(row.text);
      }
    }
    return reason;
  }
  if (RewardPresentationIs(c, 'h')) {
    // The value here is a level, not a price: 12 shows as "12", and a hair without a known level
    // shows an empty value beside the icon and text.
    return UnlockReason{"Player_Icon_GIRL_big", RewardPresentationText("Chest_UnlockHair"), UnlockValueText(neighbours.HairUnlockLevel(c).value_or(0))};
  }
  return std::nullopt;
}
