/*
 * Runs the message box's rows, detail page, pop-up of unread messages, reward taking and feedback
 * form. A row click, the pop-up queue and the list all lead to OpenDetailPage, which marks the
 * message read and shows it. Closing goes through ComfirmReadMessage, where IsFormList decides
 * between showing the list again and taking the next id from postQueue. GetAllMessageReward saves
 * the rewards and the taken flag first, opens the reveal page, and comes back through
 * RewardPopDelegate. The panels share one backing panel, messageBoxHidePanel, so the order of hide
 * and show calls matters.
 */
#include "home/messages/ZorvMessageBox.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationConstant.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/text/WholeNumber.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/TextLayout.h"
#include "home/messages/MailPageManager.h"
#include "home/messages/ZorvMessageDetailPageManager.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// Holds the one live box. Awake sets it and OnDestroy clears it, so it is empty before the first
// box wakes and after the last one goes.
engine::Ref<ZorvMessageBoxUIManager>& Instance() {
  static engine::Ref<ZorvMessageBoxUIManager> instance;
  return instance;
}

void Inform() {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

// Gives null for a null object or an index past the last child, so callers can chain it on a panel
// the template may lack. Only the upper bound is checked; indices must not be negative.
engine::GameObject* MessageBoxChild(engine::GameObject* object, int index) {
  if (object == nullptr || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

// The parent is set first because the scale, angles and position that follow are all relative to
// it.
void MessageBoxPlace(engine::Transform* transform, engine::Transform* parent, engine::Vector3 at) {
  transform->SetParent(parent, false);
  transform->SetLocalScale({1, 1, 1});
  transform->SetLocalEulerAngles({0, 0, 0});
  transform->SetLocalPosition(at);
}

// ReportMailGain: coins, diamonds and revive items taken from a message each have a statistics
// event of their own; no other reward kind is counted as a gain from a message.
void ReportMailGain(const ZorvReward& reward) {
  // Runs once per reward entry, not on a total, so two coin entries in one message are two events.
  if (reward.rewardType == RewardCode::COINS) FlurryStatisticsGame::Coin_Get_Way_FromMail(reward.rewardCount);
  if (reward.rewardType == RewardCode::DIAMONDS) FlurryStatisticsGame::Diamond_Get_Way_FromMail(reward.rewardCount);
  if (reward.rewardType == "rebirthtool") FlurryStatisticsGame::RebirthItem_Get_Way_FromMail(reward.rewardCount);
}

}  // namespace

// ---- ZorvMessagePanelController -------------------------------------------------------------

void ZorvMessagePanelController::DescribeFields(engine::Fields<ZorvMessagePanelController>& fields) {
  fields.Add("Title", &ZorvMessagePanelController::Title)
      .Add("timeInfo", &ZorvMessagePanelController::timeInfo)
      .Add("hongse", &ZorvMessagePanelController::hongse)
      .Add("NEW", &ZorvMessagePanelController::NEW);
}

void ZorvMessagePanelController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMessagePanelController, Onclick));
}

// The setters of a row skip a label or sprite that the template did not supply, so a reduced row
// still works.
void ZorvMessagePanelController::SetTitleLab(const std::string& text) {
  if (Title) Title->SetText(text);
}
void ZorvMessagePanelController::SettimeInfoLab(const std::string& text) {
  if (timeInfo) timeInfo->SetText(text);
}
void ZorvMessagePanelController::SethongseBG(bool unread) {
  // Colour parts are fractions of 1: unread is a red of 1, 0.345, 0.345 and read a grey of 0.463.
  // The float divisor matters, since 88 / 255 in whole numbers would be 0.
  if (hongse) hongse->SetColor(unread ? engine::Color(255 / 255.0f, 88 / 255.0f, 88 / 255.0f) : engine::Color(118 / 255.0f, 118 / 255.0f, 118 / 255.0f));
  engine::SetActiveIfPresent(NEW, unread);
}
// FillRow calls this on every refresh, so a row reused for another message hands over the new id
// and not the one it was built with.
void ZorvMessagePanelController::SetOnclick(int id, std::function<void(int)> action) {
  msgId = id;
  onclick = std::move(action);
}
void ZorvMessagePanelController::Onclick() {
  // A row without an action only plays the sound.
  if (onclick) onclick(msgId);
  Inform();
}

