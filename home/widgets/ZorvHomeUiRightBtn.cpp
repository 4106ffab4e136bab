/*
 * Turns the state of the game services into the visibility, position and badges of the home page's
 * right column. A full refresh advances the limited-sale list, hides the widget's direct children,
 * and then lets the stack and market steps switch objects back on, so those steps rely on running
 * after the hiding. IsShowBtnCount carries the next free slot from one Place call to the next
 * within a refresh. Between full refreshes, message handlers recompute single badges, and an
 * expired market countdown comes back in through its callback. An unbound object or label
 * reference is skipped, so a page may leave parts out.
 */
#include "home/widgets/ZorvHomeUiRightBtn.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/BlindBoxService.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/widgets/HomeAnalytics.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// CheckLimitSale stamps the time under this key just when it pushes a sale; its early returns
// leave the stamp alone.
constexpr std::string_view kTodayLimitSaleKey = "K_S_TLSID";

GameStatisticsService& HomeUiRightBtnStatistics() { return *Factory()->GetGameStatisticsService(); }
bool GuideOccurred(int guide) { return Factory()->GetNewbieGuideService()->IsGuideOccured(guide); }
Market_Data& Market() { return *Factory()->MarketData(); }

ITimeService& Time() { return *Factory()->GetTimeService(); }

// A missing default character counts as level 1, which is below the level 2 that
// NeedShowDailyTaskBtn asks for, so the daily task button then stays hidden.
int HomeUiRightBtnDefaultCharacterLevel() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->level : 1;
}

// Means a reward is waiting: progress 3 of target 3 counts while unclaimed, and stops counting
// once claimed.
bool TaskDone(const HomeWidgetNeighbours::DailyTask& task) { return task.progress >= task.target && !task.claimed; }

}  // namespace

// The strings are the field names a page template binds by, so renaming one cuts the templates
// that use it. MarketShopDaoJiShi is left out because FindProperty looks it up in the scene.
void ZorvHomeUiRightBtn::DescribeFields(engine::Fields<ZorvHomeUiRightBtn>& fields) {
  fields.Add("GobjOther", &ZorvHomeUiRightBtn::GobjOther)
      .Add("GobjXinshouSaleBtn", &ZorvHomeUiRightBtn::GobjXinshouSaleBtn)
      .Add("GobjDailyTaskBtn", &ZorvHomeUiRightBtn::GobjDailyTaskBtn)
      .Add("GobjDailyTaskBtnNewTips", &ZorvHomeUiRightBtn::GobjDailyTaskBtnNewTips)
      .Add("GobjVipWindowBtn", &ZorvHomeUiRightBtn::GobjVipWindowBtn)
      .Add("GobYuRenMarketBth", &ZorvHomeUiRightBtn::GobYuRenMarketBth)
      .Add("GobYuRenMarketBthFreeTips", &ZorvHomeUiRightBtn::GobYuRenMarketBthFreeTips)
      .Add("GobjHuShiShopBtn", &ZorvHomeUiRightBtn::GobjHuShiShopBtn)
      .Add("GobjHuShiShopBtnNewTips", &ZorvHomeUiRightBtn::GobjHuShiShopBtnNewTips)
      .Add("GobjHuShiShopBtnChestCountTips", &ZorvHomeUiRightBtn::GobjHuShiShopBtnChestCountTips)
      .Add("LabHuShiShopBtnChestCountTips", &ZorvHomeUiRightBtn::LabHuShiShopBtnChestCountTips)
      .Add("GobjSuperBoxBtn", &ZorvHomeUiRightBtn::GobjSuperBoxBtn)
      .Add("GobjSuperBoxBtnFree", &ZorvHomeUiRightBtn::GobjSuperBoxBtnFree)
      .Add("GobjMarketShopBtn", &ZorvHomeUiRightBtn::GobjMarketShopBtn)
      .Add("GobjMarketShopBtnNewTips", &ZorvHomeUiRightBtn::GobjMarketShopBtnNewTips)
      .Add("GobjMarketShopBtnChestCountTips", &ZorvHomeUiRightBtn::GobjMarketShopBtnChestCountTips)
      .Add("LabMarketShopBtnChestCountTips", &ZorvHomeUiRightBtn::LabMarketShopBtnChestCountTips)
      .Add("GobjDaoJiShi", &ZorvHomeUiRightBtn::GobjDaoJiShi)
      .Add("HolidayBG", &ZorvHomeUiRightBtn::HolidayBG)
      .Add("GobjHoliday", &ZorvHomeUiRightBtn::GobjHoliday)
      .Add("GobjBattlePassBtn", &ZorvHomeUiRightBtn::GobjBattlePassBtn)
      .Add("GobjBattlePassRedPiont", &ZorvHomeUiRightBtn::GobjBattlePassRedPiont)
      .Add("zorVHomeUiController", &ZorvHomeUiRightBtn::zorVHomeUiController)
      .Add("FirstY", &ZorvHomeUiRightBtn::FirstY)
      .Add("OtherBthjianJu", &ZorvHomeUiRightBtn::OtherBthjianJu);
}

