// The home sale window, limited special-price sales, payment and account flags, the payment
// limits of a minor and the profile flags of the statistics store.

#include <cstdint>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsEntries.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;
using StatisticsEntries::Keyed;
using StatisticsEntries::GuardedBool;
using StatisticsEntries::GuardedInt;

namespace {

// The newbie guide marks the first showing of the home sale window with this number.
constexpr int kGuideHomeSaleShown = 20002;
// The time service's date of the month a minor's payment count belongs to.
constexpr std::string_view kPayMonthCounter = GMKeys::K_P_CM;

// SplitSaleIds: the stored list cut at every ";" and every blank, empty pieces kept.
std::vector<std::string> SplitSaleIds(const std::string& text) {
  // Starting with one empty piece keeps back() valid and makes a text without separators a single
  // piece. "a;b c" gives three pieces, and "a;;b" gives "a", an empty piece and "b".
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ';' || c == ' ') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Numbers the months in one running line, so that they compare correctly across a new year:
// December 2023 is 24288 and January 2024 is 24289.
int MonthNumber(engine::DateTime time) { return time.year() * 12 + time.month(); }

}  // namespace

// ---- Home sale window ------------------------------------------------------------------------

bool GameStatisticsServiceImpl::IsNeedShowSaleInHome() {
  const std::optional<int> items = Neighbours().HomeSaleItemCount();
  // No item count and a count of zero both mean there is nothing to show.
  if (!items || *items == 0) return false;
  // Three showings are the limit; IsAllSaleShownInHome uses the same number, so the two must
  // change together.
  if (GetSaleShownInHomeTimes() > 2) return false;
  // After the guide has marked the first showing, a further one needs at least four plays on the
  // counter. Before that, the player must have reached level 5.
  if (Neighbours().IsGuideOccured(kGuideHomeSaleShown)) return PlayTimesFromShowmSale() > 3;
  return GetMaxTravel() > 4;
}

bool GameStatisticsServiceImpl::IsAllSaleShownInHome() { return GetSaleShownInHomeTimes() > 2; }

int GameStatisticsServiceImpl::GetSaleShownInHomeTimes() { return GuardedInt(GMKeys::K_S_ST, 0); }

// Takes no number despite its name: each call adds one showing.
void GameStatisticsServiceImpl::SetSaleShownInHomeTimes() {
  PlayerPrefs::SetInt(GMKeys::K_S_ST, GetSaleShownInHomeTimes() + 1, true);
}

int GameStatisticsServiceImpl::PlayTimesFromShowmSale() { return GuardedInt(GMKeys::K_GPT_PS, 0); }

void GameStatisticsServiceImpl::SetPlayTimesFromShowmSale(int times) {
  // Zero resets the counter, and other values are added to it: with 2 stored, a call with 1 gives
  // 3 and a call with 0 gives 0.
  PlayerPrefs::SetInt(GMKeys::K_GPT_PS, times == 0 ? 0 : PlayTimesFromShowmSale() + times, true);
}

void GameStatisticsServiceImpl::SetSaleFristBuy() { PlayerPrefs::SetBool(GMKeys::K_S_FB, true, true); }

bool GameStatisticsServiceImpl::GetSaleisFristBuy() { return GuardedBool(GMKeys::K_S_FB, false); }

void GameStatisticsServiceImpl::SetBannerIsShownInHome(const std::string& _BannerID, bool _isShown) {
  PlayerPrefs::SetBool(Keyed(GMKeys::K_IS_SL_, _BannerID), _isShown, true);
  Factory()->GetZorvGameDataService()->SetHomeShowItemIsPush(_BannerID);
}

bool GameStatisticsServiceImpl::GetBannerIsShownInHome(const std::string& _BannerID) {
  return GuardedBool(Keyed(GMKeys::K_IS_SL_, _BannerID), false);
}

// ---- Limited special-price sales -------------------------------------------------------------

std::optional<std::vector<std::string>> GameStatisticsServiceImpl::GetPushLimitSpecailPriceSaleIDS() {
  // An empty optional means no list was ever stored, which callers can tell apart from a list that
  // has been emptied.
  if (!PlayerPrefs::HasKey(GMKeys::K_S_LSID)) return std::nullopt;
  const std::string text = PlayerPrefs::GetString(GMKeys::K_S_LSID).value_or("");
  // Needed because splitting an empty text would return one empty id instead of none.
  if (text.empty()) return std::vector<std::string>();
  return SplitSaleIds(text);
}

