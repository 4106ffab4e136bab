/*
 * Runs the battle HUD's root: it finds the parts below it, hides them, then shows, hides and feeds
 * them as notifications arrive. Call4Init wires everything and registers the observers, so a
 * handler may assume the lookups were tried but not that they succeeded, and most test their part
 * first. Pausing shows a dialog and stops time, and the wait page's end starts time again. A death
 * starts a short wait in Update, after which the run goes either to its result or to the revive
 * dialog. The pause and revive dialogs sit on one page, built when first needed. The UI switch,
 * the record button and the loader at the end work beside the root.
 */
#include "hud/VwCtrls4Battle.h"

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/ZorvEventService.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwParts4BattleBuffes.h"
#include "hud/VwPart4BattleLevelShow.h"
#include "hud/VwParts4BattleTrophy.h"
#include "hud/parts/VwParts4BattleCombo.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "hud/pause/VwDialogs4BattlePause.h"
#include "hud/pause/VwDialogs4BattleTipSecond.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "hud/parts/VwParts4BattleProgress.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "hud/parts/ZorVBloodController.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "run/ExPub4Cfg.h"
#include "run/InGameDataManager.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "run/RebirthManager.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "visuals/ParticleActiveManager.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {
// The root that was initialised last, set in Call4Init and cleared in Call4Destroy; it is empty
// before the first HUD exists.
engine::Ref<VwCtrls4Battle>& Shown() {
  static engine::Ref<VwCtrls4Battle> shown;
  return shown;
}

INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

// Takes null, so the lists of parts below need no test for a child that the page lacks.
void Show(ViewBase* view) {
  if (view != nullptr) view->DoShow();
}
void BattleHide(ViewBase* view) {
  if (view != nullptr) view->DoHide();
}
// Moves along x only and keeps the authored y and z, so one page layout serves several screens.
void MoveX(engine::Component* part, float x) {
  if (part == nullptr) return;
  const engine::Vector3 at = part->transform()->localPosition();
  part->transform()->SetLocalPosition({x, at.y, at.z});
}
}  // namespace

// ---- access ------------------------------------------------------------------------------------

VwCtrls4Battle* VwCtrls4Battle::instance() {
  // Asks the registered root first, which costs no search. The lookups after it serve a caller
  // that comes before Call4Init has run, and the result can still be null.
  if (VwCtrls4Battle* shown = Shown().Get()) return shown;
  if (auto* found = engine::Object::FindObjectOfType<VwCtrls4Battle>()) return found;
  return FindComponent<VwCtrls4Battle>(ViewBase::gobjMgr(), true);
}

Player* VwCtrls4Battle::curPlay() { return Player::sharedPlayer(); }

// Null without a heroine or without her run data; callers test for it, since notifications can
// arrive at either time.
InGameDataManager* VwCtrls4Battle::ingamedatamanager() {
  Player* heroine = curPlay();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

bool VwCtrls4Battle::isDarkMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool VwCtrls4Battle::isGoldCityMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }

namespace {
// The badge names, made as the program starts: the HUD's parts set one as they first show, mid-run.
const std::string kEventBadge = "Event_icon_min";
const std::string kDarkBadge = "Dark";
const std::string kGoldCityBadge = "GoldCity";
const std::string kNormalBadge = "ingame_guoguan_tishi";
}  // namespace

// The order decides when modes overlap: an event wins over dark mode, and dark mode over gold
// city. The reference is to a constant that lives as long as the program, so callers may keep it.
const std::string& VwCtrls4Battle::XiongSprName() {
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) return kEventBadge;
  if (isDarkMode()) return kDarkBadge;
  if (isGoldCityMode()) return kGoldCityBadge;
  return kNormalBadge;
}

// Without a guide service the guide counts as unfinished, which keeps the pause button, the level
// banner and the tool panel away.
bool VwCtrls4Battle::isFinishedBattleGuid() {
  INewbieGuideService* guides = Guides();
  return guides != nullptr && guides->IsGuideOccured(0);
}

// Reads the text from the label itself, so it matches what the player sees. It uses the registered
// root only, without a scene search, and gives an empty string when a link is missing.
std::string VwCtrls4Battle::ScoreShown() {
  const VwCtrls4Battle* hud = Shown().Get();
  const VwParts4BattleScore* score = hud != nullptr ? hud->partBattleScore.Get() : nullptr;
  return score != nullptr && score->labDefen_Lable ? score->labDefen_Lable->text() : std::string();
}

// ---- wiring ------------------------------------------------------------------------------------

void VwCtrls4Battle::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvFerverUiHide));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvPlayingUiShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvPlayingUiHide));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvPlayingUiRefresh));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvUiShowBlackPoint));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvUiHideBlackPoint));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowPauseBtn));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowFeverPauseBtn));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvRebirthPageShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvShowNormalComboUI));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvShowFeverComboUI));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvTriggerComboUIShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvCreatNewToolCountDown));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvLevelShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowWaitTimeUi));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, PreGameToolActivePanelShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowHurtCover));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowFeverSettleMentUI));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, TrophySettlementShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowNewBestScore));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ChangePauseBtnColorInHide));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ChangePauseBtnColorInShow));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, GamePuaseForAndBackBth));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ZorvAddScore));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, funcPauseBattleGame));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, RefreshOtherInfo));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowSpeedUp));
  table.Add(ZORV_MESSAGE(VwCtrls4Battle, ShowRecOrNot));
}

