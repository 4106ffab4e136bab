/*
 * Runs a countdown against the server's clock and shows it in a label. StartRefreshDaoJiShi stores
 * the end and sets running_, Update calls Refresh about once a second, and Refresh either writes
 * the new text or ends the countdown. The time left is computed afresh from the clock at each
 * refresh, so uneven frames add no drift.
 */
#include "ui/controls/DaoJishiTool.h"

#include <cstdio>

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"

void DaoJishiTool::DescribeFields(engine::Fields<DaoJishiTool>& fields) {
  // "LabTime" is the name the offer banners were authored with.
  fields.Add("LabLeftTime", &DaoJishiTool::LabLeftTime).Add("LabTime", &DaoJishiTool::LabLeftTime);
}

engine::DateTime DaoJishiTool::nowTime() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }

namespace {
std::string TwoDigits(long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}
}  // namespace

std::string DaoJishiTool::GetTimeinForm(long long seconds) {
  intHour = seconds / 3600;
  // 172799 s gives "47:59:59", while 172800 s gives 172800 / 86400 + 1 = 3 followed by the "DAYS"
  // text.
  if (seconds < 172800) {
    intMin = seconds % 3600 / 60;
    intSecond = seconds > 0 ? seconds % 60 : 0;
    stringHour = TwoDigits(intHour);
    stringMinute = TwoDigits(intMin);
    stringSecond = TwoDigits(intSecond);
    _timeinfo = stringHour + ":" + stringMinute + ":" + stringSecond;
  } else {
    intDay = seconds / 86400 + 1;
    stringDay = std::to_string(intDay) +
                ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DAYS");
    _timeinfo = stringDay;
  }
  return _timeinfo;
}

void DaoJishiTool::FindLabel() {
  if (!LabLeftTime) LabLeftTime = gameObject()->GetComponent<engine::Label>();
}

void DaoJishiTool::Start() { FindLabel(); }

void DaoJishiTool::OnEnable() {
  FindLabel();
  // Activation restarts the once-a-second refresh from now.
  sinceRefresh_ = 0.0f;
  // Update does not run while the object is inactive, so the text may be old; an end passed in the
  // meantime runs the action here.
  if (running_) Refresh();
}

void DaoJishiTool::StartRefreshDaoJiShi(engine::DateTime endtime, std::function<void()> obj) {
  endTime = endtime;
  TimeUpDoCallBack = std::move(obj);
  running_ = true;
  FindLabel();
  // An earlier time-up may have hidden the label. The end, action and flag are set first because,
  // with the label on this same object, activation can reach OnEnable, which refreshes.
  if (LabLeftTime) LabLeftTime->gameObject()->SetActive(true);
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
  // A tick is 100 ns, so 10,000,000 make a second. The division drops the fraction: 1.9 s left
  // counts as 1, and 0.9 s as 0, which is time-up.
  const long long left = (endTime.ticks() - nowTime().ticks()) / 10'000'000;
  if (left < 1) {
    running_ = false;
    if (LabLeftTime) LabLeftTime->gameObject()->SetActive(false);
    // The action is taken out of the field before it runs, so it may itself call
    // StartRefreshDaoJiShi and its new action is not wiped afterwards.
    std::function<void()> action = std::move(TimeUpDoCallBack);
    TimeUpDoCallBack = {};
    if (action) action();
    return;
  }
  if (LabLeftTime) {
    LabLeftTime->SetText(GetTimeinForm(left));
    LabLeftTime->gameObject()->SetActive(true);
  }
}
