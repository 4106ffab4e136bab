// ZorvSingleModel: builds one displayable heroine for the meta pages and the result page. It
// takes the character's framework ("CharacterFramework" + id) and the part templates of her hair
// and four outfit slots from the pool, merges their skinned meshes onto the framework
// (MgrCombineSkin), puts the default skin on, hangs the default weapon ("Weapon/Wnnn") and its
// trail on the model and places the model under a node at a scale. Showing the same character
// again keeps the framework (and the weapon, unless the weapon changed); another character
// drops it first. A few run and home notifications switch which face meshes show and which trail
// hangs on the model. One builder, on the persistent object "Zorv_Single_Model".
//
// The pages reach it through ShowCharacterModel with the combine flag set; with the flag cleared
// (what every caller passes today) the model compounder shows the character instead.
//
// A part name is a template name ("c00_e05", two-digit character and part id) optionally followed
// by "_" and the index of the template's skinned mesh to take ("c00_e05_2"; 0 when absent). A
// missing framework logs "模型加载失败，出现了异常" and stops the build; missing parts, meshes,
// weapons or trails are left out.
//
// Example:
//   ZorvSingleModel* single = ZorvSingleModel::sharedInstance();
//   single->ShowModel(rolePage->modelNode(), 0, /*isUI=*/true);   // character 0 at scale 300
//   single->ChangePart(0, "c00_e05_2");                            // try outfit part e05 in slot 2
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class ModelNodeAttrs;
namespace engine {
class MessageTable;
class SkinnedMeshRenderer;
}  // namespace engine

class ZorvSingleModel : public engine::ComponentOf<ZorvSingleModel> {
 public:
  ZORV_COMPONENT(ZorvSingleModel);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kObjectName = "Zorv_Single_Model";
  static constexpr std::string_view kFrameworkPrefix = "CharacterFramework";
  static constexpr std::string_view kLoadError = "模型加载失败，出现了异常";
  // kUiScale: the model's scale on an interface page.
  static constexpr float kUiScale = 300.0f;

  inline static engine::Ref<ZorvSingleModel> _shareInstance;
  inline static engine::Ref<engine::GameObject> _gobj;

  engine::Ref<engine::Transform> trsfWrap;
  float scale = 1.0f;
  int lastCharacterId = -1;
  engine::Ref<ModelNodeAttrs> m_monModel;
  std::vector<std::string> m_list;
  std::string m_strWeapoen;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_lFaces;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_listAlls;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_gobjLoads;
  engine::Ref<engine::GameObject> gobjHelmet;
  engine::Ref<engine::GameObject> gobjHair;

  // NodeAt: the child of `t` at the index path ({3, 0} is child 0 of child 3), or null.
  static engine::Transform* NodeAt(const engine::Transform* t, std::initializer_list<int> path);
  // sharedInstance: the builder; made again (with its object) when its object is gone.
  static ZorvSingleModel* sharedInstance();
  // fmt_part: a part name for a character ("c05_e10_2" for 5 and "e10_2").
  static std::string fmt_part(int characterId, std::string_view partId);
  // ShowCharacterModel: the shared show-model step of the pages: this builder when `isCombine`,
  // the model compounder otherwise.
  static void ShowCharacterModel(engine::Transform* node, int characterId, bool isCombine, bool isUI);

  // InitData: registers the handlers below for their notifications.
  void InitData();
  // ShowModel (node, id, isUI): hangs the model under `node` (scale 300 on a page, else 1).
  void ShowModel(engine::Transform* node, int characterId, bool isUI);
  // ShowModel (id, partId): the build itself; `partId` overrides one part ("" none).
  void ShowModel(int characterId, std::string_view partId);
  void ShowModelDefault(engine::Transform* node, bool isUI);
  // ShowModelDefault (isUI): under the heroine's model node (the run heroine, else the home one).
  void ShowModelDefault(bool isUI);
  void ChangePart(int characterId, std::string_view equipmentId);
  void ChangePart(std::string_view equipmentId);
  // VwPlayerModel: shows or hides the heroine's model anchor (her child 3).
  void VwPlayerModel(bool isActivity);
  void VwInResultPage(engine::Transform* wrap, engine::Vector3 locPos, engine::Vector3 locScale);
  void ChangeToHelment();
  void ChangeToHair();
  // rebackModel: drops the model; the next build takes a new framework.
  void rebackModel();
  // IniteTuowei: the trail of weapon `weaponId` (the fever trail when `isFever`) on the model.
  void IniteTuowei(int weaponId, bool isFever);
  // _HideFace: the face root's children named in `shown` show, the others hide.
  void _HideFace(std::initializer_list<std::string_view> shown);
  // HasModel: a model is built and alive.
  bool HasModel() const;

  // ---- notification handlers ----
  void RefreshHomePlayer();
  void HidePlayerModel() { rebackModel(); }
  void ZorvFerverUiShow() { IniteTuowei(0, true); }
  void ZorvFerverUiHide();
  void PreGameToolActivePanelShow() { _HideFace({"c00_face00"}); }
  void PlayerGoToFever() { _HideFace({"c00_face00", "Toplashes"}); }
  void RefreshBlood() { _HideFace({"c00_face00"}); }

 private:
  void CollectParts(int characterId, std::string_view partId, std::string& hairModelName);
  void _Load2GetSMR(const std::string& partName);
  void DressSkin();
  void ShadeHomeShadow();
  void ClearBuild();
  static engine::GameObject* HeroineObject();
};