void VwCtrls4Battle::Call4Init() {
  ViewBase::Call4Init();
  // Registered before the parts are looked up, so that code run by the steps below already finds
  // this root through instance().
  Shown() = this;
  // 1. The parts, by child path.
  partEnegy = FindComponent<VwParts4BattleEnegy>("Nengliangcao", true);
  // The energy part is handed its fever button here because that button is the root's child, not
  // the part's own.
  if (partEnegy) partEnegy->FeverJinru = FindComponent<VwParts4FeverBth>("Fever_jinru", true);
  partPauseBtn = FindComponent<VwParts4BattlePauseBtn>("Pausebotton", true);
  partBattleScore = FindComponent<VwParts4BattleScore>("Fenshu", true);
  partBattleScoreMultiple = FindComponent<VwParts4BattleScoreMultiple>("Fenshujiacheng", true);
  partBattleProgress = FindComponent<VwParts4BattleProgress>("Jindutiao", true);
  partBattleCombo = FindComponent<VwParts4BattleCombo>("Combo", true);
  partBattleTrophy = FindComponent<VwParts4BattleTrophy>("Zhanlipin", true);
  partBattleleLevelShow = FindComponent<VwPart4BattleLevelShow>("Difficulty_Up", true);
  partBuffes = FindComponent<VwParts4BattleBuffes>("Buffes", true);
  Rec = FindComponent<VwPart4Rec>("Rec", true);
  ScoreBestTishi = FindGobj("best (1)");
  dialogFeverSettleMent = FindComponent<ViewBase>("FeverSettleMent", true);
  COMPETEINFO = FindGobj("COMPETEINFO");
  GobjEventAddtion = FindGobj("eventaddtion");
  GobjJiasu = FindGobj("17-jiasu");
  // The label sits two levels down, as the first child of the first child. Both child counts are
  // tested because GetChild needs an existing index.
  if (engine::Transform* label = Find("17-jiasu"); label != nullptr && label->childCount() > 0 &&
                                                    label->GetChild(0)->childCount() > 0) {
    LabJiasu = label->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>();
  }
  GobjTimeinfo = FindGobj("timeInfo");
  GobjDaojishi = FindGobj("daojishi");
  LabFenshu = FindComponent<engine::Label>("Fenshu/Defen_Lable", false);
  gobjBlackPoint = FindGobj("BlackPoint");
  GobjGuideTipsTittle = FindGobj("TUTORIAL");
  dialogSettleMent = FindComponent<ViewBase>("SettlementUI", true);
  partWeaponAttack = FindComponent<VwParts4WeaponAttack>("WeaponAttack", true);
  // The best-score mark is the score part's fourth child, found by position: reordering the
  // children in the page would pick another object.
  if (partBattleScore && partBattleScore->transform()->childCount() > 3) {
    ScoreBest = partBattleScore->transform()->GetChild(3)->gameObject();
  }
  // 2. The new-best marks start hidden; the record part as the device allows.
  engine::SetActiveIfPresent(ScoreBestTishi.Get(), false);
  engine::SetActiveIfPresent(ScoreBest.Get(), false);
  ShowRecOrNot();
  // 3. The pre-run tool panel, from its own page.
  if (engine::GameObject* panel = UiPages::Load(kPreUseBuffPage, transform())) {
    // The new name has to be set before the lookup two lines below, whose path begins with it.
    panel->SetName("PreUseBuffes");
    viewPreUseBuff = FindComponent<ViewBase>(panel, true);
    dialogActivePage = FindComponent<ViewBase>("PreUseBuffes/Saiqianzhunbei", true);
  }
  // 4. Panels of other runs and the guide's title.
  engine::SetActiveIfPresent(COMPETEINFO.Get(), false);
  engine::SetActiveIfPresent(GobjGuideTipsTittle.Get(), isNotFinishedBattleGuid());
  engine::SetActiveIfPresent(CurFeverButton(), false);
  // 5. The pause button pauses: its own click runs the root's pause.
  if (auto* pause = dynamic_cast<VwParts4BattlePauseBtn*>(partPauseBtn.Get())) {
    pause->action4Click = [this] { funcPauseBattleGame(); };
    setBoxCollider(pause->gameObject()->GetComponent<engine::BoxCollider>(), {0.0f, 0.0f, 0.0f}, {80.0f, 80.0f, 0.0f});
  }
  // 6. Everything starts hidden; the combo part is shown once so that it binds its children.
  for (ViewBase* part : {static_cast<ViewBase*>(partEnegy.Get()), partPauseBtn.Get(), static_cast<ViewBase*>(partBattleScore.Get()),
                         static_cast<ViewBase*>(partBattleScoreMultiple.Get()),
                         static_cast<ViewBase*>(partBattleProgress.Get())}) {
    BattleHide(part);
  }
  Show(partBattleCombo.Get());
  BattleHide(partBattleCombo.Get());
  for (ViewBase* part : {static_cast<ViewBase*>(partBattleTrophy.Get()), static_cast<ViewBase*>(partBattleleLevelShow.Get()), static_cast<ViewBase*>(partBuffes.Get()),
                         dialogActivePage.Get(), dialogFeverSettleMent.Get(), dialogSettleMent.Get(),
                         static_cast<ViewBase*>(partWeaponAttack.Get())}) {
    BattleHide(part);
  }
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_FERVER_UI_HIDE, Names::ZORV_FERVER_UI_SHOW, Names::ZORV_PLAYING_UI_SHOW, Names::ZORV_PLAYING_UI_HIDE,
        Names::ZORV_PLAYING_UI_REFRESH, Names::ZORV_UI_SHOW_BLACKPOINT, Names::ZORV_UI_HIDE_BLACKPOINT,
        Names::ZORV_PAUSE_BTN_SHOW, Names::ZORV_FEVER_PAUSE_BTN_SHOW, Names::ZORV_REBIRTH_PAGE_SHOW,
        Names::ZORV_NORMAL_COMBO_UI_SHOW, Names::ZORV_FEVER_COMBO_UI_SHOW, Names::ZORV_TRIGGER_COMBO_UI_SHOW,
        Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, Names::ZORV_LEVEL_SHOW, Names::ZORV_PAUSE_SHOW_WAITTIMEUI,
        Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW, Names::UI_SHOW_HURT_COVER, Names::ZORV_SHOW_FEVER_SETTLE_MENT_UI,
        Names::ZORV_TROPHY_SETTLEMENT_SHOW, Names::ZORV_INGAME_SHOWNEWBESTSCRORE,
        Names::ZORV_INGAME_CHANGE_PAUSEBTN_INHIDE, Names::ZORV_INGAME_CHANGE_PAUSEBTN_INSHOW,
        Names::ZORV_INGAME_GAMEPAUSE_FOR_ANDBACK, Names::ZORV_ADD_SOORE, Names::ZORV_INGAME_REFRESH_OTHER_INFO,
        Names::ZORV_INGAME_SHOWSPEEDUP, Names::ZORV_INGAME_SHOWRECORNOT}) {
    // Registered last, when the parts are found and hidden, so a notification never meets a
    // half-wired root.
    centre->AddObserver(this, name);
  }
}

