/*
 * Builds one widget per exchange row, shows each as owned, locked or exchangeable, and carries out
 * an exchange when the player asks for one. The tab's Init creates the missing widgets and gives
 * each a copy of its row, the shared Market_Data and two callbacks. A click travels from the
 * widget through the click callback to the tab, which checks conditions and balances, takes the
 * currencies and opens the reward page. The success callback then returns through the widget to
 * the tab, which refreshes the manager's counters and the rows. Widgets decide nothing about
 * payment: they only read Market_Data to pick colours and visibility, so they must be refreshed
 * after a balance or ownership changes.
 */
#include "shop/season/Market_Panel_Redeem.h"

#include <array>

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNames.h"
#include "shop/season/Market_Panel_Manager.h"
#include "ui/popups/ZorvCommonPopup.h"

using Tavori::Market::MarketDuiHuanCostItemInfo;
using Tavori::Market::MarketRedeemData;

// Holding exactly the cost counts as enough: 5 held against a cost of 5 gives _enoughColor, 4 held
// gives _notEnoughColor. A null sprite is ignored.
void Tavori::Market::ItemExtension::SetColor_ByCost(engine::AtlasSprite* uISprite, int _coinCount, int _coinCost,
                                                    engine::Color32 _enoughColor, engine::Color32 _notEnoughColor) {
  if (uISprite != nullptr) uISprite->SetColor(engine::Color::FromColor32(_coinCount < _coinCost ? _notEnoughColor : _enoughColor));
}

namespace {
std::string MarketPanelRedeemLang(const std::string& key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }
// The text is dropped without notice when no popup hub exists, so nothing may depend on the player
// having seen it.
void MarketPanelRedeemToast(const std::string& text) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}
void Colour(engine::AtlasSprite* sprite, engine::Color32 color) {
  if (sprite != nullptr) sprite->SetColor(engine::Color::FromColor32(color));
}
// Takes a Color as it is, for the lock colours; Colour above converts from Color32 first. Both
// ignore a null sprite, because a named child may be absent.
void ColourOf(engine::AtlasSprite* sprite, engine::Color color) {
  if (sprite != nullptr) sprite->SetColor(color);
}
// Slots: the four cost slots in their order gold, pink, green, white.
std::array<const MarketDuiHuanCostItemInfo*, 4> Slots(const MarketRedeemData& row) {
  return {&row.GoldIceCostInfo, &row.PinkIceCostInfo, &row.GreenIceCostInfo, &row.WhiteIceCostInfo};
}
// Gives null both when no descendant has the name and when the one found lacks a T, so callers
// need only one test.
template <class T>
T* ComponentNamed(engine::Transform* at, std::string_view name) {
  engine::Transform* found = ShopNames::Descendant(at, name);
  return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* ObjectNamed(engine::Transform* at, std::string_view name) {
  engine::Transform* found = ShopNames::Descendant(at, name);
  return found != nullptr ? found->gameObject() : nullptr;
}
}  // namespace

// ---- the row -------------------------------------------------------------------------------

void Market_Panel_Redeem_Item::DescribeFields(engine::Fields<Market_Panel_Redeem_Item>&) {}

void Market_Panel_Redeem_Item::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Market_Panel_Redeem_Item, ClickGetButton));
  table.Add(ZORV_MESSAGE(Market_Panel_Redeem_Item, ClickLockButton));
}

