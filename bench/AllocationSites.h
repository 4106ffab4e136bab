// AllocationSites: what a benchmark of the game's frames counts as the game's allocations, and,
// with ZORV_ALLOC_SITES set, where they come from.
//
// The game's own work once a frame is the whole of `engine::Loop::Step`: the frame, its scene
// loads and the between-frames tasks after it (the statistics senders, the save's serializing).
// Counted: every allocation of the thread that steps the loop while it is inside Step, and every
// allocation of every other thread (the web worker, the save's writer) at any time while counting.
// Left out: what the stepping thread allocates between its Steps, which is the benchmark's own
// driving (an input replay started again, the benchmark library's loop, a tally).
//
// Include it after AllocationCounter.h, in one source file of a program. Example:
//   bench::allocation_sites::Install();          // the stepping thread is the calling one
//   const long long before = bench::allocation_sites::Counted();
//   engine::Loop::Step(1.0f / 60.0f);
//   const long long made = bench::allocation_sites::Counted() - before;
//   bench::allocation_sites::PrintIfAsked();     // call stacks, most frequent first
#pragma once

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/Loop.h"

namespace bench::allocation_sites {

constexpr int kSiteDepth = 22;
constexpr int kMostSites = 40000;
struct Site {
  std::array<void*, kSiteDepth> frames{};
  int depth = 0;
};
// Filled by the allocation hook, which must not allocate: a fixed array.
inline std::array<Site, kMostSites> sites;
inline std::atomic<int> siteCount{0};
// tracing: whether counted allocations record their call stacks now.
inline std::atomic<bool> tracing{false};
// inBacktrace: the recording thread's own allocations while it takes a stack (backtrace may
// allocate once, when it first loads the unwinder) are not sites.
inline thread_local bool inBacktrace = false;

// driving: allocations of the stepping thread between its Steps, the benchmark's own.
inline std::atomic<long long> driving{0};
// otherThreads: counted allocations other threads made (web transfers, the save's writer).
inline std::atomic<long long> otherThreads{0};
inline thread_local bool onSteppingThread = false;

inline void Record() {
  if (onSteppingThread && !engine::Loop::inStep()) {
    driving.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  if (!onSteppingThread) otherThreads.fetch_add(1, std::memory_order_relaxed);
  if (!tracing.load(std::memory_order_relaxed) || inBacktrace) return;
  const int at = siteCount.fetch_add(1, std::memory_order_relaxed);
  if (at >= kMostSites) return;
  Site& site = sites[static_cast<std::size_t>(at)];
  inBacktrace = true;
  site.depth = backtrace(site.frames.data(), kSiteDepth);
  inBacktrace = false;
}

// Install: the calling thread is the one that steps the loop; the count starts.
inline void Install() {
  onSteppingThread = true;
  allocationHook = Record;
}

inline void Uninstall() { allocationHook = nullptr; }

// Counted: allocations so far that count as the game's (above).
inline long long Counted() { return Allocations() - driving.load(std::memory_order_relaxed); }

inline bool Asked() { return std::getenv("ZORV_ALLOC_SITES") != nullptr; }

inline std::string Demangled(const char* symbol) {
  std::string text = symbol;
  const std::size_t open = text.find('(');
  const std::size_t plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos) return text;
  const std::string name = text.substr(open + 1, plus - open - 1);
  int status = 0;
  char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  if (status != 0 || plain == nullptr) return name.empty() ? text : name;
  std::string result = plain;
  std::free(plain);
  if (result.size() > 150) result = result.substr(0, 150) + "...";
  return result;
}

// Print: the recorded call stacks, most frequent first.
inline void Print(std::string_view what) {
  const bool wasTracing = tracing.exchange(false);
  std::map<std::vector<void*>, int> counted;
  const int total = std::min(siteCount.load(), kMostSites);
  for (int i = 0; i < total; ++i) {
    const Site& site = sites[static_cast<std::size_t>(i)];
    // Frame 0 is the hook, 1 the operator new: the stack from its caller on.
    counted[std::vector<void*>(site.frames.begin() + std::min(site.depth, 2), site.frames.begin() + site.depth)]++;
  }
  std::vector<std::pair<int, std::vector<void*>>> ranked;
  for (const auto& [frames, count] : counted) ranked.emplace_back(count, frames);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("allocation sites %.*s: %d allocations, %zu stacks\n", static_cast<int>(what.size()), what.data(), siteCount.load(),
              ranked.size());
  for (const auto& [count, frames] : ranked) {
    std::printf("%d x\n", count);
    char** symbols = backtrace_symbols(frames.data(), static_cast<int>(frames.size()));
    for (std::size_t f = 0; f < frames.size() && symbols != nullptr; ++f) std::printf("    %s\n", Demangled(symbols[f]).c_str());
    std::free(symbols);
  }
  siteCount = 0;
  tracing = wasTracing;
}

}  // namespace bench::allocation_sites