// ---- ZorvMessageRewardItem ------------------------------------------------------------------

void ZorvMessageRewardItem::DescribeFields(engine::Fields<ZorvMessageRewardItem>& fields) {
  fields.Add("lab_rewardcount", &ZorvMessageRewardItem::lab_rewardcount)
      .Add("spr_rewardicon", &ZorvMessageRewardItem::spr_rewardicon)
      .Add("spr_Bg", &ZorvMessageRewardItem::spr_Bg)
      .Add("spr_Got", &ZorvMessageRewardItem::spr_Got);
}

// The order of the checks decides the result. Coins and diamonds come first, then the first
// letter, then exact names, then name beginnings, and "Goods" takes the rest. For example
// "noadsrebirth" matches no letter rule and gets {"Shop", "rebirth_Noad"} from kShop.
std::pair<std::string, std::string> ZorvMessageRewardItem::IconOf(std::string_view code) {
  // Entries here are reached only after the first-letter checks below, so a code starting with w,
  // e, h or a, in either case, would never get this far.
  static constexpr std::pair<std::string_view, std::string_view> kShop[] = {
      {"freepower", "tili"},          {"noadsfreecoin", "FreecoinNoad"}, {"noadsrebirth", "rebirth_Noad"},
      {"checknameticks", "changing_name"}, {"CardHuanHua", "HuanHua"},  {RewardCode::GENDER_CARD, "Player_Icon_Gender_Big"},
      {"SpecialLevelModel", "WOW"}};
  if (code == RewardCode::COINS) return {"Goods", "Player_Icon_Coins_Big"};
  if (code == RewardCode::DIAMONDS) return {"Goods", "Player_Icon_Gems_Big"};
  // An empty code has no first character to read; the zero stands in for it and matches none of
  // the letter rules.
  const char first = code.empty() ? '\0' : code[0];
  // An empty atlas tells SetRewardIconSprite to hide the icon.
  if (first == 'w' || first == 'W' || first == 'e' || first == 'E') return {"", ""};
  const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo(code);
  // A code the goods table does not know uses itself as the sprite name.
  const std::string sprite = goods != nullptr ? goods->icon : std::string(code);
  if (first == 'H' || first == 'h') return {"Outfits", sprite};
  if (first == 'a' || first == 'A') return {"HeadIcons", sprite};
  if (code == "goldticks") return {"Goods", "Player_Icon_tikect_gold_Big"};
  for (const auto& [name, shopSprite] : kShop) {
    if (code == name) return {"Shop", std::string(shopSprite)};
  }
  for (std::string_view holiday : {"nurse", "Candy", "ShouTao", "BlindBox"}) {
    if (code.starts_with(holiday)) return {"Shop", sprite};  // the holiday goods share the shop atlas
  }
  return {"Goods", sprite};
}

void ZorvMessageRewardItem::SetRewardIconSprite(std::string_view code) {
  if (!spr_rewardicon) return;
  const auto [atlas, sprite] = IconOf(code);
  // Set in both directions, so an item reused for a reward with a sprite shows its icon again
  // after one without.
  spr_rewardicon->gameObject()->SetActive(!atlas.empty());
  if (atlas.empty()) return;
  // The atlas is ensured before it is named on the sprite, and the sprite name comes last because
  // it is a name within that atlas.
  UiPages::EnsureAtlas(atlas);
  spr_rewardicon->SetAtlasName(atlas);
  spr_rewardicon->SetSpriteName(sprite);
}

void ZorvMessageRewardItem::SetRewardCountLab(const std::string& text) {
  if (lab_rewardcount) lab_rewardcount->SetText(text);
}

void ZorvMessageRewardItem::SetGotZhuangtai(bool got) { engine::SetActiveIfPresent(spr_Got, got); }

// ---- ZorvMessageBoxUIManager ----------------------------------------------------------------

