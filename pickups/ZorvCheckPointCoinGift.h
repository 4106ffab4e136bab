// ZorvCheckPointCoinGift: the reward bag at a checkpoint of the road: a money bag, or the
// event-currency bag while the special event runs, with its base amount written above it. The
// heroine's body passing through gets the amount (coins, or event currency), once per pass: the
// bag is armed when it is set up (each time the checkpoint road is enabled) and a contact after
// the payment, such as the body leaving and touching the volume again, pays nothing more.
//
// The base amount: normal runs take the "CheckPointQianDai" row of the run's difficulty (the
// last row when none has it; "CheckPointHuodongBi" during the event), the dark mode and the gold
// city the current level record's `CheckPointCoin`. The amount paid is fixed at set-up: the base
// amount, twice while double coin was on then; the text shows the base amount.
//
// Example (a checkpoint template's bag object):
//   {"name": "CoinGift", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
//    {"type": "ZorvCheckPointCoinGift", "fields": {"GiveModel": {"ref": "GiveModel"}}}]}
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Collider;
class Label;
}  // namespace engine

class ZorvCheckPointCoinGift : public engine::ComponentOf<ZorvCheckPointCoinGift> {
 public:
  ZORV_COMPONENT(ZorvCheckPointCoinGift);
  static void DescribeFields(engine::Fields<ZorvCheckPointCoinGift>& fields);

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // CoinCount: the bag's base amount for the run's mode and difficulty.
  int CoinCount() const;
  bool isYuRenEvent() const;
  bool isDarkMode() const;
  bool isGoldCityMode() const;
  int CoinMultipluer() const;
  // isPaid: the bag paid this pass; cleared by the next set-up.
  bool isPaid() const { return paid_; }

  engine::Ref<engine::Label> CoinCountText;
  engine::Ref<engine::GameObject> GobjYurenDai;
  engine::Ref<engine::GameObject> Gobjqiandai;
  engine::Ref<engine::GameObject> GiveModel;
  int TempCoinCount = 0;

 private:
  void SetUp(bool atStart);
  void ShowGiveModel(bool show);

  bool paid_ = false;
};