void GameStatisticsServiceImpl::AddPushLimitSpecailPriceSaleIDS(const std::string& _SaleID) {
  // An empty id would become an empty piece that no sale matches.
  if (_SaleID.empty()) return;
  const std::string stored = PlayerPrefs::GetString(GMKeys::K_S_LSID).value_or("");
  std::string list = _SaleID;
  if (!stored.empty()) {
    for (const std::string& piece : SplitSaleIds(stored)) {
      // A sale already on the list returns before its end time is touched, so pushing it again
      // does not prolong it.
      if (piece == _SaleID) return;
    }
    list = stored + ";" + _SaleID;
  }
  if (const std::optional<int> seconds = Neighbours().MarketSaleXianshiMiao(_SaleID)) {
    // The end is fixed at the moment of the push: the present time plus the pack's duration in
    // seconds, stored as ticks.
    SetSaleEndTime(_SaleID, Now().AddSeconds(*seconds).ticks());
  } else {
    // A sale without a pack is still put on the list; it merely gets no end time.
    engine::Log::Warning("========= GameStatisticsService: no sale pack \"" + _SaleID +
                         "\"; it is pushed without an end time =========");
  }
  // Written last, so that the end time is already stored when the sale appears on the list.
  PlayerPrefs::SetString(GMKeys::K_S_LSID, list, true);
}

void GameStatisticsServiceImpl::RemovePushLimitSpecailPriceSaleIDS(const std::string& _SaleID) {
  const std::string stored = PlayerPrefs::GetString(GMKeys::K_S_LSID).value_or("");
  if (stored.empty()) return;
  std::vector<std::string> pieces = SplitSaleIds(stored);
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    if (*piece == _SaleID) {
      pieces.erase(piece);
      // Only the first match is removed. Leaving the loop is required, because erase makes the
      // iterator invalid.
      break;
    }
  }
  // The end time goes even when the id was not on the list, but not when the list was empty, as
  // the method has returned by then.
  DeletSaleEndTimeKey(_SaleID);
  std::string list;
  // Joins the rest with ";" alone, so a list that was separated by blanks is normalised here. The
  // first piece gets no separator.
  for (std::size_t i = 0; i < pieces.size(); ++i) list += (i == 0 ? "" : ";") + pieces[i];
  // Removing the last sale stores an empty text and keeps the key, so the getter answers with an
  // empty list and not with an empty optional.
  PlayerPrefs::SetString(GMKeys::K_S_LSID, list, true);
}

void GameStatisticsServiceImpl::SetTodayNeedShowLimitSpecailPriceSaleID(const std::string& _SaleID) {
  // An empty id clears today's sale by deleting the entry, after which the getter returns an empty
  // optional.
  if (_SaleID.empty()) {
    StatisticsEntries::DeleteIfPresent(GMKeys::K_S_TLSID);
  } else {
    PlayerPrefs::SetString(GMKeys::K_S_TLSID, _SaleID, true);
  }
}

std::optional<std::string> GameStatisticsServiceImpl::GetTodayNeedShowLimitSpecailPriceSaleID() {
  if (!PlayerPrefs::HasKey(GMKeys::K_S_TLSID)) return std::nullopt;
  return PlayerPrefs::GetString(GMKeys::K_S_TLSID);
}

// Each sale has its own end time entry, which AddPushLimitSpecailPriceSaleIDS creates and
// RemovePushLimitSpecailPriceSaleIDS deletes.
void GameStatisticsServiceImpl::SetSaleEndTime(const std::string& SaleID, std::int64_t _Ticks) {
  PlayerPrefs::SetLong(Keyed(GMKeys::K_BS_ET_, SaleID), _Ticks, true);
}

std::int64_t GameStatisticsServiceImpl::GetSaleEndTime(const std::string& SaleID) {
  return PlayerPrefs::GetLong(Keyed(GMKeys::K_BS_ET_, SaleID));
}

void GameStatisticsServiceImpl::DeletSaleEndTimeKey(const std::string& SaleID) {
  StatisticsEntries::DeleteIfPresent(Keyed(GMKeys::K_BS_ET_, SaleID));
}

void GameStatisticsServiceImpl::SetSaleXianshiIsShow(const std::string& SaleID, bool isShow) {
  PlayerPrefs::SetBool(Keyed(GMKeys::K_IS_LTS_, SaleID), isShow, true);
}

bool GameStatisticsServiceImpl::GetSaleXianshiIsShow(const std::string& SaleID) {
  return GuardedBool(Keyed(GMKeys::K_IS_LTS_, SaleID), false);
}

// Kept apart from SetSaleXianshiIsShow by a different key, so a sale shown in the home window can
// still count as not shown in the other sense.
void GameStatisticsServiceImpl::SetSaleXianshiIsShowInHome(const std::string& SaleID, bool isShow) {
  PlayerPrefs::SetBool(Keyed(GMKeys::K_IS_LTSH_, SaleID), isShow, true);
}

