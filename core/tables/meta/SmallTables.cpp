/*
 * Reads each small table on first request and keeps the parsed result in the object. Most getters
 * fill an optional before reading, so a missing or empty table counts as read and is not tried
 * again; the free-coin prices are stored after reading, and the eye list goes by whether it is
 * empty. A repeated key or bad number fails just its own row. The asset-bundle map comes from a
 * downloaded text instead of links_.Read.
 */
#include "core/tables/meta/SmallTables.h"

#include <array>

#include "core/tables/meta/TableKeys.h"
#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/text/WhiteSpace.h"

namespace {

// Reads the single data row of a one-row table; a table without it is logged.
template <class Parse>
void ReadOneRow(const MetaTableNeighbours& links, std::string_view table, Parse&& parse) {
  bool seen = false;
  links.Read(table, {}, [&](const TableRow& row) {
    if (row.index != 1) return;
    // Set before parsing, so a row 1 that parse rejects is not also reported as missing.
    seen = true;
    parse(row);
  });
  if (!seen) engine::Log::Error("========= table \"" + std::string(table) + "\" has no row 1; all values stay 0 =========");
}

}  // namespace

const FreeCoinTypePriceInfo& SmallTables::GetFreeCoinBasePrice() {
  if (!FreecoinBasePriceInfo) InitFreecoinBasePriceInfo();
  return *FreecoinBasePriceInfo;
}

void SmallTables::InitFreecoinBasePriceInfo() {
  FreeCoinTypePriceInfo info;
  // Position is the mapping: row n fills entry n - 1, so row 3 sets BaseHaircoin. Reordering these
  // pointers would put prices in the wrong fields.
  const std::array<int*, 8> fields = {&info.Basefreecoin,        &info.Baseequipcoin,       &info.BaseHaircoin,
                                      &info.BasewhiteWeaponcoin, &info.BasegreenWeaponcoin, &info.BaseblueWeaponcoin,
                                      &info.BasepurpleWeaponcoin, &info.BaseglodWeaponcoin};
  int filled = 0;
  constexpr std::string_view kTable = "ZorvFreeCoinBasePrice";
  links_.Read(kTable, {.cells = TableCells::Whole}, [&](const TableRow& row) {
    // Keeps the index inside the eight entries; further rows are skipped without a log line.
    if (row.index > 8) return;
    const std::optional<std::int32_t> value = engine::NumberFormat::ParseInt32(engine::WhiteSpace::Trim(row.line));
    // Fail must not return, because the next statement dereferences value.
    if (!value) TableRow::Fail(0, "\"" + std::string(row.line) + "\" is not a 32-bit integer");
    *fields[static_cast<std::size_t>(row.index - 1)] = *value;
    // Counts good rows, not lines: if row 3 is unreadable, rows 4 to 8 still land in their own
    // fields and filled ends at 7.
    ++filled;
  });
  if (filled < 8) {
    engine::Log::Error("========= table \"" + std::string(kTable) + "\" gave " + std::to_string(filled) +
                       " of its 8 prices; the others stay 0 =========");
  }
  // Replaces the whole record, so a row missing on a re-read becomes 0 rather than keeping its old
  // price. A reference from an earlier GetFreeCoinBasePrice then shows the new values.
  FreecoinBasePriceInfo = info;
}

const ZorvStrengthData& SmallTables::GetStrengthData() {
  InitStrengthData();
  return *strengthData;
}

void SmallTables::InitStrengthData() {
  if (strengthData) return;
  strengthData.emplace();
  ReadOneRow(links_, "GirlPower", [&](const TableRow& row) {
    row.Require(6);
    // Filled apart from the kept record, so a bad cell leaves all zeros and not half a row.
    ZorvStrengthData data;
    data.maxCount = row.Int(0);
    data.useCount = row.Int(1);
    data.recoverCount = row.Int(2);
    data.recoverTime = row.Int(3);
    data.buyCount = row.Int(4);
    data.buyCost = row.Int(5);
    *strengthData = data;
  });
}

const DarkJoinTimesData& SmallTables::GetDarkJoinTimeData() {
  InitDarkJoinTimesData();
  return *ZorvDarkJoinTimesData;
}

void SmallTables::InitDarkJoinTimesData() {
  if (ZorvDarkJoinTimesData) return;
  ZorvDarkJoinTimesData.emplace();
  ReadOneRow(links_, "DarkJoinTimesData", [&](const TableRow& row) {
    row.Require(7);
    DarkJoinTimesData data;
    data.maxJoinTimes = row.Int(0);
    data.JoinUseTimes = row.Int(1);
    data.RecoverTimes = row.Int(2);
    data.AddOneTimeNeedTime = row.Int(3);
    data.RMBBuyTimes = row.Int(4);
    data.RMBType = row.Text(5);
    data.ADGetTimes = row.Int(6);
    *ZorvDarkJoinTimesData = data;
  });
}

