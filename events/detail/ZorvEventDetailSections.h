// The sections of the event detail page: the milestone bar (ZorvEventDetailProcess), the final-
// rank rewards with the player's own place (ZorvEventDetailRankRewards, rows of
// ZorvEventDetailRanKRewardItem) and the bonus items (ZorvEventDetailAddition, bars of
// ZorvEventAddtionItemController).
//
// Server text never names a resource here: a reward cell shows the goods table's icon of a code
// the table knows, and hides (with a warning) for any other; rows and bars are made from the
// page's own templates and reused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/EquipmentService.h"
#include "core/services/ZorvEventService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class EventTryClothes;
class ItemBar;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

// FillRewardCell: a reward of code and count on a cell ("x" + count and the goods icon); "-1"
// and codes the goods table lacks hide the cell. True when the cell shows.
bool FillRewardCell(ItemBar* cell, const std::string& code, int count);

class ZorvEventDetailProcess : public engine::ComponentOf<ZorvEventDetailProcess> {
 public:
  ZORV_COMPONENT(ZorvEventDetailProcess);
  static void DescribeFields(engine::Fields<ZorvEventDetailProcess>& fields);
  static constexpr std::string_view kCellTemplate = "UI/Event/EventProcessReward";

  void RefreshProcessTask(const ZorvEventInfo& event, bool yesterday);
  void CleanObjectFromPool() {}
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
  void CleanObjectFromPool() {}

  engine::Ref<engine::Label> LabRankTitle;
  engine::Ref<engine::AtlasSprite> SprRankTypeRankBthICON;
  engine::Ref<engine::AtlasSprite> SprSelfUseicon;
  engine::Ref<engine::Label> LabSelfMingci;
  engine::Ref<engine::Label> LabSelfMingciFuhao;
  engine::Ref<engine::GameObject> LabNOMingci;
  engine::Ref<engine::GameObject> RankList;
  int currecteventid = 0;
  bool IsYestoday = false;
};

class ZorvEventAddtionItemController : public engine::ComponentOf<ZorvEventAddtionItemController> {
 public:
  ZORV_COMPONENT(ZorvEventAddtionItemController);
  static void DescribeFields(engine::Fields<ZorvEventAddtionItemController>& fields);
  static void Messages(engine::MessageTable& table);

  // SetButtonZhuangtai: the bar's button by the owned flag, the way and the loan.
  void SetButtonZhuangtai(bool owned, int way, const std::string& price, bool lent, std::int64_t loanLeft);
  void SetAddtionInfo(const std::string& value, const std::string& mode);
  void SetAdditionItemBg(bool owned, bool lent, bool yesterday);
  void SetPicture(const std::string& key);
  void SetClickUnlockFun(std::function<void(const std::string&)> press) { press_ = std::move(press); }
  void ClickUnlock();
  void CleanObj() {}

  engine::Ref<engine::AtlasSprite> SprIcon;
  engine::Ref<engine::Label> LabName;
  engine::Ref<engine::Label> LabAddtion;
  engine::Ref<engine::AtlasSprite> Bg;
  engine::Ref<engine::GameObject> Button;
  engine::Ref<engine::Label> LabButton;
  engine::Ref<engine::GameObject> GotMark;
  std::string key;

 private:
  std::function<void(const std::string&)> press_;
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
  };
  static Item Judge(int eventId, const EventAdditionInfo& record);
  static std::string LoanKey(int eventId, const EventAdditionInfo& record) { return std::to_string(eventId) + record.bonus_id; }

  void RfreshAddition(const ZorvEventInfo& event, bool yesterday);
  void RefreshAddtionInfo();
  void CleanObjectFromPool() {}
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
  void RealMoneyPurchase(const std::string& product, const std::string& key);
};
