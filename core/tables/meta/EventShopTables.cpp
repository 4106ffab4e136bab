/*
 * Reads the event shop's tables when they are first asked for and keeps the rows in typed member
 * lists that later calls return by reference. Small cell parsers turn text into rewards, colours
 * and vectors, and TableRow::Fail gives up a row before it is appended. The lookups return
 * pointers into those lists, so they hold only while a list is neither resized nor reordered;
 * sorting is therefore done as part of the first read. links_ supplies the table reading, stored
 * ownership, login days and channel.
 */
#include "core/tables/meta/EventShopTables.h"

#include <algorithm>
#include <array>

#include "core/tables/meta/RewardListCell.h"
#include "core/tables/meta/TableKeys.h"
#include "engine/date/NumberFormat.h"

namespace {

// Fail has to leave the function, since the optional is empty when it is called and the last line
// dereferences it.
std::int32_t IntPiece(std::size_t cell, std::string_view piece) {
  const std::optional<std::int32_t> value = engine::NumberFormat::ParseInt32(piece);
  if (!value) TableRow::Fail(cell, "\"" + std::string(piece) + "\" is not a 32-bit integer");
  return *value;
}

// Goods cell "code,count": a count that is not an integer leaves the reward empty.
ZorvReward GoodsCell(const TableRow& row, std::size_t cell) {
  const std::vector<std::string_view> parts = TableReader::Split(row.Text(cell), ',');
  // A missing count rejects the whole row, while an unreadable one does not: "e16" fails, but
  // "e16,x" gives an empty code with count 0.
  if (parts.size() < 2) TableRow::Fail(cell, "a goods cell needs a code and a count");
  const std::optional<std::int32_t> count = engine::NumberFormat::ParseInt32(parts[1]);
  return count ? ZorvReward{std::string(parts[0]), *count} : ZorvReward{};
}

// Colour cell "r;g;b": fewer than three pieces leave the colour fully transparent black.
engine::Color ColourCell(const TableRow& row, std::size_t cell) {
  const std::vector<std::string_view> parts = TableReader::Split(row.Text(cell), ';');
  if (parts.size() < 3) return {0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, 3> rgb{};
  // All pieces are parsed, also those past the third, so "255;0;0;9" is opaque red but "255;0;0;x"
  // rejects the row. Values are scaled without a range check: 51 becomes 0.2 and 510 becomes 2.0.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::int32_t value = IntPiece(cell, parts[i]);
    if (i < rgb.size()) rgb[i] = static_cast<float>(value) / 255.0f;
  }
  return {rgb[0], rgb[1], rgb[2], 1.0f};
}

engine::Color32 ByteColourCell(const TableRow& row, std::size_t cell) {
  const std::vector<std::string_view> parts = TableReader::Split(row.Text(cell), ',');
  if (parts.size() < 4) TableRow::Fail(cell, "a button colour needs red, green, blue and alpha");
  std::array<std::uint8_t, 4> rgba{};
  // Pieces past the fourth are not looked at. The range is checked before the cast because a byte
  // would wrap: 256 would become 0.
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const std::int32_t value = IntPiece(cell, parts[i]);
    if (value < 0 || value > 255) TableRow::Fail(cell, "colour part " + std::to_string(value) + " is outside 0 to 255");
    rgba[i] = static_cast<std::uint8_t>(value);
  }
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Compares text, not numbers, and has no failure: any other word, an empty cell included, counts
// as SpecialReward.
DuiHuanRewardType ExchangeClass(std::string_view word) {
  if (word == "2") return DuiHuanRewardType::BigReward;
  if (word == "3") return DuiHuanRewardType::NormalReward;
  if (word == "4") return DuiHuanRewardType::SmallReward;
  return DuiHuanRewardType::SpecialReward;
}

bool ChannelHasFollowUs(APPChannel channel) {
  return channel == APPChannel::DOZAD_AND || channel == APPChannel::DOZAD_IOS || channel == APPChannel::BYTEDANCE_AND ||
         channel == APPChannel::BYTEDANCE_IOS;
}

}  // namespace