bool GameStatisticsServiceImpl::GetSaleXianshiIsShowInHome(const std::string& SaleID) {
  return GuardedBool(Keyed(GMKeys::K_IS_LTSH_, SaleID), false);
}

void GameStatisticsServiceImpl::SetisFirstEntryCloth(bool isEntry) { PlayerPrefs::SetBool(GMKeys::K_ISF_EC, isEntry, true); }
bool GameStatisticsServiceImpl::GetisEntryCloth() { return GuardedBool(GMKeys::K_ISF_EC, false); }
void GameStatisticsServiceImpl::SetisBuySaleCloth(bool isBuy) { PlayerPrefs::SetBool(GMKeys::K_ISB_SE, isBuy, true); }
bool GameStatisticsServiceImpl::GetisBuySaleCloth() { return GuardedBool(GMKeys::K_ISB_SE, false); }
void GameStatisticsServiceImpl::SetisBuySaleWeapon(bool isBuy) { PlayerPrefs::SetBool(GMKeys::K_ISB_SW, isBuy, true); }
bool GameStatisticsServiceImpl::GetisBuySaleWeapon() { return GuardedBool(GMKeys::K_ISB_SW, false); }

// ---- Payment and account ---------------------------------------------------------------------

bool GameStatisticsServiceImpl::GetPlayerIsPayRealMoney() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // A missing user service counts as nothing spent, which leaves the stored flag to decide.
  const int spent = user != nullptr ? user->GetUserChongzhi() : 0;
  if (!PlayerPrefs::HasKey(GMKeys::K_P_IP)) return spent >= 1;
  // Either sign of payment is enough: a stored false does not cancel a positive amount spent.
  return spent > 0 || PlayerPrefs::GetBool(GMKeys::K_P_IP);
}

void GameStatisticsServiceImpl::SetPlayerIsPayRealMoney(bool IsPaid) { PlayerPrefs::SetBool(GMKeys::K_P_IP, IsPaid, true); }

void GameStatisticsServiceImpl::SetAccountIsRealName(bool isRealName) {
  PlayerPrefs::SetBool(GMKeys::K_AC_IRN, isRealName, true);
}

bool GameStatisticsServiceImpl::GetAccountIsRealName() { return GuardedBool(GMKeys::K_AC_IRN, false); }

void GameStatisticsServiceImpl::SetAccountIsAdult(bool isAdult) {
  // Adult is a one-way state: once true is stored, later calls change nothing, not even one that
  // passes false.
  if (!GetAccountIsAdult()) PlayerPrefs::SetBool(GMKeys::K_AC_IA, isAdult, true);
}

bool GameStatisticsServiceImpl::GetAccountIsAdult() { return GuardedBool(GMKeys::K_AC_IA, false); }

// Asks the neighbours for the verification state, whereas GetAccountIsRealName reads the flag
// stored here; the two can differ. The same holds for isAdult and GetAccountIsAdult.
bool GameStatisticsServiceImpl::isRealName() { return Neighbours().GetisRealNameVerifie(); }

bool GameStatisticsServiceImpl::isAdult() { return Neighbours().GetisAdult(); }

int GameStatisticsServiceImpl::GetNotAdultMonthPayCount() { return GuardedInt(GMKeys::K_P_CM, 0); }

void GameStatisticsServiceImpl::RollPayMonth() {
  // The count belongs to the server-clock month of the last payment; a later month starts at 0.
  const std::optional<engine::DateTime> last = Neighbours().GetLastDateTime(kPayMonthCounter);
  // With no recorded payment there is no month to compare, so the count stays. A clock that moved
  // back to an earlier month does not reset it either, and a count already at 0 is not written
  // again.
  if (last && MonthNumber(Now()) > MonthNumber(*last) && GetNotAdultMonthPayCount() != 0) {
    PlayerPrefs::SetInt(GMKeys::K_P_CM, 0, true);
  }
}

bool GameStatisticsServiceImpl::NotAdultCanPay(int price) {
  // The limit for a single order applies whatever the month's total is; a price exactly at the
  // limit passes.
  if (price > OneOrderLimiteMoney) return false;
  // Has to come before the count is read, or last month's payments would still use up this month's
  // limit.
  RollPayMonth();
  // Added in 64 bits so that a large count plus the price cannot overflow. Reaching the monthly
  // limit exactly is allowed.
  return static_cast<std::int64_t>(GetNotAdultMonthPayCount()) + price <= LimiteMoney;
}

