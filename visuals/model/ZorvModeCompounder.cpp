/*
 * Builds a character's model and dresses it slot by slot, on the home page, in a run and on the
 * result page. ChangeCharacter fetches a template from the object pool and WearOutfit sends each
 * item through ChangeTargetEquiptPart, while RefreshHomePlayer re-dresses the standing model if
 * the character is unchanged. ChangeTargetEquiptPart ends run-out trials, replaces unknown items,
 * then either swaps the weapon and its trail or copies mesh, materials and bones from a part
 * source cached in allModData. The last built model, the current trail and the current part source
 * are single members shared by these calls, so a second model dressed here takes over the trail of
 * the first.
 */
#include "visuals/model/ZorvModeCompounder.h"

#include <charconv>
#include <unordered_map>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "visuals/model/UiPlayer.h"
#include "player/Player.h"
#include "visuals/model/ExRender.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvSingleModel.h"

namespace {

// CompounderTrialIsOver: the trial of that item has ended (or never began).
bool CompounderTrialIsOver(std::string_view itemId) {
  return Factory()->GetGameStatisticsService()->isEndTryClothTime(std::string(itemId));
}

// Slots 0 to 3 are the parts in WearOutfit's starting set and 4 is hair. The same numbers are
// child indices under the model root, so a slot and its node must stay in step.
constexpr int kHairSlot = 4;
constexpr int kFaceChild = 5;
constexpr int kSkeletonChild = 6;
// Any slot from here up goes to ChangeWeapon, which is why kWeaponSlot, the one passed in here,
// can be 6.
constexpr int kFirstWeaponSlot = 5;
constexpr int kWeaponSlot = 6;
// Counted among the children of the object ModelHolder returns. ShowPlayer and HidePlayerModel
// switch this child, and RefreshHomePlayer finds the model below it.
constexpr int kCompounderAnchorChild = 3;
constexpr std::string_view kRunScene = "SC_Game";

// Tested before each use, since the component can be gone while this reference remains.
// sharedModeCompounder then looks for it again or makes a new one.
engine::Ref<ZorvModeCompounder> shared;

// Takes a lower-case letter and also accepts its capital: for 'h', 'h' - 'a' + 'A' gives 'H', so
// "H05_4" counts as hair too. An empty id matches nothing.
bool StartsWith(std::string_view text, char lower) {
  return !text.empty() && (text.front() == lower || text.front() == lower - 'a' + 'A');
}
bool IsHairId(std::string_view id) { return StartsWith(id, 'h'); }
bool IsPartId(std::string_view id) { return StartsWith(id, 'e'); }

// Hair records are looked up without the slot, so "h05_4" becomes "h05". Only a trailing "_4" is
// cut; any other id comes back unchanged.
std::string WithoutHairSlot(std::string id) {
  if (id.size() >= 2 && id.compare(id.size() - 2, 2, "_4") == 0) id.resize(id.size() - 2);
  return id;
}

// SlotText: an item id's text from its fifth character on ("e05_2" → "2").
std::string SlotText(const std::string& id) { return id.size() > 4 ? id.substr(4) : std::string(); }
// The set an item belongs to, "e05_2" → "e05". Together with the character and the slot text it is
// the key into allModData.
std::string Prefix(const std::string& id) { return id.substr(0, std::min<std::size_t>(3, id.size())); }

// The whole text must be a number: "12" gives 12, while "12x", an empty text or an overflowing
// number gives the fallback.
int ParseInt(std::string_view text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

// Answers null for a null parent or an index out of range, so lookups can be nested and checked
// once at the end.
engine::Transform* ChildAt(engine::Transform* parent, int index) {
  return parent != nullptr && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

// A negative layer leaves the object's layers as they are, so a failed layer lookup does no harm.
// The true passed below takes in inactive children as well.
void SetLayerRecursively(engine::GameObject* object, int layer) {
  if (layer < 0) return;
  for (engine::Transform* t : object->GetComponentsInChildren<engine::Transform>(true)) t->gameObject()->SetLayer(layer);
}

// Reduced: the bonus less c, never below 0.
int Reduced(int bonus, int c) { return c >= bonus ? 0 : bonus - c; }

}  // namespace

const engine::Color32 ZorvModeCompounder::kWhite{255, 255, 255, 255};
const engine::Color32 ZorvModeCompounder::kGrey{60, 60, 60, 255};

// These four handlers match the four notifications InitData subscribes to. The subscriptions pass
// no handler, so a new one needs its entry here as well.
void ZorvModeCompounder::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvModeCompounder, RefreshHomePlayer));
  table.Add(ZORV_MESSAGE(ZorvModeCompounder, HidePlayerModel));
  table.Add(ZORV_MESSAGE(ZorvModeCompounder, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(ZorvModeCompounder, ZorvFerverUiHide));
}

