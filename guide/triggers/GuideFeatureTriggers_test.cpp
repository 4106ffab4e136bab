/*
 * Checks the guide volumes by calling their contact method directly and reading what changed:
 * guide index and marks, heroine control, button freeze and posted notifications. Most tests are
 * tables of cases run through one loop, so state left by one case carries into the next unless the
 * loop resets it. The fixture puts the guide service in a known state and offers Touch, which
 * makes a volume with a given name and lets the heroine's body meet it.
 */
#include "guide/triggers/GuideFeatureTriggers.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/services/LevelManager.h"

#include <functional>
#include <string>

#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "guide/triggers/GuideTestKit.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

class FeatureGuideTest : public GuideKitTest {
 public:
  FeatureGuideTest() {
    Guides()->BanGuideOccurrence(0);
    // No guide row uses -1, so an index still at -1 proves that no guide was started.
    Guides()->SetGuideIndex(-1);
    Guides()->SetNoQiangzhiHugeGuide(false);
    Guides()->SetNoQiangzhiFMFYZBGuide(false);
  }
  ~FeatureGuideTest() override {
    // Cleared again at the end because the skip rounds leave both flags on.
    Guides()->SetNoQiangzhiHugeGuide(false);
    Guides()->SetNoQiangzhiFMFYZBGuide(false);
  }
  // The name matters as much as the type, since the keywords in it pick the steps that run. The
  // volume is returned for tests that look at it after the contact.
  template <class T>
  T* Touch(const std::string& name) {
    auto* volume = Volume<T>(name, 50.0f);
    volume->Call4TriggerEnter(body);
    return volume;
  }
};

TEST_F(FeatureGuideTest, IntroKeywordsStartTheirGuideUnlessSkippedAndEndKeywordsGiveControlBack) {
  struct Case {
    // Touch needs its type at compile time, so each row wraps its own call in a function that
    // returns the common base.
    std::function<FeatureGuideTrigger*(FeatureGuideTest&, const std::string&)> touch;
    std::string prefix;
    int intro, start;
    bool skippable;
  };
  const Case cases[] = {
      {[](FeatureGuideTest& t, const std::string& n) { return t.Touch<GuideTriggeHugeMonster>(n); }, "GuideTriggerHugeMonster", 22, 23, true},
      {[](FeatureGuideTest& t, const std::string& n) { return t.Touch<GuideTriggerFeiyanZouBi>(n); }, "GuideTriggerFeiyanZouBi", 19, 20, false},
      {[](FeatureGuideTest& t, const std::string& n) { return t.Touch<GuideTriggerFlyMonsterAndFYZB>(n); }, "GuideTriggerFlyMonsterAndFYZB", 25, 26, true},
  };
  for (const Case& c : cases) {
    // The unskipped round comes first. The monster guides stay unmarked after it, so their volumes
    // still answer in the second round; the wall climb is finished by then and has no second
    // round.
    for (const bool skip : {false, true}) {
      if (skip && !c.skippable) continue;
      Guides()->SetNoQiangzhiHugeGuide(skip);
      Guides()->SetNoQiangzhiFMFYZBGuide(skip);
      heroine->isControl = true;
      c.touch(*this, c.prefix + "Intro");
      // Holds in both rounds, because the intro does not ask whether the guide is skipped.
      EXPECT_EQ(Guides()->GetGuideIndex(), c.intro) << c.prefix;
      EXPECT_EQ(Guides()->GetGuideStep(), 1) << "past the gate";
      EXPECT_FALSE(heroine->isControl);
      c.touch(*this, c.prefix + "Start");
      // For the huge monster the index goes from 22 to 23 when played and stays at 22 when
      // skipped.
      EXPECT_EQ(Guides()->GetGuideIndex(), skip ? c.intro : c.start) << c.prefix << " skip " << skip;
      // Frozen by hand so that the end keyword has something to undo; otherwise the unfrozen
      // results below would prove nothing.
      MyButton::SetIsFreeze(true);
      // One name carries both the end and the stop keyword, so a single contact shows that the end
      // runs before the stop.
      c.touch(*this, c.prefix + "END_Stop");
      EXPECT_TRUE(heroine->isControl) << c.prefix;
      // The wall-climb guide is marked at its end, so its stop does nothing; a monster guide waits
      // for its level's end and its stop freezes the buttons again, unless it is being skipped.
      const bool frozenAgain = c.skippable && !skip;
      EXPECT_EQ(MyButton::isFreeze(), frozenAgain) << c.prefix << " skip " << skip;
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
      MyButton::SetIsFreeze(false);
    }
  }
  EXPECT_TRUE(Guides()->IsGuideOccured(21)) << "the wall-climb guide is marked by its end keyword";
  EXPECT_FALSE(Guides()->IsGuideOccured(24)) << "the huge-monster guide waits for its level's end";
}

