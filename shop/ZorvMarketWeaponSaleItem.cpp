/*
 * Fills a weapon sale banner from an offer row and carries its purchase from the buy button to the
 * closing of the reward page. IniteWeaponItem has to come first: it builds the purchase record,
 * sets the texts and picks window or market-cell looks. BuyItem passes that record, not the
 * banner, to the billing callbacks; SuccessCallBack opens the reward page, and
 * SuccessBuyItemCallBack runs when that page closes. The static callbacks reach the display object
 * through the record's banner reference and test it first, since a window is destroyed while the
 * reward page is still open.
 */
#include "shop/ZorvMarketWeaponSaleItem.h"

#include <cmath>
#include <cstdio>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "shop/GiftUIJump.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"

// The keys are plain strings, spelled like the members but independent of them, so renaming a
// member does not change the name a template has to use. CloseWindowsCallBack and
// SpecialRewardName are absent because code sets them at run time.
void ZorvMarketWeaponSaleItem::DescribeFields(engine::Fields<ZorvMarketWeaponSaleItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("LabYuanjia", &ZorvMarketWeaponSaleItem::LabYuanjia)
      .Add("LabWeaponDecs", &ZorvMarketWeaponSaleItem::LabWeaponDecs)
      .Add("LabWeaponATK", &ZorvMarketWeaponSaleItem::LabWeaponATK)
      .Add("LabWeaponMutiplie", &ZorvMarketWeaponSaleItem::LabWeaponMutiplie)
      .Add("GobjClickBth", &ZorvMarketWeaponSaleItem::GobjClickBth)
      .Add("GobjGotBth", &ZorvMarketWeaponSaleItem::GobjGotBth)
      .Add("GobjWindows", &ZorvMarketWeaponSaleItem::GobjWindows)
      .Add("GobjHidePanel", &ZorvMarketWeaponSaleItem::GobjHidePanel)
      .Add("GobjCloseBt", &ZorvMarketWeaponSaleItem::GobjCloseBt)
      .Add("GobjWeaponModel", &ZorvMarketWeaponSaleItem::GobjWeaponModel)
      .Add("GohjSpecialReward", &ZorvMarketWeaponSaleItem::GohjSpecialReward)
      .Add("SprSpecialReward", &ZorvMarketWeaponSaleItem::SprSpecialReward)
      .Add("AtlasLB", &ZorvMarketWeaponSaleItem::AtlasLB)
      .Add("Vobutton", &ZorvMarketWeaponSaleItem::Vobutton)
      .Add("EffectTips", &ZorvMarketWeaponSaleItem::EffectTips)
      .Add("TanTanTan", &ZorvMarketWeaponSaleItem::TanTanTan)
      .Add("WeaponNUMBER", &ZorvMarketWeaponSaleItem::WeaponNUMBER);
}

void ZorvMarketWeaponSaleItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSaleItem, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSaleItem, CilckSpecialRewardBtn));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSaleItem, ClickVoButton));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSaleItem, CloseTempConfirmBuyWindows));
}

std::string ZorvMarketWeaponSaleItem::WeaponRewardCode(int locUniqueId) {
  // A 32-bit int prints as at most 11 characters, so with the letter and the terminator 13 bytes
  // are needed. The width of 3 is a minimum: 1234 gives "w1234" and is not cut.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "w%03d", locUniqueId);
  return buffer;
}

std::string ZorvMarketWeaponSaleItem::BonusText(float scoreAdditionAtTopLevel) {
  // The default rounding mode rounds halves to the even neighbour: 12.5 -> 12, 37.5 -> 38.
  return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(scoreAdditionAtTopLevel) * 100.0)));
}

std::string ZorvMarketWeaponSaleItem::ProductOf(const WeaponSaleData& sale) {
  // Only the exact text "fire_30" selects realmoneytype; whatever else the switch holds, an empty
  // string included, selects BeiYonRealmoneytype.
  return ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice == "fire_30" ? sale.realmoneytype
                                                                                           : sale.BeiYonRealmoneytype;
}

namespace {

std::string MarketWeaponSaleItemLanguage(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

}  // namespace

void ZorvMarketWeaponSaleItem::IniteWeaponItem(const WeaponSaleData& _weapon, bool isWindow,
                                               std::function<void()> _paysuccess, std::function<void()> _payfail,
                                               bool isTanTan) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  Weapon* weapon = weapons->GetWeaponByWeaponId(_weapon.WeaponID);
  // Leaving here keeps the banner as it was, with the record, texts and buttons of the previous
  // fill, because nothing has been assigned yet.
  if (!weapon) {
    engine::Log::Error("ZorvMarketWeaponSaleItem: the weapon service has neither weapon " +
                       std::to_string(_weapon.WeaponID) + " nor weapon 0; offer " + _weapon.SaleID + " is not shown");
    return;
  }
  // Start level 5 and top level 20 would read "5 / 20".
  std::string atk = std::to_string(weapon->startlevel) + " / " + std::to_string(weapon->topLevel);
  std::string bonus = BonusText(weapon->scoreAdditionAtTopLevel);

