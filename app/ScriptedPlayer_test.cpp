// A player's way through the game, played in its window by the scripted player (ScriptedPlayer.h)
// with the mouse and the keys a person uses, over three starts of the game on one fresh data
// directory. scripts/scripted-player.sh runs each start as a program of its own, in order, as a
// person starts the game three times:
//   1. launch to home, "Tap to play!", the normal run's card, the guided first battle (its talks
//      answered, its swipes made as its arrows ask) to its end, the settlement, the result page,
//      home with its intro story: the run's coins are in the home balance and in the save;
//   2. no tutorial: a normal run with a pause and its resume, death, the revive dialog (revived
//      once), death again, the revive dialog's diamond offer bought for real money when she is
//      short of the second revive's diamonds (and revived), death again, the settlement, the
//      result page, its retry into a new run (when it offers one), its way home; the window
//      closed by its close button, what home shows written down for the next start;
//   3. home shows the same balances, best score and guide state; the pages home opens are
//      visited, each pictured and left again (the blind-box, summer and nurse shops used too:
//      a push, a box and a chest opened, exchanges, a refresh, an advert); the guide tips from the
//      settings page, and the flying-monster guide's invitation from the play button, played
//      through its guided level.
// Without ZORV_SCRIPTED_PLAYER_DATA (the data directory the starts share) the starts are skipped.
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/GameStart.h"
#include "app/ScreenChecks.h"
#include "app/ScriptedPlayer.h"
#include "app/WindowedGame.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/SummerService.h"
#include "core/services/TaskTreeService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/gpu/Fonts.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/window/GameWindow.h"
#include "home/messages/ZorvMessageBox.h"
#include "events/ladder/DarkJoinTimes.h"
#include "services/payment/PaymentDelivery.h"
#include "services/store/ZorvBillingService.h"
#include "photo/ZorvARRear.h"
#include "photo/ZorvARUI.h"
#include "level/road/Path.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/TemporarySavePointDataManager.h"
#include "services/net/GameGate.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "testing/FirstLevel.h"
#include "ui/helpers/ViewHelpers.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponUiController.h"

namespace scripted_start {

namespace fs = std::filesystem;

// The widgets the way passes, by name.
constexpr std::string_view kFirstVisitPlay = "GobjGuideHome/Intro";  // "Tap to play!"
constexpr std::string_view kReturningPlay = "HomeUIManager/container/Play";
constexpr std::string_view kNormalRunCard = "NormalButton/Play";
// The settlement continues by a tap on its "TAP TO CONTINUE" hint, which takes the whole screen.
constexpr std::string_view kSettlementTap = "SettlementUI/TaptoContinuLab";
constexpr std::string_view kMultiplierOk = "ScoreMultiplierPanel/Body/Confirm";
constexpr std::string_view kUnlockOk = "ResultPagePrefab/15/Buttons/Confirm";
constexpr std::string_view kUnlockSkip = "ResultPagePrefab/15/Buttons/Skip";
constexpr std::string_view kResultNext = "ResultPagePrefab/16";
constexpr std::string_view kResultRetry = "ResultPagePrefab/16/1";
// An event run's result leads to the event's ranking.
constexpr std::string_view kEventResultNext = "ResultPagePrefab/18";
constexpr std::string_view kReviveByDiamonds = "RebirthParent/RebirthButton/DIA";
constexpr std::string_view kReviveGiveUp = "RebirthParent/RebirthButton/GiveUp";
// The revive dialog's diamond offers, which sell diamonds for real money when she is short.
constexpr std::string_view kDailyDiamondsBuy = "MarketDiamondDaliy/Buy";
constexpr std::string_view kDiamondsBuy = "MarketDiamondNormal/Buy";
constexpr std::string_view kPause = "BattleHud/Pausebotton";
constexpr std::string_view kTutorialTitle = "BattleHud/TUTORIAL";
// The guide overlay of the run scene: a talk's close button and the four swipe arrows.
constexpr std::string_view kGuideTalkClose = "NewbieGuideUI/ConversationContioner/Box0/Close";
// The backdrop of an intro text (her blood, being hurt, ...), tapped to read on.
constexpr std::string_view kGuideIntro = "NewbieGuideUI/IntroBackdrop";
constexpr std::string_view kGuideArrowLeft = "NewbieGuideUI/FingerContianer/Left";
constexpr std::string_view kGuideArrowRight = "NewbieGuideUI/FingerContianer/Right";
constexpr std::string_view kGuideArrowUp = "NewbieGuideUI/FingerContianer/Up";
constexpr std::string_view kGuideArrowDown = "NewbieGuideUI/FingerContianer/Down";
constexpr std::string_view kResume = "RebirthParent/PauseButton/Resume";
constexpr std::string_view kHomeCoins = "HomeUi/CoinsIcon/Label";
constexpr std::string_view kHomeGems = "HomeUi/Dimond/Label";
constexpr std::string_view kHomeBest = "container/BestScore/Label";
constexpr std::string_view kHomeSettings = "SettingBtn";
constexpr std::string_view kSettingsClose = "SettingContainer_new/Container/Close";
constexpr std::string_view kHomeRole = "HomeUi/Role/Entry";
constexpr std::string_view kRolePhotoMode = "RolePageFinal/AR";
constexpr std::string_view kPhotoModeClose = "ARUI/Buttons/Close";
constexpr std::string_view kPhotoShutter = "ARUI/Buttons/Shutter";
constexpr std::string_view kPhotoPageClose = "PhotoPage/Display/Buttons/Close";
constexpr std::string_view kRoleAlbum = "RolePageFinal/Album";
constexpr std::string_view kAlbumBack = "Album/Repo/Bar/RoleReturn";
constexpr std::string_view kRoleHome = "RolePageFinal/Home";
constexpr std::string_view kHomeCoinShop = "HomeUi/CoinsIcon";
constexpr std::string_view kMarketSaleTab = "MarketUiContianer/Tabs/SaleButton";
constexpr std::string_view kMarketBack = "MarketUiContianer/Back";
constexpr std::string_view kMarketSuitTab = "MarketUiContianer/Tabs/SuitSaleButton";
constexpr std::string_view kMarketWeaponTab = "MarketUiContianer/Tabs/WeaponSaleButton";
// The sale tab's list and its free chest bar (named "0"), far down the list: the list is dragged
// up until the bar's claim can be pressed, and after the claim its owned state counts down.
constexpr std::string_view kMarketSaleGrid = "MarketUiContianer/Pages/SalePage/Scroll/Grid";
constexpr std::string_view kMarketFreeChestClaim = "SalePage/Scroll/Grid/0/Buy";
constexpr std::string_view kMarketFreeChestCountdown = "SalePage/Scroll/Grid/0/Got/Label";
// The coin tab's list and its first coin pack ("1"), below the two sale banners and the daily
// diamonds (which the revive's offer took already today).
constexpr std::string_view kMarketCoinGrid = "MarketUiContianer/Pages/CoinPage/Scroll/Grid";
constexpr std::string_view kMarketCoinPackBuy = "CoinPage/Scroll/Grid/1/Buy";
constexpr std::string_view kMarketCoins = "MarketUiContianer/Top/Asset/Coin";
// The mystery shop's button, on home's left panel once its function is open.
constexpr std::string_view kMysteryShop = "LeftPanel/Panel/RimeShop";
constexpr std::string_view kMysteryShopClose = "MisteryShop/Container/Close";
constexpr std::string_view kMessageBoxOpen = "SidePanel/MailBtn";
constexpr std::string_view kMessageBoxClose = "MessageBox/ListPanel/Close";
// A message's detail page from its row of the list, and the system mails from the list's button.
constexpr std::string_view kMessageConfirm = "MessageBox/DetailPanel/Buttons/Confirm";
constexpr std::string_view kMessageGetAll = "MessageBox/DetailPanel/Buttons/GetAll";
constexpr std::string_view kRevealOpen = "ChestPlayingController/OpenButton";
constexpr std::string_view kMessageBoxMail = "MessageBox/ListPanel/MailButton";
constexpr std::string_view kMailClose = "MailPage/Controller/Close";
constexpr std::string_view kMailReceiveAll = "MailPage/Controller/SystemReceiver";
// The feedback page from the list's button: its text field, typed into, and its send.
constexpr std::string_view kMessageBoxFeedBack = "MessageBox/ListPanel/FeedBackButton";
constexpr std::string_view kFeedBackInput = "MessageBox/FeedBack/Input";
constexpr std::string_view kFeedBackSend = "MessageBox/FeedBack/Send";
constexpr std::string_view kSidePanelPlus = "SidePanel/Plus";
constexpr std::string_view kBlindBoxShop = "RightBtn/Other/SuperBox";
constexpr std::string_view kBlindBoxClose = "MangHe/Trans/Close";
constexpr std::string_view kBlindBoxModelTab = "MangHe/YeQian/TabModel";
constexpr std::string_view kBlindBoxExchangeTab = "MangHe/YeQian/TabDuiHuan";
constexpr std::string_view kBlindBoxSaleTab = "MangHe/YeQian/TabSale";
// The blind-box shop's main actions: a small push from the box tab, its draw page opened all at
// once and closed, the points window confirmed; a held box opened on the open-box page; the
// prize list from its button; the first offer of the exchange tab exchanged, the free refresh;
// the coin advert of the sale tab.
constexpr std::string_view kBlindBoxBoxTab = "MangHe/YeQian/TabBox";
constexpr std::string_view kBlindBoxSmallPush = "MangHe/BOXPAGE/Small";
constexpr std::string_view kBlindBoxPush = "MangHe/BOXPAGE/Push";
constexpr std::string_view kBlindBoxDrawOpenAll = "MangHe/DrawPage/OpenAll";
constexpr std::string_view kBlindBoxDrawClose = "MangHe/DrawPage/REWARD_LIST_RETURN";
constexpr std::string_view kBlindBoxPointsConfirm = "MangHe/BOXPAGE/FishWindow/Confirm";
constexpr std::string_view kBlindBoxSlots[] = {"MangHe/BOXPAGE/Slots/SlotS", "MangHe/BOXPAGE/Slots/SlotA",
                                               "MangHe/BOXPAGE/Slots/SlotB", "MangHe/BOXPAGE/Slots/SlotC"};
constexpr std::string_view kBlindBoxOpenOnce = "MangHe/BOXPAGE/OpenBox/Once";
constexpr std::string_view kBlindBoxOpenBoxClose = "MangHe/BOXPAGE/OpenBox/OPENBOX_PAGE_RETURN";
constexpr std::string_view kBlindBoxPrizeList = "MangHe/PRIZE_LIST_BUTTON";
constexpr std::string_view kBlindBoxPrizeListClose = "MangHe/RewardPage/PRIZE_LIST_RETURN";
constexpr std::string_view kBlindBoxFirstOffer = "MangHe/DUIHUAN/List/Offer0/Buy";
constexpr std::string_view kBlindBoxRefresh = "MangHe/DUIHUAN/Refresh";
constexpr std::string_view kBlindBoxCoinAdvert = "MangHe/SACLE/List/Item3/Buy";
// The pages home puts up on arriving, each with the button a player answers it by: a message's
// rewards or its confirmation, the reward page's open and continue, the daily sign-in, the
// weapon trial's offer (declined), the sale carousel home shows once the best travel is past 4
// (closed), the last free coins of a run that ended with some unclaimed (closed).
constexpr std::string_view kArrivalButtons[] = {
    "DetailPanel/Buttons/GetAll", "DetailPanel/Buttons/Confirm", "ChestPlayingController/OpenButton",
    "resultInfo/resultInfoContral/ContinueButton", "RENZHE-single/NormalSign/SignIn", "RENZHE-single/Confirm",
    "MarketDorudidi_home/Window/Cancel", "PopupHub/ZorvCommonPopup/SaleWindowsInHome/Windows/Close",
    "PopupHub/ZorvCommonPopup/GetLastFCPop/Pop/Close"};
// The task tree, its switch turned on for the visit: home's badge, the page, its museum.
constexpr std::string_view kHomeTaskBadge = "HomeUi/TaskBadge";
constexpr std::string_view kTaskTreeClose = "MissonBox/UP/Close";
constexpr std::string_view kTaskTreeMuseum = "MissonBox/UP/Bowuguan";
constexpr std::string_view kMuseumClose = "bowuguan/UP/Close";
// A task row's claim button (the first row still to claim answers), and the close of the badge
// change the level's last claim puts up.
constexpr std::string_view kTaskTreeRowClaim = "MissonItems/Get";
constexpr std::string_view kTaskTreeBadgeChangeClose = "HuiZhang_Change/Popup/Hide";
// The two themed shops: the nurse shop from home's right-hand buttons, the summer market from
// home's summer notification (which a summer weapon's way to get it posts); each window's tabs,
// the chest tab first, and its close.
constexpr std::string_view kHomeNurseShop = "RightBtn/Other/HuShi";
constexpr std::string_view kNurseClose = "Hushi_MARKET_NeiGou/Trans/Close";
constexpr std::pair<std::string_view, std::string_view> kNurseTabs[] = {
    {"Hushi_MARKET_NeiGou/YeQian/Role", "model"}, {"Hushi_MARKET_NeiGou/YeQian/DuiHuan", "exchange"},
    {"Hushi_MARKET_NeiGou/YeQian/Sale", "sale"}, {"Hushi_MARKET_NeiGou/YeQian/Chest", "chest"}};
// The nurse shop's chest tab opens its free chest on the reward-reveal page: the chest, a tap to
// open it, the reward and its continue button.
constexpr std::string_view kNurseChestTab = "Hushi_MARKET_NeiGou/YeQian/Chest";
constexpr std::string_view kNurseOpenOne = "Hushi_MARKET_NeiGou/CHEST/ClickOpen1";
constexpr std::string_view kRevealContinue = "ChestPlayingController/resultInfo/resultInfoContral/ContinueButton";
constexpr std::string_view kSummerClose = "Summer_MARKET_NeiGou/Top/Close";
constexpr std::pair<std::string_view, std::string_view> kSummerTabs[] = {
    {"Summer_MARKET_NeiGou/Tabs/BG_Model", "model"}, {"Summer_MARKET_NeiGou/Tabs/BG_Redeem", "exchange"},
    {"Summer_MARKET_NeiGou/Tabs/BG_Sale", "sale"}, {"Summer_MARKET_NeiGou/Tabs/BG_Chest", "chest"}};
// The seasonal shops' main actions: the summer market's free chest, an exchange row's "get" and
// the day's gold ice; the nurse shop's first unlocked chain step exchanged and the day's gold pill.
constexpr std::string_view kSummerOpenOne = "Summer_MARKET_NeiGou/CHEST/ClickOpen1";
constexpr std::string_view kSummerExchangeTab = "Summer_MARKET_NeiGou/Tabs/BG_Redeem";
constexpr std::string_view kSummerExchangeGet = "Summer_MARKET_NeiGou/REDEEM/DuiHuanList/SummerHuanItem/Unlock/Get";
constexpr std::string_view kSummerSaleTab = "Summer_MARKET_NeiGou/Tabs/BG_Sale";
constexpr std::string_view kSummerGoldIce = "Summer_MARKET_NeiGou/SALE/RMBButton";
constexpr std::string_view kNurseExchangeTab = "Hushi_MARKET_NeiGou/YeQian/DuiHuan";
constexpr std::string_view kNurseSaleTab = "Hushi_MARKET_NeiGou/YeQian/Sale";
constexpr std::string_view kNurseGoldPill = "Hushi_MARKET_NeiGou/SACLE/LingquGold/RMBButton";
constexpr std::string_view kNurseExchangeGet = "Hushi_MARKET_NeiGou/DUIHUAN/DuiHuanList/NurseDuiHuanItem/Unlock/Get";
// The YuRen market from home's event-shop notification, for a player far enough on to have the
// events unlocked.
constexpr std::string_view kYuRenClose = "YR_MARKET_NeiGou/Top/Close";
constexpr std::pair<std::string_view, std::string_view> kYuRenTabs[] = {
    {"YR_MARKET_NeiGou/Tabs/TabDuihuan", "exchange"}, {"YR_MARKET_NeiGou/Tabs/TabSale", "sale"},
    {"YR_MARKET_NeiGou/Tabs/TabTips", "tips"}, {"YR_MARKET_NeiGou/Tabs/TabChest", "chest"}};
constexpr int kEventsUnlockGuide = 12;
// The level that opens both shops (the summer market's is 5, the nurse shop's 11).
constexpr int kSeasonalShopsLevel = 11;
// The rankings from the side panel: the home ranking, its first row's player details.
constexpr std::string_view kHomeRank = "SidePanel/RankBtn";
constexpr std::string_view kRankingClose = "HomePageRankUI/button_home";
constexpr std::string_view kRankingFirstRow = "HomePageRankUI/RankingList/RankingScroll/WrapGrid/Row0/Item";
constexpr std::string_view kRankedPlayerClose = "HomePageRankUI/RankShowPlayerInfo/Close";
// The daily sign-in from the side panel (signed on arriving, so it shows its days and its OK).
constexpr std::string_view kHomeSignIn = "SidePanel/SignInBtn";
constexpr std::string_view kSignInDue = "RENZHE-single/NormalSign/SignIn";
constexpr std::string_view kSignInClose = "RENZHE-single/Confirm";
// The coffee page from home's daily-task button: an exchange for the weapon on offer (through the
// reward page, back to the page), the next weapon on show, its close.
constexpr std::string_view kHomeCoffee = "RightBtn/Other/DailyTask";
constexpr std::string_view kCoffeeClose = "DailyMission/Close";
constexpr std::string_view kCoffeeNextWeapon = "DailyMission/Arrows/Next";
constexpr std::string_view kCoffeePreviousWeapon = "DailyMission/Arrows/Previous";
constexpr std::string_view kCoffeeExchange = "DailyMission/Buttons/GetWeapon";
// The choose-game page's mode buttons (home's play button opens the page): the live events'
// list, the seeded open event's detail page (its in-page guide followed on a first visit), back;
// the dark-mode and gold-city ladders, each with its first-opening tips answered.
constexpr std::string_view kChooseEvent = "Panel/EventButton";
constexpr std::string_view kChooseDark = "Panel/DarkMode";
constexpr std::string_view kChooseGold = "Panel/GoldCity";
constexpr std::string_view kEventListClose = "EventListPage/Container/CloseButton";
constexpr std::string_view kEventPanel = "eventListObj/1001";
// The event list's day tabs, yesterday's finished event and the footer's coin button.
constexpr std::string_view kEventListYesterdayTab = "EventListPage/Container/Changeday/YestDayButton";
constexpr std::string_view kEventListTodayTab = "EventListPage/Container/Changeday/ToDayButton";
constexpr std::string_view kEventListYesterdayPanel = "YestDayEventListObj/3001";
constexpr std::string_view kEventFooterCoins = "EventFooterPage/Container/EventFooterContainer/Info/Coins";
constexpr std::string_view kEventGuideNext = "EventDetailPage/Container/Guide/Bubble/Next";
constexpr std::string_view kEventDetailBack = "EventDetailPage/Container/ReturnButton";
// The detail page's start, with no joins and no gold tickets left: the ticket window, left again.
constexpr std::string_view kEventStart = "EventDetailPage/Container/StartButton";
constexpr std::string_view kTicketsBack = "EventBuyTicksWindow/Windows/NoTickets/Back";
constexpr std::string_view kTicketsDiamonds = "EventBuyTicksWindow/Windows/NoTickets/Diamonds";
constexpr int kEventJoinDiamonds = 150;
constexpr std::string_view kEventRankNext = "EventRankPage/Container/Body/NEXTbutton";
constexpr std::string_view kEventLimitsGoOn = "EventTips/Window/Confirm";
// The open event's ranking from its detail page's rank button: its first row's player, closed,
// and the ranking closed back to the detail page. Rows are named by their place once drawn.
constexpr int kEventRankedBest = 120;
constexpr std::string_view kEventDetailProcessRule = "EventDetailPage/Container/Detail/Scroll/Body/Process/ProcessRule";
constexpr std::string_view kEventDetailBonusRule = "EventDetailPage/Container/Detail/Scroll/Body/Addition/AdditionRule";
constexpr std::string_view kEventRankingOpen = "EventDetailPage/Container/Detail/Scroll/Body/RankRewards/RankButton";
constexpr std::string_view kEventRankingFirstRow = "EventRankPage/Container/Body/RankingList/RankingScroll/WrapGrid/1/Item";
constexpr std::string_view kEventRankedPlayerClose = "EventRankPage/Container/RankShowPlayerInfo/Close";
constexpr std::string_view kDarkGuideOk = "DarkPage/GuideTips/OK";
constexpr std::string_view kDarkClose = "DarkPage/Return";
constexpr std::string_view kGoldGuideOk = "GoldCityPage/GuideTips/OK";
// The dark page's start with every join spent: the buy-times window, closed again.
constexpr std::string_view kDarkStart = "DarkPage/Down/DownFight";
constexpr std::string_view kDarkBuyJoinsClose = "ZorvCommonPopup/DarkBuyCishuWindow/BuyVessra/Close";
// The buy-times window's advert and purchase, each confirmed: the confirmation starts the dark
// run the window was opened for, left again from its pause through the ladder's result page.
constexpr std::string_view kDarkBuyJoinsAdvert = "ZorvCommonPopup/DarkBuyCishuWindow/BuyVessra/WatchAD/CilckWatchAD";
constexpr std::string_view kDarkBuyJoinsPurchase = "ZorvCommonPopup/DarkBuyCishuWindow/BuyVessra/Buy/ClickRealMoney";
constexpr std::string_view kDarkBuyJoinsConfirm = "ZorvCommonPopup/DarkBuyCishuWindow/Add/Confirm/OnClickComfir";
constexpr std::string_view kDarkBuyJoinsAddCount = "ZorvCommonPopup/DarkBuyCishuWindow/Add/Count";
constexpr std::string_view kDarkBuyJoinsRunQuit = "LevelMode/PauseButton/Quit";
constexpr std::string_view kDarkBuyJoinsResultHome = "ResultPagePrefab/17";
constexpr std::string_view kGoldClose = "GoldCityPage/Return";
// A gold-city run from the page's start, played to her death; the result page's gold-city button
// leads back to the gold city's page.
constexpr std::string_view kGoldCityRunStart = "GoldCityPage/Down/DownFight";
constexpr std::string_view kGoldCityRunResultBack = "ResultPagePrefab/23";
// The battle pass from home's button (open from role level 5), each of its tabs.
// The guide's pages: the settings page's guide button, the guide tips (its locked huge-monster
// guide, its close), the invitation of a monster guide that home's play button opens.
constexpr std::string_view kSettingsGuide = "ToolButtonParent/Btn_Guide";
// The outfit page with its list opened and closed; the touch-sensitivity window from the settings
// page, its slider pressed, and back.
// The weapon page from home's weapon icon: its normal list's first row, the panel's buttons (the
// selected weapon's upgrade, or equip for an owned one), and the footer's outfit tab.
constexpr std::string_view kWeaponPageOpen = "container/WeaponIcon";
constexpr std::string_view kWeaponPageBack = "WeaponManager/BackButton";
constexpr std::string_view kWeaponPageFirstRow = "ScrollViewClose/closepage";
constexpr std::string_view kWeaponPageEnhance = "3-WeaponButton/1_Enhance";
constexpr std::string_view kWeaponPageEquip = "3-WeaponButton/0_Equip_Node/0_Equip";
constexpr std::string_view kWeaponPageGetIt = "3-WeaponButton/3_GetIt";
constexpr std::string_view kWeaponPageGainConfirm = "ScoreMultiplierPanel/Body/Confirm";
constexpr std::string_view kWeaponPageGainNumber = "ScoreMultiplierPanel/Body/Number";
constexpr std::string_view kWeaponPageOutfitTab = "FooterPage/Outfit";
// The weapon page's expanded list: its open and close buttons on the page's background.
constexpr std::string_view kWeaponPageExpand = "1-WeapontBg/OpenList";
constexpr std::string_view kWeaponPageCollapse = "1-WeapontBg/CloseList";
// The sale banner a weapon sold for real money opens over the page (the list's second weapon's).
constexpr std::string_view kWeaponPageSaleClose = "SaleBannerParent/Banner_WeaponSale_206/Windows/Close";
constexpr std::string_view kWeaponPageTrialOfferCancel = "SaleBannerParent/MarketDorudidi_home/Window/Cancel";
constexpr std::string_view kOutfitPageOpenList = "EquipmentManager/Top/OpenButton";
constexpr std::string_view kOutfitPageCloseList = "EquipmentManager/Top/CloseButton";
constexpr std::string_view kOutfitPageHome = "EquipmentManager/Top/HomeButton";
constexpr std::string_view kSettingsSensitivity = "ToolButtonParent/Btn_Sensitivity";
constexpr std::string_view kSensitivitySlider = "ShouGan/Slider";
constexpr std::string_view kSensitivityBack = "ShouGan/Back";
constexpr std::string_view kGuideTipsClose = "GuideTipsPopup/Container/Close";
constexpr std::string_view kGuideTipsHugeMonster = "GuideTipsPopup/Container/HugeMonster";
constexpr std::string_view kFlyMonsterInviteStart = "TempPartyInvite/FlyMonsterPage/Start";
constexpr std::string_view kHomeBattlePass = "HomeUi/BattlePass";
constexpr std::string_view kBattlePassClose = "BattlePass_20_12/Close";
// The live events from the choose-game page's event button: the list, the reward page it puts up
// for a reached milestone, the reveal page's buttons that hand the reward over.
constexpr std::string_view kEventRewardClose = "EventRewardPage/Container/Close";
// The seeded open event, whose first milestone asks for 3 lands.
constexpr int kSeededEvent = 1001;
constexpr int kFirstMilestoneLands = 3;
// The guides of the flying and the huge monsters, which a far enough best run starts from home's
// play button.
constexpr int kFlyMonsterGuide = 27;
constexpr int kHugeMonsterGuide = 24;
constexpr std::string_view kSeasonPassBack = "39_BattlePassWin/Window/Back";
// A level row's free reward, shown only while it can be claimed.
constexpr std::string_view kBattlePassFreeReward = "PassGiftItem/Normal/GET";

// The pause page's picture mode (its picture button, its shot, its return) and the photo file a
// shot writes into the data directory.
constexpr std::string_view kPausePicture = "RebirthParent/PauseButton/Photo/1_Pic";
constexpr std::string_view kPausePhotoShot = "Pic/BUTTON/Shot";
constexpr std::string_view kPausePhotoReturn = "Pic/BUTTON/Return";
// The simulated store's sheet before a real-money purchase: its pay and cancel.
constexpr std::string_view kStoreSheetPay = "StoreConfirmSheet/Window/Pay";
constexpr std::string_view kStoreSheetCancel = "StoreConfirmSheet/Window/Cancel";
constexpr std::string_view kStoreSheetPrice = "StoreConfirmSheet/Window/Price";
// The settings page's gift-code window, its field and confirm; the avatar page from the profile
// panel's icon, and the privacy notice.
constexpr std::string_view kSettingsGiftCode = "ToolButtonParent/CDKEY";
constexpr std::string_view kGiftCodeInput = "CD-KEY/Input";
constexpr std::string_view kGiftCodeConfirm = "CD-KEY/Confirm";
constexpr std::string_view kSeededGiftCode = "WINTER2023";
constexpr std::string_view kSettingsAvatar = "Container/Header/ChangeIcon";
constexpr std::string_view kAvatarsBack = "UserIconPage/Back";
constexpr std::string_view kSettingsPrivacy = "ToolButtonParent/Btn_Privacy";
constexpr std::string_view kPrivacyClose = "YinSiWindow/Close";

// A run lasts a minute or two of game time; the home scene's preload some seconds.
constexpr float kRunSeconds = 240.0f;
constexpr float kSceneSeconds = 90.0f;
// kSteerSeconds: the time between two of the player's moves.
constexpr float kSteerSeconds = 0.75f;

ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }
bool InScene(std::string_view name) { return engine::SceneManager::GetActiveScene().name() == name; }

