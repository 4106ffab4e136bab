// INewbieGuideService: which numbered guides count as done, and the guide step under way. The
// game's implementation is NewbieGuideService (guide/NewbieGuideService.h).
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(0)) ShowIntroduction();
//   guides->BanGuideOccurrence(10012);                      // done, never shown
#pragma once

#include <string>
#include <string_view>
#include <vector>

// NewbieGuideStepData: one step of a guide: an action the player must make (`inputName`) or a
// conversation line (`conversationKey` spoken by `iconName`), with its description.
struct NewbieGuideStepData {
  int guideIndex = 0;
  bool isConversation = false;
  std::string inputName;
  std::string conversationKey;
  std::string iconName;
  std::string description;
};

// GuideInputType: the kinds of player input a guide step can wait for.
enum class GuideInputType { CLICK = 0, SLICE = 1 };

class INewbieGuideService {
 public:
  virtual ~INewbieGuideService() = default;
  // InitializeGuide: the steps of every guide and the inputs no step waits for; kept as given.
  virtual void InitializeGuide(std::vector<std::vector<NewbieGuideStepData>> guides,
                               std::vector<std::string> ignoredInputs) = 0;
  virtual bool IsGuideOccured(int guideIndex) = 0;
  // BanGuideOccurrence: the guide counts as done from now on.
  virtual void BanGuideOccurrence(int guideIndex) = 0;
  // DeletGuidePrefsKey: the guide counts as not done again (its occurred flag is dropped).
  virtual void DeletGuidePrefsKey(int /*guideIndex*/) {}
  // GetGuideIndex: the guide under way, -1 when none (the game's service starts a fresh install at
  // guide 0); this neutral default answers 0.
  virtual int GetGuideIndex() { return 0; }
  // SetGuideIndex: makes the guide current at its first step; -1 ends the guide under way.
  virtual void SetGuideIndex(int /*index*/) {}
  // SetFreeCoinGuidePlayTime: the free-coin guide's play time: while guide 10200 has not occurred
  // and guide 10201 has, guide 10204 counts as occurred.
  virtual void SetFreeCoinGuidePlayTime() {
    if (!IsGuideOccured(10200) && IsGuideOccured(10201) && !IsGuideOccured(10204)) BanGuideOccurrence(10204);
  }
  // InputEvent: the player's input ("LeftSlice", ...); a step waiting for it moves on (the steps
  // arrive with the guide subsystem).
  virtual void InputEvent(std::string_view /*inputName*/, GuideInputType /*type*/) {}
};
