/*
 * Fills and shows the widgets of one market goods bar and passes its button presses to the owner's
 * callbacks. The setters go through a few null-checking helpers, so one class can serve templates
 * with different sets of widgets. A press takes two stages: a wiring method stores the arguments
 * and the callback and has Wire write an action name into the touch button; later the button sends
 * that name to the bar, whose handler calls the stored callback. Wiring a button again replaces
 * its action. The no-ads widget at the end only swaps itself for a sibling once paid.
 */
#include "shop/ZorvMarketItemBar.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTween.h"
#include "shop/ShopNames.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

constexpr std::string_view kParticleFolder = "UI/Market/Partical/";

// The null check here and in the helpers below is what makes each widget optional; a new setter
// should go through them or check for itself.
template <class W>
void Paint(const engine::Ref<W>& widget, engine::Color color) {
  if (widget) widget->SetColor(color);
}
// Switches the widget's whole object, so anything placed below it in the template disappears with
// it.
template <class W>
void ShowWidget(const engine::Ref<W>& widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}
void Text(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void Size(const engine::Ref<engine::Label>& label, int size) {
  if (label) label->SetFontSize(size);
}
void Place(const engine::Ref<engine::Label>& label, engine::Vector3 position) {
  if (label) label->transform()->SetLocalPosition(position);
}
// An exact comparison, used to read an all-zero vector as "not given" in the discount label's
// position and turn.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// The strings are the names under which templates refer to these members. They are data: renaming
// a member must not change its string.
void ZorvMarketItemBar::DescribeFields(engine::Fields<ZorvMarketItemBar>& fields) {
  fields.Add("BG1", &ZorvMarketItemBar::BG1)
      .Add("BG2", &ZorvMarketItemBar::BG2)
      .Add("GoodsIcon_BG", &ZorvMarketItemBar::GoodsIcon_BG)
      .Add("GoodsIcon_BG1", &ZorvMarketItemBar::GoodsIcon_BG1)
      .Add("GoodsIcon_BG2", &ZorvMarketItemBar::GoodsIcon_BG2)
      .Add("GoodsIcon_BG3", &ZorvMarketItemBar::GoodsIcon_BG3)
      .Add("GoodsIcon", &ZorvMarketItemBar::GoodsIcon)
      .Add("MoneyIcon", &ZorvMarketItemBar::MoneyIcon)
      .Add("BuyButtonBG", &ZorvMarketItemBar::BuyButtonBG)
      .Add("BuyButtonBGtishi", &ZorvMarketItemBar::BuyButtonBGtishi)
      .Add("BuyButtonicon", &ZorvMarketItemBar::BuyButtonicon)
      .Add("BuyButtonADicon", &ZorvMarketItemBar::BuyButtonADicon)
      .Add("GetHightSprite", &ZorvMarketItemBar::GetHightSprite)
      .Add("Banner", &ZorvMarketItemBar::Banner)
      .Add("LabDescribe1", &ZorvMarketItemBar::LabDescribe1)
      .Add("LabDescribe2", &ZorvMarketItemBar::LabDescribe2)
      .Add("LabPrice", &ZorvMarketItemBar::LabPrice)
      .Add("ADprice", &ZorvMarketItemBar::ADprice)
      .Add("time", &ZorvMarketItemBar::time)
      .Add("BuyButtonCishu", &ZorvMarketItemBar::BuyButtonCishu)
      .Add("GoodsIcon1count", &ZorvMarketItemBar::GoodsIcon1count)
      .Add("GoodsIcon2count", &ZorvMarketItemBar::GoodsIcon2count)
      .Add("LabSaleOff", &ZorvMarketItemBar::LabSaleOff)
      .Add("LabGot", &ZorvMarketItemBar::LabGot)
      .Add("LabYuanjia", &ZorvMarketItemBar::LabYuanjia)
      .Add("Cishu", &ZorvMarketItemBar::Cishu)
      .Add("Got", &ZorvMarketItemBar::Got)
      .Add("GobjBuy", &ZorvMarketItemBar::GobjBuy)
      .Add("GobjWatchADBuy", &ZorvMarketItemBar::GobjWatchADBuy)
      .Add("BannerPatical", &ZorvMarketItemBar::BannerPatical)
      .Add("BuyButtonBlingBling", &ZorvMarketItemBar::BuyButtonBlingBling)
      .Add("GobjItemInfoWindowBtn", &ZorvMarketItemBar::GobjItemInfoWindowBtn)
      .Add("GobjSaleSpecialInfo", &ZorvMarketItemBar::GobjSaleSpecialInfo)
      .Add("Recommend", &ZorvMarketItemBar::Recommend)
      .Add("TweenBG1", &ZorvMarketItemBar::TweenBG1);
}

// Wire stores handler names as plain text, so a handler has to be in this table to be reached by a
// press. A new action needs an entry here as well as its method.
void ZorvMarketItemBar::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, Onclick));
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, OnclickSale));
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, Onclick2));
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, OnclickGot));
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, ShowInfoWindow));
  table.Add(ZORV_MESSAGE(ZorvMarketItemBar, OnClickBuy));
}

