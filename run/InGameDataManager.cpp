// The run state's life cycle, blood, shield, energy, pickups and counters. The combo, scores and
// multipliers are in InGameDataManagerScore.cpp.
#include "run/InGameDataManager.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "pickups/ZorvGetBuffPopup.h"
#include "player/Player.h"
#include "visuals/ParticleActiveManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/LevelManagerImpl.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"

using Names = ZorVNotificationConstant;

void InGameDataManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(InGameDataManager, ChangeTimeScaleToNormal));
  table.Add(ZORV_MESSAGE(InGameDataManager, feverheatSFXshow));
}

Player* InGameDataManager::playerScript() const { return Player::sharedPlayer(); }

// A missing heroine or fever manager counts as no fever, so callers need no null tests of their
// own.
bool InGameDataManager::InFever() const {
  const Player* heroine = playerScript();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

void InGameDataManager::Post(std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(this, name); }

namespace {
ZorvAudioService* InGameDataManagerAudio() { return ZorvAudioService::getAudioService(); }

// Restart: a sound from its start, stopping it first when it still plays.
void Restart(std::string_view sound, float volume) {
  InGameDataManagerAudio()->StopAudio(sound);
  InGameDataManagerAudio()->PlaytAudio(sound, volume);
}

// The running sound is stopped first so that it does not play on under the knock.
void PlayKnockToDeath() {
  InGameDataManagerAudio()->StopAudio("SFX_Run");
  InGameDataManagerAudio()->PlaytAudio("KnockToDeath", 1.0f);
}
}  // namespace

// ---- life cycle ----------------------------------------------------------------------------

void InGameDataManager::Awake() {
  // Takes the component already on the object or adds one. Later methods use
  // temporarySavePointDataManager without a null test, so Awake must have run before them.
  temporarySavePointDataManager = GetComponent<TemporarySavePointDataManager>();
  if (temporarySavePointDataManager == nullptr) {
    temporarySavePointDataManager = gameObject()->AddComponent<TemporarySavePointDataManager>();
  }
  // The tallies' pages are made here, before the run, so that no kill makes them.
  for (KillTally* tally : KillTallies()) tally->Reserve();
}

void InGameDataManager::OnEnable() {
  // Enabling the object again must not add the same observers a second time.
  if (registered_) return;
  registered_ = true;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Names::CHANGE_TIMESCALE_TO_NORMAL);
  centre->AddObserver(this, Names::ZORV_BLOOD_feverheatSFXshow);
}

void InGameDataManager::StartGame() {
  isAlive = true;
  temporarySavePointDataManager->NotGoToResultPage();
  // A retry in the same scene starts here too: an aborted revive left the revive switched off.
  if (Player* heroine = playerScript(); heroine != nullptr && heroine->rebirthManager != nullptr) {
    heroine->rebirthManager->ResetForRun();
  }
  // None of the two refresh calls at the end changes blood or shield; they post notices so that
  // listeners show the current values.
  RefreshBasicScoreMultiple();
  ResetCurrentScore();
  RefreshBoold();
  RefreshSheild();
}

void InGameDataManager::Update() {
  // Carries out a time-up death that SubBloodToDeath put off. The flag is cleared first, so the
  // death is dealt once, in the first update after the fever.
  if (deathHeldByFever_ && !InFever()) {
    deathHeldByFever_ = false;
    isAlive = false;
    DieNow();
  }
  // While a combo is paused its clock keeps its value and goes on from there.
  if (!isStartCombo || isComboEndTimingPaused || isComboEndTimingPausedBySpecialTool) return;
  const Player* heroine = playerScript();
  comboDurationTiming += engine::Time::deltaTime() * (heroine != nullptr ? heroine->clockScale : 1.0f);
  // The flag makes this notice go out once per approach to the end, not in each frame.
  if (comboDurationTiming >= comboCloseToEndTiming && !isCloseToEndComboUI) {
    isCloseToEndComboUI = true;
    Post(Names::ZORV_PRE_END_HIDE_COMBO_UI);
  }
  // Holding pins the clock at comboSpecialHoldTiming. If that lies before the closing point, the
  // hide notice is taken back: with a hold at 3 and closing at 4, a clock of 4.2 returns to 3 and
  // the display is restored.
  if (holdComboInTargetTiming && comboDurationTiming >= comboSpecialHoldTiming) {
    comboDurationTiming = comboSpecialHoldTiming;
    if (isCloseToEndComboUI && comboSpecialHoldTiming < comboCloseToEndTiming) {
      isCloseToEndComboUI = false;
      Post(Names::ZORV_RESET_COMBO_UI_ALPHA);
    }
  }
  // The clock is pinned at the end even when the combo may not end yet, so the combo ends in the
  // first running update after both locks are off.
  if (comboDurationTiming >= comboEndTiming) {
    comboDurationTiming = comboEndTiming;
    if (!holdComboCanNotEnd && !isLockMonster) {
      // Cleared before EndCombo so that the next update leaves at the top instead of ending the
      // combo again.
      isStartCombo = false;
      EndCombo();
    }
  }
}

