/*
 * Plays the market and its neighbouring pages on a stage save at a fixed moment and prints what
 * each step changed. ReportShop sets up the save, the simulated store and the advert order, then
 * runs the steps one after another. They share one set of services, so balances, owned weapons and
 * the clock carry over from step to step, and several steps top up a balance before they spend it.
 * FinishRewardPage plays out the reward page between purchases, so that one step's rewards do not
 * stay open over the next.
 */
#include "app/stages/ShopReport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "core/ZorvServerTimeService.h"
#include "engine/time/Loop.h"
#include "core/services/RevealPage.h"
#include "core/services/ZorvToolService.h"
#include "services/payment/ZorvIosSubscriptionManager.h"
#include "shop/BuyCoinPanel.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ZorvMarketChestTool.h"
#include "shop/ZorvMarketCoin.h"
#include "ui/controls/MyButton.h"
#include "shop/MarketUiJump.h"
#include "shop/VwPart4TryClothFunc.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "shop/ZorvMarketYuRen.h"
#include "shop/ZorvMarketYuRenDuiHuan.h"
#include "shop/season/Market_Panel_Chest.h"
#include "shop/season/Market_Panel_Manager.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "shop/season/Market_Panel_Sale.h"
#include "shop/ZorvMarketUiController.h"
#include "shop/ZorvMarketItemBar.h"
#include "shop/ZorvMarketSale.h"
#include "services/payment/ads/SDKADTotalManager.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "services/store/ZorvBillingService.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The first active page in this order gives the name, so sale wins if two are active. Unset pages
// are passed over, and "none" means that no page was active.
std::string TabShown(const MarketUiJump& jump) {
  if (jump.SalePage && jump.SalePage->activeSelf()) return "sale";
  if (jump.CoinPage && jump.CoinPage->activeSelf()) return "coins";
  if (jump.SuitSalePage && jump.SuitSalePage->activeSelf()) return "suits";
  if (jump.WeaponSalePage && jump.WeaponSalePage->activeSelf()) return "weapons";
  return "none";
}

void FinishRewardPage() {
  RevealPage* page = Factory()->GetRevealPage();
  // Each turn plays 180 frames, three seconds at 60 a second. A waiting chest is tapped and looked
  // at again on the next turn; otherwise Continue is pressed and given one frame to act. With no
  // page open the loop ends at once, so callers may use this after a step that might give nothing.
  // The guard stops after 120 turns, so a page that never closes cannot hang the stage.
  for (int guard = 0; guard < 120 && page->IsOpen(); ++guard) {
    if (page->WaitsForTap()) {
      page->TapChest();  // a closed chest waits for its tap
      engine::Loop::Run(180, kFrame);
      continue;
    }
    engine::Loop::Run(180, kFrame);
    page->Continue();
    engine::Loop::Run(1, kFrame);
  }
}

// TrialWorn: the trial goods of the offer e21 and whether each is on trial now.
std::string TrialWorn() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  std::string worn;
  for (const char* part : {"e21_0", "e21_1", "e21_2", "e21_3"}) {
    // A part that is not found reads "off", the same as one that is present but not on trial.
    const EquipmentPart* on = factory->GetEquipmentService()->GetEquipmentPartByCharacter(part, 0);
    worn += std::string(part) + (on && on->isTry ? " on" : " off") + ", ";
  }
  // The hair has no on or off mark here: the id worn is printed, and the change shows by comparing
  // the line before the end with the line after it.
  const Hair* hair = factory->GetHairService()->GetCharaterHair("c000");
  const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(3);
  return worn + "hair " + (hair ? hair->hairId : std::string("none")) + ", weapon 3 " +
         (weapon && weapon->isTry ? "on trial" : "not on trial");
}

