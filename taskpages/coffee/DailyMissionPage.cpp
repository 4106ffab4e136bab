/*
 * Drives the coffee page from two components that meet through one callback. The page controller
 * picks a weapon index, redraws the weapon, button and information blocks, and fills each task row
 * from the daily-task service. A claimed row marks its reward as taken and hands its coffee amount
 * to the controller, which credits it and animates the slider toward the next weapon's price. The
 * services hold the lasting state, so the refresh methods read it anew and must run after a change
 * to show it. The shown index and the last drawn coffee count are the main values the controller
 * keeps itself.
 */
#include "core/AnalyticsEvent.h"
#include "core/services/GameDataLocal.h"
#include "taskpages/coffee/DailyMissionPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "core/services/GetRewardWay.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "core/services/ZorvUserInfoService.h"
#include "taskpages/PageStatistics.h"
#include "ui/controls/WidgetSetters.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {

// Looked up on each use instead of being kept, so a rebuilt service factory can't leave this code
// holding an old service.
ZorvDailyTaskService& Daily() { return *Factory()->GetDailyTaskService(); }
WeaponService& Weapons() { return *Factory()->GetWeaponService(); }
std::string DailyMissionPageText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Takes a language key, not the text itself. Without a popup hub the message is silently dropped.
void DailyMissionPageToast(std::string_view key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(DailyMissionPageText(key));
}

void DailyMissionPageSound(std::string_view name) { ZorvAudioService::getAudioService()->PlaytAudioInterrupted(name, 1.0f); }

// NumberInName: all decimal digits of a child's name, as a number (-1 without any).
int NumberInName(std::string_view name) {
  std::string digits;
  for (char c : name) {
    // The cast matters because isdigit is undefined for negative char values, which bytes outside
    // ASCII can give.
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digits.push_back(c);
  }
  // Nine digits is the longest run that surely fits a 32-bit int; a longer one could make stoi
  // throw, so it counts as having no number.
  if (digits.empty() || digits.size() > 9) return -1;
  return std::stoi(digits);
}

// Replaces the first "{0}" and leaves any later one. A text without the mark comes back unchanged:
// "Play {0} games" with 3 gives "Play 3 games".
std::string DailyMissionPageFormat(std::string text, std::string_view value) {
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Finds the enum's name for the analytics event. A value outside the name table is logged as its
// number, so the event still carries something.
std::string TypeName(ZorvDailyTaskType type) {
  for (const auto& [name, value] : Tavori::EnumNames<ZorvDailyTaskType>::values) {
    if (value == type) return std::string(name);
  }
  return std::to_string(static_cast<int>(type));
}

std::string Fraction(int have, int of) { return std::to_string(have) + " / " + std::to_string(of); }

}  // namespace

// ---- task row ----

void DailyMissionItemBar::DescribeFields(engine::Fields<DailyMissionItemBar>& fields) {
  // The strings are separate from the member names, so renaming a member here doesn't rename the
  // field it is registered under.
  fields.Add("CurMissionGetCoffeeCount", &DailyMissionItemBar::CurMissionGetCoffeeCount)
      .Add("LabMissionContent", &DailyMissionItemBar::LabMissionContent)
      .Add("LabJinDuSlider", &DailyMissionItemBar::LabJinDuSlider)
      .Add("JinDuSlider", &DailyMissionItemBar::JinDuSlider)
      .Add("GetBtn", &DailyMissionItemBar::GetBtn)
      .Add("GotBtn", &DailyMissionItemBar::GotBtn)
      .Add("CanGetRedpoint", &DailyMissionItemBar::CanGetRedpoint);
}

void DailyMissionItemBar::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(DailyMissionItemBar, GetCoffee)); }

// Read from the service at each call, not copied into the row, so a claim is judged by the
// progress at the moment of the press and not by what was last drawn.
int DailyMissionItemBar::Progress() const { return PingGan() ? Daily().GetCurPingGanJindu() : Daily().GetCurQuWeiJindu(); }

// Uses the uncapped progress, so going past the target still counts as finished.
bool DailyMissionItemBar::CurMissionIsFinish() const { return Progress() >= CurNeedSetDailyTask.TargetCount; }

void DailyMissionItemBar::SetTodayDailyTask(const ZorvDailyTask& task) { CurNeedSetDailyTask = task; }

