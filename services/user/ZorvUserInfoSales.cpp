// The user record's pushed sale, once-only packs, monthly card, daily-mission counters and face
// parts: every value in the save store under its key.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServerTimeService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "services/time/TimeService.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

void DeleteIfPresent(std::string_view key) {
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

// Sale refresh points are computed from the server clock, so the stored ticks do not depend on the
// device's own time setting.
engine::DateTime UserInfoSalesServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }

// MouthEntries: the stored "id," list as its entries.
std::vector<std::string> MouthEntries(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    // Empty pieces are dropped, so neither the trailing comma nor a doubled one yields an entry:
    // "m1,,m3," gives m1 and m3.
    if (end > start) entries.emplace_back(text.substr(start, end - start));
    // Without a further comma, end is text.size(), so start moves past the text and the loop stops
    // after the last entry.
    start = end + 1;
  }
  return entries;
}

// Writes a comma after the last entry too, so two entries become "m12,m1," and an empty list
// becomes "". MouthEntries reads both forms back unchanged.
std::string MouthText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + ",";
  return text;
}

}  // namespace

// Reading also deletes the value under the older key without carrying it over. With "7" under the
// old key and nothing under the new one, the answer is "-1", which stands for no pushed sale.
std::string ZorvUserInfoServiceImpl::GetSalePushID() {
  DeleteIfPresent(SALE_PUSH_MARKETSALE_ID_KEY());
  return PlayerPrefs::GetString(SALE_PUSH_MARKETSALE_ID_KEY_NEW(), "-1");
}

// Three values change together: the current id, the last pushed id and the shown flag. The last id
// is a separate copy because RestSaleRfreshtime deletes the current one, and the flag goes back to
// false so that the new sale counts as not yet shown.
void ZorvUserInfoServiceImpl::SetSalePushID(std::string_view value) {
  DeleteIfPresent(SALE_PUSH_MARKETSALE_ID_KEY());
  PlayerPrefs::SetString(SALE_PUSH_MARKETSALE_ID_KEY_NEW(), value, true);
  SetLastSalePushID(value);
  SetSaleIsShowInHome(false);
}

std::string ZorvUserInfoServiceImpl::GetSaleLastPushID() {
  DeleteIfPresent(SALE_LAST_PUSH_MARKETSALE_ID_KEY());
  return PlayerPrefs::GetString(SALE_LAST_PUSH_MARKETSALE_ID_KEY_NEW(), "-1");
}

void ZorvUserInfoServiceImpl::SetLastSalePushID(std::string_view value) {
  DeleteIfPresent(SALE_LAST_PUSH_MARKETSALE_ID_KEY());
  PlayerPrefs::SetString(SALE_LAST_PUSH_MARKETSALE_ID_KEY_NEW(), value, true);
}

// Sale times are kept as ticks, and -1 means that no time is set.
std::int64_t ZorvUserInfoServiceImpl::GetSaleFinshTime() { return PlayerPrefs::GetLong(SALE_FINISH_TIME_POINT_KEY(), -1); }
void ZorvUserInfoServiceImpl::SetSaleFinshTime(std::int64_t ticks) { PlayerPrefs::SetLong(SALE_FINISH_TIME_POINT_KEY(), ticks, true); }
std::int64_t ZorvUserInfoServiceImpl::GetSaleRefreshTime() { return PlayerPrefs::GetLong(SALE_REFRESH_TIME_POINT_KEY(), -1); }
void ZorvUserInfoServiceImpl::SetSaleRefreshTime(std::int64_t ticks) {
  PlayerPrefs::SetLong(SALE_REFRESH_TIME_POINT_KEY(), ticks, true);
}

