// FlurryStatisticsGame: the game's statistics facade (static members only): every statistics
// event is built here as a value list (an eight-value header, then the event's own values) and
// posted to the game's own statistics endpoint as one form ("cmd" "log", "name", "val" the values
// joined by ","); it also keeps the events' counters in the save store.
//
// Header: server time, the server's user id ("-1" for none), the unbiased local time, the
// event-log channel id, the channel id, the sign-up time (the server time while none is stored),
// the device id, the country; times as "yyyy-MM-dd HH:mm:ss".
//
// Values: texts as they are, integers in decimal, booleans "True"/"False", reals with at most 7
// significant digits ("1234.5", "0.35", "1.5E+07"). Every value keeps its place: an absent value
// is an empty field, and inside a value "%", "," and a line break are sent as "%25", "%2C", "%0A"
// ("%0D" for a carriage return), so no value splits into two; the server's journal decodes them.
// A value holding the account secret or the stored password leaves as "***" (one warning).
//
// An event reported inside a frame is only recorded there (its values copied into records made
// before any frame ran); masking, escaping, the form and the post follow between frames, in the
// order the events were built. Outside a frame an event is sent at once.
//
// Sending never blocks the game: at most kMaxInFlight posts are in flight, later ones wait in a
// queue of kMaxQueued (past that the oldest is dropped, counted and warned at most once a minute).
// A post the endpoint could not take now (no connection, a time-out, 429, 5xx) is kept at the head
// of the queue and sent again under the same request id, after a pause that doubles with each
// such answer in a row (0.2 s up to 5 s); one the endpoint refuses (another answer) is counted and
// warned of. The queue is the bound: a dead endpoint holds at most kMaxQueued + kMaxInFlight posts.
// Posts still kept when the game ends are said in one warning (Unsent), not kept in the save.
// Before the gateway knows the statistics address an event is built and dropped, never sent later.
//
// Example:
//   FlurryStatisticsGame::LogEvent("Home_Tap_to_Play_Times", {FlurryStatisticsGame::SumTime("K_F_TPLAY")});
//   FlurryStatisticsGame::ClickButtonDoCallBackOnlyClick("Share_Ins");   // "ClickButton_Share_Ins"
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <initializer_list>
#include <iterator>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class GameStatisticsService;
struct RoleDetailData;
class WeaponService;
class EquipmentService;
class ZorvServiceFactory;
class ZorvUserInfoService;
class ZorvToolService;
class LevelManager;
class ITaskService;
class ZorvCharacterService;
class GameLevelModeStatisticsService;
class BlindBoxService;
class SummerService;
class SDKFlurryAnalytics;
class SDKTalkingData;
namespace engine {
class DateTime;
}

// StatisticsValue: one value of an event, turned into its text when the event is built.
class StatisticsValue {
 public:
  StatisticsValue() = default;
  StatisticsValue(std::nullopt_t) {}
  StatisticsValue(const char* text) : value_(std::string(text)) {}
  StatisticsValue(std::string text) : value_(std::move(text)) {}
  StatisticsValue(std::string_view text) : value_(std::string(text)) {}
  StatisticsValue(bool flag) : value_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  StatisticsValue(T number) : value_(static_cast<long long>(number)) {}
  StatisticsValue(float number) : value_(static_cast<double>(number)) {}
  StatisticsValue(double number) : value_(number) {}

  bool absent() const { return std::holds_alternative<std::monostate>(value_); }
  // Text: the value's text ("" when absent), not yet escaped; AssignTo: the same into `out`,
  // reusing its buffer.
  std::string Text() const;
  void AssignTo(std::string& out) const;

 private:
  std::variant<std::monostate, std::string, long long, bool, double> value_;
};

// StatisticsValues: an event's values in order, held in place up to kInPlace of them (an event
// built on a frame allocates no list), on the heap past that.
class StatisticsValues {
 public:
  static constexpr std::size_t kInPlace = 40;
  using value_type = StatisticsValue;
  using iterator = StatisticsValue*;
  using const_iterator = const StatisticsValue*;

  StatisticsValues() = default;
  StatisticsValues(std::initializer_list<StatisticsValue> values) { insert(end(), values); }
  template <std::input_iterator It>
  StatisticsValues(It first, It last) {
    for (; first != last; ++first) emplace_back(*first);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  StatisticsValue* data() { return spilled_ ? more_.data() : inPlace_.data(); }
  const StatisticsValue* data() const { return spilled_ ? more_.data() : inPlace_.data(); }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  StatisticsValue& operator[](std::size_t i) { return data()[i]; }
  const StatisticsValue& operator[](std::size_t i) const { return data()[i]; }
  StatisticsValue& back() { return data()[size_ - 1]; }
  void reserve(std::size_t count) {
    if (count > kInPlace) Spill(count);
  }

  void push_back(StatisticsValue value) {
    if (!spilled_ && size_ == kInPlace) Spill(size_ + 1);
    if (spilled_) {
      more_.push_back(std::move(value));
    } else {
      inPlace_[size_] = std::move(value);
    }
    ++size_;
  }
  template <class... Args>
  StatisticsValue& emplace_back(Args&&... args) {
    push_back(StatisticsValue(std::forward<Args>(args)...));
    return back();
  }
  // insert: `values` before `at`, in their order.
  iterator insert(const_iterator at, std::initializer_list<StatisticsValue> values) {
    const std::size_t place = static_cast<std::size_t>(at - begin());
    for (const StatisticsValue& value : values) push_back(value);
    std::rotate(begin() + place, begin() + (size_ - values.size()), end());
    return begin() + place;
  }

 private:
  void Spill(std::size_t count) {
    if (spilled_) return;
    more_.reserve(count);
    for (std::size_t i = 0; i < size_; ++i) more_.push_back(std::move(inPlace_[i]));
    spilled_ = true;
  }

  std::array<StatisticsValue, kInPlace> inPlace_{};
  std::vector<StatisticsValue> more_;
  std::size_t size_ = 0;
  bool spilled_ = false;
};

class FlurryStatisticsGame {
 public:
  using Values = StatisticsValues;
  static constexpr std::size_t kMaxInFlight = 4;
  static constexpr std::size_t kMaxQueued = 512;

