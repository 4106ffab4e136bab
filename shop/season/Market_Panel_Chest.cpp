/*
 * Turns chest clicks into counter changes in Market_Data and a list of chest names for the chest
 * page. An opening checks the counts, holds the saves, lowers the counters and passes the list to
 * Hand, which ends the hold and opens the page; closing the page refreshes this tab and the
 * window's marks. The counts are read from Market_Data when needed, so the labels show a change
 * only after a refresh.
 */
#include "shop/season/Market_Panel_Chest.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "core/services/ProgressReports.h"
#include "shop/ShopNeighbours.h"
#include "shop/season/Market_Panel_Manager.h"
#include "ui/popups/ZorvCommonPopup.h"

void Market_Panel_Chest::DescribeFields(engine::Fields<Market_Panel_Chest>& fields) {
  fields.Add("LabSummerChestCount", &Market_Panel_Chest::LabSummerChestCount)
      .Add("LabX", &Market_Panel_Chest::LabX)
      .Add("GobjChestProbabilityWindow", &Market_Panel_Chest::GobjChestProbabilityWindow)
      .Add("FreeTips", &Market_Panel_Chest::FreeTips)
      .Add("OpenTenBtn", &Market_Panel_Chest::OpenTenBtn)
      .Add("OpenAllBtn", &Market_Panel_Chest::OpenAllBtn)
      .Add("FastIcon", &Market_Panel_Chest::FastIcon)
      .Add("IsOpenAll", &Market_Panel_Chest::IsOpenAll);
}

void Market_Panel_Chest::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, ClickOpen1));
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, ClickOpen10));
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, ClickOpenAll));
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, ClickChangeOpenBtn));
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, ShowGobjChestProbabilityWindow));
  table.Add(ZORV_MESSAGE(Market_Panel_Chest, CloseGobjChestProbabilityWindow));
}

