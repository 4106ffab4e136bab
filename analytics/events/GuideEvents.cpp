// A new player's way through the game: each guide's start, end, skip and failure, the first runs,
// the loading page without an account, the gateway's start-up requests, the first visits and
// unlocks, and the starts of dark-mode and gold-city levels.
#include <algorithm>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/events/EventValues.h"
#include "core/PlayerPrefs.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;
using Quillon::PlayerPrefs;

namespace {
// Posts the new-player events under the "guide" family and, for many of them, also reports a
// numbered step with a text name through TouTiaoGuideStep. An event's own values come first, and
// shared progress values are appended behind them in a fixed order. Events that should go out once
// are held back by save-store keys, by flags on the statistics service or by a counter. The key
// and flag gates differ in when they close: Missing/Mark and the service flags close after the
// post, while FirstTime closes before it.
constexpr std::string_view kGuideEventsFamily = "guide";
constexpr std::size_t kGuideLogTextLimit = 200;

// The scope has to be a named local so that it is still alive during LogEvent. If a caller already
// holds a scope, that outer family wins over "guide".
void GuideEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kGuideEventsFamily);
  F::LogEvent(name, values);
}
void GuideEventsButton(std::string_view key) {
  FamilyScope family(kGuideEventsFamily);
  F::ClickButtonDoCallBackOnlySuccess(key, true);
}
// A value outside the list gives an empty name, and callers still report the step with it: with
// three names, 2 gives the last one and 3 gives "". The returned view outlives the list only
// because callers pass string literals.
std::string_view GuideEventsStepName(int value, std::initializer_list<std::string_view> names) {
  return value >= 0 && value < static_cast<int>(names.size()) ? names.begin()[value] : std::string_view();
}
// Appends behind the caller's own values, so those keep the first positions. The values carry no
// names here, so reordering or inserting one shifts the meaning of all that follow.
Values ProgressSix(Values values) {
  values.insert(values.end(), {RoleLevel(), MaxWeaponLevel(), BestTravel(), Counter("K_F_T_SB"),
                               Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS")});
  return values;
}
// The A/B values must come last. Guide_FeverLevel_Step, for example, passes three values of its
// own, and the six progress values and the A/B triple bring it to twelve.
Values ProgressSixAB(Values values) {
  values = ProgressSix(std::move(values));
  AppendAB(values);
  return values;
}
// Role level comes before login days here, the reverse of the order in
// Home_LanchGame_FirstTimeEveryday.
Values GuideEventsPlayerFour(Values values) {
  values.insert(values.end(), {RoleLevel(), LoginDays(), MaxWeaponLevel(), BestTravel()});
  return values;
}
// FirstTime: true on the first call for `key` in this save store (the key then holds false).
bool FirstTime(std::string_view key) {
  // A key already in the store answers with its own value: false after an earlier call here, but
  // true on each call if it was stored as true, since this branch writes nothing.
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetBool(key);
  // The key is written before the caller posts anything, so merely asking uses up the first time.
  PlayerPrefs::SetBool(key, false, true);
  return true;
}
}  // namespace

void F::Guide_FirstLevelCompleteOrNot(int v) {
  GuideEventsSend("Guide_FirstLevelCompleteOrNot", {v});
  // v goes out raw in the event and also picks the step name: 1 gives "guide_complete" under step
  // 2.
  TouTiaoGuideStep(2, GuideEventsStepName(v, {"guide_start", "guide_complete", "Guide_file"}), 0);
}
void F::Guide_BuyWeapChoseWeapon(int Weapid) { GuideEventsSend("Guide_BuyWeapChoseWeapon", {Weapid}); }
void F::Guide_CompleteBuyWeapon(int v) {
  GuideEventsSend("Guide_CompleteBuyWeapon", {v});
  TouTiaoGuideStep(9, GuideEventsStepName(v, {"show_buywenpon", "enter_weaponpage", "choose_weapon", "buy_weapon"}), 0);
}
void F::Guide_CompleteLevelTask() {
  GuideEventsSend("Guide_CompleteLevelTask", {});
  TouTiaoGuideStep(7, "LevelTask", 0);
}
void F::Guide_CompleteFeverGuide(int v) {
  GuideEventsSend("Guide_CompleteFeverGuide", {v, Counter("K_F_CTPLAYN")});
  TouTiaoGuideStep(8, GuideEventsStepName(v, {"fever_die", "fever_complete"}), 0);
}
void F::Guide_EnterFeverGuide() {
  // After Blood() this repeats the values of ProgressSixAB in the same order, so a change to the
  // shared six has to be made here too if the events are to stay aligned.
  Values values{Blood(), RoleLevel(), MaxWeaponLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_F_CTPLAYN"),
                Counter("K_F_EVT_DETAILS")};
  AppendAB(values);
  GuideEventsSend("Guide_EnterFeverGuide", values);
  // Step 8 is shared with Guide_CompleteFeverGuide, so only the name tells the entry from the
  // outcome.
  TouTiaoGuideStep(8, "show_fever_guide", 0);
}
void F::Guide_CompleteLvGift(int v) { GuideEventsSend("Guide_CompleteLvGift", {v}); }
void F::Guide_CompleteFreeCoin(int v) {
  GuideEventsSend("Guide_CompleteFreeCoin", {v});
  TouTiaoGuideStep(11, GuideEventsStepName(v, {"show_freecoin_guide", "freecoin_guide_complete"}), 0);
}
void F::Guide_CompleteUpgradeWeapon(int v) {
  GuideEventsSend("Guide_CompleteUpgradeWeapon", {v});
  TouTiaoGuideStep(12, GuideEventsStepName(v, {"show_ugweapon_guide", "enter_weaponpage", "ugweapon_guide_complete"}), 0);
}
void F::Guide_CompleteHomeTips(int v) { GuideEventsSend("Guide_CompleteHomeTips", {v}); }
void F::Guide_CompleteEvent(int v) {
  GuideEventsSend("Guide_CompleteEvent", {v});
  TouTiaoGuideStep(13, GuideEventsStepName(v, {"show_event_guide", "event_guide_complete"}), 0);
}
void F::Guide_FeiYanZouBiLevel(int v) { GuideEventsSend("Guide_FeiYanZouBiLevel", {v}); }
void F::Guide_AOELevel(int v) {
  GuideEventsSend("Guide_AOELevel", {v});
  TouTiaoGuideStep(10, GuideEventsStepName(v, {"show_aoe_guide", "aoe_complete"}), 0);
}
void F::Guide_CompleteHugeMonster(int v) {
  GuideEventsSend("Guide_CompleteHugeMonster", {v});
  // Values 1 and 2 share the name "huge_guide_complete"; the last argument, 1 for v == 2 and 0
  // otherwise, tells them apart.
  TouTiaoGuideStep(15, GuideEventsStepName(v, {"huge_guide_show", "huge_guide_complete", "huge_guide_complete", "huge_guide_fail"}),
                   v == 2 ? 1 : 0);
}
void F::Guide_CompleteFYZBANDFlyMonster(int v) {
  GuideEventsSend("Guide_CompleteFYZBANDFlyMonster", {v});
  TouTiaoGuideStep(14,
                   GuideEventsStepName(v, {"FYZBANDFly_guide_show", "FYZBANDFly_guide_complete", "FYZBANDFly_guide_complete",
                                "FYZBANDFly_guide_fail"}),
                   v == 2 ? 1 : 0);
}

void F::Guide_SeeHomeUI() {
  // The key is marked after the post, so a run that ends in between leaves the key missing and the
  // event can go out again.
  if (!Missing(FirstSeeHome)) return;
  GuideEventsSend("Guide_SeeHomeUI", {1});
  TouTiaoGuideStep(0, "see_newbie_tutorial_home", 0);
  SetFirstSeeHome();
}
// Marks the key without posting, so calling this before Guide_SeeHomeUI suppresses that event.
void F::SetFirstSeeHome() { Mark(FirstSeeHome); }

void F::Guide_TapToPlay() {
  // The counter is only read here, so calls repeat the event while it is 0 and send nothing once
  // it has moved. Call this before the first tap is counted.
  if (GetSumTime("K_F_TPLAY") != 0) return;
  GuideEventsSend("Guide_TapToPlay", {1});
  TouTiaoGuideStep(1, "tap_newbie_tutorial_play", 0);
}

void F::Guide_ShowLoadingPage() {
  ZorvUserInfoService* user = m_mgrUserInfo();
  const std::string id = user != nullptr ? user->GetZorvUserId() : std::string();
  // A missing service, an empty id and "-1" all count as having no account. There is no once-only
  // gate, so each such call posts.
  if (!id.empty() && id != "-1") return;
  GuideEventsSend("Guide_ShowLoadingPage", {1});
}

void F::Guide_Log(std::string_view _stepName, int status, long long diffTicks, std::optional<std::string> msg) {
  // Other steps keep their message whole. Each search gives npos when it finds nothing, so the
  // minimum picks the earlier cut or, with neither present, the full text: "=== [abc] = [trace]"
  // becomes "=== [abc".
  if (msg && _stepName == "exception") {
    // The log text's first line only: a stack trace names the player's paths and can run long.
    // The gateway's form is "=== [" + text + "] = [" + trace + "]", so a one-line text ends where
    // the trace begins.
    std::string text = msg->substr(0, std::min(msg->find_first_of("\r\n"), msg->find("] = [")));
    // The limit counts bytes, not characters.
    if (text.size() > kGuideLogTextLimit) text.resize(kGuideLogTextLimit);
    msg = std::move(text);
  }
  // Integer division drops the remainder: 25,000 ticks go out as 2 and 9,999 as 0.
  Values values{_stepName, status, AnalyticsNeighbours::Shared().SystemLanguage(),
                static_cast<long long>(diffTicks / 10000)};
  // A missing message still fills the fifth place with a null value, so the event has five values
  // either way.
  values.push_back(msg ? StatisticsValue(*msg) : StatisticsValue(std::nullopt));
  GuideEventsSend("Guide_Log", values);
}

void F::Guide_isStartDarkMode() { GuideEventsButton("Guide_isStartDarkMode"); }
void F::Guide_isStartGoldCity() { GuideEventsButton("Guide_isStartGoldCity"); }

void F::Guide_NewbieTravel_ClickResultNext(int Complete) {
  GuideEventsSend("Guide_NewbieTravel_ClickResultNext", {Complete, RoleLevel()});
  TouTiaoGuideStep(2, "ClickResultNext", 0);
}
void F::Guide_Comeplete_FirstLevel_TapToplayGuide() {
  GuideEventsSend("Guide_Comeplete_FirstLevel_TapToplayGuide", ProgressSixAB({}));
  TouTiaoGuideStep(6, "TapToplayGuide", 0);
}
void F::Guide_Comeplete_FirstLevel_TapToNomarlGuide() {
  GuideEventsSend("Guide_Comeplete_FirstLevel_TapToNomarlGuide", ProgressSixAB({}));
  TouTiaoGuideStep(6, "TapToNomarlGuide", 0);
}
void F::Guide_Comeplete_SecondTime_TapToStartGameByMode(std::string_view mode) {
  GuideEventsSend("Guide_Comeplete_SecondTime_TapToStartGameByMode", ProgressSixAB({mode}));
  // The mode needs its own std::string because a literal and a string_view cannot be joined with
  // +. Mode "dark" gives "Second_startgame_dark".
  TouTiaoGuideStep(20, "Second_startgame_" + std::string(mode), 0);
}
void F::Guide_Comeplete_SecondTime_TapToPlay() {
  GuideEventsSend("Guide_Comeplete_SecondTime_TapToPlay", ProgressSixAB({}));
  TouTiaoGuideStep(20, "SecondTapToPlay", 0);
}
void F::Guide_FeverLevel_Step(int step, std::string_view Contral) {
  GuideEventsSend("Guide_FeverLevel_Step", ProgressSixAB({step, Contral, Blood()}));
}

void F::Guide_UpgradeWeaponNextDO_Step(std::string_view stepname) {
  GameStatisticsService* statistics = m_GameStatistics();
  // The event can go out only after guide 10202 has occurred and before guide 25 has. The flag is
  // set after the post, so a call outside that window does not use up the single send.
  if (statistics == nullptr || statistics->GetUpGradeWeaponFlurryNextStep() || !GuideOccurred(10202) ||
      GuideOccurred(25)) {
    return;
  }
  GuideEventsSend("Guide_UpgradeWeaponNextDO_Step", ProgressSix({stepname}));
  statistics->SetUpGradeWeaponFlurryNextStep(true);
}
void F::Guide_UpgradeWeaponStartGame(std::string_view StartName) {
  GameStatisticsService* statistics = m_GameStatistics();
  // Works like Guide_UpgradeWeaponNextDO_Step, but the window closes with guide 27 and the flag is
  // separate, so sending one event does not block the other.
  if (statistics == nullptr || statistics->GetUpGradeWeaponStartGameUpDataFlurry() || !GuideOccurred(10202) ||
      GuideOccurred(27)) {
    return;
  }
  GuideEventsSend("Guide_UpgradeWeaponStartGame", ProgressSix({StartName}));
  statistics->SetUpGradeWeaponStartGameUpDataFlurry(true);
}

void F::YuRenShop_FirstEnter() {
  if (!Missing(FIRST_ENTRY_YUREN)) return;
  GuideEventsSend("YuRenShop_FirstEnter", {});
  TouTiaoUnlockSystem("YR_SHOP");
  Mark(FIRST_ENTRY_YUREN);
}

// Asking changes the answer. The Guide_FirstTime functions below ask for themselves, so a caller
// that checks first takes the only true and the event is never posted.
bool F::IsFirstTimeEnterDailyTaskPage() { return FirstTime(FIRST_ENTER_DAILYTASK); }
bool F::IsFirstTimeCompleteDailyTask() { return FirstTime(FIRST_COMPLETE_DAILYTASK); }
bool F::IsFirstTimeUnlockDailyTask() { return FirstTime(FIRST_UNLOCK_DAILYTASK); }
bool F::IsFirstTimeEnterGodlCityPage() { return FirstTime(FIRST_ENTER_GOLDCITY); }
bool F::IsFirstTimeStarGoldCityLevel() { return FirstTime(FIRST_STAR_GOLDCITYLEVEL); }
bool F::IsFirstTimeUnlockGoldCity() { return FirstTime(FIRST_UNLOCK_GOLDCITY); }

void F::Guide_FirstTimeUnlockDailyTask() {
  if (!IsFirstTimeUnlockDailyTask()) return;
  GuideEventsSend("Guide_FirstTimeUnlockDailyTask", GuideEventsPlayerFour({}));
  TouTiaoGuideStep(25, "unlock_dailytask", 0);
  TouTiaoUnlockSystem("dailytask");
}
void F::Guide_FirstTimeCompleteDailyTask(int TaskLevel, std::string_view TaskShuXing) {
  if (!IsFirstTimeCompleteDailyTask()) return;
  GuideEventsSend("Guide_FirstTimeCompleteDailyTask", GuideEventsPlayerFour({TaskLevel, TaskShuXing}));
  TouTiaoGuideStep(25, "complete_dailytask", 0);
}
void F::Guide_FirstTimeEnterDailyTaskPage(bool IsUnlock) {
  // The first visit spends the key whatever IsUnlock says, so a visit while locked means the later
  // visit after unlocking is not reported.
  if (!IsFirstTimeEnterDailyTaskPage()) return;
  GuideEventsSend("Guide_FirstTimeEnterDailyTaskPage", GuideEventsPlayerFour({IsUnlock}));
  TouTiaoGuideStep(25, "Enter_dailytask", 0);
}
void F::Guide_FirstTimeEnterGodlCityPage() {
  if (!IsFirstTimeEnterGodlCityPage()) return;
  GuideEventsSend("Guide_FirstTimeEnterGodlCityPage", GuideEventsPlayerFour({}));
  TouTiaoGuideStep(24, "enter_goldcity", 0);
}
void F::Guide_FirstTimeStarGoldCityLevel() {
  if (!IsFirstTimeStarGoldCityLevel()) return;
  GuideEventsSend("Guide_FirstTimeStarGoldCityLevel", GuideEventsPlayerFour({}));
  TouTiaoGuideStep(24, "star_goldcity", 0);
}
void F::Guide_FirstTimeUnlockGoldCity() {
  if (!IsFirstTimeUnlockGoldCity()) return;
  GuideEventsSend("Guide_FirstTimeUnlockGoldCity", GuideEventsPlayerFour({}));
  TouTiaoGuideStep(24, "unlock_goldcity", 0);
  TouTiaoUnlockSystem("goldcity");
}
void F::Func_Home_Click_Btn_TapToPlay_GoldCity() { Sum("K_F_CTPLAYG", 1); }
// The index is part of the key, so each level is counted by itself: 12 gives
// "LevelMode_startDetail12".
void F::LevelMode_startDetail(int LevelIndex) { GuideEventsButton("LevelMode_startDetail" + std::to_string(LevelIndex)); }
void F::GoldCityLevelMode_startDetail(int LevelIndex) {
  GuideEventsButton("GoldCityLevelMode_startDetail" + std::to_string(LevelIndex));
}
