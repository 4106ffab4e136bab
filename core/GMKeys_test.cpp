/*
 * Checks the texts GMKeys hands out under both settings of its IsNewKey switch. A table pairs
 * accessor functions with their short and legacy texts, and a loop flips the switch and calls each
 * accessor again; the constant fields must read the same under both settings. The switch is shared
 * static state that outlives a test, so the fixture restores it.
 */
#include "core/GMKeys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

class GMKeysTest : public ::testing::Test {
 protected:
  // Runs after failed expectations too: the table loop ends with the switch at false, which would
  // otherwise carry over into the next test.
  void TearDown() override { GMKeys::IsNewKey = true; }
};

struct KeyCase {
  // A function pointer rather than a text, so one row can be asked again after the switch changes.
  std::string_view (*property)();
  std::string_view shortKey;
  std::string_view legacyKey;
};

TEST_F(GMKeysTest, PropertiesFollowTheSwitch) {
  // Copied by hand from the published key list; first, last and a spread between.
  const KeyCase cases[] = {
      {&GMKeys::KB_, "KB_", "Body_"},
      {&GMKeys::KC_FREE, "KC_FREE", "key_Can_Get_freeChest_byAD_num"},
      {&GMKeys::KET_IDT_, "KET_IDT_", "ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY"},
      {&GMKeys::KI_CURR, "KI_CURR", "UseHeadIcon"},
      {&GMKeys::KT_IG_, "KT_IG_ ", "TASK_IS_GET_REWARD_KEY"},
      {&GMKeys::KW_, "KW_", "WEAPON_OWN_KEY_"},
      {&GMKeys::K_A_IO, "K_A_IO", "ZORV_AUDIO_EFFECT_STATUS_KEY_NEW"},
      {&GMKeys::K_A_IO_OLD, "K_A_IO_OLD", "ZORV_AUDIO_EFFECT_STATUS_KEY"},
      {&GMKeys::K_DATE_ADS, "K_DATE_ADS", "key_ads_freecoin_day_jugde"},
      {&GMKeys::K_E_B_C, "K_E_B_C", "E_B_C_KeyS"},
      {&GMKeys::K_F_T_SB, "K_F_T_SB", "StayInBattlegroundTime"},
      {&GMKeys::K_HIS_MAX_S, "K_HIS_MAX_S", "HISTORY_MAX_SCORE_KEY"},
      {&GMKeys::K_N_IC_O, "K_N_IC_O", "ZORV_NICK_NAME_CHANGE_KEY"},
      {&GMKeys::K_SIGN_D7, "K_SIGN_D7", "SIGN_IN_SEVEN_DAYS_MODE_COMPLETE_TOTAL_DAYS_KEY"},
      {&GMKeys::K_TOT_COIN, "K_TOT_COIN", "TOTAL_COIN_KEY"},
      {&GMKeys::K_T_SU, "K_T_SU", "SignUp_Time"},
      {&GMKeys::K_VS_WSD, "K_VS_WSD", "DORUDIDI_SALE_ISSHOW_TODAY"},
      {&GMKeys::K_YR_LX, "K_YR_LX", "YUREN_CHOUJIANG_LIANXUZENGJIA_KEY"},
  };
  for (const KeyCase& c : cases) {
    GMKeys::IsNewKey = true;
    EXPECT_EQ(c.property(), c.shortKey);
    GMKeys::IsNewKey = false;
    EXPECT_EQ(c.property(), c.legacyKey);
  }
}

TEST_F(GMKeysTest, ShortTaskRewardKeyEndsInABlank) {
  // Six visible characters plus the blank make 7. The switch is not set here, so this relies on it
  // being true on entry.
  EXPECT_EQ(GMKeys::KT_IG_().size(), 7u);
  EXPECT_EQ(GMKeys::KT_IG_().back(), ' ');
}

TEST_F(GMKeysTest, FieldsIgnoreTheSwitch) {
  for (bool isNew : {true, false}) {
    GMKeys::IsNewKey = isNew;
    EXPECT_EQ(GMKeys::KE_IST_, "KE_IST_");
    EXPECT_EQ(GMKeys::K_F_SeeH, "K_F_SeeH");
    EXPECT_EQ(GMKeys::K_W_HT_G_, "K_W_HT_G_");
    EXPECT_EQ(GMKeys::K_GF_CC, "K_GF_CC");
    EXPECT_EQ(GMKeys::K_IG_T_QWR, "K_IG_T_LQWR");
    EXPECT_EQ(GMKeys::K_S_OC, "K_S_LC");
    EXPECT_EQ(GMKeys::K_S_GC, "K_S_LC");
    EXPECT_EQ(GMKeys::K_NT_IC, "K_NT_IC_");
  }
}

}  // namespace
