/*
 * Fills the shop cell or window of one sale pack and carries its purchase through to the rewards.
 * IniteSaleItem copies what a purchase needs from the table row into a new PurchaseState, then
 * draws the widget; BuyItem later reads that state, not the row, to pick the balance, free or
 * store path. The three paths meet in Paid, which marks the pack owned, moves the limited-offer
 * rotation on and shows the rewards. Paid and the payment callbacks share the state and reach the
 * widget only through its Ref, so a purchase can finish after the widget has gone.
 */
#include "shop/ZorvMarketSaleItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "shop/GiftUIJump.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

// The strings are the names by which a template binds its objects to these members, so renaming
// one side alone breaks the binding. LabButton and LabInfo, used below, are not declared in this
// class and come in through ItemBase.
void ZorvMarketSaleItem::DescribeFields(engine::Fields<ZorvMarketSaleItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("GobjClickBth", &ZorvMarketSaleItem::GobjClickBth)
      .Add("GobjClickBth2", &ZorvMarketSaleItem::GobjClickBth2)
      .Add("GobjGotBth", &ZorvMarketSaleItem::GobjGotBth)
      .Add("GobjWindows", &ZorvMarketSaleItem::GobjWindows)
      .Add("GobjHidePanel", &ZorvMarketSaleItem::GobjHidePanel)
      .Add("GobjPartical", &ZorvMarketSaleItem::GobjPartical)
      .Add("GobjTextreEffct", &ZorvMarketSaleItem::GobjTextreEffct)
      .Add("GobjReward1", &ZorvMarketSaleItem::GobjReward1)
      .Add("GobjReward2", &ZorvMarketSaleItem::GobjReward2)
      .Add("GobjYuanjia", &ZorvMarketSaleItem::GobjYuanjia)
      .Add("GobjZhekou", &ZorvMarketSaleItem::GobjZhekou)
      .Add("SprtReward1ICON", &ZorvMarketSaleItem::SprtReward1ICON)
      .Add("SprtReward2ICON", &ZorvMarketSaleItem::SprtReward2ICON)
      .Add("SprBuyTypeICON", &ZorvMarketSaleItem::SprBuyTypeICON)
      .Add("SprWeaponIcon", &ZorvMarketSaleItem::SprWeaponIcon)
      .Add("SprBthBg2", &ZorvMarketSaleItem::SprBthBg2)
      .Add("LabReward1Count", &ZorvMarketSaleItem::LabReward1Count)
      .Add("LabReward2Count", &ZorvMarketSaleItem::LabReward2Count)
      .Add("LabWeaponAtk", &ZorvMarketSaleItem::LabWeaponAtk)
      .Add("LabWeaponMultiplier", &ZorvMarketSaleItem::LabWeaponMultiplier)
      .Add("LabYuanjia", &ZorvMarketSaleItem::LabYuanjia)
      .Add("LabZheKou", &ZorvMarketSaleItem::LabZheKou)
      .Add("DaoJishi", &ZorvMarketSaleItem::DaoJishi)
      .Add("TanTanTan", &ZorvMarketSaleItem::TanTanTan)
      .Add("GetHightSprite", &ZorvMarketSaleItem::GetHightSprite)
      .Add("WinPosInShop", &ZorvMarketSaleItem::WinPosInShop);
}

// Buttons call these handlers by name (their onClickName holds, for instance, "BuyItem"), so a
// handler missing from this table or renamed here cannot be reached from a template's button.
void ZorvMarketSaleItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, ClickBth2));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, CloseTempConfirmBuyWindows));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, Show_SuitWindow));
  table.Add(ZORV_MESSAGE(ZorvMarketSaleItem, GoShop));
}

