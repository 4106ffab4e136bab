// The free-coin view: the home icon with its countdown and badge, the window, the count-up, the
// claims, the guided first claim and the offers.
#include <charconv>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/time/Time.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/FreeCoins.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/UnlockFunctionService.h"
#include "rewards/reveal/GetRewardWay.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
void Play(std::string_view sound, float volume = 1.0f) { Factory()->GetAudioService()->PlaytAudio(sound, volume); }
bool Occurred(int step) { return Factory()->GetNewbieGuideService()->IsGuideOccured(step); }
std::string Text(std::string_view key) { return ZorvGameDataServiceImpl::SharedGameDataService()->GetLanguage(key); }
void Log(std::string_view name, std::vector<std::string> args) { RewardNeighbours::Shared().LogEvent(name, std::move(args)); }
bool FunctionOpen(std::string_view id) { return Factory()->GetFunctionOpenService()->GetFunctionIsOpen(id); }

// AppendTwoDigits: `value` as at least two digits, appended in place.
void AppendTwoDigits(std::string& out, int value) {
  if (value < 10) out.push_back('0');
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

std::string Rounded(float value) { return std::to_string(static_cast<int>(std::lrint(value))); }

}  // namespace

// ---- life cycle ----

void VwParts4FreeCoins::Awake() { Call4Init(); }

