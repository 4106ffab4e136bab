/*
 * Builds the season's typed data from a JSON asset and two text tables. LoadAsset starts with the
 * class's values and ApplyJson lays the asset's members over them, so a partial asset still gives
 * a usable object. Two of those members name the tables; LevelTableText and MissionTableText fetch
 * and decipher them, and the static readers turn the text into records. The readers touch no
 * members, so they work on text from elsewhere too. Failures are logged and end in kept values or
 * empty text.
 */
#include "tasks/battlepass/BattlePassData.h"

#include <algorithm>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

constexpr std::string_view kLog = "BattlePass_Data: ";

// An absent member is skipped without a log line, since the class's value is a valid answer; a
// wrong type is logged.
template <class T>
void Member(const nlohmann::json& json, const char* name, T& field) {
  auto found = json.find(name);
  if (found == json.end()) return;
  try {
    // The conversion finishes before the assignment, so a throw leaves the field as it was.
    field = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Log::Error(std::string(kLog) + "member " + name + " has the wrong type; the class's value is kept");
  }
}

// Goes through the template above with a list of ints. An absent member, a wrong type and an empty
// array all leave parts empty and end here quietly; the template has already logged the wrong
// type.
void Member(const nlohmann::json& json, const char* name, engine::Color32& field) {
  std::vector<int> parts;
  Member(json, name, parts);
  if (parts.empty()) return;
  if (parts.size() != 4) {
    engine::Log::Error(std::string(kLog) + "colour " + name + " needs four parts; the class's value is kept");
    return;
  }
  // Clamping comes before the cast, which would wrap: 300 becomes 255, not 44, and -4 becomes 0.
  auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  field = {byte(parts[0]), byte(parts[1]), byte(parts[2]), byte(parts[3])};
}

// Any count of parts other than three leaves the field unchanged, without a log line of its own.
void Member(const nlohmann::json& json, const char* name, engine::Vector3& field) {
  std::vector<float> parts;
  Member(json, name, parts);
  if (parts.size() == 3) field = {parts[0], parts[1], parts[2]};
}

// Each failure gives an empty text, the same result as a load that yields nothing, so callers have
// one case to handle. The field name serves only the log.
std::string BattlePassDataTableText(const std::string& name, std::string_view field) {
  if (name.empty()) {
    engine::Log::Error(std::string(kLog) + std::string(field) + " names no table");
    return {};
  }
  auto asset = engine::Resources::LoadText(name);
  DownLoadServer* server = DownLoadServer::GetInstance();
  if (!asset || server == nullptr) {
    engine::Log::Error(std::string(kLog) + "no table at " + name + " (" + std::string(field) + ")");
    return {};
  }
  return server->Load(&*asset, true).value_or(std::string());
}

}  // namespace

// The class names are compared exactly, and any other text takes DefaultValue. With the class's
// values "iPX" gives 6, "SonyXperia1" gives 8 and an unlisted name gives 5.
int BattlePass_Data::enabledUIScrollViewValue(std::string_view screenClass) const {
  if (screenClass == "Samsun" || screenClass == "iPX") return IpxValue;
  if (screenClass == "SonyXperia1" || screenClass == "SBSamsun") return SonyX_Value;
  return DefaultValue;
}

BattlePass_Data BattlePass_Data::LoadAsset() {
  BattlePass_Data data;
  if (auto asset = engine::Resources::LoadText(kAssetPath)) {
    data.ApplyJson(asset->text());
  } else {
    engine::Log::Error(std::string(kLog) + "no asset at " + std::string(kAssetPath) + "; the class's values stand");
  }
  return data;
}

bool BattlePass_Data::ApplyJson(std::string_view text) {
  // The false argument turns exceptions off: broken text gives a discarded value, which the
  // is_object test refuses along with arrays and plain numbers.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error(std::string(kLog) + "the asset is not a JSON object; the class's values stand");
    return false;
  }
