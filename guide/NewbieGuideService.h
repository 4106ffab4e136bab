// NewbieGuideService: the game's INewbieGuideService (core/services/): which numbered guides count
// as done, in the least form the road needs so far: flags kept in memory for the life of the
// service. Keeping them in the save store, and the guide steps themselves, come with the guide
// subsystem.
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(0)) ShowIntroduction();
//   guides->BanGuideOccurrence(10012);                      // done, never shown
#pragma once

#include <string_view>
#include <unordered_set>

#include "core/services/INewbieGuideService.h"

class NewbieGuideService : public INewbieGuideService {
 public:
  bool IsGuideOccured(int guideIndex) override { return occurred.count(guideIndex) != 0; }
  void BanGuideOccurrence(int guideIndex) override { occurred.insert(guideIndex); }

  std::unordered_set<int> occurred;
};