  // A new record per fill: callbacks still held by an earlier purchase keep the old one.
  state_ = std::make_shared<PurchaseState>();
  state_->banner = this;
  state_->SaleID = _weapon.SaleID;
  SpecialRewardName = MarketWeaponSaleItemLanguage(_weapon.FreeRewardName);
  // The weapon comes first and the free reward second. An offer for weapon 3 with free reward
  // "b001" yields "w003" and "b001", while "NONE" leaves the weapon alone and also hides the
  // special reward below.
  state_->TempRewardList.push_back(ZorvReward{WeaponRewardCode(weapon->locUniqueId), 1});
  bool hasFreeReward = _weapon.FreeReward != "NONE";
  if (hasFreeReward) state_->TempRewardList.push_back(ZorvReward{_weapon.FreeReward, 1});

  Store& billing = *Factory()->GetStore();
  // The product is fixed at fill time, so the price shown and the product bought stay the same
  // pair even if the price switch changes later. A new switch value takes effect with the next
  // fill.
  state_->ItemPurchaseID = ProductOf(_weapon);
  state_->_PaySuccess = std::move(_paysuccess);
  state_->_PayFail = std::move(_payfail);
  std::string price = billing.GetLocalizedPriceString(state_->ItemPurchaseID, "0");
  SetWeaponBuyPrice(price);
  // The undiscounted price is the sale price divided by the factor: "RMB 68.00" with 0.5 becomes
  // "RMB 136.00".
  SetYuanjia(billing.GetLocalizedYuanjiaPriceString(billing.GetPurchaseStringByRealmoneytype(state_->ItemPurchaseID),
                                                    price, kYuanjiaFactor));

  SetWeaponATK(atk);
  SetWeaponMutiplie(bonus);
  SetWeaponJiNengDecs(MarketWeaponSaleItemLanguage(weapon->JiNengDes));
  SetSaleName(MarketWeaponSaleItemLanguage(weapon->weaponName));

  state_->iSWindwosMode = isWindow;
  if (TanTanTan) TanTanTan->SetEnabled(isTanTan);
  engine::SetActiveIfPresent(GobjHidePanel, isWindow);
  engine::SetActiveIfPresent(GobjCloseBt, isWindow);
  if (SprInfo) SprInfo->SetSpriteName(weapons->GetWeaponQualitySpringName(*weapon));
  ShowOwned(weapon->isOwned);
  // The helpers from here take "is market", the opposite of isWindow, hence the negation.
  SetWeaponModeLayer(!isWindow);
  SetNeetVObutton(!isWindow);
  ShowGobjSpecialReward(hasFreeReward);
  if (isWindow && TanTanTan) TanTanTan->transform()->SetLocalPosition({0, 0, 0});
  // True only for a market cell without pop-up; it lets SuccessCallBack log the extra local sale
  // event.
  state_->isNeedUpFlurry = !isWindow && !isTanTan;
}

// NeedSFX also replaces the window flag set by the fill. After ShowWindows(false) a close hides
// the banner instead of destroying it, and a purchase marks it as owned instead of closing it.
// Call it after IniteWeaponItem, which installs a new record with its own flag.
void ZorvMarketWeaponSaleItem::ShowWindows(bool NeedSFX) {
  state_->iSWindwosMode = NeedSFX;
  engine::SetActiveIfPresent(GobjWindows, true);
  if (NeedSFX) ZorvAudioService::getAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void ZorvMarketWeaponSaleItem::CloseTempConfirmBuyWindows() {
  // The opener is told first, while the banner still exists. The callback is kept afterwards, so
  // every further close runs it again.
  if (CloseWindowsCallBack) CloseWindowsCallBack();
  if (state_->iSWindwosMode) engine::Object::Destroy(gameObject());
  else engine::SetActiveIfPresent(GobjWindows, false);
}

void ZorvMarketWeaponSaleItem::SetWeaponModeLayer(bool _isMarket) {
  if (!GobjWeaponModel) return;
  // A build whose layer table lacks the name keeps the model where its template put it.
  GiftGoods::ChangeLayersRecursively(GobjWeaponModel->transform(), _isMarket ? "weaponclip" : "NGUI");
}

void ZorvMarketWeaponSaleItem::SetNeetVObutton(bool _isMarket) {
  // The tips move 30 units to the left, from x 270 to 240, when the voice button is shown.
  if (EffectTips) EffectTips->transform()->SetLocalPosition(_isMarket ? engine::Vector3{240, -85, 0} : engine::Vector3{270, -85, 0});
  engine::SetActiveIfPresent(Vobutton, _isMarket);
}

void ZorvMarketWeaponSaleItem::BuyItem() {
  // The lambdas capture the shared record by value and not this, so the answer may arrive after
  // the banner was destroyed or filled with another offer.
  std::shared_ptr<PurchaseState> state = state_;
  Factory()->GetStore()->Purchase(
      state->ItemPurchaseID, [state](const std::string& itemid) { SuccessCallBack(state, itemid); },
      [state](const std::string& itemid) { FailCallBack(state, itemid); }, -1);
}

void ZorvMarketWeaponSaleItem::SuccessCallBack(const std::shared_ptr<PurchaseState>& state, const std::string&) {
  // The page is given a pointer to the list inside the record; the closure passed along holds the
  // record and so keeps that list alive until the page has let go of it.
  ShopRewards::ShowOnRewardPage(&state->TempRewardList, [state] { SuccessBuyItemCallBack(state); });
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetisBuySaleWeapon(true);
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, state->ItemPurchaseID, {"0", "success"});
  // The banner may be destroyed by this call, so the code after it reads the record only.
  if (state->iSWindwosMode && state->banner) state->banner->CloseTempConfirmBuyWindows();
  if (state->isNeedUpFlurry) Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {state->SaleID, "0"});
}

