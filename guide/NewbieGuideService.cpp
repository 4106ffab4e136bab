/*
 * Keeps guide progress in PlayerPrefs and moves it on player input, so a new service resumes from
 * the stored state. The current guide is read through Current, which fills in a start on an empty
 * store and resets a stale pair, so a plain getter can write. InputEvent hands a matching input to
 * PushGuideToNext, which moves the line, the step or the guide. ActivateGuide picks a guide by
 * priority, then consults the occurred flags and the recycle list. InitializeGuide has to run
 * before these, since step lookups read guideDatas.
 */
#include "guide/NewbieGuideService.h"

#include <algorithm>
#include <charconv>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

// Accepts a text that is one int as a whole: "12" gives 12, while "", " 7" and a number too large
// for int give nullopt. The end check turns away "12a", where from_chars stops after 12 without an
// error.
std::optional<int> ParseGuide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Joined(const std::vector<std::string>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += list[i];
  }
  return text;
}

bool IntroductionOn() { return ZorvServiceFactory::SharedZorvServiceFactory()->isGuideIntroduction; }

}  // namespace

std::string_view NewbieGuideService::IS_OCCUR_GUIDE_KEY() { return GMKeys::KG_I_(); }
std::string_view NewbieGuideService::GUIDE_INDEX_KEY() { return GMKeys::KG_INDEX(); }
std::string_view NewbieGuideService::GUIDE_STEP_KEY() { return GMKeys::KG_STEP(); }
std::string_view NewbieGuideService::RECYCLE_LIST_KEY() { return GMKeys::K_RC_LIST(); }
std::string_view NewbieGuideService::IS_OCCUR_GUIDEWEAPON_KEY() { return GMKeys::K_G_C_W(); }

std::string NewbieGuideService::OccurredKey(int guideIndex) {
  return std::string(IS_OCCUR_GUIDE_KEY()) + std::to_string(guideIndex);
}

bool NewbieGuideService::IsStoredKey(std::string_view key) {
  return key.starts_with(IS_OCCUR_GUIDE_KEY()) || key == GUIDE_INDEX_KEY() || key == GUIDE_STEP_KEY() ||
         key == RECYCLE_LIST_KEY();
}

void NewbieGuideService::ForgetStoredState() {
  for (const Quillon::PrefsEntry& entry : PlayerPrefs::Entries()) {
    if (IsStoredKey(entry.key)) PlayerPrefs::DeleteKey(entry.key);
  }
}

// The first question settles the answer: a missing flag is stored as false, or as true for guide 0
// with the introduction off, and later changes of the switch don't alter it.
bool NewbieGuideService::IsGuideOccured(int guideIndex) {
  const std::string key = OccurredKey(guideIndex);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, guideIndex == 0 && !IntroductionOn(), false);
  return PlayerPrefs::GetBool(key);
}

void NewbieGuideService::BanGuideOccurrence(int guideIndex) { PlayerPrefs::SetBool(OccurredKey(guideIndex), true, true); }

void NewbieGuideService::activateGuideOccurrence(int guideIndex) {
  PlayerPrefs::SetBool(OccurredKey(guideIndex), false, true);
}

