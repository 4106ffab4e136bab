// INewbieGuideService: which numbered guides have occurred, which guide is current at which step
// and conversation line, and the inputs that move a step on. The game's implementation is
// NewbieGuideService (guide/NewbieGuideService.h); its steps come from the table "GuideBaseData".
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(0)) ShowIntroduction();
//   guides->BanGuideOccurrence(10012);                      // done, never shown
//   guides->InputEvent("LeftSlice", InputType::SLICE);      // a step waiting for it moves on
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

// InputType: the kinds of player input a guide step can wait for (only CLICK and SLICE occur).
enum class InputType : int { CLICK = 0, SLICE = 1, SHAKE = 2, TILT = 3, HOLD = 4 };

// NewbieGuideStepData: one step of a guide: the input that completes it, the hint that shows
// meanwhile, and the conversation lines it speaks.
struct NewbieGuideStepData {
  bool HasConversation = false;
  // isKeepTalking: a recycle guide re-activated from this step keeps its conversation line.
  bool isKeepTalking = false;
  // Per conversation line: the overlay's box, the spoken text's language key, the speaker's icon.
  std::vector<int> coachConversationIndex;
  std::vector<std::string> conversation;
  std::vector<std::string> conversationIconName;
  InputType inputType = InputType::CLICK;
  std::string inputName = "anyKey";
  // guideIconIndex: 1..4 the left, right, up, down arrows, 5 the plain description, 0 neutral.
  int guideIconIndex = 0;
  engine::Vector3 guideIconPositon{0, 0, 0};
  // _guideDesc: the description's language key (guideDesc() in NewbieGuideService gives its text).
  std::string _guideDesc;
  engine::Vector3 guideDescPosition{0, 0, 0};
  float delayTime = 0;
  bool isRecycleGuide = false;
  // nextGuideIdx: the guide made current when this guide's last step completes; -1 none.
  int nextGuideIdx = -1;
  std::string effectName = "None";
  engine::Vector3 effectPosition{0, 0, 0};
  // priority: the guide's rank in the priority pick (read from its first step).
  int priority = 0;
  bool isAir = false;
};

// INewbieGuideUIManager: the guide overlay, told to show the current step after an input moved it.
class INewbieGuideUIManager {
 public:
  virtual ~INewbieGuideUIManager() = default;
  virtual void TryShowGuide() = 0;
};

// kLevelTaskGuide: the level tasks' guide, met on the first run after the first battle once the
// tasks function is open; a returning player has had it.
inline constexpr int kLevelTaskGuide = 7;

class INewbieGuideService {
 public:
  virtual ~INewbieGuideService() = default;
  // InitializeGuide: the steps of every guide (guide number = position) and the ignored inputs.
  virtual void InitializeGuide(std::vector<std::vector<NewbieGuideStepData>> guides,
                               std::vector<std::string> ignoredInputs) = 0;
  // IsGuideOccured: the stored occurred flag; a missing one is stored first (unflushed).
  virtual bool IsGuideOccured(int guideIndex) = 0;
  // BanGuideOccurrence / activateGuideOccurrence: the flag true / false, flushed at once.
  virtual void BanGuideOccurrence(int guideIndex) = 0;
  virtual void activateGuideOccurrence(int guideIndex) = 0;
  // The recycle list ("K_RC_LIST"): guides that stay candidates until completed once.
  virtual std::vector<std::string> GetRecycleList() = 0;
  virtual void AddAsRecycleCandidate(int guideIndex) = 0;
  virtual void RemoveRecycleList(int guideIndex) = 0;
  // ActivateGuide: the priority pick among `guideIndexes` made current by the recycle rules.
  virtual void ActivateGuide(const std::vector<std::string>& guideIndexes) = 0;
  // GetStepCountOfGuideIndex: the steps of the current guide (the argument is not consulted).
  virtual int GetStepCountOfGuideIndex(int guideIndex) = 0;
  // SetGuideIndex: makes the guide current at its first step; -1 ends the guide under way.
  virtual void SetGuideIndex(int index) = 0;
  // GetGuideIndex: the current guide, -1 when none.
  virtual int GetGuideIndex() = 0;
  virtual int GetGuideStep() = 0;
  virtual void SetGuideStep(int step) = 0;
  virtual int GetConversationIndex() = 0;
  // GetGuideStepData: the current step, null when no guide is current.
  virtual const NewbieGuideStepData* GetGuideStepData() = 0;
  // InputEvent: checks an input against the current step and moves the guide on; false when a
  // step waits for another input.
  virtual bool InputEvent(std::string_view inputName, InputType type) = 0;
  virtual bool GetIsFormGuide() = 0;
  // SetFreeCoinGuidePlayTime: while guide 10200 has not occurred and guide 10201 has, guide 10204
  // counts as occurred.
  virtual void SetFreeCoinGuidePlayTime() = 0;
  // DeletGuidePrefsKey: the guide counts as not occurred again (its flag is dropped, unflushed).
  virtual void DeletGuidePrefsKey(int guideIndex) = 0;
  // The overlay's skip flags of the huge-monster and flying-monster guide levels (this process).
  virtual bool GetNoQiangzhiHugeGuide() = 0;
  virtual void SetNoQiangzhiHugeGuide(bool value) = 0;
  virtual bool GetNoQiangzhiFMFYZBGuide() = 0;
  virtual void SetNoQiangzhiFMFYZBGuide(bool value) = 0;
};