// Pads 0 to 9 only: 7 → "07", 12 → "12", 100 → "100". Negative numbers are left unpadded.
std::string ZorvModeCompounder::TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

// Used for role ids and weapon objects, 7 → "007". Four digits or more are kept whole, and a
// negative number gets no zeros.
std::string ZorvModeCompounder::ThreeDigits(int value) {
  std::string text = std::to_string(value);
  if (value >= 0 && text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return text;
}

// Finds the component on the object of the known name before adding one, so a compounder already
// placed in the scene is taken over and not doubled.
ZorvModeCompounder* ZorvModeCompounder::sharedModeCompounder() {
  if (shared) return shared.Get();
  engine::GameObject* host = engine::GameObject::Find(kObjectName);
  if (host == nullptr) host = engine::GameObject::Create(std::string(kObjectName));
  ZorvModeCompounder* found = host->GetComponent<ZorvModeCompounder>();
  shared = found != nullptr ? found : host->AddComponent<ZorvModeCompounder>();
  return shared.Get();
}

// Unlike sharedModeCompounder, this never creates the compounder; before its first use the answer
// is null.
engine::GameObject* ZorvModeCompounder::modeCompounderGameObj() { return shared ? shared->gameObject() : nullptr; }

int ZorvModeCompounder::PlayerClip() { return engine::LayerMask::NameToLayer("Player"); }

void ZorvModeCompounder::InitData() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_FERVER_UI_HIDE);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_FERVER_UI_SHOW);
  // The single role model hears its notifications from here on; without a model of its own its
  // handlers find nothing to act on.
  ZorvSingleModel::sharedInstance()->InitData();
}

// ---- one item -------------------------------------------------------------------------------

void ZorvModeCompounder::ChangeTargetEquiptPart(engine::GameObject* roleMod, int characterId, int partIndex, std::string equipmentId,
                                                bool _isfromPlayInfo, bool isTryCloth) {
  if (roleMod == nullptr) {
    engine::Log::Error("model compounder: no model to put " + equipmentId + " on", this);
    return;
  }
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  // Kept before any replacement below, because colouring goes by the item that was asked for, not
  // by the default that may stand in for it.
  const std::string asGiven = equipmentId;
  const int defaultSlot = IsPartId(equipmentId) ? partIndex : 0;
  // Trials are ended only once guide 0 has occurred and the call is not from the player info page,
  // so a mere look at an item there changes no saved outfit.
  if (!_isfromPlayInfo && Factory()->GetNewbieGuideService()->IsGuideOccured(0)) {
    if (IsHairId(equipmentId)) {
      const auto hair = outfits.HairByModelName("c" + TwoDigits(characterId) + "_" + WithoutHairSlot(equipmentId));
      // The onTrial test matters as much as the time: an item that was never tried also counts as
      // over, and without the test it would be swapped for the default.
      if (hair && CompounderTrialIsOver(hair->hairId) && hair->onTrial) {
        outfits.ClearHairTrial(hair->hairId);
        outfits.SetRoleHair("h00_0");
        equipmentId = "h00_4";
      }
    } else if (IsPartId(equipmentId)) {
      const auto part = outfits.Part(equipmentId);
      // For an ended trial of "e05_2" in slot 2, the trial is cleared, "e00_2" becomes the saved
      // part, and the id to wear is then read back from the outfit.
      if (part && part->onTrial && CompounderTrialIsOver(equipmentId)) {
        outfits.ClearPartTrial(equipmentId);
        outfits.SetDefaultPart(characterId, partIndex, "e00_" + std::to_string(partIndex));
        equipmentId = outfits.DefaultPart(partIndex);
      }
    }
  }
  // Runs after the trial step so that a replacement is checked as well. Weapon ids start with
  // neither letter and pass through untouched.
  equipmentId = CheckEquipisNullReturnDefa(equipmentId, defaultSlot);
  // A weapon id arrives as plain digits, "12" → 12. Text that is not a number selects weapon 0.
  if (partIndex >= kFirstWeaponSlot) {
    ChangeWeapon(roleMod, ParseInt(equipmentId, 0), _isfromPlayInfo);
    return;
  }
  engine::Transform* modelRoot = ChildAt(roleMod->transform(), 0);
  if (modelRoot == nullptr) {
    engine::Log::Error("model compounder: " + roleMod->name() + " has no model root", this);
    return;
  }
  const std::string slot = SlotText(equipmentId);
  const auto& bySlot = allModData[characterId][slot];
  // A part source is loaded only when this set is not yet cached for the character and slot;
  // otherwise the cached renderer serves at once.
  if (!bySlot.contains(Prefix(equipmentId))) LoadModData(characterId, equipmentId, modelRoot);
  ChangePartImp(characterId, slot, equipmentId, modelRoot, asGiven, isTryCloth);
  // Comes last and uses the replaced id, so the face follows the hair she really wears.
  if (partIndex == kHairSlot) SetFaceShow(modelRoot, characterId, equipmentId);
}