  // ---- static state ----
  static constexpr std::string_view fmt_yyyy_MM_dd_HH_mm_ss = "yyyy-MM-dd HH:mm:ss";
  // list: the event last built, sent or not.
  static inline std::vector<std::string> list;
  static inline bool isFeverLevel = false;
  static inline bool isSecondTimePlayGame = false;
  static inline bool isCompeleteFreeCoinGetWushi = false;
  static inline std::optional<std::string> _ad_position_type;
  static inline std::optional<std::string> _ad_position;
  static inline std::string _battlePassSeason;

  // Storage keys of the first-time and total events.
  static constexpr std::string_view FIRST_ENTRY_HUSHI = "K_F_E_NS";
  static constexpr std::string_view FIRST_SHOW_HUSHI = "K_F_S_NS";
  static constexpr std::string_view FIRST_ENTRY_YUREN = "K_ET_YRS";
  static constexpr std::string_view FirstSeeHome = "K_F_SeeH";
  static constexpr std::string_view FIRST_ENTER_DAILYTASK = "K_F_E_DT";
  static constexpr std::string_view FIRST_COMPLETE_DAILYTASK = "K_F_C_DT";
  static constexpr std::string_view FIRST_UNLOCK_DAILYTASK = "K_F_U_DT";
  static constexpr std::string_view FIRST_ENTER_GOLDCITY = "K_F_E_GC";
  static constexpr std::string_view FIRST_STAR_GOLDCITYLEVEL = "K_F_S_GCL";
  static constexpr std::string_view FIRST_UNLOCK_GOLDCITY = "K_F_U_GC";
  static constexpr std::string_view ENTER_BOXPAGE_TIMES = "K_E_BP_T";
  static constexpr std::string_view RECORD_UNLOCK_SUPERBOX = "K_R_N_SB";
  static constexpr std::string_view USER_TOTAL_PUSH = "K_U_T_P";
  static constexpr std::string_view USER_TOTAL_OPENBOX = "K_U_T_OB";
  static constexpr std::string_view FIRST_CLICK_SUMMER = "K_FS_S";
  static constexpr std::string_view FIRST_UNLOCK_SUMMER = "K_FU_S";
  static constexpr std::string_view FIRST_ENTER_SUMMER = "K_FE_S";
  // The holiday shop's once-only keys are completed with the holiday type ("K_FS_HS_Halloween").
  static constexpr std::string_view FIRST_CLICK_HOLIDAYSHOP = "K_FS_HS_";
  static constexpr std::string_view FIRST_UNLOCK_HOLIDAYSHOP = "K_FU_HS_";
  static constexpr std::string_view FIRST_ENTER_HOLIDAYSHOP = "K_S_FE";

  // ---- properties and service shortcuts (read anew on every use) ----
  static std::string_view SIGNUP_TIME();
  static std::string signuptime();
  static std::string_view Flurry_Icon();
  static ZorvServiceFactory* m_zorvService();
  static RoleDetailData* m_roleDate();
  static ZorvCharacterService* m_character();
  static WeaponService* m_mgrWeapon();
  static EquipmentService* m_mgrEquip();
  static ZorvUserInfoService* m_mgrUserInfo();
  static ITaskService* m_mgrTask();
  static GameStatisticsService* m_GameStatistics();
  static SDKFlurryAnalytics* m_sdkFlurry();
  static SDKTalkingData* m_sdkTalkingData();
  static engine::DateTime m_locDateTime();
  static engine::DateTime m_svDateTime();
  static int GetNurseChestCount();
  static ZorvToolService* m_ToolServive();
  static LevelManager* m_levelManager();
  static GameLevelModeStatisticsService* m_GameLevelModeStatisticsService();
  static BlindBoxService* m_blindBoxService();
  static SummerService* m_SummerService();

  // ---- events ----
  // LogEvent: builds the event and posts it; LogEventNoLogSelf builds it into `list` only.
  static void LogEvent(std::string_view eventName, const Values& vals);
  static void LogEventNoLogSelf(std::string_view eventName, const Values& vals);
  static void _LogEvent(std::string_view eventName, bool isLogSelf, const Values& vals);
  static void _LogEventBase(std::string_view eventName, const Values& vals);
  static void _LogSelf(std::string_view eventName, const std::vector<std::string>& values);
  // ReList: `list` emptied first when `isFirst`, then the texts of `vals` appended.
  static void ReList(bool isFirst, const Values* vals);
  static void PrintList(const std::vector<std::string>& values);

  // ---- counters in the save store ----
  // GetSumTime: the count under `key`, 0 when none is stored (no key is made).
  static int GetSumTime(std::string_view key);
  // SumTime: one more under `key`, not flushed; the new count.
  static int SumTime(std::string_view key);
  // Sum: `sum` more under `key`, flushed; the new count.
  static int Sum(std::string_view key, int sum);
  // ClearSumTime: 0 under an existing key, not flushed; a missing key stays missing.
  static void ClearSumTime(std::string_view key);

  // ---- shared builders ----
  // ClickButtonDoCallBack: "ClickButton_" + key with the count, success as 1/0, login days, role
  // level, best travel and the best owned weapon level.
  static void ClickButtonDoCallBack(std::string_view key, int time, bool _issuccess);
  static void ClickButtonDoCallBackOnlyClick(std::string_view key) { ClickButtonDoCallBack(key, 1, false); }
  static void ClickButtonDoCallBackOnlySuccess(std::string_view key, bool _issuccess) {
    ClickButtonDoCallBack(key, 0, _issuccess);
  }
  // LogForGameLevelDetail: the id, success as "True"/"False", login days, role level, the best
  // owned weapon level and the coin balance.
  static void LogForGameLevelDetail(std::string_view LogEventName, int ID, bool _issuccess);
  static void SetTalkingDataAccount() {}

