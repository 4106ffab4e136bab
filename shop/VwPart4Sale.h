// VwPart4Sale: the home screen's rotating sale offer: an icon button ("UI/Market/Button/" + the
// pack's HomeICONName) with a one-day countdown, and an expanded view with its banner
// ("UI/Market/MarketSlace"). The offer rotates through the packs not owned, one per countdown;
// the rotation lives in the user record (K_SALE_ID, K_SALE_LID, K_END_SALE, K_T_SALE_R,
// K_D_VSALE), so it survives restarts. A purchase (source code 10001) owns the pack and lets the
// next one start at once; a countdown that runs out sets a 3 s pause point, and once that point
// has passed it is deleted and the next pack's countdown starts.
//
// Example:
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_SALE_CLICKBTH2VIEW);
#pragma once

#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
struct ZorvMarketSaleData;

class VwPart4Sale : public engine::ComponentOf<VwPart4Sale, ViewBase> {
 public:
  ZORV_COMPONENT(VwPart4Sale);
  static void DescribeFields(engine::Fields<VwPart4Sale>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kIconPrefix = "UI/Market/Button/";
  static constexpr std::string_view kBanner = "UI/Market/MarketSlace";
  static constexpr int kSourceCode = 10001;

  void Call4Init() override;
  void Call4Show() override;

  void RefreshSale();
  void ShowSale();
  const ZorvMarketSaleData* GetNeedShowMarketSaleData();
  engine::GameObject* GetGobicon(const ZorvMarketSaleData& sale);
  engine::GameObject* GetGobBanner();
  void SetSaleItem(const ZorvMarketSaleData& _curMarketSale, engine::GameObject* _Gobicon, engine::GameObject* _GobBanner);
  void SaleClickBtn2View();
  void ClickCloseView();
  void SaleOnclick(const std::vector<ZorvReward>& _MarketSaleReward, const std::string& realmoneytype, const std::string& _Saleid);
  // BuyPackOnOffer: the banner's buy button: SaleOnclick with the pack on offer.
  void BuyPackOnOffer();
  void SalePaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void ShowUnlockReward();
  static void UpdataSaleGethuobiFlurry(const std::string& _rewardType, int _rewardCount);
  static std::string GetRewadIcon(const std::string& _RewardName);
  void RefreshBanner() {}
  void UpdateTimeStr();
  void SaleINTimedo(const std::string& _time);
  void SaleEndTimedo();
  bool isRefresh() const;

  engine::Ref<engine::GameObject> trsjView;
  engine::Ref<engine::Label> Labtimeinfo;
  engine::Ref<engine::Label> LabViewtimeinfo;
  engine::Vector3 ButtonPos{-13, 56, 0};
  engine::Vector3 ButtonScale{0.9f, 0.9f, 0.9f};
  engine::Vector3 IpxButtonPos{190, 56, 0};
  engine::Ref<engine::GameObject> icongameObject;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::Label> NOINSTLlAD;
  std::vector<ZorvReward> MarketSaleReward;
  std::string moneytype;
  std::string SaleID;
  bool isshowview = false;
  engine::DateTime saletime;
  bool isruning = false;
  float next_time = 0.0f;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Hide(const engine::Ref<engine::GameObject>& object);
  void LogPlace(int a, int b, int c, int d);
  bool showingOffer_ = false;
};