void InGameDataManager::feverheatSFXshow() {
  if (blood <= 1) Post(Names::ZORV_BLOOD_showlastblood_PT);
}

// ---- blood and shield ----------------------------------------------------------------------

int InGameDataManager::ApplyDifficulty(int addCount) const {
  // Hits come as negative counts, so subtracting one makes them harder: from level 15 on, -1
  // becomes -2.
  return temporarySavePointDataManager->GetDifficultLevel() > 14 ? addCount - 1 : addCount;
}

// The gate shared by blood and shield hits. False means the hit does not count and nothing was
// changed; true means the cooldown has started, the combo has ended and the hurt effects are
// playing, so the caller must then apply the loss.
bool InGameDataManager::TakeHit() {
  const Player* heroine = playerScript();
  if (InFever() || !canAttackPlayer) return false;
  if (heroine != nullptr && (heroine->isInResult || heroine->impactReady || heroine->GetIsInvincible())) return false;
  // Closed before anything else happens, so a second hit in the same frame is refused;
  // ChangeCanAttack opens it again after canAttackPlayerTime seconds.
  canAttackPlayer = false;
  StartRoutine("ChangeCanAttack", ChangeCanAttack());
  EndCombo();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->OnRollAcceleratorEnd();
  Post(Names::UI_SHOW_HURT_COVER);
  Restart("SFX_Beat", 1.0f);
  InGameDataManagerAudio()->PlaytAudio(engine::Random::Range(RandomStreams::kVoice, 0, 2) == 0 ? "c000_VO_Injured1" : "c000_VO_Injured2", 1.0f);
  return true;
}

engine::Routine InGameDataManager::ChangeCanAttack() {
  co_await engine::WaitForSeconds(canAttackPlayerTime);
  canAttackPlayer = true;
}

void InGameDataManager::subBlood(bool isMonsterAttack, int addCount) {
  // One point of shield is enough to take the whole hit, so blood is not touched even when the hit
  // is larger than the shield.
  if (SpeciShield >= 1) {
    subSheil(false, addCount);
  } else {
    RealsubBlood(isMonsterAttack, addCount);
  }
}

void InGameDataManager::RealsubBlood(bool isMonsterAttack, int addCount) {
  if (!TakeHit()) return;
  // addCount is negative. With blood 3, a count of -1 at level 15 leaves 1: she survives and the
  // last-blood notice goes out.
  blood += ApplyDifficulty(addCount);
  AdvanceMeasure(ITaskService::TARGET_TYPE_HURT);
  // Tested before the clamp below, so a killing hit posts this notice as well.
  if (blood <= 1) Post(Names::ZORV_BLOOD_showlastblood_PT);
  if (blood < 1) {
    if (isMonsterAttack) AdvanceMeasure(ITaskService::TARGET_TYPE_BEKILL_BY_MOSTER);
    blood = 0;
    InGameDataManagerAudio()->StopAudio("SFX_Run");
    // Set before Die is called, so code reached from there already sees the run as dead.
    isAlive = false;
    if (Player* heroine = playerScript()) heroine->Die(nullptr, false);
  } else {
    AfterSurvivedHit();
  }
  Post(Names::ZORV_BLOOD_SHOW);
  Post(Names::ZORV_BLOOD_Refresh);
}