// Binds the widgets by child name, so the strings must match the row template exactly, odd
// spellings such as "LCOK" included. A name that is not found leaves its field null, which is why
// later code tests these fields before use. It runs from Awake and again from Init, so the fields
// are bound before Init uses them whichever comes first.
void Market_Panel_Redeem_Item::FindProperty() {
  engine::Transform* at = transform();
  GobjUnlock = ObjectNamed(at, "Unlock");
  GobjLock = ObjectNamed(at, "LCOK");
  GobjGot = ObjectNamed(at, "GOT");
  GobjCanExchangeTips = ObjectNamed(at, "NEW");
  GobjLockIcon = ObjectNamed(at, "lcokicon");
  UnlockConditionParent = ObjectNamed(at, "tiaojian");
  // The numbering runs against the slot order: gold is "COUNT (3)", pink (2), green (1), and white
  // has the bare name. Swapping two of these would show one currency's cost in another's box.
  LabGoldIceCost = ComponentNamed<engine::Label>(at, "COUNT (3)");
  LabPinkIceCost = ComponentNamed<engine::Label>(at, "COUNT (2)");
  LabGreenIceCost = ComponentNamed<engine::Label>(at, "COUNT (1)");
  LabWhiteIceCost = ComponentNamed<engine::Label>(at, "COUNT");
  GoldIceBg = ComponentNamed<engine::AtlasSprite>(at, "box_Gold");
  PinkIceBg = ComponentNamed<engine::AtlasSprite>(at, "box_Pink");
  GreenIceBg = ComponentNamed<engine::AtlasSprite>(at, "box_Green");
  WhiteIceBg = ComponentNamed<engine::AtlasSprite>(at, "box_White");
  ItemTypeIcon = ComponentNamed<engine::AtlasSprite>(at, "icon_NO.X");
  ItemTypeIcon2 = ComponentNamed<engine::AtlasSprite>(at, "icon_NO.X_shadow");
  GetBtnBg1 = ComponentNamed<engine::AtlasSprite>(at, "BG_black (4)");
  GetBtnBg2 = ComponentNamed<engine::AtlasSprite>(at, "BG_black (5)");
  GetBtnLabel = ComponentNamed<engine::Label>(at, "SALEOFF (1)");
}

// Picks the icon from the code's first letter, in either case, and for 'e' codes also from the
// last character: a code "e12" ends in '2' and gives "a1-kuzi", while "w12" gives "a1-wuqi"
// whatever its ending. An empty or unrecognised code gives an empty name.
std::string Market_Panel_Redeem_Item::GetItemTypeSpriteName(const std::string& code) {
  if (code.empty()) return {};
  const char first = code.front();
  if (first == 'w' || first == 'W') return "a1-wuqi";
  if (first == 'h' || first == 'H') return "a1-maozi";
  if (first == 'e' || first == 'E') {
    switch (code.back()) {
      case '0': return "a1-yifu";
      case '1': return "a1-shou";
      case '2': return "a1-kuzi";
      case '3': return "a1-xiezi";
      default: return {};
    }
  }
  return {};
}

// Adds up every slot that names the currency. If gold and green both name the same one at 30 and
// 20, the result is 50 for either slot. A negative cost counts as 0, so it cannot lower the sum,
// and a currency the row does not use gives 0.
int Market_Panel_Redeem_Item::CostOf(const MarketRedeemData& row, const std::string& currency) {
  int total = 0;
  const auto slots = Slots(row);
  for (int i = 0; i < 4; ++i) {
    if (slots[i]->ItemName == currency) total += std::max(slots[i]->DuiHuanCost, 0);
  }
  return total;
}

// FindProperty must come first, since the icons are set here, and RefreshGetButton last, since it
// reads the row, the market and the widgets. The row data is copied into CurData, while the market
// is kept as a plain pointer that must outlive this widget's use of it.
void Market_Panel_Redeem_Item::Init(const MarketRedeemData& data, Market_Data* market, std::function<void()> succ,
                                    ClickFun click) {
  FindProperty();
  CurData = data;
  marketData = market;
  DuiHuanSuccFun = std::move(succ);
  ClickDuiHuanBtnFun = std::move(click);
  const std::string icon = GetItemTypeSpriteName(CurData.DuiHuanReward.rewardType);
  if (ItemTypeIcon) ItemTypeIcon->SetSpriteName(icon);
  if (ItemTypeIcon2) ItemTypeIcon2->SetSpriteName(icon);
  RefreshGetButton();
}

// Tests balances only; whether the conditions are met is decided separately by the callers.
// Without a market the answer is false.
bool Market_Panel_Redeem_Item::CanDuiHuan() const {
  if (marketData == nullptr) return false;
  const auto slots = Slots(CurData);
  for (int i = 0; i < 4; ++i) {
    // Each slot is held to all the row takes of its currency, so two slots of one currency
    // cannot both pass on one count.
    if (marketData->GetMarketIceCount(slots[i]->ItemName) < CostOf(CurData, slots[i]->ItemName)) return false;
  }
  return true;
}

