// The older sale list's widgets and records, which only templates create: a sale container with
// its time and day labels, one entry per sale item, and a button that starts hidden. They grant
// nothing themselves: an entry's payment only plays its sound, and its gift claim marks the entry
// purchased and swaps its buttons.
//
// Example:
//   entry->setItem(saleitem::Goods::Coin, "000", 500, 6.0f, 0);   // the "coins" icon, price "6"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Transform;
}  // namespace engine

struct SaleItem {
  std::string giftitem;
  int type = 0;
  int count = 0;
  int price = 0;
};

struct Saleconfig {
  std::string StartTime;
  std::string ExpireTime;
  std::vector<SaleItem> items;
};

class SaleBtnShow : public engine::ComponentOf<SaleBtnShow> {
 public:
  ZORV_COMPONENT(SaleBtnShow);
  void Awake() override;
};

class SaleUIContainer : public engine::ComponentOf<SaleUIContainer> {
 public:
  ZORV_COMPONENT(SaleUIContainer);
  static void DescribeFields(engine::Fields<SaleUIContainer>& fields);
  static void Messages(engine::MessageTable& table);
  void Awake() override;
  void Update() override;
  void SaleToHome();

  std::string soundBMG;
  bool IsStart = true;
  engine::Ref<engine::Transform> HomeUIManager, timeLabel, dayLabel;
  Saleconfig saleconfig;
  float totoalSeconds = 0;
};

class saleitem : public engine::ComponentOf<saleitem> {
 public:
  ZORV_COMPONENT(saleitem);
  static void DescribeFields(engine::Fields<saleitem>& fields);
  static void Messages(engine::MessageTable& table);
  enum class Goods { Weapon = 0, Part = 1, Hair = 2, Icon = 3, Diamond = 4, Coin = 5, Tool = 6 };
  static constexpr std::string_view PURCHASEDTIMES = "PURCHASEDTIMES";

  void setItem(Goods kind, const std::string& name, int count, float price, int payType);
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void BuyCallBack(int value);
  void collectGiftDelegate();
  void Update() override;
  static bool isLogin();

  Goods type = Goods::Weapon;
  std::string itemName;
  int itemNum = 0;
  engine::Ref<engine::Transform> scaleContainer;
  std::string goodsAtlas;
  bool isSuccess = false, ispurchased = false, isInit = false;
  std::optional<SaleItem> saleItemDb;
};
