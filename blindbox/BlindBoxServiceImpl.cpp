/*
 * Fills the shop from five tables and keeps the player's side of it in PlayerPrefs. Rewards load
 * before boxes, because the grade lists, the exchange pool and the box rows hold pointers into
 * rewards_. Weighted picks, of boxes and of exchange offers alike, take a uniform index into a
 * vector that repeats an entry as often as its weight. Offers are saved as text and matched back
 * to reward rows by reward and price. Before InitBlindBoxService the lists are empty, so a box
 * draw gives the C box and an offer draw gives nothing.
 */
#include "blindbox/BlindBoxServiceImpl.h"

#include <algorithm>
#include <charconv>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

using Quillon::PlayerPrefs;

namespace {

std::string LoadTable(std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); }

// Takes the whole text or nothing: from_chars must succeed and stop exactly at the end. "016"
// gives 16, while "", "12x", " 12", "+12" and a number too large for int give nullopt.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The caller picks what "none" stands for: zeros for position and angles, but ones for scale,
// since a zero scale would shrink the model to nothing.
engine::Vector3 VectorCell(const TableRow& row, std::size_t cell, engine::Vector3 none) {
  if (row.Text(cell) == "none") return none;
  return row.Vector(cell, ',', false);
}

std::vector<std::string_view> Cut(std::string_view text, char separator) { return TableReader::Split(text, separator); }

}  // namespace

BlindBoxServiceImpl::BlindBoxServiceImpl() = default;

void BlindBoxServiceImpl::InitBlindBoxService() {
  LoadSale();
  ReadGradeTables(LoadTable("ZorvBlindBoxData"), LoadTable("ZorvBlindBoxShopRewardData"));
  LoadModels();
  LoadPushes();
}

void BlindBoxServiceImpl::ReadGradeTables(std::string_view boxes, std::string_view rewards) {
  // The rewards first: the box rows point into them.
  LoadRewards(rewards);
  // Between these two calls the old box rows still point at rows that LoadRewards has destroyed,
  // so nothing may read boxes_ until this returns. Row pointers a caller kept from an earlier load
  // are invalid as well.
  LoadBoxes(boxes);
}

// The match is exact and anything else falls to C, so a lower-case "s" or an empty cell reads as
// the C grade.
BlindBoxLevel BlindBoxServiceImpl::GetBlindBoxLevelFormString(std::string_view text) {
  if (text == "S") return BlindBoxLevel::S;
  if (text == "A") return BlindBoxLevel::A;
  if (text == "B") return BlindBoxLevel::B;
  return BlindBoxLevel::C;
}

// Text other than "Big" reads as Small, so a mistyped Big row lands on the Small key of pushes_,
// and LoadPushes then reports that one of the two is absent.
OpenBoxType BlindBoxServiceImpl::GetOpenBoxTypeFromString(std::string_view text) {
  return text == "Big" ? OpenBoxType::Big : OpenBoxType::Small;
}

RewardModelType BlindBoxServiceImpl::GetRewardModelTypeFromString(std::string_view text) {
  if (text == "Weapon") return RewardModelType::Weapon;
  if (text == "Equip") return RewardModelType::Equip;
  if (text == "Hair") return RewardModelType::Hair;
  return RewardModelType::Icon;
}

void BlindBoxServiceImpl::LoadSale() {
  sale_.clear();
  TableReader::Read("ZorvMarketBlindBoxSale", LoadTable("ZorvMarketBlindBoxSale"), {}, [&](const TableRow& row) {
    row.Require(9);
    ZorvMarketBlindBoxSaleData d;
    d.ID = row.Text(0);
    d.NormalReward = row.Text(1);
    d.NormalRewardCount = row.Int(2);
    d.BoxReward = row.Text(3);
    d.BoxRewardCount = row.Int(4);
    d.BuyType = row.Text(5);
    d.Price = row.Text(6);
    d.RealMoneyID = row.Text(7);
    d.FirstPayDec = row.Text(8);
    sale_.push_back(std::move(d));
  });
}

