// AnalyticsSink: where the analytics SDK adapters and the device's event log land on this
// platform, which has no SDK behind them: each call is recorded as (sink, operation, arguments)
// in a bounded in-memory journal that tests and the main job read. The journal keeps the newest
// kCapacity calls; the counts go on past that. Its places and their texts' room are made with the
// journal, before any frame runs, and reused as it wraps: the device event log records an event
// between frames on every death, so recording allocates nothing once a call's texts fit.
//
// Example:
//   AnalyticsSink::Record("SDKADJust", "LogEvent", {"ab12cd"});
//   for (const AnalyticsCall& call : AnalyticsSink::Calls()) Print(call.sink, call.operation);
//   std::size_t adjust = AnalyticsSink::Count("SDKADJust");
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsCall {
  std::string sink;
  std::string operation;
  std::vector<std::string> args;
  bool operator==(const AnalyticsCall&) const = default;
};

// AnalyticsCalls: the journal's calls, oldest first, in places reused as it wraps.
class AnalyticsCalls {
 public:
  class const_iterator {
   public:
    using value_type = AnalyticsCall;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const AnalyticsCalls* calls, std::size_t index) : calls_(calls), index_(index) {}
    const AnalyticsCall& operator*() const { return (*calls_)[index_]; }
    const AnalyticsCall* operator->() const { return &(*calls_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const AnalyticsCalls* calls_ = nullptr;
    std::size_t index_ = 0;
  };

  explicit AnalyticsCalls(std::size_t capacity);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // operator[]: the i-th oldest call.
  const AnalyticsCall& operator[](std::size_t i) const { return places_[(head_ + i) % places_.size()]; }
  const AnalyticsCall& front() const { return (*this)[0]; }
  const AnalyticsCall& back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

  // Next: the place of a new newest call (the oldest one's when full), its texts still to be set.
  AnalyticsCall& Next();
  void Clear();
  // MakeRoom: the places the next `calls` calls take get their texts' room now (those that have
  // it already keep theirs).
  void MakeRoom(std::size_t calls);

 private:
  std::vector<AnalyticsCall> places_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

class AnalyticsSink {
 public:
  static constexpr std::size_t kCapacity = 4096;
  // kDeviceLog: the sink name of the device's event-log SDK.
  static constexpr std::string_view kDeviceLog = "ByteLogs";

  // Record: the call with its arguments copied into the journal's kept places.
  static void Record(std::string_view sink, std::string_view operation, std::span<const std::string> args);
  static void Record(std::string_view sink, std::string_view operation, std::initializer_list<std::string> args) {
    Record(sink, operation, std::span<const std::string>(args.begin(), args.size()));
  }
  // Calls: the newest calls, oldest first.
  static const AnalyticsCalls& Calls();
  // Count: calls recorded under `sink` since the last Clear (dropped ones included); Total: all.
  static std::size_t Count(std::string_view sink);
  static std::size_t Total();
  // Last: the newest call of `sink`, null when there is none in the journal.
  static const AnalyticsCall* Last(std::string_view sink);
  static void Clear();
  // MakeRoom: room for the next `calls` calls (kCapacity: every place), made ahead of a stretch
  // that must not allocate (a run): the journal gives room at its start only to the places a
  // short session fills.
  static void MakeRoom(std::size_t calls);
};
