// Transforming the shown weapon: 50 cards lift it to the best owned level and mark it
// transformed. Short of cards, the confirm-buy window offers the card batch; cards come through
// the reward page, whose close tries the transformation again.
#include <string>

#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITimeService.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvReward.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvTempConfirmBuyWindows.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/UiParticleActiveManager.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "outfits/equipment/threeDtouch.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

// The free-batch check and the claim both take their key from here, so what one stores the other
// reads.
std::string_view CardTimeKey() { return ZorvUserInfoService::GET_HUANHUA_CARD_TIME_KEY; }

// FreeBatchToday: no card batch claimed on this server day yet.
bool FreeBatchToday() {
  ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
  return time != nullptr && time->IsAfterLastTime(CardTimeKey());
}

// Cards added to a batch for the month card. The same number goes into the count the window shows
// for the free batch and into the reward itself.
int MonthCardBonus() { return WeaponPageNeighbours::Shared().YueKaAddHuanHuaCount(); }

// Goods tables hold numbers as text. std::stoi stops at the first character that is not a digit,
// so "30x" gives 30; text that does not start with a number, or one too large for int, throws and
// ends as 0 with an error in the log.
int WholeNumber(const std::string& text, std::string_view what) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    engine::Log::Error("weapon page: the card goods' " + std::string(what) + " \"" + text + "\" is not a number; 0 is used");
    return 0;
  }
}

ZorvTempConfirmBuyWindows* BuyWindow() { return ShopNeighbours::Shared().HuanHuaBuyWindows(); }

}  // namespace

// Entry for the button and for the close of the reward page, so one press can go through buying
// cards and still end in the transformation. The weapon is looked up afresh at each entry, since
// the selection or its state may differ by then.
void WeaponUiController::ClickHuanHuaButton() {
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  // Nothing is charged for a weapon that cannot be transformed: not owned, or transformed already.
  if (weapon == nullptr || !weapon->isOwned || weapon->isHuanHua) {
    engine::Log::Warning("weapon page: weapon " + std::to_string(currentWeaponId) + " cannot be transformed");
    return;
  }
  // Exactly enough is enough: with a cost of 50, a balance of 50 leaves 0 and goes ahead, while 49
  // leaves -1 and falls through to the window.
  if (Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount() - kHuanHuaCost >= 0) return HuanHuaDo();
  // The window is filled before it is shown, because its price, buttons and callbacks come from
  // this call.
  SetBuyHuanHuaInfo();
  if (ZorvTempConfirmBuyWindows* window = BuyWindow()) window->ShowTempBuyWindows();
}

// Picks where the effect stands by screen class. Dimmed moves it 130 to the right and 54 to 66 up:
// the default goes from (0, 70) to (130, 124). The depth is -2600 throughout.
engine::Vector3 WeaponUiController::HuanHuaEffectPosition(ResolutionType type, bool dimmed) {
  switch (type) {
    case ResolutionType::Samsun:
    case ResolutionType::iPX: return dimmed ? engine::Vector3{130.0f, 21.0f, -2600.0f} : engine::Vector3{0.0f, -45.0f, -2600.0f};
    case ResolutionType::SonyXperia1:
      return dimmed ? engine::Vector3{130.0f, -120.0f, -2600.0f} : engine::Vector3{0.0f, -180.0f, -2600.0f};
    case ResolutionType::SBSamsun: return dimmed ? engine::Vector3{130.0f, -46.0f, -2600.0f} : engine::Vector3{0.0f, -100.0f, -2600.0f};
    default: return dimmed ? engine::Vector3{130.0f, 124.0f, -2600.0f} : engine::Vector3{0.0f, 70.0f, -2600.0f};
  }
}

// Carries out the transformation without checking ownership or balance again; ClickHuanHuaButton
// has done so before calling. A new caller must make the same checks, or the cards are taken
// regardless.
void WeaponUiController::HuanHuaDo() {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  WeaponService* weapons = Weapons();
  Factory()->GetZorvUserInfoService()->AddHuanHuaCardCount(-kHuanHuaCost);
  around.LogEvent(AnalyticsEvent::HuanHua_Use_Way_BrokenWeapon, {std::to_string(kHuanHuaCost)});
  around.LogEvent(AnalyticsEvent::Weapon_HuanHua_Success, {std::to_string(currentWeaponId)});
  // The level is raised to the best among owned weapons before the mark is set, and both come
  // before the effect and the refreshes below, which then show the new state.
  weapons->SetWeaponLevel(currentWeaponId, weapons->getOwnWeaponmaxlevel());
  weapons->SetWeaponToHuanHua(currentWeaponId);
  Audio()->PlaytAudioInterrupted("Huan_hua", 1.0f);
  // Dimmed means the preview's hidepanel is up. It shifts the effect and leaves out the weapon
  // point refresh further down.
  const bool dimmed = weapon3dtouch && weapon3dtouch->hidepanel && weapon3dtouch->hidepanel->activeSelf();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  engine::Transform* page = pageTransform();
  // The effect hangs under the page's first child. Without a page or a child it is skipped, but
  // the transformation already made stands.
  if (weapon != nullptr && page != nullptr && page->childCount() > 0) {
    UiParticleActiveManager::SharedUiParticleActiveManager()->CreateHuanaHua(page->GetChild(0), *weapon,
                                                                             HuanHuaEffectPosition(around.GetResolutionType(), dimmed));
  }
  if (!dimmed) Data()->RefreshWeaponPoint(true);
  RefreshWeaponInformation();
  RefreshAsset();
  StartRoutine("AfterHuanHua", AfterHuanHua(HuanHuaUpMultipler));
}

