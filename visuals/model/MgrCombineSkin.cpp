/*
 * Merges skinned parts onto one node, then manages the nodes and materials of the model that
 * results. The split entry sorts renderers by material count and sends both groups through one
 * core merge, which gathers sub-meshes, bones and material copies, packs an atlas when asked, and
 * replaces the node's renderer. Entries, parts and bones refer to each other by position, so the
 * order in which they are collected must survive the whole merge. The node components reuse the
 * same parenting and clearing helpers, and the texture swaps write straight into shared materials.
 */
#include "visuals/model/MgrCombineSkin.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"

namespace {

// The core merge applies these rim limits to the atlas material only; without an atlas the copied
// materials keep their own rim values.
constexpr float kAtlasRimMin = 0.65f;
constexpr float kAtlasRimMax = 1.0f;
constexpr std::string_view kPlayerLayer = "Player";

// One list serves the whole process and lives in a function-local static, so it exists from the
// first call on. Each atlas merge overwrites it, while merges without an atlas leave it as it was.
std::vector<engine::Rect>& AtlasRects() {
  static std::vector<engine::Rect> rects;
  return rects;
}

// A renderer with no material at all counts as single too and goes into the common merge.
bool HasOneMaterialAtMost(const engine::SkinnedMeshRenderer* renderer) { return renderer->sharedMaterials().size() <= 1; }

// MergeEntry: one sub-mesh to merge, with the renderer it came from.
struct MergeEntry {
  std::shared_ptr<engine::Mesh> mesh;
  int subMesh = 0;
  // Index into the list of accepted parts, not into the caller's list: skipped renderers take no
  // number.
  std::size_t renderer = 0;
};

// PartBones: where each bone of one renderer went in the merged bone list (-1: left out).
struct PartBones {
  std::vector<int> newIndex;
};

// A negative layer number means the name is not known; the object then keeps the layer it already
// has.
void SetLayerOf(engine::GameObject* object) {
  const int layer = engine::LayerMask::NameToLayer(kPlayerLayer);
  if (layer >= 0) object->SetLayer(layer);
}

// MergedWeights: every entry's vertices in order (as the merged mesh holds them), each bound to
// its part's bones at their new places; a part without weights moves rigidly with its first bone.
std::vector<engine::BoneWeight> MergedWeights(const std::vector<MergeEntry>& entries, const std::vector<PartBones>& parts) {
  std::vector<engine::BoneWeight> weights;
  for (const MergeEntry& entry : entries) {
    const PartBones& bones = parts[entry.renderer];
    // Turns a part's own bone index into its place in the merged list. An index outside the part's
    // list gives -1, the same answer as a bone that was left out, so both take the fallback below.
    auto remap = [&](int index) {
      return index >= 0 && static_cast<std::size_t>(index) < bones.newIndex.size() ? bones.newIndex[static_cast<std::size_t>(index)] : -1;
    };
    // The first bone of this part that was kept; it takes over the influences of bones that were
    // left out.
    int first = -1;
    for (int index : bones.newIndex) {
      if (index >= 0) {
        first = index;
        break;
      }
    }
    const auto& source = entry.mesh->boneWeights();
    for (int v = 0; v < entry.mesh->vertexCount(); ++v) {
      engine::BoneWeight w;
      // The weight list may be shorter than the vertex list or empty; vertices past its end take
      // the rigid branch.
      if (static_cast<std::size_t>(v) < source.size()) {
        w = source[static_cast<std::size_t>(v)];
        int* indices[] = {&w.boneIndex0, &w.boneIndex1, &w.boneIndex2, &w.boneIndex3};
        float* amounts[] = {&w.weight0, &w.weight1, &w.weight2, &w.weight3};
        // Redirecting a lost influence instead of dropping it keeps the vertex's total weight.
        // With newIndex {4, -1}, a vertex bound 0.7 to bone 0 and 0.3 to bone 1 ends with both
        // influences on merged bone 4, still 1.0 in all.
        for (int k = 0; k < 4; ++k) {
          const int moved = remap(*indices[k]);
          *indices[k] = moved >= 0 ? moved : std::max(first, 0);
          // When the part kept no bone, index 0 may belong to another part, so the weight goes to
          // zero and that bone cannot pull this vertex.
          if (moved < 0 && first < 0) *amounts[k] = 0.0f;
        }
      } else {
        w.boneIndex0 = std::max(first, 0);
      }
      weights.push_back(w);
    }
  }
  return weights;
}

}  // namespace

