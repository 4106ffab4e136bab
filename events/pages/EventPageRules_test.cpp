/*
 * Checks the scene-free rules with plain numbers, without a fixture, a server or a running clock.
 * The cases sit on both sides of each limit, such as 60 and 61 seconds left, and where two
 * functions work together, as ListCountdown and CountdownText do, the result of the first is fed
 * to the second.
 */
#include "events/pages/EventPageRules.h"

#include <gtest/gtest.h>

namespace {

using namespace eventpages;

TEST(EventPageRulesTest, CountdownsCountToThreeMinutesBeforeTheEndAndDaysFromADay) {
  // Any fixed moment will do, since ListCountdown looks only at differences between the times it
  // is given.
  constexpr std::int64_t now = 1'000'000;
  // One row holds an event's times and both answers: the phase from ListCountdown and the text
  // CountdownText makes of its seconds.
  struct Case {
    std::int64_t start, end;
    CountdownPhase phase;
    std::string text;
  } cases[] = {
      {now - 10, now + 200, CountdownPhase::Running, "00:00:20"},   // ends in 3 min 20 s
      {now - 10, now + 180, CountdownPhase::Over, "00:00:00"},      // 3 min before its end
      {now + 93600, now + 200000, CountdownPhase::BeforeStart, "2D"},  // opens in 1 day 2 h
      {now + 86340, now + 200000, CountdownPhase::BeforeStart, "23:59:00"},
  };
  for (const Case& c : cases) {
    const ListCountdownStep step = ListCountdown(now, c.start, c.end);
    // The expected text is added to the message, because it tells the rows apart when one fails.
    EXPECT_EQ(step.phase, c.phase) << c.text;
    EXPECT_EQ(CountdownText(step.seconds, "D"), c.text);
  }
}

TEST(EventPageRulesTest, TheStartWindowRefusesAsksOrStarts) {
  // Seconds to the end: 240, 241 and 780, less the closing margin.
  EXPECT_EQ(StartCheck(240 - kClosingMargin), StartWindow::Refuse);
  // 241 - 180 is 61, the first value past the refusal limit of 60.
  EXPECT_EQ(StartCheck(241 - kClosingMargin), StartWindow::Confirm);
  // 779 - 180 is 599, the last value that asks; one second more gives 600 and starts at once.
  EXPECT_EQ(StartCheck(779 - kClosingMargin), StartWindow::Confirm);
  EXPECT_EQ(StartCheck(780 - kClosingMargin), StartWindow::Start);
}

TEST(EventPageRulesTest, KindsTintsAndConditionTexts) {
  EXPECT_EQ(KindOf(12).weaponSprite, "Player_wuqi_pinjie_Lv");
  // Only the leading 4 of 4001 counts, so a two-digit and a four-digit id go through the same
  // rule.
  EXPECT_EQ(KindOf(4001).weaponSprite, "Player_wuqi_pinjie_Huang");
  EXPECT_EQ(KindOf(902).icon, KindIcon::YuRen);
  EXPECT_EQ(KindTint(902), (engine::Color32{255, 255, 255, 255})) << "the event-currency event stays white";
  EXPECT_EQ(KindTint(903), (engine::Color32{160, 160, 160, 255}));
  EXPECT_EQ(KindTint(3001), (engine::Color32{255, 0, 255, 255}));
  EXPECT_EQ(UnlockReportName(2001), "EVENT_2");
  EXPECT_EQ(UnlockReportName(903), "SPEVENT_3");
  EXPECT_EQ(RewardWeaponId("w12"), 12);
  EXPECT_EQ(RewardWeaponId("W3"), 3);
  EXPECT_EQ(RewardWeaponId("x12"), std::nullopt);
  EXPECT_EQ(RewardWeaponId("wood"), std::nullopt) << "a w that names no number names no weapon";
  // Tag and tips touch in the expected text because the tag brings its own trailing space.
  EXPECT_EQ(RefusalText("[FF7900FF] ", "Travel", 15, "UNLOCK", false), "[FF7900FF] Travel [FFFFFFFF]15[898989FF] -[FFFFFFFF]  UNLOCK");
  EXPECT_EQ(RefusalText("[FF7900FF] ", "Travel", 15, "UNLOCK", true), "UNLOCK [898989FF]-[FFFFFFFF] 15[FF7900FF] Travel");
  EXPECT_EQ(OpenTimeText("Time", "10:00 Mon", "12:00 Tue", true), "12:00 Tue - 10:00 Mon [00DFFFFF]Time");
}

TEST(EventPageRulesTest, TheMilestoneBarMarksTextAndFill) {
  const std::vector<int> marks{10, 20, 40};
  // MarkX computes in double and returns float, so the places are compared with a tolerance.
  EXPECT_NEAR(MarkX(10, 40), -143.9f, 1e-3);
  EXPECT_NEAR(MarkX(20, 40), 0.0f, 1e-3);
  EXPECT_NEAR(MarkX(40, 40), 287.8f, 1e-3);
  // 25 passes 10 and 20 but not 40: current is 2, the target is 40 and the fill is 25 / 40.
  const ProgressView half = Progress(marks, 25);
  EXPECT_EQ(half.current, 2) << "the last reached is milestone index 1";
  EXPECT_FALSE(half.allComplete);
  EXPECT_EQ(half.text, "25 / 40");
  EXPECT_FLOAT_EQ(half.bar, 0.625f);
  const ProgressView none = Progress(marks, 0);
  EXPECT_EQ(none.current, -1);
  EXPECT_EQ(none.text, "0 / 10");
  EXPECT_FLOAT_EQ(none.bar, 0);
  // 45 lies past the last mark, so the text stays at 40 / 40 and the fill at 1.
  const ProgressView all = Progress(marks, 45);
  EXPECT_TRUE(all.allComplete);
  EXPECT_EQ(all.text, "40 / 40");
  EXPECT_FLOAT_EQ(all.bar, 1);
}

TEST(EventPageRulesTest, PlacesBandsFramesPricesAndKeys) {
  for (auto [place, suffix] : {std::pair{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}, {22, "th"}, {0, " "}}) {
    EXPECT_EQ(OrdinalSuffix(place), suffix) << place;
  }
  std::vector<EventFinalRankReward> bands(3);
  bands[0].start_num = 1, bands[0].end_num = 1;
  bands[1].start_num = 2, bands[1].end_num = 10;
  // This band lies inside the one before it, so place 3 fits both and shows which of them wins.
  bands[2].start_num = 2, bands[2].end_num = 5;
  EXPECT_EQ(LastBand(bands, 3), &bands[2]) << "the last matching band";
  EXPECT_EQ(LastBand(bands, -1), nullptr);
  EXPECT_EQ(LastBand(bands, 11), nullptr);
  EXPECT_EQ(FrameReward(2), "a402");
  EXPECT_EQ(FrameReward(4), std::nullopt);
  EXPECT_EQ(ShortPrice(12000), "12K");
  EXPECT_EQ(ShortPrice(1234), "1,234");
  // The remainder 5 has to be padded to three digits.
  EXPECT_EQ(ShortPrice(1005), "1,005");
  EXPECT_EQ(ShortPrice(2000000), "2M");
  EXPECT_EQ(ShortPrice(999), "999");
  EXPECT_EQ(AddItemKey("w1005"), "W1005");
  EXPECT_EQ(AddItemKey("E12"), "e12");
  EXPECT_EQ(AddItemKey("H003"), "h003");
  EXPECT_EQ(AddItemKey("q001"), "q001");
}

}  // namespace
