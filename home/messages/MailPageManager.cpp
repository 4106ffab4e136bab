/*
 * Fills the system-mail page from the mail service and pays out the gifts when everything is
 * received at once. Awake must run first, since it finds the service and the page's parts; each
 * refresh then maps the service's list onto a pool of rows that grows but never shrinks. Receiving
 * all marks the mails, queues their gifts, flushes the store once, refreshes the rows and only
 * then opens the reveal page.
 */
#include "home/messages/MailPageManager.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMailService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "ui/UiPages.h"

using Names = ZorVNotificationConstant;

namespace {

// Gives null for a null object or an index past the last child, so lookups can be chained and a
// missing template part is simply skipped by the callers.
engine::GameObject* Child(engine::GameObject* object, int index) {
  if (object == nullptr || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

template <typename T>
T* Part(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// An unlisted code gives an empty view, which the caller takes as "leave the sprite alone". The
// results are literals, so they outlive the argument.
std::string_view GiftIcon(std::string_view code) {
  if (code == RewardCode::COINS) return "haoyouyoujian_doublecoin";
  if (code == RewardCode::TOOL_ATK_UP) return "haoyouyoujian_doublediamond";
  if (code == RewardCode::TOOL_PREGAME_SHIELD) return "haoyouyoujian_doublewater";
  return {};
}

}  // namespace

// These four methods can be reached as messages. Awake subscribes to three notifications, none of
// them for receive-all.
void MailPageManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MailPageManager, MailPanelShow));
  table.Add(ZORV_MESSAGE(MailPageManager, MailPanelHide));
  table.Add(ZORV_MESSAGE(MailPageManager, RefreshSystemMails));
  table.Add(ZORV_MESSAGE(MailPageManager, ReceiveAllSystemMail));
}

void MailPageManager::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Names::ZORV_UI_MAIL_ACTIVE_SHOW);
  centre->AddObserver(this, Names::ZORV_UI_MAIL_ACTIVE_HIDE);
  centre->AddObserver(this, Names::ZORV_UI_REFRESH_SYSTEM_MAIL_LIST);
  mailService = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMailService();
  // The parts are found by position, so reordering the template's children breaks this silently.
  // Index 4 is not used here. If child 0 is missing, the refs below it stay empty.
  mailPageController = engine::Ref<engine::GameObject>(Child(gameObject(), 0));
  engine::GameObject* controller = mailPageController.Get();
  friendMailList = engine::Ref<engine::GameObject>(Child(controller, 0));
  systemMailList = engine::Ref<engine::GameObject>(Child(controller, 1));
  friendMailButton = engine::Ref<engine::GameObject>(Child(controller, 2));
  systemMailButton = engine::Ref<engine::GameObject>(Child(controller, 3));
  friendMailReceiver = engine::Ref<engine::GameObject>(Child(controller, 5));
  systemMailReceiver = engine::Ref<engine::GameObject>(Child(controller, 6));
}

// Start: the captions, once every label of the page has woken with its template text.
void MailPageManager::Start() {
  ZorvGameDataService* texts = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  for (auto [object, key] : {std::pair{systemMailButton.Get(), "Mail_Windows_SystemMail_Title"},
                             std::pair{systemMailReceiver.Get(), "Mail_Windows_SystemMail_ReceiveAll"}}) {
    engine::Label* label = object != nullptr ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (label != nullptr) label->SetText(texts->GetLanguage(key));
  }
}

void MailPageManager::MailPanelShow() {
  // Refreshed before it is activated, so the page appears with the current mails.
  RefreshSystemMails();
  gameObject()->SetActive(true);
}

void MailPageManager::MailPanelHide() { gameObject()->SetActive(false); }

void MailPageManager::RefreshSystemMails() {
  if (mailService == nullptr || !systemMailList) return;
  const std::vector<SystemMail>& mails = mailService->GetSystemMails();
  // Loads only the shortfall: with 5 rows and 7 mails it adds two. If a load fails, the method
  // returns before any row is refilled, and the rows loaded so far stay in the pool for the next
  // refresh.
  for (std::size_t i = rows.size(); i < mails.size(); ++i) {
    engine::GameObject* row = UiPages::Load(kRowTemplate, systemMailList->transform());
    if (row == nullptr) {
      engine::Log::Error("MailPageManager: the row \"UI/SystemMail\" did not load");
      return;
    }
    rows.emplace_back(row);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* row = rows[i].Get();
    if (row == nullptr) continue;
    // Rows past a shorter list are hidden, never removed.
    row->SetActive(i < mails.size());
    if (i >= mails.size()) continue;
    const SystemMail& mail = mails[i];
    row->SetName(std::to_string(mail.id));
    // Row 0 stands at 269, row 1 at 183 and row 2 at 269 - 172 = 97.
    row->transform()->SetLocalPosition({0, kFirstRowY - IntervalY1 * static_cast<float>(i), 0});
    row->transform()->SetLocalScale({1, 1, 1});
    if (engine::Label* name = Part<engine::Label>(Child(row, 0))) name->SetText(mail.name);
    if (engine::Label* line = Part<engine::Label>(Child(row, 2))) line->SetText(mail.description);
    engine::GameObject* gift = Child(row, 3);
    if (gift == nullptr) continue;
    // Set in both directions, because a pooled row may have shown the other kind of mail before.
    gift->SetActive(!mail.isNotification);
    if (mail.isNotification) continue;
    const std::string_view icon = GiftIcon(mail.giftType.value_or(""));
    engine::AtlasSprite* sprite = Part<engine::AtlasSprite>(Child(gift, 0));
    if (sprite != nullptr && !icon.empty()) sprite->SetSpriteName(std::string(icon));
    if (engine::Label* count = Part<engine::Label>(Child(gift, 1))) count->SetText("x" + std::to_string(mail.giftCount));
  }
}

void MailPageManager::ReceiveAllSystemMail() {
  if (mailService == nullptr) return;
  bool anyGift = false;
  // Looks for a gift first, so a list of notices alone returns without touching the service's
  // marks, the store or the page.
  for (const SystemMail& mail : mailService->GetSystemMails()) anyGift = anyGift || !mail.isNotification;
  if (!anyGift) return;
  std::vector<ZorvReward> gifts;
  for (const SystemMail& mail : mailService->ReceiveAllSystemMail(false)) {
    // A mail without a gift type or with a count of zero or less adds no reward.
    if (mail.giftType && mail.giftCount > 0) gifts.push_back({*mail.giftType, mail.giftCount});
  }
  if (!gifts.empty()) RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(gifts), false);
  // Both the receiving and the queueing above pass false, and this single flush follows them, so
  // marks and gifts are written together. A failed flush is logged and the method carries on.
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("MailPageManager: the received mails were not written");
  RefreshSystemMails();
  // Tested before the move below empties the vector; without gifts there is nothing to reveal.
  if (gifts.empty()) return;
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(std::move(gifts), nullptr, GetRewardWay::Normal));
}