// Reads the rows first and derives everything else in a second pass, because a push_back may move
// earlier rows and spoil pointers already taken.
void BlindBoxServiceImpl::LoadRewards(std::string_view text) {
  rewards_.clear();
  byLevel_.clear();
  pool_.clear();
  // Compared with the time that SetIsExchangeCurBoxReward stamps under this key. It is asked once,
  // so all rows of one load are judged by the same answer.
  const bool newDay = Factory()->GetTimeService()->IsAfterLastTime(GMKeys::K_U_BB_EDHL);
  const std::vector<int> stored = GetIsExchangeBoxRewardList();
  std::vector<int> kept;
  TableReader::Read("ZorvBlindBoxShopRewardData", text, {}, [&](const TableRow& row) {
    row.Require(13);
    BoxRewardData d;
    d.Index = row.Int(0);
    d.RewardLevel = GetBlindBoxLevelFormString(row.Text(1));
    d.reward = {std::string(row.Text(2)), row.Int(3)};
    d.DuiHuanProbability = row.Int(4);
    d.DuiHuanCostIntegral = row.Int(5);
    d.RewardModelName = row.Text(6);
    d.rewardModelType = GetRewardModelTypeFromString(row.Text(7));
    d.CanRefresh = row.Text(8) == "TRUE";
    d.ModelPosition = VectorCell(row, 9, {0, 0, 0});
    d.ModelAngles = VectorCell(row, 10, {0, 0, 0});
    d.ModelScale = VectorCell(row, 11, {1, 1, 1});
    d.CanExchange = row.Text(12) == "TRUE";
    rewards_.push_back(std::move(d));
  });
  // The rows stay where they are from here on: the grade lists, the pool and the box rows point at them.
  for (BoxRewardData& d : rewards_) {
    const bool marked = std::find(stored.begin(), stored.end(), d.Index) != stored.end();
    // A row counts as taken when its index is stored or when the player owns the reward by another
    // route, so an owned weapon is marked even if it was never exchanged here.
    if (marked || CurRewardIsOwn(d.reward)) {
      // On a new day a refreshable row is freed and left out of kept. With "3,4" stored and only
      // row 3 refreshable, kept becomes {4}.
      if (newDay && d.CanRefresh) {
        d.IsExchange = false;
      } else {
        d.IsExchange = true;
        // The search keeps an index from being saved twice when several rows share it.
        if (std::find(kept.begin(), kept.end(), d.Index) == kept.end()) kept.push_back(d.Index);
      }
    }
    byLevel_[d.RewardLevel].push_back(&d);
    // Weight by repetition: a DuiHuanProbability of 30 adds 30 pointers to the same row. A
    // negative weight is raised to 0 before the cast, which would otherwise turn it into an
    // enormous count.
    if (d.CanExchange) pool_.insert(pool_.end(), static_cast<std::size_t>(std::max(0, d.DuiHuanProbability)), &d);
  }
  // Indexing by each grade also creates an empty list for a grade without rows. The sort is
  // stable, so rows that compare equal stay in table order.
  for (BlindBoxLevel level : {BlindBoxLevel::S, BlindBoxLevel::A, BlindBoxLevel::B, BlindBoxLevel::C}) {
    std::vector<BoxRewardData*>& list = byLevel_[level];
    std::stable_sort(list.begin(), list.end(),
                     [](const BoxRewardData* x, const BoxRewardData* y) { return BoxRewardDataCostComparer::Compare(*x, *y) < 0; });
  }
  // With no rows, kept is empty too, and saving it would wipe the player's marks. The guard leaves
  // the stored list alone when the table gave nothing.
  if (!rewards_.empty()) SaveIsExchangeBoxRewardList(kept);
}

