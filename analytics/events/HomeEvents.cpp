// The home screen and the start of a run.
#include <algorithm>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/events/EventValues.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/HairService.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/services/SummerService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"

using namespace statistics_events;
using Quillon::PlayerPrefs;

namespace {
// Posts the home-screen and run-start events, most of them under the "home" family, while a few go
// through LogEventNoLogSelf without opening a scope here. The values come from save-store counters
// and from services that may be absent, in which case zeros or empty values usually hold their
// places. The daily launch function is the largest path: it gathers one snapshot, posts it, hands
// much of the same data to SDKTouTiaoTongJi, and finishes with the currency event. Value lists are
// positional, so their order has to stay fixed.
constexpr std::string_view kHomeEventsFamily = "home";

// Calls that do not go through this helper have to open the family scope themselves, as the button
// functions below do.
void HomeEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kHomeEventsFamily);
  FlurryStatisticsGame::LogEvent(name, values);
}

// The caller's values come first, then the three progress values, the guide flags and the A/B
// values. Unlike ProgressSix in the guide events, no counters are included.
Values ProgressWithFlags(Values values) {
  values.insert(values.end(), {RoleLevel(), MaxWeaponLevel(), BestTravel()});
  AppendGuideFlags(values);
  AppendAB(values);
  return values;
}
}  // namespace

void FlurryStatisticsGame::Func_Home_Click_Btn_Times() {
  // The order of this list is the order of the event's values, so a new key belongs at the end to
  // leave the earlier positions unchanged.
  static constexpr std::string_view kCounters[] = {"K_F_TPLAY",   "ClickZongRoleBtTimes", "K_F_C_SHOPBTH", "K_F_CRBTH",
                                                   "K_F_CMBTH",   "KN_CBTNSIGN",          "K_F_C_SETBTH",  "K_F_CFRBTH",
                                                   "K_F_CFPWBTH", "K_F_CFPEBTH"};
  Values values;
  for (std::string_view key : kCounters) values.emplace_back(GetSumTime(key));
  LogEventNoLogSelf("Home_Click_Btn_Times", values);
  // Clearing waits for a second loop so that the event carries the counts before they are reset.
  for (std::string_view key : kCounters) {
    // These two keep their running totals while the other eight start again. Guide_TapToPlay
    // depends on this: it posts while K_F_TPLAY reads 0, so clearing that counter would let the
    // first-tap event go out again.
    if (key != "K_F_TPLAY" && key != "K_F_CRBTH") ClearSumTime(key);
  }
}

void FlurryStatisticsGame::Home_Tap_to_Play_Times() { HomeEventsSend("Home_Tap_to_Play_Times", {SumTime("K_F_TPLAY")}); }

void FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_Normal() {
  const int taps = SumTime("K_F_CTPLAYN");
  HomeEventsSend("Home_TaptoNomarl_Times", ProgressWithFlags({taps}));
}

// Posts no event of its own; the K_F_CTPLAYD count goes out with Home_LanchGame_FirstTimeEveryday.
void FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_DARK() { Sum("K_F_CTPLAYD", 1); }

void FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_Event(bool isUnlock) {
  FamilyScope family(kHomeEventsFamily);
  ClickButtonDoCallBackOnlySuccess("ClickHomeChooseButton_TapToPlay_Event", isUnlock);
}

void FlurryStatisticsGame::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times(
    int ShowNoTiliTimes, int WatchAD_FreeTiliClickTimes, int BuyPowerTimes) {
  // "K_FS_NT" is both the store key and the event name. This one-off event goes out ahead of the
  // regular one, which is posted on each call.
  if (Missing("K_FS_NT")) {
    HomeEventsSend("K_FS_NT", {LoginDays(), RoleLevel(), Counter("K_F_T_SB"), Counter("K_STAYHOME")});
    Mark("K_FS_NT");
  }
  HomeEventsSend("Home_Show_Buy_Power_By_NotEnough", {ShowNoTiliTimes, WatchAD_FreeTiliClickTimes, BuyPowerTimes});
}

void FlurryStatisticsGame::Func_Home_BuyPowerTimesinPowWindow(int times, bool _issuccess) {
  FamilyScope family(kHomeEventsFamily);
  ClickButtonDoCallBack("BuyPowerTimesinPowWindow", times, _issuccess);
}

void FlurryStatisticsGame::Func_Game_Buy_Tool() {
  GameStatisticsService* statistics = m_GameStatistics();
  // Reading a use count resets it, so the three are read even though nothing is sent.
  std::string score = statistics != nullptr ? statistics->GetCurrentUseScoreMultiplierUp() : "0";
  // Each count is held in a local because a second read would get the value left by the reset.
  // Without the service "0" takes its place, so the list keeps its five values.
  std::string attack = statistics != nullptr ? statistics->GetCurrentUseAttackAccurate() : "0";
  std::string life = statistics != nullptr ? statistics->GetCurrentUseLifeAddition() : "0";
  LogEventNoLogSelf("Game_Buy_Tool", {StartWay(), Diamonds(), std::move(score), std::move(attack), std::move(life)});
}