namespace {
engine::DateTime MarketSaleItemServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }
// An empty result means either no goods row or a row without an icon; ShowReward then falls back
// to the code itself as the sprite name.
std::string MarketSaleItemGoodsIcon(const std::string& code) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}
// Reads the leading digits only: "30" gives 30 and "12.5" gives 12. Empty text, text that starts
// with no number and a number too large for int all leave 0, with no error reported.
int MarketSaleItemWhole(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
bool IsFree(const std::string& costType) { return costType == "free"; }
// Real money is found by exclusion: a cost type that is neither coins, diamonds nor "free" counts
// as a store purchase, so a new balance currency has to be added here too.
bool MarketSaleItemIsRealMoney(const std::string& costType) {
  return costType != RewardCode::COINS && costType != RewardCode::DIAMONDS && !IsFree(costType);
}
// MarketSaleItemOwned: a free pack of currencies is owned once given (its stored mark); any other pack also when
// the player owns everything in it.
bool MarketSaleItemOwned(const ZorvMarketSaleData& pack) {
  RoleService* roles = Factory()->GetZorvRoleService();
  return IsFree(pack.costType) ? roles->GetMarketSaleisOwnByPlayerPrefs(pack.SaleID) : roles->GetMarketSaleisOwn(pack.SaleID);
}
// SetBuyInfo compares this with a store product id, not with the pack's SaleID.
constexpr std::string_view kNewcomerPack = "SALE_XINSHOUMAOZHUA";
const engine::Color kLabelColour = engine::Color::FromColor32({0, 0, 0, 255});
const engine::Color kButtonColour = engine::Color::FromColor32({255, 239, 143, 255});
const engine::Color kButton2Colour = engine::Color::FromColor32({207, 165, 120, 154});

// ReportRewards: the currencies, tools and revives a bought pack gave.
void ReportRewards(const std::vector<ZorvReward>& rewards) {
  // Logs one event per list entry without adding up equal codes. The prefix test takes every code
  // that begins with t or T; "rebirthtool" begins with r, so it still reaches its own branch.
  // Codes that match no branch are not reported.
  for (const ZorvReward& reward : rewards) {
    const std::string count = std::to_string(reward.rewardCount);
    if (reward.rewardType == RewardCode::COINS) {
      Analytics::Log(AnalyticsEvent::Coin_Get_Way_BUYRMBSAL, {count});
    } else if (reward.rewardType == RewardCode::DIAMONDS) {
      Analytics::Log(AnalyticsEvent::Diamond_Get_Way_BUYRMBSAL, {count});
    } else if (!reward.rewardType.empty() && (reward.rewardType[0] == 't' || reward.rewardType[0] == 'T')) {
      Analytics::Log(AnalyticsEvent::Tool_Get_Way_RMBSale, {reward.rewardType, count});
    } else if (reward.rewardType == "rebirthtool") {
      Analytics::Log(AnalyticsEvent::RebirthItem_Get_Way_BuySale, {count});
    }
  }
}
}  // namespace

std::string ZorvMarketSaleItem::ProductOf(const ZorvMarketSaleData& pack) {
  // Any switch value other than "price_low" selects beiyongrealmoneytype. This is only the
  // starting choice, since SetDaojishiFunction can replace it for a limited-time pack.
  return Factory()->testSuitSalePrice == "price_low" ? pack.realmoneytype : pack.beiyongrealmoneytype;
}

void ZorvMarketSaleItem::IniteSaleItem(const ZorvMarketSaleData& pack, bool isWindow, std::function<void()> _paysuccess,
                                       std::function<void()> _payfail, bool isTanTan, bool isSale) {
  // A new state is made on each fill rather than clearing the old one. A purchase still under way
  // holds the earlier state, so refilling the cell with another pack cannot change the SaleID,
  // rewards or callbacks that purchase will finish with.
  state_ = std::make_shared<PurchaseState>();
  self_ = this;
  state_->SaleID = pack.SaleID;
  state_->SaleRewardlist = pack.SaleRewardlist;
  state_->costType = pack.costType;
  // The whole number is used only when BuyItem pays from a balance; real-money packs go by the
  // product id instead.
  state_->price = MarketSaleItemWhole(pack.price);
  state_->product = ProductOf(pack);
  state_->_paysuccess = std::move(_paysuccess);
  state_->_payfail = std::move(_payfail);
  state_->isWindow = isWindow;
  state_->giftPackage = pack.ShowRewardType == ::ShowRewardType::GiftPackagePopup;
  ShowReward(pack.Icon1Name, pack.Icon1count, GobjReward1, SprtReward1ICON, LabReward1Count);
  ShowReward(pack.Icon2Name, pack.Icon2count, GobjReward2, SprtReward2ICON, LabReward2Count);
  if (!IsFree(pack.costType) && SprBuyTypeICON) SprBuyTypeICON->SetSpriteName(MarketSaleItemGoodsIcon(pack.costType));
  if (MarketSaleItemIsRealMoney(pack.costType)) {
    // A realmoneytype of "0" stands for no store product here, so the price label is left as it
    // was.
    if (pack.realmoneytype != "0") SetBuyInfo(state_->product, state_->product, false);
  } else {
    SetButtonText(IsFree(pack.costType) ? std::string("FREE") : pack.price);
  }
  engine::SetActiveIfPresent(GobjHidePanel, isWindow);
  const bool owned = MarketSaleItemOwned(pack);
  const bool neverPaid = !Factory()->GetGameStatisticsService()->GetPlayerIsPayRealMoney();
  // Owned wins over everything. The second button needs all four conditions: a window, a free
  // pack, a player who never paid, and a template that has the button. The same free pack in the
  // list therefore shows the ordinary buy button, and BuyItem answers the tap with the popup.
  if (owned) ShowButton(GobjGotBth);
  else if (isWindow && IsFree(pack.costType) && neverPaid && GobjClickBth2) ShowButton(GobjClickBth2);
  else ShowButton(GobjClickBth);
  SetPatLayer(!isWindow, isSale);
  // Has to come after the product and price are set above, because it overwrites both for a
  // limited-time pack.
  SetDaojishiFunction(pack);
  if (LabInfo) LabInfo->gameObject()->SetActive(isWindow);
  PopUp(isTanTan);
  // Only a pack shown in the list without the pop-up animation reports Sale_Buy_Local when it is
  // bought.
  state_->isNeedUpFlurry = !isWindow && !isTanTan;
  ShowWeapon(pack.BannerWeaponInfo);
}