// Alpha is 140 / 255, about 0.55. ReRim writes this colour and the direction below into materials
// that have the matching properties.
const engine::Color MgrCombineSkin::Col_Rim_Def{1.0f, 1.0f, 1.0f, 140.0f / 255.0f};
const engine::Vector4 MgrCombineSkin::V4_Rim_Def{0.0f, 0.0f, 1.0f, 0.0f};

// Hands out the live list, not a copy: a caller that needs the rectangles beyond the next atlas
// merge has to copy them.
const std::vector<engine::Rect>& MgrCombineSkin::lastAtlasRects() { return AtlasRects(); }

// Both transforms are checked before gameObject() is called on them; a null one is logged and
// nothing is changed.
bool MgrCombineSkin::CombineObject(engine::Transform* trsfSKR, engine::Transform* trsfBone,
                                   const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine) {
  if (trsfSKR == nullptr || trsfBone == nullptr) {
    engine::Log::Error("skin combine: no node or no skeleton to merge onto");
    return false;
  }
  return CombineObject3(trsfSKR->gameObject(), trsfBone->gameObject(), meshes, materials, combine);
}

// Splits the parts by material count, since an atlas merge leaves room for one material per part.
// The single group uses the caller's list and combine flag; each multi-material part gets its own
// object, its own list and no atlas.
bool MgrCombineSkin::CombineObject3(engine::GameObject* gobSMR, engine::GameObject* gobjBone,
                                    const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine) {
  std::vector<engine::SkinnedMeshRenderer*> single;
  std::vector<engine::SkinnedMeshRenderer*> multi;
  for (auto* renderer : meshes) {
    if (renderer == nullptr) continue;
    (HasOneMaterialAtMost(renderer) ? single : multi).push_back(renderer);
  }
  // Runs even when no single-material part was given, so the node's earlier renderer is replaced
  // in that case as well.
  CombineObject(gobSMR, gobjBone, single, materials, combine);
  if (multi.empty()) return true;

  // The holder is reused between merges. Emptying it first removes the part objects of the
  // previous outfit, which would otherwise remain beside the new ones.
  engine::Transform* holder = gobSMR->transform()->Find(kMultiMaterialNode);
  if (holder != nullptr) {
    ClearChild(holder);
  } else {
    engine::GameObject* made = engine::GameObject::Create(std::string(kMultiMaterialNode));
    SetLayerOf(made);
    SetParent(made->transform(), gobSMR->transform());
    holder = made->transform();
  }
  for (auto* renderer : multi) {
    engine::GameObject* part = engine::GameObject::Create(renderer->gameObject()->name());
    SetLayerOf(part);
    // The material copies go into a list on the part's own object, so they are released when that
    // object is destroyed and never mix with the caller's list.
    auto* owner = part->AddComponent<MatAttr>();
    CombineObject(part, gobjBone, {renderer}, owner->materials, false);
    owner->m_isNewMat = true;
    owner->AddTo(holder, 1.0f);
  }
  return true;
}

