// DaoJishiTool: a countdown label shared by the pages that show an offer's or an event's time
// left. StartRefreshDaoJiShi sets the end (server time) and an optional action for time-up;
// while the component is active it writes the time left into its label once a second:
// "hh:mm:ss" under 172800 s (hours not wrapped at 24), else the whole days left plus 1 and the
// language text of "DAYS". Under 1 s left it hides the label and runs the action once.
//
// Example:
//   timer->StartRefreshDaoJiShi(endTime, [this] { OfferEnded(); });
#pragma once

#include <functional>
#include <string>

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Label;
}  // namespace engine

class DaoJishiTool : public engine::ComponentOf<DaoJishiTool> {
 public:
  ZORV_COMPONENT(DaoJishiTool);
  static void DescribeFields(engine::Fields<DaoJishiTool>& fields);

  void StartRefreshDaoJiShi(engine::DateTime endtime, std::function<void()> obj = {});
  // nowTime: the server's time now.
  static engine::DateTime nowTime();
  // GetTimeinForm: the label's text for `seconds` left; keeps its pieces in the fields below.
  std::string GetTimeinForm(long long seconds);
  const std::string& timeinfo() const { return _timeinfo; }

  // LabLeftTime: the label to fill; the label on this object when not set.
  engine::Ref<engine::Label> LabLeftTime;
  std::string stringHour, stringMinute, stringSecond, stringDay;
  long long intHour = 0, intDay = 0, intMin = 0, intSecond = 0;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void FindLabel();
  void Refresh();

  engine::DateTime endTime;
  std::function<void()> TimeUpDoCallBack;
  std::string _timeinfo;
  bool running_ = false;
  float sinceRefresh_ = 0.0f;
};
