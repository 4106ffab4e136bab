// The battle HUD in the run scene "SC_Game" as authored: its page built under the scene's
// interface root, the heroine started on the first level map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelManager.h"
#include "core/services/WeaponService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/VwParts4BattleTrophy.h"
#include "hud/parts/VwParts4BattleCombo.h"
#include "hud/parts/VwParts4BattleProgress.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "hud/parts/ZorVBloodController.h"
#include "player/Player.h"
#include "level/road/Path.h"
#include "player/RoadFollower.h"
#include "run/ExPub4Cfg.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

using Names = ZorVNotificationConstant;

// Runs the real scene rather than a bare HUD, so a test can drive it through notifications and the
// run's data. Heroine and hud are raw pointers to objects the scene owns; the first test checks
// that both were found.
class BattleHudTest : public engine::EngineTest {
 protected:
  BattleHudTest() {
    // The run the display is watched on: the opening level, unguided.
    engine::testing::PlayFirstLevel("lv_start_1");
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Seconds(6.0f);  // preloading and the start sequence: the playing display is shown
    heroine = Player::sharedPlayer();
    hud = VwCtrls4Battle::instance();
  }
  // Some tests install a recorder as the neighbours; this removes it so the next test does not
  // inherit it.
  ~BattleHudTest() override { HudNeighbours::Use(nullptr); }

  // Steps are sixtieths of a second. Adding a half rounds to the nearest step, so 0.35 s gives 21
  // steps even if the product comes out slightly below 21.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  InGameDataManager* Run() const { return heroine->ingamedatamanager.Get(); }
  int Score() const { return Run()->currentScore(); }
  void Post(std::string_view name) { NotificationCenter::Post(nullptr, name); }
  // Takes the same entry point for a gain as the run does, so the score part decides whether it
  // flies as a pop-up or is committed at once.
  void Kill(int gain) { Run()->AddScore(gain, {0.0f, 0.0f, 0.0f}, false, 0); }

  Player* heroine = nullptr;
  VwCtrls4Battle* hud = nullptr;
};

TEST_F(BattleHudTest, TheRunShowsThePlayingDisplayWithItsPartsBound) {
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(hud, nullptr);
  // The parts have different types, so they are cast to their common base to share one loop. The
  // combo part is checked separately because it is bound but starts hidden.
  for (const engine::Component* part : {static_cast<const engine::Component*>(hud->partBattleScore.Get()),
                                        static_cast<const engine::Component*>(hud->partBattleScoreMultiple.Get()),
                                        static_cast<const engine::Component*>(hud->partBattleProgress.Get()),
                                        static_cast<const engine::Component*>(hud->partBattleTrophy.Get()),
                                        static_cast<const engine::Component*>(hud->partWeaponAttack.Get())}) {
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->gameObject()->activeInHierarchy()) << part->gameObject()->name();
  }
  EXPECT_FALSE(hud->partBattleCombo->gameObject()->activeSelf()) << "no combo yet";
  EXPECT_EQ(VwCtrls4Battle::ScoreShown(), "0");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Timeline in seconds: the first kill is at 0 and lands near 1.45, the second is at 0.6 and lands
// near 2.05. The checks at 1.2, 1.55 and 2.15 therefore see no gain, the first gain, and both.
TEST_F(BattleHudTest, AKillsGainArrivesInTheLabelAfterItsFlightAndOnlyOnce) {
  const int before = Score();
  Kill(50);
  Seconds(0.6f);
  Kill(70);  // a second kill in flight at the same time
  Seconds(0.6f);
  EXPECT_EQ(Score(), before) << "nothing is committed while the pop-ups wait and fly";
  EXPECT_EQ(hud->partBattleScore->inFlight(), 2);
  Seconds(0.35f);  // the first has landed (0.6 s wait and about 0.85 s of flight)
  EXPECT_EQ(Score(), before + 50);
  Seconds(0.6f);
  // 50 and then 70 make 120. Had the second pop-up kept the total from its own launch, the first
  // gain would have been lost.
  EXPECT_EQ(Score(), before + 120) << "each pop-up commits its own gain on the score of its landing";
  EXPECT_EQ(hud->partBattleScore->inFlight(), 0);
  Seconds(0.35f);  // the label rolls to the new score in 0.3 s
  EXPECT_EQ(VwCtrls4Battle::ScoreShown(), std::to_string(before + 120));
  // Longer than a whole wait and flight, so a pop-up that committed twice would show up here.
  Seconds(3.0f);
  EXPECT_EQ(Score(), before + 120) << "and only once";
}

