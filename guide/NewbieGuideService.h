// NewbieGuideService: the game's INewbieGuideService (core/services/): which numbered guides count
// as done, and which guide is under way at which step. The current guide and step live in the
// save store ("KG_INDEX", "KG_STEP", written unflushed, so they reach disk with the next flush);
// a fresh install starts at guide 0 when the factory's introduction switch is on, else at -1 (no
// guide). Each guide's done flag is its own save-store entry (GMKeys::KG_I_ followed by the guide
// number), so a finished guide stays finished across starts and a wiped account plays it again;
// the steps are kept as the locator hands them over; walking them comes with the guide overlay.
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(8)) guides->SetGuideIndex(8);   // the fever guide, at its step 0
//   if (guides->GetGuideIndex() == -1) PlayFreely();
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/INewbieGuideService.h"

class NewbieGuideService : public INewbieGuideService {
 public:
  static constexpr std::string_view kIndexKey = "KG_INDEX";
  static constexpr std::string_view kStepKey = "KG_STEP";

  // OccurredKey: the save-store key of guide `guideIndex`'s done flag.
  static std::string OccurredKey(int guideIndex);
  // IsStoredKey: whether `key` is one of the guides' save-store entries (a done flag, the current
  // guide or step).
  static bool IsStoredKey(std::string_view key);
  // ForgetStoredState: deletes those entries (unflushed): the guides stand as on a fresh install.
  static void ForgetStoredState();
  // IsGuideOccured: the stored flag; a missing one is stored first (unflushed) as false, except
  // that guide 0 starts done when the factory's introduction switch is off.
  bool IsGuideOccured(int guideIndex) override;
  // BanGuideOccurrence: stores the flag true and flushes the save store.
  void BanGuideOccurrence(int guideIndex) override;
  // DeletGuidePrefsKey: deletes the guide's done flag, so the guide shows again.
  void DeletGuidePrefsKey(int guideIndex) override;
  void InitializeGuide(std::vector<std::vector<NewbieGuideStepData>> guides,
                       std::vector<std::string> ignoredInputs) override {
    guideDatas = std::move(guides);
    ignoreInputs = std::move(ignoredInputs);
  }

  // GetGuideIndex: the stored current guide; with none stored, the start (0 with the introduction
  // switch on, else -1) is stored and answered.
  int GetGuideIndex() override;
  // SetGuideIndex: makes guide `index` (-1: none) current at its step 0.
  void SetGuideIndex(int index) override;
  // GetGuideStep: the stored current step, 0 when never stored.
  int GetGuideStep() const;
  // SetGuideStep: stores the step and starts its conversation over (-1 when it has none).
  void SetGuideStep(int step);
  int GetConversationIndex() const { return conversationIndex; }
  // GetIsFormGuide: whether this process has been at guide 0 (a run started from the first guide).
  bool GetIsFormGuide() const { return isStartFormGuide; }

  std::vector<std::vector<NewbieGuideStepData>> guideDatas;
  std::vector<std::string> ignoreInputs;

 private:
  const NewbieGuideStepData* StepOf(int guide, int step) const;

  bool isStartFormGuide = false;
  int conversationIndex = -1;
};