  // ==== the catalogue (analytics/events/, one file per family) ====
  // Every statistics event of the game is one operation below: its exact name, its values in
  // order, its gates and its side calls to the device's event log (SDKTouTiaoTongJi).

  // ---- shared values and event-log forwarding ----
  static bool isLateFever();
  static int FeverMode();
  static std::optional<std::string> feverlevel();
  static int IsCompleteFeverGuide();
  static int IsCompleteBuyWeaponGuide();
  static int IsCompleteFreeCoin();
  static int IsCompleteUpgradeWeaponGuide();
  static int IsComeplelteTotalGuide();
  static int IsComeplelteLevelTaskGuide();
  static int IsComeplelteAOEGuide();
  // TouTiaoItemName: a tool code as the event log names it ("score_mult", "blood", "perfect").
  static std::string TouTiaoItemName(std::string_view item_name);
  static void TouTiaoGuideStep(int guide_id, std::string_view guide_name, int guide_ski);
  static void TouTiaoRevive(std::string_view ectype_type, int ectype_id, std::string_view ectype_name,
                            std::string_view method);
  static void TouTiaoDie(std::string_view ectype_type, int ectype_id, std::string_view ectype_name);
  static void TouTiaoWeaponLevelUp(int weapon_id, int weapon_lev, int weapon_aflev);
  static void TouTiaoGetWeapon(int weapon_id, int coin_count, std::string_view method);
  static void TouTiaoCostCoin(std::string_view coin_type, std::string_view method, int coin_num, int coin_left);
  static void TouTiaoGetCoin(std::string_view coin_type, std::string_view method, int coin_num, int coin_left);
  static void TouTiaoGetItem(std::string_view item_type, std::string_view item_name, std::string_view method,
                             int item_num, int item_count);
  static void TouTiaoCostItem(std::string_view item_type, std::string_view item_name, std::string_view method,
                              int item_num, int item_left);
  static void TouTiaoLevelUP(int exp_count, std::string_view exp_getway, int beflev);
  static void TouTiaoComplete_FreeCoin_StartGame_Detail();
  static void TouTiaoUnlockSystem(std::string_view system_name);

  // ---- home and run start ----
  static void Func_Home_Click_Btn_Times();
  static void Home_Tap_to_Play_Times();
  static void Func_Home_Click_Btn_TapToPlay_Normal();
  static void Func_Home_Click_Btn_TapToPlay_DARK();
  static void Func_Home_Click_Btn_TapToPlay_Event(bool isUnlock);
  static void Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times(int ShowNoTiliTimes,
                                                                                int WatchAD_FreeTiliClickTimes,
                                                                                int BuyPowerTimes);
  static void Func_Home_BuyPowerTimesinPowWindow(int times, bool _issuccess);
  static void Func_Game_Buy_Tool();
  // Game_Get_Task_info: the run's level task as the task panel holds it.
  static void Game_Get_Task_info(int levelTaskId);
  static void Home_CompeleteFreeCoin_GetDoRudIdi(int Step);
  // ModeWord: "normal", "dark", "goldcity" or "event" for the run's start way.
  static std::string_view ModeWord(std::string_view startWay);
  static void Complete_FreeCoin_StartGame_Detail();
  static void Home_LanchGame_FirstTimeEveryday();
  static void Home_LanchGame_FirstTimeLogCurrency();

  // ---- run progress, revive, death and result ----
  static void Game_Pass_CheckPoint();
  static void Game_Pass_CheckPoint_ForFever();
  static void Game_Pass_CheckPoint_ForSecondTimePlay(std::string_view mode);
  static void Game_ReBirthe();
  static void Game_ReBirthe_detail(std::string_view RebirtheCost);
  static void Game_ReBirthe_detail_ForFever(std::string_view RebirtheCost);
  static void Game_ReBirthe_detail_ForSecondTimePlay(std::string_view RebirtheCost);
  static void Game_PlayerDie();
  static void Game_PlayerDie_ForFever();
  static void Game_PlayerDie_ForSecondTimePlay();
  static void Func_Game_PlayerDieInfo();
  static void Game_Result_Settment_ForFever();
  static void Game_Result_Settment_ForSecondTimePlay();
  static void Result_Playerinfo();
  static void Result_Level_Total();
  static void Result_Game_MaxTravel_Info();
  static void Game_Result_ClickNextBtn_ForFever();
  static void Game_Result_ClickNextBtn_ForSecondTimePlay();
  // RunKind: the event log's kind and id of the run (revive and death).
  static std::pair<std::string, int> RunKind();
  // ExperienceOf: the run score's tenth rounded half to even.
  static int ExperienceOf(int score);

