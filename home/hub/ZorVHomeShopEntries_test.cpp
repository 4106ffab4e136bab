// The home hub's shop entries: lock popups, sale windows, weapon offers and bundle completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "testing/EngineTest.h"

namespace {

using Quillon::PlayerPrefs;

class ShopEntriesTest : public engine::EngineTest {
 protected:
  ShopEntriesTest() {
    engine::World::Reset();
    PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
    HomeNeighbours::Use(nullptr);
    engine::GameObject* root = engine::GameObject::Create("UIRoot_Home");
    engine::GameObject* page = engine::GameObject::Create("HomeUi");
    page->transform()->SetParent(root->transform());
    hub = page->AddComponent<ZorVHomeUiController>();
  }
  ~ShopEntriesTest() override { HomeNeighbours::Use(nullptr); }

  static ZorvServiceFactory& Factory() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }
  static void SetLevel(int level) { Factory().GetZorvRoleService()->GetDefaultCharacter()->level = level; }
  static std::vector<std::string>& Opened() { return HomeNeighbours::Shared().opened; }
  static bool Opened(std::string_view what) {
    return std::any_of(Opened().begin(), Opened().end(), [&](const std::string& o) { return o.starts_with(what); });
  }

  ZorVHomeUiController* hub = nullptr;
};

TEST_F(ShopEntriesTest, TheNurseShopAnswersLevelTenWithItsLockTextAndOpensAtEleven) {
  const std::string unlock = Factory().GetZorvGameDataService()->GetLanguage("UNLOCK");
  SetLevel(10);
  hub->ShowHuShiShop();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"ShowSimplePopup [00F4FFFF] Lv.[FFE163FF]11[808080FF]  |  [FFFFFFFF]" + unlock}));
  EXPECT_EQ(ZorVHomeUiController::LockText(11, "U", true), "U[808080FF]  |  [FFFFFFFF][00F4FFFF] Lv.[FFE163FF]11");

  Opened().clear();
  SetLevel(11);
  hub->ShowHuShiShop();
  EXPECT_TRUE(Opened("Start HuShiShop"));
  ASSERT_EQ(hub->transform()->childCount(), 1) << "the nurse page is built under the hub";
  EXPECT_TRUE(hub->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(ShopEntriesTest, TheBattlePassPageOpensWithTheHubsCloseCallbackWhichOutlivesTheHubSafely) {
  SetLevel(5);
  ASSERT_TRUE(Factory().GetBattlePassService()->IsUnlockBattlePass());
  hub->ShowBattlePass();
  ASSERT_TRUE(Opened("Start BattlePass"));
  ASSERT_EQ(hub->transform()->childCount(), 1);
  auto* pass = hub->transform()->GetChild(0)->gameObject()->GetComponent<BattlePassPage_HomePage>();
  ASSERT_NE(pass, nullptr);
  ASSERT_TRUE(pass->ClosePageCallBack);
  std::function<void()> closed = pass->ClosePageCallBack;
  engine::Object::Destroy(hub->gameObject());
  Step(1);
  closed();
}

TEST_F(ShopEntriesTest, ASaleWithoutAFollowingPageKeepsItsWindowAndEachCallbackRunsOnce) {
  ZorvMarketSaleData sale;
  sale.SaleID = "FreeGift";
  sale.PerfeabName = "Sale_FreeGift";
  sale.GoPage = SaleBuyInHomeNeedGoPage::shop;
  int paid = 0;
  hub->ShowSalePageWindows(sale, [&] { ++paid; });
  ASSERT_TRUE(hub->GobjSaleItem);
  engine::GameObject* window = hub->GobjSaleItem.Get();
  EXPECT_EQ(window->name(), "Sale_FreeGift");
  hub->DoShowSalePageWindowsPaySuccessCallBack();
  hub->DoShowSalePageWindowsPaySuccessCallBack();
  EXPECT_EQ(paid, 1);
  hub->ShowSalePageWindows(sale, [&] { ++paid; });
  EXPECT_EQ(hub->GobjSaleItem.Get(), window) << "the plain callback keeps the window for the next sale";

  sale.GoPage = SaleBuyInHomeNeedGoPage::weapon;
  hub->ShowSalePageWindows(sale, [&] { ++paid; });
  hub->GetSaleRefreshItemGoWeaponPage();
  EXPECT_EQ(paid, 2) << "the weapon page's path runs the caller's callback once, not twice";
  EXPECT_FALSE(hub->GobjSaleItem) << "the next sale window is built afresh";
}

TEST_F(ShopEntriesTest, TheFirstOfferComesBackWhileWeaponThreeIsStillNotOwned) {
  hub->ShowDoRudIdi();
  ASSERT_TRUE(hub->ObjDORUDIDI);
  hub->ObjDORUDIDI->SetActive(false);
  hub->EquipWuShiWeapon();
  EXPECT_TRUE(hub->ObjDORUDIDI->activeSelf());
  EXPECT_EQ(std::count(Opened().begin(), Opened().end(), "ShowDoRudIdi"), 2);
  EXPECT_EQ(std::count(Opened().begin(), Opened().end(), "StartWeaponOffer DoRudIdi"), 1) << "built once per visit";
}

TEST_F(ShopEntriesTest, ABundleIsCompletedByAHairOnlyWhenItIsPandaOrHaizei) {
  HairService& hairs = *Factory().GetHairService();
  EquipmentService& outfits = *Factory().GetEquipmentService();
  hairs.SetHairIsOwn("h11_0", true);
  ZorvMarketSaleData bundle;
  bundle.SaleRewardlist = {{"h11_0", 1}, {"e10_0", 1}, {"W202", 1}, {"x999", 1}};
  bundle.SaleID = "XUESHENG";
  EXPECT_FALSE(ZorVHomeUiController::IsOwnedOneRewardOnList(bundle));
  bundle.SaleID = "PANDA";
  ASSERT_TRUE(ZorVHomeUiController::IsOwnedOneRewardOnList(bundle));
  ZorVHomeUiController::SetAllRewardIsOwn(bundle.SaleRewardlist);
  const EquipmentPart* part = outfits.GetEquipmentPartByCharacter("e10_0", 0);
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->isOwn);
  const Weapon* pika = Factory().GetWeaponService()->GetWeaponByWeaponId(202);
  ASSERT_NE(pika, nullptr);
  EXPECT_TRUE(pika->isOwned) << "owned through its unique id";
}

}  // namespace