void ZorvMessageBoxUIManager::DescribeFields(engine::Fields<ZorvMessageBoxUIManager>& fields) {
  using C = ZorvMessageBoxUIManager;
  // rows and mailPage are left out because they are made at run time, by InitMessageList and
  // ShowMailPage.
  fields.Add("messageListPanel", &C::messageListPanel)
      .Add("detailpanel", &C::detailpanel)
      .Add("messageBoxHidePanel", &C::messageBoxHidePanel)
      .Add("messageList", &C::messageList)
      .Add("rowsParent", &C::rowsParent)
      .Add("EmptyTip", &C::EmptyTip)
      .Add("feedbackPage", &C::feedbackPage);
}

// Awake adds its observers with a notification name and no method, so the handlers for them have
// to be listed here along with the button actions. A method missing from this table cannot be
// reached by name.
void ZorvMessageBoxUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, ShowMessageList));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, CloseMessageList));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, ComfirmReadMessage));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, GetAllMessageReward));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, GetAllMessageReward_Fanhui));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, ShowFeedBackPage));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, CloseFeedBackPage));
  table.Add(ZORV_MESSAGE(ZorvMessageBoxUIManager, ShowMailPage));
}

ZorvMessageBoxUIManager* ZorvMessageBoxUIManager::zorvMessageBoxUIManagerInstance() { return Instance().Get(); }

// `parent` counts only when a box has to be built; a live box stays where it is. Returns null,
// after logging, when the page does not load or lacks the component, so callers must check.
ZorvMessageBoxUIManager* ZorvMessageBoxUIManager::Shared(engine::Transform* parent) {
  if (ZorvMessageBoxUIManager* box = zorvMessageBoxUIManagerInstance()) return box;
  engine::GameObject* page = UiPages::Load(kTemplate, parent);
  ZorvMessageBoxUIManager* box = page != nullptr ? page->GetComponent<ZorvMessageBoxUIManager>() : nullptr;
  if (box == nullptr) engine::Log::Error("ZorvMessageBoxUIManager: the page \"UI/MessageBox\" did not load with its box");
  return box;
}

ZorvMessageService* ZorvMessageBoxUIManager::Service() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
}

// The three panels fall back to the children 0, 1 and 2 when the template names none, so the order
// of the page's children matters. They start hidden, and the rows are built at once so that the
// first ShowMessageList only has to refresh them.
void ZorvMessageBoxUIManager::Awake() {
  engine::GameObject* self = gameObject();
  if (!messageListPanel) messageListPanel = engine::Ref<engine::GameObject>(MessageBoxChild(self, 0));
  if (!detailpanel) detailpanel = engine::Ref<engine::GameObject>(MessageBoxChild(self, 1));
  if (!messageBoxHidePanel) messageBoxHidePanel = engine::Ref<engine::GameObject>(MessageBoxChild(self, 2));
  engine::SetActiveIfPresent(messageBoxHidePanel, false);
  engine::SetActiveIfPresent(detailpanel, false);
  engine::SetActiveIfPresent(messageListPanel, false);
  Instance() = engine::Ref<ZorvMessageBoxUIManager>(this);
  InitMessageList();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Names::ZORV_SHOW_MESSAGE_LIST);
  centre->AddObserver(this, Names::GETALL_MESSAGE_REWARD_FANHUI);
  centre->AddObserver(this, Names::COMFIRM_READ_MESSAGE);
}

// Start: the captions, once every label of the page has woken with its template text.
void ZorvMessageBoxUIManager::Start() {
  ZorvGameDataService* texts = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  const auto caption = [&](engine::GameObject* object, std::string_view key) {
    // The `true` takes in inactive children, which is needed because Awake has hidden the panels
    // that hold these labels.
    engine::Label* label = object != nullptr ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (label != nullptr) label->SetText(texts->GetLanguage(key));
  };
  caption(MessageBoxChild(messageListPanel.Get(), 3), "Message_Windows_MessageList_Title");
  if (EmptyTip) EmptyTip->SetText(texts->GetLanguage("Message_Windows_MessageList_Empty"));
  if (ZorvMessageDetailPageManager* detail = detailPage()) {
    caption(detail->GetAllButton(), "Message_Windows_Detail_GetAll");
    caption(detail->ComfirmButton(), "Message_Windows_Detail_Confirm");
  }
}

