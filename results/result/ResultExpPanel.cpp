#include "results/result/ResultExpPanel.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultPage.h"
#include "rewards/reveal/OpenChestPool.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "run/start/RunNeighbours.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {
ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
const ZorvLevelUpConfiguredData* Row(int level) { return Factory()->GetZorvGameDataService()->GetCharacterLevelUpData(level); }
void Play(std::string_view sound) {
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->PlaytAudio(sound, 1.0f);
}
engine::GameObject* ChildOf(engine::Transform* at, std::initializer_list<int> path) {
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}
}  // namespace

float ResultExpPanel::CountSeconds(int count) { return count > 0 ? 3.0f / static_cast<float>(count) : 0.0f; }

float ResultExpPanel::bar() const { return barValue_; }

void ResultExpPanel::SetBar(float value) {
  barValue_ = value;
  if (expSlider) expSlider->SetValue(value);
}

int ResultExpPanel::NeedExp() const {
  const RoleRecord& role = ResultsNeighbours::Current().DefaultRole();
  const ZorvLevelUpConfiguredData* next = Row(role.level + 1);
  if (next != nullptr && next->level == role.level + 1) return next->upGradeExp;
  const ZorvLevelUpConfiguredData* current = Row(role.level);
  return current != nullptr ? current->upGradeExp : 0;
}

void ResultExpPanel::InitPageData() {
  engine::Transform* page = transform()->parent();
  engine::Transform* holder = page != nullptr ? page->parent() : nullptr;
  eventOnly = ChildOf(page, {6});
  if (eventOnly) eventOnly->SetActive(false);
  if (!bound_) {
    bound_ = true;
    engine::Transform* self = transform();
    expSlider = GetComponent<engine::Slider>(ChildOf(self, {0}));
    playerIcon = GetComponent<engine::AtlasSprite>(ChildOf(self, {1}));
    playerName = GetComponent<engine::Label>(ChildOf(self, {2}));
    playerLevel = GetComponent<engine::Label>(ChildOf(self, {3}));
    levelUpPrize = GetComponent<engine::AtlasSprite>(ChildOf(self, {4}));
    expCount = GetComponent<engine::Label>(ChildOf(self, {5}));
    expShow = GetComponent<engine::Label>(ChildOf(self, {6}));
    if (expShow) expShow->gameObject()->SetActive(false);
  }
  exp_ = Factory()->GetZorvGameDataService()->GetLanguage("ResultPage_Exp_Tips");
  totalAddtion = GetComponent<engine::Label>(ChildOf(page, {10, 0, 0}));
  _Resultpage = holder != nullptr ? holder->gameObject()->GetComponent<ResultPage>() : nullptr;
  SetPageData();
}

void ResultExpPanel::SetPageData() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const RoleRecord& role = neighbours.DefaultRole();
  if (levelUpPrize) levelUpPrize->gameObject()->SetActive(false);
  const ZorvLevelUpConfiguredData* next = Row(role.level + 1);
  const bool belowCap = role.level < neighbours.TopLevel() && next != nullptr && next->level == role.level + 1;
  if (expCount) expCount->gameObject()->SetActive(true);
  if (belowCap) {
    SetBar(next->upGradeExp > 0 ? static_cast<float>(role.exp) / static_cast<float>(next->upGradeExp) : 1.0f);
    if (expCount) expCount->SetText(ExpText(role.exp, next->upGradeExp));
  } else {
    SetBar(1.0f);
    const int need = NeedExp();
    if (expCount) expCount->SetText(ExpText(need, need));
  }
  if (playerIcon) playerIcon->SetSpriteName(role.icon);
  if (playerName) playerName->SetText(role.name);
  if (playerLevel) playerLevel->SetText("Lv: " + std::to_string(role.level));
}

void ResultExpPanel::ShowExpUp(int expRound) {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (expShow) expShow->gameObject()->SetActive(true);
  neighbours.SetNeedAddExp(expRound);
  chestIdList.clear();
  levelBefore = neighbours.DefaultRole().level;
  lastTweenDo = false;
  done_ = false;
  levelUps = 0;
  leftExpNow = expRound;
  SetPageData();
  if (expShow) expShow->SetText(neighbours.DefaultRole().level == neighbours.TopLevel() ? "0" : std::to_string(leftExpNow));
  SetExp(leftExpNow);
}

void ResultExpPanel::SetExp(int leftExp) {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (neighbours.DefaultRole().level >= neighbours.TopLevel()) {
    if (RunNeighbours::Shared().GetEventModeStatus() && eventOnly) eventOnly->SetActive(true);
    // At the cap the page always gets its buttons, queued chests or not.
    neighbours.SetNeedAddExp(0);
    HandBack();
    return;
  }
  if (expShow) expShow->gameObject()->SetActive(true);
  if (leftExpNow > 0) Play("SFX_ExpUp");
  const int need = NeedExp();
  leftExpNow = neighbours.SetCharacterExp(leftExp);
  barTween_.Kill();
  if (leftExpNow < 0) {
    lastTweenDo = true;
    const int exp = neighbours.DefaultRole().exp;
    const float ratio = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
    if (exp < 1) {
      TweenLastBarComplete();
      return;
    }
    barTween_ = engine::Tween::To<float>([this] { return barValue_; },
                                        [this](float value) {
                                          SetBar(value);
                                          SetBarValue();
                                        },
                                        ratio, std::max(ratio - barValue_, 0.0f) * upGradeTweenBarTime)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(gameObject())
                    .OnComplete([this] { TweenLastBarComplete(); });
    return;
  }
  barTween_ = engine::Tween::To<float>([this] { return barValue_; },
                                      [this](float value) {
                                        SetBar(value);
                                        SetBarValue();
                                      },
                                      1.0f, (1.0f - barValue_) * upGradeTweenBarTime)
                  .SetEase(engine::Ease::Linear)
                  .SetLink(gameObject())
                  .OnComplete([this] { TweenMiddleBarComplete(); });
}

