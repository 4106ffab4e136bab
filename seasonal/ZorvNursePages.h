// ZorvNursePageManager: the nurse shop window ("UI/EN_CN/EN/Hushi_MARKET_NeiGou", opened by the home
// screen from level 11): the model, exchange, chest and sale tabs (the chest tab first), the four
// pill counts and a tip on each tab. The counters live in the user record; the event is complete
// once the nurse outfit, hair and weapon are owned, which ends the daily free chest and gold pill
// and greys the sale tab. Closing destroys it and hands the home its view and music back.
//
// ZorvNurseModelPageManager: the character in the nurse outfit, taken again on each visit.
// ZorvNurseOpenChestPage: nurse chests opened one (free, then sale, then normal), ten or all (sale
// first, quick), through the shared chest page. ZorvNurseSalePage: the nurse packs
// (ZorvMarketHSSaleItem) and the daily gold pill button (ZorvNurseWatchADGetJinYaoBth, made from
// "UI/Market/LingquGold"), bought for real money and delivered by the payment road.
//
// Example:
//   window->Init();              // the chest tab
//   chestTab->ClickOpen10NurseChest();   // 4 sale + 9 normal: four "NC002", six "NC001"
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "rewards/WatchAdGifts.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class ZorvNurseDuihuanPage;
class ZorvNurseModelPageManager;
class ZorvNurseOpenChestPage;
class ZorvNurseSalePage;
class ZorvNurseWatchADGetJinYaoBth;

class ZorvNursePageManager : public engine::ComponentOf<ZorvNursePageManager> {
 public:
  ZORV_COMPONENT(ZorvNursePageManager);
  static void DescribeFields(engine::Fields<ZorvNursePageManager>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/EN_CN/EN/Hushi_MARKET_NeiGou";
  static constexpr engine::Color32 kChosen{255, 133, 171, 255}, kOther{80, 168, 255, 255}, kComplete{120, 120, 120, 120};

  static bool EventComplete();

  void Init();
  void ShowRoleShowPage();
  void ShowDuiHuanPage();
  void ShowOpenChestPage();
  void ShowSalePage();
  void CloseNursePage();
  void RefreshPillCount();
  void ShowYeQianFreeTips();
  void ShowPageByGobj(engine::GameObject* page);
  void SetChooseSprColor(engine::AtlasSprite* chosen);
  void SetChooseLabColor(engine::Label* chosen);
  void CloseNursePage_FanhuiButton() {}
  int LanYaoCount() const;
  int HongYaoCount() const;
  int JinYaoCount() const;
  int LanHongYaoCount() const;

  engine::Ref<engine::GameObject> GobjRoleShowPage, GobjDuiHuanPage, GobjOpenChestPage;
  engine::Ref<engine::GameObject> ModelPageYeQianFreeTips, ChestYeQianFreeTips, GobjDuiHuanYeQianNewTips;
  engine::Ref<engine::GameObject> GobjSalePage, SaleYeQianFreeTips;
  engine::Ref<ZorvNurseOpenChestPage> MZorvNurseOpenChestPage;
  engine::Ref<ZorvNurseDuihuanPage> MZorvNurseDuihuanPage;
  engine::Ref<ZorvNurseSalePage> mZorvNurseSalePage;
  engine::Ref<ZorvNurseModelPageManager> mZorvNurseModelPageManager;
  engine::Ref<engine::Label> LabLanYaoCount, LabHongYaoCount, LabJinYaoCount, LabLanHongYaoCount;
  engine::Ref<engine::AtlasSprite> RoleYeQianSpr, DuiHuanYeQianSpr, ChestYeQianSpr, SaleYeQianSpr;
  engine::Ref<engine::Label> RoleYeQianLab, DuiHuanYeQianLab, ChestYeQianLab, SaleYeQianLab;
};

class ZorvNurseModelPageManager : public engine::ComponentOf<ZorvNurseModelPageManager> {
 public:
  ZORV_COMPONENT(ZorvNurseModelPageManager);
  static void DescribeFields(engine::Fields<ZorvNurseModelPageManager>& fields);

  void RefreshModelPage() { ShowNurseModel(); }
  void ShowNurseModel();
  void HideNurseModel();
  void GetJinYaoSuccessCB();
  void RefreshGetJinYaoBth() {}

