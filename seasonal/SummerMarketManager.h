// SummerMarketManager: the summer market window ("UI/EN_CN/EN/Summer_MARKET_NeiGou", opened by the
// home screen while the market is unlocked): the model, exchange, chest and sale tabs (one shown
// at a time, the chest tab first), the four ice counts, red points on three tabs, and the
// countdown to the run's end, then to the end of the grace, then the expired label. Everything it
// shows comes from the summer service. Closing destroys it and sends the home page back.
//
// SummerMarketDuiHuanPage lists the exchange rows ("UI/Market/SummerHuanItem" widgets, made when
// fewer than the rows, at y = 150 - 150 i); SummerMarketDuiHuanItem is one row: got, locked (with
// its conditions) or exchangeable (its costs coloured by the ices held). An exchange takes its ices
// and queues its reward in one write, then the reward page reveals it.
//
// SummerMarketModelPage dresses the current character in the market's outfit, once per window.
//
// Example:
//   window->ShowSummerMarket();   // the chest tab, counts, red points and countdown
//   window->GoDuiHuanPage();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/services/SummerService.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class DaoJishiTool;
class SummerMarketDuiHuanPage;
class SummerMarketModelPage;
class SummerMarketOpenChestPage;
class SummerMarketSalePage;

class SummerMarketManager : public engine::ComponentOf<SummerMarketManager> {
 public:
  ZORV_COMPONENT(SummerMarketManager);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/EN_CN/EN/Summer_MARKET_NeiGou";
  static constexpr engine::Color32 kSelected{255, 171, 200, 255}, kOther{125, 221, 255, 255}, kSaleOver{120, 120, 120, 120};

  static SummerService& Summer();

  void ShowSummerMarket();
  void GoModelPage();
  void GoDuiHuanPage();
  void GoOpenChestPage();
  void GoSalePage();
  void CloseSummerMarket();
  void AndriodBackBtnCloseSummerPage() {}

  void RefreshSummerIceCountLab();
  void RefreshDuiHuanMarkNewTips();
  void RefreshOpenChestMarkFreeTips();
  void RefreshSaleMarkFreeTips();
  void EventCloseRefreshPage();
  void SetDaoJiShiLab();
  void SummerShop14DaysTimeOutDo();
  void SummerShop2DaysTimeOut();
  void FindProprety();

  engine::GameObject* CurShowingPage() const { return CurShowingPage_.Get(); }

  engine::Ref<engine::GameObject> ModelPage, DuiHuanPage, OpenChestPage, SalePage;
  engine::Ref<engine::AtlasSprite> ModelMark, DuiHuanMark, OpenChestMarket, SaleMark;
  engine::Ref<engine::Label> Ice1Count, Ice2Count, Ice3Count, Ice4Count;
  engine::Ref<engine::GameObject> GobjSaleMarkRedPoint, GobjOpenChestMarkRedPoint, GobjDuiHuanMarkRedPoint, GobjTimeOut;
  engine::Ref<DaoJishiTool> DaoJiShi;

 private:
  void ShowPage(engine::GameObject* page, bool clicked);
  void SetMarkSpriteColor();
  void StartCountdown(std::int64_t endTicks, std::function<void()> onEnd);
  void ShowExpired();
  void GoOpenChest(bool clicked);
  template <class Page>
  Page* PageOf(const engine::Ref<engine::GameObject>& page) const;

  engine::Ref<engine::GameObject> CurShowingPage_;
  bool found_ = false;
};

class SummerMarketDuiHuanItem;

class SummerMarketDuiHuanPage : public engine::ComponentOf<SummerMarketDuiHuanPage> {
 public:
  ZORV_COMPONENT(SummerMarketDuiHuanPage);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kRowTemplate = "UI/Market/SummerHuanItem";

  void InitDuiHuanPage();
  void InitDuiHuanList();
  void ClickDuiHuanBtnCallBack(const SummerMarketDuiHuanData& row, bool conditionsComplete, std::function<void()> onSuccess);
  void DuiHuanSuccCallBack();
  void ShowWeaponBuffInfo();
  void ShowSimplePopup(const std::string& languageKey);

  engine::Ref<engine::GameObject> DuiHuanListParent;
  SummerMarketManager* Window();

 private:
  bool found_ = false;
};

class SummerMarketDuiHuanItem : public engine::ComponentOf<SummerMarketDuiHuanItem> {
 public:
  ZORV_COMPONENT(SummerMarketDuiHuanItem);
  static void DescribeFields(engine::Fields<SummerMarketDuiHuanItem>& fields);
  static void Messages(engine::MessageTable& table);
  using ClickFun = std::function<void(const SummerMarketDuiHuanData&, bool, std::function<void()>)>;
  static constexpr engine::Color32 kEnough{255, 170, 200, 255}, kNotEnough{162, 239, 255, 255};
  static constexpr engine::Color32 kCanBg1{255, 171, 200, 255}, kCanBg2{226, 144, 172, 255};
  static constexpr engine::Color32 kCannotBg1{126, 221, 255, 255}, kCannotBg2{100, 177, 204, 128};
  static constexpr float kConditionStep = 46.0f;

  void InitDuiHuanItem(const SummerMarketDuiHuanData& row, std::function<void()> onSuccess, ClickFun onClick);
  void RefreshGetButton();
  bool CanDuiHuan() const;
  void ClickGetButton();
  void ClickLockButton();
  void DuiHuanSuccess();

  const SummerMarketDuiHuanData* CurData = nullptr;
  std::function<void()> DuiHuanSuccFun;
  ClickFun ClickDuiHuanBtnFun;
  engine::Ref<engine::AtlasSprite> ItemTypeIcon, ItemTypeIcon_Shadow;
  engine::Ref<engine::GameObject> GobjGot, GobjUnlock, GobjLock;
  engine::Ref<engine::Label> LabGoldIceCost, LabPinkIceCost, LabGreenIceCost, LabWhiteIceCost;
  engine::Ref<engine::AtlasSprite> GoldIceBg, PinkIceBg, GreenIceBg, WhiteIceBg, GetBtnBg1, GetBtnBg2;
  engine::Ref<engine::GameObject> GobjCanExchangeTips, UnlockConditionParent, GobjLockIcon;
};

class SummerMarketModelPage : public engine::ComponentOf<SummerMarketModelPage> {
 public:
  ZORV_COMPONENT(SummerMarketModelPage);
  static const std::vector<std::string>& Outfit();

  void InitModelPage();
  void SetRoleModel();
  void SetEquipment();

  engine::Ref<engine::GameObject> ModelParent, roleModel;
};
