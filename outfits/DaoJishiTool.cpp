/*
 * Runs a countdown against server time: the start call stores the end and the action, Update()
 * paces the redraws, and Refresh() either writes the label or finishes.
 */
#include "outfits/DaoJishiTool.h"

#include <cstdio>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "outfits/OutfitLinks.h"

void DaoJishiTool::DescribeFields(engine::Fields<DaoJishiTool>& fields) { fields.Add("LabTime", &DaoJishiTool::LabTime); }

std::string DaoJishiTool::TimeLeftText(long long seconds) {
  if (seconds >= 172800) {
    return std::to_string(seconds / 86400 + 1) +
           ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DAYS");
  }
  char text[32];
  // Hours are not wrapped at 24, so 172799 s gives "47:59:59"; one second more gives 172800 /
  // 86400 + 1 = 3 days.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void DaoJishiTool::StartRefreshDaoJiShi(engine::DateTime _endtime, std::function<void()> _TimeUpDoCallBack) {
  endTime_ = _endtime;
  timeUp_ = std::move(_TimeUpDoCallBack);
  // Set before Refresh(), which clears it again, and runs the action at once, when the end has
  // already passed.
  running_ = true;
  if (LabTime) LabTime->gameObject()->SetActive(true);
  Refresh();
}

void DaoJishiTool::Update() {
  if (!running_) return;
  sinceRefresh_ += engine::Time::deltaTime();
  if (sinceRefresh_ < 1.0f) return;
  sinceRefresh_ = 0.0f;
  Refresh();
}

void DaoJishiTool::Refresh() {
  // A tick is 100 ns, so 10,000,000 ticks make a second.
  const long long left = (endTime_.ticks() - OutfitLinks::Shared().ServerNowTicks()) / 10'000'000;
  if (left < 1) {
    running_ = false;
    if (LabTime) LabTime->gameObject()->SetActive(false);
    // The action is moved out before it runs, so it may start a new countdown without losing the
    // new action.
    std::function<void()> action = std::move(timeUp_);
    timeUp_ = {};
    if (action) action();
    return;
  }
  if (LabTime) LabTime->SetText(TimeLeftText(left));
}
