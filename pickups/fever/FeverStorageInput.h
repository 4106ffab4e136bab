// FeverStorageInput: the fever's swipe queue. In fever every attack is a short slow-motion moment;
// a swipe made while it runs is first refused (the first `startStorageDelayTime` seconds), then
// stored, and the stored swipe is performed `endStorageDelayTime` after the attack's effect has
// ended (`aoeEndStorageDelayTime` after an area attack). Outside fever every swipe goes through.
// It sits on the heroine's object beside FeverModeManager, which takes it at creation.
//
// Example (the heroine's swipe gate):
//   FeverStorageInput* queue = heroine->feverModeManager->feverStorageInput.Get();
//   if (queue->GetCanStorage()) queue->AddFeverOperateStrategyFirst(code);   // kept for later
//   else if (!queue->GetCanDoOperate()) { /* dropped */ }
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class FeverStorageInput : public engine::ComponentOf<FeverStorageInput> {
 public:
  ZORV_COMPONENT(FeverStorageInput);
  static void DescribeFields(engine::Fields<FeverStorageInput>& fields);

  std::vector<int> operateStorageList;
  bool canStorageOperate = false;
  bool duringAttackingFeverMonster = false;
  bool isSetStorageToTrue = false;
  // doFirstOperate: perform the first stored swipe (true) or the last one (false).
  bool doFirstOperate = true;
  float startStorageDelayTime = 0.1f;
  float endStorageDelayTime = 0.1f;
  float aoeEndStorageDelayTime = 0.5f;

  void OnEnable() override { operateStorageList.reserve(8); }

  // GetCanStorage: storage is open and the heroine is in fever.
  bool GetCanStorage() const;
  // GetCanDoOperate: outside fever, or while no attack runs.
  bool GetCanDoOperate() const;
  void AddFeverOperateStrategyFirst(int input);
  void AddFeverOperate(int /*input*/, bool /*noAttacking*/) {}
  void StartStorageOperate();
  void EndStorageOperate();
  void EndAoeStorage();
  void EndAoeStorageImmediately();
  // DoOperate: hands the stored swipe (first or last) to the heroine and empties the list.
  void DoOperate();
  // ResetData: everything cleared at a fever's end; a pending area-attack closing still runs.
  void ResetData();

 private:
  static bool HeroineInFever();
  engine::Routine OpenStorageAfter(float seconds);
  engine::Routine CloseStorageAfter(float seconds);
  void CloseStorage();
};