void BlindBoxServiceImpl::LoadBoxes(std::string_view text) {
  boxes_.clear();
  weighted_.clear();
  weightedNoS_.clear();
  TableReader::Read("ZorvBlindBoxData", text, {}, [&](const TableRow& row) {
    row.Require(4);
    ZorvBlindBoxChestData d;
    d.ChestId = row.Text(0);
    d.Level = GetBlindBoxLevelFormString(row.Text(1));
    d.Probability = row.Int(2);
    d.RewardListTittle = row.Text(3);
    // Copies the sorted pointers, not the rows, so a mark later set on a reward row is seen
    // through the box row at once.
    d.BlindBoxRewardList = byLevel_[d.Level];
    // The chest id is repeated Probability times. Weights 1, 9, 30 and 60 give 100 entries in
    // weighted_ and, without the S box, 99 in weightedNoS_. A row with no positive weight is still
    // listed in boxes_ but is never drawn.
    if (d.Probability > 0) {
      weighted_.insert(weighted_.end(), static_cast<std::size_t>(d.Probability), d.ChestId);
      if (d.Level != BlindBoxLevel::S) weightedNoS_.insert(weightedNoS_.end(), static_cast<std::size_t>(d.Probability), d.ChestId);
    }
    boxes_.push_back(std::move(d));
  });
  int positive = 0;
  for (const ZorvBlindBoxChestData& d : boxes_) positive += d.Probability > 0 ? 1 : 0;
  // A shortfall is logged and the rows read so far stay in use; DrawFrom covers the case of an
  // empty list.
  if (boxes_.size() != 4 || positive != 4) {
    engine::Log::Error("BlindBoxService: \"ZorvBlindBoxData\" needs its four grades, each with a positive weight; it has " +
                       std::to_string(boxes_.size()) + " rows, " + std::to_string(positive) + " weighted");
  }
  if (weightedNoS_.empty()) engine::Log::Error("BlindBoxService: \"ZorvBlindBoxData\" weighs no grade but S; draws give the C box");
}

void BlindBoxServiceImpl::LoadModels() {
  models_.clear();
  TableReader::Read("ZorvBlindBoxShopRoleModelData", LoadTable("ZorvBlindBoxShopRoleModelData"), {}, [&](const TableRow& row) {
    row.Require(9);
    ZorvBlindBoxShopRoleModelData d;
    d.Index = row.Int(0);
    d.coat = row.Text(1);
    d.pants = row.Text(2);
    d.hands = row.Text(3);
    d.shoes = row.Text(4);
    d.hair = row.Text(5);
    d.weapon = row.Text(6);
    d.icon = row.Text(7);
    d.EquipmentName = row.Text(8);
    models_.push_back(std::move(d));
  });
}

void BlindBoxServiceImpl::LoadPushes() {
  pushes_.clear();
  TableReader::Read("ZorvBlindBoxShopOpenBoxData", LoadTable("ZorvBlindBoxShopOpenBoxData"), {}, [&](const TableRow& row) {
    row.Require(6);
    ZorvBlindBoxShopOpenBoxData d;
    d.OpenType = GetOpenBoxTypeFromString(row.Text(0));
    d.NormalBox = row.Text(1);
    // Negative counts are read as 0, so a push cannot hand out fewer than no boxes.
    d.BoxCount = std::max(0, row.Int(2));
    d.SpecialBox = row.Text(3);
    d.SpecialBoxCount = std::max(0, row.Int(4));
    d.OpenCost = row.Int(5);
    // Keyed by push type, so a second row of the same type replaces the first and does not raise
    // the size that HasBothPushes tests.
    pushes_[d.OpenType] = std::move(d);
  });
  if (!HasBothPushes()) engine::Log::Error("BlindBoxService: \"ZorvBlindBoxShopOpenBoxData\" needs a Big and a Small row; pushes are off");
}

// The index is a position in table order, not the Index column; with two rows, 0 and 1 are valid
// while -1 and 2 give nullptr.
const ZorvBlindBoxShopRoleModelData* BlindBoxServiceImpl::GetBlindBoxShopRoleModelFromIndex(int index) {
  if (index < 0 || index >= static_cast<int>(models_.size())) return nullptr;
  return &models_[static_cast<std::size_t>(index)];
}

std::string BlindBoxServiceImpl::BoxKey(BlindBoxLevel level) {
  return std::string(GMKeys::K_U_BB_HC) + std::string(LevelLetter(level));
}

