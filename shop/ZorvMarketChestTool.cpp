/*
 * Fills the chest and tool market pages from their content tables and carries out the purchases
 * made there. InitItem writes row i into the grid's child i, and a buy button finds its row again
 * through its parent slot, so slot order and table order must agree. A purchase compares the
 * balance first; if it suffices, the price is taken and the good granted under one PlayerPrefs
 * write. A callback that reports a successful payment runs BuyButton again from the top. The
 * countdown, the pulse and the typing are named routines, stopped by name before they restart.
 */
#include "shop/ZorvMarketChestTool.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "core/PlayerPrefs.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/Store.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNeighbours.h"
#include "shop/SlotPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using slot_pages::Child;
using slot_pages::Grid;
using slot_pages::On;
using slot_pages::Show;
using slot_pages::SlotIndex;
using slot_pages::Text;
using slot_pages::Whole;

namespace {
ZorvGameDataService* MarketChestToolData() { return Factory()->GetZorvGameDataService(); }
void Sprite(engine::Transform* object, const std::string& name) {
  if (auto* sprite = On<engine::AtlasSprite>(object)) sprite->SetSpriteName(name);
}
std::string MarketChestToolGoodsIcon(const std::string& code) {
  const GoodsInfo* goods = MarketChestToolData()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}
// Shown: a name cell as the player reads it: its language text, "_" as blanks.
std::string Shown(const std::string& name) {
  // Works on a copy of the language text, so the table keeps its underscores: "Wooden_chest" is
  // shown as "Wooden chest".
  std::string text = MarketChestToolData()->GetLanguage(name);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}
void PayFial() { engine::Log::Error("Pay Fial"); }
}  // namespace

// ---- the chest market ------------------------------------------------------------------------

void ZorvMarketChest::DescribeFields(engine::Fields<ZorvMarketChest>& fields) { fields.Add("timeText", &ZorvMarketChest::timeText); }

// Writes each row into the slot of the same index; a row without a slot is logged and skipped.
// Slots past the last row keep the state they had, whereas ZorvMarketTool::InitItem hides its
// slots first.
void ZorvMarketChest::InitItem() {
  engine::Transform* grid = Grid(transform());
  const std::vector<ZorvMarketChestData>& rows = MarketChestToolData()->GetAllMarketChestData();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::Transform* slot = Child(grid, static_cast<int>(i));
    if (slot == nullptr) {
      engine::Log::Warning("ZorvMarketChest: no slot for chest row " + std::to_string(i) + "; the row is not shown");
      continue;
    }
    slot->gameObject()->SetActive(true);
    slot->gameObject()->SetName(std::to_string(i));
    Text(Child(Child(slot, 1), 0), Shown(rows[i].name));
    Text(Child(slot, 2), rows[i].desc);
    engine::Transform* price = Child(Child(slot, 3), 0);
    Text(Child(price, 0), rows[i].price);
    Sprite(Child(price, 1), MarketChestToolGoodsIcon(rows[i].costType));
  }
}

engine::DateTime ZorvMarketChest::GetDuration() const {
  // CHEST_0_CD is 21600 s, so a countdown just started reads 06:00:00 and a second later 05:59:59.
  // The clamp to 0 keeps a negative rest from stepping back into 31 December 1969, which would
  // read 23:59:59.
  const int left = Factory()->GetTimeService()->GetAbsoluteCountDownRemainedDuration(CD_CHEST_0_KEY, CHEST_0_CD);
  return engine::DateTime(1970, 1, 1).AddSeconds(std::max(left, 0));
}

std::string ZorvMarketChest::TimeText() const {
  const engine::DateTime left = GetDuration();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.hour(), left.minute(), left.second());
  return text;
}

void ZorvMarketChest::OnEnable() {
  StopRoutine("CountDown");
  StartRoutine("CountDown", CountDown());
}

// Writes the label before the first wait, so the time shows at once. While the label is unset or
// hidden the loop goes on without writing, and a label that returns is up to date within about a
// second.
engine::Routine ZorvMarketChest::CountDown() {
  for (;;) {
    if (timeText && timeText->gameObject()->activeInHierarchy()) timeText->SetText(TimeText());
    co_await engine::WaitForSeconds(1.0f);
  }
}