// Number: the number a label shows ("1,234" reads 1234), or nothing.
std::optional<long long> Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string digits;
  for (char c : *text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoll(digits);
}

class ScriptedPlayerStart : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* data = std::getenv("ZORV_SCRIPTED_PLAYER_DATA");
    if (data == nullptr) GTEST_SKIP() << "scripts/scripted-player.sh plays the starts, each in a program of its own";
    dataDir = data;
    const char* shotsDir = std::getenv("ZORV_SCRIPTED_PLAYER_SHOTS");
    shots = fs::absolute(shotsDir != nullptr ? fs::path(shotsDir) : fs::path("scripted-player"));
    // The game's start, as the game program makes it.
    engine::Application::SetPersistentDataPath(dataDir.string());
    ASSERT_TRUE(engine::Log::OpenFile((dataDir / ("zorv-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log")).string()));
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    Quillon::PlayerPrefs::SetFilePaths(std::nullopt);
    GameStart::StartUpAsTheLaunchDoes();
    // A virtual display has no browser to look at: the links a page opens stay in the log.
    ::setenv("ZORV_OPEN_URL", "log", 1);
    // Purchases take the player's road, the store channel's device with its sheet, not the test
    // programs' at-once store.
    ZorvBillingService::UseSimulatedStore(false);
    const zorv_server::GameServerChoice server = GameStart::StartGameServer();
    ASSERT_EQ(server.mode, zorv_server::GameServerChoice::Mode::Embedded);
    (void)engine::gpu::Fonts::Install();
    // ZORV_SCRIPTED_PLAYER_SCREEN=WxH plays on a screen of another shape (another device class).
    engine::window::WindowSettings window;
    if (const char* screen = std::getenv("ZORV_SCRIPTED_PLAYER_SCREEN")) {
      if (std::sscanf(screen, "%dx%d", &window.logicalWidth, &window.logicalHeight) != 2) window = {};
    }
    game = engine::window::GameWindow::Open(window);
    ASSERT_TRUE(game) << "the window did not open on DISPLAY " << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    player = std::make_unique<ScriptedPlayer>(*game, shots);
    ASSERT_TRUE(WindowedGame::StartAtTheLaunchScene());
  }
  void TearDown() override {
    if (dataDir.empty()) return;
    player.reset();
    game.reset();
    EXPECT_TRUE(GameStart::KeepWhatChanged());
  }

  // Home: home's play button (the first-visit one or the returning player's) shown where a press
  // reaches it, with the balances drawn.
  bool Home(std::string_view playButton) {
    return player->Until("arriving home", [] { return InScene("SC_Home"); }, kSceneSeconds) &&
           player->WaitFor(playButton, kSceneSeconds) != nullptr;
  }
  // NextToAnswer: frames until one of `buttons` takes presses (`next` names it) or, with none of
  // them shown, `settledOn` has taken presses for two seconds (`next` none); false on time-out.
  bool NextToAnswer(std::string_view what, std::span<const std::string_view> buttons, std::string_view settledOn,
                    std::optional<std::string_view>& next) {
    constexpr int kSettledFrames = 120;
    next.reset();
    int settled = 0;
    return player->Until(what, [&] {
      for (std::string_view button : buttons) {
        if (ScriptedPlayer::Reaches(button) && !MyButton::isFreeze()) {
          next = button;
          return true;
        }
      }
      settled = ScriptedPlayer::Reaches(settledOn) ? settled + 1 : 0;
      return settled >= kSettledFrames;
    }, kSceneSeconds);
  }
  // ArriveHome: home, after the pages it puts up on arriving are answered as a player answers
  // them (a picture of each, then its button), until its play button has taken presses for two
  // seconds with none of them over it: they come some frames after home shows.
  bool ArriveHome(std::string_view start, std::string_view playButton) {
    constexpr int kMostAnswers = 16;
    if (!player->Until("arriving home", [] { return InScene("SC_Home") && !ScriptedPlayer::Covered(); }, kSceneSeconds)) return false;
    for (int answered = 0; answered < kMostAnswers; ++answered) {
      std::optional<std::string_view> page;
      if (!NextToAnswer("home's play button settled, or a page over it to answer", kArrivalButtons, playButton, page)) return false;
      if (!page) return true;
      if (!Picture(start, "arrival-" + std::to_string(answered + 1)) || !player->Press(*page)) return false;
    }
    return player->Fail("home put up more than " + std::to_string(kMostAnswers) + " pages on arriving");
  }
  // IntoARun: home's play button, the normal run's card, the run scene with the heroine; a
  // picture of the choose-game page and of the run's start, named after `start`.
  bool IntoARun(std::string_view playButton, std::string_view start) {
    return player->Press(playButton) && player->WaitFor(kNormalRunCard) != nullptr &&
           Picture(start, "choose-game") && player->Press(kNormalRunCard) &&
           player->Until("the run scene starting with the heroine",
                         [] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; }, kSceneSeconds) &&
           player->Play(180) && Picture(start, "run");
  }
  // Picture: the screen kept as <start>-<screen>.png beside the failures' pictures; nothing on it
  // may be what a player would find wrong (ScreenChecks: a text over another, a raw language key,
  // a button past the edge, a picture missing since the last one), or the start fails while it
  // plays on.
  bool Picture(std::string_view start, std::string_view screen) {
    const std::string name = std::string(start) + "-" + std::string(screen);
    const std::vector<engine::LogLine> lines = log.lines();
    const std::vector<engine::LogLine> since(lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesSeen, lines.size())), lines.end());
    linesSeen = lines.size();
    std::string found;
    for (const std::string& finding : ScreenChecks::Findings(since)) found += "\n  " + finding;
    EXPECT_TRUE(found.empty()) << name << ": what a player would find wrong:" << found;
    return player->Shot(name).has_value();
  }
  // SteerUntil: the arrow keys, one every kSteerSeconds in turn (lane changes, jumps and rolls),
  // until one of the widgets `paths` is shown where a press reaches it; that one, or nothing.
  std::optional<std::string_view> SteerUntil(std::initializer_list<std::string_view> paths, float seconds = kRunSeconds) {
    return UntilOneOf(paths, seconds, true);
  }
  // UntilOneOf: frames (steered or not) until one of the widgets `paths` is shown where a press
  // reaches it; that one, or nothing.
  std::optional<std::string_view> UntilOneOf(std::initializer_list<std::string_view> paths, float seconds, bool steer) {
    static constexpr std::string_view kMoves[] = {"left", "up", "right", "down", "right", "up", "left", "down"};
    const int steerFrames = static_cast<int>(kSteerSeconds * 60.0f);
    int frame = 0;
    std::size_t move = 0;
    std::optional<std::string_view> shown;
    std::string what = steer ? "steering the heroine until one shows of" : "waiting until one shows of";
    for (std::string_view path : paths) what += " \"" + std::string(path) + "\"";
    const bool done = player->Until(what, [&] {
      for (std::string_view path : paths) {
        // A probe, not a wait: a widget a talk or cover hides is simply not there yet.
        if (ScriptedPlayer::Reaches(path) && !ScriptedPlayer::Covered()) {
          shown = path;
          return true;
        }
      }
      // A guide's talk in a run (the level tasks' on a second run) is read and continued.
      if (steer && ScriptedPlayer::Reaches(kGuideTalkClose)) {
        (void)player->Press(kGuideTalkClose);
        return false;
      }
      if (steer && ++frame % steerFrames == 0 && Player::sharedPlayer() != nullptr) {
        (void)player->Key(kMoves[move++ % std::size(kMoves)]);
      }
      return false;
    }, seconds);
    return done ? shown : std::nullopt;
  }
  // DieThenSettle: steered until she dies for good (a revive the dialog offers is given up),
  // the settlement's tap, then the result page with its buttons; pictures of both.
  // `next`: the result page's button that leads on (an event run's own leads to its ranking).
  // `steered` false: she runs on untouched until something in her lane ends her run.
  bool DieThenSettle(std::string_view start, std::string_view next = kResultNext, bool steered = true) {
    const std::optional<std::string_view> shown = UntilOneOf({kSettlementTap, kReviveGiveUp}, kRunSeconds, steered);
    if (!shown) return false;
    if (*shown == kReviveGiveUp && !player->Press(kReviveGiveUp)) return false;
    return player->WaitFor(kSettlementTap, kSceneSeconds) != nullptr && Picture(start, "settlement") &&
           player->Press(kSettlementTap) && ThroughTheResultPage(start, next);
  }
  // PlayTheFirstBattle: the guided first battle as a person plays it: a talk's close button once
  // it shows, the asked swipe once its arrow shows, until the battle's end opens the settlement
  // or the result page, each intro text tapped away; a picture of the first intro, of the first
  // two talks, of the first arrow and of the wall-climb guide's first talk in the level after the
  // battle's.
  // introsRead: the intro texts the last guided level showed, each tapped away.
  int introsRead = 0;
  bool PlayTheFirstBattle(std::string_view start) {
    static constexpr std::pair<std::string_view, std::string_view> kArrows[] = {
        {kGuideArrowLeft, "left"}, {kGuideArrowRight, "right"}, {kGuideArrowUp, "up"}, {kGuideArrowDown, "down"}};
    bool talkPictured = false, arrowPictured = false, introPictured = false;
    int talks = 0, swipes = 0, intros = 0;
    const bool ended = player->Until("the guided first battle's end", [&] {
      if (ScriptedPlayer::Shown(kSettlementTap) != nullptr || ScriptedPlayer::Shown(kResultNext) != nullptr) return true;
      if (ScriptedPlayer::Shown(kGuideIntro) != nullptr) {
        // The first intro, her blood's, pictured with the ring on her blood bar.
        if (!introPictured) introPictured = Picture(start, "guide-intro");
        if (player->Press(kGuideIntro)) ++intros;
        return false;
      }
      if (ScriptedPlayer::Shown(kGuideTalkClose) != nullptr && player->WaitFor(kGuideTalkClose, 0.5f) != nullptr) {
        // The first talk, the one that shows the monster she is to strike, and the wall climb's.
        static constexpr std::string_view kTalkPictures[] = {"guide-talk", "guide-monster-talk", "guide-wall-talk"};
        if (talks < static_cast<int>(std::size(kTalkPictures)) && !talkPictured) {
          talkPictured = Picture(start, kTalkPictures[talks]);
        }
        if (player->Press(kGuideTalkClose)) {
          ++talks;
          talkPictured = false;
        }
        return false;
      }
      for (const auto& [arrow, key] : kArrows) {
        if (ScriptedPlayer::Shown(arrow) == nullptr) continue;
        if (!arrowPictured) arrowPictured = Picture(start, "guide-arrow");
        if (player->Key(key)) ++swipes;
        return false;
      }
      return false;
    }, kRunSeconds);
    EXPECT_GT(talks, 0) << "the first battle showed no talk";
    EXPECT_GT(swipes, 0) << "the first battle asked for no swipe";
    introsRead = intros;
    return ended;
  }
  // PlayTheTreadGuideLevel: a run into the tread guide's level where the level map lays it, for a
  // player due for it: her weapon and best travel at level 4 and the level manager where an earlier
  // run left it (PlayBeforeBigGroupFour), so the step into big group 4 comes at the run's third
  // save-point level and lays the guide level. The guide's talks answered and its swipe made (its
  // first talk pictured as <start>-tread-guide), she is guarded past the monsters and hazards of
  // the levels around it, and once the guide is done the run goes on until she dies.
  bool PlayTheTreadGuideLevel(std::string_view start) {
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    Weapon* weapon = factory->GetWeaponService()->GetDefaultWeapon();
    auto* levels = dynamic_cast<LevelManagerImpl*>(factory->GetLevelManager());
    if (weapon == nullptr || levels == nullptr) return player->Fail("no weapon or no level manager for the tread guide");
    weapon->level = std::max(weapon->level, 4);
    GameStatisticsService* statistics = factory->GetGameStatisticsService();
    statistics->SetMaxTravel(std::max(statistics->GetMaxTravel(), 4));
    engine::testing::PlayBeforeBigGroupFour(*levels);
    const std::string tread = std::string(start) + "-tread";
    bool pictured = false;
    // missed: why the run will not bring the guide, once that is plain.
    std::string missed;
    factory->ZiDongPao = true;
    bool played = IntoARun(kReturningPlay, tread);
    if (played && Player::sharedPlayer() != nullptr) Player::sharedPlayer()->InvincibleStart(3600.0f, false);
    // The guide is marked done at its end volume, whose talk then still waits for its answer.
    bool endTalkAnswered = false;
    played = played && player->Until("the tread guide played through to its last talk", [&] {
      if (endTalkAnswered) return true;
      if (levels->bigGroupIdx > 3 && levels->currentLevel != "lv_Orvik_07" && !Guides()->IsGuideOccured(16)) {
        missed = "big group 4 began with " + levels->currentLevel + " at difficulty " + std::to_string(DifficultLevel()) +
                 ", not with the tread guide's level";
      } else if (ScriptedPlayer::Shown(kSettlementTap) != nullptr || ScriptedPlayer::Shown(kReviveGiveUp) != nullptr) {
        missed = "her run ended before the tread guide was done";
      } else if (ScriptedPlayer::Shown(kGuideTalkClose) != nullptr && player->WaitFor(kGuideTalkClose, 0.5f) != nullptr) {
        if (!pictured) pictured = Picture(start, "tread-guide");
        const bool ending = Guides()->IsGuideOccured(18);
        endTalkAnswered = player->Press(kGuideTalkClose) && ending;
      } else if (ScriptedPlayer::Shown(kGuideArrowRight) != nullptr) {
        (void)player->Key("right");
      }
      return !missed.empty();
    }, kRunSeconds);
    factory->ZiDongPao = false;
    if (!played) return false;
    if (!missed.empty()) return player->Fail(missed);
    EXPECT_TRUE(pictured) << "the tread guide showed no talk";
    if (Player* heroine = Player::sharedPlayer()) heroine->EndInviceble();
    // Unsteered: a lane change as she crosses a split has the road follower complete it at once,
    // with an error line, and the levels after the guide's have splits.
    return DieThenSettle(tread, kResultNext, false) && player->Press(kResultNext) &&
           ArriveHome(std::string(start) + "-after-tread-guide", kReturningPlay);
  }
  // PlayThroughTheAlley: a run that starts on the alley's entry level (queued as an unlocked
  // function queues its level): guarded, she keeps to the left lane and swipes left once the
  // alley is offered, runs on its road (pictured as <start>-alley) and comes back onto the main
  // road; then unguarded to her end, and at the result page the monsters' life bars are gone
  // (pictured as <start>-life-bars-hidden).
  bool PlayThroughTheAlley(std::string_view start) {
    engine::testing::PlayFirstLevel("lv_alley_entry");
    const std::string run = std::string(start) + "-alley-run";
    if (!IntoARun(kReturningPlay, run)) return false;
    if (Player* heroine = Player::sharedPlayer()) heroine->InvincibleStart(3600.0f, false);
    bool swiped = false, inTheAlley = false;
    int sinceKey = 0;
    const bool through = player->Until("through the alley and back onto the main road", [&] {
      Player* heroine = Player::sharedPlayer();
      if (heroine == nullptr || heroine->roadFollower == nullptr) return false;
      ++sinceKey;
      // A key at most every half second, so one lane change ends before the next is asked.
      if (!swiped && sinceKey > 30) {
        if (heroine->leftRightStatus != LeftRightStatus::LEFT) {
          sinceKey = player->Key("left") ? 0 : sinceKey;
        } else if (heroine->xiangPath) {
          swiped = player->Key("left");
        }
      }
      const Path* path = heroine->roadFollower->pathScript();
      const std::string road = path != nullptr && path->roadObject() != nullptr ? path->roadObject()->name() : "";
      if (road == "road-xiang-start" && !inTheAlley) inTheAlley = Picture(start, "alley");
      return inTheAlley && road == "road-vvv";
    }, kRunSeconds);
    if (!through) return false;
    if (Player* heroine = Player::sharedPlayer()) heroine->EndInviceble();
    if (!DieThenSettle(run, kResultNext, false)) return false;
    QuickGet3DUiRoot* ui3d = QuickGet3DUiRoot::sharedRoot();
    if (ui3d == nullptr || ui3d->transform()->childCount() == 0) return player->Fail("the run scene has no 3D interface layer");
    if (ui3d->transform()->GetChild(0)->gameObject()->activeSelf()) return player->Fail("the life bars still show at the result page");
    return Picture(start, "life-bars-hidden") && player->Press(kResultNext) &&
           ArriveHome(std::string(start) + "-after-the-alley", kReturningPlay);
  }
  // DifficultLevel: the run's save-point difficulty level, or 0 outside a run.
  static int DifficultLevel() {
    const Player* heroine = Player::sharedPlayer();
    const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
    return run != nullptr && run->temporarySavePointDataManager ? run->temporarySavePointDataManager->GetDifficultLevel() : 0;
  }
  // ThroughTheResultPage: the result page counts up and may wait for the player on the way: the
  // settlement of a run left from its pause for its tap, the run's won chests for their opening, a level-up's multiplier gain for its OK,
  // the unlock screen for its OK or skip; then its buttons show. Pictures of each.
  bool ThroughTheResultPage(std::string_view start, std::string_view next = kResultNext) {
    constexpr int kMostTaps = 16;
    for (int tap = 0; tap < kMostTaps; ++tap) {
      const std::optional<std::string_view> shown =
          UntilOneOf({next, kMultiplierOk, kUnlockOk, kUnlockSkip, kSettlementTap, kRevealOpen, kRevealContinue}, kSceneSeconds, false);
      if (!shown) return false;
      if (*shown == next) return Picture(start, "result");
      // A run left from its pause settles what it collected first; the chests it won open on the
      // reward-reveal page before the result page goes on.
      if (*shown == kSettlementTap || *shown == kRevealOpen || *shown == kRevealContinue) {
        const char* screen = *shown == kSettlementTap ? "settlement" : *shown == kRevealOpen ? "chest" : "chest-reward";
        if (!Picture(start, screen) || !player->Press(*shown)) return false;
        continue;
      }
      if (!Picture(start, *shown == kMultiplierOk ? "result-multiplier" : "result-unlock") || !player->Press(*shown)) {
        return false;
      }
    }
    return player->Fail("the result page asked for more than " + std::to_string(kMostTaps) + " taps before its buttons");
  }

  // WeaponPageCell: the path of the cell at `column` of the weapon list's first row (cells are
  // named by the weapon they show), or nothing when the row has no such shown cell.
  static std::optional<std::string> WeaponPageCell(int column) {
    const engine::GameObject* grid = ScriptedPlayer::Shown(kWeaponPageFirstRow);
    if (grid == nullptr || grid->transform()->childCount() == 0) return std::nullopt;
    // Rows are laid out downward from the grid's first child.
    const engine::Transform* row = grid->transform()->GetChild(0);
    if (row == nullptr || column >= row->childCount()) return std::nullopt;
    const engine::Transform* cell = row->GetChild(column);
    if (!cell->gameObject()->activeInHierarchy()) return std::nullopt;
    return std::string(kWeaponPageFirstRow) + "/" + row->gameObject()->name() + "/" + cell->gameObject()->name();
  }

  // ThroughTheWeaponPage: the weapon page from home's weapon icon (pictured as <start>-weapons),
  // the equipped weapon's upgrade pressed and its gain confirmed (<start>-weapons-upgraded), the
  // list's second weapon selected (<start>-weapons-other) and equipped when owned, then the outfit
  // page through the footer's outfit tab.
  bool ThroughTheWeaponPage(std::string_view start) {
    if (!player->Press(kWeaponPageOpen) || player->WaitFor(kWeaponPageBack, kSceneSeconds) == nullptr || !player->Play(30) ||
        !Picture(start, "weapons")) {
      return false;
    }
    EXPECT_EQ(ModelViews(true), 2) << "the weapon page draws the selected weapon and its list's models";
    // An upgrade that raises the score multiplier shows its gain, which waits for a confirmation.
    if (ScriptedPlayer::Reaches(kWeaponPageEnhance) && !ThroughTheWeaponUpgradesGain(start)) return false;
    const std::optional<std::string> other = WeaponPageCell(1);
    if (!other) return player->Fail("the weapon list's first row shows no second weapon");
    if (!player->Press(*other) || !player->Play(30) || !Picture(start, "weapons-other")) return false;
    // A weapon with a sale of its own puts its banner up first.
    for (std::string_view close : {kWeaponPageSaleClose, kWeaponPageTrialOfferCancel}) {
      if (ScriptedPlayer::Reaches(close) && (!player->Press(close) || !player->Play(30))) return false;
    }
    if (ScriptedPlayer::Reaches(kWeaponPageEquip) && (!player->Press(kWeaponPageEquip) || !player->Play(60))) return false;
    if (!ThroughTheExpandedWeaponList(start) || !player->Press(kWeaponPageOutfitTab)) return false;
    return ThroughTheOutfitPage(start);
  }

  // ThroughTheWeaponUpgradesGain: the shown weapon's upgrade pressed, its gain panel counted up
  // from "+0" to the new level's score addition (pictured as <start>-weapons-upgraded once the
  // count has ended) and confirmed.
  bool ThroughTheWeaponUpgradesGain(std::string_view start) {
    WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
    const Weapon* shown = weapons->GetWeaponByWeaponId(weapons->GetDefaultWeaponId());
    if (shown == nullptr) return player->Fail("the weapon page shows no equipped weapon");
    const int percent = static_cast<int>(std::nearbyint(weapons->GetCurrenctscoreAdditionin(shown->level + 1) * 100.0f));
    const std::string gain = "+" + std::to_string(percent);
    return player->Press(kWeaponPageEnhance) && player->WaitFor(kWeaponPageGainConfirm, kSceneSeconds) != nullptr &&
           player->Until("the upgrade's gain counted up to " + gain,
                         [&gain] { return ScriptedPlayer::LabelOf(kWeaponPageGainNumber) == gain; }, kSceneSeconds) &&
           Picture(start, "weapons-upgraded") && player->Press(kWeaponPageGainConfirm) && player->Play(90);
  }

  // VisitPhotoMode: the photo mode from the role page, the heroine standing in its frame, then
  // home as every visited page leads there.
  bool VisitPhotoMode() {
    if (!player->Press(kRolePhotoMode) || player->WaitFor(kPhotoModeClose, kSceneSeconds) == nullptr || !player->Play(30)) {
      return false;
    }
    EXPECT_EQ(ModelViews(true), 1) << "the photo mode draws the heroine";
    EXPECT_EQ(PageModelsDrawnTwice(), 0) << "the photo mode's heroine is drawn in the world too";
    return ThroughTabs("third", "photo-mode", kPhotoModeClose, {});
  }

  // VisitThePhotoModesRearArrangement: the photo mode from home's role button with the rear
  // camera's arrangement in place of the front one, pictured as <start>-photo-rear, then left by
  // the page's close for home. The page itself offers no way there (its switch button only says it
  // cannot), so the step sets it up as the arrangement stands once chosen: the simulated device's
  // rear camera, the front mode stopped, the rear container shown with the page's controls.
  bool VisitThePhotoModesRearArrangement(std::string_view start) {
    engine::DeviceCameras::Pose({{"rear", false}, {"front", true}}, true);
    if (!player->Press(kHomeRole) || !player->Press(kRolePhotoMode) || player->WaitFor(kPhotoModeClose, kSceneSeconds) == nullptr ||
        !player->Play(30)) {
      return false;
    }
    ZorvARUIManager* page = engine::Object::FindObjectOfType<ZorvARUIManager>();
    if (page == nullptr || !page->arCameraContainer) return player->Fail("the photo mode holds no rear arrangement");
    NotificationCenter::Post(page, ZorVNotificationConstant::ZORV_AR_UI_FRONTCAMERA_STOP);
    page->arCameraContainer->SetActive(true);
    if (page->_ZorvARUIFunction) page->_ZorvARUIFunction->ZorvARShowControlButton();
    const engine::Ref<ZorvARCameraController> rear(page->arCameraContainer->GetComponentInChildren<ZorvARCameraController>());
    const bool visited =
        player->Until("the rear camera's picture playing", [&rear] { return rear && rear->isCameraOn; }, 5.0f) &&
        player->Play(30) && Picture(start, "photo-rear") && player->Press(kPhotoModeClose) &&
        player->Until("the rear arrangement put away", [&page] { return !page->arCameraContainer->activeSelf(); }, kSceneSeconds) &&
        ArriveHome(std::string(start) + "-after-photo-rear", kReturningPlay);
    engine::DeviceCameras::Reset();
    return visited;
  }

  // ThroughTheExpandedWeaponList: the weapon page's expanded list opened (pictured as
  // <start>-weapons-expanded, every cell of its first row on the screen, the weapon small in its
  // corner) and closed again.
  bool ThroughTheExpandedWeaponList(std::string_view start) {
    if (!player->Press(kWeaponPageExpand) || player->WaitFor(kWeaponPageCollapse, kSceneSeconds) == nullptr || !player->Play(30) ||
        !Picture(start, "weapons-expanded")) {
      return false;
    }
    EXPECT_EQ(ModelViews(true), 2) << "the expanded weapon list keeps the selected weapon drawn beside its own models";
    return player->Press(kWeaponPageCollapse) && player->WaitFor(kWeaponPageExpand, kSceneSeconds) != nullptr && player->Play(30);
  }

  // ThroughTheOutfitPage: the outfit page opening (the weapon page's footer tab pressed), its full
  // list opened and closed, and home again by its home button; pictured as <start>-outfits and
  // <start>-outfits-list.
  bool ThroughTheOutfitPage(std::string_view start) {
    const bool shown = player->WaitFor(kOutfitPageOpenList, kSceneSeconds) != nullptr && player->Play(30) &&
                       Picture(start, "outfits") && player->Press(kOutfitPageOpenList) &&
                       player->WaitFor(kOutfitPageCloseList, kSceneSeconds) != nullptr && player->Play(30) &&
                       Picture(start, "outfits-list") && player->Press(kOutfitPageCloseList) && player->Press(kOutfitPageHome) &&
                       ArriveHome(std::string(start) + "-after-outfits", kReturningPlay);
    if (!shown) return false;
    EXPECT_EQ(ModelViews(false), 0) << "the outfit page's model view draws on at home";
    return true;
  }

  // ThroughTheSensitivityWindow: the settings page, its sensitivity window, a press on the slider
  // (pictured as <start>-sensitivity), the window's back button, and home again.
  bool ThroughTheSensitivityWindow(std::string_view start) {
    if (!player->Press(kHomeSettings) || !player->Press(kSettingsSensitivity) || !player->Press(kSensitivitySlider) ||
        !player->Play(30) || !Picture(start, "sensitivity") || !player->Press(kSensitivityBack) ||
        !player->Until("the sensitivity window closed", [] { return ScriptedPlayer::Shown(kSensitivityBack) == nullptr; }, kSceneSeconds)) {
      return false;
    }
    if (ScriptedPlayer::Reaches(kSettingsClose) && !player->Press(kSettingsClose)) return false;
    return ArriveHome(std::string(start) + "-after-sensitivity", kReturningPlay);
  }

  // ThroughTheStory: the intro story home plays once after the first battle: its buttons wait out
  // the story's freeze, a tap reads on, the next (after the short freeze) closes it; a picture.
  bool ThroughTheStory(std::string_view start) {
    constexpr std::string_view kStory = "HomeUi/StoryParent/StoryplayingUI";
    auto unfrozen = [] { return !MyButton::isFreeze(); };
    return player->WaitFor(kStory, kSceneSeconds) != nullptr && player->Until("the story's freeze", unfrozen, kSceneSeconds) &&
           Picture(start, "story") && player->Press(kStory) && player->Until("the story's second freeze", unfrozen, kSceneSeconds) &&
           player->Press(kStory) && player->Until("the story closed", [] { return Guides()->IsGuideOccured(30000); }, kSceneSeconds);
  }
  // VisitPage: home's button `open`, the page with its `close` shown where a press reaches it, a
  // picture of it named <start>-<page>, its `close`, and home again with its play button.
  // Home's play button under the page takes no press while the page covers it; what home puts
  // up on the way back is answered.
  // `tabs`: the page's tab buttons, each pressed and pictured as <start>-<page>-<tab's name>.
  bool VisitPage(std::string_view start, std::string_view page, std::string_view open, std::string_view close,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> tabs = {}) {
    return player->Press(open) && ThroughTabs(start, page, close, std::span(tabs.begin(), tabs.size()));
  }

  // ThroughTabs: a page already opening, with its `close` shown: a picture named <start>-<page>,
  // each tab (its path and the picture's suffix) pressed and pictured in turn, then its `close`,
  // and home again with its play button.
  bool ThroughTabs(std::string_view start, std::string_view page, std::string_view close,
                   std::span<const std::pair<std::string_view, std::string_view>> tabs) {
    if (player->WaitFor(close, kSceneSeconds) == nullptr || !Picture(start, page)) return false;
    EXPECT_FALSE(ScriptedPlayer::Reaches(kReturningPlay)) << page << ": a press on home's play button reaches it through the page";
    for (const auto& [tab, name] : tabs) {
      if (!player->Press(tab) || !player->Play(30) || player->WaitFor(close, kSceneSeconds) == nullptr ||
          !Picture(start, std::string(page) + "-" + std::string(name))) {
        return false;
      }
      if (name == "model") {
        EXPECT_EQ(ModelViews(true), 1) << page << ": the model tab draws its model";
        EXPECT_EQ(PageModelsDrawnTwice(), 0) << page << ": the model tab's model is drawn in the world too";
      }
    }
    const bool closed =
        player->Press(close) &&
        player->Until(std::string(page) + " closed", [close] { return ScriptedPlayer::Shown(close) == nullptr; }, kSceneSeconds);
    EXPECT_EQ(ModelViews(false), 0) << page << ": a model view draws on after its page closed";
    return closed && ArriveHome(std::string(start) + "-after-" + std::string(page), kReturningPlay);
  }

  // PlayGoldCityRunToItsResult: the gold city from home's choose-game page, its first level
  // started from the page, steered until she dies; the settlement, the result page and its
  // gold-city button back to the gold city's page, closed again. Pictures of each.
  bool PlayGoldCityRunToItsResult() {
    if (!player->Press(kReturningPlay) || !player->Press(kChooseGold) || !player->Press(kGoldCityRunStart, kSceneSeconds) ||
        !player->Until("the gold-city run", [] { return InScene("SC_Game") && !ScriptedPlayer::Covered(); }, kSceneSeconds) ||
        !player->Play(120) || !Picture("third", "gold-city-run")) {
      return false;
    }
    EXPECT_TRUE(Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode()) << "the page's start is a gold-city run";
    if (!DieThenSettle("third-gold-city", kGoldCityRunResultBack) || !player->Press(kGoldCityRunResultBack)) return false;
    // The home's arrival cover lifts and the page's rows are laid out before the picture.
    const bool back = player->Until("the gold city's page again", [] { return InScene("SC_Home") && ScriptedPlayer::Reaches(kGoldClose); },
                                    kSceneSeconds) &&
                      player->WaitFor(kGoldClose, kSceneSeconds) != nullptr && player->Play(60);
    EXPECT_FALSE(Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode()) << "the way back leaves the gold city's mode";
    return back && Picture("third", "gold-city-after-the-run") && player->Press(kGoldClose) &&
           player->Until("the gold city's page closed", [] { return ScriptedPlayer::Shown(kGoldClose) == nullptr; }, kSceneSeconds) &&
           ArriveHome("third-after-the-gold-city-run", kReturningPlay);
  }

  // VisitDarkBuyJoins: every dark join spent, the dark page's start opens the buy-times window in
  // place of a run; the window closed, the page is as it was.
  bool VisitDarkBuyJoins() {
    GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
    for (int spent = 0; spent < 100 && statistics->GetCurrentDarkCanJoinTimes() > 0; ++spent) statistics->JoinDarkUseTimes();
    const bool shown = player->Press(kDarkStart) && player->WaitFor(kDarkBuyJoinsClose, kSceneSeconds) != nullptr &&
                       player->Play(30) && Picture("third", "dark-buy-joins");
    EXPECT_FALSE(ScriptedPlayer::Reaches(kDarkStart)) << "the buy-times window covers the dark page";
    return shown && player->Press(kDarkBuyJoinsClose) &&
           player->Until("the buy-times window closed", [] { return ScriptedPlayer::Shown(kDarkBuyJoinsClose) == nullptr; },
                         kSceneSeconds) &&
           player->WaitFor(kDarkStart, kSceneSeconds) != nullptr;
  }

  // PlayDarkBuyJoinsActions: the buy-times window opened by a start short of joins, its advert or
  // its purchase (on the simulated device, delivered once) adding the joins it offers, then its
  // confirmation starting the dark run with them; the run left from its pause, the ladder's
  // result page leads back to the dark page.
  bool PlayDarkBuyJoinsActions(bool purchase) {
    GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
    for (int spent = 0; spent < 100 && statistics->GetCurrentDarkCanJoinTimes() > 0; ++spent) statistics->JoinDarkUseTimes();
    const DarkJoinTimesData& joins = DarkJoins::Record();
    const int delivered = PaymentDelivery::Delivered();
    const std::string name = purchase ? "dark-buy-joins-bought" : "dark-buy-joins-advert";
    if (!player->Press(kDarkStart) || player->WaitFor(purchase ? kDarkBuyJoinsPurchase : kDarkBuyJoinsAdvert, kSceneSeconds) == nullptr ||
        !player->Press(purchase ? kDarkBuyJoinsPurchase : kDarkBuyJoinsAdvert) || (purchase && !PayOnTheStoreSheet("third-dark", false)) ||
        player->WaitFor(kDarkBuyJoinsConfirm, 30.0f) == nullptr || !player->Play(30) || !Picture("third", name)) {
      return false;
    }
    const int given = purchase ? joins.RMBBuyTimes : joins.ADGetTimes;
    EXPECT_EQ(statistics->GetCurrentDarkCanJoinTimes(), std::min(given, joins.maxJoinTimes)) << name << ": the joins it offers";
    EXPECT_EQ(PaymentDelivery::Delivered(), delivered + (purchase ? 1 : 0)) << name << ": purchases delivered";
    EXPECT_EQ(ScriptedPlayer::LabelOf(kDarkBuyJoinsAddCount), std::optional("+" + std::to_string(given))) << name;
    if (!player->Press(kDarkBuyJoinsConfirm) ||
        !player->Until("the dark run starting", [] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; }, kSceneSeconds)) {
      return false;
    }
    EXPECT_TRUE(Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode()) << name << ": the confirmation started another run";
    EXPECT_EQ(statistics->GetCurrentDarkCanJoinTimes(), std::min(given, joins.maxJoinTimes) - joins.JoinUseTimes)
        << name << ": the run spent its joins";
    return player->Play(120) && Picture("third", name + "-run") && SteerUntil({kPause}, 20.0f) && player->Press(kPause) &&
           player->Press(kDarkBuyJoinsRunQuit, kSceneSeconds) && ThroughTheResultPage("third-" + name, kDarkBuyJoinsResultHome) &&
           player->Press(kDarkBuyJoinsResultHome) &&
           player->Until("the dark page again", [] { return InScene("SC_Home") && ScriptedPlayer::Reaches(kDarkStart); }, kSceneSeconds);
  }

  // VisitEventRanking: the detail page's ranking, its first row's player, back to the detail page.
  bool VisitEventRanking() {
    // A player who has run the event (its best stored on the device) is ranked: the ranking opens
    // once her result is up; one who has not is told to play first.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->SetEventResultHistoryAmount(kEventRankedBest, kSeededEvent);
    // The guide left the page scrolled down to its milestones; the rank button sits at the top: a
    // finger drags the body down from the milestones' rule button until it is in reach.
    for (int swipe = 0; swipe < 4 && !ScriptedPlayer::Reaches(kEventRankingOpen); ++swipe) {
      const std::string_view from = ScriptedPlayer::Reaches(kEventDetailProcessRule) ? kEventDetailProcessRule : kEventDetailBonusRule;
      if (!player->Drag(from, {0, -static_cast<float>(engine::Screen::height()) * 0.3f}, 30) || !player->Play(60)) return false;
    }
    if (!player->Play(30) || !player->Press(kEventRankingOpen) || player->WaitFor(kEventRankNext, kSceneSeconds) == nullptr ||
        player->WaitFor(kEventRankingFirstRow, kSceneSeconds) == nullptr || !player->Play(30) ||
        !Picture("third", "event-ranking")) {
      return false;
    }
    if (!player->Press(kEventRankingFirstRow) || player->WaitFor(kEventRankedPlayerClose, kSceneSeconds) == nullptr ||
        !Picture("third", "event-ranked-player")) {
      return false;
    }
    EXPECT_EQ(ModelViews(true), 1) << "the event's ranked player's details draw the player's model";
    return player->Press(kEventRankedPlayerClose) &&
           player->Until("the event's ranked player closed", [] { return ScriptedPlayer::Shown(kEventRankedPlayerClose) == nullptr; },
                         kSceneSeconds) &&
           player->Press(kEventRankNext) && player->WaitFor(kEventDetailBack, kSceneSeconds) != nullptr;
  }

  // PageModelsDrawnTwice: renderers under a switched-on model view's subject that another
  // camera would also draw inside its view (a page's model showing again in the world behind).
  static int PageModelsDrawnTwice() {
    int twice = 0;
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    for (engine::Camera* view : cameras) {
      if (view->gameObject()->name() != engine::ModelViewWidget::kCameraName || view->subject() == nullptr) continue;
      for (const engine::Renderer* model : view->subject()->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (!model->isActiveAndEnabled()) continue;
        for (engine::Camera* other : cameras) {
          if (other == view || !other->Draws(*model->gameObject())) continue;
          const engine::Vector3 at = other->WorldToViewportPoint(model->bounds().center());
          if (at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) ++twice;
        }
      }
    }
    return twice;
  }

  // ModelViews: the page model views whose camera is on (and, when `withModel`, sees the middle
  // of a shown model under its subject).
  static int ModelViews(bool withModel) {
    int on = 0;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
      if (camera->gameObject()->name() != engine::ModelViewWidget::kCameraName) continue;
      bool seen = false;
      if (camera->subject() != nullptr) {
        for (const engine::Renderer* model : camera->subject()->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
          const engine::Vector3 at = camera->WorldToViewportPoint(model->bounds().center());
          seen = seen || (model->isActiveAndEnabled() && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1);
        }
      }
      if (!withModel || seen) ++on;
    }
    return on;
  }

  // DragMarketListTo: a market tab's list (its grid) dragged up a stretch at a time, each drag
  // from the lowest offer a finger can touch, until `target` can be pressed.
  bool DragMarketListTo(std::string_view list, std::string_view target) {
    constexpr int kMostDrags = 16;
    for (int drag = 0; drag < kMostDrags; ++drag) {
      if (ScriptedPlayer::Reaches(target)) return true;
      const engine::GameObject* grid = ScriptedPlayer::Shown(list);
      if (grid == nullptr) return player->Fail("the market's list " + std::string(list) + " is not shown");
      std::optional<std::string> from;
      for (int i = 0; i < grid->transform()->childCount(); ++i) {
        std::string offer = std::string(list) + "/" + grid->transform()->GetChild(i)->gameObject()->name();
        if (ScriptedPlayer::Reaches(offer)) from = std::move(offer);
      }
      if (!from) return player->Fail("no offer of the market's list " + std::string(list) + " can be touched");
      // A short, slow stretch, so the list's coasting does not carry the target past the screen.
      if (!player->Drag(*from, {0, static_cast<float>(engine::Screen::height()) * 0.12f}, 30) || !player->Play(60)) return false;
    }
    return ScriptedPlayer::Reaches(target) || player->Fail("\"" + std::string(target) + "\" never came within reach");
  }

  // ThroughTheRevealPage: the reveal page a press opened over a page: each chest opened and each
  // reward continued, until the page under it takes presses at its widget `under` for two seconds
  // with no button of the reveal page shown.
  // VisitEventListDays: on the open event list, yesterday's tab (its finished event slides in)
  // and back to today's.
  bool VisitEventListDays() {
    return player->Press(kEventListYesterdayTab) && player->WaitFor(kEventListYesterdayPanel, kSceneSeconds) != nullptr &&
           player->Play(30) && Picture("third", "event-list-yesterday") && player->Press(kEventListTodayTab) &&
           player->WaitFor(kEventPanel, kSceneSeconds) != nullptr;
  }
  // VisitEventFooterCoins: from home, the event list; its footer's coin button leaves the event
  // pages for the market's coins, whose back leads home. Milestone prizes the list offers on
  // opening are taken first.
  bool VisitEventFooterCoins() {
    if (!player->Press(kReturningPlay) || !player->Press(kChooseEvent)) return false;
    for (int prize = 0; prize < 4; ++prize) {
      if (!player->Until("the event list, or a prize over it",
                         [] { return ScriptedPlayer::Reaches(kEventFooterCoins) || ScriptedPlayer::Reaches(kEventRewardClose); }, kSceneSeconds)) {
        return false;
      }
      if (!ScriptedPlayer::Reaches(kEventRewardClose)) break;
      if (!player->Press(kEventRewardClose) || !ThroughTheRevealPage(kEventFooterCoins)) return false;
    }
    return Picture("third", "event-footer") && player->Press(kEventFooterCoins) &&
           player->WaitFor(kMarketBack, kSceneSeconds) != nullptr && Picture("third", "event-footer-market") &&
           player->Press(kMarketBack) && ArriveHome("third-after-event-footer", kReturningPlay);
  }

  // RevealShowsADiamond: the reveal page shows the diamond's own model (the first one met is
  // pictured as third-diamond-reward).
  static bool RevealShowsADiamond() {
    const engine::GameObject* page = ScriptedPlayer::Shown("ChestPlayingController");
    std::vector<const engine::Transform*> open{page != nullptr ? page->transform() : nullptr};
    while (!open.empty()) {
      const engine::Transform* at = open.back();
      open.pop_back();
      if (at == nullptr || !at->gameObject()->activeInHierarchy()) continue;
      if (at->gameObject()->name().starts_with("UiMod_Diamond")) return true;
      for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
    }
    return false;
  }
  bool ThroughTheRevealPage(std::string_view under) {
    constexpr int kMostTaps = 12;
    static constexpr std::string_view kRevealButtons[] = {kRevealOpen, kRevealContinue};
    for (int tap = 0; tap < kMostTaps; ++tap) {
      std::optional<std::string_view> button;
      if (!NextToAnswer("the reveal page's next button, or the page under it settled", kRevealButtons, under, button)) return false;
      if (!button) return true;
      if (!diamondPictured && *button == kRevealContinue && RevealShowsADiamond()) {
        diamondPictured = true;
        if (!Picture("third", "diamond-reward")) return false;
      }
      if (!player->Press(*button)) return false;
    }
    return player->Fail("the reveal page asked for more than " + std::to_string(kMostTaps) + " taps");
  }

  // DoTheOpenTaskTreeLevel: every task of the task tree's open level done (its progress set as a
  // skip sets it), as for a player who has played them; the level's number, 0 without one.
  int DoTheOpenTaskTreeLevel() {
    ITaskTreeService* tree = ZorvServiceFactory::SharedZorvServiceFactory()->GetTaskTreeService();
    const NewTaskLevelInfo* open = tree->GetCurOpenTaskLevel();
    if (open == nullptr) return 0;
    const std::vector<NewTaskInfo> tasks = open->TaskInfos;
    for (const NewTaskInfo& task : tasks) tree->AddTaskSchedule(task, task.target);
    return open->TaskLevel;
  }
  // ClaimTheTaskTreeLevel: on the open task-tree page of level `level`, every task done: each
  // row's reward claimed through the reveal page; the last claim's badge change (it closes by
  // itself once its clip has played) pictured, and the next level's rows shown.
  bool ClaimTheTaskTreeLevel(int level) {
    constexpr int kMostTaps = 12;
    static constexpr std::string_view kRevealButtons[] = {kRevealOpen, kRevealContinue};
    ITaskTreeService* tree = ZorvServiceFactory::SharedZorvServiceFactory()->GetTaskTreeService();
    const NewTaskLevelInfo* open = tree->GetCurOpenTaskLevel();
    if (open == nullptr || open->TaskLevel != level) return player->Fail("the task tree has no open level to claim");
    const std::size_t tasks = open->TaskInfos.size();
    const long long coinsBefore = User()->GetCoinCount();
    for (std::size_t claimed = 0; claimed + 1 < tasks; ++claimed) {
      if (!player->Press(kTaskTreeRowClaim) || !ThroughTheRevealPage(kTaskTreeClose)) return false;
    }
    if (!player->Press(kTaskTreeRowClaim)) return false;
    for (int tap = 0; ScriptedPlayer::Shown(kTaskTreeBadgeChangeClose) == nullptr; ++tap) {
      std::optional<std::string_view> button;
      const bool next = player->Until("the reveal page's next button, or the badge change", [&button] {
        if (ScriptedPlayer::Shown(kTaskTreeBadgeChangeClose) != nullptr) return true;
        for (std::string_view each : kRevealButtons) {
          if (ScriptedPlayer::Reaches(each) && !MyButton::isFreeze()) button = each;
        }
        return button.has_value();
      }, kSceneSeconds);
      if (!next || tap >= kMostTaps) return next && player->Fail("the reveal page asked for more than " + std::to_string(kMostTaps) + " taps");
      if (button && !player->Press(*button)) return false;
    }
    EXPECT_GT(User()->GetCoinCount(), coinsBefore) << "the task tree's coin rewards were not paid";
    if (!player->Play(40) || !Picture("third", "task-tree-badge-change") ||
        !player->Until("the badge change closed", [] { return ScriptedPlayer::Shown(kTaskTreeBadgeChangeClose) == nullptr; }, kSceneSeconds) ||
        player->WaitFor(kTaskTreeClose, kSceneSeconds) == nullptr) {
      return false;
    }
    const NewTaskLevelInfo* next = tree->GetCurOpenTaskLevel();
    EXPECT_TRUE(next != nullptr && next->TaskLevel > level) << "the claimed level did not complete";
    return player->Play(60) && Picture("third", "task-tree-next-level");
  }

  // BlindBoxHeld: the blind boxes held, all grades together.
  static int BlindBoxHeld(BlindBoxService& boxes) {
    int held = 0;
    for (BlindBoxLevel level : {BlindBoxLevel::S, BlindBoxLevel::A, BlindBoxLevel::B, BlindBoxLevel::C}) {
      held += boxes.GetUserHaveBlindBoxCount(level);
    }
    return held;
  }

  // PlayTheBlindBoxShop: the blind-box shop from home for a player given the coin of a small push
  // and the points of any offer: the push, its draw page and points window; one held box opened;
  // the prize list; the first offer exchanged and the free refresh; the coin advert; home again.
  bool PlayTheBlindBoxShop(std::string_view start) {
    BlindBoxService& boxes = *ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService();
    const int smallPush = boxes.GetZorvBlindBoxShopOpenBoxData().at(OpenBoxType::Small).OpenCost;
    const int smallBoxes = boxes.GetZorvBlindBoxShopOpenBoxData().at(OpenBoxType::Small).BoxCount;
    if (!boxes.AddUserHaveGameCoinCount(smallPush) || !boxes.AddUserHaveBlindBoxIntegralCount(100000)) {
      return player->Fail("the blind-box coin or points could not be given");
    }
    const int coinBefore = boxes.GetUserHaveGameCoinCount();
    const int heldBefore = BlindBoxHeld(boxes);
    if (!player->Press(kBlindBoxShop) || player->WaitFor(kBlindBoxClose, kSceneSeconds) == nullptr ||
        !player->Press(kBlindBoxSmallPush) || !player->Press(kBlindBoxPush) ||
        player->WaitFor(kBlindBoxDrawOpenAll, kSceneSeconds) == nullptr || !Picture(start, "blind-box-draw") ||
        !player->Press(kBlindBoxDrawOpenAll) || player->WaitFor(kBlindBoxDrawClose, kSceneSeconds) == nullptr ||
        !player->Play(120) || !Picture(start, "blind-box-drawn") || !player->Press(kBlindBoxDrawClose) ||
        player->WaitFor(kBlindBoxPointsConfirm, kSceneSeconds) == nullptr || !Picture(start, "blind-box-points") ||
        !player->Press(kBlindBoxPointsConfirm) ||
        !player->Until("the points window closed", [] { return ScriptedPlayer::Shown(kBlindBoxPointsConfirm) == nullptr; }, kSceneSeconds)) {
      return false;
    }
    EXPECT_EQ(boxes.GetUserHaveGameCoinCount(), coinBefore - smallPush) << "the small push did not cost its price";
    EXPECT_EQ(BlindBoxHeld(boxes), heldBefore + smallBoxes) << "the small push's boxes are not held";
    // One box of the grade held most, opened through the reveal page, the open-box page left.
    int grade = 0;
    for (int g = 1; g < 4; ++g) {
      if (boxes.GetUserHaveBlindBoxCount(static_cast<BlindBoxLevel>(g)) > boxes.GetUserHaveBlindBoxCount(static_cast<BlindBoxLevel>(grade))) grade = g;
    }
    const int gradeHeld = boxes.GetUserHaveBlindBoxCount(static_cast<BlindBoxLevel>(grade));
    const std::string_view underTheReveal = gradeHeld > 1 ? kBlindBoxOpenBoxClose : kBlindBoxClose;
    if (!player->Press(kBlindBoxSlots[grade]) || player->WaitFor(kBlindBoxOpenOnce, kSceneSeconds) == nullptr ||
        !Picture(start, "blind-box-open-box") || !player->Press(kBlindBoxOpenOnce) || !ThroughTheRevealPage(underTheReveal)) {
      return false;
    }
    EXPECT_EQ(boxes.GetUserHaveBlindBoxCount(static_cast<BlindBoxLevel>(grade)), gradeHeld - 1) << "the opened box is still held";
    if (ScriptedPlayer::Shown(kBlindBoxOpenBoxClose) != nullptr &&
        (!player->Press(kBlindBoxOpenBoxClose) ||
         !player->Until("the open-box page closed", [] { return ScriptedPlayer::Shown(kBlindBoxOpenBoxClose) == nullptr; }, kSceneSeconds))) {
      return false;
    }
    if (!player->Press(kBlindBoxPrizeList) || player->WaitFor(kBlindBoxPrizeListClose, kSceneSeconds) == nullptr ||
        !player->Play(30) || !Picture(start, "blind-box-prize-list") || !player->Press(kBlindBoxPrizeListClose) ||
        !player->Until("the prize list closed", [] { return ScriptedPlayer::Shown(kBlindBoxPrizeListClose) == nullptr; }, kSceneSeconds)) {
      return false;
    }
    // The first offer for its points, then the day's free refresh.
    const int pointsBefore = boxes.GetUserHaveBlindBoxIntegralCount();
    if (!player->Press(kBlindBoxExchangeTab) || player->WaitFor(kBlindBoxFirstOffer, kSceneSeconds) == nullptr ||
        !player->Press(kBlindBoxFirstOffer) || !ThroughTheRevealPage(kBlindBoxClose) || !player->Play(30) ||
        !Picture(start, "blind-box-exchanged")) {
      return false;
    }
    EXPECT_LT(boxes.GetUserHaveBlindBoxIntegralCount(), pointsBefore) << "the exchange took no points";
    if (!player->Press(kBlindBoxRefresh) || !player->Play(30) || !Picture(start, "blind-box-refreshed")) return false;
    EXPECT_EQ(boxes.GetTodayRefreshDuiHuanListTimes(), 1) << "the free refresh was not counted";
    // The coin advert, watched to the end.
    const int coinBeforeAdvert = boxes.GetUserHaveGameCoinCount();
    if (!player->Press(kBlindBoxSaleTab) || !player->Press(kBlindBoxCoinAdvert) || !ThroughTheRevealPage(kBlindBoxClose) ||
        !player->Play(30) || !Picture(start, "blind-box-coin-advert")) {
      return false;
    }
    EXPECT_GE(boxes.GetUserHaveGameCoinCount(), coinBeforeAdvert + 12) << "the coin advert gave too little coin";
    EXPECT_LE(boxes.GetUserHaveGameCoinCount(), coinBeforeAdvert + 20) << "the coin advert gave too much coin";
    return player->Press(kBlindBoxClose) &&
           player->Until("the blind-box shop closed", [] { return ScriptedPlayer::Shown(kBlindBoxClose) == nullptr; }, kSceneSeconds) &&
           ArriveHome(std::string(start) + "-after-blind-box-actions", kReturningPlay);
  }

  // ThroughAPurchasesRevealPage: a purchase's reward page once the store has answered, through it
  // to `under`.
  bool ThroughAPurchasesRevealPage(std::string_view under) {
    return player->Until("the purchase's reward page", [] {
      return ScriptedPlayer::Shown(kRevealOpen) != nullptr || ScriptedPlayer::Shown(kRevealContinue) != nullptr;
    }, kSceneSeconds) && ThroughTheRevealPage(under);
  }

  // PlaySummerMarketActions: the summer market from home's summer notification, for a player given
  // ices enough for any row: the day's free chest through the reveal page, an exchange row's "get",
  // the day's gold ice bought; home again.
  bool PlaySummerMarketActions(std::string_view start) {
    SummerService& summer = *ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
    for (std::string_view ice : SummerService::kIces) summer.AddSummerMarketIceCount(ice, 1000);
    const int freeBefore = summer.GetSummerFreeChestCount();
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_HOME_SHOW_SUMMER_SHOP);
    if (player->WaitFor(kSummerClose, kSceneSeconds) == nullptr || !player->Press(kSummerOpenOne) ||
        !ThroughTheRevealPage(kSummerClose) || !player->Play(30) || !Picture(start, "summer-market-free-chest")) {
      return false;
    }
    EXPECT_EQ(summer.GetSummerFreeChestCount(), freeBefore - 1) << "the single opening did not take the day's free chest";
    int icesBefore = 0;
    for (std::string_view ice : SummerService::kIces) icesBefore += summer.GetSummerMarketIceCount(ice);
    if (!player->Press(kSummerExchangeTab) || !player->Press(kSummerExchangeGet) || !ThroughTheRevealPage(kSummerClose) ||
        !player->Play(30) || !Picture(start, "summer-market-exchanged")) {
      return false;
    }
    int icesAfter = 0;
    for (std::string_view ice : SummerService::kIces) icesAfter += summer.GetSummerMarketIceCount(ice);
    EXPECT_LT(icesAfter, icesBefore) << "the summer exchange took no ices";
    const int goldBefore = summer.GetSummerMarketIceCount(SummerService::kIces[0]);
    if (!player->Press(kSummerSaleTab) || !player->Press(kSummerGoldIce) || !PayOnTheStoreSheet(start, false) || !ThroughAPurchasesRevealPage(kSummerClose) ||
        !player->Play(30) || !Picture(start, "summer-market-gold-ice")) {
      return false;
    }
    EXPECT_EQ(summer.GetSummerMarketIceCount(SummerService::kIces[0]), goldBefore + 1) << "the gold ice was not given";
    EXPECT_EQ(summer.GetCanWatchADGetGoldIceTimes(), 0) << "the day's gold ice is still offered";
    return player->Press(kSummerClose) &&
           player->Until("the summer market closed", [] { return ScriptedPlayer::Shown(kSummerClose) == nullptr; }, kSceneSeconds) &&
           ArriveHome(std::string(start) + "-after-summer-actions", kReturningPlay);
  }

  // NurseStepsOwned: the nurse chain's steps the player owns.
  static int NurseStepsOwned() {
    GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
    return static_cast<int>(std::count_if(ZorvNurseDuihuanPage::Rows().begin(), ZorvNurseDuihuanPage::Rows().end(),
                                          [statistics](const ZorvNurseDuiHuanItemInfo& row) { return statistics->GetRewardIsOwn(row.ID); }));
  }

  // PlayNurseShopActions: the nurse shop from home for a player given pills enough for any step:
  // the chain's first step not owned exchanged through the reveal page, the day's gold pill (a
  // real-money product, so paid on the store's sheet) bought; home again.
  bool PlayNurseShopActions(std::string_view start) {
    ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
    user->AddNurseLanYaoCount(1000);
    user->AddNurseHongYaoCount(1000);
    user->AddNurseJinYaoCount(1000);
    user->AddNurseLanHongYaoCount(1000);
    const int ownedBefore = NurseStepsOwned();
    if (!player->Press(kHomeNurseShop) || !player->Press(kNurseExchangeTab) || !player->Press(kNurseExchangeGet) ||
        !ThroughTheRevealPage(kNurseClose) || !player->Play(30) || !Picture(start, "nurse-shop-exchanged")) {
      return false;
    }
    EXPECT_EQ(NurseStepsOwned(), ownedBefore + 1) << "the nurse exchange gave no step of the chain";
    const int goldBefore = user->GetNurseJinYaoCount();
    if (!player->Press(kNurseSaleTab) || !player->Press(kNurseGoldPill) || !PayOnTheStoreSheet(start, false) ||
        !ThroughAPurchasesRevealPage(kNurseClose) || !player->Play(30) || !Picture(start, "nurse-shop-gold-pill")) {
      return false;
    }
    EXPECT_EQ(user->GetNurseJinYaoCount(), goldBefore + 1) << "the gold pill was not given";
    EXPECT_EQ(user->GetWatchADGetJinYaoCount(), 0) << "the day's gold pill is still offered";
    return player->Press(kNurseClose) &&
           player->Until("the nurse shop closed", [] { return ScriptedPlayer::Shown(kNurseClose) == nullptr; }, kSceneSeconds) &&
           ArriveHome(std::string(start) + "-after-nurse-actions", kReturningPlay);
  }

  // PlayOrdinaryRuns: `runs` ordinary runs from home, each paused once with one tap and resumed,
  // played until she dies, through the result page and home again (pictured as
  // <start>-run-<n>-result).
  bool PlayOrdinaryRuns(std::string_view start, int runs) {
    for (int run = 1; run <= runs; ++run) {
      const std::string name = std::string(start) + "-run-" + std::to_string(run);
      if (!IntoARun(kReturningPlay, name) || !PauseWithOneTap(name) || !player->Press(kResume) ||
          !player->Until("the run going on after the count-down", [] { return engine::Time::timeScale() > 0.0f; }, 10.0f) ||
          !DieThenSettle(name) || !player->Press(kResultNext) || !ArriveHome(name + "-back", kReturningPlay)) {
        return false;
      }
    }
    return true;
  }
  // ExpectTheLevelsPages: every function the role's level has reached by the level table is open,
  // and home shows the pages they open.
  void ExpectTheLevelsPages(int atLeast) {
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
    ASSERT_NE(role, nullptr);
    EXPECT_GE(role->level, atLeast) << "the level after a new player's ordinary runs";
    for (int level = 2; level <= role->level; ++level) {
      const ZorvLevelUpConfiguredData* row = factory->GetZorvGameDataService()->GetCharacterLevelUpData(level);
      if (row == nullptr || row->upgradeUnlockFunctionId == "-1") continue;
      EXPECT_TRUE(factory->GetFunctionOpenService()->GetFunctionIsOpen(row->upgradeUnlockFunctionId))
          << row->upgradeUnlockFunctionId << ", opened at level " << level;
    }
    // Home's role button from level 2, its left panel (the function of level 5) from level 5.
    if (role->level >= 2) { EXPECT_NE(ScriptedPlayer::Shown(kHomeRole), nullptr) << "home's role button at level " << role->level; }
    if (role->level >= 5) { EXPECT_NE(ScriptedPlayer::Shown("LeftPanel/Panel"), nullptr) << "home's left panel at level " << role->level; }
  }

  // ---- the traps, typed text and the store's sheet ----

  // PauseWithOneTap: the run paused by a single tap on its pause button (a second tap would be a
  // person's second try); the pause page shows and holds the run.
  bool PauseWithOneTap(std::string_view start) {
    if (!SteerUntil({kPause}, 20.0f) || !player->Press(kPause)) return false;
    if (player->WaitFor(kResume, 1.0f) == nullptr) return player->Fail(std::string(start) + ": the pause button ignored its first tap");
    return player->Until("the pause holding the run", [] { return engine::Time::timeScale() == 0.0f; }, 2.0f);
  }
  // PhotoFiles: the photo files in the data directory.
  int PhotoFiles() const {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("screenshot") && name.ends_with(".png")) ++count;
    }
    return count;
  }
  // ThroughThePausePhotoMode: on the pause page, its picture mode (pictured as
  // <start>-pause-photo), a shot taken (a new photo file, pictured with its toast), and the mode
  // left by its return button (`byEscape`: by the desktop's back key); the run goes on after the
  // count-down.
  bool ThroughThePausePhotoMode(std::string_view start, bool byEscape) {
    const int photos = PhotoFiles();
    if (!player->Press(kPausePicture) || player->WaitFor(kPausePhotoReturn, 5.0f) == nullptr || !player->Play(10) ||
        !Picture(start, byEscape ? "pause-photo-again" : "pause-photo") || !player->Press(kPausePhotoShot) ||
        !player->Until("the shot's photo file", [&] { return PhotoFiles() > photos; }, 5.0f) || !player->Play(10) ||
        !Picture(start, byEscape ? "pause-photo-shot-again" : "pause-photo-shot")) {
      return false;
    }
    if (byEscape ? !player->Key("escape") : !player->Press(kPausePhotoReturn)) return false;
    return player->Until("the picture mode left", [] { return ScriptedPlayer::Shown(kPausePhotoReturn) == nullptr; }, 5.0f) &&
           player->Until("the run going on after the picture mode", [] { return engine::Time::timeScale() > 0.0f; }, 10.0f);
  }
  // PayOnTheStoreSheet: the store's sheet a real-money purchase puts up, with its price
  // (pictured as <start>-store-sheet when `picture`), paid; false without a sheet.
  bool PayOnTheStoreSheet(std::string_view start, bool picture) {
    if (player->WaitFor(kStoreSheetPay, 20.0f) == nullptr) return false;
    const std::optional<std::string> price = ScriptedPlayer::LabelOf(kStoreSheetPrice);
    EXPECT_TRUE(price.has_value() && Number(price).value_or(0) > 0) << start << ": the store's sheet shows no price";
    return (!picture || Picture(start, "store-sheet")) && player->PressTheDevicesOwn(kStoreSheetPay) &&
           player->Until("the store's sheet closed", [] { return ScriptedPlayer::Shown(kStoreSheetPay) == nullptr; }, 10.0f);
  }
  // CancelOnTheStoreSheet: the sheet a purchase puts up, cancelled: nothing delivered.
  bool CancelOnTheStoreSheet() {
    const int delivered = PaymentDelivery::Delivered();
    if (player->WaitFor(kStoreSheetCancel, 20.0f) == nullptr || !player->PressTheDevicesOwn(kStoreSheetCancel) ||
        !player->Until("the store's sheet closed", [] { return ScriptedPlayer::Shown(kStoreSheetCancel) == nullptr; }, 10.0f) ||
        !player->Play(60)) {
      return false;
    }
    EXPECT_EQ(PaymentDelivery::Delivered(), delivered) << "a cancelled purchase delivered";
    return true;
  }
  // TypeTheGiftCode: the settings page's gift-code window, the seeded code typed into its field
  // (pictured as <start>-gift-code), confirmed, its rewards received on the reveal page.
  bool TypeTheGiftCode(std::string_view start) {
    const long long coins = User()->GetCoinCount();
    if (!player->Press(kHomeSettings) || !player->Press(kSettingsGiftCode) || !player->Press(kGiftCodeInput) ||
        !player->Type(kSeededGiftCode)) {
      return false;
    }
    EXPECT_EQ(ScriptedPlayer::LabelOf(kGiftCodeInput), std::optional<std::string>(kSeededGiftCode)) << "the field shows what was typed";
    if (!Picture(start, "gift-code") || !player->Press(kGiftCodeConfirm) || !ThroughAPurchasesRevealPage(kSettingsClose)) return false;
    EXPECT_GT(User()->GetCoinCount(), coins) << "the gift code's coins were not paid";
    return player->Press(kSettingsClose) && ArriveHome(std::string(start) + "-after-gift-code", kReturningPlay);
  }
  // ThroughTheProfilePages: the settings page (its profile panel pictured), the avatar page from
  // the profile's icon and the privacy notice, each pictured and left; home again.
  bool ThroughTheProfilePages(std::string_view start) {
    return player->Press(kHomeSettings) && player->WaitFor(kSettingsClose, kSceneSeconds) != nullptr && player->Play(30) &&
           Picture(start, "profile") && player->Press(kSettingsAvatar) && player->WaitFor(kAvatarsBack, kSceneSeconds) != nullptr &&
           player->Play(30) && Picture(start, "avatars") && player->Press(kAvatarsBack) &&
           player->WaitFor(kSettingsPrivacy, kSceneSeconds) != nullptr && player->Press(kSettingsPrivacy) &&
           player->WaitFor(kPrivacyClose, kSceneSeconds) != nullptr && Picture(start, "privacy") && player->Press(kPrivacyClose) &&
           player->Until("the privacy notice closed", [] { return ScriptedPlayer::Shown(kPrivacyClose) == nullptr; }, kSceneSeconds) &&
           player->Press(kSettingsClose) && ArriveHome(std::string(start) + "-after-profile", kReturningPlay);
  }
  // ThroughTheWeaponGuide: the weapon page for a player its buy guide is due to: its talk read
  // (pictured as <start>-weapon-guide-talk), the card the guide leads to chosen (the buy hint up,
  // <start>-weapon-guide), bought at the guide's price, which is nothing, and equipped
  // (<start>-weapon-guide-bought); then the page, which the guide no longer holds, left by its
  // back button.
  bool ThroughTheWeaponGuide(std::string_view start) {
    if (!player->Press(kWeaponPageOpen)) return false;
    // The guide's talk comes first; a person reads it and goes on.
    bool pictured = false;
    for (int talk = 0; talk < 4; ++talk) {
      if (!player->Until("the weapon page, or its guide's talk", [] {
            return ScriptedPlayer::Reaches(kWeaponPageBack) || ScriptedPlayer::Reaches(kGuideTalkClose);
          }, kSceneSeconds)) {
        return false;
      }
      if (!ScriptedPlayer::Reaches(kGuideTalkClose)) break;
      if (!pictured && !(pictured = Picture(start, "weapon-guide-talk"))) return false;
      if (!player->Press(kGuideTalkClose) || !player->Play(30)) return false;
    }
    if (player->WaitFor(kWeaponPageBack, kSceneSeconds) == nullptr || !player->Play(30)) return false;
    if (!BuyTheGuidesWeapon(start)) return false;
    return player->Press(kWeaponPageBack) && ArriveHome(std::string(start) + "-after-weapon-guide", kReturningPlay);
  }
  // BuyTheGuidesWeapon: the buy guide's card (the list's first coin weapon of quality 1 not owned)
  // pressed, its get-it pressed and its gain confirmed, then equipped unless the purchase equipped
  // it; the services then hold it owned and equipped, the coins as they were and the guide done.
  bool BuyTheGuidesWeapon(std::string_view start) {
    WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
    const Weapon* guided = nullptr;
    for (const Weapon* weapon : weapons->GetSortedAllWeapons()) {
      const WeaponGetWay* way = WeaponUiController::GetWay(*weapon);
      if (weapon->quality == 1 && !weapon->isOwned && way != nullptr && way->IsCoin4Get()) {
        guided = weapon;
        break;
      }
    }
    if (guided == nullptr) return player->Fail("the buy guide runs with no coin weapon of quality 1 left to buy");
    const int id = guided->locUniqueId;
    const std::optional<std::string> card = WeaponPageCellOf(id);
    if (!card) return player->Fail("the guide's list shows no card of weapon " + std::to_string(id));
    const long long coinsBefore = User()->GetCoinCount();
    if (!player->Press(*card) || player->WaitFor(kWeaponPageGetIt, kSceneSeconds) == nullptr || !player->Play(30) ||
        !Picture(start, "weapon-guide") || !player->Press(kWeaponPageGetIt)) {
      return false;
    }
    // A weapon that raises the score multiplier shows its gain first, which waits for a confirmation.
    if (!player->Until("the guide's weapon owned", [weapons, id] { return weapons->GetWeaponByWeaponId(id)->isOwned; },
                       kSceneSeconds)) {
      return false;
    }
    if (player->WaitFor(kWeaponPageGainConfirm, 3.0f) != nullptr && !player->Press(kWeaponPageGainConfirm)) return false;
    if (!player->Play(60)) return false;
    if (weapons->GetDefaultWeaponId() != id && (!player->Press(kWeaponPageEquip) || !player->Play(60))) return false;
    EXPECT_EQ(weapons->GetDefaultWeaponId(), id) << "the guide's weapon is not the equipped one";
    EXPECT_EQ(User()->GetCoinCount(), coinsBefore) << "the guided purchase is free, yet coins went";
    EXPECT_TRUE(Guides()->IsGuideOccured(10201)) << "the buy ended, its guide did not";
    return Picture(start, "weapon-guide-bought");
  }
  // WeaponPageCellOf: the path of the shown cell of the weapon list that shows weapon `id` (a cell
  // takes its weapon's id as its name), or nothing.
  static std::optional<std::string> WeaponPageCellOf(int id) {
    const engine::GameObject* grid = ScriptedPlayer::Shown(kWeaponPageFirstRow);
    if (grid == nullptr) return std::nullopt;
    for (int r = 0; r < grid->transform()->childCount(); ++r) {
      const engine::Transform* row = grid->transform()->GetChild(r);
      const engine::Transform* cell = row->Find(std::to_string(id));
      if (cell != nullptr && cell->gameObject()->activeInHierarchy()) {
        return std::string(kWeaponPageFirstRow) + "/" + row->gameObject()->name() + "/" + cell->gameObject()->name();
      }
    }
    return std::nullopt;
  }

  // What home shows, read off its labels.
  std::map<std::string, std::string> HomeFigures() {
    std::map<std::string, std::string> figures;
    for (auto [name, path] : {std::pair{"coins", kHomeCoins}, {"gems", kHomeGems}, {"best", kHomeBest}}) {
      figures[name] = ScriptedPlayer::LabelOf(path).value_or("(not shown)");
    }
    figures["first-run guide done"] = Guides()->IsGuideOccured(0) ? "yes" : "no";
    return figures;
  }
  fs::path FiguresFile() const { return dataDir / "scripted-player.figures"; }

  fs::path dataDir;
  fs::path shots;
  engine::LogCapture log;
  std::size_t linesSeen = 0;
  bool diamondPictured = false;
  std::unique_ptr<engine::window::GameWindow> game;
  std::unique_ptr<ScriptedPlayer> player;
};