const std::map<int, ZorvSignInData>& SmallTables::GetZorvSignInDataList() {
  InitZorvSignInData();
  return *dicZorvSignInData;
}

void SmallTables::InitZorvSignInData() {
  if (dicZorvSignInData) return;
  dicZorvSignInData.emplace();
  links_.Read("ZorvSignInListNew", {}, [&](const TableRow& row) {
    row.Require(9);
    ZorvSignInData data;
    data.Days = row.Int(0);
    data.SIRType = row.Text(1);
    data.SIRCount = row.Int(2);
    data.WatchADRewardType = row.Text(3);
    data.WatchADRewardCount = row.Int(4);
    data.NewWaySIRType = row.Text(5);
    data.NewWaySIRCount = row.Int(6);
    data.NewWayWatchADRewardType = row.Text(7);
    data.NewWayWatchADRewardCount = row.Int(8);
    // emplace does not overwrite, so the first row for a day stays and a later one is refused.
    if (!dicZorvSignInData->emplace(data.Days, data).second) TableRow::Fail(0, "day " + std::to_string(data.Days) + " listed before");
  });
}

const SmallTables::ByName<RegionServerData>& SmallTables::GetDicRegionServerDataFromCountryCode() {
  if (dicZorvRegionServerData) return *dicZorvRegionServerData;
  dicZorvRegionServerData.emplace();
  links_.Read("RegionServerDataConfig", {.endsAtBlankRow = false}, [&](const TableRow& row) {
    row.Require(3);
    RegionServerData data{std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2))};
    // The key is the country code in cell 1, the number passed last; when two rows share a code,
    // the first stays.
    TableKeys::AddUnique(*dicZorvRegionServerData, data.CountryCode, data, 1);
  });
  return *dicZorvRegionServerData;
}

const std::vector<Disanfang>& SmallTables::GetDisanfangFromQudaoPla(std::string_view App_Chn, std::string_view Pla_Chn) {
  IniteDisanfangDate();
  // Joined without a separator: "ab" with "c" and "a" with "bc" both give "abc" and share one
  // list.
  const std::string key = std::string(App_Chn) + std::string(Pla_Chn);
  const auto found = dicDiSanfangList->find(key);
  if (found != dicDiSanfangList->end()) return found->second;
  engine::Log::Warning("========= no outside login listed for the channels \"" + key + "\" =========");
  // Static, so the returned reference outlives the call.
  static const std::vector<Disanfang> none;
  return none;
}

void SmallTables::IniteDisanfangDate() {
  if (dicDiSanfangList) return;
  dicDiSanfangList.emplace();
  links_.Read("Disanfang", {}, [&](const TableRow& row) {
    row.Require(4);
    // A repeated channel pair is no error here: each row adds one login to the pair's list, in
    // table order.
    Disanfang data{std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2)), std::string(row.Text(3))};
    (*dicDiSanfangList)[data.App_Chn + data.Pla_Chn].push_back(std::move(data));
  });
}

const std::vector<Eyes>& SmallTables::GetEyesList() {
  // Emptiness is the only mark of a read, so a table that gave no eyes is read again on the next
  // call.
  if (_eyesList.empty()) InitEyesList();
  return _eyesList;
}

void SmallTables::InitEyesList() {
  _eyesList.clear();
  links_.Read("EyesData", {.endsAtBlankRow = false}, [&](const TableRow& row) {
    row.Require(3);
    _eyesList.emplace_back(std::string(row.Text(0)), std::string(row.Text(1)), row.Int(2));
  });
}

std::string SmallTables::GetDoZadKey(std::string_view Key) {
  if (!DozadGameKeyListDic) {
    DozadGameKeyListDic.emplace();
    const TableReadResult read = links_.Read("GmKeyQX", {}, [&](const TableRow& row) {
      row.Require(2);
      TableKeys::AddUnique(*DozadGameKeyListDic, row.Text(0), std::string(row.Text(1)), 0);
    });
    // The values are keys of outside services: their count is all the log may show.
    engine::Log::Info("GmKeyQX: " + std::to_string(read.rows) + " keys");
  }
  const auto found = DozadGameKeyListDic->find(Key);
  return found != DozadGameKeyListDic->end() ? found->second : std::string(Key);
}

const SmallTables::ByName<std::string>& SmallTables::GetAssetBundleInfoList() {
  if (assetBunleInfoList) return *assetBunleInfoList;
  assetBunleInfoList.emplace();
  constexpr std::string_view kName = "dynamicUpdataData";
  const std::string text = links_.GetTxtFileWithName(kName);
  // The map already counts as read at this point, so a text downloaded later is not picked up by
  // this object.
  if (text.empty()) return *assetBunleInfoList;
  const TableReadResult read = TableReader::Read(kName, text, {}, [&](const TableRow& row) {
    row.Require(2);
    TableKeys::AddUnique(*assetBunleInfoList, row.Text(0), std::string(row.Text(1)), 0);
  });
  links_.TableRead(kName, read);
  return *assetBunleInfoList;
}