void ZorvMessageBoxUIManager::OnDestroy() {
  // Clears the entry only when it is still this box, so a box destroyed after a newer one has
  // woken does not remove the newer one.
  if (Instance().Get() == this) Instance() = {};
}

// "It*s [FF0000]new[-]" loses its markup to become "It*s new" and then reads "It's new". Only list
// rows pass through here; the detail title keeps its "*".
std::string ZorvMessageBoxUIManager::RowText(std::string_view text) {
  std::string shown = engine::TextLayout::StripMarkup(text);
  std::replace(shown.begin(), shown.end(), '*', '\'');
  return shown;
}

std::string ZorvMessageBoxUIManager::TimeText(std::string_view showTime) {
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(showTime);
  // "12/3/2026 8:05:00 PM" becomes "2026/12/03 20:05": the month comes first in the server text,
  // and HH counts 24 hours. A time that cannot be parsed leaves the label blank.
  return parsed ? parsed->ToString("yyyy/MM/dd HH:mm") : std::string();
}

// Sets everything a row shows, because rows are reused and would otherwise keep the previous
// message's values. Rows go down from the top: index 0 is at y 0, index 2 at -188.
void ZorvMessageBoxUIManager::FillRow(ZorvMessagePanelController& row, const MsgInfo& message, int index) {
  MessageBoxPlace(row.transform(), rowsParent ? rowsParent->transform() : transform(), {0, -kRowStep * index, 0});
  row.gameObject()->SetName(std::to_string(message.id));
  row.SetTitleLab(RowText(message.title));
  row.SettimeInfoLab(TimeText(message.show_time));
  // The read flag is kept per msg_type and not per id, so messages that share a msg_type become
  // read together.
  row.SethongseBG(!Service()->GetZorvMessageIsRead(message.msg_type));
  row.SetOnclick(message.id, [this](int id) { OpenDetailPage(id); });
  row.gameObject()->SetActive(true);
}

// Grows the pool of rows to the number of messages, then fills or hides each one. Going from 2
// messages to 1 hides the second row; going on to 12 loads ten more and reuses both old ones.
void ZorvMessageBoxUIManager::InitMessageList() {
  const std::vector<MsgInfo>& messages = Service()->LoadAllMessage();
  // Starts at the rows already there, so a refresh with no more messages than before loads
  // nothing.
  for (std::size_t i = rows.size(); i < messages.size(); ++i) {
    engine::GameObject* object = UiPages::Load(kRowTemplate, rowsParent ? rowsParent->transform() : transform());
    ZorvMessagePanelController* row = object != nullptr ? object->GetComponent<ZorvMessagePanelController>() : nullptr;
    if (row == nullptr) {
      engine::Log::Error("ZorvMessageBoxUIManager: the row \"UI/MessagePanel\" did not load");
      // A failed load ends the refresh before any row is filled, so rows already made keep what
      // they showed.
      return;
    }
    rows.emplace_back(row);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row whose object is gone keeps its slot, so the later rows still line up with their
    // messages.
    if (!rows[i]) continue;
    // Rows are never removed: those past a shorter list are hidden.
    if (i < messages.size()) {
      FillRow(*rows[i], messages[i], static_cast<int>(i));
    } else {
      rows[i]->gameObject()->SetActive(false);
    }
  }
  // The scrolled list gets the message count, not rows.size(), which may also include hidden rows.
  if (MessageListWrapContent* list = rowsParent ? rowsParent->GetComponent<MessageListWrapContent>() : nullptr) {
    list->SetRowCount(static_cast<int>(messages.size()));
  }
}