void VwCtrls4Battle::Call4Destroy() {
  // Cleared only if this root is still the registered one. When a new HUD initialises before the
  // old one is destroyed, the old one's end must not unregister the new.
  if (Shown().Get() == this) Shown() = nullptr;
  ViewBase::Call4Destroy();
}

// ---- phases ------------------------------------------------------------------------------------

void VwCtrls4Battle::ZorvPlayingUiShow() {
  Show(partEnegy.Get());
  Show(partBattleScore.Get());
  if (partBattleScore) partBattleScore->ZorvBattleScoreShow();
  Show(partBattleScoreMultiple.Get());
  Show(partBattleProgress.Get());
  Show(partBattleTrophy.Get());
  Show(partBuffes.Get());
  Show(partWeaponAttack.Get());
  NotificationCenter::Post(this, Names::ZORV_BLOOD_SHOW);
  // Until the battle guide is finished the run starts without a pause button.
  if (isFinishedBattleGuid()) DoShowPauseBtn(false);
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    SetUpEventPanels();
  } else if (isDarkMode() || isGoldCityMode()) {
    ChallengeLayout();
  } else {
    engine::SetActiveIfPresent(COMPETEINFO.Get(), false);
    engine::SetActiveIfPresent(GobjEventAddtion.Get(), false);
  }
  // This notification can come more than once in a run, for example after the trophy settlement or
  // from the UI switch. Stopping the routine first keeps a single one running.
  StopRoutine("CloseRecStart");
  StartRoutine("CloseRecStart", CloseRecStart());
}

// Layout for the dark and gold-city modes, without event panels or energy. The multiplier stays 3
// units left of the score on every screen: -80 and -83 by default, -181 and -184 on both iPad
// classes. Change the two numbers together.
void VwCtrls4Battle::ChallengeLayout() {
  engine::SetActiveIfPresent(GobjEventAddtion.Get(), false);
  engine::SetActiveIfPresent(COMPETEINFO.Get(), false);
  BattleHide(partEnegy.Get());
  float score = -80.0f;
  float multiple = -83.0f;
  switch (HudNeighbours::Current().Screen()) {
    case ScreenClass::iPad:
    case ScreenClass::iPadPro: score = -181.0f, multiple = -184.0f; break;
    case ScreenClass::Gpad: score = -116.0f, multiple = -119.0f; break;
    case ScreenClass::Other1: score = -102.0f, multiple = -105.0f; break;
    case ScreenClass::Other2: score = -98.0f, multiple = -101.0f; break;
    default: break;
  }
  MoveX(partBattleScore.Get(), score);
  MoveX(partBattleScoreMultiple.Get(), multiple);
}