// Works in stages: collect entries, bones and material copies, optionally build the atlas, then
// build the mesh and a fresh renderer. A null node or skeleton stops it before anything is
// touched; a part without a mesh is only skipped.
bool MgrCombineSkin::CombineObject(engine::GameObject* gobSMR, engine::GameObject* gobjBone,
                                   const std::vector<engine::SkinnedMeshRenderer*>& meshes, MaterialList& materials, bool combine) {
  if (gobSMR == nullptr || gobjBone == nullptr) {
    engine::Log::Error("skin combine: no node or no skeleton to merge onto");
    return false;
  }
  // The bone pool, by name: the first transform of a name wins, in hierarchy order.
  std::unordered_map<std::string, engine::Transform*> pool;
  for (engine::Transform* bone : gobjBone->GetComponentsInChildren<engine::Transform>(true)) {
    pool.try_emplace(bone->gameObject()->name(), bone);
  }

  std::vector<MergeEntry> entries;
  std::vector<PartBones> parts;
  std::vector<engine::Ref<engine::Transform>> bones;
  std::vector<engine::Matrix4x4> bindposes;
  std::vector<const engine::SkinnedMeshRenderer*> used;
  for (auto* renderer : meshes) {
    if (renderer == nullptr || renderer->sharedMesh() == nullptr) {
      engine::Log::Warning("skin combine: a part without a mesh is left out");
      continue;
    }
    const std::shared_ptr<engine::Mesh>& mesh = renderer->sharedMesh();
    for (const auto& material : renderer->sharedMaterials()) {
      // Copies are made so that later changes to the merged look do not reach the source
      // materials. They are appended to whatever the list already holds.
      if (material != nullptr) materials.push_back(std::make_shared<engine::Material>(*material));
    }
    // used.size() is the number this part is about to get, because the part is added to both lists
    // at the end of the loop body.
    for (int s = 0; s < mesh->subMeshCount(); ++s) entries.push_back({mesh, s, used.size()});
    PartBones part;
    const auto& sourceBind = mesh->bindposes();
    // Each part adds its own run of bones, even for transforms that are already listed, because
    // its bind poses belong to its own mesh. After a part that kept three bones, a part whose
    // middle bone is missing gets newIndex {3, -1, 4}.
    for (std::size_t b = 0; b < renderer->bones().size(); ++b) {
      const engine::Transform* bone = renderer->bones()[b].Get();
      const auto found = bone != nullptr ? pool.find(bone->gameObject()->name()) : pool.end();
      if (found == pool.end()) {
        part.newIndex.push_back(-1);
        continue;
      }
      part.newIndex.push_back(static_cast<int>(bones.size()));
      bones.emplace_back(found->second);
      // Pushed together with the bone so that both lists stay the same length and index; a mesh
      // with too few bind poses gets identity for the rest.
      bindposes.push_back(b < sourceBind.size() ? sourceBind[b] : engine::Matrix4x4::identity());
    }
    parts.push_back(std::move(part));
    used.push_back(renderer);
  }

  std::shared_ptr<engine::Material> merged;
  if (combine && !materials.empty()) {
    // The first part's material sets the shader and all other properties of the merged one; from
    // the remaining materials only the diffuse texture is used.
    merged = std::make_shared<engine::Material>(*materials.front());
    ReRim(merged.get(), kAtlasRimMin, kAtlasRimMax);
    std::vector<engine::Texture2D*> textures;
    // Holds the textures alive while the packer works on the raw pointers taken from them.
    std::vector<std::shared_ptr<engine::Texture>> keep;
    for (const auto& material : materials) {
      auto texture = material->GetTexture(COMBINE_DIFFUSE_TEXTURE);
      keep.push_back(texture);
      // A texture that is missing or of another kind becomes a null entry instead of being
      // dropped, so the positions still follow the material list.
      textures.push_back(dynamic_cast<engine::Texture2D*>(texture.get()));
    }
    auto atlas = std::make_shared<engine::Texture2D>(COMBINE_TEXTURE_MAX, COMBINE_TEXTURE_MAX, engine::TextureFormat::RGBA32, true);
    AtlasRects() = atlas->PackTextures(textures, 0);
    merged->SetTexture(COMBINE_DIFFUSE_TEXTURE, atlas);
    // Each entry reads its own rectangle: a copy of its mesh points into it, the source stays.
    for (std::size_t i = 0; i < entries.size() && i < AtlasRects().size(); ++i) {
      const engine::Rect r = AtlasRects()[i];
      auto copy = std::make_shared<engine::Mesh>(*entries[i].mesh);
      std::vector<engine::Vector2> uv = copy->uv();
      // Scales and shifts from the 0..1 range into the rectangle: with x 0.5, y 0, width 0.25 and
      // height 0.5, the point (0.4, 0.6) becomes (0.6, 0.3).
      for (engine::Vector2& p : uv) p = {r.x + p.x * r.width, r.y + p.y * r.height};
      copy->SetUV(std::move(uv));
      entries[i].mesh = std::move(copy);
    }
  } else if (combine) {
    engine::Log::Warning("skin combine: an atlas merge without a material keeps the parts' own looks");
  }

  // Removed at once, before the new renderer is added, so the two do not exist side by side on the
  // node.
  if (auto* old = gobSMR->GetComponent<engine::SkinnedMeshRenderer>()) engine::Object::DestroyImmediate(old);

  std::shared_ptr<engine::Mesh> mesh;
  if (combine || used.size() > 1) {
    std::vector<engine::CombineInstance> instances;
    instances.reserve(entries.size());
    for (const MergeEntry& entry : entries) instances.push_back({entry.mesh, entry.subMesh, engine::Matrix4x4::identity()});
    mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(gobSMR->name());
    // With combine set, everything folds into one sub-mesh for the one atlas material; otherwise
    // the sub-meshes stay apart, each with its own material slot. The identity matrices carry no
    // placement.
    mesh->CombineMeshes(instances, combine, false);
    // Weights are set after the vertices exist and must follow the same entry order that the
    // instances were given in.
    mesh->SetBoneWeights(MergedWeights(entries, parts));
    mesh->SetBindposes(std::move(bindposes));
  } else if (!used.empty()) {
    // A lone part without an atlas needs no new geometry and shares its source mesh.
    mesh = used.front()->sharedMesh();
  }

  auto* skin = gobSMR->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetUpdateWhenOffscreen(true);
  skin->SetShadowCastingMode(engine::ShadowCastingMode::Off);
  skin->SetReceiveShadows(false);
  skin->SetLightProbeUsage(engine::ProbeUsage::Off);
  skin->SetReflectionProbeUsage(engine::ProbeUsage::Off);
  skin->SetSharedMesh(mesh);
  skin->SetBones(std::move(bones));
  if (merged != nullptr) {
    skin->SetSharedMaterial(merged);
    // The part copies have done their work once the atlas exists; the caller's list now holds just
    // the material in use.
    materials.clear();
    materials.push_back(merged);
  } else {
    skin->SetSharedMaterials(materials);
  }
  return true;
}

