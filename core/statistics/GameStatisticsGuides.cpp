// Guide counters, monster-guide rules and the one-off flags of the statistics store.

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsEntries.h"

using Quillon::PlayerPrefs;
using StatisticsEntries::GuardedBool;
using StatisticsEntries::GuardedInt;

namespace {

// Guide numbers of the newbie-guide service.
constexpr int kGuideHugeMonster = 24;
constexpr int kGuideFlyMonster = 27;
constexpr int kGuidesMainFinished = 10200;

}  // namespace

// ---- Home-screen guide hint ------------------------------------------------------------------

void GameStatisticsServiceImpl::AddNeedShowGuideTimes() {
  // Goes through SetNeedShowGuideTimes so that its level limit holds here too: past level 7 an
  // added run removes the count instead of raising it.
  SetNeedShowGuideTimes(PlayerPrefs::GetInt(GMKeys::K_G_STIME()) + 1);
}

void GameStatisticsServiceImpl::SetNeedShowGuideTimes(int times) {
  // Past level 7 the hint is no longer offered, so its count goes.
  if (GetMaxTravel() <= 7) {
    PlayerPrefs::SetInt(GMKeys::K_G_STIME(), times, true);
  } else {
    StatisticsEntries::DeleteIfPresent(GMKeys::K_G_STIME());
  }
}

// Writes the given count with no level check, unlike SetNeedShowGuideTimes. Past level 7 the key
// therefore exists again until the next call to that setter or to AddNeedShowGuideTimes.
void GameStatisticsServiceImpl::DeletNeedShowGuideTimes(int times) {
  PlayerPrefs::SetInt(GMKeys::K_G_STIME(), times, true);
}

bool GameStatisticsServiceImpl::NeedShowGuide() {
  // The hint starts at the third counted run (2 > 2 fails, 3 > 2 holds) and ends once
  // AddHaveShowGuideTimes has been called twice. The caller must report each showing; this check
  // does not count it.
  return PlayerPrefs::HasKey(GMKeys::K_G_STIME()) && PlayerPrefs::GetInt(GMKeys::K_G_STIME()) > 2 &&
         GetHaveShowedGuideTimes() < 2;
}

int GameStatisticsServiceImpl::GetHaveShowedGuideTimes() { return GuardedInt(HAVE_SHOWED_GUIDE_TIMES_KEY, 0); }

void GameStatisticsServiceImpl::AddHaveShowGuideTimes() {
  PlayerPrefs::SetInt(HAVE_SHOWED_GUIDE_TIMES_KEY, GetHaveShowedGuideTimes() + 1, true);
}

// ---- Monster guides --------------------------------------------------------------------------

bool GameStatisticsServiceImpl::NeedShowHugeMonsterGuide() {
  StatisticsNeighbours& guide = Neighbours();
  if (guide.IsGuideOccured(kGuideHugeMonster)) return false;
  // If the flying-monster guide has occurred, this one waits for
  // SetComleteFlyMonsterAndFYZBPlayOneTimes(true). If it has not, the flag is not consulted, so
  // either guide can come first.
  if (guide.IsGuideOccured(kGuideFlyMonster) && !GetComleteFlyMonsterAndFYZBPlayOneTimes()) return false;
  if (GetMaxTravel() < UNLOCK_HUGEMONSTER_TRAVEL) return false;
  if (!guide.IsGuideOccured(kGuidesMainFinished)) return false;
  // The death count has to reach the same threshold at which addPlayerDieByHMTimes stops counting.
  // DeletPlayerDieByHMTimes brings this condition back to unmet.
  return GetPlayerDieByHMTimes() >= NeedShowHugeGuideDieTimes;
}

// Mirrors the huge-monster rule with the two guide numbers swapped and its own unlock level, but
// without a death count: while neither monster guide has occurred, the level and the finished main
// guides are enough.
bool GameStatisticsServiceImpl::NeedShowFlyMonsterAndFYZBGuide() {
  StatisticsNeighbours& guide = Neighbours();
  if (guide.IsGuideOccured(kGuideFlyMonster)) return false;
  if (guide.IsGuideOccured(kGuideHugeMonster) && !GetComleteFlyMonsterAndFYZBPlayOneTimes()) return false;
  if (GetMaxTravel() < UNLOCK_FLYMONSTER_TRAVEL) return false;
  return guide.IsGuideOccured(kGuidesMainFinished);
}

