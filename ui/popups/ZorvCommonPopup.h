// ZorvCommonPopup: the one shared popup hub of a scene's interface: the toast, the busy spinner,
// the queued message popup, the notice panel, the tool detail and illustration popups, the
// no-network panel and two self-closing tips, and the other windows of its own template. Any code
// reaches it through `zorvCommonPopupInstance()`; each new hub takes that over. There is no page
// stack: a popup asked for while another shows either queues (messages) or replaces it (the toast).
//
// Pages of the game folders open by page id (`Open`, ui/popups/PageIds.h): the folder whose page
// it is registers the opener (ui/popups/PageOpeners.h), so this header names no page, and an id
// nobody registered answers as closed at once.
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
//   hub->Open(pages::kQuenbyMarket, {[] { BackHome(); }, nullptr});  // another folder's page
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/popups/FadingMessage.h"
#include "ui/popups/PageOpeners.h"

class Notification;
class ZorvtishiWindows;
class WindowBase;
struct ZorvEventInfo;
class ZorvEventLimitTipsWindow;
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

  // ---- pages by id (ui/popups/PageIds.h, PageOpeners.h) ----
  // Open: the page of `id`, by the opener its folder registered; without one, `id`'s answer as
  // closed.
  template <class Args>
  void Open(const PageId<Args>& id, Args args = {}) {
    PageOpeners::Open(*this, id, std::move(args));
  }
  // Held: the object the hub keeps for an opener under `key` (a page built once and shown again);
  // empty until the opener keeps one there. The hub's child windows stay the hub's.
  engine::Ref<engine::GameObject>& Held(std::string_view key);
  // LoadPage: a new page of `path` under `parent` at `at`; without that template in this build,
  // the opener's answer as closed and null.
  engine::GameObject* LoadPage(std::string_view opener, std::string_view path, engine::Transform* parent, engine::Vector3 at,
                               const std::function<void()>& closed = nullptr);
  // HeldPage: the page held under `key`, shown again; built by LoadPage when there is none.
  engine::GameObject* HeldPage(std::string_view key, std::string_view path, engine::Transform* parent, engine::Vector3 at,
                               const std::function<void()>& closed = nullptr);
  // PopParent: where popups of other templates go: UIPopParent, else the hub.
  engine::Transform* PopParent();
  // PlayWindowSounds: each sound once at volume 1.
  static void PlayWindowSounds(std::initializer_list<std::string_view> sounds);
  // AnswerAsClosed: what an opener does while this build lacks its page's template: one log line
  // per opener, then `closed` runs at once as the page's closing would, so no caller waits for it.
  static void AnswerAsClosed(std::string_view opener, const std::function<void()>& closed = nullptr);

  // ---- windows of the hub's template (ZorvCommonPopupOpeners.cpp) ----
  // ShowADCoinsTips: grants `coins` at once and shows the advert-coins tip.
  void ShowADCoinsTips(int coins);
  void CloseADCoinsTips();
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
  // ShowGobjYinSiWindow: the privacy notice "UI/YinSiWindow", built once under UIPopParent.
  void ShowGobjYinSiWindow();
  // ShowGetCurrencyPopUp: the got-currency panel for `count` of `currencyType`; `callback` runs
  // when it is confirmed.
  void ShowGetCurrencyPopUp(std::string_view currencyType, int count, std::function<void()> callback);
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
  // ShowSkinRetrivePopUp: shows one skin's icon (`skinIcon` of the skin atlas) with "x1" and grants
  // nothing; `callback` runs on closing as a reward popup's does (chests and extras waiting from
  // before stay).
  void ShowSkinRetrivePopUp(std::string_view skinIcon, std::function<void()> callback);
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
  engine::Ref<engine::GameObject> NoAds, DouYinEventWindow, UIPopParent, GobjFangChenmiParent;
  engine::Ref<engine::Label> qqQun;
  engine::Ref<WindowBase> SaleItemInfoWindow, SaleSpecialeRwInfoWindow;
  engine::Ref<engine::Label> LabCoinCount;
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

  FadingMessage toast_;
  std::function<void()> rewardPopCallBack_;
  std::vector<std::string> chestString_;
  std::vector<ZorvReward> changeMisteryShopCurrencyItemList_;
  std::vector<Reward> rewardPages_;
  int rewardPage_ = 0;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> held_;
  // notificationPopupsPath: the template of the page held as the notification popup.
  std::string_view notificationPopupsPath;
  void ShowNotificationPage(std::string_view opener, std::string_view path, engine::Vector3 at);
  void ShowNoAds(std::string_view textKey, const std::string& sprite);
  WindowBase* InfoWindow(engine::Ref<WindowBase>& window);
  engine::Tween commonPopupContainerYoyo;
};
