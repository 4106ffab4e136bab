#include "guide/NewbieGuideService.h"

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"

std::string NewbieGuideService::OccurredKey(int guideIndex) {
  return std::string(GMKeys::KG_I_()) + std::to_string(guideIndex);
}

bool NewbieGuideService::IsStoredKey(std::string_view key) {
  return key.starts_with(GMKeys::KG_I_()) || key == kIndexKey || key == kStepKey;
}

void NewbieGuideService::ForgetStoredState() {
  for (const Quillon::PrefsEntry& entry : Quillon::PlayerPrefs::Entries()) {
    if (IsStoredKey(entry.key)) Quillon::PlayerPrefs::DeleteKey(entry.key);
  }
}

bool NewbieGuideService::IsGuideOccured(int guideIndex) {
  const std::string key = OccurredKey(guideIndex);
  if (!Quillon::PlayerPrefs::HasKey(key)) {
    const bool doneFromTheStart =
        guideIndex == 0 && !ZorvServiceFactory::SharedZorvServiceFactory()->isGuideIntroduction;
    Quillon::PlayerPrefs::SetBool(key, doneFromTheStart, false);
  }
  return Quillon::PlayerPrefs::GetBool(key);
}

void NewbieGuideService::BanGuideOccurrence(int guideIndex) {
  Quillon::PlayerPrefs::SetBool(OccurredKey(guideIndex), true, true);
}

void NewbieGuideService::DeletGuidePrefsKey(int guideIndex) { Quillon::PlayerPrefs::DeleteKey(OccurredKey(guideIndex)); }

int NewbieGuideService::GetGuideIndex() {
  if (Quillon::PlayerPrefs::HasKey(kIndexKey)) {
    const int index = Quillon::PlayerPrefs::GetInt(kIndexKey);
    if (index == 0) isStartFormGuide = true;
    return index;
  }
  const int start = ZorvServiceFactory::SharedZorvServiceFactory()->isGuideIntroduction ? 0 : -1;
  SetGuideIndex(start);
  return start;
}

void NewbieGuideService::SetGuideIndex(int index) {
  Quillon::PlayerPrefs::SetInt(kIndexKey, index, false);
  if (index == 0) isStartFormGuide = true;
  SetGuideStep(0);
}

int NewbieGuideService::GetGuideStep() const { return Quillon::PlayerPrefs::GetInt(kStepKey); }

void NewbieGuideService::SetGuideStep(int step) {
  Quillon::PlayerPrefs::SetInt(kStepKey, step, false);
  const int guide = GetGuideIndex();
  const NewbieGuideStepData* data = guide == -1 ? nullptr : StepOf(guide, step);
  conversationIndex = data != nullptr && data->isConversation ? 0 : -1;
}

const NewbieGuideStepData* NewbieGuideService::StepOf(int guide, int step) const {
  if (guide < 0 || static_cast<std::size_t>(guide) >= guideDatas.size()) return nullptr;
  const std::vector<NewbieGuideStepData>& steps = guideDatas[static_cast<std::size_t>(guide)];
  if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) return nullptr;
  return &steps[static_cast<std::size_t>(step)];
}
