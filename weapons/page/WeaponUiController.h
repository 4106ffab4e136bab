// WeaponUiController: the weapon page, one component that owns the whole screen. It lives on the
// host node "WeaponUi" of the home interface; its page root "WeaponManager" (built from the
// template "UI/WeaponManager" when the host has none) is shown and hidden, never destroyed.
//
// Children of the page root, by index: 0 the list root (0 the normal list "closepage"'s scroll
// view, 2 cells a row; 1 the expanded list's, 4 a row), 1 the background "1-WeapontBg", 2 the
// model point "2-WeaponModelPoint" (position, angle, centre and rotation nodes down to the model;
// child 1 the heroine's hand), 3 the button panel "3-WeaponButton", then the guide overlays.
//
// Opened by "ShowWeaponManager" (the home footer, its sale shortcut, jumps and tips), closed by
// the back button through `WeaponUIManager` or by "HideWeaponManager". The list recycles a few
// rows through `WeaponListWrapContent`; a click on a cell selects the weapon and shows its model
// on the clip layer; closing puts every layer and colour the page changed back. The actions
// behind the buttons, the guides and the offers go through `WeaponPageNeighbours`.
//
// Example:
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_WEAPON_MANAGER);
//   page->ClickWeaponCallBack(16, false);       // select weapon 16, its model shows
//   page->WeaponManagerToHome();                // layers and colours back, home shown
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SceneTables.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"
#include "weapons/page/WeaponPageLayout.h"

namespace engine {
class GameObject;
class MessageTable;
class Transform;
}  // namespace engine

class ITimeService;
class WeaponBgController;
class WeaponService;
class ZorvUserInfoService;
class WeaponButtonController;
class threeDtouch;
struct Weapon;
struct WeaponGetWay;

class WeaponUiController : public engine::ComponentOf<WeaponUiController> {
 public:
  ZORV_COMPONENT(WeaponUiController);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kPageTemplate = "UI/WeaponManager";
  static constexpr std::string_view kCellTemplate = "UI/Weaponpanel";
  static constexpr std::string_view kAtlas = "WeaponPage";
  static constexpr std::string_view kClipLayer = "weaponclip";
  static constexpr std::string_view kModelLayer = "Player";
  // The list's geometry: rows laid out 177 apart, cells 130 apart, scroll targets 179 a row.
  static constexpr float kRowPitch = 177.0f;
  static constexpr float kCellPitch = 130.0f;
  static constexpr float WeapListStartHeigh = 162.0f;
  static constexpr float WeapListSiglePanelHeigh = 179.0f;
  static constexpr float kRowsPerScreenHeight = 184.0f;
  static inline const engine::Vector3 kSpringRest{148.0f, 340.0f, 0.0f};
  static inline const engine::Vector3 kModelRest{0.0f, 0.0f, -790.0f};

  // ---- State (life cycle) ----
  int currentWeaponId = 0;
  engine::Ref<engine::GameObject> weaponManager, WeaponList, WeapontBg, scrollViewClose, scrollViewOpen, gridClose,
      gridOpen, weaponModelPoint, weaponPositionController, weaponEulerAngles, weaponcontrolY, controlRotation,
      weaponHandModel, WeaponModel, openButton, closeButton, weapon3dtouchbutton;
  engine::Ref<threeDtouch> weapon3dtouch;
  engine::Ref<WeaponButtonController> weaponButtonController;
  engine::Ref<WeaponBgController> weaponBgController;
  engine::Ref<engine::GameObject> GuideBuyWeapon, GuideUpgradeWeapon, GuideBuyWeaponHiPanelALL, GuideBuyWeaponHiPanel2,
      GobjGuideCloseWeaponUI, GuideTotalHiPanel, GobjGuideBuyChoseWPTips;
  bool isGuideBuyWeapon = false, isGuideBuyWeaponForFreePrice = false, isGuideUpGradeWeapon = false,
       isNeedShowGuideClose = false;
  bool enterPage = false;
  std::map<int, WeaponLocate> weaponLocate;
  // oldlayerDic / weaponcolorchangedlist: nodes the page moved to the clip layer (with the layer
  // they had) and nodes it coloured; emptied by every restore, so a node the pool hands to
  // another owner afterwards is never touched again.
  std::vector<std::pair<engine::Ref<engine::GameObject>, int>> oldlayerDic;
  std::vector<engine::Ref<engine::GameObject>> weaponcolorchangedlist;
  float HuanHuaUpMultipler = 0.0f;
  float completeEquipmentNowScoreMultiplier = 0.0f;
  engine::Vector3 tileoldPosition;
  bool IsIn3DTouch = false, weapon3dtouchzhuangtai = false;
  int DorudIdiID = 3;
  int PikaID = 202;
  std::string SaleID;
  int weaponCount = 0;

  // ---- Layout in force ----
  WeaponPageLayout layout;
  engine::Vector3 CurweaponModelPointPOS, CurweaponButtonPOS, Weapon3dTouchCurrectPosition;
  float CurrectScal = 0.3f;
  float CurrectALF = 0.0f;
  engine::Vector3 weaponModelPoinBoxCenter{0.0f, 360.0f, -1200.0f};
  engine::Vector3 weaponModelPoinBoxSize{275.0f, 600.0f, 100.0f};

  // ---- Catch animation values ----
  float MoveTime = 0.2f;
  engine::Vector3 MoveEndPosition{-450.0f, 641.0f, -200.0f};
  engine::Vector3 MoveEndRotation{0.0f, 0.0f, 0.0f};
  float returnStartEnlargeScale = 1.0f, returnEnlargeScale = 1.3f, returnEnlargeTime = 0.05f, returnShrinkTime = 0.1f;
  engine::Sequence weaponReturen;

