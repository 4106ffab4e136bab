#include "analytics/AnalyticsSink.h"

#include <map>

namespace {

struct Journal {
  std::deque<AnalyticsCall> calls;
  std::map<std::string, std::size_t, std::less<>> counts;
  std::size_t total = 0;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void AnalyticsSink::Record(std::string_view sink, std::string_view operation, std::vector<std::string> args) {
  Journal& journal = TheJournal();
  if (journal.calls.size() == kCapacity) journal.calls.pop_front();
  journal.calls.push_back({std::string(sink), std::string(operation), std::move(args)});
  auto at = journal.counts.find(sink);
  if (at == journal.counts.end()) at = journal.counts.emplace(std::string(sink), 0).first;
  ++at->second;
  ++journal.total;
}

const std::deque<AnalyticsCall>& AnalyticsSink::Calls() { return TheJournal().calls; }

std::size_t AnalyticsSink::Count(std::string_view sink) {
  const auto at = TheJournal().counts.find(sink);
  return at == TheJournal().counts.end() ? 0 : at->second;
}

std::size_t AnalyticsSink::Total() { return TheJournal().total; }

const AnalyticsCall* AnalyticsSink::Last(std::string_view sink) {
  const std::deque<AnalyticsCall>& calls = TheJournal().calls;
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->sink == sink) return &*it;
  }
  return nullptr;
}

void AnalyticsSink::Clear() { TheJournal() = Journal{}; }