// The two countdown callbacks are not listed here, since SetDaoJiShi receives them as member
// pointers.
void ZorvHomeUiRightBtn::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, CheckBattlePassRedPiont));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, HideVipWindowBtn));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, CheckShowVipWindowBtn));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, ShowDailyCoffee));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, ShowIOSDingYueWindow));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, CheckDailyTaskNew));
  table.Add(ZORV_MESSAGE(ZorvHomeUiRightBtn, AndroidBackBthQuitGame));
}

void ZorvHomeUiRightBtn::Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ZorvHomeUiRightBtn::SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Needs the template fields filled in beforehand: the countdown is searched for under
// GobjMarketShopBtn, and if that is unbound or has no "time" child, MarketShopDaoJiShi stays empty
// and SetDaoJiShi does nothing. A child named "Other" replaces whatever the template bound to
// GobjOther.
void ZorvHomeUiRightBtn::FindProperty() {
  if (engine::Transform* other = transform()->Find("Other")) GobjOther = engine::Ref<engine::GameObject>(other->gameObject());
  if (GobjMarketShopBtn) {
    if (engine::Transform* time = GobjMarketShopBtn->transform()->Find("time")) {
      if (auto* tool = time->gameObject()->GetComponent<DaoJishiTool>()) MarketShopDaoJiShi = engine::Ref<DaoJishiTool>(tool);
    }
  }
}

void ZorvHomeUiRightBtn::Start() {
  FindProperty();
  // A repeated Start looks the children up again but must not add the observers a second time.
  if (registered_) return;
  registered_ = true;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, Names::ZORV_HOME_BATTLEPASS_CHECKREDPOINT);
  center->AddObserver(this, Names::ZORV_HOME_RIGHTBTH_HIDEVIPBTH);
  center->AddObserver(this, Names::ZORV_HOME_RIGHTBTH_CHECKVIPBTH);
}

void ZorvHomeUiRightBtn::CheckRightBtnShow() {
  CheckLimitSale();
  CloseAllBtn();
  CheckOtherBth();
  Market_CheckNeedShowBtn();
  // CloseAllBtn has hidden this container along with the other direct children. Without this line
  // the placed buttons would be active themselves yet remain invisible under an inactive parent.
  SetGobjActive(GobjOther.Get(), true);
}

// Keeps at most one step of the rotation per call: drop ended or owned sales, stop if one is still
// running, otherwise push the successor of today's sale. For example, with LimitA ended and
// today's id still LimitA, the sale that follows LimitA is pushed and becomes today's.
void ZorvHomeUiRightBtn::CheckLimitSale() {
  GameStatisticsService& stats = HomeUiRightBtnStatistics();
  if (!stats.GetisEntryCloth()) return;
  ZorvGameDataService& data = *Factory()->GetZorvGameDataService();
  const ZorvMarketSaleData* candidate = nullptr;
  // No list at all and an empty list are different cases. Without a list the rotation starts from
  // "-1"; with an emptied one it continues from today's id.
  std::optional<std::vector<std::string>> ids = stats.GetPushLimitSpecailPriceSaleIDS();
  if (!ids) {
    candidate = data.GetNextDayShowLimitSpecialPriceSaleDateFromSaleID("-1");
  } else {
    const long long now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
    RoleService& roles = *Factory()->GetZorvRoleService();
    std::vector<std::string> left;
    for (const std::string& id : *ids) {
      // The loop walks a local copy, so removing ids from the statistics service cannot disturb
      // it. The comparison is strict: a sale ending exactly now still counts as running.
      if (stats.GetSaleEndTime(id) < now || roles.GetMarketSaleisOwn(id)) stats.RemovePushLimitSpecailPriceSaleIDS(id);
      else left.push_back(id);
    }
    if (!left.empty()) return;
    const std::optional<std::string> today = stats.GetTodayNeedShowLimitSpecailPriceSaleID();
    // Without today's id there is no place to continue from, so nothing is pushed and the list
    // stays empty.
    if (!today || today->empty()) return;
    candidate = data.GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(*today);
  }
  // When the table offers no next sale, the list, today's id and the time stamp all stay as they
  // were.
  if (candidate == nullptr) return;
  stats.AddPushLimitSpecailPriceSaleIDS(candidate->SaleID);
  // Remembered apart from the pushed list because the list is emptied when the sale ends, while
  // the next step still needs to know which sale came last.
  stats.SetTodayNeedShowLimitSpecailPriceSaleID(candidate->SaleID);
  Time().SetLastDateTime(kTodayLimitSaleKey);
}

