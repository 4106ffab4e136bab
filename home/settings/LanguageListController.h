// LanguageListController: the settings page's language list ("UI/Language" items, 58.9 apart from
// y 12): the current language first, the others in table order, each name in its own script's
// font. Choosing another language asks for confirmation in the chosen language; on confirmation
// the choice is stored and the launch scene reloads, so every text is taken again from the start.
// A current language the table lacks shows the table in its order with no row marked.
//
// ServerListController: the server-line list ("UI/ServerBtn" items) in two columns at x −110 and
// 110; choosing another line asks for confirmation, stores it and reloads the launch scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/LocalizationTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// ShowWarningWindow of the settings page: title, text, the action on confirmation, the language
// the window's fonts follow.
using SettingsWarning = std::function<void(const std::string&, const std::string&, std::function<void()>, const std::string&)>;

class LanguageItemController : public engine::ComponentOf<LanguageItemController> {
 public:
  ZORV_COMPONENT(LanguageItemController);
  static void DescribeFields(engine::Fields<LanguageItemController>& fields);
  static void Messages(engine::MessageTable& table);

  void IniteItem(const LanguageData& TempData, bool isChoosedLanguage,
                 std::function<void(bool, const LanguageData&)> CilckEventCallBack);
  void SetButtonLabel(const std::string& ShowName, const std::string& LanguageName);
  void SetButtonBgColor(bool isChoosed);
  static void SetButtonShow(engine::GameObject* object, bool shown);
  static void SetBtnLabName(engine::Label* label, const std::string& ShowName, const std::string& LanguageName);
  void ShowWarning();

  bool IsChoosed = false;
  LanguageData ItemLanguageData;
  std::function<void(bool, const LanguageData&)> ShowWarningCallBack;
  engine::Ref<engine::GameObject> ChoosedColor, NotChoosedColor;
  engine::Ref<engine::Label> LabChoosedBtn, LabNotChoosedBtn;
};

class LanguageListController : public engine::ComponentOf<LanguageListController> {
 public:
  ZORV_COMPONENT(LanguageListController);
  static void DescribeFields(engine::Fields<LanguageListController>& fields);

  void Inite(SettingsWarning callback);
  void CreateButton();
  const std::vector<LanguageData>& GetLanguageData();
  void AddButton();
  void SetButtonInformation(const LanguageData& TempLanguageData, int Nomber, bool isChoosed);
  void ClickItemCallBack(bool isChoose, const LanguageData& TempLanguageData);
  void ShowLanguageWarnning(const LanguageData& TempLanguageData);
  void ChangeLanguage();
  // Slots: the row shown in each slot for the current language `current` (the current row
  // first, the others in table order); `marked` is the current row's index, or -1.
  static std::vector<int> Slots(const std::vector<LanguageData>& rows, std::string_view current, int* marked = nullptr);

  engine::Ref<engine::GameObject> LanguageListParent;
  std::string Language;
  float FirstRowY = 12.0f;
  float EveryRowHigh = 58.9f;
  SettingsWarning ShowWarningCallBack;
};

class ServerItemController : public engine::ComponentOf<ServerItemController> {
 public:
  ZORV_COMPONENT(ServerItemController);
  static void DescribeFields(engine::Fields<ServerItemController>& fields);
  static void Messages(engine::MessageTable& table);

  void IniteBtn(const std::string& SvName, const std::string& SvBthShowName, bool isCurrent, SettingsWarning CallBack);
  void SetLabSvBtn(const std::string& name, bool isCurrent);
  void SetNeedShowBth(bool isCurrent);
  void SetServer();
  void SetSvLineCallBack();
  void SetLabPinkValue(const std::string& text);

  std::string ServerName;
  std::string SvBtnName;
  bool IsSelected = false;
  SettingsWarning ShowWarningCallBack;
  engine::Ref<engine::Label> LabCurSvBtn, LabNotCurSvBtn, LabPinkValue;
  engine::Ref<engine::GameObject> GobjCurBth, GobjNotCurBth;
};

class ServerListController : public engine::ComponentOf<ServerListController> {
 public:
  ZORV_COMPONENT(ServerListController);
  static void DescribeFields(engine::Fields<ServerListController>& fields);
  static constexpr float kColumnX = 110.0f;

  void CreateServerBtnList(SettingsWarning callback);
  void AddButton();

  engine::Ref<engine::GameObject> ServerListParent;
  std::vector<std::string> SvNames;
  float FirstRowY = 12.0f;
  float EveryRowHigh = 58.9f;
};