TEST_F(BattleHudTest, GainsStillFlyingWhenTheDisplayHidesAreCommittedAndSoAreGainsWhileHidden) {
  const int before = Score();
  Kill(40);
  Seconds(0.5f);
  // Hiding must settle what is in the air: the 40 was launched half a second ago and would
  // otherwise land on a hidden label.
  Post(Names::ZORV_PLAYING_UI_HIDE);  // the result page hides the display
  EXPECT_EQ(Score(), before + 40);
  EXPECT_EQ(hud->partBattleScore->inFlight(), 0);
  Kill(25);
  EXPECT_EQ(Score(), before + 65) << "the hidden score part cannot show it: committed at once";
  // The 40 would have landed within this time. The total staying at 65 shows that the early commit
  // also cancelled its flight.
  Seconds(3.0f);
  EXPECT_EQ(Score(), before + 65);

  Post(Names::ZORV_PLAYING_UI_SHOW);
  // A separate switch from the hide notification: the display has just been shown again, so the
  // immediate commit of the 10 is due to this flag alone.
  Run()->IsUIHide = true;  // hidden for photos: no pop-up, at once
  Kill(10);
  EXPECT_EQ(Score(), before + 75);
  EXPECT_EQ(hud->partBattleScore->inFlight(), 0);
}

// A climb holds one pop-up from its start to its end. If a climb worth 0 kept it, the reference
// would stay set and the following climb could not begin cleanly.
TEST_F(BattleHudTest, AClimbThatScoredNothingGivesItsPopupBackToThePool) {
  VwParts4BattleScore* score = hud->partBattleScore.Get();
  const int before = Score();
  Post(Names::ZORV_ADD_SOORE_BY_CLIMB_START);
  ASSERT_TRUE(score->vcellSocre4Climb);
  Step();  // she is not on a wall: the climb scores 0
  Post(Names::ZORV_ADD_SOORE_BY_CLIMB_END);
  EXPECT_FALSE(score->vcellSocre4Climb);
  EXPECT_FALSE(score->isUpdateClimbScore);
  // Starting again right away shows that the part is ready for a new climb after an empty one.
  Post(Names::ZORV_ADD_SOORE_BY_CLIMB_START);  // the next climb takes it from the pool again
  EXPECT_TRUE(score->vcellSocre4Climb);
  EXPECT_EQ(Score(), before);
}

TEST_F(BattleHudTest, TheComboPartCountsFadesAndTimesOut) {
  VwParts4BattleCombo* combo = hud->partBattleCombo.Get();
  for (int i = 0; i < 3; ++i) Run()->TriggerCombo();
  ASSERT_TRUE(combo->gameObject()->activeSelf());
  // Three triggers show 2, because the first one only opens the combo; the fourth trigger below
  // brings the label to 3.
  EXPECT_EQ(combo->labCombo->text(), "2");
  // Falls between the start of the fade and the end of the combo. The later wait of 1.7 s, counted
  // from the fourth trigger, is long enough for the combo to end.
  Seconds(1.3f);  // close to lapsing: fading
  EXPECT_LT(combo->widgetSelf->alpha(), 1.0f);
  Run()->TriggerCombo();
  EXPECT_FLOAT_EQ(combo->widgetSelf->alpha(), 1.0f) << "the next step cuts the fade";
  EXPECT_EQ(combo->labCombo->text(), "3");
  Seconds(1.7f);
  EXPECT_FALSE(combo->gameObject()->activeSelf()) << "the combo has ended";
}

