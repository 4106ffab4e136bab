// SettingUiToolBtnItem: one tool button of the settings page ("UI/SettingToolButton"), filled
// from a row of "SettingToolButtonData_byte": its label (the row's key at the font size for the
// player's language, 27 for a language the row has no size for), its click (the row's handler
// on the page, only when the page has that handler), its name and its background colour.
// Missing widgets are skipped.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/meta/EventShopTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class MyButton;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class SettingUiToolBtnItem : public engine::ComponentOf<SettingUiToolBtnItem> {
 public:
  ZORV_COMPONENT(SettingUiToolBtnItem);
  static void DescribeFields(engine::Fields<SettingUiToolBtnItem>& fields);
  static constexpr int kDefaultFontSize = 27;

  void InitItem(const ToolBtnItem& data, engine::GameObject* Target);
  static int GetFontSize(const ToolBtnItem& data);
  // GetFontSize: the row's size for the language named `language`.
  static int GetFontSize(const ToolBtnItem& data, std::string_view language);
  void SetButtonName(const std::string& Name, int FontSize);
  void SetMyButton(engine::GameObject* Target, const std::string& OnClickName);
  void SetPreName(const std::string& Name);
  void SetButtonBgColor(engine::Color32 color);
  void SetReward(bool isNeedShow, const std::string& RewardsprName);

  engine::Ref<engine::Label> ButtonName;
  engine::Ref<MyButton> Button;
  engine::Ref<engine::AtlasSprite> ButtonBg;
  engine::Ref<engine::GameObject> Gift;
  engine::Ref<engine::AtlasSprite> GiftIcon;
};