  // ---- page clicks ----
  static void Share_From_AR();
  static void Share_From_WuJinRank();
  static void Share_From_EventRank();
  static void Share_From_GAMERESULT();
  static void Share_Get_GoldTicks();
  static void Share_FaceBook();
  static void Share_Ins();
  static void Share_WeChat();
  static void Share_DouYin();
  static void Save_Photo();
  static void Save_Video();
  static void Share_Video_Douyin();
  static void Girls_Click_Skin(std::string_view body);
  static void Girls_Click_Hair(std::string_view HairID);
  static void AR_Click_AR_Info(int showAR, int TakePhotos, int ARChangeCameraTimes);
  static void Weapon_Click_Weapons(int WeaponID);
  static void Weapon_Click_Equip(int BeforeWeaponID, int CurrectWeaponID);
  static void Weapon_Click_Enhance(int WeaponID);
  static void Weapon_Click_Buy(int WeaponID, std::string_view Type);
  static void Get_Weapon_Success_Detail(int WeaponID, std::string_view Type);
  static void Weapon_HuanHua_Success(int WeaponID);
  static void Suits_Click_Suits(std::string_view SuitsPartID);
  static void Eventlist_Click_Eventlist(int EVENTID);
  static void Eventdeatil_ClickRank_times(int EVENTID);
  static void Eventdeatil_Click_Buy_AddtionEquip(int EVENTID, std::string_view EquipmentWeaponID,
                                                 std::string_view BuyWay, bool Success);
  static void Eventdeatil_Click_Start_EquipAddtionEquipinfo(int EVENTID,
                                                            const std::vector<std::pair<std::string, bool>>& names);
  static void Setting_Btn_Signup_info(int showTimes, int ChooseUserIconTimes, int LogOutTimes, int LoginTimes,
                                      int siguptimes);
  static void Setting_Btn_PickAvatarItem(std::string_view HeadiconID);
  static void Setting_Btn_UpdateName();
  static void ChangeName_Click_Btn(int _isCheck);
  static void ShowStory_info(int _info);
  static void LevelGift_Click_Btn(int showtimes, int ClickGetitTimes);
  static void FreeCoin_Click_Btn(int showtimes, int ClickWatchTimes, int ClickBuyTimes);
  static void BuyNoAds_On_FreecoinWindow(int times, bool _issuccess);
  static void Signin_Click_Btn(int type);
  static void FirstClickShopBtTimes();
  static void ShopClickAllBthDetail(int ShowSalePage, int ShowPandaPage, int ShowCoinSalePage);
  static void ShopPandaPageAllBthDetail(int BuyInfinitePower, int BuyNoADsFreecoin, int BuyNoADsRebirth);
  static void ShopClickItmeBuyInfo(std::string_view billingid, int times, bool _issuccess);
  static void BuyDiamondDailyInRebir_Click_Bth(std::string_view Gifttype, int times, bool _issuccess);
  static void HomeBuySaleGift_Click_Bth(std::string_view Gifttype, int times, bool _issuccess);
  static void EventBuyTicks_Click_Bth(int showtimes, int ClickWatchTimes, int ClickBuyTimes);
  static void EventPayRMBBuyTicks_Click_Bth(int time, bool _success);
  static void EventGoldTicks_SuccessPay(int time, bool _issuccess);

  // ---- currency sources and sinks ----
  static void Diamond_Use_Way_Rebirth(int SUM);
  static void Diamond_Use_Way_BuySkin(int SUM);
  static void Diamond_Use_Way_NormalGamePreTool(int SUM);
  static void Diamond_Use_Way_EventGamePreTool(int SUM);
  static void Diamond_Use_Way_BuyTicks(int SUM);
  static void Diamond_Use_Way_BuyChangeName(int SUM);
  static void Diamond_Use_Way_BuyChangeGender(int SUM);
  static void Diamond_Use_Way_BuyHuanHua(int SUM);
  static void Diamond_Use_Way_SkipFreeCoinDaoJiShi(int SUM);
  static void Coin_Use_Way_Rebirth(int SUM);
  static void Coin_Use_Way_BuyWeapon(int SUM);
  static void Coin_Use_Way_Equip(int SUM);
  static void Coin_Use_Way_Skin(int SUM);
  static void Coin_Use_Way_WeaponLevelUp(int SUM);
  static void Coin_Use_Way_BuyEventBonus(int SUM);
  static void YRCoin_Use_Way_OpenYRChest(int SUM);
  static void YRCoin_Use_Way_DuiHuanItem(int SUM);
  static void HuanHua_Use_Way_BrokenWeapon(int SUM);
  static void Tool_Use_Way_Normal(std::string_view toolid);
  static void Tool_Use_Way_Event(std::string_view toolid);
  static void RebirthItem_Use_Way_Rebirth(int SUM);
  static void Diamond_Total_Get(int SUM);
  static void Diamond_Total_USE(int SUM);
  static void Coin_Total_Get(int SUM);
  // Coin_Total_Use, RebirthItem_Use: the amount taken, as a positive number.
  static void Coin_Total_Use(int SUM);
  static void RebirthItem_Get(int SUM);
  static void RebirthItem_Use(int SUM);
  static void Diamond_Get_Way_Reward(int SUM);
  static void Diamond_Get_Way_EventProgressReward(int SUM);
  static void Diamond_Get_Way_LevelUp(int SUM);
  static void Diamond_Get_Way_GM(int SUM);
  static void Diamond_Get_Way_FeverChest(int SUM);
  static void Diamond_Get_Way_KillMonster(int SUM);
  static void Diamond_Get_Way_NormalRank(int SUM);
  static void Diamond_Get_Way_EVENTRank(int SUM);
  static void Diamond_Get_Way_SignIn(int SUM);
  static void Diamond_Get_Way_LevelGiftChest(int SUM);
  static void Diamond_Get_Way_TASK(int SUM);
  static void Diamond_Get_Way_RMB(int SUM, bool isafterAdd);
  static void Diamond_Get_Way_BUYRMBSAL(int SUM);
  static void Diamond_Get_Way_FREECHEST(int SUM);
  static void Diamond_Get_Way_YRCHEST(int SUM);
  static void Diamond_Get_Way_FromMail(int SUM);
  static void Diamond_Get_Way_FroDialyDiamondWatchAD(int SUM);
  static void Diamond_Get_Way_SettingSignUp(int SUM);
  static void Diamond_Get_Way_DuplicateItemChange(int SUM, std::string_view ItemName);
  static void Diamond_Get_Way_DarkReward(int SUM);
  static void Diamond_Get_Way_GoldCityReward(int SUM);
  static void Coin_Get_Way_GMButton(int SUM);
  static void Coin_Get_Way_EventProgressReward(int SUM);
  static void Coin_Get_Way_KillMonster(int SUM);
  static void Coin_Get_Way_KillFeverMonster(int SUM);
  static void Coin_Get_Way_GamePassCheckPoint(int SUM);
  static void Coin_Get_Way_FromGame(int SUM);
  static void Coin_Get_Way_FeverChest(int SUM);
  static void Coin_Get_Way_GamePickDarKMode(int SUM);
  static void Coin_Get_Way_GamePickGoldCity(int SUM);
  static void Coin_Get_Way_Freecoin(int SUM);
  static void Coin_Get_Way_YesterdayFreecoin(int SUM);
  static void Coin_Get_Way_LevelGiftChest(int SUM);
  static void Coin_Get_Way_RMB(bool IsAfterAdd, int SUM);
  static void Coin_Get_Way_SignIn(int SUM);
  static void Coin_Get_Way_EVENTRank(int SUM);
  static void Coin_Get_Way_FREECHEST(int SUM);
  static void Coin_Get_Way_YRCHEST(int SUM);
  static void Coin_Get_Way_FromMail(int SUM);
  static void Coin_Get_Way_DuplicateItemChange(int SUM, std::string_view ItemName);
  static void Coin_Get_Way_DarkReward(int SUM);
  static void Coin_Get_Way_GoldCityReward(int SUM);
  static void Coin_Get_Way_BUYRMBSAL(int SUM);
  static void YRCoin_Get_Way_KillFeverMonster(int SUM);
  static void YRCoin_Get_Way_GamePassCheckPoint(int SUM);
  static void YRCoin_Get_Way_InGame(int SUM);
  static void YRCoin_Get_Way_YRChest(int SUM);
  static void YRCoin_Get_Way_YRSale(int SUM);
  static void YRCoin_Get_Way_EVENTRank(int SUM);
  static void YRCoin_Get_Way_EventProgressReward(int SUM);
  static void Tool_Get_Way_EVENTRank(std::string_view toolname, int SUM);
  static void Tool_Get_Way_EventProgressReward(std::string_view toolname, int SUM);
  static void Tool_Get_Way_LevelGiftChest(std::string_view toolname, int SUM);
  static void Tool_Get_Way_FeverChest(std::string_view toolname, int SUM);
  static void Tool_Get_Way_RMBSale(std::string_view toolname, int SUM);
  static void Tool_Get_Way_FREECHEST(std::string_view toolname, int SUM);
  static void Tool_Get_Way_YRCHEST(std::string_view toolname, int SUM);
  static void HuanHua_Get_Way_Sale_Buy(int SUM, std::string_view GetWay);
  static void HuanHua_Get_Way_Weapon_Buy(int SUM, std::string_view GetWay);
  static void HuanHua_Get_Way_YR_Chest(int SUM);
  static void RebirthItem_Get_Way_FromMail(int SUM);
  static void RebirthItem_Get_Way_GMButton(int SUM);
  static void RebirthItem_Get_Way_BuySale(int SUM);