void DailyMissionItemBar::SetJinduSlider(float value) {
  if (JinDuSlider) JinDuSlider->SetValue(value);
}

void DailyMissionItemBar::SetJinDuLab(std::string text) { WidgetSetters::LabelText(LabJinDuSlider.Get(), std::move(text)); }

// MissionType is a language key; the translated text receives MissionCost in place of its "{0}".
void DailyMissionItemBar::SetLabMissionContent(std::string_view MissionType, int MissionCost) {
  WidgetSetters::LabelText(LabMissionContent.Get(), DailyMissionPageFormat(DailyMissionPageText(MissionType), std::to_string(MissionCost)));
}

// Besides drawing the label it stores the amount that GetCoffee later passes on, so it has to run
// before the row can be claimed.
void DailyMissionItemBar::SetGanGetCoffeeCount(int count) {
  MissionCanGetCoffeeCount = count;
  WidgetSetters::LabelText(CurMissionGetCoffeeCount.Get(), std::to_string(count));
}

// Exactly one of the two states is switched on: the claim button before the claim, the claimed
// mark after it.
void DailyMissionItemBar::RefreshButton(bool IsGotCoffee) {
  engine::SetActiveIfPresent(GetBtn.Get(), !IsGotCoffee);
  engine::SetActiveIfPresent(GotBtn.Get(), IsGotCoffee);
}

void DailyMissionItemBar::RefreshCanGetRedpoint() { engine::SetActiveIfPresent(CanGetRedpoint.Get(), CurMissionIsFinish()); }

// The row doesn't add the coffee itself. It marks the reward as taken, counts the completed
// mission and passes MissionCanGetCoffeeCount to the callback, where the page credits it. A row
// without that callback would be marked as claimed with no coffee paid.
void DailyMissionItemBar::GetCoffee() {
  if (!CurMissionIsFinish()) {
    DailyMissionPageToast("DailyCoffee_Tips_MissionNotComplete");
    return;
  }
  // The two task kinds keep separate claim flags, and DailyTaskShuxing decides which one is set.
  // The flag is set before that kind's task is refreshed.
  if (PingGan()) {
    Daily().SetISGetToadyPingGanReward(true);
    Daily().RefreshTodayPingGanDailyTask();
  } else {
    Daily().SetISGetToadyQuWeiReward(true);
    Daily().RefreshTodayQuWeiDailyTask();
  }
  Factory()->GetZorvUserInfoService()->AddUserCompleteDailyMissionCount();
  RefreshButton(true);
  if (GetCoffeeCallBack) GetCoffeeCallBack(MissionCanGetCoffeeCount);
  page_statistics::Log(AnalyticsEvent::DailyMission_Complete_Detail,
                       {TypeName(CurNeedSetDailyTask.DailyTaskType), CurNeedSetDailyTask.TargetCount});
  page_statistics::Log(AnalyticsEvent::Guide_FirstTimeCompleteDailyTask, {CurNeedSetDailyTask.TaskLevel, CurNeedSetDailyTask.DailyTaskShuxing});
}

// ---- page ----

void DailyMissionPageController::DescribeFields(engine::Fields<DailyMissionPageController>& fields) {
  fields.Add("SprWeaponLevelIcon", &DailyMissionPageController::SprWeaponLevelIcon)
      .Add("LabWeaponAtk", &DailyMissionPageController::LabWeaponAtk)
      .Add("LabWeaponMult", &DailyMissionPageController::LabWeaponMult)
      .Add("LabWeaponName", &DailyMissionPageController::LabWeaponName)
      .Add("WeaponOrder", &DailyMissionPageController::WeaponOrder)
      .Add("CoffeeChangeSlider", &DailyMissionPageController::CoffeeChangeSlider)
      .Add("LabChangeSlider", &DailyMissionPageController::LabChangeSlider)
      .Add("GetWeaponBtn", &DailyMissionPageController::GetWeaponBtn)
      .Add("UnlockBeforTips", &DailyMissionPageController::UnlockBeforTips)
      .Add("LabUnlockBefor", &DailyMissionPageController::LabUnlockBefor)
      .Add("GobjGot", &DailyMissionPageController::GobjGot)
      .Add("GobjJinDu", &DailyMissionPageController::GobjJinDu)
      .Add("GobjChangeWeaponBtn", &DailyMissionPageController::GobjChangeWeaponBtn)
      .Add("ExchangeWeaponTips", &DailyMissionPageController::ExchangeWeaponTips)
      .Add("MaxAtkTips", &DailyMissionPageController::MaxAtkTips)
      .Add("LabAtkLimit", &DailyMissionPageController::LabAtkLimit)
      .Add("GobjMissionInfo", &DailyMissionPageController::GobjMissionInfo)
      .Add("GobjGetAllTips", &DailyMissionPageController::GobjGetAllTips)
      .Add("GobjWaitNextDay", &DailyMissionPageController::GobjWaitNextDay)
      .Add("WeaponParent", &DailyMissionPageController::WeaponParent);
}

