// Level gifts: a chest at certain role levels (the level-up rows with a gift box), collected one
// at a time and strictly in level order. The role record's `lastLvfGift` is the level of the
// last gift taken.
//
// VwParts4LvlGive: the home screen's button with the next gift level and a badge of the gifts
// ready; it opens ZorvLevelGiftWindow, which shows the next gift level and, once it is reached,
// a get button that opens the gift chest on the chest-opening page and records the gift.
//
// Example:
//   auto* button = object->AddComponent<VwParts4LvlGive>();
//   button->Call4Show();                 // "Lv.5", badge 2
//   button->LVGiftClickBtn2View();       // the window offers level 5
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvLevelGiftWindow : public engine::ComponentOf<ZorvLevelGiftWindow> {
 public:
  ZORV_COMPONENT(ZorvLevelGiftWindow);
  static constexpr int kGuideLevelGift = 10101;

  // Shared: the popup hub's window, made on an object of its own when there is none.
  static ZorvLevelGiftWindow* Shared();

  void ShowLvGiftWindow(std::function<void()> onSuccess);
  bool RefreshWindowAndCheckCurLevel();
  void ClickBtnWacth();
  void ClickCloseView();
  void CheckWeaponGuide();
  void WatchSuccess();
  void SavelastLvfGift();
  void StartAdvertRoute();
  static std::array<float, 3> GetLabBthGetPos(int level);
  static bool isUnlockLVGift();

  bool gobjVwLvlGit = false;
  std::string labVwLvl;
  bool gobjVwBtnWatch = false;
  bool SprBthADicon = true;
  std::string TipsLable;
  int curLvl = -1;
  bool spinnerShown = false;
  std::function<void()> CloseWindowFunc;
  std::function<void()> GetRewardSuccFunc;

 private:
  engine::Routine Delayshowbox();
};

class VwParts4LvlGive : public engine::ComponentOf<VwParts4LvlGive> {
 public:
  ZORV_COMPONENT(VwParts4LvlGive);
  static inline bool isCanGetLVGift = false;

  void OnDestroy() override;
  void Call4Show();
  void LVGiftClickBtn2View();
  void GetRewardCallBack();

  bool gobjBtnGet = true;
  std::string labBtnLvl;
  std::string CiShulable;
  bool CiShuIcon = false;
  int curLvl = -1;

 private:
  std::uint64_t observer_ = 0;
};
