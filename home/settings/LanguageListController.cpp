/*
 * Runs two settings lists, one of languages and one of server lines, which share the same flow.
 * The list controller makes sure there are enough items, then places each one and hands it its
 * data, a current flag and a callback. Pressing the current entry only shows a toast; pressing
 * another calls the settings page's warning callback with a confirm function. Confirming stores
 * the choice in the local game data and then starts a scene load.
 */
#include "home/settings/LanguageListController.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/services/SceneLoader.h"
#include "core/ui/GameGateFonts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/ArabicShaper.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingsKit.h"
#include "home/settings/SettingsLists.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// Without a popup instance the message is dropped silently.
void LanguageListControllerToast(std::string_view key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}
GameDataLocal* LanguageListControllerLocal() { return Factory()->GetGameDataLocal(); }
}  // namespace

// ---- language items ----

void LanguageItemController::DescribeFields(engine::Fields<LanguageItemController>& fields) {
  using C = LanguageItemController;
  fields.Add("ChoosedColor", &C::ChoosedColor)
      .Add("NotChoosedColor", &C::NotChoosedColor)
      .Add("LabChoosedBtn", &C::LabChoosedBtn)
      .Add("LabNotChoosedBtn", &C::LabNotChoosedBtn);
}

void LanguageItemController::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(LanguageItemController, ShowWarning)); }

// Overwrites all of the item's state, so an item that is reused for another language carries
// nothing over from the earlier one.
void LanguageItemController::IniteItem(const LanguageData& TempData, bool isChoosedLanguage,
                                       std::function<void(bool, const LanguageData&)> CilckEventCallBack) {
  ItemLanguageData = TempData;
  IsChoosed = isChoosedLanguage;
  ShowWarningCallBack = std::move(CilckEventCallBack);
  SetButtonLabel(TempData.ShowName, TempData.LanguageName);
  SetButtonBgColor(IsChoosed);
}

// Writes both the chosen and the unchosen label, so that SetButtonBgColor only has to switch which
// object is visible.
void LanguageItemController::SetButtonLabel(const std::string& ShowName, const std::string& LanguageName) {
  SetBtnLabName(LabChoosedBtn.Get(), ShowName, LanguageName);
  SetBtnLabName(LabNotChoosedBtn.Get(), ShowName, LanguageName);
}

// The two objects get opposite states, so one look replaces the other.
void LanguageItemController::SetButtonBgColor(bool isChoosed) {
  SetButtonShow(ChoosedColor.Get(), isChoosed);
  SetButtonShow(NotChoosedColor.Get(), !isChoosed);
}

void LanguageItemController::SetButtonShow(engine::GameObject* object, bool shown) { settings_kit::SetActive(object, shown); }

// The font follows the language of the row, not the language in use, because each row's name may
// need glyphs that the other fonts lack. Both Chinese entries share one font, and a language not
// named here falls back to `commARIBLK`.
void LanguageItemController::SetBtnLabName(engine::Label* label, const std::string& ShowName, const std::string& LanguageName) {
  if (label == nullptr) return;
  const GameGateFonts& fonts = GameGateFonts::Shared();
  if (LanguageName == "Arabic") {
    label->SetFont(fonts.commNormalAR);
    // Arabic letters change form with their neighbours, so the name is shaped before it reaches
    // the label.
    label->SetText(engine::ArabicShaper::Shape(ShowName));
    return;
  }
  if (LanguageName == "Korean") label->SetFont(fonts.commNormalKR);
  else if (LanguageName == "Japanese") label->SetFont(fonts.commNormalJP);
  else if (LanguageName == "ChineseTraditional" || LanguageName == "Chinese") label->SetFont(fonts.commNormalCN);
  else label->SetFont(fonts.commARIBLK);
  label->SetText(ShowName);
}

// The item does not judge the press itself; it reports whether it is the current language and
// leaves the decision to the list.
void LanguageItemController::ShowWarning() {
  if (ShowWarningCallBack) ShowWarningCallBack(IsChoosed, ItemLanguageData);
}

// ---- the language list ----

void LanguageListController::DescribeFields(engine::Fields<LanguageListController>& fields) {
  fields.Add("LanguageListParent", &LanguageListController::LanguageListParent)
      .Add("FirstRowY", &LanguageListController::FirstRowY)
      .Add("EveryRowHigh", &LanguageListController::EveryRowHigh);
}

// The callback is kept in the controller and read at the time of a press, so calling this again
// changes it for the items already made.
void LanguageListController::Inite(SettingsWarning callback) {
  ShowWarningCallBack = std::move(callback);
  CreateButton();
  settings_kit::SetActive(LanguageListParent.Get(), true);
}

const std::vector<LanguageData>& LanguageListController::GetLanguageData() { return settings_kit::Data()->GetLanguageDataList(); }

