// ZorvModeCompounder: assembles the heroine's model part by part on a pooled model template:
// the four outfit parts, the hair, the face, the body skin, eye and mouth textures, the weapon
// and its trail. A part is put on by re-skinning the template's slot renderer with the mesh,
// bones (re-bound by name to the template's skeleton) and materials of a pooled part source;
// nothing is merged here. Expired trials fall back to the default items while building.
//
// Template layout (child indices): the template root carries ModelNodeAttrs; its child 0 is the
// model root, whose children are 0..3 the outfit slots, 4 the hair slot, 5 the face node, 6 the
// skeleton (its child 1 the root bone of every part) and, last, the weapon chain (last child →
// child 0 → child 0 the weapon holder; the holder's parent's child 2 holds the trail). The
// model's holder (the run heroine, else the home holder) has the model anchor as child 3, and
// the anchor's child 0 is the node the template goes under.
//
// A missing part source falls back to set "e00", a missing bone is left out of the part's bone
// list (logged), a missing weapon object to "W000"; the rest of the model is built either way.
//
// Example:
//   ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
//   compounder->ChangeCharacter(0, heroine->avatarMount(), false);
//   compounder->ChangeTargetEquiptPart(shopModel, 0, 2, "e05_2", true, true);   // a try-on
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
class SkinnedMeshRenderer;
}  // namespace engine
struct WeaponRecord;
class ModelNodeAttrs;

class ZorvModeCompounder : public engine::ComponentOf<ZorvModeCompounder> {
 public:
  ZORV_COMPONENT(ZorvModeCompounder);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kObjectName = "zorv Mode Compounder";
  static constexpr std::string_view kPartSourcePath = "PrimitiveObjects/InGameCharacters/CharacterMod/";
  static constexpr std::string_view kTemplatePrefix = "CharacterFramework";
  static const engine::Color32 kWhite;
  static const engine::Color32 kGrey;
  inline static std::string DefaWeaponID = "W000";

  std::string characterID = "c00";
  std::string DefaHairModeID = "c00_h00";
  std::string DefaEquipment = "e00";
  // allModData: character id → slot text → item prefix → the source part renderer's transform.
  std::map<int, std::map<std::string, std::map<std::string, engine::Ref<engine::Transform>>>> allModData;
  std::vector<engine::Ref<engine::Transform>> hips;
  engine::Ref<engine::Transform> trans;
  std::string partName;
  int lastCharacterId = 0;
  engine::Ref<engine::GameObject> playingRole;
  engine::Ref<engine::GameObject> sourceObj;
  engine::Ref<engine::GameObject> tuowei;

  static ZorvModeCompounder* sharedModeCompounder();
  static engine::GameObject* modeCompounderGameObj();

  void InitData();
  void ChangeTargetEquiptPart(engine::GameObject* roleMod, int characterId, int partIndex, std::string equipmentId,
                              bool _isfromPlayInfo, bool isTryCloth);
  void ChangeCharacter(int chanaracterId, engine::Transform* node, bool isFromUi);
  void RefreshHomePlayer();
  void VwInResultPage(engine::Transform* trsf, int id, engine::Vector3 locPos, engine::Vector3 locScale);
  void ShowPlayer();
  void HidePlayerModel();
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();
  void ZorvShowTuoWeiInGame();
  void ZorvHideTuoWeiInGame();
  void SetHairModel(std::string_view hairModelName, engine::GameObject* playerModel);
  void CheckTryTimeUP();
  void RestWeaponGetFunc(const WeaponRecord& _weapon);
  static int PlayerClip();

  // Two-digit and three-digit character numbers as the object names use them.
  static std::string TwoDigits(int value);
  static std::string ThreeDigits(int value);

 private:
  std::string CheckEquipisNullReturnDefa(const std::string& equipmentId, int partIndex);
  void LoadModData(int characterId, const std::string& equipmentId, engine::Transform* roleMod);
  void ChangePartImp(int characterId, const std::string& partIndex, const std::string& equiptName, engine::Transform* roleMod,
                     const std::string& equiptGoodListName, bool isTryCloth);
  void SetFaceShow(engine::Transform* modelRoot, int chanaracterId, const std::string& _equipmentId);
  void SetEquipemntSkinnedMeshRendererColor(engine::SkinnedMeshRenderer* renderer, const std::string& _equipmentId, bool isTryCloth);
  void ChangeWeapon(engine::GameObject* roleMod, int equipmentId, bool _isfromPlayInfo);
  void IniteTuowei(engine::Transform* trailHolder, int WeanponId, bool isFromPlayInfo);
  void WearOutfit(engine::GameObject* model, int characterId, bool guideDone, const std::string& hairModelName);
  engine::GameObject* Holder() const;
  ModelNodeAttrs* LastNodes() const;
  void CollectHips(engine::Transform* modelRoot);
};
