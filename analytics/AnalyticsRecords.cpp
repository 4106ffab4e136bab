#include "analytics/AnalyticsRecords.h"

#include <algorithm>

namespace {
// Room each record is made with: most event names and argument lists fit.
constexpr std::size_t kNameRoom = 64;
constexpr std::size_t kArgsRoom = 4;
}  // namespace

AnalyticsRecords::AnalyticsRecords() : records_(kKept), spareArgs_(kArgsRoom * 4, 32) {
  for (AnalyticsRecord& record : records_) {
    record.name.reserve(kNameRoom);
    record.args.reserve(kArgsRoom);
  }
}

void AnalyticsRecords::Add(std::string_view name, const std::vector<std::string>& args) {
  if (size_ == kKept) {
    // The oldest record makes room, its storage going to the end for this one.
    std::rotate(records_.begin(), records_.begin() + 1, records_.end());
    --size_;
  }
  AnalyticsRecord& record = records_[size_++];
  record.name.assign(name);
  spareArgs_.Resize(record.args, args.size());
  for (std::size_t i = 0; i < args.size(); ++i) record.args[i].assign(args[i]);
}
