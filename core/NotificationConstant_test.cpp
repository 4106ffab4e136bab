#include "core/NotificationConstant.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "core/ZorVNotificationConstant.h"

namespace {

// Pairs copied by hand from the published name lists, spread over both tables, including the
// names with odd case and the ones other modules post as literals.
TEST(NotificationConstantTest, SampledNamesHaveTheirPublishedValues) {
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
  };
  for (const auto& [constant, published] : cases) {
    EXPECT_EQ(constant, published);
  }
}

TEST(NotificationConstantTest, TablesHoldTheirCountsAndShareExactlySixNames) {
  const auto& zorv = ZorVNotificationConstant::All;
  const auto& older = NotificationConstant::All;
  ASSERT_EQ(zorv.size(), 415u);
  ASSERT_EQ(older.size(), 388u);
  // All follows declaration order: first and last of each table.
  EXPECT_EQ(zorv.front(), "GameInitComplete");
  EXPECT_EQ(zorv.back(), "RefreshTrophyUI_ChristmasChest");
  EXPECT_EQ(older.front(), "ShowClickEffect");
  EXPECT_EQ(older.back(), "UiPreloadGetEventListComplete");

  const std::set<std::string_view> zorvNames(zorv.begin(), zorv.end());
  const std::set<std::string_view> olderNames(older.begin(), older.end());
  EXPECT_EQ(zorvNames.size(), zorv.size()) << "a name repeats within ZorVNotificationConstant";
  EXPECT_EQ(olderNames.size(), older.size()) << "a name repeats within NotificationConstant";

  std::set<std::string_view> both;
  for (std::string_view name : zorvNames) {
    if (olderNames.count(name)) both.insert(name);
  }
  const std::set<std::string_view> expected = {"GameInitComplete",   "MailPanelShow",
                                               "MailPanelHide",      "RefreshFriendMails",
                                               "RefreshSystemMails", "ShowClickEffect"};
  EXPECT_EQ(both, expected);
  EXPECT_EQ(zorvNames.size() + olderNames.size() - both.size(), 797u);
  EXPECT_EQ(ZorVNotificationConstant::ZORV_UI_MAIL_ACTIVE_SHOW,
            NotificationConstant::UI_MAIL_ACTIVE_SHOW);
}

}  // namespace
