// The run state's combo, scores, multipliers and fever score.
#include <cmath>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/math/Mathf.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ProgressReports.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "core/services/UnlockFunctionService.h"
#include "run/ExPub4Cfg.h"
#include "run/InGameDataManager.h"

using Names = ZorVNotificationConstant;

namespace {
std::string_view Key(std::string_view key) { return key; }
}  // namespace

// Sends the multiple to show together with the chain length, which is read from comboAmount at the
// time of the call. Callers therefore update comboAmount first, as TriggerCombo and EndCombo do.
void InGameDataManager::PostScoreMultiple(float total) {
  NotificationCenter::DefaultCenter()->PostNotification(
      this, Names::ZORV_REFRESH_SOORE_MULTIPLE,
      NotificationData{{Key(ExPub4Cfg::COMBO_AMOUNT_KEY), comboAmount}, {Key(ExPub4Cfg::TOTAL_SOCRE_MULTIPLE_KEY), total}});
}

void InGameDataManager::PostTotalScore(int total) {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_REFRESH_TOTAL_SOORE,
                                                        NotificationData{{Key(ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY), total}});
}

// ---- combo ---------------------------------------------------------------------------------

void InGameDataManager::TriggerCombo() {
  isStartCombo = true;
  isCloseToEndComboUI = false;
  // Event runs ranked by combo weigh each kill by the heroine's addition multiple; those runs
  // join with the live events, so every kill weighs 1 here.
  constexpr int w = 1;
  // comboAmount runs one kill behind templecomboAmount, so the kill that opens a chain counts 0
  // and earns no bonus; three kills give 3 and 2.
  templecomboAmount += w;
  comboAmount = templecomboAmount - w;
  // A timer that a tool pushed below zero keeps its extra time.
  if (comboDurationTiming > 0.0f) comboDurationTiming = 0.0f;
  // Each counted kill adds 0.02 up to 1.0: a chain of 2 gives 0.04, 50 gives 1.0, and 51 takes the
  // fixed 1.0. The value is added to basicScoreMultiple, not multiplied with it.
  comboScoreMultiple = comboAmount <= 50 ? static_cast<float>(comboAmount) * 0.02f : 1.0f;
  if (comboAmount > 0) ReportDailyTask(ZorvDailyTaskType::CollectComobo, 1);
  ReportDailyTask(ZorvDailyTaskType::MaxComobo, comboAmount / w);
  PostScoreMultiple(comboScoreMultiple + basicScoreMultiple);
  if (!IsUIHide) {
    NotificationCenter::DefaultCenter()->PostNotification(
        this, Names::ZORV_TRIGGER_COMBO_UI_SHOW,
        NotificationData{{Key(ExPub4Cfg::COMBO_AMOUNT_KEY), comboAmount}, {Key(ExPub4Cfg::PLAY_COMBO_AUDIO), true}});
  }
}

void InGameDataManager::EndCombo() {
  isStartCombo = false;
  isCloseToEndComboUI = false;
  // With the timer at 0 and no counted kill it returns before any notice. A timer below zero, as
  // extra time leaves it, differs from 0 and still gets the full reset.
  if (comboDurationTiming == 0.0f && comboAmount == 0) return;
  // The chain must enter the round's sum and best before comboAmount is cleared. From zero, chains
  // of 2 and 5 leave 7 in _currentCombo and 5 in _currentTopCombo.
  _currentCombo += comboAmount;
  if (_currentTopCombo < comboAmount) _currentTopCombo = comboAmount;
  comboAmount = 0;
  templecomboAmount = 0;
  comboDurationTiming = 0.0f;
  comboScoreMultiple = 0.0f;
  PostScoreMultiple(basicScoreMultiple);
  Post(Names::ZORV_END_COMBO_UI);
}

// Leaves at least targetTiming before comboEndTiming by moving the timer back, and never shortens
// the time left. With an end of 1.5 and a target of 1.0, a timer at 1.2 goes to 0.5 while one at
// 0.3 stays.
void InGameDataManager::SetSpecialAirComboDurationTiming(float targetTiming) {
  if (comboDurationTiming + targetTiming > comboEndTiming) comboDurationTiming = comboEndTiming - targetTiming;
}

