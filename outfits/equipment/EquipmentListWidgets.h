// The outfit page's list widgets: a set row (`EquipmentItem`) with four part cells
// (`EquipmentPartController`, template "UI/EquipmentPartItem"), and the recycled list of rows
// (`EquipmentListWrapContent`) that asks the page to fill a row as it comes into view.
//
// A cell shows its part's small model in colour when owned or on trial and grey otherwise, the
// icon of the way to obtain it, markers for worn, chosen, new and buff, and a countdown while the
// part is on trial; a trial that ends while the cell is shown takes the part off.
//
// Row layouts: the closed page puts a row's cells in a two-by-two grid at
// (133 (i mod 2) - 58, 75 - 163 (i div 2)); the open page puts them in a line at (131 i - 44, -9).
//
// Example:
//   row->InitItem(set, false, page->savepartStringList(), [page](int slot, std::string id, std::function<void()> chosen) {
//     page->ClickEquipmentPart(slot, id, std::move(chosen));
//   });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/tables/SceneTables.h"
#include "core/tables/TableReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

struct Equipment;
struct EquipmentPart;
class EquipmentService;
class EquipmentUiController;
namespace engine {
class AtlasSprite;
class Label;
class ProgressBar;
}  // namespace engine

// ClickPartAction: (slot, part id, the cell's choose action to run once the page accepts it).
using ClickPartAction = std::function<void(int, const std::string&, std::function<void()>)>;

class EquipmentPartController : public engine::ComponentOf<EquipmentPartController> {
 public:
  ZORV_COMPONENT(EquipmentPartController);
  static void DescribeFields(engine::Fields<EquipmentPartController>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/EquipmentPartItem";

  void ResetPartItem(EquipmentPart* part, const std::string& chosenId, ClickPartAction action);
  void ClickEquipmentPart();
  void ChooseEquipPart();
  void SetEquipmentModel(EquipmentPart* part);
  void RfreshEquipmentGetway(EquipmentPart* part);
  void SetDateDime();
  static void ResetModelColor(engine::GameObject* model, bool owned);
  void SetBuffShow(bool show);
  void SetEquipmentIsEquiped(bool show);
  void SetEquipmentChooseKuang(bool show);
  void SetGobjNewShow(bool show);
  void closenewAndBuff();
  void RecycleObj();
  std::string partIdString() const;
  bool NeedShowDaojishi() const;
  // locateDic, equipmentService: the icons' placement rows and the equipment service.
  static const TableMap<EquipmentLocate>& locateDic();
  static EquipmentService* equipmentService();
  // setRimLightForce: "_RimMin"/"_RimMax" on every non-skin material of the model's skinned meshes.
  static void setRimLightForce(engine::GameObject* characterModel, float rimMin, float rimMax);
  // WaySpriteName: the way icon's sprite, empty when the way keeps the template's sprite.
  static std::string WaySpriteName(int way, bool canPay);

  engine::Ref<engine::GameObject> modelParent, GobjChooseKuang, GobjEquiped, GobjTryBiaoshi, GobjBuff, GobjUnlockType,
      GobjNew, GobjNotHaveBg, GobjHaveBg, HuiZhang;
  engine::Ref<engine::AtlasSprite> Unlcokicon;

  int partNumber = 0;
  // equipPart: the equipment service's record (the service outlives every page).
  EquipmentPart* equipPart = nullptr;
  bool isRuning = false;
  ClickPartAction ClickEquipmentPartCallBack;

 protected:
  void Update() override;

 private:
  engine::GameObject* TrialMarker() const;
};

class EquipmentItem : public engine::ComponentOf<EquipmentItem> {
 public:
  ZORV_COMPONENT(EquipmentItem);
  static void DescribeFields(engine::Fields<EquipmentItem>& fields);
  static void Messages(engine::MessageTable& table);

  void InitItem(Equipment* equip, bool Newcomplete, const std::map<int, std::string>& savepartStringList,
                ClickPartAction ClickEquipmentPartCallBack);
  void SetItemTitleInfo(Equipment* equip, bool Newcomplete);
  void InitPartList(Equipment* equip);
  void AddEquipmentPartItem(int count);
  void SetPartItem(engine::Transform* cell, int index, EquipmentPart* part);
  void SetLabMutipletips(const std::string& text);
  void SetLabEquipmentName(const std::string& text);
  static void SetUiLabelText(engine::Label* label, const std::string& text);
  static void SetUiLabelColor(engine::Label* label, engine::Color32 color);
  void ShowMutipletipsCollectEquip();
  void EnabledDrag(bool enabled);
  void RecycleObj();
  void closenewAndBuff();
  static EquipmentService* equipmentService();
  // CellPosition: where cell `index` stands in the open or the closed layout.
  static engine::Vector3 CellPosition(int index, bool open);

  engine::Ref<engine::GameObject> PartListParent;
  engine::Ref<engine::Label> LabMutipletipsNotOwn, LabMutipletipsOwn, LabEquipmentName;
  engine::Ref<engine::GameObject> GobjMultiplier_NotGetAll, GobjMultiplier_GetAll, GobjName_NotGetAll, GobjName_GetAll;
  engine::Ref<engine::ProgressBar> Slider_Name_GetAll_diban;
  bool IsOpenPanel = false;

  // curEquipment: the equipment service's record shown (the service outlives every page).
  Equipment* curEquipment = nullptr;
  ClickPartAction ClickEquipmentPartCallBack;
  std::map<int, std::string> savepartStringList;

 private:
  engine::Transform* CellHolder() const;
};

class EquipmentListWrapContent : public engine::ComponentOf<EquipmentListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(EquipmentListWrapContent);
  static void DescribeFields(engine::Fields<EquipmentListWrapContent>& fields);

  void OnRefreshItem(engine::GameObject* item, int wrapIndex, int realIndex);

  engine::Ref<EquipmentUiController> equipmentUiController;

 protected:
  void Start() override;

 private:
  void FindPage();
};
