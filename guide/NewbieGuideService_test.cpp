/*
 * Exercises the guide service against a PlayerPrefs store in a temporary folder, so stored keys
 * and reloads are checked along with return values. Small tables written in the tests go through
 * InitializeGuideServiceData into the service, and an overlay that counts its calls shows when an
 * advance was announced. The fixture gives each test an empty store and puts the shared
 * introduction switch back, since tests change it. Two tests look at the table reader alone, a
 * third at the shipped table with its language texts.
 */
#include "guide/NewbieGuideService.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "guide/InitializeGuideServiceData.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

// The two-row guide of the table: a right swipe, then a conversation line.
constexpr std::string_view kTwoRows =
    "guide\tkind\tinput\tdesc\ttext\n"
    "0\t0\t2\tnoString\n"
    "0\t1\tguide_talk\tNO_ICON_STATUS\tkeep_going\n";

struct Overlay : INewbieGuideUIManager {
  void TryShowGuide() override { ++shown; }
  int shown = 0;
};

class GuideServiceTest : public engine::EngineTest {
 protected:
  // The paths have to be set before the reload, which then looks in the empty folder and not at an
  // existing save. The introduction switch is remembered because the factory that holds it is
  // shared between tests.
  GuideServiceTest() {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                     (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    introduction = Factory()->isGuideIntroduction;
    NewbieGuideService::newbieGuideUIManager = &overlay;
  }
  // The overlay is a member of the fixture, so the static pointer to it is cleared before it goes
  // away.
  ~GuideServiceTest() override {
    NewbieGuideService::newbieGuideUIManager = nullptr;
    Factory()->isGuideIntroduction = introduction;
    PlayerPrefs::ResetForTesting();
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  // Loaded: a service over the guides of `table`.
  static void Load(NewbieGuideService& guides, std::string_view table) {
    guides.InitializeGuide(InitializeGuideServiceData(table).guideDatas, {});
  }
  static int StoredIndex() { return PlayerPrefs::GetInt("KG_INDEX"); }
  static int StoredStep() { return PlayerPrefs::GetInt("KG_STEP"); }

  engine::testing::TempFolder folder;
  Overlay overlay;
  bool introduction = true;
};

TEST_F(GuideServiceTest, TwoRowsGiveAGateAndTheRowsStepEach) {
  const InitializeGuideServiceData data(kTwoRows);
  ASSERT_EQ(data.guideDatas.size(), 1u);
  const std::vector<NewbieGuideStepData>& steps = data.guideDatas[0];
  ASSERT_EQ(steps.size(), 4u);
  // Each row becomes a gate step followed by its own, so the two rows put gates at 0 and 2 and the
  // rows' steps at 1 and 3.
  for (const std::size_t gate : {0u, 2u}) {
    EXPECT_EQ(steps[gate].inputName, "DoNotPremisson");
    EXPECT_EQ(steps[gate].inputType, InputType::SLICE);
    EXPECT_EQ(steps[gate].guideIconPositon.x, 99999.0f);
  }
  EXPECT_EQ(steps[1].inputName, "RightSlice");
  EXPECT_EQ(steps[1].inputType, InputType::SLICE);
  EXPECT_EQ(steps[1].guideIconIndex, 2);
  EXPECT_EQ(steps[1]._guideDesc, "");
  EXPECT_FALSE(steps[1].HasConversation);
  EXPECT_TRUE(steps[3].HasConversation);
  EXPECT_EQ(steps[3].inputName, "CONVERSATION_CLICK");
  EXPECT_EQ(steps[3].inputType, InputType::CLICK);
  EXPECT_EQ(steps[3]._guideDesc, "keep going");
  EXPECT_EQ(steps[3].conversation, std::vector<std::string>{"guide_talk"});
  EXPECT_EQ(steps[3].conversationIconName, std::vector<std::string>{"NO_ICON_STATUS"});
  EXPECT_EQ(steps[3].coachConversationIndex, std::vector<int>{0});
  // What the reader leaves as created.
  EXPECT_EQ(steps[3].nextGuideIdx, -1);
  EXPECT_FALSE(steps[3].isRecycleGuide);
  EXPECT_EQ(steps[3].effectName, "None");
}

TEST_F(GuideServiceTest, TheShippedTableHoldsGuides0To27InOrderWithTheirTexts) {
  engine::LogCapture log(true);
  const InitializeGuideServiceData data;
  EXPECT_EQ(data.read.skipped, 0);
  ASSERT_EQ(data.guideDatas.size(), 28u);
  ZorvGameDataService* texts = Factory()->GetZorvGameDataService();
  for (const auto& [number, place] : data.dicGuideDatas) {
    // The service uses a guide's number as its position in guideDatas, so a gap or a swap in the
    // table would make SetGuideIndex open another guide.
    EXPECT_EQ(static_cast<int>(place), number) << "a guide's place is its number";
    for (const NewbieGuideStepData& step : data.guideDatas[place]) {
      // GetLanguage hands back the key itself when it has no text for it, so equality means a
      // missing text.
      for (const std::string& line : step.conversation) EXPECT_NE(texts->GetLanguage(line), line) << line;
      if (!step.HasConversation && !step._guideDesc.empty()) {
        EXPECT_NE(texts->GetLanguage(step._guideDesc), step._guideDesc) << step._guideDesc;
      }
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GuideServiceTest, ShortAndUnnumberedRowsAreLoggedAndSkippedAndTheRestLoads) {
  engine::LogCapture log(true);
  InitializeGuideServiceData data("");
  const TableReadResult read = data.Read("guide\tkind\tinput\tdesc\ttext\n"
                                         "x\t0\t1\tnoString\n"
                                         "0\t1\tguide_talk\n"
                                         "0\t0\t1\tnoString\n"
                                         "\n"
                                         "1\t0\t5\tguide_plain\n");
  // The two skipped rows are `x`, which has no guide number, and the conversation row that ends
  // after three columns. The blank row isn't counted, and the row after it still loads as guide 1.
  EXPECT_EQ(read.skipped, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "===[x], == [x\t0\t1\tnoString]"));
  ASSERT_EQ(data.guideDatas.size(), 2u) << "rows after a blank one count";
  EXPECT_EQ(data.guideDatas[0][1].inputName, "LeftSlice");
  EXPECT_EQ(data.guideDatas[1][1].inputName, "PlainDesc");
}

TEST_F(GuideServiceTest, AFreshInstallStartsAtTheFirstGuideOnlyWithTheIntroductionSwitchOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "introduction on" : "introduction off");
    // Both passes need an empty store and a new service: a stored index would decide the second
    // pass, and the run mark never goes back to false within an object.
    PlayerPrefs::DeleteAll();
    Factory()->isGuideIntroduction = on;
    NewbieGuideService guides;
    Load(guides, kTwoRows);
    EXPECT_EQ(guides.GetGuideIndex(), on ? 0 : -1);
    EXPECT_EQ(StoredIndex(), on ? 0 : -1) << "the start is stored";
    EXPECT_EQ(guides.GetGuideStep(), 0);
    EXPECT_EQ(guides.GetIsFormGuide(), on);
    EXPECT_EQ(guides.IsGuideOccured(0), !on);
    EXPECT_TRUE(PlayerPrefs::HasKey("KG_I_0"));
    EXPECT_FALSE(guides.IsGuideOccured(10200));
    EXPECT_TRUE(PlayerPrefs::HasKey("KG_I_10200"));
    // What was stored first holds when the switch changes afterwards.
    Factory()->isGuideIntroduction = !on;
    EXPECT_EQ(guides.GetGuideIndex(), on ? 0 : -1);
    EXPECT_EQ(guides.IsGuideOccured(0), !on);
  }
}

TEST_F(GuideServiceTest, InputsMoveTheGuideOnlyWhenNameAndKindMatch) {
  Factory()->isGuideIntroduction = false;
  NewbieGuideService guides;
  Load(guides, kTwoRows);
  EXPECT_TRUE(guides.InputEvent("LeftSlice", InputType::SLICE)) << "no guide: accepted, nothing changes";
  guides.SetGuideIndex(0);
  ASSERT_TRUE(guides.InputEvent("DoNotPremisson", InputType::SLICE));
  ASSERT_EQ(guides.GetGuideStep(), 1);
  struct Case {
    std::string_view name;
    InputType type;
    bool accepted;
    int stepAfter;
  };
  // Step 1 wants RightSlice with SLICE. The first three inputs miss by name, by kind and by letter
  // case and leave the step at 1; the last matches and moves it to 2, the second gate.
  for (const Case& c : {Case{"LeftSlice", InputType::SLICE, false, 1}, Case{"RightSlice", InputType::CLICK, false, 1},
                        Case{"rightslice", InputType::SLICE, false, 1}, Case{"RightSlice", InputType::SLICE, true, 2}}) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(guides.InputEvent(c.name, c.type), c.accepted);
    EXPECT_EQ(guides.GetGuideStep(), c.stepAfter);
  }
  EXPECT_EQ(overlay.shown, 2) << "each advance tells the overlay";
  ASSERT_TRUE(guides.InputEvent("DoNotPremisson", InputType::SLICE));
  EXPECT_EQ(guides.GetConversationIndex(), 0) << "the conversation step starts at its first line";
  EXPECT_EQ(NewbieGuideService::guideDesc(*guides.GetGuideStepData()), "keep going") << "a key the texts lack";
  // The last step: the guide completes, no guide is current.
  EXPECT_TRUE(guides.InputEvent("CONVERSATION_CLICK", InputType::CLICK));
  EXPECT_EQ(StoredIndex(), -1);
  EXPECT_EQ(StoredStep(), 0);
  EXPECT_EQ(guides.GetGuideStepData(), nullptr);
  EXPECT_EQ(overlay.shown, 4);
  // Nothing in this test has asked IsGuideOccured(0), which would have created the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("KG_I_0")) << "completing a guide does not mark it";
}