void ZorvMarketSaleItem::ShowReward(const std::string& code, const std::string& count, const engine::Ref<engine::GameObject>& group,
                                    const engine::Ref<engine::AtlasSprite>& icon, const engine::Ref<engine::Label>& label) {
  // The tables write "-1" for no reward as well as "0".
  const bool shown = code != "0" && code != "-1";
  engine::SetActiveIfPresent(group, shown);
  if (icon) {
    icon->gameObject()->SetActive(shown);
    if (shown) {
      // Codes without a goods icon are taken to be sprite names themselves.
      const std::string goods = MarketSaleItemGoodsIcon(code);
      icon->SetSpriteName(goods.empty() ? code : goods);
    }
  }
  if (label) {
    label->gameObject()->SetActive(shown);
    if (shown) label->SetText(count);
  }
}

void ZorvMarketSaleItem::ShowWeapon(const std::string& info) {
  // Expects a w or W followed by digits: "w12" looks up weapon 12. Text without that prefix, or
  // shorter than two characters, means no weapon and returns silently, while "w12a" gets the
  // warning below. In each case the weapon widgets keep what they showed before.
  if (info.size() < 2 || (info[0] != 'w' && info[0] != 'W')) return;
  int number = 0;
  const auto [end, error] = std::from_chars(info.data() + 1, info.data() + info.size(), number);
  // from_chars accepts "12a" as 12 and only reports where it stopped, so the end pointer must be
  // checked as well as the error code.
  if (error != std::errc() || end != info.data() + info.size()) {
    engine::Log::Warning("ZorvMarketSaleItem: pack " + state_->SaleID + " names no weapon in \"" + info + "\"");
    return;
  }
  WeaponService* weapons = Factory()->GetWeaponService();
  const Weapon* weapon = weapons != nullptr ? weapons->GetWeaponByWeaponId(number) : nullptr;
  if (weapon == nullptr) return;
  if (LabWeaponAtk) LabWeaponAtk->SetText(std::to_string(weapon->startlevel) + " / " + std::to_string(weapon->topLevel));
  if (LabWeaponMultiplier) {
    // Shown as a whole percentage: 1.5 becomes 150. Rounding matters because a float product may
    // land just under the whole number, and a plain cast would turn 114.99999 into 114.
    LabWeaponMultiplier->SetText(std::to_string(static_cast<int>(std::lround(weapon->scoreAdditionAtTopLevel * 100.0f))));
  }
  if (SprWeaponIcon) SprWeaponIcon->SetSpriteName(weapons->GetWeaponQualitySpringName(*weapon));
}

void ZorvMarketSaleItem::ApplyButtonColours() {
  if (LabButton) {
    LabButton->SetColor(kLabelColour);
    LabButton->SetEffect(engine::LabelEffect::Outline, kButtonColour);
  }
  if (engine::AtlasSprite* background = GobjClickBth ? GobjClickBth->GetComponent<engine::AtlasSprite>() : nullptr) {
    background->SetColor(kButtonColour);
  }
  if (SprBthBg2) SprBthBg2->SetColor(kButton2Colour);
}