// Gives the id back when its record exists. An unknown hair becomes "h00_4"; an unknown part
// becomes the default set in the same slot, so for slot 2 the ending is "_2".
std::string ZorvModeCompounder::CheckEquipisNullReturnDefa(const std::string& equipmentId, int partIndex) {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  if (IsHairId(equipmentId)) {
    return outfits.HairByModelName(characterID + "_" + WithoutHairSlot(equipmentId)) ? equipmentId : std::string("h00_4");
  }
  if (IsPartId(equipmentId)) return outfits.Part(equipmentId) ? equipmentId : DefaEquipment + "_" + std::to_string(partIndex);
  return equipmentId;
}

// Fills allModData with every usable renderer of one part source, not just the wanted one, so the
// other slots of the same set need no further load.
void ZorvModeCompounder::LoadModData(int characterId, const std::string& equipmentId, engine::Transform* roleMod) {
  std::string name = "c" + TwoDigits(characterId) + "_" + Prefix(equipmentId);
  if (!OutfitNeighbours::Shared().PartSourceExists(std::string(kPartSourcePath) + name)) {
    engine::Log::Warning("model compounder: no part source " + name + "; the default set stands in", this);
    name = "c" + TwoDigits(characterId) + "_" + DefaEquipment;
  }
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // One source is held at a time, and the earlier one goes back to the pool before the next is
  // fetched. The cache keeps references into returned sources, so their renderers are tested
  // before use.
  if (sourceObj) pool->returnObjectToPool(sourceObj.Get());
  sourceObj = pool->GetObjectFromPool(name);
  if (sourceObj) {
    for (auto* renderer : sourceObj->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
      const std::string& rendererName = renderer->gameObject()->name();
      // The first four characters are the character prefix. "c00_e05_2" leaves "e05_2", which
      // splits into prefix "e05" and slot "2"; text after a further underscore is ignored. A name
      // of four characters or fewer has nothing left to file.
      if (rendererName.size() <= 4) continue;
      const std::string rest = rendererName.substr(4);
      const std::size_t cut = rest.find('_');
      const std::string prefix = rest.substr(0, cut);
      const std::string slot = cut == std::string::npos ? std::string() : rest.substr(cut + 1, rest.find('_', cut + 1) - cut - 1);
      // The first renderer found for a set and slot stays; a later one of the same name does not
      // replace it.
      allModData[characterId][slot].try_emplace(prefix, renderer->transform());
    }
  } else {
    engine::Log::Error("model compounder: the part source " + name + " is missing; the slot keeps what it wears", this);
  }
  CollectHips(roleMod);
}

void ZorvModeCompounder::CollectHips(engine::Transform* modelRoot) {
  hips.clear();
  // Active within the model, whatever its page shows: a page dresses its model before the page is
  // shown, and the bones of a model under a hidden page are no less hers.
  const auto collect = [this](auto& self, engine::Transform* node) -> void {
    // An inactive node drops its whole subtree, so bones below it cannot be matched.
    if (!node->gameObject()->activeSelf()) return;
    hips.emplace_back(node);
    for (int i = 0; i < node->childCount(); ++i) self(self, node->GetChild(i));
  };
  collect(collect, modelRoot);
}

