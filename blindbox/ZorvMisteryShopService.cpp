/*
 * Keeps a randomly drawn shop offer in PlayerPrefs as three JSON lists of row indexes, one per
 * price level, and turns them into goods through the table lists held in memory. Reading the offer
 * creates or rebuilds it when needed, while a refresh reads the old offer first to leave its goods
 * out, so ReadGoodsList and RefreshCurrentGoosList call each other. The level one key marks that
 * an offer exists and ends that recursion. CheckIsNeedNaturalRefresh compares the stored moment
 * with the shop clock and runs NaturalRefresh when it is due. Sold flags belong to slots, not to
 * goods.
 */
#include "blindbox/ZorvMisteryShopService.h"

#include <algorithm>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServerTimeService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

using Quillon::PlayerPrefs;

namespace {

std::unique_ptr<ZorvMisteryShopService>& Instance() {
  static std::unique_ptr<ZorvMisteryShopService> instance;
  return instance;
}

// The sum must stay equal to kSlots, since a refresh clears the sold flags of that many slots.
constexpr int kPerLevel[3] = {4, 2, 2};
constexpr std::string_view kKeys[3] = {ZorvMisteryShopServiceImpl::CURRENT_LEVEL_ONE_GOODS_KEY,
                                       ZorvMisteryShopServiceImpl::CURRENT_LEVEL_TWO_GOODS_KEY,
                                       ZorvMisteryShopServiceImpl::CURRENT_LEVEL_THREE_GOODS_KEY};

// Take: one uniformly random entry of `candidates`, removed from it.
int Take(std::vector<int>& candidates) {
  // `candidates` must not be empty; the drawing loop checks that before each call.
  const int at = engine::Random::Range(RandomStreams::kMysteryShop, 0, static_cast<int>(candidates.size()));
  const int taken = candidates[static_cast<std::size_t>(at)];
  candidates.erase(candidates.begin() + at);
  return taken;
}

std::string PaidKey(int index) { return std::string(ZorvMisteryShopServiceImpl::SHOP_GOOD_IS_PAID) + std::to_string(index); }

// Stored: the int under `key`, written as `fallback` first when missing.
int Stored(std::string_view key, int fallback) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, fallback, true);
  return PlayerPrefs::GetInt(key, fallback);
}

}  // namespace

ZorvMisteryShopService& ZorvMisteryShopService::Shared() {
  if (!Instance()) Instance() = std::make_unique<ZorvMisteryShopServiceImpl>();
  return *Instance();
}

// The replaced service is destroyed here, so a reference kept from an earlier Shared() is no
// longer valid.
void ZorvMisteryShopService::Use(std::unique_ptr<ZorvMisteryShopService> service) { Instance() = std::move(service); }

engine::DateTime ZorvMisteryShopServiceImpl::ShopClock() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().AddHours(-8); }

engine::DateTime ZorvMisteryShopServiceImpl::NextRefreshAfter(engine::DateTime shopClock) {
  // 02:59 gives 03:00 of the same day, but 03:00 sharp already gives the next day; otherwise a
  // refresh at that moment would store a time that is due again at once.
  const engine::DateTime day = shopClock.hour() >= 3 ? shopClock.date().AddDays(1) : shopClock.date();
  return day.AddHours(3);
}

// Counts 0 and 1 give 0, 2 to 4 give 1, and everything else, negatives included, gives 2.
int ZorvMisteryShopServiceImpl::PriceIndexFor(int manualRefreshes) {
  if (manualRefreshes == 0 || manualRefreshes == 1) return 0;
  if (manualRefreshes >= 2 && manualRefreshes <= 4) return 1;
  return 2;
}

void ZorvMisteryShopServiceImpl::InitMisteryShopGoodsProbability() {
  if (loaded_) return;
  ReadTable(DownLoadServer::GetInstance()->Load("MisteryShopGoodsList", true));
}