// Here now is the product actually charged and full the one whose price is shown beside it. The
// newcomer pack shows its full price even when special is false, and it is tested first, so its
// own calculation also wins when special is true.
void ZorvMarketSaleItem::SetBuyInfo(const std::string& now, const std::string& full, bool special) {
  Store& store = *Factory()->GetStore();
  SetButtonText(store.GetLocalizedPriceString(now, "0"));
  ApplyButtonColours();
  bool showFull = special;
  if (now == kNewcomerPack) {
    if (LabYuanjia) LabYuanjia->SetText(store.GetLocalizedYuanjiaPriceString(full, "6", 0.1f));
    showFull = true;
  } else if (special && LabYuanjia) {
    LabYuanjia->SetText(store.GetLocalizedPriceString(full, "0"));
  }
  // Set on every call, also to false, so that a refill after the countdown ended clears the full
  // price and discount left from the special offer.
  engine::SetActiveIfPresent(GobjYuanjia, showFull);
  engine::SetActiveIfPresent(GobjZhekou, showFull);
}

void ZorvMarketSaleItem::SetDaojishiFunction(const ZorvMarketSaleData& pack) {
  // A pack without a time limit, or a template without a countdown, keeps the product and price
  // chosen by IniteSaleItem.
  if (pack.XianshiMiao == 0 || !DaoJishi) return;
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const std::optional<std::vector<std::string>> pushed = statistics->GetPushLimitSpecailPriceSaleIDS();
  const bool isPushed = pushed && std::find(pushed->begin(), pushed->end(), pack.SaleID) != pushed->end();
  // The clock starts the first time a pushed pack is drawn, not when it is pushed. The stored flag
  // keeps later fills from moving the end: a 3600 second pack first drawn at 12:00 ends at 13:00
  // however often it is redrawn, and at exactly 13:00 it counts as passed.
  if (isPushed && !statistics->GetSaleXianshiIsShow(pack.SaleID)) {
    statistics->SetSaleEndTime(pack.SaleID, MarketSaleItemServerNow().AddSeconds(pack.XianshiMiao).ticks());
    statistics->SetSaleXianshiIsShow(pack.SaleID, true);
  } else if (MarketSaleItemServerNow().ticks() >= statistics->GetSaleEndTime(pack.SaleID)) {
    // The window has passed: the normal price, no countdown.
    state_->product = pack.beiyongrealmoneytype;
    if (MarketSaleItemIsRealMoney(pack.costType)) SetBuyInfo(state_->product, state_->product, false);
    // Expiry only takes the pack off the pushed list; the next offer is pushed by AdvanceRotation,
    // which runs from Paid.
    if (isPushed) statistics->RemovePushLimitSpecailPriceSaleIDS(pack.SaleID);
    DaoJishi->gameObject()->SetActive(false);
    return;
  }
  // The end is read back from the statistics, which serves both a window opened just above and one
  // already running. A pack that is no longer pushed also gets here while its stored end lies
  // ahead, and keeps its special price until then.
  DaoJishi->StartRefreshDaoJiShi(engine::DateTime(statistics->GetSaleEndTime(pack.SaleID)));
  DaoJishi->gameObject()->SetActive(true);
  // Replaces the choice of ProductOf, so that BuyItem charges the same special price that the
  // label shows.
  state_->product = pack.realmoneytype;
  if (MarketSaleItemIsRealMoney(pack.costType)) SetBuyInfo(pack.realmoneytype, pack.beiyongrealmoneytype, true);
}

void ZorvMarketSaleItem::ShowButton(const engine::Ref<engine::GameObject>& button) {
  engine::SetActiveIfPresent(GobjClickBth, button == GobjClickBth);
  engine::SetActiveIfPresent(GobjGotBth, button == GobjGotBth);
  engine::SetActiveIfPresent(GobjClickBth2, button == GobjClickBth2);
}

// The growth stays on the sprite: with a height of 200, Add 20 returns -220, and a second call
// with 20 returns -240. Pass 0 to read the height without changing it.
int ZorvMarketSaleItem::GetBannerHight(int Add) {
  if (!GetHightSprite) return 0;
  AddBannerHight(Add);
  return -GetHightSprite->height();
}