// The member's own spelling becomes the JSON key, so renaming a member here means its key in the
// asset is no longer found. The field's type picks the Member overload.
#define BP_MEMBER(name) Member(json, #name, name)
  BP_MEMBER(BattlePassSeason); BP_MEMBER(BattlePassPageTemplateName); BP_MEMBER(BattlePassMoneyID);
  BP_MEMBER(PassReward_Level_Data_txt); BP_MEMBER(Mission_Data_txt);
  BP_MEMBER(MarkBgColor_Choose); BP_MEMBER(MarkBgColor_NotChoose); BP_MEMBER(MarkBgColor_Finish);
  BP_MEMBER(MarkRimColor_Choose); BP_MEMBER(MarkRimColor_NotChoose); BP_MEMBER(MarkRimColor_Finish);
  BP_MEMBER(MarkLabColor_Choose); BP_MEMBER(MarkLabColor_NotChoose); BP_MEMBER(MarkLabColor_Finish);
  BP_MEMBER(PassGiftPrePath); BP_MEMBER(WrapContentitemSize); BP_MEMBER(ListTopOffset);
  BP_MEMBER(second_last_offset); BP_MEMBER(last_one_offset); BP_MEMBER(SkipCostType); BP_MEMBER(SkipCostCount);
  BP_MEMBER(MissionPrePath); BP_MEMBER(DefaultValue); BP_MEMBER(IpxValue); BP_MEMBER(SonyX_Value);
  BP_MEMBER(MissionItemHeight); BP_MEMBER(MissionItemPosOffset); BP_MEMBER(DefaultSprPanelVector3);
  BP_MEMBER(EquipmentID); BP_MEMBER(HairID); BP_MEMBER(WeaponID); BP_MEMBER(MaxLevelExpColor);
  BP_MEMBER(NotMaxLevelExpColor); BP_MEMBER(upgradeNeedExperience); BP_MEMBER(UpgradeExpPlaytAudioName);
  BP_MEMBER(UpgradeExpPlaytAudioVolume); BP_MEMBER(UpgradeLevelAnimotionClipName);
  BP_MEMBER(UpgradeLevelStartPlaytAudioName); BP_MEMBER(UpgradeLevelStartPlaytAudioVolume);
  BP_MEMBER(UpgradeLevelEndPlaytAudioName); BP_MEMBER(UpgradeLevelEndPlaytAudioVolume);
  BP_MEMBER(adjust_unlock); BP_MEMBER(adjust_enter); BP_MEMBER(adjust_buy_pass); BP_MEMBER(adjust_buy_level);
  BP_MEMBER(adjust_level_0_5); BP_MEMBER(adjust_level_6_10); BP_MEMBER(adjust_level_11_15);
  BP_MEMBER(adjust_level_16_20); BP_MEMBER(adjust_level_21_25); BP_MEMBER(adjust_level_26_30);
#undef BP_MEMBER
  // The value is kept, only logged; an asset without this member ends here too, as the class's
  // value is 0. AddPlayerBattlePassExperience tests it again before dividing by it.
  if (upgradeNeedExperience < 1) {
    engine::Log::Error(std::string(kLog) + "upgradeNeedExperience " + std::to_string(upgradeNeedExperience) +
                       " is below 1; experience is ignored");
  }
  return true;
}

std::string BattlePass_Data::LevelTableText() const { return BattlePassDataTableText(PassReward_Level_Data_txt, "PassReward_Level_Data_txt"); }
std::string BattlePass_Data::MissionTableText() const { return BattlePassDataTableText(Mission_Data_txt, "Mission_Data_txt"); }

std::vector<BattlePassLevelData> BattlePass_Data::ReadLevelTable(std::string_view text) {
  std::vector<BattlePassLevelData> levels;
  TableReader::Read("PassReward_Level_Data_txt", text, {}, [&](const TableRow& row) {
    row.Require(6);
    BattlePassLevelData level;
    level.level = row.Int(0);
    level.isBigReward = row.Int(1) == 1;
    level.SetReward(ZorvReward{std::string(row.Text(2)), row.Int(3)}, ZorvReward{std::string(row.Text(4)), row.Int(5)});
    for (const BattlePassLevelData& kept : levels) {
      // Failing the row before the push lets the first row of a level stand.
      if (kept.level == level.level) TableRow::Fail(0, "level " + std::to_string(level.level) + " is already in the table");
    }
    levels.push_back(std::move(level));
  });
  return levels;
}

// Only "0" and "1" are told apart; "2", an empty cell and any other text all mean monthly.
BattlePassMissionRefreshType BattlePass_Data::GetRefreshType(std::string_view text) {
  if (text == "0") return BattlePassMissionRefreshType::Daily;
  if (text == "1") return BattlePassMissionRefreshType::Weekly;
  return BattlePassMissionRefreshType::Monthly;
}

std::vector<BattlePassMissionData> BattlePass_Data::ReadMissionTable(std::string_view text) {
  std::vector<BattlePassMissionData> missions;
  TableReader::Read("Mission_Data_txt", text, {}, [&](const TableRow& row) {
    row.Require(9);
    BattlePassMissionData mission;
    mission.index = row.Int(0);
    mission.times = row.Int(1);
    mission.RefreshType = GetRefreshType(row.Text(2));
    mission.CountingRules = Tavori::EnumGetter<MissionCountingRules>().GetEnum(row.Text(3), 0);
    // An unknown mission type does not cost the row: it becomes AllKillAnyMonster and counts as
    // that.
    mission.missionType = MissionTypeFromName(row.Text(4)).value_or(MissionType::AllKillAnyMonster);
    mission.neiRong = std::string(row.Text(5));
    mission.neiRong2 = std::string(row.Text(6));
    mission.target = row.Int(7);
    mission.experience = row.Int(8);
    // The push comes after the last cell is read, so a row that fails midway leaves no half-filled
    // mission.
    missions.push_back(std::move(mission));
  });
  return missions;
}