  // ---- Read-only properties ----
  engine::GameObject* weaponButton() const;
  WeaponService* weaponService() const;
  ZorvUserInfoService* m_mgrUserInfo() const;
  ITimeService* gmTime() const;
  int WatchAdTimes() const;
  int EventTimes() const;
  bool accountisRealName() const;
  bool guideOccured0() const;
  bool guideLevelTask() const;
  bool guideBuyWeapon() const;
  bool guideLvGift() const;

  // ---- Life cycle (opening, closing, layout) ----
  void Awake() override;
  void Start() override;
  void FindProprety();
  void ShowWeaponManager();
  void EnterWeaponList() { ShowWeaponManager(); }
  void HideWeaponManager();
  void WeaponManagerToHome();
  void SetCurrentWeaponId(int id) { currentWeaponId = id; }
  void RefreshAsset();
  void RefreshTotoalMultipler();
  void RefreshWeaponCollectStatus();
  void StopWeaponBgm();
  engine::Routine DealyReturnBGM();
  void SetAndroidBackBthReturnHome() {}
  void ShowWeaponMutiPleInfoTips();
  void ShowTotalMutiPleDetail();
  // CheckGuide: the guide check of an opening; until the guides land it ends as they would when
  // no guide applies: the opening scroll, then this visit's multiplier stored.
  void CheckGuide();
  void CloseWeaponIntegrityPage();
  void ShowGuideBuyWeaponTips();
  // ApplyOpeningLayout: the values of the opening rows of the device table into the fields in force.
  void ApplyOpeningLayout();

  // ---- The list and the selection ----
  void AddWeaponItem(bool isOpen);
  void ResetClosePanel();
  void ResetOpenPanel();
  void ResetWeaponById(int rowindex, engine::GameObject* rowContainer);
  void SetSingleWeaponItem(Weapon* weapon, engine::GameObject* cell, bool NeedChangeModel);
  void RefreshWeaponSinglePanel(int defaultWeaponId, engine::GameObject* cell);
  void RefreshCurrntWeaponList();
  void RecycleObj(bool closePage);
  void CloseNewFree(engine::GameObject* grid);
  void ResetClosePage();
  void SetSpringPanel(engine::Vector3 target);
  engine::Routine SetSpringPanelRoutine(engine::Vector3 target);
  engine::Routine StopSpringPanel();
  int GetDefaltWeaponRowIndex();
  int GetNeedUpgreatWeaponRowIndex();
  void SetWeaponListForHomeGuide();
  // ScrollTargetForRow: 162 + 179 x row, clamped to the scroll bounds in force.
  float ScrollTargetForRow(int row) const;
  void ClickWeaponCallBack(int weaponId, bool IsChoosed);
  void RefreshWeaponInformation();
  static float caculateTextWidth(const engine::GameObject* label);
  const WeaponGetWay* GetWay() const;
  static const WeaponGetWay* GetWay(const Weapon& weapon);
  // The scroll target last asked of the normal list (for reports and tests).
  engine::Vector3 lastSpringTarget;

  // ---- The model view ----
  void RefreshWeaponModel();
  void InitWeaponModelPos();
  void ResetWeaponModeRotation();
  void changeWeaponBaseColor(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce);
  static void changeWeaponBaseColorUtility(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce);
  void ChangeLayersRecursively(engine::GameObject* obj, std::string_view name);
  static void ChangeLayersRecursivelyUtility(engine::GameObject* obj, std::string_view name);
  static void ChangeLayersRecursivelyUtility(engine::GameObject* obj, int layer);
  void restoreWeaponProperty();
  static std::vector<engine::GameObject*> fliteroutAnimator(engine::Transform* root, const std::vector<engine::GameObject*>& renderers);
  void setRimParameter(engine::GameObject* /*weaponNew*/, float /*rimmin*/, float /*rimmax*/) {}
  void StartDelayCatchWeapon();
  engine::Routine DelayCatchWeapon();
  void CatchWeapon();
  void AfterCatchWeapon();
  engine::Routine WeaponReturn();
  // PlacementOf: the weapon's placement row; a weapon without one gets the default row (logged).
  const WeaponLocate& PlacementOf(int weaponId);

  // ---- Forwarded actions (built with their own change) ----
  void ClickEquipButton();
  void ClickEnhanceButton();
  void ClickGetItButton();
  void ClickHuanHuaButton();
  void OpenIntegrityPage();

 private:
  void FirstStart();
  engine::GameObject* GridOf(bool isOpen) const { return (isOpen ? gridOpen : gridClose).Get(); }
  engine::Transform* pageTransform() const;
  bool started_ = false;
  WeaponLocate defaultLocate_;
};

// WeaponUIManager: the page's buttons call these; each goes unchanged to the page controller of
// its parent node.
class WeaponUIManager : public engine::ComponentOf<WeaponUIManager> {
 public:
  ZORV_COMPONENT(WeaponUIManager);
  static void Messages(engine::MessageTable& table);
  engine::Ref<WeaponUiController> controller;
  void ClickEquipButton();
  void ClickEnhanceButton();
  void ClickGetItButton();
  void ClickHuanHuaButton();
  void OpenIntegrityPage();
  void CloseWeaponIntegrityPage();
  void WeaponManagerToHome();

 private:
  WeaponUiController* Controller();
};