void VwCtrls4Battle::ZorvPlayingUiHide() {
  const InGameDataManager* run = ingamedatamanager();
  // Without run data this is false, so the children are switched off below.
  const bool isScreen = run != nullptr && run->IsScreen;
  BattleHide(partEnegy.Get());
  // The score part's own closing step comes before it is hidden, mirroring ZorvPlayingUiShow,
  // where its opening step follows the show.
  if (partBattleScore) partBattleScore->ZorvBattleScoreHide();
  BattleHide(partBattleScore.Get());
  for (ViewBase* part : {static_cast<ViewBase*>(partBattleScoreMultiple.Get()), static_cast<ViewBase*>(partBattleProgress.Get()),
                         static_cast<ViewBase*>(partBattleTrophy.Get()), static_cast<ViewBase*>(partBattleleLevelShow.Get()), static_cast<ViewBase*>(partBuffes.Get()),
                         partPauseBtn.Get(), static_cast<ViewBase*>(partWeaponAttack.Get())}) {
    BattleHide(part);
  }
  engine::SetActiveIfPresent(ScoreBest.Get(), false);
  if (!isScreen) {
    // Switches off every direct child, including objects that are not among the parts above. When
    // IsScreen is set they stay as they are.
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  }
  NotificationCenter::Post(this, Names::Notify_EndSettlementEffect);
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_FERVER_UI_HIDE);
}

// Clears away what fever does not use; ZorvFerverUiHide brings it back.
void VwCtrls4Battle::ZorvFerverUiShow() {
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    engine::SetActiveIfPresent(COMPETEINFO.Get(), false);
    engine::SetActiveIfPresent(GobjEventAddtion.Get(), false);
  }
  BattleHide(partBuffes.Get());
  BattleHide(partWeaponAttack.Get());
  engine::SetActiveIfPresent(ScoreBest.Get(), false);
}

void VwCtrls4Battle::ZorvFerverUiHide() {
  const InGameDataManager* run = ingamedatamanager();
  // The player may have switched the UI off during fever. The event panels, buffs and weapon part
  // then stay hidden when fever ends.
  const bool uiHidden = run != nullptr && run->IsUIHide;
  if (Factory()->GetZorvEventService()->GetEventModeStatus() && !uiHidden) {
    engine::SetActiveIfPresent(COMPETEINFO.Get(), true);
    engine::SetActiveIfPresent(GobjEventAddtion.Get(), true);
  }
  if (!uiHidden) {
    SetIsFreeze4Click(true);
    Show(partBuffes.Get());
    Show(partWeaponAttack.Get());
  }
  DoShowPauseBtn(false);
  // The flag is passed on as it is: true brings back the mark that ZorvFerverUiShow switched off,
  // false keeps it hidden.
  engine::SetActiveIfPresent(ScoreBest.Get(), needHideBestScoreInFever);
}

void VwCtrls4Battle::ZorvPlayingUiRefresh() {
  const Player* heroine = curPlay();
  const InGameDataManager* run = ingamedatamanager();
  // In fever the energy part is left alone; outside it the bar takes the run's current energy.
  if (heroine == nullptr || run == nullptr || heroine->isFever || !partEnegy) return;
  partEnegy->updateEnergy(run->getEnergy(), false);
}

void VwCtrls4Battle::ZorvUiShowBlackPoint() { engine::SetActiveIfPresent(gobjBlackPoint.Get(), true); }
void VwCtrls4Battle::ZorvUiHideBlackPoint() { engine::SetActiveIfPresent(gobjBlackPoint.Get(), false); }

void VwCtrls4Battle::ShowPauseBtn() {
  if (isFinishedBattleGuid()) DoShowPauseBtn(false);
}

// The view is refreshed after the show, so the button takes the look of fever or normal play on an
// object that is already visible.
void VwCtrls4Battle::DoShowPauseBtn(bool isFever) {
  Show(partPauseBtn.Get());
  if (auto* pause = dynamic_cast<VwParts4BattlePauseBtn*>(partPauseBtn.Get())) pause->refreshBtnView(isFever);
}

void VwCtrls4Battle::ZorvShowNormalComboUI() {
  if (partBattleCombo) partBattleCombo->OnInitData(false);
}

void VwCtrls4Battle::ZorvShowFeverComboUI() {
  if (partBattleCombo) partBattleCombo->OnInitData(true);
}

// A notification without a count, or with a count of 0 or less, shows nothing. The part is shown
// first and then given the same notification, from which it reads its own values.
void VwCtrls4Battle::ZorvTriggerComboUIShow(Notification* notification) {
  const int* count = notification != nullptr ? notification->Find<int>(ExPub4Cfg::COMBO_AMOUNT_KEY) : nullptr;
  if (count == nullptr || *count <= 0 || !partBattleCombo) return;
  partBattleCombo->DoShow();
  partBattleCombo->ZorvTriggerComboUIShow(notification);
}

