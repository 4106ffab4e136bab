// SDKTouTiaoTongJi: the event senders of the device's event log (one static operation per event,
// each a JSON parameter document of fixed keys handed to ByteAppLog::OnEventV3) and the A/B-test
// variants of this edition. A sender never fails its caller: a failing bridge is caught, counted
// (failedSends) and, with isDebug, logged.
//
// Documents: the event's keys in their fixed order, no spaces, numbers bare in decimal, texts in
// double quotes, escaped as JSON requires (ordinary texts keep their bytes). `lev` is the default
// character's level and `log_days` the total login days, the first two arguments of every sender
// (TouTiaoBuyItemInShop has no `log_days`; TouTiaoBattlePassLogger takes its action word first).
//
// Example:
//   SDKTouTiaoTongJi::TouTiaoADRequest(7, 3, "rewardad", 12);
//   // gt_ad_request {"lev":7,"log_days":3,"ad_type":"rewardad","code_id":12}
//   SDKTouTiaoTongJi::IniteABTest();   // when the home screen has started, a run starts, ...
#pragma once

#include <string>
#include <string_view>

class SDKTouTiaoTongJi {
 public:
  static inline bool isDebug = false;
  // failedSends: events lost to a failing bridge in this process.
  static inline int failedSends = 0;

  // ---- the senders ----
  static void TouTiaoADRequest(int level, int log_days, std::string_view ad_type, int code_id);
  static void TouTiaoADSend(int level, int log_days, std::string_view ad_type, int code_id, std::string_view ad_code);
  static void TouTiaoADButtonShow(int level, int log_days, std::string_view ad_type, std::string_view ad_position_type,
                                  std::string_view ad_position, int code_id);
  static void TouTiaoADButtonclick(int level, int log_days, std::string_view ad_type, std::string_view ad_position_type,
                                   std::string_view ad_position, int code_id);
  static void TouTiaoADShow(int level, int log_days, std::string_view ad_type, std::string_view ad_position_type,
                            std::string_view ad_position, int code_id, int rit_scene);
  static void TouTiaoADShowEnd(int level, int log_days, std::string_view ad_type, std::string_view ad_position_type,
                               std::string_view ad_position, std::string_view result, int code_id);
  static void TouTiaoLevelUP(int level, int log_days, int exp_count, std::string_view exp_getway, int aflev);
  static void TouTiaoGuideStep(int level, int log_days, int guide_id, std::string_view guide_name, int guide_skip);
  static void TouTiaoStartPlay(int level, int log_days, std::string_view ectype_type, int ectype_id, int weapon_id,
                               int weapon_atk, int tra_count, int eve_count, int dark_level, int goldcity_lev);
  static void TouTiaoEndPlay(int level, int log_days, std::string_view ectype_type, int ectype_id,
                             std::string_view ectype_name, std::string_view result, int Travel, int score,
                             int weapon_id, int weapon_atk);
  static void TouTiaoRevive(int level, int log_days, std::string_view ectype_type, int ectype_id,
                            std::string_view ectype_name, std::string_view method);
  static void TouTiaoDie(int level, int log_days, std::string_view ectype_type, int ectype_id,
                         std::string_view ectype_name);
  static void TouTiaoGetCoin(int level, int log_days, std::string_view coin_type, std::string_view method, int coin_num,
                             int coin_left);
  static void TouTiaoCostCoin(int level, int log_days, std::string_view coin_type, std::string_view method,
                              int coin_num, int coin_left);
  static void TouTiaoGetItem(int level, int log_days, std::string_view item_type, std::string_view item_name,
                             std::string_view method, int item_num, int item_count);
  static void TouTiaoCostItem(int level, int log_days, std::string_view item_type, std::string_view item_name,
                              std::string_view method, int item_num, int item_left);
  static void TouTiaoBuyItemInShop(int level, std::string_view shop_type, std::string_view item_type,
                                   std::string_view item_name, int item_num, std::string_view coin_type, int coin_num);
  static void TouTiaoPurchase(int level, int log_days, std::string_view content_type, std::string_view content_name,
                              std::string_view content_id, int content_num, std::string_view payment_channel,
                              std::string_view currency, std::string_view is_success, int currency_amount);
  // InitInfo: the 26 values of "gt_init_info" after `lev` and `log_days`, in their order.
  struct InitInfo {
    std::string role_id;
    int highest_score = 0, score_mult = 0, atk_max = 0, travel = 0, coin_count = 0, gem_count = 0, pay_count = 0,
        wp_count = 0, wp_mult = 0, clo_count = 0, clo_mult = 0, icon_count = 0, skin_count = 0, hair_count = 0,
        dark_lev = 0, eve_count = 0, tra_count = 0, guide_total = 0, guide_leveltask = 0, guide_fever = 0,
        guide_buywp = 0, guide_aoe = 0, guide_freecoin = 0, guide_upgreadwp = 0, goldcity_lev = 0;
  };
  static void TouTiaoInitInfo(int level, int log_days, const InitInfo& info);
  static void TouTiaoGetWeapon(int level, int log_days, int weapon_id, int coin_count, std::string_view method);
  static void TouTiaoWeaponLevelUp(int level, int log_days, int weapon_id, int weapon_lev, int weapon_aflev);
  // TouTiaoGetHighestScor: `weapon_lev` is decimal digits, written bare.
  static void TouTiaoGetHighestScor(int level, int log_days, int highest_score, int max_lev,
                                    std::string_view weapon_lev, int af_highest_score);
  static void TouTiaoUnlockSystem(int level, int log_days, int max_lev, std::string_view system_name);
  static void TouTiaoComplete_FreeCoin_StartGame_Detail(int level, int log_days, int weapon_atk, int travel,
                                                        int guide_upweapon, int guide_fever);
  static void TouTiaoSuperBoxPush(int level, int log_days, std::string_view push_type, int s_box_count,
                                  int a_box_count, int b_box_count, int c_box_count, int total_push_times);
  static void TouTiaoSuperBoxOpenBox(int level, int log_days, std::string_view box_level, int open_count,
                                     int total_open_count);
  static void TouTiaoSuperBoxEnterSystem(int level, int log_days, int enter_times);
  // TouTiaoBattlePassLogger: "gt_battlepass_" + UserDo; the pass name is not sent.
  static void TouTiaoBattlePassLogger(std::string_view UserDo, int level, int log_days, std::string_view PassName,
                                      int pass_lv);