#define PLAY(step) ASSERT_TRUE(step) << player->failure()

TEST_F(ScriptedPlayerStart, First) {
  PLAY(Home(kFirstVisitPlay));
  PLAY(Picture("first", "home"));
  const long long coinsBefore = User()->GetCoinCount();
  PLAY(IntoARun(kFirstVisitPlay, "first"));
  EXPECT_NE(ScriptedPlayer::Shown(kTutorialTitle), nullptr) << "the first run is no tutorial";
  // The first battle: the guide's talks answered and its swipes made, to its slow finish, the
  // banner and the result page.
  PLAY(PlayTheFirstBattle("first"));
  EXPECT_GT(introsRead, 0) << "the first battle showed no intro text";
  if (ScriptedPlayer::Shown(kSettlementTap) != nullptr) {
    PLAY(Picture("first", "settlement"));
    PLAY(player->Press(kSettlementTap));
  }
  PLAY(ThroughTheResultPage("first"));
  PLAY(player->Press(kResultNext));
  PLAY(ThroughTheStory("first"));
  PLAY(Home(kReturningPlay));
  PLAY(Picture("first", "home-after-the-run"));
  // The run paid coins; home shows the balance the save holds.
  const long long coins = User()->GetCoinCount();
  EXPECT_GT(coins, coinsBefore) << "the tutorial run paid no coins";
  EXPECT_EQ(Number(ScriptedPlayer::LabelOf(kHomeCoins)), coins) << "home's coin label is not the balance";
  EXPECT_TRUE(Guides()->IsGuideOccured(0)) << "the tutorial is not marked done";
  EXPECT_TRUE(Guides()->IsGuideOccured(21)) << "the wall climb after the first battle's level is not marked done";
  std::ofstream(dataDir / "scripted-player.coins") << coins << "\n";
}