// Attaches and then resets the local placement, so the child sits exactly on its parent. A null
// child is ignored.
void MgrCombineSkin::SetParent(engine::Transform* src, engine::Transform* parent) {
  if (src == nullptr) return;
  src->SetParent(parent, false);
  src->SetLocalPosition(engine::Vector3::zero());
  src->SetLocalEulerAngles(engine::Vector3::zero());
  src->SetLocalScale(engine::Vector3::one());
}

// The loop takes child 0 until none is left, so it relies on immediate destruction; a deferred one
// would leave the count unchanged and never end.
void MgrCombineSkin::ClearChild(engine::Transform* src) {
  if (src == nullptr) return;
  while (src->childCount() > 0) engine::Object::DestroyImmediate(src->GetChild(0)->gameObject());
}

// Each property is checked first, so a material whose shader lacks some of them gets only those it
// has.
void MgrCombineSkin::ReRim(engine::Material* mat, float min, float max) {
  if (mat == nullptr) return;
  if (mat->HasProperty("_RimMin")) mat->SetFloat("_RimMin", min);
  if (mat->HasProperty("_RimMax")) mat->SetFloat("_RimMax", max);
  if (mat->HasProperty("_RimColor")) mat->SetColor("_RimColor", Col_Rim_Def);
  if (mat->HasProperty("_RimDir")) mat->SetVector("_RimDir", V4_Rim_Def);
}

