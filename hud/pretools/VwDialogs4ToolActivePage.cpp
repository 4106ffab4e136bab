/*
 * Runs the tool page shown before a run: it slides in, offers the cells that fit the mode, counts
 * down and slides out again. A choice takes effect at once through ToolManager flags and the run's
 * data, and most choices are also listed in SendMessZorvToolTypelist, which is posted when the
 * page has gone. isOutShowTime gates the countdown, so the paying and advert steps clear it and
 * set it again when they finish. The page also changes the global time scale, and the hiding steps
 * bring it back to 1.
 */
#include "hud/pretools/VwDialogs4ToolActivePage.h"

#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/LevelManager.h"
#include "core/services/Purse.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "level/triggers/ViewTriggers.h"
#include "pickups/ToolManager.h"
#include "hud/pretools/VwCells4PreUseBuff.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "core/services/ZorvEventService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/OutfitNeighbours.h"

using Names = ZorVNotificationConstant;

namespace {

ToolManager* Tools() { return ToolManager::sharedToolManager(); }
const GameLevelModeStatisticsService& LadderOfTheRun() { return *Factory()->GetGameLevelModeStatisticsService(); }
ZorvEventService* EventsOfTheRun() { return Factory()->GetZorvEventService(); }

// Null without a player or without its run data, so callers test the result and skip the run's
// part of a tool's effect.
InGameDataManager* ToolActivePageRunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

void Report(StatisticsEvent event, int value) { Analytics::LogDetail(event, std::to_string(value)); }

// The current role's own exemption, which also lets WatchADAddATK grant the boost without taking
// diamonds.
bool NoAdsForAttack() { return OutfitNeighbours::Shared().CurrentRole().PreBuffAddATKNoADS; }

void Advance(std::string_view measure) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, 1);
}

// Guards against a null parent but not against a bad index; the callers' loops keep i below
// childCount().
engine::Transform* Cell(engine::Transform* parent, int i) { return parent != nullptr ? parent->GetChild(i) : nullptr; }

// The sprite on the cell's first child tells which tool the cell offers. The returned view does
// not own its text, so use it at once and do not store it.
std::string_view IconOf(engine::Transform* cell) {
  if (cell == nullptr || cell->childCount() == 0) return {};
  const auto* icon = cell->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>();
  return icon != nullptr ? std::string_view(icon->spriteName()) : std::string_view();
}

void SetLocalY(engine::Transform* at, float y) {
  engine::Vector3 p = at->localPosition();
  p.y = y;
  at->SetLocalPosition(p);
}

}  // namespace

// ---- kinds and locks ---------------------------------------------------------------------------

ZORV_TOOL_TYPE VwDialogs4ToolActivePage::GetToolTypeFromIconName(std::string_view spriteName) {
  if (spriteName == "Player_Icon_scoreup_Big") return ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
  if (spriteName == "Player_Icon_Healthup_Big") return ZORV_TOOL_TYPE::LIFE_ADDITION;
  if (spriteName == "Player_Icon_Perfectup_Big") return ZORV_TOOL_TYPE::ATTACK_ACCURATE;
  if (spriteName == "Player_Icon_ARMS_Big") return ZORV_TOOL_TYPE::ATK_UP;
  if (spriteName == "Darkhudun") return ZORV_TOOL_TYPE::PREGAMESHIELD;
  if (spriteName == "Player_Icon_Coins_Big") return ZORV_TOOL_TYPE::COIN_MULTIPLIER;
  // An unknown or empty name counts as the score multiplier, so a cell without an icon sprite is
  // offered as that tool in a normal run and stays hidden in the dark and gold-city modes.
  return ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
}

// A best owned weapon of level 2 keeps the tools locked; level 3 opens them.
bool VwDialogs4ToolActivePage::ToolsUnlocked() { return Factory()->GetWeaponService()->getOwnWeaponmaxlevel() > 2; }

bool VwDialogs4ToolActivePage::InGuideLevel() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return false;
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  // The player's level name is compared with those of the two levels that hold a guide; both the
  // entry slide and the task panel depend on the answer.
  const std::string& level = heroine->RealCurrectLevelName;
  return level == functions->GetFunctionLevelMapName(ChangeSceneColorTrigger::UNLOCK_FLYMONSTER_AND_FYZB_GUIDE) ||
         level == functions->GetFunctionLevelMapName(ChangeSceneColorTrigger::UNLOCK_HUGEMONSTER_GUIDE);
}

