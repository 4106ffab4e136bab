/*
 * Checks the chest rules against a scripted reward service, so each draw is known in advance. The
 * fixture puts ScriptedDraws into the service factory; it answers chest draws from a queue and
 * passes its other calls to the real service. A test sets the state a rule reads, such as the
 * top-up, an owned icon or a stored key, then draws and compares the reward. Stored preferences
 * and recorded analytics are cleared before each test, and the earlier service creators are put
 * back after it. The last test covers the get-way, model, sound and colour lookups by chest id,
 * which need no draw.
 */
#include "rewards/reveal/ChestDrawRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "rewards/reveal/ChestPresentation.h"
#include "rewards/reveal/RevealNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

// ScriptedDraws: the reward service with the chest draws given by the test, and the ids asked.
class ScriptedDraws : public ZorvRewardService {
 public:
  // Borrowed from the shared instance, not owned. The calls forwarded to it keep their real
  // behaviour, so goods lookups still see the real rows.
  ZorvRewardServiceImpl* real = ZorvRewardServiceImpl::SharedZorvRewardService();
  std::deque<ZorvReward> draws;
  std::vector<std::string> asked;
  // Notes each id asked for, then answers from the front of the queue. With {w001, q000} queued,
  // the first call gives w001 and every later one gives q000; an empty queue gives one q000.
  ZorvReward OpenTheChest(std::string_view id) override {
    asked.emplace_back(id);
    if (draws.empty()) return {"q000", 1};
    ZorvReward next = draws.front();
    // The last entry stays in the queue, so a single scripted draw repeats however often the rules
    // re-draw.
    if (draws.size() > 1) draws.pop_front();
    return next;
  }
  void CollectRewardPure(std::string_view id, int n) override { real->CollectRewardPure(id, n); }
  void CollectRewardByTask(std::string_view id, const std::vector<Reward>& r) override { real->CollectRewardByTask(id, r); }
  void CollectRewardByTaskRevealed(std::string_view id, const std::vector<Reward>& r) override { real->CollectRewardByTaskRevealed(id, r); }
  std::array<std::string, 3> GetRewardInfo(std::string_view type) override { return real->GetRewardInfo(type); }
  const GoodsInfo* GetGoodsInfo(std::string_view id) override { return real->GetGoodsInfo(id); }
  void RecordErrorModelName(std::string_view name, std::string_view chest) override { real->RecordErrorModelName(name, chest); }
  void CollectRewardByEventRank(const std::vector<ZorvReward>* list) override { real->CollectRewardByEventRank(list); }
  ZorvReward GetRealReward(const ZorvReward& r, bool change, bool manghe) override { return real->GetRealReward(r, change, manghe); }
  ZorvReward GetRealRewardFromReward(const Reward& r, bool change) override { return real->GetRealRewardFromReward(r, change); }
};

class DrawRulesTest : public engine::EngineTest {
 protected:
  DrawRulesTest() {
    PlayerPrefs::ResetForTesting();
    // Setting nullopt hands back the creators that were in use. They are kept for the destructor
    // and copied below, so that just the reward service differs. The copy dereferences the
    // optional, so it must hold a value here.
    before = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *before;
    // The creator captures the fixture and returns its member, so it must not outlive the test;
    // the destructor replaces it.
    mine.rewardService = [this] { return &service; };
    ZorvServiceFactory::SetServiceCreators(mine);
    Analytics::Recorded().clear();
  }
  ~DrawRulesTest() override {
    // Drops any neighbours a test installed; the next Shared() call then builds the base class
    // again.
    RevealNeighbours::Use(nullptr);
    ZorvServiceFactory::SetServiceCreators(before);
  }
  static void TopUp(int amount) { PlayerPrefs::SetInt(GMKeys::K_TOT_RMB(), amount, false); }
  // Clearing the asked ids first makes their count belong to this one draw. The rules object is
  // shared by all draws of a test, so its special-reward flag carries over from one to the next.
  ZorvReward Draw(std::string_view id, std::deque<ZorvReward> draws) {
    service.draws = std::move(draws);
    service.asked.clear();
    return rules.OpenChestGetReward(id);
  }

  std::optional<ZorvServiceCreators> before;
  ScriptedDraws service;
  ChestDrawRules rules;
};