TEST_F(GuideServiceTest, AStaleStoredGuideOrStepCountsAsNoGuideWithOneWarning) {
  Factory()->isGuideIntroduction = false;
  // With one guide of four steps loaded, 40 lies past the table, step 4 past the last step 3, and
  // -2 below the first.
  for (const auto& [guide, step] : {std::pair{40, 0}, std::pair{0, 4}, std::pair{0, -2}}) {
    SCOPED_TRACE(std::to_string(guide) + " at " + std::to_string(step));
    // Written straight to the store, because SetGuideStep would run the check and reset the pair
    // before the log capture starts.
    PlayerPrefs::SetInt("KG_INDEX", guide, false);
    PlayerPrefs::SetInt("KG_STEP", step, false);
    NewbieGuideService guides;
    Load(guides, kTwoRows);
    engine::LogCapture log(true);
    EXPECT_EQ(guides.GetGuideIndex(), -1);
    EXPECT_EQ(guides.GetGuideStepData(), nullptr);
    EXPECT_TRUE(guides.InputEvent("DoNotPremisson", InputType::SLICE));
    // The first call resets the keys to no guide, so the two later ones find -1 and add no
    // warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(StoredIndex(), -1) << "the keys are reset";
    EXPECT_EQ(StoredStep(), 0);
  }
}

