// Skin combining and the model nodes.
//
// MgrCombineSkin merges skinned part renderers into one skinned renderer on a node, re-binding
// their bones by name to the transforms under a skeleton (a bone the skeleton lacks is left out).
// In atlas mode every single-material part's "_MainTex" is packed into one 512 × 512 texture and
// the merged mesh's texture coordinates point into each part's rectangle, so the whole outfit is
// one mesh with one material; parts with several materials are merged one by one under the
// child "SRM4MultiMats" instead. The source meshes are never changed.
//
// MatAttr owns the material copies a merge made (m_isNewMat) and frees them with its object.
// ModelNodeAttrs (a MatAttr on every model template) names the template's nodes and swaps skin,
// eye and mouth textures by material name. MaterialColorModifier drives the alpha of one colour
// property of its renderer's material each frame.
//
// Example:
//   auto* nodes = model->GetComponent<ModelNodeAttrs>();
//   MgrCombineSkin::CombineObject3(nodes->trsfRootSMR->gameObject(), nodes->trsfRootBone->gameObject(),
//                                  parts, nodes->materials, /*combine=*/true);
//   ModelNodeAttrs::changeCharacterSkin(model, "Textures/Heroine/k000");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

class MgrCombineSkin {
 public:
  static constexpr int COMBINE_TEXTURE_MAX = 512;
  static constexpr std::string_view COMBINE_DIFFUSE_TEXTURE = "_MainTex";
  static constexpr std::string_view kMultiMaterialNode = "SRM4MultiMats";
  static const engine::Color Col_Rim_Def;
  static const engine::Vector4 V4_Rim_Def;

  // CombineObject (transforms): the split merge on the two transforms' objects.
  static bool CombineObject(engine::Transform* trsfSKR, engine::Transform* trsfBone,
                            const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine);
  // CombineObject3: single-material parts merged onto gobSMR, each multi-material part onto its
  // own child under "SRM4MultiMats" (emptied first).
  static bool CombineObject3(engine::GameObject* gobSMR, engine::GameObject* gobjBone,
                             const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine);
  // CombineObject (objects): the core merge of every given renderer onto gobSMR.
  static bool CombineObject(engine::GameObject* gobSMR, engine::GameObject* gobjBone,
                            const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine);

  static void SetParent(engine::Transform* src, engine::Transform* parent);
  static void ClearChild(engine::Transform* src);
  static void ReRim(engine::Material* mat, float min, float max);
  static std::string PStr4Hierarchy(engine::Transform* trsf, std::string_view strEnd, std::string val);
  static bool IsEmptySMR(const engine::SkinnedMeshRenderer* smr);

  // lastAtlasRects: where each texture of the last atlas merge went (atlas fractions, in order).
  static const std::vector<engine::Rect>& lastAtlasRects();
};

class MatAttr : public engine::ComponentOf<MatAttr> {
 public:
  ZORV_COMPONENT(MatAttr);
  bool m_isNewMat = false;
  MaterialList materials;

  engine::Transform* trsfSelf();
  engine::GameObject* gobjSelf();
  // ClearMats: frees the copies when they were made for this object; empties the list anyway.
  void ClearMats();
  void AddTo(engine::Transform* parent, float locScale);
  void OnDestroy() override { ClearMats(); }

 private:
  engine::Ref<engine::Transform> _trsfSelf;
  engine::Ref<engine::GameObject> _gobjSelf;
};

class ModelNodeAttrs : public engine::ComponentOf<ModelNodeAttrs, MatAttr> {
 public:
  ZORV_COMPONENT(ModelNodeAttrs);
  static void DescribeFields(engine::Fields<ModelNodeAttrs>& fields);

  engine::Ref<engine::Transform> trsfRootSMR;
  engine::Ref<engine::Transform> trsfRootFace;
  engine::Ref<engine::Transform> trsfRootWeapon;
  engine::Ref<engine::Transform> trsfRootTuowei;  // child 0 the fever trail, child 1 the normal one
  engine::Ref<engine::Transform> trsfRootBone;
  engine::Ref<engine::Transform> trsfRootShadow;
  engine::Ref<engine::Transform> trsfRootRightEye;
  engine::Ref<engine::Transform> trsfRootLeftEye;

  static void DestroyChilds4Trsf(engine::Transform* trsf);
  void AddChild4Weapon(engine::Transform* trsfChild);
  void AddChild4Tuowei(engine::Transform* trsfChild);
  void ControlFaceShow(bool isShow);
  void ZorvShowFerverTuoWei(bool isFever);
  void ZorvShowOrHideTuoWei(bool IsShow);

  // The texture swap: the first shared material of every skinned renderer under the model whose
  // name holds `name` gets "_MainTex" = the texture resource `skin` (none clears it).
  static void changeGameobjectTextureByIndexName(engine::GameObject* model, std::string_view skin, std::string_view name);
  static void changeCharacterSkin(engine::GameObject* model, std::string_view skin);
  static void changeCharacterEyeBrow(engine::GameObject* model, std::string_view skin);
  static void changeCharacterMouth(engine::GameObject* model, std::string_view skin);
};

class MaterialColorModifier : public engine::ComponentOf<MaterialColorModifier> {
 public:
  ZORV_COMPONENT(MaterialColorModifier);
  static void DescribeFields(engine::Fields<MaterialColorModifier>& fields);
  std::shared_ptr<engine::Material> mat;
  std::string colorName = "_TintColor";
  float a = 1.0f;
  void Start() override;
  void Update() override;
};
