/*
 * Runs the scripted guide when the heroine's body touches a named volume, and plays the ending of
 * a guided run. A contact passes through Call4TriggerEnter to a fixed row of handlers, each acting
 * only when the object's name matches its own keyword, so one component serves many kinds of
 * volume. The ending is a small state machine: handlerGuideEnd starts a slow-down and sets two
 * countdowns, and Update carries them through showEndUI to endBattle. Hiding or destroying the
 * volume cuts that short through RestoreTime. The world's time scale and the current guide index
 * are shared with other code, so each path that slows the ending must also give the time back.
 */
#include "guide/triggers/VwFabs4TriggerGuide.h"

#include <cmath>
#include <string>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "pickups/ToolManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"

namespace {

// Each id serves twice: LevelMapOf turns it into the level name that picks an ending, and
// RemovePreload drops that function's preloaded level once the ending is reached.
constexpr std::string_view kTriggerGuideHugeMonsterGuide = "K_G_HM";
constexpr std::string_view kTriggerGuideFlyMonsterGuide = "K_G_FMFYZB";

// GuideStopPlayerMove freezes the world only for a step waiting on one of these four inputs; the
// match is exact.
bool IsSwipe(std::string_view input) {
  return input == "LeftSlice" || input == "RightSlice" || input == "UpSlice" || input == "DownSlice";
}

void TriggerGuidePost(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }

std::string LevelMapOf(std::string_view functionId) {
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  // Without the service the name is empty. handlerGuideEnd has returned on an empty level name
  // before it compares, so the two can't match by both being empty.
  return functions != nullptr ? std::string(functions->GetFunctionLevelMapName(functionId)) : std::string();
}

void RemovePreload(std::string_view functionId) {
  if (UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()) {
    functions->RemovePreloadLevel(functionId);
  }
}

}  // namespace

// ---- the base ------------------------------------------------------------------------------

INewbieGuideService* VwFabs4TriggerGuide::guideData() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
}

Player* VwFabs4TriggerGuide::curPlay() { return Player::sharedPlayer(); }

