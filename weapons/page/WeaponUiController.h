// WeaponUiController: the weapon page, one component that owns the whole screen. It lives on the
// host node "WeaponUi" of the home interface; its page root "WeaponManager" (built from the
// template "UI/WeaponManager" when the host has none) is shown and hidden, never destroyed.
//
// Children of the page root, by index: 0 the list root (0 the normal list "closepage"'s scroll
// view, 2 cells a row; 1 the expanded list's, 4 a row), 1 the background "1-WeapontBg", 2 the
// model point "2-WeaponModelPoint" (position, angle, centre and rotation nodes down to the model;
// child 1 the heroine's hand), 3 the button panel "3-WeaponButton", then the guide overlays.
//
// Opened by "ShowWeaponManager" (the home footer, its sale shortcut, jumps and tips), closed by
// the back button through `WeaponUIManager` or by "HideWeaponManager". The list recycles a few
// rows through `WeaponListWrapContent`; a click on a cell selects the weapon and shows its model
// on the clip layer; closing puts every layer and colour the page changed back. The actions
// behind the buttons, the guides and the offers go through `WeaponPageNeighbours`.
//
// Example:
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_WEAPON_MANAGER);
//   page->ClickWeaponCallBack(16, false);       // select weapon 16, its model shows
//   page->WeaponManagerToHome();                // layers and colours back, home shown
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "core/tables/SceneTables.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"
#include "weapons/page/WeaponPageLayout.h"

namespace engine {
class Animator;
class GameObject;
class MessageTable;
class Transform;
}  // namespace engine

class ITimeService;
class WeaponBgController;
class WeaponService;
class ZorvUserInfoService;
class WeaponButtonController;
class threeDtouch;
struct Weapon;
struct WeaponGetWay;

class WeaponUiController : public engine::ComponentOf<WeaponUiController> {
 public:
  ZORV_COMPONENT(WeaponUiController);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kPageTemplate = "UI/WeaponManager";
  static constexpr std::string_view kCellTemplate = "UI/Weaponpanel";
  static constexpr std::string_view kAtlas = "WeaponPage";
  static constexpr std::string_view kClipLayer = "weaponclip";
  static constexpr std::string_view kModelLayer = "Player";
  // The list's geometry: rows laid out 177 apart, cells 130 apart, scroll targets 179 a row.
  static constexpr float kRowPitch = 177.0f;
  static constexpr float kCellPitch = 130.0f;
  static constexpr float WeapListStartHeigh = 162.0f;
  static constexpr float WeapListSiglePanelHeigh = 179.0f;
  static constexpr float kRowsPerScreenHeight = 184.0f;
  static inline const engine::Vector3 kSpringRest{148.0f, 340.0f, 0.0f};
  static inline const engine::Vector3 kModelRest{0.0f, 0.0f, -790.0f};

  // ---- State (life cycle) ----
  int currentWeaponId = 0;
  engine::Ref<engine::GameObject> weaponManager, WeaponList, WeapontBg, scrollViewClose, scrollViewOpen, gridClose,
      gridOpen, weaponModelPoint, weaponPositionController, weaponEulerAngles, weaponcontrolY, controlRotation,
      weaponHandModel, WeaponModel, openButton, closeButton, weapon3dtouchbutton;
  engine::Ref<threeDtouch> weapon3dtouch;
  engine::Ref<WeaponButtonController> weaponButtonController;
  engine::Ref<WeaponBgController> weaponBgController;
  engine::Ref<engine::GameObject> GuideBuyWeapon, GuideUpgradeWeapon, GuideBuyWeaponHiPanelALL, GuideBuyWeaponHiPanel2,
      GobjGuideCloseWeaponUI, GuideTotalHiPanel, GobjGuideBuyChoseWPTips;
  bool isGuideBuyWeapon = false, isGuideBuyWeaponForFreePrice = false, isGuideUpGradeWeapon = false,
       isNeedShowGuideClose = false;
  bool enterPage = false;
  std::map<int, WeaponLocate> weaponLocate;
  // oldlayerDic / weaponcolorchangedlist: nodes the page moved to the clip layer (with the layer
  // they had) and nodes it coloured; emptied by every restore, so a node the pool hands to
  // another owner afterwards is never touched again.
  std::vector<std::pair<engine::Ref<engine::GameObject>, int>> oldlayerDic;
  std::vector<engine::Ref<engine::GameObject>> weaponcolorchangedlist;
  float HuanHuaUpMultipler = 0.0f;
  float completeEquipmentNowScoreMultiplier = 0.0f;
  engine::Vector3 tileoldPosition;
  bool IsIn3DTouch = false, weapon3dtouchzhuangtai = false;
  int DorudIdiID = 3;
  int PikaID = 202;
  std::string SaleID;
  int weaponCount = 0;

