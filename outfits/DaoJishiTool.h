// DaoJishiTool: a countdown label. StartRefreshDaoJiShi sets the end (server time) and an
// optional action for time-up; while the component is enabled it writes the time left into its
// label once a second: "hh:mm:ss" under 172800 s, else the whole days left plus 1 and the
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

  void StartRefreshDaoJiShi(engine::DateTime _endtime, std::function<void()> _TimeUpDoCallBack = {});
  void Update() override;
  // TimeLeftText: the label's text for `seconds` left.
  static std::string TimeLeftText(long long seconds);

  engine::Ref<engine::Label> LabTime;

 private:
  void Refresh();

  engine::DateTime endTime_;
  std::function<void()> timeUp_;
  bool running_ = false;
  float sinceRefresh_ = 0.0f;
};