void ZorvMarketChestBuy::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketChestBuy, BuyButton)); }

void ZorvMarketChestBuy::Start() {
  chestIndex = SlotIndex(transform()->parent());
  const std::vector<ZorvMarketChestData>& rows = MarketChestToolData()->GetAllMarketChestData();
  if (chestIndex >= 0 && chestIndex < static_cast<int>(rows.size())) price = Whole(rows[static_cast<std::size_t>(chestIndex)].price);
}

// Makes one attempt at the purchase. On a shortage nothing is taken and the attempt ends; a
// successful answer starts a new one, which reads the price and the balance afresh.
void ZorvMarketChestBuy::BuyButton() {
  const std::vector<ZorvMarketChestData>& rows = MarketChestToolData()->GetAllMarketChestData();
  if (chestIndex < 0 || chestIndex >= static_cast<int>(rows.size())) return;
  const ZorvMarketChestData& row = rows[static_cast<std::size_t>(chestIndex)];
  price = Whole(row.price);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The store or the panel may answer after this button is gone, so the callbacks hold a Ref and
  // test it before use.
  engine::Ref<ZorvMarketChestBuy> self(this);
  isSuccess = false;
  // The price and the chest waiting on the reveal's queue reach the save together.
  Quillon::PlayerPrefs::OneWrite together;
  // Each branch either pays and sets isSuccess, or returns. A cost type that is neither diamonds
  // nor coins passes both by, so the check after them ends the attempt with nothing granted.
  if (row.costType == RewardCode::DIAMONDS) {
    if (user->GetDiamondCount() < price) {
      Factory()->GetStore()->PurchaseDiamondShort(
          price, [self](const std::string& payType) { if (self) self->PaySuccess(payType); },
          [self](const std::string& payType) { if (self) self->PayFail(payType); }, 6);
      return;
    }
    user->AddDiamondCount(-price, false);
    isSuccess = true;
  } else if (row.costType == RewardCode::COINS) {
    const int held = user->GetCoinCount();
    if (held < price) {
      // With 300 coins held and a price of 500, the panel is asked for 200. The last argument
      // tells the first chest (4) from the others (5).
      ShopNeighbours::Shared().ShowPayPopup(held, price - held, [self](bool bought) { if (self) self->BuyCallBack(bought); },
                                            chestIndex == 0 ? 4 : 5);
      return;
    }
    user->AddCoinCount(-price);
    isSuccess = true;
  }
  if (!isSuccess) return;
  isSuccess = false;
  // The freeze is static, so it holds beyond this button; DelayUnlcokButton lifts it after 0.2 s.
  MyButton::SetIsFreeze(true);
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_BUY_CHEST, 1);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
  // Has to stay within the scope of the one write above: the chest joins the reveal's queue here,
  // and a scope that ended earlier would let a stop fall between the price and the chest.
  pages::OpenChestOpening(pages::ChestOpening::Chests({row.id}, false));
  StartRoutine("DelayUnlcokButton", DelayUnlcokButton());
}

engine::Routine ZorvMarketChestBuy::DelayUnlcokButton() {
  co_await engine::WaitForSeconds(0.2f);
  MyButton::SetIsFreeze(false);
}

// After a sale the balance is compared again, so coins that still fall short open the panel once
// more. A refusal needs no undoing, as nothing was taken.
void ZorvMarketChestBuy::BuyCallBack(bool payStatus) {
  if (payStatus) BuyButton();
}

void ZorvMarketChestBuy::PaySuccess(const std::string&) { BuyButton(); }
void ZorvMarketChestBuy::PayFail(const std::string&) { PayFial(); }

// ---- the tool market -------------------------------------------------------------------------