  // ---- Layout in force ----
  WeaponPageLayout layout;
  engine::Vector3 CurweaponModelPointPOS, CurweaponButtonPOS, Weapon3dTouchCurrectPosition;
  float CurrectScal = 0.3f;
  float CurrectALF = 0.0f;
  engine::Vector3 weaponModelPoinBoxCenter{0.0f, 360.0f, -1200.0f};
  engine::Vector3 weaponModelPoinBoxSize{275.0f, 600.0f, 100.0f};

  // ---- Catch animation values ----
  float MoveTime = 0.2f;
  engine::Vector3 MoveEndPosition{-450.0f, 641.0f, -200.0f};
  engine::Vector3 MoveEndRotation{0.0f, 0.0f, 0.0f};
  float returnStartEnlargeScale = 1.0f, returnEnlargeScale = 1.3f, returnEnlargeTime = 0.05f, returnShrinkTime = 0.1f;
  engine::Sequence weaponReturen;

  // ---- Read-only properties ----
  engine::GameObject* weaponButton() const;
  WeaponService* weaponService() const;
  ZorvUserInfoService* m_mgrUserInfo() const;
  ITimeService* gmTime() const;
  int WatchAdTimes() const;
  int EventTimes() const;
  bool accountisRealName() const;
  bool guideOccured0() const;
  bool guideLevelTask() const;
  bool guideBuyWeapon() const;
  bool guideLvGift() const;

  // ---- Life cycle (opening, closing, layout) ----
  void Awake() override;
  void Start() override;
  void FindProprety();
  void ShowWeaponManager();
  void EnterWeaponList() { ShowWeaponManager(); }
  void HideWeaponManager();
  void WeaponManagerToHome();
  void SetCurrentWeaponId(int id) { currentWeaponId = id; }
  void RefreshAsset();
  void RefreshTotoalMultipler();
  void RefreshWeaponCollectStatus();
  void StopWeaponBgm();
  engine::Routine DealyReturnBGM();
  void SetAndroidBackBthReturnHome() {}
  void ShowWeaponMutiPleInfoTips();
  void ShowTotalMutiPleDetail();
  // CheckGuide: after every opening (at once or after the multiplier display): the buttons free,
  // the buy or else the upgrade guide when due, else the opening scroll; then this visit's
  // multiplier stored (WeaponGuides.cpp).
  void CheckGuide();
  bool isNeedShowWeaponGuide() const;
  bool isNeedShowUpgradeWeaponGuide() const;
  void ShowBuyWeaponGuide();
  void ShowUpgradeWeaponGuide();
  void CloseAllGuide();
  void SetMyButtonNotFreeze();
  static constexpr engine::Vector3 kBuyGuideSpringTarget{148.0f, 1405.0f, 0.0f};
  // BuyGuideSpringTarget: where the buy guide brings the list: the row of the card it takes, or
  // kBuyGuideSpringTarget when no weapon is such a card.
  engine::Vector3 BuyGuideSpringTarget();
  void CloseWeaponIntegrityPage();
  // ApplyOpeningLayout: the values of the opening rows of the device table into the fields in force.
  void ApplyOpeningLayout();