// ReportOutfitTrial: the home's outfit trial: a watched advert lends set e21, its hair and weapon
// 3 for 900 s; the clock then moves on past the end and the view takes them off.
void ReportOutfitTrial(engine::DateTime& clock) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetNowPushClothID("e21");
  engine::GameObject* root = engine::GameObject::Create("TryCloth");
  // The root stays inactive until the view has its window, so the view first becomes active with
  // GobTryWindows already set.
  root->SetActive(false);
  auto* view = root->AddComponent<VwPart4TryClothFunc>();
  view->GobTryWindows = engine::GameObject::Create("TryWindows");
  view->GobTryWindows->transform()->SetParent(root->transform());
  root->SetActive(true);
  engine::Loop::Run(1, kFrame);
  view->ShowGobTryWindows();
  view->ClickBtnWacth();
  // FinishRewardPage returns at once when no page is open, so the advert first gets 40 frames,
  // about 0.67 s, to lead to one.
  engine::Loop::Run(40, kFrame);
  FinishRewardPage();
  std::printf("zorv: outfit trial e21 taken: %s\n", TrialWorn().c_str());
  // One second beyond the limit, so 900 s becomes 901 s and the trial is over under either a
  // strict or an inclusive comparison. The 70 frames that follow give the view a little over a
  // second to act on it.
  clock = clock.AddSeconds(VwPart4TryClothFunc::limitTimeSecond + 1);
  engine::Loop::Run(70, kFrame);
  std::printf("zorv: outfit trial after 900 s: %s\n", TrialWorn().c_str());
  engine::Object::Destroy(root);
  engine::Loop::Run(1, kFrame);
}

// Puts one space between ids and none at the ends; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
  return text;
}

// ReportHolidayMarket: the seasonal market window at level 5: today's free chest, ten chests
// (paid first), one exchange and the daily gift.
void ReportHolidayMarket() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  Market_Data* market = factory->MarketData();
  Market_Panel_Manager* window = Market_Panel_Manager::ShowHolidayMarket(nullptr);
  if (window == nullptr) {
    std::printf("zorv: holiday market: the window did not open\n");
    return;
  }
  engine::Loop::Run(1, kFrame);
  market->AddMarketRMBChestCount(3);
  // Adds the difference, so the normal chests come to 8 whatever was held: with 2 held it adds 6.
  // Together with 3 paid ones that makes 11, enough for the ten; with the paid ones used first, 7
  // normal ones go and 1 is left, unless a draw adds more.
  market->AddMarketChestCount(8 - market->Get_MarketChestCount());
  Market_Panel_Chest* chests = window->CHEST.Get();
  chests->ClickOpen1();
  // Made into text before the next opening, so that the free chest's result and the ten chests'
  // results are reported apart.
  const std::string free = Joined(chests->lastOpened());
  FinishRewardPage();
  chests->ClickOpen10();
  const std::string ten = Joined(chests->lastOpened());
  FinishRewardPage();
  // Added after the chests, so the exchange has currency to spend even if the draws gave none of
  // it.
  market->AddMarketCoinCount(market->货币1_Name, 10);
  std::string exchanged = "none";
  window->GoDuiHuanPage();
  for (auto& row : window->REDEEM->list_Redeem_item) {
    // Takes the first row that can be exchanged, whose condition is met and whose reward is not
    // yet owned. The last test gives the check after the click its meaning: "(owned)" then reports
    // a change and not something held before. If no row passes, the report says "none".
    if (row && row->CanDuiHuan() && market->CheckConditionIsComplete(row->CurData.DuiHuanCondition) &&
        !market->GetItemIsOwn(row->CurData.DuiHuanReward.rewardType)) {
      exchanged = row->CurData.ID + " for " + row->CurData.DuiHuanReward.rewardType;
      row->ClickGetButton();
      FinishRewardPage();
      exchanged += market->GetItemIsOwn(row->CurData.DuiHuanReward.rewardType) ? " (owned)" : " (not owned)";
      // One exchange is enough; going on would spend more currency and overwrite the printed
      // result.
      break;
    }
  }
  window->GoSalePage();
  window->SALE->BuyDailyGoldIce();
  FinishRewardPage();
  std::printf("zorv: holiday market: free chest %s; ten chests %s; left %d paid, %d normal, %d free; %d opened; exchange %s; "
              "currencies %s %d, %s %d, %s %d, %s %d\n",
              free.c_str(), ten.c_str(), market->GetMarketRMBChestCount(), market->Get_MarketChestCount(),
              market->GetFreeChestCount(), market->GetMarketOpenAllChestCount(), exchanged.c_str(), market->货币1_Name.c_str(),
              market->GetMarketIceCount(market->货币1_Name), market->货币2_Name.c_str(), market->GetMarketIceCount(market->货币2_Name),
              market->货币3_Name.c_str(), market->GetMarketIceCount(market->货币3_Name), market->货币4_Name.c_str(),
              market->GetMarketIceCount(market->货币4_Name));
  window->Close();
  engine::Loop::Run(1, kFrame);
}

