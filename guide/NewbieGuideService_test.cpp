#include "guide/NewbieGuideService.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

class GuideIndexTest : public engine::EngineTest {
 protected:
  GuideIndexTest() {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                     (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    introduction = Factory()->isGuideIntroduction;
  }
  ~GuideIndexTest() override {
    Factory()->isGuideIntroduction = introduction;
    PlayerPrefs::ResetForTesting();
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static NewbieGuideStepData Step(bool conversation) {
    NewbieGuideStepData step;
    step.isConversation = conversation;
    return step;
  }

  engine::testing::TempFolder folder;
  bool introduction = true;
};

TEST_F(GuideIndexTest, AFreshInstallStartsAtTheFirstGuideOnlyWithTheIntroductionSwitchOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "introduction on" : "introduction off");
    PlayerPrefs::DeleteAll();
    Factory()->isGuideIntroduction = on;
    NewbieGuideService guides;
    EXPECT_EQ(guides.GetGuideIndex(), on ? 0 : -1);
    EXPECT_TRUE(PlayerPrefs::HasKey(NewbieGuideService::kIndexKey)) << "the start is stored";
    EXPECT_EQ(PlayerPrefs::GetInt(NewbieGuideService::kIndexKey), on ? 0 : -1);
    EXPECT_EQ(guides.GetGuideStep(), 0);
    EXPECT_EQ(guides.GetIsFormGuide(), on);
    // The stored index holds even when the switch changes afterwards.
    Factory()->isGuideIntroduction = !on;
    EXPECT_EQ(guides.GetGuideIndex(), on ? 0 : -1);
  }
}

TEST_F(GuideIndexTest, SettingAGuideMakesItCurrentAtItsFirstStepInTheSaveStore) {
  NewbieGuideService guides;
  guides.InitializeGuide({{Step(false)}, {Step(true), Step(false)}}, {});
  guides.SetGuideStep(3);
  guides.SetGuideIndex(1);
  EXPECT_EQ(guides.GetGuideIndex(), 1);
  EXPECT_EQ(guides.GetGuideStep(), 0);
  EXPECT_EQ(guides.GetConversationIndex(), 0) << "its first step talks";
  guides.SetGuideStep(1);
  EXPECT_EQ(guides.GetConversationIndex(), -1);
  // The state is the store's, not the object's: another service over the same store agrees.
  NewbieGuideService later;
  EXPECT_EQ(later.GetGuideIndex(), 1);
  EXPECT_EQ(later.GetGuideStep(), 1);
  // -1 ends the guide; a guide number the table does not hold is kept as asked.
  guides.SetGuideIndex(-1);
  EXPECT_EQ(guides.GetGuideIndex(), -1);
  EXPECT_EQ(guides.GetConversationIndex(), -1);
  guides.SetGuideIndex(8);
  EXPECT_EQ(guides.GetGuideIndex(), 8);
  EXPECT_EQ(guides.GetConversationIndex(), -1);
}

TEST_F(GuideIndexTest, OnlyGuideZeroMarksARunStartedFromTheGuide) {
  Factory()->isGuideIntroduction = false;
  NewbieGuideService guides;
  guides.SetGuideIndex(5);
  EXPECT_FALSE(guides.GetIsFormGuide());
  guides.SetGuideIndex(0);
  EXPECT_TRUE(guides.GetIsFormGuide());
  guides.SetGuideIndex(5);
  EXPECT_TRUE(guides.GetIsFormGuide()) << "a later guide does not clear it";
}

TEST_F(GuideIndexTest, AFinishedGuideStaysFinishedAcrossAStartAndAWipedAccountPlaysItAgain) {
  Factory()->isGuideIntroduction = true;
  {
    NewbieGuideService guides;
    EXPECT_FALSE(guides.IsGuideOccured(0));
    EXPECT_TRUE(PlayerPrefs::HasKey(NewbieGuideService::OccurredKey(0))) << "a missing flag is stored when asked";
    guides.BanGuideOccurrence(0);
    guides.BanGuideOccurrence(10200);
  }
  // The next start: a new service over the save read back from disk (the ban flushed it).
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  NewbieGuideService restarted;
  EXPECT_TRUE(restarted.IsGuideOccured(0));
  EXPECT_TRUE(restarted.IsGuideOccured(10200));
  EXPECT_FALSE(restarted.IsGuideOccured(8));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(restarted.IsGuideOccured(0)) << "a wiped account plays the tutorial again";
  EXPECT_FALSE(restarted.IsGuideOccured(10200));
}

TEST_F(GuideIndexTest, TheFirstGuideStartsDoneOnlyWithTheIntroductionSwitchOff) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "introduction on" : "introduction off");
    PlayerPrefs::DeleteAll();
    Factory()->isGuideIntroduction = on;
    NewbieGuideService guides;
    EXPECT_EQ(guides.IsGuideOccured(0), !on);
    EXPECT_FALSE(guides.IsGuideOccured(3)) << "every other guide starts not done";
    // The first answer is stored: switching afterwards changes nothing.
    Factory()->isGuideIntroduction = !on;
    EXPECT_EQ(guides.IsGuideOccured(0), !on);
  }
}

}  // namespace