void ZorvMessageBoxUIManager::ShowMessageList() {
  // Remembers that the player is browsing, so closing a detail page comes back here instead of
  // going on with the pop-up queue.
  IsFormList = true;
  const bool any = !Service()->LoadAllMessage().empty();
  // With no messages the rows are not refreshed; hiding messageList below keeps the old ones out
  // of sight behind the empty tip.
  if (any) InitMessageList();
  engine::SetActiveIfPresent(messageList, any);
  if (EmptyTip) EmptyTip->gameObject()->SetActive(!any);
  engine::SetActiveIfPresent(messageListPanel, true);
  engine::SetActiveIfPresent(messageBoxHidePanel, true);
}

// Swaps the list for the feedback page but keeps the backing panel on. The page switches itself on
// in Call4Show.
void ZorvMessageBoxUIManager::ShowFeedBackPage() {
  engine::SetActiveIfPresent(messageBoxHidePanel, true);
  engine::SetActiveIfPresent(messageListPanel, false);
  engine::SetActiveIfPresent(detailpanel, false);
  if (ZorvMessageFeedBack* page = feedbackPage ? feedbackPage->GetComponent<ZorvMessageFeedBack>() : nullptr) page->Call4Show();
}

// Switches panels only and refreshes no row. The feedback page's own CloseFeedBack goes through
// ShowMessageList instead, which does refresh them.
void ZorvMessageBoxUIManager::CloseFeedBackPage() {
  engine::SetActiveIfPresent(messageBoxHidePanel, true);
  engine::SetActiveIfPresent(messageListPanel, true);
  engine::SetActiveIfPresent(detailpanel, false);
}

void ZorvMessageBoxUIManager::ShowMailPage() {
  if (!mailPage) {
    // The mail page is made a sibling of the box, so hiding one does not hide the other. A box
    // without a parent has to hold the page itself.
    engine::Transform* beside = transform()->parent() != nullptr ? transform()->parent() : transform();
    mailPage = engine::Ref<engine::GameObject>(UiPages::Load(MailPageManager::kTemplate, beside));
  }
  // After a failed load mailPage stays empty, so the next press tries the load again.
  MailPageManager* page = mailPage ? mailPage->GetComponent<MailPageManager>() : nullptr;
  if (page == nullptr) {
    engine::Log::Error("ZorvMessageBoxUIManager: the mail page \"UI/MailPage\" did not load");
    return;
  }
  page->MailPanelShow();
  Inform();
}

// Also hides the backing panel that the detail page uses, so a caller that goes on to show another
// panel has to switch it on again afterwards, as OpenDetailPage does.
void ZorvMessageBoxUIManager::CloseMessageList() {
  engine::SetActiveIfPresent(messageListPanel, false);
  engine::SetActiveIfPresent(messageList, false);
  if (EmptyTip) EmptyTip->gameObject()->SetActive(false);
  engine::SetActiveIfPresent(messageBoxHidePanel, false);
  NotificationCenter::Post(this, Names::ZORV_CHECK_HAVE_REDPOINT);
}

void ZorvMessageBoxUIManager::OpenDetailPage(int msgId) {
  const std::optional<MsgInfo> message = Service()->LoadMessageById(msgId);
  // An unknown id returns before anything is hidden, so an open list stays open.
  if (!message) return;
  CloseMessageList();
  // Marked read on opening, not on confirming, so a message left by the return button does not pop
  // up again.
  Service()->SetZorvMessageIsRead(message->msg_type);
  if (ZorvMessageDetailPageManager* detail = detailPage()) detail->ShowDetailPanel(*message);
  engine::SetActiveIfPresent(detailpanel, true);
  // Has to come after CloseMessageList, which has just hidden this panel.
  engine::SetActiveIfPresent(messageBoxHidePanel, true);
}

ZorvMessageDetailPageManager* ZorvMessageBoxUIManager::detailPage() const {
  return detailpanel ? detailpanel->GetComponent<ZorvMessageDetailPageManager>() : nullptr;
}

// The title object's name carries the id, and GetAllMessageReward depends on it. Hiding the page
// does not change the name, so the last id is still returned after closing; a name that is not a
// whole number gives 0.
int ZorvMessageBoxUIManager::ShownMessageId() const {
  engine::GameObject* title = MessageBoxChild(detailpanel.Get(), 0);
  if (title == nullptr) return 0;
  const std::optional<int> id = engine::WholeNumber(title->name());
  return id.value_or(0);
}

