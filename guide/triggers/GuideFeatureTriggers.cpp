/*
 * Runs the guide steps that volumes in a level trigger when a body touches them. The four feature
 * guides share one contact routine in FeatureGuideTrigger; each subclass only supplies its
 * constant row of guide numbers and name keywords. A contact passes the gates, then goes through
 * intro, start, end, stop and next step in that fixed order. The plain volumes run a single
 * OnHeroine action instead. Both kinds work on the same guide index, occurred marks, button freeze
 * and heroine control, so what one volume takes, a later one may have to give back.
 */
#include "guide/triggers/GuideFeatureTriggers.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelManager.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "ui/controls/MyButton.h"

namespace {

using Kind = FeatureGuide::Kind;

constexpr FeatureGuide kHugeMonster{Kind::HugeMonster, 22, 23, 24, "GuideTriggerHugeMonsterIntro",
                                    "GuideTriggerHugeMonsterStart", "GuideTriggerHugeMonsterEND",
                                    "HugeMonsterGuideTrigger_s"};
// The numbers must run without a gap, because handlerEndGuide marks each index from the intro to
// the end: 16, 17, 18. GuideTriggerStart writes 16 out as a literal, so renumbering here means
// changing it too.
constexpr FeatureGuide kCaitou{Kind::Caitou, 16, 17, 18, "GuideTriggerCaitouIntro", "GuideTriggerCaitouStart",
                               "GuideTriggerCaitouEND", "CaitouGuideTrigger_s"};
constexpr FeatureGuide kFeiyanZouBi{Kind::FeiyanZouBi, 19, 20, 21, "GuideTriggerFeiyanZouBiIntro",
                                    "GuideTriggerFeiyanZouBiStart", "GuideTriggerFeiyanZouBiEND",
                                    "FeiyanzoubiGuideTrigger_s"};
// GuideTipsFreeContal sets this row's end number, 27, as a literal; keep the two equal.
constexpr FeatureGuide kFlyMonster{Kind::FlyMonsterAndFYZB, 25, 26, 27, "GuideTriggerFlyMonsterAndFYZBIntro",
                                   "GuideTriggerFlyMonsterAndFYZBStart", "GuideTriggerFlyMonsterAndFYZBEND",
                                   "FlyMonsterAndFYZBGuideTrigger_s"};

GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }
void Post(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }

// Does nothing while there is no shared player, so callers need no check of their own.
void SetControl(bool control) {
  if (Player* heroine = Player::sharedPlayer()) heroine->isControl = control;
}

void PlayGetFree() { ZorvAudioService::getAudioService()->PlaytAudio("c000_VO_GetFree", 0.8f); }

// IntroEvent: the statistics event that counts the guide's intro (0) and end keyword (1).
StatisticsEvent IntroEvent(Kind kind) {
  switch (kind) {
    case Kind::HugeMonster: return AnalyticsEvent::Guide_CompleteHugeMonster;
    case Kind::Caitou: return AnalyticsEvent::Guide_AOELevel;
    case Kind::FeiyanZouBi: return AnalyticsEvent::Guide_FeiYanZouBiLevel;
    // Leaves the switch for the return below it, which gives the function a value on every path.
    case Kind::FlyMonsterAndFYZB: break;
  }
  return AnalyticsEvent::Guide_CompleteFYZBANDFlyMonster;
}

}  // namespace

const FeatureGuide& GuideTriggeHugeMonster::guide() const { return kHugeMonster; }
const FeatureGuide& GuideTriggerCaitou::guide() const { return kCaitou; }
const FeatureGuide& GuideTriggerFeiyanZouBi::guide() const { return kFeiyanZouBi; }
const FeatureGuide& GuideTriggerFlyMonsterAndFYZB::guide() const { return kFlyMonster; }

bool FeatureGuideTrigger::finished() const { return isFinishedGuidByIndex(guide().endGuide); }

// Reads the service's flag at each call, so a skip pressed between two volumes already counts at
// the second. The tread and wall-climb guides fall to the default and cannot be skipped.
bool FeatureGuideTrigger::CanSkipGuide() const {
  switch (guide().kind) {
    case Kind::HugeMonster: return guideData()->GetNoQiangzhiHugeGuide();
    case Kind::FlyMonsterAndFYZB: return guideData()->GetNoQiangzhiFMFYZBGuide();
    default: return false;
  }
}

// Only the tread guide has a further condition: a default weapon of level 2 or more and a run
// whose difficulty TreadGuideActsAt accepts. A missing weapon or run refuses the contact. Refusal
// comes before the volume is marked handled, so a later contact is tested afresh.
bool FeatureGuideTrigger::PassesExtraGate() const {
  if (guide().kind != Kind::Caitou) return true;
  const Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  const TemporarySavePointDataManager* run = TemporarySavePointDataManager::OfTheRun();
  return weapon != nullptr && weapon->level >= 2 && run != nullptr && TreadGuideActsAt(run->GetDifficultLevel());
}