void GameStatisticsServiceImpl::AddNotAdultMonthPayCount(int Moneyfen) {
  // Must run before the date is renewed at the end; otherwise an old month's count would be taken
  // over into the new month.
  RollPayMonth();
  const std::int64_t count = static_cast<std::int64_t>(GetNotAdultMonthPayCount()) + Moneyfen;
  // A sum beyond the 32-bit range stays at INT32_MAX instead of wrapping to a negative count,
  // which would open the limit again.
  PlayerPrefs::SetInt(GMKeys::K_P_CM, count > INT32_MAX ? INT32_MAX : static_cast<int>(count), true);
  Neighbours().SetLastDateTime(kPayMonthCounter);
}

// ---- Profile ---------------------------------------------------------------------------------

void GameStatisticsServiceImpl::SetPlayerGender(ZorvGender _curSex) {
  // The starting value covers UNKNOW and any number outside the enumeration, so a valid name is
  // stored in each case.
  const char* name = "UNKNOW";
  switch (_curSex) {
    case ZorvGender::MALE: name = "MALE"; break;
    case ZorvGender::FEMALE: name = "FEMALE"; break;
    case ZorvGender::SECRET: name = "SECRET"; break;
    case ZorvGender::UNKNOW: break;
  }
  PlayerPrefs::SetString(GMKeys::K_P_SEX, name, true);
}

// The counterpart of SetPlayerGender: the names are the stored form and must match there letter
// for letter. Other text, including an empty one, reads as UNKNOW.
ZorvGender GameStatisticsServiceImpl::GetRealGenderFromString(std::string_view _ZorvGenderName) {
  if (_ZorvGenderName == "MALE") return ZorvGender::MALE;
  if (_ZorvGenderName == "FEMALE") return ZorvGender::FEMALE;
  if (_ZorvGenderName == "SECRET") return ZorvGender::SECRET;
  return ZorvGender::UNKNOW;
}

ZorvGender GameStatisticsServiceImpl::GetPlayerGender() {
  // The first read stores SECRET, so a new player starts with that value and not with UNKNOW.
  if (!PlayerPrefs::HasKey(GMKeys::K_P_SEX)) SetPlayerGender(ZorvGender::SECRET);
  return GetRealGenderFromString(PlayerPrefs::GetString(GMKeys::K_P_SEX).value_or(""));
}

std::string GameStatisticsServiceImpl::GetGenderIconName(ZorvGender zorvGender) {
  switch (zorvGender) {
    case ZorvGender::MALE: return "gender_male";
    case ZorvGender::FEMALE: return "gender_female";
    case ZorvGender::UNKNOW: return "gender_unknow";
    // SECRET shares the "close" icon with values outside the enumeration, through the return after
    // the switch.
    case ZorvGender::SECRET: break;
  }
  return "close";
}

// Expects the icon names that GetGenderIconName returns, so both lists must change together.
// "close" has no line of its own and gets the last colour.
engine::Color32 GameStatisticsServiceImpl::GetGenderIconColor(std::string_view spriteName) {
  if (spriteName == "gender_female") return {255, 94, 164, 255};
  if (spriteName == "gender_male") return {54, 213, 255, 255};
  if (spriteName == "gender_unknow") return {209, 103, 255, 255};
  return {255, 62, 90, 255};
}

// A missing entry is created as false by the first read, so the key exists from then on.
bool GameStatisticsServiceImpl::GetIsChangeGender() { return StatisticsEntries::SeedBool(GMKeys::K_G_IC, false, true); }
void GameStatisticsServiceImpl::SetIsChangeGender(bool isChange) { PlayerPrefs::SetBool(GMKeys::K_G_IC, isChange, true); }
bool GameStatisticsServiceImpl::GetIsChangeGenderandName() { return GuardedBool(GMKeys::K_S_C_GANDN, false); }

void GameStatisticsServiceImpl::SetIsChangeGenderandName(bool IsShow) {
  PlayerPrefs::SetBool(GMKeys::K_S_C_GANDN, IsShow, true);
}

bool GameStatisticsServiceImpl::GetFollowUsTipsIsClicked() { return StatisticsEntries::SeedBool(GMKeys::K_C_WB, false, true); }
void GameStatisticsServiceImpl::SetFollowUsTipsIsClicked(bool IsChange) { PlayerPrefs::SetBool(GMKeys::K_C_WB, IsChange, true); }
void GameStatisticsServiceImpl::SetISFollowUS(bool follow) { PlayerPrefs::SetBool(GMKeys::K_IS_F_U_N, follow, true); }

bool GameStatisticsServiceImpl::GetISFollowUS() {
  // The old entry's reward was never carried over; it only goes.
  const bool follow = GuardedBool(GMKeys::K_IS_F_U_N, false);
  StatisticsEntries::DeleteIfPresent(GMKeys::K_IS_F_U);
  return follow;
}
