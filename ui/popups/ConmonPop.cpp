/*
 * Start registers the component for six notifications, and their handlers fill and show panels
 * that are this object's children. Panels are looked up again on each call, and a missing one
 * makes the handler skip its work. Queued messages sit in a static list shared between instances,
 * where the front entry is the one on display until GeneralPopClose removes it. The simple message
 * instead replaces the one before it and ends by itself through fade_.
 */
#include "ui/popups/ConmonPop.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/UiNeighbours.h"
#include "ui/popups/NotificationText.h"

namespace {
// Null until the first Start, so the static functions that go through it test the pointer before
// using it.
engine::Ref<ConmonPop> lastStarted;
}

// The first six entries match, in order, the six notifications observed in Start; a new
// notification needs a line in both places.
void ConmonPop::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ConmonPop, GeneralPop));
  table.Add(ZORV_MESSAGE(ConmonPop, GeneralPopSimple));
  table.Add(ZORV_MESSAGE(ConmonPop, ControlPopController));
  table.Add(ZORV_MESSAGE(ConmonPop, SimplePanelShow));
  table.Add(ZORV_MESSAGE(ConmonPop, SDKDifferentCountShow));
  table.Add(ZORV_MESSAGE(ConmonPop, GeneralNoticeShow));
  // The template's buttons.
  table.Add(ZORV_MESSAGE(ConmonPop, GeneralPopClose));
  table.Add(ZORV_MESSAGE(ConmonPop, EnsureClicle));
  table.Add(ZORV_MESSAGE(ConmonPop, CancleClicle));
  table.Add(ZORV_MESSAGE(ConmonPop, GeneralNoticeHide));
  table.Add(ZORV_MESSAGE(ConmonPop, DiffAccount_Login));
  table.Add(ZORV_MESSAGE(ConmonPop, DiffAccount_Local));
}

ConmonPop* ConmonPop::_Instance() { return lastStarted.Get(); }

engine::GameObject* ConmonPop::thisObj() {
  ConmonPop* pop = lastStarted.Get();
  return pop != nullptr ? pop->gameObject() : nullptr;
}

// Built on the first call, so messages can be counted or cleared before a component has started.
std::list<std::string>& ConmonPop::messages() {
  static std::list<std::string> queue;
  return queue;
}

void ConmonPop::Start() {
  // A later Start takes over from an earlier one, so _Instance and GeneralPopCloseInPushMap then
  // act on the newer component.
  lastStarted = this;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {NotificationConstant::UI_GENERAL_POP, NotificationConstant::UI_GENERAL_POP_SIMPLE,
        NotificationConstant::UI_CONTROL_POP_CONTROLLER, NotificationConstant::UI_SIMPLE_PANEL_SHOW,
        NotificationConstant::UI_SDK_DIF_ACCOUNT, NotificationConstant::UI_GENERAL_NOTICE_SHOW}) {
    center->AddObserver(this, name);
  }
}

engine::GameObject* ConmonPop::Child(int index) const {
  engine::Transform* child = transform()->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}

engine::GameObject* ConmonPop::ConfirmDialog() const {
  engine::GameObject* holder = Child(5);
  engine::Transform* dialog = holder != nullptr ? holder->transform()->GetChild(0) : nullptr;
  return dialog != nullptr ? dialog->gameObject() : nullptr;
}

// Found by name, unlike the other panels, so its position among the children does not matter. Null
// when either the holder or its first child is missing.
engine::GameObject* ConmonPop::DiffAccountPrompt() const {
  engine::Transform* holder = transform()->Find(kDiffAccountName);
  engine::Transform* prompt = holder != nullptr ? holder->GetChild(0) : nullptr;
  return prompt != nullptr ? prompt->gameObject() : nullptr;
}

// Null when the parent, the child or the Label on it is missing, so callers need one test for the
// three cases.
engine::Label* ConmonPop::LabelAt(engine::GameObject* parent, int index) {
  engine::Transform* child = parent != nullptr ? parent->transform()->GetChild(index) : nullptr;
  return child != nullptr ? child->gameObject()->GetComponent<engine::Label>() : nullptr;
}

// ---- queued message popup -----------------------------------------------------------------------

void ConmonPop::ShowFirstMessage() {
  engine::GameObject* popup = Child(0);
  if (popup == nullptr || messages().empty()) return;
  // The text is read without being removed: the message on display still counts in the queue,
  // which GeneralPop and GeneralPopClose both rely on.
  if (engine::Label* label = LabelAt(popup, 0)) label->SetText(messages().front());
  popup->SetActive(true);
}

void ConmonPop::GeneralPop(Notification* notification) {
  // GeneralPopSimple passes null, which carries no text and so queues the placeholder.
  messages().push_back(NotificationText(notification, GENERAL_MESSAGE_KEY).value_or(kPlaceholder));
  // The first message shows at once. (Toggling the popup here, as a switch, would hide the one
  // message instead when the popup happened to be on, and leave every later one queued unseen.)
  if (messages().size() == 1) ShowFirstMessage();
}

void ConmonPop::ControlPopController() {
  // Only visibility flips; the queue and the label's text stay as they are.
  if (engine::GameObject* popup = Child(0)) popup->SetActive(!popup->activeSelf());
}

void ConmonPop::GeneralPopClose() {
  // Drops the message just read, then shows the next. With "one" and "two" queued, the first close
  // leaves "two" on display and the second empties the list and hides the popup. The empty test
  // matters because pop_front on an empty list is undefined.
  if (!messages().empty()) messages().pop_front();
  if (messages().empty()) {
    if (engine::GameObject* popup = Child(0)) popup->SetActive(false);
    return;
  }
  ShowFirstMessage();
}

