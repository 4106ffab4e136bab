// The battle-pass page ("UI/" + the season's page template name): the experience banner over three
// tabs, the level list with its free and pass rewards (PASS), the season's missions (Misson) and
// the season's showcase model (model), and the season-pass buy window ("UI/39_BattlePassWin").
//
// The home opens the page with ShowBattlePassPage; its close posts "RefreshHomePlayer" and
// "ZorvHomeShow" and destroys it. Everything the page changes goes through the battle-pass
// service. A level claim writes its record and queues its reward on the reveal page's "K_G_RL"
// in one save write; the reveal page grants it from there. The season pass is a delivery of the
// purchase road (RegisterDelivery): the confirmed order records the pass and queues the window's
// rewards, and the window's success only reveals them.
//
// A fill of the banner plays one level-up clip per level gained; from the start of each clip to
// its end event every button is frozen.
//
// Example:
//   engine::GameObject* page = UiPages::Load("UI/" + pass->BattlePassPageTemplateName(), home);
//   page->GetComponent<BattlePassPage_HomePage>()->ShowBattlePassPage(nullptr);
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"
#include "rewards/reveal/RevealWidgets.h"
#include "tasks/battlepass/BattlePassData.h"
#include "ui/views/UIStyleControllerBasicClass.h"

class IBattlePassService;
class DaoJishiTool;
class MyButton;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ProgressBar;
class ScrollView;
class Transform;
}  // namespace engine
namespace Tavori::Animation {
class Animation_EventHandler;
}

class BattlePassPage_HomePage;

// The sub-pages' and the banner's common base.
class BattlePassPage_Base : public engine::ComponentOf<BattlePassPage_Base, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(BattlePassPage_Base);
  virtual void DoInitialize(BattlePassPage_HomePage* managerPage);
  virtual void DoShow(bool IsClickMark);
  virtual void DoHide();

  bool IsOpenning = false;
  bool IsInit = false;
};

class BattlePassBannerController : public engine::ComponentOf<BattlePassBannerController, BattlePassPage_Base> {
 public:
  ZORV_COMPONENT(BattlePassBannerController);
  static void DescribeFields(engine::Fields<BattlePassBannerController>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kFillSeconds = 0.5f;
  // The level-up clip's frame events (the clip runs at its own frame rate).
  static constexpr int kStartSoundFrame = 0, kLevelLabelFrame = 15, kEndSoundFrame = 25;

  void DoInitialize(BattlePassPage_HomePage* managerPage) override;
  void DoShow();
  void DoHide() override;
  void RefreshBannerBtn();
  void InitSliderExp();
  void RefreshLabBattleLevel(int level);
  void UpgradeExp();
  void SkipLevelUpLevel();
  void ShowBuySeasonPassWindow();
  void UpdateLabExp();
  // The level-up clip's frame events and its end.
  void StarSfx();
  void BPlevelUpChangeLevelLab();
  void EndSfx();
  void BPlevelUpCompleteCallBack();

  engine::Ref<engine::ProgressBar> SliderExp;
  engine::Ref<engine::Label> LabExp;
  engine::Ref<engine::Label> LabBattleLevel;
  engine::Ref<Tavori::Animation::Animation_EventHandler> UpgradeLevelAnimator;
  engine::Ref<engine::GameObject> BannerBtn;
  engine::Ref<engine::AtlasSprite> SliderLine;

  bool IsShow = true;
  int LastExp = 0;
  int LastLevel = 0;
  int upgradeNeedExperience = 0;
  bool IsGetExp = true;
  // levelUps: clips played by this banner (tests, the main job).
  int levelUps = 0;
  engine::Ref<BattlePassPage_HomePage> managerPage;

 private:
  void UpgradeLevel();
  void PlayLevelUpClip();
  engine::Routine FillRoutine(float toValue, int toExp, bool levelUp);
};

class BattlePassBuyWindow : public engine::ComponentOf<BattlePassBuyWindow> {
 public:
  ZORV_COMPONENT(BattlePassBuyWindow);
  static void DescribeFields(engine::Fields<BattlePassBuyWindow>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/39_BattlePassWin";

  void ShowBattlePassBuyWindow(std::function<void()> GetRewardSuccessFun, std::function<void()> CloseWindowFun);
  void DoClick();
  void HideWindow();
  void PaySuccess(const std::string& message);
  void PayFail(const std::string& message);
  void GetRewardSuccessCallBack();
  void InitRoleModel();
  // The template's reward list, as two lists of equal length.
  void SetRewardTypes(std::vector<std::string> types);
  void SetRewardCounts(std::vector<int> counts);
  // RewardsText: the window's rewards as the purchase road keeps them with the order.
  std::string RewardsText() const;
  // RegisterDelivery: what the season pass's confirmed order gives: the pass, and the rewards
  // kept with the order queued on "K_G_RL" (the pass alone when the order kept none).
  static void RegisterDelivery();

  engine::Ref<engine::GameObject> RoleModelPoint;
  engine::Ref<engine::GameObject> GobjBuyBtn;
  engine::Ref<engine::GameObject> GobjBackBtn;
  engine::Ref<engine::Label> LabPrice;
  engine::Ref<MyButton> HidePanelMyButton;
  std::string equipmentID, weaponID, hairID;
  std::vector<PassReward> rewards;
  std::vector<ZorvReward> zorvRewards;
  std::function<void()> GetRewardSuccessFun;
  std::function<void()> CloseWindowFun;
  engine::Ref<engine::GameObject> roleModel;
  std::string realMoneyID;
};

// ---- level tab ----

class battlePassItem_Reward : public engine::ComponentOf<battlePassItem_Reward, UiRewardItem> {
 public:
  ZORV_COMPONENT(battlePassItem_Reward);
  static void DescribeFields(engine::Fields<battlePassItem_Reward>& fields);
  static void Messages(engine::MessageTable& table);