  // ---- The list and the selection ----
  void AddWeaponItem(bool isOpen);
  void ResetClosePanel();
  void ResetOpenPanel();
  void ResetWeaponById(int rowindex, engine::GameObject* rowContainer);
  void SetSingleWeaponItem(Weapon* weapon, engine::GameObject* cell, bool NeedChangeModel);
  void RefreshWeaponSinglePanel(int defaultWeaponId, engine::GameObject* cell);
  void RefreshCurrntWeaponList();
  void RecycleObj(bool closePage);
  void CloseNewFree(engine::GameObject* grid);
  void ResetClosePage();
  // SetSpringPanel: the normal list springs to `target` with the buttons frozen; `done` runs when
  // the spring has finished.
  void SetSpringPanel(engine::Vector3 target, std::function<void()> done = nullptr);
  engine::Routine SetSpringPanelRoutine(engine::Vector3 target, std::function<void()> done);
  engine::Routine StopSpringPanel();
  int GetDefaltWeaponRowIndex();
  int GetNeedUpgreatWeaponRowIndex();
  void SetWeaponListForHomeGuide();
  // ScrollTargetForRow: 162 + 179 x row, clamped to the scroll bounds in force.
  float ScrollTargetForRow(int row) const;
  void ClickWeaponCallBack(int weaponId, bool IsChoosed);
  void RefreshWeaponInformation();
  static float caculateTextWidth(const engine::GameObject* label);
  const WeaponGetWay* GetWay() const;
  static const WeaponGetWay* GetWay(const Weapon& weapon);
  // The scroll target last asked of the normal list (for reports and tests).
  engine::Vector3 lastSpringTarget;

  // ---- The model view ----
  void RefreshWeaponModel();
  void InitWeaponModelPos();
  void ResetWeaponModeRotation();
  void changeWeaponBaseColor(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce);
  static void changeWeaponBaseColorUtility(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce);
  void ChangeLayersRecursively(engine::GameObject* obj, std::string_view name);
  static void ChangeLayersRecursivelyUtility(engine::GameObject* obj, std::string_view name);
  static void ChangeLayersRecursivelyUtility(engine::GameObject* obj, int layer);
  void restoreWeaponProperty();
  static std::vector<engine::GameObject*> fliteroutAnimator(engine::Transform* root, const std::vector<engine::GameObject*>& renderers);
  void setRimParameter(engine::GameObject* /*weaponNew*/, float /*rimmin*/, float /*rimmax*/) {}
  void StartDelayCatchWeapon();
  engine::Routine DelayCatchWeapon();
  void CatchWeapon();
  void AfterCatchWeapon();
  engine::Routine WeaponReturn();
  // PlacementOf: the weapon's placement row; a weapon without one gets the default row (logged).
  const WeaponLocate& PlacementOf(int weaponId);

