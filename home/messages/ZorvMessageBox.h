// The home screen's message box: the list of server messages (rows from "UI/MessagePanel", 94
// apart, in a scrolled list), the detail page (ZorvMessageDetailPageManager on the box's second
// child) with the text and the attached rewards, the confirm and get-all steps, and the pop-up of
// unread messages one after another once the home screen has loaded. The box is the page "UI/MessageBox", built under
// the home interface on first use (`ZorvMessageBoxUIManager::Shared`); it answers
// "ShowMessageList", "ComfirmReadMessage" and "GetAllMessageReward_Fanhui". The list's mail button
// opens the system-mail page.
//
// Taking a message's rewards queues them on the reveal page's saved queue, sets the message's
// rewards-taken flag and adds its "moneycoin" to the top-up total in one save write, then the
// reveal page grants and shows them. The detail page's return leaves a message untaken, and ends
// a pop-up after loading without going through the rest in turn. Server titles and texts reach the labels without markup.
//
// Example:
//   ZorvMessageBoxUIManager::Shared(homeUi)->AfterLoadingPostMessage([] { home->NextCheck(); });
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct MsgInfo;
class ZorvMessageService;
class ZorvMessageDetailPageManager;
namespace engine {
class AtlasSprite;
class GameObject;
class InputField;
class Label;
class Transform;
}  // namespace engine

// ZorvMessagePanelController: one row of the list; its button calls Onclick.
class ZorvMessagePanelController : public engine::ComponentOf<ZorvMessagePanelController> {
 public:
  ZORV_COMPONENT(ZorvMessagePanelController);
  static void DescribeFields(engine::Fields<ZorvMessagePanelController>& fields);
  static void Messages(engine::MessageTable& table);

  void SetTitleLab(const std::string& text);
  void SettimeInfoLab(const std::string& text);
  void SethongseBG(bool unread);
  void SetOnclick(int id, std::function<void(int)> action);
  void Onclick();

  engine::Ref<engine::Label> Title, timeInfo;
  engine::Ref<engine::AtlasSprite> hongse;
  engine::Ref<engine::GameObject> NEW;

 private:
  int msgId = 0;
  std::function<void(int)> onclick;
};

// ZorvMessageRewardItem: one reward of the detail page.
class ZorvMessageRewardItem : public engine::ComponentOf<ZorvMessageRewardItem> {
 public:
  ZORV_COMPONENT(ZorvMessageRewardItem);
  static void DescribeFields(engine::Fields<ZorvMessageRewardItem>& fields);

  // IconOf: the atlas and sprite a reward code shows ("" atlas: a model, no sprite).
  static std::pair<std::string, std::string> IconOf(std::string_view code);
  void SetRewardIconSprite(std::string_view code);
  void SetRewardCountLab(const std::string& text);
  void SetGotZhuangtai(bool got);

  engine::Ref<engine::Label> lab_rewardcount;
  engine::Ref<engine::AtlasSprite> spr_rewardicon, spr_Bg;
  engine::Ref<engine::GameObject> spr_Got;
};

// ZorvMessageFeedBack: the feedback page of the box (its fourth child): the player's text goes to
// the message service, which refuses blank text and says how the sending went; a sent text
// closes the page and shows the list again.
class ZorvMessageFeedBack : public engine::ComponentOf<ZorvMessageFeedBack> {
 public:
  ZORV_COMPONENT(ZorvMessageFeedBack);
  static void DescribeFields(engine::Fields<ZorvMessageFeedBack>& fields);
  static void Messages(engine::MessageTable& table);

  void Call4Show();
  void SendFeedBack();
  void CloseFeedBack();

  engine::Ref<engine::InputField> inpFeedback;
  engine::Ref<engine::GameObject> HidePanel;
  // sending: a request is under way; a second press sends nothing.
  bool sending = false;
};

class ZorvMessageBoxUIManager : public engine::ComponentOf<ZorvMessageBoxUIManager> {
 public:
  ZORV_COMPONENT(ZorvMessageBoxUIManager);
  static void DescribeFields(engine::Fields<ZorvMessageBoxUIManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/MessageBox";
  static constexpr std::string_view kRowTemplate = "UI/MessagePanel";
  static constexpr float kRowStep = 94;
  // kMoneyCoinCap: the most a message's "moneycoin" may add to the top-up total.
  static constexpr int kMoneyCoinCap = 10000;

  // zorvMessageBoxUIManagerInstance: the live box, or null; Shared: the live box, else one built
  // from the page template under `parent`.
  static ZorvMessageBoxUIManager* zorvMessageBoxUIManagerInstance();
  static ZorvMessageBoxUIManager* Shared(engine::Transform* parent);

  void InitMessageList();
  void ShowMessageList();
  void CloseMessageList();
  void OpenDetailPage(int msgId);
  void AfterLoadingPostMessage(std::function<void()> callback);
  void StartPostMessage();
  void ComfirmReadMessage();
  void GetAllMessageReward();
  void RewardPopDelegate();
  // GetAllMessageReward_Fanhui: the detail page's return (and the back key): the shown message
  // closes with its rewards left in it; opened from the list the list shows again, popped up the
  // pop-up ends, the other unread messages staying in the list for later.
  void GetAllMessageReward_Fanhui();
  void ShowFeedBackPage();
  void CloseFeedBackPage();
  // ShowMailPage: the system-mail page ("UI/MailPage") over the list, made beside the box on
  // first use; its close leaves the list as it was.
  void ShowMailPage();

  // detailPage: the detail page's manager on `detailpanel` (none when the template lacks it).
  ZorvMessageDetailPageManager* detailPage() const;
  // ShownMessageId: the message the detail page shows, by its title's object name (0: none).
  int ShownMessageId() const;

  // Row text: "*" shown as "'", markup stripped; "yyyy/MM/dd HH:mm" of a show time ("" unparsed).
  static std::string RowText(std::string_view text);
  static std::string TimeText(std::string_view showTime);

  bool IsFormList = false;
  engine::Ref<engine::GameObject> messageListPanel, detailpanel, messageBoxHidePanel, messageList, rowsParent, feedbackPage, mailPage;
  engine::Ref<engine::Label> EmptyTip;
  std::vector<engine::Ref<ZorvMessagePanelController>> rows;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ZorvMessageService* Service();
  void FillRow(ZorvMessagePanelController& row, const MsgInfo& message, int index);

  std::deque<int> postQueue;
  std::function<void()> postCallback;
};