void VwCtrls4Battle::ZorvCreatNewToolCountDown(Notification* notification) {
  const std::optional<ZORV_TOOL_TYPE> type = VwParts4BattleBuffes::NotifiedToolType(notification);
  if (!type || !partBuffes) return;
  partBuffes->setBuff(*type);
  const InGameDataManager* run = ingamedatamanager();
  // Comes after setBuff: the buff is recorded even while the UI is switched off, and only its
  // display is held back.
  if (run != nullptr && run->IsUIHide) partBuffes->gameObject()->SetActive(false);
}

// The banner needs a difficulty above 1, so the first level passes without one and level 2 is the
// first announced. It also stays away on the road to the result and during the battle guide.
void VwCtrls4Battle::ZorvLevelShow() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (!neighbours.IsGoingToResultPage() && neighbours.DifficultLevel() > 1 && isFinishedBattleGuid()) {
    // A banner still up from the save point before is shown anew: it reads the new level, waits
    // its full time again, and its clip gives back the pause button this save point hid.
    if (partBattleleLevelShow && partBattleleLevelShow->isVisibled()) BattleHide(partBattleleLevelShow.Get());
    Show(partBattleleLevelShow.Get());
  }
}

// isInPreGameToolPage blocks CanPause. During the battle guide no panel opens, so the flag is
// cleared here; otherwise pausing would stay blocked by a page that never appeared.
void VwCtrls4Battle::PreGameToolActivePanelShow() {
  Player* heroine = curPlay();
  if (!isFinishedBattleGuid()) {
    if (heroine != nullptr) heroine->isInPreGameToolPage = false;
    return;
  }
  if (heroine != nullptr) heroine->isInPreGameToolPage = true;
  Show(dialogActivePage.Get());
}

// One shield or more gives the shield's effect, and no shield or no run data gives the plain hurt
// cover. Without the heroine's effects nothing is drawn.
void VwCtrls4Battle::ShowHurtCover() {
  const InGameDataManager* run = ingamedatamanager();
  const Player* heroine = curPlay();
  ParticleActiveManager* effects = heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
  if (effects == nullptr) return;
  if (run != nullptr && run->GetShield() >= 1) {
    effects->CreateGetShieldHurtParticle(transform());
  } else {
    effects->CreateHurtCoverParticle(transform());
  }
}

void VwCtrls4Battle::ShowFeverSettleMentUI() { Show(dialogFeverSettleMent.Get()); }

void VwCtrls4Battle::TrophySettlementShow() {
  Show(dialogSettleMent.Get());
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  // Brings the playing parts back through the same notification as a run's start, so the mode's
  // layout is applied again.
  NotificationCenter::Post(this, Names::ZORV_PLAYING_UI_SHOW);
}

// Only the sprite on the button's first child changes. The object stays active and its collider
// keeps its size, so clicks still arrive.
void VwCtrls4Battle::PausePauseButtonSprite(float alpha) {
  engine::Transform* button = partPauseBtn ? partPauseBtn->transform() : nullptr;
  engine::Transform* first = button != nullptr && button->childCount() > 0 ? button->GetChild(0) : nullptr;
  if (auto* sprite = first != nullptr ? first->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr) {
    sprite->SetColor({1.0f, 1.0f, 1.0f, alpha});
  }
}

// Hidden, the button stays touchable: alpha 1 of 255, not 0.
void VwCtrls4Battle::ChangePauseBtnColorInHide() { PausePauseButtonSprite(1.0f / 255.0f); }
void VwCtrls4Battle::ChangePauseBtnColorInShow() { PausePauseButtonSprite(1.0f); }

void VwCtrls4Battle::ZorvAddScore(Notification* notification) {
  // The score part commits the gains it shows; one it cannot receive (hidden, as at the result
  // page) must not be lost, so it is committed here as with the display hidden.
  if (!partBattleScore || partBattleScore->gameObject()->activeInHierarchy()) return;
  const Player* heroine = curPlay();
  if (heroine == nullptr || heroine->isFever) return;
  const int* gain = notification != nullptr ? notification->Find<int>(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY) : nullptr;
  const int* factor = notification != nullptr ? notification->Find<int>(ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY) : nullptr;
  InGameDataManager* run = ingamedatamanager();
  if (gain == nullptr || run == nullptr) return;
  // A missing factor counts as 1. With a score of 1000, a gain of 50 and a factor of 3 the new
  // score is 1150; without the factor it is 1050.
  run->SetcurrentScore(run->currentScore() + *gain * (factor != nullptr ? *factor : 1));
}

// ---- pause -------------------------------------------------------------------------------------

