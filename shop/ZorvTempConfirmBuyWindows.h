// ZorvTempConfirmBuyWindows: a small window that confirms the purchase of one goods item, for real
// money through the billing service or by the caller's alternative (an advert, diamonds, a free
// daily claim). The caller fills the picture, amount, price and currency icon, picks the buttons,
// and hands over the product id and callbacks; each of its purchase callbacks runs at most once
// per setting. A success closes the window; a failure leaves it open.
//
// Example:
//   window->SetNoPayFucCallBack("SALE_CARD", [this] { PayDiamonds(); }, onBought, onFailed, freeUsedUp);
//   window->ShowTempBuyWindows();
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvTempConfirmBuyWindows : public engine::ComponentOf<ZorvTempConfirmBuyWindows> {
 public:
  ZORV_COMPONENT(ZorvTempConfirmBuyWindows);
  static void DescribeFields(engine::Fields<ZorvTempConfirmBuyWindows>& fields);
  static void Messages(engine::MessageTable& table);
  using PayCallback = std::function<void(const std::string& itemid)>;

  // FreeLabelHeight: the free button's text sits at -4 for Chinese, -8 otherwise.
  static float FreeLabelHeight(const std::string& language) { return language == "Chinese" ? -4.0f : -8.0f; }

  void ShowTempBuyWindows();
  void SetNoADICON();
  void SetSprtNeedBuyItemICON(std::string _SprName);
  void SetBuyBthZhuangTai(bool _NeedShow);
  void SetWatchBuyBthZhuangTai(bool _NeedShow);
  void SetLabDecrib(std::string _Decrib);
  void SetLabItemAddCount(int _addcount) { SetLabDecrib("+" + std::to_string(_addcount)); }
  void SetLabNeedBuyPrice(std::string _Price);
  void SetSprNeedBuyType(std::string _Spriname);
  void SetNoPayFucCallBack(std::string purchasableId, std::function<void()> fucBack, PayCallback _paysuccess,
                           PayCallback _payfail, bool _CanPay);
  void SetBuyFunction(std::string purchasableId, PayCallback _paysuccess, PayCallback _payfail);
  void BuyItem();
  void NoPayBuy();
  void SuccessCallBack(const std::string& itemid);
  void FailCallBack(const std::string& itemid);
  void CloseTempConfirmBuyWindows();
  void JustCloseTempConfirmBuyWindows();

  engine::Ref<engine::AtlasSprite> SprtNeedBuyItemICON, SprBuyType;
  engine::Ref<engine::Label> LabNeedBuyPrice, LabDecrib, LabFreeGetit;
  engine::Ref<engine::GameObject> GobjBuyWindows, GobjBuyBth, GobjWatchBuyBth, GobjADicon;
  std::string ItemPurchaseID;
  PayCallback _PaySuccess, _PayFail;
  std::function<void()> _NoPayFunc;
  bool CanPay = false;
  bool IsRmbBuy = false;
};