// ReportWeaponTrial: three server days of the W003 trial; the weapon page's end check clears each
// trial once it is over.
void ReportWeaponTrial(engine::DateTime& clock) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  auto* panel = engine::GameObject::Create("WeaponTry")->AddComponent<ZorvMarketWeaponSale>();
  std::string days;
  for (int day = 1; day <= 3; ++day) {
    // Emptied each day so that the text added below can only be that day's reward, not one left
    // from the day before.
    panel->RewardType.clear();
    panel->Buy();
    FinishRewardPage();
    days += std::string(days.empty() ? "" : ", ") + "day " + std::to_string(day) + " " + panel->RewardType;
    // The clock moves a day before the trial is looked at, so the next Buy falls on a new server
    // day. The weapon page is not open here, so its end check is done by hand: a weapon still on
    // trial is taken off it.
    clock = clock.AddDays(1);
    WeaponService* weapons = factory->GetWeaponService();
    if (weapons->GetWeaponByWeaponId(3)->isTry) weapons->SetWeaponIsTryOrNot(3, false);
  }
  // ReportShop has already called SetWeaponToOwn(3), so "owned yes" in this line does not by
  // itself come from the three days.
  const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(3);
  std::printf("zorv: weapon trial W003: %s; weapon 3 owned %s, on trial %s\n", days.c_str(), weapon->isOwned ? "yes" : "no",
              weapon->isTry ? "yes" : "no");
  engine::Object::Destroy(panel->gameObject());
  engine::Loop::Run(1, kFrame);
}

// ReportYuRenMarket: ten YuRen chests on a seeded draw and one exchange slot.
void ReportYuRenMarket() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  ZorvMarketYuRen* page = ZorvMarketYuRen::OpenPage(nullptr);
  if (page == nullptr) {
    std::printf("zorv: YuRen market: the page did not open\n");
    return;
  }
  engine::Loop::Run(1, kFrame);
  // Seeded after the page has opened and run a frame, so random numbers used while opening cannot
  // shift the draw; the same ten results can then be expected on each run.
  engine::Random::InitState(20240301);
  // Brings the balance to exactly the price of ten, whatever was held. What is left after the
  // chests is therefore what the draws themselves gave back.
  user->AddYuRenCoinCount(page->Open10TimsPrice() - user->GetYuRenCoinCount(), false);
  page->Open10YuRenChest();
  const std::string drawn = Joined(page->lastOpened());
  FinishRewardPage();
  // Taken before the 400 coins are added, so the price of the exchange can be worked out from the
  // printed line: with 0 after the chests and 250 after the exchange, it cost 0 + 400 - 250 = 150.
  const int afterChests = user->GetYuRenCoinCount();
  page->ShowYuRenDuiHuan();
  user->AddYuRenCoinCount(400, false);
  page->_zorvMarketYuRenDuiHuan->NormalReward0();
  FinishRewardPage();
  std::printf("zorv: YuRen market: ten chests %s; balance %d after them, %d after one exchange; %d chests drawn\n",
              drawn.c_str(), afterChests, user->GetYuRenCoinCount(), factory->GetGameStatisticsService()->GetYuRenChoujiangCount());
  page->CloseYuRenSale();
  engine::Loop::Run(1, kFrame);
}