// ---- scores --------------------------------------------------------------------------------

void InGameDataManager::AddScoreByKillMonster(float monsterScore, engine::Vector3 screenPosition, bool isperfect,
                                              int /*perfectCombo*/) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  INewbieGuideService* guides = factory->GetNewbieGuideService();
  const bool introductionDone = guides != nullptr && guides->IsGuideOccured(0);
  const Player* heroine = playerScript();
  const bool fever = heroine != nullptr && heroine->isFever;
  // Before the first guide, and in fever, every kill counts as perfect.
  const bool perfect = isperfect || !introductionDone || fever;
  if (perfect) {
    ++_currentPefect;
    ReportDailyTask(ZorvDailyTaskType::CollectPefect, 1);
  }

  // The two multiples are added before scaling: with 0.04 and 1.0, a monster worth 100 gives 104.
  // The perfect factor is not in gain; the notice carries it separately.
  const int gain = engine::Mathf::RoundToInt((comboScoreMultiple + basicScoreMultiple) * monsterScore);
  UnlockFunctionService* functions = factory->GetFunctionOpenService();
  const int factor = perfect && functions != nullptr && functions->GetFunctionIsOpen("s004") ? 2 : 1;
  int total = currentScore_;
  // In a fever the kill goes straight into currentFeverScore, times the factor, and total keeps
  // the value from before the gain. Outside a fever no score is stored here; the notice carries
  // the gain and the unchanged score to its observers.
  if (fever) {
    total = currentFeverScore;
    currentFeverScore += factor * gain;
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_ADD_SOORE,
                                                        NotificationData{{Key(ExPub4Cfg::COMBO_AMOUNT_KEY), comboAmount},
                                                                         {Key(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY), gain},
                                                                         {Key(ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY), total},
                                                                         {Key(ExPub4Cfg::CURRENT_GAIN_SCORE_VECTOR3_KEY), screenPosition},
                                                                         {Key(ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY), factor}});
}

// Sends the points as given, with no multiple and a perfect factor of 1, and changes no score
// field itself, in a fever or not.
void InGameDataManager::AddScore(int Score, engine::Vector3 screenPosition, bool /*isperfect*/, int /*perfectCombo*/) {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_ADD_SOORE,
                                                        NotificationData{{Key(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY), Score},
                                                                         {Key(ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY), currentScore_},
                                                                         {Key(ExPub4Cfg::COMBO_AMOUNT_KEY), comboAmount},
                                                                         {Key(ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY), 1},
                                                                         {Key(ExPub4Cfg::CURRENT_GAIN_SCORE_VECTOR3_KEY), screenPosition}});
}

int InGameDataManager::AddScoreByClimb() {
  const Player* heroine = playerScript();
  if (heroine == nullptr || heroine->basicMovement == nullptr || !heroine->roadFollower) return 0;
  // Distance is climb time times road speed: 2 s at 10 gives 20. A result of zero or less returns
  // 0 and leaves climbScore at its earlier value.
  climbDistence = heroine->basicMovement->GetCurrentClimbTime() * heroine->roadFollower->speed;
  if (climbDistence <= 0.0f) return 0;
  climbtotalScoreMultiple = comboScoreMultiple + basicScoreMultiple;
  climbScore = engine::Mathf::RoundToInt(climbFactor * climbtotalScoreMultiple * climbDistence * climbMultiple);
  return climbScore;
}

// The parameter hides the field comboAmount, so what is added is the caller's number and not the
// chain length. Outside a fever, or without a heroine, the call does nothing.
void InGameDataManager::AddScoreByClimbEnd(int comboAmount) {
  const Player* heroine = playerScript();
  if (heroine != nullptr && heroine->isFever) currentFeverScore += comboAmount;
}

void InGameDataManager::ResetCurrentScore() {
  currentScore_ = 0;
  currentFeverScore = 0;
  PostTotalScore(0);
  PostScoreMultiple(basicScoreMultiple);
}

void InGameDataManager::ShowPerfectCombo(int comboCount, engine::Vector3 ScreenPosition) {
  NotificationCenter::DefaultCenter()->PostNotification(
      this, Names::ZORV_SHOW_PERFECT_COMBOO_BY_ATTACK,
      NotificationData{{Key(ExPub4Cfg::CURRENT_GAIN_SCORE_VECTOR3_KEY), ScreenPosition},
                       {Key(ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY), comboCount}});
}

