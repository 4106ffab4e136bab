/*
 * Runs the battle-pass screen: a home page that switches between level, mission and model tabs, a
 * banner that animates experience and levels, a posed showcase model, and the window that sells
 * the pass. Experience enters through the home page's UpgradeExp, which updates the player's
 * totals first and then lets the banner catch up with them level by level. The banner's LastExp
 * and LastLevel are what is on screen, while PlayerBattlePassLevelInfo holds the real state. A
 * purchase stores its rewards with the order, and the delivery registered for the product hands
 * them out and grants the pass.
 */
#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvCharacterService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "outfits/DBSkinOpt.h"
#include "engine/widgets/WidgetRoot.h"
#include "core/services/GetRewardWay.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "core/services/RevealQueues.h"
#include "taskpages/PageStatistics.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "core/services/BattlePassService.h"
#include "tasks/battlepass/BattlePassData.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/WidgetSetters.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/anim/AnimationEventHandler.h"
#include "visuals/anim/CharacterAnimators.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

using Names = ZorVNotificationConstant;

IBattlePassService& BattlePassPagePass() { return *Factory()->GetBattlePassService(); }
std::string BattlePassPageText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
void BattlePassPageSound(std::string_view name, float volume = 1.0f) { ZorvAudioService::getAudioService()->PlaytAudioInterrupted(name, volume); }
// Without a popup hub the message is dropped and the caller carries on.
void BattlePassPageToast(std::string_view key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(BattlePassPageText(key));
}
// Pads to two digits but doesn't cut: 7 gives "07" and 123 gives "123". Sixteen characters hold
// any 32-bit int with its sign and the closing zero.
std::string BattlePassPageTwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// ---- base ----

void BattlePassPage_Base::DoInitialize(BattlePassPage_HomePage* /*managerPage*/) { IsInit = true; }

// IsOpenning is the flag ChangePage and the tab buttons go by, so a page must be shown and hidden
// through DoShow and DoHide and not by its object alone. The sound marks a tap; calls made by the
// code itself pass false.
void BattlePassPage_Base::DoShow(bool IsClickMark) {
  IsOpenning = true;
  gameObject()->SetActive(true);
  if (IsClickMark) BattlePassPageSound("SFX_Window_Inform");
}

void BattlePassPage_Base::DoHide() {
  IsOpenning = false;
  gameObject()->SetActive(false);
}

// ---- banner ----

void BattlePassBannerController::DescribeFields(engine::Fields<BattlePassBannerController>& fields) {
  fields.Add("SliderExp", &BattlePassBannerController::SliderExp)
      .Add("LabExp", &BattlePassBannerController::LabExp)
      .Add("LabBattleLevel", &BattlePassBannerController::LabBattleLevel)
      .Add("UpgradeLevelAnimator", &BattlePassBannerController::UpgradeLevelAnimator)
      .Add("BannerBtn", &BattlePassBannerController::BannerBtn)
      .Add("SliderLine", &BattlePassBannerController::SliderLine);
}

void BattlePassBannerController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(BattlePassBannerController, ShowBuySeasonPassWindow));
}

// Brings the shown values level with the player's real ones and wires the level-up clip. LastExp,
// LastLevel and the experience per level must be set before InitSliderExp and the label use them.
void BattlePassBannerController::DoInitialize(BattlePassPage_HomePage* page) {
  BattlePassPage_Base::DoInitialize(page);
  managerPage = engine::Ref<BattlePassPage_HomePage>(page);
  const BattlePass_Data& season = BattlePassPagePass().battlePassData();
  // At least 1, because the slider value is a division by this number.
  upgradeNeedExperience = std::max(1, season.upgradeNeedExperience);
  LastExp = PlayerBattlePassLevelInfo::curLevelExperience;
  LastLevel = PlayerBattlePassLevelInfo::level;
  RefreshBannerBtn();
  InitSliderExp();
  RefreshLabBattleLevel(LastLevel);
  // The clip and its frame events: the start sound, the level label, the end sound, the end.
  if (Tavori::Animation::Animation_EventHandler* events = UpgradeLevelAnimator.Get()) {
    auto* player = events->GetComponent<engine::Animation>();
    const std::string& name = season.UpgradeLevelAnimotionClipName;
    // Stays null when the player, the name or the clip is missing. The handler is still set up,
    // and PlayLevelUpClip finishes the step by itself if the clip can't play.
    std::shared_ptr<engine::AnimationClip> clip;
    if (player != nullptr && !name.empty()) {
      if (auto loaded = engine::AnimationClip::Load("Animations/" + name)) {
        clip = loaded.shared();
        player->AddClip(clip, name);
      } else {
        engine::Log::Error("the battle-pass banner has no level-up clip " + name, this);
      }
    }
    engine::Ref<BattlePassBannerController> self(this);
    // Turns a method into a callback that tests the Ref first, so a frame event that arrives after
    // the banner has gone does nothing.
    auto call = [self](void (BattlePassBannerController::*what)()) {
      return [self, what] {
        if (self) (self.Get()->*what)();
      };
    };
    // The whole table is assigned and not added to, so opening the page again doesn't make the
    // sounds or the label event fire twice.
    events->AnimationClip_Unit = {{clip,
                                   {{0, kStartSoundFrame, {call(&BattlePassBannerController::StarSfx)}},
                                    {0, kLevelLabelFrame, {call(&BattlePassBannerController::BPlevelUpChangeLevelLab)}},
                                    {0, kEndSoundFrame, {call(&BattlePassBannerController::EndSfx)}}}}};
    events->lastFrameInvoke = {call(&BattlePassBannerController::BPlevelUpCompleteCallBack)};
    events->Init();
  }
}

