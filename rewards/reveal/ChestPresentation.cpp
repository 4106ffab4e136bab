/*
 * Turns a chest id, mostly by its prefix, and a get-way into fixed display data: model name,
 * placement, animation states, sound and colours. The functions are plain lookups that keep
 * nothing between calls. ClosedChestOf joins two separate lookups, the model from ObjectOf and the
 * placement from its own chain, so a new chest family may need an entry in both as well as in the
 * animation and ordinary-chest tests.
 */
#include "rewards/reveal/ChestPresentation.h"

namespace {

// Scales 0-255 channels to 0-1; an alpha of 130 becomes about 0.51. The float divisor avoids
// integer division, which would give 0 for anything below 255.
engine::Color ChestPresentationRgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Families that share or rename a model are matched first. Any other id is added to the common
// prefix unchecked, so "b101" gives "InGameChest_b101".
std::string ObjectOf(std::string_view id) {
  if (id.starts_with("b9")) return id == "b999" ? "InGameChest_b002" : "InGameChest_b000";
  if (id.starts_with("b8")) return "InGameChest_b001";
  if (id.starts_with("b7")) return "InGameChest_b002";
  if (id.starts_with("YR")) return "InGameChest_YurenChest";
  if (id.starts_with("GhostChest")) return "BigEvent/HalloweenPre/HalloweenChest";
  if (id.starts_with("XueRen")) return "BigEvent/ChristmasPre/XueRenChest";
  if (id.starts_with("NC")) return "BigEvent/NurseShopPre/HUSHI_CHEST";
  if (id.starts_with("SC")) return "BigEvent/SummerPre/KeAiDuo";
  if (id == "bEventBuyChest") return "InGameChest_saishi";
  if (id.starts_with("BlindBox")) {
    static constexpr std::string_view kBoxes[] = {"BOX-S", "BOX-A", "BOX-B", "BOX-C"};
    // "BlindBox" has eight letters, so a length of nine means exactly one level character.
    // "BlindBox3" gives index '3' - '1' = 2, BOX-B; "BlindBox12" is too long and gets no level.
    const char level = id.size() == 9 ? id.back() : '\0';
    // Only the four box levels have models; any other blind-box id shows the ordinary chest.
    if (level >= '1' && level <= '4') return "BigEvent/ManghePre/" + std::string(kBoxes[level - '1']);
    return "InGameChest_b000";
  }
  return "InGameChest_" + std::string(id);
}

}  // namespace

ClosedChest ChestPresentation::ClosedChestOf(std::string_view id) {
  ClosedChest chest;
  chest.object = ObjectOf(id);
  // Sets all three placement values together. An id that matches no branch below, such as "b701",
  // keeps the struct's defaults: scale 10 and height 25.
  auto set = [&](float scale, engine::Vector3 angles, float y) {
    chest.scale = scale;
    chest.angles = angles;
    chest.y = y;
  };
  if (id == "b000" || id == "b001") set(10, {-77, 170, -13}, 27);
  else if (id == "b100" || id == "b101") set(40, {-71, 4, -59}, 27);
  else if (id == "b102" || id == "b103") set(40, {-78, 11, -158}, 27);
  else if (id == "b104") set(40, {-76, -30, -164}, 27);
  else if (id == "b105") set(40, {-68, -41, 12}, 27);
  else if (id.starts_with("YR")) set(15, {0, -180, 0}, 36);
  else if (id.starts_with("NC")) set(0.12f, {0, 0, 0}, 36);
  else if (id.starts_with("GhostChest")) set(0.76f, {0, 180, 0}, 40);
  else if (id.starts_with("XueRen")) set(0.1f, {0, 0, 0}, 40);
  else if (id.starts_with("SC")) set(1, {-60, 180, 0}, 36);
  else if (id.starts_with("BlindBox")) set(0.12f, {0, 0, 0}, 36);
  return chest;
}

