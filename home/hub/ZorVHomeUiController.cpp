#include "home/hub/ZorVHomeUiController.h"

#include <exception>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/PushNotificationService.h"
#include "core/services/SceneLoader.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "home/hub/HomeNeighbours.h"
#include "home/widgets/HomeModeButtons.h"
#include "home/widgets/VwPart4HomeTips.h"
#include "home/widgets/ZorvHomeUiRightBtn.h"
#include "rewards/Stamina.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

const std::array<std::string_view, 38> ZorVHomeUiController::kNotifications{
    Names::ZORV_HOME_UI_SHOW, Names::ZORV_HOME_UI_HIDE, Names::ZORV_HOME_TO_MARKET,
    Names::ZORV_FREECHEST_HOMETIPS_TO_MARKET, Names::ZORV_REFRESH_SYSTEM_UNLOCK_IN_HOME_PAGE,
    Names::ZORV_REFRESH_HOME_ASSET, Names::ZORV_HOME_PAGE_CHEST, Names::ZORV_CHECK_HAVE_REDPOINT,
    Names::ZORV_CHECK_WEAPON_GUIDE, Names::HOME_TO_PLAYER_BUTTON_CLICKE, Names::SHOW_RANK,
    Names::HOME_TO_MARKET_DIAMOND, Names::HOME_TO_MARKET_COIN, Names::HOME_TO_TASK_PAGE, Names::ZORV_HOME_TO_EVENT,
    Names::REFRESH_HEADICON, Names::REFRESH_WEAPONICON, NotificationConstant::INGAME_GAME_INIT_COMPLETE,
    NotificationConstant::HOME_PAGE_SET_YUREN_SALE_BTH, NotificationConstant::HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT,
    NotificationConstant::HOME_PAGE_CHECK_HUSHI_SHOPNEEDSHOW, Names::HOME_TO_MARKETCOIN,
    Names::HOME_TO_MARKETCLOTHSALE, Names::HOME_TO_MARKETWEAPONSALE, Names::ZORV_HOME_HIDE_GUIDE_TAPTOPLAY,
    Names::ZORV_HOME_CHECK_GUIDE_TAPTOPLAY, Names::ZORV_HOME_REFRESH_NICKNAME, Names::ZORV_HOME_CHECKDORUDIDI_SHOW,
    Names::ZORV_HOME_RRFRESH_DOWNPANLENEW, Names::ZORV_HOME_CHECK_FIXNAME, Names::ZORV_HOME_CHECK_DINGYUE_ICON,
    Names::ZORV_HOME_SHOW_TAPTOPLAY_GUIDE, Names::ZORV_HOME_SHOW_BATTLEPASS, Names::ZORV_HOME_SHOW_HUODONGSHOP,
    Names::ZORV_HOME_SHOW_YUREN_SHOP, Names::ZORV_HOME_SHOW_NURSE_SHOP, Names::ZORV_HOME_SHOW_SUMMER_SHOP,
    Names::ZORV_HOME_SHOW_SUPERBOX};