  // ---- watched ads, ads and watch-ad rewards ----
  static void WatchAD_Rebirth_FromEvent(int EventID, bool _issuccess);
  static void WatchAD_Rebirth_FromDarkMode(int LevelID, bool _issuccess);
  static void WatchAD_Rebirth_FromGoldCityMode(int LevelID, bool _issuccess);
  static void WatchAD_DoubleReward_FromDarkMode(int LevelID, bool _issuccess);
  static void WatchAD_DoubleReward_FromGoldCityMode(int LevelID, bool _issuccess);
  static void WatchAD_DoubleReward_FromEvent(int EventID, bool _issuccess);
  static void WatchAD_addBlood_FromDarkMode(int LevelID, bool _issuccess);
  static void WatchAD_addBlood_FromGoldCityMode(int LevelID, bool _issuccess);
  static void WatchAD_addNewSheid_FromDarkMode(int LevelID, bool _issuccess);
  static void WatchAD_addNewSheid_FromGoldCityMode(int LevelID, bool _issuccess);
  static void WatchAD_addATK_FromEvent(int EventID, bool _issuccess);
  static void WatchAD_addATK_FromDarkMode(int LevelID, bool _issuccess);
  static void WatchAD_addATK_FromGoldCityMode(int LevelID, bool _issuccess);
  static void WatchAD_Rebirth_FromNormal(bool _issuccess);
  static void WatchAD_DoubleReward_FromNormal(bool _issuccess);
  static void WatchAD_addATK(bool _issuccess);
  static void WatchAD_addATK_FromNormal(bool _issuccess);
  static void WatchAD_FreeCoin(bool _issuccess);
  static void WatchAD_FreeChest(bool _issuccess);
  static void WatchAD_GetDoubleLastFreeCoin(bool _issuccess);
  static void WatchAD_GetYRGift(bool _issuccess, int GetCount);
  static void WatchAD_GetTicks(bool _issuccess);
  static void WatchAD_FreeTili(bool _issuccess);
  static void WatchAD_FreePower(bool _issuccess);
  static void WatchAD_EventAdditionEquip(bool _issuccess);
  static void WatchAD_SignInEveryDay(bool _issuccess);
  static void WatchAD_GetWeapon(bool _issuccess);
  static void WatchAD_TryCloth(std::string_view name, bool _issuccess);
  static void WatchAD_GetHuanHUAFromShop(bool _issuccess);
  static void WatchAD_GetHuanHUAFromWeaponUI(bool _issuccess);
  static void WatchAD_GetDorudIdi(bool _issuccess);
  static void WatchAD_GetPiKa(bool _issuccess);
  static void WatchAD_GetDailyDiamondFromShop(bool _issuccess);
  static void WatchAD_GetWeaponDetail(int _weaponID);
  static void WatchAD_GetDailyDiamondFromEventRebirth(int EventID, bool _issuccess);
  static void WatchAD_GetDailyDiamondFromDarkRebirth(int LevelID, bool _issuccess);
  static void WatchAD_GetDailyDiamondFromGoldCityRebirth(int LevelID, bool _issuccess);
  static void WatchAD_GetDailyDiamondFromNormalRebirth(bool _issuccess);
  static void WatchAD_GetDailyDiamondFromEventTicks(bool _issuccess);
  // WatchAD_GetDailyDiamondInRun: the one of the four revive forms the run's mode names.
  static void WatchAD_GetDailyDiamondInRun();
  static void WatchAD_GetSkin(bool _issuccess);
  static void WatchAD_GetSkinDetail(std::string_view SkinName, bool _issuccess);
  static void WatchAD_GetLvGift(bool _issuccess);
  static void WatchAD_GetDarkModeReward(std::string_view LevelIndex, bool _issuccess);
  static void WatchAD_GetGoldCityModeReward(std::string_view LevelIndex, bool _issuccess);
  static void WatchAD_UnlockDarkModeLevel(int level, bool _issuccess);
  static void WatchAD_UnlockGoldCityModeLevel(int level, bool _issuccess);
  static void WatchAD_GetHuShiJinYao(bool _issuccess);
  static void WatchAD_GetDarkCiShu(bool /*_issuccess*/) {}
  static void Total_WatchjiliAD();
  static void Total_WatchInstlAD();
  static void TouTiaoRewardADRequest(int code_id);
  static void TouTiaoRewardADSend(int code_id, std::string_view ad_code);
  static void TouTiaoRewardAButtonShow(std::string_view ad_position_type, std::string_view ad_position);
  static void TouTiaoRewardADButtonclick(std::string_view ad_position_type, std::string_view ad_position);
  static void TouTiaoRewardADShow() {}
  static void TouTiaoRewardADShowEnd(int /*result_index*/) {}
  static std::string ad_position_type();
  static std::string ad_position();