// Only these four handlers are registered as messages. GetCoffeeCallBack and
// SuccessBuyItemCallBack are reached through C++ callbacks.
void DailyMissionPageController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(DailyMissionPageController, NextWeapon));
  table.Add(ZORV_MESSAGE(DailyMissionPageController, PreviousWeapon));
  table.Add(ZORV_MESSAGE(DailyMissionPageController, ClickGetWeapon));
  table.Add(ZORV_MESSAGE(DailyMissionPageController, CloseWindow));
}

// Turns a position under WeaponParent into the weapon number held in the child's name. Returns -1
// for a missing parent, an index out of range or a name without a usable number, so callers can
// pass an unchecked index.
int DailyMissionPageController::GetWeaponId(int Index) const {
  if (!WeaponParent || Index < 0 || Index >= WeaponParent->childCount()) return -1;
  return NumberInName(WeaponParent->GetChild(Index)->gameObject()->name());
}

// The larger of the service's list and the template's children. The shown index can therefore pass
// the last child, which is why RefreshNeedShowWeapon checks the range before it activates one.
int DailyMissionPageController::WeaponCount() const {
  const int children = WeaponParent ? WeaponParent->childCount() : 0;
  return std::max(static_cast<int>(Weapons().GetDailyMissionWeapons().size()), children);
}

// The first child whose weapon exists and isn't owned, so the order of the children is the order
// of exchange. The result is also 0 when nothing is left to exchange; the refresh methods test
// IsGotAllDailyMissionWeapons first to tell the two cases apart.
int DailyMissionPageController::CurNeedExchangeWeaponObjIndex() {
  const int children = WeaponParent ? WeaponParent->childCount() : 0;
  for (int i = 0; i < children; ++i) {
    Weapon* weapon = Weapons().GetWeaponByWeaponId(GetWeaponId(i));
    if (weapon != nullptr && !weapon->isOwned) return i;
  }
  return 0;
}

Weapon* DailyMissionPageController::CurNeedExchangeWeapon() {
  return Weapons().GetWeaponByWeaponId(GetWeaponId(CurNeedExchangeWeaponObjIndex()));
}

Weapon* DailyMissionPageController::ShownWeapon() { return Weapons().GetWeaponByWeaponId(GetWeaponId(NeedShowWeaponObjIndex)); }

// Builds the key from the weapon number padded to three digits, so 12 looks up "w012". No weapon
// or no table entry gives 0, and callers comparing coffee against the price then find it covered.
int DailyMissionPageController::ExchangeWeaponCost(const Weapon* TargetWeapon) {
  if (TargetWeapon == nullptr) return 0;
  char key[16];
  std::snprintf(key, sizeof key, "w%03d", TargetWeapon->locUniqueId);
  const auto& ways = Weapons().getWeaponWay();
  const auto way = ways.find(std::string_view(key));
  return way != ways.end() ? way->second.price : 0;
}

int DailyMissionPageController::UserHaveCoffeeCount() { return Factory()->GetZorvUserInfoService()->GetUserHaveCoffeeCount(); }

// The weapon's place among the children, counted from 1 and padded to two digits: index 0 gives
// "01" and index 11 gives "12". A null or unlisted weapon also gives "01".
std::string DailyMissionPageController::GetWeaponOrder(const Weapon* weapon) const {
  const int children = WeaponParent ? WeaponParent->childCount() : 0;
  for (int i = 0; weapon != nullptr && i < children; ++i) {
    if (GetWeaponId(i) == weapon->locUniqueId) {
      char text[12];
      std::snprintf(text, sizeof text, "%02d", i + 1);
      return text;
    }
  }
  return "01";
}

