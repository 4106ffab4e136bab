/*
 * Drives the summer market window: four tab pages, their marks, the ice counts and the countdown,
 * with the summer service as the source of all amounts and times. ShowSummerMarket looks up the
 * widgets and opens the chest tab; each tab switch then prepares its page, shows it and recolours
 * the marks from CurShowingPage_. On the exchange page a click travels from the row item to the
 * page and on to the shop rules, and success comes back through callbacks that rebuild the rows
 * and refresh the window. The model page dresses a figure in a fixed outfit.
 */
#include "seasonal/SummerMarketManager.h"

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "seasonal/SeasonalModel.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SeasonalWidgets.h"
#include "seasonal/SummerMarketChestSale.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"

using namespace SeasonalWidgets;

// Returns a reference, so the factory must already provide the summer service before any page or
// item here is used.
SummerService& SummerMarketManager::Summer() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService(); }

void SummerMarketManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SummerMarketManager, GoModelPage));
  table.Add(ZORV_MESSAGE(SummerMarketManager, GoDuiHuanPage));
  table.Add(ZORV_MESSAGE(SummerMarketManager, GoOpenChestPage));
  table.Add(ZORV_MESSAGE(SummerMarketManager, GoSalePage));
  table.Add(ZORV_MESSAGE(SummerMarketManager, CloseSummerMarket));
  table.Add(ZORV_MESSAGE(SummerMarketManager, AndriodBackBtnCloseSummerPage));
}

// Runs its searches once and is cheap to repeat, which is why every way into a tab calls it first.
// The refresh methods do not, and they skip widgets that have not been looked up.
void SummerMarketManager::FindProprety() {
  if (found_) return;
  found_ = true;
  engine::Transform* root = transform();
  ModelPage = NamedObject(root, "MODEL");
  DuiHuanPage = NamedObject(root, "REDEEM");
  OpenChestPage = NamedObject(root, "CHEST");
  SalePage = NamedObject(root, "SALE");
  ModelMark = Named<engine::AtlasSprite>(root, "BG_Model");
  DuiHuanMark = Named<engine::AtlasSprite>(root, "BG_Redeem");
  OpenChestMarket = Named<engine::AtlasSprite>(root, "BG_Chest");
  SaleMark = Named<engine::AtlasSprite>(root, "BG_Sale");
  Ice1Count = Named<engine::Label>(root, "Coin1Count");
  Ice2Count = Named<engine::Label>(root, "Coin2Count");
  Ice3Count = Named<engine::Label>(root, "Coin3Count");
  Ice4Count = Named<engine::Label>(root, "Coin4Count");
  GobjSaleMarkRedPoint = NamedObject(root, "FREE_Sale");
  GobjOpenChestMarkRedPoint = NamedObject(root, "FREE_Chest");
  GobjDuiHuanMarkRedPoint = NamedObject(root, "NEW_Redeem");
  GobjTimeOut = NamedObject(root, "time(1)_Expired");
  DaoJiShi = Named<DaoJishiTool>(root, "time");
}

template <class Page>
Page* SummerMarketManager::PageOf(const engine::Ref<engine::GameObject>& page) const {
  // Null both for a missing page object and for one without the component. Callers then skip the
  // page's set-up but still switch to its object.
  return page ? page->GetComponent<Page>() : nullptr;
}

// The widgets have to be found first, since the next two refreshes rely on them. The chest tab is
// opened with false, so the window appears without the tab sound.
void SummerMarketManager::ShowSummerMarket() {
  FindProprety();
  RefreshSummerIceCountLab();
  RefreshSaleMarkFreeTips();
  GoOpenChest(false);
  RefreshOpenChestMarkFreeTips();
  RefreshDuiHuanMarkNewTips();
  SetDaoJiShiLab();
  FlurryStatisticsGame::SummerEvent_FirstEntrySummerPage();
  FlurryStatisticsGame::SummerEvent_EntrySummerPage();
}

// Makes one page visible and hides the other three. CurShowingPage_ is set here, so
// SetMarkSpriteColor has to come afterwards. With a null page the existing pages are all hidden,
// since none of them equals it.
void SummerMarketManager::ShowPage(engine::GameObject* page, bool clicked) {
  CurShowingPage_ = engine::Ref<engine::GameObject>(page);
  if (clicked) PlayWindowSound();
  for (const engine::Ref<engine::GameObject>* each : {&ModelPage, &DuiHuanPage, &OpenChestPage, &SalePage}) {
    Show(*each, each->Get() == page);
  }
}

