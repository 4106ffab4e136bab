// A run's save points, revives, death and result.
#include <cmath>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/events/EventValues.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"

using namespace statistics_events;

namespace {
// The scope must stay open while LogEvent runs, because it is what makes the family readable
// through FamilyScope::Active. If a caller already holds a scope, that outer family stays in force
// and the one given here has no effect.
void RunEventsSend(std::string_view family, std::string_view name, const Values& values) {
  FamilyScope scope(family);
  FlurryStatisticsGame::LogEvent(name, values);
}
void Run(std::string_view name, const Values& values) { RunEventsSend("run", name, values); }
void Result(std::string_view name, const Values& values) { RunEventsSend("result", name, values); }

// Takes the list by value, so callers can pass a braced list and get it back extended. Seven
// values are added, four guide flags and then the A/B triple. Values carry no names, so their
// position alone tells them apart, and new ones must not be slipped in between.
Values WithFlags(Values values) {
  AppendGuideFlags(values);
  AppendAB(values);
  return values;
}
Values WithAB(Values values) {
  AppendAB(values);
  return values;
}

// SpecialCheckPoint: the values of the fever and second-run save points.
Values SpecialCheckPoint() {
  return WithAB({RoleLevel(), MaxWeaponLevel(), LevelName(), Difficulty(), Blood()});
}
// The same values serve the fever and the second-run revive. The cost is copied into a string of
// its own, so the list does not depend on the caller's text.
Values SpecialRevive(std::string_view cost) {
  return WithAB({StartWay(), RoleLevel(), MaxWeaponLevel(), Difficulty(), Revives(), LevelName(), std::string(cost)});
}
// Five values plus the seven from WithFlags, so a death event has twelve. All three death events
// use this list and therefore share one layout.
Values Death() { return WithFlags({RoleLevel(), MaxWeaponLevel(), LevelName(), Difficulty(), Blood()}); }
// Combos and perfects are differences between a running total and the total stored earlier: 340
// now and 300 before gives 40. Without the statistics service both are 0, and the list still keeps
// its twelve positions.
Values Settlement() {
  GameStatisticsService* statistics = FlurryStatisticsGame::m_GameStatistics();
  const int combos = statistics != nullptr ? statistics->ReturnTotalComboCount() - statistics->GetBeforeTotallCombo() : 0;
  const int perfects =
      statistics != nullptr ? statistics->ReturnTotalPerfectCount() - statistics->GetBeforeTotalPerfect() : 0;
  return WithAB({StartWay(), RoleLevel(), MaxWeaponLevel(), Difficulty(), Revives(), LevelName(), RunScore(), combos,
                 perfects});
}
// Returns text, not a number. The fallback "0" matches the one used for the end level in
// Result_Playerinfo, and ParseInt turns it into 0.
std::string RoleLevelAtStart() {
  GameStatisticsService* statistics = FlurryStatisticsGame::m_GameStatistics();
  return statistics != nullptr ? statistics->GetPlayerLevelByStartGame() : "0";
}
}  // namespace

// Turns the start way into a kind and an id, where the source of the id depends on the kind. Way
// "0" takes the difficulty, "3" the dark index and "1" the gold city index. Any other way is
// itself the id, so "7" gives event 7 and text that is not a number gives event 0. A missing
// statistics service reads as "0" and so ends up as a normal run.
std::pair<std::string, int> FlurryStatisticsGame::RunKind() {
  const std::string way = StartWay();
  if (way == "0") return {"normal", Difficulty()};
  if (way == "3") return {"dark", DarkIndex()};
  if (way == "1") return {"goldcity", GoldCityIndex()};
  return {"event", ParseInt(way)};
}

// Dividing by 10.0 keeps the fraction for the rounding step: 129 becomes 12.9 and then 13, where
// integer division would give 12. The tie rule depends on the floating-point rounding mode being
// the default one.
int FlurryStatisticsGame::ExperienceOf(int score) {
  // A tenth of the score, halves to the even neighbour (125 gives 12, 135 gives 14).
  return static_cast<int>(std::nearbyint(score / 10.0));
}

