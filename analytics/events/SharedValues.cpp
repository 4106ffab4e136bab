/*
 * Supplies the parts that event methods are built from: readers for current game values, appenders
 * that add standing values to a list, and forwarders that hand a happening to SDKTouTiaoTongJi.
 * Readers that test for a missing service answer with 0, "0" or an empty string, so a list keeps
 * its length and order. The forwarders add a player level and the login days to the caller's
 * arguments. FamilyScope keeps shared state, the active event family, which the outermost scope
 * sets and clears. Missing and Mark belong together for once-only events: test, send, then mark.
 */
#include <charconv>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/events/EventValues.h"
#include "core/HeroineState.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelManager.h"
#include "core/services/RoleService.h"
#include "core/services/SummerService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvToolType.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"

using Quillon::PlayerPrefs;

namespace statistics_events {

namespace {
// Returns a reference so that the scope's constructor and destructor can assign to the one stored
// view. The view owns no text, so a family name must outlive the scope that sets it; string
// literals do.
std::string_view& ActiveFamily() {
  static std::string_view family;
  return family;
}
GameStatisticsService* Statistics() { return FlurryStatisticsGame::m_GameStatistics(); }
ZorvUserInfoService* User() { return FlurryStatisticsGame::m_mgrUserInfo(); }
}  // namespace

// An empty active family means that no scope is open, and only then does this scope take charge.
// With "shops" open, a nested scope for "run" leaves "shops" active. The member remembers the
// outcome for the destructor.
FamilyScope::FamilyScope(std::string_view family) : outermost_(ActiveFamily().empty()) {
  if (outermost_) ActiveFamily() = family;
}
FamilyScope::~FamilyScope() {
  // Only the scope that set the family clears it. If a nested one did, events sent later within
  // the outer scope would lose their family.
  if (outermost_) ActiveFamily() = {};
}
std::string_view FamilyScope::Active() { return ActiveFamily(); }

int LoginDays() { return Statistics() != nullptr ? Statistics()->GetLogInTotalDays() : 0; }
// Level 0 stands for missing role data, here and in the forwarders that send this value.
int RoleLevel() {
  const RoleDetailData* role = FlurryStatisticsGame::m_roleDate();
  return role != nullptr ? role->level : 0;
}
int MaxWeaponLevel() {
  WeaponService* weapons = FlurryStatisticsGame::m_mgrWeapon();
  return weapons != nullptr ? weapons->getOwnWeaponmaxlevel() : 0;
}
int BestTravel() { return Statistics() != nullptr ? Statistics()->GetMaxTravel() : 0; }
int Coins() { return User() != nullptr ? User()->GetCoinCount() : 0; }
int Diamonds() { return User() != nullptr ? User()->GetDiamondCount() : 0; }
int YuRenCoins() { return User() != nullptr ? User()->GetYuRenCoinCount() : 0; }
int HuanHuaCards() { return User() != nullptr ? User()->GetHuanHuaCardCount() : 0; }
int RebirthItems() { return User() != nullptr ? User()->GetRebirthItemCount() : 0; }

int SummerIceHeld(std::string_view iceId) {
  SummerService* summer = FlurryStatisticsGame::m_SummerService();
  return summer != nullptr ? summer->GetSummerMarketIceCount(iceId) : 0;
}

// The id has to be converted to a tool type first, because the tool service counts by type.
int ToolCount(std::string_view toolId) {
  ZorvToolService* tools = FlurryStatisticsGame::m_ToolServive();
  return tools != nullptr ? tools->GetPregameToolCount(ConvertToolIdToToolType(toolId)) : 0;
}

// The fallback "0" is also the way that RunKind treats as a normal run.
std::string StartWay() { return Statistics() != nullptr ? Statistics()->NEWStartGameByWay() : "0"; }
int DarkIndex() { return FlurryStatisticsGame::m_GameLevelModeStatisticsService()->GetDarkModeIndex(); }
int GoldCityIndex() { return FlurryStatisticsGame::m_GameLevelModeStatisticsService()->GetGoldCityModeIndex(); }
// The state may have no difficulty, and 0 is sent in that case. A reported 0 can therefore mean
// either no difficulty or a real 0.
int Difficulty() { return IHeroineState::Current().DifficultLevel().value_or(0); }
int Blood() {
  // The optional is held in a local so that the test and the read of blood use the same snapshot.
  const std::optional<AudioRun> run = IHeroineState::Current().SceneRun();
  return run ? run->blood : 0;
}
std::string LevelName() {
  LevelManager* levels = FlurryStatisticsGame::m_levelManager();
  return levels != nullptr ? levels->GetCurrentLevel() : std::string();
}
std::string PreviousLevelName() {
  LevelManager* levels = FlurryStatisticsGame::m_levelManager();
  return levels != nullptr ? levels->GetLastLevel() : std::string();
}
int Revives() { return Statistics() != nullptr ? Statistics()->GetRebirthTimeInThisRound() : 0; }
int RunScore() { return Statistics() != nullptr ? Statistics()->GetCurrentRoundScore() : 0; }
int Counter(std::string_view key) { return FlurryStatisticsGame::GetSumTime(key); }

// A missing guide service counts as a guide that has not occurred, so the completion flags fall
// back to 0.
bool GuideOccurred(int guide) {
  INewbieGuideService* guides = FlurryStatisticsGame::m_zorvService()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guide);
}