  // ---- purchases and sales ----
  static std::string TestSuitPrice();
  static std::string testWeaponSalePrice();
  static void First_UseMoney(std::string_view USERMBCount, std::string_view IOSCode, std::string_view _LocalMoneyUse,
                             std::string_view _billingID);
  static void OnePurchseID_Total_UseMoney(std::string_view USERMBCount, std::string_view IOSCode,
                                          std::string_view _LocalMoneyUse, std::string_view _billingID);
  static void RMBUSE_CoinBuyIcon(std::string_view USERMBCount, std::string_view IOSCode,
                                 std::string_view _LocalMoneyUse);
  static void RMBUSE_CoinBuyWeapon(std::string_view USERMBCount, std::string_view IOSCode,
                                   std::string_view _LocalMoneyUse);
  static void RMBUSE_CoinEnhanceWeapon(std::string_view USERMBCount, std::string_view IOSCode,
                                       std::string_view _LocalMoneyUse);
  static void RMBUSE_CoinRebirth(std::string_view USERMBCount, std::string_view IOSCode,
                                 std::string_view _LocalMoneyUse);
  static void RMBBuySalePlaceDetail(std::string_view _billingID, int _place, int showtime, int clicktimes,
                                    int issuccess);
  static void Func_Home_FirstShowsale();
  static void Func_Home_SaleFirstBuy(std::string_view SaleID);
  static void Func_Home_SaleBuy(std::string_view SaleID);
  static void Sale_Buy_Local(std::string_view SaleID, int Local);
  // TouTiaoPurchase: `price` is the charge table's price in hundredths; whole units are sent.
  static void TouTiaoPurchase(std::string_view content_type, std::string_view content_name,
                              std::string_view content_id, int content_num, std::string_view payment_channel,
                              std::string_view currency, std::string_view is_success, int price);
  // The charge records reach no sink in this edition.
  static void RecordOnChargeRequest(std::string_view /*orderId*/, std::string_view /*iapId*/, double /*currencyAmount*/,
                                    std::string_view /*currencyType*/, double /*virtualCurrencyAmount*/,
                                    std::string_view /*paymentType*/) {}
  static void RecordOnChargeSuccess(std::string_view /*orderId*/) {}

  // ---- guide funnel and first-time milestones ----
  static void Guide_FirstLevelCompleteOrNot(int iscompelete);
  static void Guide_BuyWeapChoseWeapon(int Weapid);
  static void Guide_CompleteBuyWeapon(int iscompelete);
  static void Guide_CompleteLevelTask();
  static void Guide_CompleteFeverGuide(int iscompelete);
  static void Guide_EnterFeverGuide();
  static void Guide_CompleteLvGift(int iscompelete);
  static void Guide_CompleteFreeCoin(int iscompelete);
  static void Guide_CompleteUpgradeWeapon(int iscompelete);
  static void Guide_CompleteHomeTips(int iscompelete);
  static void Guide_CompleteEvent(int iscompelete);
  static void Guide_FeiYanZouBiLevel(int iscompelete);
  static void Guide_AOELevel(int iscompelete);
  static void Guide_CompleteHugeMonster(int iscompelete);
  static void Guide_CompleteFYZBANDFlyMonster(int iscompelete);
  static void Guide_SeeHomeUI();
  static void SetFirstSeeHome();
  static void Guide_TapToPlay();
  static void Guide_ShowLoadingPage();
  // Guide_Log: `msg` absent is skipped; an exception's text leaves as its first line (at most
  // 200 characters) without its stack trace.
  static void Guide_Log(std::string_view _stepName, int status, long long diffTicks,
                        std::optional<std::string> msg);
  static void Guide_isStartDarkMode();
  static void Guide_isStartGoldCity();
  static void Guide_NewbieTravel_ClickResultNext(int Complete);
  static void Guide_Comeplete_FirstLevel_TapToplayGuide();
  static void Guide_Comeplete_FirstLevel_TapToNomarlGuide();
  static void Guide_Comeplete_SecondTime_TapToStartGameByMode(std::string_view mode);
  static void Guide_Comeplete_SecondTime_TapToPlay();
  static void Guide_FeverLevel_Step(int step, std::string_view Contral);
  static void Guide_UpgradeWeaponNextDO_Step(std::string_view stepname);
  static void Guide_UpgradeWeaponStartGame(std::string_view StartName);
  static void YuRenShop_FirstEnter();
  static bool IsFirstTimeEnterDailyTaskPage();
  static bool IsFirstTimeCompleteDailyTask();
  static bool IsFirstTimeUnlockDailyTask();
  static bool IsFirstTimeEnterGodlCityPage();
  static bool IsFirstTimeStarGoldCityLevel();
  static bool IsFirstTimeUnlockGoldCity();
  static void Guide_FirstTimeUnlockDailyTask();
  static void Guide_FirstTimeCompleteDailyTask(int TaskLevel, std::string_view TaskShuXing);
  static void Guide_FirstTimeEnterDailyTaskPage(bool IsUnlock);
  static void Guide_FirstTimeEnterGodlCityPage();
  static void Guide_FirstTimeStarGoldCityLevel();
  static void Guide_FirstTimeUnlockGoldCity();
  static void Func_Home_Click_Btn_TapToPlay_GoldCity();
  static void LevelMode_startDetail(int LevelIndex);
  static void GoldCityLevelMode_startDetail(int LevelIndex);