// Ends the current sale and schedules the next one. Afterwards GetSaleFinshTime answers -1 and
// GetSalePushID "-1", while GetSaleLastPushID still tells which pack was pushed last.
void ZorvUserInfoServiceImpl::RestSaleRfreshtime() {
  // The entry count bounds the draw below: max keeps the range from being empty when there is one
  // entry, and clamp keeps the index inside the table.
  constexpr int kEntries = static_cast<int>(std::size(SaleRefreshSecond));
  // The engine's integer range leaves out its top, so with one entry the draw is always 0.
  const int index = std::clamp(engine::Random::Range(RandomStreams::kHome, 0, std::max(kEntries - 1, 1)), 0, kEntries - 1);
  SetSaleRefreshTime(UserInfoSalesServerNow().AddSeconds(SaleRefreshSecond[index]).ticks());
  DeleteIfPresent(SALE_FINISH_TIME_POINT_KEY());
  DeleteIfPresent(SALE_PUSH_MARKETSALE_ID_KEY_NEW());
}

// Once the key is gone, GetSaleRefreshTime answers -1 again.
void ZorvUserInfoServiceImpl::DeleteRefreshKEY() { DeleteIfPresent(SALE_REFRESH_TIME_POINT_KEY()); }

bool ZorvUserInfoServiceImpl::GetSaleIsShowInHome() { return PlayerPrefs::GetBool(SALE_SHOW_INHOME_TODAY(), false); }
void ZorvUserInfoServiceImpl::SetSaleIsShowInHome(bool shown) { PlayerPrefs::SetBool(SALE_SHOW_INHOME_TODAY(), shown, true); }
bool ZorvUserInfoServiceImpl::GettSaleCoinIsShowInHome() { return PlayerPrefs::GetBool(SALE_COIN_SHOW_INHOME(), false); }
void ZorvUserInfoServiceImpl::SetSaleCoinIsShowInHome(bool shown) { PlayerPrefs::SetBool(SALE_COIN_SHOW_INHOME(), shown, true); }
bool ZorvUserInfoServiceImpl::GettDorudIdiIsShowInHome() { return PlayerPrefs::GetBool(DORUDIDI_SALE_ISSHOW(), false); }
void ZorvUserInfoServiceImpl::SetDorudIdiIsShowInHome(bool shown) { PlayerPrefs::SetBool(DORUDIDI_SALE_ISSHOW(), shown, true); }
bool ZorvUserInfoServiceImpl::GetisSeeCoinSale() { return PlayerPrefs::GetBool(SALE_COIN_IS_SEED(), false); }
void ZorvUserInfoServiceImpl::SetisSeeCoinSale(bool seen) { PlayerPrefs::SetBool(SALE_COIN_IS_SEED(), seen, true); }

// Ownership is one flag per pack, stored under the prefix followed by the pack's id. A pack
// without a flag counts as not bought.
bool ZorvUserInfoServiceImpl::GetZorvCoinSaleIsBuy(std::string_view id) {
  return PlayerPrefs::GetBool(std::string(ZORV_COIN_SALE_GIFT_BUY_NEW()) + std::string(id), false);
}
void ZorvUserInfoServiceImpl::SetCoinSaleIsBuy(std::string_view id, bool isBuy) {
  PlayerPrefs::SetBool(std::string(ZORV_COIN_SALE_GIFT_BUY_NEW()) + std::string(id), isBuy, true);
}
bool ZorvUserInfoServiceImpl::GetZorvGemSaleIsBuy(std::string_view id) {
  return PlayerPrefs::GetBool(ZORV_GEM_SALE_GIFT_BUY_NEW + std::string(id), false);
}
void ZorvUserInfoServiceImpl::SetGemSaleIsBuy(std::string_view id, bool isBuy) {
  PlayerPrefs::SetBool(ZORV_GEM_SALE_GIFT_BUY_NEW + std::string(id), isBuy, true);
}

// True as long as at least one pack in the coin table is unbought. An empty table gives false,
// since any_of finds no row.
bool ZorvUserInfoServiceImpl::isNeedInitSaleCoin() {
  const auto& rows = Factory()->GetZorvGameDataService()->GetAllMarketSaleCoinData();
  return std::any_of(rows.begin(), rows.end(), [this](const ZorvMarketSaleCoin& row) { return !GetZorvCoinSaleIsBuy(row.CoinID); });
}

