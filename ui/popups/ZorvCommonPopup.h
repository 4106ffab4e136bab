// ZorvCommonPopup: the one shared popup hub of a scene's interface: the toast, the busy spinner,
// the queued message popup, the notice panel, the tool detail and illustration popups, the
// no-network panel and two self-closing tips. Any code reaches it through
// `zorvCommonPopupInstance()`; each new hub takes that over. There is no page stack: a popup
// asked for while another shows either queues (messages) or replaces it (the toast).
//
// Its object's children, by index, as the hub finds them when it starts:
//   0 the toast and spinner layer: 0/0 the toast (its child 0 the label, 1 the background),
//     0/1 the spinner panel;
//   1 the popup root: 1/0 the queued message popup (child 0 its label), 1/1 the tool detail popup
//     (0 description, 1 name, 2 icon), 1/3 the illustration popup (0 content, 3 title, 4 picture),
//     1/4 the buy-coins panel, 1/5 the reward popup, 1/7 the score-multiplier panel, 1/8 the
//     got-currency panel, 1/9 the event reward page;
//   2 the notice panel (child 1 / child 1 its label).
//
// The toast grows for 0.2 s, holds 2 s and fades for 1 s; a new one replaces the text and starts
// over. Asked while the game is paused (time scale 0) it lifts the time scale to 0.0001 and
// scales its durations by it, so it plays in the same real time, and sets the scale back to 0
// when it hides. The spinner's show and hide are not counted: one hide ends any number of shows.
//
// Example:
//   ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
//   MyButton::SetIsFreeze(true); hub->JuhuaShow(false);          // a server call starts
//   ... MyButton::SetIsFreeze(false); hub->JuhuaHide(false);     // on every outcome
//   hub->ShowSimplePopupPayFailed();                             // a localised toast
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <list>
#include <string>
#include <string_view>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/popups/FadingMessage.h"

class Notification;
class ZorvtishiWindows;
class WindowBase;
class ZorvSaleWindowsInHome;
class ZorvGetLastFCoinPop;
struct LocDBSkin;
class ZorvLevelGiftWindow;
class ZorvWeaponFreeCoinWindowsController;
class ZorvWatchADGetYRCoin;
class UiBuyStrengthWindowManager;
class ZorvGMGoSpecialLevel;
class ZorvRealNameTipsWindows;
class ZorvFanchengmiWindow;
struct ZorvEventInfo;
struct UserICON;
class ZorvRichSpecialWindows;
class ZorvEventLimitTipsWindow;
class ZorvWeaponIntroWindow;
class ZorvWeaponDetailWindow;
namespace engine {
class Atlas;
class AtlasSprite;
class Label;
}  // namespace engine