void ZorvMarketItemBar::SetBG1Color(engine::Color color) { Paint(BG1, color); }
void ZorvMarketItemBar::SetBG2Color(bool shown, engine::Color color) {
  Paint(BG2, color);
  ShowWidget(BG2, shown);
}
void ZorvMarketItemBar::SetGoodsIcon_BGColor(engine::Color color) { Paint(GoodsIcon_BG, color); }
void ZorvMarketItemBar::SetGoodsIcon_BG1Color(bool shown, engine::Color color) {
  Paint(GoodsIcon_BG1, color);
  ShowWidget(GoodsIcon_BG1, shown);
}
// Sets only the colour the tween runs to, and does so before switching it on, so that it does not
// start towards the previous colour.
void ZorvMarketItemBar::SetTweenBG1Color(bool on, engine::Color color) {
  if (!TweenBG1) return;
  TweenBG1->to = color;
  TweenBG1->SetEnabled(on);
}
void ZorvMarketItemBar::SetBuyButtonBGColor(engine::Color color) { Paint(BuyButtonBG, color); }
void ZorvMarketItemBar::SetBuyButtonBGtishiColor(engine::Color color) { Paint(BuyButtonBGtishi, color); }
void ZorvMarketItemBar::SetBanner(const std::string& path) {
  if (Banner) Banner->SetTexture(path);
}
// The name is copied into the widget before it is moved into goodsIcon; the other order would hand
// the widget a moved-from string. goodsIcon is kept even when the bar has no icon widget, because
// ShowInfoWindow reads it.
void ZorvMarketItemBar::SetGoodsIcon(std::string name) {
  if (GoodsIcon) GoodsIcon->SetSpriteName(name);
  goodsIcon = std::move(name);
}
// As with the goods icon, the copy to the widget comes before the move, and the name is remembered
// without a widget too.
void ZorvMarketItemBar::SetMoneyIcon(std::string name) {
  if (MoneyIcon) MoneyIcon->SetSpriteName(name);
  moneyIcon = std::move(name);
}
void ZorvMarketItemBar::SetDescribe1(std::string text) { Text(LabDescribe1, std::move(text)); }
void ZorvMarketItemBar::SetDescribe2(std::string text) { Text(LabDescribe2, std::move(text)); }
void ZorvMarketItemBar::SetDescribe1Color(engine::Color color) { Paint(LabDescribe1, color); }
void ZorvMarketItemBar::SetDescribe1TextSize(int size) { Size(LabDescribe1, size); }
void ZorvMarketItemBar::SetDescribe2TextSize(int size) { Size(LabDescribe2, size); }
void ZorvMarketItemBar::SetDescribe1Position(engine::Vector3 position) { Place(LabDescribe1, position); }
void ZorvMarketItemBar::SetDescribe2Position(engine::Vector3 position) { Place(LabDescribe2, position); }
void ZorvMarketItemBar::SetPrice(std::string text) { Text(LabPrice, std::move(text)); }
// Visibility is switched on the label's parent, so whatever shares that parent, not just the text,
// shows and hides with the price. A label without a parent only takes the text.
void ZorvMarketItemBar::SetYuanjia(std::string text, bool shown) {
  Text(LabYuanjia, std::move(text));
  if (LabYuanjia && LabYuanjia->transform()->parent() != nullptr) LabYuanjia->transform()->parent()->gameObject()->SetActive(shown);
}
void ZorvMarketItemBar::SetGotzhuangtai(bool shown) { engine::SetActiveIfPresent(Got, shown); }
void ZorvMarketItemBar::SetBuyzhuangtai(bool shown) { engine::SetActiveIfPresent(GobjBuy, shown); }
void ZorvMarketItemBar::SetWatchADBuyzhuangtai(bool shown) { engine::SetActiveIfPresent(GobjWatchADBuy, shown); }
void ZorvMarketItemBar::SetGotLab(std::string text) { Text(LabGot, std::move(text)); }
void ZorvMarketItemBar::SetTimeLabel(std::string text) { Text(time, std::move(text)); }
void ZorvMarketItemBar::SetShowItemInfoWindowBtn(bool shown) { engine::SetActiveIfPresent(GobjItemInfoWindowBtn, shown); }
void ZorvMarketItemBar::SetRecommendShow(bool shown) { engine::SetActiveIfPresent(Recommend, shown); }
void ZorvMarketItemBar::SetSaleSpecialInfo(bool shown) { engine::SetActiveIfPresent(GobjSaleSpecialInfo, shown); }
// The number is written even when the badge hides: 3 shows "3", while 0 and -1 set their text but
// leave both the label and its badge hidden.
void ZorvMarketItemBar::SetBuyButtonCishu(int n) {
  Text(BuyButtonCishu, std::to_string(n));
  ShowWidget(BuyButtonCishu, n > 0);
  engine::SetActiveIfPresent(Cishu, n > 0);
}
// A null sprite means "keep the picture": the free chest bar first sets a sprite by name and then
// calls again with null to settle only whether it shows.
void ZorvMarketItemBar::SetBuyButtonICON(bool shown, const std::string* sprite) {
  if (!BuyButtonicon) return;
  if (sprite != nullptr) BuyButtonicon->SetSpriteName(*sprite);
  ShowWidget(BuyButtonicon, shown);
}
void ZorvMarketItemBar::SetADBuyButtonICON(bool shown, const std::string* sprite) {
  if (!BuyButtonADicon) return;
  if (sprite != nullptr) BuyButtonADicon->SetSpriteName(*sprite);
  ShowWidget(BuyButtonADicon, shown);
}
// Couples two optional effects: the glow object, and the scale tween on the buy button, which runs
// only while the glow is wanted.
void ZorvMarketItemBar::SetBuyButtonBlingBling(bool shown) {
  if (BuyButtonBlingBling) {
    BuyButtonBlingBling->SetActive(shown);
    // The glow goes back to full size on each call, also when it is being hidden, so it does not
    // reappear at a leftover scale.
    BuyButtonBlingBling->transform()->SetLocalScale({1, 1, 1});
  }
  if (GobjBuy) {
    if (auto* pulse = GobjBuy->GetComponent<engine::WidgetTweenScale>()) pulse->SetEnabled(shown);
  }
}
void ZorvMarketItemBar::SetIcon1rewardCount(int count) { Text(GoodsIcon1count, std::to_string(count)); }
void ZorvMarketItemBar::SetIcon1rewardCount(const std::string& count) { Text(GoodsIcon1count, count); }
void ZorvMarketItemBar::SetIcon2rewardCount(int count) { Text(GoodsIcon2count, std::to_string(count)); }
void ZorvMarketItemBar::SetSaleOffLabel(std::string text) { Text(LabSaleOff, std::move(text)); }
void ZorvMarketItemBar::SetSaleOffSize(int size) { Size(LabSaleOff, size); }
// A zero position is ignored, so a label moved to (12, -8, 0) stays there and cannot be sent to
// the origin through this method.
void ZorvMarketItemBar::SetSaleOffPOS(engine::Vector3 position) {
  if (!IsZero(position)) Place(LabSaleOff, position);
}
void ZorvMarketItemBar::SetSaleOffRot(engine::Vector3 euler) {
  if (LabSaleOff && !IsZero(euler)) LabSaleOff->transform()->SetLocalEulerAngles(euler);
}

