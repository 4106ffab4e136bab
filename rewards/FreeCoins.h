// VwParts4FreeCoins: the free coins, a daily allowance claimed six times a server day, and the
// home-screen view part that shows and claims them.
//
// The rules. The first claim of a day is ready at once, each later one after its cooldown
// (`limitTimeSecond`, counted from the previous claim), which diamonds can skip. "K_NADS" counts
// the day's claims, "K_TADS" holds the ticks of the next allowed claim (ticks, as saves hold
// them; absent when nothing is scheduled), "K_USTC_OD" the skips bought today; the time
// service's day record "K_DATE_ADS" decides the day change, which also tells the statistics
// service whether an earlier day's leftovers may be redeemed. One claim is worth
// `GetCanFreeCoin`, priced by the collection; a watched ad or the triple card makes it three
// times that, and the role's free-coin bonus adds its percentage. Every grant goes through the
// reward-reveal page. Nothing is scheduled before the guided first claim (guide 10200).
//
// The view. What the scene's widgets show is kept in plain fields (labels as text, groups as
// shown flags, the icon button's action name), so the home screen's template binds them and
// tests read them. The countdown formats its labels only when the shown second changes and
// writes them in place.
//
// Example:
//   VwParts4FreeCoins* coins = object->AddComponent<VwParts4FreeCoins>();   // Call4Init on Awake
//   coins->FreeCoinClickBtn2View();   // the window, or the pop-up of an earlier day's coins
//   coins->ClickNomalGetIT();         // one claim, granted on the reveal page
//   if (VwParts4FreeCoins::CangetFreecoin) ShowTip();
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/GMKeys.h"
#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

struct RoleDetailData;

class VwParts4FreeCoins : public engine::ComponentOf<VwParts4FreeCoins> {
 public:
  ZORV_COMPONENT(VwParts4FreeCoins);

  // ---- the rules ----
  static constexpr std::array<float, 6> limitTimeSecond{0.0f, 900.0f, 1800.0f, 1800.0f, 1800.0f, 1800.0f};
  static constexpr int kClaimsPerDay = static_cast<int>(limitTimeSecond.size());
  static constexpr int kGuideFreeCoin = 10200;
  static constexpr int kBuySource = 10001;
  static constexpr std::string_view kTripleGoods = "Infinite_TripleFreecoin";
  static constexpr std::string_view kNoAdsGoods = "Infinite_NoADsFreecoin";
  static constexpr std::string_view USER_SKIPTIMESCOUNT_ONEDAY = GMKeys::K_USTC_OD;
  static std::string_view key_ads_freecoin_num() { return GMKeys::K_NADS(); }
  static std::string_view key_ads_freecoin_time_point() { return GMKeys::K_TADS(); }
  static std::string_view key_ads_freecoin_day_jugde() { return GMKeys::K_DATE_ADS(); }

  // CangetFreecoin: a claim is ready now (set by the view's badge; the home screen, its tips
  // and the reminder scheduler read it).
  static inline bool CangetFreecoin = false;

  // Collection: the owned counts and their unit prices, in the breakdown's order: white, green,
  // blue, purple and gold weapons, hairs and skins, equipment parts.
  struct Collection {
    int base = 0;
    std::array<int, 7> counts{};
    std::array<int, 7> units{};
    int Term(std::size_t row) const;
  };
  static Collection CountCollection();
  // GetCanFreeCoin: one claim before multipliers, priced by the collection.
  static int GetCanFreeCoin();
  static bool IsNoADs();
  static float AddFreeCoinBuff();
  // Amount: (1 + bonus) × (multiplier × base), in single precision, to nearest with ties to even.
  static int Amount(int base, int beishu, float bonus);
  // SkipCost: the price of a skip after `skipsToday` skips at claim count `claims`.
  static int SkipCost(int skipsToday, int claims);

  int GetNumFreecoin();
  void SetNumFreecoin(int num);
  void AddNumFreeCoin();
  void ReInit();
  void ResetNextGetFreecoinTime(bool isReset);
  void ResetNumFreecoin();
  void GetFreeCoin(int beishu, std::function<void()> callback);
  void GiveFreeCoin(int freecoinCounts, std::function<void()> callback);
  int SkipDaoJiShiCost();
  static int GetUserSkipDaoJiShiTimes();
  static void SetUserSkipDaoJiShiTimes(int times);
  void ClickSkipDaoJiShi();
  void ShowBuyDiamodPopup(int NeedDiamondCount);
  void SkipDaoJiShi(int cost);

