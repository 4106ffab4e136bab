// StoreConfirmSheet: the simulated store's own sheet before it charges real money, as every
// store shows one: the price, "Pay" and "Cancel". It stands over the active scene's interface,
// above every page; its buttons are the device's, which the game's button freeze (held while a
// purchase runs) does not hold. It answers once: paid on "Pay"; cancelled on "Cancel",
// when nobody answers within kAnswerSeconds (less than the game waits for the store, so the game
// never gives up on a purchase the sheet could still pay), or when the sheet goes with its scene.
//
// Example:
//   StoreConfirmSheet::Ask("RMB 6.00", [](bool pay) { pay ? Charge() : Refuse(); });
#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class StoreConfirmSheet : public engine::ComponentOf<StoreConfirmSheet> {
 public:
  ZORV_COMPONENT(StoreConfirmSheet);
  static constexpr const char* kTemplate = "UI/StoreConfirmSheet";
  static constexpr double kAnswerSeconds = 45.0;  // real time
  // kDepth: the sheet's panel depth, over every page of the game.
  static constexpr int kDepth = 900;

  using Answer = std::function<void(bool pay)>;
  // Ask: the sheet for `price`, answering through `answer`; null when the scene has no interface
  // or the template is missing (logged), and then `answer` has said "cancelled" already.
  static StoreConfirmSheet* Ask(const std::string& price, Answer answer);

  static void Messages(engine::MessageTable& table);
  void ConfirmPay();
  void CloseSheet();

 protected:
  void OnDestroy() override;

 private:
  void Finish(bool pay);
  engine::Routine CancelWhenUnanswered();
  Answer answer_;
};
