// INewbieGuideService / NewbieGuideService: which numbered guides count as done, in the least
// form the road needs so far: flags kept in memory for the life of the service. Keeping them in
// the save store, and the guide steps themselves, come with the guide subsystem.
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(0)) ShowIntroduction();
//   guides->BanGuideOccurrence(10012);                      // done, never shown
#pragma once

#include <unordered_set>

class INewbieGuideService {
 public:
  virtual ~INewbieGuideService() = default;
  virtual bool IsGuideOccured(int guideIndex) = 0;
  // BanGuideOccurrence: the guide counts as done from now on.
  virtual void BanGuideOccurrence(int guideIndex) = 0;
  // GetGuideIndex: the current guide step, 0 when none is under way.
  virtual int GetGuideIndex() { return 0; }
};

class NewbieGuideService : public INewbieGuideService {
 public:
  bool IsGuideOccured(int guideIndex) override { return occurred.count(guideIndex) != 0; }
  void BanGuideOccurrence(int guideIndex) override { occurred.insert(guideIndex); }

  std::unordered_set<int> occurred;
};
