// The energy bar, the fever button, the pause button, the pause panels and the resume count-down
// in the run scene "SC_Game" as authored.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "hud/pause/VwDialogs4BattleTipSecond.h"
#include "hud/pause/VwDialogs4Competenfo.h"
#include "hud/pause/VwDialogs4ProgressInfo.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "services/net/GameGate.h"
#include "visuals/ParticleActiveManager.h"
#include "testing/EngineTest.h"

namespace {

using Names = ZorVNotificationConstant;

// Stands in for what the HUD asks of the rest of the game: a fixed blood count and a standing yes
// to the next fever, so the bar's tests depend on the energy alone.
struct FeverNeighbours : HudNeighbours {
  int FeverBlood() override { return blood; }
  bool CanNextFever() override { return true; }
  int blood = 5;
};

class EnergyAndPauseTest : public engine::EngineTest {
 protected:
  EnergyAndPauseTest() {
    auto fever = std::make_unique<FeverNeighbours>();
    // Taken before the move below, which leaves the unique_ptr empty.
    neighbours = fever.get();
    HudNeighbours::Use(std::move(fever));
    // A returning player: the battle guide is over, so the run can be paused.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(6 * 60);  // the preload, then the run's start
    heroine = Player::sharedPlayer();
    hud = VwCtrls4Battle::instance();
    // Without a HUD the bar stays null, which the ASSERT_NE at the head of the bar tests turns
    // into a plain failure instead of a crash.
    bar = hud != nullptr ? hud->partEnegy.Get() : nullptr;
  }
  // The neighbours and the rebirth flag outlive a single test, so they are reset here, which also
  // covers a test that an ASSERT ended early.
  ~EnergyAndPauseTest() override {
    HudNeighbours::Use(nullptr);
    RebirthManager::SetRebirthing(false);
  }
  // Needs a heroine; it dereferences her unchecked.
  InGameDataManager* Run() const { return heroine->ingamedatamanager.Get(); }
  std::string Label() const { return bar->labVal->text(); }
  // A bar with no button object counts as not shown.
  bool ButtonShown() const { return bar->FeverJinru && bar->FeverJinru->gameObject()->activeSelf(); }
  // Reads maxEnergy afresh, since it grows after a fever. The cast drops a fraction, so the bar is
  // filled exactly only while the maximum is a whole number, as 200 and 300 are.
  void Fill() { Run()->SetEnergy(static_cast<int>(Run()->maxEnergy)); }

  FeverNeighbours* neighbours = nullptr;
  Player* heroine = nullptr;
  VwCtrls4Battle* hud = nullptr;
  VwParts4BattleEnegy* bar = nullptr;
};

TEST_F(EnergyAndPauseTest, AFullBarOffersFeverAndEachFeverMakesTheNextBarBigger) {
  ASSERT_NE(bar, nullptr);
  // With no fever behind her the base size comes back unchanged.
  EXPECT_FLOAT_EQ(VwParts4BattleEnegy::BarSize(0, 135.0f), 135.0f);
  bar->isUnLockFever = true;
  const float first = Run()->maxEnergy;
  // Leaves the bar 35 short, and the label reads 35: it counts the energy still missing, not the
  // energy held.
  Run()->SetEnergy(static_cast<int>(first) - 35);
  EXPECT_EQ(Label(), "35");
  EXPECT_FALSE(ButtonShown());
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  ASSERT_NE(effects, nullptr);
  Fill();
  EXPECT_EQ(Label(), "max");
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(heroine->isEnegyMax());
  EXPECT_FALSE(bar->canfever) << "the ready sound plays once per full bar";
  EXPECT_TRUE(effects->HoldsEffect(effects->feverjinru)) << "the fever-entry glow on the heroine";
  const AnalyticsRecords& sent = Analytics::Recorded();
  // Searches the whole record list, because starting the run may have recorded other events as
  // well.
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const AnalyticsRecord& r) { return r.name == "Guide_EnterFeverGuide"; }));
  Run()->SetEnergy(0);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(effects->HoldsEffect(effects->feverjinru)) << "hiding the button returns the glow";
  // After one fever the bar needs 200, after two or more 300.
  for (float next : {200.0f, 300.0f, 300.0f}) {
    // Show followed by hide makes one whole fever as far as the bar is concerned. No Step comes
    // between the posts and the checks, so the bar has to react inside Post. The third round
    // repeats 300 to prove that the growth stops there, and canfever must be raised again each
    // time for the next full bar.
    NotificationCenter::Post(nullptr, Names::ZORV_FERVER_UI_SHOW);
    NotificationCenter::Post(nullptr, Names::ZORV_FERVER_UI_HIDE);
    EXPECT_FLOAT_EQ(Run()->maxEnergy, next);
    EXPECT_TRUE(bar->canfever);
  }
}