void ZorVHomeUiController::DescribeFields(engine::Fields<ZorVHomeUiController>& fields) {
  fields.Add("container", &ZorVHomeUiController::container)
      .Add("GobjGuide_BuyWeapon", &ZorVHomeUiController::GobjGuide_BuyWeapon)
      .Add("GobjGuide_UpGradeWeapon", &ZorVHomeUiController::GobjGuide_UpGradeWeapon)
      .Add("GobjGuideHomeHipanel", &ZorVHomeUiController::GobjGuideHomeHipanel)
      .Add("GobjRole", &ZorVHomeUiController::GobjRole)
      .Add("GobjGuideHome", &ZorVHomeUiController::GobjGuideHome)
      .Add("Gobjnotasking", &ZorVHomeUiController::Gobjnotasking)
      .Add("GobjTili", &ZorVHomeUiController::GobjTili)
      .Add("GobJoker", &ZorVHomeUiController::GobJoker)
      .Add("GobPlayer", &ZorVHomeUiController::GobPlayer)
      .Add("GobjMakretFree", &ZorVHomeUiController::GobjMakretFree)
      .Add("GobjDimond", &ZorVHomeUiController::GobjDimond)
      .Add("CoinsIcon", &ZorVHomeUiController::CoinsIcon)
      .Add("GobjGuide_TapToPlay", &ZorVHomeUiController::GobjGuide_TapToPlay)
      .Add("GobjYueKaIcon", &ZorVHomeUiController::GobjYueKaIcon)
      .Add("GobjNameICON", &ZorVHomeUiController::GobjNameICON)
      .Add("GobjShounaJiahao", &ZorVHomeUiController::GobjShounaJiahao)
      .Add("GobjShounaJiahaoShadow", &ZorVHomeUiController::GobjShounaJiahaoShadow)
      .Add("GobjSettingDingYue", &ZorVHomeUiController::GobjSettingDingYue)
      .Add("GobjBattlePassBtn", &ZorVHomeUiController::GobjBattlePassBtn)
      .Add("MailBtn", &ZorVHomeUiController::MailBtn)
      .Add("RankBtn", &ZorVHomeUiController::RankBtn)
      .Add("SignInBtn", &ZorVHomeUiController::SignInBtn)
      .Add("LvGiftParent", &ZorVHomeUiController::LvGiftParent)
      .Add("SignInBtnNEWTips", &ZorVHomeUiController::SignInBtnNEWTips)
      .Add("MailBthNEWTips", &ZorVHomeUiController::MailBthNEWTips)
      .Add("DownPanleNew", &ZorVHomeUiController::DownPanleNew)
      .Add("DownPanleNewParent", &ZorVHomeUiController::DownPanleNewParent)
      .Add("LvGiftBtn", &ZorVHomeUiController::LvGiftBtn)
      .Add("FreeCoinBth", &ZorVHomeUiController::FreeCoinBth)
      .Add("logo_cn", &ZorVHomeUiController::logo_cn)
      .Add("logo_en", &ZorVHomeUiController::logo_en)
      .Add("logo_jp", &ZorVHomeUiController::logo_jp)
      .Add("logo_cn_new", &ZorVHomeUiController::logo_cn_new)
      .Add("ARparent", &ZorVHomeUiController::ARparent)
      .Add("HomeTaskHuiZhang", &ZorVHomeUiController::HomeTaskHuiZhang)
      .Add("LabDimond", &ZorVHomeUiController::LabDimond)
      .Add("LabCoin", &ZorVHomeUiController::LabCoin)
      .Add("ShopName", &ZorVHomeUiController::ShopName)
      .Add("LabNickName", &ZorVHomeUiController::LabNickName)
      .Add("LabTravel", &ZorVHomeUiController::LabTravel)
      .Add("LabBattlePassLevel", &ZorVHomeUiController::LabBattlePassLevel)
      .Add("RightBtn", &ZorVHomeUiController::RightBtn)
      .Add("HomeTips", &ZorVHomeUiController::HomeTips)
      .Add("CurTravel", &ZorVHomeUiController::CurTravel)
      .Add("GuideTotalPosZ", &ZorVHomeUiController::GuideTotalPosZ)
      .Add("Movetime", &ZorVHomeUiController::Movetime);
}

void ZorVHomeUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ZorvHomeShow));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ZorvHomeHide));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarket));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketGoFreeChest));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ZorvRefreshSystemUnlockInHomePage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ZorvRefreshHomeAsset));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, OpenChest));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckHaveRedPoint));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckWeaponGuide));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToPlayerButtonClicle));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowRank));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketDiamond));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketCoin));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToTaskPage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToEvent));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefreshHeadIcon));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefreshWeaponIcon));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, GameInitComplete));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, SetYuRenSaleBth));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefreshHuShiChestCount));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckHuShiShopNeedShow));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketCoinPage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketClothSalePage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMarketWeaponSalePage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HideGobjGuideTapToPlay));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowTapToPlay));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckShowGuideTapToPlay));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefreshNickName));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ZorvHomeCheckDorudIdiShow));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefereshOtherBthNew));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckShowFixName));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckNeedShowDingYueIcon));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowGuideTapToPlay));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowBattlePass));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, Show_Market_NeiGou));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowYuRenMarket));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowHuShiShop));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowSummerShop));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowBlindBoxShop));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowHomeUi));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, SKip));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, IniteStory));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ReInit));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RefreshLogo));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowOrHideSignRankMail));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowNotaskingDetail));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HideNotaskingDetail));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckNeedNotaskingDetail));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowChangeData));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckSaleShow));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowSale));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowInstlADForCishu));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckHaveBuDanItem));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckTips));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowTryCloth));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CheckBattlePassBtn));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, RewardPopDelegate));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, AndroidBackBthQuitGame));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HideWindowAndroidBackBtn));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, DoZadAndriodReturnBtnCallBack));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToPlayer));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToSetting));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, HomeToMisteryShop));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowTaskTreePage));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowXinshouSale));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowCoinSale));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowKuLouSaleWindow));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CloseWeaponSaleItem));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowDoRudIdi));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ShowPika));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, EquipWuShiWeapon));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, EquipPiKaWeapon));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, CloseWeaponTry));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, ClosePikaWeaponTry));
  table.Add(ZORV_MESSAGE(ZorVHomeUiController, GetSaleRefreshItem));
}

