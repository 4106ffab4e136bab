/*
 * Runs the task-tree page, its rows and completion marks, and the claim and level-up steps that
 * the home list uses too. Opening the page fills it from the open level of task_tree::Tree(), and
 * each row reports its taps back through callbacks that hold the page by engine::Ref. A claim is
 * recorded first, then the reveal page opens, and closing that page plays the task's mark. When
 * the last mark has burst, the level is completed, the badge change is shown and the page refills
 * with the next level. A level completed outside the page leaves a flag in memory, which the next
 * opening takes and clears. Progress and claims stay in the tree service, so rows ask for them
 * again at each refresh.
 */
#include "taskpages/tree/TaskTreePage.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/services/Purse.h"
#include "core/services/RevealQueues.h"
#include "core/services/RoleService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "home/ChooseGame.h"
#include "layout/LayoutComponent.h"
#include "shop/CurrencySalePopups.h"
#include "taskpages/tree/TaskTreeBadges.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/GoodsModels.h"
#include "ui/views/ModelViewWidgets.h"

using Names = ZorVNotificationConstant;

namespace {

// Reward models and mark particles are put on this same layer, so a change here moves both
// together.
constexpr int kUiLayer30 = 30;

std::string TaskTreePageText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// With false, SetParent keeps the local values instead of the world ones; all of them are then
// overwritten, so nothing stored in a loaded template's root transform survives.
void TaskTreePagePlace(engine::Transform* transform, engine::Transform* parent, engine::Vector3 at) {
  transform->SetParent(parent, false);
  transform->SetLocalScale({1, 1, 1});
  transform->SetLocalEulerAngles({0, 0, 0});
  transform->SetLocalPosition(at);
}

// TaskTreePageFormat: {0} and {1} of a language text.
std::string TaskTreePageFormat(std::string text, std::string_view first, std::string_view second) {
  for (auto [mark, value] : {std::pair{std::string_view("{0}"), first}, std::pair{std::string_view("{1}"), second}}) {
    // The search resumes after the inserted value, so a value that itself contains the mark cannot
    // loop for ever. The {1} pass does scan what the {0} pass inserted. Example: "{0}: {1}" with
    // "Boss" and "20" gives "Boss: 20".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

// Set by CompleteLevel and cleared by TakeOwedBadgeChange. It lives in memory only, so a restart
// forgets a badge change that has not been played.
bool& OwedBadgeChange() {
  static bool owed = false;
  return owed;
}

// This is a range test on the enumerators' numeric order: a kill measure declared outside these
// two bounds is not recognised, and any other type placed between them counts as one.
bool IsKillMeasure(MissionType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(MissionType::AllKillAnyMonster) && value <= static_cast<int>(MissionType::CaiTouKillHugeMonster);
}

}  // namespace

// ---- shared steps of the page and the home list ----

std::string task_tree::TaskText(const NewTaskInfo& info) {
  // The two optional pieces stay empty unless the task counts a best result or collects across the
  // whole game, so a plain task shows its content text alone.
  const std::string best = info.CountingRules == MissionCountingRules::Best ? TaskTreePageText("TaskTree_Task_Best") : std::string();
  const std::string allGame = info.IsAllGameCollect ? TaskTreePageText("TaskTree_Task_IsAllGameCollect") : std::string();
  const std::string content = TaskTreePageText("TaskTree_Task_" + info.neiRong);
  // Arabic takes the pieces in the opposite order. They are joined before formatting, so {0} and
  // {1} are filled in whichever piece carries them.
  const std::string format = Factory()->GetGameDataLocal()->isAR() ? content + allGame + best : best + allGame + content;
  return TaskTreePageFormat(format, info.JiShuRuleInfo.RuleNeiRong, std::to_string(info.target));
}

bool task_tree::IsClaimed(const NewTaskInfo& info) { return Tree().GetTaskIsComplete(info.index); }

// The claim is recorded before the reveal page opens, not when it closes. IsClaimed is therefore
// already true while the reveal is showing, and GetReward relies on that to ignore a second tap.
// `closed` is handed to the reveal page and is not called here.
void task_tree::Claim(const NewTaskInfo& info, std::function<void()> closed) {
  std::vector<ZorvReward> grants{info.Reward};
  {
    // The claimed mark and the reward's queue entry reach the disk together.
    Quillon::PlayerPrefs::OneWrite together;
    Tree().SetTaskIsComplete(info.index);
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(grants), true);
  }
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(grants, std::move(closed), GetRewardWay::TaskTree));
}

bool task_tree::LevelAllClaimed() {
  const NewTaskLevelInfo* open = Tree().GetCurOpenTaskLevel();
  // A level without tasks counts as not claimed; otherwise the loop below would find nothing
  // missing and the level could complete with no claim at all.
  if (open == nullptr || open->TaskInfos.empty()) return false;
  for (const NewTaskInfo& task : open->TaskInfos) {
    if (!IsClaimed(task)) return false;
  }
  return true;
}

// Returns true only for the call that really completes the level. The level must be the open one
// with every task claimed, so a late or repeated call for a level that is no longer open changes
// nothing and returns false.
bool task_tree::CompleteLevel(int level) {
  const NewTaskLevelInfo* open = Tree().GetCurOpenTaskLevel();
  if (open == nullptr || open->TaskLevel != level || !LevelAllClaimed()) return false;
  Tree().SetTaskLevelIsComplete(level);
  // The open level is asked for again because marking the level complete moves it on; it is null
  // when no further level is open.
  const NewTaskLevelInfo* next = Tree().GetCurOpenTaskLevel();
  RoleService* roles = Factory()->GetZorvRoleService();
  // The role stores the number of the newly open level. After the last level there is no next one,
  // so the role keeps its old number and is not saved.
  if (RoleDetailData* role = roles->GetDefaultCharacter(); role != nullptr && next != nullptr) {
    role->TaskTreeCurOpenLevel = next->TaskLevel;
    roles->SaveCharactersData();
  }
  engine::Log::Info("task tree: level " + std::to_string(level) + " completed");
  // Whoever completes the level owes the player the badge change. The page clears this at once in
  // AllTaskCompleteCallBack because it plays the change itself; after any other caller it waits
  // for ShowTaskTreePage.
  OwedBadgeChange() = true;
  return true;
}