// Hides the popup of the last started component without removing a message from the queue.
void ConmonPop::GeneralPopCloseInPushMap() {
  ConmonPop* pop = lastStarted.Get();
  if (engine::GameObject* popup = pop != nullptr ? pop->Child(0) : nullptr) popup->SetActive(false);
}

// ---- simple message -----------------------------------------------------------------------------

void ConmonPop::passShowSimpleMessage(engine::Component* sender, engine::Vector3 position, std::string_view message,
                                      bool isLocal) {
  // Needs no instance: the values travel in the notification to SimplePanelShow. The text is
  // copied into a std::string, so the data does not depend on the caller's view.
  NotificationCenter::DefaultCenter()->PostNotification(
      sender, NotificationConstant::UI_SIMPLE_PANEL_SHOW,
      NotificationData{{SIMPLE_MESSAGE_KEY, std::string(message)},
                       {SIMPLE_MESSAGE_VECTOR3_KEY, position},
                       {SIMPLE_IS_LOCAL_KEY, isLocal}});
}

void ConmonPop::SimplePanelShow(Notification* notification) {
  engine::GameObject* panel = Child(1);
  engine::Transform* holder = panel != nullptr ? panel->transform()->GetChild(0) : nullptr;
  if (holder == nullptr) return;
  panel->SetActive(true);
  auto* label = LabelAt(holder->gameObject(), 0);
  auto* background = holder->GetChild(1) != nullptr ? holder->GetChild(1)->gameObject()->GetComponent<engine::AtlasSprite>()
                                                     : nullptr;
  if (label == nullptr || background == nullptr) return;
  // The previous message left both alphas at 0 and both scales at their final size, so each is put
  // back to its starting value before the tweens run.
  label->SetAlpha(1.0f);
  background->SetAlpha(1.0f);
  label->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  background->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});

  const engine::Vector3* at = notification != nullptr ? notification->Find<engine::Vector3>(SIMPLE_MESSAGE_VECTOR3_KEY) : nullptr;
  const bool* isLocal = notification != nullptr ? notification->Find<bool>(SIMPLE_IS_LOCAL_KEY) : nullptr;
  // Without a position the holder stays where the last message put it. A position without the
  // local flag is taken as a world position.
  if (at != nullptr) {
    if (isLocal != nullptr && *isLocal) {
      holder->SetLocalPosition(*at);
    } else {
      holder->SetPosition(*at);
    }
  }
  // The text goes in before the background is sized, since the size is computed from the label. A
  // label 249 wide and 40 high gives a background of 200 by 52.
  label->SetText(NotificationText(notification, SIMPLE_MESSAGE_KEY).value_or(""));
  background->SetDimensions(label->width() - 49, label->height() + 12);
  // The hold counts from the start, not from the end of the growth: growing ends at 0.2 s, the
  // fade begins at 1.0 s and the panel is hidden at 1.5 s.
  fade_.Play(label, background, {.labelScale = 0.5f, .backgroundScale = 1.0f, .grow = 0.2f, .hold = 1.0f, .fade = 0.5f},
             [this] { SimplePanelActualHide(); });
}

void ConmonPop::SimplePanelActualHide() {
  // This is the fade's completion callback, so the handles are dropped rather than killed.
  fade_.Forget();
  if (engine::GameObject* panel = Child(1)) panel->SetActive(false);
}

// ---- notice, confirmation, accounts -------------------------------------------------------------

void ConmonPop::GeneralNoticeShow(Notification* notification) {
  engine::GameObject* notice = Child(2);
  if (notice == nullptr) return;
  engine::Transform* box = notice->transform()->GetChild(1);
  if (engine::Label* label = box != nullptr ? LabelAt(box->gameObject(), 1) : nullptr) {
    // A notification without text clears the label, so an earlier notice is not shown again.
    label->SetText(NotificationText(notification, GENERAL_MESSAGE_KEY).value_or(""));
  }
  notice->SetActive(true);
}

void ConmonPop::GeneralNoticeHide() {
  if (engine::GameObject* notice = Child(2)) notice->SetActive(false);
}

void ConmonPop::GeneralPopHaveEnsure(std::string tip, std::function<void()> callback) {
  // Replaces the callback of an earlier confirmation; one dialog and one callback serve all
  // callers.
  ensureClicle = std::move(callback);
  engine::GameObject* dialog = ConfirmDialog();
  if (dialog == nullptr) return;
  dialog->SetActive(true);
  if (engine::Label* label = LabelAt(dialog, 0)) label->SetText(std::move(tip));
}

void ConmonPop::EnsureClicle() {
  // Shares the hiding with the cancel button, so the callback runs with the dialog already down.
  // Neither button clears the stored callback; the next GeneralPopHaveEnsure overwrites it.
  CancleClicle();
  if (ensureClicle) ensureClicle();
}

void ConmonPop::CancleClicle() {
  if (engine::GameObject* dialog = ConfirmDialog()) dialog->SetActive(false);
}

void ConmonPop::SDKDifferentCountShow() {
  if (engine::GameObject* prompt = DiffAccountPrompt()) prompt->SetActive(true);
}

// This button and DiffAccount_Local differ only in the flag: true chooses the channel's account,
// false the local one. The choice is passed on before the prompt closes.
void ConmonPop::DiffAccount_Login() {
  UiNeighbours::Current().UseChannelAccount(true);
  if (engine::GameObject* prompt = DiffAccountPrompt()) prompt->SetActive(false);
}

void ConmonPop::DiffAccount_Local() {
  UiNeighbours::Current().UseChannelAccount(false);
  if (engine::GameObject* prompt = DiffAccountPrompt()) prompt->SetActive(false);
}
