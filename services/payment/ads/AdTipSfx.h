// AdTipSfx: the advert-coins tip's component (the popup hub's tip after an interstitial paid some
// coins). It plays the tip's sounds at the keyframes of its appearing animation; closing flies a
// coin to the coin counter (or, without one, back to where the coin stood), refreshes the home's
// currency display and makes the tip ready for its next showing, the market button (outside the
// run) and the coin's decorations shown again. Its market button closes it and opens the market.
//
// Example:
//   tip->playExit();   // the close button
//   tip->GotoShop();   // the market button
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animator;
class AtlasSprite;
class GameObject;
class Transform;
}  // namespace engine

class AdTipSfx : public engine::ComponentOf<AdTipSfx> {
 public:
  ZORV_COMPONENT(AdTipSfx);
  static void DescribeFields(engine::Fields<AdTipSfx>& fields);
  static void Messages(engine::MessageTable& table);

  void playAdo_A();
  void playAdo_B();
  void playAdo_C();
  void playAdo_D();
  void playExit();
  void playExitPart2();
  void playExitPart3();
  void AnimationClose();
  void GotoShop();
  void RefreshCoin();

  engine::Ref<engine::Transform> CoinSicon;
  engine::Ref<engine::GameObject> realCoin, CoinsCount, Tips, NoADtips, GobjGOShopBth;
  engine::Ref<engine::AtlasSprite> HidePanel;
  engine::Vector3 CoinSiconPos;
  bool closing = false;

  void Start() override;
  void OnEnable() override;

 private:
  void ShowShopButton();
  void Decorations(bool shown);
};
