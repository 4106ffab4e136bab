// BuyCoinPanel: the coin top-up the popup hub opens when a coin purchase falls short. It offers
// the first coin pack of "ZorvMarketCoinData" whose coins (count × the free-coin value) cover
// the shortfall (the last pack when none does), shows the coins held and missing, and sells the
// pack for real money or for diamonds. A completed purchase hides the panel and hands the coins
// to the reward page; the caller's callback runs with true when that page closes, or with false
// when the panel is closed. A failed payment leaves the panel open and unchanged. One panel is
// reused: each show replaces the pack, the counts, the source code and the callback.
//
// The visible part is child 0; its child 0 is the coins label, child 1 the description, and
// child 2's child 3 the price label.
//
// Example:
//   panel->ShowBuyCoinPanel(coins, price - coins, [this](bool bought) { if (bought) BuyAgain(); }, 9);
#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class BuyCoinPanel : public engine::ComponentOf<BuyCoinPanel> {
 public:
  ZORV_COMPONENT(BuyCoinPanel);
  static void DescribeFields(engine::Fields<BuyCoinPanel>& fields);
  static void Messages(engine::MessageTable& table);
  using BuyCoinCallBack = std::function<void(bool payStatus)>;

  // Description: the coloured description for the language ("Arabic", "Korean" or any other),
  // with T0..T2 the texts of the three description keys.
  static std::string Description(std::string_view language, int nowNumP, int needNumP, const std::string& T0,
                                 const std::string& T1, const std::string& T2);

  void ShowBuyCoinPanel(int nowNumP, int needNumP, BuyCoinCallBack callBack, int _sourceIndexCode);
  void BuyCoinPageClose();
  void BuyCoinComfirm();
  void BuyCoinComfirm_Diamand();
  void FuncBuyStatuse();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void GetCoinCallRewardBack();

  bool isShown() const;
  const std::optional<ZorvMarketCoinData>& marketCoinData() const { return marketCoinData_; }

  engine::Ref<engine::Label> buyCoinCount;
  engine::Ref<engine::Label> des;
  engine::Ref<engine::Label> needDiamond;
  engine::Ref<engine::Label> NOINSTLlAD;
  engine::Ref<engine::AtlasSprite> ItemIcon;
  int GetCoin = 0;
  int sourceIndexCode = -1;
  BuyCoinCallBack buyCoinCallBack;

 protected:
  void Awake() override;

 private:
  engine::GameObject* Visible() const;
  void Bind();
  std::optional<ZorvMarketCoinData> marketCoinData_;
  // The reward the reward page reads until it closes.
  std::shared_ptr<std::vector<ZorvReward>> shown_;
};