std::vector<ZorvYuRenSaleData>& EventShopTables::GetAllYuRenSaleData() {
  return links_.ReadOnce(marketYuRenSaleDataList, "ZorvMarketYuRenSale", {}, [](const TableRow& row, auto& list) {
    // Comes first because cells 0 to 10 are read below. Counts and price stay text, so a price
    // that is not a number does not reject the row.
    row.Require(11);
    ZorvYuRenSaleData sale;
    sale.SaleID = row.Text(0);
    sale.YuRenSaleRewardlist = RewardListCell::Read(row, 1, RewardListMode::Lenient);
    sale.Reward1Name = row.Text(2);
    sale.Reward1count = row.Text(3);
    sale.Reward2Name = row.Text(4);
    sale.Reward2count = row.Text(5);
    sale.Reward3Name = row.Text(6);
    sale.Reward3count = row.Text(7);
    sale.costType = row.Text(8);
    sale.price = row.Text(9);
    sale.realmoneytype = row.Text(10);
    list.push_back(std::move(sale));
  });
}

// Scans in table order and returns the first match, or null. The pointer refers into the cached
// list, so a change made through it stays.
ZorvYuRenSaleData* EventShopTables::GetYuRenDataFromListByID(std::string_view _id) {
  for (ZorvYuRenSaleData& sale : GetAllYuRenSaleData()) {
    if (sale.SaleID == _id) return &sale;
  }
  return nullptr;
}

std::vector<ZorvHuShiSaleData>& EventShopTables::GetAllHuShiSaleData() {
  return links_.ReadOnce(marketHushiSaleDataList, "ZorvMarketHuShiSale", {}, [](const TableRow& row, auto& list) {
    row.Require(15);
    ZorvHuShiSaleData sale;
    sale.SaleID = row.Text(0);
    sale.HuShiSaleRewardlist = RewardListCell::Read(row, 1, RewardListMode::Lenient);
    // The targets stand in column order, so entry i takes cell 2 + i: Reward1Name from cell 2, up
    // to Reward5count from cell 11. Reordering them would mix names and counts without an error,
    // as both are strings.
    std::string* names[] = {&sale.Reward1Name, &sale.Reward1count, &sale.Reward2Name, &sale.Reward2count,
                            &sale.Reward3Name, &sale.Reward3count, &sale.Reward4Name, &sale.Reward4count,
                            &sale.Reward5Name, &sale.Reward5count};
    for (std::size_t i = 0; i < std::size(names); ++i) *names[i] = row.Text(2 + i);
    sale.costType = row.Text(12);
    sale.price = row.Text(13);
    sale.realmoneytype = row.Text(14);
    list.push_back(std::move(sale));
  });
}

std::vector<ZorvMarketDuiHuanData>& EventShopTables::GetAllMarketDuiHuanData() {
  return links_.ReadOnce(marketDuiHuanDataList, "ZorvMarketHuoDongDuiHuan", {}, [&](const TableRow& row, auto& list) {
    row.Require(6);
    ZorvMarketDuiHuanData exchange;
    exchange.DuiHuanID = row.Text(0);
    exchange.DuiHuanRewardType = ExchangeClass(row.Text(1));
    exchange.costType = row.Text(2);
    exchange.price = row.Int(3);
    exchange.icon = row.Text(4);
    exchange.Rewardlist = RewardListCell::Read(row, 5, RewardListMode::Lenient);
    // Ownership is stored under the first reward's code, so an exchange needs one.
    if (exchange.Rewardlist.empty()) TableRow::Fail(5, "the exchange gives no reward");
    // list.size() is the place this row is about to take, so the push has to follow. The checks on
    // the cells stand above: a row dropped after its index was stored would leave the ID pointing
    // at the next row.
    TableKeys::AddUnique(marketDuiHuanDataDic, exchange.DuiHuanID, list.size(), 0);
    exchange.isOwn = links_.GetOwnMarketDuiHuanInfoInPrefs(exchange.DuiHuanID, exchange.Rewardlist.front().rewardType);
    list.push_back(std::move(exchange));
  });
}

ZorvMarketDuiHuanData* EventShopTables::GetNeedMarketDuiHuanData(std::string_view DuiHuanID) {
  return TableKeys::Find(GetAllMarketDuiHuanData(), marketDuiHuanDataDic, DuiHuanID);
}