  engine::Ref<engine::GameObject> roleModelParent, roleModel, GobjGoldBth;
  engine::Ref<ZorvNurseWatchADGetJinYaoBth> mZorvNurseWatchADGetJinYaoBth;
  engine::Ref<ZorvNursePageManager> mZorvNursePageManager;
};

class ZorvNurseOpenChestPage : public engine::ComponentOf<ZorvNurseOpenChestPage> {
 public:
  ZORV_COMPONENT(ZorvNurseOpenChestPage);
  static void DescribeFields(engine::Fields<ZorvNurseOpenChestPage>& fields);
  static void Messages(engine::MessageTable& table);

  bool HaveFreeChest() const;
  bool HaveNormalChest() const;
  bool HaveSaleChest() const;
  static bool NeedGaiLvUp();
  int GetTatolHuShiChestCount() const;

  void IniteNurseOpenChestPage();
  void CheckNeedShowFreeTips();
  void RefreshNurseChestCount();
  bool RefreshCountLabTweenColor(bool running);
  bool RefreshOpenChestBtn();
  void ClickChangeOpenChestBtn();
  void ClickOpenNurseChest();
  void RealClickOpenNurseChest();
  void ClickOpen10NurseChest() { RealOpenMultipleChest(10, false); }
  void ClickOpenAllNurseChest();
  void RealOpenMultipleChest(int count, bool quick);
  void PopupNeedMoreChestTips();
  void ShowNurseChestShuoMingWindow();
  void CloseNurseChestShuoMingWindow();
  void CloseRewardCallBack();

  engine::Ref<engine::Label> LabNurseChestCount, LabX;
  engine::Ref<engine::GameObject> FREE, NurseChestShuoMingWindow, GobjGuoQing, GobjOpenTenBtn, GobjOpenAllBtn, GobjQuickIcon;
  engine::Ref<ZorvNursePageManager> PageController;
  engine::Color InitCountLabColor, InitLabXColor;
  bool IsOpenAll = false;

 private:
  std::function<void()> OnClose();
};

class ZorvNurseSalePage : public engine::ComponentOf<ZorvNurseSalePage> {
 public:
  ZORV_COMPONENT(ZorvNurseSalePage);
  static void DescribeFields(engine::Fields<ZorvNurseSalePage>& fields);
  static constexpr std::string_view kGoldTemplate = "UI/Market/LingquGold";
  static constexpr engine::Vector3 kGoldPosition{0, -310, 0};

  bool CanGetJinYaoFromAD() const;
  void Init();
  void SetSaleList();
  void RefreshGetJinYaoBth();
  void GetRewardCallBack();

  engine::Ref<engine::GameObject> GobjGetJinYaoGetItBth, GobjGetJinYaoGOTBth, GobjJinYaoBtnFreeTips, GobjSaleList, ADIcon;
  engine::Ref<ZorvNursePageManager> NursePageControl;
  engine::Ref<ZorvNurseDuihuanPage> NurseDuiHuanPage;
  engine::Ref<ZorvNurseWatchADGetJinYaoBth> mZorvNurseWatchADGetJinYaoBth;
  engine::Ref<engine::GameObject> GobjGoldBth;
};

class ZorvNurseWatchADGetJinYaoBth : public engine::ComponentOf<ZorvNurseWatchADGetJinYaoBth, WatchADBthBase> {
 public:
  ZORV_COMPONENT(ZorvNurseWatchADGetJinYaoBth);
  static void DescribeFields(engine::Fields<ZorvNurseWatchADGetJinYaoBth>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kAttributionToken = "p7vmc3";
  static constexpr engine::Vector3 kChineseLabelPosition{-147, 4, 0};

  void RefreshGetJinYaoBth();
  void ClickWatchADGetJinYao();
  void BuyNurseJinYao() { ClickWatchADGetJinYao(); }
  void PaySuccess(const std::string& message);
  void PayFail(const std::string& message);
  void WatchADSuccess() override;
  void GetJinYaoSuccess();
  void SetSuccessCB(std::function<void()> callback) { GetJinYaoSucCallBack = std::move(callback); }
  void SetRMBBthLab(const std::string& text);
  void SetBthNoADICONandLab();
  void SetBthNoADICON(engine::Vector3 position);

  engine::Ref<engine::Label> LabRMBBthText, LabWatchADBthText;
  engine::Ref<engine::GameObject> GobjRmbBth;
  std::function<void()> GetJinYaoSucCallBack;
};
