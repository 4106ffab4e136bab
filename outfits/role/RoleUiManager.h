// RoleUiManager: the root of the role page ("UI/RolePageFinal"). It owns the heroine's model
// (taken from the object pool and dressed by the model assembler with the current character's
// worn parts, hair and weapon), the coin, diamond and collected labels, and the page's parts:
// the character buttons, the info panel (purchase or level panel), the hair list and the skin
// list. It slides the model aside while the hair list is open and opens the outfit try-on panel.
//
// Template layout (fields bound by path): the model container carries a box collider; the
// buttons' children each carry a RoleButtonItem; see content/templates/UI/RolePageFinal.json.
//
// Example:
//   manager->InitPageData();                  // the controller, after building the page
//   manager->RefreshAllDataData("c001");      // a character button
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/EquipmentService.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine
class HairUiManager;
class Notification;
class RoleButtonManager;
class RoleInfoDetailManager;
class skinscrollManager;
class ZorvUserInfoService;
struct LocDBSkin;
struct RoleDetailData;
struct ZorvCharacterData;

class RoleUiManager : public engine::ComponentOf<RoleUiManager> {
 public:
  ZORV_COMPONENT(RoleUiManager);
  static void DescribeFields(engine::Fields<RoleUiManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr float kModelScale = 300.0f;
  // The model's collider while the hair list is open and while it is closed.
  static constexpr engine::Vector3 kOpenCollider{160.0f, 445.0f, 300.0f};
  static constexpr engine::Vector3 kClosedCollider{200.0f, 445.0f, 300.0f};
  // The model and shadow stop this much short of the skin list's move.
  static constexpr float kModelOffset = 50.0f;

  void Start() override;
  void Update() override;

  void InitPageData();
  void RefreshAllDataData(std::string_view roleId);
  void RefreshHairData(std::string_view roleID);
  void SetRoleModel(const ZorvCharacterData* characterData);
  void RefreshRoleCollectStatus();
  void ZorvRefreshCoinUi(Notification* notification = nullptr);
  void changeCharacterSkin(const LocDBSkin* dbskin);
  void SetHairModel(std::string_view hairModelName);
  void SetTargetHairModel(std::string_view hairModelName);
  void TweenPlayerModelPos(bool IsOpen, int MovePos, float TweenTime);
  void TryCompeleteSuit(const Equipment& _equipment, bool JustHair);
  void ShowTryItemInfoCallBack();
  void SetCloseTotalMutiPleDetailAndBth() {}
  void ReturnZorvModel();
  void SetRoleModelRotation(engine::Quaternion quaternion);
  engine::Animator* GetSwitchMotionAnimator() const;
  void ZorvRoleUIToHome();
  void ZorvARUIShow();
  void ZorvRolePhotoUIShow();
  void ShowMutipleTipsRoleUP();
  void ShowTotalMutiPleDetail();
  ZorvUserInfoService* userInfoService() const;
  engine::GameObject* ModelContainer() const { return modelContainer.Get(); }
  void hide() {}

  // The shown character: its record (null for one not owned) and its row.
  RoleDetailData* selectedRoleData = nullptr;
  const ZorvCharacterData* characterData = nullptr;

  engine::Ref<engine::GameObject> modelContainer, roleModel, AR, GobjShadow, GobjequipmentTryItemInfo, GobjSaleBanner;
  // GobjSaleBannerTemplate: the template the shared banner was made from; another sale's template
  // makes the banner again, so each sale shows its own window.
  std::string GobjSaleBannerTemplate;
  engine::Ref<engine::Animator> switchMotion;
  engine::Ref<engine::Label> coinCount, diamondCount, RoleOwnCount;
  engine::Ref<RoleInfoDetailManager> roleInfoDetail;
  engine::Ref<HairUiManager> hairUiManager;
  engine::Ref<skinscrollManager> skinscrolllManger;
  engine::Ref<RoleButtonManager> roleButtonManager;

 private:
  void PutHairOnModel(std::string_view modelName);

  // tryEquipment_: the set the try-on panel reads while it is open.
  std::optional<Equipment> tryEquipment_;
};