namespace {
Market_Data* MarketPanelChestMarket() { return ZorvServiceFactory::SharedZorvServiceFactory()->MarketData(); }
void SetGobjShow(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

int Market_Panel_Chest::SummerChestCount() const { return MarketPanelChestMarket()->Get_MarketChestCount() + MarketPanelChestMarket()->GetMarketRMBChestCount(); }

void Market_Panel_Chest::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  manager = ManagerOf(_parentPanel);
  // The template's colours are read before the first RefreshChestCount, which writes them back
  // when the count is 0. In the other order it would paint the labels with colours not yet
  // captured.
  if (LabSummerChestCount) InitCountLabColor = LabSummerChestCount->color();
  if (LabX) InitLabXColor = LabX->color();
  RefreshChestCount();
  CloseGobjChestProbabilityWindow();
  RefreshButtonFreeTips();
  ChangeOpenBtn(IsOpenAll);
}

void Market_Panel_Chest::Open() {
  Market_Panel_Base::Open();
  RefreshChestCount();
  CloseGobjChestProbabilityWindow();
  RefreshButtonFreeTips();
}

void Market_Panel_Chest::RefreshChestCount() {
  const int count = SummerChestCount();
  if (LabSummerChestCount) LabSummerChestCount->SetText(std::to_string(count));
  if (count == 0) {
    if (LabSummerChestCount) LabSummerChestCount->SetColor(InitCountLabColor);
    if (LabX) LabX->SetColor(InitLabXColor);
  }
}

void Market_Panel_Chest::RefreshButtonFreeTips() { SetGobjShow(FreeTips, MarketPanelChestMarket()->GetFreeChestCount() > 0); }

void Market_Panel_Chest::ChangeOpenBtn(bool isOpenAll) {
  SetGobjShow(OpenTenBtn, !isOpenAll);
  SetGobjShow(OpenAllBtn, isOpenAll);
  SetGobjShow(FastIcon, isOpenAll);
}

void Market_Panel_Chest::ClickChangeOpenBtn() {
  IsOpenAll = !IsOpenAll;
  ChangeOpenBtn(IsOpenAll);
}

void Market_Panel_Chest::ShowGobjChestProbabilityWindow() {
  SetGobjShow(GobjChestProbabilityWindow, true);
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void Market_Panel_Chest::CloseGobjChestProbabilityWindow() { SetGobjShow(GobjChestProbabilityWindow, false); }

void Market_Panel_Chest::PopupChestNotEnough() {
  Market_Data* market = MarketPanelChestMarket();
  // The order matters: an ended season wins over a completed shop, and the open-chest hint is left
  // for when neither holds.
  const std::string& key = market->IsShopTimeOut()    ? market->Chest界面_Shop_TimeOut_Tips
                           : market->IsCompleteShop() ? market->Chest界面_Shop_Complete_Tips
                                                      : market->Chest界面_Shop_OpenChest_Tips;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}

void Market_Panel_Chest::Hand(std::vector<std::string> chests, bool NeedPopAllReward) {
  lastOpened_ = chests;
  // The page's close callback runs later, when this panel may be gone with its window, so it
  // captures a Ref and tests it instead of using a bare `this`.
  engine::Ref<Market_Panel_Chest> self(this);
  // The counters above waited for this write, and the chests they pay for join it: a stop
  // between them would spend the counters with no chest to open.
  Quillon::PlayerPrefs::OneWrite together;
  // Ends the hold begun by ClickOpen1 or RealOpenMultipleChest. A path that calls HoldSaves(true)
  // must therefore reach Hand, which is why both refuse before they hold.
  MarketPanelChestMarket()->HoldSaves(false);
  pages::OpenChestOpening(pages::ChestOpening::Chests(chests, NeedPopAllReward, [self] {
    if (self) self->CloseRewardCallBack();
  }));
}

// Takes one chest in the order free, paid, normal. With 1 free and 2 paid, the first click leaves
// 0 free and 2 paid, and the second leaves 1 paid. A free chest goes to the page under the normal
// chest's name and is left out of AddMarketOpenAllChestCount, but the battle pass still counts it.
void Market_Panel_Chest::ClickOpen1() {
  Market_Data* market = MarketPanelChestMarket();
  const int free = market->GetFreeChestCount();
  const int paid = market->GetMarketRMBChestCount();
  const int normal = market->Get_MarketChestCount();
  if (free < 1 && paid < 1 && normal < 1) {
    PopupChestNotEnough();
    return;
  }
  std::vector<std::string> chests;
  market->HoldSaves(true);
  if (free >= 1) {
    chests = {market->NormalChestName};
    market->SetFreeChestCount(free - 1);
    Analytics::Log(AnalyticsEvent::HolidayShopEvent_OpenFreeChest, {});
  } else {
    if (paid >= 1) {
      chests = {market->RmbChestName};
      market->AddMarketRMBChestCount(-1);
    } else {
      chests = {market->NormalChestName};
      market->AddMarketChestCount(-1);
    }
    market->AddMarketOpenAllChestCount(1);
    Analytics::Log(AnalyticsEvent::HolidayShopChest_Use_Way_OpenChest, {"1"});
  }
  Hand(std::move(chests), false);
  ReportBattlePass(MissionType::OpenHalidayChest, 1);
}

// With no paid or normal chest the count is raised to 1, so the check 0 < 1 shows the toast; a
// count of 0 would pass the check and open the page with an empty list. A free chest alone is not
// enough here.
void Market_Panel_Chest::ClickOpenAll() { RealOpenMultipleChest(std::max(SummerChestCount(), 1), true); }

void Market_Panel_Chest::RealOpenMultipleChest(int OpenCount, bool NeedPopAllReward) {
  if (SummerChestCount() < OpenCount) {
    PopupChestNotEnough();
    return;
  }
  Market_Data* market = MarketPanelChestMarket();
  const int paid = market->GetMarketRMBChestCount();
  std::vector<std::string> chests;
  market->HoldSaves(true);
  // For 10 chests with 4 paid and 9 normal held, the list gets 4 paid and 6 normal names, and the
  // normal counter changes by 4 - 10 = -6. The check above ensures that the normal chests cover
  // OpenCount - paid, so this branch cannot overdraw them.
  if (paid < OpenCount) {
    chests.assign(static_cast<std::size_t>(paid), market->RmbChestName);
    chests.insert(chests.end(), static_cast<std::size_t>(OpenCount - paid), market->NormalChestName);
    market->AddMarketRMBChestCount(-paid);
    market->AddMarketChestCount(paid - OpenCount);
  } else {
    chests.assign(static_cast<std::size_t>(OpenCount), market->RmbChestName);
    market->AddMarketRMBChestCount(-OpenCount);
  }
  market->AddMarketOpenAllChestCount(OpenCount);
  Analytics::Log(AnalyticsEvent::HolidayShopChest_Use_Way_OpenChest, {std::to_string(OpenCount)});
  ReportBattlePass(MissionType::OpenHalidayChest, OpenCount);
  Hand(std::move(chests), NeedPopAllReward);
}

void Market_Panel_Chest::CloseRewardCallBack() {
  // The manager is null when Init got a parent that is not the market window; the tab then
  // refreshes just its own widgets.
  if (manager != nullptr) {
    manager->RefreshCoinCountLab();
    manager->RefreshDuiHuanMarkNewTips();
    manager->RefreshOpenChestMarkFreeTips();
  }
  RefreshChestCount();
  RefreshButtonFreeTips();
}