// One notification has three effects: the difficulty goes up by one, the level banner is requested
// and the progress is refreshed. Counting the last two shows that two save points cause exactly
// two of each.
TEST_F(BattleHudTest, TheTrophyColumnRaisesTheDifficultyByOnePerSavePoint) {
  TemporarySavePointDataManager* tallies = Run()->temporarySavePointDataManager.Get();
  ASSERT_NE(tallies, nullptr);
  int banners = 0;
  int progress = 0;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(Names::ZORV_LEVEL_SHOW, [&] { ++banners; });
  centre->AddObserver(Names::ZORV_REFRESH_LEVEL_PROGRESS, [&] { ++progress; });
  const int level = tallies->GetDifficultLevel();
  Post(Names::ZORV_DISPLAY_SAVE_SPOINT_EFFECT);
  Post(Names::ZORV_DISPLAY_SAVE_SPOINT_EFFECT);
  EXPECT_EQ(tallies->GetDifficultLevel(), level + 2);
  EXPECT_EQ(banners, 2);
  EXPECT_EQ(progress, 2);
  // From here on the same notification must be ignored, so the level stays at its start plus 2 and
  // no third banner follows.
  tallies->isGoToResultPage = true;
  Post(Names::ZORV_DISPLAY_SAVE_SPOINT_EFFECT);
  EXPECT_EQ(tallies->GetDifficultLevel(), level + 2) << "on the way to the result page nothing changes";
  EXPECT_EQ(banners, 2);

  // The fed cells stack from the top in their order; an empty one stays hidden.
  tallies->finalTrophyData.coinCount = 12;
  tallies->finalTrophyData.YuRenCount = 1;
  Post(Names::ZORV_REFRESH_TROPHY_UI_COIN);
  Post(Names::ZORV_REFRESH_TROPHY_UI_HUODONGBI);
  VwParts4BattleTrophy* column = hud->partBattleTrophy.Get();
  EXPECT_FLOAT_EQ(column->cellCoin->transform()->localPosition().y, -30.0f);
  // One place below the coin cell: -30 - 62 = -92.
  EXPECT_FLOAT_EQ(column->cellYuRen->transform()->localPosition().y, -92.0f);
  EXPECT_EQ(column->cellCoin->labVal->text(), "12");
  EXPECT_FALSE(column->cellGems->gameObject()->activeSelf());
}

// The four counts differ, so a cell wired to another cell's loot would show the wrong number.
TEST_F(BattleHudTest, EveryFedCellOfTheTrophyColumnShowsItsOwnLoot) {
  TemporarySavePointDataManager* tallies = Run()->temporarySavePointDataManager.Get();
  ASSERT_NE(tallies, nullptr);
  tallies->finalTrophyData.diamondCount = 3;
  // This loot is a list of ids and not a count; the cell shows its size, here 2.
  tallies->finalTrophyData.trophyTreasureChest = {"b001", "b002"};
  tallies->finalTrophyData.HushiChestCount = 4;
  tallies->finalTrophyData.ChristmasChestCount = 5;
  for (std::string_view name : {Names::ZORV_REFRESH_TROPHY_UI_DIAMOND, Names::ZORV_REFRESH_TROPHY_UI_TROPHY_TREASURE_CHEST,
                                Names::ZORV_REFRESH_TROPHY_UI_HUSHI_CHEST, Names::ZORV_REFRESH_TROPHY_UI_Christmas_CHEST}) {
    Post(name);
  }
  VwParts4BattleTrophy* column = hud->partBattleTrophy.Get();
  const struct {
    VwCells4Reward* cell;
    const char* shown;
  } cells[] = {{column->cellGems.Get(), "3"}, {column->cellChest.Get(), "2"}, {column->cellHushiChest.Get(), "4"},
               {column->cellChristmasChest.Get(), "5"}};
  for (const auto& c : cells) {
    ASSERT_NE(c.cell, nullptr);
    EXPECT_TRUE(c.cell->gameObject()->activeSelf()) << c.shown;
    EXPECT_EQ(c.cell->labVal->text(), c.shown);
  }
}