void ZorvMarketSaleItem::AddBannerHight(int Add) {
  if (GetHightSprite && Add != 0) GetHightSprite->SetHeight(GetHightSprite->height() + Add);
}

void ZorvMarketSaleItem::PopUp(bool isTanTan) {
  if (TanTanTan) TanTanTan->RestartOrSettle(isTanTan);
}

// _isSale matters only outside the market. The effect's z is 0 in the market list, -4100 for a
// sale window and -2500 for another window, while x and y stay at 0 and 42.
void ZorvMarketSaleItem::SetPatLayer(bool _isMarket, bool _isSale) {
  if (GobjPartical) GiftGoods::ChangeLayersRecursively(GobjPartical->transform(), _isMarket ? "weaponclip" : "NGUI");
  if (GobjTextreEffct) {
    engine::Transform* effect = GobjTextreEffct->transform();
    effect->SetLocalPosition({0, 42, _isMarket ? 0.0f : _isSale ? -4100.0f : -2500.0f});
  }
}

void ZorvMarketSaleItem::ShowWindows(bool NeedSFX) {
  engine::SetActiveIfPresent(GobjWindows, true);
  // NeedSFX does more than choose the sound: it overwrites isWindow, and with it whether
  // CloseTempConfirmBuyWindows destroys the object or only hides the body.
  state_->isWindow = NeedSFX;
  if (NeedSFX) ZorvAudioService::getAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void ZorvMarketSaleItem::Show_SuitWindow() {
  // The id is empty until IniteSaleItem has filled the widget.
  if (state_->SaleID.empty()) {
    engine::Log::Info("saleID为空");
    return;
  }
  ShopNeighbours::Shared().ShowMarketWindow(state_->SaleID, "UI/HomeUISpecialSaleWindow", nullptr, [] {});
}

void ZorvMarketSaleItem::GoShop() {
  for (std::string_view name : {ZorVNotificationConstant::ZORV_HOME_TO_MARKET, ZorVNotificationConstant::HIDE_EQUIPMENT_MANAGER,
                                ZorVNotificationConstant::ZORV_FOOTER_PAGE_HIDE, ZorVNotificationConstant::HIDE_WEAPON_MANAGER}) {
    NotificationCenter::Post(this, name);
  }
  // Closing comes last because it may destroy this object, which is the sender of the notices
  // above.
  CloseTempConfirmBuyWindows();
}

void ZorvMarketSaleItem::ClickBth2() {
  // The callback is taken out before it runs, so it serves one tap, and it may set a new callback
  // or close the item without destroying the function being run. A later tap without a new
  // callback shows the popup below.
  if (auto run = std::exchange(Bth2FuncTion, nullptr)) {
    run();
    return;
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup("Equipement_UnlockTypeTips_UnknowMission");
}

void ZorvMarketSaleItem::CloseTempConfirmBuyWindows() {
  // Runs before the object is destroyed or hidden, so the opener still finds it in place. The
  // callback is kept, so closing a banner twice runs it twice.
  if (CloseWindowCallBack) CloseWindowCallBack();
  if (state_->isWindow) engine::Object::Destroy(gameObject());
  else engine::SetActiveIfPresent(GobjWindows, false);
}

void ZorvMarketSaleItem::AdvanceRotation(const std::string& saleId) {
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  // Having no list differs from having an empty one: without a list the search starts from "-1",
  // with one it starts after the bought pack. Paid removes that pack and marks it owned first, so
  // buying the only pushed LimitA leaves an empty list and LimitB is pushed; any other pushed pack
  // stops the step.
  const std::optional<std::vector<std::string>> pushed = statistics->GetPushLimitSpecailPriceSaleIDS();
  const ZorvMarketSaleData* next = data->GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(pushed ? saleId : std::string("-1"));
  if (next == nullptr || (pushed && !pushed->empty())) return;
  statistics->AddPushLimitSpecailPriceSaleIDS(next->SaleID);
  statistics->SetTodayNeedShowLimitSpecailPriceSaleID(next->SaleID);
  Factory()->GetTimeService()->SetLastDateTime(GMKeys::K_S_TLSID);
}

void ZorvMarketSaleItem::ShowUnlockReward() {
  std::shared_ptr<PurchaseState> state = state_;
  if (state->SaleRewardlist.empty()) return;
  ShowButton(GobjGotBth);
  // The page gets a pointer into the state's list, and the callback's copy of the shared pointer
  // keeps that list alive until the page has closed, even if the widget goes first.
  ShopRewards::ShowOnRewardPage(&state->SaleRewardlist, [state] {
    ShopRewards::RunOnce(state->_paysuccess);
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT);
  });
  ReportRewards(state->SaleRewardlist);
}

// Static, because the widget may be gone by the time a payment is confirmed. Ownership and the
// pushed list are updated before AdvanceRotation, which reads both to find the next offer.
void ZorvMarketSaleItem::Paid(const std::shared_ptr<PurchaseState>& state, bool realMoney) {
  ZorvServiceFactory* factory = Factory();
  factory->GetZorvRoleService()->SetMarketSaleisOwn(state->SaleID, true);
  GameStatisticsService* statistics = factory->GetGameStatisticsService();
  statistics->SetisBuySaleCloth(true);
  statistics->RemovePushLimitSpecailPriceSaleIDS(state->SaleID);
  AdvanceRotation(state->SaleID);
  engine::Ref<ZorvMarketSaleItem> self = state->self;
  if (realMoney) {
    // The payment's delivery queued the rewards already: they are revealed, not granted again.
    if (self) self->ShowButton(self->GobjGotBth);
    Factory()->GetPaymentDeliveries()->RevealQueued([state, gift = state->giftPackage] {
      if (!gift) ShopRewards::RunOnce(state->_paysuccess);
      NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT);
    });
    ReportRewards(state->SaleRewardlist);
  } else if (state->giftPackage) {
    // The gift popup takes Reward entries, so the pack's list is converted. This branch never runs
    // _paysuccess.
    std::vector<Reward> shown;
    for (const ZorvReward& reward : state->SaleRewardlist) shown.push_back({reward.rewardType, reward.rewardCount});
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowGiftPackagePopup(shown, {}, nullptr);
    ReportRewards(state->SaleRewardlist);
  } else if (self) {
    self->ShowUnlockReward();
  } else {
    ShopRewards::ShowOnRewardPage(&state->SaleRewardlist, [state] { ShopRewards::RunOnce(state->_paysuccess); });
    ReportRewards(state->SaleRewardlist);
  }
  Analytics::Log(AnalyticsEvent::RMBBuySalePlaceDetail, {state->product, "0", "0", "0", "1"});
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, state->product, {"0", "true"});
  // Closing destroys a window, so it follows the reward steps that still use self; the last line
  // needs only the state.
  if (state->isWindow && self) self->CloseTempConfirmBuyWindows();
  if (state->isNeedUpFlurry) Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {state->SaleID, "0"});
}

