/*
 * Builds the list of contact entries and passes their presses on to the help bridge. Inite creates
 * or reuses one item for each name in `LabFeedBackBtn`, and that name decides the item's press
 * handler, label key and object name. A press comes back to this object as a message name, which
 * the message table ties to one of the four forwarding methods at the end.
 */
#include "home/settings/FeedbackListController.h"

#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "home/settings/SDKAIHelp.h"
#include "home/settings/SettingsLists.h"
#include "ui/controls/MyButton.h"

void FeedbackListController::DescribeFields(engine::Fields<FeedbackListController>& fields) {
  fields.Add("FeedbackListParent", &FeedbackListController::FeedbackListParent)
      .Add("FirstRowY", &FeedbackListController::FirstRowY)
      .Add("EveryRowHigh", &FeedbackListController::EveryRowHigh);
}

// The `onClickName` values chosen in SetFeedbackButtonInfo name these methods, so a renamed
// handler has to change in both places.
void FeedbackListController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(FeedbackListController, TalkToAIService));
  table.Add(ZORV_MESSAGE(FeedbackListController, TalkToHumanService));
  table.Add(ZORV_MESSAGE(FeedbackListController, OperationalActivities));
  table.Add(ZORV_MESSAGE(FeedbackListController, FAQ));
}

void FeedbackListController::Inite() { CreateFeedbackBtnList(); }

// Adds a bare item only; its place, name and press target come from CreateFeedbackBtnList.
void FeedbackListController::AddButton() {
  settings_lists::AddItem("UI/FeedbackBtn", FeedbackListParent.Get());
}

void FeedbackListController::CreateFeedbackBtnList() {
  if (!FeedbackListParent) return;
  engine::Transform* holder = FeedbackListParent->transform();
  settings_lists::EnsureItems("UI/FeedbackBtn", FeedbackListParent.Get(), static_cast<int>(LabFeedBackBtn.size()));
  // Bounded by the children as well as the names, so a short list of items is not read past its
  // end. Children beyond the names are left as they are.
  for (int i = 0; i < holder->childCount() && i < static_cast<int>(LabFeedBackBtn.size()); ++i) {
    engine::GameObject* item = holder->GetChild(i)->gameObject();
    SetFeedbackButtonInfo(LabFeedBackBtn[i], item, gameObject());
    // Rows go downwards: with the defaults, index 2 lands at 12 - 58.9 * 2 = -105.8.
    item->transform()->SetLocalPosition({0.0f, FirstRowY - EveryRowHigh * static_cast<float>(i), 0.0f});
    item->SetName(LabFeedBackBtn[i]);
    item->SetActive(true);
  }
}

void FeedbackListController::SetFeedbackButtonInfo(const std::string& FeedbackBtnName, engine::GameObject* GobjFeedbackBtn,
                                                   engine::GameObject* GobjTarget) {
  if (GobjFeedbackBtn == nullptr) return;
  if (auto* button = GobjFeedbackBtn->GetComponent<MyButton>()) {
    // The press goes to the object given by the caller, here the controller's own, and not to the
    // item.
    button->target = engine::Ref<engine::GameObject>(GobjTarget);
    // A name outside these four leaves the button's `onClickName` unchanged, so a new entry needs
    // a branch here as well as a handler in the message table.
    if (FeedbackBtnName == "CustomerService_AI") button->onClickName = "TalkToAIService";
    else if (FeedbackBtnName == "CustomerService_Human") button->onClickName = "TalkToHumanService";
    else if (FeedbackBtnName == "OperationalActivities") button->onClickName = "OperationalActivities";
    else if (FeedbackBtnName == "FAQ") button->onClickName = "FAQ";
  }
  // The label sits at first child, third child of the item.
  engine::Transform* first = GobjFeedbackBtn->transform()->childCount() > 0 ? GobjFeedbackBtn->transform()->GetChild(0) : nullptr;
  // The third child is read only when there are at least three; otherwise the item keeps its label
  // key.
  engine::Transform* labelAt = first != nullptr && first->childCount() > 2 ? first->GetChild(2) : nullptr;
  if (labelAt == nullptr) return;
  // The entry "FAQ", for example, gets the key "CONTACT_US_FAQ".
  if (auto* shown = labelAt->gameObject()->GetComponent<ZorvLocalizationUIShow>()) shown->KEY = "CONTACT_US_" + FeedbackBtnName;
}

void FeedbackListController::TalkToAIService() { SDKAIHelp::SharedInstance()->showElva(); }
void FeedbackListController::TalkToHumanService() { SDKAIHelp::SharedInstance()->ShowConversation(); }
void FeedbackListController::OperationalActivities() { SDKAIHelp::SharedInstance()->showElvaOP(); }
void FeedbackListController::FAQ() { SDKAIHelp::SharedInstance()->ShowFAQs(); }