TEST_F(EnergyAndPauseTest, ALockedFeverTurnsAFullBarIntoScoreAndARevivedHeroineGetsNoButton) {
  ASSERT_NE(bar, nullptr);
  // Set before filling, as the choice between offering the button and cashing in the energy is
  // made when the bar becomes full.
  bar->isUnLockFever = false;
  std::vector<int> gains;
  // The observer holds a reference to the local vector, so it has to be removed before the test
  // returns.
  const std::uint64_t id =
      NotificationCenter::DefaultCenter()->AddObserver(Names::ZORV_ADD_ENERGY_CHANGED_SCORE, [&gains] { gains.push_back(1); });
  Fill();
  EXPECT_EQ(Run()->getEnergy(), 0.0f) << "emptied at once";
  // Exactly one post: emptying the bar changes the energy again and must not award the score a
  // second time.
  EXPECT_EQ(gains.size(), 1u);
  EXPECT_FALSE(ButtonShown());
  // The slider must already be at zero when Fill returns; the message describes what a failure
  // would look like on screen.
  EXPECT_FLOAT_EQ(bar->sldPro->value(), 0.0f) << "the bar still looks full until the next change";
  NotificationCenter::DefaultCenter()->RemoveObserver(id);

  bar->isUnLockFever = true;
  // The bar still fills and reads max; only the button is withheld. The fixture's destructor
  // clears the flag.
  RebirthManager::SetRebirthing(true);
  Fill();
  EXPECT_EQ(Label(), "max");
  EXPECT_FALSE(ButtonShown()) << "no fever while she is being revived";
}

TEST_F(EnergyAndPauseTest, InFeverTheBarShowsTheFeverBlood) {
  ASSERT_NE(bar, nullptr);
  HudNeighbours::Use(nullptr);  // the base form reads fever mode's own count
  heroine->feverModeManager->feverBlood = 3;
  // The bar is put into fever first, then told to redraw its blood. A count of 3 gives the label
  // 60 and the slider 0.4, so the slider stands at the remainder: 1 - 60/100.
  NotificationCenter::Post(nullptr, Names::ZORV_FERVER_UI_SHOW);
  NotificationCenter::Post(nullptr, Names::ZORV_FERVER_UI_BLOOD_REFRESH);
  EXPECT_EQ(Label(), "60");
  EXPECT_FLOAT_EQ(bar->sldPro->value(), 0.4f);
}

// The base form asks the gateway for the device's screen class.
TEST(HudScreen, TheGatewaysScreenClassPlacesThePauseButtonAndTheDialogs) {
  GameGate* gate = GameGate::sharedInstance();
  // The gateway is shared by the whole process, so both fields are saved here and put back at the
  // end.
  const bool setBefore = gate->isSetFenBianLv;
  const ResolutionType before = gate->_CurResolution;
  gate->isSetFenBianLv = true;
  struct Case {
    ResolutionType device;
    bool tall;
    ScreenClass screen;
  };
  // Tallness and screen class are separate answers: iPX is tall yet Other, iPad has a class of its
  // own yet is not tall, and SBSamsun is neither tall nor special.
  for (const Case& c : {Case{ResolutionType::iPX, true, ScreenClass::Other}, Case{ResolutionType::Samsun, true, ScreenClass::Other},
                        Case{ResolutionType::iphone, false, ScreenClass::Other}, Case{ResolutionType::iPad, false, ScreenClass::iPad},
                        Case{ResolutionType::SonyXperia1, false, ScreenClass::SonyXperia1},
                        Case{ResolutionType::SBSamsun, false, ScreenClass::Other}}) {
    gate->_CurResolution = c.device;
    HudNeighbours base;
    // EXPECT lets the loop go on after a mismatch and reach the restoring lines; the device name
    // tells which row failed.
    EXPECT_EQ(base.TallScreen(), c.tall) << ResolutionTypeName(c.device);
    EXPECT_EQ(base.Screen(), c.screen) << ResolutionTypeName(c.device);
  }
  gate->_CurResolution = before;
  gate->isSetFenBianLv = setBefore;
}

