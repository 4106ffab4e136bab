/*
 * Plays through the shop on an empty save and a clock of its own, and prints one "zorv:" line for
 * each result. ReportShop first sets the real save aside, then walks the market tabs, buys a
 * weapon offer, shows the diamond pop-up, prints the season's state and runs the outfit trial. The
 * steps share one service factory and one save, so goods from an earlier step are still there in a
 * later one. At the end the save, its file paths and the clock are put back, in an order that
 * keeps the staged data out of the real files.
 */
#include "shop/ShopReport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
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
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Loop.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/CurrencySalePopups.h"
#include "shop/MarketUiJump.h"
#include "shop/VwPart4TryClothFunc.h"
#include "shop/ZorvMarketUiController.h"
#include "shop/ZorvMarketWeaponSaleItem.h"

namespace {

// Frames are counted at 60 a second, so Run(180, kFrame) is three seconds of game time.
constexpr float kFrame = 1.0f / 60.0f;

// Gives the first active page in this order, so with two active at once the earlier one is named.
// A page object that is not set counts as hidden.
std::string TabShown(const MarketUiJump& jump) {
  if (jump.SalePage && jump.SalePage->activeSelf()) return "sale";
  if (jump.CoinPage && jump.CoinPage->activeSelf()) return "coins";
  if (jump.SuitSalePage && jump.SuitSalePage->activeSelf()) return "suits";
  if (jump.WeaponSalePage && jump.WeaponSalePage->activeSelf()) return "weapons";
  return "none";
}

// Plays the reward page to its end by pressing Continue until the page has no UI left. It returns
// at once when none is open.
void FinishRewardPage() {
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  // The guard ends the loop after 20 rounds of 181 frames, about a minute of game time, so a page
  // that never closes cannot hang the report.
  for (int guard = 0; guard < 20 && page->pageUI() != nullptr; ++guard) {
    engine::Loop::Run(180, kFrame);
    page->ContinueOpenTreasureChest();
    engine::Loop::Run(1, kFrame);
  }
}

// TrialWorn: the trial goods of the offer e21 and whether each is on trial now.
std::string TrialWorn() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  std::string worn;
  for (const char* part : {"e21_0", "e21_1", "e21_2", "e21_3"}) {
    const EquipmentPart* on = factory->GetEquipmentService()->GetEquipmentPartByCharacter(part, 0);
    // A part that character 0 does not have reads as "off", the same as a part that is there but
    // not on trial.
    worn += std::string(part) + (on && on->isTry ? " on" : " off") + ", ";
  }
  const Hair* hair = factory->GetHairService()->GetCharaterHair("c000");
  const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(3);
  return worn + "hair " + (hair ? hair->hairId : std::string("none")) + ", weapon 3 " +
         (weapon && weapon->isTry ? "on trial" : "not on trial");
}

// ReportOutfitTrial: the home's outfit trial: a watched advert lends set e21, its hair and weapon
// 3 for 900 s; the clock then moves on past the end and the view takes them off.
void ReportOutfitTrial(engine::DateTime& clock) {
  // The offer is chosen before the view exists, so the view finds e21 from its first frame on.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetNowPushClothID("e21");
  engine::GameObject* root = engine::GameObject::Create("TryCloth");
  // The root stays inactive until GobTryWindows is set, so the view does not become active with
  // that field empty.
  root->SetActive(false);
  auto* view = root->AddComponent<VwPart4TryClothFunc>();
  view->GobTryWindows = engine::GameObject::Create("TryWindows");
  view->GobTryWindows->transform()->SetParent(root->transform());
  root->SetActive(true);
  engine::Loop::Run(1, kFrame);
  view->ShowGobTryWindows();
  view->ClickBtnWacth();
  // 40 frames, about two thirds of a second, pass between the click and the reward page being
  // played out.
  engine::Loop::Run(40, kFrame);
  FinishRewardPage();
  std::printf("zorv: outfit trial e21 taken: %s\n", TrialWorn().c_str());
  // `clock` is the object the game's clock reads, so this assignment moves game time on by 901 s,
  // one second past the end of the trial.
  clock = clock.AddSeconds(VwPart4TryClothFunc::limitTimeSecond + 1);
  // 70 frames are a little over a second, in which the view sees the new time and takes the goods
  // off.
  engine::Loop::Run(70, kFrame);
  std::printf("zorv: outfit trial after 900 s: %s\n", TrialWorn().c_str());
  engine::Object::Destroy(root);
  engine::Loop::Run(1, kFrame);
}

}  // namespace

