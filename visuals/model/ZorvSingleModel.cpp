/*
 * Shows the heroine as one merged skinned mesh on a pooled framework that is kept between builds.
 * A build names the parts in m_list, gathers their renderers in m_listAlls, paints the skin and
 * hands everything to MgrCombineSkin, after which the loaded part sources are destroyed. The
 * framework in m_monModel and the weapon name in m_strWeapoen outlive a build, and a change of
 * character drops both. The node and scale given to ShowModel are remembered, so ChangePart
 * rebuilds in the same place. The trail, face and result page methods work on the kept model and
 * do nothing while there is none.
 */
#include "visuals/model/ZorvSingleModel.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "visuals/model/UiPlayer.h"
#include "player/Player.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

constexpr std::string_view kHomeScene = "SC_Home";
// kSingleModelAnchorChild: the heroine's child that holds her model; its child 0 is the model's node.
constexpr int kSingleModelAnchorChild = 3;

bool InHome() { return engine::SceneManager::GetActiveScene().name() == kHomeScene; }

// Empty pieces are kept, so the result has at least one entry: "c00_e21_0" gives c00, e21 and 0,
// and an empty text gives one empty piece. The pieces are views into the text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (true) {
    const std::size_t cut = text.find('_', at);
    pieces.push_back(text.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at));
    if (cut == std::string_view::npos) return pieces;
    at = cut + 1;
  }
}

// The whole text must be a number: "2" gives 2, while "2a" and an empty text give nothing. A minus
// sign is accepted, so callers check the range themselves.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- the instance --------------------------------------------------------------------------

engine::Transform* ZorvSingleModel::NodeAt(const engine::Transform* t, std::initializer_list<int> path) {
  // Walks down by child index and gives null for a null start or an index past the last child, so
  // callers need one check for the whole path. Indices must not be negative, as only the upper end
  // is tested. An empty path returns the start itself.
  const engine::Transform* at = t;
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return const_cast<engine::Transform*>(at);
}

// The seven handlers match the seven notifications observed in InitData; a new one has to be
// entered in both places.
void ZorvSingleModel::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvSingleModel, RefreshHomePlayer));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, HidePlayerModel));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, ZorvFerverUiHide));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, PreGameToolActivePanelShow));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, PlayerGoToFever));
  table.Add(ZORV_MESSAGE(ZorvSingleModel, RefreshBlood));
}

// Makes the object on first use, and again if the object or its component has been destroyed
// since. It is kept across scene loads, so the model reference and build state held here survive a
// change of scene.
ZorvSingleModel* ZorvSingleModel::sharedInstance() {
  if (_gobj && _shareInstance) return _shareInstance.Get();
  engine::GameObject* obj = engine::GameObject::Create(std::string(kObjectName));
  engine::Object::DontDestroyOnLoad(obj);
  _gobj = obj;
  _shareInstance = obj->AddComponent<ZorvSingleModel>();
  return _shareInstance.Get();
}

// For character 0 and "e10_2" this gives "c00_e10_2", and for character 12 and "h00" it gives
// "c12_h00".
std::string ZorvSingleModel::fmt_part(int characterId, std::string_view partId) {
  char number[16];
  std::snprintf(number, sizeof number, "c%02d_", characterId);
  return number + std::string(partId);
}

// Chooses between the merged build of this class and the compounder's slot by slot build. The two
// keep separate models, so a model shown one way is not updated by the other.
void ZorvSingleModel::ShowCharacterModel(engine::Transform* node, int characterId, bool isCombine, bool isUI) {
  if (isCombine) {
    sharedInstance()->ShowModel(node, characterId, isUI);
  } else {
    ZorvModeCompounder::sharedModeCompounder()->ChangeCharacter(characterId, node, isUI);
  }
}

void ZorvSingleModel::InitData() {
  using Names = ZorVNotificationConstant;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_HOME_PLAYER_REFRESH, Names::ZORV_HIDE_PLAYER_MODEL, Names::ZORV_FERVER_UI_HIDE,
                                Names::ZORV_FERVER_UI_SHOW, Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW,
                                Names::PLAYER_GO_TO_FEVER, Names::ZORV_BLOOD_Refresh}) {
    centre->AddObserver(this, name);
  }
}