// Covers both sides of each limit. At 2999 a blind box turns down w001 and takes the next draw, 40
// of q000; at 3000 it keeps w001. The event chests change at 11999 and stop at 12000, each family
// giving its own currency code: ICE_00, Candy_03 or ShouTao_03.
TEST_F(DrawRulesTest, TopUpThresholdsAreAtMost) {
  struct Case {
    std::string_view chest;
    int topUp;
    std::deque<ZorvReward> draws;
    ZorvReward expected;
  };
  const Case cases[] = {
      {"BlindBox2", 2999, {{"w001", 1}, {"q000", 40}}, {"q000", 40}},
      {"BlindBox2", 3000, {{"w001", 1}, {"q000", 40}}, {"w001", 1}},
      {"BlindBox2", 0, {{"W053", 1}, {"q000", 40}}, {"W053", 1}},  // an upper-case weapon is not re-drawn
      {"SC001", 11999, {{"w001", 1}}, {"ICE_00", 1}},
      {"SC001", 12000, {{"w001", 1}}, {"w001", 1}},
      {"GhostChest001", 11999, {{"e10_0", 1}}, {"Candy_03", 1}},
      {"GhostChest001", 11999, {{"w001", 1}}, {"w001", 1}},  // ghost chests keep weapons
      {"XueRenChest001", 11999, {{"E11_1", 1}}, {"ShouTao_03", 1}},
      {"XueRenChest001", 12000, {{"E11_1", 1}}, {"E11_1", 1}},
  };
  for (const Case& c : cases) {
    // All rows share one preference store, so the top-up is written again before each draw.
    TopUp(c.topUp);
    EXPECT_EQ(Draw(c.chest, c.draws), c.expected) << c.chest << " at " << c.topUp;
  }
}

TEST_F(DrawRulesTest, BlindBoxRedrawsAreBoundedAndFallBackToCoins) {
  TopUp(0);
  // The only scripted draw is a lower-case weapon and it repeats, so no re-draw can succeed and
  // the coin fallback is reached.
  EXPECT_EQ(Draw("BlindBox1", {{"w001", 1}}), (ZorvReward{"q000", 300}));
  // One first draw plus 20 re-draws makes 21 requests.
  EXPECT_EQ(service.asked.size(), 1u + ChestDrawRules::kBlindBoxRedraws);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BlindBox1"));
}

TEST_F(DrawRulesTest, GhostChestsSwitchToTheirVariantsOnceTheSpecialIconIsOwned) {
  EXPECT_EQ(rules.CheckRealChestName("GhostChest001"), "GhostChest001");
  // The special icon owned on the user record.
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // Ownership on the user record is enough here, as these rules have drawn nothing yet. Ids 001
  // and 002 move to 003 and 004, while 005 and ids outside the family stay as they are.
  user->SetUserIconIsOwn("a534", true, false);
  EXPECT_EQ(rules.CheckRealChestName("GhostChest001"), "GhostChest003");
  EXPECT_EQ(rules.CheckRealChestName("GhostChest002"), "GhostChest004");
  EXPECT_EQ(rules.CheckRealChestName("GhostChest005"), "GhostChest005");
  EXPECT_EQ(rules.CheckRealChestName("b001"), "b001");
  // Ownership is taken away again and a new rules object used, so the switch checked below can
  // come from the flag alone.
  user->SetUserIconIsOwn("a534", false, false);
  ChestDrawRules fresh;
  // The queue is filled directly because Draw() would use the fixture's rules, not this new
  // object.
  service.draws = {{"a534", 1}};
  (void)fresh.OpenChestGetReward("GhostChest001");
  EXPECT_TRUE(fresh.IsGetChestSpecialReward) << "drawing a head icon from a ghost chest marks it";
  EXPECT_EQ(fresh.CheckRealChestName("GhostChest002"), "GhostChest004");
}

TEST_F(DrawRulesTest, ANursePillIsCutOnceTheUserRecordHoldsMoreThanFiveGoldPillsToday) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  // The count adds up across calls: 5 still leaves nurse3 alone, and one more makes 6, which turns
  // it into three of nurse1.
  user->AddNurseJinYaoCount(5);
  EXPECT_EQ(Draw("NC001", {{"nurse3", 1}}), (ZorvReward{"nurse3", 1}));
  user->AddNurseJinYaoCount(1);
  EXPECT_EQ(Draw("NC001", {{"nurse3", 1}}), (ZorvReward{"nurse1", 3}));
  EXPECT_EQ(Draw("NC002", {{"nurse3", 1}}), (ZorvReward{"nurse3", 1})) << "only NC001 has the rule";
}

// Goes through the three states of the key: unset, a known code and an unknown code. The key holds
// a code without an amount, so a known one gives a count of 1.
TEST_F(DrawRulesTest, TheEventBoughtChestReadsItsKeyAndFallsBackToCoins) {
  EXPECT_EQ(ChestDrawRules::EventBuyChestReward(), (ZorvReward{"q000", 300}));
  PlayerPrefs::SetString(GMKeys::K_E_B_C(), "q001", false);
  EXPECT_EQ(ChestDrawRules::EventBuyChestReward(), (ZorvReward{"q001", 1}));
  PlayerPrefs::SetString(GMKeys::K_E_B_C(), "nothing-like-it", false);
  EXPECT_EQ(ChestDrawRules::EventBuyChestReward(), (ZorvReward{"q000", 300}));
}