// Reads a leading integer without throwing. Leading blanks are skipped because from_chars does not
// accept them. "016" gives 16 and "12ab" gives 12. Empty text, text without a number at its start,
// a leading plus sign and a number too large for int all give 0.
int ParseInt(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  // The start value is the failure result, since from_chars leaves it untouched when it cannot
  // parse or the number is out of range.
  int value = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// Adds four numbers, each 1 or 0, in the order fever, buy weapon, free coin, upgrade weapon. This
// is not the order of the guide ids, so sorting the calls by id would swap two of the values.
void AppendGuideFlags(Values& values) {
  values.insert(values.end(), {FlurryStatisticsGame::IsCompleteFeverGuide(), FlurryStatisticsGame::IsCompleteBuyWeaponGuide(),
                               FlurryStatisticsGame::IsCompleteFreeCoin(), FlurryStatisticsGame::IsCompleteUpgradeWeaponGuide()});
}

// Always adds exactly three values. An absent fever level is added as an empty value, not left
// out, so whatever follows keeps its position.
void AppendAB(Values& values) {
  values.emplace_back(FlurryStatisticsGame::isLateFever());
  values.emplace_back(FlurryStatisticsGame::FeverMode());
  values.emplace_back(FlurryStatisticsGame::feverlevel() ? StatisticsValue(*FlurryStatisticsGame::feverlevel())
                                                         : StatisticsValue(std::nullopt));
}

// The two price values stand before the fever level, which moves from third to fifth place. The
// list is therefore not the triple with two values at its end, and AppendAB cannot be called to
// build its start.
void AppendABFive(Values& values) {
  values.emplace_back(FlurryStatisticsGame::isLateFever());
  values.emplace_back(FlurryStatisticsGame::FeverMode());
  values.emplace_back(FlurryStatisticsGame::TestSuitPrice());
  values.emplace_back(FlurryStatisticsGame::testWeaponSalePrice());
  values.emplace_back(FlurryStatisticsGame::feverlevel() ? StatisticsValue(*FlurryStatisticsGame::feverlevel())
                                                         : StatisticsValue(std::nullopt));
}

// Tests for the key's presence, not its value, so a key stored as false also counts as done.
bool Missing(std::string_view key) { return !PlayerPrefs::HasKey(key); }
// Meant to follow the send. If the program ends between the two, the event is repeated at the next
// chance instead of being lost.
void Mark(std::string_view key) { PlayerPrefs::SetBool(key, true, true); }

}  // namespace statistics_events

using namespace statistics_events;

// ---- the A/B triple and the guide flags --------------------------------------------------------

bool FlurryStatisticsGame::isLateFever() { return m_zorvService()->isTestLaterFever; }
// The A/B settings are read from the service on every call, so a change shows in the next event.
int FlurryStatisticsGame::FeverMode() { return m_zorvService()->GuideModel; }
std::optional<std::string> FlurryStatisticsGame::feverlevel() { return m_zorvService()->testNeedHaveFeverGuideLevel; }
// The flags are numbers, not booleans, so they appear in the value lists as 1 and 0.
int FlurryStatisticsGame::IsCompleteFeverGuide() { return GuideOccurred(8) ? 1 : 0; }
int FlurryStatisticsGame::IsCompleteBuyWeaponGuide() { return GuideOccurred(10201) ? 1 : 0; }
int FlurryStatisticsGame::IsCompleteFreeCoin() { return GuideOccurred(10200) ? 1 : 0; }
int FlurryStatisticsGame::IsCompleteUpgradeWeaponGuide() { return GuideOccurred(10202) ? 1 : 0; }
int FlurryStatisticsGame::IsComeplelteTotalGuide() { return GuideOccurred(1) ? 1 : 0; }
int FlurryStatisticsGame::IsComeplelteLevelTaskGuide() { return GuideOccurred(7) ? 1 : 0; }
int FlurryStatisticsGame::IsComeplelteAOEGuide() { return GuideOccurred(18) ? 1 : 0; }

// ---- forwarding to the device's event log -----------------------------------------------------

