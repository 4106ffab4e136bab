#include "shop/ZorvMarketSaleItem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTween.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

class SaleItemTest : public engine::EngineTest {
 protected:
  SaleItemTest() {
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
  }
  ~SaleItemTest() override { (void)PlayerPrefs::WaitForPendingWrites(); }
  static ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
  static ZorvMarketSaleItem* Make(const ZorvMarketSaleData& row) {
    engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + row.PerfeabName, nullptr);
    return made != nullptr ? made->GetComponent<ZorvMarketSaleItem>() : nullptr;
  }
  // Press: the item's control whose button calls `name`.
  static bool Press(ZorvMarketSaleItem* item, const std::string& name) {
    for (MyButton* button : item->gameObject()->GetComponentsInChildren<MyButton>(true)) {
      if (button->onClickName != name) continue;
      button->SendMessage();
      return true;
    }
    return false;
  }

  engine::testing::TempFolder folder;
};

TEST_F(SaleItemTest, EveryPackTemplateBindsItsPopUpWhichRunsOnlyWhenAsked) {
  int templates = 0;
  for (const ZorvMarketSaleData& row : Data()->GetAllMarketSaleData()) {
    ZorvMarketSaleItem* item = Make(row);
    if (item == nullptr) continue;  // some rows' templates are not built as pack items
    SCOPED_TRACE(row.PerfeabName);
    ++templates;
    ASSERT_TRUE(item->TanTanTan) << "the template binds its pop-up";
    engine::Transform* body = item->GobjWindows->transform();
    for (const bool tanTan : {true, false}) {
      Step(60);  // the template's own tween has run out: a pop-up must start it over
      item->IniteSaleItem(row, true, nullptr, nullptr, tanTan, false);
      Step();
      if (tanTan) {
        EXPECT_LT(body->localScale().x, 0.9f);
        Step(30);
      }
      EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
      EXPECT_FALSE(item->TanTanTan->enabled());
    }
    engine::Object::Destroy(item->gameObject());
  }
  EXPECT_GE(templates, 10);
}

TEST_F(SaleItemTest, TheNewcomerAndPandaWindowsCloseThroughTheOpenersCallback) {
  for (const char* id : {"XinShouMaoZhua", "PANDA"}) {
    SCOPED_TRACE(id);
    const ZorvMarketSaleData* row = Data()->FindMarketsaleByID(id);
    ASSERT_NE(row, nullptr) << "the pack has its row";
    ZorvMarketSaleItem* item = Make(*row);
    ASSERT_NE(item, nullptr) << "its template is a pack item";
    int closes = 0;
    item->IniteSaleItem(*row, true, nullptr, nullptr, true, false);
    item->SetCloseWindowCallBack([&] { ++closes; });
    item->ShowWindows(false);
    EXPECT_FALSE(item->state().product.empty());
    engine::Ref<engine::GameObject> window(item->gameObject());
    ASSERT_TRUE(Press(item, "CloseTempConfirmBuyWindows")) << "the window has a close control";
    EXPECT_EQ(closes, 1);
    Step();
    EXPECT_FALSE(window) << "a window is destroyed when closed";
  }
  // As a list banner the same control only hides the body.
  ZorvMarketSaleItem* banner = Make(*Data()->FindMarketsaleByID("PANDA"));
  ASSERT_NE(banner, nullptr);
  banner->IniteSaleItem(*Data()->FindMarketsaleByID("PANDA"), false, nullptr, nullptr, false, false);
  ASSERT_TRUE(Press(banner, "CloseTempConfirmBuyWindows"));
  Step();
  ASSERT_TRUE(banner->GobjWindows);
  EXPECT_FALSE(banner->GobjWindows->activeSelf());
  engine::Object::Destroy(banner->gameObject());
}

}  // namespace