std::string DailyMissionPageController::WeaponNameText(const Weapon* weapon) const {
  return weapon != nullptr ? DailyMissionPageText(weapon->weaponName) : std::string();
}

// Fills the page before activating it. Today's tasks are refreshed first because
// RefreshMissionInfo reads them, and the index is chosen before RefreshNeedShowWeapon draws it.
void DailyMissionPageController::ShowDailyMissionPage(std::function<void()> /*_androidReturnBtnCallBack*/,
                                                      std::function<void()> GetWeaponCallBack,
                                                      std::function<void()> GetCoffeeCallBack, int WeaponId, bool isInHome) {
  Daily().RefreshTodayDailyTask();
  NeedShowWeaponObjIndex = CurNeedExchangeWeaponObjIndex();
  const auto& daily = Weapons().GetDailyMissionWeapons();
  // The caller's weapon replaces the next one only when the page isn't opened from home, the next
  // weapon can't be paid for yet and WeaponId is a daily-mission weapon. With enough coffee the
  // page stays on the weapon that can be had.
  if (!isInHome && UserHaveCoffeeCount() < ExchangeWeaponCost(CurNeedExchangeWeapon()) && daily.count(WeaponId) > 0) {
    const int children = WeaponParent ? WeaponParent->childCount() : 0;
    for (int i = 0; i < children; ++i) {
      if (GetWeaponId(i) == WeaponId) {
        NeedShowWeaponObjIndex = i;
        break;
      }
    }
  }
  DailyMissionPageSound("SFX_Window_Inform");
  RefreshWeaponCallBack = std::move(GetWeaponCallBack);
  RefreshHomeBtnNewCallBack = std::move(GetCoffeeCallBack);
  IsInHome = isInHome;
  RefreshNeedShowWeapon();
  RefreshMissionInfo();
  gameObject()->SetActive(true);
  Weapon* best = Weapons().GetOwnMaxLevelWeapon();
  const bool past = best != nullptr && best->level > 1;
  page_statistics::Log(AnalyticsEvent::Guide_FirstTimeEnterDailyTaskPage, {past});
  if (past) page_statistics::Log(AnalyticsEvent::Guide_FirstTimeUnlockDailyTask, {});
}

// Redraws all that depends on the shown index. Anyone changing NeedShowWeaponObjIndex must call
// this afterwards, or the old weapon stays on screen.
void DailyMissionPageController::RefreshNeedShowWeapon() {
  const int children = WeaponParent ? WeaponParent->childCount() : 0;
  // All models are hidden first and one is shown at the end, so the previous index needn't be
  // remembered.
  for (int i = 0; i < children; ++i) WeaponParent->GetChild(i)->gameObject()->SetActive(false);
  Weapon* weapon = ShownWeapon();
  if (weapon != nullptr) {
    WidgetSetters::SpriteName(SprWeaponLevelIcon.Get(), Weapons().GetWeaponQualitySpringName(*weapon));
    WidgetSetters::LabelText(LabWeaponAtk.Get(), Fraction(weapon->startlevel, weapon->topLevel));
    // The bonus is a fraction shown as whole percent: 0.25 becomes "+25". Rounding keeps a float
    // just below a whole number from losing one.
    WidgetSetters::LabelText(LabWeaponMult.Get(),
                             "+" + std::to_string(static_cast<int>(std::lround(weapon->scoreAdditionAtTopLevel * 100.0f))));
  }
  const int price = ExchangeWeaponCost(weapon);
  const int coffee = UserHaveCoffeeCount();
  // Capped at a full bar, and a price of 0 also gives a full bar instead of a division by zero.
  // For 50 coffee against 200 the value is 0.25.
  if (CoffeeChangeSlider) CoffeeChangeSlider->SetValue(price > 0 ? std::min(1.0f, static_cast<float>(coffee) / price) : 1.0f);
  WidgetSetters::LabelText(LabChangeSlider.Get(), Fraction(coffee, price));
  // Start value for the next TweenExchangeSlider; it has to match the count just written to the
  // label.
  TweenHaveCoffee = coffee;
  RefreshGetWeaponBtn(weapon != nullptr && weapon->isOwned);
  WidgetSetters::LabelText(LabWeaponName.Get(), WeaponNameText(weapon));
  WidgetSetters::LabelText(WeaponOrder.Get(), GetWeaponOrder(weapon));
  if (NeedShowWeaponObjIndex >= 0 && NeedShowWeaponObjIndex < children) {
    WeaponParent->GetChild(NeedShowWeaponObjIndex)->gameObject()->SetActive(true);
  }
  DailyMissionPageSound("SFX_TaskIn");
}

