// The sections of the event detail page: the milestone bar (ZorvEventDetailProcess), the final-
// rank rewards with the player's own place (ZorvEventDetailRankRewards, rows of
// ZorvEventDetailRanKRewardItem) and the bonus items (ZorvEventDetailAddition, bars of
// ZorvEventAddtionItemController).
//
// Server text never names a resource here: a reward cell or bonus bar pictures only a code the
// game's tables know (event_reward_art), a cell with any other code hides (with a warning); rows
// and bars are made from the page's own templates and reused.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/EquipmentService.h"
#include "core/services/ZorvEventService.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class EventTryClothes;
struct Weapon;
class ItemBar;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

// FillRewardCell: a reward of code and count on a rank-band cell ("x" + count under its model or
// icon); "-1" and codes the game's tables do not know hide the cell. True when the cell shows.
bool FillRewardCell(ItemBar* cell, const std::string& code, int count);

class ZorvEventDetailProcess : public engine::ComponentOf<ZorvEventDetailProcess> {
 public:
  ZORV_COMPONENT(ZorvEventDetailProcess);
  static void DescribeFields(engine::Fields<ZorvEventDetailProcess>& fields);
  static constexpr std::string_view kCellTemplate = "UI/Event/EventProcessReward";

  void RefreshProcessTask(const ZorvEventInfo& event, bool yesterday);
  // CleanObjectFromPool: the cells' reward models back to the pool.
  void CleanObjectFromPool();
  // prizeChecks: the unclaimed-prize checks handed to the hub (tests).
  int prizeChecks = 0;

  engine::Ref<engine::GameObject> GobjProcessRewardList;
  engine::Ref<engine::GameObject> GobjMarkList;
  engine::Ref<engine::AtlasSprite> SliderProcessTotal;
  engine::Ref<engine::Label> LabCurSelfProgressText;
  engine::Ref<engine::Label> LabProcessTypeText;
  engine::Ref<engine::AtlasSprite> SprProcessTypeICON;
  int currecteventid = 0;
  bool IsYestoday = false;

 private:
  engine::Routine DelayCheckProcessReward(int eventId);
};

class ZorvEventDetailRanKRewardItem : public engine::ComponentOf<ZorvEventDetailRanKRewardItem> {
 public:
  ZORV_COMPONENT(ZorvEventDetailRanKRewardItem);
  static void DescribeFields(engine::Fields<ZorvEventDetailRanKRewardItem>& fields);

  void SetRewardList(const EventFinalRankReward& band, bool yesterday);
  void SetLabRankAreaText(const std::string& text, bool yesterday);
  void SetFenxianShow(bool show);
  // CleanObjectFromPool: the models of the row's cells back to the pool.
  void CleanObjectFromPool();

  engine::Ref<engine::GameObject> RewardList;
  engine::Ref<engine::Label> LabRankArea;
  engine::Ref<engine::AtlasSprite> RankInfoShuXian;
  engine::Ref<engine::AtlasSprite> ItemBG;
};

class ZorvEventDetailRankRewards : public engine::ComponentOf<ZorvEventDetailRankRewards> {
 public:
  ZORV_COMPONENT(ZorvEventDetailRankRewards);
  static void DescribeFields(engine::Fields<ZorvEventDetailRankRewards>& fields);
  static constexpr std::string_view kRowTemplate = "UI/Event/EventRankRewardItem";
  static constexpr float kRowHeight = 110;

  void RefreshRankRewards(const ZorvEventInfo& event, bool yesterday);
  void RestMingci();
  void RefreshEventDetailPageSelfRank(const ZorvEventInfo& event);
  // SetUserINFO: the player's own icon: the account's picture when it names an avatar, else the
  // first configured icon.
  void SetUserINFO();
  // CleanObjectFromPool: the cells' reward models back to the pool.
  void CleanObjectFromPool();

  engine::Ref<engine::Label> LabRankTitle;
  engine::Ref<engine::AtlasSprite> SprRankTypeRankBthICON;
  engine::Ref<engine::AtlasSprite> SprSelfUseicon;
  engine::Ref<engine::Label> LabSelfMingci;
  engine::Ref<engine::Label> LabSelfMingciFuhao;
  engine::Ref<engine::GameObject> LabNOMingci;
  engine::Ref<engine::GameObject> RankList;
  // RankUseEnglishFont: the font of the place number (the label's own when empty).
  std::string RankUseEnglishFont;
  int currecteventid = 0;
  bool IsYestoday = false;
};

// ZorvEventAddtionItemController: one bonus item's bar. Its button area stands in one of five
// states: offered for a price (coins or real money), locked, offered on loan for an advert, lent
// with the loan's countdown, or owned. The section hands it every value; the bar only draws.
class ZorvEventAddtionItemController : public engine::ComponentOf<ZorvEventAddtionItemController> {
 public:
  ZORV_COMPONENT(ZorvEventAddtionItemController);
  static void DescribeFields(engine::Fields<ZorvEventAddtionItemController>& fields);
  static void Messages(engine::MessageTable& table);

