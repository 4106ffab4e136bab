// ZorvMarketYuRenDuiHuan: the event-currency market's exchange tab: five fixed slots of the table
// "ZorvMarketHuoDongDuiHuan" (the special offer, two big and two normal ones), each taken once
// ("K_DH_" + id), and the daily gift of 600 YuRen coins (one a server day, "K_T_YR_ADC"). An
// exchange writes the payment, the taken flag and the reward page's queue in one save write
// before the page opens: a stop in between loses nothing and allows no second exchange, and the
// reward page grants its saved queue.
//
// Example:
//   exchangeTab->SetYuRenDuihuan();
//   exchangeTab->BigReward0();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class ZorvMarketYuRen;
struct ZorvMarketDuiHuanData;

class ZorvMarketYuRenDuiHuan : public engine::ComponentOf<ZorvMarketYuRenDuiHuan> {
 public:
  ZORV_COMPONENT(ZorvMarketYuRenDuiHuan);
  static void DescribeFields(engine::Fields<ZorvMarketYuRenDuiHuan>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr int WatchADGetCoinCount = 600;
  static constexpr std::string_view kGiftDayKey = "K_T_YR_ADC";

  // GrantDailyGift: the 600 coins on the reward page and today's gift closed (the watched
  // advert's and the coin product's grant, whether or not the tab exists).
  static void GrantDailyGift();
  static bool GiftOpenToday();

  void SetYuRenDuihuan();
  void SetSpecialRewardBthLab();
  void SetBigRewardBthLab();
  void SetNormalRewardBthLab();
  void SpecialReward();
  void BigReward0();
  void BigReward1();
  void NormalReward0();
  void NormalReward1();
  void DuiHuanFunc(const std::string& DuiHuanID, std::function<void()> CallBack);
  void ShowHaveGotit();
  void ShowYuRenLibao();
  void ClickWatchADGetYRCoin();
  engine::Routine WatchADGetYRCoin();
  void WatchADSuccessYR();
  void RefreshYRADGetYRB();
  void RefreshYRFootPage();
  void SetBthNoADICON();

  engine::Ref<engine::Label> LabSpecialRewardPrice, LabBigReward0Price, LabBigReward1Price, LabNormalReward0Price,
      LabNormalReward1Price;
  engine::Ref<engine::GameObject> GobjSpecialRewardGOT, GobjBigReward0GOT, GobjBigReward1GOT, GobjNormalReward0GOT,
      GobjNormalReward1GOT;
  engine::Ref<engine::GameObject> GobjYRADGetYRBBth, GobjFreeYRADGetYRBBth, GobjYRADGOTBth, GobjDuiHuanFootPageFree;
  engine::Ref<engine::AtlasSprite> sprADicon;
  engine::Ref<ZorvMarketYuRen> _YuRenPageControl;

 protected:
  void OnEnable() override;

 private:
  void Slot(int group, std::size_t index, std::function<void()> refresh);
  void RefreshGroup(int group);
  bool filled_ = false;
  std::shared_ptr<std::vector<ZorvReward>> shown_;
};