TEST_F(GuideServiceTest, GuideZeroMarksARunStartedFromTheGuide) {
  Factory()->isGuideIntroduction = false;
  NewbieGuideService guides;
  Load(guides, std::string(kTwoRows) + "1\t0\t5\tnoString\n");
  guides.SetGuideIndex(1);
  EXPECT_FALSE(guides.GetIsFormGuide());
  guides.SetGuideIndex(0);
  EXPECT_TRUE(guides.GetIsFormGuide());
  guides.SetGuideIndex(1);
  EXPECT_TRUE(guides.GetIsFormGuide()) << "a later guide does not clear it";
}

TEST_F(GuideServiceTest, AnOccurredGuideStaysOccurredAfterAReloadUntilActivatedOrDeleted) {
  {
    NewbieGuideService guides;
    guides.BanGuideOccurrence(14);
    guides.BanGuideOccurrence(10200);
  }
  // PlayerPrefs is shared, so a new service object alone would still read the values in memory.
  // The reload makes the check depend on what the bans flushed to disk.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  NewbieGuideService restarted;
  EXPECT_TRUE(restarted.IsGuideOccured(14));
  EXPECT_TRUE(restarted.IsGuideOccured(10200));
  restarted.activateGuideOccurrence(14);
  restarted.DeletGuidePrefsKey(10200);
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  // An unflushed activation would bring back the true that the ban had written.
  EXPECT_FALSE(restarted.IsGuideOccured(14)) << "activation is flushed";
  EXPECT_FALSE(restarted.IsGuideOccured(10200));
}