void ZorvMarketSaleItem::BuyItem() {
  std::shared_ptr<PurchaseState> state = state_;
  // Set at the time of purchase, so Paid can later see whether this widget still exists.
  state->self = self_;
  // Refused before any path charges the player, since a pack without rewards would take the price
  // and give nothing.
  if (state->SaleRewardlist.empty()) {
    engine::Log::Warning("ZorvMarketSaleItem: pack " + state->SaleID + " has no rewards and is not sold");
    return;
  }
  if (const std::optional<Currency> currency = CurrencyOfCode(state->costType)) {
    Purse& purse = *Factory()->GetPurse();
    // The price and the pack (granted as its reward page or popup opens) reach the save together.
    const SpendResult paid = purse.Spend(*currency, state->price, [&] { Paid(state, false); });
    // Passes on the missing amount, not the price: a price of 300 with a balance of 120 asks for
    // 180.
    if (paid == SpendResult::Short) ShopNeighbours::Shared().ShowCurrencyShortfall(state->costType, state->price - purse.Balance(*currency));
    return;
  }
  if (IsFree(state->costType)) {
    // Checked again at the tap, because a cell drawn earlier may still show its buy button after
    // the pack was given.
    if (Factory()->GetZorvRoleService()->GetMarketSaleisOwnByPlayerPrefs(state->SaleID)) return;
    if (!Factory()->GetGameStatisticsService()->GetPlayerIsPayRealMoney()) {
      if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup("ZombieGift_Des");
      return;
    }
    Paid(state, false);
    return;
  }
  // Both callbacks capture the state and not this, as the store may answer after the widget is
  // destroyed.
  Factory()->GetStore()->Purchase(
      state->product, [state](const std::string&) { Paid(state, true); },
      [state](const std::string&) { ShopRewards::RunOnce(state->_payfail); }, -1);
}
