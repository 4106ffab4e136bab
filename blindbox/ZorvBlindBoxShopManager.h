// ZorvBlindBoxShopManager: the blind-box shop window ("UI/MangHe", opened by the home screen): the
// blind-box coin and points, four tabs (model, box, exchange, sale) with their button colours,
// the draw page and the reward-list page over them, the coin warning that leads to the sale tab,
// the odds window, and the close, which hands the home screen back its music and view.
//
// Example:
//   auto* shop = built->GetComponent<ZorvBlindBoxShopManager>();
//   shop->ShowBlindBoxShop();   // the box tab, without the tab sound
//   shop->GoDuiHuanPage();
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
struct ZorvBlindBoxShopOpenBoxData;
class ZorvBlindBoxShopGetBoxListPage;
class ZorvBlindBoxShopBoxRewardPage;
class BlindBoxService;
namespace BlindBoxShopRules {
struct PushDraw;
}

class ZorvBlindBoxShopManager : public engine::ComponentOf<ZorvBlindBoxShopManager> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopManager);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopManager>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/MangHe";
  static constexpr engine::Color32 kChosenSprite{188, 172, 141, 255}, kChosenLabel{41, 41, 41, 255};
  static constexpr engine::Color32 kOtherSprite{63, 63, 63, 255}, kOtherLabel{229, 229, 229, 255};

  static BlindBoxService& Boxes();

  void ShowBlindBoxShop();
  void GoModelPage();
  void GoOpenBoxPage();
  void GoDuiHuanPage();
  void GoSalePage();
  void RealGoOpenBoxPage(bool IsInit);
  void ShowPage(engine::GameObject* NeedShow, bool IsInit);
  void SetMarkSpriteColor(int chosen);
  void SetMarkLabelColor(int chosen);
  void RefreshGameCoinLab();
  void RefreshIntegralLab();
  void RefreshMarkFreeTips();
  void ShowGameCoinNotEnoughWindow();
  void ConfirmWarnning();
  void CloseWarnningWindow();
  void ShowBoxListPageFromOpenPage(const ZorvBlindBoxShopOpenBoxData& data, const BlindBoxShopRules::PushDraw& drawn,
                                   std::function<void()> ClosePageCallBack);
  void ShowBoxListPageFromSalePage(const std::string& BoxName, bool NeedOpenInShow, std::function<void()> ClosePageCallBack);
  void ShowBoxRewardPage();
  void ActiveIconAndModel();
  void ShowGaiLvWindow();
  void HideGailvWindow();
  void CloseBlindBoxShop();
  static void SetGobjActive(const engine::Ref<engine::GameObject>& object, bool active);
  static void SetUiLableText(const engine::Ref<engine::Label>& label, const std::string& text);

  engine::Ref<engine::Label> LabGameCoinCount, LabBlindBoxIntegral;
  engine::Ref<engine::GameObject> GobjModelPage, GobjOpenBoxPage, GobjDuiHuanPage, GobjSalePage;
  engine::Ref<engine::AtlasSprite> SprModelPageMark, SprOpenBoxPageMark, SprDuiHuanPageMark, SprSalePageMark;
  engine::Ref<engine::Label> LabModelPageMark, LabOpenBoxPageMark, LabDuiHuanPageMark, LabSalePageMark;
  engine::Ref<ZorvBlindBoxShopGetBoxListPage> OpenBoxListPage;
  engine::Ref<ZorvBlindBoxShopBoxRewardPage> BoxRewardPage;
  engine::Ref<engine::GameObject> SalePageFreeTips, GobjWarnningWindow, GobjShowRewardPageBtn, GobjGailvWindows;
  engine::Ref<engine::Label> LabWarnningTips, LabWarnningTips2;
  bool IsInModelPage = false;
};
