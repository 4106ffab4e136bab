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
// Sending never blocks the game: at most kMaxInFlight posts are in flight, later ones wait in a
// queue of kMaxQueued (past that the oldest is dropped, warned at most once a minute). Before the
// gateway knows the statistics address an event is built and dropped, never sent later.
//
// Example:
//   FlurryStatisticsGame::LogEvent("Home_Tap_to_Play_Times", {FlurryStatisticsGame::SumTime("K_F_TPLAY")});
//   FlurryStatisticsGame::ClickButtonDoCallBackOnlyClick("Share_Ins");   // "ClickButton_Share_Ins"
#pragma once

#include <chrono>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
class SDKFlurryAnalytics;
class SDKTalkingData;
namespace engine {
class DateTime;
}

// StatisticsValue: one value of an event, turned into its text when the event is built.
class StatisticsValue {
 public:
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
  // Text: the value's text ("" when absent), not yet escaped.
  std::string Text() const;

 private:
  std::variant<std::monostate, std::string, long long, bool, double> value_;
};

class FlurryStatisticsGame {
 public:
  using Values = std::vector<StatisticsValue>;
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

  // ---- the transport's tallies ----
  struct Tally {
    std::size_t built = 0;      // events built
    std::size_t posted = 0;     // handed to the transport
    std::size_t taken = 0;      // answered "1" by the endpoint
    std::size_t failed = 0;     // answered otherwise or not at all
    std::size_t unaddressed = 0;  // dropped before the address was known
    std::size_t droppedQueued = 0;  // dropped from a full queue
    std::size_t masked = 0;     // events a secret was masked in
  };
  static const Tally& tally();
  // Pending: posts in flight and waiting.
  static std::size_t Pending();
  // AwaitAnswers: waits in real time, stepping no frame, until every post is answered (or
  // abandoned), at most `limit`; false when some are still out. A program that is about to reset
  // its world or stop its server asks this first, so what it reports does not hang on timing.
  static bool AwaitAnswers(std::chrono::milliseconds limit);
  // ResetForTesting: forgets the tallies, the queue and the posts in flight (their answers are
  // ignored) and clears the static state.
  static void ResetForTesting();
  // EscapeValue: a value's text as it travels ("%", ",", line breaks escaped).
  static std::string EscapeValue(std::string_view text);
};