bool ZorvUserInfoServiceImpl::isNeedInitSaleGem() {
  const auto& rows = Factory()->GetZorvGameDataService()->GetAllGemsSaleData();
  return std::any_of(rows.begin(), rows.end(), [this](const ZorvMarketSaleGemData& row) { return !GetZorvGemSaleIsBuy(row.GemID); });
}

// Looks for one unbought pack that covers the need alone; amounts of several packs are not added
// up. For a need of 500, a pack of 450 + 50 is enough, while two packs of 300 are not.
bool ZorvUserInfoServiceImpl::isSaleCoinIsEnoughBuy(int NeedCoin) {
  const auto& rows = Factory()->GetZorvGameDataService()->GetAllMarketSaleCoinData();
  return std::any_of(rows.begin(), rows.end(), [&](const ZorvMarketSaleCoin& row) {
    return row.RewardCount + row.SongRewardCount >= NeedCoin && !GetZorvCoinSaleIsBuy(row.CoinID);
  });
}

// Monthly card.

bool ZorvUserInfoServiceImpl::GetUserHaveVipCard() { return PlayerPrefs::GetBool(USER_HAVE_YUEKA_, false); }
void ZorvUserInfoServiceImpl::SetUserHaveVipCard(bool Have) { PlayerPrefs::SetBool(USER_HAVE_YUEKA_, Have, true); }
int ZorvUserInfoServiceImpl::GetUserBuyYueKaTimes() { return PlayerPrefs::GetInt(USER_BUY_YUEKA_TIMES_, 0); }
void ZorvUserInfoServiceImpl::AddUserBuyYueKaTimes() { PlayerPrefs::SetInt(USER_BUY_YUEKA_TIMES_, GetUserBuyYueKaTimes() + 1, true); }
int ZorvUserInfoServiceImpl::YueKaAddTickCount() { return Neighbours().YueKaAddTickCount(); }
int ZorvUserInfoServiceImpl::YueKaAddFreeChestTimes() { return Neighbours().YueKaAddFreeChestTimes(); }
int ZorvUserInfoServiceImpl::YueKaAddHuanHuaCount() { return Neighbours().YueKaAddHuanHuaCount(); }
// Stamps the purchase under the key from which GetYueKaTimeEnd and GetYueCarEndDateTime count, so
// buying again restarts the card's period.
void ZorvUserInfoServiceImpl::SetBuyYueKaDaysTime() { gmTime().SetLastDateTime(BUY_YUEKA_DAY_KEY); }
// The comparison is strict, so the last day still belongs to the card: with a limit of 31 days, a
// distance of 31 gives false and 32 gives true.
bool ZorvUserInfoServiceImpl::GetYueKaTimeEnd() { return gmTime().DistanceDayLastTime(BUY_YUEKA_DAY_KEY) > yuekaLimiteDays; }

// Gives the end date at midnight. The time of day is dropped by writing month, day and year into a
// text with a fixed time and parsing it back, so a purchase at 15:20 ends at 0:00 of its last day.
engine::DateTime ZorvUserInfoServiceImpl::GetYueCarEndDateTime() {
  const engine::DateTime end = gmTime().GetLastDateTime(BUY_YUEKA_DAY_KEY).AddDays(yuekaLimiteDays);
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d 0:00:00 AM", end.month(), end.day(), end.year());
  if (std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text)) return *parsed;
  // If the text cannot be parsed, the date is built from the same year, month and day, so the
  // caller still gets the right day.
  engine::Log::Warning(std::string("monthly card: the end date ") + text + " does not parse; its day is used");
  return engine::DateTime(end.year(), end.month(), end.day());
}