// Builds a path by walking up and putting each name in front of val. The end node itself is left
// out and is matched without regard to case: from "hand" under "arm" under "Root", with strEnd
// "root" and val "x", the result is "arm/hand/x". An empty or unmatched strEnd runs to the topmost
// node and includes it.
std::string MgrCombineSkin::PStr4Hierarchy(engine::Transform* trsf, std::string_view strEnd, std::string val) {
  auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  while (trsf != nullptr && (strEnd.empty() || !sameIgnoringCase(trsf->gameObject()->name(), strEnd))) {
    val = trsf->gameObject()->name() + "/" + val;
    if (trsf->parent() == nullptr) break;
    trsf = trsf->parent();
  }
  return val;
}

// An empty material list counts as empty, as does one that holds only nulls.
bool MgrCombineSkin::IsEmptySMR(const engine::SkinnedMeshRenderer* smr) {
  if (smr == nullptr || smr->sharedMesh() == nullptr) return true;
  return std::none_of(smr->sharedMaterials().begin(), smr->sharedMaterials().end(), [](const auto& m) { return m != nullptr; });
}

// ---- MatAttr ---------------------------------------------------------------------------------

engine::Transform* MatAttr::trsfSelf() {
  if (!_trsfSelf) _trsfSelf = transform();
  return _trsfSelf.Get();
}

engine::GameObject* MatAttr::gobjSelf() {
  if (!_gobjSelf) _gobjSelf = gameObject();
  return _gobjSelf.Get();
}

void MatAttr::ClearMats() {
  // The copies die with the last holder of them; emptying the list lets them go.
  m_isNewMat = false;
  materials.clear();
}

// The scale has to come after the parenting, which resets it to one.
void MatAttr::AddTo(engine::Transform* parent, float locScale) {
  MgrCombineSkin::SetParent(trsfSelf(), parent);
  trsfSelf()->SetLocalScale({locScale, locScale, locScale});
}

// ---- ModelNodeAttrs --------------------------------------------------------------------------

void ModelNodeAttrs::DescribeFields(engine::Fields<ModelNodeAttrs>& fields) {
  fields.Add("trsfRootSMR", &ModelNodeAttrs::trsfRootSMR)
      .Add("trsfRootFace", &ModelNodeAttrs::trsfRootFace)
      .Add("trsfRootWeapon", &ModelNodeAttrs::trsfRootWeapon)
      .Add("trsfRootTuowei", &ModelNodeAttrs::trsfRootTuowei)
      .Add("trsfRootBone", &ModelNodeAttrs::trsfRootBone)
      .Add("trsfRootShadow", &ModelNodeAttrs::trsfRootShadow)
      .Add("trsfRootRightEye", &ModelNodeAttrs::trsfRootRightEye)
      .Add("trsfRootLeftEye", &ModelNodeAttrs::trsfRootLeftEye);
}

void ModelNodeAttrs::DestroyChilds4Trsf(engine::Transform* trsf) {
  if (trsf == nullptr) return;
  MgrCombineSkin::ClearChild(trsf);
  trsf->DetachChildren();
}

// The old weapon is destroyed before the new one is attached, so trsfChild must not already hang
// under this root. A null child just empties the root.
void ModelNodeAttrs::AddChild4Weapon(engine::Transform* trsfChild) {
  DestroyChilds4Trsf(trsfRootWeapon.Get());
  MgrCombineSkin::SetParent(trsfChild, trsfRootWeapon.Get());
}