// IsShow makes repeated calls harmless, since the home page asks for the banner on every change to
// the level or mission tab.
void BattlePassBannerController::DoShow() {
  if (IsShow) return;
  IsShow = true;
  gameObject()->SetActive(true);
}

void BattlePassBannerController::DoHide() {
  if (!IsShow) return;
  IsShow = false;
  gameObject()->SetActive(false);
}

// The button works while the pass isn't owned. It is checked again after a purchase through the
// success callback of the buy window.
void BattlePassBannerController::RefreshBannerBtn() {
  if (auto* button = BannerBtn ? BannerBtn->GetComponent<MyButton>() : nullptr) button->SetEnabled(!BattlePassPagePass().IsGotSeasonPass());
}

void BattlePassBannerController::RefreshLabBattleLevel(int level) { SetUiLabelText(LabBattleLevel.Get(), BattlePassPageTwoDigits(level), true); }

// Sets the bar at once, without a fill: 30 of 120 gives 0.25 and "30 / 120". At the top level the
// bar is full and the text is "MAX", whatever experience is left over.
void BattlePassBannerController::InitSliderExp() {
  const BattlePass_Data& season = BattlePassPagePass().battlePassData();
  const bool max = PlayerBattlePassLevelInfo::IsMaxLevel();
  const int exp = PlayerBattlePassLevelInfo::curLevelExperience;
  if (SliderExp) SliderExp->SetValue(max ? 1.0f : static_cast<float>(exp) / static_cast<float>(upgradeNeedExperience));
  SetUiLabelText(LabExp.Get(), max ? "MAX" : std::to_string(exp) + " / " + std::to_string(upgradeNeedExperience), true);
  SetUiSpriteColor(SliderLine.Get(), max ? season.MaxLevelExpColor : season.NotMaxLevelExpColor);
}

void BattlePassBannerController::UpdateLabExp() {
  SetUiLabelText(LabExp.Get(), std::to_string(LastExp) + " / " + std::to_string(upgradeNeedExperience), true);
}

// Expects the player's totals to be updated already and animates one step towards them. With 100
// needed per level, going from level 3 with 80 to level 5 with 10 runs as 80 to 100, 0 to 100 and
// 0 to 10, with a level-up clip after each of the first two. BPlevelUpCompleteCallBack calls back
// here for the next step.
void BattlePassBannerController::UpgradeExp() {
  const BattlePass_Data& season = BattlePassPagePass().battlePassData();
  BattlePassPageSound(season.UpgradeExpPlaytAudioName, season.UpgradeExpPlaytAudioVolume);
  // One fill runs at a time. A second claim during a fill stops it, and the new one goes on from
  // the values on screen.
  StopRoutine("Fill");
  if (LastLevel < PlayerBattlePassLevelInfo::level) {
    StartRoutine("Fill", FillRoutine(1.0f, upgradeNeedExperience, true));
  } else {
    const int to = PlayerBattlePassLevelInfo::curLevelExperience;
    StartRoutine("Fill", FillRoutine(static_cast<float>(to) / static_cast<float>(upgradeNeedExperience), to, false));
  }
}

// Moves the bar and the number together over kFillSeconds of frame time. It starts from what the
// slider and LastExp show now, which lets an interrupted fill continue without a jump.
engine::Routine BattlePassBannerController::FillRoutine(float toValue, int toExp, bool levelUp) {
  const float fromValue = SliderExp ? SliderExp->value() : 0.0f;
  const int fromExp = LastExp;
  for (float t = 0.0f; t < kFillSeconds;) {
    co_await nullptr;
    t += engine::Time::deltaTime();
    // Capped at 1, so a long last frame lands exactly on the target values and not past them.
    const float k = std::min(1.0f, t / kFillSeconds);
    if (SliderExp) SliderExp->SetValue(fromValue + (toValue - fromValue) * k);
    // The half rounds to the nearest whole number, since the cast cuts towards zero: from 80 to
    // 100 at a third of the way, 6.67 becomes 7 and 87 is shown. A falling number needs the half
    // subtracted.
    LastExp = fromExp + static_cast<int>((toExp - fromExp) * k + (toExp >= fromExp ? 0.5f : -0.5f));
    UpdateLabExp();
  }
  // Reached after a complete fill alone; a routine stopped halfway raises no level.
  if (levelUp) UpgradeLevel();
}

