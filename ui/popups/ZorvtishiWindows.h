// ZorvtishiWindows: the tip window the popup hub holds: an icon with its glow, a count, two
// descriptions, a title and one button, with a setter for every sprite, colour and text and a
// one-shot button callback. The window itself is the component's child 0.
//
// Every widget belongs to the hub's template; a missing one is a fault of the template and is
// logged by its setter instead of written. Onclick hides the window and runs the callback of the
// last SetOnclick once (a second click runs nothing); ClickClose only hides it.
//
// Example:
//   tips->SetTitleLable(data->GetLanguage("UNLOCK"));
//   tips->SetOnclick("k003", [this](const std::string& code) { Buy(code); });
//   tips->transform()->GetChild(0)->gameObject()->SetActive(true);
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class Label;
class TextureWidget;
}  // namespace engine
class MyButton;

class ZorvtishiWindows : public engine::ComponentOf<ZorvtishiWindows> {
 public:
  ZORV_COMPONENT(ZorvtishiWindows);
  static void DescribeFields(engine::Fields<ZorvtishiWindows>& fields);
  static void Messages(engine::MessageTable& table);

  void SetBg(std::string name);
  void SetICON(std::string name);
  void SetTitleBG(std::string name);
  void SetTitleBG1(std::string name);
  void SetButtonBG(std::string name);
  void SetButtonBG1(std::string name);
  void SetBgColor(engine::Color color);
  void SetTitleBGColor(engine::Color color);
  void SetTitleBG1Color(engine::Color color);
  void SetButtonBGColor(engine::Color color);
  void SetButtonBG1Color(engine::Color color);
  void SetIconTexiaoguangColor(engine::Color color);
  void SetDescribe(std::string text);
  void SetDescribe1(std::string text);
  void SetCount(std::string text);
  void SetTitleLable(std::string text);
  void SetButtonLabel(std::string text);
  void SetCloseButtonZhuangTai(bool shown);
  // SetICONTuJi: takes the name of the icon's atlas when one of that name is registered.
  void SetICONTuJi(const std::string& atlasName);
  void SetOnclick(std::string callbackOnclick, std::function<void(const std::string&)> callback);
  void Onclick();
  void ClickClose();

  engine::Ref<engine::AtlasSprite> BG, ICON, TitleBG, TitleBG1, ButtonBG, ButtonBG1;
  engine::Ref<engine::TextureWidget> Icontexiaoguang;
  engine::Ref<engine::GameObject> Icontexiaojin;
  engine::Ref<engine::Label> Describle, Describle1, Count, TitleLable, ButtonLabel;
  engine::Ref<MyButton> Close;
  std::function<void(const std::string&)> ClickBuyButtonCallBack;
  std::string CallBack;

 private:
  void HideWindow();
};
