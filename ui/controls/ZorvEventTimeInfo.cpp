/*
 * Formats the seconds left of an event and writes them to optional labels. SetLabTimeText passes
 * its value through GetTimeinForm, which picks a clock or a day count; the other setters pass text
 * or colour straight on. A missing label is skipped.
 */
#include "ui/controls/ZorvEventTimeInfo.h"

#include <cstdio>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"

void ZorvEventTimeInfo::DescribeFields(engine::Fields<ZorvEventTimeInfo>& fields) {
  fields.Add("LabTimeTitle", &ZorvEventTimeInfo::LabTimeTitle)
      .Add("LabTime", &ZorvEventTimeInfo::LabTime)
      .Add("LabEndTips", &ZorvEventTimeInfo::LabEndTips);
}

std::string ZorvEventTimeInfo::GetTimeinForm(long long seconds) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // 86399 is the last second shown as a clock, "23:59:59". From 86400 on, the whole days plus one
  // are shown, so 86400 and 90000 both give 2 and 172800 gives 3.
  if (seconds > 86399) {
    const std::string days = std::to_string(seconds / 86400 + 1);
    const std::string text = factory->GetZorvGameDataService()->GetLanguage("DAYS");
    GameDataLocal* local = factory->GetGameDataLocal();
    // Without local game data the language counts as not Arabic, and the number comes first with
    // no blank added.
    const bool arabic = local != nullptr && local->GetPlayerLanguage() == SystemLanguage::Arabic;
    return arabic ? text + " " + days : days + text;
  }
  // For -5 the hours and minutes divide down to 0 and the seconds are held at 0, so the text is
  // "00:00:00".
  const long long hours = seconds / 3600, minutes = seconds % 3600 / 60, secs = seconds > 0 ? seconds % 60 : 0;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
  return text;
}

// The flag means ended, so true hides the title and time and shows the tip.
void ZorvEventTimeInfo::SetNeedShowTime(bool isEnd) {
  if (LabTimeTitle) LabTimeTitle->gameObject()->SetActive(!isEnd);
  if (LabTime) LabTime->gameObject()->SetActive(!isEnd);
  if (LabEndTips) LabEndTips->gameObject()->SetActive(isEnd);
}

void ZorvEventTimeInfo::SetLabTimeText(long long seconds) { SetUILabelText(LabTime.Get(), GetTimeinForm(seconds)); }
void ZorvEventTimeInfo::SetLabTimeTitleText(const std::string& text) { SetUILabelText(LabTimeTitle.Get(), text); }
void ZorvEventTimeInfo::SetLabTimeColor(float r, float g, float b, float a) { SetUILabelColor(LabTime.Get(), r, g, b, a); }
void ZorvEventTimeInfo::SetLabTimeTitleColor(float r, float g, float b, float a) {
  SetUILabelColor(LabTimeTitle.Get(), r, g, b, a);
}

void ZorvEventTimeInfo::SetUILabelText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void ZorvEventTimeInfo::SetUILabelColor(engine::Label* label, float r, float g, float b, float a) {
  if (label != nullptr) label->SetColor(engine::Color(r, g, b, a));
}