void ZorvMisteryShopServiceImpl::ReadTable(std::string_view text) {
  // Keeps InitMisteryShopGoodsProbability from loading over a table handed directly to this
  // method.
  loaded_ = true;
  misteryShopGoodsInfolist.assign(3, {});
  TableReader::Read("MisteryShopGoodsList", text, {}, [&](const TableRow& row) {
    row.Require(4);
    const int level = row.Int(0);
    if (level < 0 || level > 2) TableRow::Fail(0, "a price level of 0, 1 or 2");
    // A row's position in its level list is the index that offers store, so reordering the table
    // changes which goods a stored offer shows.
    misteryShopGoodsInfolist[static_cast<std::size_t>(level)].push_back({std::string(row.Text(1)), row.Int(2), row.Int(3)});
  });
}

void ZorvMisteryShopServiceImpl::RefreshCurrentGoosList() {
  InitMisteryShopGoodsProbability();
  std::vector<int> candidates[3];
  for (int l = 0; l < 3; ++l) {
    for (int i = 0; i < static_cast<int>(misteryShopGoodsInfolist[static_cast<std::size_t>(l)].size()); ++i) candidates[l].push_back(i);
  }
  const bool hadOffer = PlayerPrefs::HasKey(CURRENT_LEVEL_ONE_GOODS_KEY);
  if (hadOffer) {
    ReadGoodsList();
    for (int l = 0; l < 3; ++l) {
      // With the current offer left out, a refresh needs twice the offered number of rows: 8 of
      // level 0 and 4 each of levels 1 and 2.
      std::erase_if(candidates[l], [&](int i) { return std::find(current_[l].begin(), current_[l].end(), i) != current_[l].end(); });
    }
  }
  for (int l = 0; l < 3; ++l) {
    if (static_cast<int>(candidates[l].size()) < kPerLevel[l]) {
      engine::Log::Error("MisteryShop: \"MisteryShopGoodsList\" has too few goods of level " + std::to_string(l) +
                         " for a new offer; the offer stays");
      // Returning ahead of the writes below keeps goods and sold flags together, even for levels
      // that had enough rows.
      if (hadOffer) return;
      // A first offer takes what there is.
    }
  }
  PlayerPrefs::OneWrite together;
  // A flag left set would mark the new good in that slot as sold.
  for (int slot = 0; slot < kSlots; ++slot) PlayerPrefs::SetBool(PaidKey(slot), false, true);
  for (int l = 0; l < 3; ++l) {
    current_[l].clear();
    // Take removes what it draws, which keeps the indexes of a level distinct.
    for (int n = 0; n < kPerLevel[l] && !candidates[l].empty(); ++n) current_[l].push_back(Take(candidates[l]));
    PlayerPrefs::SetString(kKeys[l], nlohmann::json(current_[l]).dump(), true);
  }
}

void ZorvMisteryShopServiceImpl::ReadGoodsList() {
  if (!PlayerPrefs::HasKey(CURRENT_LEVEL_ONE_GOODS_KEY)) {
    RefreshCurrentGoosList();
    return;
  }
  InitMisteryShopGoodsProbability();
  for (int l = 0; l < 3; ++l) {
    // With exceptions turned off, malformed text gives a discarded value, for which is_array() is
    // false.
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString(kKeys[l], ""), nullptr, false);
    std::vector<int> read;
    bool sound = stored.is_array();
    if (sound) {
      for (const auto& v : stored) {
        const int size = static_cast<int>(misteryShopGoodsInfolist[static_cast<std::size_t>(l)].size());
        // The integer test has to come first, because get<int>() throws on a JSON string. The
        // range test protects the subscript in GetCurrentMisteryShopGoodSlist.
        if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() >= size) sound = false;
        else read.push_back(v.get<int>());
      }
    }
    if (!sound) {
      engine::Log::Warning("MisteryShop: the stored offer does not read; a new one is made");
      // If the key stayed, RefreshCurrentGoosList would take the offer as present, call back here
      // and meet the same text without end.
      PlayerPrefs::DeleteKey(CURRENT_LEVEL_ONE_GOODS_KEY);
      RefreshCurrentGoosList();
      return;
    }
    current_[l] = std::move(read);
  }
}