// Chooses one block, with the order of the tests deciding: everything owned, the next weapon
// affordable, the shown one owned, the one before it still missing, and otherwise the progress
// bar. The get button depends on the next weapon to exchange, whichever weapon is on view.
void DailyMissionPageController::RefreshGetWeaponBtn(bool shownOwned) {
  engine::GameObject* chosen = GobjJinDu.Get();
  // Looks one place back only, and the first weapon has no predecessor. With the second weapon
  // shown and the first not owned, the tip names weapon "01".
  Weapon* earlier = NeedShowWeaponObjIndex > 0 ? Weapons().GetWeaponByWeaponId(GetWeaponId(NeedShowWeaponObjIndex - 1)) : nullptr;
  if (Weapons().IsGotAllDailyMissionWeapons()) {
    chosen = GobjGot.Get();
  } else if (UserHaveCoffeeCount() >= ExchangeWeaponCost(CurNeedExchangeWeapon())) {
    chosen = GetWeaponBtn.Get();
  } else if (shownOwned) {
    chosen = GobjGot.Get();
  } else if (earlier != nullptr && !earlier->isOwned) {
    chosen = UnlockBeforTips.Get();
    const std::string key = DailyMissionPageText("DailyCoffee_BtnName_ExchangeLastWeapon");
    const std::string order = GetWeaponOrder(earlier);
    const std::string name = WeaponNameText(earlier);
    // With isAR() the parts are joined in reverse: name, order, then the phrase.
    WidgetSetters::LabelText(LabUnlockBefor.Get(), Factory()->GetGameDataLocal()->isAR() ? name + " " + order + " " + key : key + " " + order + " " + name);
  }
  for (engine::GameObject* block : {GetWeaponBtn.Get(), UnlockBeforTips.Get(), GobjGot.Get(), GobjJinDu.Get()}) {
    engine::SetActiveIfPresent(block, block == chosen);
  }
  // Browsing is off while the get button is up, since ClickGetWeapon hands out the next weapon and
  // not whichever one was browsed to.
  engine::SetActiveIfPresent(GobjChangeWeaponBtn.Get(), chosen != GetWeaponBtn.Get());
}

// Picks the information block in a fixed order, and earlier cases hide later ones. With a next
// start level of 10 and a best owned level of 7, the level tip replaces the task rows even if a
// task is ready to claim.
void DailyMissionPageController::RefreshMissionInfo() {
  Weapon* next = CurNeedExchangeWeapon();
  engine::GameObject* chosen = GobjMissionInfo.Get();
  Weapon* best = Weapons().GetOwnMaxLevelWeapon();
  const int bestLevel = best != nullptr ? best->level : 0;
  if (Weapons().IsGotAllDailyMissionWeapons()) {
    chosen = GobjGetAllTips.Get();
  } else if (UserHaveCoffeeCount() >= ExchangeWeaponCost(next)) {
    chosen = ExchangeWeaponTips.Get();
  } else if (next != nullptr && bestLevel < next->startlevel) {
    chosen = MaxAtkTips.Get();
    const std::string text = DailyMissionPageText("DailyCoffee_Tips_AtkLimit");
    const std::string level = std::to_string(next->startlevel);
    WidgetSetters::LabelText(LabAtkLimit.Get(), Factory()->GetGameDataLocal()->isAR() ? level + " =< " + text : text + " >= " + level);
  } else if (Daily().ISGetToadyPingGanReward() && Daily().ISGetToadyQuWeiReward()) {
    chosen = GobjWaitNextDay.Get();
  } else if (GobjMissionInfo) {
    engine::Transform* rows = GobjMissionInfo->transform();
    // Child 0 is the PingGan row and child 1 the QuWei row, so their order in the template
    // matters. With fewer than two children neither is filled.
    if (rows->childCount() >= 2) {
      SetDailyMission(rows->GetChild(0)->gameObject(), Daily().GetTodayPingGanTask());
      SetDailyMission(rows->GetChild(1)->gameObject(), Daily().GetTodayQuWeiTask());
    }
  }
  for (engine::GameObject* block :
       {GobjGetAllTips.Get(), ExchangeWeaponTips.Get(), MaxAtkTips.Get(), GobjWaitNextDay.Get(), GobjMissionInfo.Get()}) {
    engine::SetActiveIfPresent(block, block == chosen);
  }
}

