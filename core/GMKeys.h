// GMKeys: the key texts under which the game keeps its entries in the save store.
//
// Key properties hand out their short key (the property's own name) while IsNewKey is true and
// the legacy long key of older saves while it is false. Quillon::PlayerPrefs sets IsNewKey from
// the form of the save it loaded, so a save in the old form keeps finding its entries under the
// old names; nothing ever moves an entry from one name to the other. Key fields are fixed texts.
// Callers append an id to a key text to form a family of keys ("KW_" + weapon id).
//
// Example:
//   int best = Quillon::PlayerPrefs::GetInt(GMKeys::K_HIS_MAX_S());
//   std::string own = std::string(GMKeys::KW_()) + weaponId;
//   Quillon::PlayerPrefs::SetBool(GMKeys::K_TC, true, true);
#pragma once

#include <string_view>

// Maps names in code to the key texts of the save store, in two groups that behave differently.
// The functions test the shared flag IsNewKey on each call and return one of two literals, so the
// flag must be settled before a key is asked for; the constexpr fields after them ignore it.
// Nothing here allocates or owns memory: the views point at string literals, which live as long as
// the program. Short texts can be read off the function names, but long texts follow no single
// pattern, so both must stay exactly as saves hold them.
class GMKeys {
 public:
  // IsNewKey: true = short keys. Written only by the save store when it loads, parses or
  // empties its table.
  static inline bool IsNewKey = true;