// Reaches direct children only. Buttons inside the "Other" container keep their own active flags,
// which Place sets afterwards.
void ZorvHomeUiRightBtn::CloseAllBtn() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

// Returns true only for a bound button that is shown, so callers compute badges just for those.
// The early return comes before the counter moves, which is what closes the gap. With FirstY 200
// and a step of -90, the third placed button lands at 200 - 2 * 90 = 20.
bool ZorvHomeUiRightBtn::Place(const engine::Ref<engine::GameObject>& button, bool shown) {
  Show(button, shown);
  if (!shown || !button) return false;
  button->transform()->SetLocalPosition({0.0f, FirstY + OtherBthjianJu * static_cast<float>(IsShowBtnCount), 0.0f});
  ++IsShowBtnCount;
  return true;
}

// The order of the Place calls is the order of the column. Four buttons wait for guide 10200,
// while the daily task button has its own condition and can appear without it.
void ZorvHomeUiRightBtn::CheckOtherBth() {
  // Without the reset a second refresh would go on counting: after five buttons from 200 the first
  // would land at -250.
  IsShowBtnCount = 0;
  const bool guided = GuideOccurred(10200);
  Place(GobjXinshouSaleBtn, guided && !Factory()->GetZorvRoleService()->GetMarketSaleisOwn("XinShouMaoZhua"));
  if (Place(GobjDailyTaskBtn, NeedShowDailyTaskBtn())) Show(GobjDailyTaskBtnNewTips, CheckNeedShowDailyTaskNew());
  // Hidden through Show and not Place, so it never uses up a slot.
  Show(GobjVipWindowBtn, false);
  if (Place(GobYuRenMarketBth, guided)) Show(GobYuRenMarketBthFreeTips, NeedShowYuRenFree());
  if (Place(GobjHuShiShopBtn, guided)) CheckHuShiShopBtnTips();
  if (Place(GobjSuperBoxBtn, guided)) {
    BlindBoxService* boxes = Factory()->GetBlindBoxService();
    Show(GobjSuperBoxBtnFree, boxes->GetWatchADGetBlindBoxCount() >= 1 || boxes->GetWatchADGetGameCoinCount() > 0);
  }
}

// With the entrance hidden, the badges and the countdown are left untouched. For an unlocked shop
// the countdown has three cases: it runs to the shop's end, then to the keep time while sales and
// ads are still available, and otherwise it is hidden.
void ZorvHomeUiRightBtn::Market_CheckNeedShowBtn() {
  Market_Data& market = Market();
  const bool entrance = !market.NeedHideEntrance();
  Show(GobjHoliday, entrance);
  SetGobjActive(GobjBattlePassBtn.Get(), entrance);
  if (!entrance) return;
  if (market.IsUnlockShop()) {
    if (!market.IsShopTimeOut()) {
      SetDaoJiShi(market.GetShopEndTime(), &ZorvHomeUiRightBtn::MarketShop14DaysTimeOutCallBack);
    } else if (market.CanBuySaleAndWatchAD()) {
      SetDaoJiShi(market.GetKeepTime(), &ZorvHomeUiRightBtn::MarketShopTimeOutCallBack);
    } else {
      HideDaoJiShi();
    }
    const bool red = marketHaveRedPoint();
    const int chests = TotalMarketChestCount();
    Show(GobjMarketShopBtnNewTips, red);
    // The red point wins over the number: 3 chests with a red point show the point alone, 3 chests
    // without one show "3".
    Show(GobjMarketShopBtnChestCountTips, chests >= 1 && !red);
    SetText(LabMarketShopBtnChestCountTips, std::to_string(chests));
    Show(GobjMarketShopBtn, true);
    SetGobjActive(GobjBattlePassRedPiont.Get(), battlePassHaveRedPoint());
  } else {
    Show(GobjMarketShopBtnNewTips, false);
    Show(GobjMarketShopBtnChestCountTips, false);
    SetGobjActive(GobjBattlePassRedPiont.Get(), false);
    HideDaoJiShi();
  }
}

