// VwPart4TryClothFunc: the home screen's outfit trial offer. On "ShowGobTryWindows" it opens the
// offer window with the current offer's cell (Banner under "UI/Market/"); watching the advert
// puts the offer's trial set, hair and weapon on the heroine for 900 s (an owned item is worn but
// gets no trial end) and hands the offer's goods to the reward page, which shows them and grants
// the goods that are not trial codes. The trial items come off again (CheckTryTimeUP) when the
// home shows and when the trial's end passes while the view is up.
//
// Trial codes: "et21_0", "ht03_0", "wt3" name the trial forms of e21_0, h03_0 and W3
// (GetRealRewardGoodsName); the reward page shows them and never owns them.
//
// Example:
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_TryCloth_ShowWindows);
//   view->ClickBtnWacth();   // the cell's watch button
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
}  // namespace engine
struct Equipment;
struct ZorvTryClothData;

class VwPart4TryClothFunc : public engine::ComponentOf<VwPart4TryClothFunc, ViewBase> {
 public:
  ZORV_COMPONENT(VwPart4TryClothFunc);
  static void DescribeFields(engine::Fields<VwPart4TryClothFunc>& fields);
  static void Messages(engine::MessageTable& table);

  static inline int limitTimeSecond = 900;
  static constexpr std::string_view kBannerPrefix = "UI/Market/";

  // GetRealRewardGoodsName: the real goods of a trial code ("et21_0" -> "e21_0", "wt3" -> "W3").
  static std::string GetRealRewardGoodsName(const std::string& code);
  // GetRealName: the trial's name for statistics ("e21" -> "XueSheng", "e10" "WuShi", "e16" "Panda").
  static std::string GetRealName(std::string_view tryId);
  static std::string GetICONFromGoodType(const std::string& code);

  void Call4Init() override;
  void Call4Show() override;

  void ShowGobTryWindows();
  void RefreshTryWindows();
  void ClickBtnWacth();
  engine::Routine WatchAD();
  void WatchSuccess();
  void WatchSuccessRefreshCallBack();
  void SetTryTimeStart(const std::vector<ZorvReward>* rewards);
  void CheckTryTimeUP();
  void RefreshHomeBth();
  void CloseTryWindows();
  // ZorvHomeShow: the home page showed: a finished trial comes off.
  void ZorvHomeShow() { CheckTryTimeUP(); }

  // PushID: the current offer id, read once from the statistics store (empty: none).
  const std::string& PushID();
  // TryEquipment: the offer's outfit set for character 0, looked up once (null without PushID).
  Equipment* TryEquipment();
  bool isEndTryStudentCloth();

  engine::Ref<engine::GameObject> GobTryWindows;
  engine::Ref<engine::GameObject> GobjTryBanner;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  const ZorvTryClothData* Offer();
  void TakeOffPart(const std::string& partId, int slot);
  // TrialItemsOn: an item of the current offer still carries its trial mark.
  bool TrialItemsOn();

  std::optional<std::string> _PushID;
  bool equipmentLooked_ = false;
  Equipment* _TryEquipment = nullptr;
  // trialWorn_: a trial this view put on (or found) is still to come off.
  bool trialWorn_ = false;
  float checkClock_ = 0.0f;
  std::shared_ptr<std::vector<ZorvReward>> shownRewards_;
};