bool ZorvSingleModel::HasModel() const { return static_cast<bool>(m_monModel); }

engine::GameObject* ZorvSingleModel::HeroineObject() { return ModelHolder(); }

// ---- showing -------------------------------------------------------------------------------

void ZorvSingleModel::ShowModel(engine::Transform* node, int characterId, bool isUI) {
  // Stored before the build because the inner ShowModel reads both, and because ChangePart passes
  // neither and relies on the last values.
  trsfWrap = node;
  scale = isUI ? kUiScale : 1.0f;
  ShowModel(characterId, "");
}

void ZorvSingleModel::ShowModelDefault(engine::Transform* node, bool isUI) {
  ShowModel(node, Factory()->GetZorvPlayerService()->GetDefaultCharacterID(), isUI);
}

void ZorvSingleModel::ShowModelDefault(bool isUI) {
  engine::GameObject* heroine = HeroineObject();
  ShowModelDefault(NodeAt(heroine != nullptr ? heroine->transform() : nullptr, {kSingleModelAnchorChild, 0}), isUI);
}

// The whole model is built again, since a merged mesh has no single slot to swap. The id must be
// in full form, such as "c00_e05_2"; a two-piece "e05_2" would be taken for a hair model. The
// choice holds for this build only and is not stored as the default.
void ZorvSingleModel::ChangePart(int characterId, std::string_view equipmentId) { ShowModel(characterId, equipmentId); }

void ZorvSingleModel::ChangePart(std::string_view equipmentId) {
  ShowModel(Factory()->GetZorvPlayerService()->GetDefaultCharacterID(), equipmentId);
}

// Appends the hair as entry 0 and the outfit slots from entry 1, an order the replacement at the
// end depends on. m_list must be empty on entry. The hair name is also handed back, because the
// caller uses it to decide whether the face shows.
void ZorvSingleModel::CollectParts(int characterId, std::string_view partId, std::string& hairModelName) {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  if (Factory()->GetNewbieGuideService()->IsGuideOccured(0)) {
    char role[16];
    // The role key has three digits, "c000" for character 0, while part names made by fmt_part
    // have two.
    std::snprintf(role, sizeof role, "c%03d", characterId);
    hairModelName = outfits.HairModelNameOfRole(role);
    const auto hair = outfits.HairByModelName(hairModelName);
    if (!hair || (!hair->own && !hair->onTrial)) hairModelName = fmt_part(characterId, "h00");
    m_list.push_back(hairModelName);
    const std::vector<std::string> parts = outfits.DefaultParts();
    for (std::size_t slot = 0; slot < parts.size(); ++slot) {
      const auto part = outfits.Part(parts[slot]);
      const bool worn = part && (part->own || part->onTrial);
      // A part that is unknown, or neither owned nor on trial, gives way to e00 in the same slot:
      // for character 0 and slot 2 that is "c00_e00_2".
      m_list.push_back(fmt_part(characterId, worn ? parts[slot] : "e00_" + std::to_string(slot)));
    }
  } else {
    // Before the first guide the model always wears the starting outfit.
    hairModelName = fmt_part(characterId, "h00");
    m_list.push_back(hairModelName);
    for (const char* part : {"e10_0", "e10_1", "e10_2", "e10_3"}) m_list.push_back(fmt_part(characterId, part));
  }
  if (partId.empty()) return;
  const std::vector<std::string_view> pieces = Split(partId);
  if (pieces.size() != 3) {
    // An id that does not have three pieces, such as "c00_h03", is hair. The returned name changes
    // with it, so the face rule follows the hair on show.
    m_list[0] = std::string(partId);
    hairModelName = m_list[0];
  } else if (const std::optional<int> slot = Integer(pieces[2]);
             slot && *slot >= 0 && static_cast<std::size_t>(*slot) + 1 < m_list.size()) {
    // Entry 0 is the hair, so "c00_e05_2" replaces entry 3. With four parts the list has five
    // entries, and slot 4 or a suffix that is not a number leaves the outfit as it was.
    m_list[static_cast<std::size_t>(*slot) + 1] = std::string(partId);
  }
}

