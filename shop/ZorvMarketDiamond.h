// The older currency widgets: ZorvMarketCoinBuy, a buy button on a slot of a fixed coin list (the
// slot's name is its row of "ZorvMarketCoinData"), and the diamond page ZorvMarketDiamond whose
// grid holds one prepared slot per row of "ZorvMarketDiamondData", each with a
// ZorvMarketDiamondBuy. A coin row priced in diamonds is paid and granted in one save flush (a
// shortfall goes to the store's diamond offer, then buys again); its count is never multiplied by
// the free-coin value. Real money buys a product whose delivery queues the goods; the success
// only shows them.
//
// Example:
//   page->GetComponent<ZorvMarketDiamond>()->InitItem();
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct ZorvMarketCoinData;
struct ZorvMarketDiamondData;

class ZorvMarketCoinBuy : public engine::ComponentOf<ZorvMarketCoinBuy> {
 public:
  ZORV_COMPONENT(ZorvMarketCoinBuy);
  static void Messages(engine::MessageTable& table);
  static constexpr int kShortSource = 12;

  void Start() override;
  void BuyButton();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& /*payType*/) {}
  void FuncBuyStatuse();

  const ZorvMarketCoinData* coinData = nullptr;
  int coinIndex = -1;
  bool isSuccess = false;
};

class ZorvMarketDiamond : public engine::ComponentOf<ZorvMarketDiamond> {
 public:
  ZORV_COMPONENT(ZorvMarketDiamond);
  void InitItem();
};

class ZorvMarketDiamondBuy : public engine::ComponentOf<ZorvMarketDiamondBuy> {
 public:
  ZORV_COMPONENT(ZorvMarketDiamondBuy);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void BuyButton();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);

  const ZorvMarketDiamondData* diamondData = nullptr;
  int diamondIndex = -1;
  float price = 0;
  bool isSuccess = false;
};
