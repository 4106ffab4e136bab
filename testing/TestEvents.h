// TestEvents: two events listed on the game's live-event service, one whose bonus adds a percent
// of the score (kAddingEvent) and one whose bonus multiplies the rewards (kMultiplyingEvent).
// `Enter` starts a run of one as the event's detail page does, with the page's bonus total; the
// list is set on the first `Enter`, so that a test that runs no event makes no service. The
// service starts afresh after the test.
//
// Example:
//   TestEvents events;
//   events.Enter(TestEvents::kMultiplyingEvent, 2);   // the run's rewards are multiplied by 3
//   TestEvents::Leave();
#pragma once

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "events/ZorvEventServiceImpl.h"

class TestEvents {
 public:
  static constexpr int kAddingEvent = 1001;
  static constexpr int kMultiplyingEvent = 2002;

  TestEvents() = default;
  TestEvents(const TestEvents&) = delete;
  TestEvents& operator=(const TestEvents&) = delete;
  ~TestEvents() { ZorvEventServiceImpl::ClearsharedInstance(); }

  void Enter(int eventId, int bonusTotal) {
    ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
    if (!listed_) {
      events->SetZorvEventInfoList({Listed(kAddingEvent, "0"), Listed(kMultiplyingEvent, "1")});
      listed_ = true;
    }
    ASSERT_TRUE(events->EnterEventRun(eventId, bonusTotal)) << eventId;
  }
  // Leave: the run ends, as the home screen ends it.
  static void Leave() { Factory()->GetZorvEventService()->SetEventModeStatus(false); }

 private:
  static ZorvEventInfo Listed(int id, const char* bonusMode) {
    ZorvEventInfo info;
    info.id = id;
    EventAdditionInfo bonus;
    bonus.bonus_modol = bonusMode;
    info.eventAdditonInfoList = {bonus};
    return info;
  }
  bool listed_ = false;
};