void SummerMarketManager::SetMarkSpriteColor() {
  engine::GameObject* shown = CurShowingPage_.Get();
  Tint(ModelMark, shown == ModelPage.Get() ? kSelected : kOther);
  Tint(DuiHuanMark, shown == DuiHuanPage.Get() ? kSelected : kOther);
  Tint(OpenChestMarket, shown == OpenChestPage.Get() ? kSelected : kOther);
  // The closed sale outranks the selection: once nothing can be bought, the mark takes kSaleOver
  // even while the sale page is the one showing.
  Tint(SaleMark, !Summer().CanBuySaleAndWatchAD() ? kSaleOver : shown == SalePage.Get() ? kSelected : kOther);
}

void SummerMarketManager::GoModelPage() {
  FindProprety();
  // The page is filled before it is shown, so the player does not see its earlier state; the other
  // tabs follow the same order.
  if (auto* page = PageOf<SummerMarketModelPage>(ModelPage)) page->SetRoleModel();
  ShowPage(ModelPage.Get(), true);
  SetMarkSpriteColor();
}

void SummerMarketManager::GoDuiHuanPage() {
  FindProprety();
  if (auto* page = PageOf<SummerMarketDuiHuanPage>(DuiHuanPage)) page->InitDuiHuanList();
  ShowPage(DuiHuanPage.Get(), true);
  SetMarkSpriteColor();
}

void SummerMarketManager::GoOpenChestPage() { GoOpenChest(true); }

// Shared by the tab click and by the window itself. Only the sound depends on clicked; the page is
// set up again each time, so its counts are current.
void SummerMarketManager::GoOpenChest(bool clicked) {
  FindProprety();
  if (auto* page = PageOf<SummerMarketOpenChestPage>(OpenChestPage)) page->InitOpenChestPage();
  ShowPage(OpenChestPage.Get(), clicked);
  SetMarkSpriteColor();
}

// Opens the tab only while sales last. Otherwise the current page stays and a toast gives the
// reason, with the time-out named before the completion; if neither holds, nothing happens.
void SummerMarketManager::GoSalePage() {
  FindProprety();
  SummerService& summer = Summer();
  if (summer.CanBuySaleAndWatchAD()) {
    if (auto* page = PageOf<SummerMarketSalePage>(SalePage)) page->InitSalePage();
    ShowPage(SalePage.Get(), true);
    SetMarkSpriteColor();
  } else if (summer.SummerShopIsTimeOut()) {
    Toast("SummerShop_TimeOut_Tips");
  } else if (summer.GetIsCompleteSummerShop()) {
    Toast("SummerShop_Complete_Tips");
  }
}

// The window is switched off before the notifications go out, so the home screen is told to show
// and refresh itself when the market is no longer visible.
void SummerMarketManager::CloseSummerMarket() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}

// Label i shows the ice SummerService::kIces[i], so Ice1Count belongs to kIces[0]. The order of
// the labels has to follow that array.
void SummerMarketManager::RefreshSummerIceCountLab() {
  SummerService& summer = Summer();
  const engine::Ref<engine::Label>* labels[] = {&Ice1Count, &Ice2Count, &Ice3Count, &Ice4Count};
  for (int i = 0; i < 4; ++i) SetText(*labels[i], std::to_string(summer.GetSummerMarketIceCount(SummerService::kIces[i])));
}

void SummerMarketManager::RefreshDuiHuanMarkNewTips() { Show(GobjDuiHuanMarkRedPoint, Summer().HaveCanExchangeReward()); }
void SummerMarketManager::RefreshOpenChestMarkFreeTips() { Show(GobjOpenChestMarkRedPoint, Summer().GetSummerFreeChestCount() > 0); }
// Uses the same count as the sale tab's CanWatchADGetGoldIce, so the mark and the buy button agree
// on whether today's offer is open.
void SummerMarketManager::RefreshSaleMarkFreeTips() { Show(GobjSaleMarkRedPoint, Summer().GetCanWatchADGetGoldIceTimes() > 0); }

// Starts the clock towards endTicks and hides the expired sign. onEnd is handed to the clock, so
// without a clock widget no later phase is reached from here.
void SummerMarketManager::StartCountdown(std::int64_t endTicks, std::function<void()> onEnd) {
  if (DaoJiShi) {
    DaoJiShi->SetEnabled(true);
    DaoJiShi->StartRefreshDaoJiShi(engine::DateTime(endTicks), std::move(onEnd));
    DaoJiShi->gameObject()->SetActive(true);
  }
  Show(GobjTimeOut, false);
}