  engine::DateTime nextDate;
  int freecoin = 0;
  int Beishu = 3;
  bool isRunning = false;

  // ---- the view ----
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Update() override;
  void Call4Init();
  void Call4Show();
  void UpdateTimeStr();
  void RefreshCishu();
  void ShowTodayisFinish();
  void SetGuide();
  void RefreshCoinLab();
  void FreeCoinClickBtn2View();
  void FreecoinReShow();
  void RefreshFreeCoinView();
  void SetAddFreeCoinBuff();
  void SetLabDiamondSkipCost();
  void RefreshWindows();
  void FreeCoinView();
  void ClickNomalGetIT();
  void GetNomarFreeCoinCallBack();
  void ClickWatchAd();  // the scene's action name is test001
  void WatchSuccess();
  void WatchFail() {}
  void ClickBtnWacth();
  void ClickCloseView();
  void RealCloseWindow();
  void ClickGuideBtn2View();
  void ClickGuideWacth();
  void CheckBuyWeaponGuide();
  bool NeedShowUPGRADEGuide();
  void BuyTripleCard();
  void BuyNoAds();
  void PaySuccess();
  void PayFail() {}
  void BuyNoADSucc();
  void BuyRichBuff();
  void JumpCoinShop();
  static std::string GetNoADSPrice();
  // PriceOf: the store's price text of `goods`, the coin shop's price of its row as fallback.
  static std::string PriceOf(std::string_view goods);
  // Act: the control action of `name`, as the scene's buttons call them.
  bool Act(std::string_view name);

  // Colours of the badge background: waiting and ready.
  static constexpr std::array<std::uint8_t, 4> kBadgeWaiting{0, 199, 199, 255};
  static constexpr std::array<std::uint8_t, 4> kBadgeReady{255, 18, 92, 255};

  // The icon.
  std::string iconAction = "FreeCoinClickBtn2View";
  int iconDepth = 0;
  bool guideRingShown = false;
  bool guideHintShown = false;
  std::string labBtnTime;
  bool cishuShown = false;
  std::string cishu;
  std::array<std::uint8_t, 4> cishubg = kBadgeReady;
  bool badgeAnimating = false;
  bool coinIconPulsing = false;
  // The window.
  bool viewShown = false;
  bool backdropEnabled = true;
  std::string labCoin = "0";
  float labCoinScale = 1.0f;
  bool coinsAnimatorOn = false;
  std::string NorCoin, DoubleCoin;
  // The breakdown: white, green, blue, purple, gold weapons, hairs and skins, parts.
  struct BreakdownRow {
    std::string count, amount;
  };
  std::array<BreakdownRow, 7> breakdown;
  bool singleBtnShown = false;
  bool watchBtnShown = false;
  bool watchBtnLaidOutForCard = false;
  bool watchBtnPressOffset = true;
  bool daojishiShown = false;
  std::string labBtnTimeW;
  bool tomorrowShown = false;
  std::array<float, 3> tomorrowPosition{0, 0, 0};
  bool diamondSkipShown = false;
  std::string LabDiamondSkipCost;
  bool tripleCardOfferShown = false;
  std::string TripleCardPrice;
  bool noAdOfferShown = false;
  std::string NoADPrice;
  bool buffShown = false;
  bool buyBuffTipsShown = false;
  std::string LabBuffZengyi, LabBuffAddFreeCoinCount;
  bool goCoinShopShown = false;
  bool guideGetShown = false;
  bool viewYingdaoShown = false;
  bool cancelShown = true;
  std::string cancelAction = "ClickCloseView";
  bool noInterstitialLabelShown = false;
  float windowHeight = 30.0f;
  bool spinnerShown = false;

  int tweenfreecoin = 0;
  float delayiconssound = 0.05f;
  float flashScoreTime = 0.5f;
  bool showgobjViewtime = true;
  bool isGuideFreeView = false;
  bool IsInFreeCoinPage = false;
  std::string RewardType;
  RoleDetailData* curRole = nullptr;
  float WATCH_localPosition_y = 30.0f;
  float NoADsWATCH_localPosition_y = 110.0f;
  // countdownFormats: how often the countdown labels were written.
  int countdownFormats = 0;

 private:
  engine::Routine DelayTweenFreecoin();
  engine::Routine test001();
  void ShowReadyClaim();
  void WriteCountdown(int seconds);
  int shownSeconds_ = -1;
  std::uint64_t observer_ = 0;
  std::string coinsText_;
};