// Reading clears the flag, so one completed level plays its badge change once.
bool task_tree::TakeOwedBadgeChange() { return std::exchange(OwedBadgeChange(), false); }

// Tells where a task's go button leads. An empty result means there is no place to jump to, and
// the page then shows the task's tip instead.
std::optional<StarGameWay> task_tree::JumpWay(MissionType type) {
  // Kill measures are handled by range before the switch, which does not list them; without this
  // line they would reach the default and show a tip.
  if (IsKillMeasure(type)) return StarGameWay::All;
  switch (type) {
    case MissionType::Pefect:
    case MissionType::Comobo:
    case MissionType::TopCombo:
    case MissionType::Score:
    case MissionType::UseSpeedUpTimes:
    case MissionType::ReliveTimes:
    case MissionType::Travel:
    case MissionType::CompleteLevelFullBlood:
    case MissionType::EnterFeverTimes: return StarGameWay::All;
    case MissionType::JoinNormal: return StarGameWay::Traval;
    case MissionType::JoinEvent: return StarGameWay::Event;
    case MissionType::JoinDark:
    case MissionType::DarkMaxLevel: return StarGameWay::Dark;
    case MissionType::JoinGoldCity:
    case MissionType::GoldCityMaxLevel: return StarGameWay::Light;
    case MissionType::GetWeapon:
    case MissionType::GetWhiteWeapon:
    case MissionType::GetGreenWeapon:
    case MissionType::GetBlueWeapon:
    case MissionType::GetPurpleWeapon:
    case MissionType::GetGoldWeapon: return StarGameWay::Weapon;
    case MissionType::GetEquipment:
    case MissionType::TryEquipment: return StarGameWay::Equip;
    case MissionType::GetHair: return StarGameWay::Role;
    case MissionType::GetHushiBox: return StarGameWay::Nurse;
    default: return std::nullopt;
  }
}

// ---- the completion mark ----

engine::Color32 TaskTreeCompleteBiaoJi::ParticleColor(int index) {
  static constexpr engine::Color32 kColours[] = {{128, 128, 128, 255}, {255, 40, 80, 255}, {255, 110, 0, 255},
                                                 {255, 203, 0, 255},   {206, 255, 0, 255}, {56, 203, 238, 255},
                                                 {0, 116, 255, 255},   {247, 77, 255, 255}};
  return kColours[index >= 0 && index < 8 ? index : 0];
}

void TaskTreeCompleteBiaoJi::DescribeFields(engine::Fields<TaskTreeCompleteBiaoJi>& fields) {
  using C = TaskTreeCompleteBiaoJi;
  fields.Add("GobjBlack", &C::GobjBlack)
      .Add("GobjGuang", &C::GobjGuang)
      .Add("SprShuXian", &C::SprShuXian)
      .Add("SprPoint", &C::SprPoint)
      .Add("SprGuang", &C::SprGuang)
      .Add("ParGuang", &C::ParGuang)
      .Add("Index", &C::Index);
}

void TaskTreeCompleteBiaoJi::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(TaskTreeCompleteBiaoJi, PlayStrikeSound)); }

// Resets the mark before showing its state, since marks are reused from level to level. For a
// claimed task it goes through TaskCompleteDo: a visible mark plays burst and sound again, while a
// hidden one goes straight to its lit state.
void TaskTreeCompleteBiaoJi::InitUpBiaoJi(int index, bool IsComplete) {
  Index = index;
  SetGobjActive(GobjBlack.Get(), true);
  SetGobjActive(GobjGuang.Get(), false);
  SetBiaoJiColor(ParticleColor(index));
  if (IsComplete) TaskCompleteDo(false, nullptr);
}

// The variant for the mark inside a task row: it sets the state without burst or sound. The row
// applies its own colour afterwards.
void TaskTreeCompleteBiaoJi::InitBiaoJiFromTaskItem(int index, bool IsComplete) {
  Index = index;
  RefreshBiaoJi(IsComplete);
}

void TaskTreeCompleteBiaoJi::RefreshBiaoJi(bool IsComplete) {
  SetGobjActive(GobjBlack.Get(), !IsComplete);
  SetGobjActive(GobjGuang.Get(), IsComplete);
}

// The callback runs only when IsCompleteAll is true. Otherwise it is merely stored until the next
// call replaces it. A burst still running is stopped first, so that two routines do not switch the
// same objects.
void TaskTreeCompleteBiaoJi::TaskCompleteDo(bool IsCompleteAll, std::function<void()> AllCompleteCallBack) {
  allComplete_ = std::move(AllCompleteCallBack);
  StopRoutine("PlayParticle");
  if (!gameObject()->activeInHierarchy()) {
    // A hidden mark shows its end state without the burst.
    SetGobjActive(GobjGuang.Get(), true);
    SetGobjActive(GobjBlack.Get(), false);
    if (IsCompleteAll) {
      // The stored callback is emptied before it is called, so it runs at most once, and it may
      // itself start this mark again without its new callback being wiped.
      if (std::function<void()> done = std::exchange(allComplete_, nullptr)) done();
    }
    return;
  }
  StartRoutine("PlayParticle", PlayParticle(IsCompleteAll));
}