  // ---- runs, streaks, daily tasks and battle pass ----
  static constexpr std::string_view key_BP_HasUnlock = "BattelPass_HasUnlock";
  static constexpr std::string_view key_BP_HasOpened = "BattelPass_HasOpened";
  static constexpr std::string_view key_BP_HasPurchased = "BattlePass_HasPurchased";
  static constexpr std::string_view key_BP_PurchasedUnlockLevel = "BattlePass_PurchasedUnlockLevel";
  static constexpr std::string_view key_BP_FreeUnlockLevel = "BattlePass_FreeUnlockLevel";
  static void TouTiaoStartPlay();
  static void TouTiaoEndPlay(int scroe);
  static void TouTiaoGetHighestScor(int highest_score, int af_highest_score);
  static void LOVE_GETTIMES(int _CLICKLOVETIMES);
  static void DoRudIdi_GETTIMES(int _CLICKLOVETIMES);
  static void PiKa_GETTIMES(int _CLICKLOVETIMES);
  static void Get_DailyWeapon_Success_Detail(int WeaponId);
  static void DailyMission_Complete_Detail(std::string_view MissionType, int MissionCost);
  static std::string battlePassSeason();
  static void BP_Set_HasUnlock();
  static void BP_Set_HasOpened();
  static void BP_Set_HasPurchased(int _currentLevel);
  static void BP_UnlockLevel(int _currentLevel);
  static void BP_UpgradeLevel(int _currentLevel);
  static void TouTiaoBattlePassLogger(std::string_view UserDo, std::string_view PassName, int pass_lv);

  // ---- nurse shop and super box ----
  enum class OpenBoxType { Big = 0, Small = 1 };
  enum class BlindBoxLevel { S = 0, A = 1, B = 2, C = 3 };
  static std::string_view OpenBoxTypeName(OpenBoxType type) { return type == OpenBoxType::Big ? "Big" : "Small"; }
  static std::string_view BlindBoxLevelName(BlindBoxLevel level);
  // PillName: "blue", "pink", "gold", "double" for the four nurse pills, "" for any other id.
  static std::string_view PillName(std::string_view PillId);
  static void HuShiChest_Get_Way_KillMonster(int SUM);
  static void HuShiChest_Get_Way_OpenFeverChest(int SUM);
  static void HuShiChest_Get_Way_OpenLvGiftChest(int SUM);
  static void HuShiChest_Get_Way_OpenFreeChest(int SUM);
  static void HuShiChest_Get_Way_OpenJorkerChest(int SUM);
  static void HuShiChest_Get_Way_BuyHuShiSale(int SUM);
  static void HuShiChest_Use_Way_OpenChest(int SUM);
  static void HuShiEvent_OpenHuShiChest(int OwnChestCount);
  static void HuShiEvent_OpenFreeHuShiChest(int OwnChestCount);
  static void HuShiEvent_ClickDuiHuanBth(std::string_view DuiHuanRewardID);
  static void HuShiEvent_SuccessDuiHuanReward(std::string_view DuiHuanRewardID);
  static void HuShiEvent_FirstShowHushiBtn();
  static void HuShiEvent_FirstEntryHushiPage();
  static void HuShiEvent_EntryHushiPage();
  static void HuShiPill_Get_Way_Detail(std::string_view PillId, int SUM, std::string_view BuyWay);
  static void HuShiPill_Use_Way_Detail(std::string_view PillId, int SUM, std::string_view BuyWay);
  static int EnterSuperBoxPageTimes();
  static bool IsRecordUnlockSuperBox();
  static int GetUserTotalPushTimes(OpenBoxType type);
  static int GetUserTotalOpenBoxCount(BlindBoxLevel level);
  static void EnterSuperBox();
  static void FirstTime_EnterSuperBox();
  static void Guide_UnlockSuperBox();
  static void SuperBox_PushBox(OpenBoxType type, int Xbox, int Abox, int Bbox, int Cbox);
  static void SuperBox_GetWay(std::string_view GetWay, BlindBoxLevel level, int Sum);
  static void SuperBox_OpenBox(BlindBoxLevel level, int OpenCount);
  static void SuperCoin_GetWay_SuperBox(int SUM, std::string_view Way);
  static void SuperCoin_UseWay_SuperBox(int SUM, std::string_view Way);
  static void Diamonds_UseWay_RefreshBoxDuiHuanList(int SUM);
  static void GoldFish_GetWay_SuperBox(int SUM, std::string_view Way);
  static void GoldFish_UseWay_DuiHuan(int SUM, std::string_view reward, int count);
  static void RebirthTool_GetWay_SuperBox(int SUM, std::string_view Way);
  static void YRcoin_GetWay_SuperBox(int SUM, std::string_view Way);
  static void GoldTick_GetWay_SuperBox(int SUM, std::string_view Way);
  static void Tool_GetWay_SuperBox(std::string_view toolname, int SUM, std::string_view Way);
  static void Coin_GetWay_SuperBox(int SUM, std::string_view Way);
  static void Diamond_GetWat_SuperBox(int SUM, std::string_view Way);
  static void TouTiaoSuperBoxPush(std::string_view type, int Xbox, int Abox, int Bbox, int Cbox, int TotalTimes);
  static void TouTiaoSuperBoxOpenBox(std::string_view box_level, int open_count, int total_open_count);
  static void TouTiaoSuperBoxEnterSystem(int enter_times);