void ResultExpPanel::SetBarValue() {
  const int need = NeedExp();
  if (expCount) expCount->SetText(ExpText(static_cast<int>(barValue_ * static_cast<float>(need)), need));
}

void ResultExpPanel::TweenLastBarComplete() {
  const RoleRecord& role = ResultsNeighbours::Current().DefaultRole();
  const int need = NeedExp();
  SetBar(need > 0 ? static_cast<float>(role.exp) / static_cast<float>(need) : 1.0f);
  if (expCount) expCount->SetText(ExpText(role.exp, need));
  StartRoutine("DelayShowPopup", DelayShowPopup());
}

void ResultExpPanel::TweenMiddleBarComplete() { StartRoutine("WaitForUnclokParticle", WaitForUnclokParticle()); }

engine::Routine ResultExpPanel::WaitForUnclokParticle() {
  co_await engine::WaitForSeconds(0.2);
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const int level = neighbours.DefaultRole().level;
  const ZorvLevelUpConfiguredData* row = Row(level + 1);
  const std::string function = row != nullptr ? row->upgradeUnlockFunctionId : std::string();
  if (level < neighbours.MaxLevel()) {
    NotificationCenter::Post(this, Names::ZORV_CHECK_HAVE_REDPOINT);
  } else if (function == "b099") {
    neighbours.AddNeedOpenChest("b000");
    neighbours.AddNeedOpenChest("b000");
  } else if (function.starts_with("b")) {
    neighbours.AddNeedOpenChest(function);
  }
  if (row != nullptr) neighbours.ReduceNeedAddExp(row->upGradeExp);
  neighbours.SetFunctionOpenStatus(function);
  neighbours.CharacterUpGrade();
  ++levelUps;
  if (neighbours.DefaultRole().level < neighbours.TopLevel()) {
    SetBar(0.0f);
    SetPageData();
    SetExp(leftExpNow);
  } else {
    SetPageData();
    lastTweenDo = true;
    leftExpNow = 0;
    SetBar(1.0f);
    StartRoutine("DelayShowPopup", DelayShowPopup());
  }
}

engine::Routine ResultExpPanel::DelayShowPopup() {
  // The level-up unlock popups are prepared but never shown by the panel, so the queue is empty:
  // the gain ends here, on the next frame.
  co_await engine::WaitForSeconds(0.0);
  ResultsNeighbours::Current().SetNeedAddExp(0);
  ShowMultiplierPanel();
}

void ResultExpPanel::ShowMultiplierPanel() {
  const int level = ResultsNeighbours::Current().DefaultRole().level;
  const ZorvLevelUpConfiguredData* now = Row(level);
  const ZorvLevelUpConfiguredData* before = Row(levelBefore);
  mupScoreMultiplier = now != nullptr && before != nullptr ? now->scoreMultiper - before->scoreMultiper : 0.0f;
  if (mupScoreMultiplier <= 0.0f) {
    HandBack();
    return;
  }
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    RoleScoreMultiplierAnim();
    return;
  }
  hub->ShowScoreMultiplierPanel(mupScoreMultiplier, [this] { RoleScoreMultiplierAnim(); }, 0);
}

void ResultExpPanel::RoleScoreMultiplierAnim() {
  const int count = ResultPage::RoundEven(mupScoreMultiplier * 100.0);
  if (counting_) return;
  counting_ = true;
  nStepAddtion = 0;
  const float from = Factory()->GetGameStatisticsService()->getScoreMultiplierWithCharacterLv(levelBefore);
  const int start = ResultPage::RoundEven(from * 100.0);
  engine::Sequence steps = engine::Sequence::Create();
  steps.Append(engine::Tween::To<int>([this] { return nStepAddtion; },
                                      [this, start](int value) {
                                        nStepAddtion = value;
                                        if (totalAddtion) totalAddtion->SetText("+" + std::to_string(start + nStepAddtion));
                                      },
                                      count, CountSeconds(count))
                   .SetEase(engine::Ease::Linear));
  steps.AppendCallback([this] {
    counting_ = false;
    RolePageScoreMultiplierUp();
  });
  steps.SetLink(gameObject());
  steps.Play();
}

void ResultExpPanel::RolePageScoreMultiplierUp() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (!chestIdList.empty()) {
    OpenChestPool::sharedOpenChest()->SetNeedOpenChestList(chestIdList);
    chestPlayingUIManager::Shared();  // the chest page of the scene hears the post
    NotificationCenter::Post(this, Names::ZORV_UI_OPEN_CHESTS);
    neighbours.ClearNeedOpenChest();
  }
  HandBack();
  neighbours.SetNeedAddExp(0);
}

void ResultExpPanel::HandBack() {
  if (done_) return;
  done_ = true;
  if (_Resultpage != nullptr) _Resultpage->StartUnlockScreenNow();
}
