/*
 * Checks how the device settings behave when a stored value is absent, malformed or out of range.
 * The tests write raw texts and numbers straight into the settings store, read them back through
 * the service, and then look at the store again to see what the read has repaired.
 */
#include "home/GameDataLocalImpl.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"

namespace {

class GameDataLocalTest : public engine::EngineTest {
 protected:
  // The language override is static and would otherwise carry over into the next test.
  ~GameDataLocalTest() override { GameDataLocalImpl::SetDeviceLanguage(std::nullopt); }
  GameDataLocalImpl* local = GameDataLocalImpl::SharedGameDataLocal();
  engine::Prefs& prefs = engine::Prefs::Shared();
};

TEST_F(GameDataLocalTest, TheLanguageIsTheDevicesOnFirstReadAndChineseWhenTheTableLacksIt) {
  struct Case {
    SystemLanguage device;
    SystemLanguage read;
    const char* stored;
  };
  // The language table lists English and Chinese (content/tables/LanguageData.txt).
  const Case cases[] = {
      {SystemLanguage::English, SystemLanguage::English, "English"},
      {SystemLanguage::Thai, SystemLanguage::Chinese, "Chinese"},
  };
  for (const Case& c : cases) {
    // Without the deletion, the second case would read the name stored by the first and never ask
    // the device.
    prefs.DeleteKey(GameDataLocalImpl::K_P_YY);
    GameDataLocalImpl::SetDeviceLanguage(c.device);
    EXPECT_EQ(local->GetPlayerLanguage(), c.read) << SystemLanguageName(c.device);
    EXPECT_EQ(prefs.GetString(GameDataLocalImpl::K_P_YY), c.stored);
  }
  // The unknown name is stored as given and resolved only on reading, so the result follows the
  // device language set on the next line.
  local->SetPlayerLanguage("NoSuchLanguage");
  GameDataLocalImpl::SetDeviceLanguage(SystemLanguage::English);
  EXPECT_EQ(local->GetPlayerLanguage(), SystemLanguage::English) << "an unknown name is the device's";
}

TEST_F(GameDataLocalTest, SwitchesAreTrueOrFalseTextAndAnythingElseBecomesFalse) {
  EXPECT_FALSE(local->HaveSetLocLvJingData());
  local->SetNeedShowLvJing(true);
  EXPECT_EQ(prefs.GetString(GameDataLocalImpl::K_SHOW_LJ), "True");
  EXPECT_TRUE(local->GetNeedShowLvJing());
  // "yes" is neither switch word, so the read returns false and also rewrites the text, whereas
  // "TRUE" further down is accepted despite its case.
  prefs.SetString(GameDataLocalImpl::K_SHOW_LJ, "yes");
  EXPECT_FALSE(local->GetNeedShowLvJing());
  EXPECT_EQ(prefs.GetString(GameDataLocalImpl::K_SHOW_LJ), "False");
  EXPECT_FALSE(local->GetIsOpenBloom()) << "absent";
  EXPECT_FALSE(local->IsSetBloom());
  prefs.SetString(GameDataLocalImpl::K_IO_B, "TRUE");
  EXPECT_TRUE(local->GetIsOpenBloom());
  EXPECT_EQ(local->GetServerNameFromPlayerSelfSet(), std::nullopt);
  local->SetServerName("Japan");
  EXPECT_EQ(local->GetServerNameFromPlayerSelfSet(), "Japan");
}

// The two stores hold different values, 0.3 and 0.5, so the result shows which one was read.
// Reading also deletes the save store's copy.
TEST_F(GameDataLocalTest, TheSwipeDistanceLeavesTheSaveStoreAndStaysWithinTheSlider) {
  Quillon::PlayerPrefs::SetFloat(GameDataLocalImpl::K_GC_VA, 0.3f, false);  // an older release's copy
  prefs.SetFloat(GameDataLocalImpl::K_GC_VA, 0.5f);
  EXPECT_EQ(local->GetUserSlideDistance(), 0.5f);
  EXPECT_FALSE(Quillon::PlayerPrefs::HasKey(GameDataLocalImpl::K_GC_VA));
  local->SetUserSlideDistance(0.6f);
  EXPECT_EQ(local->GetUserSlideDistance(), 0.18157224f) << "beyond the long distance";
  local->SetUserSlideDistance(0.001f);
  EXPECT_EQ(local->GetUserSlideDistance(), 0.001f) << "below the short one stays";
  EXPECT_FLOAT_EQ(local->GetLongDistance(), 0.59659201f);
}

}  // namespace