// Buttons stay frozen until BPlevelUpCompleteCallBack releases them. IsGetExp tells that callback
// to go on with the remaining experience. LastLevel rises before the clip starts, because the
// clip's label event prints it.
void BattlePassBannerController::UpgradeLevel() {
  MyButton::SetIsFreeze(true);
  IsGetExp = true;
  ++LastLevel;
  PlayLevelUpClip();
}

void BattlePassBannerController::PlayLevelUpClip() {
  ++levelUps;
  const std::string& clip = BattlePassPagePass().battlePassData().UpgradeLevelAnimotionClipName;
  // When the clip plays, its frame events change the label and its last frame ends the step, so
  // nothing more is done here.
  if (UpgradeLevelAnimator && UpgradeLevelAnimator->Play(clip)) return;
  // Without the clip the step still ends, so nothing stays frozen.
  engine::Log::Warning("the battle-pass banner cannot play " + clip, this);
  BPlevelUpChangeLevelLab();
  BPlevelUpCompleteCallBack();
}

// Goes straight to the real level with a single clip, however many levels lie between. Clearing
// IsGetExp makes the end of the clip stop there and not start another fill.
void BattlePassBannerController::SkipLevelUpLevel() {
  IsGetExp = false;
  LastLevel = PlayerBattlePassLevelInfo::level;
  PlayLevelUpClip();
}

void BattlePassBannerController::ShowBuySeasonPassWindow() {
  if (managerPage) managerPage->ShowBuySeasonPassWindow();
}

void BattlePassBannerController::StarSfx() {
  const BattlePass_Data& season = BattlePassPagePass().battlePassData();
  BattlePassPageSound(season.UpgradeLevelStartPlaytAudioName, season.UpgradeLevelStartPlaytAudioVolume);
}

void BattlePassBannerController::BPlevelUpChangeLevelLab() { RefreshLabBattleLevel(LastLevel); }

void BattlePassBannerController::EndSfx() {
  const BattlePass_Data& season = BattlePassPagePass().battlePassData();
  BattlePassPageSound(season.UpgradeLevelEndPlaytAudioName, season.UpgradeLevelEndPlaytAudioVolume);
}

// Ends one level-up, from the clip's last frame or directly when there is no clip. The red dot is
// checked again because a new level may have a reward to collect.
void BattlePassBannerController::BPlevelUpCompleteCallBack() {
  if (managerPage) managerPage->RefreshLevelMarkRedPointTips();
  MyButton::SetIsFreeze(false);
  // At the top level there is nothing left to fill: the bar turns to "MAX" and the level tab
  // opens, since the mission tab can no longer be entered.
  if (PlayerBattlePassLevelInfo::IsMaxLevel()) {
    LastExp = 0;
    InitSliderExp();
    if (managerPage) managerPage->RealShowLevelPage(false);
    return;
  }
  if (!IsGetExp) return;
  // The number and the bar go back to zero before UpgradeExp, because the next fill takes its
  // starting point from both.
  LastExp = 0;
  if (SliderExp) SliderExp->SetValue(0.0f);
  UpdateLabExp();
  UpgradeExp();
}

// ---- page root ----

void BattlePassPage_HomePage::DescribeFields(engine::Fields<BattlePassPage_HomePage>& fields) {
  fields.Add("ModelPage", &BattlePassPage_HomePage::ModelPage)
      .Add("MissionPage", &BattlePassPage_HomePage::MissionPage)
      .Add("LevelPage", &BattlePassPage_HomePage::LevelPage)
      .Add("BannerController", &BattlePassPage_HomePage::BannerController)
      .Add("ModelMarkBg", &BattlePassPage_HomePage::ModelMarkBg)
      .Add("ModelMarkRim", &BattlePassPage_HomePage::ModelMarkRim)
      .Add("MissionMarkBg", &BattlePassPage_HomePage::MissionMarkBg)
      .Add("MissionMarkRim", &BattlePassPage_HomePage::MissionMarkRim)
      .Add("LevelMarkBg", &BattlePassPage_HomePage::LevelMarkBg)
      .Add("LevelMarkRim", &BattlePassPage_HomePage::LevelMarkRim)
      .Add("LabModelMark", &BattlePassPage_HomePage::LabModelMark)
      .Add("LabMissionMark", &BattlePassPage_HomePage::LabMissionMark)
      .Add("LabLevelMark", &BattlePassPage_HomePage::LabLevelMark)
      .Add("ModelMarkRedPoint", &BattlePassPage_HomePage::ModelMarkRedPoint)
      .Add("MissionMarkRedPoint", &BattlePassPage_HomePage::MissionMarkRedPoint)
      .Add("LevelMarkRedPoint", &BattlePassPage_HomePage::LevelMarkRedPoint)
      .Add("DaoJiShi", &BattlePassPage_HomePage::DaoJiShi)
      .Add("TimeOut", &BattlePassPage_HomePage::TimeOut)
      .Add("DaoJiShiTool", &BattlePassPage_HomePage::DaoJiShiTool);
}