std::string FlurryStatisticsGame::TouTiaoItemName(std::string_view item_name) {
  if (item_name.empty() || (item_name[0] != 't' && item_name[0] != 'T')) return std::string(item_name);
  if (item_name.find("000") != std::string_view::npos) return "score_mult";
  if (item_name.find("002") != std::string_view::npos) return "blood";
  if (item_name.find("003") != std::string_view::npos) return "perfect";
  return std::string(item_name);
}

// Level and login days are read here at the moment of the call, so callers report a step without
// collecting them.
void FlurryStatisticsGame::TouTiaoGuideStep(int guide_id, std::string_view guide_name, int guide_ski) {
  SDKTouTiaoTongJi::TouTiaoGuideStep(RoleLevel(), LoginDays(), guide_id, guide_name, guide_ski);
}
void FlurryStatisticsGame::TouTiaoRevive(std::string_view ectype_type, int ectype_id, std::string_view ectype_name,
                                         std::string_view method) {
  SDKTouTiaoTongJi::TouTiaoRevive(RoleLevel(), LoginDays(), ectype_type, ectype_id, ectype_name, method);
}
void FlurryStatisticsGame::TouTiaoDie(std::string_view ectype_type, int ectype_id, std::string_view ectype_name) {
  SDKTouTiaoTongJi::TouTiaoDie(RoleLevel(), LoginDays(), ectype_type, ectype_id, ectype_name);
}
void FlurryStatisticsGame::TouTiaoWeaponLevelUp(int weapon_id, int weapon_lev, int weapon_aflev) {
  SDKTouTiaoTongJi::TouTiaoWeaponLevelUp(RoleLevel(), LoginDays(), weapon_id, weapon_lev, weapon_aflev);
}
void FlurryStatisticsGame::TouTiaoGetWeapon(int weapon_id, int coin_count, std::string_view method) {
  SDKTouTiaoTongJi::TouTiaoGetWeapon(RoleLevel(), LoginDays(), weapon_id, coin_count, method);
}
void FlurryStatisticsGame::TouTiaoCostCoin(std::string_view coin_type, std::string_view method, int coin_num,
                                           int coin_left) {
  SDKTouTiaoTongJi::TouTiaoCostCoin(RoleLevel(), LoginDays(), coin_type, method, coin_num, coin_left);
}
void FlurryStatisticsGame::TouTiaoGetCoin(std::string_view coin_type, std::string_view method, int coin_num,
                                          int coin_left) {
  SDKTouTiaoTongJi::TouTiaoGetCoin(RoleLevel(), LoginDays(), coin_type, method, coin_num, coin_left);
}
// Callers pass the raw item id and the name mapping happens here. The last number is passed on
// unchanged, so the caller decides whether it already includes the gain.
void FlurryStatisticsGame::TouTiaoGetItem(std::string_view item_type, std::string_view item_name,
                                          std::string_view method, int item_num, int item_count) {
  SDKTouTiaoTongJi::TouTiaoGetItem(RoleLevel(), LoginDays(), item_type, TouTiaoItemName(item_name), method, item_num,
                                   item_count);
}
// Uses the same name mapping as the gain, so an item carries one name in both directions.
void FlurryStatisticsGame::TouTiaoCostItem(std::string_view item_type, std::string_view item_name,
                                           std::string_view method, int item_num, int item_left) {
  SDKTouTiaoTongJi::TouTiaoCostItem(RoleLevel(), LoginDays(), item_type, TouTiaoItemName(item_name), method, item_num,
                                    item_left);
}
// The level before the gain takes the first place, where the other forwarders send the current
// level, and the current level goes last. Rising from 4 to 5 sends 4 first and 5 at the end, so
// the role data must already hold the new level.
void FlurryStatisticsGame::TouTiaoLevelUP(int exp_count, std::string_view exp_getway, int beflev) {
  SDKTouTiaoTongJi::TouTiaoLevelUP(beflev, LoginDays(), exp_count, exp_getway, RoleLevel());
}
// Takes no arguments because the whole report is read from the current state, including the
// upgrade and fever guide flags as 1 or 0.
void FlurryStatisticsGame::TouTiaoComplete_FreeCoin_StartGame_Detail() {
  SDKTouTiaoTongJi::TouTiaoComplete_FreeCoin_StartGame_Detail(RoleLevel(), LoginDays(), MaxWeaponLevel(), BestTravel(),
                                                              IsCompleteUpgradeWeaponGuide(), IsCompleteFeverGuide());
}
// The best travel goes along with the system name, so an unlock can be related to the player's
// progress.
void FlurryStatisticsGame::TouTiaoUnlockSystem(std::string_view system_name) {
  SDKTouTiaoTongJi::TouTiaoUnlockSystem(RoleLevel(), LoginDays(), BestTravel(), system_name);
}