void TaskTreeCompleteBiaoJi::InitParGobj() {
  // A burst left over from a stopped routine is used again. Without the lit object there is no
  // parent to hang a burst on, and PlayParticle then goes on without one.
  if (ParGobj || !GobjGuang) return;
  engine::GameObject* burst = UiPages::Load(kBurst, GobjGuang->transform());
  if (burst == nullptr) return;  // logged by the loader
  TaskTreePagePlace(burst->transform(), GobjGuang->transform(), {0, 0, 0});
  // Passing true takes in inactive children as well, so every particle system of the burst gets
  // the colour. Index must be set before this point, because the colour comes from it.
  for (engine::ParticleSystem* system : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->main.startColor = engine::Color::FromColor32(ParticleColor(Index));
  }
  // Kept off until PlayParticle has lit the parent and switches the burst on itself.
  burst->SetActive(false);
  ParGobj = burst;
}

// Runs in two waits. During the burst the glow sprite is hidden and the dark state is still on;
// after it the glow replaces the dark state and the callback runs. The second wait only lets the
// burst fade before it is destroyed.
engine::Routine TaskTreeCompleteBiaoJi::PlayParticle(bool IsCompleteAll) {
  if (!ParGobj) InitParGobj();
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Ding2", 1.0f);
  if (SprGuang) SprGuang->gameObject()->SetActive(false);
  SetGobjActive(GobjGuang.Get(), true);
  engine::SetActiveIfPresent(ParGobj, true);
  co_await engine::WaitForSeconds(kBurstSeconds);
  if (SprGuang) SprGuang->gameObject()->SetActive(true);
  SetGobjActive(GobjBlack.Get(), false);
  if (IsCompleteAll) {
    // Called before the second wait, so the page's level-up starts while this mark's burst is
    // still fading.
    if (std::function<void()> done = std::exchange(allComplete_, nullptr)) done();
  }
  co_await engine::WaitForSeconds(kGlowSeconds);
  if (ParGobj) {
    engine::Object::Destroy(ParGobj.Get());
    // The reference is emptied along with the object, so the next play loads a new burst in the
    // colour of the Index set by then.
    ParGobj = {};
  }
}

void TaskTreeCompleteBiaoJi::TaskCompleteInTaskItemDo() {
  SetGobjActive(GobjBlack.Get(), false);
  if (ParGuang) ParGuang->gameObject()->SetActive(true);
}

void TaskTreeCompleteBiaoJi::SetBiaoJiColor(engine::Color32 colour) {
  SetUiSpriteColor(SprShuXian.Get(), colour);
  SetUiSpriteColor(SprPoint.Get(), colour);
  if (SprGuang) SprGuang->SetColor(engine::Color::FromColor32(colour));
  if (ParGuang) {
    SetParticleStartColor(ParGuang.Get(), colour);
    SetGobjLayer(ParGuang->gameObject(), kUiLayer30, false);
  }
}

void TaskTreeCompleteBiaoJi::PlayStrikeSound() {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Ding2", 1.0f);
}

// ---- the task row ----

engine::Color32 TaskTreeSingleItem::TaskColor(int index) {
  static constexpr engine::Color32 kColours[] = {{255, 255, 255, 255}, {255, 0, 48, 255},  {255, 110, 0, 255},
                                                 {255, 203, 0, 255},   {206, 255, 0, 255}, {56, 203, 238, 255},
                                                 {0, 116, 255, 255},   {247, 77, 255, 255}};
  return kColours[index >= 0 && index < 8 ? index : 0];
}

void TaskTreeSingleItem::DescribeFields(engine::Fields<TaskTreeSingleItem>& fields) {
  using C = TaskTreeSingleItem;
  fields.Add("LabTaskContent", &C::LabTaskContent)
      .Add("LabTaskSchedule", &C::LabTaskSchedule)
      .Add("LabRewardCount", &C::LabRewardCount)
      .Add("LabSkipCost", &C::LabSkipCost)
      .Add("SprRewardIcon", &C::SprRewardIcon)
      .Add("GobjSliderBG", &C::GobjSliderBG)
      .Add("SprSlider", &C::SprSlider)
      .Add("SprGou", &C::SprGou)
      .Add("SprClameButton", &C::SprClameButton)
      .Add("SliTaskSchedule", &C::SliTaskSchedule)
      .Add("GobjModelPoint", &C::GobjModelPoint)
      .Add("GobjGetBtn", &C::GobjGetBtn)
      .Add("GobjGotBtn", &C::GobjGotBtn)
      .Add("GobjCompleteParticle", &C::GobjCompleteParticle)
      .Add("GobjGuang", &C::GobjGuang)
      .Add("GobjGoBtn", &C::GobjGoBtn)
      .Add("GobjSkipBtn", &C::GobjSkipBtn)
      .Add("GobjTipsBtn", &C::GobjTipsBtn)
      .Add("canliu_particle", &C::canliu_particle);
}

void TaskTreeSingleItem::Messages(engine::MessageTable& table) {
  using C = TaskTreeSingleItem;
  table.Add(ZORV_MESSAGE(C, ClickGetItButton));
  table.Add(ZORV_MESSAGE(C, ClickGoBtn));
  table.Add(ZORV_MESSAGE(C, ShowTaskTips));
  table.Add(ZORV_MESSAGE(C, SkipCurTask));
}