void BattlePassPage_HomePage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(BattlePassPage_HomePage, ShowLevelPage));
  table.Add(ZORV_MESSAGE(BattlePassPage_HomePage, ShowMissionPage));
  table.Add(ZORV_MESSAGE(BattlePassPage_HomePage, ShowModelPage));
  table.Add(ZORV_MESSAGE(BattlePassPage_HomePage, ClosePage));
}

const BattlePass_Data& BattlePassPage_HomePage::Season() const { return BattlePassPagePass().battlePassData(); }
IBattlePassService& BattlePassPage_HomePage::Service() const { return BattlePassPagePass(); }

// DoInitialize hides the tabs and sets up the banner, so it has to run before the level tab is
// opened. The object is switched on last, when its content is ready.
void BattlePassPage_HomePage::ShowBattlePassPage(std::function<void()> closePageCallBack) {
  ClosePageCallBack = std::move(closePageCallBack);
  DoInitialize();
  RealShowLevelPage(false);
  if (BattlePassPagePass().IsFristEnterBattlePassPage()) {
    // Remembers the first visit for ShowModelPage, which clears the model tab's red dot once that
    // tab has been opened.
    IsFristEnterBattlePassPage = true;
    SetGobjActive(ModelMarkRedPoint.Get(), true);
    page_statistics::Attribution(Season().adjust_enter);
    page_statistics::Log(AnalyticsEvent::BP_Set_HasOpened, {});
  } else {
    SetGobjActive(ModelMarkRedPoint.Get(), false);
  }
  SetDaoJiShi();
  gameObject()->SetActive(true);
}

// Hides all three tabs whatever their flags say, so a page whose template left a tab switched on
// also starts with none open.
void BattlePassPage_HomePage::DoInitialize() {
  for (BattlePassPage_Base* page : {static_cast<BattlePassPage_Base*>(ModelPage.Get()),
                                    static_cast<BattlePassPage_Base*>(MissionPage.Get()),
                                    static_cast<BattlePassPage_Base*>(LevelPage.Get())}) {
    if (page != nullptr) page->DoHide();
  }
  if (BannerController) BannerController->DoInitialize(this);
  SetGobjActive(MissionMarkRedPoint.Get(), MissionMarkHaveRedPoint());
  SetGobjActive(LevelMarkRedPoint.Get(), BattlePassPagePass().PassHaveRewardCanGet());
}

void BattlePassPage_HomePage::DoShow() { gameObject()->SetActive(true); }
void BattlePassPage_HomePage::DoHide() { gameObject()->SetActive(false); }

// A locked or finished season goes straight to the time-out state and starts no countdown.
void BattlePassPage_HomePage::SetDaoJiShi() {
  if (!BattlePassPagePass().IsUnlockBattlePass() || BattlePassPagePass().BattlePassIsEnd()) {
    TimeOutCallBack();
    return;
  }
  if (DaoJiShiTool) {
    DaoJiShiTool->SetEnabled(true);
    engine::Ref<BattlePassPage_HomePage> self(this);
    DaoJiShiTool->StartRefreshDaoJiShi(engine::DateTime(BattlePassPagePass().EndTime()), [self] {
      if (self) self->TimeOutCallBack();
    });
  }
  SetGobjActive(DaoJiShi.Get(), true);
  SetGobjActive(TimeOut.Get(), false);
}

void BattlePassPage_HomePage::TimeOutCallBack() {
  SetGobjActive(DaoJiShi.Get(), false);
  SetGobjActive(TimeOut.Get(), true);
  // The marks are painted again because the mission mark changes to its finished colours once the
  // season is over.
  RefreshMarkColor(LevelPage && LevelPage->IsOpenning ? static_cast<BattlePassPage_Base*>(LevelPage.Get()) : nullptr);
}