std::vector<MisteryShopGoodInfo> ZorvMisteryShopServiceImpl::GetCurrentMisteryShopGoodSlist() {
  ReadGoodsList();
  std::vector<MisteryShopGoodInfo> goods;
  for (int l = 0; l < 3; ++l) {
    // In a full offer positions 0 to 3 are level 0, 4 and 5 level 1, 6 and 7 level 2.
    for (int i : current_[l]) goods.push_back(misteryShopGoodsInfolist[static_cast<std::size_t>(l)][static_cast<std::size_t>(i)]);
  }
  return goods;
}

std::string ZorvMisteryShopServiceImpl::CalculateNextNaturalRefreshTiming() { return NextRefreshAfter(ShopClock()).ToString(); }

void ZorvMisteryShopServiceImpl::SetNextNaturalRefreshTiming(const std::string& nextNaturalRefreshTiming) {
  PlayerPrefs::SetString(NEXT_NATURAL_REFRESH_TIMING, nextNaturalRefreshTiming, true);
}

std::string ZorvMisteryShopServiceImpl::GetNextNaturalRefreshTiming() {
  const std::optional<std::string> stored = PlayerPrefs::GetString(NEXT_NATURAL_REFRESH_TIMING);
  if (stored && engine::DateTime::Parse(*stored)) return *stored;
  if (stored) engine::Log::Warning("MisteryShop: the stored refresh moment \"" + *stored + "\" does not read; it is made anew");
  const std::string next = CalculateNextNaturalRefreshTiming();
  SetNextNaturalRefreshTiming(next);
  return next;
}

void ZorvMisteryShopServiceImpl::CheckIsNeedNaturalRefresh() {
  ReadGoodsList();
  const std::optional<engine::DateTime> next = engine::DateTime::Parse(GetNextNaturalRefreshTiming());
  // The stored moment itself counts as due.
  if (next && ShopClock().ticks() >= next->ticks()) NaturalRefresh();
}

void ZorvMisteryShopServiceImpl::NaturalRefresh() {
  PlayerPrefs::OneWrite together;
  ResetMisteryShopManualRefreshCount();
  RefreshCurrentGoosList();
  // Counted from the present, not from the missed moment, so several days away cost one refresh.
  // The moment moves on even when too few rows made the offer stay.
  SetNextNaturalRefreshTiming(CalculateNextNaturalRefreshTiming());
}

bool ZorvMisteryShopServiceImpl::GetMisteryShopGoodIsPaid(int index) {
  const std::string key = PaidKey(index);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, false, true);
  return PlayerPrefs::GetBool(key, false);
}

void ZorvMisteryShopServiceImpl::SetMisteryShopGoodIsPaid(int index, bool isPaid) { PlayerPrefs::SetBool(PaidKey(index), isPaid, true); }

int ZorvMisteryShopServiceImpl::GetMisteryShopManualRefreshCount() { return Stored(MANUAL_REFRESH_COUNT, 0); }
// ManuralRefresh does not count itself; the price index rises only through calls to this method.
void ZorvMisteryShopServiceImpl::AddMisteryShopManualRefreshCount() {
  PlayerPrefs::SetInt(MANUAL_REFRESH_COUNT, GetMisteryShopManualRefreshCount() + 1, true);
}
void ZorvMisteryShopServiceImpl::ResetMisteryShopManualRefreshCount() { PlayerPrefs::SetInt(MANUAL_REFRESH_COUNT, 0, true); }

int ZorvMisteryShopServiceImpl::GetMisteryShopCurrencyCount() { return Stored(GMKeys::K_TOT_M_CURRENCY(), 0); }
// A negative delta spends; the sum is stored as it comes out.
void ZorvMisteryShopServiceImpl::AddMisteryShopCurrencyCount(int delta) {
  PlayerPrefs::SetInt(GMKeys::K_TOT_M_CURRENCY(), GetMisteryShopCurrencyCount() + delta, true);
}