namespace {
// Just two row ids depend on the function, and without a function service nothing is locked.
// InitItem and BuyButton both ask here, so a slot drawn as locked also refuses the purchase.
bool Locked(const ZorvMarketToolData& row) {
  if (row.id != RewardCode::TOOL_ATTACK_ACCURATE && row.id != RewardCode::TOOL_SHIELD) return false;
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  return functions != nullptr && !functions->GetFunctionIsOpen(ZorvMarketTool::kLockFunction);
}
// Tools are matched by position: a row index from 0 to 3 is cast straight to the tool type, so
// reordering the table's rows would show and grant a different tool.
int ToolCount(int type) { return Factory()->GetToolService()->GetPregameToolCount(static_cast<ZORV_TOOL_TYPE>(type)); }
}  // namespace

// May run again on an open page, for instance once the function opens. Both branches therefore set
// the three areas and the name's text, colour and size, so nothing of a slot's former state
// remains.
void ZorvMarketTool::InitItem() {
  engine::Transform* grid = Grid(transform());
  for (engine::Transform* slot : grid->children()) slot->gameObject()->SetActive(false);
  const std::vector<ZorvMarketToolData>& rows = MarketChestToolData()->GetAllMarketToolData();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::Transform* slot = Child(grid, static_cast<int>(i));
    if (slot == nullptr) {
      engine::Log::Warning("ZorvMarketTool: no slot for tool row " + std::to_string(i) + "; the row is not shown");
      continue;
    }
    const ZorvMarketToolData& row = rows[i];
    slot->gameObject()->SetActive(true);
    slot->SetLocalEulerAngles({0, 0, 0});
    slot->SetLocalScale({1, 1, 1});
    slot->gameObject()->SetName(std::to_string(i));
    auto* name = On<engine::Label>(Child(slot, 1));
    engine::Transform* priceArea = Child(slot, 2);
    engine::Transform* toolArea = Child(slot, 3);
    engine::Transform* lockArea = Child(slot, 4);
    if (!Locked(row)) {
      if (name != nullptr) {
        name->SetText(Shown(row.name));
        name->SetColor({1, 1, 1, 1});
        name->SetFontSize(35);
      }
      Show(priceArea, true);
      Show(toolArea, true);
      Show(lockArea, false);
      Text(Child(toolArea, 11), std::to_string(ToolCount(static_cast<int>(i))));
      Text(Child(priceArea, 0), row.price);
      Sprite(Child(priceArea, 1), MarketChestToolGoodsIcon(row.costType));
      Sprite(Child(toolArea, 9), row.icon);
      // The bundle's row carries the TOOL_SHIELD id and shows no stock of its own, so its badge
      // and count stay hidden.
      const bool counted = row.id != RewardCode::TOOL_SHIELD;
      Show(Child(toolArea, 10), counted);
      Show(Child(toolArea, 11), counted);
    } else {
      Show(priceArea, false);
      Show(toolArea, false);
      Show(lockArea, true);
      Sprite(Child(lockArea, 6), row.icon);
      const std::string level = std::to_string(MarketChestToolData()->GetUnlockSystemFunctionLevel(kLockFunction));
      Text(Child(lockArea, 9), "Lv." + level);
      if (name != nullptr) {
        name->SetText("Unlock on Girl Lv." + level);
        name->SetColor({0.01f, 0, 0, 1});
        name->SetFontSize(22);
      }
    }
  }
}

void ZorvMarketToolBuy::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketToolBuy, BuyButton));
  table.Add(ZORV_MESSAGE(ZorvMarketToolBuy, ToolDetailShow));
  table.Add(ZORV_MESSAGE(ZorvMarketToolBuy, ZorvMarketRefreshToolCount));
}

// A label already wired is kept; otherwise the button's first child serves. OnDestroy ends the
// subscription made here, so the two must stay paired.
void ZorvMarketToolBuy::Awake() {
  if (!buyPriceLable) buyPriceLable = On<engine::Label>(Child(transform(), 0));
  toolIndex = SlotIndex(transform()->parent());
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_MARKET_REFRESH_TOOL_COUNT);
}

void ZorvMarketToolBuy::OnDestroy() {
  NotificationCenter::DefaultCenter()->RemoveObserver(this, ZorVNotificationConstant::ZORV_MARKET_REFRESH_TOOL_COUNT);
}

