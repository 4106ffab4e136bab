/*
 * Turns a shop action into changes of the saved coin, boxes and points, and then into statistics
 * events. Push, OpenHeldBoxes and Exchange share one shape: they refuse early when the player
 * holds too little, make their changes while a PlayerPrefs::OneWrite is alive, and report once
 * that block has ended. Boxes travel as names, and a name is turned into a grade only when it is
 * added or counted. No state is kept here; the amounts held are in the BlindBoxService passed in.
 */
#include "blindbox/BlindBoxShopRules.h"

#include <algorithm>
#include <array>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/MissionType.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/ProgressReports.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace BlindBoxShopRules {

namespace {


std::string BlindBoxShopRulesLang(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

// DrawBOrC: one of the box table's B and C rows by weight; the C box when none is weighted.
std::string DrawBOrC(BlindBoxService& boxes) {
  // Weights of 30 for B and 60 for C give a total of 90: an r of 29 is below 30 and picks B, while
  // 30 becomes 0 after the subtraction and picks C. Rows without a positive weight are left out
  // and can't be drawn.
  std::vector<std::pair<std::string, int>> rows;
  int total = 0;
  for (const ZorvBlindBoxChestData& d : boxes.GetZorvBlindBoxChestData()) {
    if ((d.Level == BlindBoxLevel::B || d.Level == BlindBoxLevel::C) && d.Probability > 0) {
      rows.emplace_back(d.ChestId, d.Probability);
      total += d.Probability;
    }
  }
  // This return must come before the draw: with no weighted row, rows.back() below would read an
  // empty vector.
  if (total <= 0) return std::string(BlindBoxService::BoxNameOf(BlindBoxLevel::C));
  int r = engine::Random::Range(RandomStreams::kBlindBox, 0, total);
  for (const auto& [name, weight] : rows) {
    if (r < weight) return name;
    r -= weight;
  }
  return rows.back().first;
}

using BlindBoxShopRulesStats = FlurryStatisticsGame;
// The catalogue's grades are numbered as the shop's.
BlindBoxShopRulesStats::BlindBoxLevel StatsLevel(BlindBoxLevel level) { return static_cast<BlindBoxShopRulesStats::BlindBoxLevel>(static_cast<int>(level)); }

// The counts are indexed by grade value, so the four grades must be numbered 0 to 3. A name
// without a grade is left out.
void ReportPush(OpenBoxType type, const std::vector<std::string>& names) {
  std::array<int, 4> counts{};
  for (const std::string& name : names) {
    if (const auto level = BlindBoxService::LevelOfBoxName(name)) ++counts[static_cast<std::size_t>(*level)];
  }
  FlurryStatisticsGame::SuperBox_PushBox(type == OpenBoxType::Big ? BlindBoxShopRulesStats::OpenBoxType::Big : BlindBoxShopRulesStats::OpenBoxType::Small,
                                         counts[0], counts[1], counts[2], counts[3]);
}

void ReportGift(std::string_view way, std::string_view name, int count) {
  const auto level = BlindBoxService::LevelOfBoxName(name);
  if (!level || way.empty()) return;
  FlurryStatisticsGame::SuperBox_GetWay(way, StatsLevel(*level), count);
}

}  // namespace

// Goes by name and not by the box table, so changing a row's Level there doesn't change what the
// cap and the forced box count.
bool IsAplus(std::string_view boxName) { return boxName == "BlindBox1" || boxName == "BlindBox2"; }

std::vector<std::string> DrawNormalBoxes(BlindBoxService& boxes, const ZorvBlindBoxShopOpenBoxData& row) {
  std::vector<std::string> names;
  if (row.OpenType == OpenBoxType::Small) {
    for (int i = 0; i < row.BoxCount; ++i) names.push_back(boxes.GetBlindBoxName(row.NormalBox));
    return names;
  }
  // aplus counts the S and A boxes kept so far. The cap and the forced A box can't both act on one
  // draw: the first needs at least three of them, the second none.
  int aplus = 0;
  for (int i = 0; i < row.BoxCount; ++i) {
    std::string name = boxes.GetBlindBoxName(row.NormalBox);
    if (aplus >= kMaxCanGetAplusBoxCount) {
      int redraws = 0;
      // The limit ends the loop even when the row yields nothing but S and A boxes; DrawBOrC then
      // settles the draw.
      while (IsAplus(name) && redraws < kCappedRedraws) {
        name = boxes.GetBlindBoxName(row.NormalBox);
        ++redraws;
      }
      if (IsAplus(name)) name = DrawBOrC(boxes);
    }
    // Replaces whatever was drawn last. In a push of 12 this acts at i = 11, and only if the first
    // eleven were all B or C; even an S box drawn there becomes an A box.
    if (i == row.BoxCount - 1 && aplus == 0) name = std::string(BlindBoxService::BoxNameOf(BlindBoxLevel::A));
    if (IsAplus(name)) ++aplus;
    names.push_back(std::move(name));
  }
  return names;
}

bool AddDrawnBox(BlindBoxService& boxes, std::string_view name) {
  const auto level = BlindBoxService::LevelOfBoxName(name);
  return level && boxes.AddUserHaveBlindBoxCount(*level, 1);
}

std::optional<PushDraw> Push(BlindBoxService& boxes, OpenBoxType type) {
  const auto& pushes = boxes.GetZorvBlindBoxShopOpenBoxData();
  const auto found = pushes.find(type);
  if (found == pushes.end()) {
    engine::Log::Warning("BlindBoxShop: the push table has no row for this push; nothing is spent");
    return std::nullopt;
  }
  const ZorvBlindBoxShopOpenBoxData& row = found->second;
  if (boxes.GetUserHaveGameCoinCount() < row.OpenCost) return std::nullopt;
  PushDraw draw;
  draw.type = type;
  {
    // together lives to the closing brace, so price, boxes and points belong to one write. Moving
    // one of them past the brace would let a stop in between keep the payment without what it
    // bought.
    PlayerPrefs::OneWrite together;
    if (!boxes.AddUserHaveGameCoinCount(-row.OpenCost)) return std::nullopt;
    draw.normal = DrawNormalBoxes(boxes, row);
    if (type == OpenBoxType::Big) {
      for (int i = 0; i < row.SpecialBoxCount; ++i) draw.special.push_back(boxes.GetBlindBoxName(row.SpecialBox));
    }
    for (const std::string& name : draw.normal) AddDrawnBox(boxes, name);
    for (const std::string& name : draw.special) AddDrawnBox(boxes, name);
    // One point for each box: 12 normal and 3 special boxes give 15.
    draw.points = static_cast<int>(draw.normal.size() + draw.special.size());
    boxes.AddUserHaveBlindBoxIntegralCount(draw.points);
  }
  Analytics::Log(AnalyticsEvent::SuperCoin_UseWay_SuperBox, {std::to_string(row.OpenCost), "pushbox"});
  ReportPush(type, draw.normal);
  if (!draw.special.empty()) ReportGift("push_15_give", draw.special.back(), static_cast<int>(draw.special.size()));
  Analytics::Log(AnalyticsEvent::GoldFish_GetWay_SuperBox, {std::to_string(draw.points), "pushbox"});
  return draw;
}

std::string_view GiftWay(std::string_view boxName) {
  if (boxName == "BlindBox1") return "firstbuy_88";
  if (boxName == "BlindBox2") return "firstbuy_30";
  if (boxName == "BlindBox5") return "watch_ad";
  return {};
}

std::string DrawAndKeepBox(BlindBoxService& boxes, std::string_view boxName, std::string_view way) {
  std::string name = boxes.GetBlindBoxName(boxName);
  if (!AddDrawnBox(boxes, name)) engine::Log::Warning("BlindBoxShop: the box \"" + name + "\" names no grade; nothing is added");
  ReportGift(way, name, 1);
  return name;
}

bool OpenHeldBoxes(BlindBoxService& boxes, const ZorvBlindBoxChestData& row, int count, bool quick,
                   std::function<void()> onClose) {
  // Counts below 1 are refused with the same popup, which also keeps the cast to size_t below from
  // turning a negative count into a huge one.
  if (count < 1 || boxes.GetUserHaveBlindBoxCount(row.Level) < count) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(BlindBoxShopRulesLang("BlindBox_Tips_BlindBox_NotEnough"));
    return false;
  }
  {
    PlayerPrefs::OneWrite together;
    pages::OpenChestOpening(pages::ChestOpening::Chests(std::vector<std::string>(static_cast<std::size_t>(count), row.ChestId), quick,
                                                        std::move(onClose)));
    boxes.AddUserHaveBlindBoxCount(row.Level, -count);
  }
  FlurryStatisticsGame::SuperBox_OpenBox(StatsLevel(row.Level), count);
  // Indexed by grade value, so the entries must stay in the order S, A, B, C.
  static constexpr MissionType kMeasures[] = {MissionType::OpenSBox, MissionType::OpenABox, MissionType::OpenBBox,
                                              MissionType::OpenCBox};
  ReportBattlePass(kMeasures[static_cast<int>(row.Level)], count);
  return true;
}

