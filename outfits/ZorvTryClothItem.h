// ZorvTryClothItem: the banner of one outfit trial offer on the home screen: two goods icons
// and labels, an ad icon, the buy group (offer not yet tried) or the trial-time group with its
// countdown (offer on trial), and one button. Every setter tolerates a banner without that
// widget. ClickTry runs the stored callback once: a second press does nothing until the next
// SetButtonZhuanTai.
//
// Example:
//   auto* banner = bannerObject->GetComponent<ZorvTryClothItem>();
//   banner->SetButtonZhuanTai(false, [this] { WatchAdAndTry(); });
//   banner->SetLabGoods1("x30");
#pragma once

#include <functional>
#include <string>

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class DaoJishiTool;

class ZorvTryClothItem : public engine::ComponentOf<ZorvTryClothItem> {
 public:
  ZORV_COMPONENT(ZorvTryClothItem);
  static void DescribeFields(engine::Fields<ZorvTryClothItem>& fields);
  static void Messages(engine::MessageTable& table);

  void SetGoodsIcon1(std::string Spirname);
  void SetGoodsIcon2(std::string Spirname);
  void SetGoodsIcon2ParentShow(bool _isShow);
  void SetLabGoods1(std::string text);
  void SetLabGoods2(std::string text);
  // SetButtonZhuanTai: the buy group while not tried, the trial-time group while tried; stores
  // the button's callback.
  void SetButtonZhuanTai(bool isTry, std::function<void()> _CallBack);
  void SetTimeInfo(engine::DateTime _endtime);
  void ClickTry();
  void SetNoAD();

  engine::Ref<engine::Label> LabGoods1;
  engine::Ref<engine::Label> LabGoods2;
  engine::Ref<engine::Label> LabBtPrice;
  engine::Ref<engine::AtlasSprite> SprGoodsIcon1;
  engine::Ref<engine::AtlasSprite> SprGoodsIcon2;
  engine::Ref<engine::AtlasSprite> SprADICON;
  engine::Ref<engine::GameObject> GobjBuy;
  engine::Ref<engine::GameObject> GobjTimeinfo;
  engine::Ref<DaoJishiTool> TimeTool;
  std::function<void()> ClickBuyButtonCallBack2;
};