// Reports the name from GetLastLevel, while the fever and second-run save points report the one
// from GetCurrentLevel, so the level names of these events are not directly comparable.
void FlurryStatisticsGame::Game_Pass_CheckPoint() {
  Run("Game_Pass_CheckPoint", WithFlags({RoleLevel(), MaxWeaponLevel(), PreviousLevelName(), Difficulty(), Blood()}));
}

// Outside a fever level nothing is sent, neither the event nor the guide step. The difficulty
// becomes part of the step name, so difficulty 2 gives "firsttime_checkpoint_2".
void FlurryStatisticsGame::Game_Pass_CheckPoint_ForFever() {
  if (!isFeverLevel) return;
  Run("Game_Pass_CheckPoint_ForFever", SpecialCheckPoint());
  TouTiaoGuideStep(16, "firsttime_checkpoint_" + std::to_string(Difficulty()), 0);
}

void FlurryStatisticsGame::Game_Pass_CheckPoint_ForSecondTimePlay(std::string_view mode) {
  if (!isSecondTimePlayGame) return;
  Run("Game_Pass_CheckPoint_ForSecondTimePlay", SpecialCheckPoint());
  // Mode and difficulty are joined without a separator: mode "dark" at difficulty 3 gives
  // "Secondtime_checkpoint_dark3".
  TouTiaoGuideStep(21, "Secondtime_checkpoint_" + std::string(mode) + std::to_string(Difficulty()), 0);
}

void FlurryStatisticsGame::Game_ReBirthe() { Run("Game_ReBirthe", WithFlags({StartWay(), Diamonds(), Revives()})); }

// Reports the revive twice, as an event with the full list and to the device log with the run's
// kind and id. The cost text also serves as the method there.
void FlurryStatisticsGame::Game_ReBirthe_detail(std::string_view RebirtheCost) {
  Run("Game_ReBirthe_detail",
      WithFlags({StartWay(), Difficulty(), Revives(), LevelName(), std::string(RebirtheCost)}));
  const auto [kind, id] = RunKind();
  TouTiaoRevive(kind, id, LevelName(), RebirtheCost);
}

void FlurryStatisticsGame::Game_ReBirthe_detail_ForFever(std::string_view RebirtheCost) {
  if (!isFeverLevel) return;
  Run("Game_ReBirthe_detail_ForFever", SpecialRevive(RebirtheCost));
  // The kind is fixed to "fever" with the difficulty as id. RunKind is not asked, so the start way
  // plays no part here.
  TouTiaoRevive("fever", Difficulty(), LevelName(), RebirtheCost);
}

void FlurryStatisticsGame::Game_ReBirthe_detail_ForSecondTimePlay(std::string_view RebirtheCost) {
  if (!isSecondTimePlayGame) return;
  Run("Game_ReBirthe_detail_ForSecondTimePlay", SpecialRevive(RebirtheCost));
  TouTiaoRevive("SecondTimePlay", Difficulty(), LevelName(), RebirtheCost);
}

void FlurryStatisticsGame::Game_PlayerDie() {
  Run("Game_PlayerDie", Death());
  // The bindings refer to a pair that lives until the end of the method, so the view made from the
  // kind stays valid during the call.
  const auto [kind, id] = RunKind();
  TouTiaoDie(kind, id, LevelName());
}

void FlurryStatisticsGame::Game_PlayerDie_ForFever() {
  if (!isFeverLevel) return;
  Run("Game_PlayerDie_ForFever", Death());
  TouTiaoDie("fever", Difficulty(), LevelName());
  // No underscore stands before the difficulty, so difficulty 2 gives "firsttime_die2", unlike the
  // save point steps.
  TouTiaoGuideStep(27, "firsttime_die" + std::to_string(Difficulty()), 0);
}

void FlurryStatisticsGame::Game_PlayerDie_ForSecondTimePlay() {
  if (!isSecondTimePlayGame) return;
  Run("Game_PlayerDie_ForSecondTimePlay", Death());
  TouTiaoDie("SecondTimePlay", Difficulty(), LevelName());
  TouTiaoGuideStep(28, "secondtime_die" + std::to_string(Difficulty()), 0);
}