// ReportMarketSale: the market's sale tab on a fresh save: its blocks and their y, a coin good
// bought with diamonds, the free chest and the free transform card claimed, the VIP card bought
// and the rename good's advert watched.
void ReportMarketSale(MarketUiJump& jump) {
  // Without a sale page, or without its component, the step ends and prints nothing.
  auto* sale = jump.SalePage ? jump.SalePage->GetComponent<ZorvMarketSale>() : nullptr;
  if (sale == nullptr) return;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  std::string blocks;
  // The cast drops the fraction towards zero, so a y of -120.7 prints as -120.
  for (const auto& [name, y] : sale->placed) blocks += (blocks.empty() ? "" : ", ") + name + " " + std::to_string(static_cast<int>(y));
  std::printf("zorv: market sale blocks: %s\n", blocks.c_str());
  user->AddDiamondCount(100, false);
  const int coins = user->GetCoinCount();
  // A good that is not in the list is skipped and the line is still printed, with the coins
  // unchanged.
  if (ZorvMarketItemBar* bar = sale->FindgoodsitemsGameobject("COIN_GOODS_2000")) bar->Onclick();
  FinishRewardPage();
  std::printf("zorv: market sale coin good: %d gems left, coins %d -> %d\n", user->GetDiamondCount(), coins, user->GetCoinCount());
  // Read before the claim, so the line below shows the count on both sides of it.
  const int chests = user->GetCanGetFreeChestTimes();
  sale->ClickfreeChest();
  FinishRewardPage();
  const int cards = user->GetHuanHuaCardCount();
  // Goods are matched by type here, not by id, and the odd spelling is the key itself: correcting
  // it in this place alone would match nothing. The card is among the goods because ReportShop
  // raised weapon 3 to level 8 before opening the market.
  for (const auto& bar : sale->goodsitemsList) {
    if (bar && bar->realmoneyType == "HUANHHUACARD_GOODS") bar->Onclick();
  }
  FinishRewardPage();
  std::printf("zorv: market sale free claims: chest %d -> %d left, transform cards %d -> %d\n", chests,
              user->GetCanGetFreeChestTimes(), cards, user->GetHuanHuaCardCount());
  if (sale->vipCard) sale->vipCard->BuyVipSaleCallBack();
  FinishRewardPage();
  std::printf("zorv: market sale VIP card: held %s, free chests today %d\n", user->GetUserHaveVipCard() ? "yes" : "no",
              user->GetCanGetFreeChestTimes());
  // The advert total is compared before and after, so adverts watched in earlier steps do not
  // matter; the 40 frames give this one time to be counted.
  const int views = factory->GetGameStatisticsService()->GetWatchJiLiADTotalTimes();
  if (ZorvMarketItemBar* bar = sale->FindgoodsitemsGameobject("CHANGE_NAME_GOODS")) bar->Onclick();
  engine::Loop::Run(40, kFrame);
  FinishRewardPage();
  std::printf("zorv: market sale rename advert: views %d -> %d\n", views, factory->GetGameStatisticsService()->GetWatchJiLiADTotalTimes());
}