// Chooses one of three states in a fixed order. Ownership is tested first, so an owned reward
// shows as got even if its conditions are not met. Next come the conditions, and only a row that
// is neither owned nor locked has its button and cost boxes coloured. Before Init there is no
// market and the call does nothing, which also lets the helpers below use marketData without
// testing it.
void Market_Panel_Redeem_Item::RefreshGetButton() {
  if (marketData == nullptr) return;
  if (marketData->GetItemIsOwn(CurData.DuiHuanReward.rewardType)) {
    engine::SetActiveIfPresent(GobjGot, true);
    engine::SetActiveIfPresent(GobjUnlock, false);
    engine::SetActiveIfPresent(GobjLock, false);
    return;
  }
  const bool met = marketData->CheckConditionIsComplete(CurData.DuiHuanCondition);
  engine::SetActiveIfPresent(GobjUnlock, met);
  engine::SetActiveIfPresent(GobjLock, !met);
  engine::SetActiveIfPresent(GobjGot, false);
  if (!met) {
    SetUnclockCondition();
    return;
  }
  SetGetBtnColor();
  Set_Coin_Box();
}

// Colours both backgrounds, the text and its outline from a single CanDuiHuan result, so they
// cannot disagree, and shows the exchange tip on that same result. Call it only with marketData
// set, as RefreshGetButton does.
void Market_Panel_Redeem_Item::SetGetBtnColor() {
  const bool can = CanDuiHuan();
  Colour(GetBtnBg1.Get(), can ? marketData->Get按钮_背景_数量够 : marketData->Get按钮_背景_数量不够);
  Colour(GetBtnBg2.Get(), can ? marketData->Get按钮_背景阴影_数量够 : marketData->Get按钮_背景阴影_数量不够);
  if (GetBtnLabel) {
    GetBtnLabel->SetColor(engine::Color::FromColor32(can ? marketData->Get按钮_文字_数量够 : marketData->Get按钮_文字_数量不够));
    GetBtnLabel->SetEffect(engine::LabelEffect::Outline,
                          engine::Color::FromColor32(can ? marketData->Get按钮_文字阴影_数量够 : marketData->Get按钮_文字阴影_数量不够));
  }
  engine::SetActiveIfPresent(GobjCanExchangeTips, can);
}

// The label and box arrays follow the order of Slots (gold, pink, green, white), because one index
// pairs all three. Changing the order in one place means changing it in all of them.
void Market_Panel_Redeem_Item::Set_Coin_Box() {
  const auto slots = Slots(CurData);
  engine::Label* labels[4] = {LabGoldIceCost.Get(), LabPinkIceCost.Get(), LabGreenIceCost.Get(), LabWhiteIceCost.Get()};
  engine::AtlasSprite* boxes[4] = {GoldIceBg.Get(), PinkIceBg.Get(), GreenIceBg.Get(), WhiteIceBg.Get()};
  for (int i = 0; i < 4; ++i) {
    if (labels[i] != nullptr) labels[i]->SetText(std::to_string(slots[i]->DuiHuanCost));
    if (boxes[i] == nullptr) continue;
    const bool short_ = marketData->GetMarketIceCount(slots[i]->ItemName) < slots[i]->DuiHuanCost;
    boxes[i]->SetColor(engine::Color::FromColor32(short_ ? marketData->CoinBox_背景_数量不够 : marketData->CoinBox_背景_数量够));
    const std::string& sprite = short_ ? marketData->CoinBox_SpriteName_数量不够 : marketData->CoinBox_SpriteName_数量够;
    // With no sprite name configured the box keeps its present sprite and only its colour changes.
    if (!sprite.empty()) boxes[i]->SetSpriteName(sprite);
  }
}