  virtual void InitRewardItem(const ZorvReward& reward, bool IsModel, bool NeedShowCountLab,
                              std::shared_ptr<const engine::Atlas> atlas);
  virtual void SetBtnShow(bool IsGot, bool CanGetReward);
  virtual void ClickGetBtn();

  engine::Ref<engine::GameObject> GobjModel;
  engine::Ref<engine::GameObject> GobjIcon;
  engine::Ref<engine::GameObject> GobjGot;
  engine::Ref<engine::GameObject> GobjGetBtn;
  std::function<void()> GetBtnCallBack;
  std::function<void()> GetSuccessCallBack;
};

class battlePassItem_PassReward : public engine::ComponentOf<battlePassItem_PassReward, battlePassItem_Reward> {
 public:
  ZORV_COMPONENT(battlePassItem_PassReward);
  static void DescribeFields(engine::Fields<battlePassItem_PassReward>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kUnlockSeconds = 1.0f;

  void InitRewardItem(const ZorvReward& reward, bool IsModel, bool NeedShowCountLab,
                      std::shared_ptr<const engine::Atlas> atlas) override;
  void SetBtnShow(bool IsGot, bool CanGetReward) override;
  void SetWeaponDetailBtn(const ZorvReward& reward, bool IsGot, bool CanGetReward);
  void ClickLock();
  void PlayUnlockTeXiao(std::function<void()> callBack, int index, int LastIndex, std::function<void()> LastDo);

  engine::Ref<engine::GameObject> GobjLock;
  engine::Ref<engine::GameObject> WeaponDetailBtn;
  engine::Ref<engine::GameObject> GobjHair;
  engine::Ref<engine::GameObject> GobjUnlockTexiao;
  std::function<void()> ShowBuySeasonPassWindow;

 private:
  engine::Routine UnlockRoutine(std::function<void()> callBack, int index, int LastIndex, std::function<void()> LastDo);
};

class battlePassItem_Level : public engine::ComponentOf<battlePassItem_Level, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(battlePassItem_Level);
  static void DescribeFields(engine::Fields<battlePassItem_Level>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kStepInClip = "BPgoIN";

  void InitItem(const BattlePassLevelData& data, std::function<void(std::function<void()>)> showSkipWindow,
                std::function<void()> showSeasonPassWindow);
  void SetCallBack4Reward(std::function<void()> ShowRewardHideHomePage, std::function<void()> GetRewardCallBack);
  void SetAnimationCallBack(std::function<void(bool)> goOut, std::function<void(bool)> goIN);
  void SetReward();
  void SetPassReward();
  void RefreshRewardBtn();
  void RefreshPassRewardBtn();
  void SetBgColor();
  static bool IsModelReward(std::string_view code);
  std::shared_ptr<const engine::Atlas> GetUIAtlas(std::string_view code) const;
  void BuySeasonPassSuccessDo(int index, int LastIndex, std::function<void()> LastDo);
  void CompleteDo();
  void SkipLevel();
  void RealSkipLevel();
  void BPgoOut(bool skip);
  void BPgoIN(bool skip);
  void BPgoINCallBack();
  battlePassItem_PassReward* ShownPassCell() const;

  engine::Ref<battlePassItem_Reward> FreeRewardItem;
  engine::Ref<battlePassItem_PassReward> PassRewardItem;
  engine::Ref<battlePassItem_PassReward> BigPassRewardItem;
  engine::Ref<engine::GameObject> GobjLevelVfx;
  engine::Ref<engine::GameObject> GobjCurLevelSkipBtn;
  engine::Ref<engine::Label> LabLevel;
  engine::Ref<engine::AtlasSprite> SprBg;
  std::string goodsAtlas = "Common", IconAtlas = "Common", HairAtlas = "Common", HolidayAtlas = "Common";
  engine::Color BgColor_Cur, BgColor_Before, BgColor_After;

  BattlePassLevelData PassLevelData;
  bool IsSkipLevel = false;
  std::function<void(std::function<void()>)> ShowComfirmSkipLevelWindow;
  std::function<void()> ShowSeasonPassWindow;
  std::function<void()> ShowRewardHideHomePage;
  std::function<void()> GetRewardCallBack;
  std::function<void(bool)> goOutCallBack;
  std::function<void(bool)> goINCallBack;

 private:
  void Claim(bool pass);
};

class BattlePassPage_Subpage_Level;

class BattlePassRewardListWrapContent : public engine::ComponentOf<BattlePassRewardListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(BattlePassRewardListWrapContent);
  void OnRefreshItem(engine::GameObject* item, int wrapIndex, int realIndex);
  BattlePassPage_Subpage_Level* PassPageController();