// The tab the page falls back to at the season's end and at the top level. Unlike the other two
// tabs it is initialised on each showing, and it doesn't return early when already open, so a call
// also refreshes it.
void BattlePassPage_HomePage::RealShowLevelPage(bool IsClickMark) {
  if (!LevelPage) return;
  LevelPage->DoInitialize(this);
  LevelPage->DoShow(IsClickMark);
  if (BannerController) BannerController->DoShow();
  ChangePage(LevelPage.Get());
  RefreshMarkColor(LevelPage.Get());
}

// Refused with a message once the season is over or the top level is reached; the season is tested
// first, so its message wins when both apply. This agrees with CanNotEnterMissionPage, which gives
// the mark its finished colours.
void BattlePassPage_HomePage::ShowMissionPage() {
  if (BattlePassPagePass().BattlePassIsEnd()) {
    BattlePassPageToast("BattlePass_ClosedTips");
    return;
  }
  if (PlayerBattlePassLevelInfo::IsMaxLevel()) {
    BattlePassPageToast("BattlePass_Mission_MaxLevelTips");
    return;
  }
  if (!MissionPage) return;
  if (!MissionPage->IsInit) MissionPage->DoInitialize(this);
  if (MissionPage->IsOpenning) return;
  MissionPage->DoShow(true);
  if (BannerController) BannerController->DoShow();
  ChangePage(MissionPage.Get());
  RefreshMarkColor(MissionPage.Get());
}

void BattlePassPage_HomePage::ShowModelPage() {
  if (!ModelPage) return;
  // No home page is passed, since the model tab hands it just to the base class, which ignores it.
  if (!ModelPage->IsInit) ModelPage->DoInitialize(nullptr);
  if (ModelPage->IsOpenning) return;
  if (IsFristEnterBattlePassPage) {
    SetGobjActive(ModelMarkRedPoint.Get(), false);
    IsFristEnterBattlePassPage = false;
  }
  ModelPage->DoShow(true);
  // The model tab is shown without the banner; the level and mission tabs bring it back.
  if (BannerController) BannerController->DoHide();
  ChangePage(ModelPage.Get());
  RefreshMarkColor(ModelPage.Get());
}

// Called after the new tab is shown. Passing it as keep is what stops it from being hidden with
// the others.
void BattlePassPage_HomePage::ChangePage(BattlePassPage_Base* keep) {
  for (BattlePassPage_Base* page : {static_cast<BattlePassPage_Base*>(ModelPage.Get()),
                                    static_cast<BattlePassPage_Base*>(MissionPage.Get()),
                                    static_cast<BattlePassPage_Base*>(LevelPage.Get())}) {
    if (page != nullptr && page != keep && page->IsOpenning) page->DoHide();
  }
}

bool BattlePassPage_HomePage::CanNotEnterMissionPage() { return PlayerBattlePassLevelInfo::IsMaxLevel() || BattlePassPagePass().BattlePassIsEnd(); }

// A null page leaves the model and level marks unchosen. The mission mark has a third set of
// colours for when it can't be entered, and that comes before the chosen state.
void BattlePassPage_HomePage::RefreshMarkColor(BattlePassPage_Base* shown) {
  const BattlePass_Data& s = Season();
  auto paint = [this, &s](engine::AtlasSprite* bg, engine::AtlasSprite* rim, engine::Label* lab, bool chosen) {
    SetUiSpriteColor(bg, chosen ? s.MarkBgColor_Choose : s.MarkBgColor_NotChoose);
    SetUiSpriteColor(rim, chosen ? s.MarkRimColor_Choose : s.MarkRimColor_NotChoose);
    SetUiLabelColor(lab, chosen ? s.MarkLabColor_Choose : s.MarkLabColor_NotChoose);
  };
  paint(ModelMarkBg.Get(), ModelMarkRim.Get(), LabModelMark.Get(), shown != nullptr && shown == ModelPage.Get());
  paint(LevelMarkBg.Get(), LevelMarkRim.Get(), LabLevelMark.Get(), shown != nullptr && shown == LevelPage.Get());
  if (CanNotEnterMissionPage()) {
    SetUiSpriteColor(MissionMarkBg.Get(), s.MarkBgColor_Finish);
    SetUiSpriteColor(MissionMarkRim.Get(), s.MarkRimColor_Finish);
    SetUiLabelColor(LabMissionMark.Get(), s.MarkLabColor_Finish);
  } else {
    paint(MissionMarkBg.Get(), MissionMarkRim.Get(), LabMissionMark.Get(), shown != nullptr && shown == MissionPage.Get());
  }
}