// Fills a row for a task and can be called again on a row already in use. CurTaskInfo is stored
// first because SetBtnShow and the skip price read it instead of the parameter.
void TaskTreeSingleItem::InitSingleItem(const NewTaskInfo& info, int index) {
  CurTaskInfo = info;
  IndexInTaskList = index;
  SetGobjActive(GobjCompleteParticle.Get(), false);
  SetLabTaskContent(LabTaskContent.Get(), info);
  SetSliTaskSchedule(info);
  SetReward(info.Reward);
  const bool claimed = task_tree::IsClaimed(info);
  SetBtnShow(claimed);
  Colour(index);
  SetGobjLayer(GobjCompleteParticle.Get(), kUiLayer30, true);
  InitBiaoJi(index, claimed);
  // The completion effect runs only for a finished task that still waits to be claimed, which is
  // the state in which SetBtnShow offers the get button.
  if (!claimed && task_tree::Tree().GetTaskSchedule(info) >= info.target) PlayCompleteParticle();
}

void TaskTreeSingleItem::SetLabTaskContent(engine::Label* label, const NewTaskInfo& info) {
  SetUiLabelText(label, task_tree::TaskText(info), true);
}

void TaskTreeSingleItem::SetSliTaskSchedule(const NewTaskInfo& info) {
  const int t = info.target;
  int p = task_tree::Tree().GetTaskSchedule(info);
  // Progress is capped at the target, and a claimed task always shows as full. Example: target 10
  // with progress 13 shows "10 / 10" and a full bar; progress 4 shows "4 / 10" and a bar at 0.4.
  if (p > t || task_tree::IsClaimed(info)) p = t;
  // A target of 0 would divide by zero, so it shows a full bar.
  if (SliTaskSchedule) SliTaskSchedule->SetValue(t > 0 ? static_cast<float>(p) / static_cast<float>(t) : 1.0f);
  SetUiLabelText(LabTaskSchedule.Get(), std::to_string(p) + " / " + std::to_string(t), true);
}

// Codes starting with e or w, in either case, are shown as a 3D model and all others as an icon.
// Each branch hides what the other one shows, because a reused row may still hold the previous
// task's reward.
void TaskTreeSingleItem::SetReward(const ZorvReward& reward) {
  const std::string& code = reward.rewardType;
  const char first = code.empty() ? '\0' : code[0];
  const bool model = first == 'e' || first == 'E' || first == 'w' || first == 'W';
  if (model) {
    SetReward4Model(code);
    if (SprRewardIcon) SprRewardIcon->gameObject()->SetActive(false);
  } else {
    ReturnModel();
    SetGobjActive(GobjModelPoint.Get(), false);
    SetReward4Icon(code);
  }
  SetUiLabelText(LabRewardCount.Get(), std::to_string(reward.rewardCount), reward.rewardCount > 1);
}

// Returns a model path for equipment and weapons but a sprite name for everything else, where an
// unknown code gives an empty string.
std::string TaskTreeSingleItem::GetRewardModelName(std::string_view code) {
  const char first = code.empty() ? '\0' : code[0];
  if (first == 'e' || first == 'E') {
    RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
    int id = 0;
    if (role != nullptr) {
      const std::string& roleId = role->characterId;
      std::size_t at = 0;
      while (at < roleId.size() && (roleId[at] < '0' || roleId[at] > '9')) ++at;
      // Takes the first run of digits in the character id: "role07b" gives 7, and code "E12" then
      // becomes "InGameCharacters/c07_E12_UI". With no role or no digit the id is 0, which gives
      // "c00".
      id = at < roleId.size() ? std::atoi(roleId.c_str() + at) : 0;
    }
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "InGameCharacters/c%02d_", id);
    return std::string(prefix) + std::string(code) + "_UI";
  }
  if (first == 'w' || first == 'W') {
    std::string name(code);
    // Only the letter's case changes: "w12" becomes "Weapon/W12". Every lower-case w in the code
    // is raised, not just the first.
    for (char& c : name) {
      if (c == 'w') c = 'W';
    }
    return "Weapon/" + name;
  }
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}

std::string_view TaskTreeSingleItem::IconAtlasOf(std::string_view code) { return goods_models::IconAtlas(code); }

void TaskTreeSingleItem::SetReward4Model(std::string_view code) {
  // The model from the last fill goes back to the pool before another is fetched; otherwise the
  // reference would be overwritten and the old model would stay under the row.
  ReturnModel();
  if (!GobjModelPoint) return;
  GobjModelPoint->SetActive(true);
  engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(GetRewardModelName(code), GobjModelPoint->transform());
  if (model == nullptr) return;  // a reward without its model shows nothing
  ObjrewardModel = model;
  SetRewardModelPOS(code);
  model_view::SetLayerRecursively(model, kUiLayer30);
}

// Takes position, angles and scale from the locate tables, or from fixed defaults when the code
// has no entry. All three are set on each path because a pooled model may still carry the values
// of its last use. `code` must not be empty, since the weapon path cuts off its first character;
// SetReward sends only non-empty codes here.
void TaskTreeSingleItem::SetRewardModelPOS(std::string_view code) {
  engine::GameObject* model = ObjrewardModel.Get();
  if (model == nullptr) return;
  engine::Transform* t = model->transform();
  t->SetParent(GobjModelPoint->transform(), false);
  const char first = code.empty() ? '\0' : code[0];
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (first == 'e' || first == 'E') {
    const auto& table = data->GetEquipmentLocate();
    if (const auto row = table.find(std::string(code)); row != table.end()) {
      t->SetLocalPosition(row->second.IconPocation);
      t->SetLocalEulerAngles(row->second.IconAngles);
      t->SetLocalScale(row->second.IconScale);
      return;
    }
    t->SetLocalPosition({0, 0, -30});
    t->SetLocalEulerAngles({-73, -180, 33});
    t->SetLocalScale({300, 300, 300});
    return;
  }
  const auto& table = data->GetWeaponLocate();
  // Weapon rows are keyed by the number after the letter: "w12" looks up 12. Text that does not
  // start with a number becomes 0.
  if (const auto row = table.find(std::atoi(std::string(code.substr(1)).c_str())); row != table.end()) {
    t->SetLocalPosition(row->second.IconPocation);
    t->SetLocalScale(row->second.IconScale);
    t->SetLocalEulerAngles(row->second.IconAngles);
    return;
  }
  t->SetLocalPosition({-9, -17, 0});
  t->SetLocalEulerAngles({-67, 90, 90});
  t->SetLocalScale({80, 80, 80});
}

