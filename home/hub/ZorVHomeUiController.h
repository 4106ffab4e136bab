// ZorVHomeUiController: the home hub, the component on the home page's interface root in the
// home scene. It registers for the home notifications, keeps the page's displays current, routes
// every arrival once the home preload has posted "GameInitComplete" (the first visit, back to an
// event's ranking, back into the dark mode or the gold city, or the ordinary page), runs the
// entry checks that open at most one pending popup, and leads the first home visits through their
// guides. It lives for one home visit: every return from a run loads the home scene again.
//
// Its operations fall in four files: the life cycle and routing (ZorVHomeUiController.cpp), the
// entry checks (ZorVHomeEntryChecks.cpp), the guides (ZorVHomeGuides.cpp) and the displays
// (ZorVHomeDisplays.cpp). What it needs of subsystems still to come goes through HomeNeighbours.
//
// Example (the home page template):
//   {"name": "HomeUi", "components": [{"type": "ZorVHomeUiController",
//     "fields": {"container": {"ref": "container"}, "LabCoin": {"ref": "container/Coins/Label"}}}]}
//   ...
//   NotificationCenter::Post(preloader, NotificationConstant::INGAME_GAME_INIT_COMPLETE);  // routes
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
}  // namespace engine
class Notification;
class ITimeService;
class INewbieGuideService;
class GameStatisticsService;
class ZorvUserInfoService;
class ZorvHomeUiRightBtn;
class VwPart4HomeTips;
struct ZorvMarketSaleData;

class ZorVHomeUiController : public engine::ComponentOf<ZorVHomeUiController> {
 public:
  ZORV_COMPONENT(ZorVHomeUiController);
  static void DescribeFields(engine::Fields<ZorVHomeUiController>& fields);
  static void Messages(engine::MessageTable& table);

  // kNotifications: what the hub registers for at start-up, in order.
  static const std::array<std::string_view, 38> kNotifications;
  static constexpr std::string_view kHomeMusic = "BGM_UIZorv(BPM120)";
  // The reward-reveal page's save-store lists: chest ids still to open, rewards still to show.
  static std::string_view kChestListKey();
  static std::string_view kRewardListKey();

  // ---- page objects (set by the page template) ----
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> GobjGuide_BuyWeapon, GobjGuide_UpGradeWeapon, GobjGuideHomeHipanel, GobjRole,
      GobjGuideHome, Gobjnotasking, GobjTili, GobJoker, GobPlayer, GobjMakretFree, GobjDimond, CoinsIcon,
      GobjGuide_TapToPlay, GobjYueKaIcon, GobjNameICON, GobjShounaJiahao, GobjShounaJiahaoShadow,
      GobjSettingDingYue, GobjBattlePassBtn, MailBtn, RankBtn, SignInBtn, LvGiftParent, SignInBtnNEWTips,
      MailBthNEWTips, DownPanleNew, DownPanleNewParent, LvGiftBtn, FreeCoinBth, logo_cn, logo_en, logo_jp,
      logo_cn_new, ARparent, HomeTaskHuiZhang;
  engine::Ref<engine::Label> LabDimond, LabCoin, ShopName, LabNickName, LabTravel, LabBattlePassLevel;
  // RightBtn, HomeTips: the right-side buttons and the tips view (home/widgets/); without them the
  // hub asks HomeNeighbours, as a page without those widgets would.
  engine::Ref<ZorvHomeUiRightBtn> RightBtn;
  engine::Ref<VwPart4HomeTips> HomeTips;
  bool HomeTipsInGuide();

  // ---- state ----
  int _maxTravel = -1;
  bool IsInGuide = false;
  int CurTravel = 4;
  float GuideTotalPosZ = -1000.0f;
  std::string UserIcon;
  bool isHaveChestLeft = false, isHavePostMessage = false, isHaveSignInWindow = false, isHaveUnlockEquip = false;
  std::vector<ZorvReward> MarketSaleReward;
  std::vector<ZorvReward> ALLUnClockEquipRewardList;
  std::vector<std::string> chestIdList;
  bool isShowJoker = false, isRandoker = false;
  int WeaponID = -1;
  float Movetime = 0.3f;
  bool GobjnotaskingIsShow = false;
  static constexpr bool NeedShowDarkModeGuide = false;

  // routeTaken, entryPopup: the last arrival's route and the popup its entry checks chose ("" for
  // none; the main job prints both).
  std::string routeTaken;
  std::string entryPopup;