TEST_F(ScriptedPlayerStart, Second) {
  // The tutorial is done: home shows the returning player's play button, and the balance kept
  // (before the pages home puts up on arriving pay what they hold).
  PLAY(player->Until("arriving home", [] { return InScene("SC_Home") && !ScriptedPlayer::Covered(); }, kSceneSeconds));
  long long keptCoins = -1;
  std::ifstream(dataDir / "scripted-player.coins") >> keptCoins;
  EXPECT_EQ(User()->GetCoinCount(), keptCoins) << "the save lost the first run's coins";
  EXPECT_TRUE(player->Until("home's coins label showing the balance kept",
                            [keptCoins] { return Number(ScriptedPlayer::LabelOf(kHomeCoins)) == keptCoins; }, 10.0f))
      << player->failure();
  PLAY(ArriveHome("second", kReturningPlay));

  PLAY(IntoARun(kReturningPlay, "second"));
  EXPECT_EQ(ScriptedPlayer::Shown(kTutorialTitle), nullptr) << "the second run is the tutorial again";
  EXPECT_LT(Guides()->GetGuideIndex(), 0) << "a guide is under way in the second run";
  // A pause and its resume (the count-down) early in the run, while she is steered.
  PLAY(PauseWithOneTap("second"));
  PLAY(Picture("second", "pause"));
  // The pause page's picture mode, left by its return button and once by the back key.
  PLAY(ThroughThePausePhotoMode("second", false));
  PLAY(PauseWithOneTap("second"));
  PLAY(ThroughThePausePhotoMode("second", true));
  PLAY(PauseWithOneTap("second"));
  PLAY(player->Press(kResume));
  PLAY(player->Until("the run going on after the count-down", [] { return engine::Time::timeScale() > 0.0f; }, 10.0f));
  PLAY(SteerUntil({kReviveByDiamonds}));
  PLAY(Picture("second", "revive"));
  PLAY(player->Press(kReviveByDiamonds));
  PLAY(player->Until("the revived run going on", [] { return Player::sharedPlayer() != nullptr && engine::Time::timeScale() > 0.0f; }, 10.0f));
  // Death again: the second revive costs 200 diamonds, more than she holds: the diamond offer
  // the revive button opens sells them for real money (the order on the game server, the pay
  // command on the simulated device, the paid check); bought, the offer closes and the revive
  // goes on.
  const std::optional<std::string_view> again = SteerUntil({kReviveByDiamonds, kSettlementTap});
  PLAY(again.has_value());
  if (*again == kReviveByDiamonds) {
    const bool shortOfDiamonds = User()->GetDiamondCount() < 200;
    const int delivered = PaymentDelivery::Delivered();
    PLAY(player->Press(kReviveByDiamonds));
    const auto revived = [] { return Player::sharedPlayer() != nullptr && engine::Time::timeScale() > 0.0f; };
    const auto offerShown = []() -> std::optional<std::string_view> {
      for (std::string_view offer : {kDailyDiamondsBuy, kDiamondsBuy}) {
        if (ScriptedPlayer::Shown(offer) != nullptr) return offer;
      }
      return std::nullopt;
    };
    // The daily pack first when today still has it; when it still leaves her short, the normal
    // offer follows.
    int bought = 0;
    for (; bought < 3; ++bought) {
      PLAY(player->Until("an offer or the revived run", [&] { return offerShown().has_value() || revived(); }, 20.0f));
      const std::optional<std::string_view> offer = offerShown();
      if (!offer) break;
      PLAY(player->WaitFor(*offer, 5.0f) != nullptr);
      PLAY(Picture("second", bought == 0 ? "diamond-offer" : "diamond-offer-again"));
      PLAY(player->Press(*offer));
      PLAY(PayOnTheStoreSheet("second", bought == 0));
      PLAY(player->Until("the paid diamonds delivered", [&] { return PaymentDelivery::Delivered() == delivered + bought + 1; }, 30.0f));
    }
    PLAY(player->Until("the revived run going on", revived, 20.0f));
    if (shortOfDiamonds) {
      EXPECT_GE(bought, 1) << "short of the revive's diamonds, she bought none";
    }
    EXPECT_EQ(PaymentDelivery::Delivered(), delivered + bought) << "each purchase delivered once";
    EXPECT_EQ(offerShown(), std::nullopt) << "the offer page was left";
  }
  // Death once more: the revive dialog may ask again; she gives up.
  PLAY(DieThenSettle("second"));
  // The result page offers its retry only from a best weapon of level 4 on, once the free-coin
  // guide is done; a player who has it retries, then goes home from the retried run's result.
  if (ScriptedPlayer::Shown(kResultRetry) != nullptr) {
    PLAY(player->Press(kResultRetry));
    PLAY(player->Until("the retried run starting", [] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; }, kSceneSeconds));
    PLAY(PauseWithOneTap("second-retried") && player->Press(kResume));
    PLAY(DieThenSettle("second-retried"));
  }
  PLAY(player->Press(kResultNext));
  PLAY(ArriveHome("second-back", kReturningPlay));

  // A new player's ordinary runs: ten in all with the first battle and the two above, after which
  // her level has opened the pages it gates.
  PLAY(PlayOrdinaryRuns("second", 8));
  // These runs are steered blindly and end soon; a person's ordinary runs score more and reach
  // further (the level table is written for them), so the check is the lowest such a start reaches.
  ExpectTheLevelsPages(2);
  PLAY(Picture("second", "home-after-ten-runs"));
  // The weapon page's buy guide, due once the first battle and the level tasks' guide are done.
  EXPECT_TRUE(Guides()->IsGuideOccured(7) && !Guides()->IsGuideOccured(10201)) << "the weapon page's buy guide is not due";
  if (Guides()->IsGuideOccured(7) && !Guides()->IsGuideOccured(10201)) { PLAY(ThroughTheWeaponGuide("second")); }

  std::ofstream figures(FiguresFile());
  for (const auto& [name, value] : HomeFigures()) figures << name << ": " << value << "\n";
  figures.close();
  // The next start plays as a player who has been through home's guides: the themed shops' one
  // (a later level than these starts reach), so that home offers those shops, and the weapon
  // page's buying and upgrading ones, which hold every other button until they are followed.
  for (int guide : {10200, 10201, 10202}) Guides()->BanGuideOccurrence(guide);
  // Its role has reached level 2, where home shows the role button: the short guided first
  // battle and one run pay too little experience for it.
  RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
  if (const RoleDetailData* role = roles->GetDefaultCharacter(); role != nullptr && role->level < 2) {
    roles->CharacterUpGrade(role->characterId);
  }
  // And as a player whose mystery shop has opened (a later function than these starts reach).
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s008");
  PLAY(player->Close());
}