// Shared by coins, points and boxes. A result below zero writes nothing and returns false: with 40
// held, -41 is refused and 40 stays, while -40 is accepted and leaves 0. Callers must check the
// result before giving what was paid for.
bool BlindBoxServiceImpl::AddBounded(std::string_view key, int addCount, std::string_view what) {
  const int held = PlayerPrefs::GetInt(key, 0);
  // Summed in long long, as an int sum could overflow before the checks below see it.
  const long long next = static_cast<long long>(held) + addCount;
  if (next < 0) {
    engine::Log::Warning("BlindBoxService: a spend of " + std::to_string(-addCount) + " " + std::string(what) +
                         " with " + std::to_string(held) + " held is refused");
    return false;
  }
  // A gain past the int range is held at the maximum and still returns true: 2147483600 plus 100
  // is stored as 2147483647.
  PlayerPrefs::SetInt(key, static_cast<int>(std::min<long long>(next, INT32_MAX)), true);
  return true;
}

int BlindBoxServiceImpl::GetUserHaveGameCoinCount() { return PlayerPrefs::GetInt(GMKeys::K_U_GC_HC, 0); }
bool BlindBoxServiceImpl::AddUserHaveGameCoinCount(int addCount) { return AddBounded(GMKeys::K_U_GC_HC, addCount, "blind-box coin"); }
int BlindBoxServiceImpl::GetUserHaveBlindBoxIntegralCount() { return PlayerPrefs::GetInt(GMKeys::K_U_BB_IC, 0); }
bool BlindBoxServiceImpl::AddUserHaveBlindBoxIntegralCount(int addCount) {
  return AddBounded(GMKeys::K_U_BB_IC, addCount, "blind-box points");
}
int BlindBoxServiceImpl::GetUserHaveBlindBoxCount(BlindBoxLevel boxLevel) { return PlayerPrefs::GetInt(BoxKey(boxLevel), 0); }
bool BlindBoxServiceImpl::AddUserHaveBlindBoxCount(BlindBoxLevel boxLevel, int addCount) {
  return AddBounded(BoxKey(boxLevel), addCount, std::string(LevelLetter(boxLevel)) + " boxes");
}

int BlindBoxServiceImpl::GetHaveMaxTimeCount(std::string_view key, int startNum) { return PlayerPrefs::GetInt(key, startNum); }
void BlindBoxServiceImpl::SetHaveMaxTimeCount(std::string_view key, int maxNum, int num) {
  PlayerPrefs::SetInt(key, std::min(num, maxNum), true);
}

// The first read on a new day writes the full allowance and stamps the day, so this getter can
// change the store. The setters do not stamp: a value set before the day's first read is
// overwritten by that read, so read the count, then set it.
int BlindBoxServiceImpl::DailyAllowance(std::string_view key, int allowance) {
  ITimeService* time = Factory()->GetTimeService();
  if (time->IsAfterLastTime(key)) {
    PlayerPrefs::SetInt(key, allowance, true);
    time->SetLastDateTime(key);
  }
  return GetHaveMaxTimeCount(key, allowance);
}

void BlindBoxServiceImpl::SetWatchADGetBlindBoxCount(int num) {
  SetHaveMaxTimeCount(GMKeys::K_WAD_BB_DT, OnedayWatchADGetBlindBoxTimes, num);
}
int BlindBoxServiceImpl::GetWatchADGetBlindBoxCount() { return DailyAllowance(GMKeys::K_WAD_BB_DT, OnedayWatchADGetBlindBoxTimes); }
void BlindBoxServiceImpl::SetWatchADGetGameCoinCount(int num) {
  SetHaveMaxTimeCount(GMKeys::K_WAD_GC_DT, OnedayWatchADGetGameCoinTimes, num);
}
int BlindBoxServiceImpl::GetWatchADGetGameCoinCount() { return DailyAllowance(GMKeys::K_WAD_GC_DT, OnedayWatchADGetGameCoinTimes); }