  // ---- summer event and holiday shop ----
  static std::string_view IceName(std::string_view IceId);
  static int SummerChestCount();
  static std::string HolidayType();
  static int HolidayShopChestCount();
  static std::string GetItemNameFromId(std::string_view ItemId);
  static void WatchAD_GetSummerGold(bool _issuccess);
  static void SummerChest_Get_Way_KillMonster(int SUM);
  static void SummerChest_Get_Way_BuySummerSale(int SUM);
  static void SummerChest_Get_Way_Tatol(int SUM);
  static void SummerChest_Use_Way_OpenChest(int SUM);
  static void SummerEvent_OpenFreeSummerChest();
  static void SummerEvent_GetRewarSuccess(std::string_view RewarId, std::string_view GetWay);
  static void SummerEvent_FirstClickSummerBtn(bool IsUnlockSummer);
  static void SummerEvent_UnlockSummerEvent();
  static void SummerEvent_FirstEntrySummerPage();
  static void SummerEvent_EntrySummerPage();
  static void SummerIce_Get_Way_Detail(std::string_view IceId, int SUM, std::string_view BuyWay);
  static void SummerIce_Use_Way_Detail(std::string_view IceId, int SUM, std::string_view UseWay);
  static void WatchAD_GetHolidayShopGold(bool _issuccess);
  static void HolidayShopChest_Get_Way_KillMonster(int SUM);
  static void HolidayShopChest_Get_Way_BuySale(int SUM);
  static void HolidayShopChest_Get_Way_Tatol(int SUM);
  static void HolidayShopChest_Use_Way_OpenChest(int SUM);
  static void HolidayShopEvent_OpenFreeChest();
  static void HolidayShopEvent_GetRewarSuccess(std::string_view RewarId, std::string_view GetWay);
  static void HolidayShopEvent_FirstClickEntranceBtn(bool IsUnlockHolidayShop);
  static void HolidayShopEvent_UnlockHolidayShop();
  static void HolidayShopEvent_EntryShop();
  static void HolidayShopEvent_FirstEntryShop();
  static void HolidayShopDuiHuanItem_Get_Way_Detail(std::string_view IceId, int SUM, std::string_view BuyWay);
  static void HolidayShopDuiHuanItem_Use_Way_Detail(std::string_view IceId, int SUM, std::string_view UseWay);

  // ---- the callers' short form ----
  // Report: one event as a caller names it (the operation's name, or a name it completes with a
  // code) with its arguments as texts; it runs that operation. An unknown name is logged once and
  // sent as given (counted in freeForm()).
  static void Report(std::string_view name, const std::vector<std::string>& args);
  // ReportValue: Report with one number; ReportDetail: with the texts `detail` holds between
  // separators (none for an empty detail).
  static void ReportValue(std::string_view name, int value);
  static void ReportDetail(std::string_view name, std::string_view detail, char separator = ',');
  // ReportNamed: the settings pages' form, arguments by name ("showTimes" = "1").
  static void ReportNamed(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters);
  // GuideLogForm: the gateway's start-up step (elapsed milliseconds; an empty message is none).
  static void GuideLogForm(std::string_view name, int status, long long elapsedMs, std::string_view message);
  static std::size_t freeForm();
  // sentByFamily: the catalogue's events posted in this process, by family ("home", "run",
  // "result", "clicks", "currency", "ads", "purchases", "guide", "battle pass", "shops").
  static const std::vector<std::pair<std::string, std::size_t>>& sentByFamily();

  // ---- the transport's tallies ----
  struct Tally {
    std::size_t built = 0;      // events built
    std::size_t posted = 0;     // handed to the transport
    std::size_t taken = 0;      // answered "1" by the endpoint
    std::size_t failed = 0;     // refused by the endpoint (an answer other than "1" that is no "later")
    std::size_t resent = 0;     // posts sent again after no answer or a "later" (not counted in posted)
    std::size_t unaddressed = 0;  // dropped before the address was known
    std::size_t droppedQueued = 0;  // dropped from a full queue
    std::size_t masked = 0;     // events a secret was masked in
  };
  static const Tally& tally();
  // Pending: posts in flight and waiting (kept ones included).
  static std::size_t Pending();
  // Unsent: Pending, said in one warning when there are any: the game is ending and the posts
  // still kept are not kept past it.
  static std::size_t Unsent();
  // AwaitAnswers: waits in real time, stepping no frame, until every post is answered (or
  // abandoned), at most `limit`; false when some are still out, and at once when four sends in a
  // row got no answer at all and none is out (the endpoint is not there). A program that is about
  // to reset its world or stop its server asks this first, so what it reports does not hang on
  // timing.
  static bool AwaitAnswers(std::chrono::milliseconds limit);
  // ResetForTesting: forgets the tallies, the queue and the posts in flight (their answers are
  // ignored) and clears the static state.
  static void ResetForTesting();
  // EscapeValue: a value's text as it travels ("%", ",", line breaks escaped); AppendEscaped:
  // the same appended to `out`.
  static std::string EscapeValue(std::string_view text);
  static void AppendEscaped(std::string_view text, std::string& out);
};