void FlurryStatisticsGame::Game_Get_Task_info(int levelTaskId) {
  ITaskService* tasks = m_mgrTask();
  // Without the task service the task is reported as not complete, as 0.
  const bool complete = tasks != nullptr && tasks->GetTaskIsComplete(levelTaskId);
  LogEventNoLogSelf("Game_Get_Task_info", {StartWay(), levelTaskId, complete ? 1 : 0});
}

void FlurryStatisticsGame::Home_CompeleteFreeCoin_GetDoRudIdi(int Step) {
  // The flag is read but not changed here, so each call posts while it is set.
  if (!isCompeleteFreeCoinGetWushi) return;
  Values values;
  AppendAB(values);
  HomeEventsSend("Home_CompeleteFreeCoin_GetDoRudIdi", values);
  // Step appears only in this name, not in the event's values: 2 gives
  // "CompeleteFreeCoin_GetDoRudIdi_2".
  TouTiaoGuideStep(26, "CompeleteFreeCoin_GetDoRudIdi_" + std::to_string(Step), 0);
}

// An event run carries its event id as the start way, so anything other than the three fixed
// codes, an empty text included, becomes "event". The result points at a literal and stays valid
// after startWay is gone.
std::string_view FlurryStatisticsGame::ModeWord(std::string_view startWay) {
  if (startWay == "0") return "normal";
  if (startWay == "3") return "dark";
  if (startWay == "1") return "goldcity";
  return "event";
}

void FlurryStatisticsGame::Complete_FreeCoin_StartGame_Detail() {
  GameStatisticsService* statistics = m_GameStatistics();
  // Without the service there is nowhere to keep the sent flag, so nothing is posted rather than
  // posting on every run.
  if (statistics == nullptr || statistics->GetCompelteFreeCoinStartGame()) return;
  // Start way "3" gives "dark", and the step name below becomes "freecoin_to_startgame_dark".
  const std::string mode(ModeWord(StartWay()));
  HomeEventsSend("Complete_FreeCoin_StartGame_Detail", ProgressWithFlags({mode}));
  TouTiaoComplete_FreeCoin_StartGame_Detail();
  TouTiaoGuideStep(19, "freecoin_to_startgame_" + mode, 0);
  // Set last, after all three reports, so that later calls return at the top.
  statistics->SetCompelteFreeCoinStartGame(true);
}