void TaskTreeSingleItem::SetReward4Icon(std::string_view code) {
  if (!SprRewardIcon) return;
  const std::string sprite = GetRewardModelName(code);
  // A code without a known icon hides the sprite, so a reused row does not keep showing the
  // previous reward's picture.
  SprRewardIcon->gameObject()->SetActive(!sprite.empty());
  if (sprite.empty()) return;
  const std::string_view atlas = IconAtlasOf(code);
  // The atlas is made available before the sprite is pointed at it.
  UiPages::EnsureAtlas(atlas);
  SprRewardIcon->SetAtlasName(std::string(atlas));
  SprRewardIcon->SetSpriteName(sprite);
}

void TaskTreeSingleItem::ReturnModel() {
  if (ObjrewardModel) ObjectPool::DefaultObjectPool()->returnObjectToPool(ObjrewardModel.Get());
  ObjrewardModel = {};
}

// The model is borrowed from the pool and hangs under the row, so it is handed back when the row
// goes.
void TaskTreeSingleItem::OnDestroy() { ReturnModel(); }

void TaskTreeSingleItem::Colour(int index) {
  const engine::Color32 colour = TaskColor(index);
  if (canliu_particle) SetParticleStartColor(canliu_particle.Get(), colour);
  SetUiSpriteColor(SprSlider.Get(), colour);
  if (GobjSliderBG) {
    engine::Color back = engine::Color::FromColor32(colour);
    // The bar's background takes the row's colour at a quarter of full opacity.
    back.a = 0.25f;
    GobjSliderBG->SetColor(back);
  }
  SetUiSpriteColor(SprGou.Get(), colour);
  SetUiSpriteColor(SprClameButton.Get(), colour);
}

// IsComplete means claimed, not merely finished. Everything is switched off first, then one state
// is shown: claimed, ready to claim, or still open with the go button and, where the task allows
// it, the skip button. Progress is read from the tree here, so passing false after a skip is
// enough to bring up the get button.
void TaskTreeSingleItem::SetBtnShow(bool IsComplete) {
  for (engine::GameObject* button : {GobjGetBtn.Get(), GobjGoBtn.Get(), GobjGotBtn.Get(), GobjSkipBtn.Get()}) {
    SetGobjActive(button, false);
  }
  SetGobjActive(GobjTipsBtn.Get(), CurTaskInfo.NeedShowTips);
  if (IsComplete) {
    SetGobjActive(GobjGotBtn.Get(), true);
  } else if (task_tree::Tree().GetTaskSchedule(CurTaskInfo) >= CurTaskInfo.target) {
    SetGobjActive(GobjGetBtn.Get(), true);
  } else {
    SetGobjActive(GobjGoBtn.Get(), true);
    SetGobjActive(GobjSkipBtn.Get(), CurTaskInfo.CanSkip);
    RefreshLabSkipCost();
  }
}

void TaskTreeSingleItem::InitBiaoJi(int index, bool IsComplete) {
  if (!GobjCompleteParticle) return;
  if (auto* mark = GobjCompleteParticle->GetComponent<TaskTreeCompleteBiaoJi>()) {
    mark->InitBiaoJiFromTaskItem(index, IsComplete);
    mark->SetBiaoJiColor(TaskColor(index));
  }
}

// Switching the object off first makes sure that it is enabled anew even when it was already on.
void TaskTreeSingleItem::PlayCompleteParticle() {
  SetGobjActive(GobjCompleteParticle.Get(), false);
  SetGobjActive(GobjCompleteParticle.Get(), true);
}

void TaskTreeSingleItem::ClickGetItButton() { GetReward(false); }

void TaskTreeSingleItem::GetReward(bool IsMiniItem) {
  if (task_tree::IsClaimed(CurTaskInfo)) return;  // a second tap while the reveal opens
  // The row may be destroyed while the reveal page is open, so the callback holds a Ref and does
  // nothing once the row is gone. The claim itself has been recorded by then.
  engine::Ref<TaskTreeSingleItem> self(this);
  task_tree::Claim(CurTaskInfo, [self] {
    if (self) self->CompleteTaskGetRewardCallBack();
  });
  if (!IsMiniItem) SetGobjActive(GobjCompleteParticle.Get(), false);
}

void TaskTreeSingleItem::CompleteTaskGetRewardCallBack() {
  // The callback is taken out before the call, so one fill of the row reports one claim.
  // SetCallBack arms it again when the row is refilled.
  if (std::function<void(int)> done = std::exchange(GetRewardCallBack, nullptr)) done(IndexInTaskList);
  SetBtnShow(true);
}

void TaskTreeSingleItem::ClickGoBtn() {
  if (GoBtnCallBack) GoBtnCallBack(CurTaskInfo);
}

void TaskTreeSingleItem::ShowTaskTips() {
  if (ShowTipsWindowCallBack) ShowTipsWindowCallBack(TaskTreePageText(CurTaskInfo.TaskTips));
}

int TaskTreeSingleItem::CurLevelSkipTimes() { return task_tree::Tree().GetCurLevelSkipTimes(); }