// Dresses one slot by copying mesh, materials and bone list onto the model's own node. The source
// is only read, never moved, so it can dress several models. Nothing on the model changes until
// both source and slot node are found.
void ZorvModeCompounder::ChangePartImp(int characterId, const std::string& partIndex, const std::string& equiptName,
                                       engine::Transform* roleMod, const std::string& equiptGoodListName, bool isTryCloth) {
  // Slot text that is not a number becomes -1 and ends the call here, as does any slot above hair.
  const int slot = ParseInt(partIndex, -1);
  if (slot < 0 || slot > kHairSlot) return;
  CollectHips(roleMod);
  const auto& bySlot = allModData[characterId][partIndex];
  auto cached = bySlot.find(Prefix(equiptName));
  // A cached entry whose transform has gone counts as missing, and the default set is tried in the
  // same slot. If that fails too, the slot keeps what it wears.
  if (cached == bySlot.end() || !cached->second) cached = bySlot.find(DefaEquipment);
  auto* source = cached != bySlot.end() && cached->second ? cached->second->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  engine::Transform* slotNode = ChildAt(roleMod, slot);
  if (source == nullptr || slotNode == nullptr) {
    engine::Log::Warning("model compounder: no part " + equiptName + " for character " + std::to_string(characterId) +
                             "; the slot is left as it is",
                         this);
    return;
  }
  // Source bones and model bones are different objects that match by name alone. When a name
  // occurs twice, the first in the depth-first walk wins, so a parent goes before its descendants.
  std::unordered_map<std::string, engine::Transform*> byName;
  for (const auto& t : hips) {
    if (t) byName.try_emplace(t->gameObject()->name(), t.Get());
  }
  std::vector<engine::Ref<engine::Transform>> bones;
  for (const auto& bone : source->bones()) {
    const auto found = bone ? byName.find(bone->gameObject()->name()) : byName.end();
    if (found == byName.end()) {
      engine::Log::Warning("model compounder: " + equiptName + " wants a bone " + (bone ? bone->gameObject()->name() : "(gone)") +
                               " the model lacks; it is left out",
                           this);
      continue;
    }
    bones.emplace_back(found->second);
  }
  auto* skin = slotNode->GetComponent<engine::SkinnedMeshRenderer>();
  // A slot node may start without a renderer; it gets one the first time something is worn there.
  if (skin == nullptr) skin = slotNode->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(source->sharedMesh());
  skin->SetBones(std::move(bones));
  skin->SetSharedMaterials(source->sharedMaterials());
  skin->SetRootBone(ChildAt(ChildAt(roleMod, kSkeletonChild), 1));
  // The node is named after the set that was asked for, "e05_2" for set e05 in slot 2, even when
  // the default set supplied the mesh.
  slotNode->gameObject()->SetName(Prefix(equiptName) + "_" + std::to_string(slot));
  SetEquipemntSkinnedMeshRendererColor(skin, equiptGoodListName, isTryCloth);
  if (slot == kHairSlot) {
    if (engine::Transform* face = ChildAt(roleMod, kFaceChild)) {
      for (engine::Transform* child : face->children()) {
        // "face" is neither a hair nor a part id, so no ownership is looked up and the tint
        // depends on isTryCloth.
        if (auto* faceSkin = child->GetComponent<engine::SkinnedMeshRenderer>()) SetEquipemntSkinnedMeshRendererColor(faceSkin, "face", isTryCloth);
      }
    }
  }
}

// Some hair hides the face, as its record says. Hair without a record hides it too.
void ZorvModeCompounder::SetFaceShow(engine::Transform* modelRoot, int chanaracterId, const std::string& _equipmentId) {
  engine::Transform* face = ChildAt(modelRoot, kFaceChild);
  if (face == nullptr) return;
  const auto hair = OutfitNeighbours::Shared().HairByModelName("c" + TwoDigits(chanaracterId) + "_" + WithoutHairSlot(_equipmentId));
  face->gameObject()->SetActive(hair && hair->isShowFace);
}

