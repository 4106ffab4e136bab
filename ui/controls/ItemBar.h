// ItemBar: a list item whose click reports one stored integer (usually its index) to a callback,
// with null-safe setters for its background, icon and text. ItemBase: a list item with one
// button action and setters for its icon, text and button caption.
//
// Both serve templates that lack some widgets: a setter whose widget is missing does nothing
// (and writes an error line only with `isDebug` on). Callbacks are replaced by each
// SetClickFunc or SetButtonFunc; a click without one does nothing.
//
// Example:
//   auto* item = engine::Object::Instantiate(cellTemplate, grid)->GetComponent<ItemBar>();
//   item->SetMainIntro(rows[i].name, engine::Color::white());
//   item->SetClickFunc(i, [this](int index) { Select(index); });   // a click reports i
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

class ItemBar : public engine::ComponentOf<ItemBar> {
 public:
  ZORV_COMPONENT(ItemBar);
  static void DescribeFields(engine::Fields<ItemBar>& fields);
  static void Messages(engine::MessageTable& table);

  void SetClickFunc(int canshu, std::function<void(int)> callback);
  // OnClick: the toolkit's click on the item's object; calls ClickFunc with canshu.
  virtual void OnClick();
  void SetItemBg(std::string spriteName, engine::Color color);
  void SetMainICON(std::string spriteName, engine::Color color);
  void SetMainIntro(std::string text, engine::Color color);
  void SetSpriteName(engine::AtlasSprite* sprite, std::string name);
  void SetSpriteLocPos(engine::AtlasSprite* sprite, engine::Vector3 position);
  void SetSpriteColor(engine::AtlasSprite* sprite, engine::Color color);
  // SetSpriteNameandColor: the name unless it is empty, then the colour.
  void SetSpriteNameandColor(engine::AtlasSprite* sprite, engine::Color color, std::string name);
  void SetUILabelText(engine::Label* label, std::string text);
  void SetUILabelLocPos(engine::Label* label, engine::Vector3 position);
  void SetUILabelColor(engine::Label* label, engine::Color color);
  void SetUILabelFontSize(engine::Label* label, int size);

  int canshu = 0;
  engine::Ref<engine::AtlasSprite> ItemBG;
  engine::Ref<engine::AtlasSprite> SprMainICON;
  engine::Ref<engine::Label> LabMainIntro;
  std::function<void(int)> ClickFunc;
  bool isDebug = false;
};

class ItemBase : public engine::ComponentOf<ItemBase> {
 public:
  ZORV_COMPONENT(ItemBase);
  static void DescribeFields(engine::Fields<ItemBase>& fields);
  static void Messages(engine::MessageTable& table);

  void SetButtonFunc(std::function<void()> callback) { callFunc = std::move(callback); }
  // ClickButton: the item button's click target in the template; calls callFunc when set.
  virtual void ClickButton();
  void SetUISprName(engine::AtlasSprite* sprite, std::string name);
  void SetUISprColor(engine::AtlasSprite* sprite, engine::Color color);
  void SetUILabText(engine::Label* label, std::string text);
  void SetButtonText(std::string text);
  void SetItemICON(std::string name);
  void SetItemInfo(std::string text);

  engine::Ref<engine::Label> LabInfo;
  engine::Ref<engine::Label> LabButton;
  engine::Ref<engine::AtlasSprite> SprInfo;
  std::function<void()> callFunc;
  bool isDebug = false;
};