// The price rises with the task's level and with the number of skips already made in the current
// level. Example: level 3 after two skips costs 3 * 0.5 * 5000 * 3 = 22500, and level 1 without
// skips costs 2500.
int TaskTreeSingleItem::SkipCost() const {
  const float cost = static_cast<float>(CurTaskInfo.TaskLevel) * 0.5f * 5000.0f * static_cast<float>(CurLevelSkipTimes() + 1);
  return static_cast<int>(std::lround(cost));
}

void TaskTreeSingleItem::RefreshLabSkipCost() { SetUiLabelText(LabSkipCost.Get(), std::to_string(SkipCost()), true); }

// Buys the rest of the task with coins. The row then shows the task as finished but not claimed,
// and the reward still has to be taken with the get button.
void TaskTreeSingleItem::SkipCurTask() {
  Purse& purse = *Factory()->GetPurse();
  const int cost = SkipCost();
  // The skip, its price and the progress it buys reach the disk together.
  const SpendResult paid = purse.Spend(Currency::Coins, cost, [this] {
    task_tree::Tree().AddCurLevelSkipTimes();
    // The whole target is passed as progress, whatever was there before; SetSliTaskSchedule caps
    // what is shown.
    task_tree::Tree().AddTaskSchedule(CurTaskInfo, CurTaskInfo.target);
  });
  if (paid == SpendResult::BadPrice) return;
  if (paid == SpendResult::Short) {
    const int coins = purse.Balance(Currency::Coins);
    engine::Ref<TaskTreeSingleItem> self(this);
    // Only the shortfall is offered for sale: a cost of 7500 with 6000 coins asks for 1500. After
    // the purchase the skip runs again from the start, so price and balance are both read afresh.
    if (PopupCoinsSaleCallBack) PopupCoinsSaleCallBack(cost - coins, [self] {
      if (self) self->SkipCurTask();
    });
    return;
  }
  PlayCompleteParticle();
  SetSliTaskSchedule(CurTaskInfo);
  SetBtnShow(false);
  // The skip count belongs to the level, so one skip raises the price on the other rows too; the
  // page answers this call by rewriting their price labels.
  if (SkipTaskCallBack) SkipTaskCallBack();
}

void TaskTreeSingleItem::SetCallBack(std::function<void(int)> getReward, std::function<void(const NewTaskInfo&)> go,
                                     std::function<void(const std::string&)> tips, std::function<void()> skip,
                                     std::function<void(int, std::function<void()>)> coinSale) {
  GetRewardCallBack = std::move(getReward);
  GoBtnCallBack = std::move(go);
  ShowTipsWindowCallBack = std::move(tips);
  SkipTaskCallBack = std::move(skip);
  PopupCoinsSaleCallBack = std::move(coinSale);
}

// ---- the page ----

void TaskTreePageManager::DescribeFields(engine::Fields<TaskTreePageManager>& fields) {
  using C = TaskTreePageManager;
  fields.Add("GobjTaskTipsWindow", &C::GobjTaskTipsWindow)
      .Add("TaskListParent", &C::TaskListParent)
      .Add("CompleteBiaoJiParent", &C::CompleteBiaoJiParent)
      .Add("HuiZhangController", &C::HuiZhangController)
      .Add("LabTaskTips", &C::LabTaskTips);
}

void TaskTreePageManager::Messages(engine::MessageTable& table) {
  using C = TaskTreePageManager;
  table.Add(ZORV_MESSAGE(C, HideTipsWindow));
  table.Add(ZORV_MESSAGE(C, ShowBoWuGuan));
  table.Add(ZORV_MESSAGE(C, ClosePage));
  table.Add(ZORV_MESSAGE(C, AndroidBackBtnCallBack));
}

// Gives the clip rectangle for the device class in values from 0 to 1. Classes without a case of
// their own use the default.
engine::Rect TaskTreePageManager::ClipRect(int resolutionType) {
  switch (static_cast<ResolutionType>(resolutionType)) {
    case ResolutionType::iPX: return {0, 0.0938f, 1, 0.65f};
    case ResolutionType::Samsun: return {0, 0.073f, 1, 0.678f};
    case ResolutionType::iPadPro: return {0, 0.1f, 1, 0.615f};
    case ResolutionType::SonyXperia1: return {0, 0.063f, 1, 0.723f};
    case ResolutionType::HuaWei: return {0, 0.086f, 1, 0.647f};
    default: return {0, 0.07f, 1, 0.657f};
  }
}

int TaskTreePageManager::CurOpenTaskLevel() const {
  const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel();
  return open != nullptr ? open->TaskLevel : 0;
}

// Returns null when there is no list, when the index is past its end, or when the child carries no
// row component, so callers must check the result.
TaskTreeSingleItem* TaskTreePageManager::Row(int index) const {
  if (!TaskListParent || index >= TaskListParent->transform()->childCount()) return nullptr;
  return TaskListParent->transform()->GetChild(index)->gameObject()->GetComponent<TaskTreeSingleItem>();
}

