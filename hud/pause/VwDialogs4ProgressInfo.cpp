/*
 * Fills the progress panel from the run's current state. Start completes the references the
 * template left empty, and RefreshProgress then reads the progress share, the record flag, the bar
 * colour and the level anew at each call, keeping none of them. Widgets that are still missing are
 * skipped, so a partly built panel works with what it has. The level label has one writer per
 * mode, and the two level modes show their own index instead of the run's difficulty level.
 */
#include "hud/pause/VwDialogs4ProgressInfo.h"

#include <algorithm>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/parts/VwParts4BattleProgress.h"

namespace {
engine::Transform* ProgressInfoChildAt(engine::Transform* at, std::initializer_list<int> path) {
  // Each number picks a child of the one before, so {1, 1} is the second child of the second
  // child. A missing step gives null instead of an index out of range, and an empty path gives the
  // start itself.
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at;
}
}  // namespace

void VwDialogs4ProgressInfo::DescribeFields(engine::Fields<VwDialogs4ProgressInfo>& fields) {
  fields.Add("SlidProgressNow", &VwDialogs4ProgressInfo::SlidProgressNow)
      .Add("LabProgress", &VwDialogs4ProgressInfo::LabProgress)
      .Add("NowTravel", &VwDialogs4ProgressInfo::NowTravel)
      .Add("NewRecord", &VwDialogs4ProgressInfo::NewRecord)
      .Add("SprXiong", &VwDialogs4ProgressInfo::SprXiong)
      .Add("SprJinduTiaoColor", &VwDialogs4ProgressInfo::SprJinduTiaoColor);
}

void VwDialogs4ProgressInfo::Start() {
  // The template normally sets every reference; a bare panel finds its parts by place.
  if (!SlidProgressNow) SlidProgressNow = gameObject()->GetComponent<engine::Slider>();
  if (!LabProgress) LabProgress = gameObject()->GetComponent<engine::Label>();
  if (!NowTravel) {
    if (engine::Transform* at = ProgressInfoChildAt(transform(), {1, 1})) NowTravel = at->gameObject()->GetComponent<engine::Label>();
  }
  if (!NewRecord) {
    if (engine::Transform* at = ProgressInfoChildAt(transform(), {4, 0})) NewRecord = at->gameObject();
  }
  if (SprXiong) SprXiong->AssignSpriteName(VwCtrls4Battle::XiongSprName());
}

std::string VwDialogs4ProgressInfo::TwoDigits(int index) { return (index <= 9 ? "0" : "") + std::to_string(index); }

std::string VwDialogs4ProgressInfo::PercentText(float share) {
  // The cast cuts the fraction off, so 0.999 reads "99%" and "100%" appears only for a full share;
  // larger shares are capped first.
  return std::to_string(static_cast<int>(std::min(share, 1.0f) * 100.0f)) + "%";
}

void VwDialogs4ProgressInfo::RefreshProgress() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  const int level = neighbours.DifficultLevelForShow();
  // Capped once here, so that the slider and the percent text below agree when the shared value
  // runs past 1.
  const float p = std::min(VwParts4BattleProgress::processPercent, 1.0f);
  if (SlidProgressNow) SlidProgressNow->SetValue(p);
  if (NewRecord) NewRecord->SetActive(neighbours.CanShowNewRecord());
  if (SprJinduTiaoColor) SprJinduTiaoColor->SetColor(VwParts4BattleProgress::JinduColor);
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // Dark mode is asked first and would win if both flags were set. Level 7 shows as "07" in either
  // mode, but as "7" in a normal run.
  if (modes.GetisDarkMode()) {
    SetDarkLevelLab();
  } else if (modes.GetisGoldCityMode()) {
    SetGoldCityLevelLab();
  } else if (NowTravel) {
    NowTravel->SetText(std::to_string(level));
  }
  if (LabProgress) LabProgress->SetText(PercentText(p));
}

void VwDialogs4ProgressInfo::SetDarkLevelLab() {
  if (NowTravel) NowTravel->SetText(TwoDigits(Factory()->GetGameLevelModeStatisticsService()->GetDarkModeIndex()));
}

void VwDialogs4ProgressInfo::SetGoldCityLevelLab() {
  if (NowTravel) NowTravel->SetText(TwoDigits(Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeIndex()));
}