  // ---- without an event ----
  static void Log(std::string_view msg);
  // IniteABTest: the service locator's A/B switches take this edition's values.
  static void IniteABTest();
  static int TestGuideMode() { return 1; }
  static bool TestLateFever() { return false; }
  static std::string TestSuitSalePrice() { return "price_high"; }
  static std::string TestWeaponSalePrice() { return "fire_30"; }
  static std::string TestHaveGuideFeverLevel() { return "0"; }
  static bool TestUseNewTVRI() { return false; }
  static bool GetisTestFirstGoldCity() { return false; }
  static std::string TestLevelColor() { return "0"; }
  static void initialTouTiaoTongJi() {}
  static void TouTiaoTongJiRegister(std::string_view /*Type*/, bool /*isSucess*/) {}
  static void TouTiaoTongJiLogin(std::string_view /*Type*/, bool /*isSucess*/) {}
  static void TouTiaoTongJiAccessAccount(std::string_view /*Type*/, bool /*isSuces*/) {}
  static void OnEventAccessAccount(std::string_view /*accountType*/, bool /*isSuccess*/) {}
  static void TouTiaoTongJiUploadLV(int /*level*/) {}
  static void SetUserUniqueID(std::string_view /*id*/) {}
  static void ClearByteUserUniqueID() {}
  template <class... Values>
  static void TouTiaoTongJiUploadPurchase(const Values&... /*eightPurchaseValues*/) {}
  template <class Texts>
  static void TouTiaoTongJiEventLog(std::string_view /*eventName*/, const Texts& /*vals*/) {}
  void TestLogManager() {}

  // JsonText: `text` as a JSON string's content (quotes, backslashes and control characters
  // escaped; everything else byte for byte).
  static std::string JsonText(std::string_view text);
  // AppendJsonText: the same appended to `out`.
  static void AppendJsonText(std::string_view text, std::string& out);
};
