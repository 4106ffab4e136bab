// The score pop-up's flight and the combo banner's choice, on their own.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "hud/parts/VwCells4GetScore.h"
#include "hud/parts/VwParts4BattleCombo.h"
#include "testing/EngineTest.h"

namespace {

class ScorePopupTest : public engine::EngineTest {
 protected:
  // A flight stepped by hand: its object is inactive, so the frame loop does not step it too.
  Efcs4BattleGetScore* Flight(engine::Vector3 from) {
    engine::GameObject* popup = engine::GameObject::Create("popup");
    auto* flight = popup->AddComponent<Efcs4BattleGetScore>();
    popup->SetActive(false);
    popup->transform()->SetLocalPosition(from);
    return flight;
  }
  struct Arrival {
    int calls = 0, combo = -1, total = -1, base = -1;
  };
  // The callback writes into the caller's Arrival by reference, so that must outlive the flight.
  // It adds to the old count, so a second landing would show as 2.
  Efcs4BattleGetScore::Arrived Record(Arrival& arrival) {
    return [&arrival](engine::GameObject*, int c, int t, int b) { arrival = {arrival.calls + 1, c, t, b}; };
  }
};

TEST_F(ScorePopupTest, APopupWaitsThenFliesAndCallsBackOnceWithWhatItCarries) {
  Efcs4BattleGetScore* flight = Flight({0.0f, -200.0f, 0.0f});
  Arrival arrival;
  flight->StartEffect({-142.0f, 528.0f, 0.0f}, 4, -30, 17, Record(arrival));
  float seconds = 0.0f;
  // The 5 s limit ends the loop when a flight never lands, and the checks below then fail instead
  // of hanging.
  for (; arrival.calls == 0 && seconds < 5.0f; seconds += 0.01f) flight->Step(0.01f);
  // 0.6 s of waiting, then 0.85 s of flight: a far target starts the clock at 0.1, and at full
  // speed vt = clock + 0.05 reaches 1 at 0.95.
  EXPECT_NEAR(seconds, 0.6f + 0.85f, 0.03f);
  EXPECT_EQ(arrival.calls, 1);
  EXPECT_EQ(arrival.combo, 4);
  EXPECT_EQ(arrival.total, 0) << "a negative total arrives as 0";
  EXPECT_EQ(arrival.base, 17);
  EXPECT_EQ(flight->transform()->localPosition(), (engine::Vector3{-142.0f, 528.0f, 0.0f}));
  for (int i = 0; i < 100; ++i) flight->Step(0.01f);
  EXPECT_EQ(arrival.calls, 1);
}

TEST_F(ScorePopupTest, ANearbyStartFliesFasterAndAPausedRunHoldsThePopup) {
  Efcs4BattleGetScore* flight = Flight({0.0f, 0.0f, 0.0f});
  Arrival arrival;
  flight->StartEffect({0.5f, 0.5f, 0.0f}, 0, 10, 0, Record(arrival));
  // The squared distance is 0.5, under the limit of 0.64, so the clock starts at 0.4.
  EXPECT_FLOAT_EQ(flight->curTime, 0.4f);
  for (int i = 0; i < 100; ++i) flight->Step(0.0f);
  EXPECT_FALSE(flight->isCanMove) << "with the run paused it never stops waiting";
  flight->stayTime = 0.005f;  // the wait over within the next step, which flies 0.01 s
  flight->Step(0.01f);
  // The clock moves to 0.41, just past the 0.4 row with its factor 0.8, so vt is 0.328 + 0.05 =
  // 0.378.
  EXPECT_NEAR(flight->vt, 0.41f * 0.8f + 0.05f, 1e-4f) << "speed 0.8 from its first step";
}

TEST_F(ScorePopupTest, ComboBannersComeAtEachTenUpToSixtyAndAgainAtAHundred) {
  // 9, 45 and 105 are no multiples of ten; 70, 90 and 110 are, but lie past the sixth banner.
  const struct {
    int count, banner;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {20, 2}, {45, 0}, {60, 6}, {70, 0}, {90, 0}, {100, 6}, {105, 0}, {110, 0}};
  for (const auto& c : cases) EXPECT_EQ(VwParts4BattleCombo::BannerIndex(c.count), c.banner) << c.count;
}

}  // namespace
