// ZorVRankingUIController: the home ranking page's own controller: the time left to the weekly
// refresh (each frame), the scroll back to the top, and closing by scene (home: back to the home
// screen; run scene: home page). ZorVRankListWrapContent: the page's recycling list, filling each
// row from the rank manager's list.
//
// Its widgets are found by the page's child order: the list panel is the first child of the
// page's second child; the time label the second child of the fourth child of the first child of
// the page's first child; beside it (fifth child) the reward block, hidden for good.
//
// Past the refresh time the label reads "0S" and the server's time is asked, at most once every
// 5 s and one request at a time, until the next week's refresh time is known.
#pragma once

#include <cstdint>

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

class ZorVHomePageRankUIManager;
namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ZorVRankingUIController : public engine::ComponentOf<ZorVRankingUIController> {
 public:
  ZORV_COMPONENT(ZorVRankingUIController);
  static void Messages(engine::MessageTable& table);
  static constexpr double kServerAskSeconds = 5.0;
  static constexpr float kScrollBackSpeed = 10.0f;

  void RankingUIHide();
  void RefreshRankingUIHide() { RankingUIHide(); }
  void SetToTop() { isReturnTop = true; }
  void SetWeekEndTime(bool ok);
  void RefreshRankList();
  // JumpToChangeName: the rename button: the profile data page.
  void JumpToChangeName();
  void reInitTime();
  void DisplayTimeLeft();
  // WeekOfMonth: the week number of `day` within its month, weeks starting on Monday (WeekStart
  // 2) or Sunday (1); 0 for any other WeekStart.
  static int WeekOfMonth(const engine::DateTime& day, int WeekStart);

  engine::Ref<engine::GameObject> listPanel;
  engine::Ref<engine::Label> timeLeftLabel;
  engine::Ref<engine::GameObject> rewardInfoRoot;
  engine::Ref<ZorVHomePageRankUIManager> zorVHomePageRankUIManager;
  bool isReturnTop = false;
  engine::DateTime weekEnd;
  engine::DateTime currentTime;
  // serverAsks: the server-time requests the "0S" display sent (for tests and the bench).
  int serverAsks = 0;

  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ScrollBack();
  bool asking_ = false;
  double lastAsk_ = -1e9;
};

class ZorVRankListWrapContent : public engine::ComponentOf<ZorVRankListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(ZorVRankListWrapContent);
  static void OnRefreshItem(engine::GameObject* row, int wrapIndex, int realIndex);

 protected:
  void Awake() override;
};