void ModelNodeAttrs::AddChild4Tuowei(engine::Transform* trsfChild) {
  DestroyChilds4Trsf(trsfRootTuowei.Get());
  MgrCombineSkin::SetParent(trsfChild, trsfRootTuowei.Get());
}

void ModelNodeAttrs::ControlFaceShow(bool isShow) {
  if (trsfRootFace) trsfRootFace->gameObject()->SetActive(isShow);
}

void ModelNodeAttrs::ZorvShowFerverTuoWei(bool isFever) {
  if (!trsfRootTuowei) return;
  // The two counts are tested separately, so a trail node with a single child still gets its first
  // one switched.
  if (trsfRootTuowei->childCount() > 0) trsfRootTuowei->GetChild(0)->gameObject()->SetActive(isFever);
  if (trsfRootTuowei->childCount() > 1) trsfRootTuowei->GetChild(1)->gameObject()->SetActive(!isFever);
}

void ModelNodeAttrs::ZorvShowOrHideTuoWei(bool IsShow) {
  if (trsfRootTuowei) trsfRootTuowei->gameObject()->SetActive(IsShow);
}

// Loads the texture once, then writes it into at most one matching material per renderer, inactive
// objects included. The write goes to the shared material, so everything that uses this material
// changes with it.
void ModelNodeAttrs::changeGameobjectTextureByIndexName(engine::GameObject* model, std::string_view skin, std::string_view name) {
  if (model == nullptr) return;
  std::shared_ptr<engine::Texture2D> texture;
  if (!skin.empty()) {
    auto loaded = engine::Texture2D::Load(skin);
    if (loaded) {
      texture = loaded.shared();
    } else {
      // After a failed load the texture stays null and the swap still runs, which clears the slot
      // just as an empty skin name does.
      engine::Log::Warning("model texture " + std::string(skin) + " is no texture; \"" + std::string(name) + "\" is cleared");
    }
  }
  for (auto* renderer : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    for (const auto& material : renderer->sharedMaterials()) {
      if (material == nullptr || material->name().find(name) == std::string::npos) continue;
      material->SetTexture(MgrCombineSkin::COMBINE_DIFFUSE_TEXTURE, texture);
      break;
    }
  }
}

void ModelNodeAttrs::changeCharacterSkin(engine::GameObject* model, std::string_view skin) {
  changeGameobjectTextureByIndexName(model, skin, "c00_skin");
}

// Searches only under the two eye nodes, so a material with a matching name elsewhere on the model
// is not touched. A model without the node component is left alone.
void ModelNodeAttrs::changeCharacterEyeBrow(engine::GameObject* model, std::string_view skin) {
  auto* nodes = model != nullptr ? model->GetComponentInChildren<ModelNodeAttrs>(true) : nullptr;
  if (nodes == nullptr) return;
  for (const auto& eye : {nodes->trsfRootRightEye, nodes->trsfRootLeftEye}) {
    if (eye) changeGameobjectTextureByIndexName(eye->gameObject(), skin, "eyesball");
  }
}

void ModelNodeAttrs::changeCharacterMouth(engine::GameObject* model, std::string_view skin) {
  changeGameobjectTextureByIndexName(model, skin, "zui");
}

// ---- MaterialColorModifier -------------------------------------------------------------------

void MaterialColorModifier::DescribeFields(engine::Fields<MaterialColorModifier>& fields) {
  fields.Add("colorName", &MaterialColorModifier::colorName).Add("a", &MaterialColorModifier::a);
}

void MaterialColorModifier::Start() {
  // Without a renderer mat is not assigned, and a null mat makes Update do nothing.
  if (auto* renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
}

// Reads the colour back each frame and replaces only alpha, so red, green and blue set elsewhere
// survive.
void MaterialColorModifier::Update() {
  if (mat == nullptr || !mat->HasProperty(colorName)) return;
  engine::Color color = mat->GetColor(colorName);
  color.a = a;
  mat->SetColor(colorName, color);
}