// One claimable mission in any of the three lists is enough. The lists are the service's current
// ones, not those of the day or week the mission tab is showing.
bool BattlePassPage_HomePage::MissionMarkHaveRedPoint() {
  IBattlePassService& pass = BattlePassPagePass();
  return pass.CheckHaveCanGetExpMission(pass.CurDailyMissions()) || pass.CheckHaveCanGetExpMission(pass.CurMonthlyMissions()) ||
         pass.CheckHaveCanGetExpMission(pass.CurWeeklyMissions());
}

void BattlePassPage_HomePage::RefreshLevelMarkRedPointTips() { SetGobjActive(LevelMarkRedPoint.Get(), BattlePassPagePass().PassHaveRewardCanGet()); }
void BattlePassPage_HomePage::RefreshMissionMarkRedPiontTips() { SetGobjActive(MissionMarkRedPoint.Get(), MissionMarkHaveRedPoint()); }
void BattlePassPage_HomePage::RefresModelMarkRedPointTips(bool show) { SetGobjActive(ModelMarkRedPoint.Get(), show); }

// The order matters: the banner compares its shown level with the player's, so the experience must
// be added first or it would fill towards the old total.
void BattlePassPage_HomePage::UpgradeExp(int exp) {
  BattlePassPagePass().AddPlayerBattlePassExperience(exp);
  if (BannerController) BannerController->UpgradeExp();
}

void BattlePassPage_HomePage::SkipLevelUpLevel() {
  if (BannerController) BannerController->SkipLevelUpLevel();
}

// The page steps aside while the buy window is open and comes back through the close callback. The
// success callback comes earlier and switches the banner's buy button off, as the pass is then
// owned.
void BattlePassPage_HomePage::ShowBuySeasonPassWindow() {
  DoHide();
  if (!LevelPage) return;
  engine::Ref<BattlePassPage_HomePage> self(this);
  LevelPage->RealShowBuySeasonPassWindow(
      LevelPage->IsOpenning,
      [self] {
        if (self && self->BannerController) self->BannerController->RefreshBannerBtn();
      },
      [self] {
        if (self) self->AndriodBackBtnCallBack();
      });
}

void BattlePassPage_HomePage::AndriodBackBtnCallBack() { DoShow(); }

void BattlePassPage_HomePage::ClosePage() {
  // The callback is taken out before it is called, so it runs once even if it leads back to
  // ClosePage.
  if (std::function<void()> close = std::exchange(ClosePageCallBack, nullptr)) close();
  gameObject()->SetActive(false);
  // The notifications carry this page as their sender, so they go out before it is destroyed.
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
  engine::Object::Destroy(gameObject());
}

// ---- the showcase model ----

namespace battle_pass_model {

// Drops every w in either case, not just a leading one: "w12" becomes "12".
std::string WeaponPart(std::string_view weapon) {
  std::string part;
  for (char c : weapon) {
    if (c != 'w' && c != 'W') part.push_back(c);
  }
  return part;
}

// The suffix is the part number the hair is fitted to in ShowcaseModel: "h3" becomes "h3_4" for
// part 4.
std::string HairPart(std::string_view hair) { return std::string(hair) + "_4"; }

// Takes a model of the player's current role from the pool, dresses it in the given parts and
// returns it, or null when there is no parent, role or prefab. A previous model passed in goes
// back to the pool, so the caller must use the returned one in its place.
engine::GameObject* ShowcaseModel(engine::Transform* parent, engine::GameObject* previous, const std::string& equipment,
                                  const std::string& hair, const std::string& weapon, bool rolePage) {
  if (parent == nullptr) return nullptr;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (previous != nullptr) pool->returnObjectToPool(previous);
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  const ZorvCharacterData* row = role != nullptr ? Factory()->GetZorvCharacterData()->GetCharacterData(role->characterId) : nullptr;
  engine::GameObject* model = row != nullptr ? pool->GetObjectFromPool(row->characterPrefabName) : nullptr;
  if (model == nullptr) {
    engine::Log::Error("the battle pass has no model of the current role to show");
    return nullptr;
  }
  engine::Transform* at = model->transform();
  // A pooled model may still have the position, rotation and scale of its last use, so all three
  // are reset under the new parent.
  at->SetParent(parent, false);
  at->SetLocalPosition({});
  at->SetLocalRotation(engine::Quaternion::identity());
  at->SetLocalScale({1.0f, 1.0f, 1.0f});
  model->SetActive(true);
  // On the interface's layer with its page; the page's model view (ModelViewWidget) draws it.
  RevealPagePaths::SetLayerRecursively(model, engine::WidgetRoot::uiLayer());
  engine::Transform* root = at->childCount() > 0 ? at->GetChild(0) : nullptr;
  if (root != nullptr) {
    if (auto* animator = root->gameObject()->GetComponent<SwitchAnimationPlayerInUI>()) {
      // A weapon needs the role-page animations even where the caller asked for the suit page, as
      // the buy window does by passing false.
      rolePage || !weapon.empty() ? animator->SetAnimationControllerToRolePage() : animator->SetAnimationControllerToSuitPage();
    }
    engine::Transform* last = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    // This object follows the weapon: on when one is given, off when the ID is empty. It is set
    // both ways because a pooled model can come back in either state.
    if (last != nullptr && last->childCount() > 0) last->GetChild(0)->gameObject()->SetActive(!weapon.empty());
  }
  if (const LocDBSkin* skin = DBSkinOpt::instance().getLocDBSkinByKey("k000")) {
    ModelNodeAttrs::changeCharacterSkin(model, skin->textrueID);
    ModelNodeAttrs::changeCharacterEyeBrow(model, skin->EyesTextrueID);
    ModelNodeAttrs::changeCharacterMouth(model, skin->MouthTextrueID);
  }
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  const int c = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  // Parts 0 to 3 take the equipment ID with their own number: "e5" gives "e5_0" to "e5_3". Hair
  // and weapon follow as parts 4 and 6 with names of their own.
  for (int part = 0; part < 4; ++part) {
    compounder->ChangeTargetEquiptPart(model, c, part, equipment + "_" + std::to_string(part), true, false);
  }
  compounder->ChangeTargetEquiptPart(model, c, 4, HairPart(hair), true, false);
  // Without a weapon ID the part isn't touched, since an empty name has nothing to fit.
  if (!weapon.empty()) compounder->ChangeTargetEquiptPart(model, c, 6, WeaponPart(weapon), true, false);
  return model;
}

}  // namespace battle_pass_model