// Fills the marks and rows of the open level before the page is made active, and handles an owed
// badge change last, once everything is in place.
void TaskTreePageManager::ShowTaskTreePage() {
  engine::Ref<TaskTreePageManager> self(this);
  if (HuiZhangController) {
    HuiZhangController->InitHuiZhang([self](const NewTaskLevelInfo& level) {
      if (self) self->CompleteHuiZhangChangeDo(level);
    });
  }
  if (const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel()) {
    SetCompleteBiaoJi(*open);
    SetTaskList(*open);
  }
  ShowPage();
  SetCameraClip();
  HideTipsWindow();
  // A level completed from the home list plays its badge change here.
  if (task_tree::TakeOwedBadgeChange()) {
    const NewTaskHuiZhangInfo last = ChangeHuiZhang::LastHuiZhang();
    for (const NewTaskLevelInfo& level : task_tree::Tree().GetNewTaskLevelInfos()) {
      // The open level has already moved on, so the completed one is found by its badge. Index and
      // sprite name must both match; if no level does, completedAnimation stays as it was.
      if (level.HuiZhangInfo.Index == last.Index && level.HuiZhangInfo.SpriteName == last.SpriteName) completedAnimation = level.AnimationName;
    }
    PlayChangeHuiZhangAnimation();
  }
}

void TaskTreePageManager::SetCompleteBiaoJi(const NewTaskLevelInfo& level) {
  if (!CompleteBiaoJiParent) return;
  engine::Transform* parent = CompleteBiaoJiParent->transform();
  const int n = static_cast<int>(level.TaskInfos.size());
  if (parent->childCount() < n) {
    engine::Log::Warning("the task-tree page holds " + std::to_string(parent->childCount()) + " marks for " + std::to_string(n) +
                             " tasks; the rest show none",
                         this);
  }
  // Marks are not created here, only reused: those beyond the task count are hidden, and tasks
  // beyond the mark count go without one.
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* mark = parent->GetChild(i)->gameObject();
    if (i >= n) {
      mark->SetActive(false);
      continue;
    }
    mark->SetActive(true);
    if (auto* biaoJi = mark->GetComponent<TaskTreeCompleteBiaoJi>()) {
      biaoJi->InitUpBiaoJi(i, task_tree::IsClaimed(level.TaskInfos[static_cast<std::size_t>(i)]));
    }
    // Centres the used marks around 0. With four tasks they stand at -1.5, -0.5, 0.5 and 1.5
    // steps; with five the middle one is at 0.
    mark->transform()->SetLocalPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kMarkStep, 0, 0});
  }
}

// Rows, unlike marks, are added when there are too few. Surplus rows are hidden and kept: three
// tasks over five rows leave rows 3 and 4 inactive, ready for a longer level.
void TaskTreePageManager::SetTaskList(const NewTaskLevelInfo& level) {
  if (!TaskListParent) return;
  engine::Transform* parent = TaskListParent->transform();
  const int n = static_cast<int>(level.TaskInfos.size());
  if (parent->childCount() < n) AddTaskItem(n - parent->childCount());
  // The child count is read again here, so if a row could not be loaded the loop covers only the
  // rows that exist.
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* row = parent->GetChild(i)->gameObject();
    if (i >= n) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    SetTaskItem(row, level.TaskInfos[static_cast<std::size_t>(i)], i);
  }
}

void TaskTreePageManager::AddTaskItem(int AddCount) {
  for (int i = 0; i < AddCount; ++i) {
    engine::GameObject* row = UiPages::Load(kRowTemplate, TaskListParent->transform());
    if (row == nullptr) return;  // logged by the loader
    TaskTreePagePlace(row->transform(), TaskListParent->transform(), {0, 0, 0});
  }
}

void TaskTreePageManager::SetTaskItem(engine::GameObject* row, const NewTaskInfo& info, int index) {
  auto* item = row->GetComponent<TaskTreeSingleItem>();
  if (item == nullptr) return;
  item->InitSingleItem(info, index);
  // The callbacks are set anew at each fill because the claim callback is used up by its first
  // call. They hold the page by Ref, so a callback that outlives the page does nothing.
  engine::Ref<TaskTreePageManager> self(this);
  item->SetCallBack(
      [self](int i) {
        if (self) self->CompleteTaskCallBack(i);
      },
      [self](const NewTaskInfo& task) {
        if (self) self->ClickGoBtnCallBack(task);
      },
      [self](const std::string& tips) {
        if (self) self->ShowTipsWindow(tips);
      },
      [self] {
        if (self) self->SkipTaskCallBack();
      },
      [self](int need, std::function<void()> bought) {
        if (self) self->ShowCoinSale(need, std::move(bought));
      });
  row->transform()->SetLocalPosition({0, -kRowStep * static_cast<float>(index), 0});
}

// Runs after the reveal page has closed. The claim is already recorded by then, so the level check
// includes this task. On the last task the mark calls back after its burst and the level completes
// then.
void TaskTreePageManager::CompleteTaskCallBack(int TaskIndex) {
  if (!CompleteBiaoJiParent || TaskIndex >= CompleteBiaoJiParent->transform()->childCount()) {
    // No mark to play: the level still completes.
    if (CurTaskLevelIsAllComplete()) AllTaskCompleteCallBack();
    return;
  }
  auto* mark = CompleteBiaoJiParent->transform()->GetChild(TaskIndex)->gameObject()->GetComponent<TaskTreeCompleteBiaoJi>();
  if (mark == nullptr) return;
  engine::Ref<TaskTreePageManager> self(this);
  mark->TaskCompleteDo(CurTaskLevelIsAllComplete(), [self] {
    if (self) self->AllTaskCompleteCallBack();
  });
}

void TaskTreePageManager::AllTaskCompleteCallBack() {
  const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel();
  if (open == nullptr) return;
  // Must be read before CompleteLevel, after which the open level is the next one and this
  // animation name could no longer be reached through it.
  completedAnimation = open->AnimationName;
  if (!task_tree::CompleteLevel(open->TaskLevel)) return;
  // Clears the flag that CompleteLevel has just set; otherwise the next opening of the page would
  // play the same badge change again.
  task_tree::TakeOwedBadgeChange();  // played here
  StopAllRoutines();
  StartRoutine("AllTaskCompleteXingShiGan", AllTaskCompleteXingShiGan());
}