void ZorvMarketToolBuy::OnEnable() {
  toolIndex = SlotIndex(transform()->parent());
  StopRoutine("ReCulculateCount");
  StartRoutine("ReCulculateCount", ReCulculateCount());
}

namespace {
const ZorvMarketToolData* ToolRow(int index) {
  const std::vector<ZorvMarketToolData>& rows = MarketChestToolData()->GetAllMarketToolData();
  return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

// Waits a frame before writing, so the table's price replaces text the label was given while the
// slot was being enabled.
engine::Routine ZorvMarketToolBuy::ReCulculateCount() {
  co_await engine::NextFrame{};
  // The cost is the row's whole price, never what a label happens to read.
  if (const ZorvMarketToolData* row = ToolRow(toolIndex); row != nullptr && buyPriceLable) {
    buyPriceLable->SetText(std::to_string(Whole(row->price)));
  }
}

// Unlike a chest purchase, this treats a cost type other than diamonds as coins, and too few coins
// end the tap with nothing taken and no panel. Too few diamonds go to the store's shortage path.
void ZorvMarketToolBuy::BuyButton() {
  const ZorvMarketToolData* row = ToolRow(toolIndex);
  if (row == nullptr || Locked(*row)) return;
  const int cost = Whole(row->price);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  engine::Ref<ZorvMarketToolBuy> self(this);
  isSuccess = false;
  // The price and the tools it buys reach the save together.
  Quillon::PlayerPrefs::OneWrite together;
  if (row->costType == RewardCode::DIAMONDS) {
    if (user->GetDiamondCount() < cost) {
      Factory()->GetStore()->PurchaseDiamondShort(
          cost, [self](const std::string& payType) { if (self) self->PaySuccess(payType); },
          [self](const std::string& payType) { if (self) self->PayFail(payType); }, 11);
      return;
    }
    user->AddDiamondCount(-cost, false);
  } else {
    if (user->GetCoinCount() < cost) return;
    user->AddCoinCount(-cost);
  }
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  ZorvToolService* tools = Factory()->GetToolService();
  // kBundle is both the bundle's row index and the number of basic tools, so the loop covers types
  // 0 to 3: stocks of 2, 0, 5 and 1 become 3, 1, 6 and 2.
  if (toolIndex == kBundle) {
    for (int type = 0; type < kBundle; ++type) tools->AddPregameToolCount(static_cast<ZORV_TOOL_TYPE>(type), 1);
    // The bundle changes counts in other slots, so their buttons are told by notification; a
    // single tool refreshes its own slot by a direct call. The stock must be raised before either,
    // as the refresh reads it.
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_MARKET_REFRESH_TOOL_COUNT);
  } else {
    tools->AddPregameToolCount(static_cast<ZORV_TOOL_TYPE>(toolIndex), 1);
    ZorvMarketRefreshToolCount();
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

void ZorvMarketToolBuy::ZorvMarketRefreshToolCount() {
  if (toolIndex == kBundle) return;
  engine::Transform* toolArea = Child(transform()->parent(), 3);
  Show(Child(toolArea, 10), true);
  Show(Child(toolArea, 11), true);
  Text(Child(toolArea, 11), std::to_string(ToolCount(toolIndex)));
  StopRoutine("Pulse");
  StartRoutine("Pulse", Pulse());
}

// Scales the badge and the count from 1 to 2 and back in two legs of 0.1 s. At t = 0.05 of the
// first leg the scale is 1.5; the min clamps a long frame, so the scale stays between 1 and 2.
engine::Routine ZorvMarketToolBuy::Pulse() {
  engine::Transform* toolArea = Child(transform()->parent(), 3);
  engine::Transform* badge = Child(toolArea, 10);
  engine::Transform* label = Child(toolArea, 11);
  const auto scale = [&](float s) {
    for (engine::Transform* object : {badge, label}) {
      if (object != nullptr) object->SetLocalScale({s, s, s});
    }
  };
  for (const auto& [from, to] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}}) {
    for (float t = 0; t < 0.1f;) {
      co_await engine::NextFrame{};
      t += engine::Time::deltaTime();
      scale(from + (to - from) * std::min(t / 0.1f, 1.0f));
    }
  }
  scale(1);
}

void ZorvMarketToolBuy::ToolDetailShow() {
  const ZorvMarketToolData* row = ToolRow(toolIndex);
  if (row == nullptr) return;
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::ZORV_TOOL_DETAIL_SHOW,
      NotificationData{{ZorvCommonPopup::kToolDetailKeys[0], MarketChestToolData()->GetLanguage(row->desc)},
                       {ZorvCommonPopup::kToolDetailKeys[1], Shown(row->name)},
                       {ZorvCommonPopup::kToolDetailKeys[2], row->icon}});
}