// Fills one row from its task. A row without the component is logged and left as it is; a row
// without a task is hidden.
void DailyMissionPageController::SetDailyMission(engine::GameObject* row, const ZorvDailyTask* task) {
  auto* bar = row != nullptr ? row->GetComponent<DailyMissionItemBar>() : nullptr;
  if (bar == nullptr) {
    engine::Log::Warning("DailyMissionPageController: the task row " + (row != nullptr ? row->name() : std::string("(none)")) +
                         " has no DailyMissionItemBar");
    return;
  }
  if (task == nullptr) {
    row->SetActive(false);
    return;
  }
  row->SetActive(true);
  const bool pingGan = task->DailyTaskShuxing == 0;
  const int progress = pingGan ? Daily().GetCurPingGanJindu() : Daily().GetCurQuWeiJindu();
  // The divisor is at least 1, so a target of 0 can't divide by zero. Progress 5 against target 3
  // is drawn as "3 / 3" with a full bar.
  const int target = std::max(1, task->TargetCount);
  const int shown = std::min(progress, task->TargetCount);
  // The row keeps this callback, so it holds a checked reference; a claim arriving after the page
  // is gone does nothing.
  engine::Ref<DailyMissionPageController> self(this);
  bar->SetGetCoffeeCallBack([self](int coffee) {
    if (self) self->GetCoffeeCallBack(coffee);
  });
  // Must come before RefreshCanGetRedpoint, which reads the task stored in the row.
  bar->SetTodayDailyTask(*task);
  bar->SetJinduSlider(static_cast<float>(shown) / static_cast<float>(target));
  bar->SetJinDuLab(Fraction(shown, task->TargetCount));
  bar->SetLabMissionContent(task->TaskIntro, task->TargetCount);
  bar->SetGanGetCoffeeCount(task->RewardCoffCount);
  bar->RefreshButton(pingGan ? Daily().ISGetToadyPingGanReward() : Daily().ISGetToadyQuWeiReward());
  bar->RefreshCanGetRedpoint();
}

// Credits the claimed coffee and starts the slider animation.
void DailyMissionPageController::GetCoffeeCallBack(int coffee) {
  if (RefreshHomeBtnNewCallBack) RefreshHomeBtnNewCallBack();
  const int next = CurNeedExchangeWeaponObjIndex();
  // Brings the next weapon into view, as the slider is about to run against its price. This
  // happens before the coffee is added: the redraw stores the old count in TweenHaveCoffee, and
  // redrawing afterwards would leave nothing to animate.
  if (NeedShowWeaponObjIndex != next) {
    NeedShowWeaponObjIndex = next;
    RefreshNeedShowWeapon();
  }
  Factory()->GetZorvUserInfoService()->AddUserCoffeeCount(coffee);
  // A second claim during the animation replaces the running routine, so two never write the same
  // slider. The new one goes on from the values currently drawn.
  StopRoutine("TweenExchangeSlider");
  StartRoutine("TweenExchangeSlider", TweenExchangeSlider());
}

