// The battle HUD root's event competitor panel, event time and run banners, in the run scene
// "SC_Game" of an event run (the event service's own mode), with the event's record and ranking
// handed in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "hud/HudRunSceneTest.h"
#include "testing/EngineTest.h"

namespace {

using Names = ZorVNotificationConstant;

// Answers the HUD's questions from plain public fields, so a test sets a field and posts a
// notification or shows the display again to have the HUD work with the new value. RankTypeTotal
// ignores the rank type it is asked for and returns measure, which makes measure her result in the
// event.
struct EventNeighbours : HudNeighbours {
  std::optional<HudEvent> NewStartEvent() override { return event; }
  bool HasNetwork() override { return network; }
  std::optional<std::vector<RankEntry>> EventRanking() override { return ranking; }
  float RankTypeTotal(std::string_view /*rankType*/) override { return measure; }
  std::string TaskIconByType(std::string_view targetId) override { return "icon_" + std::string(targetId); }
  bool SupportREC() override { return recorder; }
  bool CanStartRecording() override { return recorder; }
  HudEvent event;
  bool network = true;
  // Sorted from best to worst, with gaps the tests rely on: a measure of 600 falls between 700 and
  // 500 (rank 3), 750 between 900 and 700 (rank 2), and 1000 is above them all (rank 1).
  std::optional<std::vector<RankEntry>> ranking = std::vector<RankEntry>{{900, "a002"}, {700, "a003"}, {500, "b1"}};
  float measure = 0.0f;
  bool recorder = false;
};

class BattleEventTest : public HudRunSceneTest {
 protected:
  // The clock, the neighbours and the event mode are all in place before StartRun, so the run
  // starts as an event run. The clock's lambda reads now at each call; a test that assigns now
  // therefore moves the server time without setting the clock again.
  BattleEventTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    auto event = std::make_unique<EventNeighbours>();
    // The raw pointer is taken before the move below, which leaves the local unique_ptr empty.
    // HudNeighbours owns the object from then on, and the pointer is there for tests to change its
    // fields.
    neighbours = event.get();
    // Ranked by a task measure, so that the test sets the ranking value directly; ends in a day.
    neighbours->event.rank_type = "7";
    neighbours->event.end_time = now.AddSeconds(24 * 3600).ToString();
    HudNeighbours::Use(std::move(event));
    // An event run, as the event service records it.
    Factory()->GetZorvEventService()->SetEventModeStatus(true);
    StartRun();
  }
  // The event mode, the neighbours and the clock are shared beyond this fixture, so each is put
  // back here. The clock matters most: its lambda holds this, and would read a destroyed fixture
  // if it stayed set.
  ~BattleEventTest() override {
    Factory()->GetZorvEventService()->SetEventModeStatus(false);
    HudNeighbours::Use(nullptr);
    engine::DateTime::SetClock({});
  }
  // Show: the playing display's show, which sets the event panels up.
  void Show() { NotificationCenter::Post(nullptr, Names::ZORV_PLAYING_UI_SHOW); }
  engine::Transform* Bar() const { return hud->COMPETEINFO->transform()->GetChild(0); }
  // Children 2 and 3 of the bar carry their label themselves, while child 5 keeps it on its own
  // first child, hence the extra step down. The index has to name a child with a label, as the
  // component is used without a null check.
  std::string BarText(int child) const {
    engine::Transform* at = Bar()->GetChild(child);
    if (child == 5) at = at->GetChild(0);
    return at->gameObject()->GetComponent<engine::Label>()->text();
  }
  float Slider() const { return Bar()->gameObject()->GetComponent<engine::Slider>()->value(); }
  engine::Transform* Bonus() const { return hud->GobjEventAddtion->transform()->GetChild(0); }

  engine::DateTime now = engine::DateTime(2026, 5, 1, 10, 0, 0);
  EventNeighbours* neighbours = nullptr;
};

