// AnalyticsRecords: the statistics events as they were handed to the facade, the latest of them
// kept for the main job's summary and for tests (Analytics::Recorded()).
//
// Example:
//   Analytics::Recorded().clear();
//   Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {"sale_1"});
//   EXPECT_EQ(Analytics::Recorded().back().args, std::vector<std::string>{"sale_1"});
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/ReusedTexts.h"

// AnalyticsRecord: one analytics event with its arguments as text.
struct AnalyticsRecord {
  std::string name;
  std::vector<std::string> args;
};

// AnalyticsRecords: the facade's records, oldest first: the latest kKept of them, in
// records made with the sink whose texts keep their storage when a newer event takes their place
// (the oldest makes room), so recording an event inside a frame allocates nothing once the
// records have held texts of its size. Read as a list: begin/end, size, back, clear.
class AnalyticsRecords {
 public:
  static constexpr std::size_t kKept = 512;

  AnalyticsRecords();
  // Add: `name` with `args` as the newest record.
  void Add(std::string_view name, const std::vector<std::string>& args);

  const AnalyticsRecord* begin() const { return records_.data(); }
  const AnalyticsRecord* end() const { return records_.data() + size_; }
  std::reverse_iterator<const AnalyticsRecord*> rbegin() const { return std::reverse_iterator(end()); }
  std::reverse_iterator<const AnalyticsRecord*> rend() const { return std::reverse_iterator(begin()); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const AnalyticsRecord& back() const { return records_[size_ - 1]; }
  const AnalyticsRecord& operator[](std::size_t i) const { return records_[i]; }
  // clear: no records; their storage stays for the next.
  void clear() { size_ = 0; }

 private:
  std::vector<AnalyticsRecord> records_;  // all made at once; the first size_ are in use
  std::size_t size_ = 0;
  ReusedTexts spareArgs_;                  // argument texts a shorter list gave back
};
