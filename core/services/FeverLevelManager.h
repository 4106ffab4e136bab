// FeverLevelManager: which level pattern the fever road lays out next. Each fever of a run has a
// difficulty by its place in the run; the difficulty names an ordered list of pattern groups, and
// each section of the fever road is one pattern drawn from the next group of that list, then from
// "fever_road_empty" once the list is used up. The locator hands out the real service
// (FeverLevelManagerImpl, pickups/fever) once the composition root installs it, else the least
// form, which has no fever patterns.
//
// Example:
//   FeverLevelManager* fever = ZorvServiceFactory::SharedZorvServiceFactory()->GetFeverLevelManager();
//   fever->ResetData();                                      // at the start of a run
//   const std::string& pattern = fever->GetNowFeverLevelName();  // the next section's pattern
#pragma once

#include <string>

class FeverLevelManager {
 public:
  virtual ~FeverLevelManager() = default;
  // GetNowFeverLevelName: the pattern of the next fever-road section; empty when the
  // configuration cannot give one (logged). The name is the service's own, kept until the next
  // call, so that choosing a section allocates nothing.
  virtual const std::string& GetNowFeverLevelName() = 0;
  // ResetData: a new run begins; the selection starts again (the tables are read once per
  // process).
  virtual void ResetData() = 0;
};

class LeastFormFeverLevelManager : public FeverLevelManager {
 public:
  const std::string& GetNowFeverLevelName() override { return none_; }
  void ResetData() override {}

 private:
  std::string none_;
};