// ---- life cycle --------------------------------------------------------------------------------

void VwDialogs4ToolActivePage::Call4Init() {
  ViewBtn::Call4Init();
  // The first child holds the cells. Without it the reference stays empty and the methods that
  // walk the cells return early.
  if (transform()->childCount() > 0) PreGameToolParent = engine::Ref<engine::Transform>(transform()->GetChild(0));
  SendMessZorvToolTypelist.clear();
  SendMessZorvToolTypelist.reserve(8);
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_HIDE);
}

void VwDialogs4ToolActivePage::Call4Show() {
  // The page needs both its guide already seen and the tools unlocked. Otherwise it goes straight
  // to the playing interface, without the base class's show step.
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(kGuideNumber) || !ToolsUnlocked()) {
    showTaskandUI();
    return;
  }
  ViewBtn::Call4Show();
  EntryAndShowView();
}

// The way out for a page that was not shown: it thaws the buttons, brings up the playing interface
// and hides at once, with no slide and no tool posts.
void VwDialogs4ToolActivePage::showTaskandUI() {
  MyButton::SetIsFreeze(false);
  NotificationCenter::Post(this, Names::ZORV_PLAYING_UI_SHOW);
  if (Player* heroine = Player::sharedPlayer()) {
    const LevelManager* levels = Factory()->GetLevelManager();
    const bool tutorial = levels != nullptr && levels->GetLastLevel() == "lv_Tutorial_01";
    // The new-level task panel belongs to ordinary levels, so guide levels, the tutorial and the
    // dark and gold-city modes go without it.
    if (!InGuideLevel() && !LadderOfTheRun().GetisDarkMode() && !tutorial && !LadderOfTheRun().GetisGoldCityMode()) {
      NotificationCenter::Post(this, Names::ZORV_INGAME_NEW_LEVEL_TASK_SHOW);
    }
    heroine->isInPreGameToolPage = false;
  }
  DoHide();
}

void VwDialogs4ToolActivePage::EntryAndShowView() {
  SetLocalY(transform(), kEnteredY);
  ShowPreGameToolSettment();
  // Read after the page was put at kEnteredY, so this is the entry place, to which the hiding
  // slide returns.
  originPostion = transform()->localPosition();
  Player* heroine = Player::sharedPlayer();
  // In a guide level, or without a player, the page does not slide and the countdown starts
  // straight away.
  if (heroine != nullptr && !InGuideLevel()) {
    engine::Vector3 up = originPostion;
    up.y = destinationPostionY;
    const engine::Ref<VwDialogs4ToolActivePage> self(this);
    // The countdown starts when the slide ends, so the 0.3 seconds do not come out of ShowTime.
    // The callback checks its reference because the page may be gone by then.
    engine::TransformTweens::LocalMove(transform(), up, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
      if (self) self->StartCountdown();
    });
  } else {
    StartCountdown();
  }
  if (heroine != nullptr) heroine->isInPreGameToolPage = false;
}

void VwDialogs4ToolActivePage::StartCountdown() {
  // A new showing counts from zero. The paying and advert steps set isOutShowTime alone, so after
  // them the count goes on from where it stopped.
  curShowTime = 0.0f;
  isOutShowTime = true;
}

void VwDialogs4ToolActivePage::Update() {
  // Despite its name, the flag is true while the countdown is running.
  if (!isOutShowTime) return;
  curShowTime += Player::dt;
  // The size test is strict: a list of exactly kMaxChosen entries keeps the page open and one more
  // closes it before the time is up.
  if (curShowTime >= ShowTime || SendMessZorvToolTypelist.size() > kMaxChosen) {
    NotificationCenter::Post(this, Names::ZORV_PAUSE_BTN_SHOW);
    PlayActivePageHideAni();
    // Cleared so that later frames do not post the pause button and start the hiding again.
    isOutShowTime = false;
  }
}

// ---- the cells ---------------------------------------------------------------------------------