// Greys what the player lacks while trying on; outside a try-on everything is white. An item with
// no record counts as not owned.
void ZorvModeCompounder::SetEquipemntSkinnedMeshRendererColor(engine::SkinnedMeshRenderer* renderer, const std::string& _equipmentId,
                                                              bool isTryCloth) {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  bool owned = true;
  if (IsHairId(_equipmentId)) {
    const auto hair = outfits.HairByModelName("c00_" + WithoutHairSlot(_equipmentId));
    owned = hair && hair->own;
  } else if (IsPartId(_equipmentId)) {
    const auto part = outfits.Part(_equipmentId);
    owned = part && part->own;
  }
  const engine::Color32 base = isTryCloth && !owned ? kGrey : kWhite;
  // The default set stays grey in a try-on even though it may be owned.
  const bool defaultItem = _equipmentId == "h00_4" || _equipmentId.starts_with("e00");
  for (const auto& material : renderer->materials()) {
    if (material == nullptr) continue;
    const std::string& name = material->name();
    // In a try-on, materials that belong to neither a part nor hair are grey whatever is owned. So
    // with an owned "e05_2", a material named "c00_e05" is white and the rest of the renderer's
    // materials are grey.
    engine::Color32 colour = isTryCloth ? kGrey : kWhite;
    if (name.starts_with("c00_e") || name.starts_with("c00_h")) colour = isTryCloth && defaultItem ? kGrey : base;
    ExRender::SetMaterialColor(material.get(), colour);
  }
}

// ---- weapon ---------------------------------------------------------------------------------

void ZorvModeCompounder::ChangeWeapon(engine::GameObject* roleMod, int equipmentId, bool _isfromPlayInfo) {
  engine::Transform* modelRoot = ChildAt(roleMod->transform(), 0);
  // The weapon hangs under the last child of the model root, two levels down by first children. A
  // template must keep that branch last, or the holder is not found.
  engine::Transform* chain = modelRoot != nullptr ? ChildAt(modelRoot, modelRoot->childCount() - 1) : nullptr;
  engine::Transform* holder = ChildAt(ChildAt(chain, 0), 0);
  if (holder == nullptr) {
    engine::Log::Error("model compounder: " + roleMod->name() + " has no weapon holder", this);
    return;
  }
  trans = holder;
  partName = "W" + ThreeDigits(equipmentId);
  // A weapon of the same name stays in place, so dressing her again with weapon 12, "W012",
  // fetches nothing new.
  if (engine::Transform* worn = ChildAt(holder, 0); worn != nullptr && worn->gameObject()->name() != partName) {
    engine::Object::DestroyImmediate(worn->gameObject());
    // Leaves the holder without children, which the childCount test below needs in order to fetch
    // the new weapon.
    holder->DetachChildren();
  }
  if (holder->childCount() == 0) {
    ObjectPool* pool = ObjectPool::DefaultObjectPool();
    engine::GameObject* weapon = pool->GetObjectFromPool("Weapon/" + partName);
    if (weapon == nullptr) weapon = pool->GetObjectFromPool("Weapon/" + DefaWeaponID);
    if (weapon != nullptr) {
      SetLayerRecursively(weapon, PlayerClip());
      MgrCombineSkin::SetParent(weapon->transform(), holder);
      // The default weapon also takes the wanted name when it stands in, so the next call with the
      // same id keeps it and does not search the pool again.
      weapon->SetName(partName);
    } else {
      engine::Log::Warning("model compounder: no weapon object for " + partName + "; she goes without", this);
    }
  }
  // Runs even if the weapon was kept, because the trail depends on the scene and the page as well.
  // Its holder is the third child of the weapon holder's parent.
  IniteTuowei(ChildAt(holder->parent(), 2), equipmentId, _isfromPlayInfo);
}

// Swaps the single trail effect. An unknown weapon takes the trail of weapon 0.
void ZorvModeCompounder::IniteTuowei(engine::Transform* trailHolder, int WeanponId, bool isFromPlayInfo) {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  auto weapon = outfits.Weapon(WeanponId);
  if (!weapon) weapon = outfits.Weapon(0);
  const std::string trail = weapon ? weapon->TuoWei : std::string();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The old trail goes back before the empty test, so changing to a weapon without a trail removes
  // the previous one.
  if (tuowei) pool->returnObjectToPool(tuowei.Get());
  tuowei.Reset();
  if (trail.empty()) return;  // a weapon without a trail effect
  std::string name = "particles/" + trail + "/tuowei-" + trail + "_HOME";
  // With trail "ab", the home page and player info get "particles/ab/tuowei-ab_HOME" and a run
  // gets "particles/ab/tuowei-ab". During the special event a run shows the event's trail instead,
  // but a weapon without a trail has already returned above and shows none.
  if (engine::SceneManager::GetActiveScene().name() == kRunScene && !isFromPlayInfo) {
    name = outfits.IsSpecialEventTime() ? std::string("particles/YR/tuowei-YR") : "particles/" + trail + "/tuowei-" + trail;
  }
  tuowei = pool->GetObjectFromPool(name);
  if (tuowei && trailHolder != nullptr) {
    MgrCombineSkin::SetParent(tuowei->transform(), trailHolder);
    tuowei->SetName("Tuowei" + std::to_string(WeanponId));
  }
}

