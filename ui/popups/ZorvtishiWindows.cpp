/*
 * Fills the widgets of a tip window and runs one stored callback when its button is clicked. The
 * setters write straight to the bound widgets, so whatever an opener leaves unset still shows its
 * earlier value. SetOnclick stores the callback together with its string; Onclick hides the
 * window, empties the callback and then calls it. Hiding acts on child 0 alone, so the component's
 * own object stays active and the opener has to activate that child to show the window again.
 */
#include "ui/popups/ZorvtishiWindows.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/WidgetSetters.h"

void ZorvtishiWindows::DescribeFields(engine::Fields<ZorvtishiWindows>& fields) {
  fields.Add("BG", &ZorvtishiWindows::BG)
      .Add("ICON", &ZorvtishiWindows::ICON)
      .Add("TitleBG", &ZorvtishiWindows::TitleBG)
      .Add("TitleBG1", &ZorvtishiWindows::TitleBG1)
      .Add("ButtonBG", &ZorvtishiWindows::ButtonBG)
      .Add("ButtonBG1", &ZorvtishiWindows::ButtonBG1)
      .Add("Icontexiaoguang", &ZorvtishiWindows::Icontexiaoguang)
      .Add("Icontexiaojin", &ZorvtishiWindows::Icontexiaojin)
      .Add("Describle", &ZorvtishiWindows::Describle)
      .Add("Describle1", &ZorvtishiWindows::Describle1)
      .Add("Count", &ZorvtishiWindows::Count)
      .Add("TitleLable", &ZorvtishiWindows::TitleLable)
      .Add("ButtonLabel", &ZorvtishiWindows::ButtonLabel)
      .Add("Close", &ZorvtishiWindows::Close);
}

void ZorvtishiWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvtishiWindows, Onclick));
  table.Add(ZORV_MESSAGE(ZorvtishiWindows, ClickClose));
}

// The template must hold every widget, so each write reports a missing one.
void ZorvtishiWindows::SetBg(std::string name) { WidgetSetters::SpriteName(BG.Get(), std::move(name), true, "SetBg"); }
// Passes on a sprite name only; the atlas that name belongs to is chosen separately through
// SetICONTuJi.
void ZorvtishiWindows::SetICON(std::string name) { WidgetSetters::SpriteName(ICON.Get(), std::move(name), true, "SetICON"); }
void ZorvtishiWindows::SetTitleBG(std::string name) {
  WidgetSetters::SpriteName(TitleBG.Get(), std::move(name), true, "SetTitleBG");
}
void ZorvtishiWindows::SetTitleBG1(std::string name) {
  WidgetSetters::SpriteName(TitleBG1.Get(), std::move(name), true, "SetTitleBG1");
}
void ZorvtishiWindows::SetButtonBG(std::string name) {
  WidgetSetters::SpriteName(ButtonBG.Get(), std::move(name), true, "SetButtonBG");
}
void ZorvtishiWindows::SetButtonBG1(std::string name) {
  WidgetSetters::SpriteName(ButtonBG1.Get(), std::move(name), true, "SetButtonBG1");
}
void ZorvtishiWindows::SetBgColor(engine::Color color) { WidgetSetters::SpriteColor(BG.Get(), color, true, "SetBgColor"); }
void ZorvtishiWindows::SetTitleBGColor(engine::Color color) {
  WidgetSetters::SpriteColor(TitleBG.Get(), color, true, "SetTitleBGColor");
}
void ZorvtishiWindows::SetTitleBG1Color(engine::Color color) {
  WidgetSetters::SpriteColor(TitleBG1.Get(), color, true, "SetTitleBG1Color");
}
void ZorvtishiWindows::SetButtonBGColor(engine::Color color) {
  WidgetSetters::SpriteColor(ButtonBG.Get(), color, true, "SetButtonBGColor");
}
void ZorvtishiWindows::SetButtonBG1Color(engine::Color color) {
  WidgetSetters::SpriteColor(ButtonBG1.Get(), color, true, "SetButtonBG1Color");
}
void ZorvtishiWindows::SetIconTexiaoguangColor(engine::Color color) {
  // This widget is a TextureWidget, not an AtlasSprite as in the other colour setters, so the null
  // test and the error log are written out here instead of going through
  // WidgetSetters::SpriteColor.
  if (Icontexiaoguang) {
    Icontexiaoguang->SetColor(color);
  } else {
    engine::Log::Error("SetIconTexiaoguangColor: the widget is missing", this);
  }
}
void ZorvtishiWindows::SetDescribe(std::string text) {
  WidgetSetters::LabelText(Describle.Get(), std::move(text), true, "SetDescribe");
}
void ZorvtishiWindows::SetDescribe1(std::string text) {
  WidgetSetters::LabelText(Describle1.Get(), std::move(text), true, "SetDescribe1");
}
void ZorvtishiWindows::SetCount(std::string text) { WidgetSetters::LabelText(Count.Get(), std::move(text), true, "SetCount"); }
void ZorvtishiWindows::SetTitleLable(std::string text) {
  WidgetSetters::LabelText(TitleLable.Get(), std::move(text), true, "SetTitleLable");
}
void ZorvtishiWindows::SetButtonLabel(std::string text) {
  WidgetSetters::LabelText(ButtonLabel.Get(), std::move(text), true, "SetButtonLabel");
}

void ZorvtishiWindows::SetCloseButtonZhuangTai(bool shown) {
  // Switches the button's whole object, not just its look. A missing button is passed over without
  // a log, unlike the widgets written above.
  if (Close) Close->gameObject()->SetActive(shown);
}

void ZorvtishiWindows::SetICONTuJi(const std::string& atlasName) {
  if (!ICON) return;
  // An unknown atlas name leaves the icon on the atlas it already has, with nothing logged.
  if (auto atlas = engine::Atlas::Find(atlasName)) ICON->SetAtlas(std::move(atlas));
}

void ZorvtishiWindows::SetOnclick(std::string callbackOnclick, std::function<void(const std::string&)> callback) {
  // The string and the callback are replaced as a pair, so a callback not yet run is dropped. An
  // empty callback makes the next click only hide the window.
  CallBack = std::move(callbackOnclick);
  ClickBuyButtonCallBack = std::move(callback);
}

void ZorvtishiWindows::HideWindow() {
  // The child count is tested first, so a component with no children does nothing here.
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

void ZorvtishiWindows::Onclick() {
  // Hidden before the callback runs, so a callback that shows the window again leaves it visible;
  // in the reverse order this call would hide it once more.
  HideWindow();
  if (!ClickBuyButtonCallBack) return;
  // Cleared before it runs, so a callback that opens the window again may set a new one.
  auto callback = std::move(ClickBuyButtonCallBack);
  // A moved-from std::function is left in an unspecified state, so it is set to null explicitly;
  // the emptiness test above relies on that at a second click.
  ClickBuyButtonCallBack = nullptr;
  callback(CallBack);
}

// The stored callback and string stay in place after closing, until a click on the button or the
// next SetOnclick.
void ZorvtishiWindows::ClickClose() { HideWindow(); }