InGameDataManager* VwFabs4TriggerGuide::ingamedatamanager() {
  Player* heroine = curPlay();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

bool VwFabs4TriggerGuide::isFinishedGuidByIndex(int index) { return guideData()->IsGuideOccured(index); }

void VwFabs4TriggerGuide::FeedGate() { guideData()->InputEvent("DoNotPremisson", InputType::SLICE); }

// Does nothing while there is no heroine or no run data. StartGuide and NextDriver pause the
// timer; the volume handled by handlerUnlockComboEndTime lets it go again.
void VwFabs4TriggerGuide::PauseComboTimer(bool paused) {
  if (InGameDataManager* run = ingamedatamanager()) {
    if (paused) {
      run->PauseComboEndTiming();
    } else {
      run->UnPauseComboEndTiming();
    }
  }
}

bool VwFabs4TriggerGuide::IsHeroineBody(const engine::GameObject* object) {
  return object != nullptr && object->name() == kHeroineBody;
}

void VwFabs4TriggerGuide::Call4Hide() {
  ViewBase::Call4Hide();
  // Hiding re-arms the volume, so it can take a contact again when it is next shown.
  isHandleEnter = false;
}

void VwFabs4TriggerGuide::Call4TriggerEnter(engine::GameObject* gobjCollider) {
  ViewBase::Call4TriggerEnter(gobjCollider);
  // A contact refused here doesn't set isHandleEnter, so one made during a rebirth leaves the
  // volume armed for a later contact.
  if (isHandleEnter || isFinishedBattleGuid() || RebirthManager::isRebirthing || !IsHeroineBody(gobjCollider)) return;
  isHandleEnter = true;
  handlerStartGuide();
  handlerEndGuide();
  // The order counts: the gate input goes out here before handlerStopPlayerMove reads the current
  // step, so the decision to freeze rests on the step that holds after that input.
  NextDriver();
  handlerInAir();
  handlerStopPlayerMove();
  handlerUnlockComboEndTime();
  handlerFinishedPlain();
}

void VwFabs4TriggerGuide::StartGuide(int GuideIndex, std::string_view TriggerName) {
  if (!NameHas(TriggerName)) return;
  INewbieGuideService* guides = guideData();
  // A guide already met is not made current again, but the heroine still loses control and the
  // combo timer still pauses below.
  if (!guides->IsGuideOccured(GuideIndex)) {
    guides->SetGuideIndex(GuideIndex);
    if (GuideIndex == 0) {
      // The intro rings of the first battle are due again at every start of it.
      guides->activateGuideOccurrence(14);
      guides->activateGuideOccurrence(20000);
      guides->activateGuideOccurrence(15);
      FlurryStatisticsGame::Guide_FirstLevelCompleteOrNot(0);
    }
  }
  if (Player* heroine = curPlay()) heroine->isControl = false;
  PauseComboTimer(true);
}

void VwFabs4TriggerGuide::NextDriver(std::string_view TriggerName) {
  // The three fixed names count whatever the caller passes; TriggerName can only add a fourth, and
  // an empty one adds nothing.
  const bool named = NameHas("forntGuideTrigger") || NameHas("PlainDescGuideTrigger") ||
                     NameHas("forntGuideUpSliceTrigger") || (!TriggerName.empty() && NameHas(TriggerName));
  if (!named) return;
  FeedGate();
  PauseComboTimer(true);
}

void VwFabs4TriggerGuide::GuideStopPlayerMove(std::string_view TriggerName) {
  if (!NameHas(TriggerName) && !NameHas("Stop")) return;
  const NewbieGuideStepData* step = guideData()->GetGuideStepData();
  // With no current step, or one that waits for something other than a swipe, the heroine keeps
  // moving and the time scale stays as it is.
  if (step == nullptr || !IsSwipe(step->inputName)) return;
  Player* heroine = curPlay();
  if (heroine != nullptr && heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
  ZorvAudioService::getAudioService()->StopAudio("SFX_Climb");
  engine::Time::SetTimeScale(kFreeze);
  TriggerGuidePost(this, ZorVNotificationConstant::GUIDE_SHOW_ARROW_IMMEDIATE);
}

void VwFabs4TriggerGuide::handlerStartGuide() { StartGuide(0, "frontGuideStartTrigger"); }

void VwFabs4TriggerGuide::handlerEndGuide() {
  if (!NameHas("frontGuideCompleteTrigger")) return;
  INewbieGuideService* guides = guideData();
  if (!guides->IsGuideOccured(0)) {
    // Guide 1 is closed together with guide 0, so finishing the first battle marks both as met.
    // The completion event is sent only the first time, since afterwards guide 0 counts as met.
    guides->BanGuideOccurrence(0);
    guides->BanGuideOccurrence(1);
    FlurryStatisticsGame::Guide_FirstLevelCompleteOrNot(1);
  }
  // This and the flush run on each accepted contact, even if guide 0 was met before: no guide
  // stays current past this volume. A failed flush is only logged and the run goes on.
  guides->SetGuideIndex(-1);
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Warning("guide: the save store did not flush the first battle's end", this);
}

void VwFabs4TriggerGuide::handlerInAir() {
  if (!NameHas("forntGuideTriggerAir")) return;
  engine::Time::SetTimeScale(kFreeze);
  if (Player* heroine = curPlay()) {
    // Her own clock is frozen along with the world's, and this happens without looking at the
    // current step, unlike in GuideStopPlayerMove.
    heroine->clockScale = kFreeze;
    if (heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
  }
}

void VwFabs4TriggerGuide::handlerStopPlayerMove() {
  if (NameHas("PlainDescGuideStopTrigger") || NameHas("Stop")) GuideStopPlayerMove("PlainDescGuideStopTrigger");
}

void VwFabs4TriggerGuide::handlerUnlockComboEndTime() {
  if (NameHas("frontGuideLastCompleteTrigger")) PauseComboTimer(false);
}

void VwFabs4TriggerGuide::handlerFinishedPlain() {
  // Runs last in the row, so the step is read for the freeze before this input is sent.
  if (NameHas("PlainDescGuideStopTrigger")) guideData()->InputEvent("PlainDesc", InputType::SLICE);
}

// ---- the end of a guided run ---------------------------------------------------------------

void VwFabs4TriggerEndBattle::DescribeFields(engine::Fields<VwFabs4TriggerEndBattle>& fields) {
  fields.Add("durationSlowly", &VwFabs4TriggerEndBattle::durationSlowly)
      .Add("begShowEndUI", &VwFabs4TriggerEndBattle::begShowEndUI)
      .Add("durationShowEndUI", &VwFabs4TriggerEndBattle::durationShowEndUI)
      .Add("minScore", &VwFabs4TriggerEndBattle::minScore);
}

bool VwFabs4TriggerEndBattle::isDarkMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool VwFabs4TriggerEndBattle::isGoldCityMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }

void VwFabs4TriggerEndBattle::Call4TriggerEnter(engine::GameObject* gobjCollider) {
  VwFabs4TriggerGuide::Call4TriggerEnter(gobjCollider);
  // The base sets isHandleEnter when it takes a contact, so the ending starts only from one the
  // base turned down because isFinishedBattleGuid() holds or a rebirth is under way. The flag set
  // in handlerGuideEnd then stops repeats.
  if (isHandleEnter || !IsHeroineBody(gobjCollider)) return;
  handlerGuideEnd();
}

void VwFabs4TriggerEndBattle::handlerGuideEnd() {
  if (!NameHas("GuideBattleEnd")) return;
  // One ending per arming: a second contact would open a second result page.
  isHandleEnter = true;
  if (Player* heroine = curPlay()) {
    heroine->isControl = false;
    heroine->SetIntroType(-1);
  }
  timeScore = 1.0f;
  engine::Time::SetTimeScale(1.0f);
  // An older sequence must go first, or it would keep writing timeScore beside the new one.
  quenceGroup1.Kill();
  quenceGroup1 = engine::Sequence::Create();
  quenceGroup1.Append(engine::Tween::To([this] { return timeScore; }, [this](float value) { timeScore = value; }, minScore,
                                        durationSlowly)
                          .SetEase(engine::Ease::Linear)
                          .SetUpdate(true)
                          .OnUpdate([this] { updateTimeScore(); }));
  quenceGroup1.SetUpdate(true).SetLink(this);
  isCanShowUI = true;
  isShowingEndUI = false;
  // Both countdowns are loaded here, but the second starts to run only once showEndUI has set
  // isShowingEndUI.
  count4UI = begShowEndUI;
  count4EndUI = durationShowEndUI;
  // Dark mode is tested first and wins over gold city mode; neither looks at the level name.
  // Progress is recorded at the contact, before the end page shows, so it doesn't depend on the
  // countdowns finishing.
  if (isDarkMode()) {
    LevelModeGuideEndDataDo();
    return;
  }
  if (isGoldCityMode()) {
    GoldCityGuideEndDataDo();
    return;
  }
  Player* heroine = curPlay();
  const std::string level = heroine != nullptr ? heroine->RealCurrectLevelName : std::string();
  // Only the bookkeeping is skipped for an unnamed level, or for one that matches neither id; the
  // slow-down and the end page are already set up.
  if (level.empty()) return;
  if (level == LevelMapOf(kTriggerGuideHugeMonsterGuide)) {
    HugeMonsterLvLGuideEndFunc();
  } else if (level == LevelMapOf(kTriggerGuideFlyMonsterGuide)) {
    FlyMonsterAndFYZBLvLGuideEndFunc();
  }
}

void VwFabs4TriggerEndBattle::updateTimeScore() {
  engine::Time::SetTimeScale(timeScore);
  // True once timeScore is under twice minScore. With minScore 0.1 and durationSlowly 0.9, the
  // linear fall from 1 passes 0.2 after 0.8 seconds, and from then on each update stops her again.
  // With minScore 0 the test never passes, and the call in Update stops her instead.
  if (timeScore - minScore < minScore) completeSlowly();
}

void VwFabs4TriggerEndBattle::completeSlowly() {
  Player* heroine = curPlay();
  if (heroine == nullptr) return;
  if (heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
  if (heroine->animationPlayer != nullptr) heroine->animationPlayer->setIsPause(true);
}

void VwFabs4TriggerEndBattle::Update() {
  // Unscaled time keeps the countdowns in real seconds while the world slows down.
  const float elapsed = engine::Time::unscaledDeltaTime();
  if (isCanShowUI) {
    // Tested before the subtraction, so a wait of 0 shows the page on the first Update. With a
    // wait of 1 and frames of 0.25 seconds, four frames count down and the fifth shows it.
    if (count4UI <= 0.0f) {
      isCanShowUI = false;
      // The sequence must end before the scale returns to 1, or its next update would slow the
      // world again. She is stopped first as well, so she doesn't run on at full speed behind the
      // page.
      quenceGroup1.Kill();
      completeSlowly();
      timeScore = 1.0f;
      engine::Time::SetTimeScale(1.0f);
      showEndUI();
    }
    count4UI -= elapsed;
    return;
  }
  if (!isShowingEndUI) return;
  count4EndUI -= elapsed;
  if (count4EndUI <= 0.0f) endBattle();
}

void VwFabs4TriggerEndBattle::showEndUI() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlaytAudio("SFX_Huge_Hit", 1.0f);
  audio->SetVolumeByName("BGM_Zorv", 0.2f);
  if (isDarkMode()) {
    TriggerGuidePost(this, ZorVNotificationConstant::SHOW_DARKMODE_END_UI);
    PlayPataModeRondVo();
  } else if (isGoldCityMode()) {
    TriggerGuidePost(this, ZorVNotificationConstant::SHOW_GOLDCITYMODE_END_UI);
    PlayPataModeRondVo();
  } else {
    audio->PlaytAudio("c000_VO_Tfinish", 1.0f);
    TriggerGuidePost(this, ZorVNotificationConstant::SHOW_GUIDE_BATTLE_END_UI);
  }
  // Set before the check below because endBattle clears it; the other way round, a page time of 0
  // would leave it set and Update would end the battle a second time.
  isShowingEndUI = true;
  if (count4EndUI <= 0.0f) endBattle();
}

void VwFabs4TriggerEndBattle::PlayPataModeRondVo() {
  const int line = engine::Random::Range(RandomStreams::kGuide, 0, 4);
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->StopAudio("SFX_Heartbeat");
  // The drawn number completes the clip name: a draw of 2 plays "c000_VO_Darkend_2".
  audio->PlaytAudio("c000_VO_Darkend_" + std::to_string(line), 1.0f);
  audio->PlaytAudio("SFX_BoxOpen_Fever", 1.0f);
  audio->PlaytAudio("SFX_ElectircSword_Attack", 1.0f);
}

void VwFabs4TriggerEndBattle::endBattle() {
  isShowingEndUI = false;
  timeScore = 1.0f;
  engine::Time::SetTimeScale(1.0f);
  // The mode is tested in the same order as in showEndUI, so the page hidden is the one that was
  // shown, provided the mode hasn't changed in between.
  if (isDarkMode()) {
    TriggerGuidePost(this, ZorVNotificationConstant::HIDE_DARKMODE_END_UI);
  } else if (isGoldCityMode()) {
    TriggerGuidePost(this, ZorVNotificationConstant::HIDE_GOLDCITYMODE_END_UI);
  } else {
    TriggerGuidePost(this, ZorVNotificationConstant::HIDE_GUIDE_BATTLE_END_UI);
  }
  ToolManager::sharedToolManager()->KillAllTool();
  ZorvAudioService::getAudioService()->StopAudio("SFX_Heartbeat");
  if (Player* heroine = curPlay()) heroine->GoToReultPage();
}

void VwFabs4TriggerEndBattle::LevelModeGuideEndDataDo() {
  TriggerGuidePost(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_HIDE);
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  const int level = modes.GetDarkModeIndex();
  // Completion is written only once per level, while the unlock index is handed the played level
  // at each ending.
  if (!modes.GetDarkModeLevelisCompelet(level)) modes.SetDarkModeLevelisCompelet(level);
  modes.SetDarkModeUnlockIndex(level);
}

void VwFabs4TriggerEndBattle::GoldCityGuideEndDataDo() {
  TriggerGuidePost(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_HIDE);
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  const int level = modes.GetGoldCityModeIndex();
  if (!modes.GetGoldCityModeLevelisCompelet(level)) modes.SetGoldCityModeLevelisCompelet(level);
  modes.SetGoldCityModeUnlockIndex(level);
}

void VwFabs4TriggerEndBattle::HugeMonsterLvLGuideEndFunc() {
  INewbieGuideService* guides = guideData();
  // Closing all three guides of this level at once means that none is still due, even one she
  // never met on the way.
  for (const int guide : {22, 23, 24}) guides->BanGuideOccurrence(guide);
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  statistics->DeletPlayerDieByHMTimes();
  statistics->DeletComleteFlyMonsterAndFYZBPlayOneTimes();
  RemovePreload(kTriggerGuideHugeMonsterGuide);
  FlurryStatisticsGame::Guide_CompleteHugeMonster(1);
}

void VwFabs4TriggerEndBattle::FlyMonsterAndFYZBLvLGuideEndFunc() {
  INewbieGuideService* guides = guideData();
  for (const int guide : {25, 26, 27}) guides->BanGuideOccurrence(guide);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->DeletComleteFlyMonsterAndFYZBPlayOneTimes();
  RemovePreload(kTriggerGuideFlyMonsterGuide);
  FlurryStatisticsGame::Guide_CompleteFYZBANDFlyMonster(1);
}

void VwFabs4TriggerEndBattle::RestoreTime() {
  // Read before the lines below clear the flags and the sequence. A volume with no ending under
  // way then returns early, so hiding it can't lift a freeze that another guide step has set.
  const bool running = isCanShowUI || isShowingEndUI || quenceGroup1.IsActive();
  quenceGroup1.Kill();
  isCanShowUI = false;
  isShowingEndUI = false;
  count4UI = -1.0f;
  count4EndUI = 0.0f;
  if (!running) return;
  timeScore = 1.0f;
  // Only a slowed world is brought back to 1; a scale of 1 or more is kept.
  if (engine::Time::timeScale() < 1.0f) engine::Time::SetTimeScale(1.0f);
  if (Player* heroine = curPlay(); heroine != nullptr && heroine->animationPlayer != nullptr) {
    heroine->animationPlayer->setIsPause(false);
  }
}

void VwFabs4TriggerEndBattle::Call4Hide() {
  VwFabs4TriggerGuide::Call4Hide();
  RestoreTime();
}

void VwFabs4TriggerEndBattle::Call4Destroy() {
  // Time is given back before the base tears the view down, while this object's state is still
  // whole.
  RestoreTime();
  VwFabs4TriggerGuide::Call4Destroy();
}