// ---- services ----

ITimeService& ZorVHomeUiController::gmTime() { return *Factory()->GetTimeService(); }
INewbieGuideService& ZorVHomeUiController::m_GuideService() {
  return *ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
}
GameStatisticsService& ZorVHomeUiController::m_GameStatistics() {
  return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
}
ZorvUserInfoService& ZorVHomeUiController::userInfoService() {
  return *Factory()->GetZorvUserInfoService();
}

void ZorVHomeUiController::Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ZorVHomeUiController::SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

engine::GameObject* ZorVHomeUiController::ContainerChild(int index, int grandChild) {
  if (!container || container->transform()->childCount() <= index) return nullptr;
  engine::Transform* child = container->transform()->GetChild(index);
  if (grandChild >= 0) {
    if (child->childCount() <= grandChild) return nullptr;
    child = child->GetChild(grandChild);
  }
  return child->gameObject();
}

void ZorVHomeUiController::TweenTo(engine::Tween& slot, engine::Tween tween) {
  slot.Kill();
  slot = std::move(tween);
}

// ---- start-up ----

void ZorVHomeUiController::Start() {
  if (started_) return;
  started_ = true;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : kNotifications) center->AddObserver(this, name);
  ShowHomeUi();
  RefreshLogo();
  StartRoutine("DelayCheckRedPoint", DelayCheckRedPoint());
  RrefreshAsset();
  RefreshScoreMutiple();
  RefreshHighScore();
  RefreshWeaponIcon();
  RefreTRAVAL();
  RefreshNickName();
  RefreshHeadIcon(nullptr);
  RefreshplayerLevel();
  ReInit();
  if (guideOccured0()) Analytics::LogValue(AnalyticsEvent::Home_LanchGame_FirstTimeEveryday, 0);
  CheckNeedShowShop();
}

engine::Routine ZorVHomeUiController::DelayCheckRedPoint() {
  co_await engine::WaitForSeconds(1.1f);
  if (guideOccured0()) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->RefreshAllRedPoint();
    CheckHaveRedPoint();
  }
}

void ZorVHomeUiController::ShowHomeUi() {
  ShowPartsBesideContainer(true);
  m_GameStatistics().SetAccountIsAdult(true);
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->SimplePanelActualHide();
  engine::Tweens::KillAll();
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (guideOccured0()) {
    if (RightBtn) RightBtn->CheckRightBtnShow();
    else around.CheckRightBtnShow();
    CheckNeedShowSystem();
    CheckNeedShowShop();
    CheckWeaponGuide();
    CheckShowGuideTapToPlay();
    RestNotaskingBth();
    CheckRewardInSaleIsOwnedSetGetAll();
  } else {
    if (GobjGuideHome && GobjGuideHome->transform()->childCount() > 2) {
      GobjGuideHome->transform()->GetChild(2)->gameObject()->SetActive(m_GuideService().IsGuideOccured(1));
    }
    Analytics::LogValue(AnalyticsEvent::Guide_SeeHomeUI, 0);
  }
  Show(GobjGuideHome, !guideOccured0());
  Show(container, guideOccured0());
  SetShopName();
  DecideCheckedParts();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService()->AddLianXuLogInDays();
}

void ZorVHomeUiController::RefreshLogo() {
  for (const auto* logo : {&logo_jp, &logo_en, &logo_cn_new, &logo_cn}) Show(*logo, false);
  if (!guideOccured0()) Show(logo_cn_new, true);
}

