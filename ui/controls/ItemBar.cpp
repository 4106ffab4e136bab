/*
 * Fills the widgets of list items and passes their clicks to stored callbacks. Both classes
 * delegate widget changes to WidgetSetters, handing over the widget, the isDebug flag and the
 * setter's own name for the error line. Clicks arrive by message: the Messages tables connect a
 * message name to a method, which calls the callback if there is one. Page code therefore sets
 * texts and callbacks after the template is built, and the widget references come from the
 * template's fields.
 */
#include "ui/controls/ItemBar.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetMessages.h"
#include "ui/controls/WidgetSetters.h"

// ---- ItemBar ------------------------------------------------------------------------------------

void ItemBar::DescribeFields(engine::Fields<ItemBar>& fields) {
  // The quoted names are the ones templates use, so renaming a member must leave its string alone.
  // ClickFunc is absent because a callback can only be set by code.
  fields.Add("ItemBG", &ItemBar::ItemBG)
      .Add("SprMainICON", &ItemBar::SprMainICON)
      .Add("LabMainIntro", &ItemBar::LabMainIntro)
      .Add("canshu", &ItemBar::canshu)
      .Add("isDebug", &ItemBar::isDebug);
}

// The widget toolkit's click reaches the item through this entry; without it OnClick would be
// called only directly.
void ItemBar::Messages(engine::MessageTable& table) { table.Add<&ItemBar::OnClick>(engine::WidgetMessages::OnClick); }

// The number is stored with the callback and handed back at click time. A cell reused for another
// row needs a new call, or it goes on reporting its old row.
void ItemBar::SetClickFunc(int value, std::function<void(int)> callback) {
  canshu = value;
  ClickFunc = std::move(callback);
}

void ItemBar::OnClick() {
  if (ClickFunc) ClickFunc(canshu);
}

void ItemBar::SetItemBg(std::string spriteName, engine::Color color) {
  // Only the name call gets isDebug and the setter's name, so a missing background is reported by
  // that call and not a second time by the colour call below. The icon and intro setters follow
  // the same pattern.
  WidgetSetters::SpriteName(ItemBG.Get(), std::move(spriteName), isDebug, "ItemBar.SetItemBg");
  WidgetSetters::SpriteColor(ItemBG.Get(), color);
}

void ItemBar::SetMainICON(std::string spriteName, engine::Color color) {
  WidgetSetters::SpriteName(SprMainICON.Get(), std::move(spriteName), isDebug, "ItemBar.SetMainICON");
  WidgetSetters::SpriteColor(SprMainICON.Get(), color);
}

void ItemBar::SetMainIntro(std::string text, engine::Color color) {
  WidgetSetters::LabelText(LabMainIntro.Get(), std::move(text), isDebug, "ItemBar.SetMainIntro");
  WidgetSetters::LabelColor(LabMainIntro.Get(), color);
}

// This and the following setters take the widget as an argument, so a page can change widgets that
// are not among the item's own fields, with errors still governed by this item's isDebug.
void ItemBar::SetSpriteName(engine::AtlasSprite* sprite, std::string name) {
  WidgetSetters::SpriteName(sprite, std::move(name), isDebug, "ItemBar.SetSpriteName");
}

void ItemBar::SetSpriteLocPos(engine::AtlasSprite* sprite, engine::Vector3 position) {
  WidgetSetters::SpriteLocalPosition(sprite, position, isDebug, "ItemBar.SetSpriteLocPos");
}

void ItemBar::SetSpriteColor(engine::AtlasSprite* sprite, engine::Color color) {
  WidgetSetters::SpriteColor(sprite, color, isDebug, "ItemBar.SetSpriteColor");
}

void ItemBar::SetSpriteNameandColor(engine::AtlasSprite* sprite, engine::Color color, std::string name) {
  // An empty name means "keep the sprite": with the sprite "cell" and an empty name, only the
  // colour changes.
  if (!name.empty()) SetSpriteName(sprite, std::move(name));
  SetSpriteColor(sprite, color);
}

void ItemBar::SetUILabelText(engine::Label* label, std::string text) {
  WidgetSetters::LabelText(label, std::move(text), isDebug, "ItemBar.SetUILabelText");
}

void ItemBar::SetUILabelLocPos(engine::Label* label, engine::Vector3 position) {
  WidgetSetters::LabelLocalPosition(label, position, isDebug, "ItemBar.SetUILabelLocPos");
}

void ItemBar::SetUILabelColor(engine::Label* label, engine::Color color) {
  WidgetSetters::LabelColor(label, color, isDebug, "ItemBar.SetUILabelColor");
}

void ItemBar::SetUILabelFontSize(engine::Label* label, int size) {
  WidgetSetters::LabelFontSize(label, size, isDebug, "ItemBar.SetUILabelFontSize");
}

// ---- ItemBase -----------------------------------------------------------------------------------

void ItemBase::DescribeFields(engine::Fields<ItemBase>& fields) {
  fields.Add("LabInfo", &ItemBase::LabInfo)
      .Add("LabButton", &ItemBase::LabButton)
      .Add("SprInfo", &ItemBase::SprInfo)
      .Add("isDebug", &ItemBase::isDebug);
}

// Registered under the method's own name, which is the name a button in the template has to send.
void ItemBase::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ItemBase, ClickButton)); }

void ItemBase::ClickButton() {
  if (callFunc) callFunc();
}

void ItemBase::SetUISprName(engine::AtlasSprite* sprite, std::string name) {
  WidgetSetters::SpriteName(sprite, std::move(name), isDebug, "ItemBase.SetUISprName");
}

void ItemBase::SetUISprColor(engine::AtlasSprite* sprite, engine::Color color) {
  WidgetSetters::SpriteColor(sprite, color, isDebug, "ItemBase.SetUISprColor");
}

void ItemBase::SetUILabText(engine::Label* label, std::string text) {
  WidgetSetters::LabelText(label, std::move(text), isDebug, "ItemBase.SetUILabText");
}

// These three shortcuts apply the general setters to the item's own widgets, so a widget the
// template lacks is handled there.
void ItemBase::SetButtonText(std::string text) { SetUILabText(LabButton.Get(), std::move(text)); }
void ItemBase::SetItemICON(std::string name) { SetUISprName(SprInfo.Get(), std::move(name)); }
void ItemBase::SetItemInfo(std::string text) { SetUILabText(LabInfo.Get(), std::move(text)); }