void SummerMarketManager::ShowExpired() {
  if (DaoJiShi) DaoJiShi->gameObject()->SetActive(false);
  Show(GobjTimeOut, true);
}

// Picks the phase the shop is in. Before the end it counts down to GetSummerShopEndTime; after it,
// while sales last, to GetKeepTime; after that it shows the expired sign. A window opened late
// thus starts in the right phase without passing through the earlier ones.
void SummerMarketManager::SetDaoJiShiLab() {
  SummerService& summer = Summer();
  // A run that never started (the close date passed first) has no end to count down to.
  if (summer.GetSummerShopEndTime() < 0) return ShowExpired();
  engine::Ref<SummerMarketManager> self(this);
  if (summer.SummerShopIsTimeOut()) {
    if (summer.CanBuySaleAndWatchAD()) {
      // The callback tests its Ref because the countdown can end after the window was closed.
      StartCountdown(summer.GetKeepTime(), [self] { if (self) self->SummerShop2DaysTimeOut(); });
    } else {
      ShowExpired();
    }
    return;
  }
  StartCountdown(summer.GetSummerShopEndTime(), [self] { if (self) self->SummerShop14DaysTimeOutDo(); });
}

// Runs when the first countdown ends and replaces it with the one for the remaining sale time. The
// open page and the marks are left as they are.
void SummerMarketManager::SummerShop14DaysTimeOutDo() {
  engine::Ref<SummerMarketManager> self(this);
  StartCountdown(Summer().GetKeepTime(), [self] { if (self) self->SummerShop2DaysTimeOut(); });
}

// End of the last phase. The tabs are brought up to date first, then the clock gives way to the
// expired sign.
void SummerMarketManager::SummerShop2DaysTimeOut() {
  EventCloseRefreshPage();
  ShowExpired();
}

// Moves the player off the sale page, which can no longer be used, to the chest tab. GoOpenChest
// recolours the marks itself, so the other branch only has to do that.
void SummerMarketManager::EventCloseRefreshPage() {
  // The first test matters when the sale page is missing: both Refs would be empty and their null
  // pointers would compare as equal.
  if (CurShowingPage_ && CurShowingPage_.Get() == SalePage.Get()) GoOpenChest(true);
  else SetMarkSpriteColor();
  RefreshSaleMarkFreeTips();
  RefreshOpenChestMarkFreeTips();
}

// ---- the exchange page ----

void SummerMarketDuiHuanPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SummerMarketDuiHuanPage, ShowWeaponBuffInfo));
}

SummerMarketManager* SummerMarketDuiHuanPage::Window() {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<SummerMarketManager>() : nullptr;
}

void SummerMarketDuiHuanPage::InitDuiHuanPage() {
  if (found_) return;
  found_ = true;
  DuiHuanListParent = NamedObject(transform(), "DuiHuanList");
}

