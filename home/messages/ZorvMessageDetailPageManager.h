// ZorvMessageDetailPageManager: the message box's detail page (the box's second child): a
// message's title, time and text, the rewards it carries (rows from "UI/MessageReward", four to a
// row 91 apart, at y 30 and -80, with got marks once taken), and under the backdrop either the
// get-all button or the confirm button (children 0 and 1 of `obj_GetAll`).
//
// The text keeps the server's words without markup and with "*" shown as "'"; the title keeps
// its "*" and carries the message id as its object's name, by which the box finds the message a
// get-all press is for. The rewards region sits `infojianjuY` under the text however tall the
// text grew.
//
// MessageListWrapContent: the box's list of rows as a recycled list of the toolkit whose rows the
// box fills itself; it keeps the scroll view within the rows there are.
//
// Example:
//   detail->ShowDetailPanel(message);   // title, text, reward rows, and which button shows
//   detail->CleanRewardObj();           // when the page closes
#pragma once

#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

struct MsgInfo;
class ZorvMessageBoxUIManager;
class ZorvMessageRewardItem;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvMessageDetailPageManager : public engine::ComponentOf<ZorvMessageDetailPageManager> {
 public:
  ZORV_COMPONENT(ZorvMessageDetailPageManager);
  static void DescribeFields(engine::Fields<ZorvMessageDetailPageManager>& fields);

  static constexpr std::string_view kRewardTemplate = "UI/MessageReward";
  static constexpr float kRewardLeftX = -176;
  static constexpr float kTimeRowY = 294, kTextRowY = 251;

  void ShowDetailPanel(const MsgInfo& message);
  void ShowMessageDetial(const MsgInfo& message);
  void SetGetAllButton(const MsgInfo& message);
  void showReward(const std::vector<ZorvReward>& rewards);
  void RfreshRewardList(const std::vector<ZorvReward>& rewards, bool got);
  void SetMessageDetialPos();
  void CleanRewardObj();

  // GetAllButton and ComfirmButton: children 0 and 1 of `obj_GetAll`.
  engine::GameObject* GetAllButton() const;
  engine::GameObject* ComfirmButton() const;

  engine::Ref<engine::Label> lab_title, lab_timeinfo, lab_detailContentText;
  engine::Ref<engine::GameObject> obj_rewardContent, obj_MessageDetial, obj_rewardList, obj_GetAll;
  engine::Ref<engine::AtlasSprite> Spr_DetailBigBG1, hidepanel;
  std::vector<engine::Ref<ZorvMessageRewardItem>> rewardRows;
  bool _isgot = false;
  float limit3PosY = 30, limit6PosY = -80, jianjuX = 91, infojianjuY = 60, ButtonToBG1DownjianjuY = 50;

 protected:
  void Awake() override;
};

class MessageListWrapContent : public engine::ComponentOf<MessageListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(MessageListWrapContent);
  static void DescribeFields(engine::Fields<MessageListWrapContent>& fields);

  // SetRowCount: the list's range is `count` rows; a list of one row or none has nothing to
  // recycle and rests.
  void SetRowCount(int count);
  void OnRefreshItem(engine::GameObject* /*item*/, int /*wrapIndex*/, int /*realIndex*/) {}

  engine::Ref<ZorvMessageBoxUIManager> zorvMessageBoxUIManager;

 protected:
  void Start() override;
};
