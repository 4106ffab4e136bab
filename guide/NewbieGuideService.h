// NewbieGuideService: the game's INewbieGuideService (core/services/): which numbered guides have
// occurred, which guide is current at which step and conversation line, and the step advance an
// input makes. Durable state lives in the save store: "KG_I_" + number (occurred flags: a missing
// one is stored unflushed when asked; ban and activate flush at once), "KG_INDEX" and "KG_STEP"
// (current guide and step, unflushed on every change) and "K_RC_LIST" (the recycle list, flushed).
// The conversation line and the two skip flags live for the process.
//
// A stored guide that is neither -1 nor a loaded guide, or a stored step past its guide's end (a
// table that shrank, a damaged save), counts as no guide: one warning, and both keys go back to
// no guide.
//
// Example:
//   INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
//   if (!guides->IsGuideOccured(8)) guides->SetGuideIndex(8);   // the fever guide, at its step 0
//   guides->InputEvent("DoNotPremisson", InputType::SLICE);      // past its gate step
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/INewbieGuideService.h"

class NewbieGuideService : public INewbieGuideService {
 public:
  // Named guides: table guides 0..27, and flag-only numbers from 10000 up.
  static constexpr int UNLOCK_GAME_TOTAL_GUIDE = 0;
  static constexpr int COMPELET_GAME_TOTAL_GUIDE = 1;
  static constexpr int UNLOCK_GAME_LEVELTASK_GUIDE = 7;
  static constexpr int UNLOCK_GAME_FEVER_END_GUIDE = 8;
  static constexpr int GUIDE_EVENT_START = 10;
  static constexpr int GUIDE_EVENT_MIDDLE = 11;
  static constexpr int GUIDE_EVENT_END = 12;
  static constexpr int GUIDE_HOME_BUY_WEAPON_START = 13;
  static constexpr int GUIDE_GAME_TOTAL_INTRO_ATK = 14;
  static constexpr int GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_END = 15;
  static constexpr int GUIDE_AOE_STEP_START = 16;
  static constexpr int GUIDE_AOE_STEP_MIDDLE_1 = 17;
  static constexpr int GUIDE_AOE_STEP_END = 18;
  static constexpr int GUIDE_FYZB_STEP_START = 19;
  static constexpr int GUIDE_FYZB_STEP_MIDDLE_1 = 20;
  static constexpr int GUIDE_FYZB_STEP_END = 21;
  static constexpr int GUIDE_HUGEMONSTER_STEP_START = 22;
  static constexpr int GUIDE_HUGEMONSTER_STEP_MIDDLE_1 = 23;
  static constexpr int GUIDE_HUGEMONSTER_STEP_END = 24;
  static constexpr int GUIDE_FLYMONSTER_AND_FYZB_STEP_START = 25;
  static constexpr int GUIDE_FLYMONSTER_AND_FYZB_STEP_MIDDLE_1 = 26;
  static constexpr int GUIDE_FLYMONSTER_AND_FYZB_STEP_END = 27;
  static constexpr int UNLOCK_WEAPON_AND_SUIT_BUTTON_SHOW = 10000;
  static constexpr int UNLOCK_WEAPON_BUTTON_TIP = 10001;
  static constexpr int UNLOCK_WEAPON_BOOST_TIP_SHOW = 10003;
  static constexpr int UNLOCK_WEAPON_BOOST_SEND_MAX_WEAPON = 10004;
  static constexpr int FIRST_CLICK_BOOST_WEAPON_BUTTON = 10005;
  static constexpr int SHOW_CHANGE_TO_BOOST_WEAPON_BUTTON = 10006;
  static constexpr int UNLOCK_EQUIP_BUTTON_TIP = 10008;
  static constexpr int UNLOCK_TASK_SYSTEM_SHOW = 10010;
  static constexpr int UNLOCK_TASK_SYSTEM_TIP = 10011;
  static constexpr int REACH_FIRST_ROAD = 10012;
  static constexpr int UNLOCK_MATCH_SYSTEM_TIP = 10013;
  static constexpr int FIRST_TRIGGER_SECOND_TUTORIAL = 10100;
  static constexpr int UNLOCK_LV_GIFT = 10101;
  static constexpr int UNLOCK_HOME_TIPS = 10102;
  static constexpr int UNLOCK_FREECOIN_GET = 10200;
  static constexpr int UNLOCK_WEAPON_BUY = 10201;
  static constexpr int UNLOCK_WEAPON_UPGRADE = 10202;
  static constexpr int UNLOCK_WEAPON_BUY_PLAY = 10204;
  static constexpr int NEED_ENCHANCE_WEAPONLEVEL_CLICK_WEAPON = 10205;
  static constexpr int NEED_ENCHANCE_WEAPONLEVEL_ENTRY_WEAPON = 10206;
  static constexpr int WUJINMODE_SHOW_GUIDE = 10230;
  static constexpr int UNLOCK_EVENT_TAPTOPLAY_EVENTMODE = 10300;
  static constexpr int UNLOCK_EVENT_CLICK_EVENTLIST = 10301;
  static constexpr int UNLOCK_EVENT_SHOW_GUIDE = 10302;
  static constexpr int FIRST_GET_FREECHEST = 10400;
  static constexpr int FIRST_GET_GREENWEAPONCHEST = 10401;
  static constexpr int FIRST_GET_BLUEWEAPONCHEST = 10402;
  static constexpr int FIRST_GET_PURPLEWEAPONCHEST = 10403;
  static constexpr int FIRST_GET_GOLDWEAPONCHEST = 10404;
  static constexpr int LEVELMODE_DARK_START_GUIDE = 10500;
  static constexpr int LEVELMODE_DARK_END_GUIDE = 10501;
  static constexpr int LEVELMODE_DARK_SHOW_GUIDE = 10502;
  static constexpr int LEVELMODE_GOLDCITY_START_GUIDE = 10510;
  static constexpr int LEVELMODE_GOLDCITY_END_GUIDE = 10511;
  static constexpr int LEVELMODE_GOLDCITY_SHOW_GUIDE = 10512;
  static constexpr int FINISH_GUIDE_SETDEFALT_WEAPON = 11000;
  static constexpr int GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_START = 20000;
  static constexpr int GUIDE_HOME_SHOW_SALE = 20002;
  static constexpr int GUIDE_STORY_WATCH = 30000;
  static constexpr int GUIDE_EVENT_HOME_START = 40000;