// Takes the ids of the unread messages once, in list order. With messages 1 to 4 and number 2
// read, the queue is 1, 3, 4. With nothing unread the callback runs before this method returns. A
// second call replaces both the queue and the callback.
void ZorvMessageBoxUIManager::AfterLoadingPostMessage(std::function<void()> callback) {
  IsFormList = false;
  postCallback = std::move(callback);
  postQueue.clear();
  for (const MsgInfo& message : Service()->LoadAllMessage()) {
    if (!Service()->GetZorvMessageIsRead(message.msg_type)) postQueue.push_back(message.id);
  }
  StartPostMessage();
}

// One step of the pop-up: opens the next message and returns, to be called again by
// ComfirmReadMessage. When the queue is empty it calls the callback instead.
void ZorvMessageBoxUIManager::StartPostMessage() {
  if (!postQueue.empty()) {
    const int id = postQueue.front();
    postQueue.pop_front();
    OpenDetailPage(id);
    return;
  }
  // The callback is taken out and cleared before it runs. It is therefore called once, and a
  // callback that starts a new pop-up does not have its new callback wiped. The explicit null is
  // needed because a moved-from std::function may still hold something.
  std::function<void()> callback = std::move(postCallback);
  postCallback = nullptr;
  if (callback) callback();
}

void ZorvMessageBoxUIManager::ComfirmReadMessage() {
  // The next message's text starts at its top.
  if (engine::GameObject* body = MessageBoxChild(detailpanel.Get(), 1)) {
    // Without the spring the text panel would stay scrolled to where the last message was left.
    if (auto* spring = body->GetComponent<engine::PanelSpring>()) {
      spring->target = {0, 0, 0};
      spring->SetEnabled(true);
    }
  }
  engine::SetActiveIfPresent(detailpanel, false);
  // From the list, the list is shown and refreshed, so the row now reads as read. In the pop-up
  // the backing panel is hidden first, because StartPostMessage switches it on again if it opens
  // another message.
  if (IsFormList) {
    ShowMessageList();
  } else {
    engine::SetActiveIfPresent(messageBoxHidePanel, false);
    StartPostMessage();
  }
  if (ZorvMessageDetailPageManager* detail = detailPage()) detail->CleanRewardObj();
  Inform();
}

void ZorvMessageBoxUIManager::GetAllMessageReward_Fanhui() {
  // The notification can arrive with no detail page open. Going on would then show the list or
  // advance the pop-up without cause.
  if (!detailpanel || !detailpanel->activeSelf()) return;
  // With the queue emptied, ComfirmReadMessage finds nothing more to open and goes straight to the
  // callback.
  if (!IsFormList) postQueue.clear();
  ComfirmReadMessage();
}