void ZorvMarketWeaponSaleItem::SuccessBuyItemCallBack(const std::shared_ptr<PurchaseState>& state) {
  // RunOnce lets a second purchase of the same fill pass without calling the opener again.
  ShopRewards::RunOnce(state->_PaySuccess);
  // A window was already closed by SuccessCallBack, so just a banner that stays swaps its buy
  // button for the owned mark.
  if (!state->iSWindwosMode && state->banner) state->banner->ShowOwned(true);
}

// Leaves the banner and its buttons untouched, so the player can try again. A second failure of
// the same fill does not reach the opener.
void ZorvMarketWeaponSaleItem::FailCallBack(const std::shared_ptr<PurchaseState>& state, const std::string&) {
  ShopRewards::RunOnce(state->_PayFail);
}

void ZorvMarketWeaponSaleItem::CilckSpecialRewardBtn() {
  // SpecialRewardName holds the text already translated by IniteWeaponItem and is empty before the
  // first fill. Without a bound sprite an empty sprite name is passed.
  ShopNeighbours::Shared().ShowSaleSpecialeRwInfoWindow(SprSpecialReward ? SprSpecialReward->spriteName() : std::string(),
                                                        SpecialRewardName, "", AtlasLB);
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void ZorvMarketWeaponSaleItem::ClickVoButton() {
  // The weapon comes from the number stored in the template, not from the offer row, so the two
  // have to name the same weapon for the voice to fit the banner.
  Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(WeaponNUMBER);
  StopWeaponBgm();
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // Read after the stops above. With no music playing the name is an empty string, as is the clip
  // name when the weapon is not found.
  std::string playing = audio->GetCurPlayingBgmName().value_or("");
  audio->PlayAudioDelayResuceBGM(weapon ? weapon->UIAudio : std::string(), 1.0f, playing, 0.4f);
}

void ZorvMarketWeaponSaleItem::StopWeaponBgm() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // Only the names listed are stopped; a weapon clip with another name has to be added here if it
  // should stop as well.
  for (std::string_view name : {"BGM_YR", "SFX_YIYOO", "SFXpika", "SFX_DarkWeapon", "Huozhuazhua", "BGM_NURSE",
                                "SFX_BaoshiEffect", "SFX_NO21"}) {
    audio->StopAudio(name);
  }
}

void ZorvMarketWeaponSaleItem::ShowOwned(bool owned) {
  // The two objects get opposite states, so the buy button and the owned mark are not shown
  // together.
  engine::SetActiveIfPresent(GobjClickBth, !owned);
  engine::SetActiveIfPresent(GobjGotBth, owned);
}

void ZorvMarketWeaponSaleItem::SetWeaponATK(std::string text) { SetUILabText(LabWeaponATK.Get(), std::move(text)); }
// Adds just the sign: the "38" from BonusText is shown as "+38".
void ZorvMarketWeaponSaleItem::SetWeaponMutiplie(std::string text) { SetUILabText(LabWeaponMutiplie.Get(), "+" + text); }
void ZorvMarketWeaponSaleItem::SetWeaponJiNengDecs(std::string text) { SetUILabText(LabWeaponDecs.Get(), std::move(text)); }
void ZorvMarketWeaponSaleItem::SetYuanjia(std::string text) { SetUILabText(LabYuanjia.Get(), std::move(text)); }

// Sets the same quality frame as IniteWeaponItem for a weapon the caller supplies, without
// touching the purchase record.
void ZorvMarketWeaponSaleItem::SetWeaponIconColor(const Weapon& weapon) {
  if (SprInfo) SprInfo->SetSpriteName(ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponQualitySpringName(weapon));
}

void ZorvMarketWeaponSaleItem::ShowGobjSpecialReward(bool NeedShow) { engine::SetActiveIfPresent(GohjSpecialReward, NeedShow); }