// ReportCurrencyPages: the coin tab of a fresh market (its blocks and their y), a coin pack of its
// banner and the daily diamonds bought (twice: the second is refused), a chest bought through the
// buy-coin panel, the tool bundle and the month subscription.
void ReportCurrencyPages() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  // The page is built by hand as CoinPage, Scroll, Grid. The grid must be in place before
  // InitItem, because the blocks printed below are read from its children.
  engine::GameObject* pageObject = engine::GameObject::Create("CoinPage");
  engine::GameObject* grid = engine::GameObject::Create("Grid");
  engine::GameObject* scroll = engine::GameObject::Create("Scroll");
  scroll->transform()->SetParent(pageObject->transform(), false);
  grid->transform()->SetParent(scroll->transform(), false);
  auto* coins = pageObject->AddComponent<ZorvMarketCoin>();
  coins->InitItem();
  std::string blocks;
  for (engine::Transform* child : grid->transform()->children()) {
    blocks += (blocks.empty() ? "" : ", ") + child->gameObject()->name() + " " + std::to_string(static_cast<int>(child->localPosition().y));
  }
  std::printf("zorv: coin tab: %s\n", blocks.c_str());
  const int coinsBefore = user->GetCoinCount();
  const int gemsBefore = user->GetDiamondCount();
  if (coins->CoinSale) coins->CoinSale->BuyItem();
  FinishRewardPage();
  const int afterPack = user->GetCoinCount();
  // Both taps go through the same bar, which is checked again before each one. A refused tap opens
  // no reward, FinishRewardPage then returns at once, and the gem figures show a single day's
  // diamonds.
  for (int tap = 0; tap < 2 && coins->DiamondDailyItemBar; ++tap) {
    coins->DiamondDailyItemBar->Onclick();
    FinishRewardPage();
  }
  std::printf("zorv: coin tab purchases: coins %d -> %d after a sale pack, diamonds %d -> %d after the daily offer tapped twice\n",
              coinsBefore, afterPack, gemsBefore, user->GetDiamondCount());
  engine::Object::Destroy(pageObject);
  engine::Loop::Run(1, kFrame);

  // If the template does not load, the whole step is left out along with its line.
  if (auto made = engine::Resources::LoadTemplate("UI/Market/MarketChest")) {
    auto* chests = made->Instantiate()->GetComponent<ZorvMarketChest>();
    chests->InitItem();
    engine::Loop::Run(1, kFrame);
    // Sets the balance to exactly 300 by adding the difference, which is negative when more is
    // held: 2300 coins get -2000. A chest of 500 is then 200 short, which is what brings up the
    // buy-coin panel.
    user->AddCoinCount(300 - user->GetCoinCount());
    // Follows the first child four levels down to the first chest's buy component, so this path
    // depends on the template's layout and must change with it.
    auto* buy = chests->transform()->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->gameObject()->GetComponent<ZorvMarketChestBuy>();
    if (buy != nullptr) buy->BuyButton();
    engine::Loop::Run(1, kFrame);
    // The panel is looked up by type after one frame, since the buy button gives no reference to
    // it. If none is open, nothing is confirmed.
    if (auto* panel = engine::Object::FindObjectOfType<BuyCoinPanel>()) panel->BuyCoinComfirm();
    FinishRewardPage();
    // A second reward page may follow the first, so half a second passes before looking again; if
    // none has come, the call does nothing.
    engine::Loop::Run(30, kFrame);
    FinishRewardPage();
    // The button state is read after the rewards are done, so "frozen" would mean that the
    // purchase left the market's buttons locked.
    std::printf("zorv: chest market: a chest of 500 coins with 300 held, through the panel: %d coins left, buttons %s\n",
                user->GetCoinCount(), MyButton::isFreeze() ? "frozen" : "free");
    engine::Object::Destroy(chests->gameObject());
  }
  if (auto made = engine::Resources::LoadTemplate("UI/Market/MarketTool")) {
    auto* tools = made->Instantiate()->GetComponent<ZorvMarketTool>();
    tools->InitItem();
    engine::Loop::Run(2, kFrame);
    ZorvToolService* stock = factory->GetToolService();
    // Reads the stock anew on each call, so the same lambda serves before and after the purchase.
    // It counts the types from 0 up to, but not including, kBundle.
    const auto counts = [stock] {
      std::string text;
      for (int type = 0; type < ZorvMarketToolBuy::kBundle; ++type) {
        text += (type == 0 ? "" : " ") + std::to_string(stock->GetPregameToolCount(static_cast<ZORV_TOOL_TYPE>(type)));
      }
      return text;
    };
    const std::string before = counts();
    user->AddDiamondCount(100, false);
    // kBundle is also the bundle's place in the row, right after the single tools, so the loop
    // bound above and this index must stay in step.
    auto* slot = tools->transform()->GetChild(0)->GetChild(0)->GetChild(ZorvMarketToolBuy::kBundle);
    if (auto* bundle = slot->GetChild(0)->gameObject()->GetComponent<ZorvMarketToolBuy>()) bundle->BuyButton();
    std::printf("zorv: tool market bundle: tools %s -> %s\n", before.c_str(), counts().c_str());
    engine::Object::Destroy(tools->gameObject());
  }
  if (ZorvIosSubscriptionManager* subscription = ZorvIosSubscriptionManager::Show(nullptr, true, nullptr, nullptr, nullptr)) {
    subscription->BuyMonthCard();
    FinishRewardPage();
    // A missing default character is printed as not subscribed. The subscription is tested against
    // the server's local time, so it has to be running at the stage's moment and not at the
    // machine's.
    const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
    std::printf("zorv: subscription: avatar %s owned %s, subscribed %s\n", std::string(ZorvIosSubscriptionManager::kReward).c_str(),
                user->GetUserIconIsOwn(ZorvIosSubscriptionManager::kReward) ? "yes" : "no",
                role != nullptr && role->IsSubscription_Type0(ZorvServerTimeService::LocalNow().ticks()) ? "yes" : "no");
  }
  engine::Loop::Run(1, kFrame);
}

}  // namespace