// Each refusal is tried by itself, and the closing success shows that nothing else in the scene
// was blocking the tap.
TEST_F(EnergyAndPauseTest, TheFeverButtonIgnoresTapsBelowTheRoadOrAtACheckpoint) {
  ASSERT_NE(heroine, nullptr);
  heroine->isInCheckPoint = true;
  EXPECT_FALSE(VwParts4FeverBth::CanEnter());
  heroine->isInCheckPoint = false;
  const engine::Vector3 at = heroine->transform()->localPosition();
  // Only the height changes: -1 is refused and 1 accepted, with x and z kept. The height of
  // exactly 0 is left open.
  heroine->transform()->SetLocalPosition({at.x, -1.0f, at.z});
  EXPECT_FALSE(VwParts4FeverBth::CanEnter());
  heroine->transform()->SetLocalPosition({at.x, 1.0f, at.z});
  EXPECT_TRUE(VwParts4FeverBth::CanEnter());
}

TEST_F(EnergyAndPauseTest, ThePauseButtonPausesAndTheResumeCountDownGivesTheRunBackAfter50Frames) {
  ASSERT_NE(hud, nullptr);
  // The cast yields null if the HUD's part is of another type, which the next line catches.
  auto* button = dynamic_cast<VwParts4BattlePauseBtn*>(hud->partPauseBtn.Get());
  ASSERT_NE(button, nullptr);
  // True selects the sprite used in fever, false the ordinary one.
  hud->DoShowPauseBtn(true);
  EXPECT_EQ(button->sprBtn->spriteName(), "ingame_fever_zanting");
  hud->DoShowPauseBtn(false);
  EXPECT_EQ(button->sprBtn->spriteName(), "ingame_zanting");
  button->Call4OnClick();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "paused";
  heroine->ResumeGame();
  ASSERT_NE(hud->waitTimePage.Get(), nullptr);
  EXPECT_TRUE(hud->waitTimePage->gameObject()->activeSelf());
  // Splitting the wait into 49 and 1 pins the exact frame: a count-down one frame short or long
  // fails on one side. Until then the page stays up and she cannot be controlled.
  Step(49);
  EXPECT_TRUE(hud->waitTimePage->gameObject()->activeSelf());
  EXPECT_FALSE(heroine->isControl);
  Step(1);
  EXPECT_FALSE(hud->waitTimePage->gameObject()->activeSelf()) << "hidden on the 50th frame";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(heroine->isControl);
}

