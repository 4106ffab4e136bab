// ZorvEventTimeInfo: an event's countdown on the detail and ranking pages: a title and a time
// label while the event runs, an end tip once it has ended. The time reads "hh:mm:ss" below a
// day, else the days left plus one and the language text of "DAYS" (the text first, a blank,
// then the days, in Arabic).
//
// Example:
//   info->SetNeedShowTime(false);
//   info->SetLabTimeText(secondsLeft);
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Label;
}  // namespace engine

class ZorvEventTimeInfo : public engine::ComponentOf<ZorvEventTimeInfo> {
 public:
  ZORV_COMPONENT(ZorvEventTimeInfo);
  static void DescribeFields(engine::Fields<ZorvEventTimeInfo>& fields);

  // GetTimeinForm: the time text of `seconds` left.
  static std::string GetTimeinForm(long long seconds);

  // SetNeedShowTime: the title and time shown while not ended, the end tip once ended.
  void SetNeedShowTime(bool isEnd);
  void SetLabTimeText(long long seconds);
  void SetLabTimeTitleText(const std::string& text);
  void SetLabTimeColor(float r, float g, float b, float a);
  void SetLabTimeTitleColor(float r, float g, float b, float a);
  // SetUILabelText, SetUILabelColor: the label's text or colour, when there is a label.
  static void SetUILabelText(engine::Label* label, const std::string& text);
  static void SetUILabelColor(engine::Label* label, float r, float g, float b, float a);

  engine::Ref<engine::Label> LabTimeTitle;
  engine::Ref<engine::Label> LabTime;
  engine::Ref<engine::Label> LabEndTips;
};
