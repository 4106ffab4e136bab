// ZorVHomePageRankUIManager: the home scene's and the run scene's weekly endless ranking. It
// uploads the week's best score, fetches the top of the list with the player's rank and tier,
// draws them on the page "UI/HomePageRankUI" (the own row pinned over or under the list while it
// is scrolled out of view) and keeps the classic reward of a finished week until it is granted.
//
// Notifications: "ZorvRankingUIShow" / "ZorvRankingUIHide" open and close the page;
// "ZorvCurrentRoundUpateScore" uploads; "ZorvGetRankList" fetches (uploading first while a score
// waits); "RefreshRankingList" redraws; "GetClassicalEventReward" fetches the reward table and
// "ZorvHandOutRankingReward" grants what is pending. Each opening asks for the finished week's
// reward by itself (the server answers once per account and week). The page's back button posts "RankingUIHide".
//
// A score waits under "K_WJ_NEED_UP" until an upload is answered, so a failed upload is retried
// by the next fetch. The classic reward is stored with its week ("RankingRewardWeek"): a second
// table for the same week stores nothing, and each reward leaves the pending text as it is
// granted.
//
// Example:
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_GET_RANK_LIST);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/ranking/RankingRules.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class ScrollView;
class WrapContentList;
}  // namespace engine

class ZorVHomePageRankUIManager : public engine::ComponentOf<ZorVHomePageRankUIManager> {
 public:
  ZORV_COMPONENT(ZorVHomePageRankUIManager);
  static void DescribeFields(engine::Fields<ZorVHomePageRankUIManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPageTemplate = "UI/HomePageRankUI";
  static constexpr std::string_view kLoadingTemplate = "UI/rankLoading";
  static constexpr std::string_view RANKING_REWARD_LIST = "RankingRewardList";
  static constexpr std::string_view kRewardWeekKey = "RankingRewardWeek";
  static constexpr std::string_view kUpdateScorePath = "/Zorv/EventServlet/UpdateScore";
  static constexpr std::string_view kRankListPath = "/Zorv/EventServlet/GetRankList";
  static constexpr std::string_view kRewardPath = "/Zorv/EventServlet/GetCurrentEventReward";

  // The last list, rank and own row, shared with the list's recycling and kept while the
  // process lives.
  static std::optional<std::vector<ZORVRankItemInfo>>& globalPlayerRankItemInfoList();
  static int& globalPlayerCurrentRank();

  void ZorvRankingUIShow();
  void ZorvRankingUIHide();
  void ZorvCurrentRoundUpateScore();
  void ZorvGetRankList();
  void RefreshRankingList();
  // DrawList: the redraw's work, 0.1 s after RefreshRankingList asked for it.
  void DrawList();
  void GetClassicalEventReward();
  void ZorvHandOutRankingReward();
  // ClassicalGetRewardPopUpWindow: shows and grants each pending reward in turn.
  void ClassicalGetRewardPopUpWindow();
  // ClickAndrReturnBtn: the page's back button.
  void ClickAndrReturnBtn();

  // StoreClassicReward: picks the table's part for the rank and keeps it pending, once per week.
  void StoreClassicReward(const std::optional<ZORVEventRewardInfo>& table);

  static void RefreshRankItem(int order, const ZORVRankItemInfo* info, engine::GameObject* row);
  // ShowPlayerInfoDetailPage: a row's click: the ranked player's details.
  static void ShowPlayerInfoDetailPage(const ZORVRankItemInfo& info, bool isSelf);
  static std::string RankFormatString(int num) { return ::RankFormatString(num); }
  // KEY_WUJIN_RANK_REFRESH_TIME: a storage key of the weekly refresh that nothing reads or writes.
  static std::string_view KEY_WUJIN_RANK_REFRESH_TIME();
  static std::string GetScroeDuanwei(int index);
  static bool isNeedRefresh();
  static bool NeedShowChangeData();

  void Update() override;

  // The page's parts, found by name when it opens.
  engine::Ref<engine::GameObject> homePageRankUI;
  engine::Ref<engine::GameObject> listArea;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::GameObject> rankWrapContent;
  engine::Ref<engine::GameObject> topUserRankInfoDisplay;
  engine::Ref<engine::GameObject> downUserRankInfoDisplay;
  engine::Ref<engine::Label> LabDuanwei;
  engine::Ref<engine::GameObject> GobjNeedNetWorkTips;
  engine::Ref<engine::GameObject> loadingPage;

  float upPosOffset = 0;
  float ipxupPosOffset = 2;
  float downPosOffset = 56;
  float ipxdownPosOffset = 21;
  int MaxitemShow = 8;
  int ipxMaxitemShow = 9;
  int itemGridSize = 115;

  std::optional<ZORVRankItemInfo> globalCurrentPlayerRankInfo;
  bool isUserInRank = false;
  bool isLoadPlayerRankInfoListCompleted = false;
  bool isLoadClassicalEventRewardCompleted = false;
  std::vector<Reward> classicalEventRewardList;
  int CurDuanwei = -1;
  // pinned: which own row shows (for tests and the picture of the page).
  Pin pinned = Pin::None;

 protected:
  void Awake() override;

 private:
  enum class Call { Upload, Fetch, Reward };
  // Ready: the user id and the server address are known; otherwise one is fetched and `call`
  // runs again once it is (the network popup when that fails).
  bool Ready(Call call);
  void Again(Call call);
  void HandleReply(const std::optional<ZORVGetRankListResult>& result, bool upload);
  void NetworkFailure();
  void ShowLoading(bool show);
  void GrantNext();
  engine::Routine RedrawRoutine();
  engine::Routine ThrowRankingResultToMainThread(std::optional<ZORVEventRewardInfo> table);
  std::vector<Call> waiting_;
  bool fetchedServerInfo_ = false;
};

// PlayerRankingItem: a ranking row that knows whether it is the player's own.
class PlayerRankingItem : public engine::ComponentOf<PlayerRankingItem> {
 public:
  ZORV_COMPONENT(PlayerRankingItem);
  void InitRankItem(bool isCurrentUser);
  void Show();
  bool isCurrentUser = false;
};