bool ReportShop() {
  // Noon on 1 March 2024, UTC. Being declared first, the stage is destroyed last, after the store
  // scope and the advert order below have been undone.
  StageSave stage("shop-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  // The shop's pages with the store answering at once, as its page tests have it; the real-money
  // road has a stage of its own.
  const ZorvBillingService::SimulatedStoreScope answering;
  // A reference, not a copy: when the trial steps assign to it, they move the stage's own clock.
  engine::DateTime& clock = stage.clock;
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();

  // The controller has to exist before any market notification is posted, as the pages are reached
  // through its container.
  auto* controller = engine::GameObject::Create("MarketUiController")->AddComponent<ZorvMarketUiController>();
  engine::Loop::Run(1, kFrame);
  // The stage logs in nowhere: its adverts take the first network as the server's order would.
  struct AdvertOrder {
    // The old order is stored by this initializer before the constructor body overwrites it, and
    // the destructor puts it back on leaving ReportShop, so later stages see the value they had.
    std::string before = SDKADTotalManager::orderBeforeLogin;
    AdvertOrder() { SDKADTotalManager::orderBeforeLogin = "CSJ"; }
    ~AdvertOrder() { SDKADTotalManager::orderBeforeLogin = before; }
  } order;
  // A weapon above level 6 unlocks the transform card among the goods.
  factory->GetWeaponService()->SetWeaponToOwn(3);
  factory->GetWeaponService()->SetWeaponLevel(3, 8);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_MARKET_UI_SHOW);
  if (MarketUiJump* jump = controller->container.Get()) {
    ReportMarketSale(*jump);
    jump->ZorvMarketHide();
  }
  engine::Loop::Run(1, kFrame);
  std::string tabs;
  // The market is hidden after each notification and given a frame, so the tab reported belongs to
  // that notification and is not left over from the one before. TabShown has to be asked before
  // the hiding.
  for (std::string_view name :
       {ZorVNotificationConstant::ZORV_MARKET_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_UI_SHOW_GOFREECHEST,
        ZorVNotificationConstant::ZORV_MARKET_COIN_PAGE_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW,
        ZorVNotificationConstant::ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW}) {
    NotificationCenter::Post(nullptr, name);
    MarketUiJump* jump = controller->container.Get();
    tabs += std::string(tabs.empty() ? "" : ", ") + std::string(name) + " -> " + (jump ? TabShown(*jump) : "no page");
    if (jump) jump->ZorvMarketHide();
    engine::Loop::Run(1, kFrame);
  }
  std::printf("zorv: market tabs: %s\n", tabs.c_str());
  std::printf("zorv: market balances: %d coins, %d gems\n", user->GetCoinCount(), user->GetDiamondCount());

  const auto& sales = factory->GetZorvGameDataService()->GetAllMarketWeaponSaleData();
  if (!sales.empty()) {
    const WeaponSaleData& first = sales.front();
    // The template's path is the fixed prefix followed by the banner name from the table row. A
    // missing template or component skips the offer without a line.
    auto made = engine::Resources::LoadTemplate(std::string(ZorvMarketWeaponSaleItem::kTemplatePrefix) + first.BannerPerfbName);
    auto* banner = made ? made->Instantiate()->GetComponent<ZorvMarketWeaponSaleItem>() : nullptr;
    if (banner) {
      // A count and not a flag, so a success callback run twice would show as 2. The lambda holds
      // it by reference, so the purchase and its reward page must finish inside this block.
      int successes = 0;
      banner->IniteWeaponItem(first, true, [&successes] { ++successes; }, nullptr, true);
      banner->ShowWindows(true);
      // Copied before the purchase, so the line names the product that was on offer when it was
      // bought.
      const std::string product = banner->state().ItemPurchaseID;
      banner->BuyItem();
      FinishRewardPage();
      const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(first.WeaponID);
      std::printf("zorv: weapon offer %s bought as %s: weapon %d owned %s, opener's success ran %d time(s)\n",
                  first.SaleID.c_str(), product.c_str(), first.WeaponID, weapon && weapon->isOwned ? "yes" : "no", successes);
    }
  }

  if (auto made = engine::Resources::LoadTemplate("UI/DiamondSale")) {
    if (auto* popup = made->Instantiate()->GetComponent<PopupDiamondsSale>()) {
      popup->PopupCurrencySaleWindow(400, nullptr, nullptr);
      // The offer chosen for 400 is read while the pop-up is still showing, before HideSale.
      std::printf("zorv: diamond pop-up for 400 shows the %s offer\n", popup->shown.c_str());
      popup->HideSale();
    }
  }

  ReportCurrencyPages();

  Market_Data* market = factory->MarketData();
  // The level is set directly, without playing for it, and must be in place before the season's
  // state is read and the seasonal window is opened further down.
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = Market_Data::LimitLevel;
  const engine::DateTime end(market->GetShopEndTime());
  // Known amounts for the counters in the line below. They stay on the save: ReportHolidayMarket
  // fills the chests up from here and adds 10 to the 15 of the first currency.
  market->AddMarketChestCount(2);
  market->AddMarketCoinCount(market->货币1_Name, 15);
  std::printf("zorv: season %s: ends %s, timed out %s, closed %s, sale open %s, %d chests, %d %s, %d free chest(s) today\n",
              std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)).c_str(),
              end.ToString("yyyy-MM-dd HH:mm:ss").c_str(), market->IsShopTimeOut() ? "yes" : "no",
              market->IsClosed() ? "yes" : "no", market->CanBuySaleAndWatchAD() ? "yes" : "no", market->Get_MarketChestCount(),
              market->GetMarketIceCount(market->货币1_Name), market->货币1_Name.c_str(), market->GetFreeChestCount());

  // The order decides the dates. The outfit trial adds 901 s, so the holiday market still runs on
  // 1 March, shortly after 12:15; the weapon trial adds three days, so the YuRen market runs on 4
  // March.
  ReportOutfitTrial(clock);
  ReportHolidayMarket();
  ReportWeaponTrial(clock);
  ReportYuRenMarket();

  engine::Object::Destroy(controller->gameObject());
  engine::Loop::Run(1, kFrame);
  // Finish stands on the left of && so that it runs even when ran is already false; swapped round,
  // a failed start would skip it.
  return stage.Finish() && ran;
}