// With 600 she stands below 900 and 700 and above 500, so she is 3rd, the one to catch is rank 2
// with 700, and 500 is the lower end of the bar.
TEST_F(BattleEventTest, TheCompetitorIsTheNextEntryAboveAndPassingItShowsTheOvertakeThenTheNextOne) {
  ASSERT_NE(hud, nullptr);
  neighbours->measure = 600.0f;
  hud->YourCount = 600.0f;
  Show();
  EXPECT_TRUE(hud->COMPETEINFO->activeSelf());
  EXPECT_EQ(hud->OtherRank, 2);
  EXPECT_FLOAT_EQ(hud->OtherScore, 700.0f);
  EXPECT_EQ(hud->YourRank, 3);
  EXPECT_FLOAT_EQ(hud->lastOtherScore, 500.0f);
  EXPECT_EQ(BarText(2), "3rd");
  EXPECT_EQ(BarText(3), "2nd");
  // A score change moves the bar to her share of the gap: (600 - 500) / (700 - 500).
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  // The slider is read some frames after the notification and with a small tolerance, (600 - 500)
  // / (700 - 500) being 0.5.
  Step(10);
  EXPECT_NEAR(Slider(), 0.5f, 1e-4f);

  // Past 700: the overtake for 1 s, then 900 is the one to catch and the bar starts from 0.
  neighbours->measure = 750.0f;
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  // While the overtake shows, refreshes are held back; the flag is seen true again further down,
  // after the top-three banner has had its time too.
  EXPECT_FALSE(hud->CanRefreshOtherInfo);
  engine::GameObject* overtake = Bar()->GetChild(4)->gameObject();
  EXPECT_TRUE(overtake->activeSelf());
  // At 60 frames a second, 61 frames are just over the one second of the overtake. By then the
  // neighbours have moved up one place: 900 is ahead at rank 1, and the 700 she passed has become
  // the lower end.
  Step(61);
  EXPECT_FALSE(overtake->activeSelf());
  EXPECT_EQ(hud->OtherRank, 1);
  EXPECT_EQ(hud->YourRank, 2);
  EXPECT_FLOAT_EQ(hud->lastOtherScore, 700.0f);
  EXPECT_EQ(BarText(3), "1st");
  EXPECT_TRUE(hud->COMPETEINFO->transform()->GetChild(1)->gameObject()->activeSelf()) << "the top-three banner";
  Step(61);
  EXPECT_TRUE(hud->CanRefreshOtherInfo);
  Step(10);
  // The new gap runs from 700 to 900, so 750 gives 50 / 200 = 0.25.
  EXPECT_NEAR(Slider(), (750.0f - 700.0f) / (900.0f - 700.0f), 1e-4f);
}

// The first half puts her above the whole ranking with 1000, where there is nobody to catch: the
// bar is full and its child 0 is hidden. The second half covers two neighbours with the same
// score.
TEST_F(BattleEventTest, ALeaderReadsFirstAndEqualNeighboursLeaveTheBarFullInsteadOfDividingByZero) {
  ASSERT_NE(hud, nullptr);
  neighbours->measure = 1000.0f;
  hud->YourCount = 1000.0f;
  Show();
  EXPECT_EQ(hud->YourRank, 1);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  EXPECT_EQ(BarText(3), "1st");
  EXPECT_FALSE(Bar()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Slider(), 1.0f);

  // The entries above and below her with one result: no gap to share.
  hud->YourRank = 2;
  // Written straight into the HUD because the three ranking entries all differ and could not
  // produce this state. With both scores and her measure at 800 the share would be 0 / 0, which is
  // not a number and would fail the comparison with 1.
  hud->OtherScore = 800.0f;
  hud->lastOtherScore = 800.0f;
  neighbours->measure = 800.0f;
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  Step(10);
  EXPECT_FLOAT_EQ(Slider(), 1.0f);
}

TEST_F(BattleEventTest, WithoutANetworkThePanelSaysSoAndNoRankIsChecked) {
  ASSERT_NE(hud, nullptr);
  // Set before Show, since the panel's texts are checked right after it.
  neighbours->network = false;
  Show();
  EXPECT_EQ(BarText(2), "No Network");
  EXPECT_EQ(BarText(3), "- -");
  EXPECT_EQ(BarText(5), "- -");
  EXPECT_FLOAT_EQ(Slider(), 0.0f);
  // A result of 1000 would lead the ranking, so a refresh that went ahead would have a rank to
  // write over the message.
  hud->YourCount = 1000.0f;
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  EXPECT_EQ(BarText(2), "No Network") << "no refresh without a network";
}

TEST_F(BattleEventTest, TheBonusPanelShowsAPercentageOrAMultiplier) {
  ASSERT_NE(hud, nullptr);
  const auto label = [this] { return Bonus()->GetChild(0)->gameObject(); };
  // Kind "0" reads the sum as a percentage, 20 giving "+20%", and 0 hides the label. Kind "1" is
  // the multiplier, where 3 reads "x2" and 1 hides the label. x is the panel's expected local
  // position: 217 with the label, 286 without it.
  struct Case {
    const char* kind;
    float sum;
    bool shown;
    const char* text;
    float x;
  } cases[] = {{"0", 20.0f, true, "+20%", 217.0f}, {"0", 0.0f, false, "", 286.0f}, {"1", 3.0f, true, "x2", 217.0f},
               {"1", 1.0f, false, "", 286.0f}};
  // One HUD goes through all the cases, and each hidden case follows a shown one. Show must
  // therefore take back both the label and the shifted position that the previous case left.
  for (const Case& c : cases) {
    neighbours->event.bonus_modol = c.kind;
    neighbours->event.additionSum = c.sum;
    neighbours->event.target_id = "5";
    Show();
    EXPECT_EQ(label()->activeSelf(), c.shown) << c.kind << " " << c.sum;
    EXPECT_FLOAT_EQ(Bonus()->localPosition().x, c.x) << c.kind << " " << c.sum;
    if (c.shown) {
      EXPECT_EQ(label()->GetComponent<engine::Label>()->text(), c.text);
    }
  }
  // The target is "5" in every case, so one check after the loop is enough; it also shows that the
  // icon is set when the label is hidden, as in the last case.
  EXPECT_EQ(Bonus()->GetChild(1)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "icon_5");
}

