// The sign-in page: a row of day cells over "ZorvSignInListNew" (signed days marked, today's cell
// highlighted) and, while a sign-in is due, the plain and the watch-an-ad sign-in; while one is due
// the page cannot be closed. One sign-in a server day: the page grants nothing unless the sign-in
// service answers CanSigUp, so neither a second press nor a late advert answer signs twice.
//
// ZorVSignInUIController (on the home interface) opens the page "UI/RENZHE-single" on
// "ZorvSignInUIShow" (payload: "callFunc" the completion action, "AndroidBackBtn" the back
// action); a second show while the page is open refreshes that page.
//
// A sign-in writes its record (the day count and the date mark) and queues its rewards on the
// reveal page's "K_G_RL" in one save write, then the reveal page grants them from the queue; a
// game stopped in between grants them at the next home.
//
// Example:
//   NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW,
//       NotificationData{{"callFunc", std::function<void()>([] { Refresh(); })}});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;
class MyButton;
struct ZorvSignInData;
namespace engine {
class GameObject;
class Label;
class Transform;
class Widget;
}  // namespace engine

class ZorvSignInGiftItem : public engine::ComponentOf<ZorvSignInGiftItem> {
 public:
  ZORV_COMPONENT(ZorvSignInGiftItem);
  static void DescribeFields(engine::Fields<ZorvSignInGiftItem>& fields);

  void SetSignInGiftItem(const std::string& _days, bool _isToday, bool _isGetIT);
  void SetlabDaysText(const std::string& _days);
  void ShowGetit(bool _isGetIT);
  void ShowTodayBG(bool _isToday);

  engine::Ref<engine::Label> LabDays;
  engine::Ref<engine::GameObject> GobjGetIT;
  engine::Ref<engine::GameObject> SprTodayBG;
  engine::Ref<engine::Widget> GobjBG;
  engine::Color TodayLabColor = engine::Color::white();
  engine::Color NormalLabColor = engine::Color::white();
  engine::Color TodayBgColor = engine::Color::white();
  engine::Color NormalBgColor = engine::Color::white();
};

class ZorvSignInUIDeteailPage : public engine::ComponentOf<ZorvSignInUIDeteailPage> {
 public:
  ZORV_COMPONENT(ZorvSignInUIDeteailPage);
  static void DescribeFields(engine::Fields<ZorvSignInUIDeteailPage>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kMusic = "BGM_UIZorv(BPM120)";
  static constexpr float kDelaySeconds = 0.2f;
  // The attribution tokens of a watched and of a failed sign-in advert (settings of this build).
  static constexpr std::string_view kWatchedAdToken = "sgnadw";
  static constexpr std::string_view kFailedAdToken = "sgnadf";

  // Page buttons.
  void SigIn();
  void SignInModeWatchAD();
  void ComfirmClicle();
  void ZorvSignInUIHide();
  void CollectedLeftUpGradePrize();

  void RefreshSingInUI();
  void SuccessSigIn(std::vector<ZorvReward> _SignInRewardList);
  // RecordSignIn: the day count, the date mark and `rewards` on the reveal page's queue, in one
  // save write.
  static void RecordSignIn(const std::vector<ZorvReward>& rewards);
  void SuccessSignInCallBack();
  void WatchSuccess();
  void WatchFail(const std::string& message);

  // What the page reads: days signed, the row of the next sign-in, the column set.
  static int ComPleteSignInDay();
  static bool iSNewSigInType();
  static const ZorvSignInData* NeedSignRow();
  // DayLabel: the cell label of day `day` in `language`.
  static std::string DayLabel(int day, std::string_view language);

  engine::Ref<engine::Transform> TransGiftList;
  engine::Ref<engine::Transform> TransGiftnewList;
  engine::Ref<engine::GameObject> ObjGiftList;
  engine::Ref<engine::GameObject> ObjGiftnewList;
  engine::Ref<engine::GameObject> ObjNormalSign;
  engine::Ref<engine::GameObject> ObjConfirm;
  engine::Ref<MyButton> HideButton;
  engine::Ref<engine::GameObject> ObjSignIN;
  engine::Ref<engine::GameObject> ObjSignINNotHuobi;
  engine::Ref<engine::Label> LabWatchReardNoHuobi;

  std::function<void()> rewardPopCallBack;
  std::function<void()> HideWindowAndroidBackBtn;
  // lastRewards: what the last sign-in handed the reveal page.
  std::vector<ZorvReward> lastRewards;
  // signing: a sign-in is under way (from the press to the reveal page's close).
  bool signing = false;

 private:
  engine::Routine Delay(std::vector<ZorvReward> rewards);
  engine::Routine DealyReturnBGM();
  engine::Routine test001();
  void RunOnce(std::function<void()>& action);
};

class ZorVSignInUIController : public engine::ComponentOf<ZorVSignInUIController> {
 public:
  ZORV_COMPONENT(ZorVSignInUIController);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/RENZHE-single";

  void ZorvSignInUIShow(Notification* notify);
  ZorvSignInUIDeteailPage* page() const;

  engine::Ref<engine::GameObject> signInUIContainer;
  std::function<void()> rewardPopCallBack;
  std::function<void()> HideWindowAndroidBackBtn;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// SignInDetail: finds the controller on its parent when it starts.
class SignInDetail : public engine::ComponentOf<SignInDetail> {
 public:
  ZORV_COMPONENT(SignInDetail);
  engine::Ref<ZorVSignInUIController> zorVSignInUIController;

 protected:
  void Start() override;
};