// Fills the condition holder's existing children by position: child i shows condition i, children
// past the last condition are hidden, and conditions past the last child get no icon. It creates
// nothing, so the template sets how many can be shown.
void Market_Panel_Redeem_Item::SetUnclockCondition() {
  engine::Transform* holder = UnlockConditionParent ? UnlockConditionParent->transform() : nullptr;
  const int slots = holder != nullptr ? holder->childCount() : 0;
  // A row with no condition list at all hides every slot and the lock icon, which also clears what
  // an earlier row left in this widget.
  if (!CurData.DuiHuanCondition) {
    for (int i = 0; i < slots; ++i) holder->GetChild(i)->gameObject()->SetActive(false);
    engine::SetActiveIfPresent(GobjLockIcon, false);
    return;
  }
  const std::vector<std::string>& conditions = *CurData.DuiHuanCondition;
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = holder->GetChild(i);
    const bool used = i < static_cast<int>(conditions.size());
    slot->gameObject()->SetActive(used);
    // The code below relies on four children in order: the owned mark, the not-owned mark, the
    // main icon and its shadow. A slot with fewer is shown but otherwise left alone, as GetChild
    // would be asked for parts it lacks.
    if (!used || slot->childCount() < 4) continue;
    const std::string& code = conditions[static_cast<std::size_t>(i)];
    const bool owned = marketData->GetItemIsOwn(code);
    slot->GetChild(0)->gameObject()->SetActive(owned);
    slot->GetChild(1)->gameObject()->SetActive(!owned);
    for (int part = 2; part < 4; ++part) {
      if (auto* sprite = slot->GetChild(part)->gameObject()->GetComponent<engine::AtlasSprite>()) {
        sprite->SetSpriteName(GetItemTypeSpriteName(code));
        const bool main = part == 2;
        ColourOf(sprite, owned ? (main ? marketData->Lock_解锁套件_主颜色 : marketData->Lock_解锁套件_阴影颜色)
                               : (main ? marketData->Lock_未解锁套件_主颜色 : marketData->Lock_未解锁套件_阴影颜色));
      }
    }
  }
  if (GobjLockIcon) {
    GobjLockIcon->SetActive(true);
    // Places the lock icon to the right of the condition icons, 46 units for each plus a margin of
    // 15: two conditions give x = 46 * 2 + 15 = 107.
    GobjLockIcon->transform()->SetLocalPosition({46.0f * static_cast<float>(conditions.size()) + 15.0f, 0, 0});
  }
}

// Evaluates the conditions at the moment of the click instead of reusing what the last refresh
// showed. The completion callback goes through a Ref because it runs later, when this widget may
// be gone; in that case it does nothing.
void Market_Panel_Redeem_Item::ClickGetButton() {
  if (!ClickDuiHuanBtnFun || marketData == nullptr) return;
  engine::Ref<Market_Panel_Redeem_Item> self(this);
  ClickDuiHuanBtnFun(CurData, marketData->CheckConditionIsComplete(CurData.DuiHuanCondition), [self] {
    if (self) self->DuiHuanSuccess();
  });
}

// Empties DuiHuanSuccFun before running it, so one Init allows at most one notification. A second
// call, even one made from inside the callback, finds nothing to run.
void Market_Panel_Redeem_Item::DuiHuanSuccess() {
  if (auto run = std::exchange(DuiHuanSuccFun, nullptr)) run();
}

void Market_Panel_Redeem_Item::ClickLockButton() { MarketPanelRedeemToast(MarketPanelRedeemLang("SUMMER_COLLECT_PART_TIPS")); }

// ---- the tab -------------------------------------------------------------------------------

void Market_Panel_Redeem::DescribeFields(engine::Fields<Market_Panel_Redeem>& fields) {
  fields.Add("DuiHuanListParent", &Market_Panel_Redeem::DuiHuanListParent);
}

void Market_Panel_Redeem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(Market_Panel_Redeem, ShowWeaponBuffInfo)); }