  // Storage keys (the registry's short keys); IS_OCCUR_GUIDEWEAPON_KEY is read by nothing.
  static std::string_view IS_OCCUR_GUIDE_KEY();
  static std::string_view GUIDE_INDEX_KEY();
  static std::string_view GUIDE_STEP_KEY();
  static std::string_view RECYCLE_LIST_KEY();
  static std::string_view IS_OCCUR_GUIDEWEAPON_KEY();

  // OccurredKey: the save-store key of guide `guideIndex`'s occurred flag.
  static std::string OccurredKey(int guideIndex);
  // IsStoredKey: whether `key` is one of the guides' save-store entries (an occurred flag, the
  // current guide or step, the recycle list).
  static bool IsStoredKey(std::string_view key);
  // ForgetStoredState: deletes those entries (unflushed): the guides stand as on a fresh install.
  static void ForgetStoredState();

  // newbieGuideUIManager: the overlay created last (it registers itself); none shows nothing.
  static inline INewbieGuideUIManager* newbieGuideUIManager = nullptr;

  void InitializeGuide(std::vector<std::vector<NewbieGuideStepData>> guides,
                       std::vector<std::string> ignoredInputs) override {
    guideDatas = std::move(guides);
    ignoredInputList = std::move(ignoredInputs);
  }
  bool IsGuideOccured(int guideIndex) override;
  void BanGuideOccurrence(int guideIndex) override;
  void activateGuideOccurrence(int guideIndex) override;
  std::vector<std::string> GetRecycleList() override;
  void AddAsRecycleCandidate(int guideIndex) override;
  void RemoveRecycleList(int guideIndex) override;
  void ActivateGuide(const std::vector<std::string>& guideIndexes) override;
  int GetStepCountOfGuideIndex(int guideIndex) override;
  void SetGuideIndex(int index) override;
  int GetGuideIndex() override;
  int GetGuideStep() override;
  void SetGuideStep(int step) override;
  int GetConversationIndex() override { return conversationIndex; }
  const NewbieGuideStepData* GetGuideStepData() override;
  bool InputEvent(std::string_view inputName, InputType type) override;
  bool GetIsFormGuide() override { return isStartFormGuide; }
  void SetFreeCoinGuidePlayTime() override;
  void DeletGuidePrefsKey(int guideIndex) override;
  bool GetNoQiangzhiHugeGuide() override { return _NoQiangzhiHugeGuide; }
  void SetNoQiangzhiHugeGuide(bool value) override { _NoQiangzhiHugeGuide = value; }
  bool GetNoQiangzhiFMFYZBGuide() override { return _NoQiangzhiFMFYZBGuide; }
  void SetNoQiangzhiFMFYZBGuide(bool value) override { _NoQiangzhiFMFYZBGuide = value; }

  // GetMostPriorityGuide: the guide whose first step ranks highest, the earlier on a tie; -1 for
  // none. A text that is no number, or a guide not loaded, ranks as no guide.
  int GetMostPriorityGuide(const std::vector<std::string>& guideIndexes) const;
  // PushGuideToNext: the step advance of guide `guide` at step `step` (its record `data`): the
  // next conversation line, else the next step, else the guide completes (true).
  bool PushGuideToNext(int guide, int step, const NewbieGuideStepData& data);
  // CheckIsRecycleGuide: the current step's recycle mark (the argument is not consulted).
  bool CheckIsRecycleGuide(int guideIndex);
  // guideDesc: the language text of a step's description.
  static std::string guideDesc(const NewbieGuideStepData& step);

  std::vector<std::vector<NewbieGuideStepData>> guideDatas;
  std::vector<std::string> ignoredInputList;

 private:
  // Current: the stored guide and step, after the stale check; {-1, step} when none.
  std::pair<int, int> Current();
  const NewbieGuideStepData* StepOf(int guide, int step) const;
  void StoreRecycleList(const std::vector<std::string>& list);

  int conversationIndex = -1;
  bool isStartFormGuide = false;
  bool _NoQiangzhiHugeGuide = false;
  bool _NoQiangzhiFMFYZBGuide = false;
};
