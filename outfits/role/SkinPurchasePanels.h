// The skin purchase panels of the role page's skin list. `skinPurchaseNew` ("UI/skinpurchasebottomNoPay",
// bound by its children's names in FindProprety) slides up from 1000 below its place and tells how
// a skin is got: total login days ("leijiad"), a dark-mode or gold-city level ("levelmode",
// "goldcitymode", whose get button opens that mode's page on the level) or a task-tree level
// ("NewTask", with its badge); once the condition is met the get button grants the skin through
// the reward page, once. For a mouth style it shows the price or the ad progress: coins and gems
// buy it (a shortfall opens the shop's coin or diamond sale pop-up), each ad watched adds one to
// the style's ad count and the style is granted at its price, and a "paytimes" style is granted
// once the player's payments reach its price.
//
// `skinpurchase` is the older panel (coins, gems, real money, ads, all ads ever watched); the role
// page makes only the new one.
//
// Example:
//   panel->init([](LocDBSkin* skin) { Wear(skin); }, [] { Close(); });
//   panel->moveIn(nullptr);
//   panel->setData(skin);                               // or SetMouth(mouth, granted)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/Purse.h"
#include "core/tables/meta/SkinFace.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Slider;
}  // namespace engine
class Notification;
struct LocDBSkin;

class skinPurchaseNew : public engine::ComponentOf<skinPurchaseNew> {
 public:
  ZORV_COMPONENT(skinPurchaseNew);
  static void DescribeFields(engine::Fields<skinPurchaseNew>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr float kHiddenDrop = 1000.0f;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr std::string_view kDarkPage = "UI/EN_CN/EN/DarkPage_NeiGou";
  static constexpr std::string_view kGoldCityPage = "UI/EN_CN/EN/Golden_city";
  static constexpr std::string_view kCoinSale = "UI/CoinSalePop";
  static constexpr std::string_view kDiamondSale = "UI/DiamondSale";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void FindProprety();
  void init(std::function<void(LocDBSkin*)> okay, std::function<void()> cancel);
  void setData(LocDBSkin* skin);
  void SetMouth(const Mouth& shown, std::function<void(const Mouth&)> success);
  void moveIn(std::function<void()> callback);
  void moveOut(std::function<void()> callback);

  // The controls' actions.
  void Getit();
  void ReaLGetitFromAD();
  void SkinToDark();
  void SkinToGoldCity();
  void ClickGetMouth();
  void ClickWatchAdGetMouth();
  void closePurchase();
  void OpenHairPageCallBack(Notification* notification = nullptr);
  // WatchAD: the buttons frozen and the spinner shown for the ad wait, then a rewarded ad whose
  // end runs `success`.
  void WatchAD(std::function<void()> success);

  engine::Ref<engine::Label> LabLoginPrice, LabLogDays, LabLevelNum, LabMiaoShu, LabHuiZhangMiaoShu, mouthInfo, GetItLab,
      LabPayTimes, LabMouthPrice;
  engine::Ref<engine::Slider> SliLogJindu, SliMouthJindu;
  engine::Ref<engine::GameObject> GobjGetitBth, GobjLogin, GobjLevelMode, AdIcon, GobjADGetMouthBtn, GobjMouthJindu,
      GobjMouthInfo, GobjGetMouthBtn, HuiZhang;
  engine::Ref<engine::AtlasSprite> BuyFaceItemCostType;

  engine::Vector3 savedlocalposition;
  LocDBSkin* m_data = nullptr;
  std::optional<Mouth> mouth;
  std::function<void(LocDBSkin*)> call4Okey;
  std::function<void()> call4Cancel;
  int DarkSkinLevel = 25;
  bool IsMoveIn = false;
  bool isCostGold = false, isCostGem = false, isCostRMB = false, isCostWathAD = false, isLeijiWathAD = false,
       isLevelMode = false, isGoldCityMode = false, isNewTask = false;
  std::function<void(const Mouth&)> GetMouthSuccessCallBack;

 private:
  bool LoginDaysWay(const LocDBSkin& skin);
  bool ChallengeWay(const LocDBSkin& skin, bool goldCity);
  bool TaskTreeWay(const LocDBSkin& skin);
  void SetGetButton(std::string_view textKey, std::string_view method);
  void ShowFaceItemInfo(std::string_view costType, int collect, int price, std::string_view tipsKey);
  void ReaLGetit();
  void HasSkin();
  void GrantMouth();
  void OpenChallengePage(bool goldCity);
  void OpenCurrencySale(bool coins, int shortfall);
  void WatchAdSuccess();
  void MoveTo(engine::Vector3 target, std::function<void()> callback, bool callbackAtStart);
  bool bound_ = false;
  engine::Tween move_;
};

class skinpurchase : public engine::ComponentOf<skinpurchase> {
 public:
  ZORV_COMPONENT(skinpurchase);
  static void DescribeFields(engine::Fields<skinpurchase>& fields);
  static void Messages(engine::MessageTable& table);

  void init(std::function<void(LocDBSkin*)> okay, std::function<void()> cancel);
  void setData(LocDBSkin* skin);
  void moveIn(std::function<void()> callback);
  void moveOut(std::function<void()> callback);
  void OnClick2Get();
  // RegisterDelivery: a skin sold for real money (by its texture id as product id) is delivered
  // to the reward queue with its payment; the panel's success only reveals it.
  static void RegisterDelivery();
  void PaySuccess(const std::string& payType);
  // PayForSkin: the skin bought for its coins or gems, or the purse's answer why not.
  SpendResult PayForSkin();
  void RmbPaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void WatchAdSuccess();
  void BuyByDiamond();
  void closePurchase();

  engine::Ref<engine::GameObject> trsfSelf, NOINSTLlAD;
  engine::Ref<engine::AtlasSprite> sprIcon;
  engine::Ref<engine::Label> labVal;
  LocDBSkin* m_data = nullptr;
  engine::Vector3 savedlocalposition;
  std::function<void(LocDBSkin*)> call4Okey;
  std::function<void()> call4Cancel;
  bool isCostGold = false, isCostGem = false, isCostRMB = false, isCostWathAD = false, isLeijiWathAD = false,
       isLevelMode = false;
  int success = 0;
  float CostRMBCount = 0.0f;

 private:
  void HasSkin();
  engine::Routine WatchADGetSkin();
  engine::Tween move_;
};