// Creates only the shortfall: with 5 rows and 3 children already under the list parent, 2 widgets
// are added. Widgets are then matched to rows by index, and any beyond the last row are hidden
// rather than destroyed.
void Market_Panel_Redeem::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  manager = ManagerOf(_parentPanel);
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  const std::vector<MarketRedeemData>& rows = market->GetMarketDuiHuanDatas();
  const int children = DuiHuanListParent ? DuiHuanListParent->transform()->childCount() : 0;
  if (children < static_cast<int>(rows.size())) CreatDuiHuanItem(static_cast<int>(rows.size()) - children);
  for (std::size_t i = 0; i < list_Redeem_item.size(); ++i) {
    Market_Panel_Redeem_Item* item = list_Redeem_item[i].Get();
    if (item == nullptr) continue;
    if (i < rows.size()) {
      // Rows are laid out downwards 150 units apart: row 0 sits at y = 150, row 1 at 0, row 2 at
      // -150.
      item->transform()->SetLocalPosition({0, 150.0f - 150.0f * static_cast<float>(i), 0});
      item->gameObject()->SetActive(true);
      SetDuiHuanItem(item, rows[i]);
    } else {
      item->gameObject()->SetActive(false);
    }
  }
}

// Loads the template once and instantiates it the requested number of times. A refused path or a
// missing template logs a warning and adds no rows. Without a list parent the new rows go under
// the tab itself.
void Market_Panel_Redeem::CreatDuiHuanItem(int NeedCreatCount) {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  // The row template: one folder and one plain name under "UI/", as the asset names it.
  const std::string& path = market->Redeem界面_Item路径;
  // Splits at the last slash, so "UI/season/row" becomes folder "UI/season/" and name "row". The
  // slash stays with the folder, and with none at all the test below fails before either substr is
  // evaluated.
  const std::size_t slash = path.rfind('/');
  const bool confined = path.starts_with("UI/") && slash != std::string::npos &&
                        ShopNames::Under(path.substr(0, slash + 1), path.substr(slash + 1), "Redeem界面_Item路径") &&
                        path.find("..") == std::string::npos && path.find('\\') == std::string::npos;
  if (!confined) {
    engine::Log::Warning("holiday market: the exchange row path \"" + path + "\" is refused", this);
    return;
  }
  auto made = engine::Resources::LoadTemplate(path);
  if (!made) {
    engine::Log::Warning("holiday market: no exchange row template " + path, this);
    return;
  }
  for (int i = 0; i < NeedCreatCount; ++i) {
    engine::GameObject* row = made->Instantiate(DuiHuanListParent ? DuiHuanListParent->transform() : transform());
    // The local transform is reset so that the template's own rotation, scale and offset do not
    // carry over; Init sets the final position afterwards.
    row->transform()->SetLocalEulerAngles({0, 0, 0});
    row->transform()->SetLocalScale({1, 1, 1});
    row->transform()->SetLocalPosition({0, 0, 0});
    if (auto* item = row->GetComponent<Market_Panel_Redeem_Item>()) list_Redeem_item.emplace_back(item);
  }
}

// Connects a widget to the tab. Both callbacks hold a Ref and test it when they run, so a widget
// or reward page that finishes after the tab is gone reaches nothing.
void Market_Panel_Redeem::SetDuiHuanItem(Market_Panel_Redeem_Item* item, const MarketRedeemData& data) {
  engine::Ref<Market_Panel_Redeem> self(this);
  item->Init(
      data, ZorvServiceFactory::SharedZorvServiceFactory()->MarketData(),
      [self] {
        if (self) self->DuiHuanSuccCallBack();
      },
      [self](const MarketRedeemData& row, bool met, std::function<void()> done) {
        if (self) self->ClickDuiHuanBtnCallBack(row, met, std::move(done));
      });
}

// Balances and ownership can change while another tab is showing, so the states are worked out
// again on each opening.
void Market_Panel_Redeem::Open() {
  Market_Panel_Base::Open();
  for (auto& item : list_Redeem_item) {
    if (item) item->RefreshGetButton();
  }
}

