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
// The view, a view part of the home screen over its template ("UI/FreeCoinView"), whose fields
// name the icon's and the window's widgets. The countdown formats its labels only when the
// shown second changes.
//
// Example:
//   auto* coins = UiPages::Load(VwParts4FreeCoins::kTemplate, home)->GetComponent<VwParts4FreeCoins>();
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
#include "core/services/Purse.h"
#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Animation;
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
struct RoleDetailData;

class VwParts4FreeCoins : public engine::ComponentOf<VwParts4FreeCoins, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4FreeCoins);
  static void DescribeFields(engine::Fields<VwParts4FreeCoins>& fields);
  static void Messages(engine::MessageTable& table);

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
  // ClaimAllowed: false (logged) once the day's claims are taken or before the next is due.
  bool ClaimAllowed();
  void GetFreeCoin(int beishu, std::function<void()> callback);
  void GiveFreeCoin(int freecoinCounts, std::function<void()> callback);
  int SkipDaoJiShiCost();
  static int GetUserSkipDaoJiShiTimes();
  static void SetUserSkipDaoJiShiTimes(int times);
  void ClickSkipDaoJiShi();
  void ShowBuyDiamodPopup(int NeedDiamondCount);
  // SkipDaoJiShi: the count-down ended for `cost` gems, or the purse's answer why not.
  SpendResult SkipDaoJiShi(int cost);

  engine::DateTime nextDate;
  int freecoin = 0;
  int Beishu = 3;
  bool isRunning = false;

  // ---- the view ----
  static constexpr std::string_view kTemplate = "UI/FreeCoinView";
  // kBreakdown: the breakdown panel, a fixed child of the window; each of its seven rows has a
  // "Count" and an "Amount" label.
  static constexpr std::string_view kBreakdown = "weapon";
  void Call4Init() override;
  void Call4Show() override;
  void Call4Destroy() override;
  void Update() override;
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
  // test001: the watch-an-ad claim (the scene's action name).
  void test001();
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
  // viewShown, iconAction, cancelAction: the window is up; the actions of the icon's and the
  // close button's touch buttons.
  bool viewShown() const;
  bool backdropEnabled() const;
  std::string iconAction() const;
  std::string cancelAction() const;

  // Colours of the badge background: waiting and ready.
  static constexpr std::array<std::uint8_t, 4> kBadgeWaiting{0, 199, 199, 255};
  static constexpr std::array<std::uint8_t, 4> kBadgeReady{255, 18, 92, 255};

  // The icon.
  engine::Ref<engine::GameObject> gobjICON;
  engine::Ref<engine::Label> labBtnTime;
  engine::Ref<engine::GameObject> cishuObj;
  engine::Ref<engine::Label> cishu;
  engine::Ref<engine::AtlasSprite> cishubg;
  engine::Ref<engine::AtlasSprite> CoinsIcon;
  engine::Ref<engine::GameObject> GobjICONGuideRing, GobjGuideHipanel;
  // The window.
  engine::Ref<engine::GameObject> gobjView;
  engine::Ref<engine::AtlasSprite> SprViewHidePanel;
  engine::Ref<engine::Label> labCoin;
  engine::Ref<engine::Animation> WeaponCoinsAnimator;
  engine::Ref<engine::Label> NorCoin, DoubleCoin;
  engine::Ref<engine::GameObject> gobjSingleBtn, gobjVwBtnWatch;
  engine::Ref<engine::GameObject> gobdaojishi;
  engine::Ref<engine::Label> labBtnTimeW;
  engine::Ref<engine::GameObject> gobjBtonGetChild;
  engine::Ref<engine::GameObject> Gobjtomorrow;
  engine::Ref<engine::Label> tomorrowLable;
  engine::Ref<engine::GameObject> GobjUseDiamondSkip;
  engine::Ref<engine::Label> LabDiamondSkipCost;
  engine::Ref<engine::GameObject> BuyTripleCardBtn;
  engine::Ref<engine::Label> TripleCardPrice;
  engine::Ref<engine::GameObject> BuyNoADButton;
  engine::Ref<engine::Label> NoADPrice;
  engine::Ref<engine::GameObject> gobjAddFreeCoinBuff;
  engine::Ref<engine::Label> LabBuffZengyi, LabBuffAddFreeCoinCount;
  engine::Ref<engine::GameObject> GobjBuyBuffTips, GoCoinShopButton, gobjGuideGetbotton, gobjViewYingdao, gobjCancelButton,
      NOINSTLlAD, DiamondsSaleParent;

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
  void ShowReadyClaim();
  void WriteCountdown(int seconds);
  void SetWindowHeight();
  void SetAction(const engine::Ref<engine::GameObject>& button, std::string_view action);
  void SetBadgeColor(const std::array<std::uint8_t, 4>& rgba);
  void Animate(engine::GameObject* object, bool on);
  void SetLabCoinScale(float scale);
  void SetBackdropEnabled(bool on);
  int shownSeconds_ = -1;
  std::uint64_t observer_ = 0;
  std::string coinsText_;
  // The countdown's texts, kept so a frame writes them in place.
  std::string iconText_, windowText_;
};