// Brings the list in line with the exchange rows and fills every row. It is called on each opening
// and after each exchange, so existing row objects are reused and only missing ones are made.
void SummerMarketDuiHuanPage::InitDuiHuanList() {
  InitDuiHuanPage();
  if (!DuiHuanListParent) return;
  const std::vector<SummerMarketDuiHuanData>& rows = SummerMarketManager::Summer().GetSummerMarketDuiHuanDatas();
  engine::Transform* list = DuiHuanListParent->transform();
  while (list->childCount() < static_cast<int>(rows.size())) {
    engine::GameObject* made = UiPages::Load(kRowTemplate, list);
    // Without this break a failed load would repeat for ever, because the child count would not
    // grow. The rows that exist are still filled.
    if (made == nullptr) break;
    made->transform()->SetLocalEulerAngles({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
  }
  engine::Ref<SummerMarketDuiHuanPage> self(this);
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* child = list->GetChild(i)->gameObject();
    // Objects beyond the last row are hidden and kept for reuse.
    if (i >= static_cast<int>(rows.size())) {
      child->SetActive(false);
      continue;
    }
    // Rows are 150 apart going down: row 0 sits at y 150, row 1 at 0 and row 2 at -150.
    child->transform()->SetLocalPosition({0, 150.0f - 150.0f * static_cast<float>(i), 0});
    child->SetActive(true);
    if (auto* item = child->GetComponent<SummerMarketDuiHuanItem>()) {
      // The item keeps a pointer to this row, so the service's rows must stay in place while the
      // list is in use. Both callbacks test the page's Ref before calling it.
      item->InitDuiHuanItem(
          rows[static_cast<std::size_t>(i)], [self] { if (self) self->DuiHuanSuccCallBack(); },
          [self](const SummerMarketDuiHuanData& row, bool complete, std::function<void()> done) {
            if (self) self->ClickDuiHuanBtnCallBack(row, complete, std::move(done));
          });
    }
  }
}

// Last step of a click on a row. Unmet conditions stop it here; otherwise ExchangeSummerRow
// decides and its answer is turned into a popup. Done needs none, since the refresh hangs on the
// onSuccess callback.
void SummerMarketDuiHuanPage::ClickDuiHuanBtnCallBack(const SummerMarketDuiHuanData& row, bool conditionsComplete,
                                                      std::function<void()> onSuccess) {
  if (!conditionsComplete) {
    ShowSimplePopup("SUMMER_COLLECT_PART_TIPS");
    return;
  }
  switch (SeasonalShopRules::ExchangeSummerRow(SummerMarketManager::Summer(), row, std::move(onSuccess))) {
    case SeasonalShopRules::Exchange::Locked: ShowSimplePopup("SUMMER_COLLECT_PART_TIPS"); break;
    case SeasonalShopRules::Exchange::NeedMore: ShowSimplePopup("SUMMER_NEED_MORE_ICE"); break;
    case SeasonalShopRules::Exchange::Done: break;
  }
}

// Refreshes the window and then the rows after an exchange. All rows are rebuilt, not just the one
// clicked, because less ice is left and the new item may be a condition of another row.
void SummerMarketDuiHuanPage::DuiHuanSuccCallBack() {
  SummerMarketManager* window = Window();
  if (window != nullptr) {
    window->RefreshSummerIceCountLab();
    window->RefreshDuiHuanMarkNewTips();
  }
  // This also gives the clicked row a new success callback, since DuiHuanSuccess has just cleared
  // the old one.
  InitDuiHuanList();
  // When this exchange completed the shop, the chest and sale marks may have changed too, so they
  // are read again.
  if (window != nullptr && SummerMarketManager::Summer().GetIsCompleteSummerShop()) {
    window->RefreshOpenChestMarkFreeTips();
    window->RefreshSaleMarkFreeTips();
  }
}

// Shows the intro of the first row whose reward code starts with "w" or "W" and stops there; later
// weapon rows are not looked at. Without such a row nothing opens.
void SummerMarketDuiHuanPage::ShowWeaponBuffInfo() {
  for (const SummerMarketDuiHuanData& row : SummerMarketManager::Summer().GetSummerMarketDuiHuanDatas()) {
    const std::string& code = row.DuiHuanReward.rewardType;
    if (!code.empty() && (code[0] == 'w' || code[0] == 'W')) {
      ShowWeaponIntro(code);
      return;
    }
  }
}

void SummerMarketDuiHuanPage::ShowSimplePopup(const std::string& languageKey) { Toast(languageKey); }

// ---- one exchange row ----

void SummerMarketDuiHuanItem::DescribeFields(engine::Fields<SummerMarketDuiHuanItem>& fields) {
  fields.Add("ItemTypeIcon", &SummerMarketDuiHuanItem::ItemTypeIcon)
      .Add("ItemTypeIcon_Shadow", &SummerMarketDuiHuanItem::ItemTypeIcon_Shadow)
      .Add("GobjGot", &SummerMarketDuiHuanItem::GobjGot)
      .Add("GobjUnlock", &SummerMarketDuiHuanItem::GobjUnlock)
      .Add("GobjLock", &SummerMarketDuiHuanItem::GobjLock)
      .Add("LabGoldIceCost", &SummerMarketDuiHuanItem::LabGoldIceCost)
      .Add("LabPinkIceCost", &SummerMarketDuiHuanItem::LabPinkIceCost)
      .Add("LabGreenIceCost", &SummerMarketDuiHuanItem::LabGreenIceCost)
      .Add("LabWhiteIceCost", &SummerMarketDuiHuanItem::LabWhiteIceCost)
      .Add("GoldIceBg", &SummerMarketDuiHuanItem::GoldIceBg)
      .Add("PinkIceBg", &SummerMarketDuiHuanItem::PinkIceBg)
      .Add("GreenIceBg", &SummerMarketDuiHuanItem::GreenIceBg)
      .Add("WhiteIceBg", &SummerMarketDuiHuanItem::WhiteIceBg)
      .Add("GetBtnBg1", &SummerMarketDuiHuanItem::GetBtnBg1)
      .Add("GetBtnBg2", &SummerMarketDuiHuanItem::GetBtnBg2)
      .Add("GobjCanExchangeTips", &SummerMarketDuiHuanItem::GobjCanExchangeTips)
      .Add("UnlockConditionParent", &SummerMarketDuiHuanItem::UnlockConditionParent)
      .Add("GobjLockIcon", &SummerMarketDuiHuanItem::GobjLockIcon);
}

void SummerMarketDuiHuanItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SummerMarketDuiHuanItem, ClickGetButton));
  table.Add(ZORV_MESSAGE(SummerMarketDuiHuanItem, ClickLockButton));
}