// Refreshes every row, not just the one exchanged: the rows draw on the same balances, and the new
// item may meet another row's condition.
void Market_Panel_Redeem::DuiHuanSuccCallBack() {
  if (manager != nullptr) {
    manager->RefreshCoinCountLab();
    manager->RefreshDuiHuanMarkNewTips();
  }
  if (DuiHuanListParent) {
    engine::Transform* list = DuiHuanListParent->transform();
    for (int i = 0; i < list->childCount(); ++i) {
      if (auto* item = list->GetChild(i)->gameObject()->GetComponent<Market_Panel_Redeem_Item>()) item->RefreshGetButton();
    }
  }
  // The chest and sale marks are refreshed only once IsCompleteShop is true, so an ordinary
  // exchange leaves them as they are.
  if (manager != nullptr && ZorvServiceFactory::SharedZorvServiceFactory()->MarketData()->IsCompleteShop()) {
    manager->RefreshOpenChestMarkFreeTips();
    manager->RefreshSaleMarkFreeTips();
  }
}

// Works in a strict order: conditions, then balances, then payment, then the reward page. Both
// refusals return before anything is taken. The balances are checked here again because the
// button's colour does not stop a click, and the colour may date from an earlier refresh.
void Market_Panel_Redeem::ClickDuiHuanBtnCallBack(const MarketRedeemData& data, bool ConditionIsComplete,
                                                  std::function<void()> DuiHuanSuccessDo) {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (!ConditionIsComplete) {
    ShowSimplePopup(MarketPanelRedeemLang(market->Redeem界面_翻译词条_集齐));
    return;
  }
  const auto slots = Slots(data);
  for (int i = 0; i < 4; ++i) {
    // Compares with the row's whole cost in that currency. With 40 held and two slots taking 30
    // and 20 of it, each slot would pass alone, but 40 < 50 refuses the exchange.
    if (market->GetMarketIceCount(slots[i]->ItemName) < Market_Panel_Redeem_Item::CostOf(data, slots[i]->ItemName)) {
      ShowSimplePopup(MarketPanelRedeemLang(market->Redeem界面_翻译词条_糖果不足));
      return;
    }
  }
  // The sweets paid and the reward they buy (granted as the reward page opens) reach the save
  // together.
  Quillon::PlayerPrefs::OneWrite together;
  for (int i = 0; i < 4; ++i) {
    // Only positive costs are taken. A negative cost would be negated into a gain, and CostOf
    // counts it as 0 as well.
    if (slots[i]->DuiHuanCost > 0) market->AddMarketCoinCount(slots[i]->ItemName, -slots[i]->DuiHuanCost);
  }
  const std::string way = std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)) + "_duihuan";
  for (int i = 0; i < 4; ++i) {
    if (slots[i]->DuiHuanCost >= 1) {
      Analytics::Log(AnalyticsEvent::HolidayShopDuiHuanItem_Use_Way_Detail,
                                          {slots[i]->ItemName, std::to_string(slots[i]->DuiHuanCost), data.DuiHuanReward.rewardType});
    }
  }
  Analytics::Log(AnalyticsEvent::HolidayShopEvent_GetRewarSuccess, {data.DuiHuanReward.rewardType, way});
  // Held in a member so that the reward is still there after this function returns, while the page
  // is open.
  shown_ = std::make_shared<ZorvReward>(data.DuiHuanReward);
  pages::OpenChestOpening(pages::ChestOpening::OneReward(*shown_, std::move(DuiHuanSuccessDo), GetRewardWay::HolidayMarket));
}

void Market_Panel_Redeem::ShowSimplePopup(const std::string& tips) { MarketPanelRedeemToast(tips); }

// Describes the first row whose reward code starts with 'w' or 'W', then stops. The rest of the
// code is read as the weapon id, so "w12" looks up weapon 12. If the id cannot be parsed or no
// such weapon exists, no popup appears and later rows are not tried.
void Market_Panel_Redeem::ShowWeaponBuffInfo() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  for (const MarketRedeemData& row : market->GetMarketDuiHuanDatas()) {
    const std::string& code = row.DuiHuanReward.rewardType;
    if (code.empty() || (code[0] != 'w' && code[0] != 'W')) continue;
    int id = -1;
    try {
      id = std::stoi(code.substr(1));
    } catch (const std::exception&) {
      return;
    }
    const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(id);
    if (weapon == nullptr) return;
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowIllustratePopup(MarketPanelRedeemLang(weapon->weaponName), "", MarketPanelRedeemLang(weapon->JiNengDes));
    }
    return;
  }
}