// ---- model tab ----

void BattlePassPage_Subpage_Model::DescribeFields(engine::Fields<BattlePassPage_Subpage_Model>& fields) {
  fields.Add("ModelParent", &BattlePassPage_Subpage_Model::ModelParent);
}

void BattlePassPage_Subpage_Model::DoInitialize(BattlePassPage_HomePage* managerPage) {
  BattlePassPage_Base::DoInitialize(managerPage);
  InitRoleModel();
}

// Passes the current model as the previous one, so initialising again returns it to the pool
// instead of placing a second one on the page.
void BattlePassPage_Subpage_Model::InitRoleModel() {
  const BattlePass_Data& s = BattlePassPagePass().battlePassData();
  roleModel = engine::Ref<engine::GameObject>(
      battle_pass_model::ShowcaseModel(ModelParent.Get(), roleModel.Get(), s.EquipmentID, s.HairID, s.WeaponID, true));
}

// ---- buy window ----

void BattlePassBuyWindow::DescribeFields(engine::Fields<BattlePassBuyWindow>& fields) {
  fields.Add("RoleModelPoint", &BattlePassBuyWindow::RoleModelPoint)
      .Add("GobjBuyBtn", &BattlePassBuyWindow::GobjBuyBtn)
      .Add("GobjBackBtn", &BattlePassBuyWindow::GobjBackBtn)
      .Add("LabPrice", &BattlePassBuyWindow::LabPrice)
      .Add("HidePanelMyButton", &BattlePassBuyWindow::HidePanelMyButton)
      .Add("equipmentID", &BattlePassBuyWindow::equipmentID)
      .Add("weaponID", &BattlePassBuyWindow::weaponID)
      .Add("hairID", &BattlePassBuyWindow::hairID)
      .Add("rewardTypes", &BattlePassBuyWindow::SetRewardTypes)
      .Add("rewardCounts", &BattlePassBuyWindow::SetRewardCounts);
}

// The template gives types and counts as two parallel lists that meet in one vector. Each setter
// grows it to the longer list and never shrinks it, so either may come first. With 3 types and 2
// counts, the third reward keeps the count PassReward starts with.
void BattlePassBuyWindow::SetRewardTypes(std::vector<std::string> types) {
  rewards.resize(std::max(rewards.size(), types.size()));
  for (std::size_t i = 0; i < types.size(); ++i) rewards[i].rewardType = std::move(types[i]);
}

void BattlePassBuyWindow::SetRewardCounts(std::vector<int> counts) {
  rewards.resize(std::max(rewards.size(), counts.size()));
  for (std::size_t i = 0; i < counts.size(); ++i) rewards[i].rewardCount = counts[i];
}

void BattlePassBuyWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(BattlePassBuyWindow, DoClick));
  table.Add(ZORV_MESSAGE(BattlePassBuyWindow, HideWindow));
}