bool FeatureGuideTrigger::TreadGuideActsAt(int difficulty) {
  if (difficulty == 2) return true;
  // The level map lays the tread guide's level only at a later save-point level, and a run's level
  // never goes back down: there, in that level, the volumes act too, or the guide it is laid for
  // would never play. The roads are laid ahead of her and every road of the level before passes a
  // save point, so she reaches the level at a save-point level above the one it was chosen at.
  const LevelManager* levels = Factory()->GetLevelManager();
  // With the tread guide's level as the current one, difficulty 3 passes; in any other level the
  // same 3 is refused, since only 2 is accepted everywhere.
  return difficulty >= kTreadGuideLevelDifficulty && levels != nullptr && levels->GetCurrentLevel() == kTreadGuideLevel;
}

void FeatureGuideTrigger::Call4TriggerEnter(engine::GameObject* gobjCollider) {
  VwFabs4TriggerGuide::Call4TriggerEnter(gobjCollider);
  if (isHandleEnter || finished() || !PassesExtraGate() || RebirthManager::isRebirthing) return;
  // Anything crossing an armed volume of an unfinished guide puts the pause button away, a monster
  // too: the guide is about to take the run's controls.
  Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_HIDE);
  // Only the heroine uses the volume up. A monster leaves isHandleEnter unset, so she can still
  // start the guide after it.
  if (!IsHeroineBody(gobjCollider)) return;
  isHandleEnter = true;
  handlerIntro();
  handlerStartGuide();
  handlerEndGuide();
  // After an end the tread and wall-climb guides are marked occurred and this does nothing; the
  // monster guides are marked only by the level's end, so their buttons stay frozen until it.
  handlerStopPlayerMove();
  handlerNextDriver();
}

// Ignores CanSkipGuide: even a skipped guide becomes current and takes control, which is why
// handlerEndGuide gives control back outside its own skip check.
void FeatureGuideTrigger::handlerIntro() {
  const FeatureGuide& row = guide();
  if (!NameHas(row.introKeyword)) return;
  if (!finished()) {
    guideData()->SetGuideIndex(row.introGuide);
    FeedGate();
    // The skip button is offered only once the statistics flag is set, which handlerEndGuide does
    // when the guide's end is first reached without skipping.
    if ((row.kind == Kind::HugeMonster && Statistics()->CanShowHugeGuideSkipBth()) ||
        (row.kind == Kind::FlyMonsterAndFYZB && Statistics()->CanShowFMFYZBGuideSkipBth())) {
      Post(this, ZorVNotificationConstant::SHOW_CONVERSATION_SKIPBTH);
    }
    Analytics::LogValue(IntroEvent(row.kind), 0);
  }
  if (row.kind == Kind::Caitou) PauseComboTimer(false);
  SetControl(false);
}

void FeatureGuideTrigger::handlerStartGuide() {
  if (!CanSkipGuide()) StartGuide(guide().startGuide, guide().startKeyword);
  // Not tied to a keyword: each handled contact of a tread volume puts the heroine in guide mode.
  // handlerEndGuide must therefore run later, so that an end volume leaves the mode off.
  if (guide().kind == Kind::Caitou) {
    if (Player* heroine = curPlay()) heroine->SetIsGuide(true);
  }
}

void FeatureGuideTrigger::handlerEndGuide() {
  const FeatureGuide& row = guide();
  if (!NameHas(row.endKeyword)) return;
  // A skipped guide earns no voice line, index change or mark, but still reaches the lines below
  // that return control and buttons.
  if (!finished() && !CanSkipGuide()) {
    if (row.kind == Kind::HugeMonster && !Statistics()->CanShowHugeGuideSkipBth()) {
      Statistics()->SetCanShowHugeGuideSkipBth(true);
    }
    if (row.kind == Kind::FlyMonsterAndFYZB && !Statistics()->CanShowFMFYZBGuideSkipBth()) {
      Statistics()->SetCanShowFMFYZBGuideSkipBth(true);
    }
    PlayGetFree();
    guideData()->SetGuideIndex(row.endGuide);
    FeedGate();
    if (row.kind == Kind::Caitou || row.kind == Kind::FeiyanZouBi) {
      // Marks the whole range, for example 19, 20 and 21 for the wall climb. The last mark makes
      // finished() true, so handlerStopPlayerMove returns early in this same contact and later
      // volumes of the guide do nothing.
      for (int guideIndex = row.introGuide; guideIndex <= row.endGuide; ++guideIndex) {
        guideData()->BanGuideOccurrence(guideIndex);
      }
      Analytics::LogValue(IntroEvent(row.kind), 1);
    }
  }
  PauseComboTimer(false);
  if (row.kind == Kind::Caitou) {
    if (Player* heroine = curPlay()) heroine->SetIsGuide(false);
  }
  SetControl(true);
  MyButton::SetIsFreeze(false);
  Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW);
}