TEST_F(ScriptedPlayerStart, Third) {
  PLAY(ArriveHome("third", kReturningPlay));
  PLAY(Picture("third", "home"));
  std::ifstream kept(FiguresFile());
  ASSERT_TRUE(kept) << "the second start wrote no figures";
  std::stringstream expected;
  expected << kept.rdbuf();
  std::stringstream shown;
  for (const auto& [name, value] : HomeFigures()) shown << name << ": " << value << "\n";
  EXPECT_EQ(shown.str(), expected.str()) << "home after a new start shows other figures than when the window closed";
  // The pages home opens, each visited and left again.
  // The market from home's coins: its coin tab, then its sale tab.
  PLAY(player->Press(kHomeCoinShop) && player->WaitFor(kMarketBack, kSceneSeconds) != nullptr && Picture("third", "market-coins"));
  // A coin pack bought on the coin tab (the simulated store pays at once), its coins received on
  // the reveal page and counted on the market's purse.
  const std::optional<std::string> coinsBefore = ScriptedPlayer::LabelOf(kMarketCoins);
  // The store's sheet first cancelled (nothing paid), then paid.
  PLAY(DragMarketListTo(kMarketCoinGrid, kMarketCoinPackBuy) && player->Press(kMarketCoinPackBuy) && CancelOnTheStoreSheet() &&
       Picture("third", "store-cancel"));
  EXPECT_EQ(ScriptedPlayer::LabelOf(kMarketCoins), coinsBefore) << "a cancelled coin pack paid coins";
  PLAY(player->Press(kMarketCoinPackBuy) && PayOnTheStoreSheet("third", true) && ThroughTheRevealPage(kMarketBack) &&
       Picture("third", "market-coin-pack"));
  EXPECT_NE(ScriptedPlayer::LabelOf(kMarketCoins), coinsBefore) << "the coin pack's coins on the purse";
  PLAY(player->Press(kMarketSaleTab) && player->WaitFor(kMarketBack, kSceneSeconds) != nullptr && Picture("third", "market"));
  // The sale tab's free chest, claimed through the reveal page; the bar then counts down to the
  // server's midnight.
  PLAY(DragMarketListTo(kMarketSaleGrid, kMarketFreeChestClaim) && Picture("third", "market-free-chest") &&
       player->Press(kMarketFreeChestClaim) && ThroughTheRevealPage(kMarketBack) &&
       player->Until("the free chest bar counting down",
                     [] {
                       const std::optional<std::string> left = ScriptedPlayer::LabelOf(kMarketFreeChestCountdown);
                       return left.has_value() && left->size() == 8 && (*left)[2] == ':';
                     },
                     kSceneSeconds) &&
       Picture("third", "market-free-chest-claimed"));
  EXPECT_EQ(ScriptedPlayer::Shown(kMarketFreeChestClaim), nullptr) << "the day's one free claim is used";
  PLAY(player->Press(kMarketSuitTab) && player->WaitFor(kMarketBack, kSceneSeconds) != nullptr && Picture("third", "market-suits"));
  PLAY(player->Press(kMarketWeaponTab) && player->WaitFor(kMarketBack, kSceneSeconds) != nullptr && Picture("third", "market-weapons"));
  // The market left by the back key, as its own back button leaves it.
  PLAY(player->Key("escape") && ArriveHome("third-after-market", kReturningPlay) && Picture("third", "back-key-market"));
  PLAY(ThroughTheWeaponPage("third"));
  PLAY(player->Press(kHomeRole) && player->WaitFor(kRolePhotoMode, kSceneSeconds) != nullptr && player->Play(30) &&
       Picture("third", "role"));
  EXPECT_EQ(ModelViews(true), 1) << "the role page draws the heroine";
  EXPECT_EQ(PageModelsDrawnTwice(), 0) << "the role page's heroine is drawn again on home's stage";
  PLAY(VisitPhotoMode());
  PLAY(VisitThePhotoModesRearArrangement("third"));
  // The album from the role page, back to it and home; the photo page from the photo mode's shutter.
  PLAY(player->Press(kHomeRole) && player->Press(kRoleAlbum) && player->WaitFor(kAlbumBack, kSceneSeconds) != nullptr &&
       Picture("third", "album") && player->Press(kAlbumBack) && player->WaitFor(kRoleHome, kSceneSeconds) != nullptr &&
       player->Press(kRoleHome) && ArriveHome("third-after-album", kReturningPlay));
  PLAY(player->Press(kHomeRole) && player->Press(kRolePhotoMode) && player->WaitFor(kPhotoShutter, kSceneSeconds) != nullptr &&
       player->Press(kPhotoShutter) && player->WaitFor(kPhotoPageClose, kSceneSeconds) != nullptr && Picture("third", "photo-page") &&
       player->Press(kPhotoPageClose) && player->WaitFor(kPhotoModeClose, kSceneSeconds) != nullptr &&
       player->Press(kPhotoModeClose) && ArriveHome("third-after-photo-page", kReturningPlay));
  PLAY(player->Press(kSidePanelPlus));
  // The message box, its first message (taken through the reveal page when it still carries
  // rewards) and back to the list, the system mails over the list, and home.
  PLAY(player->Press(kMessageBoxOpen) && player->WaitFor(kMessageBoxClose, kSceneSeconds) != nullptr && Picture("third", "message-box"));
  if (ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::zorvMessageBoxUIManagerInstance(); box != nullptr && !box->rows.empty()) {
    const std::string firstRow = "MessageBox/ListPanel/List/Rows/" + box->rows[0]->gameObject()->name();
    PLAY(player->Press(firstRow) && UntilOneOf({kMessageConfirm, kMessageGetAll}, kSceneSeconds, false).has_value());
    // The detail page left by the back key: back on the list, the message's rewards still in it.
    PLAY(player->Key("escape") && player->WaitFor(kMessageBoxClose, kSceneSeconds) != nullptr && Picture("third", "mail-close"));
    PLAY(player->Press(firstRow));
    const std::optional<std::string_view> button = UntilOneOf({kMessageConfirm, kMessageGetAll}, kSceneSeconds, false);
    PLAY(button.has_value() && Picture("third", "message-detail") && player->Press(*button));
    PLAY(ThroughTheRevealPage(kMessageBoxClose));
  }
  // Feedback: a few words typed into its field and sent; the page closes on the server's thanks.
  PLAY(player->Press(kMessageBoxFeedBack) && player->Press(kFeedBackInput));
  PLAY(player->Type("Good run!"));
  EXPECT_EQ(ScriptedPlayer::LabelOf(kFeedBackInput), "Good run!") << "the feedback field shows what was typed";
  PLAY(Picture("third", "feedback") && player->Press(kFeedBackSend) &&
       player->Until("the feedback sent", [] { return ScriptedPlayer::Shown(kFeedBackSend) == nullptr; }, kSceneSeconds) &&
       player->WaitFor(kMessageBoxMail, kSceneSeconds) != nullptr);
  // The system mails, their gifts received all at once through the reveal page.
  PLAY(player->Press(kMessageBoxMail) && player->WaitFor(kMailClose, kSceneSeconds) != nullptr && Picture("third", "mail"));
  const long long coinsBeforeMail = User()->GetCoinCount();
  PLAY(player->Press(kMailReceiveAll) && ThroughTheRevealPage(kMailClose) && Picture("third", "mail-received"));
  EXPECT_GT(User()->GetCoinCount(), coinsBeforeMail) << "the coin mail's gift was not paid";
  PLAY(player->Press(kMailClose) &&
       player->Until("the mail page closed", [] { return ScriptedPlayer::Shown(kMailClose) == nullptr; }, kSceneSeconds));
  PLAY(player->Press(kMessageBoxClose) &&
       player->Until("the message box closed", [] { return ScriptedPlayer::Shown(kMessageBoxClose) == nullptr; }, kSceneSeconds) &&
       ArriveHome("third-after-message-box", kReturningPlay));
  // The side panel's buttons slide out from under its plus: each press waits until they rest.
  if (!ScriptedPlayer::Reaches(kHomeSignIn)) {
    PLAY(player->Press(kSidePanelPlus));
  }
  PLAY(player->Play(60) && player->Press(kHomeSignIn) && player->Until("the sign-in page", [] {
    return ScriptedPlayer::Reaches(kSignInClose) || ScriptedPlayer::Reaches(kSignInDue);
  }, kSceneSeconds) && Picture("third", "sign-in"));
  if (ScriptedPlayer::Reaches(kSignInClose)) {
    PLAY(player->Press(kSignInClose) &&
         player->Until("the sign-in page closed", [] { return ScriptedPlayer::Shown(kSignInClose) == nullptr; }, kSceneSeconds));
  }
  PLAY(ArriveHome("third-after-sign-in", kReturningPlay));
  // The home ranking (the local server's seeded week), its first row's player, back home. The
  // ranking opens from a best score above 3,000, which these starts' runs do not reach.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshHistoryMaxScore(3500);
  if (!ScriptedPlayer::Reaches(kHomeRank)) {
    PLAY(player->Press(kSidePanelPlus));
  }
  PLAY(player->Press(kHomeRank) && player->WaitFor(kRankingClose, kSceneSeconds) != nullptr &&
       player->WaitFor(kRankingFirstRow, kSceneSeconds) != nullptr && Picture("third", "ranking"));
  PLAY(player->Press(kRankingFirstRow) && player->WaitFor(kRankedPlayerClose, kSceneSeconds) != nullptr &&
       Picture("third", "ranked-player"));
  EXPECT_EQ(ModelViews(true), 1) << "the ranked player's details draw the player's model";
  PLAY(player->Press(kRankedPlayerClose) &&
       player->Until("the ranked player's details closed", [] { return ScriptedPlayer::Shown(kRankedPlayerClose) == nullptr; }, kSceneSeconds));
  EXPECT_EQ(ModelViews(false), 0) << "the ranked player's model view draws on after the details closed";
  PLAY(player->Press(kRankingClose) && ArriveHome("third-after-ranking", kReturningPlay));
  ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson = true;
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  const int taskTreeLevel = DoTheOpenTaskTreeLevel();
  PLAY(player->Press(kHomeTaskBadge) && player->WaitFor(kTaskTreeRowClaim, kSceneSeconds) != nullptr && Picture("third", "task-tree"));
  PLAY(ClaimTheTaskTreeLevel(taskTreeLevel));
  PLAY(player->Press(kTaskTreeMuseum) && player->WaitFor(kMuseumClose, kSceneSeconds) != nullptr && Picture("third", "badge-museum"));
  PLAY(player->Press(kMuseumClose) && player->WaitFor(kTaskTreeClose, kSceneSeconds) != nullptr);
  PLAY(player->Press(kTaskTreeClose) && ArriveHome("third-after-task-tree", kReturningPlay));
  ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson = false;
  PLAY(VisitPage("third", "blind-box", kBlindBoxShop, kBlindBoxClose,
                 {{kBlindBoxModelTab, "model"}, {kBlindBoxExchangeTab, "exchange"}, {kBlindBoxSaleTab, "sale"}}));
  PLAY(PlayTheBlindBoxShop("third"));
  PLAY(VisitPage("third", "mystery-shop", kMysteryShop, kMysteryShopClose));
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  // A player of role level 6 with the live events open: the battle pass.
  role->level = std::max(role->level, 6);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s011");
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  PLAY(VisitPage("third", "battle-pass", kHomeBattlePass, kBattlePassClose,
                 {{"YeQian/MISSON/change", "missions"}, {"YeQian/Model/change", "model"}, {"YeQian/PASS/TIPS", "levels"}}));
  // A level reached: its free reward claimed on the level tab through the reveal page.
  BattlePassService* pass = BattlePassService::InstanceBattlePassService();
  pass->AddPlayerBattlePassExperience(pass->upgradeNeedExperience());
  const long long coinsBeforeLevelReward = User()->GetCoinCount();
  PLAY(player->Press(kHomeBattlePass) && player->Press(kBattlePassFreeReward) && ThroughTheRevealPage(kBattlePassClose) &&
       Picture("third", "battle-pass-level-reward"));
  EXPECT_GT(User()->GetCoinCount(), coinsBeforeLevelReward) << "the level's free coins were not paid";
  // The season pass's window from the page's banner, with the season's outfit on the heroine.
  PLAY(player->Press("BattlePass_20_12/Banner/Peacture") &&
       player->WaitFor(kSeasonPassBack, kSceneSeconds) != nullptr && player->Play(60) && Picture("third", "season-pass"));
  EXPECT_EQ(ModelViews(true), 1) << "the season pass's window draws the season's outfit";
  PLAY(player->Press(kSeasonPassBack) &&
       player->Until("the season pass's window closed", [] { return ScriptedPlayer::Shown(kSeasonPassBack) == nullptr; }, kSceneSeconds) &&
       player->Press(kBattlePassClose) && ArriveHome("third-after-season-pass", kReturningPlay));
  // The live events, for a player whose event run reached the seeded event's first milestone (a
  // run these starts do not play): its result uploaded as the result page uploads one. The list
  // from the choose-game page claims the milestone on opening and shows its reward; closed, the
  // reveal page hands it over; the list is pictured and left.
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  EventResult eventRun;
  eventRun.event_id = kSeededEvent;
  eventRun.user_id = User()->GetZorvUserId();
  eventRun.result = 1200;
  eventRun.progress = kFirstMilestoneLands;
  eventRun.nick_name = "GUEST";
  eventRun.exts = events->GetPlayerInfo(kSeededEvent, false);
  std::optional<bool> uploaded;
  events->SaveUserRankScore(eventRun.ToJson(), [&uploaded](bool ok) { uploaded = ok; });
  PLAY(player->Until("the event run's result uploaded", [&uploaded] { return uploaded.has_value(); }, kSceneSeconds));
  EXPECT_TRUE(*uploaded) << "the game server refused the event run's result";
  // She has met the flying and the huge monsters in her runs: the play button opens the choose-game
  // page, not their guides' stories.
  for (int guide : {kFlyMonsterGuide, kHugeMonsterGuide}) Guides()->BanGuideOccurrence(guide);
  const long long coinsBeforeMilestone = User()->GetCoinCount();
  PLAY(player->Press(kReturningPlay) && player->Press(kChooseEvent) && player->WaitFor(kEventRewardClose, kSceneSeconds) != nullptr &&
       Picture("third", "event-milestone-reward"));
  PLAY(player->Press(kEventRewardClose) && ThroughTheRevealPage(kEventListClose) && Picture("third", "event-list"));
  EXPECT_GT(User()->GetCoinCount(), coinsBeforeMilestone) << "the milestone's coins were not paid";
  const std::optional<EventResult> own = events->GetPlayerEventUserRankInfoById(kSeededEvent);
  EXPECT_TRUE(own.has_value() && own->IsRwdedProgress(1)) << "the first milestone is not marked claimed";
  PLAY(player->Press(kEventListClose) &&
       player->Until("the event list closed", [] { return ScriptedPlayer::Shown(kEventListClose) == nullptr; }, kSceneSeconds) &&
       ArriveHome("third-after-events", kReturningPlay));
  // The coffee page (the daily-task button shows from role level 2), for a player with coffee
  // enough: the exchange for the weapon on offer, whose reward page leads back to the page, then
  // browsing the weapons still to exchange.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->AddUserCoffeeCount(100000);
  PLAY(player->Press(kHomeCoffee) && player->WaitFor(kCoffeeClose, kSceneSeconds) != nullptr && Picture("third", "coffee"));
  EXPECT_FALSE(ScriptedPlayer::Reaches(kReturningPlay)) << "a press on home's play button reaches it through the coffee page";
  PLAY(player->Press(kCoffeeExchange));
  for (int answered = 0; answered < 8 && !ScriptedPlayer::Reaches(kCoffeeClose); ++answered) {
    std::optional<std::string_view> page;
    PLAY(player->Until("the coffee page back, or the reward page's button", [&page] {
      page.reset();
      for (std::string_view button : kArrivalButtons) {
        if (ScriptedPlayer::Reaches(button) && !MyButton::isFreeze()) page = button;
      }
      return page.has_value() || (ScriptedPlayer::Reaches(kCoffeeClose) && !MyButton::isFreeze());
    }, kSceneSeconds));
    if (page) { PLAY(Picture("third", "coffee-exchange-" + std::to_string(answered + 1)) && player->Press(*page)); }
  }
  PLAY(player->WaitFor(kCoffeeClose, kSceneSeconds) != nullptr && Picture("third", "coffee-after-exchange"));
  // With the coffee spent, the arrows browse the weapons still to exchange.
  PLAY(player->Press(kCoffeeNextWeapon) && player->Play(30) && Picture("third", "coffee-next-weapon") &&
       player->Press(kCoffeePreviousWeapon) && player->Play(30));
  PLAY(player->Press(kCoffeeClose) &&
       player->Until("the coffee page closed", [] { return ScriptedPlayer::Shown(kCoffeeClose) == nullptr; }, kSceneSeconds) &&
       ArriveHome("third-after-coffee", kReturningPlay));
  // The live events from the choose-game page, for a player who has played the flying- and
  // huge-monster guide levels: once her travel reaches them, home's play button opens their
  // invitation in place of the choose-game page.
  for (int guide : {24, 27}) Guides()->BanGuideOccurrence(guide);
  PLAY(player->Press(kReturningPlay) && player->Press(kChooseEvent) && player->WaitFor(kEventListClose, kSceneSeconds) != nullptr &&
       player->WaitFor(kEventPanel, kSceneSeconds) != nullptr && Picture("third", "event-list"));
  EXPECT_FALSE(ScriptedPlayer::Reaches(kReturningPlay)) << "a press on home's play button reaches it through the event list";
  PLAY(VisitEventListDays());
  PLAY(player->Press(kEventPanel) && player->Until("the event's detail page", [] {
    return ScriptedPlayer::Reaches(kEventDetailBack) || ScriptedPlayer::Reaches(kEventGuideNext);
  }, kSceneSeconds));
  // Each step of the guide scrolls to its section before its bubble shows again.
  for (int step = 0; step < 3 && ScriptedPlayer::Shown(kEventGuideNext) != nullptr; ++step) {
    PLAY(player->WaitFor(kEventGuideNext, kSceneSeconds) != nullptr && player->Play(30) &&
         Picture("third", "event-detail-guide-" + std::to_string(step + 1)) && player->Press(kEventGuideNext) && player->Play(90));
  }
  PLAY(player->WaitFor(kEventDetailBack, kSceneSeconds) != nullptr && Picture("third", "event-detail"));
  PLAY(VisitEventRanking());
  User()->SetEventCanJoinCount(0);
  User()->SetEventGoldTicksCount(0);
  // A player above the event's attack or multiplier cap (the coffee weapon's bonus) is told the
  // run holds her to it first; she goes on.
  PLAY(player->Press(kEventStart) && player->Until("the ticket window or the event's limits", [] {
    return ScriptedPlayer::Reaches(kTicketsBack) || ScriptedPlayer::Reaches(kEventLimitsGoOn);
  }, kSceneSeconds));
  if (ScriptedPlayer::Reaches(kEventLimitsGoOn)) {
    PLAY(Picture("third", "event-limits") && player->Press(kEventLimitsGoOn));
  }
  PLAY(player->WaitFor(kTicketsBack, kSceneSeconds) != nullptr && Picture("third", "event-tickets"));
  // A join for 150 diamonds starts the event run; after it the event's ranking shows, whose next
  // button leads back to the event's page.
  User()->AddDiamondCount(std::max(0, kEventJoinDiamonds - User()->GetDiamondCount()), false);
  PLAY(player->Press(kTicketsDiamonds) &&
       player->Until("the event run starting", [] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; }, kSceneSeconds));
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->GetNewStartEventId(), kSeededEvent)
      << "the run starter was handed another event";
  PLAY(player->Play(180) && Picture("third", "event-run") && DieThenSettle("third-event-run", kEventResultNext) && player->Press(kEventResultNext) &&
       player->WaitFor(kEventRankNext, kSceneSeconds) != nullptr && Picture("third", "event-run-ranking"));
  PLAY(player->Press(kEventRankNext) && player->WaitFor(kEventDetailBack, kSceneSeconds) != nullptr);
  PLAY(player->Press(kEventDetailBack) && player->WaitFor(kEventListClose, kSceneSeconds) != nullptr);
  PLAY(player->Press(kEventListClose) &&
       player->Until("the event list closed", [] { return ScriptedPlayer::Shown(kEventListClose) == nullptr; }, kSceneSeconds) &&
       ArriveHome("third-after-events", kReturningPlay));
  PLAY(VisitEventFooterCoins());
  // The two ladders, for a player whose best weapon opens the dark mode and whose travel the
  // gold city; each page's tips on its first opening, then its cells.
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), std::max(weapons->getOwnWeaponmaxlevel(), GameLevelModeStatisticsService::UnlockDarkModeATK));
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  statistics->SetMaxTravel(std::max(statistics->GetMaxTravel(), GameLevelModeStatisticsService::kUnlockGoldCityLessTravl));
  for (const auto& [button, ok, close, page] : {std::tuple{kChooseDark, kDarkGuideOk, kDarkClose, "dark-mode"},
                                                std::tuple{kChooseGold, kGoldGuideOk, kGoldClose, "gold-city"}}) {
    PLAY(player->Press(kReturningPlay) && player->Press(button) && player->Until("the page or its tips", [ok, close] {
      return ScriptedPlayer::Reaches(close) || ScriptedPlayer::Shown(ok) != nullptr;
    }, kSceneSeconds));
    // The tips' button answers once they have been read for a while.
    if (ScriptedPlayer::Shown(ok) != nullptr) {
      PLAY(Picture("third", std::string(page) + "-tips") && player->Play(12 * 60) && player->Press(ok, kSceneSeconds) &&
           player->Until("the tips closed", [ok] { return ScriptedPlayer::Shown(ok) == nullptr; }, kSceneSeconds));
    }
    if (button == kChooseDark) {
      PLAY(player->Play(60) && VisitDarkBuyJoins());
      PLAY(PlayDarkBuyJoinsActions(false));
      PLAY(player->Play(60) && PlayDarkBuyJoinsActions(true));
    }
    PLAY(player->Play(60) && ThroughTabs("third", page, close, {}));
  }
  PLAY(PlayGoldCityRunToItsResult());
  // The themed shops, for a player of the level that opens them.
  role->level = std::max(role->level, kSeasonalShopsLevel);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->SaveCharactersData();
  PLAY(player->Press(kHomeNurseShop) && ThroughTabs("third", "nurse-shop", kNurseClose, kNurseTabs));
  PLAY(player->Press(kHomeNurseShop) && player->Press(kNurseChestTab) && player->Press(kNurseOpenOne) &&
       player->WaitFor(kRevealOpen, kSceneSeconds) != nullptr && player->Play(30) && Picture("third", "nurse-chest"));
  EXPECT_EQ(ModelViews(true), 1) << "the reward-reveal page draws the chest";
  PLAY(player->Press(kRevealOpen) && player->WaitFor(kRevealContinue, kSceneSeconds) != nullptr && player->Play(30) &&
       Picture("third", "nurse-chest-reward"));
  EXPECT_EQ(ModelViews(true), 1) << "the reward-reveal page draws the reward";
  PLAY(player->Press(kRevealContinue) &&
       player->Until("the reward-reveal page closed", [] { return ScriptedPlayer::Shown(kRevealContinue) == nullptr; }, kSceneSeconds) &&
       player->Press(kNurseClose) &&
       player->Until("the nurse shop closed", [] { return ScriptedPlayer::Shown(kNurseClose) == nullptr; }, kSceneSeconds));
  EXPECT_EQ(ModelViews(false), 0) << "a model view draws on after the reward-reveal page closed";
  PLAY(ArriveHome("third-after-nurse-chest", kReturningPlay));
  PLAY(PlayNurseShopActions("third"));
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_HOME_SHOW_SUMMER_SHOP);
  PLAY(ThroughTabs("third", "summer-market", kSummerClose, kSummerTabs));
  PLAY(PlaySummerMarketActions("third"));
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetNewbieGuideService()->BanGuideOccurrence(kEventsUnlockGuide);
  factory->GetGameStatisticsService()->SetMaxTravel(
      std::max(factory->GetGameStatisticsService()->GetMaxTravel(), GameGate::sharedInstance()->UnlockXiaoChouHuodongTravel()));
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_HOME_SHOW_YUREN_SHOP);
  PLAY(ThroughTabs("third", "yuren-market", kYuRenClose, kYuRenTabs));
  PLAY(VisitPage("third", "settings", kHomeSettings, kSettingsClose));
  PLAY(ThroughTheProfilePages("third"));
  PLAY(TypeTheGiftCode("third"));
  PLAY(ThroughTheSensitivityWindow("third"));
  // The guides for a player whose best travel is 5: the flying-monster guide is open and due (the
  // event visits above only set both aside for their own way through home), the huge-monster one
  // (from 6) locked. The guide tips from the settings page: the locked guide tells the distance it
  // needs; closed, and the settings page too.
  for (int guide : {kFlyMonsterGuide, kHugeMonsterGuide}) Guides()->activateGuideOccurrence(guide);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetMaxTravel(5);
  PLAY(player->Press(kHomeSettings) && player->Press(kSettingsGuide) && player->WaitFor(kGuideTipsClose, kSceneSeconds) != nullptr &&
       Picture("third", "guide-tips"));
  PLAY(player->Press(kGuideTipsHugeMonster) && player->Play(30) && Picture("third", "guide-tips-locked"));
  EXPECT_FALSE(InScene("SC_Game")) << "a locked guide started a run";
  PLAY(player->Press(kGuideTipsClose) &&
       player->Until("the guide tips closed", [] { return ScriptedPlayer::Shown(kGuideTipsClose) == nullptr; }, kSceneSeconds));
  PLAY(player->Press(kSettingsClose) && ArriveHome("third-after-guide-tips", kReturningPlay));
  // The due guide's invitation from the play button; its start plays the guided level through.
  PLAY(player->Press(kReturningPlay) && player->WaitFor(kFlyMonsterInviteStart, kSceneSeconds) != nullptr &&
       Picture("third", "invitation"));
  PLAY(player->Press(kFlyMonsterInviteStart) &&
       player->Until("the guided level's run starting", [] { return InScene("SC_Game") && Player::sharedPlayer() != nullptr; },
                     kSceneSeconds));
  PLAY(PlayTheFirstBattle("third-flying-monster-guide"));
  if (ScriptedPlayer::Shown(kSettlementTap) != nullptr) {
    PLAY(player->Press(kSettlementTap));
  }
  PLAY(ThroughTheResultPage("third-flying-monster-guide"));
  EXPECT_TRUE(Guides()->IsGuideOccured(27)) << "the flying-monster guide's level did not mark it done";
  PLAY(player->Press(kResultNext) && ArriveHome("third-after-the-guided-level", kReturningPlay));
  // The tread guide's level, laid by the level map in a run.
  PLAY(PlayTheTreadGuideLevel("third"));
  // The alley, laid by the level map's last big group, from a run queued to start there.
  PLAY(PlayThroughTheAlley("third"));
  PLAY(player->Close());
}

}  // namespace scripted_start

#endif  // ZORV_HAS_GPU