TEST_F(BattleEventTest, TheLastSecondsCountDownAndTheEventsEndEndsTheRun) {
  ASSERT_NE(hud, nullptr);
  // The display counts towards a moment three minutes before the event's end: 184 s are left, 180
  // of them are held back, and the label reads "00:04". That is short enough for the large
  // count-down to be up at once.
  neighbours->event.end_time = now.AddSeconds(3 * 60 + 4).ToString();
  Show();
  EXPECT_EQ(hud->GobjTimeinfo->GetComponent<engine::Label>()->text(), "00:04");
  ASSERT_TRUE(hud->GobjDaojishi->activeSelf());
  EXPECT_EQ(hud->GobjDaojishi->transform()->GetChild(0)->GetChild(1)->gameObject()->GetComponent<engine::Label>()->text(),
            "4");
  InGameDataManager* run = Player::sharedPlayer()->ingamedatamanager.Get();
  Player::sharedPlayer()->gameObject()->SetActive(false);  // only the event's end may end her run
  // The routine counts game seconds; the test moves the server clock along with them.
  for (int second = 1; second <= 4; ++second) {
    // Both clocks have to move in each turn: now for the server time, and 61 frames for the
    // routine's one-second wait. Four turns use up the 4 seconds shown, and she must still be
    // alive after the fourth.
    now = now.AddSeconds(1);
    Step(61);
    EXPECT_GT(run->getBlood(), 0) << second;
  }
  now = now.AddSeconds(1);
  Step(61);
  EXPECT_EQ(run->getBlood(), 0) << "one second after the count-down passed 0";
  EXPECT_FALSE(hud->GobjDaojishi->activeSelf());
}

// A text that is no date must not count as an event already over. The 120 frames give the routine
// two seconds in which a wrongly read end could have taken her blood to 0.
TEST_F(BattleEventTest, AnEndTimeThatReadsAsNoTimeIsLoggedAndTheRunGoesOn) {
  ASSERT_NE(hud, nullptr);
  neighbours->event.end_time = "soon";
  Show();
  Step(120);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"soon\""));
  EXPECT_FALSE(hud->GobjTimeinfo->activeSelf());
  EXPECT_GT(Player::sharedPlayer()->ingamedatamanager->getBlood(), 0);
  // An empty end time gives no value either, rather than a count of 0 seconds.
  EXPECT_EQ(VwCtrls4Battle::EventTimeSeconds("", now), std::nullopt);
}

// Frames are counted from the second notification: 66 are 1.1 s, 96 are 1.6 s and 123 are 2.05 s.
// Both notifications count as uses, although they share one banner.
TEST_F(BattleEventTest, ASecondSpeedUpRestartsTheBannersClose) {
  ASSERT_NE(hud, nullptr);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_SHOWSPEEDUP);
  Step(48);  // 0.8 s
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_SHOWSPEEDUP);
  EXPECT_EQ(Player::sharedPlayer()->ingamedatamanager->UseSpeedUpTimes, 2);
  Step(66);  // 1.1 s: the first one's close would be over by now
  EXPECT_TRUE(hud->GobjJiasu->activeSelf());
  EXPECT_LT(hud->LabJiasu->alpha(), 1.0f) << "fading";
  Step(30);  // 1.6 s: faded out, still standing
  EXPECT_TRUE(hud->GobjJiasu->activeSelf());
  EXPECT_FLOAT_EQ(hud->LabJiasu->alpha(), 0.0f);
  Step(27);  // 2.05 s after the second
  EXPECT_FALSE(hud->GobjJiasu->activeSelf());
  EXPECT_EQ(hud->LabJiasu->fontSize(), 30);
}

TEST_F(BattleEventTest, ANewBestShowsItsBannerFor4Point1SecondsAndTheRecordPartFollowsTheRecorder) {
  ASSERT_NE(hud, nullptr);
  // The heroine stands aside: over these seconds the road would end her run.
  Player::sharedPlayer()->gameObject()->SetActive(false);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_SHOWNEWBESTSCRORE);
  EXPECT_TRUE(hud->ScoreBestTishi->activeSelf());
  EXPECT_TRUE(hud->needHideBestScoreInFever);
  // 240 frames are 4.0 s, just short of the 4.1 s, and the 8 after them make 248, about 4.13 s,
  // just past it.
  Step(240);
  EXPECT_TRUE(hud->ScoreBestTishi->activeSelf());
  Step(8);
  EXPECT_FALSE(hud->ScoreBestTishi->activeSelf());

  EXPECT_FALSE(hud->Rec->StartButton->activeSelf()) << "no recorder";
  neighbours->recorder = true;
  // The display is shown again once the recorder is there, and the 1.5 s of the start button run
  // from this show. The 91 frames below are about 1.52 s.
  Show();
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_SHOWRECORNOT);
  EXPECT_TRUE(hud->Rec->StartButton->activeSelf());
  EXPECT_FALSE(hud->Rec->REC->activeSelf());
  Step(91);
  EXPECT_FALSE(hud->Rec->StartButton->activeSelf()) << "1.5 s after the display's show";
}

}  // namespace
