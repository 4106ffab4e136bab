/*
 * Holds back swipes made during a fever attack and hands one of them to the heroine when the
 * attack's window closes. Starting an attack blocks swipes and schedules the opening of storage;
 * ending it schedules the closing, which clears the flags and then performs one stored swipe. The
 * delays run as named routines, so a new request replaces a pending one of the same name.
 */
#include "pickups/fever/FeverStorageInput.h"

#include "engine/templates/Fields.h"
#include "player/Player.h"

namespace {
constexpr std::string_view kOpen = "OpenStorage";
constexpr std::string_view kClose = "CloseStorage";
constexpr std::string_view kAoeClose = "CloseAoeStorage";
}  // namespace

void FeverStorageInput::DescribeFields(engine::Fields<FeverStorageInput>& fields) {
  fields.Add("doFirstOperate", &FeverStorageInput::doFirstOperate);
  fields.Add("startStorageDelayTime", &FeverStorageInput::startStorageDelayTime);
  fields.Add("endStorageDelayTime", &FeverStorageInput::endStorageDelayTime);
  fields.Add("aoeEndStorageDelayTime", &FeverStorageInput::aoeEndStorageDelayTime);
}

bool FeverStorageInput::HeroineInFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}

bool FeverStorageInput::GetCanStorage() const { return canStorageOperate && HeroineInFever(); }

// This stays false while an attack's storage is open, so a caller has to ask GetCanStorage first
// or it would drop a swipe that can be kept.
bool FeverStorageInput::GetCanDoOperate() const { return !HeroineInFever() || !duringAttackingFeverMonster; }

void FeverStorageInput::AddFeverOperateStrategyFirst(int input) {
  if (HeroineInFever() && canStorageOperate) operateStorageList.push_back(input);
}

void FeverStorageInput::StartStorageOperate() {
  // With storage already open, another attack leaves the window and the swipes in it as they are.
  if (!HeroineInFever() || canStorageOperate) return;
  duringAttackingFeverMonster = true;
  isSetStorageToTrue = false;
  operateStorageList.clear();
  StopRoutine(kOpen);
  StartRoutine(kOpen, OpenStorageAfter(startStorageDelayTime));
}

void FeverStorageInput::EndStorageOperate() {
  if (!HeroineInFever()) return;
  // An attack can end before the opening delay has passed, say after 0.05 s of 0.1 s. Storage then
  // opens at once, so swipes made during the closing delay are kept. isSetStorageToTrue stops a
  // window that has already closed from opening again here.
  if (!canStorageOperate && !isSetStorageToTrue) {
    canStorageOperate = true;
    isSetStorageToTrue = true;
  }
  StopRoutine(kClose);
  StartRoutine(kClose, CloseStorageAfter(endStorageDelayTime));
}

void FeverStorageInput::EndAoeStorage() {
  StopRoutine(kAoeClose);
  StartRoutine(kAoeClose, CloseStorageAfter(aoeEndStorageDelayTime));
}

void FeverStorageInput::EndAoeStorageImmediately() {
  // An opening still pending would otherwise switch storage on again after this close.
  if (!canStorageOperate) StopRoutine(kOpen);
  canStorageOperate = false;
  duringAttackingFeverMonster = false;
  DoOperate();
}

void FeverStorageInput::DoOperate() {
  if (operateStorageList.empty()) return;
  const int code = doFirstOperate ? operateStorageList.front() : operateStorageList.back();
  // Emptied before the swipe is performed, so anything stored during UserInput is not wiped.
  operateStorageList.clear();
  if (Player* heroine = Player::sharedPlayer()) heroine->UserInput(code);
}

void FeverStorageInput::ResetData() {
  duringAttackingFeverMonster = false;
  operateStorageList.clear();
  canStorageOperate = false;
  StopRoutine(kOpen);
  StopRoutine(kClose);
}

engine::Routine FeverStorageInput::OpenStorageAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  canStorageOperate = true;
  isSetStorageToTrue = true;
}

engine::Routine FeverStorageInput::CloseStorageAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  CloseStorage();
}

void FeverStorageInput::CloseStorage() {
  // Both flags drop before DoOperate, so GetCanDoOperate already answers true while the stored
  // swipe is performed.
  canStorageOperate = false;
  duringAttackingFeverMonster = false;
  DoOperate();
}