void ZorvMarketToolBuy::PaySuccess(const std::string&) { BuyButton(); }

// With ZorvBillingService a diamond shortage ends here, since its shortage path calls just the
// failure callback. Without a popup hub nothing opens.
void ZorvMarketToolBuy::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
}

// ---- the tool tip ----------------------------------------------------------------------------

void ZorvMarketTip::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketTip, OnPress)); }

// Keeps the text the name label holds now as the one to restore, so InitItem must have filled the
// slot before; a name written later is not picked up.
void ZorvMarketTip::Start() {
  showToolDetailTip = isShowing = startClosing = false;
  engine::Transform* slot = transform()->parent() != nullptr ? transform()->parent()->parent() : nullptr;
  if (engine::Transform* name = Child(slot, 1)) tipObj = name->gameObject();
  index = slot != nullptr ? slot->GetSiblingIndex() : 0;
  static const char* const kTips[] = {"TEMPORARILY ADDS 100% \nTO YOUR SCORE MULTIPLIER", "EXTRA COIN ON EACH \nENEMY DEFEATED",
                                      "ABLE TO RECEIVE AN EXTRA \nHIT BEFORE DYING", "MAKES IT EASIER TO \nLAUNCH A PERFECT HIT",
                                      "SPECIAL TOOL COLLECTION \nFOR YOUR GIRLS"};
  targetString = index >= 0 && index < 5 ? kTips[index] : "";
  auto* label = tipObj ? tipObj->GetComponent<engine::Label>() : nullptr;
  baseString = label != nullptr ? label->text() : "";
}

void ZorvMarketTip::OnPress() {
  if (!showToolDetailTip) {
    ShowTip();
    showToolDetailTip = true;
  } else {
    CloseTip();
    showToolDetailTip = false;
  }
}

// Stopping Closing midway can leave startClosing true, which tells a press during the name's
// return from one in the second before it. In that second the tip still stands and nothing is
// typed; otherwise it is typed in anew.
void ZorvMarketTip::ShowTip() {
  StopRoutine("Closing");
  if (!isShowing || startClosing) {
    StopRoutine("TypeIn");
    StartRoutine("TypeIn", TypeIn(targetString, 18));
  }
  isShowing = true;
  startClosing = false;
}

void ZorvMarketTip::CloseTip() {
  StopRoutine("Closing");
  StartRoutine("Closing", Closing());
}

// Takes the text by value, as the routine outlives the call that starts it. The text appears
// evenly over 0.5 s: of 20 characters, 10 show at t = 0.25.
engine::Routine ZorvMarketTip::TypeIn(std::string text, int fontSize) {
  auto* label = tipObj ? tipObj->GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) co_return;
  label->SetFontSize(fontSize);
  label->SetText("");
  for (float t = 0; t < 0.5f;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    const std::size_t shown = static_cast<std::size_t>(static_cast<float>(text.size()) * std::min(t / 0.5f, 1.0f));
    label->SetText(text.substr(0, shown));
  }
  label->SetText(text);
}

// Holds the tip for 1 s, then types the name at 35, the size InitItem gives an open slot. The
// second wait matches the 0.5 s of typing, so isShowing drops about when the name is whole.
// ShowTip can stop the routine at either wait.
engine::Routine ZorvMarketTip::Closing() {
  co_await engine::WaitForSeconds(1.0f);
  startClosing = true;
  StopRoutine("TypeIn");
  StartRoutine("TypeIn", TypeIn(baseString, 35));
  co_await engine::WaitForSeconds(0.5f);
  startClosing = false;
  isShowing = false;
}