// Works in two parts: swap the particle if another name is asked for, then place and layer
// whichever particle the bar now has. An empty name swaps nothing, so it can be used to move the
// present particle to another layer.
void ZorvMarketItemBar::SetBannerPatical(int layer, const std::string& name) {
  if (!name.empty() && !(BannerPatical && BannerPatical->name() == name)) {
    // When the name gives no usable path, the particle already shown stays and is still placed and
    // layered below.
    const std::optional<std::string> path = ShopNames::Under(kParticleFolder, name, "particle");
    if (path) {
      // The old particle goes before the new template is loaded. If that load fails, the bar is
      // left without a particle and the method ends at the null check below.
      if (BannerPatical) engine::Object::Destroy(BannerPatical.Get());
      BannerPatical = nullptr;
      if (auto particle = engine::Resources::LoadTemplate(*path)) {
        engine::GameObject* made = particle->Instantiate(transform());
        // The object must carry the plain name, because the next call compares it with the
        // requested name to decide whether to keep the particle.
        made->SetName(name);
        BannerPatical = made;
      } else {
        engine::Log::Warning("market bar: no particle " + *path);
      }
    }
  }
  if (!BannerPatical) return;
  BannerPatical->transform()->SetLocalPosition({0, 0, 0});
  BannerPatical->transform()->SetLocalScale({1, 1, 1});
  model_view::SetLayerRecursively(BannerPatical.Get(), layer);
}

// Only stores the two texts; they are used when ShowInfoWindow is pressed, so they can be set
// before or after the bar is shown.
void ZorvMarketItemBar::SetInfoWindow(std::string info, std::string name) {
  InfoLab = std::move(info);
  ItemName = std::move(name);
}

