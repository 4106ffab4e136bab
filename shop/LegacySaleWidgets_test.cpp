/*
 * Instantiates the "UI/Market/LegacySaleList" template, reaches its widgets by child position and
 * drives one offer entry through display, claim and closing. A single test holds these steps and
 * they share the same list, so later checks rely on the texts and states that earlier steps left
 * behind.
 */
#include "shop/LegacySaleWidgets.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/ShopPurchaseFixture.h"

namespace {

class LegacySaleTest : public ShopPurchaseFixture {};

TEST_F(LegacySaleTest, TheTemplatesWidgetsFindTheirLabelsShowTheirGoodsAndAClaimMarksTheEntryOnce) {
  auto made = engine::Resources::LoadTemplate("UI/Market/LegacySaleList");
  ASSERT_TRUE(made);
  engine::GameObject* list = made->Instantiate();
  Step();
  auto* container = list->GetComponent<SaleUIContainer>();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->timeLabel->gameObject()->name(), "Time");
  EXPECT_EQ(container->dayLabel->gameObject()->name(), "Day");
  EXPECT_FALSE(list->transform()->GetChild(3)->gameObject()->activeSelf()) << "the sale button starts hidden";

  engine::Transform* entry = list->transform()->GetChild(2)->GetChild(0);
  auto* item = entry->gameObject()->GetComponent<saleitem>();
  item->setItem(saleitem::Goods::Coin, "000", 500, 6.0f, 0);
  EXPECT_EQ(entry->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "coins");
  EXPECT_EQ(entry->GetChild(1)->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "6");
  // The price of 30 must not appear: the label still reads "6" from the call before, so that call
  // has to come first for this check to mean anything.
  item->setItem(saleitem::Goods::Diamond, "001", 60, 30.0f, 2);
  EXPECT_EQ(entry->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "gems");
  EXPECT_EQ(entry->GetChild(1)->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "6")
      << "pay type 2 leaves the price";

  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  // The id "q000" ends the preference key checked below, "PURCHASEDTIMESq000".
  item->saleItemDb = SaleItem{"q000", 5, 500, 6};
  item->PaySuccess("success");
  EXPECT_EQ(user->GetCoinCount(), coins) << "the older list grants nothing";
  // The claim runs twice in a row, and the checks after it must hold for the state both calls
  // leave.
  item->collectGiftDelegate();
  item->collectGiftDelegate();
  EXPECT_TRUE(item->ispurchased);
  EXPECT_FALSE(entry->GetChild(1)->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(entry->GetChild(1)->GetChild(1)->gameObject()->activeSelf());
  EXPECT_TRUE(Quillon::PlayerPrefs::HasKey("PURCHASEDTIMESq000"));

  // A tracked reference turns false once its object is gone, which the raw `list` pointer could
  // not show.
  engine::Ref<engine::GameObject> kept(list);
  container->SaleToHome();
  Step();
  EXPECT_FALSE(kept);
}

}  // namespace