// Switches the card on or off and brings the two daily allowances in line. The purchase stamp and
// the purchase count change on activation alone.
void ZorvUserInfoServiceImpl::SetMonthlyCardFunctionActive(bool Active) {
  // The flag is written before the bonuses are asked for, because a bonus may depend on it, as the
  // one in the test does.
  SetUserHaveVipCard(Active);
  if (Active) {
    SetBuyYueKaDaysTime();
    AddUserBuyYueKaTimes();
  }
  // The setters cap at the current maximum, so this sum cannot exceed it. It also lowers a stored
  // count when the maximum has dropped: with no bonus, 2 free chests and a maximum of 1, min(2 +
  // 0, 1) stores 1.
  SetEventCanJoinCount(GetEventCanJoinCount() + YueKaAddTickCount());
  SetCanGetFreeChestTimes(GetCanGetFreeChestTimes() + YueKaAddFreeChestTimes());
}

// Daily-mission counters.

int ZorvUserInfoServiceImpl::GetUserHaveCoffeeCount() { return PlayerPrefs::GetInt(USER_HAVE_COFFEECOUNT, 0); }
void ZorvUserInfoServiceImpl::AddUserCoffeeCount(int Count) {
  PlayerPrefs::SetInt(USER_HAVE_COFFEECOUNT, GetUserHaveCoffeeCount() + Count, true);
}
void ZorvUserInfoServiceImpl::CleanUserGotCoffee() { PlayerPrefs::SetInt(USER_HAVE_COFFEECOUNT, 0, true); }
int ZorvUserInfoServiceImpl::GetUserCompleteDailyMissionCount() { return PlayerPrefs::GetInt(USER_DAILYMISSION_COMPLETECOUNT, 0); }
void ZorvUserInfoServiceImpl::AddUserCompleteDailyMissionCount() {
  PlayerPrefs::SetInt(USER_DAILYMISSION_COMPLETECOUNT, GetUserCompleteDailyMissionCount() + 1, true);
}

// Face parts.

bool ZorvUserInfoServiceImpl::GetMouthIsOwn(std::string_view textrueID, std::string_view costtype) {
  // A cost type of "-1" marks a part that needs no purchase, so the store is not asked.
  if (costtype == "-1") return true;
  const std::optional<std::string> stored = PlayerPrefs::GetString(OWNMOUTH_MEMORY);
  if (!stored) return false;
  const std::vector<std::string> entries = MouthEntries(*stored);
  // Whole entries are compared rather than searching the text, otherwise "m1" would be found
  // inside "m12,".
  return std::find(entries.begin(), entries.end(), textrueID) != entries.end();
}

// Reads the list, changes one entry and writes the whole text back. A mouth already in the wanted
// state returns early, which keeps duplicates out and avoids a needless write.
void ZorvUserInfoServiceImpl::SetMouthIsOwn(std::string_view MouthTextrueID, bool IsOwn) {
  std::vector<std::string> entries = MouthEntries(PlayerPrefs::GetString(OWNMOUTH_MEMORY, ""));
  const auto found = std::find(entries.begin(), entries.end(), MouthTextrueID);
  if (IsOwn) {
    if (found != entries.end()) return;
    // New ids go to the end, so the list keeps the order of purchase. An id must not contain a
    // comma, since the next read would split it in two.
    entries.emplace_back(MouthTextrueID);
  } else {
    if (found == entries.end()) return;
    entries.erase(found);
  }
  PlayerPrefs::SetString(OWNMOUTH_MEMORY, MouthText(entries), true);
}

// Eyes have one flag per id instead of a shared list, so no other id can be matched by mistake.
bool ZorvUserInfoServiceImpl::GetEyesIsOwn(std::string_view textrueID, std::string_view costtype) {
  if (costtype == "-1") return true;
  return PlayerPrefs::GetBool(OWNEYES_MEMORY + std::string(textrueID), false);
}

void ZorvUserInfoServiceImpl::SetEyesIsOwn(std::string_view textrueID, bool Own) {
  PlayerPrefs::SetBool(OWNEYES_MEMORY + std::string(textrueID), Own, true);
}
