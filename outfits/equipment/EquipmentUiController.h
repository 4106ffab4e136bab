// EquipmentUiController: the outfit page, a footer page of the home screen. The controller lives
// on a persistent object of the home scene; each "ShowEquipmentManager" builds the page template
// "UI/EquipmentManager" as its only child, and each close destroys it again. The page lists the
// sets of character 0 in two layouts (closed: large set rows beside a large model; open: a longer
// list beside a small model), dresses the heroine's model in the worn or chosen parts, buys
// missing parts with coins, and shows the collection progress and the score multiplier.
//
// The class is written in four files: EquipmentUiController.cpp (structure, opening, closing,
// layouts, progress panel), EquipmentUiParts.cpp (clicking, equipping, the buy panel, sales and
// the try window), EquipmentUiCompletion.cpp (the greeting, the new-set sequence and the
// multiplier count-up) and EquipmentUiModel.cpp (the model and the pressure preview).
//
// Template paths (child indexes; "1/3" is child 3 of child 1): 0/0, 0/0/0 closed scroll view and
// grid; 0/1, 0/1/0 open scroll view and grid; 0/2, 0/3 closed and open backgrounds; 1/1/1/1,
// 1/1/2/1 diamond and coin labels; 1/2/0/0 total-multiplier label; 1/3 equip button (0 save,
// 1 info with its marker as child 0, 2/2 collection label); 1/4, 1/5 open and close buttons;
// 2 model anchor (box collider, press detector; 2/0 model point, 2/1 shadow); 3 buy panel;
// 4/1 top background; 5 "obtained" effect anchor; 8 progress panel (8/0 its rows); 9 try window
// parent.
//
// Every button freeze the page sets is released on every path: the layout switches and list
// refreshes release it at their end, the new-set sequence and the count when they finish, and a
// page closed mid-way (whose routines and tweens stop with it) releases it on closing.
//
// Example:
//   NotificationCenter::Post(footer, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);   // opens the page
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/EquipmentService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/TableReader.h"
#include "outfits/EquipmentServiceImpl.h"  // NewCompleteEquipmentInfo, the queue entry
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

class Notification;
class threeDtouch;
class EquipmentTryInfoControl;
struct ZorvMarketSaleData;
enum class ResolutionType;
namespace engine {
class Animator;
class BoxCollider;
class Label;
class MessageTable;
class Panel;
class TextureWidget;
class Widget;
}  // namespace engine

class EquipmentUiController : public engine::ComponentOf<EquipmentUiController> {
 public:
  ZORV_COMPONENT(EquipmentUiController);
  static void DescribeFields(engine::Fields<EquipmentUiController>& fields);
  static void Messages(engine::MessageTable& table);

  using CompleteAnimCB = std::function<void()>;

  static constexpr std::string_view PRE_DELETE_PART_INDEX_KEY = "PRE_DELETE_PART_INDEX_KEY";
  static constexpr std::string_view kPageTemplate = "UI/EquipmentManager";
  static constexpr std::string_view kOpenCellTemplate = "UI/EquipmentItemOpen";
  static constexpr std::string_view kCloseCellTemplate = "UI/EquipmentItemClose";
  static constexpr std::string_view kMultiplierEffect = "PrimitiveObjects/particles/scoreMul_xiaoshi";
  static constexpr std::string_view kBuyPanelMessage =
      "YOUR GIRL HASN\u2019T GOT THE FOLLOWING\nPIECES. PURCHASE FOR HER NOW?\n";
  // The buy-coins panel's source code for outfit parts.
  static constexpr int kPaySourceCode = 9;

  // ---- notifications (EquipmentUiController.cpp, EquipmentUiParts.cpp) ----
  void ShowEquipmentManager();
  void HideEquipmentManager();
  void RefreshEquipmentInformation();
  void CloseEquipmentIntegrityPage();
  void DeleteTargetPreBuyPart(Notification* notification);
  void SendDefaultSuit();

  // ---- structure, layouts and progress (EquipmentUiController.cpp) ----
  void Init();
  void ApplyDeviceLayout(ResolutionType type);
  void AddEquipmentItem();
  void ResetClosePage();
  void ResetClosePageObj();
  void ResetClosePanel();
  void ResetOpenPanel();
  void ResetOpenPageObj();
  void ResetEquipmentByIndex(engine::GameObject* rowContainer, Equipment* eqpObj);
  void ResetEquipmentByIndex(engine::GameObject* rowContainer, int rowindex);
  void RefreshSingleEquipmentPanel(engine::GameObject* rowContainer, Equipment* eqpObj) { ResetEquipmentByIndex(rowContainer, eqpObj); }
  void RefreshCurrntEquipmentList(const std::vector<int>* newCompleteEquipmentList = nullptr);
  void RefreshAsset();
  void ForbidDrag();
  void PermitDrag();
  void OpenIntegrityPage();
  void OpenIntegrityPageComplete();
  void CloseIntegrityPageComplete();
  void SetEquipentScrollViewOpen();
  void RefreshPlayergamedate();
  void EquipmentManagerToHome();
  void HideGobjDangQian();
  bool IsOpenLayout() const;
  engine::GameObject* page() const { return pageObject.Get(); }