void BlindBoxServiceImpl::SetTodayRefreshDuiHuanListTimes(int num) { PlayerPrefs::SetInt(GMKeys::K_U_BB_RDHL, num, true); }
// Here the allowance is 0, so the number counts up from zero each day, unlike the advert counts,
// which are refilled to their daily number.
int BlindBoxServiceImpl::GetTodayRefreshDuiHuanListTimes() { return DailyAllowance(GMKeys::K_U_BB_RDHL, 0); }

// Counts purchases per sale id, each under its own key, with no daily reset.
int BlindBoxServiceImpl::GetUserBuyGameCoinSaleTimes(std::string_view saleId) {
  return PlayerPrefs::GetInt(std::string(GMKeys::K_U_BB_BST) + std::string(saleId), 0);
}
void BlindBoxServiceImpl::AddUserBuyGameCoinSaleTimes(std::string_view saleId) {
  const std::string key = std::string(GMKeys::K_U_BB_BST) + std::string(saleId);
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1, true);
}

void BlindBoxServiceImpl::SetGotFirstSBox(bool isGot) { PlayerPrefs::SetBool(GMKeys::K_F_GET_SB, isGot, true); }
bool BlindBoxServiceImpl::isGOtFirstSBox() { return PlayerPrefs::GetBool(GMKeys::K_F_GET_SB, false); }

int BlindBoxServiceImpl::GetRefreshDuiHuanListUseDiamondsCount() { return PlayerPrefs::GetInt(GMKeys::K_RDHL_UD_C, 0); }
// The total only grows through this method, since zero and negative costs are ignored.
// GetBoxRewardRondDataList reads it to decide whether weapons may be offered.
void BlindBoxServiceImpl::AddRefreshDuiHuanListUseDiamondsCount(int cost) {
  if (cost <= 0) return;
  PlayerPrefs::SetInt(GMKeys::K_RDHL_UD_C, GetRefreshDuiHuanListUseDiamondsCount() + cost, true);
}

std::string BlindBoxServiceImpl::DrawFrom(const std::vector<std::string>& names, std::string_view list) {
  if (names.empty()) {
    engine::Log::Warning("BlindBoxService: no weighted " + std::string(list) + " boxes; the C box is given");
    return std::string(BoxNameOf(BlindBoxLevel::C));
  }
  // Each entry is equally likely, so a box's chance is its share of the vector: 9 entries of 100
  // give 9 percent. The empty case has to return earlier, because then there is no index to pick.
  const int r = engine::Random::Range(RandomStreams::kBlindBox, 0, static_cast<int>(names.size()));
  return names[static_cast<std::size_t>(r)];
}

std::string BlindBoxServiceImpl::RandomBoxReturnTureBoxName() { return DrawFrom(weighted_, "grade"); }
std::string BlindBoxServiceImpl::RandomBoxReturnTureBoxNameNoSBox() { return DrawFrom(weightedNoS_, "non-S"); }

// Only the last character decides: 5 draws from all weighted grades, 6 from those without S, and
// other names come back unchanged. A real box name must therefore not end in 5 or 6.
std::string BlindBoxServiceImpl::GetBlindBoxName(std::string_view boxName) {
  if (boxName.ends_with('5')) return RandomBoxReturnTureBoxName();
  if (boxName.ends_with('6')) return RandomBoxReturnTureBoxNameNoSBox();
  return std::string(boxName);
}

bool BlindBoxServiceImpl::CurRewardIsOwn(const ZorvReward& reward) {
  const std::string& code = reward.rewardType;
  if (code.empty()) return false;
  // The first letter, in either case, chooses which service answers. Codes with another first
  // letter, such as "q001", are never owned, so they can be given repeatedly.
  switch (code[0]) {
    case 'w':
    case 'W': {
      // Weapons are looked up by number, so the letter is cut off and "w016" asks for id 16. The
      // other services receive the whole code.
      const std::optional<int> id = ReadInt(std::string_view(code).substr(1));
      if (!id) return false;
      const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(*id);
      return weapon != nullptr && weapon->isOwned;
    }
    case 'e':
    case 'E': return Factory()->GetEquipmentService()->GetEquipmentPartsIsOwned(code, 0);
    case 'h':
    case 'H': return Factory()->GetHairService()->GetHairIsOwn(code);
    case 'a':
    case 'A': return Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(code);
    default: return false;
  }
}