void ZorvSingleModel::ShowModel(int characterId, std::string_view partId) {
  // Must come first, because CollectParts and the loading below append to these lists.
  ClearBuild();
  std::string hairModelName;
  CollectParts(characterId, partId, hairModelName);
  // Dropping the old model here makes the next step fetch the framework of the new character. The
  // same character keeps its framework, and only the mesh is built again.
  if (characterId != lastCharacterId) rebackModel();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (!m_monModel) {
    engine::GameObject* framework = pool->GetObjectFromPool(std::string(kFrameworkPrefix) + std::to_string(characterId));
    // A framework without ModelNodeAttrs counts as a failed load, since every later step goes
    // through that component.
    m_monModel = framework != nullptr ? framework->GetComponent<ModelNodeAttrs>() : nullptr;
    if (!m_monModel) {
      engine::Log::Error(std::string(kLoadError), this);
      return;
    }
    lastCharacterId = characterId;
  }
  ModelNodeAttrs* model = m_monModel.Get();
  model->AddTo(trsfWrap.Get(), scale);

  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  const auto weapon = outfits.DefaultWeapon();
  const int weaponId = weapon ? weapon->id : 0;
  char weaponName[16];
  std::snprintf(weaponName, sizeof weaponName, "W%03d", weaponId);
  // Weapon and trail are fetched only when the name differs from the last one, so changing clothes
  // leaves the held weapon alone. With no default weapon the id is 0 and the name "W000".
  if (m_strWeapoen != weaponName) {
    m_strWeapoen = weaponName;
    if (engine::GameObject* held = pool->GetObjectFromPool("Weapon/" + m_strWeapoen)) model->AddChild4Weapon(held->transform());
    IniteTuowei(weaponId, false);
  }

  const auto hair = outfits.HairByModelName(hairModelName);
  // Hair the outfit has no record of counts as showing the face.
  const bool showFace = !hair || hair->isShowFace;
  if (showFace && model->trsfRootFace) {
    // Inactive renderers are included because an earlier build on this model may have switched
    // them off below, and they are needed for the new merge too.
    for (engine::SkinnedMeshRenderer* face : model->trsfRootFace->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
      const std::string& name = face->gameObject()->name();
      // The base face and the lashes stay out of the merge as nodes of their own, so _HideFace can
      // still switch them.
      if (name == "c00_face00" || name == "Toplashes") continue;
      m_lFaces.emplace_back(face);
      // These faces become part of the merged mesh, so their own objects are switched off to keep
      // them from being drawn twice.
      face->gameObject()->SetActive(false);
    }
  }
  m_listAlls.insert(m_listAlls.end(), m_lFaces.begin(), m_lFaces.end());
  for (const std::string& part : m_list) _Load2GetSMR(part);
  // Has to run before the merge, which packs the textures into an atlas; a skin changed on the
  // parts afterwards would not show in it.
  DressSkin();
  if (InHome()) ShadeHomeShadow();

  std::vector<engine::SkinnedMeshRenderer*> meshes;
  for (const auto& mesh : m_listAlls) {
    if (mesh) meshes.push_back(mesh.Get());
  }
  model->m_isNewMat = MgrCombineSkin::CombineObject(model->trsfRootSMR.Get(), model->trsfRootBone.Get(), meshes,
                                                    model->materials, true);
  model->ControlFaceShow(showFace);
  model->gobjSelf()->SetActive(true);

  m_listAlls.clear();
  // The sources can go only now, because the renderers just merged belonged to them. The face
  // renderers belong to the kept model and are merely forgotten.
  for (auto& [name, part] : m_gobjLoads) {
    if (part) engine::Object::Destroy(part.Get());
  }
  m_gobjLoads.clear();
  m_lFaces.clear();
}