void LanguageListController::AddButton() { settings_lists::AddItem("UI/Language", LanguageListParent.Get()); }

// Returns, for each place on screen, the index of the row to show there, with the current language
// moved to the top. With four rows and the current one at index 2 the result is {2, 0, 1, 3} and
// `marked` becomes 2. If no row matches, the order is unchanged and `marked` is -1. `marked` may
// be null.
std::vector<int> LanguageListController::Slots(const std::vector<LanguageData>& rows, std::string_view current, int* marked) {
  int currentRow = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (rows[i].LanguageName == current) {
      currentRow = i;
      // The first match wins, so a repeated name still moves just one row to the top.
      break;
    }
  }
  if (marked != nullptr) *marked = currentRow;
  std::vector<int> slots(rows.size());
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // The current row goes first and the rows before it move down one; without a current row
    // every row keeps its place.
    const int slot = currentRow < 0 || i > currentRow ? i : (i == currentRow ? 0 : i + 1);
    // Each row maps to a different slot, so every entry of `slots` is written once.
    slots[slot] = i;
  }
  return slots;
}

void LanguageListController::CreateButton() {
  if (!LanguageListParent) return;
  const std::vector<LanguageData>& rows = GetLanguageData();
  settings_lists::EnsureItems("UI/Language", LanguageListParent.Get(), static_cast<int>(rows.size()));
  int marked = -1;
  const std::vector<int> slots = Slots(rows, Factory()->GetGameDataLocal()->sysLanguage(), &marked);
  for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
    // `marked` is compared with the row index, not the slot. When it is -1 no row matches and none
    // is shown as chosen.
    SetButtonInformation(rows[slots[slot]], slot, slots[slot] == marked);
  }
}

// Expects `LanguageListParent` to be set, which CreateButton checks before calling. A slot with no
// child behind it is skipped.
void LanguageListController::SetButtonInformation(const LanguageData& TempLanguageData, int Nomber, bool isChoosed) {
  engine::Transform* holder = LanguageListParent->transform();
  if (Nomber >= holder->childCount()) return;
  engine::GameObject* item = holder->GetChild(Nomber)->gameObject();
  item->transform()->SetLocalPosition({0.0f, FirstRowY - EveryRowHigh * static_cast<float>(Nomber), 0.0f});
  item->SetName(TempLanguageData.LanguageName);
  item->SetActive(true);
  if (auto* shown = item->GetComponent<LanguageItemController>()) {
    // The item keeps this callback beyond the present call, so it holds a reference that is tested
    // at the press instead of a bare `this`.
    engine::Ref<LanguageListController> self(this);
    shown->IniteItem(TempLanguageData, isChoosed, [self](bool isChoose, const LanguageData& row) {
      if (self) self->ClickItemCallBack(isChoose, row);
    });
  }
}

void LanguageListController::ClickItemCallBack(bool isChoose, const LanguageData& TempLanguageData) {
  // The language is already in use, so nothing is stored and no scene is loaded.
  if (isChoose) return LanguageListControllerToast("ZorvCommonPopup_ChangeLanguage_Confirm_Tip");
  ShowLanguageWarnning(TempLanguageData);
}

void LanguageListController::ShowLanguageWarnning(const LanguageData& TempLanguageData) {
  // Remembered here because the confirm function takes no argument; ChangeLanguage reads it later.
  // With several presses, the last one counts.
  Language = TempLanguageData.LanguageName;
  if (!ShowWarningCallBack) return;
  // The name is shaped here as well, since the one shaped for the item's label is not kept.
  const std::string name =
      TempLanguageData.LanguageName == "Arabic" ? engine::ArabicShaper::Shape(TempLanguageData.ShowName) : TempLanguageData.ShowName;
  engine::Ref<LanguageListController> self(this);
  // The question is fetched in the language that was pressed, and that language's name is passed
  // along as the last argument.
  ShowWarningCallBack(settings_kit::Data()->GetLanguage("Setting_WRNING_ChangeLanguage_Tips", TempLanguageData.LanguageName),
                      "[58BAFF][ " + name + " ]",
                      [self] {
                        if (self) self->ChangeLanguage();
                      },
                      TempLanguageData.LanguageName);
}

void LanguageListController::ChangeLanguage() {
  // Nothing has been picked yet, so there is nothing to store or load.
  if (Language.empty()) return;
  // Stored before the scene load is requested, so that the new scene can read the new choice.
  LanguageListControllerLocal()->SetPlayerLanguage(Language);
  Factory()->GetSceneLoader()->GoLoadScene();
}

// ---- server lines ----