// Ends the equipped weapon's trial. It must run before the outfit is read, since it may change the
// default weapon that is then put on.
void ZorvModeCompounder::CheckTryTimeUP() {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  const auto weapon = outfits.DefaultWeapon();
  if (!weapon) return;
  std::string id = weapon->localID;
  for (char& c : id) {
    // Weapon trials are kept under a capital letter, so "w012" is asked for as "W012".
    if (c == 'w') c = 'W';
  }
  if (!CompounderTrialIsOver(id)) return;
  // A weapon never tried also counts as over, so this test lets an owned one that is not on trial
  // stay equipped.
  if (!weapon->own || weapon->onTrial) {
    if (const auto best = outfits.HighestOwnedWeapon()) outfits.SetDefaultWeapon(best->id);
    // Takes the bonuses off by the record read at the start, which still describes the old weapon
    // after the default has changed.
    RestWeaponGetFunc(*weapon);
  }
  if (weapon->onTrial) outfits.ClearWeaponTrial(weapon->id);
}

// Undoes a weapon's bonus on the current role. Counted bonuses stop at 0: 30 less 10 leaves 20,
// and 30 less 50 leaves 0. The on-off bonuses are simply switched off, whatever the count.
void ZorvModeCompounder::RestWeaponGetFunc(const WeaponRecord& _weapon) {
  RoleBuffs& role = OutfitNeighbours::Shared().CurrentRole();
  const int c = _weapon.BuffAddCount;
  switch (_weapon.buffType) {
    case WeaponBuffType::AddFreeCoin: role.AddFreeCoinBuff = Reduced(role.AddFreeCoinBuff, c); break;
    case WeaponBuffType::AddZhanChangGem: role.AddZhanChangGemBuff = Reduced(role.AddZhanChangGemBuff, c); break;
    case WeaponBuffType::AddZhanChangCoin: role.AddZhanChangCoinBuff = Reduced(role.AddZhanChangCoinBuff, c); break;
    case WeaponBuffType::PreBuffAddATKNoAD: role.PreBuffAddATKNoADS = false; break;
    case WeaponBuffType::XiXue: role.XiXueOneBloodGailv = Reduced(role.XiXueOneBloodGailv, c); break;
    case WeaponBuffType::AddGetNurseBoxGailv: role.AddGetNurseBoxGailvBuff = Reduced(role.AddGetNurseBoxGailvBuff, c); break;
    case WeaponBuffType::AddMaxEventTicks: role.AddMaxEventTicks = Reduced(role.AddMaxEventTicks, c); break;
    case WeaponBuffType::IsGameOver3timeRewardNoAD: role.IsGameOver3timeRewardNoAD = false; break;
    case WeaponBuffType::InjuredGetShield: role.InjuredGetShield = Reduced(role.InjuredGetShield, c); break;
    case WeaponBuffType::SummerBoxGailvMultiplier: role.SummerBoxGailvMultiplier = Reduced(role.SummerBoxGailvMultiplier, c); break;
    case WeaponBuffType::ChristmasBoxGailvMultiplier:
      role.ChristmasBoxGailvMultiplier = Reduced(role.ChristmasBoxGailvMultiplier, c);
      break;
    // These kinds change nothing on the role here.
    case WeaponBuffType::AddATK:
    case WeaponBuffType::NOTYPE:
    case WeaponBuffType::NoStatusBuff: break;
  }
}

// ---- whole models ---------------------------------------------------------------------------