// "c00_e21_2" means renderer 2 of the template "c00_e21", and "c00_h00" renderer 0 of itself.
// Parts of the same set share one loaded template through m_gobjLoads. A name without an
// underscore, a missing template or an index past the last renderer adds nothing, and the other
// parts are still built.
void ZorvSingleModel::_Load2GetSMR(const std::string& partName) {
  const std::vector<std::string_view> pieces = Split(partName);
  if (pieces.size() < 2) return;
  const std::string templateName = std::string(pieces[0]) + "_" + std::string(pieces[1]);
  const int index = pieces.size() > 2 ? Integer(pieces[2]).value_or(0) : 0;
  auto found = m_gobjLoads.find(templateName);
  engine::GameObject* source = found != m_gobjLoads.end() ? found->second.Get() : nullptr;
  if (source == nullptr) {
    source = ObjectPool::DefaultObjectPool()->GetObjectFromPool(templateName);
    if (source == nullptr) return;
    m_gobjLoads[templateName] = source;
  }
  // The part templates keep their skeleton in child 0 and one skinned mesh per index beside it.
  const std::vector<engine::SkinnedMeshRenderer*> meshes = source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  if (index >= 0 && static_cast<std::size_t>(index) < meshes.size()) m_listAlls.emplace_back(meshes[static_cast<std::size_t>(index)]);
}

void ZorvSingleModel::DressSkin() {
  const std::string skin = OutfitNeighbours::Shared().WornSkin().textrueID;
  // Without a worn skin the parts keep the textures they came with.
  if (skin.empty()) return;
  for (const auto& mesh : m_listAlls) {
    if (mesh) ModelNodeAttrs::changeGameobjectTextureByIndexName(mesh->gameObject(), skin, "c00_skin");
  }
}

void ZorvSingleModel::ShadeHomeShadow() {
  ModelNodeAttrs* model = m_monModel.Get();
  // The shadow is three levels below its root; if the root or a level is absent, the shadow is
  // left alone.
  engine::Transform* shadow = model != nullptr ? NodeAt(model->trsfRootShadow.Get(), {0, 0, 0}) : nullptr;
  if (shadow == nullptr) return;
  shadow->SetLocalScale({2.2f, 2.2f, 2.2f});
  if (auto* animation = shadow->gameObject()->GetComponent<engine::Animation>()) animation->SetEnabled(false);
  auto* renderer = shadow->gameObject()->GetComponent<engine::Renderer>();
  std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
  // Setting the tint depends on the material having this property. The colour is black at 100 of
  // 255, about 39 percent opaque.
  if (material != nullptr && material->HasProperty("_TintColor")) {
    material->SetColor("_TintColor", engine::Color(0.0f, 0.0f, 0.0f, 100.0f / 255.0f));
  }
}

void ZorvSingleModel::ClearBuild() {
  m_list.clear();
  m_lFaces.clear();
  m_listAlls.clear();
  // Only forgets the references and destroys nothing; a finished build has already destroyed its
  // sources at the end of ShowModel.
  m_gobjLoads.clear();
}

void ZorvSingleModel::rebackModel() {
  if (ModelNodeAttrs* model = m_monModel.Get()) {
    model->ClearMats();
    engine::Object::Destroy(model->gameObject());
  }
  // Cleared at once so that HasModel and the build in progress see no model, even if the destroyed
  // object lasts until the end of the frame.
  m_monModel.Reset();
  // Without this a new framework would find the weapon name unchanged and be left without weapon
  // and trail.
  m_strWeapoen.clear();
  // The part names stay: a build that drops the model of another character goes on with them.
  m_lFaces.clear();
  m_listAlls.clear();
  m_gobjLoads.clear();
}

// ---- trail, faces and the pages ------------------------------------------------------------

void ZorvSingleModel::IniteTuowei(int weaponId, bool isFever) {
  ModelNodeAttrs* model = m_monModel.Get();
  if (model == nullptr) return;
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  const auto weapon = outfits.Weapon(weaponId);
  const std::string trail = weapon ? weapon->TuoWei : std::string();
  // Runs before the event check, so the event trail only stands in for weapons that have a trail
  // of their own. A fever needs none.
  if (trail.empty() && !isFever) return;  // a weapon without a trail effect
  const bool home = InHome();
  std::string path = "particles/" + trail + "/tuowei-" + trail;
  if (!home && outfits.IsSpecialEventTime()) path = "particles/YR/tuowei-YR";
  if (home && !isFever) path += "_HOME";
  if (isFever) path = "particles/fever/tuowei-fever";
  engine::GameObject* effect = ObjectPool::DefaultObjectPool()->GetObjectFromPool(path);
  if (effect == nullptr) return;
  effect->SetName("Tuowei" + std::to_string(weaponId));
  model->AddChild4Tuowei(effect->transform());
  // Set after the effect is added to the model, as a local position counts from the parent.
  if (home) effect->transform()->SetLocalPosition({0.0f, 0.0f, 0.16f});
}