 protected:
  void Start() override;

 private:
  engine::Ref<BattlePassPage_Subpage_Level> page_;
};

class BattlePassPage_Subpage_Level : public engine::ComponentOf<BattlePassPage_Subpage_Level, BattlePassPage_Base> {
 public:
  ZORV_COMPONENT(BattlePassPage_Subpage_Level);
  static void DescribeFields(engine::Fields<BattlePassPage_Subpage_Level>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kSpringStrength = 8.0f;

  void DoInitialize(BattlePassPage_HomePage* managerPage) override;
  void DoShow(bool IsClickMark) override;
  void RealShowBuySeasonPassWindow(bool IsInPassPage, std::function<void()> BuySuccessCallBack,
                                   std::function<void()> AndriodBackBtnCallBack);
  void ShowComfirmSkipLevelWindow(std::function<void()> action);
  void ComfirmSkipLevel();
  void CloseComfirmSkipLevelWindow();
  void ShowBuySeasonPassWindow();
  void ShowRewardHidePage();
  void GetRewardCallBack();
  void goOutCallBack(bool IsSkipLevel);
  void goINCallBack(bool IsSkipLevel);
  void EnabledScrollView();
  void UnenabledScrollView();
  void ResetItemListByIndex(engine::GameObject* item, int realIndex);
  void RefreshListSpringPanel();
  void SetScrollViewOpen(int level);
  float SpringTargetY(int level) const;
  void SetCameraClip();
  void RefreshPassBtn();
  void CheckRedPointStatu();
  void BuySeasonPassSuccessCallBack();
  void ShowBuyCurrencyPopup(int NeedDiamondCount, std::function<void()> BuySuccessCallBack);
  void RefreshAllLevelReward();
  void AndroidBackBtnCallBack() {}
  int SkipCost() const;
  static int MaxRewardItemCount();
  std::vector<battlePassItem_Level*> Rows() const;

  engine::Ref<engine::Transform> RewardListParent;
  engine::Ref<engine::ScrollView> GobjScrollView;
  engine::Ref<BattlePassRewardListWrapContent> WrapContent;
  engine::Ref<engine::GameObject> SkipLevelWindow;
  engine::Ref<engine::Label> LabSkipCost;
  engine::Ref<engine::Label> SkipCostTips;
  engine::Ref<engine::GameObject> GobjIsGotPass;
  engine::Ref<engine::GameObject> GobjNotGotPass;
  std::function<void()> ComfirmSkipLevelFun;
  engine::Ref<BattlePassPage_HomePage> homePage;
  int CurLevel = 0;
  bool UnlockDongHuaIsPlayed = false;
  // The clip rectangles by screen class.
  static constexpr std::array<float, 4> normal{0, 0.085f, 1, 0.622f}, ipxnormal{0, 0.098f, 1, 0.615f},
      samsunnormal{0, 0.074f, 1, 0.652f}, SonYnormal{0, 0.065f, 1, 0.7125f}, HuwWainormal{0, 0.072f, 1, 0.668f},
      SBsamsunnormal{0, 0.088f, 1, 0.673f}, iPadPro{0, 0.11f, 1, 0.585f};
  std::array<float, 4> clip = normal;
  // currencyPopup: the sale popup the last shortfall opened (tests).
  engine::Ref<engine::GameObject> currencyPopup;
};

// ---- mission tab ----

// MissionItemBase: a mission row: its collected mark, claim button, text, progress text and bar.
class MissionItemBase : public engine::ComponentOf<MissionItemBase, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(MissionItemBase);
  virtual void RefreshJinDu(int jinDu, int target);
  virtual void ClickGetBtn() {}
  virtual void RefreshReward() {}