std::vector<ZorvMarketDuiHuanData*> EventShopTables::GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType RewardType) {
  std::vector<ZorvMarketDuiHuanData*> found;
  for (ZorvMarketDuiHuanData& exchange : GetAllMarketDuiHuanData()) {
    if (exchange.DuiHuanRewardType == RewardType) found.push_back(&exchange);
  }
  return found;
}

// A cell with fewer than three pieces gives the zero vector without rejecting the row. A piece
// that is no number rejects it, even past the third: "1;2;3;4" gives (1, 2, 3), "1;2;3;x" fails.
engine::Vector3 EventShopTables::GetVcetor3fromStrings(const TableRow& row, std::size_t cell) {
  const std::vector<std::string_view> parts = TableReader::Split(row.Text(cell), ';');
  if (parts.size() < 3) return engine::Vector3::zero();
  std::array<float, 3> xyz{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<float> value = engine::NumberFormat::ParseFloat(parts[i]);
    if (!value) TableRow::Fail(cell, "\"" + std::string(parts[i]) + "\" is not a real number");
    if (i < xyz.size()) xyz[i] = *value;
  }
  return {xyz[0], xyz[1], xyz[2]};
}

void EventShopTables::InitNurseDuiHuanItemData() {
  if (ZorvNurseDuiHuanItemList) return;
  // The list is created before the read, so a table without rows still counts as read and is not
  // tried again.
  std::vector<ZorvNurseDuiHuanItemInfo>& items = ZorvNurseDuiHuanItemList.emplace();
  links_.Read("ZorvNurseDuiHuan", {}, [&](const TableRow& row) {
    row.Require(12);
    ZorvNurseDuiHuanItemInfo item;
    item.ID = row.Text(0);
    item.NurseDuiHuanReward = {std::string(row.Text(1)), row.Int(2)};
    item.NeedLanYao = row.Int(3);
    item.NeedHongYao = row.Int(4);
    item.NeedJinYao = row.Int(5);
    item.NeedLanHongYao = row.Int(6);
    item.RewardLocalPos = GetVcetor3fromStrings(row, 7);
    item.RewardLocalRot = GetVcetor3fromStrings(row, 8);
    item.RewardLocalScale = GetVcetor3fromStrings(row, 9);
    item.UnlockDescribe = row.Text(10);
    item.UnlockOrder = row.Int(11);
    if (std::any_of(items.begin(), items.end(), [&](const ZorvNurseDuiHuanItemInfo& i) { return i.ID == item.ID; })) {
      TableRow::Fail(0, "item \"" + item.ID + "\" listed before");
    }
    items.push_back(std::move(item));
  });
  // Equal unlock orders keep table order, so the list is the same on every run.
  std::stable_sort(items.begin(), items.end(), [](const ZorvNurseDuiHuanItemInfo& a, const ZorvNurseDuiHuanItemInfo& b) {
    return a.UnlockOrder > b.UnlockOrder;
  });
  // Positions are stored after the sort, since sorting would move the items away from them.
  for (std::size_t i = 0; i < items.size(); ++i) ZorvNurseDuiHuanItemListByID.emplace(items[i].ID, i);
}

std::vector<ZorvNurseDuiHuanItemInfo>& EventShopTables::GetNurseDuiHuanList() {
  InitNurseDuiHuanItemData();
  return *ZorvNurseDuiHuanItemList;
}

const EventShopTables::ByName<std::size_t>& EventShopTables::GetNurseDuiHuanListByRewardType() {
  InitNurseDuiHuanItemData();
  return ZorvNurseDuiHuanItemListByID;
}

// Returns the item that follows the given one in the sorted list, so one with an equal or lower
// unlock order. With A(5), B(3), C(1), "A" gives B, while "C" or an unknown ID gives null. On an
// empty list i + 1 < size ends the loop at once, where size - 1 would wrap round.
ZorvNurseDuiHuanItemInfo* EventShopTables::GetNurseDuiHuanLastInfoByID(std::string_view ID) {
  std::vector<ZorvNurseDuiHuanItemInfo>& items = GetNurseDuiHuanList();
  ZorvNurseDuiHuanItemInfo* result = nullptr;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].ID == ID) result = &items[i + 1];
  }
  return result;
}

