#include "analytics/AnalyticsSink.h"

#include <algorithm>
#include <map>

#include "analytics/ReusedTexts.h"

namespace {

// Room made per place for the texts of a call: the device log's event name and its document,
// the secondary sinks' few short arguments. A longer text grows its place once, and the place
// keeps that room.
constexpr std::size_t kArgumentsKept = 3;
constexpr std::size_t kTextRoom = 48;
// kDocumentRoom: a run's device events' documents come to 150 characters at the most.
constexpr std::size_t kDocumentRoom = 192;
constexpr std::size_t kPlacesWithRoom = 1024;

struct Journal {
  AnalyticsCalls calls{AnalyticsSink::kCapacity};
  // spare: the places a call with fewer arguments leaves, for a later one with more; room to
  // take back every argument of every place (its list's room address space until used).
  ReusedTexts spare{256, kTextRoom, kArgumentsKept * AnalyticsSink::kCapacity};
  std::map<std::string, std::size_t, std::less<>> counts;
  std::size_t total = 0;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

// Made before main, so that no frame pays for the journal's places.
const bool kJournalMade = (TheJournal(), true);

}  // namespace

AnalyticsCalls::AnalyticsCalls(std::size_t capacity) : places_(capacity) {
  // The first places get their room now, as many as a long session's runs fill; the later ones
  // get it ahead of a run (MakeRoom) or as the journal first reaches them, so a short session
  // does not hold the whole journal's room.
  MakeRoom(kPlacesWithRoom);
}

void AnalyticsCalls::MakeRoom(std::size_t calls) {
  // Before the journal first wraps, the next call takes place size_. Every free place is looked
  // at, not only those never given room: a call of fewer texts hands its spare ones to the next
  // call of more, so room moves between places (reserve keeps what already suffices).
  const std::size_t upTo = std::min(places_.size(), size_ + calls);
  for (std::size_t i = size_; i < upTo; ++i) {
    AnalyticsCall& place = places_[i];
    // A device log's call, made ready: its event name and its document.
    place.args.reserve(i < kPlacesWithRoom ? kArgumentsKept : 2);
    place.args.resize(2);
    place.args[1].reserve(kDocumentRoom);
    // The first places, which a session's pages and runs fill with every sink's calls, have room
    // for any sink's texts; the later ones only a long run reaches, where the device log alone
    // records (its sink, method and event names fit a text's own room): the journal's room
    // stays within the main job's memory.
    if (i >= kPlacesWithRoom) continue;
    place.sink.reserve(kTextRoom);
    place.operation.reserve(kTextRoom);
    place.args[0].reserve(kTextRoom);
  }
}

AnalyticsCall& AnalyticsCalls::Next() {
  if (size_ == places_.size()) {
    head_ = (head_ + 1) % places_.size();
    --size_;
  }
  AnalyticsCall& place = places_[(head_ + size_) % places_.size()];
  ++size_;
  return place;
}

void AnalyticsCalls::Clear() {
  head_ = 0;
  size_ = 0;
}

void AnalyticsSink::Record(std::string_view sink, std::string_view operation, std::span<const std::string> args) {
  Journal& journal = TheJournal();
  AnalyticsCall& call = journal.calls.Next();
  call.sink.assign(sink);
  call.operation.assign(operation);
  journal.spare.Resize(call.args, args.size());
  for (std::size_t i = 0; i < args.size(); ++i) call.args[i].assign(args[i]);
  auto at = journal.counts.find(sink);
  if (at == journal.counts.end()) at = journal.counts.emplace(std::string(sink), 0).first;
  ++at->second;
  ++journal.total;
}

const AnalyticsCalls& AnalyticsSink::Calls() { return TheJournal().calls; }

void AnalyticsSink::MakeRoom(std::size_t calls) { TheJournal().calls.MakeRoom(calls); }

std::size_t AnalyticsSink::Count(std::string_view sink) {
  const auto at = TheJournal().counts.find(sink);
  return at == TheJournal().counts.end() ? 0 : at->second;
}

std::size_t AnalyticsSink::Total() { return TheJournal().total; }

const AnalyticsCall* AnalyticsSink::Last(std::string_view sink) {
  const AnalyticsCalls& calls = TheJournal().calls;
  for (std::size_t i = calls.size(); i-- > 0;) {
    if (calls[i].sink == sink) return &calls[i];
  }
  return nullptr;
}

void AnalyticsSink::Clear() {
  Journal& journal = TheJournal();
  journal.calls.Clear();
  journal.counts.clear();
  journal.total = 0;
}