  engine::Ref<engine::GameObject> GobjGot;
  engine::Ref<engine::GameObject> GobjGetBtn;
  engine::Ref<engine::Label> LabNeiRong;
  engine::Ref<engine::Label> LabJinDu;
  engine::Ref<engine::ProgressBar> JinduSlider;
};

class battlePassItem_Mission : public engine::ComponentOf<battlePassItem_Mission, MissionItemBase> {
 public:
  ZORV_COMPONENT(battlePassItem_Mission);
  static void DescribeFields(engine::Fields<battlePassItem_Mission>& fields);
  static void Messages(engine::MessageTable& table);

  void InitItem(const BattlePassMissionData& mission, std::function<void(int)> GetExpCallBack);
  void RefreshBtn(bool IsProcessing, bool IsGetExp);
  void SetMissionNeiRong();
  // MissionText: the row's text for a mission in a language.
  static std::string MissionText(const BattlePassMissionData& mission, std::string_view language);
  void ClickGetBtn() override;
  void RefreshReward() override;
  bool IsGetExp() const;
  int target() const { return missionData.target; }
  int JinDu() const;

  engine::Ref<engine::GameObject> GobjProcessing;
  engine::Ref<engine::Label> LabCanGetExp;
  BattlePassMissionData missionData;
  std::function<void(int)> GetExpCallBack;
};

class BattlePassPage_Subpage_Mission : public engine::ComponentOf<BattlePassPage_Subpage_Mission, BattlePassPage_Base> {
 public:
  ZORV_COMPONENT(BattlePassPage_Subpage_Mission);
  static void DescribeFields(engine::Fields<BattlePassPage_Subpage_Mission>& fields);
  static void Messages(engine::MessageTable& table);
  enum class Tab { Daily, Weekly, Monthly };

  void DoInitialize(BattlePassPage_HomePage* managerPage) override;
  void DoShow(bool IsClickMark) override;
  void ClickDailyBtn() { ShowDailyMission(true); }
  void ClickWeeklyBtn();
  void ClickMonthlyBtn();
  void ShowDailyMission(bool IsClickBtn);
  void RefreshMarkColor();
  void InitRedPiontStatus();
  void SetDaoJiShi(std::int64_t endTicks, std::function<void()> timeOut);
  void RefreshMissionList(const std::vector<BattlePassMissionData>& missions);
  void RefreshMissionList(const std::vector<BattlePassMissionData>& missions, std::int64_t endTicks, std::function<void()> timeOut);
  void CheckMissionItem(int addCount);
  void InitSpringPanel();
  void CheckEnabledScrollView(int missionCount);
  void DailyTimeOutCallBack();
  void WeeklyTimeOutCallBack();
  void EndTimeCallBack();
  void GetExpCallBack(int exp);
  void GetExpRefreshMarkRedPointTips();
  const std::vector<BattlePassMissionData>& CurDailyMissions();
  const std::vector<BattlePassMissionData>& CurWeeklyMissions();
  const std::vector<BattlePassMissionData>& CurMonthlyMissions();
  // The period ends: the season's end moved back by the days left after the period, never past it.
  std::int64_t CurDailyMissionEndTime();
  std::int64_t CurWeeklyMissionEndTime();
  std::vector<battlePassItem_Mission*> Rows() const;