  // ---- Equip, enhance and the gain sequence (WeaponEnhance.cpp) ----
  // The gain sequence: a pause with every button frozen, the score-multiplier panel (buttons
  // free while it waits), then from its confirm the smile effect and the count-up of the total
  // multiplier, frozen again until the count-up ends. Every path ends with the buttons free.
  using CompleteAnimCB = std::function<void()>;
  static constexpr std::string_view kSmileEffect = "PrimitiveObjects/particles/scoreMul_xiaoshi";
  static constexpr std::string_view kCoinSaleTemplate = "UI/EN_CN/EN/MarketSlaceCoin";
  int EnhanceWeaponNeedBuyCoinCounts = 0;
  int currentUpMultipler = 0;
  bool NeedShowPingji = false;
  engine::Sequence weaponBoostUpDamageTween;
  float weaponBoostUpDamageEnlargeScale = 1.6f, weaponBoostUpDamageEnlargeTime = 0.1f, weaponBoostUpDamageShrinkTime = 0.1f;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::Transform> SaleBannerParent;
  void ClickEquipButton();
  void ClickEnhanceButton();
  void EnhanceDo();
  void EnhancePayCoinCallBack(bool payStatus);
  void PaySuccessEnhance(const std::string& payType);
  void PayFailEnhance(const std::string& /*payType*/) {}
  engine::Routine AfterEnhanceMax(float upScoreMultiplier);
  // StartGain: runs the gain sequence as the routine "AfterEnhanceMax" (a pause of 1 s).
  void StartGain(float upScoreMultiplier);
  void ScoreComfirmButtonClicle();
  void launchSmileAnim(CompleteAnimCB CB);
  engine::Routine WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB);
  void counttoAnim(engine::GameObject* tweenObj, int count);
  void SetMyBTHNotFreeZy();
  void ShowPingjiaPop();
  void ShowCoinSale(std::function<void()> CallBack);
  void CloseCoin();
  // SmileEffectPosition: where the smile effect stands for a screen class.
  static engine::Vector3 SmileEffectPosition(ResolutionType type);

  // ---- Transformation and its cards (WeaponTransform.cpp) ----
  // A transformation costs 50 cards; short of them, the confirm-buy window offers the card batch,
  // free once a server day, else for real money (or gems through its no-pay action).
  static constexpr int kHuanHuaCost = 50;
  static constexpr std::string_view kHuanHuaGoods = "HUANHHUACARD_GOODS";
  ZorvMarketFunctionData NeedBuyData;
  void ClickHuanHuaButton();
  void HuanHuaDo();
  void SetBuyHuanHuaInfo();
  const GoodsInfo* GetGoodsInfo(const std::string& goodsId);
  void BuyHuanHuaByGem();
  void WatchADSuccessBuyHuanHua();
  void SuccessBuyHuanHuaCallBack(const std::string& _itme);
  void FailBuyHuanHuaCallBackCallBack(const std::string& _itme);
  // AfterHuanHua: the gain sequence after a transformation, with a pause of 2.1 s.
  engine::Routine AfterHuanHua(float upScoreMultiplier);
  // HuanHuaEffectPosition: where the transformation effect stands, by screen class and whether
  // the pressure preview's dimming panel is up.
  static engine::Vector3 HuanHuaEffectPosition(ResolutionType type, bool dimmed);

  // ---- Sale banners, real-money purchases and the catch sequence (WeaponSaleOffers.cpp) ----
  static constexpr engine::Vector3 kBannerPosition{0.0f, 0.0f, -5000.0f};
  // The product of a weapon bought for real money: one for every weapon, consumable.
  static constexpr std::string_view kWeaponProduct = "SALE_WEAPON_FENX";
  // RegisterDelivery: the weapon sale's delivery gives the weapon its order carries.
  static void RegisterDelivery();
  engine::Ref<engine::GameObject> ObjDORUDIDI, ObjPika, GobjWeaponSale;
  void BuyWeaponbillNoBanner(const WeaponGetWay& way);
  void PaySuccess(const std::string& ItemID);
  void PayFail(const std::string& payType);
  void ShowDoRudIdi();
  void ShowPika();
  void ShowWeaponSaleBannerFromID(int WeaponID);
  void ShowPandaRefreshBanner() { ShowClothSaleBanner("PANDA"); }
  void ShowXinshouMaoZhuaRefreshBanner() { ShowClothSaleBanner("XinShouMaoZhua"); }
  void ShowClothSaleBanner(const std::string& ClothSaleID);
  void ShowYueKaBanner();
  void ShowDailyCoffee(int WeaponId);
  void ShowRealNameWindow();
  void BuyDorudidiSuccessCallBack();
  void BuyPiKaSuccessCallBack();
  void SuccessBuyWeaponSaleCB();
  void WatchADGetWeaponAndCatchIT();
  void CloseObjDORUDIDI() { SetBannerShown(ObjDORUDIDI.Get(), false); }
  void CloseObjPika() { SetBannerShown(ObjPika.Get(), false); }
  void CloseGobjWeaponSale() { SetBannerShown(GobjWeaponSale.Get(), false); }
  // ShowOffer: the offer a selection opens, by its operation's name.
  void ShowOffer(std::string_view offer, int weaponId);
  // CatchEffectPosition: where the catch effect of a got weapon stands.
  static engine::Vector3 CatchEffectPosition(ResolutionType type, bool dimmed);
  // PlayCatchEffect: the got-weapon sounds and effect; the red dot when the preview is not dimmed.
  void PlayCatchEffect();

  // ---- The expanded list and the pressure preview (WeaponIntegrityPage.cpp) ----
  // The expanded list shows 4 cells a row with the model small in a corner; pressing the model
  // grows it towards the full preview (a full press, a light tap, or a click where the screen
  // senses no pressure), letting go of a partial press drops it back. Each step freezes the
  // buttons and disables the pressure component until it ends.
  float startalfl = 0.0f, endalf = 240.0f / 255.0f;
  float hottweentime = 0.08f;
  float stoptime = 0.05f;  // kept with the page's values; no step uses it
  engine::Vector3 openweaponModelPoinBoxCenter{-55.0f, 338.0f, -1200.0f};
  engine::Vector3 openweaponModelPoinBoxSize{507.0f, 663.0f, 100.0f};
  engine::Vector3 iPadopenweaponModelPoinBoxSize{370.0f, 550.0f, 100.0f};
  static constexpr float kPulseScale = 1.25f;
  static constexpr float kPulseTime = 0.05f;
  static constexpr float kLayoutTweenTime = 0.1f;
  // OpenIntegrityPage (with the forwarded actions) and CloseWeaponIntegrityPage (with the guides)
  // open and close the list.
  void SetScrollViewOpen();
  void OpenIntegrityPageComplete();
  void CloseIntegrityPageComplete();
  engine::Routine DelayOpenIntegrityPageComplete();
  engine::Routine DelayCloseIntegrityPageComplete();
  void ChecktouchPressureSupporte();
  // weapon3dtouchdo: `pressure` is already reduced by `minpressure`; a reading above the range
  // (max - min) is ignored.
  void weapon3dtouchdo(float maxpressure, float minpressure, float pressure);
  void Weapon3dtouchPreesslessMin();
  void Weapon3dtouchNOPRESS();
  void Weapon3dtouchClick(engine::GameObject* button);
  engine::Routine delaycheck3dtouch();
  engine::Routine delaytweenWeaponScal();
  void Close3dtouch();
  void In3DTouchRefreshCurrntWeaponList();

  // ---- Information windows, trial end, the buy-guide tip (WeaponInfoActions.cpp) ----
  void ClickIntroBtn();
  void ResetVectorCallBack(engine::Vector3 ResetVector);
  void ClickBuffBtn();
  void ClickEffctBtn();
  void CloseBuffExplanationWindow();
  void CloseEffctExplanationWindow();
  // CheckTryTimeUP: a trial's countdown ended; an equipped tried weapon gives way to the best owned.
  void CheckTryTimeUP(int WeaponId);
  void TryTimeUpCallBack();
  void ShowGuideBuyWeaponTips();

  // ---- Getting a weapon (WeaponGetIt.cpp) ----
  // ClickGetItButton (declared below): a weapon's "buy" get-way row is resolved here: a grant
  // after its price, a jump to the place that sells it, an ad, a sale banner, or a toast saying
  // what is missing; other rows go to the panel's older flow. Ad ways count watched ads per weapon
  // ("K_WAD_ITEM" + id, 1 when missing) and repeat the click by themselves once the count is met.
  static constexpr int kGetItPaySource = 111;
  // kWatchAdWeaponToken: the attribution event of an ad watched for a weapon (a setting).
  static inline std::string kWatchAdWeaponToken = "weapon_watch_ad";
  // kHuanHuaAdToken: the attribution event of a card batch got by the watch button (a setting).
  static inline std::string kHuanHuaAdToken = "huanhua_card_ad";
  int BuyWeaponNeedBuyCoinCounts = 0;
  // getWayType: how this click got the weapon ("coin", "guide", "diamond", "watch_ad",
  // "max_tra" or empty), sent with the success event.
  std::string getWayType;
  // NeedJumpToGetWay: true for a row got elsewhere; `aName` the notification that opens the
  // place (empty when none), `CanJump` whether that place is open.
  bool NeedJumpToGetWay(const WeaponGetWay& way, std::string_view& aName, bool& CanJump) const;
  void ClickGetItButtonIsCoin4Get(const WeaponGetWay& way, bool& costEnough, std::string& GetWayType);
  void BuyCoinsForWeaponCallBack(bool isOkey);
  void ClickBtnWacth();
  void ClickBtnWacthByLogDay(int WeaponID);
  engine::Routine WatchADGetWeapon();
  void WatchSuccess();
  engine::Routine ChangeGetIT(bool NeedTweenFirst);
  engine::Routine AfterWatchAdSuccRefreshWeaponInfo(bool NeedTweenFirst);
  // GrantGotWeapon: the shown weapon owned, its gain sequence and catch effect, equipped when
  // stronger. CloseGetIt: the steps every purchase ends with (events, the buy guide's end, the
  // first-green mark, the displays).
  void GrantGotWeapon();
  void CloseGetIt(const WeaponGetWay& way);
  // EquipShown: the shown weapon taken into the hand and equipped.
  void EquipShown();
  // OfferCoins: short of coins by `shortfall` (already stored by the caller): the toast when the
  // player may not pay, else the coin sale banner (which runs `retry`) when an unbought sale
  // covers it, else the buy-coins panel (which answers `paid`) for `source`.
  void OfferCoins(int shortfall, std::function<void()> retry, std::function<void(bool)> paid, int source);
  // LogCoinPackBought: `event` with the price, currency code and localized price of the coin
  // goods that cover `need`.
  void LogCoinPackBought(StatisticsEvent event, int need);

  // ---- The get-it button (WeaponGetIt.cpp) and the expanded list's opening (WeaponIntegrityPage.cpp) ----
  void ClickGetItButton();
  void OpenIntegrityPage();

 private:
  void FirstStart();
  engine::GameObject* GridOf(bool isOpen) const { return (isOpen ? gridOpen : gridClose).Get(); }
  engine::Transform* pageTransform() const;
  bool started_ = false;
  WeaponLocate defaultLocate_;
  static void SetBannerShown(engine::GameObject* banner, bool shown);
  // GainSequence: the steps AfterEnhanceMax and AfterHuanHua share, after `pause` seconds.
  engine::Routine GainSequence(float upScoreMultiplier, float pause);
  engine::GameObject* PlaceBanner(std::string_view path);
  bool PreviewDimmed() const;
};

// WeaponUIManager: the page's buttons call these; each goes unchanged to the page controller of
// its parent node.
class WeaponUIManager : public engine::ComponentOf<WeaponUIManager> {
 public:
  ZORV_COMPONENT(WeaponUIManager);
  static void Messages(engine::MessageTable& table);
  engine::Ref<WeaponUiController> controller;
  void ClickEquipButton();
  void ClickEnhanceButton();
  void ClickGetItButton();
  void ClickHuanHuaButton();
  void OpenIntegrityPage();
  void CloseWeaponIntegrityPage();
  void Close3dtouch();
  void WeaponManagerToHome();

 private:
  WeaponUiController* Controller();
};