void ZorvModeCompounder::WearOutfit(engine::GameObject* model, int characterId, bool guideDone, const std::string& hairModelName) {
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  std::vector<std::string> parts = guideDone ? outfits.DefaultParts() : std::vector<std::string>{"e21_0", "e21_1", "e21_2", "e21_3"};
  // The loop runs over a copy of the part list, so a trial that ends midway and rewrites the saved
  // part does not disturb it.
  for (std::size_t slot = 0; slot < parts.size(); ++slot) {
    ChangeTargetEquiptPart(model, characterId, static_cast<int>(slot), parts[slot], false, false);
  }
  // Turns a hair model name into an item id: "c00_h05" gives "h05" and then "h05_4".
  const std::string hair = guideDone ? SlotText(hairModelName) + "_4" : std::string("h00_4");
  ChangeTargetEquiptPart(model, characterId, kHairSlot, hair, false, false);
  const auto weapon = outfits.DefaultWeapon();
  ChangeTargetEquiptPart(model, characterId, kWeaponSlot, std::to_string(weapon ? weapon->id : 0), false, false);
  const SkinRecord skin = guideDone ? outfits.WornSkin() : outfits.Skin("k000");
  // An empty texture id leaves that texture as the template has it.
  if (!skin.textrueID.empty()) ModelNodeAttrs::changeCharacterSkin(model, skin.textrueID);
  if (!skin.EyesTextrueID.empty()) ModelNodeAttrs::changeCharacterEyeBrow(model, skin.EyesTextrueID);
  if (!skin.MouthTextrueID.empty()) ModelNodeAttrs::changeCharacterMouth(model, skin.MouthTextrueID);
}

// Replaces whatever model stands under the node. If the template is missing, the old model is
// already gone and the node stays empty.
void ZorvModeCompounder::ChangeCharacter(int chanaracterId, engine::Transform* node, bool isFromUi) {
  ShowPlayer();
  if (node == nullptr) {
    engine::Log::Error("model compounder: no node to build the model under", this);
    return;
  }
  if (node->childCount() > 0) {
    engine::Object::DestroyImmediate(node->GetChild(0)->gameObject());
    node->DetachChildren();
  }
  lastCharacterId = chanaracterId;
  const std::string name = std::string(kTemplatePrefix) + std::to_string(chanaracterId);
  // The home page has its own template with the ending "_Home"; the object itself is named without
  // it either way.
  const std::string templateName = isFromUi ? name + "_Home" : name;
  engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(templateName);
  if (model == nullptr) {
    engine::Log::Error("model compounder: no model template " + templateName, this);
    return;
  }
  // From here on the trail switches and the result page act on this model, through LastNodes or
  // directly.
  playingRole = model;
  MgrCombineSkin::SetParent(model->transform(), node);
  model->SetName(name);
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  const std::string hairModelName = outfits.HairModelNameOfRole("c" + ThreeDigits(chanaracterId));
  const bool guideDone = Factory()->GetNewbieGuideService()->IsGuideOccured(0);
  // Before WearOutfit, so that she is dressed with the replacement and not with a weapon whose
  // trial is over.
  if (guideDone) CheckTryTimeUP();
  WearOutfit(model, chanaracterId, guideDone, hairModelName);
}

void ZorvModeCompounder::RefreshHomePlayer() {
  ShowPlayer();
  OutfitNeighbours& outfits = OutfitNeighbours::Shared();
  const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  engine::GameObject* holder = Holder();
  engine::Transform* node = ChildAt(ChildAt(holder != nullptr ? holder->transform() : nullptr, kCompounderAnchorChild), 0);
  // Another character needs a new model; for the same one it is enough to change the clothes on
  // the model that stands there.
  if (character != lastCharacterId) {
    ChangeCharacter(character, node, true);
    lastCharacterId = character;
    return;
  }
  CheckTryTimeUP();
  engine::Transform* model = ChildAt(node, 0);
  if (model == nullptr) return;
  std::string hairModelName = outfits.HairModelNameOfRole("c" + ThreeDigits(character));
  const auto hair = outfits.HairByModelName(hairModelName);
  // Hair neither owned nor on trial gives way to the default: for character 0 that is "c00_h00",
  // which becomes "h00_4" below.
  if (!hair || (!hair->own && !hair->onTrial)) hairModelName = "c" + TwoDigits(character) + "_h00";
  const std::vector<std::string> parts = outfits.DefaultParts();
  for (std::size_t slot = 0; slot < parts.size(); ++slot) {
    ChangeTargetEquiptPart(model->gameObject(), character, static_cast<int>(slot), parts[slot], false, false);
  }
  ChangeTargetEquiptPart(model->gameObject(), character, kHairSlot, SlotText(hairModelName) + "_4", false, false);
  const auto weapon = outfits.DefaultWeapon();
  ChangeTargetEquiptPart(model->gameObject(), character, kWeaponSlot, std::to_string(weapon ? weapon->id : 0), false, false);
  const SkinRecord skin = outfits.WornSkin();
  if (!skin.textrueID.empty()) ModelNodeAttrs::changeCharacterSkin(model->gameObject(), skin.textrueID);
  if (!skin.EyesTextrueID.empty()) ModelNodeAttrs::changeCharacterEyeBrow(model->gameObject(), skin.EyesTextrueID);
  if (!skin.MouthTextrueID.empty()) ModelNodeAttrs::changeCharacterMouth(model->gameObject(), skin.MouthTextrueID);
}