class ZorvCommonPopup : public engine::ComponentOf<ZorvCommonPopup> {
 public:
  ZORV_COMPONENT(ZorvCommonPopup);
  static void DescribeFields(engine::Fields<ZorvCommonPopup>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view ZORV_COMMON_POPUP_MESSAGE_KEY = "ZORV_COMMON_POPUP_MESSAGE_KEY";
  // The tool detail popup's three entries: description, name, icon.
  static constexpr std::string_view kToolDetailKeys[3] = {"ZORV_COMMON_POPUP_MESSAGE_KEY0",
                                                          "ZORV_COMMON_POPUP_MESSAGE_KEY1",
                                                          "ZORV_COMMON_POPUP_MESSAGE_KEY2"};
  static constexpr std::string_view NOTICE_MESSAGE_KEY = "NOTICE_MESSAGE_KEY";
  static constexpr const char* kPlaceholder = "官人别急嘛，还没做完...";
  // kPausedClockScale: the time scale a toast lifts a paused game to, so its tweens advance.
  static constexpr float kPausedClockScale = 0.0001f;
  static constexpr engine::Vector3 kArSpinnerPosition{0.0f, 0.0f, -1200.0f};

  static ZorvCommonPopup* zorvCommonPopupInstance();
  static std::list<std::string>& messages();

  // ---- toast ----
  void ShowSimplePopup(const std::string& text) { ShowSimplePopup(text, false, false); }
  // ShowSimplePopup: both flags are accepted and change nothing.
  void ShowSimplePopup(const std::string& text, bool usePosition, bool isArShow);
  void SimplePanelActualHide();
  void ShowSimplePopupPayFailed();
  void ShowSimplePopupADNotEnough();
  void ShowSimplePopupNeedMoreGold();
  void ShowSimplePopupNeedMoreGold(engine::Vector3 /*ignored*/) { ShowSimplePopupNeedMoreGold(); }
  void ShowSimplePopupTodayFinish();
  void ShowSimplePopupComingsoon();
  void ShowBuyDiamodPopup();
  void ShowMutipleTipsBuyWeapon();
  void ShowMutipleTipsUpgradeWeapon();
  void ShowMutipleTipsUpgradeRoleLevel();
  void ShowMutipleTipsCollcetEquip();
  void ShowSpecialLevelUnlockTips(int travel);
  // ShowLocalizedPopup: the toast with the text of a language key.
  void ShowLocalizedPopup(std::string_view languageKey);

  // ---- spinner and fixed panels ----
  void JuhuaShow(bool isArShow);
  void JuhuaHide(bool isArShow);
  void ShowNoWifi();
  void CloseNoWifi();
  void ShowSimplePopupCheckNetwork();
  void ShowSimplePopupShowADNotComplete();
  void ShowAndroidFanHuiBthContUse();

  // ---- queued message, tool detail, notice, illustration ----
  void ZorvCommonPopupShow(Notification* notification);
  void ZorvCommonPopupClose();
  void ZorvToolDetailPopupShow(Notification* notification);
  void CloseToolPop();
  void ZorvNoticeShow(Notification* notification);
  void ZorvNoticeHide();
  void ShowIllustratePopup(const std::string& title, const std::string& spriteName, const std::string& contentText);
  void ZorvIllustratePopupClose();

  // ---- openers (ZorvCommonPopupOpeners.cpp) ----
  // ShowScoreMultiplierPanel: the score-multiplier panel with its sounds; `confirm` runs when the
  // player confirms it (at once while the outfit pages' panel is not in the hub).
  void ShowScoreMultiplierPanel(float gained, std::function<void()> confirm, int where);
  // ShowTotalMutiPleDetailPage: the multiplier detail page "UI/MUTIPLE", built once and kept.
  void ShowTotalMutiPleDetailPage(std::function<void()> closed);
  void CloseTotalMutiPleDetailPage();
  // ShowADCoinsTips: grants `coins` at once and shows the advert-coins tip when it is set.
  void ShowADCoinsTips(int coins);
  void CloseADCoinsTips();
  // ShowLastFCPop, ShowWeaponFreeCoinWindows, ShowLevelGiftWindow: the free-coin pop-up of an
  // earlier day's coins, the weapon coin window for `travel`, and the level-gift window with the
  // callback of a gift taken; each only when the template holds it.
  void ShowLastFCPop();
  void ShowWeaponFreeCoinWindows(int travel);
  void ShowLevelGiftWindow(std::function<void()> rewardTaken);
  // showNoadswindow, showNoadsRebirthwindow: the no-ads offer for free coins or for revives;
  // CloseNoadswindow hides it.
  void showNoadswindow();
  void showNoadsRebirthwindow();
  void CloseNoadswindow();
  // Showtishiwindow: the hint window's window.
  void Showtishiwindow();
  // ShowDouYinEventWindow, CloseDouYinEventWindow: the community window with its group line.
  void ShowDouYinEventWindow();
  void CloseDouYinEventWindow();
  // ShowSaleItemInfoWindow, ShowSaleSpecialeRwInfoWindow: the information windows of a sale's
  // item and of its free extra reward (common windows, built once from "UI/CommonWindow").
  void ShowSaleItemInfoWindow(const std::string& icon, const std::string& name, const std::string& info);
  void ShowSaleSpecialeRwInfoWindow(const std::string& icon, const std::string& name, const std::string& info,
                                    std::shared_ptr<const engine::Atlas> atlas);
  // ShowSaleWindows: the home sale carousel, built once from "UI/SaleWindowsInHome".
  void ShowSaleWindows();
  // ShowGobjYinSiWindow: the privacy notice "UI/YinSiWindow", built once under UIPopParent.
  void ShowGobjYinSiWindow();
  // ShowGiveName, ShowNewGiveName: a new nickname page, plain or with the gender choice. The
  // naming page has no sign-in step to follow yet, so `signInFollows` is not passed on.
  void ShowGiveName(bool signInFollows);
  void ShowNewGiveName(bool signInFollows);
  // ShowChangeGender: the gender page "UI/ChangeGender", built once and shown again.
  void ShowChangeGender();

  // ShowGetCurrencyPopUp: the got-currency panel for `count` of `currencyType`; `callback` runs
  // when it is confirmed.
  void ShowGetCurrencyPopUp(std::string_view currencyType, int count, std::function<void()> callback);
  // showBuyStrengthPage: the buy-stamina page, its paying or non-paying face by whether this
  // device can pay.
  void showBuyStrengthPage();
  // ShowGMLevelChoose: the developer level chooser, when the template holds it (a build without
  // the developer tools has none and answers as closed).
  void ShowGMLevelChoose();
  // ShowRealNameindows: the real-name verification window with its two outcomes.
  void ShowRealNameindows(std::function<void()> success, std::function<void()> failure);
  // IniteFangChenmi: the minors' notice page "UI/FangChenMi", built once under its holder and
  // not shown; ShowLeftTimes, ShowTimesUp, ShowLimitTime and ShowLimintChongzhi show its four
  // notices.
  ZorvFanchengmiWindow* IniteFangChenmi();
  void ShowLeftTimes(int playMinutesLeft);
  void ShowTimesUp();
  void ShowLimitTime();
  void ShowLimintChongzhi(std::function<void(std::string)> callback);
  // ShowHaoPingWindows: a new rate-the-game window in front of everything.
  void ShowHaoPingWindows();
  // ShowRudiravMarketWindow: the holiday market's special sale window (the shop's "Quenby"
  // pack), counting down while the market is unlocked.
  void ShowRudiravMarketWindow(std::function<void()> closed, std::function<void()> bought);
  // ShowBuDanTips: the order-repair notice "UI/HuaWeiBuDan", built once under UIPopParent.
  void ShowBuDanTips();
  // ShowNotificationPop, ShowGradePop: the push-notification and rating popups; the hub holds
  // the last one until HideNotificationPop destroys it. ShowFBPop shows its first child only.
  void ShowNotificationPop();
  void ShowGradePop();
  void HideNotificationPop();
  void ShowFBPop();

  // showtEventLimitTips: the event's caps warning of the hub's template, filled by
  // SetEventListPageLimitTips (null without the window); its confirm runs `action` with the
  // event's id. Without the window it answers as closed: `back`.
  void showtEventLimitTips(const ZorvEventInfo& event, std::function<void(int)> action, std::function<void()> back);
  ZorvEventLimitTipsWindow* SetEventListPageLimitTips(const ZorvEventInfo& event, std::function<void(int)> action,
                                                      std::function<void()> back);

  // ---- the rich-icon purchase: the user icon "a212" for real money, with 3000 coins and 300 gems ----
  using PayCallback = std::function<void(const std::string& result)>;
  // InitRichIconBuyWindows: a new purchase window "UI/EN_CN/EN/Market_RICH" under RichWindows.
  void InitRichIconBuyWindows();
  // ShowRichIconBuyWindowsInfo: the window for `icon`, built when none is open; `ignored` is
  // accepted and never run.
  void ShowRichIconBuyWindowsInfo(const UserICON& icon, PayCallback paid, PayCallback failed, std::function<void()> back,
                                  std::function<void()> ignored, bool inHome);
  // ShowRichIconBuyWindowsInfoForCoin: the offer bought from the free-coin pages: a purchase
  // grants the three rewards through the reward page, whose closing runs `afterClose` once (only
  // the latest one asked for).
  void ShowRichIconBuyWindowsInfoForCoin(std::function<void()> back, std::function<void()> afterClose, bool inHome);
  void SuccessBuyCallBack(const std::string& result);
  void FailBuyCallBack(const std::string& result);
  void DoBuyRichCallBackFun();
  // CloseRichWindowNotFun, CloseRickWindowInHome: close and forget the window, when there is one.
  void CloseRichWindowNotFun();
  void CloseRickWindowInHome(bool backHome);
  engine::Ref<engine::GameObject> RichWindows;
  engine::Ref<ZorvRichSpecialWindows> BuyRichWindows;

  // Openers of pages this build does not have: each answers as the page's closing would (see
  // AnswerAsClosed); the callback that stands for "closed" is named in each.
  // ShowEventRewardPageWithRankPrize: `callback`. CheckEventProcessPrize: nothing waits.
  void ShowEventRewardPageWithRankPrize(const std::vector<ZorvReward>& rewards, int userRank, const std::string& text,
                                        std::function<void()> callback);
  void CheckEventProcessPrize(const std::vector<ZorvEventInfo>& events);
  // ShowBuyTicksWindows: `back`. showSuccessBuyGoldWindows: nothing waits.
  void ShowBuyTicksWindows(int eventId, std::function<void()> success, std::function<void()> back);
  void showSuccessBuyGoldWindows(int added);
  void ShowGuideTipsPopup();
  // ShowDailyCoffee: `backKey`.
  void ShowDailyCoffee(std::function<void()> backKey, std::function<void()> refreshWeapons, std::function<void()> refreshHome,
                       int weaponId, bool inHome);
  // ShowIOSDingYueWindow: `closed`.
  void ShowIOSDingYueWindow(bool isWindow, std::function<void()> closed, std::function<void()> bought,
                            std::function<void(std::string)> failed);
  void ShowMissonBoxPage();
  // ShowBoWuGuangPage, ShowHuiZhangChange: `closed`. ShowBuySeasonPassWindow: `closed`.
  void ShowBoWuGuangPage(std::function<void()> closed);
  void ShowHuiZhangChange(std::function<void()> closed);
  void ShowBuySeasonPassWindow(std::function<void()> bought, std::function<void()> closed);

  // AnswerAsClosed: what an opener does while this build has no page for it: one log line per
  // opener, then `closed` runs at once as the page's closing would, so no caller waits for it.
  static void AnswerAsClosed(std::string_view opener, const std::function<void()>& closed = nullptr);

  // ---- the shop's windows (defined in shop/ShopPopupOpeners.cpp; see shop/ShopWindows.h) ----
  // ShowMarketWindow: the special sale window of a pack, no countdown; nothing for an empty path.
  void ShowMarketWindow(const std::string& saleId, std::string_view templatePath, std::function<void()> CloseWindowCallBack,
                        std::function<void()> BuySuccessCallBack);
  // ShowHomeSpecialMarketSale: the special sale window of a template's own pack.
  void ShowHomeSpecialMarketSale(std::string_view PreName, bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick,
                                 std::function<void()> CloseWindowCallBack, std::function<void()> BuySuccessCallBack);
  void ShowQuenbyMarketWindow(std::function<void()> CloseWindowCallBack, std::function<void()> BuySuccessCallBack);
  // ShowPayPopup: the buy-coins panel for `needNumP` missing coins; `callBack(true)` after coins
  // were bought and granted, `callBack(false)` when the panel is closed.
  void ShowPayPopup(int nowNumP, int needNumP, std::function<void(bool payStatus)> callBack, int _sourceIndexCode);

  // ---- the shared weapon windows (defined in weapons/page/WeaponDetailWindows.cpp) ----
  // GetWeaponInfoWindow, GetWeaponDetailWindow: the intro and the detail window, built once
  // under UIPopParent (else the hub), hidden; null when the template does not load.
  ZorvWeaponIntroWindow* GetWeaponInfoWindow();
  ZorvWeaponDetailWindow* GetWeaponDetailWindow();
  engine::Ref<ZorvWeaponIntroWindow> WeaponInfoWindow;
  engine::Ref<ZorvWeaponDetailWindow> zorvWeaponDetailWindow;

  // ---- reward popup (ZorvCommonPopupRewards.cpp) ----
  static constexpr int kRewardSlots = 3;
  // ShowRewardPopup: grants every reward at once and shows them, three slots a page; an empty
  // list does nothing. Closing shows the next page, then hands chests and `extras` to the
  // chest-opening page, or runs `callback`.
  void ShowRewardPopup(const std::vector<Reward>& rewards, std::vector<ZorvReward> extras, std::function<void()> callback);
  void ShowRewardPopup(const Reward& reward, std::vector<ZorvReward> extras, std::function<void()> callback);
  void ShowGiftPackagePopup(const std::vector<Reward>& rewards, std::vector<ZorvReward> extras, std::function<void()> callback) {
    ShowRewardPopup(rewards, std::move(extras), std::move(callback));
  }
  // ShowSkinRetrivePopUp: shows one skin's icon with "x1" and grants nothing; `callback` runs on
  // closing as a reward popup's does (chests and extras waiting from before stay).
  void ShowSkinRetrivePopUp(const LocDBSkin& skin, std::function<void()> callback);
  // The slots' icon atlases by reward kind (names of registered atlases; the template may set
  // others): goods for currencies and tools, hair, head icons for user icons, skins.
  std::string goodsAtlas = "Goods", hairAtlas = "Outfits", headIconAtlas = "HeadIcons", skinAtlas = "CharacterIcons";
  void SetRewardPopUpTitleAndDesc(bool isGiftPackage);
  void RefreshReward(engine::GameObject* slot, const std::string& code, int count, bool big);
  void HideRewardPopup();
  // SlotX: where slot `index` stands when `shown` rewards are on the page.
  static float SlotX(int shown, int index);
  const std::vector<std::string>& chestString() const { return chestString_; }
  int rewardPage() const { return rewardPage_; }

  // The child layout (filled when the hub starts).
  engine::Ref<engine::GameObject> Comonpop, Uipop, simplePopupContiner, juhuaPanel, commonPopupContainer,
      toolPopupContainer, illustratePopupContiner, buyCoinPanel, rewardPopupContainer, scoreMultiplierPanel,
      getCoinPanel, zorvEventRewardPageController, noticePanel;
  // Set in the template; used only when set.
  engine::Ref<engine::GameObject> GobjNoWifi, GobjAdStop, GobjAndFanHuiNotUseTips, AD_coins_tips, BuyEventTicksPage,
      EventTipsWindows;
  engine::Ref<ZorvtishiWindows> tishiwindows;
  engine::Ref<ZorvGetLastFCoinPop> GetLastFCPop;
  engine::Ref<ZorvWeaponFreeCoinWindowsController> CurWeaponFreeCoin;
  engine::Ref<ZorvLevelGiftWindow> m_zorvLevelGiftWindow;
  engine::Ref<engine::GameObject> NoAds, DouYinEventWindow, UIPopParent;
  engine::Ref<engine::Label> qqQun;
  engine::Ref<WindowBase> SaleItemInfoWindow, SaleSpecialeRwInfoWindow;
  engine::Ref<ZorvSaleWindowsInHome> SaleWindowsInHome;
  // WatchADGetYRCoinPop: held only; its opener supplies the grant (ZorvWatchADGetYRCoin::OpenYuRenCoinOffer).
  engine::Ref<ZorvWatchADGetYRCoin> WatchADGetYRCoinPop;
  engine::Ref<engine::GameObject> BuyStrengthPage, BuyStrengthPageCanPay, BuyStrengthPageNoPay, GobjFangChenmiParent;
  engine::Ref<UiBuyStrengthWindowManager> UiBuyStrengthCommondWindow;
  engine::Ref<engine::Label> LabCoinCount;
  engine::Ref<ZorvGMGoSpecialLevel> GMLevelChoose;
  engine::Ref<ZorvRealNameTipsWindows> RealNameTipsWindows;
  engine::Vector3 juHuaOriginPosition;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::GameObject* ChildOf(engine::GameObject* parent, int index);
  static engine::Label* LabelOf(engine::GameObject* parent, int index);
  static engine::AtlasSprite* SpriteOf(engine::GameObject* parent, int index);
  void PopIn();
  engine::Routine ShowForTwoSeconds(engine::Ref<engine::GameObject> tip);
  void ShowTimedTip(const char* routineName, const engine::Ref<engine::GameObject>& tip);

  void ShowRewardPage();
  engine::Routine DelayPLay();

  FadingMessage toast_;
  std::function<void()> rewardPopCallBack_;
  std::vector<std::string> chestString_;
  std::vector<ZorvReward> changeMisteryShopCurrencyItemList_;
  std::vector<Reward> rewardPages_;
  int rewardPage_ = 0;
  engine::Ref<engine::GameObject> GobjMutipleDetail;
  std::function<void()> mutipleDetailClosed_;
  engine::Ref<engine::GameObject> GobjYinSiWindow, GenderObj, GobjFangChenmi, GobjBuDanTips, notificationPopups;
  // notificationPopupsPath: the template of the page in notificationPopups.
  std::string_view notificationPopupsPath;
  // LoadPage: a new page of `path` under `parent` at `at`; without that template in this build,
  // the opener's answer as closed and null.
  engine::GameObject* LoadPage(std::string_view opener, std::string_view path, engine::Transform* parent, engine::Vector3 at,
                               const std::function<void()>& closed = nullptr);
  // HeldPage: the page in `held`, shown again; built by LoadPage when there is none.
  engine::GameObject* HeldPage(engine::Ref<engine::GameObject>& held, std::string_view opener, std::string_view path,
                               engine::Transform* parent, engine::Vector3 at, const std::function<void()>& closed = nullptr);
  void ShowNotificationPage(std::string_view opener, std::string_view path, engine::Vector3 at);
  engine::Transform* PopParent();
  void ShowNoAds(std::string_view textKey, const std::string& sprite);
  WindowBase* InfoWindow(engine::Ref<WindowBase>& window);
  engine::Tween commonPopupContainerYoyo;
  std::function<void()> BuyRichCallBack;
};