// Shows exactly the children whose names are listed and hides the others, so an empty list hides
// the whole face.
void ZorvSingleModel::_HideFace(std::initializer_list<std::string_view> shown) {
  ModelNodeAttrs* model = m_monModel.Get();
  engine::Transform* face = model != nullptr ? model->trsfRootFace.Get() : nullptr;
  if (face == nullptr) return;
  for (int i = 0; i < face->childCount(); ++i) {
    engine::GameObject* child = face->GetChild(i)->gameObject();
    bool show = false;
    for (std::string_view name : shown) show = show || child->name() == name;
    child->SetActive(show);
  }
}

void ZorvSingleModel::RefreshHomePlayer() {
  // A refresh renews a model that is already there but does not create the first one.
  if (!HasModel()) return;
  // Looks up the heroine's node again and goes back to scale 1, even if the model was last shown
  // on a UI page.
  ShowModelDefault(false);
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_IDLE);
}

void ZorvSingleModel::ZorvFerverUiHide() {
  const auto weapon = OutfitNeighbours::Shared().DefaultWeapon();
  IniteTuowei(weapon ? weapon->id : 0, false);
  // Matches the two nodes that ShowModel keeps out of the merge; the other faces stay hidden
  // because the merged mesh may already contain them.
  _HideFace({"c00_face00", "Toplashes"});
}

void ZorvSingleModel::VwPlayerModel(bool isActivity) {
  engine::GameObject* heroine = HeroineObject();
  // Switches the anchor instead of the model, so it acts on whatever hangs there, including a
  // model this class did not build.
  if (engine::Transform* anchor = NodeAt(heroine != nullptr ? heroine->transform() : nullptr, {kSingleModelAnchorChild})) {
    anchor->gameObject()->SetActive(isActivity);
  }
}

void ZorvSingleModel::VwInResultPage(engine::Transform* wrap, engine::Vector3 locPos, engine::Vector3 locScale) {
  ModelNodeAttrs* model = m_monModel.Get();
  if (model == nullptr) return;
  if (model->trsfRootShadow) model->trsfRootShadow->gameObject()->SetActive(false);
  if (model->trsfRootTuowei) model->trsfRootTuowei->gameObject()->SetActive(false);
  _HideFace({"c00_face00", "Toplashes"});
  // The placement below must follow this call, since the local values are relative to the new
  // parent. The scale of 1 given here is then replaced by locScale.
  model->AddTo(wrap, 1.0f);
  engine::Transform* placed = model->trsfSelf();
  placed->SetLocalPosition(locPos);
  placed->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
  placed->SetLocalScale(locScale);
}

void ZorvSingleModel::ChangeToHelment() {
  if (gobjHelmet) gobjHelmet->SetActive(true);
  if (gobjHair) gobjHair->SetActive(false);
  const Player* heroine = Player::sharedPlayer();
  // The path runs through the anchor, the node, the template and the model root to child 4, the
  // hair slot. It is hidden with gobjHair so that hair and helmet do not show together.
  if (engine::Transform* node = NodeAt(heroine != nullptr ? heroine->transform() : nullptr, {3, 0, 0, 0, 4})) {
    node->gameObject()->SetActive(false);
  }
}

void ZorvSingleModel::ChangeToHair() {
  if (gobjHelmet) gobjHelmet->SetActive(false);
  if (gobjHair) gobjHair->SetActive(true);
  const Player* heroine = Player::sharedPlayer();
  // The same path as in ChangeToHelment; the two must stay alike, or the hair slot hidden there
  // would not come back here.
  if (engine::Transform* node = NodeAt(heroine != nullptr ? heroine->transform() : nullptr, {3, 0, 0, 0, 4})) {
    node->gameObject()->SetActive(true);
  }
}