TEST_F(GuideServiceTest, TheFreeCoinPlayMarkNeedsTheBuyGuideDoneAndTheFreeCoinGuideNot) {
  NewbieGuideService guides;
  guides.SetFreeCoinGuidePlayTime();
  EXPECT_FALSE(guides.IsGuideOccured(10204)) << "10201 has not occurred";
  guides.BanGuideOccurrence(10201);
  guides.SetFreeCoinGuidePlayTime();
  EXPECT_TRUE(guides.IsGuideOccured(10204));
  // Clears the mark set above; otherwise the last expectation would see that one and not the
  // result of the third call.
  guides.DeletGuidePrefsKey(10204);
  guides.BanGuideOccurrence(10200);
  guides.SetFreeCoinGuidePlayTime();
  EXPECT_FALSE(guides.IsGuideOccured(10204)) << "the free-coin guide has occurred";
}

TEST_F(GuideServiceTest, TheRecycleListAddsAndRemovesAndDropsItsEmptyEntry) {
  NewbieGuideService guides;
  EXPECT_TRUE(guides.GetRecycleList().empty());
  struct Step {
    bool add;
    int guide;
    std::string_view stored;
  };
  // Traced in order: 5 is stored alone, 7 is appended, a repeated 7 changes nothing, 5 is removed,
  // a second removal finds nothing, removing 7 leaves an empty text, and 9 replaces that empty
  // entry instead of following a comma.
  for (const Step& s : {Step{true, 5, "5"}, Step{true, 7, "5,7"}, Step{true, 7, "5,7"}, Step{false, 5, "7"},
                        Step{false, 5, "7"}, Step{false, 7, ""}, Step{true, 9, "9"}}) {
    SCOPED_TRACE((s.add ? "add " : "remove ") + std::to_string(s.guide));
    s.add ? guides.AddAsRecycleCandidate(s.guide) : guides.RemoveRecycleList(s.guide);
    EXPECT_EQ(PlayerPrefs::GetString("K_RC_LIST", "absent"), s.stored);
  }
  PlayerPrefs::SetString("K_RC_LIST", "", false);
  EXPECT_EQ(guides.GetRecycleList(), std::vector<std::string>{""}) << "an empty text is one empty entry";
}

TEST_F(GuideServiceTest, ActivatingPicksTheFirstGuideAndFollowsTheRecycleRules) {
  // With the switch on, the empty store would start guide 0, and the first ActivateGuide would not
  // meet the no-guide case.
  Factory()->isGuideIntroduction = false;
  NewbieGuideService guides;
  Load(guides, std::string(kTwoRows) + "1\t0\t5\tnoString\n2\t0\t5\tnoString\n");
  EXPECT_EQ(guides.GetMostPriorityGuide({}), -1);
  EXPECT_EQ(guides.GetMostPriorityGuide({"2", "1"}), 2) << "equal priorities: the first wins";
  guides.ActivateGuide({"2", "1"});
  EXPECT_EQ(guides.GetGuideIndex(), -1) << "no guide current acts as a plain step: 2 has not occurred";
  guides.BanGuideOccurrence(2);
  guides.ActivateGuide({"2", "1"});
  EXPECT_EQ(guides.GetGuideIndex(), 2);

  // A recycle step: a guide not yet occurred joins the list and becomes current.
  guides.guideDatas[2][0].isRecycleGuide = true;
  guides.SetGuideIndex(2);
  // The recycle mark that counts is on the current step, guide 2's step 0, and not on guide 1, the
  // one picked.
  guides.ActivateGuide({"1"});
  EXPECT_EQ(guides.GetGuideIndex(), 1);
  EXPECT_EQ(guides.GetRecycleList(), std::vector<std::string>{"1"});
  // On a recycle step a mismatch ends the guide; a match that completes it leaves the list.
  guides.guideDatas[1][0].isRecycleGuide = true;
  // Both steps need the mark: the mismatch below is judged on step 0, and the match that completes
  // the guide on step 1.
  guides.guideDatas[1][1].isRecycleGuide = true;
  EXPECT_TRUE(guides.InputEvent("LeftSlice", InputType::SLICE));
  EXPECT_EQ(guides.GetGuideIndex(), -1);
  // The mismatch ended the guide but left 1 in the list, so the guide is started over to show that
  // completing it removes the entry.
  guides.SetGuideIndex(1);
  EXPECT_TRUE(guides.InputEvent("DoNotPremisson", InputType::SLICE));
  EXPECT_TRUE(guides.InputEvent("PlainDesc", InputType::SLICE));
  EXPECT_EQ(guides.GetGuideIndex(), -1);
  EXPECT_EQ(guides.GetRecycleList(), std::vector<std::string>{""});
}

}  // namespace