// Keeps the row's address and takes over both callbacks before drawing. It may be called again on
// the same item, and the new row then replaces the old one entirely.
void SummerMarketDuiHuanItem::InitDuiHuanItem(const SummerMarketDuiHuanData& row, std::function<void()> onSuccess,
                                              ClickFun onClick) {
  CurData = &row;
  DuiHuanSuccFun = std::move(onSuccess);
  ClickDuiHuanBtnFun = std::move(onClick);
  RefreshGetButton();
}

// Each of the four ices has to cover its cost, and one shortfall is enough for false. Holding
// exactly the cost passes: 5 held against a cost of 5 is not less.
bool SummerMarketDuiHuanItem::CanDuiHuan() const {
  if (CurData == nullptr) return false;
  SummerService& summer = SummerMarketManager::Summer();
  for (const auto* cost : {&CurData->GoldIceCostInfo, &CurData->PinkIceCostInfo, &CurData->GreenIceCostInfo, &CurData->WhiteIceCostInfo}) {
    if (summer.GetSummerMarketIceCount(cost->ItemName) < Market_Panel_Redeem_Item::CostOf(*CurData, cost->ItemName)) return false;
  }
  return true;
}

// Draws the row in one of three states, tested in the order got, unlocked, locked. Each branch
// sets all three groups, because a reused row may still show another state. Ownership comes first,
// so an owned reward reads as got whatever its conditions say.
void SummerMarketDuiHuanItem::RefreshGetButton() {
  if (CurData == nullptr) return;
  SummerService& summer = SummerMarketManager::Summer();
  const std::string icon = Market_Panel_Redeem_Item::GetItemTypeSpriteName(CurData->DuiHuanReward.rewardType);
  SetSprite(ItemTypeIcon, icon);
  SetSprite(ItemTypeIcon_Shadow, icon);
  if (summer.GetItemIsOwn(CurData->DuiHuanReward.rewardType)) {
    Show(GobjGot, true);
    Show(GobjUnlock, false);
    Show(GobjLock, false);
    return;
  }
  if (summer.CheckConditionIsComplete(CurData->DuiHuanCondition)) {
    Show(GobjUnlock, true);
    Show(GobjGot, false);
    Show(GobjLock, false);
    // The button colours and the tip depend on all four ices together, while the loop below marks
    // each ice by itself. Three ices can therefore look sufficient on a row whose button is still
    // in the kCannot colours.
    const bool can = CanDuiHuan();
    Tint(GetBtnBg1, can ? kCanBg1 : kCannotBg1);
    Tint(GetBtnBg2, can ? kCanBg2 : kCannotBg2);
    Show(GobjCanExchangeTips, can);
    // costs, labels and backs are matched by index in the order gold, pink, green, white, and have
    // to be changed together.
    const SummerMarketDuiHuanCostItemInfo* costs[] = {&CurData->GoldIceCostInfo, &CurData->PinkIceCostInfo,
                                                      &CurData->GreenIceCostInfo, &CurData->WhiteIceCostInfo};
    const engine::Ref<engine::Label>* labels[] = {&LabGoldIceCost, &LabPinkIceCost, &LabGreenIceCost, &LabWhiteIceCost};
    const engine::Ref<engine::AtlasSprite>* backs[] = {&GoldIceBg, &PinkIceBg, &GreenIceBg, &WhiteIceBg};
    for (int i = 0; i < 4; ++i) {
      SetText(*labels[i], std::to_string(costs[i]->DuiHuanCost));
      const bool enough = summer.GetSummerMarketIceCount(costs[i]->ItemName) >= costs[i]->DuiHuanCost;
      SetSprite(*backs[i], enough ? "BOX01" : "Player_saishi_Jiangpin_bg_liang");
      Tint(*backs[i], enough ? kEnough : kNotEnough);
    }
    return;
  }
  Show(GobjLock, true);
  Show(GobjGot, false);
  Show(GobjUnlock, false);
  // A row without a condition list counts as having 0 conditions, so the slots below are all
  // hidden and the list is not read.
  const std::size_t conditions = CurData->DuiHuanCondition ? CurData->DuiHuanCondition->size() : 0;
  if (UnlockConditionParent) {
    engine::Transform* parent = UnlockConditionParent->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::Transform* child = parent->GetChild(i);
      // Slot i stands for condition i: with 2 conditions and 4 slots, slots 0 and 1 are filled and
      // 2 and 3 are switched off. Conditions beyond the last slot are not shown.
      const bool used = static_cast<std::size_t>(i) < conditions;
      child->gameObject()->SetActive(used);
      if (!used) continue;
      const std::string& code = (*CurData->DuiHuanCondition)[static_cast<std::size_t>(i)];
      const bool owned = summer.GetItemIsOwn(code);
      // The order of a slot's children matters: child 0 is shown when the item is owned, child 1
      // when it is not, and children 2 and 3 take its icon. The count is tested before each
      // access, so a slot with fewer children works.
      if (child->childCount() > 0) child->GetChild(0)->gameObject()->SetActive(owned);
      if (child->childCount() > 1) child->GetChild(1)->gameObject()->SetActive(!owned);
      for (int k = 2; k < 4 && k < child->childCount(); ++k) {
        if (auto* sprite = child->GetChild(k)->gameObject()->GetComponent<engine::AtlasSprite>()) {
          sprite->SetSpriteName(Market_Panel_Redeem_Item::GetItemTypeSpriteName(code));
        }
      }
    }
  }
  Show(GobjLockIcon, conditions > 0);
  // The lock icon moves by one kConditionStep for each condition, so 2 conditions place it at
  // twice the step and it keeps its place relative to the filled slots.
  if (GobjLockIcon && conditions > 0) GobjLockIcon->transform()->SetLocalPosition({kConditionStep * static_cast<float>(conditions), 0, 0});
}