  // The form is chosen at the moment of the call. A view or composed text kept from before a save
  // was loaded does not follow the flag: it still reads "KB_" once IsNewKey has turned false. Ask
  // for the key again instead of caching it across a load.
  static std::string_view KB_() { return IsNewKey ? "KB_" : "Body_"; }
  // The long text has no closing underscore, so an appended id joins it directly: id 3 gives KC_3
  // in the short form and CHEST_GROUP_INDEX_KEY3 in the long one. Adding a separator to the long
  // text would miss entries stored without it.
  static std::string_view KC_() { return IsNewKey ? "KC_" : "CHEST_GROUP_INDEX_KEY"; }
  // In the short form this key lies inside the KC_ family, because KC_ followed by FREE is the
  // same text. An id appended to KC_ must therefore not be FREE. The long forms do not overlap.
  static std::string_view KC_FREE() {
    return IsNewKey ? "KC_FREE" : "key_Can_Get_freeChest_byAD_num";
  }
  static std::string_view KEP_() { return IsNewKey ? "KEP_" : "PART_"; }
  // KET_IDT_ and KET_T_ already differ at their fifth character, so no id can make a key of one
  // family equal a key of the other. Their long texts part right after ZORV_.
  static std::string_view KET_IDT_() {
    return IsNewKey ? "KET_IDT_" : "ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY";
  }
  static std::string_view KET_T_() { return IsNewKey ? "KET_T_" : "ZORV_EVENT_SELF_RANK_KEY"; }
  // KE_ is also the beginning of KE_IN_ and KE_IST_, so the short families stay apart only while
  // ids appended here do not start with IN_ or IST_. KE_ with "IN_5" and KE_IN_ with "5" both give
  // KE_IN_5. A search by the prefix KE_ would match all three families.
  static std::string_view KE_() { return IsNewKey ? "KE_" : "OWN_KEY_"; }
  static std::string_view KE_IN_() { return IsNewKey ? "KE_IN_" : "IS_NEW_EQUIPMENT_PART_KEY"; }
  static std::string_view KF_O_() { return IsNewKey ? "KF_O_" : "FUNCTION_OPEN_ID"; }
  static std::string_view KG_INDEX() { return IsNewKey ? "KG_INDEX" : "GUIDE_INDEX_KEY"; }
  // This prefix does not reach KG_INDEX: the fifth character is an underscore here and N there.
  // The closing underscore is what keeps the two apart, so it must not be dropped.
  static std::string_view KG_I_() { return IsNewKey ? "KG_I_" : "IS_OCCUR_GUIDE_KEY"; }
  static std::string_view KG_STEP() { return IsNewKey ? "KG_STEP" : "GUIDE_STEP_KEY"; }
  // KH_ begins KH_D_, KH_IN_ and KH_IST_ as well, while of the long texts HAIR_KEY,
  // CHARACTER_DEFAULT_HAIR and HAIR_NEW none begins another. An id such as D_2 would thus collide
  // in the short form only, and a test with an old save would not show it.
  static std::string_view KH_() { return IsNewKey ? "KH_" : "HAIR_KEY"; }
  static std::string_view KH_D_() { return IsNewKey ? "KH_D_" : "CHARACTER_DEFAULT_HAIR"; }
  static std::string_view KH_IN_() { return IsNewKey ? "KH_IN_" : "HAIR_NEW"; }
  // Two ids are taken in the short form: CURR would give KI_CURR, and one starting with IN_ would
  // land in the KI_IN_ family. In the long form USER_ICON_KEY and USER_ICON_ISNEW_KEY part after
  // USER_ICON_.
  static std::string_view KI_() { return IsNewKey ? "KI_" : "USER_ICON_KEY"; }
  static std::string_view KI_CURR() { return IsNewKey ? "KI_CURR" : "UseHeadIcon"; }
  static std::string_view KI_IN_() { return IsNewKey ? "KI_IN_" : "USER_ICON_ISNEW_KEY"; }
  // The field KM_IG_N_ starts with this text, and KM_IR_N_ starts with KM_IR_ in the same way. Ids
  // that begin with N_ would mix the families in the short form.
  static std::string_view KM_IG_() {
    return IsNewKey ? "KM_IG_" : "ZORV_REWARD_MESSAGE_IS_GET_ALL";
  }
  static std::string_view KM_IR_() { return IsNewKey ? "KM_IR_" : "ZORV_MESSAGE_IS_READ"; }
  static std::string_view KN_CBTNSIGN() { return IsNewKey ? "KN_CBTNSIGN" : "ClickSignInBtTimes"; }
  static std::string_view KT_IC_() { return IsNewKey ? "KT_IC_" : "TASK_ISCOMPLETE_KEY"; }
  // KT_IG_: the short key ends in a blank; stored saves rely on it.
  static std::string_view KT_IG_() { return IsNewKey ? "KT_IG_ " : "TASK_IS_GET_REWARD_KEY"; }
  // No blank at the end here, unlike KT_IG_. Id 4 gives "KT_P_4" from this prefix but "KT_IG_ 4"
  // from that one, so a common helper must not trim the prefixes.
  static std::string_view KT_P_() { return IsNewKey ? "KT_P_" : "TASK_PROGRESS_KEY"; }
  static std::string_view KT_RWD() { return IsNewKey ? "KT_RWD" : "GET_REWARD_TASK_KEY"; }
  static std::string_view KT_SV() { return IsNewKey ? "KT_SV" : "TASK_SERVICE_KEY"; }
  // Weapon id 12 gives KW_12 in the short form and WEAPON_OWN_KEY_12 in the long one. KW_ also
  // begins KW_IH_, KW_IN_, KW_L_ and KW_IST_, so an id may not start like their remainders: KW_
  // with "L_7" is the same key as KW_L_ with "7".
  static std::string_view KW_() { return IsNewKey ? "KW_" : "WEAPON_OWN_KEY_"; }
  static std::string_view KW_IH_() { return IsNewKey ? "KW_IH_" : "WEAPON_HUANHUA_KEY_"; }
  static std::string_view KW_IN_() { return IsNewKey ? "KW_IN_" : "IS_NEW_WEAPON_KEY"; }
  static std::string_view KW_L_() { return IsNewKey ? "KW_L_" : "WEAPON_LEVEL_KEY_"; }
  // Here the short text is the long one with K_ in front. They are still two different keys, and
  // an entry stored under one is not found under the other.
  static std::string_view K_ACHIEVE_KEY() { return IsNewKey ? "K_ACHIEVE_KEY" : "ACHIEVE_KEY"; }
  static std::string_view K_AD_NF() { return IsNewKey ? "K_AD_NF" : "AD_NOT_FINISHWATCH_KEY"; }
  static std::string_view K_AGPP() { return IsNewKey ? "K_AGPP" : "AGREE_GAME_PRIVACY_POLICY_KEY"; }
  // This and K_A_IO_OLD are two separate entries. The long form marks this one by an added _NEW,
  // the short form marks the other by an added _OLD. Swapping the long texts would leave the short
  // form working but make each function read the other's entry in an old save.
  static std::string_view K_A_IO() {
    return IsNewKey ? "K_A_IO" : "ZORV_AUDIO_EFFECT_STATUS_KEY_NEW";
  }
  static std::string_view K_A_IO_OLD() {
    return IsNewKey ? "K_A_IO_OLD" : "ZORV_AUDIO_EFFECT_STATUS_KEY";
  }
  // The long texts of the three K_BE_TOT_ keys are those of K_TOT_C, K_TOT_P and K_TOT_S with
  // BEFORE_ in front. The pairs are independent entries, so writing K_TOT_C does not change
  // K_BE_TOT_C.
  static std::string_view K_BE_TOT_C() {
    return IsNewKey ? "K_BE_TOT_C" : "BEFORE_TOTAL_COMBO_KEY";
  }
  static std::string_view K_BE_TOT_P() {
    return IsNewKey ? "K_BE_TOT_P" : "BEFORE_TOTAL_PERFECT_KEY";
  }
  static std::string_view K_BE_TOT_S() {
    return IsNewKey ? "K_BE_TOT_S" : "BEFORE_TOTAL_SCORE_KEY";
  }
  static std::string_view K_BF_LM_L() { return IsNewKey ? "K_BF_LM_L" : "BEFORE_LEVEL_MAP_LEVEL"; }
  // Only the word Before_ separates this long text from that of K_N_MAXT, Key_Level_Max_Normal.
  // Keep both words in place when copying a line, or two functions will share an entry in the long
  // form.
  static std::string_view K_BF_N_MAXT() {
    return IsNewKey ? "K_BF_N_MAXT" : "Key_Before_Level_Max_Normal";
  }
  // Pairs with K_B_IO, whose long text is this one plus _NEW. The short names do not show the
  // relation, so take care which of the two a caller needs.
  static std::string_view K_BGM() { return IsNewKey ? "K_BGM" : "ZORV_BGM_STATUS_KEY"; }
  static std::string_view K_BUY_PFCNAD() {
    return IsNewKey ? "K_BUY_PFCNAD" : "BUY_PANDA_FREECOINNOAD";
  }
  static std::string_view K_BUY_PFP() { return IsNewKey ? "K_BUY_PFP" : "BUY_PANDA_FREEPOWER"; }
  static std::string_view K_BUY_PRNAD() {
    return IsNewKey ? "K_BUY_PRNAD" : "BUY_PANDA_REBIRTHNOAD";
  }
  static std::string_view K_B_IO() { return IsNewKey ? "K_B_IO" : "ZORV_BGM_STATUS_KEY_NEW"; }
  // K_CD_ with the id ST is the short text of K_CD_ST, so that id is taken. In the long form the
  // two cannot meet, as COUNTDOWNKEY_ST differs from CD_STRENGTH_KEY.
  static std::string_view K_CD_() { return IsNewKey ? "K_CD_" : "COUNTDOWNKEY_"; }
  static std::string_view K_CD_ST() { return IsNewKey ? "K_CD_ST" : "CD_STRENGTH_KEY"; }
  static std::string_view K_COIN_SALE() {
    return IsNewKey ? "K_COIN_SALE" : "ZORV_COIN_SALE_GIFT_BUY_NEW";
  }
  static std::string_view K_C_DATA() { return IsNewKey ? "K_C_DATA" : "CHARACTER_DATA_KEY"; }
  static std::string_view K_C_D_ID() { return IsNewKey ? "K_C_D_ID" : "CHARACTER_DEFAULT_ID"; }
  static std::string_view K_C_NEXP() {
    return IsNewKey ? "K_C_NEXP" : "CHARACTER_DATA_NEED_ADD_EXP";
  }
  static std::string_view K_C_NOCHEST() {
    return IsNewKey ? "K_C_NOCHEST" : "CHARACTER_DATA_NOT_OPENED_CHEST";
  }
  static std::string_view K_C_N_GRADE() {
    return IsNewKey ? "K_C_N_GRADE" : "CHARACTER_DATA_NEED_ADD_GRADE";
  }
  // K_C_ only groups the names in code. The long texts behind it begin differently, here with
  // OPEN_CHEST_LIST and in K_C_SALE with SALE_COIN_IS_SEED, so a long key cannot be computed from
  // its short one.
  static std::string_view K_C_OL() { return IsNewKey ? "K_C_OL" : "OPEN_CHEST_LIST"; }
  static std::string_view K_C_SALE() { return IsNewKey ? "K_C_SALE" : "SALE_COIN_IS_SEED"; }
  static std::string_view K_DATE() { return IsNewKey ? "K_DATE" : "DAY_DATE"; }
  // Older saves hold exactly these letters, so the spelling and the lower case are part of the
  // key. Respelling the text would make the entry look absent instead of causing an error at
  // compile time.
  static std::string_view K_DATE_ADS() {
    return IsNewKey ? "K_DATE_ADS" : "key_ads_freecoin_day_jugde";
  }
  static std::string_view K_DH_() { return IsNewKey ? "K_DH_" : "MARKET_DUIHUAN_OWN_KEY"; }
  // K_DMS_ is not part of the K_DM_ family: the fifth character is S here and an underscore there,
  // so no id appended to K_DM_ leads to this prefix.
  static std::string_view K_DMS_() { return IsNewKey ? "K_DMS_" : "DAILYAMOUNTOFFSETKEY_"; }
  // The fields K_DM_CG and K_DM_JD start with this prefix, so the ids CG and JD would fall on them
  // in the short form. With the long prefix the same ids give DAILYAMOUNTKEY_CG and
  // DAILYAMOUNTKEY_JD, which are free of them.
  static std::string_view K_DM_() { return IsNewKey ? "K_DM_" : "DAILYAMOUNTKEY_"; }
  // The long text lacks the underscore that its neighbours end in. Id 5 gives DAILYOFFSETTIME5
  // here, but DAILYAMOUNTOFFSETKEY_5 from K_DMS_.
  static std::string_view K_DOS_() { return IsNewKey ? "K_DOS_" : "DAILYOFFSETTIME"; }
  static std::string_view K_DTC_() { return IsNewKey ? "K_DTC_" : "DAILYTOTALCOUNT_"; }
  static std::string_view K_DTS_() { return IsNewKey ? "K_DTS_" : "DAILYTOTALOFFSETCOUNT_"; }
  static std::string_view K_DT_DATE() { return IsNewKey ? "K_DT_DATE" : "DAILY_TASK_DATE_KEY"; }
  static std::string_view K_DT_LIST() { return IsNewKey ? "K_DT_LIST" : "DAILY_TASK_LIST_KEY"; }
  static std::string_view K_DT_P() { return IsNewKey ? "K_DT_P" : "DAILY_TASK_PROGRESS_KEY"; }
  // Not the same entry as KT_RWD, whose long text is GET_REWARD_TASK_KEY. The words are similar in
  // both forms, and a wrong pick compiles without notice since both functions return a
  // string_view.
  static std::string_view K_DT_RWD() {
    return IsNewKey ? "K_DT_RWD" : "TASK_GET_REWARD_BADGELEVEL_KEY";
  }
  static std::string_view K_DT_R_N() {
    return IsNewKey ? "K_DT_R_N" : "DAILY_TASK_REFRESH_COUNT_KEY";
  }
  static std::string_view K_DT_STEP() { return IsNewKey ? "K_DT_STEP" : "MAIN_TASK_STEP_KEY"; }
  static std::string_view K_D_BY() { return IsNewKey ? "K_D_BY" : "DAY_BY"; }
  static std::string_view K_D_LN() { return IsNewKey ? "K_D_LN" : "Key_Player_Die_Level_Name"; }
  static std::string_view K_D_T() { return IsNewKey ? "K_D_T" : "DAY_T"; }
  static std::string_view K_D_VSALE() { return IsNewKey ? "K_D_VSALE" : "SALE_SHOW_INHOME_TODAY"; }
  static std::string_view K_D_Y() { return IsNewKey ? "K_D_Y" : "DAY_Y"; }
  static std::string_view K_END_SALE() {
    return IsNewKey ? "K_END_SALE" : "SALE_FINISH_TIME_POINT_KEY";
  }
  static std::string_view K_ERMO_NAME() {
    return IsNewKey ? "K_ERMO_NAME" : "ERROR_MODEL_NAME_KEY";
  }
  static std::string_view K_EVT_ADEP_IJ() {
    return IsNewKey ? "K_EVT_ADEP_IJ" : "ZORV_EVENT_ADDTION_EQUIP_JIHUO_KEY";
  }
  static std::string_view K_EVT_AD_DATE() {
    return IsNewKey ? "K_EVT_AD_DATE" : "ZORV_EVENT_WATCHAD_TIME_POINT_KEY";
  }
  static std::string_view K_EVT_GT() {
    return IsNewKey ? "K_EVT_GT" : "ZORV_EVENT_GOLD_JOINTICK_KEY";
  }
  static std::string_view K_EVT_IN() { return IsNewKey ? "K_EVT_IN" : "IS_NEW_EVENT_KEY"; }
  // The long text ends in capitals while its counterpart in K_N_MAXT ends in Normal. Building the
  // pair from one pattern in a single letter case would miss one of them.
  static std::string_view K_EVT_MAXT() { return IsNewKey ? "K_EVT_MAXT" : "Key_Level_Max_EVENT"; }
  static std::string_view K_EVT_RESULT() {
    return IsNewKey ? "K_EVT_RESULT" : "ZORV_EVENT_RESULT_HISTORY_KEY";
  }
  static std::string_view K_EVT_TASKP() {
    return IsNewKey ? "K_EVT_TASKP" : "ZORV_EVENT_PROCESS_TASK_KEY";
  }
  static std::string_view K_EVT_T_DOWN() {
    return IsNewKey ? "K_EVT_T_DOWN" : "KEY_EVENTLIST_DOWNTIME_JUGDE";
  }
  static std::string_view K_EVT_T_J() {
    return IsNewKey ? "K_EVT_T_J" : "KEY_EVENT_JOIN_COUNT_JUGDE";
  }
  // The long text mixes letter cases: capital K, small ey, capital S. Views compare
  // case-sensitively, so E_B_C_KEYS would be a different key.
  static std::string_view K_E_B_C() { return IsNewKey ? "K_E_B_C" : "E_B_C_KeyS"; }
  static std::string_view K_FC_AD_TIMES() {
    return IsNewKey ? "K_FC_AD_TIMES" : "GET_FREECHEST_BYAD_TIME_KEY";
  }
  // Differs from the long text of KC_FREE only by byAD_ in the middle. These are two entries, and
  // their short texts share no prefix beyond the letter K.
  static std::string_view K_FC_NUM() { return IsNewKey ? "K_FC_NUM" : "key_Can_Get_freeChest_num"; }
  static std::string_view K_FDGAME() { return IsNewKey ? "K_FDGAME" : "DOWNLOAD_GAME_DATE_KEY"; }
  static std::string_view K_FREE_EVT() {
    return IsNewKey ? "K_FREE_EVT" : "ZORV_EVENT_CAN_JOIN_COUNT_KEY";
  }
  static std::string_view K_FS_NT() { return IsNewKey ? "K_FS_NT" : "FistShowNoTiliTimes"; }
  static std::string_view K_FS_TIMES() { return IsNewKey ? "K_FS_TIMES" : "FREE_STRENGTH_KEY"; }
  // The long text has a small s in show, while K_F_AR's neighbour K_FS_NT has a capital one in
  // FistShowNoTiliTimes. Neither may be adapted to the other, because the case is part of the key.
  static std::string_view K_F_AR() { return IsNewKey ? "K_F_AR" : "FistshowAR"; }
  // Three names here are easy to confuse: K_F_CFPEBTH, K_F_CFPWBTH and K_F_CFRBTH. The first two
  // differ in one letter, and the third leaves out the P, although the long texts all start with
  // ClickFootPage.
  static std::string_view K_F_CFPEBTH() {
    return IsNewKey ? "K_F_CFPEBTH" : "ClickFootPageEquipBth";
  }
  static std::string_view K_F_CFPWBTH() {
    return IsNewKey ? "K_F_CFPWBTH" : "ClickFootPageWeaponBth";
  }
  static std::string_view K_F_CFRBTH() { return IsNewKey ? "K_F_CFRBTH" : "ClickFootPageRoleBth"; }
  static std::string_view K_F_CMBTH() { return IsNewKey ? "K_F_CMBTH" : "ClickMailBtTimes"; }
  static std::string_view K_F_COST() { return IsNewKey ? "K_F_COST" : "FistUseMoney"; }
  static std::string_view K_F_CRBTH() { return IsNewKey ? "K_F_CRBTH" : "ClickRankBtTimes"; }
  // This key has a long form, but its siblings K_F_CTPLAYD and K_F_CTPLAYG are fixed fields. With
  // IsNewKey false the three are therefore ClickButton_TapToPlay_Normal, K_F_CTPLAYD and
  // K_F_CTPLAYG.
  static std::string_view K_F_CTPLAYN() {
    return IsNewKey ? "K_F_CTPLAYN" : "ClickButton_TapToPlay_Normal";
  }
  static std::string_view K_F_C_SETBTH() {
    return IsNewKey ? "K_F_C_SETBTH" : "ClickSettingBtTimes";
  }
  static std::string_view K_F_C_SHOPBTH() {
    return IsNewKey ? "K_F_C_SHOPBTH" : "ClickShopBtTimes";
  }
  static std::string_view K_F_EVT_DETAILS() {
    return IsNewKey ? "K_F_EVT_DETAILS" : "ClickEventdeatilStart";
  }
  static std::string_view K_F_RUN() { return IsNewKey ? "K_F_RUN" : "FIRST_RUN_KEY"; }
  static std::string_view K_F_SHOP() { return IsNewKey ? "K_F_SHOP" : "FistClickShop"; }
  static std::string_view K_F_TPLAY() { return IsNewKey ? "K_F_TPLAY" : "TapToPlayTimes"; }
  static std::string_view K_F_T_SB() { return IsNewKey ? "K_F_T_SB" : "StayInBattlegroundTime"; }
  static std::string_view K_GET_PFREE() { return IsNewKey ? "K_GET_PFREE" : "GET_PANDA_FREE_GIFT"; }
  static std::string_view K_GG_SVI() { return IsNewKey ? "K_GG_SVI" : "GAME_GATE_SV_INFO"; }
  static std::string_view K_GRADE_IS() { return IsNewKey ? "K_GRADE_IS" : "GRADE_IS_KEY"; }
  // Only the C_ separates this name from K_G_FMFYZB_T. The long texts are clearer:
  // COMPLETE_FLYMONSTERANDFYZB_PLAY_TIMES against PLAY_FMFYZB_TIMES.
  static std::string_view K_G_C_FMFYZB_T() {
    return IsNewKey ? "K_G_C_FMFYZB_T" : "COMPLETE_FLYMONSTERANDFYZB_PLAY_TIMES";
  }
  // The long text shares IS_OCCUR_GUIDE with KG_I_ and then goes on with W instead of an
  // underscore. An id appended to the long KG_I_ text therefore cannot produce this key.
  static std::string_view K_G_C_W() { return IsNewKey ? "K_G_C_W" : "IS_OCCUR_GUIDEWEAPON_KEY"; }
  static std::string_view K_G_DIE_LEVEL() {
    return IsNewKey ? "K_G_DIE_LEVEL" : "Key_Die_Level_Normal";
  }
  static std::string_view K_G_FMFYZB() { return IsNewKey ? "K_G_FMFYZB" : "FYZBFLYMONSTER"; }
  static std::string_view K_G_FMFYZB_SK() {
    return IsNewKey ? "K_G_FMFYZB_SK" : "SHOW_FMFYZB_SKIP";
  }
  static std::string_view K_G_FMFYZB_T() { return IsNewKey ? "K_G_FMFYZB_T" : "PLAY_FMFYZB_TIMES"; }
  // K_G_HM is a complete key although K_G_HM_SK and K_G_HM_T begin with it. Compare it as a whole
  // text; a prefix test would take the other two along.
  static std::string_view K_G_HM() { return IsNewKey ? "K_G_HM" : "HUGEMONSTER"; }
  static std::string_view K_G_HM_SK() { return IsNewKey ? "K_G_HM_SK" : "SHOW_HUGEGUIDE_SKIP"; }
  static std::string_view K_G_HM_T() { return IsNewKey ? "K_G_HM_T" : "PLAY_HUGEGUIDE_TIMES"; }
  static std::string_view K_G_IR() { return IsNewKey ? "K_G_IR" : "IS_RESTART_GAME"; }
  static std::string_view K_G_RL() { return IsNewKey ? "K_G_RL" : "GIVE_REWARD_LIST"; }
  static std::string_view K_G_STIME() {
    return IsNewKey ? "K_G_STIME" : "NEED_SHOW_GUIDE_TIMES_KEY";
  }
  static std::string_view K_HASD() { return IsNewKey ? "K_HASD" : "HASEDOWNLOAD"; }
  // A caller need not know the form of the save. The same call yields K_HIS_MAX_S while the flag
  // is true and HISTORY_MAX_SCORE_KEY while it is false, and the store is searched for that one
  // text, without a second try under the other.
  static std::string_view K_HIS_MAX_S() {
    return IsNewKey ? "K_HIS_MAX_S" : "HISTORY_MAX_SCORE_KEY";
  }
  static std::string_view K_MAIL_IG() { return IsNewKey ? "K_MAIL_IG" : "MAIL_IS_GET_KEY"; }
  static std::string_view K_MAIL_IR() { return IsNewKey ? "K_MAIL_IR" : "SYSTEM_MAIL_IS_READ_KEY"; }
  static std::string_view K_MAX_WS() { return IsNewKey ? "K_MAX_WS" : "AWEEK_MAX_SCORE_KEY"; }
  static std::string_view K_MSALE_ID() { return IsNewKey ? "K_MSALE_ID" : "MARKET_SALE_ID"; }
  // The _NEW at the end belongs to the long text, as it does in K_MUL_W. Dropping it names another
  // entry.
  static std::string_view K_MUL_E() {
    return IsNewKey ? "K_MUL_E" : "LAST_ENTRY_EQUIPMENTUI_ALLEQUIPMULTIPLIER_NEW";
  }
  static std::string_view K_MUL_W() {
    return IsNewKey ? "K_MUL_W" : "LAST_ENTRY_WEAPONUI_ALLWEAPONMULTIPLIER_NEW";
  }
  static std::string_view K_M_ID() { return IsNewKey ? "K_M_ID" : "ZORV_MESSAGE_IS_DOWNLOAD"; }
  static std::string_view K_M_IP() {
    return IsNewKey ? "K_M_IP" : "ZORV_REWARD_MESSAGE_IS_POSTPROMPT";
  }
  static std::string_view K_M_SAVE() { return IsNewKey ? "K_M_SAVE" : "ZORV_MESSAGE_SAVE_KEY"; }
  // Belongs with K_TADS by its long text: ads_freecoin_num here, ads_freecoin_time_point there.
  // Both are in lower case, unlike most long texts.
  static std::string_view K_NADS() { return IsNewKey ? "K_NADS" : "ads_freecoin_num"; }
  static std::string_view K_NOTICE_IR() {
    return IsNewKey ? "K_NOTICE_IR" : "NOTIFICATION_MAIL_IS_READ_KEY";
  }
  static std::string_view K_NUP() { return IsNewKey ? "K_NUP" : "NOT_UPDATEWUJIN_SCROE_KEY"; }
  static std::string_view K_NW_EVT() {
    return IsNewKey ? "K_NW_EVT" : "ZORV_EVENT_WATCHAD_TIMES_KEY";
  }
  // K_N_IC and K_N_IC_O are separate entries whose long texts differ only by _NEW. The plain short
  // name goes with the _NEW text and the _O name with the one lacking it.
  static std::string_view K_N_IC() { return IsNewKey ? "K_N_IC" : "ZORV_NICK_NAME_CHANGE_KEY_NEW"; }
  static std::string_view K_N_IC_O() { return IsNewKey ? "K_N_IC_O" : "ZORV_NICK_NAME_CHANGE_KEY"; }
  static std::string_view K_N_MAXT() { return IsNewKey ? "K_N_MAXT" : "Key_Level_Max_Normal"; }
  static std::string_view K_P_3TITLE() { return IsNewKey ? "K_P_3TITLE" : "Title_THREE_DAY_PUSH"; }
  static std::string_view K_P_NAC() { return IsNewKey ? "K_P_NAC" : "NOTI_AC_KEY"; }
  static std::string_view K_P_NSE() { return IsNewKey ? "K_P_NSE" : "NOTI_SE_KEY"; }
  static std::string_view K_RC_LIST() { return IsNewKey ? "K_RC_LIST" : "RECYCLE_LIST_KEY"; }
  static std::string_view K_RE_D() { return IsNewKey ? "K_RE_D" : "REFRESH_DIAMOND_GIFT_SALE"; }
  static std::string_view K_RE_EVT() { return IsNewKey ? "K_RE_EVT" : "RESET_KEYEVENT"; }
  // Four entries follow from two marks. The L in LID stands beside LAST_ in the long text, and a
  // closing _O goes with the long text that lacks _NEW. So K_SALE_LID_O pairs with
  // SALE_LAST_PUSH_MARKETSALE_ID_KEY, and mixing up a mark selects another entry.
  static std::string_view K_SALE_ID() {
    return IsNewKey ? "K_SALE_ID" : "SALE_PUSH_MARKETSALE_ID_KEY_NEW";
  }
  static std::string_view K_SALE_ID_O() {
    return IsNewKey ? "K_SALE_ID_O" : "SALE_PUSH_MARKETSALE_ID_KEY";
  }
  static std::string_view K_SALE_LID() {
    return IsNewKey ? "K_SALE_LID" : "SALE_LAST_PUSH_MARKETSALE_ID_KEY_NEW";
  }
  static std::string_view K_SALE_LID_O() {
    return IsNewKey ? "K_SALE_LID_O" : "SALE_LAST_PUSH_MARKETSALE_ID_KEY";
  }
  // Shares the long beginning SIGN_IN_SEVEN_DAYS_MODE_ with K_S_CU_D7 and K_S_PRIZE, though the
  // short names lie apart. Whoever changes one of the three should look at the others.
  static std::string_view K_SIGN_D7() {
    return IsNewKey ? "K_SIGN_D7" : "SIGN_IN_SEVEN_DAYS_MODE_COMPLETE_TOTAL_DAYS_KEY";
  }
  static std::string_view K_SIGN_M() { return IsNewKey ? "K_SIGN_M" : "SIGN_IN_MONTH_KEY"; }
  static std::string_view K_STAYHOME() { return IsNewKey ? "K_STAYHOME" : "StayInHomePageTime"; }
  static std::string_view K_SUIT_IC_() {
    return IsNewKey ? "K_SUIT_IC_" : "HAVE_NEW_CPMPLETE_SUIT_KEY";
  }
  static std::string_view K_S_CU_D7() {
    return IsNewKey ? "K_S_CU_D7" : "SIGN_IN_SEVEN_DAYS_MODE_CURRENT_DAY_IS_COMPLETE_KEY";
  }
  // One underscore separates this complete key from the field K_S_IC_. Appending an empty id to
  // that field still gives K_S_IC_, so it does not fall on this entry.
  static std::string_view K_S_IC() { return IsNewKey ? "K_S_IC" : "SIGN_IN_IS_COMPLETE_KEY"; }
  static std::string_view K_S_MTH_R() {
    return IsNewKey ? "K_S_MTH_R" : "SIGN_IN_MONTH_RECORD_KEY";
  }
  static std::string_view K_S_PRIZE() {
    return IsNewKey ? "K_S_PRIZE" : "SIGN_IN_SEVEN_DAYS_MODE_PRIZE_GROUP_KEY";
  }
  static std::string_view K_S_TOT_D() { return IsNewKey ? "K_S_TOT_D" : "SIGN_IN_TOTAL_DAY_KEY"; }
  static std::string_view K_TADS() { return IsNewKey ? "K_TADS" : "ads_freecoin_time_point"; }
  static std::string_view K_TIPS_NUM() {
    return IsNewKey ? "K_TIPS_NUM" : "LOGDING_TIPS_NUMBER_KEY";
  }
  static std::string_view K_TM_() { return IsNewKey ? "K_TM_" : "TOTALAMOUNTKEY_"; }
  static std::string_view K_TOT_C() { return IsNewKey ? "K_TOT_C" : "TOTAL_COMBO_KEY"; }
  static std::string_view K_TOT_COIN() { return IsNewKey ? "K_TOT_COIN" : "TOTAL_COIN_KEY"; }
  static std::string_view K_TOT_DIA() { return IsNewKey ? "K_TOT_DIA" : "TOTAL_DIAMOND_KEY"; }
  static std::string_view K_TOT_HH() { return IsNewKey ? "K_TOT_HH" : "TOTAL_HUANHUACARD_KEY"; }
  static std::string_view K_TOT_HM() {
    return IsNewKey ? "K_TOT_HM" : "TOTAL_KILL_HUGEMONSTER_KEY";
  }
  // TOTAL_TOOL_KEY is a common beginning of this long text and those of K_TOT_T_L and K_TTOT_ATK,
  // with the rest joined on without a separator. The texts are complete as they stand.
  static std::string_view K_TOT_MUL() {
    return IsNewKey ? "K_TOT_MUL" : "TOTAL_TOOL_KEYSCORE_MULTIPLIER_UP";
  }
  static std::string_view K_TOT_M_CURRENCY() {
    return IsNewKey ? "K_TOT_M_CURRENCY" : "TOTAL_MISTERY_SHOP_CURRENCY_KEY";
  }
  static std::string_view K_TOT_P() { return IsNewKey ? "K_TOT_P" : "TOTAL_PERFECT_KEY"; }
  static std::string_view K_TOT_RMB() {
    return IsNewKey ? "K_TOT_RMB" : "ZORV_TOTAL_USE_MONEY_KEY";
  }
  static std::string_view K_TOT_S() { return IsNewKey ? "K_TOT_S" : "TOTAL_SCORE_KEY"; }
  static std::string_view K_TOT_STR() { return IsNewKey ? "K_TOT_STR" : "TOTAL_STRENGTH_KEY"; }
  static std::string_view K_TOT_T_L() {
    return IsNewKey ? "K_TOT_T_L" : "TOTAL_TOOL_KEYLIFE_ADDITION";
  }
  static std::string_view K_TOT_YR_C() { return IsNewKey ? "K_TOT_YR_C" : "TOTAL_YURENCOIN_KEY"; }
  static std::string_view K_TTOT_ATK() {
    return IsNewKey ? "K_TTOT_ATK" : "TOTAL_TOOL_KEYATTACK_ACCURATE";
  }
  static std::string_view K_T_BDD() { return IsNewKey ? "K_T_BDD" : "BUY_DIAMONDDAILY_DAY_KEY"; }
  // The 0 is a fixed part of the long text, not a place for an id. The short text carries no
  // number.
  static std::string_view K_T_CD_C() { return IsNewKey ? "K_T_CD_C" : "CD_CHEST_0_KEY"; }
  // COUNTLASTTIME_, LASTTIME_ and DAILYOFFSETLASTTIME_ end alike but begin differently. Id 5 gives
  // three distinct keys, but a search for LASTTIME_ anywhere in a key would match all of them.
  static std::string_view K_T_CLAST_() { return IsNewKey ? "K_T_CLAST_" : "COUNTLASTTIME_"; }
  static std::string_view K_T_DLAST_() { return IsNewKey ? "K_T_DLAST_" : "LASTTIME_"; }
  static std::string_view K_T_DOSLAST_() {
    return IsNewKey ? "K_T_DOSLAST_" : "DAILYOFFSETLASTTIME_";
  }
  static std::string_view K_T_GET_LC() {
    return IsNewKey ? "K_T_GET_LC" : "GET_LASTFREECHEST_TIME_KEY";
  }
  static std::string_view K_T_LEAVE() { return IsNewKey ? "K_T_LEAVE" : "LEAVE_TIME_KEY"; }
  // The long texts of this key and of K_T_WR_R split their words differently: RANKREFRESHTIME is
  // one word here and RANK_REFRESH_TIME has underscores there.
  static std::string_view K_T_NRANK_R() { return IsNewKey ? "K_T_NRANK_R" : "KEY_RANKREFRESHTIME"; }
  static std::string_view K_T_SALE_R() {
    return IsNewKey ? "K_T_SALE_R" : "SALE_REFRESH_TIME_POINT_KEY";
  }
  static std::string_view K_T_SHAR() {
    return IsNewKey ? "K_T_SHAR" : "ZORV_SHARE_GET_GIFT_DATETIME_KEY";
  }
  static std::string_view K_T_SU() { return IsNewKey ? "K_T_SU" : "SignUp_Time"; }
  static std::string_view K_T_WR_R() {
    return IsNewKey ? "K_T_WR_R" : "KEY_WUJIN_RANK_REFRESH_TIME";
  }
  static std::string_view K_T_YR_C() {
    return IsNewKey ? "K_T_YR_C" : "GET_YUREN_FREECHEST_TIME_KEY";
  }
  // Starts with USER_ICON_IS in the long form, as KI_IN_ does, and parts from it at the next
  // letter. It is a complete key outside that family.
  static std::string_view K_UICON_IC() {
    return IsNewKey ? "K_UICON_IC" : "USER_ICON_ISENTRYCHANGERUSERICON_KEY";
  }
  static std::string_view K_UID() { return IsNewKey ? "K_UID" : "ZORV_USER_ID_KEY"; }
  static std::string_view K_UINFO() { return IsNewKey ? "K_UINFO" : "ZORV_USER_INFO_KEY"; }
  static std::string_view K_USER_DATA() {
    return IsNewKey ? "K_USER_DATA" : "ZORV_USER_DATA_ID_KEY";
  }
  static std::string_view K_VS_C() { return IsNewKey ? "K_VS_C" : "SALE_COIN_SHOW_INHOME"; }
  static std::string_view K_VS_WSD() {
    return IsNewKey ? "K_VS_WSD" : "DORUDIDI_SALE_ISSHOW_TODAY";
  }
  static std::string_view K_WAD_ITEM() { return IsNewKey ? "K_WAD_ITEM" : "WATCH_AD_ITEM"; }
  static std::string_view K_WJ_NEED_UP() {
    return IsNewKey ? "K_WJ_NEED_UP" : "Key_WUJIN_NEED_UPSCORE";
  }
  // The letters DEFAULR are what this key consists of in an old save. Correcting them would cut
  // the function off from that entry while the short form went on working.
  static std::string_view K_W_DEF_ID() { return IsNewKey ? "K_W_DEF_ID" : "WEAPON_DEFAULR_ID_KEY"; }
  static std::string_view K_W_FIRST_GW() {
    return IsNewKey ? "K_W_FIRST_GW" : "KEY_FIRST_GREENWEAPON";
  }
  static std::string_view K_YR_CHEST_NUM() {
    return IsNewKey ? "K_YR_CHEST_NUM" : "key_Can_Get_YuRenChest_num";
  }
  static std::string_view K_YR_CJT() { return IsNewKey ? "K_YR_CJT" : "YUREN_CHOUJIANG_COUNT_KEY"; }
  static std::string_view K_YR_LX() {
    return IsNewKey ? "K_YR_LX" : "YUREN_CHOUJIANG_LIANXUZENGJIA_KEY";
  }