// Must run before DoClick, which needs the product ID and the reward list set here.
void BattlePassBuyWindow::ShowBattlePassBuyWindow(std::function<void()> success, std::function<void()> close) {
  realMoneyID = BattlePassPagePass().battlePassData().BattlePassMoneyID;
  GetRewardSuccessFun = std::move(success);
  CloseWindowFun = std::move(close);
  // Cleared first, so showing the same window again doesn't list the rewards twice.
  zorvRewards.clear();
  for (const PassReward& reward : rewards) zorvRewards.push_back({reward.rewardType, reward.rewardCount});
  WidgetSetters::LabelText(LabPrice.Get(), Factory()->GetStore()->GetLocalizedPriceString(realMoneyID, "0"));
  InitRoleModel();
  const bool owned = BattlePassPagePass().IsGotSeasonPass();
  // An owned pass leaves nothing to buy: the buy and back buttons go, and the panel's own button
  // is enabled instead.
  engine::SetActiveIfPresent(GobjBuyBtn.Get(), !owned);
  engine::SetActiveIfPresent(GobjBackBtn.Get(), !owned);
  if (HidePanelMyButton) HidePanelMyButton->SetEnabled(owned);
  BattlePassPageSound("SFX_Window_Inform");
}

void BattlePassBuyWindow::InitRoleModel() {
  // The model doesn't change while the window lives, so showing the window again keeps the one it
  // has.
  if (roleModel) return;
  roleModel = engine::Ref<engine::GameObject>(battle_pass_model::ShowcaseModel(
      RoleModelPoint ? RoleModelPoint->transform() : nullptr, nullptr, equipmentID, hairID, weaponID, false));
}

// Joins the entries with a slash and puts none before the first: "a" and "b" give "a/b". This is
// the text the registered delivery receives as goods and splits again, so both sides must keep the
// same form.
std::string BattlePassBuyWindow::RewardsText() const {
  std::string text;
  for (const std::string& entry : RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(zorvRewards)) {
    text += (text.empty() ? "" : "/") + entry;
  }
  return text;
}

void BattlePassBuyWindow::DoClick() {
  // The rewards travel with the order, so a payment confirmed after a restart gives the same.
  Factory()->GetPaymentDeliveries()->SetGoods(realMoneyID, RewardsText());
  engine::Ref<BattlePassBuyWindow> self(this);
  // Both callbacks may arrive long after the tap, so they test the Ref before touching the window.
  Factory()->GetStore()->Purchase(
      realMoneyID,
      [self](const std::string& message) {
        if (self) self->PaySuccess(message);
      },
      [self](const std::string& message) {
        if (self) self->PayFail(message);
      },
      -1);
}

// Gives no rewards itself; it asks for those already queued by the delivery to be revealed. The
// window is hidden but not destroyed here, because the callback at the end of the reveal still
// needs it.
void BattlePassBuyWindow::PaySuccess(const std::string& /*message*/) {
  gameObject()->SetActive(false);
  page_statistics::Attribution(BattlePassPagePass().battlePassData().adjust_buy_pass);
  page_statistics::Log(AnalyticsEvent::BP_Set_HasPurchased, {PlayerBattlePassLevelInfo::level});
  engine::Ref<BattlePassBuyWindow> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued(
      [self] {
        if (self) self->GetRewardSuccessCallBack();
      },
      GetRewardWay::BattlePass);
}

// A failed or cancelled payment changes nothing, so the window stays open and the player can try
// again.
void BattlePassBuyWindow::PayFail(const std::string& /*message*/) {}

// The owner hears of the success before the close callback runs, as HideWindow calls that one and
// then destroys the window.
void BattlePassBuyWindow::GetRewardSuccessCallBack() {
  if (GetRewardSuccessFun) GetRewardSuccessFun();
  HideWindow();
}

void BattlePassBuyWindow::HideWindow() {
  // Emptied before the call, so closing twice runs the callback once.
  if (std::function<void()> close = std::exchange(CloseWindowFun, nullptr)) close();
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

// Ties the product to what it gives. The callback captures no window, so an order confirmed when
// none is open can still be delivered. An empty product ID registers nothing.
void BattlePassBuyWindow::RegisterDelivery() {
  const std::string product = BattlePass_Data::LoadAsset().BattlePassMoneyID;
  if (product.empty()) return;
  Factory()->GetPaymentDeliveries()->Register(product, [](const std::string& goods) {
    std::vector<ZorvReward> given;
    for (const std::string& entry : RevealQueues::Split(goods)) {
      ZorvReward reward;
      // Entries that can't be read are skipped and the rest are still given.
      if (RevealQueues::ReadEntry(entry, reward)) given.push_back(reward);
    }
    // If nothing readable came with the order, the player still gets one "BattlePass" reward to
    // reveal.
    if (given.empty()) given.push_back({"BattlePass", 1});
    PaymentDeliveries::QueueRewards(given);
    // The pass is granted here and not in PaySuccess, so it doesn't depend on the window being
    // alive.
    BattlePassPagePass().GetSeasonPass();
  });
}