  // ---- parts (EquipmentUiParts.cpp) ----
  void ClickEquipmentPart(int partNumber, const std::string& partIdString, std::function<void()> ChooseEquipPart);
  void SetCurrentquipmentPartId(int slot, const std::string& partId);
  void EquipPart();
  void ShowNeedBuyPartPage();
  void GetNoHavePart();
  void GetNoHavePart_Old();
  void CloseNeedBuyPartPage();
  void AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage();
  static bool CheckNeedShowTryWindow(GetAway way);
  bool CheckPartIsCurrentChoose(int slot, const std::string& partId) const;
  void RefreshEquipmentListCallBack() { RefreshCurrntEquipmentList(); }
  void CloseSaleWindowCallBack() { RefreshCurrntEquipmentList(); }
  void GetSaleRefreshItem();
  void GoToShop();
  void ShowTryItemInfoCallBack();
  void SetShowTryBackBtnCallBack() {}
  void ShowSignInWindows();
  void RefreshBanner(const ZorvMarketSaleData& sale);
  void ShowSpecialSaleBanner(const std::string& setCode);
  void TryCompeleteSuit(Equipment* set);
  void ShowTryItemInfo();
  // SalePackOf: the sale pack a locked part of way SALE or AFTERPAY leads to, or empty.
  static std::string SalePackOf(GetAway way, std::string_view partId);
  std::map<int, std::string>& savepartStringList();

  // ---- set completion and the multiplier display (EquipmentUiCompletion.cpp) ----
  void SetTotalMultiple();
  void RefreshEquipmentCollectStatus();
  void StartEntryGreeting();
  void StartDelayReTipSmUp();
  void EquipmentNowScoreMultiplier();
  void ShowMutipletipsCollectEquip();
  void ShowTotalMutiPleDetailPage();
  void SetShowMutiPleDetailPageClickBackBthCallBack() {}
  void RemindEquipmentInfo(int k);
  void ShowEquipmentStreamer(engine::Transform* cell);
  void launchSmileAnim(CompleteAnimCB CB);
  void counttoAnim(engine::Object* owner, int gain);
  void countToComplete();
  static engine::Vector3 EffectPosition(ResolutionType type);

  // ---- the model and the pressure preview (EquipmentUiModel.cpp) ----
  void SetRoleModel();
  void RefreshZorvModel();
  void ResetZorvModelRotation();
  void RefreshModePosion();
  void ReturnZorvModel();
  void ChecktouchPressureSupported();
  void TryCompleteCloth();
  void closenewAndBuff();
  void Close3dtouch();
  void ResetModelColor(engine::GameObject* model, bool owned);
  void equip3dtouchdo(float maxPressure, float minPressure, float pressure);
  void Equip3dTouchClickPreesslessMin();
  void Equip3dTouchClickNopressure();
  void Equip3dTouchClick();
  // PressTargets: the targets of a press at t (position, scale, cover alpha).
  void PressTargets(float t, engine::Vector3& position, float& scale, float& alpha) const;
  void SetAnchorClick(std::function<void()> click);
  bool AnchorClickSet() const;

  // ---- state ----
  EquipmentService* equipmentService = nullptr;
  // equipmentList: the equipment service's records (it outlives every page).
  std::vector<Equipment*> equipmentList;
  std::string currentEquipmentPart0Id = "e00_0", currentEquipmentPart1Id = "e00_1", currentEquipmentPart2Id = "e00_2",
              currentEquipmentPart3Id = "e00_3";
  std::optional<std::map<int, std::string>> _savepartStringList;
  std::optional<std::vector<std::string>> noHavePartStringList;
  std::vector<int> temp_newCompleteEquipmentList;
  float completeEquipmentAdd = 0.0f;
  int totalMultiple = 0;
  int nStepAddtion = 0;
  bool isSucesseBuyNoHavePart = false;
  std::string BuyMarketSaleID;
  // locateDic: the icons' placement rows, the data service's (it outlives every page).
  const TableMap<EquipmentLocate>* locateDic = nullptr;
  engine::Vector3 currectquip3dTouchToPosition;
  float currectscal = 0.0f;
  float currectalf = 0.0f;