int RefreshCost(int refreshesToday) {
  // A negative count is taken as 0 and costs nothing. Three refreshes give 20 * 9 = 180 and ten
  // give 20 * 100 = 2000; eleven would give 2420 and are held at 2000.
  const long long n = std::max(0, refreshesToday);
  return static_cast<int>(std::min<long long>(20 * n * n, 2000));
}

void ReportExchange(const BoxRewardData& row) {
  const std::string& code = row.reward.rewardType;
  const std::string count = std::to_string(row.reward.rewardCount);
  // The first match wins, and case matters. The single letter "t" takes each remaining code that
  // starts with it, so a longer prefix beginning with t has to be tested above it. A code that
  // matches nothing still gets the GoldFish_UseWay_DuiHuan event below.
  if (code.starts_with("GameCoin")) Analytics::Log(AnalyticsEvent::SuperCoin_GetWay_SuperBox, {count, "duihuan"});
  else if (code.starts_with("GoldFish")) Analytics::Log(AnalyticsEvent::GoldFish_GetWay_SuperBox, {count, "duihuan"});
  else if (code.starts_with("rebirthtool")) Analytics::Log(AnalyticsEvent::RebirthTool_GetWay_SuperBox, {count, "duihuan"});
  else if (code.starts_with("yurenbi")) Analytics::Log(AnalyticsEvent::YRcoin_GetWay_SuperBox, {count, "duihuan"});
  else if (code.starts_with("goldticks")) Analytics::Log(AnalyticsEvent::GoldTick_GetWay_SuperBox, {count, "duihuan"});
  else if (code.starts_with("t")) Analytics::Log(AnalyticsEvent::Tool_GetWay_SuperBox, {code, count, "duihuan"});
  else if (code == RewardCode::COINS) Analytics::Log(AnalyticsEvent::Coin_GetWay_SuperBox, {count, "duihuan"});
  else if (code == RewardCode::DIAMONDS) Analytics::Log(AnalyticsEvent::Diamond_GetWat_SuperBox, {count, "duihuan"});
  else if (code.starts_with("w") || code.starts_with("W")) Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {code.substr(1), "superbox_duihuan"});
  Analytics::Log(AnalyticsEvent::GoldFish_UseWay_DuiHuan, {std::to_string(row.DuiHuanCostIntegral), code, count});
}

bool Exchange(BlindBoxService& boxes, BoxRewardData& row, std::function<void()> onClose) {
  if (boxes.GetUserHaveBlindBoxIntegralCount() < row.DuiHuanCostIntegral) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup(BlindBoxShopRulesLang("BlindBox_Tips_Integral_NotEnough") + "\n" + BlindBoxShopRulesLang("BlindBox_Tips_Integral_GoOpenPage"));
    }
    return false;
  }
  {
    PlayerPrefs::OneWrite together;
    if (!boxes.AddUserHaveBlindBoxIntegralCount(-row.DuiHuanCostIntegral)) return false;
    boxes.SetIsExchangeCurBoxReward(row.Index, true);
    row.IsExchange = true;
    RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(row.reward), false, true);
  }
  ReportExchange(row);
  // Runs after the write block has closed, so the payment and the queued reward are already in one
  // write when the reveal starts.
  Factory()->GetPaymentDeliveries()->RevealQueued(std::move(onClose), GetRewardWay::SuperBox);
  return true;
}

}  // namespace BlindBoxShopRules
