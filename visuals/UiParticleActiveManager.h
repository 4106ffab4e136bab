// UiParticleActiveManager: the meta pages' short celebration effects (a suit completed, an outfit
// part bought or obtained, a weapon upgraded, transformed or obtained, a role function unlocked).
// Each operation takes its effect from the scene's object pool by path ("particles/" + name),
// hangs it under the page's transform at identity rotation, scale 1 unless said, and the listed
// local position, restarts it (off and on, so it plays from its beginning) and hands it back to
// the pool after its lifetime; the slot of its kind holds the last one taken. An effect the pool
// cannot supply is left out. One manager a scene, on the object "Default uiParticleActiveManager"
// made at the first request.
//
// Example:
//   UiParticleActiveManager* effects = UiParticleActiveManager::SharedUiParticleActiveManager();
//   effects->CreateBuyEquipmentPart(cell->transform());   // 2.4 s, 1900 units in front
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct Weapon;

class UiParticleActiveManager : public engine::ComponentOf<UiParticleActiveManager> {
 public:
  ZORV_COMPONENT(UiParticleActiveManager);

  static constexpr std::string_view kObjectName = "Default uiParticleActiveManager";
  static constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";

  inline static engine::Ref<UiParticleActiveManager> uiParticleActiveManager;
  inline static engine::Ref<engine::GameObject> uiParticleActiveManagerObj;

  // SharedUiParticleActiveManager: this scene's manager, made when there is none (or the one held
  // went with its scene).
  static UiParticleActiveManager* SharedUiParticleActiveManager();

  // The slots: the effect last taken for each kind (the pool owns them).
  engine::Ref<engine::GameObject> completeEquipmentPart;
  engine::Ref<engine::GameObject> buyEquipmentPart;
  engine::Ref<engine::GameObject> weaponLevelUp;
  engine::Ref<engine::GameObject> chengjiu_mianju;
  engine::Ref<engine::GameObject> unlockFunctionParticle;
  engine::Ref<engine::GameObject> weaponEvolustion;
  engine::Ref<engine::GameObject> EquipGetit;
  engine::Ref<engine::GameObject> Huanhua;

  void CreateCompleteEquipmentPart(engine::Transform* trs);
  void CreateBuyEquipmentPart(engine::Transform* trs);
  void CreateEquipGetit(engine::Transform* trs);
  // CreateWeaponLevelUpWithQuality: the level-up effect whose quality sprite (child 3, child 0)
  // names the weapon's quality.
  void CreateWeaponLevelUpWithQuality(engine::Transform* trs, const Weapon& weapon, engine::Vector3 localPosition);
  void CreateWeaponLevelUp(engine::Transform* trs);
  // CreateHuanaHua: `weapon` is not used.
  void CreateHuanaHua(engine::Transform* trs, const Weapon& weapon, engine::Vector3 localPosition);
  void CreateWeaponEvolution(engine::Transform* trs, engine::Vector3 localpositions);
  // CreateAchivementMask: with the stamp sound, the menu music lowered to 0.2 for a second.
  void CreateAchivementMask(engine::Transform* trs);
  // CreateUnlockFunctionParticle: not restarted; 600 units in front on the result page.
  void CreateUnlockFunctionParticle(float time, engine::Transform* transformParent, bool isFromResult);

 private:
  engine::GameObject* Show(std::string_view path, engine::Ref<engine::GameObject>& slot, engine::Transform* parent,
                           engine::Vector3 scale, engine::Vector3 local, float lifetime, bool restart);
  engine::Routine DealyReturnBGM();
};
