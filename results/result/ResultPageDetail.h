// ResultPageDetail: the component on the root of the result page. The page's buttons call it by
// name: leave the page (ShowGameOverRank), close the unlock screen, the share detail, the
// multiplier detail, retry the run (WuJinRetry) and play the next level of the dark or gold-city
// mode (GoNextLevel; a normal run retries). A retry reloads the run scene behind the loading
// cover, 0.5 s later.
//
// Example:
//   detail->GoNextLevel();    // dark-mode level 4 -> 5, then the run scene again
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class ResultPage;

class ResultPageDetail : public engine::ComponentOf<ResultPageDetail, ViewBase> {
 public:
  ZORV_COMPONENT(ResultPageDetail);
  static void DescribeFields(engine::Fields<ResultPageDetail>& fields);
  static void Messages(engine::MessageTable& table);

  void ShowGameOverRank();
  void CloseUnlockScreen();
  void ShowShareDetailPreDo() { shouldShowShareDetail(true); }
  void CloseShareDetail() { shouldShowShareDetail(false); }
  void ShowTotalMutiPleDetail();
  void WuJinRetry();
  void GoNextLevel();
  void shouldShowShareDetail(bool needshow);
  void RetryDarkGame(int LevelNum);
  void RetryGoldeCityGame(int LevelNum);
  void RetryGame();
  void startGameNoChangeScen();
  // restarts: how often the run scene was asked for again (the main job and tests read it).
  int restarts = 0;

  engine::Ref<engine::GameObject> Obj_unlockscreen;

 protected:
  void Call4Init() override;

 private:
  ResultPage* Page() const;
  engine::Routine ShowSwicthSceneLoadingCover();
  bool nextLevelAsked_ = false;
};