// Day counts 7, 8 and 9 leave 1, 2 and 0: no special offer, then "e10", then "e16".
std::string_view EventShopTables::SpecialTryClothID(int loginDays) {
  switch (loginDays % 3) {
    case 0: return "e16";
    case 2: return "e10";
    default: return "";
  }
}

std::vector<ZorvTryClothData>& EventShopTables::GetAllTryClothData() {
  if (marketTryClothDataList) return *marketTryClothDataList;
  std::vector<ZorvTryClothData>& offers = marketTryClothDataList.emplace();
  links_.Read("ZorvTryClothData", {}, [&](const TableRow& row) {
    row.Require(7);
    ZorvTryClothData offer;
    offer.TryEQUIPID = row.Text(0);
    offer.HomeICONName = row.Text(1);
    offer.BannerName = row.Text(2);
    offer.SaleRewardlist = RewardListCell::Read(row, 3, RewardListMode::Lenient);
    offer.Goods1 = GoodsCell(row, 4);
    offer.Goods2 = GoodsCell(row, 5);
    offer.BuyButtonColor = ColourCell(row, 6);
    offers.push_back(std::move(offer));
  });
  // The push takes the first offer it may show, so the day's special offer goes last; the
  // others keep table order.
  const std::string_view special = SpecialTryClothID(links_.GetLogInTotalDays());
  // With "e10" special, offers e10, e16, e5 become e16, e5, e10; an empty special keeps them all
  // in place. This runs once with the read, so a later login day does not reorder the list.
  std::stable_partition(offers.begin(), offers.end(), [&](const ZorvTryClothData& offer) {
    return special.empty() || offer.TryEQUIPID != special;
  });
  return offers;
}

// Keeps looking after a match, so the last of several offers with the same ID is returned; the
// read does not reject such duplicates.
ZorvTryClothData* EventShopTables::FindTryClothDataFromTryID(std::string_view _tryID) {
  ZorvTryClothData* found = nullptr;
  for (ZorvTryClothData& offer : GetAllTryClothData()) {
    if (offer.TryEQUIPID == _tryID) found = &offer;
  }
  return found;
}

// The last offer is followed by the first, and a lone offer by itself. Null means that the ID is
// not in the list.
ZorvTryClothData* EventShopTables::FindNextTryClothDataFromTryID(std::string_view _tryID) {
  std::vector<ZorvTryClothData>& offers = GetAllTryClothData();
  ZorvTryClothData* result = nullptr;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (offers[i].TryEQUIPID == _tryID) result = i + 1 < offers.size() ? &offers[i + 1] : &offers.front();
  }
  return result;
}

std::vector<ToolBtnItem>& EventShopTables::GetToolBtnItemData() {
  // The channel matters only while the table is read; a change after the first call leaves the
  // cached buttons as they are.
  const bool followUs = ChannelHasFollowUs(links_.APPChannel);
  return links_.ReadOnce(toolBtnItems, "SettingToolButtonData_byte", {.endsAtBlankRow = false},
                [&](const TableRow& row, auto& list) {
                  if (row.Text(0) == "Followus" && !followUs) return;
                  row.Require(15);
                  ToolBtnItem item;
                  item.GameObjName = row.Text(0);
                  item.ButtonName = row.Text(1);
                  item.OnClickName = row.Text(2);
                  item.ButtonBgColor = ByteColourCell(row, 3);
                  int* sizes[] = {&item.FontSize_En, &item.FontSize_Cn, &item.FontSize_CnT, &item.FontSize_KO,
                                  &item.FontSize_JP, &item.FontSize_GE, &item.FontSize_FR, &item.FontSize_PO,
                                  &item.FontSize_SP, &item.FontSize_AR, &item.FontSize_RU};
                  // The eleven sizes come from cells 4 to 14 in array order, so FontSize_AR at i =
                  // 9 takes cell 13.
                  for (std::size_t i = 0; i < std::size(sizes); ++i) *sizes[i] = row.Int(4 + i);
                  list.push_back(std::move(item));
                });
}