// A height sprite of 120 gives -120, which ZorvMarketSale uses as the step from this bar down to
// the next block.
int ZorvMarketItemBar::GetBannerHight() const { return GetHightSprite ? -GetHightSprite->height() : 0; }

// Hides the bar but does not destroy it: its texts and callbacks stay as they are.
void ZorvMarketItemBar::CloseWindows() { gameObject()->SetActive(false); }

// Points the touch button at this bar and names the handler to call. A button holds one action, so
// the latest call wins; a missing object or one without a MyButton is passed over silently.
void ZorvMarketItemBar::Wire(const engine::Ref<engine::GameObject>& button, const char* action) {
  if (!button) return;
  MyButton* touch = button->GetComponent<MyButton>();
  if (touch == nullptr) return;
  touch->target = gameObject();
  touch->onClickName = action;
}

// The arguments are stored in the bar rather than bound to the button, and Onclick reads them at
// press time. After a later SetWatchOnclick("1", ...), a tap on the buy button therefore reports
// "1" as well.
void ZorvMarketItemBar::SetOnclick(std::string count, std::string goodsId, Click callback) {
  Goodscount = std::move(count);
  realmoneyType = std::move(goodsId);
  ClickBuyButtonCallBack = std::move(callback);
  Wire(GobjBuy, "Onclick");
}

// Uses the same "Onclick" action as the buy button, which is why the two cannot carry different
// goods at once.
void ZorvMarketItemBar::SetWatchOnclick(std::string count, std::string goodsId, Click callback) {
  Goodscount = std::move(count);
  realmoneyType = std::move(goodsId);
  ClickBuyButtonCallBack = std::move(callback);
  Wire(GobjWatchADBuy, "Onclick");
}

// The callback, rewards and sale id have fields of their own, but realmoneyType is shared with
// SetOnclick. A watch button wired earlier keeps its callback and from now on reports the goods id
// given here.
void ZorvMarketItemBar::SetSaleOnclick(std::vector<ZorvReward> rewards, std::string goodsId, std::string saleId,
                                       SaleClick callback) {
  SaleReward = std::move(rewards);
  realmoneyType = std::move(goodsId);
  SaleID = std::move(saleId);
  ClickBuySaleButtonCallBack = std::move(callback);
  Wire(GobjBuy, "OnclickSale");
}

// Takes over the buy button alone. The stored count, goods id and first callback stay, so a watch
// button wired before still works.
void ZorvMarketItemBar::SetOnclick2(std::function<void()> callback) {
  ClickBuyButtonCallBack2 = std::move(callback);
  Wire(GobjBuy, "Onclick2");
}

void ZorvMarketItemBar::SetGotButtonOnclick(std::string goodsId, std::function<void(std::string)> callback) {
  // Checked before anything is stored, so a template whose owned mark is a plain label ends up
  // with no id and no callback, and OnclickGot stays without effect.
  if (!Got || Got->GetComponent<MyButton>() == nullptr) return;
  GotButton = std::move(goodsId);
  ClickGotButton = std::move(callback);
  Wire(Got, "OnclickGot");
}

// A press on a bar that was never given a callback does nothing; the other handlers follow the
// same rule.
void ZorvMarketItemBar::Onclick() {
  if (ClickBuyButtonCallBack) ClickBuyButtonCallBack(Goodscount, realmoneyType);
}
// The reward list is passed as a copy and stays in the bar, so a second press sends the full list
// again.
void ZorvMarketItemBar::OnclickSale() {
  if (ClickBuySaleButtonCallBack) ClickBuySaleButtonCallBack(SaleReward, realmoneyType, SaleID);
}
void ZorvMarketItemBar::Onclick2() {
  if (ClickBuyButtonCallBack2) ClickBuyButtonCallBack2();
}
void ZorvMarketItemBar::OnclickGot() {
  if (ClickGotButton) ClickGotButton(GotButton);
}
// Passes the remembered goodsIcon, not what the widget shows, so an icon changed directly on the
// widget would not reach the window.
void ZorvMarketItemBar::ShowInfoWindow() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSaleItemInfoWindow(goodsIcon, ItemName, InfoLab);
}

void ZorvMarketNoAds::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketNoAds, BuyNoAds)); }

// The parent's mark appears first and then this offer hides itself; the offer hides even when
// there is no mark to show.
void ZorvMarketNoAds::PaySuccess(const std::string& /*payType*/) {
  engine::Transform* parent = transform()->parent();
  // GetChild(3) is the fourth child, so at least four children are required.
  if (parent != nullptr && parent->childCount() > 3) parent->GetChild(3)->gameObject()->SetActive(true);
  gameObject()->SetActive(false);
}