// The normal run's panel on its widgets: the run's score against the best, refreshed at every
// death with the figures of that moment, and then the event panel over it.
TEST_F(EnergyAndPauseTest, TheNormalCompetitorPanelShowsEachRefreshsFigures) {
  struct Scores : HudNeighbours {
    int EventScore() override { return score; }
    int score = 200;
  };
  auto owned = std::make_unique<Scores>();
  Scores* scores = owned.get();
  HudNeighbours::Use(std::move(owned));
  engine::GameObject* holder = engine::GameObject::Create("Competitor");
  auto* panel = holder->AddComponent<VwDialogs4Competenfo>();
  // Every label gets a child object of its own, because the panel hides her score by switching off
  // that label's object; on a shared object the rest would vanish with it.
  const auto label = [holder](const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(holder->transform(), false);
    return child->AddComponent<engine::Label>();
  };
  panel->LabYourScore = label("YourScore");
  panel->LabOtherScore = label("OtherScore");
  panel->LabYourRank = label("YourRank");
  panel->LabOtherRank = label("OtherRank");
  engine::GameObject* icon = engine::GameObject::Create("Icon");
  icon->transform()->SetParent(holder->transform(), false);
  panel->SprCompetitorHeadicon = icon->AddComponent<engine::AtlasSprite>();
  panel->SlidCompetitor = holder->AddComponent<engine::Slider>();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshHistoryMaxScore(800);
  // Read back rather than taken as 800, since a higher record may already stand. The check below
  // keeps the first score of 200 under the best.
  const int best = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetHistoryMaxScore();
  ASSERT_GT(best, 200);

  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // The titles come from the same language table, so the test does not depend on the wording.
  const std::string now = data->GetLanguage("Game_Rebirth_Window_Now_Tiltle");
  const std::string bestTitle = data->GetLanguage("Game_Rebirth_Window_BEST_Tiltle");
  panel->RfreshCompeteInfoINNormall();
  EXPECT_EQ(panel->LabYourRank->text(), now);
  EXPECT_EQ(panel->LabOtherRank->text(), bestTitle);
  EXPECT_EQ(panel->LabYourScore->text(), "200");
  EXPECT_EQ(panel->LabOtherScore->text(), std::to_string(best));
  EXPECT_EQ(panel->SprCompetitorHeadicon->spriteName(), VwDialogs4Competenfo::kArrowIcon);
  // The slider is her share of the best: with a best of 800, 200 gives 0.25.
  EXPECT_FLOAT_EQ(panel->SlidCompetitor->value(), 200.0f / static_cast<float>(best));
  EXPECT_TRUE(panel->LabYourScore->gameObject()->activeSelf());

  scores->score = best + 5;  // past the best: the slider is full and her own figures hide
  panel->RfreshCompeteInfoINNormall();
  // The computed figures keep her score even though its label is hidden.
  EXPECT_EQ(panel->shown().yourScore, std::to_string(best + 5));
  EXPECT_FLOAT_EQ(panel->SlidCompetitor->value(), 1.0f);
  EXPECT_FALSE(panel->LabYourScore->gameObject()->activeSelf());
  EXPECT_EQ(panel->LabOtherScore->text(), std::to_string(best + 5)) << "the other label shows hers";

  panel->RfreshCompeteInfoINEvent();  // no ranking: "- -"
  EXPECT_EQ(panel->LabOtherRank->text(), "- -");
  // Going back must overwrite what the event panel left in the shared widgets, both title and
  // icon.
  panel->RfreshCompeteInfoINNormall();
  EXPECT_EQ(panel->LabOtherRank->text(), bestTitle) << "the normal panel again over the event one";
  EXPECT_EQ(panel->SprCompetitorHeadicon->spriteName(), VwDialogs4Competenfo::kArrowIcon);
}

// An event ranked by a task measure: the panel ranks the run's total of that measure, and the
// competitor without an icon gets the default one stored back into the ranking.
class EventPanelTest : public engine::EngineTest {};