void FlurryStatisticsGame::Home_LanchGame_FirstTimeEveryday() {
  GameStatisticsService* statistics = m_GameStatistics();
  WeaponService* weapons = m_mgrWeapon();
  EquipmentService* outfits = m_mgrEquip();
  ZorvUserInfoService* user = m_mgrUserInfo();
  GameLevelModeStatisticsService* modes = m_GameLevelModeStatisticsService();
  const RoleDetailData* role = m_roleDate();
  // getWeaponCount fills both by reference; the zeros remain when there is no weapon service.
  int ownedWeapons = 0, allWeapons = 0;
  if (weapons != nullptr) weapons->getWeaponCount(ownedWeapons, allWeapons);
  const int outfitParts = outfits != nullptr ? outfits->GetOwnEquipmentPartCount() : 0;
  const float characterMult = statistics != nullptr ? statistics->GetCharacterBasicScoreMultiplier() : 0.0f;
  const float weaponMult = statistics != nullptr ? statistics->GetWeaponBasicScoreMultiplier() : 0.0f;
  const float outfitMult = statistics != nullptr ? statistics->GetEquipmentBasicScoreMultiplier() : 0.0f;
  const int bestScore = statistics != nullptr ? statistics->GetHistoryMaxScore() : 0;
  const int topUps = user != nullptr ? user->GetUserPayTimes() : 0;
  HairService* hairs = m_zorvService()->GetHairService();
  const Hair* hair = hairs != nullptr ? hairs->GetCharaterHair("c000") : nullptr;
  int skins = 0;
  if (role != nullptr && role->skinIds) {
    // Counts the non-empty ids between semicolons: "a;;b" gives 2, and a trailing semicolon adds
    // nothing. The min turns npos into the text's length; without it end + 1 would wrap to 0 after
    // the last id and the loop would never end.
    for (std::size_t start = 0; start <= role->skinIds->size();) {
      const std::size_t end = std::min(role->skinIds->find(';', start), role->skinIds->size());
      if (end > start) ++skins;
      start = end + 1;
    }
  }
  // A missing icon goes out as a null value, which keeps it distinct from a stored empty string.
  std::optional<std::string> icon = PlayerPrefs::GetString(Flurry_Icon());
  // These twenty-five values come before the guide flags, so adding one here moves the flags, the
  // gold-city pair and the A/B values along.
  Values values{LoginDays(),
                RoleLevel(),
                MaxWeaponLevel(),
                BestTravel(),
                Coins(),
                Diamonds(),
                ownedWeapons,
                outfitParts,
                icon ? StatisticsValue(*icon) : StatisticsValue(std::nullopt),
                hair != nullptr ? hair->hairId : std::string(),
                role != nullptr ? role->curSkinId.value_or("") : std::string(),
                skins,
                characterMult,
                weaponMult,
                outfitMult,
                bestScore,
                Counter("K_F_CTPLAYN"),
                Counter("K_F_EVT_DETAILS"),
                Counter("K_F_CTPLAYD"),
                modes->GetcurDarkModeLevel(),
                modes->GetDarkModeUnlcokIndex(),
                statistics != nullptr ? statistics->GetWatchADLeijiTimes() : 0,
                Counter("K_F_T_SB"),
                Counter("K_STAYHOME"),
                topUps};
  AppendGuideFlags(values);
  // The gold-city pair follows the guide flags instead of sitting beside the dark-mode pair;
  // moving it would shift the positions of the flags.
  values.insert(values.end(), {modes->GetcurGoldCityModeLevel(), modes->GetGoldCityModeUnlcokIndex()});
  AppendAB(values);
  HomeEventsSend("Home_LanchGame_FirstTimeEveryday", values);

  // The second report reuses the best score, top-ups and multipliers read above, so both reports
  // show the same figures for them.
  SDKTouTiaoTongJi::InitInfo info;
  info.role_id = user != nullptr ? user->GetZorvUserId() : std::string();
  info.highest_score = bestScore;
  info.score_mult = statistics != nullptr ? statistics->GetHistoryBestMultiplier() : 0;
  info.atk_max = MaxWeaponLevel();
  info.travel = BestTravel();
  info.coin_count = Coins();
  info.gem_count = Diamonds();
  info.pay_count = topUps;
  info.wp_count = allWeapons;
  // Multipliers are sent as whole hundredths with the rest cut off, not rounded: 1.25 becomes 125
  // and 1.239 becomes 123.
  info.wp_mult = static_cast<int>(weaponMult * 100);
  info.clo_count = outfits != nullptr ? outfits->GetEquipmentCount() : 0;
  info.clo_mult = static_cast<int>(outfitMult * 100);
  info.dark_lev = modes->GetcurDarkModeLevel();
  info.eve_count = Counter("K_F_EVT_DETAILS");
  info.tra_count = Counter("K_F_CTPLAYN");
  info.guide_total = IsComeplelteTotalGuide();
  info.guide_leveltask = IsComeplelteLevelTaskGuide();
  info.guide_fever = IsCompleteFeverGuide();
  info.guide_buywp = IsCompleteBuyWeaponGuide();
  info.guide_aoe = IsComeplelteAOEGuide();
  info.guide_freecoin = IsCompleteFreeCoin();
  info.guide_upgreadwp = IsCompleteUpgradeWeaponGuide();
  info.goldcity_lev = modes->GetcurGoldCityModeLevel();
  SDKTouTiaoTongJi::TouTiaoInitInfo(RoleLevel(), LoginDays(), info);
  Home_LanchGame_FirstTimeLogCurrency();
}

void FlurryStatisticsGame::Home_LanchGame_FirstTimeLogCurrency() {
  AnalyticsNeighbours& around = AnalyticsNeighbours::Shared();
  BlindBoxService* boxes = m_blindBoxService();
  SummerService* summer = m_SummerService();
  // The finished list has twenty-one values: these five, then four pills, four box levels, four
  // box and market counts and four ices.
  Values values{LoginDays(), Coins(), Diamonds(), YuRenCoins(), GetNurseChestCount()};
  // nurse4 comes before nurse3, so they fill the eighth and ninth places in that order. Sorting
  // the names would swap the two figures.
  for (std::string_view pill : {"nurse1", "nurse2", "nurse4", "nurse3"}) values.emplace_back(around.NursePills(pill));
  for (::BlindBoxLevel level : {::BlindBoxLevel::S, ::BlindBoxLevel::A, ::BlindBoxLevel::B, ::BlindBoxLevel::C}) {
    // Each level adds a 0 when the service is absent, so the values after the boxes stay in place.
    values.emplace_back(boxes != nullptr ? boxes->GetUserHaveBlindBoxCount(level) : 0);
  }
  values.insert(values.end(), {boxes != nullptr ? boxes->GetUserHaveBlindBoxIntegralCount() : 0,
                               boxes != nullptr ? boxes->GetUserHaveGameCoinCount() : 0,
                               summer != nullptr ? summer->GetSummerMarketChestCount() : 0,
                               summer != nullptr ? summer->GetSummerMarketRMBChestCount() : 0});
  for (std::string_view ice : {"ICE_00", "ICE_01", "ICE_02", "ICE_03"}) values.emplace_back(SummerIceHeld(ice));
  HomeEventsSend("Home_LanchGame_FirstTimeLogCurrency", values);
}
