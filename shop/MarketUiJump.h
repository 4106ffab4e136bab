// MarketUiJump: the root of the market page ("UI/MarketUiContianer"): four tabs (sale, coins,
// outfit sale, weapon sale), the coin, diamond and score-addition labels, the red points of the
// sale tab (a free chest to claim) and the coin tab (the daily diamond offer unseen today), the
// no-ads hint, and the viewport of the page's two model cameras by device class. The market
// controller (ZorvMarketUiController) loads the page and calls one of its entries; the page's
// buttons call the rest by method name. Closing destroys the page; the controller loads it anew.
//
// Example:
//   jump->ZorvMarketShow();        // builds every tab, opens the sale tab at its top
//   jump->ShowCoinPageList();      // the coin tab; the first time today clears its red point
//   jump->MarketToHome();
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
enum class ResolutionType;

class MarketUiJump : public engine::ComponentOf<MarketUiJump> {
 public:
  ZORV_COMPONENT(MarketUiJump);
  static void DescribeFields(engine::Fields<MarketUiJump>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr engine::Color32 kPageColor{52, 25, 54, 218};

  // NeedShowNOINSTLlADTips: the role lacks the no-interstitial privilege and an interstitial can show.
  bool NeedShowNOINSTLlADTips() const;
  // ViewportFor: the rectangle the page takes for a device class (`normal` for the others).
  engine::Rect ViewportFor(ResolutionType type) const;

  void ZorvMarketShow() { RealShowMarket(false); }
  void ZorvMarketShowGoFreeChest() { RealShowMarket(true); }
  void RealShowMarket(bool IsClickFreeChestHomeTips);
  void ShowSalePageList() { GoSalePage(false); }
  void GoSalePage(bool IsClickFreeChestHomeTips);
  void ShowCoinPageList();
  void ShowSuitSalePageList();
  void ShowWeaponSalePageList();
  void NeedShowPage(engine::GameObject* NeedShowGobj);
  void SetButtonHight(engine::GameObject* ChooseGobj);
  void RefreshAsset();
  void RefreshSaleRedPoint();
  void changeClimb();
  void ZorvMarketHide();
  void MarketToHome();
  void ShowTotalMutiPleDetail();
  void SetBackBthToHome() {}
  void showNoadTipsQiPao();
  void HideNoadTipsQiPao();

  engine::Ref<engine::Label> NOINSTLlAD;
  engine::Ref<engine::GameObject> CoinPage, SalePage, SuitSalePage, WeaponSalePage;
  engine::Ref<engine::Label> LabCoinCount;
  engine::Ref<engine::Label> LabScroeAdition;
  engine::Ref<engine::GameObject> SaleFree;
  engine::Ref<engine::GameObject> CoinNew;
  engine::Ref<engine::GameObject> SaleButton, coinButton, SuitSaleButton, WeaponSaleButton;
  engine::Ref<engine::GameObject> NoAdtips;
  engine::Ref<engine::GameObject> NoAdtipsQiPao;
  engine::Ref<engine::GameObject> Mutipl;
  engine::Ref<engine::AtlasSprite> BG;
  engine::Ref<engine::Label> LabDiamondCount;
  engine::Rect normal{0, 0.085f, 1, 0.756f};
  engine::Rect ipxnormal{0, 0.1f, 1, 0.729f};
  engine::Rect samsunnormal{0, 0.079f, 1, 0.767f};
  engine::Rect SBsamsunnormal{0, 0.087f, 1, 0.771f};
  engine::Rect iPadPronormal{0, 0.111f, 1, 0.71f};
  engine::Rect SonYRect{0, 0.08f, 1, 0.7911f};
  engine::Rect HuaWeiect{0, 0.093f, 1, 0.766f};

  void Start() override;

 private:
  void ShowNoInterstitialHint();
  void SetBackground();
  void SetNoAdsMethod(const char* method);
};