// The snowman family is the one with a named child part; the others play their states on the
// display object itself.
ChestAnimations ChestPresentation::AnimationsOf(std::string_view id) {
  if (id.starts_with("NC")) return {"HUSHI_CHEST_idel", "HUSHI_CHEST_OPEN", ""};
  if (id.starts_with("SC")) return {"KeAiDuo_Idel", "KeAiDuo_open", ""};
  if (id.starts_with("XueRen")) return {"XueRen_idel", "XueRen_open", "XueRenChest"};
  if (id.starts_with("GhostChest")) return {"NanGua_idel", "NanGua_open", ""};
  if (id.starts_with("YR")) return {"iDel", "baoxiang_open", ""};
  if (id.starts_with("BlindBox")) return {"MangheIDEL", "Manghe_open", ""};
  return {"baoxiang_UI", "baoxiang_open", ""};
}

bool ChestPresentation::IsOrdinaryChest(std::string_view id) {
  // These prefixes are the same six that have their own animations above, so the two lists must
  // change together. "bEventBuyChest" matches none and counts as ordinary.
  return !(id.starts_with("NC") || id.starts_with("YR") || id.starts_with("BlindBox") || id.starts_with("SC") ||
           id.starts_with("GhostChest") || id.starts_with("XueRen"));
}

// The holiday is read just for the holiday market and the season just for the battle pass. Both
// are compared exactly, including case, and an unmatched name gives no colours.
std::optional<BackgroundColors> ChestPresentation::ColorsOf(GetRewardWay way, std::string_view holiday, std::string_view season) {
  switch (way) {
    case GetRewardWay::YRShop:
      return BackgroundColors{ChestPresentationRgba(200, 126, 255, 255), ChestPresentationRgba(200, 126, 255, 130)};
    case GetRewardWay::NurseShop:
      return BackgroundColors{ChestPresentationRgba(255, 173, 206, 255), ChestPresentationRgba(255, 135, 182, 130)};
    case GetRewardWay::SuperBox:
      return BackgroundColors{ChestPresentationRgba(221, 198, 156, 255), ChestPresentationRgba(161, 145, 115, 130)};
    case GetRewardWay::SummerShop:
      return BackgroundColors{ChestPresentationRgba(0, 236, 255, 255), ChestPresentationRgba(135, 255, 248, 130)};
    case GetRewardWay::TaskTree:
    case GetRewardWay::FeverChest:
      return BackgroundColors{ChestPresentationRgba(145, 145, 145, 255), ChestPresentationRgba(80, 80, 80, 80)};
    case GetRewardWay::HolidayMarket:
      if (holiday == "Christmas") return BackgroundColors{ChestPresentationRgba(135, 255, 249, 255), ChestPresentationRgba(135, 255, 249, 255)};
      if (holiday == "Halloween") return BackgroundColors{ChestPresentationRgba(210, 0, 255, 255), ChestPresentationRgba(210, 0, 255, 255)};
      return std::nullopt;
    case GetRewardWay::BattlePass:
      if (season == "Christmas") return BackgroundColors{ChestPresentationRgba(0, 255, 0, 255), ChestPresentationRgba(0, 255, 0, 255)};
      return std::nullopt;
    case GetRewardWay::Normal:
      return std::nullopt;
  }
  // Reached just for a value outside the listed ways.
  return std::nullopt;
}

BackgroundColors ChestPresentation::UnlockColors() { return {ChestPresentationRgba(0, 255, 160, 255), ChestPresentationRgba(0, 255, 150, 130)}; }

std::string_view ChestPresentation::OpenSound(std::string_view id) {
  // The length test comes first, so an empty or one-character id gets the ordinary sound without
  // reading past its end. "b101" has '1' at index 1, while "b001" has '0'.
  return id.size() > 1 && id[1] == '1' ? "SFX_BoxOpen_Fever" : "SFX_BoxOpen";
}