// Goes out under the "result" family, while the other death events use "run".
void FlurryStatisticsGame::Func_Game_PlayerDieInfo() {
  Result("Func_Game_PlayerDieInfo",
         WithFlags({RunScore(), RoleLevel(), MaxWeaponLevel(), BestTravel(), Difficulty(), Counter("K_F_T_SB"),
                    Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS"), Revives()}));
}

void FlurryStatisticsGame::Game_Result_Settment_ForFever() {
  if (!isFeverLevel) return;
  Result("Game_Result_Settment_ForFever", Settlement());
  TouTiaoGuideStep(17, "fever_Settment", 0);
}

void FlurryStatisticsGame::Game_Result_Settment_ForSecondTimePlay() {
  if (!isSecondTimePlayGame) return;
  Result("Game_Result_Settment_ForSecondTimePlay", Settlement());
  TouTiaoGuideStep(22, "SecondTimePlay_Settment", 0);
}

// Sends the run's result as sixteen values plus the seven from WithFlags, then reports the
// experience gain to the device log. Levels before and after come from the statistics service as
// text. Score and start level are read once, so both reports use the same figures.
void FlurryStatisticsGame::Result_Playerinfo() {
  GameStatisticsService* statistics = m_GameStatistics();
  const AnalyticsNeighbours::Loot loot = AnalyticsNeighbours::Shared().RunLoot();
  const int score = RunScore();
  const std::string before = RoleLevelAtStart();
  const std::string after = statistics != nullptr ? statistics->GetPlayerLevelByEndGame() : "0";
  const int combos = statistics != nullptr ? statistics->ReturnTotalComboCount() - statistics->GetBeforeTotallCombo() : 0;
  const int perfects =
      statistics != nullptr ? statistics->ReturnTotalPerfectCount() - statistics->GetBeforeTotalPerfect() : 0;
  // The first value is the unrounded tenth of the score, while the device log gets the rounded
  // one: a score of 125 sends 12.5 here and 12 there.
  Values values{score * 0.1, before, after, Difficulty(), loot.coins, loot.diamonds, loot.chests, score,
                combos, perfects, MaxWeaponLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_STAYHOME"),
                Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS")};
  Result("Resault_Playerinfo", WithFlags(std::move(values)));
  const std::string way = StartWay();
  // This repeats the start way cases of RunKind but spells one differently, "gold_city" here and
  // "goldcity" there. Merging the two would change a value that is sent.
  const std::string_view getway = way == "0" ? "normal" : way == "1" ? "gold_city" : way == "3" ? "dark" : "event";
  TouTiaoLevelUP(ExperienceOf(score), getway, ParseInt(before));
}

void FlurryStatisticsGame::Result_Level_Total() {
  Result("RoleLevel_info", {LoginDays(), RoleLevel(), Counter("K_F_T_SB"), Counter("K_STAYHOME"),
                            Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS")});
}

void FlurryStatisticsGame::Result_Game_MaxTravel_Info() {
  WeaponService* weapons = m_mgrWeapon();
  // This is the level of the default weapon, not the highest owned level that MaxWeaponLevel
  // gives. The service is tested first because it is used twice in the expression.
  const int equipped = weapons != nullptr ? weapons->GetWeaponLevel(weapons->GetDefaultWeaponId()) : 0;
  Result("Game_MaxTravel_Info", {LoginDays(), RoleLevel(), BestTravel(), equipped, Counter("K_F_T_SB"),
                                 Counter("K_STAYHOME"), Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS")});
}

void FlurryStatisticsGame::Game_Result_ClickNextBtn_ForFever() {
  if (!isFeverLevel) return;
  // The empty list still gains the A/B triple, so the event carries three values.
  Result("Game_Result_ClickNextBtn_ForFever", WithAB({}));
  TouTiaoGuideStep(18, "fever_to_home", 0);
}

void FlurryStatisticsGame::Game_Result_ClickNextBtn_ForSecondTimePlay() {
  if (!isSecondTimePlayGame) return;
  Result("Game_Result_ClickNextBtn_ForSecondTimePlay", WithAB({}));
  TouTiaoGuideStep(23, "SecondTimePlay_to_home", 0);
}
