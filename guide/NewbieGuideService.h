// NewbieGuideService: the game's INewbieGuideService (core/services/): which numbered guides count
// as done, in the least form the road needs so far: flags kept in memory for the life of the
// service, and the guides' steps as the locator hands them over. Keeping the flags in the save
// store, and walking the steps, come with the guide subsystem.
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(0)) ShowIntroduction();
//   guides->BanGuideOccurrence(10012);                      // done, never shown
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/services/INewbieGuideService.h"

class NewbieGuideService : public INewbieGuideService {
 public:
  bool IsGuideOccured(int guideIndex) override { return occurred.count(guideIndex) != 0; }
  void BanGuideOccurrence(int guideIndex) override { occurred.insert(guideIndex); }
  void InitializeGuide(std::vector<std::vector<NewbieGuideStepData>> guides,
                       std::vector<std::string> ignoredInputs) override {
    guideDatas = std::move(guides);
    ignoreInputs = std::move(ignoredInputs);
  }

  std::unordered_set<int> occurred;
  std::vector<std::vector<NewbieGuideStepData>> guideDatas;
  std::vector<std::string> ignoreInputs;
};