// The same notification leads to two effects, chosen by SpeciShield at the moment it arrives: 0
// shows the hurt cover, 1 the shield's effect.
TEST_F(BattleHudTest, AHurtCoversTheDisplayAndAShieldedHitShowsTheShieldsEffectInstead) {
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  ASSERT_NE(effects, nullptr);
  Run()->SpeciShield = 0;
  Post(Names::UI_SHOW_HURT_COVER);
  EXPECT_TRUE(effects->HoldsEffect(effects->getHurtCover));
  EXPECT_FALSE(effects->HoldsEffect(effects->SheildHurt));
  Run()->SpeciShield = 1;
  Post(Names::UI_SHOW_HURT_COVER);
  // Only the shield's effect is checked after the second hit, since the cover from the first may
  // still be held.
  EXPECT_TRUE(effects->HoldsEffect(effects->SheildHurt));
}

TEST_F(BattleHudTest, TheWeaponAttackPartShowsTheEquippedWeaponsQualityFrame) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  const Weapon* equipped = weapons->GetDefaultWeapon();
  ASSERT_NE(equipped, nullptr);
  Post(Names::ZORV_REFRESH_ATK_SHOW);
  // The expected sprite name is asked from the weapon service, so the test follows whichever
  // weapon is equipped.
  EXPECT_EQ(hud->partWeaponAttack->sprIcon->spriteName(), weapons->GetWeaponQualitySpringName(*equipped));
}

TEST_F(BattleHudTest, ThePreRunToolPageLeavesThePlayingDisplayToItsOwnClose) {
  int playing = 0;
  // The id is kept so the observer can be removed at the end; it writes to a local variable that
  // does not outlive the test.
  const std::uint64_t id = NotificationCenter::DefaultCenter()->AddObserver(Names::ZORV_PLAYING_UI_SHOW, [&] { ++playing; });
  // A returning player without the tools unlocked: the page closes at once, and shows the
  // playing display once.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  Post(Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW);
  EXPECT_EQ(playing, 1);
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
}

TEST_F(BattleHudTest, TheMultiplierShowsThePercentAboveOneRoundedHalfToEven) {
  const struct {
    float multiple;
    const char* shown;
  } cases[] = {{1.0f, "+0"}, {1.5f, "+50"}, {1.125f, "+12"}, {2.0f, "+100"}};
  // 1.125 is exact in binary, so 12.5 percent is a true tie: it goes to the even 12, where
  // rounding half up would give 13.
  for (const auto& c : cases) {
    NotificationCenter::DefaultCenter()->PostNotification(
        nullptr, Names::ZORV_REFRESH_SOORE_MULTIPLE, NotificationData{{ExPub4Cfg::TOTAL_SOCRE_MULTIPLE_KEY, c.multiple}});
    EXPECT_EQ(hud->partBattleScoreMultiple->labMultiple->text(), c.shown) << c.multiple;
  }
}

TEST_F(BattleHudTest, TheLastBloodWarningLowersTheMusicAndGivesItBackAfterwards) {
  auto* audio = dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
  ASSERT_NE(audio, nullptr);
  engine::AudioSource* music = audio->getAudioSourceFromName("BGM_Zorv");
  ASSERT_NE(music, nullptr);
  // A known volume that differs from the lowered 0.1, so the restored value can be told apart from
  // it.
  music->SetVolume(0.4f);
  Post(Names::ZORV_BLOOD_showlastblood_PT);
  EXPECT_FLOAT_EQ(music->volume(), 0.1f);
  // The repeated warning must not store the already lowered 0.1 as the volume to return to;
  // otherwise the hide would leave the music at 0.1.
  Post(Names::ZORV_BLOOD_showlastblood_PT);  // a second hit with 1 blood left
  Post(Names::ZORV_BLOOD_hidelastblood_PT);
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
}