// The result covers the save alone: it is false when emptying, flushing or restoring it failed. A
// template or offer that is not found just leaves its line out of the report.
bool ReportShop() {
  using Quillon::PlayerPrefs;
  // The whole save is held in memory, because the same PlayerPrefs store is emptied below for the
  // stage.
  const std::string kept = PlayerPrefs::GetSerializedOutput();
  const std::filesystem::path aside = std::filesystem::path(engine::Application::persistentDataPath()) / "shop-stage";
  // From here on writes go to the "shop-stage" files, so nothing bought in the report reaches the
  // player's own files.
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{aside.string(), (aside.string() + "-secure")});
  engine::DateTime clock{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  // The clock function holds a reference to the local `clock`, so it has to be removed again
  // before this function returns.
  engine::DateTime::SetClock([&clock] { return clock.ticks(); });
  bool ran = PlayerPrefs::SetSerializedInput("");
  // Services built on the real save are dropped, so the factory fetched next builds its services
  // on the empty one.
  ZorvServiceFactory::DestoryServiceFactory();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();

  auto* controller = engine::GameObject::Create("MarketUiController")->AddComponent<ZorvMarketUiController>();
  // The controller gets its first frame before the first notification is posted.
  engine::Loop::Run(1, kFrame);
  std::string tabs;
  for (std::string_view name :
       {ZorVNotificationConstant::ZORV_MARKET_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_UI_SHOW_GOFREECHEST,
        ZorVNotificationConstant::ZORV_MARKET_COIN_PAGE_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW,
        ZorVNotificationConstant::ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW}) {
    NotificationCenter::Post(nullptr, name);
    // The page is read right after the post, with no frame between, so the tab has to be chosen
    // while the notification is handled.
    MarketUiJump* jump = controller->container.Get();
    tabs += std::string(tabs.empty() ? "" : ", ") + std::string(name) + " -> " + (jump ? TabShown(*jump) : "no page");
    // Hiding the page and running a frame makes the next notification open its tab from a hidden
    // page.
    if (jump) jump->ZorvMarketHide();
    engine::Loop::Run(1, kFrame);
  }
  std::printf("zorv: market tabs: %s\n", tabs.c_str());
  std::printf("zorv: market balances: %d coins, %d gems\n", user->GetCoinCount(), user->GetDiamondCount());

  const auto& sales = factory->GetZorvGameDataService()->GetAllMarketWeaponSaleData();
  if (!sales.empty()) {
    const WeaponSaleData& first = sales.front();
    auto made = engine::Resources::LoadTemplate(std::string(ZorvMarketWeaponSaleItem::kTemplatePrefix) + first.BannerPerfbName);
    auto* banner = made ? made->Instantiate()->GetComponent<ZorvMarketWeaponSaleItem>() : nullptr;
    if (banner) {
      int successes = 0;
      banner->IniteWeaponItem(first, true, [&successes] { ++successes; }, nullptr, true);
      banner->ShowWindows(true);
      // The product id is copied before the purchase, for the line printed after it.
      const std::string product = banner->state().ItemPurchaseID;
      banner->BuyItem();
      // `successes` is captured by reference, so the reward page has to finish while it is still
      // in scope.
      FinishRewardPage();
      const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(first.WeaponID);
      std::printf("zorv: weapon offer %s bought as %s: weapon %d owned %s, opener's success ran %d time(s)\n",
                  first.SaleID.c_str(), product.c_str(), first.WeaponID, weapon && weapon->isOwned ? "yes" : "no", successes);
    }
  }

  if (auto made = engine::Resources::LoadTemplate("UI/DiamondSale")) {
    if (auto* popup = made->Instantiate()->GetComponent<PopupDiamondsSale>()) {
      popup->PopupCurrencySaleWindow(400, nullptr, nullptr);
      std::printf("zorv: diamond pop-up for 400 shows the %s offer\n", popup->shown.c_str());
      popup->HideSale();
    }
  }

  Market_Data* market = factory->MarketData();
  // Set before the market is asked anything, so the season line does not depend on the level a new
  // save starts with.
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = Market_Data::LimitLevel;
  const engine::DateTime end(market->GetShopEndTime());
  // Two chests and 15 of the first currency are added, so the counts printed below are not those
  // of an untouched save.
  market->AddMarketChestCount(2);
  market->AddMarketCoinCount(market->货币1_Name, 15);
  std::printf("zorv: season %s: ends %s, timed out %s, closed %s, sale open %s, %d chests, %d %s, %d free chest(s) today\n",
              std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)).c_str(),
              end.ToString("yyyy-MM-dd HH:mm:ss").c_str(), market->IsShopTimeOut() ? "yes" : "no",
              market->IsClosed() ? "yes" : "no", market->CanBuySaleAndWatchAD() ? "yes" : "no", market->Get_MarketChestCount(),
              market->GetMarketIceCount(market->货币1_Name), market->货币1_Name.c_str(), market->GetFreeChestCount());

  ReportOutfitTrial(clock);

  engine::Object::Destroy(controller->gameObject());
  engine::Loop::Run(1, kFrame);
  // The call stands before `&& ran`, so it runs even after an earlier failure. The flush and the
  // wait come before the paths are put back, so staged writes end up in the stage files.
  ran = PlayerPrefs::Flush() && ran;
  (void)PlayerPrefs::WaitForPendingWrites();
  PlayerPrefs::SetFilePaths(std::nullopt);
  engine::DateTime::SetClock({});
  // The kept save goes in once the real paths are back, and again the call comes first, so it is
  // restored whatever `ran` says.
  ran = PlayerPrefs::SetSerializedInput(kept) && ran;
  // The services still hold the staged purchases, so they are dropped and the next use builds them
  // from the restored save.
  ZorvServiceFactory::DestoryServiceFactory();
  // With an error code, remove does not throw when a stage file was never written.
  std::error_code ignored;
  std::filesystem::remove(aside, ignored);
  std::filesystem::remove(aside.string() + "-secure", ignored);
  return ran;
}
