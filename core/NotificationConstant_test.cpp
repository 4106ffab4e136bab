/*
 * Checks the two notification name tables against each other and against hand-copied text. The
 * first test compares sampled constants with literal names. The second walks the All array of each
 * table to check the spelling rule and to find duplicates. The third compares the tables as sets
 * and pins their sizes. The set arithmetic of the third test relies on the uniqueness that the
 * second one proves, so when both fail, look at the duplicate first.
 */
#include "core/NotificationConstant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "core/ZorVNotificationConstant.h"

namespace {

// Pairs copied by hand from the published name lists, spread over both tables, including the
// names with odd case and the ones other modules post as literals.
TEST(NotificationConstantTest, SampledNamesHaveTheirPublishedValues) {
  // Each pair holds the constant first and the expected text second. The text has to stay a
  // literal: taking it from the .inc list would compare that list with itself and could never
  // fail.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {ZorVNotificationConstant::INGAME_GAME_INIT_COMPLETE, "GameInitComplete"},
      {ZorVNotificationConstant::ZORV_BLOOD_feverheatSFXshow, "feverheatSFXshow"},
      {ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW, "ZorvPlayingUiShow"},
      {ZorVNotificationConstant::ZORV_REFRESH_RANK_LIST, "RefreshRankingList"},
      {ZorVNotificationConstant::ZORV_PHOTO_UI_HIDE, "ZorvPhotoUIHide"},
      {ZorVNotificationConstant::ZORV_REFRESH_SYSTEM_UNLOCK_IN_HOME_PAGE,
       "ZorvRefreshSystemUnlockInHomePage"},
      {ZorVNotificationConstant::ZORV_INGAME_TASK_STATE_SHOW, "ShowInGameTaskState"},
      {ZorVNotificationConstant::ZORV_REALNAME_REFRESH_TIPS_BTH, "RefreshGobjRealNameTips"},
      {ZorVNotificationConstant::ZORV_ADD_SOORE_BY_CLIMB_START, "ZorvAddScoreByClimbStart"},
      {ZorVNotificationConstant::ZORV_START_FEVER_SETTLE_MENT, "StartFeverSettleMent"},
      {ZorVNotificationConstant::SHOW_WEAPON_BG_PARENT, "ShowWeaponBgParent"},
      {ZorVNotificationConstant::SEND_DEFAULT_SUIT, "SendDefaultSuit"},
      {ZorVNotificationConstant::SHOW_MONSTER_MODEL, "ShowMonsterModel"},
      {ZorVNotificationConstant::REFRESH_EVENT_JOINCOUNT, "RefreshJoinCount"},
      {ZorVNotificationConstant::SHOW_GUIDE_FEVER, "Showguidefever"},
      {ZorVNotificationConstant::ZORV_HOME_SHOW_SUMMER_SHOP, "ShowSummerShop"},
      {ZorVNotificationConstant::Notify_PlayerDieEffect2, "Notify_PlayerDieEffect2"},
      {ZorVNotificationConstant::ZORV_SALE_CLICKBTH2VIEW, "SaleClickBtn2View"},
      {ZorVNotificationConstant::ZORV_ROAD_RETURN, "AutoReturnRoad"},
      {ZorVNotificationConstant::ZORV_REFRESH_TROPHY_UI_Christmas_CHEST,
       "RefreshTrophyUI_ChristmasChest"},
      {NotificationConstant::UI_SHOW_CLICK_EFFECT, "ShowClickEffect"},
      {NotificationConstant::UI_MARKET_CARD_COST_DIAMOND_FIVE, "CardCostDiamondFive"},
      {NotificationConstant::UI_TOOL_UPGRADE_SHOW, "ToolUpgradeShow"},
      {NotificationConstant::UI_TAIL_DIAMONDE_BUY_FAIL, "TailDiamondBuyFail"},
      {NotificationConstant::UI_EVENT_RANK_PANEL_SHOW, "EventRankPanelShow"},
      {NotificationConstant::UI_SIGN_IN_PAGE_HIDE, "SignInPageHide"},
      {NotificationConstant::UI_DIAMOND_REBIRTH_PAUSE_GO_ON, "DiamondRebirthPauseGoOn"},
      {NotificationConstant::MI_REBIRTH_FAILED, "RebirthPayFailedMiDa"},
      {NotificationConstant::UI_SHADOW_CONVERT_TURN_L, "ChangeToTurnLeft"},
      {NotificationConstant::UI_CARD_FRAME_HIDE, "CardFrameHide"},
      {NotificationConstant::INGAME_PLAYER_ATTACK_READY, "PlayerAttackReady"},
      {NotificationConstant::INGAME_SCORE_PANEL_HIDE, "InGameScorePanelHide"},
      {NotificationConstant::INGAME_PAUSE_GAME, "PauseGame"},
      {NotificationConstant::INGAME_RETURN_GAME, "ReturnGame"},
      {NotificationConstant::INGAME_ON_SWITCH_LEFT, "onSwitchLeft"},
      {NotificationConstant::INGAME_ON_REBIRTH, "onRebirth"},
      {NotificationConstant::INGAME_ON_PATTERN_CHANGE, "OnPatternChange"},
      {NotificationConstant::INGAME_ON_SWITCH_TO_NEXT_ROAD, "OnSwitchToNextRoad"},
      {NotificationConstant::INGAME_ON_RESET_OBSTACLE_MANAGER, "OnResetObstacleManager"},
      {NotificationConstant::INGAME_INTRO_LEFT, "ShowIntroLeft"},
      {NotificationConstant::UPDATEUSERMONEY, "UpdateUserMoney"},
      {NotificationConstant::UI_PRELOAD_GET_EVENT_LIST_COMPLETE, "UiPreloadGetEventListComplete"},
      {NotificationConstant::INGAME_DELETE_ROAD, "DeleteRoad"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run shows every wrong
  // sample.
  for (const auto& [constant, published] : cases) {
    EXPECT_EQ(constant, published);
  }
}

// A name is the name of the receiving method, so it must be one; and within a table two
// constants of one name would make one of them a silent alias.
TEST(NotificationConstantTest, EveryNameIsAMethodNameAndUniqueWithinItsTable) {
  // A span hides the array length, which is part of the type of All and differs between the tables
  // (415 and 389), so both fit one struct and share the loop below.
  const struct {
    std::string_view table;
    std::span<const std::string_view> names;
  } tables[] = {
      {"ZorVNotificationConstant", ZorVNotificationConstant::All},
      {"NotificationConstant", NotificationConstant::All},
  };
  for (const auto& [table, names] : tables) {
    // Made anew for each table, because a name may stand in both tables but not twice in one.
    std::set<std::string_view> seen;
    for (std::string_view name : names) {
      // The empty check comes first since front() on an empty view is undefined. The casts to
      // unsigned char are needed because the cctype functions do not accept negative char values.
      // "onRebirth" and "Notify_PlayerDieEffect2" pass, while a name such as "2Left" or
      // "Pause-Game" would fail.
      const bool methodName = !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
                              std::all_of(name.begin(), name.end(), [](char c) {
                                return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
                              });
      EXPECT_TRUE(methodName) << table << ": \"" << name << "\" cannot be a method name";
      // insert() reports false in second when the name was already there, which makes the second
      // occurrence the one reported.
      EXPECT_TRUE(seen.insert(name).second) << table << ": \"" << name << "\" occurs twice";
    }
  }
}

// Guards the overlap in both directions: a new shared name and a lost one both fail. Adding or
// removing a name in either list means updating the counts here as well.
TEST(NotificationConstantTest, TheTablesShareExactlySixNames) {
  const std::set<std::string_view> zorvNames(ZorVNotificationConstant::All.begin(), ZorVNotificationConstant::All.end());
  std::set<std::string_view> both;
  for (std::string_view name : NotificationConstant::All) {
    if (zorvNames.count(name)) both.insert(name);
  }
  // The order written here does not matter, as both sides are sorted sets.
  const std::set<std::string_view> expected = {"GameInitComplete",   "MailPanelShow",
                                               "MailPanelHide",      "RefreshFriendMails",
                                               "RefreshSystemMails", "ShowClickEffect"};
  EXPECT_EQ(both, expected);
  // The published lists hold 415 and 388 names; the older table also holds "DeleteRoad", which
  // the heroine posts and the road creator observes, so that no poster retypes it.
  EXPECT_EQ(ZorVNotificationConstant::All.size(), 415u);
  EXPECT_EQ(NotificationConstant::All.size(), 389u);
  std::set<std::string_view> distinct = zorvNames;
  distinct.insert(NotificationConstant::All.begin(), NotificationConstant::All.end());
  // 415 + 388 names less the 6 shared ones give 797, and "DeleteRoad" adds one, so 798 distinct
  // names are expected.
  EXPECT_EQ(distinct.size(), 797u + 1u);
  EXPECT_EQ(ZorVNotificationConstant::ZORV_UI_MAIL_ACTIVE_SHOW,
            NotificationConstant::UI_MAIL_ACTIVE_SHOW);
}

}  // namespace