  enum class ButtonState { Price, Locked, OnLoan, Lent, Owned };
  // StateOf: the state of an item by its owned flag, way of getting, the gateway's payment and
  // its loan (ways: 0 locked, 1 coins, 2 real money, 3 real money where payment is allowed, 4 loan).
  static ButtonState StateOf(bool owned, int way, bool canPay, bool lent);
  // SetButtonZhuangtai: the button area; the loan stored under `loanKey` decides between the
  // borrow button and the running loan's countdown (way 4).
  void SetButtonZhuangtai(bool owned, int way, const std::string& price, const std::string& loanKey);
  // SetOffMessege, SetYuanjia: the discount tag and the undiscounted price of an item offered for
  // a price while payment is allowed (a hidden tag keeps its old text).
  void SetOffMessege(const std::string& text, int way, bool owned);
  void SetYuanjia(const std::string& text, int way, bool owned);
  void SetAddtionInfo(const std::string& value, const std::string& mode);
  void SetAdditionItemBg(bool owned, bool lent, bool yesterday);
  void SetATKinfo(const Weapon* weapon);
  // SetPicture: a hair's icon, or the model of a weapon or outfit part (any earlier model goes
  // back to the pool first); an item the game's tables do not know shows no picture.
  void SetPicture(const std::string& key);
  // SetClickUnlockFun: the press handler and its argument, the item key; replaced, never cleared
  // (an owned item's get button is hidden).
  void SetClickUnlockFun(std::string key, std::function<void(const std::string&)> press) {
    info = std::move(key);
    ClickUnlockFun = std::move(press);
  }
  // ClickButton: the get and borrow buttons; the handler with the key, nothing without one.
  void ClickButton();
  // CleanObj: the bar's model back to the pool.
  void CleanObj();
  ButtonState state() const { return state_; }

  engine::Ref<engine::AtlasSprite> SprIcon;
  engine::Ref<engine::Label> LabName;
  engine::Ref<engine::Label> LabAddtion;
  engine::Ref<engine::AtlasSprite> Bg;
  engine::Ref<engine::GameObject> Button;
  engine::Ref<engine::Label> LabButton;
  engine::Ref<engine::GameObject> GotMark;
  engine::Ref<engine::AtlasSprite> SprButtonICON, SprButtonBG, SprMainICON, SprAddInfoBG, SprATKICON;
  // SprAddTypeBaifenhao: the percent sign beside the bonus text.
  engine::Ref<engine::Label> SprAddTypeBaifenhao, LabGotit, LabDaoJishi, LabOffMessege, LabYuanjia, LabATK;
  engine::Ref<engine::GameObject> GobjTryEvtAddtion, GobjFREE, GobjATK;
  std::string key;
  std::function<void(const std::string&)> ClickUnlockFun;
  std::string info;

 private:
  void SetButtonIFnotOWN(ButtonState state, int way, const std::string& price);
  void SetButtonUnlock();
  void SetButtonInTry(bool lent, std::int64_t loanEnd);
  void SetButtonLook(std::string_view icon, engine::Color iconColor, int iconSize, engine::Color bgColor, int fontSize);

  ButtonState state_ = ButtonState::Price;
};

class ZorvEventDetailAddition : public engine::ComponentOf<ZorvEventDetailAddition> {
 public:
  ZORV_COMPONENT(ZorvEventDetailAddition);
  static void DescribeFields(engine::Fields<ZorvEventDetailAddition>& fields);
  static constexpr std::string_view kBarTemplate = "UI/Event/EventAddItem";
  static constexpr int limitTimeSecond = 3600;

  // Kind of a bonus item and whether it counts (owned, or lent and the loan running).
  struct Item {
    std::string key;
    bool owned = false;
    bool lent = false;
    int value = 0;
    // known: false for a hair, weapon or outfit part no table holds; its bar stays locked.
    bool known = true;
  };
  static Item Judge(int eventId, const EventAdditionInfo& record);
  static std::string LoanKey(int eventId, const EventAdditionInfo& record) { return std::to_string(eventId) + record.bonus_id; }

  void RfreshAddition(const ZorvEventInfo& event, bool yesterday);
  // The weapon of a weapon item (nothing for other kinds); the discount tag's and the
  // undiscounted price's texts by the item's kind.
  static const Weapon* BonusWeapon(const std::string& key);
  static std::string OffMessage(const std::string& key);
  static std::string YuanJiaMessage(const std::string& key, int price);
  void RefreshAddtionInfo();
  // CleanObjectFromPool: the cells' reward models back to the pool.
  void CleanObjectFromPool();
  void EventDressBuy(const std::string& key);
  // UnlockText: how an item that is not sold is unlocked (a hair's level, an outfit part's way).
  static std::string UnlockText(const std::string& key);
  static std::string PartUnlockText(GetAway way, int price);

  int totalAdditionSUM = 0;
  int currecteventid = 0;
  std::string addItemID = "-1";
  int Success = 0;
  bool IsYestoday = false;
  engine::Ref<engine::GameObject> additemList;
  engine::Ref<engine::Label> LabAddtionCount;
  engine::Ref<engine::GameObject> LabAddtionBaifenHao;
  engine::Ref<engine::AtlasSprite> SprAddtionTypeIcon;
  // tryWindow: the notice a loan shows.
  engine::Ref<EventTryClothes> tryWindow;

 private:
  const EventAdditionInfo* Record(const ZorvEventInfo& event, const std::string& key) const;
  void CoinPurchase(const EventAdditionInfo& record, const std::string& key);
  void Lend(const EventAdditionInfo& record);
  void RealMoneyPurchase(const EventAdditionInfo& record, const std::string& product, const std::string& key);
  // Relay: the bar of `key` laid out again after a grant (owned) or a loan (lent), its value added
  // to the total once.
  void Relay(const std::string& key, bool owned);
  // DelayshowReward: the bar as owned, 0.2 s with every button frozen, then the reveal shows and
  // grants what its queue holds (the bought item, queued with its payment).
  engine::Routine DelayshowReward();
};