  // ---- life cycle and routing ----
  void Start() override;
  void ShowHomeUi();
  void GameInitComplete();
  void ZorvHomeShow();
  void ZorvHomeHide();
  void ShowHomeModel();
  void HideHomeModel();
  void ContralHomeModelShow();
  void ChangeHomeUiContainerActive(bool isShow);
  void ZorvRefreshSystemUnlockInHomePage() { ChangeHomeUiContainerActive(true); }
  void ReInit();
  void RefreshLogo();
  void IniteStory();
  void SKip();
  void RewardPopDelegate();
  void HideWindowAndroidBackBtn() {}
  void DoZadAndriodReturnBtnCallBack() {}
  void AndroidBackBthQuitGame();
  // The jump buttons' three pages: the market's coin page, the market, the task tree.
  void HomeToMarketCoin();
  void HomeToMarketDiamond();
  void HomeToTaskPage();
  // Heard and left alone.
  void OpenChest() {}
  void SetYuRenSaleBth() {}
  void RefreshHuShiChestCount() {}
  void CheckHuShiShopNeedShow() {}
  // ---- the shops, sales and event pages (ZorVHomeShopEntries.cpp) ----
  static constexpr std::string_view kShopMusic = "BGM_Shopping";
  static constexpr std::string_view kWindowSound = "SFX_Window_Inform";
  static constexpr int LimitHushiLevel = 11;
  static constexpr int LimitSummerLevel = 5;
  // LockText: the lock popup's text for a shop opened at level L, reversed in Arabic.
  static std::string LockText(int level, std::string_view unlockText, bool arabic);
  engine::Ref<engine::GameObject> GobjSaleItem, GobjWeaponSaleItem, ObjDORUDIDI, ObjPika;
  std::function<void()> ShowSalePageWindowsPaySuccessCallBack;
  void HomeToPlayer();
  void HomeToSetting();
  void HomeToMisteryShop();
  void ShowTaskTreePage();
  void ShowSalePageWindows(const ZorvMarketSaleData& _curMarketSale, std::function<void()> paySuccessCallBack);
  void ShowSalePageWindowsBySaleID(std::string_view SaleID, std::function<void()> paySuccessCallBack);
  void ShowXinshouSale();
  void DoShowSalePageWindowsPaySuccessCallBack();
  void GetSaleRefreshItem();
  void GetSaleRefreshItemGoWeaponPage();
  void GetSaleRefreshItemGoequimpPage();
  void ShowWeaponSaleBannerFromID(int _WeaponID);
  void CloseWeaponSaleItem();
  void SuccessBuyWeaponSaleCB();
  void ShowCoinSale();
  void ShowKuLouSaleWindow();
  void ShowDoRudIdi();
  void ShowPika();
  void EquipWuShiWeapon();
  void EquipPiKaWeapon();
  void CloseWeaponTry();
  void ClosePikaWeaponTry();
  void CheckRewardInSaleIsOwnedSetGetAll();
  static bool IsOwnedOneRewardOnList(const ZorvMarketSaleData& data);
  static void SetAllRewardIsOwn(const std::vector<ZorvReward>& RewardList);
  void HomeToMarket();
  void HomeToMarketGoFreeChest();
  void HomeToPlayerButtonClicle();
  void ShowRank();
  void HomeToEvent();
  void HomeToMarketCoinPage();
  void HomeToMarketClothSalePage();
  void HomeToMarketWeaponSalePage();
  void ShowBattlePass();
  void Show_Market_NeiGou();
  void ShowYuRenMarket();
  void ShowHuShiShop();
  void ShowSummerShop();
  void ShowBlindBoxShop();

  // ---- entry checks ----
  void CheckChestLeft();
  void CheckAllUnClockEquip();
  void CheckRewardLeft();
  void CheckNeedaddLoginDays();
  void Check();
  void CheckSubscription();
  void ZorvHomeCheckDorudIdiShow();
  void CheckSaleShow();
  void ShowSale();
  void ShowInstlADForCishu();
  void CheckHaveBuDanItem();
  std::vector<ZorvReward> CheckUnClockEquipReward(int Unclockway, int value);
  bool NeedFlushSubscription(std::string_view purchasableId);
  // GetRadomFei10: a draw from 16 to 27 times the character's level, never a multiple of ten (9
  // more then); Fei10 the same for a given draw.
  int GetRadomFei10();
  static int Fei10(int draw, int level);
  // The weapon offers' conditions.
  bool ConditionA();
  bool ConditionB();