// Starts the market countdown towards a tick value, running timeUp at its end; a null timeUp means
// the end triggers nothing.
void ZorvHomeUiRightBtn::SetDaoJiShi(long long endTicks, void (ZorvHomeUiRightBtn::*timeUp)()) {
  if (!MarketShopDaoJiShi) return;
  MarketShopDaoJiShi->SetEnabled(true);
  std::function<void()> action;
  // The countdown may fire after this widget is gone, so the action holds a Ref and tests it
  // before calling the member.
  if (timeUp != nullptr) action = [self = engine::Ref<ZorvHomeUiRightBtn>(this), timeUp] {
    if (self) (self.Get()->*timeUp)();
  };
  MarketShopDaoJiShi->StartRefreshDaoJiShi(engine::DateTime(endTicks), std::move(action));
  MarketShopDaoJiShi->gameObject()->SetActive(true);
}

// Without HolidayBG the whole step is skipped, the countdown object included.
void ZorvHomeUiRightBtn::HideDaoJiShi() {
  if (!HolidayBG) return;
  Show(GobjDaoJiShi, false);
  HolidayBG->transform()->SetLocalPosition({0.0f, -46.0f, 0.0f});
  // The second bound covers a background with fewer than two children.
  for (int i = 0; i < 2 && i < HolidayBG->transform()->childCount(); ++i) HolidayBG->transform()->GetChild(i)->gameObject()->SetActive(false);
}

// Second leg of the countdown: once the shop's end passes, the same control restarts towards the
// keep time. It gets no callback, so what follows that moment is decided by the next
// Market_CheckNeedShowBtn.
void ZorvHomeUiRightBtn::MarketShop14DaysTimeOutCallBack() { SetDaoJiShi(Market().GetKeepTime(), nullptr); }
void ZorvHomeUiRightBtn::MarketShopTimeOutCallBack() { HideDaoJiShi(); }

void ZorvHomeUiRightBtn::CheckBattlePassRedPiont() {
  Market_Data& market = Market();
  if (market.NeedHideEntrance()) return;
  // The battle pass service is asked only once the shop is unlocked; before that the point is
  // simply off.
  SetGobjActive(GobjBattlePassRedPiont.Get(), market.IsUnlockShop() && battlePassHaveRedPoint());
}

void ZorvHomeUiRightBtn::HideVipWindowBtn() { Show(GobjVipWindowBtn, false); }
// Hides the button just as HideVipWindowBtn does, so neither message can bring it up.
void ZorvHomeUiRightBtn::CheckShowVipWindowBtn() { Show(GobjVipWindowBtn, false); }
void ZorvHomeUiRightBtn::CheckDailyTaskNew() { Show(GobjDailyTaskBtnNewTips, CheckNeedShowDailyTaskNew()); }

bool ZorvHomeUiRightBtn::NeedShowDailyTaskBtn() {
  return HomeUiRightBtnDefaultCharacterLevel() >= 2 && !Factory()->GetWeaponService()->IsGotAllDailyMissionWeapons();
}

// Looks at the first mission weapon not yet owned, in the container's order, and gives no badge
// when there is none. A finished, unclaimed task is enough for the badge; otherwise it depends on
// the coffee price and on whether a task can be refreshed.
bool ZorvHomeUiRightBtn::CheckNeedShowDailyTaskNew() {
  WeaponService& weapons = *Factory()->GetWeaponService();
  const Weapon* weapon = nullptr;
  for (const auto& [id, candidate] : weapons.GetDailyMissionWeapons()) {
    if (candidate != nullptr && !candidate->isOwned) {
      weapon = candidate;
      break;
    }
  }
  if (weapon == nullptr) return false;
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  const HomeWidgetNeighbours::DailyTask pingGan = around.TodayPingGan(), quWei = around.TodayQuWei();
  if (TaskDone(pingGan) || TaskDone(quWei)) return true;
  char key[16];
  // Pads the number to three digits: 7 gives "w007" and 1234 gives "w1234". Sixteen bytes hold the
  // longest 32-bit int with its sign, the letter and the terminator.
  std::snprintf(key, sizeof key, "w%03d", weapon->locUniqueId);
  const auto& ways = weapons.getWeaponWay();
  const auto way = ways.find(std::string_view(key));
  const int price = way != ways.end() ? way->second.price : 0;
  // No badge only when there is nothing to do: at price 10, 9 coffees and no refreshable task give
  // false, while 10 coffees or one refreshable task give true. A weapon without an entry has price
  // 0.
  return !(Factory()->GetZorvUserInfoService()->GetUserHaveCoffeeCount() < price && !pingGan.refreshable && !quWei.refreshable);
}

