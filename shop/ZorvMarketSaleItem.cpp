#include "shop/ZorvMarketSaleItem.h"

#include <charconv>

#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/WidgetTween.h"
#include "shop/GiftUIJump.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"

void ZorvMarketSaleItem::DescribeFields(engine::Fields<ZorvMarketSaleItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("GobjClickBth", &ZorvMarketSaleItem::GobjClickBth)
      .Add("GobjGotBth", &ZorvMarketSaleItem::GobjGotBth)
      .Add("GobjWindows", &ZorvMarketSaleItem::GobjWindows)
      .Add("GobjPartical", &ZorvMarketSaleItem::GobjPartical)
      .Add("TanTanTan", &ZorvMarketSaleItem::TanTanTan)
      .Add("GetHightSprite", &ZorvMarketSaleItem::GetHightSprite)
      .Add("WinPosInShop", &ZorvMarketSaleItem::WinPosInShop);
}

void ZorvMarketSaleItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, ClickBth2));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, CloseTempConfirmBuyWindows));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, Show_SuitWindow));
}

namespace {
ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

std::string ZorvMarketSaleItem::ProductOf(const ZorvMarketSaleData& pack) {
  return Factory()->testSuitSalePrice == "price_low" ? pack.realmoneytype : pack.beiyongrealmoneytype;
}

void ZorvMarketSaleItem::IniteSaleItem(const ZorvMarketSaleData& pack, bool isWindow, std::function<void()> _paysuccess,
                                       std::function<void()> _payfail, bool isTanTan, bool /*isSale*/) {
  state_ = std::make_shared<PurchaseState>();
  self_ = this;
  state_->SaleID = pack.SaleID;
  state_->SaleRewardlist = pack.SaleRewardlist;
  state_->costType = pack.costType;
  int price = 0;
  std::from_chars(pack.price.data(), pack.price.data() + pack.price.size(), price);
  state_->price = price;
  state_->product = ProductOf(pack);
  state_->_paysuccess = std::move(_paysuccess);
  state_->_payfail = std::move(_payfail);
  state_->isWindow = isWindow;
  bool realMoney = pack.costType != RewardCode::COINS && pack.costType != RewardCode::DIAMONDS && pack.costType != "free";
  SetButtonText(realMoney ? Store::Shared().GetLocalizedPriceString(state_->product, pack.price)
                          : pack.costType == "free" ? std::string("FREE") : pack.price);
  bool owned = pack.costType != "free" && Factory()->GetZorvRoleService()->GetMarketSaleisOwn(pack.SaleID);
  SetActive(GobjClickBth, !owned);
  SetActive(GobjGotBth, owned);
  PopUp(isTanTan);
}

int ZorvMarketSaleItem::GetBannerHight(int Add) {
  if (!GetHightSprite) return 0;
  if (Add != 0) GetHightSprite->SetHeight(GetHightSprite->height() + Add);
  return -GetHightSprite->height();
}

void ZorvMarketSaleItem::PopUp(bool isTanTan) {
  if (TanTanTan) TanTanTan->RestartOrSettle(isTanTan);
}

void ZorvMarketSaleItem::SetPatLayer(bool _isMarket, bool /*_isSale*/) {
  if (GobjPartical) GiftGoods::ChangeLayersRecursively(GobjPartical->transform(), _isMarket ? "weaponclip" : "NGUI");
}

void ZorvMarketSaleItem::ShowWindows(bool NeedSFX) {
  SetActive(GobjWindows, true);
  if (NeedSFX) ZorvAudioService::getAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void ZorvMarketSaleItem::Show_SuitWindow() {
  ShopNeighbours::Shared().ShowMarketWindow(state_->SaleID, "UI/HomeUISpecialSaleWindow", nullptr, nullptr);
}

void ZorvMarketSaleItem::ClickBth2() {
  if (Bth2FuncTion) Bth2FuncTion();
}

void ZorvMarketSaleItem::CloseTempConfirmBuyWindows() {
  if (CloseWindowCallBack) CloseWindowCallBack();
  if (state_->isWindow) engine::Object::Destroy(gameObject());
  else SetActive(GobjWindows, false);
}

void ZorvMarketSaleItem::Granted(const std::shared_ptr<PurchaseState>& state) {
  if (state->costType != "free") Factory()->GetZorvRoleService()->SetMarketSaleisOwn(state->SaleID, true);
  ShopRewards::ShowOnRewardPage(&state->SaleRewardlist, [state] { ShopRewards::RunOnce(state->_paysuccess); });
}

void ZorvMarketSaleItem::BuyItem() {
  std::shared_ptr<PurchaseState> state = state_;
  engine::Ref<ZorvMarketSaleItem> self = self_;
  if (state->SaleRewardlist.empty()) {
    engine::Log::Warning("ZorvMarketSaleItem: pack " + state->SaleID + " has no rewards and is not sold");
    return;
  }
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (state->costType == RewardCode::COINS || state->costType == RewardCode::DIAMONDS) {
    bool coins = state->costType == RewardCode::COINS;
    int held = coins ? user->GetCoinCount() : user->GetDiamondCount();
    if (held < state->price) {
      ShopNeighbours::Shared().ShowCurrencyShortfall(state->costType, state->price - held);
      return;
    }
    if (coins) user->AddCoinCount(-state->price);
    else user->AddDiamondCount(-state->price, false);
    Granted(state);
    return;
  }
  if (state->costType == "free") {
    Granted(state);
    return;
  }
  Store::Shared().Purchase(
      state->product,
      [state, self](const std::string&) {
        Granted(state);
        if (self) {
          SetActive(self->GobjClickBth, false);
          SetActive(self->GobjGotBth, true);
        }
      },
      [state](const std::string&) { ShopRewards::RunOnce(state->_payfail); }, -1);
}