TEST_F(DrawRulesTest, FallbacksAnalyticsAndMerging) {
  // The coin amount depends on the chest id: 15000 for b002, 550 for b104, and 300 for an id such
  // as "-1" that names no chest.
  EXPECT_EQ(ChestDrawRules::ChangeRewardInError("b002"), (ZorvReward{"q000", 15000}));
  EXPECT_EQ(ChestDrawRules::ChangeRewardInError("b104"), (ZorvReward{"q000", 550}));
  EXPECT_EQ(ChestDrawRules::ChangeRewardInError("-1"), (ZorvReward{"q000", 300}));
  ChestDrawRules::SaveChestForFlurry("b101", {"q000", 200});
  ChestDrawRules::SaveChestForFlurry("b801", {"t003", 2});
  ChestDrawRules::SaveChestForFlurry("YR001", {"yurenbi", 6});
  ChestDrawRules::SaveChestForFlurry("b701", {"yurenbi", 6});  // no event for that pair
  ChestDrawRules::SaveChestForFlurry("b000", {"q000", 1});     // no event for that chest
  const AnalyticsRecords& logged = Analytics::Recorded();
  // Five calls leave three records, as two have no event. This is an ASSERT because the lines
  // below index the list and would read past its end if it were shorter.
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0].name, "Coin_Get_Way_FeverChest");
  EXPECT_EQ(logged[1].name, "Tool_Get_Way_FREECHEST");
  EXPECT_EQ(logged[1].args, (std::vector<std::string>{"t003", "2"}));
  EXPECT_EQ(logged[2].name, "YRCoin_Get_Way_YRChest");
  std::vector<ZorvReward> drawn{{"q000", 800}, {"t000", 1}, {"q000", 800}, {"q000", 100}};
  // The three q000 entries add up to 800 + 800 + 100 = 1700 in the first one's place, so t000
  // stays second.
  ChestDrawRules::MergeByCode(drawn);
  EXPECT_EQ(drawn, (std::vector<ZorvReward>{{"q000", 1700}, {"t000", 1}}));
}

TEST_F(DrawRulesTest, ChestFamiliesSetTheirWayModelAndSound) {
  struct Case {
    std::string_view id;
    GetRewardWay way;
    std::string_view object;
    float scale, y;
    std::string_view sound;
  };
  // Some rows show fallbacks. b701 has a model but no placement of its own, so it keeps the
  // default height of 25, where b001 has 27. BlindBox9 has no box model, so it shows the ordinary
  // chest at the blind-box scale.
  const Case cases[] = {
      {"b000", GetRewardWay::Normal, "InGameChest_b000", 10, 27, "SFX_BoxOpen"},
      {"b001", GetRewardWay::Normal, "InGameChest_b001", 10, 27, "SFX_BoxOpen"},
      {"b100", GetRewardWay::FeverChest, "InGameChest_b100", 40, 27, "SFX_BoxOpen_Fever"},
      {"b105", GetRewardWay::FeverChest, "InGameChest_b105", 40, 27, "SFX_BoxOpen_Fever"},
      {"b701", GetRewardWay::Normal, "InGameChest_b002", 10, 25, "SFX_BoxOpen"},
      {"b999", GetRewardWay::Normal, "InGameChest_b002", 10, 25, "SFX_BoxOpen"},
      {"YR001", GetRewardWay::YRShop, "InGameChest_YurenChest", 15, 36, "SFX_BoxOpen"},
      {"NC001", GetRewardWay::NurseShop, "BigEvent/NurseShopPre/HUSHI_CHEST", 0.12f, 36, "SFX_BoxOpen"},
      {"GhostChest001", GetRewardWay::HolidayMarket, "BigEvent/HalloweenPre/HalloweenChest", 0.76f, 40, "SFX_BoxOpen"},
      {"BlindBox3", GetRewardWay::SuperBox, "BigEvent/ManghePre/BOX-B", 0.12f, 36, "SFX_BoxOpen"},
      {"BlindBox9", GetRewardWay::SuperBox, "InGameChest_b000", 0.12f, 36, "SFX_BoxOpen"},
      {"bEventBuyChest", GetRewardWay::Normal, "InGameChest_saishi", 10, 25, "SFX_BoxOpen"},
  };
  for (const Case& c : cases) {
    const ClosedChest shown = ChestPresentation::ClosedChestOf(c.id);
    EXPECT_EQ(ChestDrawRules::WayOfChest(c.id), c.way) << c.id;
    EXPECT_EQ(shown.object, c.object) << c.id;
    EXPECT_FLOAT_EQ(shown.scale, c.scale) << c.id;
    EXPECT_FLOAT_EQ(shown.y, c.y) << c.id;
    EXPECT_EQ(ChestPresentation::OpenSound(c.id), c.sound) << c.id;
  }
  EXPECT_EQ(ChestPresentation::AnimationsOf("XueRenChest001").part, "XueRenChest");
  EXPECT_EQ(ChestPresentation::AnimationsOf("b001").open, "baoxiang_open");
  // A holiday without colours of its own gives none, and so does the normal way; the season text
  // counts for the battle pass.
  EXPECT_FALSE(ChestPresentation::ColorsOf(GetRewardWay::HolidayMarket, "Summer", "").has_value());
  EXPECT_FALSE(ChestPresentation::ColorsOf(GetRewardWay::Normal, "", "").has_value());
  EXPECT_TRUE(ChestPresentation::ColorsOf(GetRewardWay::BattlePass, "", "Christmas").has_value());
}

}  // namespace