bool VwCtrls4Battle::CanPause() {
  INewbieGuideService* guides = Guides();
  const int guide = guides != nullptr ? guides->GetGuideIndex() : -1;
  const Player* heroine = curPlay();
  return guide != 7 && guide != 8 && heroine != nullptr && heroine->isStarted && heroine->isControl &&
         !RebirthManager::isRebirthing && !heroine->fallDie && !heroine->crashDie && !HudNeighbours::Current().FeverCamera() &&
         !heroine->isInPreGameToolPage && !heroine->isInResult && !MyButton::isFreeze() && engine::Time::timeScale() >= 0.1f;
}

void VwCtrls4Battle::funcPauseBattleGame() {
  Player* heroine = curPlay();
  if (heroine == nullptr || heroine->fallDie || heroine->crashDie) return;
  INewbieGuideService* guides = Guides();
  // Before the battle guide is over, pausing is possible only once guide 1 has occurred; without a
  // guide service it is refused.
  if (isNotFinishedBattleGuid() && (guides == nullptr || !guides->IsGuideOccured(1))) return;
  HudNeighbours::Current().PauseScreenRecording();
  PuasePageShow();
  // Control is taken away before the heroine pauses, so no input moves her behind the page.
  // HideWaitTimeUi gives it back.
  heroine->isControl = false;
  heroine->PauseGame();
  // The run stays at 0 until something sets the scale again, as HideWaitTimeUi does at the end of
  // the count-down. Any new way out of the pause must do the same.
  engine::Time::SetTimeScale(0.0f);
  // The cast gives null for a missing or different audio service, and the music is then left
  // alone.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService())) {
    audio->StopAllBGM();
  }
  (void)Quillon::PlayerPrefs::Flush();
}

// Builds the shared page on first use and keeps it, with both dialogs taken from the same object.
// A failed load stores nothing, so the next call tries again and the caller has to test the dialog
// it wants.
engine::GameObject* VwCtrls4Battle::PauseAndRebirthPage() {
  if (!GobjPauseandRebirth) {
    if (engine::GameObject* page = UiPages::Load(VwDialogs4BattleRebrith::kPage, transform())) {
      page->SetActive(false);
      GobjPauseandRebirth = page;
      dialogBattlePause = page->GetComponent<VwDialogs4BattlePause>();
      dialogRebirth = page->GetComponent<VwDialogs4BattleRebrith>();
    }
  }
  engine::GameObject* page = GobjPauseandRebirth.Get();
  if (page != nullptr) {
    const float y = HudNeighbours::Current().Screen() == ScreenClass::SonyXperia1 ? -180.0f : 0.0f;
    // Repeated at every call, also for a page that exists already, so it always comes back under
    // this root at the same place. On the SonyXperia1 class it sits 180 units lower.
    page->transform()->SetParent(transform(), false);
    page->transform()->SetLocalPosition({0.0f, y, -2000.0f});
  }
  return page;
}

// Called by funcPauseBattleGame, which goes on to stop time even when the dialog is missing, hence
// the logged error rather than an early return.
void VwCtrls4Battle::PuasePageShow() {
  PauseAndRebirthPage();
  // Buttons may still be frozen from an earlier count-down; the dialog's own buttons have to
  // react.
  MyButton::SetIsFreeze(false);
  if (dialogBattlePause) {
    dialogBattlePause->DoShow();
  } else {
    engine::Log::Error("HUD: the pause dialog cannot be built; the run pauses without it");
  }
  InputManager::isInContralTips = false;
  for (std::string_view name : {Names::CLOSE_ALLHINT_ARROW, Names::ZORV_PAUSE_REFRESH_VIEW, Names::ZORV_LEVEL_TASK_PAUSE_MOVE,
                                Names::ZORV_INGAME_TASK_PAGE_SHOW}) {
    NotificationCenter::Post(this, name);
  }
}

// Only the way into the background pauses. Coming back does nothing, so the run waits on the pause
// page for the player.
void VwCtrls4Battle::OnApplicationPause(bool paused) {
  if (paused && CanPause()) funcPauseBattleGame();
}

