// ZorvBlindBoxShopBoxPage: the box tab of the blind-box shop: the four grade slots with the boxes
// held (ZorvBlindBosShopBoxItem, slot i showing row i of the box table), the big and the small
// push with their prices and box counts ("12+3"), the push button (spent, drawn and credited at
// once by BlindBoxShopRules::Push; the draw page follows 0.8 s later with every button frozen,
// then the points window shows what was credited), and the page that opens held boxes.
// ZorvBlindBoxOpenBoxPage: that page: one box, up to ten, or all held in quick mode, each time
// through the shared chest page; it closes itself when the grade is used up.
//
// Example:
//   boxPage->InitPage();
//   boxPage->ChooseBigPush();
//   boxPage->Push();
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "blindbox/BlindBoxShopRules.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/controls/ItemBar.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine
class ZorvBlindBoxShopManager;

class ZorvBlindBosShopBoxItem : public engine::ComponentOf<ZorvBlindBosShopBoxItem, ItemBase> {
 public:
  ZORV_COMPONENT(ZorvBlindBosShopBoxItem);
  static void DescribeFields(engine::Fields<ZorvBlindBosShopBoxItem>& fields);
  static void Messages(engine::MessageTable& table);

  void InitBoxItem(const ZorvBlindBoxChestData& BoxData, std::function<void()> BoxNotEnoughCallBack,
                   std::function<void(const ZorvBlindBoxChestData&)> GoOpenBoxPage);
  void RefreshOpenBtn();
  void RefreshBoxCountLab();
  void ClickButton() override;

  engine::Ref<engine::GameObject> HaveBoxOpenBtn, NotHaveBoxOpenBtn;
  engine::Ref<engine::Label> LabBoxCount;
  std::optional<ZorvBlindBoxChestData> CurBoxData;
  std::function<void()> BoxNotEnoughFunc;
  std::function<void(const ZorvBlindBoxChestData&)> GoOpenBoxPageFunc;
};

class ZorvBlindBoxOpenBoxPage : public engine::ComponentOf<ZorvBlindBoxOpenBoxPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxOpenBoxPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxOpenBoxPage>& fields);
  static void Messages(engine::MessageTable& table);

  void InitPage(const ZorvBlindBoxChestData& data);
  void ShowBox(BlindBoxLevel level);
  void RefreshOpenMoreBtnLab();
  void RefreshBoxCount();
  void RefreshMultipleOpenBtn();
  void SetCloseChestUiCallBack(std::function<void()> callBack) { CloseChestUiFunc = std::move(callBack); }
  void SetClosePageCallBack(std::function<void()> callBack) { ClosePageFunc = std::move(callBack); }
  void OpenOnce();
  void OpenMore();
  void OpenQuick();
  void OpenBox(int Count, bool IsQuickMode);
  void GetRewardCallBack();
  void ClosePage();
  void ClickQuickBtn();
  int CanOpenMoreCount() const;
  int OpenQuickChestCount() const;

  engine::Ref<engine::GameObject> SBox, ABox, BBox, CBox, MultipleOpen, GobjOpenMore, GobjOpenQuickBtn, GobjQuickIcon;
  engine::Ref<engine::Label> LabOpenMore, BoxCount;
  std::optional<ZorvBlindBoxChestData> CurBoxData;
  std::function<void()> CloseChestUiFunc;
  std::function<void()> ClosePageFunc;
  bool IsOpenQuickMode = false;
};

class ZorvBlindBoxShopBoxPage : public engine::ComponentOf<ZorvBlindBoxShopBoxPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopBoxPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopBoxPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kPushFreeze = 0.8f;

  void InitPage();
  void RefreshBoxList();
  void RefreshPushType();
  void SetOpenCostLab();
  void SetGetBoxCountLab();
  void ShowPushTipShouZhi(bool Show);
  void BoxNotEnoughCallBack();
  void ChooseBigPush();
  void ChooseSmallPush();
  void Push();
  void GoOpenBoxPage(const ZorvBlindBoxChestData& data);
  void ShowGetFishWindow();
  void ConfirmFishWindow();
  void PlayPushButtonAnimation();
  void RefreshCallBack();
  // lastPush: what the last push drew (also while its draw page shows it).
  const std::optional<BlindBoxShopRules::PushDraw>& lastPush() const { return lastPush_; }

  engine::Ref<engine::Transform> BoxParent;
  engine::Ref<engine::Label> LabBigPushCost, LabSmallPushCost, LabBigPushGetBoxCount, LabSmallPushGetBoxCount, LabGetFishCount;
  engine::Ref<engine::GameObject> GobjBigPushHook, GobjSmallPushHook, GobjButtonModel, GobjGuidePush, GetFishWindow;
  engine::Ref<ZorvBlindBoxOpenBoxPage> GobjOpenBoxPage;
  OpenBoxType CurChooseType = OpenBoxType::Small;

 private:
  ZorvBlindBoxShopManager* Shop();
  const ZorvBlindBoxShopOpenBoxData* Row(OpenBoxType type) const;
  void PlayButton(std::string_view clip, bool stopIdle);
  engine::Routine DelayforPushEffect();
  std::optional<BlindBoxShopRules::PushDraw> lastPush_;
};