void NewbieGuideService::DeletGuidePrefsKey(int guideIndex) {
  const std::string key = OccurredKey(guideIndex);
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

std::pair<int, int> NewbieGuideService::Current() {
  const int step = PlayerPrefs::GetInt(GUIDE_STEP_KEY(), 0);
  if (!PlayerPrefs::HasKey(GUIDE_INDEX_KEY())) {
    const int start = IntroductionOn() ? 0 : -1;
    // SetGuideIndex comes back here through SetGuideStep. The index key exists by then, so the
    // nested call passes this branch by and the recursion ends.
    SetGuideIndex(start);
    return {start, 0};
  }
  const int guide = PlayerPrefs::GetInt(GUIDE_INDEX_KEY());
  if (guide == -1) return {-1, step};
  if (StepOf(guide, step) == nullptr) {
    engine::Log::Warning("NewbieGuideService: the stored guide " + std::to_string(guide) + " at step " +
                         std::to_string(step) + " is not among the " + std::to_string(guideDatas.size()) +
                         " loaded guides; no guide is current");
    PlayerPrefs::SetInt(GUIDE_INDEX_KEY(), -1, false);
    PlayerPrefs::SetInt(GUIDE_STEP_KEY(), 0, false);
    conversationIndex = -1;
    return {-1, 0};
  }
  // Sets the flag again after a restart in the middle of guide 0, because the flag itself isn't
  // stored.
  if (guide == 0) isStartFormGuide = true;
  return {guide, step};
}

int NewbieGuideService::GetGuideIndex() { return Current().first; }

// Reads the key without the stale check, so a stale step shows here until a call that goes through
// Current resets it.
int NewbieGuideService::GetGuideStep() { return PlayerPrefs::GetInt(GUIDE_STEP_KEY(), 0); }

void NewbieGuideService::SetGuideIndex(int index) {
  PlayerPrefs::SetInt(GUIDE_INDEX_KEY(), index, false);
  if (index == 0) isStartFormGuide = true;
  // The step is zeroed before Current looks at the new pair; otherwise an old step, say 3, would
  // be checked against a new guide of two steps and count as stale.
  SetGuideStep(0);
}

void NewbieGuideService::SetGuideStep(int step) {
  PlayerPrefs::SetInt(GUIDE_STEP_KEY(), step, false);
  // Reading back through Current means a step outside the guide turns into no guide here, and
  // conversationIndex becomes -1.
  const auto [guide, at] = Current();
  const NewbieGuideStepData* data = guide == -1 ? nullptr : StepOf(guide, at);
  conversationIndex = data != nullptr && data->HasConversation ? 0 : -1;
}

const NewbieGuideStepData* NewbieGuideService::GetGuideStepData() {
  const auto [guide, step] = Current();
  return guide == -1 ? nullptr : StepOf(guide, step);
}

// Counts the steps of the current guide, whatever number is passed; 0 when no guide is current.
int NewbieGuideService::GetStepCountOfGuideIndex(int /*guideIndex*/) {
  const int guide = GetGuideIndex();
  if (guide < 0) return 0;
  return static_cast<int>(guideDatas[static_cast<std::size_t>(guide)].size());
}

bool NewbieGuideService::CheckIsRecycleGuide(int /*guideIndex*/) {
  const NewbieGuideStepData* step = GetGuideStepData();
  return step != nullptr && step->isRecycleGuide;
}

bool NewbieGuideService::InputEvent(std::string_view inputName, InputType type) {
  const auto [guide, step] = Current();
  if (guide == -1) return true;
  const NewbieGuideStepData& data = *StepOf(guide, step);
  const bool match = data.inputName == inputName && data.inputType == type;
  // A recycle step accepts any input: a mismatch ends the guide, a match advances it. `guide` was
  // read before the advance, so the list loses the guide that completed, not its successor.
  if (data.isRecycleGuide) {
    if (!match) {
      SetGuideIndex(-1);
    } else if (PushGuideToNext(guide, step, data)) {
      RemoveRecycleList(guide);
    }
    return true;
  }
  if (!match) return false;
  PushGuideToNext(guide, step, data);
  return true;
}

bool NewbieGuideService::PushGuideToNext(int guide, int step, const NewbieGuideStepData& data) {
  bool completed = false;
  const int steps = static_cast<int>(guideDatas[static_cast<std::size_t>(guide)].size());
  // With three lines the index runs 0, 1, 2 on matching inputs; at 2 the test fails and the step
  // moves on.
  if (data.HasConversation && conversationIndex < static_cast<int>(data.conversation.size()) - 1) {
    ++conversationIndex;
  } else if (step < steps - 1) {
    SetGuideStep(step + 1);
  } else {
    const int next = data.nextGuideIdx;
    SetGuideIndex(next);
    SetGuideStep(0);
    conversationIndex = -1;
    completed = true;
  }
  if (newbieGuideUIManager != nullptr) newbieGuideUIManager->TryShowGuide();
  return completed;
}

void NewbieGuideService::SetFreeCoinGuidePlayTime() {
  if (!IsGuideOccured(UNLOCK_FREECOIN_GET) && IsGuideOccured(UNLOCK_WEAPON_BUY) && !IsGuideOccured(UNLOCK_WEAPON_BUY_PLAY)) {
    BanGuideOccurrence(UNLOCK_WEAPON_BUY_PLAY);
  }
}

std::vector<std::string> NewbieGuideService::GetRecycleList() {
  const std::optional<std::string> stored = PlayerPrefs::GetString(RECYCLE_LIST_KEY());
  std::vector<std::string> list;
  if (!stored) return list;
  std::string_view rest = *stored;
  // "5,7" gives 5 and 7. The part after the last comma is added before the loop ends, so an empty
  // text yields one empty entry.
  while (true) {
    const std::size_t comma = rest.find(',');
    list.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

void NewbieGuideService::StoreRecycleList(const std::vector<std::string>& list) {
  PlayerPrefs::SetString(RECYCLE_LIST_KEY(), Joined(list), true);
}

void NewbieGuideService::AddAsRecycleCandidate(int guideIndex) {
  const std::string number = std::to_string(guideIndex);
  if (!PlayerPrefs::HasKey(RECYCLE_LIST_KEY())) {
    PlayerPrefs::SetString(RECYCLE_LIST_KEY(), number, true);
    return;
  }
  std::vector<std::string> list = GetRecycleList();
  if (std::find(list.begin(), list.end(), number) != list.end()) return;
  // Removing the last number leaves an empty text behind, read back as one empty entry; without
  // this erase, adding 9 would store ",9".
  if (const auto empty = std::find(list.begin(), list.end(), std::string()); empty != list.end()) list.erase(empty);
  list.push_back(number);
  StoreRecycleList(list);
}

void NewbieGuideService::RemoveRecycleList(int guideIndex) {
  if (!PlayerPrefs::HasKey(RECYCLE_LIST_KEY())) return;
  std::vector<std::string> list = GetRecycleList();
  const auto at = std::find(list.begin(), list.end(), std::to_string(guideIndex));
  if (at == list.end()) return;
  list.erase(at);
  StoreRecycleList(list);
}

int NewbieGuideService::GetMostPriorityGuide(const std::vector<std::string>& guideIndexes) const {
  int best = -1;
  int bestPriority = 0;
  for (const std::string& text : guideIndexes) {
    const std::optional<int> guide = ParseGuide(text);
    if (!guide) continue;
    const NewbieGuideStepData* first = StepOf(*guide, 0);
    const int priority = first != nullptr ? first->priority : 0;
    // The first number is taken whatever its priority, negative included; after that the strict
    // comparison keeps the earlier guide on a tie. With priorities 2, 5, 5 the second wins.
    if (best == -1 || priority > bestPriority) {
      best = *guide;
      bestPriority = priority;
    }
  }
  return best;
}

void NewbieGuideService::ActivateGuide(const std::vector<std::string>& guideIndexes) {
  const int guide = GetMostPriorityGuide(guideIndexes);
  if (guide == -1) return;
  // With no guide current the pick acts as on a plain step.
  const NewbieGuideStepData* current = GetGuideStepData();
  if (current == nullptr || !current->isRecycleGuide) {
    // Off a recycle step a guide must have occurred to become current.
    if (IsGuideOccured(guide)) SetGuideIndex(guide);
    return;
  }
  const bool keepTalking = current->isKeepTalking;
  if (!IsGuideOccured(guide)) {
    AddAsRecycleCandidate(guide);
    SetGuideIndex(guide);
    return;
  }
  const std::vector<std::string> list = GetRecycleList();
  // An occurred guide comes back on a recycle step only while it is listed.
  if (std::find(list.begin(), list.end(), std::to_string(guide)) == list.end()) return;
  SetGuideIndex(guide);
  // SetGuideIndex may have put the line at 0; unless the step left behind keeps talking, it
  // returns to -1.
  if (!keepTalking) conversationIndex = -1;
}

std::string NewbieGuideService::guideDesc(const NewbieGuideStepData& step) {
  if (step._guideDesc.empty()) return {};
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(step._guideDesc) : step._guideDesc;
}

// Gives nullptr for a pair outside the loaded table. The pointer reaches into guideDatas, so it
// must not be kept across a new InitializeGuide.
const NewbieGuideStepData* NewbieGuideService::StepOf(int guide, int step) const {
  if (guide < 0 || static_cast<std::size_t>(guide) >= guideDatas.size()) return nullptr;
  const std::vector<NewbieGuideStepData>& steps = guideDatas[static_cast<std::size_t>(guide)];
  if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) return nullptr;
  return &steps[static_cast<std::size_t>(step)];
}