// A query with a side effect: when a day or more has passed since the free chest time, the daily
// count is refilled first, so that the count read at the end is today's.
bool ZorvHomeUiRightBtn::NeedShowYuRenFree() {
  if (!Factory()->GetGateway()->isUnlockHuodong()) return false;
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  ITimeService& time = Time();
  if (time.DistanceDayLastTime(ZorvUserInfoService::GET_YUREN_FREECHEST_TIME_KEY) > 0) {
    user.SetCanGetYuRenChestTimes(ZorvUserInfoService::YuRenMaxGetTimes);
  }
  return user.GetCanGetYuRenChestTimes() > 0 || time.IsAfterLastTime(ZorvUserInfoService::GET_YUREN_WATCHADGETCOIN_TIME_KEY);
}

bool ZorvHomeUiRightBtn::HuShiNeedShowRedPoint() {
  GameStatisticsService& stats = HomeUiRightBtnStatistics();
  if (!stats.getISUnlockHushiEvent() || stats.getIsCompleteHuShiEvent()) return false;
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  return user.GetFreeNurseChestCount() > 0 || user.GetWatchADGetJinYaoCount() > 0 || user.NeedShowNurseDuiHuanNewTips();
}

void ZorvHomeUiRightBtn::CheckHuShiShopBtnTips() {
  GameStatisticsService& stats = HomeUiRightBtnStatistics();
  // Outside the event, before its unlock or after its completion, both badges are switched off
  // while the button itself keeps its place in the stack.
  const bool canShow = stats.getISUnlockHushiEvent() && !stats.getIsCompleteHuShiEvent();
  if (canShow) {
    const bool red = HuShiNeedShowRedPoint();
    const int chests = Factory()->GetZorvUserInfoService()->GetNurseChestCount() + Factory()->GetZorvUserInfoService()->GetNurseSaleChestCount();
    Show(GobjHuShiShopBtnNewTips, red);
    Show(GobjHuShiShopBtnChestCountTips, chests >= 1 && !red);
    SetText(LabHuShiShopBtnChestCountTips, std::to_string(chests));
  } else {
    Show(GobjHuShiShopBtnNewTips, false);
    Show(GobjHuShiShopBtnChestCountTips, false);
  }
  // The catalogue sends the nurse button's first showing once a save.
  HomeAnalytics::Report(AnalyticsEvent::HuShiEvent_FirstShowHushiBtn);
}

bool ZorvHomeUiRightBtn::marketHaveRedPoint() {
  Market_Data& market = Market();
  return market.GetFreeChestCount() >= 1 || market.HaveCanExchangeReward();
}

int ZorvHomeUiRightBtn::TotalMarketChestCount() { return Market().Get_MarketChestCount() + Market().GetMarketRMBChestCount(); }

bool ZorvHomeUiRightBtn::battlePassHaveRedPoint() { return Factory()->GetBattlePassService()->HaveRedPoint(); }

void ZorvHomeUiRightBtn::ShowDailyCoffee() {
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  if (Factory()->GetDailyTaskService()->isUnlockDailyTask()) {
    // The dialog can outlive this widget, so the callbacks hold a Ref and test it. The second one
    // recomputes the daily task badge.
    engine::Ref<ZorvHomeUiRightBtn> self(this);
    around.ShowDailyCoffee([self] { if (self) self->AndroidBackBthQuitGame(); },
                           [self] { if (self) self->CheckDailyTaskNew(); }, -1, true);
    return;
  }
  // The popup object may not exist, so it is tested first; the call to Open below runs either way.
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) {
    popups->ShowSimplePopup(Factory()->GetZorvGameDataService()->GetLanguage("未解锁"));
  }
  around.Open("ShowSimplePopup 未解锁");
}

void ZorvHomeUiRightBtn::ShowIOSDingYueWindow() {
  engine::Ref<ZorvHomeUiRightBtn> self(this);
  HomeWidgetNeighbours::Shared().ShowIOSDingYueWindow(true, [self] { if (self) self->AndroidBackBthQuitGame(); });
}