engine::Routine TaskTreePageManager::AllTaskCompleteXingShiGan() {
  // Plays the effect on the visible rows, which still show the completed level; they are refilled
  // only after the badge change.
  for (int i = 0; TaskListParent && i < TaskListParent->transform()->childCount(); ++i) {
    if (TaskTreeSingleItem* row = Row(i); row != nullptr && row->gameObject()->activeSelf()) row->PlayCompleteParticle();
  }
  co_await engine::WaitForSeconds(kLevelUpWait);
  PlayChangeHuiZhangAnimation();
}

void TaskTreePageManager::PlayChangeHuiZhangAnimation() {
  engine::Ref<TaskTreePageManager> self(this);
  auto closed = [self] {
    if (self) self->CloseChangeHuiZhangDo_UpHuiZhangAnimation();
  };
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kBadgeChange, {closed});
  } else {
    // Without the popup hub the closing step runs at once, so the page still goes on to the next
    // level.
    closed();
  }
}

void TaskTreePageManager::CloseChangeHuiZhangDo_UpHuiZhangAnimation() {
  if (HuiZhangController) {
    // The controller plays the completed level's animation and was given CompleteHuiZhangChangeDo
    // in ShowTaskTreePage. Without a controller the page is refilled directly, and if no level is
    // open it keeps its old rows.
    HuiZhangController->PlayAnimation(completedAnimation);
  } else if (const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel()) {
    CompleteHuiZhangChangeDo(*open);
  }
}

void TaskTreePageManager::CompleteHuiZhangChangeDo(const NewTaskLevelInfo& level) {
  SetCompleteBiaoJi(level);
  SetTaskList(level);
}

void TaskTreePageManager::ClickGoBtnCallBack(const NewTaskInfo& info) {
  if (const std::optional<StarGameWay> way = task_tree::JumpWay(info.missionType)) {
    TaskJumpOtherPage(static_cast<int>(*way));
    return;
  }
  ShowTipsWindow(TaskTreePageText(info.TaskTips));
}

// Turns the way into a home notification: 1 to 4 open the choose-game page with the way attached,
// 5 opens the weapon page and 0 shows the tap-to-play guide. Any other value posts nothing.
void PostTaskJump(engine::Component* sender, int StarWay) {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  if (StarWay >= 1 && StarWay <= 4) {
    centre->PostNotification(sender, Names::TASKPAGE_SHOWCHOOSEGAMEPAGE, NotificationData{{"StarGameWay", StarWay}});
  } else if (StarWay == 5) {
    NotificationCenter::Post(sender, Names::SHOW_WEAPON_MANAGER);
  } else if (StarWay == 0) {
    NotificationCenter::Post(sender, Names::ZORV_HOME_SHOW_TAPTOPLAY_GUIDE);
  }
}

// Leaves the page for good. The home is told to show itself and refresh the player before the jump
// is posted, and the page is destroyed last because it is the sender of all these notifications.
void TaskTreePageManager::TaskJumpOtherPage(int StarWay) {
  HidePage();
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  PostTaskJump(this, StarWay);
  engine::Object::Destroy(gameObject());
}

void TaskTreePageManager::ShowTipsWindow(const std::string& Tips) {
  if (LabTaskTips) LabTaskTips->SetText(Tips);
  engine::SetActiveIfPresent(GobjTaskTipsWindow, true);
}

void TaskTreePageManager::HideTipsWindow() { engine::SetActiveIfPresent(GobjTaskTipsWindow, false); }

void TaskTreePageManager::SkipTaskCallBack() {
  for (int i = 0; TaskListParent && i < TaskListParent->transform()->childCount(); ++i) {
    if (TaskTreeSingleItem* row = Row(i)) row->RefreshLabSkipCost();
  }
}

// `need` is the number of coins missing, not the full price. If the popup cannot be loaded or has
// no sale component, the callback is never called and the skip simply does not happen.
void TaskTreePageManager::ShowCoinSale(int need, std::function<void()> BuySuccessCallBack) {
  engine::GameObject* popup = UiPages::Load(kCoinSale, transform(), {0.0f, 0.0f, -1000.0f});
  if (popup == nullptr) return;  // logged by the loader
  popup->transform()->SetLocalScale({1, 1, 1});
  popup->transform()->SetLocalEulerAngles({0, 0, 0});
  auto* sale = popup->GetComponent<PopupCoinSale>();
  if (sale == nullptr) {
    engine::Log::Warning("the task-tree page's coin sale carries no sale component", this);
    engine::Object::Destroy(popup);
    return;
  }
  sale->PopupCurrencySaleWindow(need, std::move(BuySuccessCallBack), [] {});
}

// The page is only hidden while the museum is open, not destroyed, so its rows and marks are still
// filled when the closing callback shows it again.
void TaskTreePageManager::ShowBoWuGuan() {
  engine::Ref<TaskTreePageManager> self(this);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kMuseum, {[self] {
                if (self) self->ShowPage();
              }});
  }
  HidePage();
}

void TaskTreePageManager::ShowPage() { gameObject()->SetActive(true); }
void TaskTreePageManager::HidePage() { gameObject()->SetActive(false); }

void TaskTreePageManager::ClosePage() {
  HidePage();
  engine::Object::Destroy(gameObject());
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
}

// Both cameras get the same rectangle; with different ones, what each of them draws would be cut
// off at different edges.
void TaskTreePageManager::SetCameraClip() {
  const engine::Rect normal = ClipRect(static_cast<int>(layout::DeviceClass()));
  Scissor::Set4CameraRect("camclip", normal);
  Scissor::Set4CameraRect("parCamera", normal);
}