// The conditions are checked again at the click, because items may have been gained since the row
// was drawn. The item only reports the result; the page decides what follows.
void SummerMarketDuiHuanItem::ClickGetButton() {
  if (CurData == nullptr || !ClickDuiHuanBtnFun) return;
  engine::Ref<SummerMarketDuiHuanItem> self(this);
  ClickDuiHuanBtnFun(*CurData, SummerMarketManager::Summer().CheckConditionIsComplete(CurData->DuiHuanCondition),
                     [self] { if (self) self->DuiHuanSuccess(); });
}

void SummerMarketDuiHuanItem::ClickLockButton() { Toast("SUMMER_COLLECT_PART_TIPS"); }

void SummerMarketDuiHuanItem::DuiHuanSuccess() {
  // The callback is moved out before it runs, because it leads to InitDuiHuanList, which stores a
  // new one in DuiHuanSuccFun. Called in place, the function would be replaced while still
  // running.
  std::function<void()> done = std::move(DuiHuanSuccFun);
  // Cleared before the call, not after it, since clearing later would erase the new callback. It
  // also makes a second call without a rebuild do nothing.
  DuiHuanSuccFun = nullptr;
  if (done) done();
}

// ---- the model page ----

const std::vector<std::string>& SummerMarketModelPage::Outfit() {
  // Built on the first call and shared afterwards, so the returned reference stays valid while the
  // program runs.
  static const std::vector<std::string> parts = {"e35_0", "e35_1", "e35_2", "e35_3", "h58_4", "", "311"};
  return parts;
}

void SummerMarketModelPage::InitModelPage() {
  // Has no found_ flag: as long as the object is missing, each call searches again.
  if (!ModelParent) ModelParent = NamedObject(transform(), "CharacterFramework0_UI");
}

// Called each time the model tab opens. roleModel is handed to SeasonalModel::Show on every call,
// and if the named parent is missing the page's own transform takes its place.
void SummerMarketModelPage::SetRoleModel() {
  InitModelPage();
  SeasonalModel::Show(roleModel, ModelParent ? ModelParent->transform() : transform(), Outfit(), SeasonalModel::SkinOf("k000"));
}

// Goes through the whole of SetRoleModel, as the outfit is fixed and there is no separate step for
// the equipment.
void SummerMarketModelPage::SetEquipment() { SetRoleModel(); }
