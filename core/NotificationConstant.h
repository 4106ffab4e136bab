// NotificationConstant: notification names of the older pages, the market and the run.
//
// A notification's name is also the name of the method its receivers register (see
// NotificationCenter), so posters and observers take the name from here and never retype it.
// A few names also stand in ZorVNotificationConstant under another identifier; a post under
// either reaches the same receivers.
//
// Example:
//   // in the click-effect view, when it is initialised:
//   NotificationCenter* center = NotificationCenter::DefaultCenter();
//   center->AddObserver(this, NotificationConstant::UI_SHOW_CLICK_EFFECT);
//   // from a button, to show the effect (the view's "ShowClickEffect" handler runs):
//   center->PostNotification(this, NotificationConstant::UI_SHOW_CLICK_EFFECT);
#pragma once

#include <array>
#include <string_view>

class NotificationConstant {
 public:
  static constexpr std::string_view UI_SHOW_CLICK_EFFECT = "ShowClickEffect";
  static constexpr std::string_view UI_SHOW_TOUCH_EFFECT = "ShowTouchEffect";
  static constexpr std::string_view UI_TOOL_ACTIVE_CONTROLER = "ToolActiveControler";
  static constexpr std::string_view UI_HOME_ACTIVE_CONTROLER = "HomeActiveControler";
  static constexpr std::string_view UI_TAIL_ACTIVE_CONTROLER = "TailActiveControler";
  static constexpr std::string_view UI_MARKET_GUIDE_ACTIVE_CONTROLER = "MarketGuideActiveControler";
  static constexpr std::string_view UI_MARKET_COIN_ACTIVE_CONTROLER = "MarketCoinActiveControler";
  static constexpr std::string_view UI_MARKET_DIAMOND_ACTIVE_CONTROLER =
      "MarketDiamondActiveControler";
  static constexpr std::string_view UI_MARKET_STAMINA_ACTIVE_CONTROLER =
      "MarketStaminaActiveControler";
  static constexpr std::string_view UI_MARKET_COIN_SHOW = "MarketCoinShow";
  static constexpr std::string_view UI_MARKET_COIN_HIDE = "MarketCoinHide";
  static constexpr std::string_view UI_MARKET_DIAMOND_SHOW = "MarketDiamondShow";
  static constexpr std::string_view UI_MARKET_DIAMOND_HIDE = "MarketDiamondHide";
  static constexpr std::string_view UI_MARKET_WATER_SHOW = "MarketWaterShow";
  static constexpr std::string_view UI_MARKET_WATER_HIDE = "MarketWaterHide";
  static constexpr std::string_view UI_MARKET_CARD_SHOW = "MarketCardShow";
  static constexpr std::string_view UI_MARKET_CARD_HIDE = "MarketCardHide";
  static constexpr std::string_view UI_MARKET_PET_SHOW = "MarketPetShow";
  static constexpr std::string_view UI_MARKET_PET_HIDE = "MarketPetHide";
  static constexpr std::string_view UI_MARKET_GUIDE_SHOW = "MarketGuideShow";
  static constexpr std::string_view UI_MARKET_GUIDE_HIDE = "MarketGuideHide";
  static constexpr std::string_view UI_MARKET_PET_REFRESH = "MarketPetRefresh";
  static constexpr std::string_view UI_MARKET_CARD_COST_DIAMOND_SOLO = "CardCostDiamondSolo";
  static constexpr std::string_view UI_MARKET_CARD_COST_DIAMOND_FIVE = "CardCostDiamondFive";
  static constexpr std::string_view UI_MARKET_CARD_COST_DIAMOND_FAIL = "CardCostFail";
  static constexpr std::string_view UI_MARKET_CARD_DAILY_WELFARE = "CheckCardDailyWelFare";
  static constexpr std::string_view UI_MARKET_STAMINA_SUCCESS = "MarketStaminaSuccess";
  static constexpr std::string_view UI_MARKET_STAMINA_FAIL = "MarketStaminaFail";
  static constexpr std::string_view UI_MARKET_COIN_PAY_SUCCESS = "MarketCoinPaySuccess";
  static constexpr std::string_view UI_MARKET_COIN_PAY_FAIL = "MarketCoinPayFail";
  static constexpr std::string_view UI_TEAM_LIST_SHOW = "TeamListShow";
  static constexpr std::string_view UI_TEAM_LIST_HIDE = "TeamListHide";
  static constexpr std::string_view UI_TEAM_LIST_HIDE_PUSH_MAP = "TeamListHidePushMap";
  static constexpr std::string_view UI_SCORE_MULTIPLE_DETAIL_SHOW = "ScoreMultipleDetailShow";
  static constexpr std::string_view UI_PET_BUTTON_REFRESH = "RefreshPetButton";
  static constexpr std::string_view UI_SIDE_BUTTON_REFRESH = "RefreshSideButton";
  static constexpr std::string_view UI_BADGE_BUTTON_REFRESH = "RefreshBadgeButton";
  static constexpr std::string_view UI_GET_CARD_BUTTON_REFRESH = "RefreshGetCardButton";
  static constexpr std::string_view UI_EQUIPED_TAIL_AND_PET_REFRESH = "RefreshEquipedTailAndPet";
  static constexpr std::string_view UI_HOME_SYSTEM_MAIL_SHOW = "CheckIsPushMail";
  static constexpr std::string_view UI_START_SHOW = "StartShow";
  static constexpr std::string_view UI_START_HIDE = "StartHide";
  static constexpr std::string_view UI_RANK_SHOW = "RankShow";
  static constexpr std::string_view UI_RANK_HIDE = "RankHide";
  static constexpr std::string_view UI_TOOL_SHOW = "ToolShow";
  static constexpr std::string_view UI_TOOL_HIDE = "ToolHide";
  static constexpr std::string_view UI_TOOL_UPGRADE_SHOW = "ToolUpgradeShow";
  static constexpr std::string_view UI_TOOL_UPGRADE_HIDE = "ToolUpgradeHide";
  static constexpr std::string_view UI_TOOL_SELF_RENEWAL = "ToolSelfRenewal";
  static constexpr std::string_view IO_TOOL_DIAMOND_BUY_SUCCESS = "ToolDiamondBuySuccess";
  static constexpr std::string_view IO_TOOL_DIAMOND_BUY_FAIL = "ToolDiamondBuyFail";
  static constexpr std::string_view MI_TOOL_UPGRADE_SUCCESS = "MiDaShiToolUpGradeSuccess";
  static constexpr std::string_view MI_TOOL_UPGRADE_FAILED = "MiDaShiToolUpGradeFailed";
  static constexpr std::string_view TOOL_ID = "TOOL_ID";
  static constexpr std::string_view START_GAME_PUSH_MAP = "StartGamePushMap";
  static constexpr std::string_view UI_RETURN_LAST_PAGE = "ReturnLastPage";
  static constexpr std::string_view UI_SHOW_PLAYER_PANEL = "ShowPlayerPanel";
  static constexpr std::string_view UI_HIDE_PLAYER_PANEL = "HidePlayerPanel";
  static constexpr std::string_view UI_HIDE_ALL_PLAYER_PANEL = "HideAllPlayerPanel";
  static constexpr std::string_view UI_REFRESH_UPGRADE_PRICE = "RefreshUpgradePrice";
  static constexpr std::string_view UI_UPGRADE_CANCEL = "UpgradeCanel";
  static constexpr std::string_view UI_EVOLUTION_LIST_SHOW = "EvolutionListShow";
  static constexpr std::string_view UI_REFRESH_EVOLUTION_BIG_CARD = "RefreshEvolutionBigCard";
  static constexpr std::string_view UI_REFRESH_EVOLUTION_LIST = "EvolutionListRefresh";
  static constexpr std::string_view UI_PLAYER_BOOK_ACTIVE_SHOW = "PlayerBookActiveShow";
  static constexpr std::string_view UI_PLAYER_BOOK_ACTIVE_HIDE = "playerBookActiveHide";
  static constexpr std::string_view UI_TAIL_ACTIVE_SHOW = "TailActiveShow";
  static constexpr std::string_view UI_TAIL_ACTIVE_HIDE = "TailActiveHide";
  static constexpr std::string_view UI_TAIL_DIAMONDE_BUY_SUCCESS = "TailDiamondBuySuccess";
  static constexpr std::string_view UI_TAIL_DIAMONDE_BUY_FAIL = "TailDiamondBuyFail";
  static constexpr std::string_view UI_TAIL_DIAMONDE_UPGRADE_SUCCESS = "TailDiamondUpgradeSuccess";
  static constexpr std::string_view UI_TAIL_DIAMONDE_UPGRADE_FAIL = "TailDiamondUpgradeFail";
  static constexpr std::string_view UI_PET_ACTIVE_SHOW = "PetActiveShow";
  static constexpr std::string_view UI_PET_ACTIVE_HIDE = "PetActiveHide";
  static constexpr std::string_view UI_PET_REFRESH_INFO = "RefreshPetInformation";
  static constexpr std::string_view UI_PET_REFRESH_BAG = "RefreshPetBag";
  static constexpr std::string_view UI_PET_BOOK_ACTIVE_SHOW = "PetBookActiveShow";
  static constexpr std::string_view UI_PET_UPGRADE_DIAMINDE_PAY_SUCCESS =
      "PetUpgradeDiamondPaySuccess";
  static constexpr std::string_view UI_PET_UPGRADE_DIAMINDE_PAY_FAIL = "PetUpgradeDiamondPayFail";
  static constexpr std::string_view UI_CHALLANGE_BALL_DIAMINDE_PAY_SUCCESS =
      "ChallageBallDiamondPaySuccess";
  static constexpr std::string_view UI_CHALLANGE_BALL_DIAMINDE_PAY_FAIL =
      "ChallageBallDiamondPayFail";
  static constexpr std::string_view UI_PET_DIAMOND_SUCCESS = "PetDiamondSoloSuccess";
  static constexpr std::string_view UI_PET_DIAMOND_FAIL = "PetDiamondSoloFail";
  static constexpr std::string_view UI_EVENT_ACTIVE_SHOW = "EventActiveShow";
  static constexpr std::string_view UI_EVENT_ACTIVE_HIDE = "EventActiveHide";
  static constexpr std::string_view UI_GO_TO_EVENT_DETAIL = "GoToEventDetail";
  static constexpr std::string_view UI_EVENT_DETAIL_SHOW = "EventDetailShow";
  static constexpr std::string_view UI_EVENT_DETAIL_HIDE = "EventDetailHide";
  static constexpr std::string_view UI_EVENT_DETAIL_REFRESH_TEAMBOX = "RefreshTeamBox";
  static constexpr std::string_view UI_PUSH_MAP_REFRESH_TEAMBOX = "RefreshTeamBoxPushMap";
  static constexpr std::string_view UI_EVENT_DETAIL_REFRESH_MILESTONE_MARK = "RefreshMilestoneMark";
  static constexpr std::string_view UI_EVENT_DETAIL_OPEN_PREGO = "PreGoShow";
  static constexpr std::string_view UI_EVENT_RANK_PANEL_SHOW = "EventRankPanelShow";
  static constexpr std::string_view UI_EVENT_RANK_PANEL_HIDE = "EventRankPanelHide";
  static constexpr std::string_view UI_SYSTEM_ANNOUNCEMENT_SHOW = "SystemAnnouncementShow";
  static constexpr std::string_view UI_MAIL_ACTIVE_SHOW = "MailPanelShow";
  static constexpr std::string_view UI_MAIL_ACTIVE_HIDE = "MailPanelHide";
  static constexpr std::string_view UI_REFRESH_FRIEND_MAIL_LIST = "RefreshFriendMails";
  static constexpr std::string_view UI_REFRESH_SYSTEM_MAIL_LIST = "RefreshSystemMails";
  static constexpr std::string_view UI_BADGE_PANEL_SHOW = "BadgePanelShow";
  static constexpr std::string_view UI_BADGE_PANEL_HIDE = "BadgePanelHide";
  static constexpr std::string_view UI_BADGE_PANEL_HIDE_PUSH_MAP = "BadageHideInPushMap";
  static constexpr std::string_view UI_UPDATE_BADGE_PAGE_SHOW = "UpdateBadgeLevelPageShow";
  static constexpr std::string_view UI_UPDATE_BADGE_PAGE_HIDE = "UpdateBadgeLevelPageHide";
  static constexpr std::string_view UI_START_CHALLANGE = "StartChallange";
  static constexpr std::string_view UI_SHOW_CHALLANGE_BALL = "ShowChallangeBall";
  static constexpr std::string_view UI_GET_REWARD_PANEL_SHOW = "GetRewardPanelShow";
  static constexpr std::string_view UI_GET_REWARD_PANEL_SHOW_FORCE_GIFT_DOUBLE =
      "GetRewardPanelShowForceGiftDouble";
  static constexpr std::string_view UI_GET_REWARD_PANEL_SHOW_FORCE_GIFT_SINGLE =
      "GetRewardPanelShowForceGiftSingle";
  static constexpr std::string_view UI_TASK_BIG_ICON_SHOW = "TaskBigIconShow";
  static constexpr std::string_view UI_TASK_ICON_HIDE = "TaskIconHide";
  static constexpr std::string_view UI_TASK_BOOK_TIP_REFRESH = "TaskBookTipRefresh";
  static constexpr std::string_view UI_TASK_BOOK_SEQUENCE_STOP = "TaskBookTipSequenceStop";
  static constexpr std::string_view UI_SIDE_PANEL_HIDE = "hideSidePanel";
  static constexpr std::string_view UI_SIGN_IN_PAGE_SHOW = "SignInPageShow";
  static constexpr std::string_view UI_SIGN_IN_PAGE_HIDE = "SignInPageHide";
  static constexpr std::string_view UI_SIGN_IN_PRIZE_SHOW = "SignInPrizeShow";
  static constexpr std::string_view UI_LOADING_JUHUA_PANEL_SHOW = "LoadingPnaelShow";
  static constexpr std::string_view UI_LOADING_JUHUA_PANEL_HIDE = "LoadingPnaelHide";
  static constexpr std::string_view UI_SETTING_PANEL_SHOW = "SettingPanelShow";
  static constexpr std::string_view UI_SETTING_PANEL_HIDE = "SettingPanelHide";
  static constexpr std::string_view UI_MUSIC_OPEN = "OpenMusic";
  static constexpr std::string_view UI_MUSIC_CLOSE = "CloseMusic";
  static constexpr std::string_view UI_AUDIO_OPEN = "OpenAudio";
  static constexpr std::string_view UI_AUDIO_CLOSE = "CloseAudio";
  static constexpr std::string_view UI_SHOW_PAY_SUCCESS_PANEL = "ShowPaySuccessPanel";
  static constexpr std::string_view UI_SHOW_DAILY_WELFARE_PANEL = "ShowDailyWelfarePanel";
  static constexpr std::string_view UI_COIN_SHORTAGE = "CoinShortage";
  static constexpr std::string_view UI_DIAMOND_SHORTAGE = "DiamondShortage";
  static constexpr std::string_view UI_STAMINA_SHORTAGE = "StaminaShortage";
  static constexpr std::string_view UI_GENERAL_POP = "GeneralPop";
  static constexpr std::string_view UI_GENERAL_POP_SIMPLE = "GeneralPopSimple";
  static constexpr std::string_view UI_CONTROL_POP_CONTROLLER = "ControlPopController";
  static constexpr std::string_view UI_BUY_CARD_PANEL_SHOW = "BuyCardPanelShow";
  static constexpr std::string_view UI_BUY_CARD_PANEL_HIDE = "BuyCardPanelHide";
  static constexpr std::string_view UI_SIMPLE_PANEL_SHOW = "SimplePanelShow";
  static constexpr std::string_view UI_DIAMOND_REBIRTH_DIAMOND_SHORTAGE_CHECK_PAGE_SHOW =
      "DiamondRebirthCheckPageShow";
  static constexpr std::string_view UI_DIAMOND_REBIRTH_DIAMOND_SHORTAGE_CHECK_PAGE_HIDE =
      "DiamondRebirthCheckPageHideMidashi";
  static constexpr std::string_view UI_DIAMOND_REBIRTH_PAUSE_GO_ON = "DiamondRebirthPauseGoOn";
  static constexpr std::string_view UI_LOG_OUT_PAGE_SHOW = "LogOutPageShow";
  static constexpr std::string_view UI_GENERAL_NOTICE_SHOW = "GeneralNoticeShow";
  static constexpr std::string_view UI_SHOW_GUIDE_FINGER_PAGE = "ShowGuideFingerPage";
  static constexpr std::string_view UI_HIDE_GUIDE_FINGER_PAGE = "HideGuideFingerPage";
  static constexpr std::string_view UI_START_MOVE_FINGER = "StartMoveFinger";
  static constexpr std::string_view UI_INGAME_GUIDE_END = "InGameGuideEnd";
  static constexpr std::string_view UI_REFRESH_COIN_COUNT = "RefreshCoinCount";
  static constexpr std::string_view UI_REFRESH_DIAMOND_COUNT = "RefreshDiamondCount";
  static constexpr std::string_view UI_REFRESH_STAMINA_COUNT = "RefreshStaminaCount";
  static constexpr std::string_view UI_REFRESH_STAMINA_COUNT_2 = "RefreshStaminaCount2";
  static constexpr std::string_view UI_SHOW_STRENGTHOK_PAGE = "ShowStrengthOkPage";
  static constexpr std::string_view UI_REFRESH_TOOL_COUNT = "RefreshToolCount";
  static constexpr std::string_view UI_LOGIN_CALL_BACK = "LoginCallBack";
  static constexpr std::string_view UI_GET_USER_RET_CALL_BACK = "GetUserRetCallBack";
  static constexpr std::string_view UI_RERESH_PLAYER_ICON = "RereshPlayerIcon";
  static constexpr std::string_view UI_SDK_PAY_SUCCESS = "SDKPaySuccess";
  static constexpr std::string_view UI_SDK_PAY_FAIL = "SDKPayFail";
  static constexpr std::string_view UI_SDK_PAY_CANCLE = "SDKPayCancel";
  static constexpr std::string_view UI_SDK_DIF_ACCOUNT = "SDKDifferentCountShow";
  static constexpr std::string_view MI_SERVICE_PAY_SUCCESS = "MiServicePaySuccess";
  static constexpr std::string_view MI_SERVICE_PAY_FAIL = "MiServicePayFail";
  static constexpr std::string_view MI_REBIRTH_SUCCESS = "RebirthPaySuccess";
  static constexpr std::string_view MI_REBIRTH_FAILED = "RebirthPayFailedMiDa";
  static constexpr std::string_view UI_PLAYERPAGE_AND_HOME = "PlayerpageAndHome";
  static constexpr std::string_view UI_PUSHMAP_NORMAL_DETAIL_SHOW = "EnterNormalDetailPanel";
  static constexpr std::string_view UI_PUSHMAP_NORMAL_DETAIL_HIDE = "RetrunForward";
  static constexpr std::string_view UI_PUSHMAP_UI_DETAIL_SHOW = "EnterUIDetailPanel";
  static constexpr std::string_view UI_PUSHMAP_SHOW_GOTONEXT_ANIMATION = "ShowGotoNextAnimation";
  static constexpr std::string_view UI_REFRESH_TIME = "RefreshTime";
  static constexpr std::string_view UI_CLICK_ACTIVE_FIRST_CARD = "ClickActiveFirstCard";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_FIRST = "EffectsRefreshUpgradeFirst";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_FIRST_HIDE =
      "EffectsRefreshUpgradeFirstHide";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_THEN = "EffectsRefreshUpgradeThen";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_THEN_HIDE =
      "EffectsRefreshUpgradeThenHide";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_FINALLY =
      "EffectsRefreshUpgradeFinally";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_FINALLY_HIDE =
      "EffectsRefreshUpgradeFinallyHide";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_ANIMATION =
      "EffectRefreshUpgradeAnimation";
  static constexpr std::string_view UI_EFFECT_REFRESH_UPGRADE_ANIMATION_HIDE =
      "EffectRefreshUpgradeAnimationHide";
  static constexpr std::string_view UI_EFFECT_REFRESH_SCORE = "EffectsRefreshScore";
  static constexpr std::string_view UI_EFFECT_REFRESH_SCORE_HIDE = "EffectsRefreshScoreHide";
  static constexpr std::string_view UI_EFFECT_REFRESH_EXP = "EffectsRefreshExp";
  static constexpr std::string_view FISH_PAUSE_TIME = "FishPauseTime";
  static constexpr std::string_view UI_SHADOW_CONTROLLER = "PlayerShadowController";
  static constexpr std::string_view UI_SHADOW_CONVERT_RUN = "ChangeToRun";
  static constexpr std::string_view UI_SHADOW_CONVERT_Idle = "ChangeToIdle";
  static constexpr std::string_view UI_SHADOW_CONVERT_TURN_L = "ChangeToTurnLeft";
  static constexpr std::string_view UI_SHADOW_CONVERT_TURN_R = "ChangeToTurnRight";
  static constexpr std::string_view UI_SHADOW_CONVERT_DOWN = "ChangeToDown";
  static constexpr std::string_view UI_SHADOW_ChangetoTVRI = "ChangetoTVRI";
  static constexpr std::string_view UI_SHADOW_GoOutTVRI = "GoOutTVRI";
  static constexpr std::string_view UI_SCORE_MULTIPLIER_CONTROLLER =
      "UIInGameScoreMultiplierRefresh";
  static constexpr std::string_view REFRESH_IN_GAME_CHALLENGE_COUNT =
      "RefreshInGameUIChallengeCount";
  static constexpr std::string_view REFRESH_IN_GAME_MAIN_TASK_TIP_NORMAL_MODE_COUNT =
      "RefreshInGameUIMainTaskTipNormalModeCount";
  static constexpr std::string_view REFRESH_IN_GAME_EVENT_TARGET_PAGE_SHOW =
      "RefreshGameEventTargetShow";
  static constexpr std::string_view INGAME_GUIDE_PUSHMAP_COVER_SHOW = "GuidePushMapCoverShow";
  static constexpr std::string_view INGAME_GUIDE_PUSHMAP_COVER_HIDE = "GuidePushMapCoverHide";
  static constexpr std::string_view UI_NAVIGATION_PAGE_SHOW = "NavigationPageShow";
  static constexpr std::string_view UI_NAVIGATION_PAGE_HIDE = "NavigationPageHide";
  static constexpr std::string_view UI_ON_UPGRADE_PROCESS_START = "OnUpgradeProcessStart";
  static constexpr std::string_view UI_ON_REFRESH_UPGRADE_PREVIEW = "OnRefreshUpgradePreview";
  static constexpr std::string_view UI_ON_HIDE_UPGRADE_PREVIEW = "OnHideUpgradePreview";
  static constexpr std::string_view UI_CARD_MASK_SHOW = "CardMaskShow";
  static constexpr std::string_view UI_CARD_MASK_HIDE = "CardMaskHide";
  static constexpr std::string_view UI_CARD_HOOK_SHOW_CONFIRM = "CardHookShowConfirm";
  static constexpr std::string_view UI_CARD_HOOK_SHOW_CANCEL = "CardHookShowCancel";
  static constexpr std::string_view UI_CARD_HOOK_HIDE = "CardHookHide";
  static constexpr std::string_view UI_CARD_FRAME_NORMAL_SHOW = "CardFrameNormalShow";
  static constexpr std::string_view UI_CARD_FRAME_UPDATE_SHOW = "CardFrameUpdateShow";
  static constexpr std::string_view UI_CARD_FRAME_HIDE = "CardFrameHide";
  static constexpr std::string_view UI_CARD_HIDE_SELECT = "CardHideSelect";
  static constexpr std::string_view UI_CARD_MASK_CONTROL = "CardMaskContrl";
  static constexpr std::string_view UI_CARD_HOOK_CONTROL = "CardHookControl";
  static constexpr std::string_view UI_REFRESH_UPDATE_INFORMATION = "RefreshUpdateInformation";
  static constexpr std::string_view UI_REFRESH_UPDATEPAGE_UPDATE = "RefreshUpdatepageUpdate";
  static constexpr std::string_view UI_REFRESH_UPDATEPAGE_BAG = "RefreshUpdatepageBag";
  static constexpr std::string_view UI_REFRESH_EVOLUTION_GAG = "RefreshEvolutionBag";
  static constexpr std::string_view UI_REFRESH_UPDATEPAGE_BAG_INDEAFUALTCARD =
      "RefreshUpdatepageBagInUpgrad";
  static constexpr std::string_view UI_REFRESH_UPDATEPAGE_BAG_ISTUPO = "SetIsUpgradOrTupo";
  static constexpr std::string_view UI_CHANGE_PLAYER_LIST_MASK_UP = "ChangePlayerListMaskUp";
  static constexpr std::string_view UI_CHANGE_PLAYER_LIST_MASK_DOWN = "ChangePlayerListMaskDown";
  static constexpr std::string_view UI_HOME_TEAM_SCORE_REFRESH = "HomeTeamScoreRefresh";
  static constexpr std::string_view UI_HOME_TEAM_SCORE_REFRESH_IMMEDIATELY =
      "HomeTeamScoreRefreshImmediately";
  static constexpr std::string_view UI_REFRESH_TEAMPANEL = "RefreshTeamPanel";
  static constexpr std::string_view UI_REFRESH_PLAYER_LIST = "RefreshPlayerList";
  static constexpr std::string_view UI_ADJUST_SCREEN = "AdjustScreen";
  static constexpr std::string_view UI_NOTIFI_FLY_GUIDE_TO_NEXT = "NotifiFlyModeToNext";
  static constexpr std::string_view STATUS_FLIGHT_STATRTER = "FlightStarter";
  static constexpr std::string_view TOUCH_CLICK_LEFT = "ClickLeft";
  static constexpr std::string_view TOUCH_CLICK_RIGHT = "ClickRight";
  static constexpr std::string_view INGAME_BOSS_RECYCLE_ATTACKER = "RecycleBossAttacker";
  static constexpr std::string_view INGAME_BOSS_ATTACKED = "BossAttacked";
  static constexpr std::string_view INGAME_PLAYER_ATTACK_READY = "PlayerAttackReady";
  static constexpr std::string_view INGAME_BOSS_CHANGE_GROUND_LEVEL = "ChangeBossGroundLevel";
  static constexpr std::string_view INGAME_BOSS_WARNING_SHOW = "BossWarningShow";
  static constexpr std::string_view INGAME_BOSS_ATTACK_ADJUSTING_HIGHT =
      "PlayerAttackHigetAdjusting";
  static constexpr std::string_view INGAME_GOTO_RESULT = "GotoResult";
  static constexpr std::string_view INGAME_CREAT_NEW_TOOL_COUNTDOWN = "CreatNewToolCountDown";
  static constexpr std::string_view INGAME_TOOL_COUNTDOWN_OVER = "ToolCountdownOver";
  static constexpr std::string_view INGAME_TOOL_TIMER_DELETE = "ToolTimerDelete";
  static constexpr std::string_view INGAME_TOOL_TIMER_KILL = "ToolTimerKill";
  static constexpr std::string_view INGAME_TOOL_TIMER_PAUSE = "ToolTimerPause";
  static constexpr std::string_view INGAME_DOUBLE_COIN_EFFECT_ON = "DoubleCoinEffectOn";
  static constexpr std::string_view INGAME_DOUBLE_COIN_EFFECT_OFF = "DoubleCoinEffectOff";
  static constexpr std::string_view INGAME_KILL_ALL_TOOLS = "KillAllTools";
  static constexpr std::string_view TOOL_IS_PLAYERGET_INGAME = "SetToolIsPlayerselfGet";
  static constexpr std::string_view INGAME_GAME_INIT_COMPLETE = "GameInitComplete";
  static constexpr std::string_view INGAME_PAUSE_GAME = "PauseGame";
  static constexpr std::string_view INGAME_PAUSE_PAGE_SHOW = "PausePageShow";
  static constexpr std::string_view INGAME_PAUSE_PAGE_HIDE = "PausePageHide";
  static constexpr std::string_view INGAME_PAUSE_ICON_SHOW = "PauseIconShow";
  static constexpr std::string_view INGAME_PAUSE_ICON_HIDE = "PauseIconHide";
  static constexpr std::string_view INGAME_CHALLENGE_PAGE_SHOW = "InGameTaskSucceedPageShow";
  static constexpr std::string_view INGAME_CHALLENGE_PAGE_HIDE = "InGameTaskSucceedPageHide";
  static constexpr std::string_view INGAME_SCORE_PANEL_SHOW = "InGameScorePanelShow";
  static constexpr std::string_view INGAME_SCORE_PANEL_HIDE = "InGameScorePanelHide";
  static constexpr std::string_view INGAME_CHALLENGE_DEFEAT_PAGE_SHOW =
      "InGameChallengeDefeatPageShow";
  static constexpr std::string_view INGAME_CHALLENGE_DEFEAT_PAGE_HIDE =
      "InGameChallengeDefeatPageHide";
  static constexpr std::string_view INGAME_MAIN_TASK_SUCCED_PAGE_SHOW =
      "InGameMainTaskSucceedPageShow";
  static constexpr std::string_view INGAME_MAIN_TASK_SUCCED_PAGE_HIDE =
      "InGameMainTaskSucceedPageHide";
  static constexpr std::string_view HOME_PAGE_SET_YUREN_SALE_BTH = "SetYuRenSaleBth";
  static constexpr std::string_view HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT = "RefreshHuShiChestCount";
  static constexpr std::string_view HOME_PAGE_CHECK_HUSHI_SHOPNEEDSHOW = "CheckHuShiShopNeedShow";
  static constexpr std::string_view BOSS_INGAME_ON_BEATTACKED = "onBeattacked";
  static constexpr std::string_view BOSS_INGAME_ON_SHOW = "onShow";
  static constexpr std::string_view BOSS_INGAME_ON_DIE = "onBossDie";
  static constexpr std::string_view BOSS_INGAME_ON_ENTRY = "onEntry";
  static constexpr std::string_view BOSS_INGAME_ON_ESCAPE = "onEscape";
  static constexpr std::string_view INGAME_RETURN_GAME = "ReturnGame";
  static constexpr std::string_view INGAME_EXIT_SEA = "ExitSea";
  static constexpr std::string_view INGAME_ENTER_SEA = "EnterSea";
  static constexpr std::string_view INGAME_SKIP_TO_CHENCHUAN_PATTERN = "SkipToChenChuanPattern";
  static constexpr std::string_view INGAME_WILL_ENTER_TUNNEL_PATTERN = "WillEnterTunnelPattern";
  static constexpr std::string_view INGAME_START_TUNNEL_PATTERN = "StartTunnelPattern";
  static constexpr std::string_view INGAME_START_ON_TURNING_PATH = "startOnTurningPath";
  static constexpr std::string_view INGAME_FINISH_ON_TURNING_PATH = "finishOnTurningPath";
  static constexpr std::string_view INGAME_ENTER_TURNING_STRAIGHT_START =
      "enterTurningStraightStart";
  static constexpr std::string_view INGAME_ENTER_TURNING_STRAIGHT_END = "enterTurningStraightEnd";
  static constexpr std::string_view INGAME_ON_SWITCH_LEFT = "onSwitchLeft";
  static constexpr std::string_view INGAME_ON_SWITCH_RIGHT = "onSwitchRight";
  static constexpr std::string_view INGAME_ON_SWITCH_LEFT_ATTACK = "onSwitchLeftAttack";
  static constexpr std::string_view INGAME_ON_SWITCH_RIGHT_ATTACK = "onSwitchRightAttack";
  static constexpr std::string_view INGAME_ON_SWITCH_READY_ATTACK_LEFT = "onSwitchReadyAttackLeft";
  static constexpr std::string_view INGAME_ON_SWITCH_READY_ATTACK_RIGHT =
      "onSwitchReadyAttackRight";
  static constexpr std::string_view INGAME_ON_SWITCH_BEATTACK = "onSwitchBeattack";
  static constexpr std::string_view INGAME_ON_BEATTACK_BY_WALL = "OnAttackedByWall";
  static constexpr std::string_view INGAME_ON_SWIMUP_DECLINE = "onSwimupDecline";
  static constexpr std::string_view INGAME_ON_SWIMUP_DECLINE_FORCE = "onSwimupDeclineForce";
  static constexpr std::string_view INGAME_ON_DECLINE_AFTER_ATTACK = "onDeclineAfterAttack";
  static constexpr std::string_view INGAME_ON_STOP_DELAY_DECLINE = "StopDelayDecline";
  static constexpr std::string_view INGAME_ON_SPECIAL_ATTACK = "OnSpecialAttack";
  static constexpr std::string_view INGAME_ON_SWIMUP_RISE = "onSwimupRise";
  static constexpr std::string_view INGAME_ON_SWIMUP_LAND = "onSwimupLand";
  static constexpr std::string_view INGAME_ON_JUMP_DOWN_ATTACK = "onJumpDownAttack";
  static constexpr std::string_view INGAME_ON_JUMP_UP_ATTACK = "onJumpUpAttack";
  static constexpr std::string_view INGAME_ON_RESULT_IN = "onSwitchResultIn";
  static constexpr std::string_view INGAME_ON_TREAD = "onSwitchTread";
  static constexpr std::string_view INGAME_ON_SUPER_JUMP = "onSuperJump";
  static constexpr std::string_view INGAME_OFF_SUPER_JUMP = "outSuperJump";
  static constexpr std::string_view INGAME_ON_SWIMDOWN_START = "onSwimDownStart";
  static constexpr std::string_view INGAME_ON_DIE = "onDie";
  static constexpr std::string_view INGAME_ON_REBIRTH = "onRebirth";
  static constexpr std::string_view INGAME_ON_HAPPY = "onHappy";
  static constexpr std::string_view INGAME_ON_IDLE = "onIdle";
  static constexpr std::string_view INGAME_ON_GO = "onGo";
  static constexpr std::string_view INGAME_ON_VICTORY = "onVictory";
  static constexpr std::string_view INGAME_FERVER_ENTER = "ferverEnter";
  static constexpr std::string_view INGAME_FERVER_LIUCHENG_ANIMATION =
      "ferverEnterLiuchengAnimation";
  static constexpr std::string_view INGAME_FERVER_DESTINATION_DOWN = "ferverDestinationDown";
  static constexpr std::string_view INGAME_FERVER_HALFWAY_DOWN = "ferverHalfWayDown";
  static constexpr std::string_view INGAME_CHANGE_ANIMATORCONTROLLER_FEVER =
      "ChangeControllerTofever";
  static constexpr std::string_view INGAME_CHANGE_ANIMATORCONTROLLER = "ChangeControllerToRoad";
  static constexpr std::string_view INGAME_REBIRTH_UP = "RebirthUp";
  static constexpr std::string_view INGAME_REBIRTH = "Rebirth";
  static constexpr std::string_view INGAME_REBIRTH_DOWN = "RebirthDown";
  static constexpr std::string_view INGAME_WALL_BUMPER_LEFT = "WallBumperLeft";
  static constexpr std::string_view INGAME_WALL_BUMPER_RIGHT = "WallBumperRigth";
  static constexpr std::string_view INGAME_ON_CLIMB_LEFT = "OnClimbLeft";
  static constexpr std::string_view INGAME_ON_CLIMB_LEFT_END = "OnClimbLeftEnd";
  static constexpr std::string_view INGAME_ON_CLIMB_RIGHT = "OnClimbRight";
  static constexpr std::string_view INGAME_ON_CLIMB_RIGHT_END = "OnClimbRightEnd";
  static constexpr std::string_view INGMAE_ON_DIVE = "OnDive";
  static constexpr std::string_view INGMAE_ON_ATTACK_RECOVER_RUN = "AttackRecoverRun";
  static constexpr std::string_view INGAME_ON_SWIMDOWN_END = "onSwimDownEnd";
  static constexpr std::string_view INGAME_ON_PATTERN_CHANGE = "OnPatternChange";
  static constexpr std::string_view INGAME_ON_PATTERN_WILL_CHANGE = "OnPatternWillChange";
  static constexpr std::string_view INGAME_ON_SWITCH_TO_NEXT_ROAD = "OnSwitchToNextRoad";
  static constexpr std::string_view INGAME_ON_PAUSE_OBSTACLE_MANAGER = "OnPauseObstacleManager";
  static constexpr std::string_view INGAME_ON_RESUME_OBSTACLE_MANAGER = "OnResumeObstacleManager";
  static constexpr std::string_view INGAME_ON_RESET_OBSTACLE_MANAGER = "OnResetObstacleManager";
  static constexpr std::string_view INGAME_ON_REMOVE_ROAD = "OnRemoveRoad";
  static constexpr std::string_view INGAME_ON_REMOVE_ROAD_SPLIT_LEFT = "OnRemoveRoadSplitLeft";
  static constexpr std::string_view INGAME_ON_REMOVE_ROAD_SPLIT_RIGHT = "OnRemoveRoadSplitRight";
  static constexpr std::string_view INGAME_ON_REMOVE_AUTOGENERATED_COIN =
      "OnRemoveAutoGeneratedCoin";
  static constexpr std::string_view UI_ON_EXPRESSION_BLINK = "UIOnExpressionBlink";
  static constexpr std::string_view INGAME_ON_EXPRESSION_BLINK = "OnExpressionBlink";
  static constexpr std::string_view INGAME_ON_EXPRESSION_DIE = "OnExpressionDie";
  static constexpr std::string_view INGAME_ON_EXPRESSION_HAPPY = "OnExpressionHappy";
  static constexpr std::string_view INGAME_ON_EXPRESSION_NORMAL = "OnExpressionNormal";
  static constexpr std::string_view INGAME_ON_SHOW_NORMAL_SKYBOX = "ShowNormalSkybox";
  static constexpr std::string_view INGAME_ON_SHOW_TUNNEL_SKYBOX = "ShowTunnelSkybox";
  static constexpr std::string_view INGAME_ON_SHOW_FISH_FAR = "ShowFishFar";
  static constexpr std::string_view INGAME_ON_HIDE_FISH_FAR = "HideFishFar";
  static constexpr std::string_view INGAME_ON_START_BLINK = "StartBlink";
  static constexpr std::string_view INGAME_ON_END_BLINK = "EndBlink";
  static constexpr std::string_view INGAME_REBIRTH_PAGE_SHOW = "RebirthPageShow";
  static constexpr std::string_view INGAME_REBIRTH_PAGE_HIDE = "RebirthPageHide";
  static constexpr std::string_view INGAME_INTRO_LEFT = "ShowIntroLeft";
  static constexpr std::string_view INGAME_INTRO_RIGHT = "ShowIntroRight";
  static constexpr std::string_view INGAME_INTRO_UP = "ShowIntroUp";
  static constexpr std::string_view INGAME_INTRO_DOWN = "ShowIntroDown";
  static constexpr std::string_view INGAME_RESET_SEA_PATTERN = "ResetSeaPattern";
  static constexpr std::string_view INGAME_CHANGLLENGE_FINISH = "InGameChangllengeFinish";
  static constexpr std::string_view INGAME_NEW_DISTANCE_REACHED = "NewDistanceReached";
  static constexpr std::string_view INGAME_CLOUD_EFFECT_SHOW = "CloudEffectShow";
  static constexpr std::string_view INGAME_REFRESH_START_EFFECT = "RefreshStarEffect";
  static constexpr std::string_view INGAME_DESTROY_START_EFFECT = "DestroyStarEffect";
  static constexpr std::string_view INGAME_REFRESH_ADD_START_EFFECT = "AddStarEffect";
  static constexpr std::string_view INGAME_TRANSFORM = "ResetTransform";
  static constexpr std::string_view INGAME_NEW_RECORD_SHOW = "ShowNewRecord";
  static constexpr std::string_view INGAME_NARROWLY_DODGE_SHOW = "NarrowlyDodgeShow";
  static constexpr std::string_view INGAME_NARROWLY_DODGE_END = "EndNarrowlyDodge";
  static constexpr std::string_view INGAME_NARROWLY_DODGE_TWEEN_REFRESH =
      "NarrowlyDodgeTweenReresh";
  static constexpr std::string_view INGAME_UI_OUTOF_SCREEN = "InGameUiOutOfScreen";
  static constexpr std::string_view INGAME_UI_INTO_SCREEN = "InGameUiIntoScreen";
  static constexpr std::string_view INGAME_UI_INTO_TOPLEFT_SCREEN = "InGameUiIntoTopletfScreen";
  static constexpr std::string_view INGAME_UI_OUTOF_TOPLEFT_SCREEN = "InGameUiOutOfTopleftScreen";
  static constexpr std::string_view SKILL_FIRE_EFFECT = "PlaySkillFireEffct";
  static constexpr std::string_view SKILL_EXP_UP_EFFECT = "PlaySkillExpUpEffect";
  static constexpr std::string_view CHECKUSERMONEY = "CheckUserMoney";
  static constexpr std::string_view UPDATEUSERMONEY = "UpdateUserMoney";
  static constexpr std::string_view TASKFINISHPANELSHOW = "TaskFinishPanelShow";
  static constexpr std::string_view TASKFINISHPANEL_Hide = "TaskPageFinishPanelHide";
  static constexpr std::string_view IS_MOVE_OUT_3_SECONDE = "IS_MOVE_OUT_3_SECONDE";
  static constexpr std::string_view TASK_BOOK_TIP_SEQUENCE_PLAY = "TaskBookTipSequencePlay";
  static constexpr std::string_view INGAME_MAIN_TASK_TIP_NORMAL_SHOW = "MainTaskTipNormalModeShow";
  static constexpr std::string_view INGAME_MAIN_TASK_TIP_NORMAL_HIDE = "MainTaskTipNormalModeHide";
  static constexpr std::string_view INGAME_EVENT_MILESTONE_FINISH_PAGE_SHOW =
      "EventMileStoneFinishPageShow";
  static constexpr std::string_view INGAME_EVENT_TARGET_SHOW_PAGE_SHOW = "EventTargetShowPageShow";
  static constexpr std::string_view NEWVERSION_PANL_SHOW = "NewVersionPanlShow";
  static constexpr std::string_view PAUSE_PARTICEL = "PauseParticle";
  static constexpr std::string_view PLAY_PARTICEL = "PlayParticle";
  static constexpr std::string_view SHOW_PUSH_MAP_TOOL_CONTROLL = "ShowPushMapToolControll";
  static constexpr std::string_view HIDE_PUSH_MAP_TOOL_CONTROLL = "HidePushMapToolControll";
  static constexpr std::string_view UI_SIDE_BUTTON_SHOW = "ShowSidePanel";
  static constexpr std::string_view UI_SIDE_BUTTON_HIDE = "HideSidePanel";
  static constexpr std::string_view ADD_MAIL_BY_TIME = "AddMailByTime";
  static constexpr std::string_view CHOOSE_MODEL_PANLE_HIDE = "ChooseModelPanleHide";
  static constexpr std::string_view PLAY_MONSTER_HAPPY_ANIMATOR = "PlayMonsterHappyAnimator";
  static constexpr std::string_view UI_PRELOAD_GET_EVENT_LIST_COMPLETE =
      "UiPreloadGetEventListComplete";

  // All: every name above, in declaration order.
  static const std::array<std::string_view, 388> All;
};