void GameStatisticsServiceImpl::addPlayerDieByHMTimes(int times) {
  const int count = GetPlayerDieByHMTimes();
  // The limit is tested before the addition, so one call may carry the count past the threshold:
  // with a threshold of 1, a stored 0 and times = 3 give 3, and later calls change nothing.
  if (count < NeedShowHugeGuideDieTimes) PlayerPrefs::SetInt(GMKeys::K_T_DIE_HM, count + times, true);
}

int GameStatisticsServiceImpl::GetPlayerDieByHMTimes() { return PlayerPrefs::GetInt(GMKeys::K_T_DIE_HM); }

void GameStatisticsServiceImpl::DeletPlayerDieByHMTimes() { PlayerPrefs::DeleteKey(GMKeys::K_T_DIE_HM); }

// One flag serves both monster guides: whichever ran first, setting it true lifts the block on the
// other. Deleting it makes the getter read false again and restores the block.
void GameStatisticsServiceImpl::SetComleteFlyMonsterAndFYZBPlayOneTimes(bool _isCompelete) {
  PlayerPrefs::SetBool(GMKeys::K_G_C_FMFYZB_T(), _isCompelete, true);
}

bool GameStatisticsServiceImpl::GetComleteFlyMonsterAndFYZBPlayOneTimes() {
  return GuardedBool(GMKeys::K_G_C_FMFYZB_T(), false);
}

void GameStatisticsServiceImpl::DeletComleteFlyMonsterAndFYZBPlayOneTimes() {
  PlayerPrefs::DeleteKey(GMKeys::K_G_C_FMFYZB_T());
}

void GameStatisticsServiceImpl::AddPlayHugeGuideTimes() {
  PlayerPrefs::SetInt(GMKeys::K_G_HM_T(), GetPlayHugeGuideTimes() + 1, true);
}

int GameStatisticsServiceImpl::GetPlayHugeGuideTimes() { return GuardedInt(GMKeys::K_G_HM_T(), 0); }

void GameStatisticsServiceImpl::AddPlayFMFYZBGuideTimes() {
  PlayerPrefs::SetInt(GMKeys::K_G_FMFYZB_T(), GetPlayFMFYZBGuideTimes() + 1, true);
}

int GameStatisticsServiceImpl::GetPlayFMFYZBGuideTimes() { return GuardedInt(GMKeys::K_G_FMFYZB_T(), 0); }

// Both guides share the limit MaxPlayTimes but keep separate play counts, so using up the plays of
// one does not make the other skippable.
bool GameStatisticsServiceImpl::CanSkipHugeGuide() { return GetPlayHugeGuideTimes() >= MaxPlayTimes; }

bool GameStatisticsServiceImpl::CanSkipFMFYZBGuide() { return GetPlayFMFYZBGuideTimes() >= MaxPlayTimes; }

bool GameStatisticsServiceImpl::CanShowHugeGuideSkipBth() { return PlayerPrefs::GetBool(GMKeys::K_G_HM_SK()); }

void GameStatisticsServiceImpl::SetCanShowHugeGuideSkipBth(bool _CanSkip) {
  PlayerPrefs::SetBool(GMKeys::K_G_HM_SK(), _CanSkip, true);
}

bool GameStatisticsServiceImpl::CanShowFMFYZBGuideSkipBth() { return PlayerPrefs::GetBool(GMKeys::K_G_FMFYZB_SK()); }

void GameStatisticsServiceImpl::SetCanShowFMFYZBGuideSkipBth(bool _CanSkip) {
  PlayerPrefs::SetBool(GMKeys::K_G_FMFYZB_SK(), _CanSkip, true);
}

bool GameStatisticsServiceImpl::NeedShowYinMonster() { return PlayerPrefs::GetBool(GMKeys::K_S_YM); }

void GameStatisticsServiceImpl::SetNeedShowYinMonster(bool isShow) { PlayerPrefs::SetBool(GMKeys::K_S_YM, isShow, true); }