// Must run after handlerEndGuide, whose marks it reads through finished(). The button freeze has
// no name check here, so it follows any handled contact of an unfinished guide that is not
// skipped.
void FeatureGuideTrigger::handlerStopPlayerMove() {
  if (finished() || CanSkipGuide()) return;
  GuideStopPlayerMove("GuideStop");
  MyButton::SetIsFreeze(true);
}

void FeatureGuideTrigger::handlerNextDriver() { NextDriver(guide().nextKeyword); }

// ---- the plain components --------------------------------------------------------------------

void PlainGuideTrigger::Call4Show() {
  ViewBase::Call4Show();
  // A class that answers false keeps its box as it stands, so re-enabling the object does not
  // bring back a box that is off.
  if (!enablesVolume()) return;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void PlainGuideTrigger::Call4TriggerEnter(engine::GameObject* gobjCollider) {
  ViewBase::Call4TriggerEnter(gobjCollider);
  // Accepts a null collider and compares the whole name, so monsters and other bodies never reach
  // OnHeroine.
  if (gobjCollider != nullptr && gobjCollider->name() == VwFabs4TriggerGuide::kHeroineBody) OnHeroine();
}

void PlainGuideTrigger::SwitchOff() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void GuideIntroATKMonsterBLOOD::OnHeroine() {
  if (RebirthManager::isRebirthing) return;
  const std::string text = Factory()->GetZorvGameDataService()->GetLanguage("Guide_Game_ATK");
  VwFabs4TriggerGuide::guideData()->BanGuideOccurrence(14);
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::SHOW_INTRO_AND_GUANG,
                                                        NotificationData{{"intro", text}});
}

// The box stays on, so the voice line and the index change repeat at each contact. The index is
// set but not marked as occurred, and control is not touched.
void GuideTipsFreeContal::OnHeroine() {
  PlayGetFree();
  VwFabs4TriggerGuide::guideData()->SetGuideIndex(27);
  VwFabs4TriggerGuide::FeedGate();
  MyButton::SetIsFreeze(false);
}

void GuideTriggerEnterfever::OnHeroine() {}
void GuideTriggerFever::OnHeroine() { SwitchOff(); }
void GuideTriggerFlash::OnHeroine() { SwitchOff(); }
void GuideTriggerFlashComplete::OnHeroine() { SwitchOff(); }
void GuideTriggerTask::OnHeroine() {}
void GuidedTrigger_EndTask::OnHeroine() {}

void GuideTriggerStart::OnHeroine() {
  if (RebirthManager::isRebirthing) return;
  // Comes after the rebirth check, so a contact during a rebirth does not use the volume up, and
  // before the guide check, so a finished guide still switches it off.
  SwitchOff();
  if (VwFabs4TriggerGuide::isFinishedGuidByIndex(16)) return;
  VwFabs4TriggerGuide::guideData()->SetGuideIndex(16);
  VwFabs4TriggerGuide::FeedGate();
  MyButton::SetIsFreeze(true);
  SetControl(false);
}

void FrontGuideActiveTriggerSpecial::OnHeroine() {
  INewbieGuideService* guides = VwFabs4TriggerGuide::guideData();
  // Only the index, its mark and the pause button depend on guide 1 being new. The box, the gate
  // and the combo timer are handled at each contact, also after the guide has occurred.
  if (!guides->IsGuideOccured(1)) {
    guides->SetGuideIndex(1);
    guides->BanGuideOccurrence(1);
    Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW);
  }
  SwitchOff();
  VwFabs4TriggerGuide::FeedGate();
  VwFabs4TriggerGuide::PauseComboTimer(true);
}

void FlashGuidedEndTrigger::OnHeroine() {
  if (UnlockFunctionService* functions = Factory()->GetFunctionOpenService()) functions->RemovePreloadLevel(RewardCode::TOOL_ELECTRIC_KNIFE);
}

void GuideStatisticsTrigger::DescribeFields(engine::Fields<GuideStatisticsTrigger>& fields) {
  fields.Add("stepIndex", &GuideStatisticsTrigger::stepIndex);
}

void TargetGuideTrigger::DescribeFields(engine::Fields<TargetGuideTrigger>& fields) {
  fields.Add("guidedeIndex", &TargetGuideTrigger::guidedeIndex);
}

void TargetGuideTrigger::OnHeroine() {
  // Switched off before the check, so a volume whose guide has already occurred goes quiet too.
  // The index is read at contact time; without a template value it is 0.
  SwitchOff();
  if (VwFabs4TriggerGuide::isFinishedGuidByIndex(guidedeIndex)) return;
  VwFabs4TriggerGuide::guideData()->SetGuideIndex(guidedeIndex);
  if (guidedeIndex == 1) Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW);
  VwFabs4TriggerGuide::FeedGate();
  MyButton::SetIsFreeze(true);
}