std::vector<int> BlindBoxServiceImpl::GetIsExchangeBoxRewardList() {
  std::vector<int> list;
  const std::optional<std::string> stored = PlayerPrefs::GetString(GMKeys::K_U_BB_EDHL);
  if (!stored || stored->empty()) return list;
  for (std::string_view piece : Cut(*stored, ',')) list.push_back(ReadInt(piece).value_or(0));
  return list;
}

void BlindBoxServiceImpl::SaveIsExchangeBoxRewardList(const std::vector<int>& list) {
  // An empty list is written too: unmarking the last row must reach the store.
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
  PlayerPrefs::SetString(GMKeys::K_U_BB_EDHL, text, true);
}

bool BlindBoxServiceImpl::GetIsExchangeCurBoxReward(int index) {
  const std::vector<int> list = GetIsExchangeBoxRewardList();
  return std::find(list.begin(), list.end(), index) != list.end();
}

// Changes both the row in memory, which pointer holders see at once, and the stored list, which
// the next load reads. The two must move together, or a restart would bring back the old mark.
void BlindBoxServiceImpl::SetIsExchangeCurBoxReward(int index, bool isExchange) {
  for (BoxRewardData& d : rewards_) {
    if (d.Index == index) d.IsExchange = isExchange;
  }
  std::vector<int> list = GetIsExchangeBoxRewardList();
  const auto at = std::find(list.begin(), list.end(), index);
  if (isExchange) {
    if (at == list.end()) {
      list.push_back(index);
      SaveIsExchangeBoxRewardList(list);
    }
    // Stamped even when the index was already stored, so the day that frees refreshable rows is
    // counted from the latest exchange. Unmarking leaves the stamp as it was.
    Factory()->GetTimeService()->SetLastDateTime(GMKeys::K_U_BB_EDHL);
  } else if (at != list.end()) {
    list.erase(at);
    SaveIsExchangeBoxRewardList(list);
  }
}

std::vector<BoxRewardData*> BlindBoxServiceImpl::GetBoxRewardRondDataList() {
  const bool weapons = GetRefreshDuiHuanListUseDiamondsCount() >= kWeaponOfferDiamonds;
  std::vector<BoxRewardData*> list;
  for (BoxRewardData* d : pool_) {
    // A taken row stays in the pool if it can refresh, and RandomDuiHuanRewardData unmarks it when
    // it is offered again. A taken row that cannot refresh drops out for good while its mark
    // lasts.
    if (d->IsExchange && !d->CanRefresh) continue;
    if (!weapons && IsWeapon(d->reward.rewardType)) continue;
    list.push_back(d);
  }
  return list;
}

// Draws without repeating a reward. Each pick removes all entries with the same reward, so later
// picks run over a smaller pool: from 150 entries, drawing a reward that has 30 leaves 120. When
// the pool runs dry the list is shorter than needCount.
std::vector<BoxDuihuanRewardData> BlindBoxServiceImpl::RandomDuiHuanRewardData(int needCount) {
  // Works on a copy of the pointers, so the erasing below leaves pool_ whole for the next draw.
  BoxRewardRondDataListNEW = GetBoxRewardRondDataList();
  std::vector<BoxRewardData*>& pool = BoxRewardRondDataListNEW;
  std::vector<BoxDuihuanRewardData> offers;
  for (int n = 0; n < needCount; ++n) {
    if (pool.empty()) {
      engine::Log::Warning("BlindBoxService: only " + std::to_string(offers.size()) + " rewards can be offered of " +
                           std::to_string(needCount));
      break;
    }
    BoxRewardData* row = pool[static_cast<std::size_t>(engine::Random::Range(RandomStreams::kBlindBox, 0, static_cast<int>(pool.size())))];
    const BoxDuihuanRewardData offer{row->reward, row->DuiHuanCostIntegral};
    offers.push_back(offer);
    // Being offered makes a taken row available again, and this writes the store during the draw.
    if (row->IsExchange && row->CanRefresh) SetIsExchangeCurBoxReward(row->Index, false);
    // Every copy of the reward leaves the pool, wherever it stands, so offers stay distinct.
    std::erase_if(pool, [&](const BoxRewardData* d) { return d->reward == offer.reward; });
  }
  return offers;
}

