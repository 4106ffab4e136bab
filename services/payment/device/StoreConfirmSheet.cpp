/*
 * Shows a purchase sheet and reports the player's choice through one callback. Ask loads the
 * template, fills its labels, wires its buttons and starts a timeout; a press, the timeout or the
 * sheet's destruction then ends it. These ways out all empty answer_ before calling it, so the
 * callback runs once, with true for the pay button and false otherwise.
 */
#include "services/payment/device/StoreConfirmSheet.h"

#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/UiPages.h"

namespace {

// kInFront: the sheet's z under the interface root, in front of every page.
constexpr float kInFront = -5000.0f;

// A path that leads to no node, or to a node without a label, is passed over, so a template
// lacking one text still shows.
void SetText(engine::GameObject* sheet, std::string_view path, const std::string& text) {
  engine::Transform* found = sheet->transform()->Find(path);
  engine::Label* label = found != nullptr ? found->gameObject()->GetComponent<engine::Label>() : nullptr;
  if (label != nullptr) label->SetText(text);
}

std::string Text(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

}  // namespace

StoreConfirmSheet* StoreConfirmSheet::Ask(const std::string& price, Answer answer) {
  engine::Transform* root = UiPages::ActiveSceneRoot();
  engine::GameObject* sheet = root != nullptr ? UiPages::Load(kTemplate, root, {0.0f, 0.0f, kInFront}) : nullptr;
  auto* self = sheet != nullptr ? sheet->GetComponent<StoreConfirmSheet>() : nullptr;
  // Covers no scene root, a failed load and a sheet without this component. The answer is given
  // before Ask returns, so a caller must be ready for it then, and for a null result.
  if (self == nullptr) {
    engine::Log::Warning("StoreConfirmSheet: no sheet to ask on (the scene has no interface, or the template is "
                         "missing); the purchase is cancelled");
    if (sheet != nullptr) engine::Object::Destroy(sheet);
    if (answer) answer(false);
    return nullptr;
  }
  if (auto* panel = sheet->GetComponent<engine::Panel>()) panel->SetDepth(kDepth);
  SetText(sheet, "Window/Title", Text("StoreSheet_Title"));
  SetText(sheet, "Window/Price", price);
  SetText(sheet, "Window/Pay/Label", Text("StoreSheet_Pay"));
  SetText(sheet, "Window/Cancel/Label", Text("StoreSheet_Cancel"));
  // The store's own window: its buttons answer the touch itself, as the device's would, whatever
  // the game holds its own buttons frozen for (it does, while the purchase runs).
  for (const auto& [path, press] : {std::pair{"Window/Pay", &StoreConfirmSheet::ConfirmPay},
                                    std::pair{"Window/Cancel", &StoreConfirmSheet::CloseSheet}}) {
    engine::Transform* button = sheet->transform()->Find(path);
    if (button == nullptr) continue;
    // The listener holds a Ref and not the bare pointer, so a press that comes after the sheet is
    // destroyed does nothing.
    const engine::Ref<StoreConfirmSheet> ref(self);
    engine::EventListener::Get(button->gameObject())->onClick = [ref, press](engine::GameObject*) {
      if (ref) (ref.Get()->*press)();
    };
  }
  self->answer_ = std::move(answer);
  self->StartRoutine("CancelWhenUnanswered", self->CancelWhenUnanswered());
  return self;
}

void StoreConfirmSheet::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(StoreConfirmSheet, ConfirmPay));
  table.Add(ZORV_MESSAGE(StoreConfirmSheet, CloseSheet));
}

void StoreConfirmSheet::ConfirmPay() { Finish(true); }
void StoreConfirmSheet::CloseSheet() { Finish(false); }

void StoreConfirmSheet::OnDestroy() {
  // A sheet that goes with its scene has not been answered: nothing is charged.
  if (answer_) std::exchange(answer_, {})(false);
}

void StoreConfirmSheet::Finish(bool pay) {
  // An emptied answer_ means the sheet is settled: a second press, or the timeout after a press,
  // ends here.
  if (!answer_) return;
  // Taken out before Destroy, as OnDestroy would otherwise find it and answer false to a paid
  // purchase. The callback is called from a local, so it does not depend on the sheet any more.
  Answer answer = std::exchange(answer_, {});
  engine::Object::Destroy(gameObject());
  answer(pay);
}

engine::Routine StoreConfirmSheet::CancelWhenUnanswered() {
  // Waits in real time, so a slowed or paused game clock does not keep the purchase open.
  co_await engine::WaitForSecondsRealtime(kAnswerSeconds);
  engine::Log::Info("StoreConfirmSheet: nobody answered; the purchase is cancelled");
  Finish(false);
}