// Moves the model of the run onto the result page and builds one only if none is left. With no
// node to put it under, nothing is moved.
void ZorvModeCompounder::VwInResultPage(engine::Transform* trsf, int id, engine::Vector3 locPos, engine::Vector3 locScale) {
  if (!playingRole) ChangeCharacter(id, trsf, false);
  if (!playingRole || trsf == nullptr) return;
  engine::Transform* model = playingRole->transform();
  model->SetParent(trsf, false);
  model->SetLocalPosition(locPos);
  model->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
  model->SetLocalScale(locScale);
  // Hides the trail by its holder, so the effect itself stays attached and is still returned to
  // the pool later.
  if (tuowei && tuowei->transform()->parent() != nullptr) tuowei->transform()->parent()->gameObject()->SetActive(false);
  if (ModelNodeAttrs* nodes = LastNodes(); nodes != nullptr && nodes->trsfRootShadow) nodes->trsfRootShadow->gameObject()->SetActive(false);
}

engine::GameObject* ZorvModeCompounder::Holder() const { return ModelHolder(); }

ModelNodeAttrs* ZorvModeCompounder::LastNodes() const { return playingRole ? playingRole->GetComponent<ModelNodeAttrs>() : nullptr; }

// The idle notification is posted even when there is no holder to show.
void ZorvModeCompounder::ShowPlayer() {
  engine::GameObject* holder = Holder();
  if (engine::Transform* anchor = ChildAt(holder != nullptr ? holder->transform() : nullptr, kCompounderAnchorChild)) {
    anchor->gameObject()->SetActive(true);
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_IDLE);
}

void ZorvModeCompounder::HidePlayerModel() {
  // The trail is given back only outside a run; while the heroine is alive, hiding the model
  // leaves her trail in place.
  if (Player::sharedPlayer() == nullptr && tuowei) {
    ObjectPool::DefaultObjectPool()->returnObjectToPool(tuowei.Get());
    tuowei.Reset();
  }
  engine::GameObject* holder = Holder();
  if (engine::Transform* anchor = ChildAt(holder != nullptr ? holder->transform() : nullptr, kCompounderAnchorChild)) {
    anchor->gameObject()->SetActive(false);
  }
}

// Acts on the last built model and does nothing when there is none, as do the three switches
// below.
void ZorvModeCompounder::ZorvFerverUiShow() {
  if (ModelNodeAttrs* nodes = LastNodes()) nodes->ZorvShowFerverTuoWei(true);
}

void ZorvModeCompounder::ZorvFerverUiHide() {
  if (ModelNodeAttrs* nodes = LastNodes()) nodes->ZorvShowFerverTuoWei(false);
}

void ZorvModeCompounder::ZorvShowTuoWeiInGame() {
  if (ModelNodeAttrs* nodes = LastNodes()) nodes->ZorvShowOrHideTuoWei(true);
}

void ZorvModeCompounder::ZorvHideTuoWeiInGame() {
  if (ModelNodeAttrs* nodes = LastNodes()) nodes->ZorvShowOrHideTuoWei(false);
}

// Each of the root's children 1 to 5 is expected to hold a hair node at index 4. The one with the
// given name is shown and the others are hidden, so a name that matches none hides them all.
void ZorvModeCompounder::SetHairModel(std::string_view hairModelName, engine::GameObject* playerModel) {
  engine::Transform* root = ChildAt(playerModel != nullptr ? playerModel->transform() : nullptr, 0);
  for (int index = 1; index <= 5; ++index) {
    engine::Transform* hair = ChildAt(ChildAt(root, index), kHairSlot);
    if (hair != nullptr) hair->gameObject()->SetActive(hair->gameObject()->name() == hairModelName);
  }
}
