// Level gifts: a chest at certain role levels (the level-up rows with a gift box), collected one
// at a time and strictly in level order. The role record's `lastLvfGift` is the level of the
// last gift taken.
//
// VwParts4LvlGive: the home screen's button with the next gift level and a badge of the gifts
// ready; it opens ZorvLevelGiftWindow, which shows the next gift level and, once it is reached,
// a get button that opens the gift chest on the chest-opening page and records the gift.
//
// The window is the popup hub's ("LevelGiftWindow" in its template), opened through
// `ShowLevelGiftWindow`; the button is a view of the home screen's template.
//
// Example:
//   button->DoShow();                    // "Lv.5", badge 2
//   button->LVGiftClickBtn2View();       // the hub's window offers level 5
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ZorvLevelGiftWindow : public engine::ComponentOf<ZorvLevelGiftWindow> {
 public:
  ZORV_COMPONENT(ZorvLevelGiftWindow);
  static void DescribeFields(engine::Fields<ZorvLevelGiftWindow>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int kGuideLevelGift = 10101;

  void ShowLvGiftWindow(std::function<void()> onSuccess);
  bool RefreshWindowAndCheckCurLevel();
  void ClickBtnWacth();
  void ClickCloseView();
  void CheckWeaponGuide();
  void WatchSuccess();
  void SavelastLvfGift();
  void StartAdvertRoute();
  static engine::Vector3 GetLabBthGetPos(int level);
  static bool isUnlockLVGift();
  bool windowShown() const;
  bool getShown() const;

  engine::Ref<engine::GameObject> gobjVwLvlGit;
  engine::Ref<engine::Label> labVwLvl;
  engine::Ref<engine::GameObject> gobjVwBtnWatch;
  engine::Ref<engine::GameObject> SprBthADicon;
  engine::Ref<engine::Label> LabBthGet;
  engine::Ref<engine::Label> TipsLable;
  int curLvl = -1;
  std::function<void()> CloseWindowFunc;
  std::function<void()> GetRewardSuccFunc;

 private:
  engine::Routine Delayshowbox();
};

class VwParts4LvlGive : public engine::ComponentOf<VwParts4LvlGive, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4LvlGive);
  static void DescribeFields(engine::Fields<VwParts4LvlGive>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/LvGiftButton";
  static inline bool isCanGetLVGift = false;

  void Call4Show() override;
  void Call4Destroy() override;
  void LVGiftClickBtn2View();
  void GetRewardCallBack();

  engine::Ref<engine::GameObject> gobjBtnGet;
  engine::Ref<engine::Label> labBtnLvl;
  engine::Ref<engine::Label> CiShulable;
  engine::Ref<engine::GameObject> CiShuIcon;
  int curLvl = -1;

 private:
  std::uint64_t observer_ = 0;
};