// The back button has three outcomes: ignored while the heroine is already paused, a pause when
// CanPause allows it, and otherwise the common popup's own answer.
void VwCtrls4Battle::GamePuaseForAndBackBth() {
  const Player* heroine = curPlay();
  if (heroine != nullptr && heroine->isPause) return;
  if (CanPause()) {
    funcPauseBattleGame();
    return;
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowAndroidFanHuiBthContUse();
}

// Starts the count-down before play goes on. Buttons are frozen for its length, and
// HideWaitTimeUi, run when the page ends, releases them.
void VwCtrls4Battle::ShowWaitTimeUi() {
  MyButton::SetIsFreeze(true);
  SetIsFreeze4Click(true);
  if (!waitTimePage) {
    if (engine::GameObject* page = UiPages::Load(VwDialogs4BattleTipSecond::kPage, transform(), {0.0f, 0.0f, -400.0f})) {
      page->SetActive(false);
      waitTimePage = page->GetComponent<VwDialogs4BattleTipSecond>();
    }
  }
  if (!waitTimePage) {
    // Without the page nobody would call back, and the run would stay still with frozen buttons.
    // The count-down is therefore skipped and play resumes at once.
    HideWaitTimeUi();
    return;
  }
  // Set before the page is shown, so that even a page that ends at once finds its callback.
  waitTimePage->exceCallDestroy = &VwCtrls4Battle::HideWaitTimeUi;
  waitTimePage->DoShow();
}

// Undoes both the pause and the freeze. Time and buttons are restored before the heroine is looked
// up, so they recover even without her.
void VwCtrls4Battle::HideWaitTimeUi() {
  engine::Time::SetTimeScale(1.0f);
  MyButton::SetIsFreeze(false);
  SetIsFreeze4Click(false);
  Player* heroine = curPlay();
  if (heroine == nullptr) return;
  heroine->ReturnGame();
  // While a revival is under way control is not given back here.
  if (!RebirthManager::isRebirthing) heroine->isControl = true;
}

// ---- a run's end -------------------------------------------------------------------------------

void VwCtrls4Battle::ZorvRebirthPageShow() {
  NotificationCenter::Post(this, Names::ZORV_INGAME_TASK_PAGE_PAUSE);
  // A second death before the decision restarts the wait: one decision for both.
  reviveDecisionIn = kReviveDecisionSeconds;
}

// A negative value means that no decision is waiting. With 0.010 s left and a frame of 0.016 s the
// value falls to -0.006 and the decision runs once; the next frame returns at the first line.
// Exactly 0 still waits one more frame.
void VwCtrls4Battle::Update() {
  if (reviveDecisionIn < 0.0f) return;
  reviveDecisionIn -= engine::Time::deltaTime();
  if (reviveDecisionIn < 0.0f) _zorvRealRebirth();
}

// Chooses between the result page and the revive dialog. Guide runs and runs with no revives left
// go to the result; the others get the dialog. The deaths are reported first, so they count on
// every path.
void VwCtrls4Battle::_zorvRealRebirth() {
  reviveDecisionIn = -1.0f;
  HudNeighbours& neighbours = HudNeighbours::Current();
  for (StatisticsEvent event : {StatisticsEvent(AnalyticsEvent::Game_PlayerDie), StatisticsEvent(AnalyticsEvent::Game_PlayerDie_ForFever),
                                 StatisticsEvent(AnalyticsEvent::Game_PlayerDie_ForSecondTimePlay)}) {
    neighbours.ReportStatistic(event, 0);
  }
  const Player* heroine = curPlay();
  // The reference below needs an object that outlives the expression when there is no heroine,
  // hence the static empty string.
  static const std::string kNoLevel;
  const std::string& level = heroine != nullptr ? heroine->RealCurrectLevelName : kNoLevel;
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  const auto onGuideLevel = [&](std::string_view key) {
    const std::string_view name = functions != nullptr ? functions->GetFunctionLevelMapName(key) : std::string_view();
    // An unknown key gives an empty name. Without the first test it would equal the empty level
    // name used when there is no heroine, and a normal run would be taken for a guide run.
    return !name.empty() && name == level;
  };
  const bool hugeMonsterGuide = onGuideLevel("K_G_HM");
  const bool flyMonsterGuide = onGuideLevel("K_G_FMFYZB");
  // Read before the guides are banned below, since the ban concerns the very guide that this asks
  // about.
  const bool firstRun = isNotFinishedBattleGuid();
  if (hugeMonsterGuide || flyMonsterGuide || firstRun) {
    // Leaving for the result needs running time and live buttons, so both are restored before the
    // page is asked for.
    engine::Time::SetTimeScale(1.0f);
    MyButton::SetIsFreeze(false);
    // The first run is tested before the monster guides, so a death that fits several cases sends
    // one guide report, the first run's.
    if (firstRun) {
      if (INewbieGuideService* guides = Guides()) {
        guides->BanGuideOccurrence(0);
        guides->BanGuideOccurrence(1);
      }
      neighbours.SetGuideIndex(-1);
      neighbours.ReportStatistic(AnalyticsEvent::Guide_FirstLevelCompleteOrNot, 2);
    } else if (hugeMonsterGuide) {
      neighbours.ReportStatistic(AnalyticsEvent::Guide_CompleteHugeMonster, 3);
    } else {
      neighbours.ReportStatistic(AnalyticsEvent::Guide_CompleteFYZBANDFlyMonster, 3);
    }
    neighbours.GoToResultPage();
    return;
  }
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  const InGameDataManager* run = ingamedatamanager();
  const int used = statistics != nullptr ? statistics->GetRebirthTimeInThisRound() : 0;
  // With a limit of 3, a run that has used 2 revives still gets the dialog and one that has used 3
  // goes to its result. Without statistics the count is 0, and without run data no limit applies.
  if (run != nullptr && used >= run->MaxRebirthTimes) {
    engine::Time::SetTimeScale(1.0f);
    MyButton::SetIsFreeze(false);
    neighbours.GoToResultPage();
    return;
  }
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE);
  // The default neighbour finds this root and comes back through ShowRebirthPage; an installed one
  // may answer differently.
  neighbours.OpenReviveDialog();
}