TEST_F(FeatureGuideTest, TheTreadGuidePassesOnLevelTwoWeaponsAtDifficultyTwoOrInItsLevelWhereTheMapLaysIt) {
  Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  ASSERT_NE(weapon, nullptr);
  TemporarySavePointDataManager* run = TemporarySavePointDataManager::OfTheRun();
  ASSERT_NE(run, nullptr);
  // The weapon level and current level are changed by the cases, so both are kept here and put
  // back after the loop.
  const int keptLevel = weapon->level;
  LevelManager* levels = Factory()->GetLevelManager();
  ASSERT_NE(levels, nullptr);
  const std::string keptCurrent = levels->GetCurrentLevel();
  struct Case {
    int weaponLevel, difficulty;
    std::string_view level;
    bool passes;
  };
  // A reference to the running count, which lets the loop set it to zero before each case.
  int& hides = Posts("HidePauseBtn");
  // In the tread guide's own level the volumes act from the save-point level the level map lays it
  // at on (she reaches it past the save points of the level before); elsewhere those are refused.
  for (const Case c : {Case{1, 2, "lv_city_1", false}, Case{2, 1, "lv_city_1", false}, Case{2, 3, "lv_city_1", false},
                       Case{2, 2, "lv_city_1", true}, Case{2, 3, kTreadGuideLevel, true}, Case{2, 4, kTreadGuideLevel, true},
                       Case{1, 3, kTreadGuideLevel, false}}) {
    weapon->level = c.weaponLevel;
    run->difficultLevel = c.difficulty;
    levels->SwitchToLevel(std::string(c.level));
    hides = 0;
    // Without this reset, a refused case after a passing one would still read 16. The intro alone
    // never marks the guide finished, so one passing case does not block the next.
    Guides()->SetGuideIndex(-1);
    Touch<GuideTriggerCaitou>("GuideTriggerCaitouIntro");
    EXPECT_EQ(Guides()->GetGuideIndex(), c.passes ? 16 : -1) << c.weaponLevel << " " << c.difficulty << " " << c.level;
    // A refused volume must not hide the pause button either: the extra gate is tested before the
    // notification is posted.
    EXPECT_EQ(hides, c.passes ? 1 : 0);
  }
  weapon->level = keptLevel;
  levels->SwitchToLevel(keptCurrent);
}

// Keeps one volume for all three contacts, since the handled mark belongs to it. The hide count
// goes 1 for the monster, 2 for the heroine, and stays at 2 for the second monster.
TEST_F(FeatureGuideTest, AMonsterCrossingAVolumeOnlyHidesThePauseButton) {
  int& hides = Posts("HidePauseBtn");
  auto* volume = Volume<GuideTriggeHugeMonster>("GuideTriggerHugeMonsterIntro", 50.0f);
  heroine->isControl = true;
  volume->Call4TriggerEnter(engine::GameObject::Create("E_N_H"));
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(Guides()->GetGuideIndex(), -1);
  EXPECT_TRUE(heroine->isControl);
  volume->Call4TriggerEnter(body);
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(Guides()->GetGuideIndex(), 22);
  volume->Call4TriggerEnter(engine::GameObject::Create("E_N_H"));
  EXPECT_EQ(hides, 2) << "a handled volume answers no one";
}

TEST_F(FeatureGuideTest, PlainComponentsActOnceUntilEnabledAgainOrOnEveryContact) {
  struct Case {
    std::function<PlainGuideTrigger*(FeatureGuideTest&)> make;
    bool switchesOff;
  };
  const Case cases[] = {
      {[](FeatureGuideTest& t) { return t.Volume<GuideTriggerFever>("Fever", 50.0f); }, true},
      {[](FeatureGuideTest& t) { return t.Volume<GuideStatisticsTrigger>("Statistics", 50.0f); }, true},
      {[](FeatureGuideTest& t) { return t.Volume<GuideTriggerStart>("Start", 50.0f); }, true},
      {[](FeatureGuideTest& t) { return t.Volume<FrontGuideActiveTriggerSpecial>("Front", 50.0f); }, true},
      {[](FeatureGuideTest& t) { return t.Volume<GuideIntroATKMonsterBLOOD>("Atk", 50.0f); }, false},
      {[](FeatureGuideTest& t) { return t.Volume<GuideTipsFreeContal>("Free", 50.0f); }, false},
  };
  for (const Case& c : cases) {
    PlainGuideTrigger* volume = c.make(*this);
    Step();
    volume->Call4TriggerEnter(body);
    // The last two rows keep their box on, so they would act again at the next contact.
    EXPECT_EQ(volume->GetComponent<engine::BoxCollider>()->enabled(), !c.switchesOff) << volume->gameObject()->name();
    // Turning the object off and on runs Call4Show, which switches the box back on for the classes
    // that enable their volume. The free-control row does not, and passes because its box never
    // went off.
    volume->gameObject()->SetActive(false);
    volume->gameObject()->SetActive(true);
    EXPECT_TRUE(volume->GetComponent<engine::BoxCollider>()->enabled()) << volume->gameObject()->name();
  }
  EXPECT_TRUE(Guides()->IsGuideOccured(14)) << "the attack intro is marked when shown";
  EXPECT_TRUE(Guides()->IsGuideOccured(1));
  // Depends on the table's order: the free-control row is last, so its index is the one that
  // remains.
  EXPECT_EQ(Guides()->GetGuideIndex(), 27) << "the free-control tip";
}

TEST_F(FeatureGuideTest, ATargetTriggerShowsThePauseButtonOnlyForGuideOne) {
  int& shows = Posts("ShowPauseBtn");
  // Guide 3 goes first and must post nothing; the single count after the loop then belongs to
  // guide 1.
  for (const int guide : {3, 1}) {
    auto* volume = Volume<TargetGuideTrigger>("Target", 50.0f);
    volume->guidedeIndex = guide;
    volume->Call4TriggerEnter(body);
    EXPECT_EQ(Guides()->GetGuideIndex(), guide);
    EXPECT_TRUE(MyButton::isFreeze());
  }
  EXPECT_EQ(shows, 1);
}

}  // namespace