void VwDialogs4ToolActivePage::ShowPreGameToolSettment() {
  engine::Transform* parent = PreGameToolParent.Get();
  if (parent == nullptr) return;
  const bool dark = LadderOfTheRun().GetisDarkMode();
  // Dark mode takes precedence, so at most one of the two flags is true.
  const bool goldCity = !dark && LadderOfTheRun().GetisGoldCityMode();
  const engine::Ref<VwDialogs4ToolActivePage> self(this);
  // Wraps a member step in a callback the cell can keep; the checked reference makes a late tap do
  // nothing once the page is gone.
  auto action = [self](void (VwDialogs4ToolActivePage::*step)()) {
    return [self, step] {
      if (self) (self.Get()->*step)();
    };
  };
  using T = ZORV_TOOL_TYPE;
  using P = VwDialogs4ToolActivePage;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* cell = Cell(parent, i);
    // Each cell starts switched off and comes back only if the mode offers its kind, which clears
    // what an earlier showing left on.
    cell->gameObject()->SetActive(false);
    const T kind = GetToolTypeFromIconName(IconOf(cell));
    // A step still null after the mode's tests means the kind is not offered in this mode.
    void (P::*step)() = nullptr;
    bool moveX = false;
    float x = 0.0f;
    if (dark) {
      // Three offers sit evenly around the centre, at 133.3, 0 and -133.3; the gold-city pair
      // below uses 90 and -90.
      if (kind == T::COIN_MULTIPLIER) step = &P::ClickWatchADGetCoinUp, moveX = true, x = 133.3f;
      if (kind == T::PREGAMESHIELD) step = &P::ClickWatchADGetNewSheild, moveX = true, x = 0.0f;
      if (kind == T::ATK_UP) step = &P::WatchADAddATK, moveX = true, x = -133.3f;
    } else if (goldCity) {
      if (kind == T::COIN_MULTIPLIER) step = &P::ClickWatchADGetCoinUp, moveX = true, x = 90.0f;
      if (kind == T::ATK_UP) step = &P::WatchADAddATK, moveX = true, x = -90.0f;
    } else {
      if (kind == T::SCORE_MULTIPLIER_UP) step = &P::UseScoreUP;
      if (kind == T::LIFE_ADDITION) step = &P::UseLifeAddtion;
      if (kind == T::ATTACK_ACCURATE) step = &P::UsePefectUp;
      // Only the attack boost is moved in a normal run; the three stocked tools stay at the x they
      // already have.
      if (kind == T::ATK_UP) step = &P::WatchADAddATK, moveX = true, x = -62.0f;
    }
    if (step == nullptr) continue;
    cell->gameObject()->SetActive(true);
    if (auto* item = cell->gameObject()->GetComponent<VwCells4PreUseBuff>()) item->ShowPreGameToolItem(kind, action(step));
    if (moveX) {
      engine::Vector3 p = cell->localPosition();
      p.x = x;
      cell->SetLocalPosition(p);
    }
    // Reports that the offer was seen; the cell reports the tap separately, under the same
    // placement text.
    if (VwCells4PreUseBuff::IsPaidOffer(kind)) ShowWatchAdBtnSetByteFlurry(kind);
  }
}

std::string_view VwDialogs4ToolActivePage::AdPlacement(ZORV_TOOL_TYPE kind) {
  const bool dark = LadderOfTheRun().GetisDarkMode();
  const bool goldCity = LadderOfTheRun().GetisGoldCityMode();
  // The order of the tests matters for the attack boost: dark, then event, then gold city, so a
  // gold-city run with an event on gives "event_atkup". An empty result, such as the coin
  // multiplier outside both special modes, tells callers to report nothing.
  switch (kind) {
    case ZORV_TOOL_TYPE::COIN_MULTIPLIER: return dark ? "dark_coinup" : goldCity ? "goldcity_coinup" : "";
    case ZORV_TOOL_TYPE::PREGAMESHIELD: return "dark_shield";
    case ZORV_TOOL_TYPE::ATK_UP:
      return dark ? "dark_atkup" : EventsOfTheRun()->GetEventModeStatus() ? "event_atkup" : goldCity ? "goldcity_atkup" : "normal_atkup";
    default: return "";
  }
}

