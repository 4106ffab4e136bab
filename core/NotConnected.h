// NotConnected: the one way a seam answers for a subsystem this build does not have yet. The
// answer is the caller's neutral one (what a game without that subsystem does); the call is
// counted under the seam, the method and the subsystem it waits for, so a test that plays the
// composed game can list every stand-in it met, and a log line says once which one answered.
//
// The subsystems are the lines of core/AwaitedSubsystems.inc; a landed subsystem leaves that list,
// and a stand-in naming it no longer compiles.
//
// Example:
//   bool CanPay() override {
//     return NotConnected("PurchaseNeighbours", "CanPay", Awaited::Payments, false);
//   }
//   void ReportRunStart(int) override { NotConnected("RunNeighbours", "ReportRunStart", Awaited::PhotoMode); }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Awaited {
#define AWAITED_SUBSYSTEM(id, text) id,
#include "core/AwaitedSubsystems.inc"
#undef AWAITED_SUBSYSTEM
};

// AwaitedName: the log text of a subsystem still to come.
std::string_view AwaitedName(Awaited subsystem);
// AllAwaited: every subsystem on the list, in its order.
const std::vector<Awaited>& AllAwaited();

// One stand-in that answered: which seam and method, what it waits for and how often it answered.
struct NotConnectedAnswer {
  std::string seam;
  std::string method;
  Awaited waitsFor;
  std::size_t calls = 0;
};

// RecordNotConnected: counts one stand-in answer (the first of each seam and method is logged).
void RecordNotConnected(std::string_view seam, std::string_view method, Awaited waitsFor);
// NotConnectedAnswers: what answered since the process started (or the last reset), in first-call
// order.
std::vector<NotConnectedAnswer> NotConnectedAnswers();
void ResetNotConnectedAnswers();

inline void NotConnected(std::string_view seam, std::string_view method, Awaited waitsFor) {
  RecordNotConnected(seam, method, waitsFor);
}

template <class T>
T NotConnected(std::string_view seam, std::string_view method, Awaited waitsFor, T answer) {
  RecordNotConnected(seam, method, waitsFor);
  return answer;
}