  engine::Ref<engine::GameObject> DailyBtn, WeeklyBtn, MonthlyBtn;
  engine::Ref<engine::AtlasSprite> DailyMarkBg, DailyMarkRim, WeeklyMarkBg, WeeklyMarkRim, MonthlyMarkBg, MonthlyMarkRim;
  engine::Ref<engine::Label> DailyMarkLab, WeeklyMarkLab, MonthlyMarkLab;
  engine::Ref<engine::GameObject> DailyMarkRedPiont, WeeklyMarkRedPiont, MonthlyMarkRedPiont;
  engine::Ref<engine::Transform> MissionParent;
  engine::Ref<engine::GameObject> DaoJiShi;
  engine::Ref<DaoJishiTool> daoJishiTool;

  engine::Ref<BattlePassPage_HomePage> homePage;
  Tab CurChooseBtn = Tab::Daily;
  bool chosen = false;
  int CurDailyMissionTimes = 1;
  int CurWeeklyMissionTimes = 1;
  std::int64_t countdownEnd = 0;
  bool scrolls = false;
};

// ---- model tab ----

class BattlePassPage_Subpage_Model : public engine::ComponentOf<BattlePassPage_Subpage_Model, BattlePassPage_Base> {
 public:
  ZORV_COMPONENT(BattlePassPage_Subpage_Model);
  static void DescribeFields(engine::Fields<BattlePassPage_Subpage_Model>& fields);

  void DoInitialize(BattlePassPage_HomePage* managerPage) override;
  void InitRoleModel();

  engine::Ref<engine::Transform> ModelParent;
  engine::Ref<engine::GameObject> roleModel;
};

// ---- page root ----

class BattlePassPage_HomePage : public engine::ComponentOf<BattlePassPage_HomePage, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(BattlePassPage_HomePage);
  static void DescribeFields(engine::Fields<BattlePassPage_HomePage>& fields);
  static void Messages(engine::MessageTable& table);

  void ShowBattlePassPage(std::function<void()> ClosePageCallBack);
  void ShowLevelPage() { RealShowLevelPage(true); }
  void ShowMissionPage();
  void ShowModelPage();
  void ClosePage();
  void RealShowLevelPage(bool IsClickMark);
  void ChangePage(BattlePassPage_Base* keep);
  void RefreshMarkColor(BattlePassPage_Base* shown);
  void UpgradeExp(int exp);
  void SkipLevelUpLevel();
  void ShowBuySeasonPassWindow();
  void AndriodBackBtnCallBack();
  void RefreshLevelMarkRedPointTips();
  void RefreshMissionMarkRedPiontTips();
  void RefresModelMarkRedPointTips(bool show);
  bool MissionMarkHaveRedPoint();
  bool CanNotEnterMissionPage();
  void DoInitialize();
  void DoShow();
  void DoHide();
  void SetDaoJiShi();
  void TimeOutCallBack();
  const BattlePass_Data& Season() const;
  IBattlePassService& Service() const;

  engine::Ref<BattlePassPage_Subpage_Model> ModelPage;
  engine::Ref<BattlePassPage_Subpage_Mission> MissionPage;
  engine::Ref<BattlePassPage_Subpage_Level> LevelPage;
  engine::Ref<BattlePassBannerController> BannerController;
  engine::Ref<engine::AtlasSprite> ModelMarkBg, ModelMarkRim, MissionMarkBg, MissionMarkRim, LevelMarkBg, LevelMarkRim;
  engine::Ref<engine::Label> LabModelMark, LabMissionMark, LabLevelMark;
  engine::Ref<engine::GameObject> ModelMarkRedPoint, MissionMarkRedPoint, LevelMarkRedPoint;
  engine::Ref<engine::GameObject> DaoJiShi, TimeOut;
  engine::Ref<DaoJishiTool> DaoJiShiTool;
  std::function<void()> ClosePageCallBack;
  bool IsFristEnterBattlePassPage = false;
};

// ShowcaseModel: the heroine in the season's showcase outfit under `parent` (the role's model
// from the pool, skin "k000", parts id + "_0" to "_3", the hair, the weapon without its letters
// when there is one); `previous` goes back to the pool first. Null (logged) without a model.
namespace battle_pass_model {
engine::GameObject* ShowcaseModel(engine::Transform* parent, engine::GameObject* previous, const std::string& equipment,
                                  const std::string& hair, const std::string& weapon, bool rolePage);
// WeaponPart: the weapon id as the model assembler takes it (its letters "w" and "W" removed).
std::string WeaponPart(std::string_view weapon);
// HairPart: the hair id as part 4 ("_4" added unless it ends so).
std::string HairPart(std::string_view hair);
}  // namespace battle_pass_model