TEST_F(BattleHudTest, TheProgressBarReadsTwoPercentAtALevelsStartAndStaysFullPastItsEnd) {
  VwParts4BattleProgress* progress = hud->partBattleProgress.Get();
  // Puts the start of the level where she stands now, so the distance run is 0 and the bar shows
  // its lowest reading, 2%.
  progress->lastTotalDistance = progress->currentDistance();
  progress->RefreshCheckPointProcessBar();
  EXPECT_EQ(progress->labcurjindu->text(), "2%");
  // Places the start three level lengths behind her. The raw share would be 300%, and the bar must
  // stop at 100% and take the end colour.
  progress->lastTotalDistance = progress->currentDistance() - 3.0f * progress->currentLevelLength;
  progress->RefreshCheckPointProcessBar();
  EXPECT_EQ(progress->labcurjindu->text(), "100%");
  EXPECT_EQ(VwParts4BattleProgress::JinduColor, VwParts4BattleProgress::EndColor);
}

TEST_F(BattleHudTest, TheProgressBarFillsFromItsFootAndItsArrowClimbsWithTheValue) {
  VwParts4BattleProgress* progress = hud->partBattleProgress.Get();
  ASSERT_NE(progress->sldCurProgress.Get(), nullptr);
  const std::array<engine::Vector3, 4> track = progress->sprsliderBg->worldCorners();
  // Taking the smaller and the larger y makes the test independent of the order in which the two
  // corners are listed.
  const float foot = std::min(track[0].y, track[1].y), top = std::max(track[0].y, track[1].y);
  for (float value : {0.0f, 0.25f, 1.0f}) {
    progress->sldCurProgress->SetValue(value);
    EXPECT_FLOAT_EQ(progress->sprCover->fillAmount(), value);
    // The arrow's height is a linear step between foot and top: at 0.25 it sits a quarter of the
    // way up. The tolerance is one percent of the track's height.
    EXPECT_NEAR(progress->gobjJiantou->transform()->position().y, foot + (top - foot) * value, 0.01f * (top - foot))
        << "at " << value;
  }
}

// The positions and the size are read from the running scene before the fever, so the test holds
// for whatever layout the scene gives.
TEST_F(BattleHudTest, AFeverPutsTheGoalIconAndLevelBadgeBackWhereTheRunStartedThem) {
  VwParts4BattleProgress* progress = hud->partBattleProgress.Get();
  const engine::Vector3 goal = progress->sprCheckPoint->transform()->localPosition();
  const engine::Vector3 badge = progress->gobjRecord->transform()->localPosition();
  const engine::Vector3 bar = progress->sprsliderBg->transform()->localPosition();
  const int goalSize = progress->sprCheckPoint->width();
  // Show and hide follow each other without a frame between them, so the hide has to restore the
  // saved layout itself, even straight after the show.
  progress->ZorvFerverUiShow();
  progress->ZorvFerverUiHide();
  EXPECT_EQ(progress->sprCheckPoint->transform()->localPosition(), goal);
  EXPECT_EQ(progress->gobjRecord->transform()->localPosition(), badge);
  EXPECT_EQ(progress->sprsliderBg->transform()->localPosition(), bar);
  EXPECT_EQ(progress->sprCheckPoint->width(), goalSize);
}

// The level manager, the neighbours and the progress bar have to agree on one length, since the
// bar's share of the level is worked out from it.
TEST_F(BattleHudTest, TheProgressBarRunsOverTheLengthOfTheLevelBeingRun) {
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  ASSERT_NE(levels, nullptr);
  const float length = levels->GetCurrentLevelLength();
  // Two zero lengths would compare equal and prove nothing.
  ASSERT_GT(length, 0.0f);
  EXPECT_FLOAT_EQ(HudNeighbours::Current().LevelLength(), length);
  VwParts4BattleProgress* progress = hud->partBattleProgress.Get();
  progress->ShowLevelProgress();
  EXPECT_FLOAT_EQ(progress->currentLevelLength, length);
}