void InGameDataManager::subSheil(bool /*isMonsterAttack*/, int addCount) {
  if (!TakeHit()) return;
  SpeciShield += ApplyDifficulty(addCount);
  // A shield hit never kills: the surplus of a hit that breaks it is dropped.
  if (SpeciShield < 1) {
    SpeciShield = 0;
  } else {
    Post(Names::ZORV_BLOOD_SHOWHUDUN_UI);
  }
  AfterSurvivedHit();
  Post(Names::ZORV_SHIELD_Refresh);
}

void InGameDataManager::AfterSurvivedHit() {
  Player* heroine = playerScript();
  // The climb flag is used up by one hit and replaces the hurt notice for that hit.
  if (heroine != nullptr && heroine->beMonsterAttackToClimb) {
    heroine->beMonsterAttackToClimb = false;
  } else {
    Post(NotificationConstant::INGAME_ON_SWITCH_BEATTACK);
  }
  // Stopping the old routine keeps its ending from cutting the new protection short: after hits at
  // 0 and 0.6 seconds it lasts until 1.6, not 1.0.
  StopRoutine("startWuDiPlayer");
  StartRoutine("startWuDiPlayer", startWuDiPlayer());
}

// Shields the heroine from monsters for one second and then rolls for the role's bonus shield. A
// routine stopped by a newer hit does not reach its roll.
engine::Routine InGameDataManager::startWuDiPlayer() {
  if (Player* heroine = playerScript()) heroine->SetiswudiforMonster(true);
  co_await engine::WaitForSeconds(1.0f);
  // The heroine may be gone with her scene by now; the routine then ends with this component.
  if (Player* heroine = playerScript()) heroine->SetiswudiforMonster(false);
  CheckNeedAddHuDunBuff();
}

int InGameDataManager::HurtShieldThreshold(int percent) {
  // Kept in a volatile float, so that no wider precision or folding skips the rounding the chance
  // has always had.
  volatile float fraction = static_cast<float>(percent) / 100.0f;
  return static_cast<int>(fraction * 100.0f);
}

// Grants a shield for 3 seconds with the role's InjuredGetShield chance. A percent of 25 accepts
// rolls 1 to 25; with no role the percent is 0 and no roll passes.
void InGameDataManager::CheckNeedAddHuDunBuff() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  const int percent = role != nullptr ? role->InjuredGetShield : 0;
  // Drawn before the tests, so the stream moves by one step per call whether or not a shield
  // follows.
  const int r = engine::Random::Range(RandomStreams::kRunState, 0, 100);
  if (r < 1 || r > HurtShieldThreshold(percent) || RebirthManager::isRebirthing) return;
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_IngameTool_Get", 1.0f);
  if (ToolManager* tools = ToolManager::sharedToolManager(); tools->zorvShield) tools->zorvShield->OnShield(true, 3.0f);
  Player* heroine = playerScript();
  if (heroine != nullptr && heroine->particleActiveManager) {
    heroine->particleActiveManager->PickUpTool(heroine->particleActiveManager->Anchor());
  }
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->OnKPIChanged(ITaskService::TARGET_TYPE_PICK_TOOL_ANY, 1);
    tasks->OnKPIChanged(ITaskService::TARGET_TYPE_PICK_SHAIED_TOOL, 1);
  }
}

void InGameDataManager::SubBloodToDeath(bool isTimeUp) {
  // A time-up goes past the shield, while any other deadly blow is taken by a shield of at least
  // 1.
  if (SpeciShield < 1 || isTimeUp) {
    RealSubBloodToDeath();
    // A fever keeps her alive through a blow (its landing fills her blood again), but an event's
    // time limit is over for good: that death comes as soon as the fever is.
    if (isTimeUp && InFever()) deathHeldByFever_ = true;
  } else {
    SubSheilToZero(false);
  }
}