void ZorVHomeUiController::GameInitComplete() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  ZorvEventService& events = *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService();
  MyButton::SetIsFreeze(false);
  if (audio != nullptr) audio->StopBGM("BGM_ResultPage");
  around.LogStatistics(1);
  SDKTouTiaoTongJi::IniteABTest();
  around.InitMessageData();

  CheckChestLeft();
  CheckAllUnClockEquip();
  CheckRewardLeft();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetDailyTaskService()->CheskIsUnlockDailyTaskWeapon();
  if (!ALLUnClockEquipRewardList.empty()) isHaveUnlockEquip = true;
  isHaveChestLeft = !chestIdList.empty();
  isHavePostMessage = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->GetZorvMessageIsPostPrompt();
  isHaveSignInWindow = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService()->CanSigUp();

  around.PlayIdleCamera();
  center->PostNotification(this, NotificationConstant::INGAME_ON_IDLE);
  (void)m_GameStatistics().GetScoreMultiplierWithGameStart();
  m_GameStatistics().SetStartUITiming();
  if (audio != nullptr) audio->PlayBGM(kHomeMusic, guideOccured0() && !guideOccured30000() ? 0.0f : 1.0f, true, true);

  const auto clearPending = [this] {
    isHaveChestLeft = isHavePostMessage = isHaveSignInWindow = isHaveUnlockEquip = false;
  };
  entryPopup.clear();
  if (!guideOccured0()) {
    routeTaken = "first visit";
    center->PostNotification(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  } else if (events.GetEventModeStatus() && events.GetReturnFromResult()) {
    routeTaken = "event ranking";
    Show(container, false);
    center->PostNotification(this, Names::ZORV_HOME_UI_HIDE);
    center->PostNotification(this, Names::RETURN_TO_SHOW_EVENT_RANK_PAGE);
    center->PostNotification(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
    clearPending();
  } else if (Factory()->GetGameLevelModeStatisticsService()->GetisFromDarkModeResult()) {
    routeTaken = "dark mode";
    Show(container, false);
    Factory()->GetGameLevelModeStatisticsService()->SetisFromDarkModeResult(false);
    center->PostNotification(this, Names::ZORV_HOME_UI_HIDE);
    center->PostNotification(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
    if (auto* dark = gameObject()->GetComponentInChildren<HomePageQianChong>(true)) dark->StartGuanQiaMode();
    else around.StartGuanQiaMode();
    clearPending();
  } else if (Factory()->GetGameLevelModeStatisticsService()->GetisFromGoldCityModeResult()) {
    routeTaken = "gold city";
    Show(container, false);
    Factory()->GetGameLevelModeStatisticsService()->SetisFromGoldCityModeResult(false);
    center->PostNotification(this, Names::ZORV_HOME_UI_HIDE);
    center->PostNotification(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
    if (auto* gold = gameObject()->GetComponentInChildren<HomePageGoldCity>(true)) gold->StartGoldCityMode();
    else around.StartGoldCityMode();
    clearPending();
  } else {
    routeTaken = "home page";
    center->PostNotification(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
    around.LeaveEventMode();
    CheckNeedaddLoginDays();
    Check();
    center->PostNotification(this, Names::ZORV_REFRESH_SYSTEM_UNLOCK_IN_HOME_PAGE);
  }
  ZorvServiceFactory::SharedZorvServiceFactory()->GetPushNotificationService()->Init();
  CheckSubscription();
  if (!guideOccured0() || guideOccured30000()) around.SaveUserData();
}

void ZorVHomeUiController::ZorvHomeShow() {
  try {
    RrefreshAsset();
    RefreshScoreMutiple();
    RefreshHighScore();
    RefreshWeaponIcon();
    RefreshHeadIcon(nullptr);
    RefreshplayerLevel();
    RefreshNickName();
    RefreTRAVAL();
    ShowHomeUi();
    CheckShopFreechest();
    CheckHaveRedPoint();
    Show(container, true);
    ShowHomeModel();
    if (isHaveSignInWindow && m_GuideService().IsGuideOccured(10200)) {
      isHaveSignInWindow = false;
      entryPopup = "sign-in";
      NotificationCenter::DefaultCenter()->PostNotification(
          this, Names::ZORV_SIGN_IN_UI_SHOW,
          NotificationData{{"callFunc", std::function<void()>([this] { RewardPopDelegate(); })},
                           {"AndroidBackBtn", std::function<void()>([this] { HideWindowAndroidBackBtn(); })}});
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("============>>+") + failure.what(), this);
  }
}

void ZorVHomeUiController::ZorvHomeHide() {
  HideHomeModel();
  // A first visit shows its own play layer where later visits show the container; a page that
  // covers home covers either (ShowHomeUi shows the right one again on the way back).
  Show(container, false);
  Show(GobjGuideHome, false);
  ShowPartsBesideContainer(false);
  Analytics::LogValue(AnalyticsEvent::Func_Home_Click_Btn_Times, 0);
}

void ZorVHomeUiController::ShowHomeModel() {
  Show(GobJoker, isShowJoker);
  Show(GobPlayer, !isShowJoker);
}

void ZorVHomeUiController::HideHomeModel() {
  if (isShowJoker) Show(GobJoker, false);
}

void ZorVHomeUiController::ContralHomeModelShow() {
  const bool HaveYuRenZhuangBei = UserIcon == "a514" || UserIcon == "a515";
  if (HaveYuRenZhuangBei && !isRandoker) {
    isShowJoker = true;
    isRandoker = true;
    ShowHomeModel();
  }
}

void ZorVHomeUiController::ChangeHomeUiContainerActive(bool isShow) {
  Show(container, isShow);
  if (!isShow) return;
  ShowPartsBesideContainer(true);
  DecideCheckedParts();
  CheckHaveRedPoint();  // the role button stays hidden below level 2
}

void ZorVHomeUiController::ShowPartsBesideContainer(bool show) {
  // Nothing is remembered across a cover: the parts every home shows come back as they are, and
  // the ones a condition decides (battle pass, task badge, free coins, monthly card, rename,
  // subscription, stamina) are hidden with the cover and decided afresh by their checks on return.
  static constexpr std::string_view kAlwaysShown[] = {"Role",     "Tili",      "Dimond",     "CoinsIcon",      "NickName",
                                                      "Travel",   "SidePanel", "SettingBtn", "WatchADGetItem", "Logos"};
  for (std::string_view name : kAlwaysShown) {
    if (engine::Transform* part = transform()->Find(name)) part->gameObject()->SetActive(show);
  }
  if (show) return;
  for (const engine::Ref<engine::GameObject>* part :
       {&GobjBattlePassBtn, &HomeTaskHuiZhang, &FreeCoinBth, &GobjYueKaIcon, &GobjNameICON, &GobjSettingDingYue}) {
    Show(*part, false);
  }
}

void ZorVHomeUiController::DecideCheckedParts() {
  if (guideOccured0()) {
    CheckNeedShowSystem();
    CheckNeedShowDingYueIcon();
    CheckUserTaskTreeLevel();
    CheckBattlePassBtn();
  }
  CheckNeedShowVipCard();
  CheckShowFixName();
  // The stamina counter hides itself while stamina is free.
  if (GobjTili) {
    if (auto* stamina = GobjTili->GetComponent<UIStaminaControl>()) stamina->RefreshStaminaCount();
  }
}

void ZorVHomeUiController::ReInit() {
  ZorvUserInfoService& user = userInfoService();
  const int d = gmTime().DistanceDayLastTime(ZorvUserInfoService::GET_LASTFREECHEST_TIME_KEY);
  if (d >= 1) user.SetCanGetFreeChestTimes(d + user.YueKaAddFreeChestTimes());
  const int e = gmTime().DistanceDayLastTime(ZorvUserInfoService::GET_FREECHEST_BYAD_TIME_KEY);
  if (e >= 1) user.SetCanGetFreeChestByADTimes(ZorvUserInfoService::FreechestbyADMaxTimesAday);
}

void ZorVHomeUiController::IniteStory() {
  auto story = engine::Resources::LoadTemplate("UI/StoryplayingUI");
  if (!story) {
    engine::Log::Warning("home: the story page's template does not load; no story is told", this);
    return;
  }
  engine::GameObject* page = story->Instantiate(ARparent ? ARparent->transform() : nullptr);
  page->transform()->SetLocalPosition(engine::Vector3::zero());
  page->transform()->SetLocalScale(engine::Vector3::one());
}

void ZorVHomeUiController::SKip() {
  INewbieGuideService& guides = m_GuideService();
  guides.SetGuideIndex(-1);
  for (int guide : {0, 1, 7, 8, 14, 20000, 15}) guides.BanGuideOccurrence(guide);
  if (ZorvServiceFactory::SharedZorvServiceFactory()->isSkipYinsi) guides.BanGuideOccurrence(30000);
  ServiceFactory::DestroyTaskService();
  userInfoService().SetAudioEffectStatus(true);
  userInfoService().SetBGMStatus(true);
  Factory()->GetSceneLoader()->GoHomeScene();
}

void ZorVHomeUiController::RewardPopDelegate() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_REFRESH_HOME_ASSET);
}

void ZorVHomeUiController::AndroidBackBthQuitGame() {
  Analytics::LogValue(AnalyticsEvent::Home_CompeleteFreeCoin_GetDoRudIdi, 2);
  ::FlurryStatisticsGame::isCompeleteFreeCoinGetWushi = false;
}

// ---- the jump buttons' three pages ----

void ZorVHomeUiController::HomeToMarketCoin() { HomeToMarketCoinPage(); }
void ZorVHomeUiController::HomeToMarketDiamond() { HomeToMarket(); }
void ZorVHomeUiController::HomeToTaskPage() {
  ZorvHomeHide();
  HomeNeighbours::Shared().Open("TaskTreePage");
}

// Without its tips view home runs no tips guide.
bool ZorVHomeUiController::HomeTipsInGuide() { return HomeTips && HomeTips->IsInTipsGuide; }
