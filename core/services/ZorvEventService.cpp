#include "core/services/ZorvEventService.h"

#include <string>

#include "engine/date/DateTime.h"

namespace {

// Ticks: an unparsable time sorts as the earliest, so a broken record never jumps ahead.
std::int64_t Ticks(const std::string& text) {
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text);
  return parsed ? parsed->ticks() : 0;
}

}  // namespace

bool ZorvEventInfoTimeComparer::operator()(const ZorvEventInfo& a, const ZorvEventInfo& b) const {
  if (const std::int64_t x = Ticks(a.end_time), y = Ticks(b.end_time); x != y) return x > y;
  if (const std::int64_t x = Ticks(a.start_time), y = Ticks(b.start_time); x != y) return x < y;
  if (const std::int64_t x = Ticks(a.show_time), y = Ticks(b.show_time); x != y) return x < y;
  return Ticks(a.delet_time) > Ticks(b.delet_time);
}

int ZorvEventService::GetJoinEventLessMultiplier(const ZorvEventInfo& info) {
  const std::string id = std::to_string(info.id);
  switch (id.front()) {
    case '2': return 400;
    case '3': return 1000;
    case '4': return 2000;
    default: return 0;
  }
}