  // ---- layout values (replaced by device class at initialisation) ----
  engine::Rect normal{0.0f, 0.07f, 1.0f, 0.855f};
  engine::Vector3 zorvModelpointctrPOS{0.0f, -100.0f, -300.0f};
  engine::Vector3 zorvModelpointctrScal{1.0f, 1.0f, 1.0f};
  engine::Vector3 EquipmentButtonClosePos{-165.0f, -372.0f, 0.0f};
  engine::Vector3 EquipmentButtonOpenPos{-600.0f, -372.0f, 0.0f};
  engine::Vector3 Startequip3dTouchToPosition{-207.0f, 299.0f, -310.0f};
  float startscal = 0.42f;
  engine::Vector3 equip3dTouchToPosition{140.0f, -60.0f, -1000.0f};
  float maxscal = 1.0f;
  float DangqianPosX = -240.0f;
  engine::Vector3 ClosezorvModelpointctrBoxCenter{-132.0f, 68.0f, -1000.0f}, ClosezorvModelpointctrBoxSize{260.0f, 700.0f, 100.0f};
  engine::Vector3 OpenzorvModelpointctrBoxCenter{-167.0f, 62.0f, -1000.0f}, OpenzorvModelpointctrBoxSize{344.0f, 758.0f, 100.0f};
  engine::Vector3 iPadOpenzorvModelpointctrBoxSize{330.0f, 758.0f, 100.0f};
  engine::Vector3 NeedBuyzorvModelpointctrBoxCenter{-150.0f, 67.5f, -474.09f};
  engine::Vector3 TouchequipmentButtonSave{570.4f, -23.0f, -650.0f}, TouchequipmentButtonInfo{582.2f, 606.0f, -650.0f};
  float startalfl = 0.0f;
  float endalf = 240.0f / 255.0f;
  float openPnlLocPosX = -10.0f;
  float hotstarttime = 0.08f;
  float stoptime = 0.08f;
  float buyEquipmentPartEnlargeTime = 0.2f, buyEquipmentPartShrinkTime = 0.2f, buyEquipmentPartEnlareScale = 1.3f;

  // ---- the template's objects (resolved at each opening) ----
  engine::Ref<engine::GameObject> pageObject, closedScrollView, closedGrid, openScrollView, openGrid, closedBg, openBg,
      equipButton, equipmentButtonSaveGoj, equipmentButtonInfoGoj, openButton, closeButton, zorvModelpointctr, zorvModelPoint,
      needBuyPartPage, TopBg, getItAnchor, GobjDangqianInfo, tryParent, zorvModel, GobjSaleBanner, GobjequipmentTryItemInfo;
  engine::Ref<engine::Label> diamondLabel, coinLabel, totalMultipleLabel, collectLabel;
  engine::Ref<engine::Widget> Shadow, previewCover;
  engine::Ref<threeDtouch> equip3dtouch;
  int gridCellsOpen = 8;
  int gridCellsClose = 5;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  ResolutionType Resolution() const;
  engine::BoxCollider* AnchorBox() const;
  void SetAnchorBox(engine::Vector3 center, engine::Vector3 size);
  void SetCoverAlpha(float alpha);
  void ShowCover(bool shown);
  engine::Vector3 OpenBoxSize() const;
  void PlaceScrollView(const engine::Ref<engine::GameObject>& view, engine::Vector3 position, engine::Vector2 clip);
  void Toggle(const engine::Ref<engine::GameObject>& object);
  void FillGrid(const engine::Ref<engine::GameObject>& grid);
  void Freeze();
  void Unfreeze();
  void MoveButtonsToPreview();
  void SetShadow(float z, engine::Color32 color);
  // RunLayoutTweens: the 0.1 s linear moves of a layout switch; the list's move ends in `completed`.
  struct LayoutTargets {
    float openListX;
    engine::Vector3 anchor, anchorScale, equipButton;
    float openBgX, panelX;
  };
  void RunLayoutTweens(const LayoutTargets& to, void (EquipmentUiController::*completed)());
  // ReturnPooledModels: the part icons and the role model go back to the pool before the page is
  // destroyed, so the next opening takes them from a warm pool.
  void ReturnPooledModels();

  engine::Routine DelayOpenIntegrityPageComplete();
  engine::Routine DelayCloseIntegrityPageComplete();
  engine::Routine WaitRefreshZorvModel(std::string partId);
  engine::Routine DelayReTipSmUp();
  engine::Routine ShowEquipmentManagerANIMATION();
  engine::Routine ShowNewCollectEquipmentEffect(std::deque<NewCompleteEquipmentInfo> queue);
  engine::Routine WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB);
  engine::Routine delaycheck3dtouch();
  engine::Routine delaytweenEquipScal();

  std::function<void()> anchorClick_;
  bool frozenByPage_ = false;
  engine::Tween countSequence_;
  engine::Tween totalTween_;
};

// EquipmentUIContainer: the page template root's forwarder; its buttons call these by name and
// each finds the controller on the template root's parent (remembered after the first success).
class EquipmentUIContainer : public engine::ComponentOf<EquipmentUIContainer> {
 public:
  ZORV_COMPONENT(EquipmentUIContainer);
  static void Messages(engine::MessageTable& table);

  void EquipmentManagerToHome();
  void OpenIntegrityPage();
  void CloseEquipmentIntegrityPage();
  void EquipPart();
  void GetNoHavePart();
  void CloseNeedBuyPartPage();
  void AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage();
  void Close3dtouch();
  void ShowMutipletipsCollectEquip();
  void ShowTotalMutiPleDetail();

 private:
  EquipmentUiController* Controller();
  engine::Ref<EquipmentUiController> controller_;
};
