// ZorVNotificationConstant: notification names of the run, the battle HUD and the newer pages.
//
// A notification's name is also the name of the method its receivers register (see
// NotificationCenter), so posters and observers take the name from here and never retype it.
// A few names also stand in NotificationConstant under another identifier; a post under either
// reaches the same receivers.
//
// Example:
//   // in the result page, when it is initialised:
//   NotificationCenter* center = NotificationCenter::DefaultCenter();
//   center->AddObserver(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
//   // anywhere, to show it (the page's "ZorvResultPageShow" handler runs):
//   center->PostNotification(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
#pragma once

#include <array>
#include <string_view>

class ZorVNotificationConstant {
 public:
  static constexpr std::string_view INGAME_GAME_INIT_COMPLETE = "GameInitComplete";
  static constexpr std::string_view ZORV_PLAYING_UI_REFRESH = "ZorvPlayingUiRefresh";
  static constexpr std::string_view ZORV_RESULT_PAGE_SHOW = "ZorvResultPageShow";
  static constexpr std::string_view ZORV_RESULT_PAGE_HIDE = "ZorvResultPageHide";
  static constexpr std::string_view ZORV_REBIRTH_PAGE_SHOW = "ZorvRebirthPageShow";
  static constexpr std::string_view ZORV_REBIRTH_PAGE_HIDE = "ZorvRebirthPageHide";
  static constexpr std::string_view ZORV_RETURN_TO_HOME_PAGE = "ReturnHomePage";
  static constexpr std::string_view ZORV_UI_SHOW_BLACKPOINT = "ZorvUiShowBlackPoint";
  static constexpr std::string_view ZORV_UI_HIDE_BLACKPOINT = "ZorvUiHideBlackPoint";
  static constexpr std::string_view ZORV_PAUSE_BTN_SHOW = "ShowPauseBtn";
  static constexpr std::string_view ZORV_PAUSE_BTN_HIDE = "HidePauseBtn";
  static constexpr std::string_view ZORV_FEVER_PAUSE_BTN_SHOW = "ShowFeverPauseBtn";
  static constexpr std::string_view ZORV_FEVER_PAUSE_BTN_HIDE = "HideFeverPauseBtn";
  static constexpr std::string_view ZORV_BLOOD_SHOW = "ShowBlood";
  static constexpr std::string_view ZORV_BLOOD_HIDE = "HideBlood";
  static constexpr std::string_view ZORV_BLOOD_Refresh = "RefreshBlood";
  static constexpr std::string_view ZORV_SHIELD_Refresh = "RefreshNewSheild";
  static constexpr std::string_view ZORV_BLOOD_hidelastblood_PT = "hidelastblood_PT";
  static constexpr std::string_view ZORV_BLOOD_showlastblood_PT = "showlastblood_PT";
  static constexpr std::string_view ZORV_BLOOD_SHOWHUDUN_UI = "ShowHudun";
  static constexpr std::string_view ZORV_BLOOD_HIDEHUDUN_UI = "HideHudun";
  static constexpr std::string_view ZORV_BLOOD_SET_GUIDE_BlOOD_POS = "SetGuideBloodPos";
  static constexpr std::string_view ZORV_BLOOD_REST_BlOOD_POS = "RestBloodPos";
  static constexpr std::string_view ZORV_BLOOD_feverheatSFXshow = "feverheatSFXshow";
  static constexpr std::string_view ZORV_BLOOD_hidelastbloodfever_PT = "hidelastbloodfever_PT";
  static constexpr std::string_view ZORV_ATK_SET_GUIDE_ATK_POS = "SetGuideATKPos";
  static constexpr std::string_view ZORV_ATK_REST_ATK_POS = "RestATKPos";
  static constexpr std::string_view ZORV_REFRESH_ATK_SHOW = "showView";
  static constexpr std::string_view SHOW_NORMAL_KILL = "ShowNormalKill";
  static constexpr std::string_view SHOW_BEST_KILL = "ShowBestKill";
  static constexpr std::string_view UI_MONSTER_KILL_ADD = "UIMonsterKillAdd";
  static constexpr std::string_view UI_HIDE_ENERGY_PARTICLE = "HideEnergyParticle";
  static constexpr std::string_view UI_SHOW_HURT_COVER = "ShowHurtCover";
  static constexpr std::string_view MESEEAGE = "Message";
  static constexpr std::string_view STARTEFEVER = "StartFever";
  static constexpr std::string_view REDUCE_ENERGY_PERATTACTED = "ReduceEnergyPerAttacted";
  static constexpr std::string_view PLAYER_TURN_OVER = "PlayerTurnOver";
  static constexpr std::string_view END_FEVER_MODE = "EndFeverMode";
  static constexpr std::string_view INGAME_FERVER_MONTSER_DISAPER = "ferverMontserDisaper";
  static constexpr std::string_view HIDE_GAMEOBJECT_IN_GROUND = "HideGroundGameobject";
  static constexpr std::string_view SHOW_GAMEOBJECT_IN_GROUND = "ShowGroundGameobject";
  static constexpr std::string_view HIDE_GAMEOBJECT_IN_FEVER = "HideFeverGameobject";
  static constexpr std::string_view SHOW_GAMEOBJECT_IN_FEVER = "ShowFeverGameobject";
  static constexpr std::string_view HIDE_GROUND_MONSTER = "HideGroudMosnter";
  static constexpr std::string_view SHOW_GROUND_MONSTER = "ShowGroudMosnter";
  static constexpr std::string_view ZORV_PLAY_TVRI_LIGHT = "ZorvPlayTVRILight";
  static constexpr std::string_view ZORV_PLAYING_UI_SHOW = "ZorvPlayingUiShow";
  static constexpr std::string_view ZORV_PLAYING_UI_HIDE = "ZorvPlayingUiHide";
  static constexpr std::string_view ZORV_MARKET_UI_SHOW = "ZorvMarketShow";
  static constexpr std::string_view ZORV_MARKET_UI_SHOW_GOFREECHEST = "ZorMarketShowGoFreeChest";
  static constexpr std::string_view ZORV_MARKET_COIN_PAGE_UI_SHOW = "ZorvMarketCoinPageShow";
  static constexpr std::string_view ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW =
      "ZorvMarketClothSalePageShow";
  static constexpr std::string_view ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW =
      "ZorvMarketWeaponSalePageShow";
  static constexpr std::string_view ZORV_MARKET_UI_HIDE = "ZorvMarketHide";
  static constexpr std::string_view ZORV_GIFT_UI_POP = "ZorvGiftPop";
  static constexpr std::string_view ZORV_HOME_UI_SHOW = "ZorvHomeShow";
  static constexpr std::string_view ZORV_HOME_UI_HIDE = "ZorvHomeHide";
  static constexpr std::string_view ZORV_PLAYER_UI_SHOW = "ZorvPlayerShow";
  static constexpr std::string_view ZORV_PLAYER_UI_HIDE = "ZorvPlayerHide";
  static constexpr std::string_view ZORV_ASSET_REFRESH = "RefreshAsset";
  static constexpr std::string_view ZORV_MARKET_REFRESH_TOOL_COUNT = "ZorvMarketRefreshToolCount";
  static constexpr std::string_view REFRESH_SALEMARK_REN_POINT = "RefreshSaleRedPoint";
  static constexpr std::string_view ZORV_SIGN_IN_UI_SHOW = "ZorvSignInUIShow";
  static constexpr std::string_view ZORV_SIGN_IN_UI_HIDE = "ZorvSignInUIHide";
  static constexpr std::string_view ZORV_RANKING_UI_SHOW = "ZorvRankingUIShow";
  static constexpr std::string_view ZORV_RANKING_UI_HIDE = "ZorvRankingUIHide";
  static constexpr std::string_view ZORV_GAMEOVER_RANKING_UI_HIDE = "ZorvGameOverRankingUIHide";
  static constexpr std::string_view ZORV_UPDATE_CURRENT_ROUND_SCORE = "ZorvCurrentRoundUpateScore";
  static constexpr std::string_view ZORV_GET_RANK_LIST = "ZorvGetRankList";
  static constexpr std::string_view ZORV_REFRESH_RANK_LIST = "RefreshRankingList";
  static constexpr std::string_view ZORV_GET_CLASSICAL_EVENT_REWARD = "GetClassicalEventReward";
  static constexpr std::string_view ZORV_HAND_OUT_RANKING_REWARD = "ZorvHandOutRankingReward";
  static constexpr std::string_view ZORV_AR_UI_SHOW = "ZorvARUIShow";
  static constexpr std::string_view ZORV_AR_UI_Hide = "ZorvARUIHide";
  static constexpr std::string_view ZORV_AR_UI_SHOW_CONTROL_BUTTON = "ZorvARShowControlButton";
  static constexpr std::string_view ZORV_AR_UI_HIDE_CONTROL_BUTTON = "ZorvARHideControlButton";
  static constexpr std::string_view ZORV_AR_START = "ARstart";
  static constexpr std::string_view ZORV_AR_PAUSE = "ARPause";
  static constexpr std::string_view ZORV_AR_RESTART = "ARRestart";
  static constexpr std::string_view ZORV_AR_UI_FRONTCAMERA_PLAY = "FrontCameraPlay";
  static constexpr std::string_view ZORV_AR_UI_FRONTCAMERA_STOP = "FrontCameraStop";
  static constexpr std::string_view ZORV_AR_UI_FRONTCAMERA_PAUSE = "FrontCameraPause";
  static constexpr std::string_view ZORV_AR_UI_FRONTCAMERA_RESUME = "FrontCameraResum";
  static constexpr std::string_view ZORV_AR_UI_FRONTCAMERA_NOARCAMERASHOW = "NoARcameraShow";
  static constexpr std::string_view ZORV_AR_SAVEPHOTO = "SavePhoto";
  static constexpr std::string_view ZORV_AR_UI_REFRESH_MODEL_TO_CENTER =
      "ZorvARRefreshModelPosToCenter";
  static constexpr std::string_view ZORV_AR_UI_TAKE_PHOTOS = "ZorvARTakePhotos";
  static constexpr std::string_view ZORV_AR_OPEN_CAM = "ZorvAROPENCamera";
  static constexpr std::string_view ZORV_AR_UI_SWITCH_CAM = "ZorvARSwitchCam";
  static constexpr std::string_view ZORV_AR_SHOW_PUTGIRLTIPS = "showPutGirlTips";
  static constexpr std::string_view ZORV_AR_HIDE_TIPS = "HideARTips";
  static constexpr std::string_view ZORV_PHOTO_UI_SHOW = "ZorvPhotoUIShow";
  static constexpr std::string_view ZORV_PHOTO_UI_HIDE = "ZorvPhotoUIHide";
  static constexpr std::string_view ZORV_PHOTO_UI_SHOW_IOS = "ZorvPhotoUIShowIOS";
  static constexpr std::string_view ZORV_PHOTO_UI_HIDE_IOS = "ZorvPhotoUIHideIOS";
  static constexpr std::string_view ZORV_PHOTO_REPO_NEXT = "ShowNextPhoto";
  static constexpr std::string_view ZORV_PHOTO_REPO_PREVIOUS = "ShowPreviousPhoto";
  static constexpr std::string_view ZORV_PHOTO_REPO_INIT = "PhotoInit";
  static constexpr std::string_view ZORV_FOOTER_PAGE_SHOW = "ZorvFooterPageShow";
  static constexpr std::string_view ZORV_FOOTER_PAGE_HIDE = "ZorvFooterPageHide";
  static constexpr std::string_view ZORV_ROLE_UI_SHOW = "ZorvRoleUIShow";
  static constexpr std::string_view ZORV_ROLE_UI_HIDE = "ZorvRoleUIHide";
  static constexpr std::string_view ZORV_REFRESH_COIN_UI = "ZorvRefreshCoinUi";
  static constexpr std::string_view ZORV_PAUSE_PAGE_HIDE = "PuasePageHide";
  static constexpr std::string_view ZORV_PAUSE_REFRESH_VIEW = "RefreshView";
  static constexpr std::string_view ZORV_ROOT_UISWITCH = "RootUISwitch";
  static constexpr std::string_view ZORV_PAUSE_SHOW_CAMERA_CHANGE = "ShowCameraChange";
  static constexpr std::string_view ZORV_PAUSE_RESUME = "Resume";
  static constexpr std::string_view ZORV_HOME_PLAYER_REFRESH = "RefreshHomePlayer";
  static constexpr std::string_view ZORV_HIDE_PLAYER_MODEL = "HidePlayerModel";
  static constexpr std::string_view ZORV_UNLOCK_HAIR = "UnlockHair";
  static constexpr std::string_view CHECK_EVENT_GUIDE_HAVECOMPLETE = "CheckGuideHaveComplete";
  static constexpr std::string_view ZORV_CHOOSEGAME_BTH = "ChooseGamebt";
  static constexpr std::string_view ZORV_SPECIALMODE_GAMEBTN = "CheckNeedShowSpecialMode";
  static constexpr std::string_view TASKPAGE_SHOWCHOOSEGAMEPAGE = "TaskPageGoChooseGamePage";
  static constexpr std::string_view ZORV_REFRESH_SYSTEM_UNLOCK_IN_HOME_PAGE =
      "ZorvRefreshSystemUnlockInHomePage";
  static constexpr std::string_view ZORV_REFRESH_SYSTEM_UNLOCK = "ZorvRefreshSystemUnlock";
  static constexpr std::string_view ZORV_REFRESH_HOME_ASSET = "ZorvRefreshHomeAsset";
  static constexpr std::string_view ZORV_CHECK_HAVE_REDPOINT = "CheckHaveRedPoint";
  static constexpr std::string_view ZORV_CHECK_WEAPON_GUIDE = "CheckWeaponGuide";
  static constexpr std::string_view ZORV_HOME_PAGE_CHEST = "OpenChest";
  static constexpr std::string_view ZORV_ROLE_PAGE_MODEL_SHOW = "RoleModelShow";
  static constexpr std::string_view ZORV_ROLE_PAGE_MODEL_HIDE = "RoleModelHide";
  static constexpr std::string_view ZORV_ROLE_PAGE_MODEL_REST_ROTATION =
      "RestRoleUiModelRoationZero";
  static constexpr std::string_view ZORV_HOME_RIGHTBTH_CHECKVIPBTH = "CheckShowVipWindowBtn";
  static constexpr std::string_view ZORV_HOME_RIGHTBTH_HIDEVIPBTH = "HideVipWindowBtn";
  static constexpr std::string_view ZORV_HOME_BATTLEPASS_CHECKREDPOINT = "CheckBattlePassRedPiont";
  static constexpr std::string_view ZORV_LOADING_COVER_SHOW = "ZorvLoadingCoverShow";
  static constexpr std::string_view ZORV_LOADING_COVER_HIDE = "ZorvLoadingCoverHide";
  static constexpr std::string_view ZORV_JIANBIAN_TOP_SHOW = "jianbian_topShow";
  static constexpr std::string_view ZORV_JIANBIAN_TOP_HIDE = "jianbian_topHide";
  static constexpr std::string_view ZORV_SWITCH_SCENE_LOADING_COVER_SHOW =
      "ZorvSwicthSceneLoadingCoverShow";
  static constexpr std::string_view ZORV_AR_COVER_SHOW = "ZorvARLoadingCoverShow";
  static constexpr std::string_view ZORV_SWITCH_SCENE_LOADING_COVER_HIDE =
      "ZorvSwicthSceneLoadingCoverHide";
  static constexpr std::string_view ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW =
      "PreGameToolActivePanelShow";
  static constexpr std::string_view ZORV_PREGAME_TOOL_ACTIVE_PANEL_HIDE =
      "PreGameToolActivePanelHide";
  static constexpr std::string_view ZORV_LEVEL_TASK_REWARD_SHOW = "ShowLevelTaskReward";
  static constexpr std::string_view ZORV_LEVEL_TASK_SUCCESS_GETREWARD =
      "ShowCheckPointQiandaiGetReward";
  static constexpr std::string_view ZORV_INGAME_TASK_STATE_SHOW = "ShowInGameTaskState";
  static constexpr std::string_view ZORV_INGAME_LEVEL_TASK_REFRESH = "IngameTaskRefresh";
  static constexpr std::string_view ZORV_INGAME_NEW_LEVEL_TASK_SHOW = "ShowInGameNewLevelTask";
  static constexpr std::string_view ZORV_INGAME_NEW_LEVEL_TASK_SHOW_DELAY =
      "ShowInGameNewLevelTaskWithDelay";
  static constexpr std::string_view ZORV_INGAME_TASK_PAGE_SHOW = "ShowInGameTaskPage";
  static constexpr std::string_view ZORV_INGAME_TASK_PAGE_HIDE = "HideInGameTaskPage";
  static constexpr std::string_view ZORV_INGAME_TASK_PAGE_PAUSE = "PauseInGameTaskPage";
  static constexpr std::string_view ZORV_INGAME_REFRESH_OTHER_INFO = "RefreshOtherInfo";
  static constexpr std::string_view ZORV_INGAME_SHOWSPEEDUP = "ShowSpeedUp";
  static constexpr std::string_view ZORV_INGAME_SHOWRECORNOT = "ShowRecOrNot";
  static constexpr std::string_view ZORV_INGAME_SHOWNEWBESTSCRORE = "ShowNewBestScore";
  static constexpr std::string_view ZORV_INGAME_CHANGE_PAUSEBTN_INHIDE =
      "ChangePauseBtnColorInHide";
  static constexpr std::string_view ZORV_INGAME_CHANGE_PAUSEBTN_INSHOW =
      "ChangePauseBtnColorInShow";
  static constexpr std::string_view ZORV_INGAME_GAMEPAUSE_FOR_ANDBACK = "GamePuaseForAndBackBth";
  static constexpr std::string_view ZORV_LEVEL_TASK_PAUSE_MOVE = "PauseMove";
  static constexpr std::string_view ZORV_LEVEL_TASK_PAUSE_MOVE_RE = "PauseMoveReturn";
  static constexpr std::string_view ZORV_HOME_TO_LEVELMODE = "StartGuanQiaMode";
  static constexpr std::string_view ZORV_START_DARK_MODE = "StartLevelModeGameForNotification";
  static constexpr std::string_view ZORV_START_GOLDCITY_MODE =
      "StartGoldCityLevelModeGameForNotification";
  static constexpr std::string_view ZORV_GOLDCITYMODE_SKIPLEVEL_REFRESH =
      "GoldCitySkipLevelRefreshAren";
  static constexpr std::string_view ZORV_GOLDCITY_SHOW_CLICK_OUTGUIDE =
      "ShowUnlockTipsShowClickOutGuide";
  static constexpr std::string_view ZORV_FERVER_UI_SHOW = "ZorvFerverUiShow";
  static constexpr std::string_view ZORV_FERVER_UI_HIDE = "ZorvFerverUiHide";
  static constexpr std::string_view ZORV_REALNAME_REFRESH_TIPS_BTH = "RefreshGobjRealNameTips";
  static constexpr std::string_view ZORV_FERVER_UI_BLOOD_REFRESH = "ZorvFerverUiBloodRefresh";
  static constexpr std::string_view ZORV_FERVER_UI_LOOSE_BLOOD = "ZorvFerverUiLooseBlood";
  static constexpr std::string_view ZORV_FERVER_UI_SHOW_BRAVO = "ZorvFerverUiShowBravo";
  static constexpr std::string_view ZORV_FERVER_UI_SHOW_FRENZY = "ZorvFerverUiShowFrenzy";
  static constexpr std::string_view ZORV_FERVER_UI_SHOW_SHUTDOWN = "ZorvFerverUiShowShutDown";
  static constexpr std::string_view ZORV_FEVER_CAMERA_SHOW = "ZorvFerverCameraShow";
  static constexpr std::string_view ZORV_LIFE_BAR_UI_SHOW = "ZorvLifeBarUIShow";
  static constexpr std::string_view ZORV_LIFE_BAR_UI_HIDE = "ZorvLifeBarUIHide";
  static constexpr std::string_view ZORV_UI_ALPHA_SHOW = "ZorvUiAlphaShow";
  static constexpr std::string_view ZORV_UI_ALPHA_HIDE = "ZorvUiAlphaHide";
  static constexpr std::string_view ZORV_UI_ALPHA_REFRESH = "ZorvUiAlphaRefresh";
  static constexpr std::string_view ZORV_CHANGE_ENERGY_TO_SCORE = "ZorvChangeEnergyToScore";
  static constexpr std::string_view ZORV_COMBO_HIDE = "ZorvCombohide";
  static constexpr std::string_view ZORV_TRIGGER_COMBO_UI_SHOW = "ZorvTriggerComboUIShow";
  static constexpr std::string_view ZORV_END_COMBO_UI = "ZorvEndComboUI";
  static constexpr std::string_view ZORV_PRE_END_HIDE_COMBO_UI = "ZorvPreEndHideComboUI";
  static constexpr std::string_view ZORV_RESET_COMBO_UI_ALPHA = "ZorvResetUIAlpha";
  static constexpr std::string_view ZORV_HIDE_COMBO_UI_IMMEDIATELY = "ZorvHideUiImmediately";
  static constexpr std::string_view ZORV_FEVER_COMBO_UI_SHOW = "ZorvShowFeverComboUI";
  static constexpr std::string_view ZORV_NORMAL_COMBO_UI_SHOW = "ZorvShowNormalComboUI";
  static constexpr std::string_view ZORV_SHOW_PERFECT_COMBOO_BY_ATTACK = "ShowPerfectCombo";
  static constexpr std::string_view ZORV_ADD_SOORE = "ZorvAddScore";
  static constexpr std::string_view ZORV_ADD_SOORE_BY_CLIMB_START = "ZorvAddScoreByClimbStart";
  static constexpr std::string_view ZORV_ADD_SOORE_BY_CLIMB_END = "ZorvAddScoreByClimbEnd";
  static constexpr std::string_view ZORV_REFRESH_SOORE_MULTIPLE = "ZorvrRefreshScoreMultiple";
  static constexpr std::string_view ZORV_REFRESH_TOTAL_SOORE = "ZorvRefreshTotalScore";
  static constexpr std::string_view ZORV_END_FEVER_FLASH_SOCRE = "ZorvrEndFeverFlashScore";
  static constexpr std::string_view ZORV_ADD_ENERGY_CHANGED_SCORE = "ZorvAddEnergyChangedScore";
  static constexpr std::string_view ZORV_DISPLAY_SAVE_SPOINT_EFFECT = "DisplaySavePointUIEffect";
  static constexpr std::string_view ZORV_LEVEL_SHOW = "ZorvLevelShow";
  static constexpr std::string_view ZORV_PAUSE_SHOW_WAITTIMEUI = "ShowWaitTimeUi";
  static constexpr std::string_view ZORV_REFRESH_LEVEL_PROGRESS = "RefreshLevelProgress";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_COIN = "RefreshTrophyUICoin";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_DIAMOND = "RefreshTrophyUIDiamond";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_TROPHY_TREASURE_CHEST =
      "RefreshTrophyUITrophyTreasureChest";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_HUSHI_CHEST =
      "RefreshTrophyUIHuShiChest";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_SUMMER_CHEST =
      "RefreshTrophyUISummerChest";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_Halloween_CHEST =
      "RefreshTrophyUI_HalloweenChest";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_HUODONGBI = "RefreshTrophyUIHuoDongBI";
  static constexpr std::string_view ZORV_REFRESH_CHECK_POINT_PROCESS_BAR =
      "RefreshCheckPointProcessBar";
  static constexpr std::string_view ZORV_TROPHY_SETTLEMENT_SHOW = "TrophySettlementShow";
  static constexpr std::string_view ZORV_SAVE_POINT_PLAYING_UI_CONTROLLER_HIDE =
      "SavePointPlayingUIControllerHide";
  static constexpr std::string_view ZORV_SAVE_POINT_START_GAME_INIT = "SavePointStartGameInit";
  static constexpr std::string_view ZORV_ESCAPE_FEVER_TROPHY_UI = "EscapeFeverTrophyUI";
  static constexpr std::string_view ZORV_SHOW_FEVER_SETTLE_MENT_UI = "ShowFeverSettleMentUI";
  static constexpr std::string_view ZORV_START_FEVER_SETTLE_MENT = "StartFeverSettleMent";
  static constexpr std::string_view ZORV_FEVER_SETTLE_MENT_CLOSE = "CloseFeverSettleMentUI";
  static constexpr std::string_view ZORV_IN_GAME_TREASURE_CHEST_PAGE_SHOW =
      "ZorvInGameTreasureChestPageShow";
  static constexpr std::string_view ZORV_UI_OPEN_CHESTS = "OpenChestLists";
  static constexpr std::string_view OPEN_TREASURE_CHEST = "OpenTreasureChest";
  static constexpr std::string_view CONTINUE_OPEN_TREASURE_CHEST = "ContinueOpenTreasureChest";
  static constexpr std::string_view ZORV_COMMON_POPUP_SHOW = "ZorvCommonPopupShow";
  static constexpr std::string_view ZORV_TOOL_DETAIL_SHOW = "ZorvToolDetailPopupShow";
  static constexpr std::string_view ZORV_NOTICE_SHOW = "ZorvNoticeShow";
  static constexpr std::string_view ZORV_SHOW_MESSAGE_LIST = "ShowMessageList";
  static constexpr std::string_view ZORV_POST_MESSAGE_AFTER_LOADING = "AfterLoadingPostMessage";
  static constexpr std::string_view ZORV_GET_CAN_ELECTRIC_MONSTER = "ZorvGetCanElectricMontser";
  static constexpr std::string_view ZORV_IN_BOMB_RANGE_MONTSER = "ZorvInBombRangeMonster";
  static constexpr std::string_view ZORV_IN_GUIDED_MISSILE_RANGE_MONTSER =
      "ZorvInGuidedMissileRangeMonster";
  static constexpr std::string_view ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN =
      "ZorvCreatNewToolCountDown";
  static constexpr std::string_view ZORV_REST_MONSTER_BLOOD = "RestMonsterBlood";
  static constexpr std::string_view JIN_MONSTER_LIFEBAR_SHOW = "MonsterLifeBarShow";
  static constexpr std::string_view ZORV_INGAME_HIDE_TOOL_COUNTDOWN = "ZorvHideToolCountDown";
  static constexpr std::string_view ZORV_INGAME_SHOW_TOOL_COUNTDOWN = "ZorvShowToolCountDown";
  static constexpr std::string_view ZORV_REBIRTH_AOE = "ZorvRebirthAoe";
  static constexpr std::string_view ZORV_KILL_TOOL_ICON = "ZorvKillToolIcon";
  static constexpr std::string_view COIN_SHOW = "CoinShow";
  static constexpr std::string_view COIN_HIDE = "CoinHide";
  static constexpr std::string_view SHOW_WEAPON_BG_PARENT = "ShowWeaponBgParent";
  static constexpr std::string_view HIDE_WEAPON_BG_PARENT = "HideWeaponBgParent";
  static constexpr std::string_view SHOW_WEAPON_DETAIL_PARENT = "ShowWeaponDetailParent";
  static constexpr std::string_view HIDE_WEAPON_DETAIL_PARENT = "HideWeaponDetailParent";
  static constexpr std::string_view SHOW_ALL_WEAPON = "ShowAllWeapon";
  static constexpr std::string_view DOUBLE_ENERGY_SHOW = "DoubleEnergyShow";
  static constexpr std::string_view DOUBLE_ENERGY_HIDE = "DoubleEnergyHide";
  static constexpr std::string_view REFRUSH_MONEY = "RefrushMoney";
  static constexpr std::string_view SHOW_WEAPON_MANAGER = "ShowWeaponManager";
  static constexpr std::string_view SHOW_WEAPON_GUIDBUYTIPS = "ShowGuideBuyWeaponTips";
  static constexpr std::string_view HIDE_WEAPON_MANAGER = "HideWeaponManager";
  static constexpr std::string_view HIDE_WEAPON_KUANG = "HideWeaponKuang";
  static constexpr std::string_view REFRESH_WEAPON_MODEL = "RefreshWeaponModel";
  static constexpr std::string_view CLOSE_WEAPON_INTEGRITY_PAGE = "CloseWeaponIntegrityPage";
  static constexpr std::string_view SEND_MAX_LEVEL_WEAPON = "SendMaxLevelWeapon";
  static constexpr std::string_view CHANGE_MAX_MARK_TO_BOOST_UP_BUTTON =
      "ChangeMaxMarkToBoostUpButton";
  static constexpr std::string_view ZORV_ROAD_RETURN = "AutoReturnRoad";
  static constexpr std::string_view SHOW_EQUIPMENT_MANAGER = "ShowEquipmentManager";
  static constexpr std::string_view HIDE_EQUIPMENT_MANAGER = "HideEquipmentManager";
  static constexpr std::string_view HIDE_EQUIPMENT_PART_KUANG = "HideEquipmentPartKuang";
  static constexpr std::string_view CLOSE_EQUIPMENT_INTEGRITY_PAGE = "CloseEquipmentIntegrityPage";
  static constexpr std::string_view DELETE_PRE_BUY_TARGET_PART = "DeleteTargetPreBuyPart";
  static constexpr std::string_view REFRESH_EQUIPMENT_INFO = "RefreshEquipmentInformation";
  static constexpr std::string_view SEND_DEFAULT_SUIT = "SendDefaultSuit";
  static constexpr std::string_view PLAY_PART0_ANIMATION = "PlayPart0Animation";
  static constexpr std::string_view PLAY_PART1_ANIMATION = "PlayPart1Animation";
  static constexpr std::string_view PLAY_PART2_ANIMATION = "PlayPart2Animation";
  static constexpr std::string_view PLAY_PART3_ANIMATION = "PlayPart3Animation";
  static constexpr std::string_view PLAY_PART4_ANIMATION = "PlayPart4Animation";
  static constexpr std::string_view PLAY_ROLE_PAGE_UPGRADE = "PlayRolePageUpGrade";
  static constexpr std::string_view PLAY_WEAPON_PAGE_EQUIP = "PlayWeaponPageCatch";
  static constexpr std::string_view PLAY_UI_ANIMATOR_PAUSE = "PlayUiAnimatorPause";
  static constexpr std::string_view PLAY_UI_ANIMATOR_PLAY = "PlayUiAnimatorPlay";
  static constexpr std::string_view LET_ALL_MONSTER_IDEL = "LetAllMonsterIdel";
  static constexpr std::string_view LET_MONSTER_NOT_LOOK_AT_PLAYER = "LetMonsterNotLookAtPlayer";
  static constexpr std::string_view HIDE_WAIT_TIME_UI = "HideWaitTimeUi";
  static constexpr std::string_view CHECK_LOOK_AT_PLAYER_BY_PLAYER_DIE =
      "CheckLookAtPlayerByPlayerDie";
  static constexpr std::string_view CHANGE_TIMESCALE_TO_NORMAL = "ChangeTimeScaleToNormal";
  static constexpr std::string_view RESET_TITLE_SCROLL_VIEW = "ResetTitleScrollView";
  static constexpr std::string_view ZORV_UI_MAIL_ACTIVE_SHOW = "MailPanelShow";
  static constexpr std::string_view ZORV_UI_MAIL_ACTIVE_HIDE = "MailPanelHide";
  static constexpr std::string_view ZORV_UI_REFRESH_FRIEND_MAIL_LIST = "RefreshFriendMails";
  static constexpr std::string_view ZORV_UI_REFRESH_SYSTEM_MAIL_LIST = "RefreshSystemMails";
  static constexpr std::string_view ZORV_UI_SHOW_CLICK_EFFECT = "ShowClickEffect";
  static constexpr std::string_view ZORV_UI_RFRESH_CLICK_EFFECT_SPEED = "RefreshParticalSpeed";
  static constexpr std::string_view ZORV_UI_HIDE_CLICK_EFFECT = "HideClickEffect";
  static constexpr std::string_view SHOW_MONSTER_MODEL = "ShowMonsterModel";
  static constexpr std::string_view HIDE_MONSTER_MODLE = "HideMonsterModel";
  static constexpr std::string_view ZORV_SETTING_UI_SHOW = "ZorvSettingUIShow";
  static constexpr std::string_view ZORV_SETTING_UI_HIDE = "ZorvSettingUIHide";
  static constexpr std::string_view ZORV_SETTING_UI_ChangeNickName = "ChangeNickName";
  static constexpr std::string_view ZORV_SETTING_UI_SHOW_PASSWORD_TIP =
      "ZorvSettingUIShowPasswordTip";
  static constexpr std::string_view ZORV_SETTING_UI_HIDE_PASSWORD_TIP =
      "ZorvSettingUIHidePasswordTip";
  static constexpr std::string_view CHECK_MONSTER_STATE_FOR_PLAYER_DIE =
      "CheckMonsterStateForPlayerDie";
  static constexpr std::string_view RETURN_MONSTER_STATE_FOR_PLAYER_RIBERTH =
      "ReturnMonsterStateForPlayerRiberth";
  static constexpr std::string_view PLAYER_GO_TO_FEVER = "PlayerGoToFever";
  static constexpr std::string_view RETURN_MONSTER_STATE_FOR_PLAYER_OUT_TO_FEVER =
      "ReturnMonsterStateForPlayerOutToFever";
  static constexpr std::string_view SHOW_EVENT_FOOTER_PAGE = "ShowEventFooterPage";
  static constexpr std::string_view REFRESH_EVENT_FOOTER_PAGE_ASSET =
      "RrefreshEventFooterPageAsset";
  static constexpr std::string_view CLOSE_EVENT_FOOTER_PAGE = "CloseEventFooterPage";
  static constexpr std::string_view CLOSE_EVENT_FOOTER_PAGE_WITHOUT_OPEN_HOME_PAGE =
      "CloseEventFooterPageWithoutOpenHomePage";
  static constexpr std::string_view HOME_TO_EVENT_LIST_PAGE = "HomeToEventListPage";
  static constexpr std::string_view DOWNLOAD_EVENT_INFO_LIST_COMPLETE_KEY =
      "DownloadEventInfoListComplete";
  static constexpr std::string_view SHOW_EVENT_DETAIL_PAGE = "ShowEventDetailPage";
  static constexpr std::string_view SHOW_EVENT_RANK_PAGE = "ShowEventRankPage";
  static constexpr std::string_view RETURN_TO_SHOW_EVENT_RANK_PAGE = "ReturnToShowEventRankPage";
  static constexpr std::string_view DOWNLOAD_EVENT_RANK_LIST_COMPLETE_KEY =
      "DownloadEventRankListComplete";
  static constexpr std::string_view EVENT_FOOTER_PAGE_SHOW_STRENGTH_PGAE_KEY =
      "ShowEventFooterPageStrengthPage";
  static constexpr std::string_view CHECK_EVENT_RANK_PRIZE = "CheckEventRankPrize";
  static constexpr std::string_view REFRESH_EVENT_JOINCOUNT = "RefreshJoinCount";
  static constexpr std::string_view ZORV_CLICK_REC_Start = "RecStart";
  static constexpr std::string_view ZORV_CLICK_REC_Stop = "RecStop";
  static constexpr std::string_view ZORV_CLICK_REC_Preview = "RecPreview";
  static constexpr std::string_view ZORV_CLICK_REC_Discard = "RecDiscard";
  static constexpr std::string_view ZORV_CLICK_REC_Pause = "RecPause";
  static constexpr std::string_view ZORV_CLICK_REC_Continue = "ContinueRec";
  static constexpr std::string_view SHOW_MISTERY_SHOP = "ShowMisteryShop";
  static constexpr std::string_view EVENT_PAGE_CLOSE_ALL = "EventPageCloseAll";
  static constexpr std::string_view CLOSE_WEAPON_PARTICLE = "CloseWeaponParticle";
  static constexpr std::string_view SHOW_WEAPON_PARTICLE = "ShowWeaponParticle";
  static constexpr std::string_view GUIDE_SHOW_ARROW_IMMEDIATE = "guideShowArrowImmediate";
  static constexpr std::string_view SHOW_SINGLE_PLAIN_DESC = "ShowSinglePlainDesc";
  static constexpr std::string_view SHOW_GUIDE_BATTLE_END_UI = "showGuideBattleEndUI";
  static constexpr std::string_view HIDE_GUIDE_BATTLE_END_UI = "hideGuideBattleEndUI";
  static constexpr std::string_view SHOW_DARKMODE_END_UI = "showDarkModeEndUI";
  static constexpr std::string_view HIDE_DARKMODE_END_UI = "hideDarkModeEndUI";
  static constexpr std::string_view SHOW_GOLDCITYMODE_END_UI = "showGoldCityModeEndUI";
  static constexpr std::string_view HIDE_GOLDCITYMODE_END_UI = "hideGoldCityModeEndUI";
  static constexpr std::string_view GUIDE_SHOW_TASK_GUANGQUAN = "ShowGuideTaskGuangQuan";
  static constexpr std::string_view GUIDE_SHOW_MAX = "shoumax";
  static constexpr std::string_view SHOW_SINGLE_PLAIN_DESC_NOT_CLOSE =
      "ShowSinglePlainDescNotClose";
  static constexpr std::string_view CLOSE_SHOUZHI = "Closeshouzhi";
  static constexpr std::string_view SHOW_GUIDE_FEVER = "Showguidefever";
  static constexpr std::string_view DESTROY_PROGAME_ACTIVE_PANEL = "DestroyPreGameActivePanel";
  static constexpr std::string_view DESTROY_PAGE2 = "DestroyPage2";
  static constexpr std::string_view SHOW_INTRO_AND_GUANG = "showintroANDguangquan";
  static constexpr std::string_view SHOW_ARROW_FOR_GUIDETIPS = "ShowArrowForGuideTips";
  static constexpr std::string_view CLOSE_ALLHINT_ARROW = "CloseAllHint";
  static constexpr std::string_view SHOW_CONVERSATION_SKIPBTH = "ShowSkipBth";
  static constexpr std::string_view HOME_TO_PLAYER_BUTTON_CLICKE = "HomeToPlayerButtonClicle";
  static constexpr std::string_view HOME_TO_MARKETCOIN = "HomeToMarketCoinPage";
  static constexpr std::string_view HOME_TO_MARKETCLOTHSALE = "HomeToMarketClothSalePage";
  static constexpr std::string_view HOME_TO_MARKETWEAPONSALE = "HomeToMarketWeaponSalePage";
  static constexpr std::string_view ZORV_HOME_HIDE_GUIDE_TAPTOPLAY = "HideGobjGuideTapToPlay";
  static constexpr std::string_view ZORV_HOME_CHECK_GUIDE_TAPTOPLAY = "CheckShowGuideTapToPlay";
  static constexpr std::string_view ZORV_HOME_REFRESH_NICKNAME = "RefreshNickName";
  static constexpr std::string_view ZORV_HOME_CHECKDORUDIDI_SHOW = "ZorvHomeCheckDorudIdiShow";
  static constexpr std::string_view ZORV_HOME_RRFRESH_DOWNPANLENEW = "RefereshOtherBthNew";
  static constexpr std::string_view ZORV_HOME_CHECK_FIXNAME = "CheckShowFixName";
  static constexpr std::string_view ZORV_HOME_CHECK_DINGYUE_ICON = "CheckNeedShowDingYueIcon";
  static constexpr std::string_view ZORV_HOME_SHOW_TAPTOPLAY_GUIDE = "ShowGuideTapToPlay";
  static constexpr std::string_view ZORV_HOME_SHOW_BATTLEPASS = "ShowBattlePass";
  static constexpr std::string_view ZORV_HOME_SHOW_HUODONGSHOP = "Show_Market_NeiGou";
  static constexpr std::string_view ZORV_HOME_SHOW_YUREN_SHOP = "ShowYuRenMarket";
  static constexpr std::string_view ZORV_HOME_SHOW_NURSE_SHOP = "ShowHuShiShop";
  static constexpr std::string_view ZORV_HOME_SHOW_SUMMER_SHOP = "ShowSummerShop";
  static constexpr std::string_view ZORV_HOME_SHOW_SUPERBOX = "ShowBlindBoxShop";
  static constexpr std::string_view CLICK_GIFT = "ClickGift";
  static constexpr std::string_view CLICK_SALE = "ClickSale";
  static constexpr std::string_view SHOW_RANK = "ShowRank";
  static constexpr std::string_view HOME_TO_MARKET_DIAMOND = "HomeToMarketDiamond";
  static constexpr std::string_view HOME_TO_MARKET_COIN = "HomeToMarketCoin";
  static constexpr std::string_view HOME_TO_TASK_PAGE = "HomeToTaskPage";
  static constexpr std::string_view ZORV_HOME_TO_MARKET = "HomeToMarket";
  static constexpr std::string_view ZORV_HOME_TO_EVENT = "HomeToEvent";
  static constexpr std::string_view ZORV_FREECHEST_HOMETIPS_TO_MARKET = "HomeToMarketGoFreeChest";
  static constexpr std::string_view MARKET_TO_HOME = "MarketToHome";
  static constexpr std::string_view GIFT_TO_HOME = "GiftToHome";
  static constexpr std::string_view SALE_TO_HOME = "SaleToHome";
  static constexpr std::string_view START_GAME = "StartGame";
  static constexpr std::string_view REFRESH_HEADICON = "RefreshHeadIcon";
  static constexpr std::string_view REFRESH_WEAPONICON = "RefreshWeaponIcon";
  static constexpr std::string_view GET_CHANGE_CAMERA = "GetChangeCamera";
  static constexpr std::string_view Notify_Hit_Monster = "NotifyHitMonster";
  static constexpr std::string_view Notify_EndSettlementEffect = "NotifyEndSettlementEffect";
  static constexpr std::string_view Enable_CAber_HIDE = "EnableCAberHIDE";
  static constexpr std::string_view Notify_Stop_SpeedupEffect = "Notify_Stop_SpeedupEffect";
  static constexpr std::string_view Notify_PlayerDieEffect = "Notify_PlayerDieEffect";
  static constexpr std::string_view Notify_PlayerDieEffect2 = "Notify_PlayerDieEffect2";
  static constexpr std::string_view Notify_CloseLoopCamEffect = "CloseLoopCamEffect";
  static constexpr std::string_view Notify_Change_SceneBegin = "NotifyChangeSceneBegin";
  static constexpr std::string_view Notify_Change_BgColorTexture = "NotifyChangeBgColorTexture";
  static constexpr std::string_view Notify_Change_ParticleColor = "NotifyChangeParticleColor";
  static constexpr std::string_view Notify_Change_BgOnlyColor = "NotifyChangeBgOnlyColor";
  static constexpr std::string_view Notify_TVRI_OPENANIMATION = "OpenDoorAnimation";
  static constexpr std::string_view Notify_Change_PlaneColorTexture =
      "NotifyChangePlaneColorTexture";
  static constexpr std::string_view Notify_Show_PlaneColorTexture = "ShowThePlaneColor";
  static constexpr std::string_view Notify_Change_RoadTexture = "NotifyChangeRoadTexture";
  static constexpr std::string_view Notify_Change_RoadColor = "NotifyChangeRoadColor";
  static constexpr std::string_view Notify_Change_MainCameraRot = "NotifyChangeMainCameraRot";
  static constexpr std::string_view Notify_Change_MonsterTexture = "NotifyChangeMonsterTexture";
  static constexpr std::string_view Notify_Change_PostEffectNomal = "NotifyChangePostEffectNomal";
  static constexpr std::string_view ZORV_CAMERA_SHOW = "ZorvCameraShow";
  static constexpr std::string_view ZORV_CAMERA_HIDE = "ZorvCameraHide";
  static constexpr std::string_view Notify_Change_ZhangaiTexture = "NotifyChangeZhangaiTexture";
  static constexpr std::string_view BUY_STRENGTH = "BuyStrength";
  static constexpr std::string_view BUY_STRENGTH_REFRESHSTRENGTHPAGE = "RefreshStrengthPage";
  static constexpr std::string_view Zaz_GameScene_StartGame_MainCamera =
      "StartGameSetMainCameraPOS";
  static constexpr std::string_view ZORV_FREECOIN_CLICKBTH2VIEW = "FreeCoinClickBtn2View";
  static constexpr std::string_view ZORV_CHECKHOMEGUIDE_NEEDSHOW = "CheckGuideNeedShow";
  static constexpr std::string_view ZORV_LVGIFT_CLICKBTH2VIEW = "LVGiftClickBtn2View";
  static constexpr std::string_view ZORV_SALE_CLICKBTH2VIEW = "SaleClickBtn2View";
  static constexpr std::string_view ZORV_SALE_REFRESHSALE = "RefreshSale";
  static constexpr std::string_view ZORV_TryCloth_ShowWindows = "ShowGobTryWindows";
  static constexpr std::string_view ZORV_UNLOCK_UI_MANAGER_REFRESHITEM = "RefreshItem";
  static constexpr std::string_view ZORV_TUOWEI_STOP_TUOWEIPARTICAL = "StopTuoWeiPartical";
  static constexpr std::string_view ZORV_TUOWEI_RESTART_TUOWEIPARTICAL = "RestartTuoWeiPartical";
  static constexpr std::string_view ZORV_START_SCREENSHOT = "Startscreenshot";
  static constexpr std::string_view ZORV_GM_RESUSEGAME = "GMResuseGame";
  static constexpr std::string_view ZORV_GM_ENTRANCE = "GameEntrance";
  static constexpr std::string_view ZORV_GGPLAY_LOGIN = "GGplayerLogin";
  static constexpr std::string_view ZORV_GUEST_LOGIN = "GuestLogin";
  static constexpr std::string_view ZORV_DARKMODE_SKIPLEVEL_REFRESH = "SkipLevelRefreshAren";
  static constexpr std::string_view ZORV_SETTING_UI_GoToSignUp = "JumpToSignUp";
  static constexpr std::string_view CLOSE_NURSE_PAGE_FANHUI = "CloseNursePage_FanhuiButton";
  static constexpr std::string_view CLOSE_EVENT_RANK_PAGE = "CloseEventRankPage";
  static constexpr std::string_view GETALL_MESSAGE_REWARD_FANHUI = "GetAllMessageReward_Fanhui";
  static constexpr std::string_view COMFIRM_READ_MESSAGE = "ComfirmReadMessage";
  static constexpr std::string_view RANKING_UI_HIDE = "RankingUIHide";
  static constexpr std::string_view SET_RANK_PLAYERINFO_RETURN_BTN = "SetRankPlayerInfoReturnBtn";
  static constexpr std::string_view ZORV_SETTING_RETURN_BTN_PAGE = "ReturnToButtonPage";
  static constexpr std::string_view OPEN_HAIRPAGE_CLOSE_PURCHASE = "OpenHairPageCallBack";
  static constexpr std::string_view HIDE_UIROOT_1 = "HideRoot1";
  static constexpr std::string_view SHOW_UIROOT_1 = "ShowRoot1";
  static constexpr std::string_view ZORV_REFRESH_TROPHY_UI_Christmas_CHEST =
      "RefreshTrophyUI_ChristmasChest";

  // All: every name above, in declaration order.
  static const std::array<std::string_view, 415> All;
};