  // Key fields: the same text whatever IsNewKey says.
  static constexpr std::string_view KE_IST_ = "KE_IST_";
  // Being static constexpr, the fields are implicitly inline and usable in constant expressions,
  // which the functions are not, since they read a variable. Giving a field a long form later
  // would hide entries that saves in the old form already hold under this text.
  static constexpr std::string_view KH_IST_ = "KH_IST_";
  static constexpr std::string_view KM_IG_N_ = "KM_IG_N_";
  static constexpr std::string_view KM_IR_N_ = "KM_IR_N_";
  static constexpr std::string_view KW_IST_ = "KW_IST_";
  static constexpr std::string_view K_AC_IA = "K_AC_IA";
  static constexpr std::string_view K_AC_IRN = "K_AC_IRN";
  static constexpr std::string_view K_BBS_DHL = "K_BBS_DHL";
  static constexpr std::string_view K_BMC_D = "K_BMC_D";
  static constexpr std::string_view K_BP_C = "K_BP_C";
  static constexpr std::string_view K_BP_FE = "K_BP_FE";
  static constexpr std::string_view K_BP_GPR = "K_BP_GPR";
  static constexpr std::string_view K_BP_GR = "K_BP_GR";
  static constexpr std::string_view K_BP_MD = "K_BP_MD";
  static constexpr std::string_view K_BP_MJ = "K_BP_MJ";
  static constexpr std::string_view K_BP_MW = "K_BP_MW";
  static constexpr std::string_view K_BP_PE = "K_BP_PE";
  static constexpr std::string_view K_BP_PL = "K_BP_PL";
  static constexpr std::string_view K_BP_S = "K_BP_S";
  static constexpr std::string_view K_BP_SP = "K_BP_SP";
  // A closing underscore in a field marks a text made to be continued, as in K_CK_E_ or K_GC_GR_.
  // Without a suffix it would name one entry shared by the whole family.
  static constexpr std::string_view K_BS_ET_ = "K_BS_ET_";
  static constexpr std::string_view K_CK_E_ = "K_CK_E_";
  static constexpr std::string_view K_CK_M = "K_CK_M";
  static constexpr std::string_view K_CLT_JD = "K_CLT_JD";
  static constexpr std::string_view K_CLT_LV = "K_CLT_LV";
  static constexpr std::string_view K_CM_CLN = "K_CM_CLN";
  static constexpr std::string_view K_CQW_JD = "K_CQW_JD";
  static constexpr std::string_view K_CQW_LV = "K_CQW_LV";
  static constexpr std::string_view K_C_FG_SG = "K_C_FG_SG";
  static constexpr std::string_view K_C_WB = "K_C_WB";
  static constexpr std::string_view K_DD_NUM = "K_DD_NUM";
  static constexpr std::string_view K_DM_CG = "K_DM_CG";
  static constexpr std::string_view K_DM_JD = "K_DM_JD";
  static constexpr std::string_view K_D_JT = "K_D_JT";
  static constexpr std::string_view K_ENND_S = "K_ENND_S";
  static constexpr std::string_view K_ENT_SAW = "K_ENT_SAW";
  static constexpr std::string_view K_ET_YRS = "K_ET_YRS";
  static constexpr std::string_view K_E_BP_T = "K_E_BP_T";
  static constexpr std::string_view K_FCTC_C = "K_FCTC_C";
  static constexpr std::string_view K_FE_S = "K_FE_S";
  // K_FLU_UPWS is the beginning of K_FLU_UPWSG. Both are complete keys, so compare them in full
  // and append nothing to the first.
  static constexpr std::string_view K_FLU_UPWS = "K_FLU_UPWS";
  static constexpr std::string_view K_FLU_UPWSG = "K_FLU_UPWSG";
  static constexpr std::string_view K_FS_HS_ = "K_FS_HS_";
  static constexpr std::string_view K_FS_S = "K_FS_S";
  static constexpr std::string_view K_FU_HS_ = "K_FU_HS_";
  static constexpr std::string_view K_FU_S = "K_FU_S";
  static constexpr std::string_view K_F_CTPLAYD = "K_F_CTPLAYD";
  static constexpr std::string_view K_F_CTPLAYG = "K_F_CTPLAYG";
  static constexpr std::string_view K_F_C_CG = "K_F_C_CG";
  static constexpr std::string_view K_F_C_DT = "K_F_C_DT";
  static constexpr std::string_view K_F_E_DT = "K_F_E_DT";
  static constexpr std::string_view K_F_E_GC = "K_F_E_GC";
  static constexpr std::string_view K_F_E_NS = "K_F_E_NS";
  static constexpr std::string_view K_F_GET_SB = "K_F_GET_SB";
  static constexpr std::string_view K_F_SG = "K_F_SG";
  static constexpr std::string_view K_F_S_GCL = "K_F_S_GCL";
  static constexpr std::string_view K_F_S_NS = "K_F_S_NS";
  // The small letters are part of the text; K_F_SEEH would be another key.
  static constexpr std::string_view K_F_SeeH = "K_F_SeeH";
  static constexpr std::string_view K_F_U_DT = "K_F_U_DT";
  static constexpr std::string_view K_F_U_GC = "K_F_U_GC";
  // The K_GC_ and K_LM_ groups use the same endings, but K_GC_GR_, K_GC_IC_ and K_GC_ST_ end in an
  // underscore while K_LM_GR, K_LM_IC and K_LM_ST do not. Code copied from one group to the other
  // must account for that.
  static constexpr std::string_view K_GC_GR_ = "K_GC_GR_";
  static constexpr std::string_view K_GC_HT = "K_GC_HT";
  static constexpr std::string_view K_GC_IC_ = "K_GC_IC_";
  static constexpr std::string_view K_GC_LMD = "K_GC_LMD";
  static constexpr std::string_view K_GC_ST_ = "K_GC_ST_";
  static constexpr std::string_view K_GC_UL = "K_GC_UL";
  static constexpr std::string_view K_GC_VA = "K_GC_VA";
  static constexpr std::string_view K_GEM_SALE = "K_GEM_SALE";
  static constexpr std::string_view K_GF_HC = "K_GF_HC";
  static constexpr std::string_view K_GM_L_AOE = "K_GM_L_AOE";
  static constexpr std::string_view K_GM_L_MM = "K_GM_L_MM";
  static constexpr std::string_view K_GPT_PS = "K_GPT_PS";
  static constexpr std::string_view K_GPT_PT = "K_GPT_PT";
  static constexpr std::string_view K_G_DPGT_D = "K_G_DPGT_D";
  static constexpr std::string_view K_G_DQWT_D = "K_G_DQWT_D";
  static constexpr std::string_view K_G_IC = "K_G_IC";
  static constexpr std::string_view K_HH_AD_T = "K_HH_AD_T";
  static constexpr std::string_view K_H_B_MU = "K_H_B_MU";
  static constexpr std::string_view K_H_L_LG_BD = "K_H_L_LG_BD";
  static constexpr std::string_view K_IG_T_LTR = "K_IG_T_LTR";
  static constexpr std::string_view K_ISB_SE = "K_ISB_SE";
  static constexpr std::string_view K_ISB_SW = "K_ISB_SW";
  static constexpr std::string_view K_ISF_EC = "K_ISF_EC";
  static constexpr std::string_view K_IS_F_U = "K_IS_F_U";
  static constexpr std::string_view K_IS_F_U_N = "K_IS_F_U_N";
  // K_IS_LTSH_ and K_IS_LTS_ part at the H, where the second has its underscore. Ids appended to
  // either cannot reach the other family.
  static constexpr std::string_view K_IS_LTSH_ = "K_IS_LTSH_";
  static constexpr std::string_view K_IS_LTS_ = "K_IS_LTS_";
  static constexpr std::string_view K_IS_NS = "K_IS_NS";
  static constexpr std::string_view K_IS_SL_ = "K_IS_SL_";
  static constexpr std::string_view K_J_EVT_T = "K_J_EVT_T";
  static constexpr std::string_view K_J_NE_D = "K_J_NE_D";
  static constexpr std::string_view K_LF_CAN = "K_LF_CAN";
  static constexpr std::string_view K_LF_N_TS = "K_LF_N_TS";
  static constexpr std::string_view K_LI_TOT_D = "K_LI_TOT_D";
  static constexpr std::string_view K_LJAD_T = "K_LJAD_T";
  static constexpr std::string_view K_LMW_GL = "K_LMW_GL";
  static constexpr std::string_view K_LMW_GT = "K_LMW_GT";
  static constexpr std::string_view K_LM_GR = "K_LM_GR";
  static constexpr std::string_view K_LM_HT = "K_LM_HT";
  static constexpr std::string_view K_LM_IC = "K_LM_IC";
  static constexpr std::string_view K_LM_ST = "K_LM_ST";
  static constexpr std::string_view K_LM_UL = "K_LM_UL";
  static constexpr std::string_view K_L_LG_TOT_D = "K_L_LG_TOT_D";
  static constexpr std::string_view K_MC = "K_MC";
  static constexpr std::string_view K_MCP_DT = "K_MCP_DT";
  static constexpr std::string_view K_MCP_S = "K_MCP_S";
  static constexpr std::string_view K_MP = "K_MP";
  static constexpr std::string_view K_NC_C = "K_NC_C";
  static constexpr std::string_view K_NC_FD = "K_NC_FD";
  static constexpr std::string_view K_NC_SC = "K_NC_SC";
  static constexpr std::string_view K_NGY_WAD = "K_NGY_WAD";
  // Four similar names stand together: K_NHY_C, K_NJY_C, K_NLHY_C and K_NLY_C. They have the same
  // type, so the compiler will not notice a mix-up.
  static constexpr std::string_view K_NHY_C = "K_NHY_C";
  static constexpr std::string_view K_NJY_C = "K_NJY_C";
  static constexpr std::string_view K_NLHY_C = "K_NLHY_C";
  static constexpr std::string_view K_NLY_C = "K_NLY_C";
  static constexpr std::string_view K_NT_DD = "K_NT_DD";
  static constexpr std::string_view K_NT_LIO = "K_NT_LIO";
  static constexpr std::string_view K_NT_S = "K_NT_S";
  static constexpr std::string_view K_NT_ST = "K_NT_ST";
  static constexpr std::string_view K_N_C_CG = "K_N_C_CG";
  static constexpr std::string_view K_N_C_W = "K_N_C_W";
  static constexpr std::string_view K_OE_M = "K_OE_M";
  static constexpr std::string_view K_OM_M = "K_OM_M";
  static constexpr std::string_view K_PIKA_MGT = "K_PIKA_MGT";
  static constexpr std::string_view K_PT_TRAVEL_ = "K_PT_TRAVEL_";
  static constexpr std::string_view K_P_CM = "K_P_CM";
  static constexpr std::string_view K_P_DL = "K_P_DL";
  static constexpr std::string_view K_P_IP = "K_P_IP";
  static constexpr std::string_view K_P_NSV = "K_P_NSV";
  static constexpr std::string_view K_P_SEX = "K_P_SEX";
  static constexpr std::string_view K_P_ST = "K_P_ST";
  static constexpr std::string_view K_P_TED_ALL = "K_P_TED_ALL";
  static constexpr std::string_view K_RDHL_UD_C = "K_RDHL_UD_C";
  static constexpr std::string_view K_R_N_SB = "K_R_N_SB";
  static constexpr std::string_view K_S_CC = "K_S_CC";
  static constexpr std::string_view K_S_C_CG = "K_S_C_CG";
  static constexpr std::string_view K_S_C_GANDN = "K_S_C_GANDN";
  static constexpr std::string_view K_S_ET = "K_S_ET";
  static constexpr std::string_view K_S_FB = "K_S_FB";
  static constexpr std::string_view K_S_FC = "K_S_FC";
  static constexpr std::string_view K_S_FE = "K_S_FE";
  static constexpr std::string_view K_S_FT = "K_S_FT";
  static constexpr std::string_view K_S_HM = "K_S_HM";
  static constexpr std::string_view K_S_IC_ = "K_S_IC_";
  static constexpr std::string_view K_S_IS = "K_S_IS";
  static constexpr std::string_view K_S_LM = "K_S_LM";
  static constexpr std::string_view K_S_LSID = "K_S_LSID";
  static constexpr std::string_view K_S_L_TOT_D = "K_S_L_TOT_D";
  static constexpr std::string_view K_S_SG = "K_S_SG";
  static constexpr std::string_view K_S_ST = "K_S_ST";
  static constexpr std::string_view K_S_TLSID = "K_S_TLSID";
  static constexpr std::string_view K_S_TOT_D_N = "K_S_TOT_D_N";
  static constexpr std::string_view K_S_YM = "K_S_YM";
  // A complete key, although K_TC_P_ starts with it. Appending "_P_1" here would give the same
  // text as K_TC_P_ with "1".
  static constexpr std::string_view K_TC = "K_TC";
  static constexpr std::string_view K_TC_P_ = "K_TC_P_";
  static constexpr std::string_view K_TD_W_AD_ = "K_TD_W_AD_";
  static constexpr std::string_view K_TEDC_ = "K_TEDC_";
  static constexpr std::string_view K_TING_ID = "K_TING_ID";
  static constexpr std::string_view K_TOT_RI = "K_TOT_RI";
  static constexpr std::string_view K_TOT_W_AD = "K_TOT_W_AD";
  static constexpr std::string_view K_T_DIE_HM = "K_T_DIE_HM";
  static constexpr std::string_view K_T_EVT_A_ = "K_T_EVT_A_";
  static constexpr std::string_view K_T_GETDR = "K_T_GETDR";
  static constexpr std::string_view K_T_GET_DD = "K_T_GET_DD";
  static constexpr std::string_view K_T_G_NJC = "K_T_G_NJC";
  static constexpr std::string_view K_T_LOVE_C = "K_T_LOVE_C";
  static constexpr std::string_view K_T_SI_DATA = "K_T_SI_DATA";
  static constexpr std::string_view K_T_TRY_C_ = "K_T_TRY_C_";
  static constexpr std::string_view K_T_YR_ADC = "K_T_YR_ADC";
  static constexpr std::string_view K_UB_YKT = "K_UB_YKT";
  static constexpr std::string_view K_UH_CC = "K_UH_CC";
  static constexpr std::string_view K_UH_YK = "K_UH_YK";
  static constexpr std::string_view K_ULTX_S = "K_ULTX_S";
  static constexpr std::string_view K_USTC_OD = "K_USTC_OD";
  static constexpr std::string_view K_U_BB_BST = "K_U_BB_BST";
  static constexpr std::string_view K_U_BB_EDHL = "K_U_BB_EDHL";
  static constexpr std::string_view K_U_BB_HC = "K_U_BB_HC";
  static constexpr std::string_view K_U_BB_IC = "K_U_BB_IC";
  static constexpr std::string_view K_U_BB_RDHL = "K_U_BB_RDHL";
  static constexpr std::string_view K_U_DM_CC = "K_U_DM_CC";
  static constexpr std::string_view K_U_GC_HC = "K_U_GC_HC";
  static constexpr std::string_view K_U_IO_SUB = "K_U_IO_SUB";
  static constexpr std::string_view K_U_PT = "K_U_PT";
  static constexpr std::string_view K_U_T_CC = "K_U_T_CC";
  static constexpr std::string_view K_U_T_CG = "K_U_T_CG";
  static constexpr std::string_view K_U_T_GC = "K_U_T_GC";
  static constexpr std::string_view K_U_T_GG = "K_U_T_GG";
  static constexpr std::string_view K_U_T_OB = "K_U_T_OB";
  static constexpr std::string_view K_U_T_P = "K_U_T_P";
  static constexpr std::string_view K_WAD_BB_DT = "K_WAD_BB_DT";
  static constexpr std::string_view K_WAD_GC_DT = "K_WAD_GC_DT";
  static constexpr std::string_view K_WAD_TT = "K_WAD_TT";
  static constexpr std::string_view K_WSD_MGT = "K_WSD_MGT";
  static constexpr std::string_view K_W_HT_G_ = "K_W_HT_G_";
  // These four are named otherwise than their text; K_S_OC and K_S_GC share one.
  static constexpr std::string_view K_IG_T_QWR = "K_IG_T_LQWR";
  // An entry written through K_S_OC is read back through K_S_GC and the other way round, since the
  // store sees one text. Separating them would change which entry one of the two names finds.
  static constexpr std::string_view K_S_OC = "K_S_LC";
  static constexpr std::string_view K_S_GC = "K_S_LC";
  // The text ends in an underscore although the name does not. An id is appended directly, so 5
  // gives K_NT_IC_5; adding a separator would give K_NT_IC__5.
  static constexpr std::string_view K_NT_IC = "K_NT_IC_";
  // Back to the usual rule: the text equals the field's name.
  static constexpr std::string_view K_GF_CC = "K_GF_CC";
};