bool GameStatisticsServiceImpl::NeedShowHellModeYinMonster() { return PlayerPrefs::GetBool(GMKeys::K_S_HM); }

void GameStatisticsServiceImpl::SetNeedShowHellModeYinMonster(bool isShow) {
  PlayerPrefs::SetBool(GMKeys::K_S_HM, isShow, true);
}

// ---- One-off flags and counters --------------------------------------------------------------

bool GameStatisticsServiceImpl::GetAgreeGamePrivayPolicy() { return GuardedBool(GMKeys::K_AGPP(), false); }

void GameStatisticsServiceImpl::SetAgreeGamePrivayPolicy(bool _isAgree) {
  PlayerPrefs::SetBool(GMKeys::K_AGPP(), _isAgree, true);
}

void GameStatisticsServiceImpl::SaveLoadingTipsNumber(int _numb) {
  PlayerPrefs::SetInt(GMKeys::K_TIPS_NUM(), _numb, true);
}

// SeedInt stores 0 when the key is missing, so this read also creates the entry.
int GameStatisticsServiceImpl::GetLoadingTipsNumber() { return StatisticsEntries::SeedInt(GMKeys::K_TIPS_NUM(), 0, true); }

// The first weapon wins: after 12 is stored, 15 is ignored until DeleteFirstGreenWeapon removes
// the key. Without the HasKey test this would hold the latest weapon instead.
void GameStatisticsServiceImpl::SaveFirstGreenWeapon(int _weaponid) {
  if (!PlayerPrefs::HasKey(GMKeys::K_W_FIRST_GW())) PlayerPrefs::SetInt(GMKeys::K_W_FIRST_GW(), _weaponid, true);
}

int GameStatisticsServiceImpl::GetFirstGreenWeaponID() { return GuardedInt(GMKeys::K_W_FIRST_GW(), -1); }

void GameStatisticsServiceImpl::DeleteFirstGreenWeapon() { PlayerPrefs::DeleteKey(GMKeys::K_W_FIRST_GW()); }

// The level becomes part of the key, so each level has its own flag: level 3 uses "K_W_HT_G_3".
// Getter and setter must build the key alike.
void GameStatisticsServiceImpl::SetWeapLevelHaveHomeGuide(int _level, bool _isGuide) {
  PlayerPrefs::SetBool(StatisticsEntries::Keyed(GMKeys::K_W_HT_G_, _level), _isGuide, true);
}

bool GameStatisticsServiceImpl::GetWeapLevelHaveHomeGuide(int _Level) {
  return PlayerPrefs::GetBool(StatisticsEntries::Keyed(GMKeys::K_W_HT_G_, _Level));
}

// Reads a different entry from GetJoinEventNewTimes; AddJoinEventNewTimes and
// AddJoinEventTimesInGMBtn raise the new one and leave this count alone.
int GameStatisticsServiceImpl::GetJoinEventTimes() { return GuardedInt(JOIN_EVENT_TIMES, 0); }

int GameStatisticsServiceImpl::GetJoinEventNewTimes() { return GuardedInt(GMKeys::K_J_EVT_T, 0); }

void GameStatisticsServiceImpl::AddJoinEventNewTimes() {
  PlayerPrefs::SetInt(GMKeys::K_J_EVT_T, GetJoinEventNewTimes() + 1, true);
}

void GameStatisticsServiceImpl::AddJoinEventTimesInGMBtn(int Times) {
  // Adds Times in one step, but only while the neighbours report special-level mode; otherwise the
  // request is dropped without any sign to the caller.
  if (Neighbours().IsSpecialLevelModel()) PlayerPrefs::SetInt(GMKeys::K_J_EVT_T, GetJoinEventNewTimes() + Times, true);
}

int GameStatisticsServiceImpl::GetIsOpenSpecialLevelMapNomber() {
  // The first read writes 0 through the setter, so afterwards the key exists and a plain GetInt
  // suffices.
  if (!PlayerPrefs::HasKey(GMKeys::K_S_LM)) SetIsOpenSpecialLevelMapNomber(0);
  return PlayerPrefs::GetInt(GMKeys::K_S_LM);
}