void VwDialogs4ToolActivePage::ShowWatchAdBtnSetByteFlurry(ZORV_TOOL_TYPE kind) {
  // An attack boost the role has without adverts shows no advert button to report.
  if (kind == ZORV_TOOL_TYPE::ATK_UP && NoAdsForAttack()) return;
  const std::string_view placement = AdPlacement(kind);
  if (!placement.empty()) Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardAButtonShow, placement);
}

void VwDialogs4ToolActivePage::SetTimeScaleSlow() {
  // Later choices return here, as the slow-down is already on. A tap after the countdown has run
  // out does not slow the game while the page is leaving.
  if (isSetTimeScalSlow || curShowTime >= ShowTime) return;
  engine::Time::SetTimeScale(kSlowTimeScale);
  NotificationCenter::Post(this, Names::ZORV_UI_RFRESH_CLICK_EFFECT_SPEED);
  isSetTimeScalSlow = true;
}

void VwDialogs4ToolActivePage::MarkChosen(ZORV_TOOL_TYPE kind) {
  engine::Transform* parent = PreGameToolParent.Get();
  if (parent == nullptr) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* cell = Cell(parent, i);
    // Cells are matched by icon name, as they were when filled, and the search stops at the first
    // match.
    if (GetToolTypeFromIconName(IconOf(cell)) != kind) continue;
    if (auto* item = cell->gameObject()->GetComponent<VwCells4PreUseBuff>()) item->ShowChoose();
    return;
  }
}

// ---- stocked tools -----------------------------------------------------------------------------

void VwDialogs4ToolActivePage::UseStocked(ZORV_TOOL_TYPE kind, std::string_view taskMeasure) {
  ZorvToolService* stock = Factory()->GetToolService();
  // A stock of 0 was paid in diamonds by the cell.
  if (stock->GetPregameToolCount(kind) > 0) stock->AddPregameToolCount(kind, -1);
  // The list does two jobs: its length can close the page early, and each entry gets a countdown
  // post once the page has gone.
  SendMessZorvToolTypelist.push_back(kind);
  Advance(taskMeasure);
}

void VwDialogs4ToolActivePage::UseScoreUP() {
  Tools()->scoremuliter = true;
  InGameDataManager* run = ToolActivePageRunState();
  if (run != nullptr) run->AddBasicScoreMultiple(1.0f);
  UseStocked(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, ITaskService::TARGET_TYPE_USE_SCOREUP_TOOL);
  Factory()->GetGameStatisticsService()->UseScoreMultiplierUp();
  // Comes after the basic multiple was raised, so the total takes the increase in.
  if (run != nullptr) run->RefreshTotalScoreMultiple();
}

void VwDialogs4ToolActivePage::UseLifeAddtion() {
  Tools()->inLifeAdd = true;
  // Without run data the flag, the stock and the statistics still change, but no blood is added.
  if (InGameDataManager* run = ToolActivePageRunState()) run->AddMaxBlood(1);
  UseStocked(ZORV_TOOL_TYPE::LIFE_ADDITION, ITaskService::TARGET_TYPE_USE_ADDBLOOD_TOOL);
  Factory()->GetGameStatisticsService()->UseLifeAddition();
}

void VwDialogs4ToolActivePage::UsePefectUp() {
  // UseATKUp raises this same flag, so the flag alone does not tell which of the two tools was
  // chosen.
  Tools()->inAttackAccure = true;
  UseStocked(ZORV_TOOL_TYPE::ATTACK_ACCURATE, ITaskService::TARGET_TYPE_USE_PERFECTUP_TOOL);
  Factory()->GetGameStatisticsService()->UseAttackAccurate();
}

// ---- paid offers -------------------------------------------------------------------------------

bool VwDialogs4ToolActivePage::PayDiamonds(ZORV_TOOL_TYPE kind) {
  const std::optional<PreGameTool> row = Factory()->GetToolService()->GetToolData(kind);
  // A kind without a tool row is charged 0.
  const int price = row ? row->toolCost : 0;
  // What the gems buy lasts for this run only: the spend is the one write.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, price);
  // Too few diamonds open the buying popup; any other failure returns false without a message.
  if (paid == SpendResult::Short) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
  }
  return paid == SpendResult::Spent;
}

