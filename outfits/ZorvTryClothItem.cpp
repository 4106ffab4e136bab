/*
 * Puts one trial offer on the banner by writing names, texts and visibility into widgets that the
 * template binds by field name. SetButtonZhuanTai chooses the visible group and arms the button,
 * and ClickTry disarms it as it fires. The other setters are independent of each other and may
 * come in any order.
 */
#include "outfits/ZorvTryClothItem.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/WidgetSetters.h"

void ZorvTryClothItem::DescribeFields(engine::Fields<ZorvTryClothItem>& fields) {
  fields.Add("LabGoods1", &ZorvTryClothItem::LabGoods1)
      .Add("LabGoods2", &ZorvTryClothItem::LabGoods2)
      .Add("LabBtPrice", &ZorvTryClothItem::LabBtPrice)
      .Add("SprGoodsIcon1", &ZorvTryClothItem::SprGoodsIcon1)
      .Add("SprGoodsIcon2", &ZorvTryClothItem::SprGoodsIcon2)
      .Add("SprADICON", &ZorvTryClothItem::SprADICON)
      .Add("GobjBuy", &ZorvTryClothItem::GobjBuy)
      .Add("GobjTimeinfo", &ZorvTryClothItem::GobjTimeinfo)
      .Add("TimeTool", &ZorvTryClothItem::TimeTool);
}

void ZorvTryClothItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvTryClothItem, ClickTry)); }

void ZorvTryClothItem::SetGoodsIcon1(std::string Spirname) {
  // The goods icon shows the goods by its object's name, which the icon atlas resolves.
  if (SprGoodsIcon1) SprGoodsIcon1->gameObject()->SetName(Spirname);
  // The move has to come after SetName, which still needs the text.
  WidgetSetters::SpriteName(SprGoodsIcon1.Get(), std::move(Spirname));
}

void ZorvTryClothItem::SetGoodsIcon2(std::string Spirname) {
  if (SprGoodsIcon2) SprGoodsIcon2->gameObject()->SetName(Spirname);
  WidgetSetters::SpriteName(SprGoodsIcon2.Get(), std::move(Spirname));
}

void ZorvTryClothItem::SetGoodsIcon2ParentShow(bool _isShow) {
  if (!SprGoodsIcon2) return;
  // The icon's parent is switched, not the icon, so everything grouped with the second icon shows
  // or hides together.
  if (engine::Transform* parent = SprGoodsIcon2->transform()->parent()) parent->gameObject()->SetActive(_isShow);
}

void ZorvTryClothItem::SetLabGoods1(std::string text) { WidgetSetters::LabelText(LabGoods1.Get(), std::move(text)); }
void ZorvTryClothItem::SetLabGoods2(std::string text) { WidgetSetters::LabelText(LabGoods2.Get(), std::move(text)); }

void ZorvTryClothItem::SetButtonZhuanTai(bool isTry, std::function<void()> _CallBack) {
  if (GobjBuy) GobjBuy->SetActive(!isTry);
  if (GobjTimeinfo) GobjTimeinfo->SetActive(isTry);
  ClickBuyButtonCallBack2 = std::move(_CallBack);
}

void ZorvTryClothItem::SetTimeInfo(engine::DateTime _endtime) {
  if (!TimeTool) return;
  // Only the countdown's own object is switched on here; the GobjTimeinfo group follows
  // SetButtonZhuanTai.
  TimeTool->gameObject()->SetActive(true);
  TimeTool->StartRefreshDaoJiShi(_endtime);
}

void ZorvTryClothItem::ClickTry() {
  // The slot is emptied before the call, so a callback that calls SetButtonZhuanTai can store a
  // new callback without losing it afterwards. The explicit reset is needed because a moved-from
  // std::function has no specified content.
  std::function<void()> callback = std::move(ClickBuyButtonCallBack2);
  ClickBuyButtonCallBack2 = {};
  if (callback) callback();
}

void ZorvTryClothItem::SetNoAD() {
  if (SprADICON) SprADICON->gameObject()->SetActive(false);
}