  // ---- guides ----
  bool guideOccured0();
  bool guideOccured30000();
  bool GuideLvGIFT();
  bool GuideFreeCoin();
  bool GuideWeaponUpgrade();
  bool NeedShowSystem();
  bool NeedShowFreeCoinGuide();
  bool NeedShowLvGift();
  bool NeedShowLvGiftGuide();
  bool isNeedShowTapToPlay();
  bool NeedShowUPGRADEGuide();
  bool NeedShowWeaponBuyGuide();
  bool NeedShowTryCloth() const { return false; }
  bool CheckNeedShowTryCloth() const { return false; }
  bool NeedShowWeaponFreeCoinWindows();
  bool CanEnterYuRenShop();
  bool IsUnlockHuShiEvent();
  // HomeGuidePending: a home guide holds back every arrival popup.
  bool HomeGuidePending();
  void CheckNeedShowSystem();
  void CheckNeedShowShop();
  void CheckWeaponGuide();
  void GuideBuyWeapon();
  void GuideUpgradeWeapon();
  void SetUnlockEventFunc();
  void CheckShowGuideTapToPlay();
  void ShowGuideTapToPlay();
  void HideGobjGuideTapToPlay();
  // The first-visit layer's play button: the tips view is hidden then, so its click comes here and
  // opens the run choice as the tips view's own play hint does.
  void ShowTapToPlay();
  void CheckTips();
  void ShowTryCloth();

  // ---- displays ----
  int maxTravel();
  void RrefreshAsset();
  void ZorvRefreshHomeAsset() { RrefreshAsset(); }
  void ChangeDimondLoc();
  void RefreshScoreMutiple();
  void RefreshHighScore();
  void RefreshWeaponIcon();
  void RefreTRAVAL();
  void RefreshNickName();
  void RefreshHeadIcon(Notification* notif);
  void RefreshplayerLevel();
  void CheckHaveRedPoint();
  void RefreshSignBthNew();
  void RefreshMailBthNew();
  void RefereshOtherBthNew();
  void CheckShopFreechest();
  void SetShopName();
  void CheckNeedShowVipCard();
  void CheckYueKaTimeUp();
  void CheckShowFixName();
  void CheckNeedShowDingYueIcon();
  void CheckUserTaskTreeLevel();
  void CheckBattlePassBtn();
  void RestNotaskingBth();
  void CheckNeedNotaskingDetail() { RestNotaskingBth(); }
  void ShowNotaskingDetail();
  void HideNotaskingDetail();
  void ActiveGobjnotaskingAllChild(bool Active);
  void ShowOrHideSignRankMail();
  void ShowChangeData();
  bool MaiLisNew();
  bool CheckLvGiftNew();
  bool NeedShowLvGiftBtn();
  bool NeedShowChangeData();
  int TatalNurseChestCount() { return 0; }
  bool UserIsBuyDingYue() const { return false; }
  // The texts of the displays.
  static std::string TravelText(int travel);
  static int ScoreMultiplierPercent(float multiplier);
  static std::string GroupedNumber(int value);
  static std::string NickNameOf(std::string_view accountJson);

 private:
  engine::Routine DelayCheckRedPoint();
  // OpenThemedShop: hides the home and its models, builds `page` under the hub and hands it to
  // `start`; the page nobody built is logged and the home stays hidden as the page would leave it.
  engine::GameObject* OpenThemedShop(std::string_view page, std::string_view shop);
  // WeaponOffer: the two weapon offers' shared steps.
  void WeaponOffer(bool pika);
  void EquipOfferWeapon(int weaponId, bool pika);
  void PlayShopMusic();
  void PlayWindowSound(bool interrupting = false);
  engine::GameObject* ContainerChild(int index, int grandChild = -1);
  void SetText(const engine::Ref<engine::Label>& label, std::string text);
  static void Show(const engine::Ref<engine::GameObject>& object, bool active);
  void TweenTo(engine::Tween& slot, engine::Tween tween);
  // ShowPartsBesideContainer: the home panel's parts that the template hangs beside `container`
  // (counters, name, side buttons), hidden with it while a page covers home. Showing gives back
  // only the parts every home shows; DecideCheckedParts then decides the conditional ones.
  void ShowPartsBesideContainer(bool show);
  // DecideCheckedParts: the battle pass, task badge, free coins, monthly card, rename,
  // subscription and stamina parts, each by its own check.
  void DecideCheckedParts();
  static ITimeService& gmTime();
  static INewbieGuideService& m_GuideService();
  static GameStatisticsService& m_GameStatistics();
  static ZorvUserInfoService& userInfoService();
  bool started_ = false;
  std::vector<engine::Tween> tweens_;
};