void VwDialogs4ToolActivePage::WatchADAddATK() {
  CurToolType = ZORV_TOOL_TYPE::ATK_UP;
  // A locked boost ends here, before payment, so the popup costs nothing and the countdown runs
  // on.
  if (!ToolsUnlocked()) {
    ZorvGameDataService* data = Factory()->GetZorvGameDataService();
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup("[FF0000FF]" + data->GetLanguage("UNLOCKATMAXATK") + " [FFFFFFFF]" + data->GetLanguage("DAYU") + "3");
    }
    return;
  }
  // The exemption is tested first, so PayDiamonds is not even called for a role that has it.
  if (!NoAdsForAttack() && !PayDiamonds(ZORV_TOOL_TYPE::ATK_UP)) return;
  isOutShowTime = false;
  WatchSuccess();
}

void VwDialogs4ToolActivePage::WatchSuccess() {
  // The first matching mode wins, in the order dark, gold city, event, normal. For an exempt role
  // in a dark run of index 4, two reports go out: the dark-mode one with 4 and the general one
  // with 1.
  if (NoAdsForAttack()) {
    if (LadderOfTheRun().GetisDarkMode()) {
      Report(AnalyticsEvent::WatchAD_addATK_FromDarkMode, LadderOfTheRun().GetDarkModeIndex());
    } else if (LadderOfTheRun().GetisGoldCityMode()) {
      Report(AnalyticsEvent::WatchAD_addATK_FromGoldCityMode, LadderOfTheRun().GetGoldCityModeIndex());
    } else if (EventsOfTheRun()->GetEventModeStatus()) {
      Report(AnalyticsEvent::WatchAD_addATK_FromEvent, EventsOfTheRun()->GetNewStartEventId());
    } else {
      Report(AnalyticsEvent::WatchAD_addATK_FromNormal, 1);
    }
    Report(AnalyticsEvent::WatchAD_addATK, 1);
  }
  isOutShowTime = true;
  // Sets the scale directly, without the once-only test of SetTimeScaleSlow.
  engine::Time::SetTimeScale(kSlowTimeScale);
  UseATKUp();
}

void VwDialogs4ToolActivePage::UseATKUp() {
  // The boost sets the accuracy flag; inATKUP is never set by the page.
  Tools()->inAttackAccure = true;
  if (TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun()) tallies->Addattack(1);
  SendMessZorvToolTypelist.push_back(ZORV_TOOL_TYPE::ATK_UP);
  // Posted after the attack was added, so that listeners refresh from the raised value.
  NotificationCenter::Post(this, Names::ZORV_REFRESH_ATK_SHOW);
  MarkChosen(ZORV_TOOL_TYPE::ATK_UP);
}

void VwDialogs4ToolActivePage::ClickWatchADGetNewSheild() {
  CurToolType = ZORV_TOOL_TYPE::PREGAMESHIELD;
  // A failed payment leaves before the countdown flag is touched, so the page keeps counting.
  if (!PayDiamonds(ZORV_TOOL_TYPE::PREGAMESHIELD)) return;
  isOutShowTime = false;
  WatchSuccessGetTheNewSheild();
}

void VwDialogs4ToolActivePage::ReportAdvertAndResume() {
  // The shield and the coin multiplier both report under the shield's event names, as the
  // statistics expect.
  if (LadderOfTheRun().GetisDarkMode()) {
    Report(AnalyticsEvent::WatchAD_addNewSheid_FromDarkMode, LadderOfTheRun().GetDarkModeIndex());
  } else if (LadderOfTheRun().GetisGoldCityMode()) {
    Report(AnalyticsEvent::WatchAD_addNewSheid_FromGoldCityMode, LadderOfTheRun().GetGoldCityModeIndex());
  }
  engine::Time::SetTimeScale(kSlowTimeScale);
  isOutShowTime = true;
}

void VwDialogs4ToolActivePage::WatchSuccessGetTheNewSheild() {
  ReportAdvertAndResume();
  UsePreShield();
}

void VwDialogs4ToolActivePage::UsePreShield() {
  // The shield is not put on the list, so it does not count toward kMaxChosen and gets no
  // countdown post.
  Tools()->inPreShield = true;
  if (InGameDataManager* run = ToolActivePageRunState()) run->CreateaddShield(false);
  MarkChosen(ZORV_TOOL_TYPE::PREGAMESHIELD);
}