TEST_F(EventPanelTest, RanksTheEventsMeasureAndStoresTheDefaultIcon) {
  // The measure's total (650) and the score (100) differ on purpose, so the figure shown reveals
  // which source the panel read. Icons are written back into this object's own ranking, where the
  // test can inspect them.
  struct Event : HudNeighbours {
    std::optional<HudEvent> NewStartEvent() override {
      HudEvent event;
      event.rank_type = rankType;
      return event;
    }
    float RankTypeTotal(std::string_view) override { return 650.0f; }
    int EventScore() override { return 100; }
    std::optional<std::vector<RankEntry>> EventRanking() override { return ranking; }
    void StoreRankIcon(std::size_t index, const std::string& icon) override { ranking[index].pic_string = icon; }
    std::string rankType = "3";
    // 650 falls between 700 and 500, so the competitor is the entry at index 1, the one without an
    // icon.
    std::vector<RankEntry> ranking{{900, "a002"}, {700, ""}, {500, "b1"}};
  };
  auto owned = std::make_unique<Event>();
  Event* event = owned.get();
  HudNeighbours::Use(std::move(owned));
  engine::GameObject* holder = engine::GameObject::Create("Competitor");
  auto* panel = holder->AddComponent<VwDialogs4Competenfo>();
  // No widgets are attached here; the panel has to work out its figures without them, and they are
  // read through shown().
  panel->RfreshCompeteInfoINEvent();
  EXPECT_EQ(panel->shown().yourScore, "650");
  EXPECT_EQ(panel->shown().otherRank, "2nd");
  EXPECT_EQ(event->ranking[1].pic_string, VwDialogs4Competenfo::DefaultIcon());
  EXPECT_EQ(event->ranking[0].pic_string, "a002");
  event->rankType = "0";  // ranked by score: her current score
  panel->RfreshCompeteInfoINEvent();
  EXPECT_EQ(panel->shown().yourScore, "100");
  // This fixture has no clean-up of its own, so the test removes its neighbours and the panel's
  // object itself.
  HudNeighbours::Use(nullptr);
  engine::GameObject::Destroy(holder);
}

TEST(PausePanels, TheCompetitorAndProgressRules) {
  const std::vector<HudNeighbours::RankEntry> ranking{{900, "a002"}, {700, ""}, {500, "b1"}};
  // The competitor is the entry just above her: 600 lies under 700, so he is 2nd and she is 3rd.
  // The slider agrees with her way from the entry below to the one above, (600 - 500) / (700 -
  // 500) = 0.5.
  const VwDialogs4Competenfo::Shown second = VwDialogs4Competenfo::Compete(600, ranking, "tips", "a001");
  EXPECT_EQ(second.otherRank, "2nd");
  EXPECT_EQ(second.yourRank, "3rd");
  EXPECT_EQ(second.otherScore, "700");
  EXPECT_EQ(second.icon, "a001") << "an empty icon takes the default";
  EXPECT_FLOAT_EQ(second.slider, 0.5f);
  // Above the whole ranking there is nobody left to chase: first place is shown, her own figures
  // hide and the slider is full.
  const VwDialogs4Competenfo::Shown lead = VwDialogs4Competenfo::Compete(1000, ranking, "tips", "a001");
  EXPECT_EQ(lead.otherRank, "1st");
  EXPECT_FALSE(lead.showOwn);
  EXPECT_FLOAT_EQ(lead.slider, 1.0f);
  // Her 10 is below all 49 entries, so the last of them is the competitor and her own place, 50,
  // gets a plus sign.
  std::vector<HudNeighbours::RankEntry> long_(49, {1000, "a003"});
  const VwDialogs4Competenfo::Shown deep = VwDialogs4Competenfo::Compete(10, long_, "tips", "a001");
  EXPECT_EQ(deep.otherRank, "49th");
  EXPECT_EQ(deep.yourRank, "50th+");
  // A name that is not accepted falls back to the default just as an empty one does.
  EXPECT_EQ(VwDialogs4Competenfo::HeadIconSpriName("b1", "a001"), "a001");
  // The second argument is divided by the first, 200 / 800; a zero first argument gives a full
  // slider instead of a division by zero.
  EXPECT_FLOAT_EQ(VwDialogs4Competenfo::SetUISliderValue(800.0f, 200.0f), 0.25f);
  EXPECT_FLOAT_EQ(VwDialogs4Competenfo::SetUISliderValue(0.0f, 200.0f), 1.0f);
  EXPECT_EQ(VwDialogs4ProgressInfo::TwoDigits(7), "07");
  EXPECT_EQ(VwDialogs4ProgressInfo::TwoDigits(12), "12");
  // Progress past the end is capped at 100, and fractions are cut off, not rounded: 0.456 gives
  // 45, where rounding would give 46.
  EXPECT_EQ(VwDialogs4ProgressInfo::PercentText(1.37f), "100%");
  EXPECT_EQ(VwDialogs4ProgressInfo::PercentText(0.456f), "45%");
}

}  // namespace