void ServerItemController::DescribeFields(engine::Fields<ServerItemController>& fields) {
  using C = ServerItemController;
  fields.Add("LabCurSvBtn", &C::LabCurSvBtn)
      .Add("LabNotCurSvBtn", &C::LabNotCurSvBtn)
      .Add("LabPinkValue", &C::LabPinkValue)
      .Add("GobjCurBth", &C::GobjCurBth)
      .Add("GobjNotCurBth", &C::GobjNotCurBth);
}

void ServerItemController::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ServerItemController, SetServer)); }

// `SvName` is the identifier that gets stored, while `SvBthShowName` is the text for the player.
// The value label is hidden on each call, so a reused item starts without it.
void ServerItemController::IniteBtn(const std::string& SvName, const std::string& SvBthShowName, bool isCurrent,
                                    SettingsWarning CallBack) {
  ServerName = SvName;
  SvBtnName = SvBthShowName;
  IsSelected = isCurrent;
  ShowWarningCallBack = std::move(CallBack);
  SetLabSvBtn(SvBthShowName, isCurrent);
  SetNeedShowBth(isCurrent);
  if (LabPinkValue) LabPinkValue->gameObject()->SetActive(false);
}

// Unlike the language items, only the label of the state being shown is written; the other keeps
// its earlier text. A change of state therefore has to go through IniteBtn, which sets label and
// visibility together.
void ServerItemController::SetLabSvBtn(const std::string& name, bool isCurrent) {
  settings_kit::SetText(isCurrent ? LabCurSvBtn.Get() : LabNotCurSvBtn.Get(), name);
}

void ServerItemController::SetNeedShowBth(bool isCurrent) {
  settings_kit::SetActive(GobjCurBth.Get(), isCurrent);
  settings_kit::SetActive(GobjNotCurBth.Get(), !isCurrent);
}

void ServerItemController::SetServer() {
  // The current line needs no confirmation or scene load, so the press ends in a toast.
  if (IsSelected) return LanguageListControllerToast("ZorvCommonPopup_PopupTips_SelectedServeLine");
  if (!ShowWarningCallBack) return;
  engine::Ref<ServerItemController> self(this);
  // The player is asked with the display name, in the language currently set; the identifier is
  // used only once the choice is confirmed.
  ShowWarningCallBack(settings_kit::Text("NewSettingWindowWarning_ChangeServeLine"), SvBtnName,
                      [self] {
                        if (self) self->SetSvLineCallBack();
                      },
                      std::string(Factory()->GetGameDataLocal()->sysLanguage()));
}

void ServerItemController::SetSvLineCallBack() {
  // As with the language, the choice is stored before the load is requested.
  LanguageListControllerLocal()->SetServerName(ServerName);
  Factory()->GetSceneLoader()->GoLoadScene();
}

void ServerItemController::SetLabPinkValue(const std::string& text) { settings_kit::SetText(LabPinkValue.Get(), text); }

void ServerListController::DescribeFields(engine::Fields<ServerListController>& fields) {
  fields.Add("ServerListParent", &ServerListController::ServerListParent)
      .Add("FirstRowY", &ServerListController::FirstRowY)
      .Add("EveryRowHigh", &ServerListController::EveryRowHigh);
}

void ServerListController::AddButton() { settings_lists::AddItem("UI/ServerBtn", ServerListParent.Get()); }

void ServerListController::CreateServerBtnList(SettingsWarning callback) {
  // The default names are taken only when the list is empty, so names set beforehand are kept and
  // a second call adds no duplicates.
  if (SvNames.empty()) SvNames.assign(kServerLineNames.begin(), kServerLineNames.end());
  if (!ServerListParent) return;
  settings_lists::EnsureItems("UI/ServerBtn", ServerListParent.Get(), static_cast<int>(SvNames.size()));
  engine::Transform* holder = ServerListParent->transform();
  // Compared with the identifiers in `SvNames`, not with the translated names, so the mark does
  // not depend on the language.
  const std::string current = Factory()->GetGateway()->GetCountryInPlayerSelfSet();
  for (int i = 0; i < static_cast<int>(SvNames.size()) && i < holder->childCount(); ++i) {
    const std::string& name = SvNames[i];
    const std::string shown = settings_kit::Text("SERVERNAME_" + name);
    // Two items share a row, even indexes on the left and odd ones on the right. Index 3 gives row
    // 1 in the right column, one `EveryRowHigh` below the first row.
    const int row = i / 2;
    engine::GameObject* item = holder->GetChild(i)->gameObject();
    item->transform()->SetLocalPosition(
        {i % 2 == 0 ? -kColumnX : kColumnX, FirstRowY - EveryRowHigh * static_cast<float>(row), 0.0f});
    item->SetName(name);
    item->SetActive(true);
    // The callback is copied for each item and not moved, because the following items need it too.
    if (auto* button = item->GetComponent<ServerItemController>()) button->IniteBtn(name, shown, name == current, callback);
  }
}