void VwDialogs4ToolActivePage::ClickWatchADGetCoinUp() {
  CurToolType = ZORV_TOOL_TYPE::COIN_MULTIPLIER;
  // Paid first, as with the shield; only a completed spend reaches the grant and the list.
  if (!PayDiamonds(ZORV_TOOL_TYPE::COIN_MULTIPLIER)) return;
  isOutShowTime = false;
  WatchSuccessGetTheCoinUp();
}

void VwDialogs4ToolActivePage::WatchSuccessGetTheCoinUp() {
  ReportAdvertAndResume();
  UsePreCoinUp();
}

void VwDialogs4ToolActivePage::UsePreCoinUp() {
  Tools()->inDoubleCoin = true;
  SendMessZorvToolTypelist.push_back(ZORV_TOOL_TYPE::COIN_MULTIPLIER);
  MarkChosen(ZORV_TOOL_TYPE::COIN_MULTIPLIER);
}

// ---- extra blood for an advert -----------------------------------------------------------------

void VwDialogs4ToolActivePage::ClickWatchADAddMaxBlood() {
  // The countdown stops for the whole advert, as the page would otherwise hide beneath it;
  // success, failure and timeout each start it again.
  isOutShowTime = false;
  // Stopping the earlier routine makes a second tap restart the wait instead of running two
  // adverts side by side.
  StopRoutine("WatchADAddMaxBlood");
  StartRoutine("WatchADAddMaxBlood", WatchADAddMaxBlood());
}

engine::Routine VwDialogs4ToolActivePage::WatchADAddMaxBlood() {
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  // Waits in real time, so the slowed game clock does not stretch the delay. The buttons stay
  // frozen meanwhile.
  co_await engine::WaitForSecondsRealtime(Factory()->GetAdverts()->ADwaitTime());
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  engine::Time::SetTimeScale(kAdTimeScale);
  MyButton::SetIsFreeze(false);
  // Each advert gets its own number, and advert_ holds the one still awaited, or 0 for none. If
  // advert 1 times out and advert 2 starts, a late answer from 1 finds 2 in advert_ and is
  // ignored.
  const unsigned advert = ++adverts_;
  advert_ = advert;
  const engine::Ref<VwDialogs4ToolActivePage> self(this);
  StopRoutine("AdTimeout");
  // The number and the timeout are in place before the advert is asked for, so an answer given
  // inside that call is handled like a later one.
  StartRoutine("AdTimeout", AdTimeout(advert));
  Factory()->GetAdverts()->ShowRewardedAd(
      [self, advert] {
        if (!self || self->advert_ != advert) return;
        // Cleared before the reward, so a second answer or the timeout for the same advert finds 0
        // and gives nothing more.
        self->advert_ = 0;
        self->WatchSuccessAddBlood();
      },
      [self, advert] {
        if (!self || self->advert_ != advert) return;
        self->advert_ = 0;
        self->WatchFails("the advert failed");
      });
}

engine::Routine VwDialogs4ToolActivePage::AdTimeout(unsigned advert) {
  // Real time again, because the advert runs under kAdTimeScale.
  co_await engine::WaitForSecondsRealtime(kAdTimeout);
  // The timeout is not cancelled when an answer arrives; this comparison turns it into a no-op.
  if (advert_ != advert) co_return;
  advert_ = 0;
  WatchFails("the advert never answered");
}

void VwDialogs4ToolActivePage::WatchSuccessAddBlood() {
  if (LadderOfTheRun().GetisDarkMode()) {
    Report(AnalyticsEvent::WatchAD_addBlood_FromDarkMode, LadderOfTheRun().GetDarkModeIndex());
  } else if (LadderOfTheRun().GetisGoldCityMode()) {
    Report(AnalyticsEvent::WatchAD_addBlood_FromGoldCityMode, LadderOfTheRun().GetGoldCityModeIndex());
  }
  isOutShowTime = true;
  engine::Time::SetTimeScale(kSlowTimeScale);
  // Grants the same life as UseLifeAddtion, but leaves the stock alone because the advert paid for
  // it.
  Tools()->inLifeAdd = true;
  if (InGameDataManager* run = ToolActivePageRunState()) run->AddMaxBlood(1);
  SendMessZorvToolTypelist.push_back(ZORV_TOOL_TYPE::LIFE_ADDITION);
  Advance(ITaskService::TARGET_TYPE_USE_ADDBLOOD_TOOL);
  Factory()->GetGameStatisticsService()->UseLifeAddition();
}