void BlindBoxServiceImpl::SaveCurDuiHuanList(const std::vector<BoxDuihuanRewardData>& offers) {
  std::string text;
  for (const BoxDuihuanRewardData& o : offers) {
    // An offer is written as "q000,500,10;", meaning code, count and price. Codes must hold no
    // comma or semicolon, since the reader splits on both.
    text += o.reward.rewardType + "," + std::to_string(o.reward.rewardCount) + "," + std::to_string(o.DuiHuanCostIntegral) + ";";
  }
  PlayerPrefs::SetString(GMKeys::K_BBS_DHL, text, true);
}

std::string BlindBoxServiceImpl::GetCurDuiHuanRewardListString() {
  // With no list stored yet, the first one is drawn and saved here, so even this read may write.
  if (!PlayerPrefs::HasKey(GMKeys::K_BBS_DHL)) SaveCurDuiHuanList(RandomDuiHuanRewardData(kOffers));
  return PlayerPrefs::GetString(GMKeys::K_BBS_DHL, "");
}

std::vector<BoxDuihuanRewardData> BlindBoxServiceImpl::GetSavePlayerPrefsDuiHuanRewardDataList() {
  std::vector<BoxDuihuanRewardData> offers;
  const std::string text = GetCurDuiHuanRewardListString();
  for (std::string_view piece : Cut(text, ';')) {
    const std::vector<std::string_view> parts = Cut(piece, ',');
    // Pieces without exactly three parts, such as an empty one after the last semicolon, are
    // passed over silently; only three parts with an unreadable number are worth a warning.
    if (parts.size() != 3) continue;
    const std::optional<int> count = ReadInt(parts[1]), price = ReadInt(parts[2]);
    if (!count || !price) {
      engine::Log::Warning("BlindBoxService: a stored offer \"" + std::string(piece) + "\" does not read; skipped");
      continue;
    }
    offers.push_back({{std::string(parts[0]), *count}, *price});
  }
  return offers;
}

// The price must match as well as the reward, so a stored offer whose row has since been repriced
// finds nothing. The first matching row in table order wins.
BoxRewardData* BlindBoxServiceImpl::GetRewardDataFromDuihuanData(const BoxDuihuanRewardData& offer) {
  for (BoxRewardData& d : rewards_) {
    if (d.reward == offer.reward && d.DuiHuanCostIntegral == offer.DuiHuanCostIntegral) return &d;
  }
  return nullptr;
}

std::vector<BoxRewardData*> BlindBoxServiceImpl::GetBlindBoxShopCurDuiHuanList() {
  ITimeService* time = Factory()->GetTimeService();
  // On a new day the new list is saved before the stored text is read below, so yesterday's offers
  // are not returned. The stamp then keeps the same list for the rest of the day.
  if (time->IsAfterLastTime(GMKeys::K_BBS_DHL)) {
    SaveCurDuiHuanList(RandomDuiHuanRewardData(kOffers));
    time->SetLastDateTime(GMKeys::K_BBS_DHL);
  }
  std::vector<BoxRewardData*> list;
  for (const BoxDuihuanRewardData& offer : GetSavePlayerPrefsDuiHuanRewardDataList()) {
    // Offers without a row are left out, so the result can be shorter than kOffers.
    if (BoxRewardData* row = GetRewardDataFromDuihuanData(offer)) list.push_back(row);
  }
  return list;
}

// Replaces the stored list without touching the day stamp, so the usual renewal still comes on the
// next day.
void BlindBoxServiceImpl::RefreshBlindBoxShopCurDuiHuanListToString() { SaveCurDuiHuanList(RandomDuiHuanRewardData(kOffers)); }