// There are bars for three and for four hearts; a maximum of 5 matches neither, so both must be
// hidden.
TEST_F(BattleHudTest, TheHeartsBarIsTheOneOfTheMaximumBlood) {
  auto* blood = ImplViewBase::FindComponent<ZorVBloodController>(hud->Find("PlayerBlood"), false);
  ASSERT_NE(blood, nullptr);
  const struct {
    int max;
    bool three, four;
  } cases[] = {{3, true, false}, {4, false, true}, {5, false, false}};
  for (const auto& c : cases) {
    Run()->maxBlood = c.max;
    Post(Names::ZORV_BLOOD_Refresh);
    EXPECT_EQ(blood->three->gameObject()->activeSelf(), c.three) << c.max;
    EXPECT_EQ(blood->four->gameObject()->activeSelf(), c.four) << c.max;
  }
}

// The run's end: a recorder stands in for the revive dialog and the result road.
struct EndOfRun : HudNeighbours {
  void GoToResultPage() override { ++results; }
  void OpenReviveDialog() override { ++revives; }
  int results = 0;
  int revives = 0;
};

TEST_F(BattleHudTest, TheRootSendsFirstRunsGuideLevelsAndSpentRevivesToTheResultAndOtherDeathsToTheReviveDialog) {
  auto* recorder = new EndOfRun;
  // Use takes ownership, and the raw pointer is kept for reading the counters. It stays valid
  // until the next Use call, which the fixture's destructor makes.
  HudNeighbours::Use(std::unique_ptr<HudNeighbours>(recorder));
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  ASSERT_FALSE(guides->IsGuideOccured(0)) << "a first run";
  // Leaves 0.3 s after a death, half of the decision's 0.6 s wait, so a caller can still act
  // before the decision falls.
  const auto die = [&] {
    Post(Names::ZORV_REBIRTH_PAGE_SHOW);
    Seconds(0.3f);
  };
  die();
  die();  // a second death before the decision: one decision for both
  EXPECT_EQ(recorder->results + recorder->revives, 0) << "the decision waits 0.6 s of game time";
  // Now 1.0 s after the first death and 0.7 s after the second, so two separate waits of 0.6 s
  // would both have ended. One result shows that the deaths shared a decision.
  Seconds(0.4f);
  EXPECT_EQ(recorder->results, 1);
  EXPECT_TRUE(guides->IsGuideOccured(0) && guides->IsGuideOccured(1)) << "the first run's guides are done";

  // The same death now has another outcome because the first one marked guides 0 and 1 as done,
  // which makes her a returning player.
  die();
  Seconds(0.4f);
  EXPECT_EQ(recorder->revives, 1) << "a normal death offers the revive";

  // At time scale 0 the steps go on but game time stands still, so the wait does not shrink. With
  // the scale back at 1, 0.7 s is enough for the pending decision.
  engine::Time::SetTimeScale(0.0f);
  die();
  Seconds(1.0f);
  EXPECT_EQ(recorder->revives, 1) << "a paused run does not decide";
  engine::Time::SetTimeScale(1.0f);
  Seconds(0.7f);
  EXPECT_EQ(recorder->revives, 2);

  // The guide levels are the unlock functions' own, as the function table names them.
  const std::string hugeMonsterGuide(
      ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetFunctionLevelMapName("K_G_HM"));
  ASSERT_FALSE(hugeMonsterGuide.empty());
  // Only the level's name changes here: she is a returning player with revives left, so the result
  // page can only come from the guide level rule.
  heroine->RealCurrectLevelName = hugeMonsterGuide;
  die();
  Seconds(0.4f);
  EXPECT_EQ(recorder->results, 2) << "a guide level goes to the result";

  // A name that is no guide level, so that the result page is explained by the used-up revives
  // alone.
  heroine->RealCurrectLevelName = "lv_not_a_guide";
  Run()->MaxRebirthTimes = 0;
  die();
  Seconds(0.4f);
  EXPECT_EQ(recorder->results, 3) << "the revives are used up";
  EXPECT_EQ(recorder->revives, 2);
}