// Moves bar and count from the drawn values to the held coffee over kSliderSeconds. The
// information block changes only after the pause, so the claimed row stays visible meanwhile.
engine::Routine DailyMissionPageController::TweenExchangeSlider() {
  const int price = ExchangeWeaponCost(CurNeedExchangeWeapon());
  const int have = UserHaveCoffeeCount();
  const float fromValue = CoffeeChangeSlider ? CoffeeChangeSlider->value() : 0.0f;
  const float toValue = price > 0 ? std::min(1.0f, static_cast<float>(have) / price) : 1.0f;
  const int fromCount = TweenHaveCoffee;
  DailyMissionPageSound("SFX_ExpUp");
  for (float t = 0.0f; t < kSliderSeconds;) {
    co_await nullptr;
    t += engine::Time::deltaTime();
    // Clamped to 1, so the last step lands on the final values however long that frame was. Going
    // from 10 to 30 coffee, k = 0.5 shows 20.
    const float k = std::min(1.0f, t / kSliderSeconds);
    if (CoffeeChangeSlider) CoffeeChangeSlider->SetValue(fromValue + (toValue - fromValue) * k);
    TweenHaveCoffee = fromCount + static_cast<int>(std::lround((have - fromCount) * k));
    WidgetSetters::LabelText(LabChangeSlider.Get(), Fraction(TweenHaveCoffee, price));
  }
  co_await engine::WaitForSeconds(kSliderPauseSeconds);
  // Below the price the loop has already drawn the final bar and label. At or above it, the redraw
  // is needed to bring up the get button.
  if (have >= price) RefreshNeedShowWeapon();
  RefreshMissionInfo();
}

// Checks weapon and price again from the services instead of relying on the button being visible,
// and a failed check changes nothing but shows a toast.
void DailyMissionPageController::ClickGetWeapon() {
  Weapon* next = CurNeedExchangeWeapon();
  const int price = ExchangeWeaponCost(next);
  const int have = UserHaveCoffeeCount();
  if (next == nullptr || have < price) {
    DailyMissionPageToast("DailyCoffee_Tips_CoffeeNotEnough");
    return;
  }
  const std::vector<ZorvReward> weapon{{next->localID, 1}};
  // The reward carries localID, while prices, child names and analytics use locUniqueId; the two
  // must not be swapped.
  lastExchange = weapon;
  {
    // The coffee and the weapon reach the save together; the reveal page grants it from the queue.
    PlayerPrefs::OneWrite together;
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(weapon), false);
    Factory()->GetZorvUserInfoService()->CleanUserGotCoffee();
  }
  page_statistics::Log(AnalyticsEvent::Get_DailyWeapon_Success_Detail, {next->locUniqueId});
  page_statistics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {next->locUniqueId, "DailyMission"});
  gameObject()->SetActive(false);
  engine::Ref<DailyMissionPageController> self(this);
  // The page is only hidden during the reveal, so the callback can bring it back; the checked
  // reference covers the page being destroyed before then.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(weapon, nullptr, GetRewardWay::Normal, [self] {
    if (self) self->SuccessBuyItemCallBack();
  }));
}

// Runs after the reveal. Opened from elsewhere than home, the page closes and so runs the weapon
// refresh; from home it stays open and moves on to the next unowned weapon.
void DailyMissionPageController::SuccessBuyItemCallBack() {
  gameObject()->SetActive(true);
  if (!IsInHome) {
    CloseWindow();
    return;
  }
  NeedShowWeaponObjIndex = CurNeedExchangeWeaponObjIndex();
  RefreshNeedShowWeapon();
  RefreshMissionInfo();
  if (RefreshHomeBtnNewCallBack) RefreshHomeBtnNewCallBack();
}

// Wraps from the last index to 0: with n = 5, index 4 goes to 0. PreviousWeapon does the reverse.
void DailyMissionPageController::NextWeapon() {
  const int n = WeaponCount();
  if (n <= 0) return;
  NeedShowWeaponObjIndex = NeedShowWeaponObjIndex + 1 > n - 1 ? 0 : NeedShowWeaponObjIndex + 1;
  RefreshNeedShowWeapon();
}

void DailyMissionPageController::PreviousWeapon() {
  const int n = WeaponCount();
  if (n <= 0) return;
  NeedShowWeaponObjIndex = NeedShowWeaponObjIndex - 1 < 0 ? n - 1 : NeedShowWeaponObjIndex - 1;
  RefreshNeedShowWeapon();
}

void DailyMissionPageController::CloseWindow() {
  // The callback is taken out of the member before it runs, so closing again can't call it a
  // second time.
  std::function<void()> refresh = std::exchange(RefreshWeaponCallBack, nullptr);
  RefreshHomeBtnNewCallBack = nullptr;
  if (refresh) refresh();
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  // Comes last, because the notification still passes this page as its sender.
  engine::Object::Destroy(gameObject());
}