// Sorts the rewards into items for the reveal queue and a top-up sum, saves both with the taken
// flag, and only then shows anything. "q000,10;moneycoin,6;q001,2" gives two grants and a sum of
// 6.
void ZorvMessageBoxUIManager::GetAllMessageReward() {
  const std::optional<MsgInfo> message = Service()->LoadMessageById(ShownMessageId());
  if (!message) return;
  ZorvMessageService* service = Service();
  // A message already taken is only closed, so pressing again grants and reports nothing.
  if (service->GetZorvRewardMessageIsGetAll(message->msg_type)) {
    ComfirmReadMessage();
    return;
  }
  std::vector<ZorvReward> grants;
  int money = 0;
  for (const ZorvReward& reward : message->listRwds()) {
    if (reward.rewardType != MsgInfo::kMoneyCoin) {
      grants.push_back(reward);
      ReportMailGain(reward);
      continue;
    }
    // Each entry is checked on its own: 6 is added, 99999 is refused with a warning, and the
    // message's other rewards still count.
    if (reward.rewardCount < 1 || reward.rewardCount > kMoneyCoinCap) {
      engine::Log::Warning("message " + std::to_string(message->id) + ": a \"moneycoin\" of " +
                           std::to_string(reward.rewardCount) + " is outside 1.." + std::to_string(kMoneyCoinCap) + "; refused");
      continue;
    }
    money += reward.rewardCount;
  }
  // The queued rewards, the taken flag and the top-up total reach the disk in one write, so a
  // stop between them neither loses nor repeats a reward.
  if (!grants.empty()) RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(grants), false);
  // Set even if every entry was refused, so such a message cannot be tried again. The false here
  // and in the queue call above puts off the write to the step below.
  service->SetZorvRewardMessageIsGetAll(message->msg_type, false);
  // Only one branch runs: with a sum to add, SaveUserMoney ends the save; without one, the
  // explicit flush has to write the queue and the flag.
  if (money > 0) {
    engine::Log::Info("message " + std::to_string(message->id) + ": " + std::to_string(money) + " added to the top-up total");
    Factory()->GetZorvUserInfoService()->SaveUserMoney(money);
  } else if (!Quillon::PlayerPrefs::Flush()) {
    engine::Log::Error("message " + std::to_string(message->id) + ": the taken rewards were not written");
  }
  engine::SetActiveIfPresent(detailpanel, false);
  engine::SetActiveIfPresent(messageBoxHidePanel, false);
  Inform();
  // A message with nothing but "moneycoin" has nothing to reveal, so the closing step runs
  // directly.
  if (grants.empty()) {
    RewardPopDelegate();
    return;
  }
  // The reveal page may outlast the box, so the callback holds a Ref and checks it instead of
  // using a plain `this`.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(grants, [box = engine::Ref<ZorvMessageBoxUIManager>(this)] {
    if (box) box->RewardPopDelegate();
  }, GetRewardWay::Normal));
}

// Runs after the reveal, or at once when there is none. The refresh notices go out before
// ComfirmReadMessage, which may already open the next message or call the pop-up's callback.
void ZorvMessageBoxUIManager::RewardPopDelegate() {
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT);
  NotificationCenter::Post(this, Names::ZORV_REFRESH_HOME_ASSET);
  NotificationCenter::Post(this, NotificationConstant::HOME_PAGE_CHECK_HUSHI_SHOPNEEDSHOW);
  ComfirmReadMessage();
}

// ---- ZorvMessageFeedBack ------------------------------------------------------------------

void ZorvMessageFeedBack::DescribeFields(engine::Fields<ZorvMessageFeedBack>& fields) {
  fields.Add("inpFeedback", &ZorvMessageFeedBack::inpFeedback).Add("HidePanel", &ZorvMessageFeedBack::HidePanel);
}

void ZorvMessageFeedBack::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMessageFeedBack, SendFeedBack));
  table.Add(ZORV_MESSAGE(ZorvMessageFeedBack, CloseFeedBack));
}

void ZorvMessageFeedBack::Call4Show() { gameObject()->SetActive(true); }

void ZorvMessageFeedBack::SendFeedBack() {
  if (sending) return;
  // The service hides the spinner and says what became of the text (blank, not sent, thanks).
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  // Set before the service call because the answer can come within that call. Set afterwards, it
  // would overwrite the reset in the callback and block every later press.
  sending = true;
  engine::Ref<ZorvMessageFeedBack> self(this);
  std::string content = inpFeedback ? inpFeedback->value() : std::string();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->SaveUserFeedBack(std::move(content), [self](bool sent) {
    // The page may be gone when the answer arrives, so the Ref is checked before any member is
    // touched.
    if (!self) return;
    self->sending = false;
    // When nothing was sent, the page stays open with the text still in the field, ready for
    // another try.
    if (!sent) return;
    if (self->inpFeedback) self->inpFeedback->SetValue("");
    self->CloseFeedBack();
  });
}

// Hides the page before asking the box for the list. ShowMessageList also sets IsFormList, so
// messages opened next return to the list.
void ZorvMessageFeedBack::CloseFeedBack() {
  gameObject()->SetActive(false);
  engine::SetActiveIfPresent(HidePanel, false);
  if (ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::zorvMessageBoxUIManagerInstance()) box->ShowMessageList();
}