// With no road built past the one she is on, the heroine does not stand over the void at its
// end: she dies there, it is said once, and the root offers a returning player the revive.
TEST_F(BattleHudTest, AHeroineWhoseRoadEndsWithNothingAfterItDiesThereAndIsOfferedTheRevive) {
  auto* recorder = new EndOfRun;
  HudNeighbours::Use(std::unique_ptr<HudNeighbours>(recorder));
  // With these two guides done she counts as a returning player. Otherwise her death would be
  // treated as a first run's and go to the result page.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  // Switches off the triggers that would have further road built while she runs.
  for (engine::Collider* trigger : engine::Object::FindObjectsOfType<engine::Collider>()) {
    if (trigger->gameObject()->name() == "RoadTrigger") trigger->gameObject()->SetActive(false);
  }
  // Drops the messages from loading and starting the scene, so the checks below see this run only.
  log.Clear();
  // Runs until the root has decided either way, with a limit of 3600 steps, or 60 s, so that a
  // heroine who never dies fails the checks instead of hanging the test.
  for (int frame = 0; frame < 60 * 60 && recorder->revives + recorder->results == 0; ++frame) Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no road after it")) << "she died where her road ended";
  EXPECT_FALSE(heroine->alive);
  EXPECT_EQ(recorder->revives, 1);
  EXPECT_EQ(recorder->results, 0);
  const std::vector<engine::LogLine> lines = log.lines();
  // Contains cannot tell one message from many, so the lines are counted to catch an error
  // repeated frame after frame.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
              return line.text.find("pathscript is null") != std::string::npos;
            }),
            1) << "said once";
}

// A first run on the pipe's level, with a jump every half second: her road follower, not her body
// in the air, meets the pipe section's builders, so she runs through the pipe and back onto the
// sea road.
class BattleHudPipeTest : public engine::EngineTest {
 protected:
  BattleHudPipeTest() {
    // No guide is marked as done here, which keeps this a first run.
    engine::testing::PlayFirstLevel("lv_pipe_1");
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    // The same 6 s of loading and start sequence as in BattleHudTest, written in steps.
    Step(6 * 60);
    heroine = Player::sharedPlayer();
  }
  Player* heroine = nullptr;
};

TEST_F(BattleHudPipeTest, AFirstRunJumpingThroughThePipeSectionStaysOnItsRoads) {
  ASSERT_NE(heroine, nullptr);
  std::vector<std::string> roads;
  // The search for the sea road begins at the pipe, so the sea road she ran on before it does not
  // count. Sea road then pipe gives false; sea road, pipe, sea road gives true.
  const auto passedThePipe = [&roads] {
    const auto pipe = std::find(roads.begin(), roads.end(), "pipecurveright");
    return pipe != roads.end() && std::find(pipe, roads.end(), "road-seaaaa") != roads.end();
  };
  // Ends on success, on her death or after 7200 steps, which is 120 s of running.
  for (int frame = 0; frame < 60 * 120 && heroine->alive && !passedThePipe(); ++frame) {
    if (frame % 30 == 0) heroine->UserInput(2);
    Step(1);
    const Path* path = heroine->roadFollower->pathScript();
    const std::string name = path != nullptr && path->roadObject() != nullptr ? path->roadObject()->name() : "none";
    // Stores a name only when it changes, so the list is the sequence of roads visited and not one
    // entry per frame; "none" marks a stretch without a path.
    if (roads.empty() || roads.back() != name) roads.push_back(name);
  }
  // Joined into one line so that a failure prints the route she took.
  std::string seen;
  for (const std::string& road : roads) seen += road + " ";
  EXPECT_TRUE(passedThePipe()) << seen;
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "no road after it")) << seen;
}

}  // namespace