// ---- multipliers ---------------------------------------------------------------------------

void InGameDataManager::RefreshBasicScoreMultiple() {
  // Sets the multiple anew, so earlier changes by AddBasicScoreMultiple are lost. The 1 added
  // below keeps plain kills at full worth when the statistics give 0 or the service is absent.
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  const float s = statistics != nullptr ? statistics->GetScoreMultiplierWithGameStart() : 0.0f;
  // An event run caps s by the event's limit; event runs join with the live events.
  basicScoreMultiple = s + 1.0f;
}

void InGameDataManager::AddBasicScoreMultiple(float extraNum) {
  // A multiple already below zero is left as it is, while one that falls below zero here stops at
  // 0 and can rise again: 0.5 minus 1.0 gives 0, then plus 1.0 gives 1.
  if (basicScoreMultiple < 0.0f) return;
  basicScoreMultiple += extraNum;
  if (basicScoreMultiple <= 0.0f) basicScoreMultiple = 0.0f;
}

void InGameDataManager::AddMultiple(float extraNum) {
  AddBasicScoreMultiple(extraNum);
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  RefreshTotalScoreMultiple();
}

void InGameDataManager::RefreshTotalScoreMultiple() { PostScoreMultiple(comboScoreMultiple + basicScoreMultiple); }

int InGameDataManager::GetNowEnergyTransformToScoreCount() const {
  // The cast cuts off the fraction rather than rounding: a sum of 1.255 gives 125.
  return static_cast<int>((basicScoreMultiple + comboScoreMultiple) * 100.0f);
}

// ---- fever score ---------------------------------------------------------------------------

void InGameDataManager::RefreshScoreBeforeEnterFever() {
  // A fever that starts before the last one's score was added adds it first, so it is not lost.
  RefreshScoreAfterFever();
  // These resets must follow the banking above, which still needs the last fever's score and
  // multiplier. Clearing the flag lets the new fever be banked once, and a multiplier set for the
  // last fever does not carry over.
  feverScoreBanked_ = false;
  feverScoreMultiplier = 1;
  currentFeverScore = 0;
  PostTotalScore(0);
  PostScoreMultiple(comboScoreMultiple + basicScoreMultiple);
}

void InGameDataManager::RefreshScoremultiplierAfterFever() { PostScoreMultiple(comboScoreMultiple + basicScoreMultiple); }

// Brings back the run's score after the 0 posted at the fever's start. The fever's points are in
// it only once RefreshScoreAfterFever has run.
void InGameDataManager::ResumeCurrectScoreAfterFever() { PostTotalScore(currentScore_); }

void InGameDataManager::EscapeFeverSettleMent(bool /*isEndInHalfWay*/) {
  // Started unnamed: fevers that end within 3 s of each other each get their settlement.
  StartRoutine(DelayEscapeFeverSettleMent());
}

engine::Routine InGameDataManager::DelayEscapeFeverSettleMent() {
  co_await engine::WaitForSeconds(3.0f);
  Post(Names::ZORV_START_FEVER_SETTLE_MENT);
}

void InGameDataManager::RefreshScoreAfterFever() {
  // Once a fever: the settlement's fly-in, its hiding and the next fever's start may each ask.
  if (feverScoreBanked_) return;
  // Set before the score changes and the notice goes out, so an observer that calls back in
  // returns at once instead of adding the points twice.
  feverScoreBanked_ = true;
  const int before = currentScore_;
  // With 40 before, 300 fever points and a multiplier of 1 the score becomes 340.
  // currentFeverScore is not cleared, so the flag alone prevents a second addition.
  SetcurrentScore(before + currentFeverScore * feverScoreMultiplier);
  NotificationCenter::DefaultCenter()->PostNotification(
      this, Names::ZORV_END_FEVER_FLASH_SOCRE,
      NotificationData{{Key(ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY), before},
                       {Key(ExPub4Cfg::CURRENT_TOTAL_SCORE_AFTER_FEVER_KEY), currentScore_}});
}