// If the dialog cannot be built the run goes to its result, so the player is not left dead with no
// page to act on.
void VwCtrls4Battle::ShowRebirthPage() {
  PauseAndRebirthPage();
  if (!dialogRebirth) {
    engine::Log::Error("HUD: the revive dialog cannot be built; the run goes to its result");
    HudNeighbours::Current().GoToResultPage();
    return;
  }
  dialogRebirth->DoShow();
  // The dialog is kept between deaths, so its data is reset at every showing; otherwise a second
  // death would meet what the first one left.
  dialogRebirth->ReSetData();
}

// ---- scene UI switch ---------------------------------------------------------------------------

void VwPart4Rec::DescribeFields(engine::Fields<VwPart4Rec>& fields) {
  // The quoted names are the ones that authored data uses for these members, so renaming one means
  // changing that data too.
  fields.Add("StartButton", &VwPart4Rec::StartButton).Add("REC", &VwPart4Rec::REC);
}

void VwPart4Rec::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(VwPart4Rec, ClickRec)); }

// Swaps the start button for the recording sign without asking whether the recorder really
// started. Either object may be missing.
void VwPart4Rec::ClickRec() {
  HudNeighbours::Current().StartRecording();
  if (StartButton) StartButton->SetActive(false);
  if (REC) REC->SetActive(true);
}

void ZorvGameScencUISwitch::DescribeFields(engine::Fields<ZorvGameScencUISwitch>& fields) {
  fields.Add("PlayerBlood", &ZorvGameScencUISwitch::PlayerBlood)
      .Add("LevelTaskPanel", &ZorvGameScencUISwitch::LevelTaskPanel)
      .Add("JiaSuLab", &ZorvGameScencUISwitch::JiaSuLab)
      .Add("Combo", &ZorvGameScencUISwitch::Combo)
      .Add("NewBest", &ZorvGameScencUISwitch::NewBest);
}

void ZorvGameScencUISwitch::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvGameScencUISwitch, RootUISwitch)); }

void ZorvGameScencUISwitch::Start() { NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_ROOT_UISWITCH); }

// Toggles the whole play UI by flipping the run's IsUIHide and posting the notifications that the
// root and other parts act on. Outside the scene SC_Game, or without run data, it does nothing.
void ZorvGameScencUISwitch::RootUISwitch() {
  if (engine::SceneManager::GetActiveScene().name() != "SC_Game") return;
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  if (run == nullptr) return;
  // Flipped before anything is posted, because handlers such as ZorvFerverUiHide read the flag to
  // decide what to show.
  run->IsUIHide = !run->IsUIHide;
  const bool hidden = run->IsUIHide;
  const bool isScreen = run->IsScreen;
  for (engine::GameObject* shown : {PlayerBlood.Get(), LevelTaskPanel.Get(), JiaSuLab.Get()}) engine::SetActiveIfPresent(shown, !hidden);
  // Switched off in both directions: the combo and the new-best mark come back with their own next
  // event, not with the switch.
  engine::SetActiveIfPresent(Combo.Get(), false);
  engine::SetActiveIfPresent(NewBest.Get(), false);
  const auto post = [this](std::string_view name) { NotificationCenter::Post(this, name); };
  if (hidden) {
    post(Names::ZORV_PLAYING_UI_HIDE);
    // The order matters: hiding the play UI also hides the pause button, so it is shown again and
    // then made almost transparent, which leaves it to be touched while the UI is off.
    post(Names::ZORV_PAUSE_BTN_SHOW);
    post(Names::ZORV_INGAME_CHANGE_PAUSEBTN_INHIDE);
  } else {
    post(Names::ZORV_PLAYING_UI_SHOW);
    // The general show brings up the normal parts, so in fever the fever notifications have to
    // follow it to clear them again.
    if (heroine->isFever) {
      post(Names::ZORV_FERVER_UI_SHOW);
      post(Names::ZORV_FERVER_UI_BLOOD_REFRESH);
      post(Names::ZORV_BLOOD_HIDE);
    } else {
      post(Names::ZORV_FERVER_UI_HIDE);
      post(Names::ZORV_BLOOD_Refresh);
    }
    post(Names::ZORV_INGAME_TASK_PAGE_SHOW);
    post(Names::ZORV_INGAME_CHANGE_PAUSEBTN_INSHOW);
  }
  // With IsScreen set the switch ends here, leaving a paused run paused; otherwise the game
  // resumes and the pause page closes.
  if (isScreen) return;
  HudNeighbours::Current().ResumeGame();
  post(Names::ZORV_PAUSE_PAGE_HIDE);
}

// ---- loader ------------------------------------------------------------------------------------

void BattleHudLoader::Awake() {
  UiPages::EnsureAtlas(VwCtrls4Battle::kAtlas);
  if (UiPages::Load(VwCtrls4Battle::kPage, transform()) == nullptr) {
    engine::Log::Error("HUD: the battle HUD page cannot be built; the run plays without it");
  }
}
