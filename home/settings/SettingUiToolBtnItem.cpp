/*
 * Fills one tool button from a table row. InitItem is the entry: it resolves the label text and
 * font size for the player's language, wires the click to the target page, and sets the name and
 * background through small setters that can also be called alone. The label, click and colour
 * setters skip a widget the template did not bind, so a partial template is filled as far as it
 * goes.
 */
#include "home/settings/SettingUiToolBtnItem.h"

#include <array>
#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingUiController.h"
#include "home/settings/SettingsKit.h"
#include "ui/controls/MyButton.h"

void SettingUiToolBtnItem::DescribeFields(engine::Fields<SettingUiToolBtnItem>& fields) {
  fields.Add("ButtonName", &SettingUiToolBtnItem::ButtonName)
      .Add("Button", &SettingUiToolBtnItem::Button)
      .Add("ButtonBg", &SettingUiToolBtnItem::ButtonBg)
      .Add("Gift", &SettingUiToolBtnItem::Gift)
      .Add("GiftIcon", &SettingUiToolBtnItem::GiftIcon);
}

void SettingUiToolBtnItem::InitItem(const ToolBtnItem& data, engine::GameObject* Target) {
  SetButtonName(settings_kit::Text(data.ButtonName), GetFontSize(data));
  SetMyButton(Target, data.OnClickName);
  SetPreName(data.GameObjName);
  SetButtonBgColor(data.ButtonBgColor);
}

int SettingUiToolBtnItem::GetFontSize(const ToolBtnItem& data) { return GetFontSize(data, Factory()->GetGameDataLocal()->sysLanguage()); }

// The first exact name match wins and its size is returned as stored, even 0; the default of 27 is
// only for names outside the eleven listed, so Italian gives 27.
int SettingUiToolBtnItem::GetFontSize(const ToolBtnItem& data, std::string_view language) {
  const std::array<std::pair<std::string_view, int>, 11> sizes{{{"English", data.FontSize_En},
                                                                {"Chinese", data.FontSize_Cn},
                                                                {"ChineseTraditional", data.FontSize_CnT},
                                                                {"Korean", data.FontSize_KO},
                                                                {"Japanese", data.FontSize_JP},
                                                                {"German", data.FontSize_GE},
                                                                {"French", data.FontSize_FR},
                                                                {"Portuguese", data.FontSize_PO},
                                                                {"Spanish", data.FontSize_SP},
                                                                {"Arabic", data.FontSize_AR},
                                                                {"Russian", data.FontSize_RU}}};
  for (const auto& [name, size] : sizes) {
    if (name == language) return size;
  }
  return kDefaultFontSize;
}

void SettingUiToolBtnItem::SetButtonName(const std::string& Name, int FontSize) {
  if (!ButtonName) return;
  ButtonName->SetText(Name);
  ButtonName->SetFontSize(FontSize);
}

void SettingUiToolBtnItem::SetMyButton(engine::GameObject* Target, const std::string& OnClickName) {
  if (!Button) return;
  // The target is set before the handler check, so a rejected row still points its button at the
  // page.
  Button->target = engine::Ref<engine::GameObject>(Target);
  // A row naming no handler of the page would click into nothing; it keeps an inert button.
  if (!SettingUiController::HasHandler(OnClickName)) {
    engine::Log::Warning("==== SettingToolButtonData_byte: the settings page has no handler \"" + OnClickName +
                         "\"; its button stays inert ====");
    // Clearing matters when an item is filled a second time: without it the handler of the earlier
    // row would stay bound.
    Button->onClickName.clear();
    return;
  }
  Button->onClickName = OnClickName;
}

void SettingUiToolBtnItem::SetPreName(const std::string& Name) { gameObject()->SetName(Name); }

void SettingUiToolBtnItem::SetButtonBgColor(engine::Color32 color) {
  if (ButtonBg) ButtonBg->SetColor(engine::Color::FromColor32(color));
}

void SettingUiToolBtnItem::SetReward(bool isNeedShow, const std::string& RewardsprName) {
  // When the gift is hidden its icon keeps the last sprite, and the name passed in is ignored.
  if (isNeedShow && GiftIcon) GiftIcon->SetSpriteName(RewardsprName);
  settings_kit::SetActive(Gift.Get(), isNeedShow);
}