const GoodsInfo* WeaponUiController::GetGoodsInfo(const std::string& goodsId) { return Data()->GetGoodsInfo(goodsId); }

// Loads the card goods into NeedBuyData and sets up the window from them. The goods stay in the
// member because the purchase callbacks read price and count from it later, long after this call
// has returned.
void WeaponUiController::SetBuyHuanHuaInfo() {
  const ZorvMarketFunctionData* goods = Data()->GetMarketFuctionDataFromRealMoneyType(kHuanHuaGoods);
  if (goods == nullptr) {
    engine::Log::Error("weapon page: no card goods " + std::string(kHuanHuaGoods) + "; the window shows nothing to buy");
    // Clearing the record keeps goods from an earlier opening from being sold again.
    NeedBuyData = {};
  } else {
    NeedBuyData = *goods;
  }
  const bool free = FreeBatchToday();
  const std::string price =
      Factory()->GetStore()->GetLocalizedPriceString(NeedBuyData.realmoneytype, NeedBuyData.price);
  int count = WholeNumber(NeedBuyData.count, "count");
  if (free) {
    WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", "broken"});
    // The free batch is shown with its bonus: a count of 30 and a bonus of 5 show 35.
    count += MonthCardBonus();
  }
  ZorvTempConfirmBuyWindows* window = BuyWindow();
  if (window == nullptr) return;
  window->SetLabItemAddCount(count);
  if (const GoodsInfo* info = GetGoodsInfo(NeedBuyData.costType)) window->SetSprNeedBuyType(info->icon);
  window->SetLabNeedBuyPrice(price);
  // The two buttons are opposites: the paid one shows when today's batch is claimed, the free one
  // while it is still open.
  window->SetBuyBthZhuangTai(!free);
  window->SetWatchBuyBthZhuangTai(free);
  // The window keeps these callbacks beyond this call, so they hold a Ref and test it before use,
  // in case the page has gone by then.
  engine::Ref<WeaponUiController> self = this;
  window->SetNoPayFucCallBack(
      NeedBuyData.realmoneytype,
      [self] {
        if (self) self->BuyHuanHuaByGem();
      },
      [self](const std::string& item) {
        if (self) self->SuccessBuyHuanHuaCallBack(item);
      },
      [self](const std::string& item) {
        if (self) self->FailBuyHuanHuaCallBackCallBack(item);
      },
      !free);
}

void WeaponUiController::BuyHuanHuaByGem() {
  // The day is asked again at the press, not taken from when the window was filled, so a window
  // left open across the day change still gives the right kind of batch.
  if (FreeBatchToday()) return WatchADSuccessBuyHuanHua();
  const int price = WholeNumber(NeedBuyData.price, "price");
  // The gems and the cards they buy (granted as the reward page opens) reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, price, [&] {
    SuccessBuyHuanHuaCallBack(NeedBuyData.realmoneytype);
    WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Diamond_Use_Way_BuyHuanHua, {std::to_string(price)});
  });
  // Being short of gems leads to the diamond popup; the cards are granted inside the spend, so
  // nothing has to be taken back here.
  if (paid == SpendResult::Short) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
  }
}

void WeaponUiController::WatchADSuccessBuyHuanHua() {
  // Today's claim and the cards it gives reach the save together: a stop between them would
  // spend the day's batch with no cards.
  Quillon::PlayerPrefs::OneWrite together;
  // The claim is marked before the cards are granted, so that SuccessBuyHuanHuaCallBack finds the
  // day used up and switches the window to its paid button.
  if (ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()) time->SetLastDateTime(CardTimeKey());
  // The free batch stands where a watched advert's batch stood, so it is counted as one.
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  around.LogEvent(AnalyticsEvent::WatchAD_GetHuanHUAFromWeaponUI, {"1"});
  SuccessBuyHuanHuaCallBack(NeedBuyData.realmoneytype);
  around.LogAttributionEvent(kHuanHuaAdToken);
}

// Common end of the free batch, the gem purchase and the window's own payment. The item name is
// ignored; what is granted comes from NeedBuyData.
void WeaponUiController::SuccessBuyHuanHuaCallBack(const std::string& /*_itme*/) {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  ZorvTempConfirmBuyWindows* window = BuyWindow();
  // Read before the window is set again for the next purchase.
  const bool realMoney = window != nullptr && window->IsRmbBuy;
  if (window != nullptr) {
    window->JustCloseTempConfirmBuyWindows();
    const bool free = FreeBatchToday();
    window->SetBuyBthZhuangTai(!free);
    window->SetWatchBuyBthZhuangTai(free);
  }
  ZorvReward reward{"CardHuanHua", WholeNumber(NeedBuyData.count, "count")};
  if (realMoney) {
    around.LogEvent(AnalyticsEvent::HuanHua_Get_Way_Weapon_Buy, {std::to_string(reward.rewardCount), "weapon_rmb_buy"});
  } else {
    around.LogEvent(AnalyticsEvent::HuanHua_Get_Way_Weapon_Buy, {std::to_string(reward.rewardCount), "weapon_free"});
    // The bonus is added after the event is logged, so the event carries the plain count: with 30
    // and a bonus of 5 it reports 30 and the reward page gets 35.
    reward.rewardCount += MonthCardBonus();
  }
  engine::Ref<WeaponUiController> self = this;
  // Closing the reward page runs the button's check again. With 20 cards held and 30 granted the
  // weapon is transformed; if the balance is still short, the purchase window opens once more.
  around.ShowRewardPage(reward, [self] {
    if (self) self->ClickHuanHuaButton();
  });
}

// Cards and the day's claim are touched on success alone, so a failed payment needs just the
// notice.
void WeaponUiController::FailBuyHuanHuaCallBackCallBack(const std::string& /*_itme*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}
