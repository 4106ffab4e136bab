// SettingUiController: the root of the settings page ("UI/SettingContainer_new"): the profile
// header, the fixed switches (music, sound, filter), the table-driven tool-button grid, the
// window area where one sub-page at a time opens, the one confirmation window, and the account
// and profile actions (sign-up and log-in, log-out, the one rename, user icons, the gender entry,
// saving and downloading data, links and the follow-us reward; SettingUiAccount.cpp).
//
// Handlers are called by name from the template's buttons and from the tool-button rows; a row
// names one of this page's handlers (HasHandler), and a row naming anything else keeps an inert
// button. Either the button page or exactly one sub-page shows: ShowPage enters a sub-page,
// ReturnToButtonPage leaves it. The confirmation window holds at most one pending action, shared
// by every page object (ConfirmWarningCallBack); confirming runs it once, closing drops it.
//
// A change of the filter, the language, the server line or the account restarts the game through
// the launch scene; nothing is refreshed in place after it.
//
// Example:
//   SettingUiController* page = SettingUIManager::Find()->GetSettingUiController();
//   page->ShowWarningWindow(L("Tips"), "", [] { Apply(); }, "");   // Confirm runs Apply once
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RewardCode.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class ArabicInputFix;
class DaoJishiTool;
class FeedbackListController;
class LanguageListController;
class ServerListController;
class SettingUiToolBtnItem;
class SettingZorvGenderPage;
class SignUpAndLogInWindowControl;
class VwDialogs4ShouGanControl;
namespace engine {
class AtlasSprite;
class GameObject;
class InputField;
class Label;
}  // namespace engine

class SettingUiController : public engine::ComponentOf<SettingUiController> {
 public:
  ZORV_COMPONENT(SettingUiController);
  static void DescribeFields(engine::Fields<SettingUiController>& fields);
  static void Messages(engine::MessageTable& table);

  using Action = std::function<void()>;
  using ShowWarning = std::function<void(const std::string&, const std::string&, Action, const std::string&)>;
  static constexpr std::string_view kToolButtonTemplate = "UI/SettingToolButton";
  static constexpr std::string_view kIconItemTemplate = "UI/UsericonItem";
  static constexpr std::string_view kDefaultNickName = "Nerith";
  // kFollowUsReward: diamonds for following the game's social page, once.
  static constexpr std::string_view kFollowUsRewardCode = RewardCode::DIAMONDS;
  static constexpr int kFollowUsRewardCount = 100;

  // HasHandler: `name` is one of the handlers this page answers by name.
  static bool HasHandler(std::string_view name);

  // ---- opening, the header, the buttons ----
  void ZorvSettingUIShow();
  void ZorvSettingUIHide();
  void IniteSettingButtons(bool _isLogIn);
  void SetGenderSprNameAndColor();
  void SetYueCarDaojiShi();
  // GetUserIconName: the record's "picString" when it names an icon ("a…" or the default
  // picture), else the first icon of the icon table.
  static std::string GetUserIconName(std::string_view picString);

  // ---- window area ----
  void IniteWindowParent();
  void CloseWindowParentAllChildren();
  void ShowPage(engine::GameObject* NeedShowPage, const std::string& TittleString);
  void ReturnToButtonPage();

  // ---- the confirmation window ----
  void ShowWarningWindow(const std::string& WarningTips1, const std::string& WarningTips2, Action CallBack,
                         const std::string& Languege);
  void ConfirmWarningWindow();
  void CloseWarningWindow();
  static void SetLabFont(engine::Label* Target, std::string_view LanguageName);
  ShowWarning WarningCallback();
  static bool HasPendingWarning() { return static_cast<bool>(ConfirmWarningCallBack); }

  // ---- switches ----
  void ClickBgmBtn();
  void ClickSoundBtn();
  void ShowFilterWarning();
  void ClickFilterCallBack();
  static void SetBtnLabColor(engine::Label* BtnLab, bool IsOn);

  // ---- tool buttons ----
  void InitToolButton();
  void SetButtonPos();
  // ToolBlockY: the fixed block's y under `rows` tool buttons, `perRow` a row, `rowStep` apart.
  static int ToolBlockY(int rows, int perRow, int rowStep);
  const std::vector<ToolBtnItem>& ToolButtonList();

