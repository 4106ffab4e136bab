// The try-on panel "UI/equipmentTryItemInfo" (`EquipmentTryInfoControl`): one outfit set on a
// model of the current character with the set's preview hair, the set's name and multiplier, one
// cell per item (`EquipementTryPartItem`, "UI/TryPartItem": the hair first, then the four parts)
// and the player's progress in the threshold ways. Tapping a cell says how to obtain the item in
// a short popup. Each filling counts one try-on for the daily tasks, the task tree and the battle
// pass. Closing runs and clears the two actions and destroys the panel, so a holder keeps it as
// an engine::Ref and builds it again when it is gone.
//
// `NeedBuyPartController` is the remove control of a cell of the outfit page's buy panel: it
// posts "DeleteTargetPreBuyPart" with its object's name (the entry's index) under
// PRE_DELETE_PART_INDEX_KEY.
//
// Example:
//   auto* panel = UiPages::Load(EquipmentTryInfoControl::kTemplate, parent)->GetComponent<EquipmentTryInfoControl>();
//   panel->IniteTryInfo(set, [page] { page->ShowTryItemInfoCallBack(); }, {}, false);
//   panel->ShowTryInfo();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct Equipment;
struct EquipmentPart;
struct Hair;
struct TaskTreeBadge;
namespace engine {
class AtlasSprite;
class Label;
class MessageTable;
}  // namespace engine

class EquipmentTryInfoControl : public engine::ComponentOf<EquipmentTryInfoControl> {
 public:
  ZORV_COMPONENT(EquipmentTryInfoControl);
  static void DescribeFields(engine::Fields<EquipmentTryInfoControl>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/equipmentTryItemInfo";

  void IniteTryInfo(Equipment* TempEquipment, std::function<void()> CallBack, std::function<void()> BackBtnCallBack, bool JustHair);
  void ShowTryInfo();
  void CloseTryInfoControl();
  void SetCloseWindowCallBack(std::function<void()> callback) { CloseTryCallBack = std::move(callback); }
  void SetBackBtnCallBack(std::function<void()> callback) { BackBtnCallBack = std::move(callback); }
  void ShowMutipletipsCollectEquip();
  void SetEquipmentName(const std::string& text);
  void SetEquipmentAddtion(const std::string& text);
  void RefreshTryItemList(Equipment* set, bool JustHair);
  void SetTryPartItem(int count);
  void RefreshPlayergamedate();
  void RefreshZorvModel();

  engine::Ref<engine::Label> LabEquipmentName, LabEquipmentAddtion;
  engine::Ref<engine::GameObject> GobjTryItemParent, GobjDangqianInfo, zorvModelPoint, GobjEquipInfo;
  std::function<void()> CloseTryCallBack, BackBtnCallBack;
  engine::Ref<engine::GameObject> zorvModel;

 private:
  engine::Routine WaitRefreshZorvModelByAllEquipmentpart(Equipment* set);
};

class EquipementTryPartItem : public engine::ComponentOf<EquipementTryPartItem> {
 public:
  ZORV_COMPONENT(EquipementTryPartItem);
  static void DescribeFields(engine::Fields<EquipementTryPartItem>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/TryPartItem";

  void IniteTryPartItem(const std::string& _EquipmentPartID);
  void ClickEquipmentPart();
  // HowToObtainText: the popup's text for an id; empty for no popup (the group notice window
  // of the DOUYIN ways is opened instead, by ClickEquipmentPart).
  static std::string HowToObtainText(const std::string& id);
  static std::string GetEquipmentGetWaySpriteName(int way);
  static std::string GetHairGetWaySpriteName(int way);

  void SetModel(EquipmentPart* part, bool owned);
  void SetModelForHair(const Hair& hair);
  void ResetModelColor(engine::GameObject* model, bool owned) const;
  void SetHuiZhang(const TaskTreeBadge* badge);
  void SetSprUnlockTiaojian(const std::string& spriteName);
  void SetIsOwn(bool owned);

  engine::Ref<engine::AtlasSprite> SprTiaoJianIcon, SprHairIcon;
  engine::Ref<engine::GameObject> GobjisWon, GobjUnlock, GobjModelParent, TrueItem, NoneItem, HuiZhang;
  engine::Color OwnColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color NotOwnColor{80.0f / 255.0f, 80.0f / 255.0f, 80.0f / 255.0f, 1.0f};
  std::string EquipmentPartID;
};

class NeedBuyPartController : public engine::ComponentOf<NeedBuyPartController> {
 public:
  ZORV_COMPONENT(NeedBuyPartController);
  static void Messages(engine::MessageTable& table);
  void DeleteTargetPart();
};