void GameStatisticsServiceImpl::SetIsOpenSpecialLevelMapNomber(int Nomber) {
  PlayerPrefs::SetInt(GMKeys::K_S_LM, Nomber, true);
}

bool GameStatisticsServiceImpl::GetUpGradeWeaponFlurryNextStep() { return GuardedBool(GMKeys::K_FLU_UPWS, false); }

void GameStatisticsServiceImpl::SetUpGradeWeaponFlurryNextStep(bool isUpDate) {
  PlayerPrefs::SetBool(GMKeys::K_FLU_UPWS, isUpDate, true);
}

bool GameStatisticsServiceImpl::GetUpGradeWeaponStartGameUpDataFlurry() {
  return GuardedBool(GMKeys::K_FLU_UPWSG, false);
}

void GameStatisticsServiceImpl::SetUpGradeWeaponStartGameUpDataFlurry(bool isUpDate) {
  PlayerPrefs::SetBool(GMKeys::K_FLU_UPWSG, isUpDate, true);
}

void GameStatisticsServiceImpl::SetCompelteFreeCoinStartGame(bool isStart) {
  PlayerPrefs::SetBool(GMKeys::K_C_FG_SG, isStart, true);
}

bool GameStatisticsServiceImpl::GetCompelteFreeCoinStartGame() { return GuardedBool(GMKeys::K_C_FG_SG, false); }

void GameStatisticsServiceImpl::SetISFirstTimeStartGame(bool isStart) { PlayerPrefs::SetBool(GMKeys::K_F_SG, isStart, true); }

// Reads false until SetISFirstTimeStartGame stores true. The flag is what a caller last set;
// nothing here works out whether a start is the first.
bool GameStatisticsServiceImpl::GetisFirstTimeStartGame() { return GuardedBool(GMKeys::K_F_SG, false); }

void GameStatisticsServiceImpl::SetISFirstTimeClickChooseGame(bool isStart) {
  PlayerPrefs::SetBool(GMKeys::K_F_C_CG, isStart, true);
}

bool GameStatisticsServiceImpl::GetisFirstTimeClickChooseGame() { return GuardedBool(GMKeys::K_F_C_CG, false); }

void GameStatisticsServiceImpl::SetISSecondTimeStartGame(bool isStart) {
  PlayerPrefs::SetBool(GMKeys::K_S_SG, isStart, true);
}

bool GameStatisticsServiceImpl::GetisSecondTimeStartGame() { return GuardedBool(GMKeys::K_S_SG, false); }

void GameStatisticsServiceImpl::SetISSecondTimeClickChooseGame(bool isStart) {
  PlayerPrefs::SetBool(GMKeys::K_S_C_CG, isStart, true);
}

bool GameStatisticsServiceImpl::GetisSecondTimeClickChooseGame() { return GuardedBool(GMKeys::K_S_C_CG, false); }

void GameStatisticsServiceImpl::SetISNeedClickChooseGame(bool isNeedClick) {
  PlayerPrefs::SetBool(GMKeys::K_N_C_CG, isNeedClick, true);
}

bool GameStatisticsServiceImpl::GetisNeedClickChooseGame() { return GuardedBool(GMKeys::K_N_C_CG, false); }

// Storing a value also settles the choice in GetisNewSignInMode, which decides only while the key
// is missing.
void GameStatisticsServiceImpl::SetisNewSignInMode(bool isNew) { PlayerPrefs::SetBool(GMKeys::K_IS_NS, isNew, true); }

bool GameStatisticsServiceImpl::GetisNewSignInMode() {
  // Only a player with no day signed in the new mode starts in it; the others keep the old one.
  if (!PlayerPrefs::HasKey(GMKeys::K_IS_NS)) {
    // The answer is stored so that later sign-ins cannot flip the mode: 0 days gives true and
    // stays true after four more days, while 1 day at the first read gives false. The sign-in
    // service is asked only on this path.
    PlayerPrefs::SetBool(GMKeys::K_IS_NS, Factory()->GetZorvSignInService()->GetNewSignInTotalDays() < 1, true);
  }
  return PlayerPrefs::GetBool(GMKeys::K_IS_NS);
}