  // ---- openers ----
  void ShowLanguageList();
  void ShowServerListPage();
  void ShowFeedbackList();
  void FAQ();
  void ShowShouGanWindow();
  void ShowCDKEYWindows();
  void ShowGuideTipsWindows();
  void ShowYingSiWindows();
  void ShowYinSiPopWindowInGame();
  void ShowLoading();
  void HideLoading();

  // ---- account (SettingUiAccount.cpp) ----
  void ClickSignUp();
  void ClickLogIn();
  void ChangePassWord();
  void ChangeAccount();
  void ShowUserInfo();
  void ClickLogOut();
  void OnlyClickLogOut();
  void ClearThidIDLogOut();
  void LogOut();
  void _LogOut();
  void VivoLogOut();
  void OppoLogOut() {}
  void BilibiliLogOut();
  void AccountBindThird();
  void SetBindThirdSuceesCallBack();
  void RefreshThirdBth() {}
  void SetThirdBindBth();
  // SignUpMode: the mode the sign-up window was opened with (0 when it has none).
  int SignUpMode() const;

  // ---- nickname ----
  void ChangeNickName();
  void ShowChangeNickNamePage();
  void ConfirmNewNickName();
  static bool CheckIsSenstiveWord(std::string_view name);
  void ChangeNameSuccessCallBack();
  void UpdateUserInfo(std::string_view nickname, std::string_view picstring);

  // ---- icons ----
  void ChangeUserIcon();
  void ShowUserIconWindow();
  void RefreshUserIcon();
  void IniteUseIconItem();
  void SetUserIconOwnCountLab();
  void BuyIconSuccCallBack();
  void SelectUserIcon(const std::string& _SelectedUserIcon);

  // ---- gender ----
  void ShowChangeGender();
  void ChangeGenderCallBack();

  // ---- player data ----
  void SaveUserData();
  void ClickDownloadData();
  void DownLoadDataCallBack();
  void DownLoadDataFail();

  // ---- links and the follow-us reward ----
  void JumpToTapTap();
  void ContactUs();
  void JumpToSina();
  void VisitFaceBookPage();

  // ---- template references ----
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::AtlasSprite> SprUserIcon, SprBgIcon, SprGenderIcon;
  engine::Ref<engine::Label> LabUserNickName;
  engine::Ref<engine::GameObject> UserIconNew, ChangeNickNameIcon, GobjYueKa;
  engine::Ref<DaoJishiTool> DaojishiYueKa;
  engine::Ref<engine::GameObject> GobjButtonsParent, SettingButtons, BeforLongIn, AfterLogIn;
  engine::Ref<engine::Label> FilterBtnLab, BgmBtnLab, SoundBtnLab;
  engine::Ref<engine::GameObject> GmButton, GobjSpecialLevelMap, KeFuButton, GobjDiSanFang, GobjChangeAccount,
      GobjSetbutton, GobjToolbutton, ToolButtonParent, CloseBtn;
  engine::Ref<engine::GameObject> WindowParent, WindowTittle, SignUpAndLogInPage, ChangeNickNameWindow, UserIconPage,
      ChangeGenderWindow, ChangeLanguagePage, FeedbackPage, ServerListPage;
  engine::Ref<engine::InputField> newUsernameLabel;
  engine::Ref<ArabicInputFix> ArabicInput;
  engine::Ref<engine::GameObject> UserICONItemList;
  engine::Ref<engine::Label> LabOwnCount;
  engine::Ref<engine::GameObject> LoadingPage;
  engine::Ref<engine::GameObject> GobjWarningWindow;
  engine::Ref<engine::Label> LabWarningTips1, LabWarningTips2;
  engine::Ref<SettingUiToolBtnItem> ToolBtnItemFllowUs;

  // ---- state ----
  bool isFirstFollowUs = false;
  engine::Ref<VwDialogs4ShouGanControl> ShowGanWindow;
  int ToolButtonHight = -70;
  int ToolButtonLenthCount = 3;

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline Action ConfirmWarningCallBack;
  // ConfirmWarningCancel: what the pending action's owner runs when the window closes
  // unconfirmed (or another confirmation replaces it).
  static inline Action ConfirmWarningCancel;
  template <class T>
  T* SubPage(const engine::Ref<engine::GameObject>& page) const;
  void OpenSignUpWindow(int mode, std::string_view title);
  void ShowHeader();
  bool observing_ = false;
  std::vector<ToolBtnItem>* toolButtonList_ = nullptr;
};