void VwParts4FreeCoins::OnDestroy() {
  if (observer_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(observer_);
  observer_ = 0;
}

void VwParts4FreeCoins::OnEnable() { Call4Show(); }

void VwParts4FreeCoins::Update() {
  if (!isRunning) return;
  // While the countdown runs neither the count nor the schedule changes (every claim and skip
  // refreshes the view itself): a frame only needs the second it shows.
  const engine::TimeSpan left = nextDate - ZorvServerTimeService::Shared()->GetCurSvDateTime();
  const std::int64_t whole = left.ticks() / engine::TimeSpan::kTicksPerSecond;
  if (whole < 1) {
    UpdateTimeStr();
  } else {
    WriteCountdown(static_cast<int>(std::min<std::int64_t>(whole, 1'000'000'000)));
  }
}

void VwParts4FreeCoins::Call4Init() {
  freecoin = 0;
  ReInit();
  RefreshCishu();
  if (observer_ == 0) {
    observer_ = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_FREECOIN_CLICKBTH2VIEW,
                                                                 [this] { FreeCoinClickBtn2View(); });
  }
}

void VwParts4FreeCoins::Call4Show() {
  isRunning = false;
  goCoinShopShown = true;
  tomorrowPosition = {0.0f, -340.0f, 0.0f};
  viewShown = watchBtnShown = singleBtnShown = guideGetShown = false;
  daojishiShown = false;
  tomorrowShown = viewYingdaoShown = diamondSkipShown = false;
  coinsText_ = Text("COINS");
  const Collection collection = CountCollection();
  for (std::size_t row = 0; row < breakdown.size(); ++row) {
    breakdown[row].count = std::to_string(collection.counts[row]);
    breakdown[row].amount = std::to_string(collection.Term(row));
  }
  RefreshCoinLab();
  // The card's offer shows the price of the goods it buys.
  NoADPrice = GetNoADSPrice();
  TripleCardPrice = PriceOf(kTripleGoods);
  curRole = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  labCoinScale = 1.0f;
  if (curRole && curRole->level >= 1) {
    UpdateTimeStr();
    RefreshCishu();
    SetGuide();
    SetLabDiamondSkipCost();
  }
}

void VwParts4FreeCoins::RefreshCoinLab() {
  freecoin = GetCanFreeCoin();
  labCoin = std::to_string(tweenfreecoin);
  NorCoin = std::to_string(freecoin);
  DoubleCoin = Rounded((1.0f + AddFreeCoinBuff()) * static_cast<float>(freecoin) * static_cast<float>(Beishu));
}

// ---- countdown and badge ----

void VwParts4FreeCoins::ShowReadyClaim() {
  const bool card = IsNoADs();
  singleBtnShown = !card;
  watchBtnShown = card;
  if (!card && IsInFreeCoinPage) Log("TouTiaoRewardAButtonShow", {"mult_rw", "free_coin"});
}

void VwParts4FreeCoins::UpdateTimeStr() {
  if (GetNumFreecoin() >= kClaimsPerDay) {
    ShowTodayisFinish();
    return;
  }
  if (!PlayerPrefs::HasKey(key_ads_freecoin_time_point())) {
    isRunning = false;
    return;
  }
  const engine::TimeSpan left = nextDate - ZorvServerTimeService::Shared()->GetCurSvDateTime();
  const std::int64_t whole = left.ticks() / engine::TimeSpan::kTicksPerSecond;
  const int s = static_cast<int>(std::clamp<std::int64_t>(whole, -1, 1'000'000'000));
  if (s < 1) {
    ShowReadyClaim();
    tomorrowShown = daojishiShown = diamondSkipShown = false;
    labBtnTime = Text("Home_Freecoin_Title");
    shownSeconds_ = -1;
    isRunning = false;
    RefreshCishu();
    return;
  }
  singleBtnShown = watchBtnShown = tomorrowShown = false;
  diamondSkipShown = true;
  if (showgobjViewtime) daojishiShown = true;
  WriteCountdown(s);
  isRunning = true;
}

void VwParts4FreeCoins::WriteCountdown(int seconds) {
  // Each frame asks; the labels change only when the shown second does, and are written in place.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  ++countdownFormats;
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  labBtnTimeW.clear();
  AppendTwoDigits(labBtnTimeW, minutes);
  labBtnTimeW.push_back(':');
  AppendTwoDigits(labBtnTimeW, rest);
  labBtnTime.assign(coinsText_);
  labBtnTime.push_back('\n');
  labBtnTime.append(labBtnTimeW);
}

void VwParts4FreeCoins::RefreshCishu() {
  labBtnTime = Text("Home_Freecoin_Title");
  shownSeconds_ = -1;
  const int count = GetNumFreecoin();
  const int remaining = kClaimsPerDay - count;
  if (count < kClaimsPerDay) {
    cishuShown = true;
    CangetFreecoin = !isRunning;
    cishubg = isRunning ? kBadgeWaiting : kBadgeReady;
    badgeAnimating = coinIconPulsing = !isRunning;
  } else {
    ShowTodayisFinish();
    cishuShown = false;
    coinIconPulsing = false;
  }
  cishu = std::to_string(remaining);
  FreeCoinNeighbours::Shared().notifyFreeMarketBox();
  // The countdown writes the icon label again on its next frame.
  if (isRunning) UpdateTimeStr();
}

void VwParts4FreeCoins::ShowTodayisFinish() {
  CangetFreecoin = false;
  isRunning = false;
  daojishiShown = false;
  tomorrowShown = true;
  coinIconPulsing = false;
}

void VwParts4FreeCoins::SetGuide() {
  const bool done = Occurred(kGuideFreeCoin);
  iconDepth = done ? 0 : -1000;
  iconAction = done ? "FreeCoinClickBtn2View" : "ClickGuideBtn2View";
  guideRingShown = guideHintShown = !done;
}

// ---- opening the window ----

void VwParts4FreeCoins::FreeCoinClickBtn2View() {
  if (Factory()->GetGameStatisticsService()->GetCanGetLastNotFreeCoin()) {
    FreeCoinNeighbours::Shared().ShowLastFCPop();
    return;
  }
  FreecoinReShow();
  StopRoutine("DelayTweenFreecoin");
  StartRoutine("DelayTweenFreecoin", DelayTweenFreecoin());
  Play("SFX_Window_Inform");
  Play("SFX_GetBag");
  Log("FreeCoin_Click_Btn", {"0"});
  Log("Guide_UpgradeWeaponNextDO_Step", {"ClickFreecoin"});
  cancelAction = "ClickCloseView";
}

void VwParts4FreeCoins::FreecoinReShow() {
  noInterstitialLabelShown = FreeCoinNeighbours::Shared().CanShowInterstitials();
  ReInit();
  const bool card = IsNoADs();
  windowHeight = card ? NoADsWATCH_localPosition_y : WATCH_localPosition_y;
  if (card) {
    tripleCardOfferShown = false;
  } else {
    TripleCardPrice = PriceOf(kTripleGoods);
    tripleCardOfferShown = RewardNeighbours::Device().canPay;
  }
  noAdOfferShown = false;
  SetAddFreeCoinBuff();
  RefreshFreeCoinView();
  RefreshCishu();
  viewShown = true;
}

void VwParts4FreeCoins::RefreshFreeCoinView() {
  daojishiShown = tomorrowShown = singleBtnShown = watchBtnShown = guideGetShown = diamondSkipShown = false;
  cancelShown = true;
  watchBtnLaidOutForCard = IsNoADs();
  UpdateTimeStr();
}

void VwParts4FreeCoins::SetAddFreeCoinBuff() {
  const float bonus = AddFreeCoinBuff();
  buffShown = bonus > 0.0f;
  buyBuffTipsShown = bonus == 0.0f;
  LabBuffZengyi = Rounded(bonus * 100.0f) + "%";
  LabBuffAddFreeCoinCount = "+" + Rounded(bonus * static_cast<float>(GetCanFreeCoin()));
}

void VwParts4FreeCoins::SetLabDiamondSkipCost() {
  LabDiamondSkipCost = std::to_string(SkipDaoJiShiCost()) + " / " +
                       std::to_string(Factory()->GetZorvUserInfoService()->GetDiamondCount());
}

void VwParts4FreeCoins::RefreshWindows() {
  SetAddFreeCoinBuff();
  windowHeight = IsNoADs() ? NoADsWATCH_localPosition_y : WATCH_localPosition_y;
  RefreshFreeCoinView();
  RefreshCoinLab();
  SetLabDiamondSkipCost();
}

void VwParts4FreeCoins::FreeCoinView() {
  labCoin = std::to_string(freecoin);
  tripleCardOfferShown = !IsNoADs() && RewardNeighbours::Device().canPay;
  SetAddFreeCoinBuff();
  windowHeight = IsNoADs() ? NoADsWATCH_localPosition_y : WATCH_localPosition_y;
  RefreshFreeCoinView();
}

engine::Routine VwParts4FreeCoins::DelayTweenFreecoin() {
  coinsAnimatorOn = true;
  tweenfreecoin = 0;
  labCoin = "0";
  co_await engine::WaitForSeconds(0.05f);
  for (int i = 0; i < 6; ++i) {
    Play("SFX_Enemy_Coin");
    co_await engine::WaitForSeconds(delayiconssound);
  }
  Play("SFX_Enemy_Coin");
  Play("SFX_GameResult", 0.8f);
  // The amount and the label's scale tween together, linearly, over flashScoreTime.
  const int target = freecoin;
  for (float t = 0.0f; t < flashScoreTime; t += engine::Time::deltaTime()) {
    const float f = t / flashScoreTime;
    labCoinScale = 1.8f + (1.0f - 1.8f) * f;
    tweenfreecoin = static_cast<int>(static_cast<float>(target) * f);
    labCoin = std::to_string(tweenfreecoin);
    co_await engine::NextFrame{};
  }
  tweenfreecoin = target;
  labCoin = std::to_string(target);
  labCoinScale = 1.0f;
  co_await engine::WaitForSeconds(0.2f);
  labCoinScale = 1.8f;
  Play("SFX_GetDiamond");
  Play("SFX_ICON_Unlock");
  co_await engine::WaitForSeconds(0.07f);
  labCoinScale = 1.0f;
  co_await engine::WaitForSeconds(0.07f);
  labCoinScale = 1.0f;
  if (isGuideFreeView) {
    daojishiShown = false;
    guideGetShown = viewYingdaoShown = true;
    Log("Guide_CompleteFreeCoin", {"0"});
  } else {
    IsInFreeCoinPage = true;
    if (CangetFreecoin) {
      ShowReadyClaim();
    } else {
      singleBtnShown = watchBtnShown = false;
    }
  }
}

// ---- claims ----

void VwParts4FreeCoins::ClickNomalGetIT() { GetFreeCoin(1, [this] { GetNomarFreeCoinCallBack(); }); }

void VwParts4FreeCoins::GetNomarFreeCoinCallBack() {
  FreecoinReShow();
  viewShown = false;
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
}

void VwParts4FreeCoins::ClickWatchAd() {
  StopRoutine("test001");
  StartRoutine("test001", test001());
}

engine::Routine VwParts4FreeCoins::test001() {
  MyButton::SetIsFreeze(true);
  spinnerShown = true;
  co_await engine::WaitForSecondsRealtime(1.0f);
  spinnerShown = false;
  MyButton::SetIsFreeze(false);
  isRunning = false;
  RewardNeighbours::Device().ShowRewardedAd([this] { WatchSuccess(); }, [this] { WatchFail(); });
}

void VwParts4FreeCoins::WatchSuccess() { GetFreeCoin(Beishu, [this] { FreecoinReShow(); }); }

void VwParts4FreeCoins::ClickBtnWacth() {
  StopRoutine("DelayTweenFreecoin");
  if (IsNoADs()) {
    WatchSuccess();
  } else {
    ClickNomalGetIT();
  }
  Log("FreeCoin_Click_Btn", {"1"});
}

void VwParts4FreeCoins::ClickCloseView() {
  labCoinScale = 1.0f;
  if (CangetFreecoin) {
    // Closing with a claim ready claims it.
    if (IsNoADs()) {
      ClickBtnWacth();
    } else {
      ClickNomalGetIT();
    }
  } else {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  }
  RealCloseWindow();
}

void VwParts4FreeCoins::RealCloseWindow() {
  viewShown = false;
  StopRoutine("DelayTweenFreecoin");
  for (std::string_view sound : {"SFX_GameResult", "SFX_BuyDiamond", "SFX_ICON_Unlock"}) Factory()->GetAudioService()->StopAudio(sound);
}

// ---- the guided first claim ----

void VwParts4FreeCoins::ClickGuideBtn2View() {
  noInterstitialLabelShown = FreeCoinNeighbours::Shared().CanShowInterstitials();
  buffShown = buyBuffTipsShown = tripleCardOfferShown = noAdOfferShown = false;
  viewYingdaoShown = guideRingShown = guideHintShown = false;
  singleBtnShown = watchBtnShown = cancelShown = false;
  iconDepth = 0;
  backdropEnabled = false;
  guideGetShown = viewShown = true;
  isGuideFreeView = true;
  freecoin = GetCanFreeCoin();
  StopRoutine("DelayTweenFreecoin");
  StartRoutine("DelayTweenFreecoin", DelayTweenFreecoin());
  Play("SFX_Window_Inform");
  Play("SFX_GetBag");
}

void VwParts4FreeCoins::ClickGuideWacth() {
  StopRoutine("DelayTweenFreecoin");
  // Not counted as a claim: the day's six come after it.
  GiveFreeCoin(freecoin, nullptr);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(kGuideFreeCoin);
  Log("Guide_CompleteFreeCoin", {"1"});
  FreeCoinNeighbours::Shared().DeletGuidePrefsKey(10204);
  guideGetShown = viewYingdaoShown = viewShown = false;
  isGuideFreeView = false;
  SetGuide();
}

void VwParts4FreeCoins::CheckBuyWeaponGuide() {
  const bool weaponGuide = Occurred(1) && Occurred(7) && !Occurred(10201) && FunctionOpen("s001");
  if (weaponGuide || NeedShowUPGRADEGuide()) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECK_WEAPON_GUIDE);
  } else {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_CHECKDORUDIDI_SHOW);
  }
}

bool VwParts4FreeCoins::NeedShowUPGRADEGuide() {
  const bool travelled = Factory()->GetGameStatisticsService()->GetMaxTravel() >= 3 ||
                         FreeCoinNeighbours::Shared().isTestFirstGoldCity();
  return Occurred(kGuideFreeCoin) && !Occurred(10202) && travelled && FunctionOpen("s001");
}

// ---- purchases ----

void VwParts4FreeCoins::BuyTripleCard() {
  RewardType = "freecointriplecard";
  RewardNeighbours::Device().Buy(kTripleGoods, kBuySource, [this] { PaySuccess(); }, [this] { PayFail(); });
}

void VwParts4FreeCoins::BuyNoAds() {
  RewardType = "noadsfreecoin";
  Log("BuyNoAds_On_FreecoinWindow", {"0"});
  Log("FreeCoin_Click_Btn", {"2"});
  RewardNeighbours::Device().Buy(kNoAdsGoods, kBuySource, [this] { PaySuccess(); }, [this] { PayFail(); });
}

void VwParts4FreeCoins::PaySuccess() {
  tripleCardOfferShown = noAdOfferShown = false;
  watchBtnPressOffset = false;
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(ZorvReward{RewardType, 1}, [this] { BuyNoADSucc(); }, GetRewardWay::Normal);
  Log("BuyNoAds_On_FreecoinWindow", {"1"});
}

void VwParts4FreeCoins::BuyNoADSucc() {
  if (GetNumFreecoin() < kClaimsPerDay) {
    singleBtnShown = false;
    watchBtnShown = true;
    watchBtnLaidOutForCard = true;
  }
}

std::string VwParts4FreeCoins::PriceOf(std::string_view goods) {
  std::string fallback = "0";
  for (const ZorvMarketCoinData& row : ZorvGameDataServiceImpl::SharedGameDataService()->GetAllMarketCoinData()) {
    if (row.realmoneytype == goods) fallback = row.price;  // the last such row wins
  }
  return RewardNeighbours::Device().GetLocalizedPrice(goods, fallback);
}

std::string VwParts4FreeCoins::GetNoADSPrice() { return PriceOf(kNoAdsGoods); }

void VwParts4FreeCoins::BuyRichBuff() {
  FreeCoinNeighbours::Shared().ShowRichIconBuyWindowsInfoForCoin([] {}, [this] { RefreshWindows(); });
}

void VwParts4FreeCoins::JumpCoinShop() {
  RealCloseWindow();
  NotificationCenter::Post(this, ZorVNotificationConstant::HOME_TO_MARKETCOIN);
}

bool VwParts4FreeCoins::Act(std::string_view name) {
  static const std::pair<std::string_view, void (VwParts4FreeCoins::*)()> kActions[] = {
      {"FreeCoinClickBtn2View", &VwParts4FreeCoins::FreeCoinClickBtn2View},
      {"ClickGuideBtn2View", &VwParts4FreeCoins::ClickGuideBtn2View},
      {"ClickNomalGetIT", &VwParts4FreeCoins::ClickNomalGetIT},
      {"test001", &VwParts4FreeCoins::ClickWatchAd},
      {"ClickBtnWacth", &VwParts4FreeCoins::ClickBtnWacth},
      {"ClickCloseView", &VwParts4FreeCoins::ClickCloseView},
      {"RealCloseWindow", &VwParts4FreeCoins::RealCloseWindow},
      {"ClickGuideWacth", &VwParts4FreeCoins::ClickGuideWacth},
      {"ClickSkipDaoJiShi", &VwParts4FreeCoins::ClickSkipDaoJiShi},
      {"BuyTripleCard", &VwParts4FreeCoins::BuyTripleCard},
      {"BuyNoAds", &VwParts4FreeCoins::BuyNoAds},
      {"BuyRichBuff", &VwParts4FreeCoins::BuyRichBuff},
      {"JumpCoinShop", &VwParts4FreeCoins::JumpCoinShop},
      {"FreeCoinView", &VwParts4FreeCoins::FreeCoinView},
      {"ResetNumFreecoin", &VwParts4FreeCoins::ResetNumFreecoin},
  };
  for (const auto& [action, member] : kActions) {
    if (action == name) {
      (this->*member)();
      return true;
    }
  }
  return false;
}