void VwDialogs4ToolActivePage::WatchFails(std::string_view /*message*/) {
  // Grants nothing: it puts the slow time back in place of kAdTimeScale and lets the countdown go
  // on, leaving the cells usable.
  engine::Time::SetTimeScale(kSlowTimeScale);
  isOutShowTime = true;
}

// ---- hiding ------------------------------------------------------------------------------------

void VwDialogs4ToolActivePage::PlayActivePageHideAni() {
  // A hide already under way is stopped and started afresh, so two hiding routines do not overlap.
  StopRoutine("DelayPlayActivePageHideAni");
  StartRoutine("DelayPlayActivePageHideAni", DelayPlayActivePageHideAni());
}

// Switches off the touch box of each cell, chosen or not, so that no further tool is picked while
// the page leaves.
void VwDialogs4ToolActivePage::SetToolItemBthFalse() {
  engine::Transform* parent = PreGameToolParent.Get();
  if (parent == nullptr) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (auto* item = Cell(parent, i)->gameObject()->GetComponent<VwCells4PreUseBuff>()) item->SetTouch(false);
  }
}

engine::Routine VwDialogs4ToolActivePage::DelayPlayActivePageHideAni() {
  // Done before the wait, which would otherwise leave a moment in which a tap could still count.
  SetToolItemBthFalse();
  co_await engine::WaitForSeconds(0.1);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  // Normal speed returns before the slide begins, whatever slowed the game earlier.
  engine::Time::SetTimeScale(1.0f);
  if (Player* heroine = Player::sharedPlayer()) heroine->isInPreGameToolPage = false;
  const engine::Ref<VwDialogs4ToolActivePage> self(this);
  // Slides back to the entry place; the rest of the clean-up waits for the slide to end.
  engine::TransformTweens::LocalMove(transform(), originPostion, 0.2f).OnComplete([self] {
    if (self) self->HideAnimationComplete();
  });
}

void VwDialogs4ToolActivePage::HideAnimationComplete() {
  MyButton::SetIsFreeze(false);
  NotificationCenter::Post(this, Names::ZORV_PLAYING_UI_SHOW);
  // The score multiple and the blood display are refreshed here so that the playing interface
  // shows the effect of the chosen tools.
  if (InGameDataManager* run = ToolActivePageRunState()) run->RefreshTotalScoreMultiple();
  NotificationCenter::Post(this, Names::ZORV_BLOOD_Refresh);
  if (!InGuideLevel() && !LadderOfTheRun().GetisDarkMode() && !LadderOfTheRun().GetisGoldCityMode()) {
    NotificationCenter::Post(this, Names::ZORV_INGAME_NEW_LEVEL_TASK_SHOW);
  }
  if (Player* heroine = Player::sharedPlayer()) heroine->isInPreGameToolPage = false;
  // The tools are posted now and not when tapped, so their countdowns do not start while the page
  // is still open.
  SendMessToBatter();
  // Set once more because an advert's answer during the slide may have slowed the game again.
  engine::Time::SetTimeScale(1.0f);
  DoHide();
}

void VwDialogs4ToolActivePage::SendMessToBatter() {
  // Posts follow the order of choice, and a kind listed twice is posted twice.
  for (ZORV_TOOL_TYPE kind : SendMessZorvToolTypelist) Tools()->PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, kind);
}

void VwDialogs4ToolActivePage::Messages(engine::MessageTable& table) {
  // The base class fills the table first, so the page keeps the button's own messages and adds its
  // hide message to them.
  ViewBtn::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4ToolActivePage, PreGameToolActivePanelHide));
}

void VwDialogs4ToolActivePage::DescribeFields(engine::Fields<VwDialogs4ToolActivePage>& fields) {
  // The field names are strings apart from the members, so renaming a member does not rename its
  // field.
  fields.Add("destinationPostionY", &VwDialogs4ToolActivePage::destinationPostionY)
      .Add("ShowTime", &VwDialogs4ToolActivePage::ShowTime);
}