void InGameDataManager::RealSubBloodToDeath() {
  Post(Names::UI_SHOW_HURT_COVER);
  PlayKnockToDeath();
  // Has to run before blood is zeroed, as it records the value that addBlood can restore after a
  // revival.
  SetBefroeDieBlood(blood);
  blood = 0;
  // The heroine's own death ignores one in a fever, so the run state does not mark her dead then
  // either: the run goes on with her alive (an event's time-up marks her when the fever is over).
  if (!InFever()) isAlive = false;
  DieNow();
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

void InGameDataManager::DieNow() {
  if (Player* heroine = playerScript()) heroine->Die(nullptr, false);
}

// Spends the whole shield on one deadly blow. It does not go through TakeHit, so it starts no
// cooldown and does not end the combo.
void InGameDataManager::SubSheilToZero(bool /*isNeedRebirth*/) {
  Post(Names::UI_SHOW_HURT_COVER);
  PlayKnockToDeath();
  SpeciShield = 0;
  Post(Names::ZORV_SHIELD_Refresh);
}

void InGameDataManager::addBlood(bool isShield, int bloodCount) {
  // A single point at full blood is ignored, with no sound or notice; other counts go on even when
  // nothing can be gained.
  if (bloodCount == 1 && blood >= maxBlood) return;
  StopRoutine("DelayCreateAddBloodParticle");
  StartRoutine("DelayCreateAddBloodParticle", DelayCreateAddBloodParticle(isShield, bloodCount));
}

// Blood changes ahead of the wait, while the sound and notices follow a second later. isShield
// restores the blood kept from before death, and a count of 99 means fill to the maximum.
engine::Routine InGameDataManager::DelayCreateAddBloodParticle(bool isShield, int bloodCount) {
  if (isShield) {
    blood = befroeDieBlood_;
  } else if (bloodCount == 99) {
    blood = maxBlood;
  } else {
    // Capped at the maximum: blood 2 plus 3 with a maximum of 4 gives 4.
    blood = std::min(blood + bloodCount, maxBlood);
  }
  co_await engine::WaitForSeconds(1.0f);
  if (bloodCount != 99 && !isShield) InGameDataManagerAudio()->PlaytAudio("SFX_ADDblood", 1.0f);
  Post(Names::ZORV_BLOOD_hidelastblood_PT);
  Post(Names::ZORV_BLOOD_Refresh);
}

void InGameDataManager::AddMaxBlood(int num) {
  maxBlood += num;
  // Raising the maximum also fills blood up to the new value.
  addBlood(false, 99);
}

void InGameDataManager::AddMaxShield(int num) {
  MaxShield += num;
  addBlood(false, 99);
}

void InGameDataManager::CreateaddShield(bool /*isShield*/) {
  StopRoutine("DelayCreateAddShieldParticle");
  StartRoutine("DelayCreateAddShieldParticle", DelayCreateAddShieldParticle());
}

engine::Routine InGameDataManager::DelayCreateAddShieldParticle() {
  // Sets the shield to its maximum instead of adding to it, so repeated calls cannot exceed
  // MaxShield.
  SpeciShield = MaxShield;
  co_await engine::WaitForSeconds(1.0f);
  Post(Names::ZORV_SHIELD_Refresh);
  Post(Names::ZORV_BLOOD_SHOWHUDUN_UI);
}

void InGameDataManager::RefreshBoold() { Post(Names::ZORV_BLOOD_Refresh); }
void InGameDataManager::RefreshSheild() { Post(Names::ZORV_SHIELD_Refresh); }

// ---- energy --------------------------------------------------------------------------------

void InGameDataManager::CapEnergy() {
  // Within one point of the top the bar counts as full.
  if (Energy > maxEnergy - 1.0f) Energy = maxEnergy;
}

void InGameDataManager::addEnergy(bool isDoubleEngery) {
  // Energy gained in a fever is dropped, not saved for later.
  if (InFever()) return;
  Energy += isDoubleEngery ? doubleEnergyExtraRatio * singeEnergy : singeEnergy;
  Restart(isDoubleEngery ? "SFX_Superjump" : "GetEnergy", 0.7f);
  // With a maximum of 100, a sum of 99.5 or 130 both become 100.
  CapEnergy();
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

void InGameDataManager::addBigEnergy(bool isDoubleEngery, int count) {
  if (InFever()) return;
  Energy += isDoubleEngery ? doubleEnergyExtraRatio * static_cast<float>(count) : static_cast<float>(count);
  Restart(isDoubleEngery ? "SFX_Superjump" : "GetEnergy", 0.7f);
  CapEnergy();
  // A negative count can take more than there is: 40 with a count of -71 would be -31, and is set
  // to 0.
  if (Energy <= 0.0f) Energy = 0.0f;
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

void InGameDataManager::addEnergyByKillMonster(bool isPerfectAttack) {
  if (InFever()) return;
  // existing() may give null, in which case the double-energy factor stays 1. The perfect-attack
  // and double-energy factors multiply each other.
  const ToolManager* tools = ToolManager::existing();
  const float doubled = tools != nullptr && tools->inDoubleEnergy ? doubleEnergyKillMonsterExtraRatio : 1.0f;
  Energy += killMonsterReturnEnegy * (isPerfectAttack ? perfectKillMonsterEnegyMutiple : 1.0f) * doubled;
  CapEnergy();
  // Restarting the delay joins quick kills into one refresh, a second after the last of them.
  StopRoutine("DelayUIRefresh");
  StartRoutine("DelayUIRefresh", DelayUIRefresh());
}

// Adds the given points as they are, without kill factors. The argument type picks the overload: a
// bool goes to the other one.
void InGameDataManager::addEnergyByKillMonster(int e) {
  if (InFever()) return;
  Energy += static_cast<float>(e);
  CapEnergy();
  StopRoutine("DelayUIRefresh");
  StartRoutine("DelayUIRefresh", DelayUIRefresh());
}

engine::Routine InGameDataManager::DelayUIRefresh() {
  co_await engine::WaitForSeconds(1.0f);
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

// Sets the value directly, without the fever test or the cap that the adding methods apply.
void InGameDataManager::SetEnergy(int num) {
  Energy = static_cast<float>(num);
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

void InGameDataManager::useEnergy(int tempenergy) {
  const auto cost = static_cast<float>(tempenergy);
  if (Energy > cost) {
    Energy -= cost;
  } else if (Energy < cost) {
    engine::Log::Error("out of enerfy");
  }
  Post(Names::ZORV_PLAYING_UI_REFRESH);
}

// ---- pickups and counters ------------------------------------------------------------------

namespace {

// PlayBagEffect: the bag effect of a checkpoint bag's payment, at the heroine.
void PlayBagEffect() {
  Player* heroine = Player::sharedPlayer();
  // Without a heroine or her particle manager the effect is skipped, and the payment made by the
  // caller stands.
  if (heroine != nullptr && heroine->particleActiveManager) heroine->particleActiveManager->CreateGetQianDaiParticle(1.7f);
}

}  // namespace

// Pays the coins first, then shows it; the amount travels to the observers as "val0".
void InGameDataManager::GetQiandai(int addCount) {
  temporarySavePointDataManager->GainCoin(addCount);
  PlayBagEffect();
  InGameDataManagerAudio()->PlaytAudioInterrupted("SFX_GetBag", 1.0f);
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_LEVEL_TASK_SUCCESS_GETREWARD,
                                                        NotificationData{{"val0", addCount}});
}

void InGameDataManager::GetYuRenBi(int addCount) {
  temporarySavePointDataManager->GainYuRenbi(addCount);
  PlayBagEffect();
  InGameDataManagerAudio()->PlaytAudioInterrupted("SFX_GetBag", 1.0f);
  // This currency is announced by a popup, where the coin bag posts a notification.
  ZorvGetBuffPopup::Show({SuijiBuff::YRCoin, addCount});
}

int InGameDataManager::GetCurrentCheckPointIndex() const {
  const LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  const int startGroup = levels != nullptr ? levels->GetStartGroupindex() : 0;
  // Turns the index within this run into one that counts the groups skipped at the start. Start
  // group 3 and index 2 give 4; start groups 0 and 1, or no level manager, add nothing.
  return currentCheckPointIndex + std::max(0, startGroup - 1);
}
