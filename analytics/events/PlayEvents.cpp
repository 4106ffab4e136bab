// Runs as the device's event log sees them, the sign-in streaks, daily tasks and the battle pass.
#include "analytics/AnalyticsNeighbours.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/events/EventValues.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/WeaponService.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;

namespace {
// The scope must be a named local: it lives until this function returns, so LogEvent runs while
// the family is set. It is gone again before a caller such as BP_Set_HasUnlock makes its TouTiao
// calls.
void PlayEventsSend(std::string_view family, std::string_view name, const Values& values) {
  FamilyScope scope(family);
  F::LogEvent(name, values);
}
struct DefaultWeapon {
  int id = 0, level = 0;
};
// Without a weapon service the result is id 0 and level 0, so the run and score events still go
// out, with zeros in the weapon places.
DefaultWeapon Equipped() {
  WeaponService* weapons = F::m_mgrWeapon();
  if (weapons == nullptr) return {};
  const int id = weapons->GetDefaultWeaponId();
  return {id, weapons->GetWeaponLevel(id)};
}
}  // namespace

// The start way is compared as text: "0" is normal with id 0, "3" is dark and "1" is goldcity,
// each of these two with its own index. Every other way keeps the default type "event", with the
// id that ParseInt reads from it.
void F::TouTiaoStartPlay() {
  GameLevelModeStatisticsService* modes = m_GameLevelModeStatisticsService();
  const std::string way = StartWay();
  std::string_view type = "event";
  int id = ParseInt(way);
  if (way == "0") {
    type = "normal";
    id = 0;
  } else if (way == "3") {
    type = "dark";
    id = DarkIndex();
  } else if (way == "1") {
    type = "goldcity";
    id = GoldCityIndex();
  }
  const DefaultWeapon weapon = Equipped();
  SDKTouTiaoTongJi::TouTiaoStartPlay(RoleLevel(), LoginDays(), type, id, weapon.id, weapon.level,
                                     Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS"), modes->GetcurDarkModeLevel(),
                                     modes->GetcurGoldCityModeLevel());
}

// Picks type and id by the same ways as TouTiaoStartPlay, so a change to one mapping belongs in
// both or a run's start and end stop matching. Travel begins as the difficulty and is replaced by
// the level index in the two special modes: dark index 4 sends id 4 and travel 4.
void F::TouTiaoEndPlay(int scroe) {
  GameLevelModeStatisticsService* modes = m_GameLevelModeStatisticsService();
  const std::string way = StartWay();
  int id = ParseInt(way);
  int travel = Difficulty();
  std::string_view type = "event";
  // Stays empty for normal and event runs; only the dark and goldcity branches set it.
  std::string_view result;
  if (way == "0") {
    type = "normal";
  } else if (way == "3") {
    type = "dark";
    id = travel = DarkIndex();
    // The id has to be replaced by the dark index first, since until then it holds the parsed way,
    // 3.
    result = modes->GetDarkModeLevelisCompelet(id) ? "success" : "fail";
  } else if (way == "1") {
    type = "goldcity";
    id = travel = GoldCityIndex();
    result = modes->GetGoldCityModeLevelisCompelet(id) ? "success" : "fail";
  }
  const DefaultWeapon weapon = Equipped();
  SDKTouTiaoTongJi::TouTiaoEndPlay(RoleLevel(), LoginDays(), type, id, LevelName(), result, travel, scroe, weapon.id,
                                   weapon.level);
}

void F::TouTiaoGetHighestScor(int highest_score, int af_highest_score) {
  // The weapon level goes out as text here, while the start and end events pass it as a number.
  SDKTouTiaoTongJi::TouTiaoGetHighestScor(RoleLevel(), LoginDays(), highest_score, BestTravel(),
                                          std::to_string(Equipped().level), af_highest_score);
}

void F::LOVE_GETTIMES(int n) { PlayEventsSend("run", "LOVE_GETTIMES", {n}); }
void F::DoRudIdi_GETTIMES(int n) { PlayEventsSend("run", "DoRudIdi_GETTIMES", {n}); }
void F::PiKa_GETTIMES(int n) { PlayEventsSend("run", "PiKa_GETTIMES", {n}); }

void F::Get_DailyWeapon_Success_Detail(int WeaponId) {
  PlayEventsSend("battle pass", "Get_DailyWeapon_Success_Detail",
       {WeaponId, RoleLevel(), LoginDays(), MaxWeaponLevel(), BestTravel(), Counter("K_F_CTPLAYN"),
        AnalyticsNeighbours::Shared().CompletedDailyMissions()});
}
void F::DailyMission_Complete_Detail(std::string_view MissionType, int MissionCost) {
  PlayEventsSend("battle pass", "DailyMission_Complete_Detail", {MissionType, MissionCost});
}

// Asks the service only while the kept season is empty. A null service or an empty answer leaves
// it empty, so the next call asks again; after that the kept text is returned without a look at
// the service.
std::string F::battlePassSeason() {
  if (_battlePassSeason.empty()) {
    if (IBattlePassService* pass = m_zorvService()->GetBattlePassService()) _battlePassSeason = pass->BattlePassSeason();
  }
  return _battlePassSeason;
}

// With season "S2" the two follow-up calls carry "Battle_Pass_S2" and "unlock_Battle_Pass_S2".
// While no season is known the names end at the underscore.
void F::BP_Set_HasUnlock() {
  PlayEventsSend("battle pass", key_BP_HasUnlock, {});
  TouTiaoUnlockSystem("Battle_Pass_" + battlePassSeason());
  TouTiaoGuideStep(31, "unlock_Battle_Pass_" + battlePassSeason(), 0);
}
void F::BP_Set_HasOpened() {
  PlayEventsSend("battle pass", key_BP_HasOpened, {});
  TouTiaoGuideStep(31, "enter_Battle_Pass_" + battlePassSeason(), 0);
}
void F::BP_Set_HasPurchased(int _currentLevel) {
  PlayEventsSend("battle pass", key_BP_HasPurchased, {});
  TouTiaoBattlePassLogger("buypass", battlePassSeason(), _currentLevel);
}
void F::BP_UnlockLevel(int _currentLevel) {
  PlayEventsSend("battle pass", key_BP_PurchasedUnlockLevel, {_currentLevel});
  TouTiaoBattlePassLogger("buylevel", battlePassSeason(), _currentLevel);
}
void F::BP_UpgradeLevel(int _currentLevel) {
  PlayEventsSend("battle pass", key_BP_FreeUnlockLevel, {_currentLevel});
  TouTiaoBattlePassLogger("levelup", battlePassSeason(), _currentLevel);
}
void F::TouTiaoBattlePassLogger(std::string_view UserDo, std::string_view PassName, int pass_lv) {
  SDKTouTiaoTongJi::TouTiaoBattlePassLogger(UserDo, RoleLevel(), LoginDays(), PassName, pass_lv);
}
