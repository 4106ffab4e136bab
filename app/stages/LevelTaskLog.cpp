#include "app/stages/LevelTaskLog.h"

#include "core/GMKeys.h"
#include "core/HeroineState.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/ITaskService.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

std::vector<std::string> FunctionKeys() {
  return {std::string(GMKeys::KF_O_()) + "s009", std::string(GMKeys::KF_O_()) + "s000", std::string(GMKeys::K_BF_LM_L())};
}

}  // namespace

LevelTaskLog::~LevelTaskLog() { End(); }

void LevelTaskLog::Begin() {
  const std::vector<Quillon::PrefsEntry> entries = PlayerPrefs::Entries();
  kept_.clear();
  for (const std::string& key : FunctionKeys()) {
    std::optional<Quillon::PrefsValue> value;
    for (const Quillon::PrefsEntry& entry : entries) {
      if (entry.key == key) value = entry.value;
    }
    kept_.emplace_back(key, value);
  }
  begun_ = true;
  drawn_.clear();
  Draw();
  subscription_ = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_DISPLAY_SAVE_SPOINT_EFFECT,
                                                                   std::function<void()>([this] { Draw(); }));
}

void LevelTaskLog::TakeState() {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  if (drawn_.empty() || !drawn_.back().id || tasks == nullptr) return;
  Drawn& last = drawn_.back();
  last.progress = tasks->GetTaskProgressCurrentCount(*last.id);
  last.complete = tasks->GetTaskIsComplete(*last.id);
}

void LevelTaskLog::Draw() {
  TakeState();
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  if (tasks == nullptr) return;
  Drawn next;
  next.checkpoint = IHeroineState::Current().CurrentCheckPointIndex();
  const std::vector<const Task*> chosen = tasks->GetNewLevelTask();
  if (!chosen.empty()) {
    next.id = chosen.front()->id;
    next.code = chosen.front()->targetType;
    next.target = chosen.front()->targetCount;
  }
  drawn_.push_back(next);
}

void LevelTaskLog::End() {
  if (!begun_) return;
  begun_ = false;
  TakeState();
  if (subscription_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(subscription_);
  subscription_ = 0;
  for (const auto& [key, value] : kept_) {
    if (value) {
      PlayerPrefs::SetValue(key, *value, false);
    } else if (PlayerPrefs::HasKey(key)) {
      PlayerPrefs::DeleteKey(key);
    }
  }
  if (!PlayerPrefs::Flush()) engine::Log::Error("zorv: the save's function entries could not be put back after the run's level tasks");
}

std::string LevelTaskLog::Describe() const {
  std::string text = "level tasks of the recorded run: ";
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    const Drawn& d = drawn_[i];
    if (i > 0) text += ", ";
    text += "checkpoint " + std::to_string(d.checkpoint) + " ";
    if (!d.id) {
      text += "none";
      continue;
    }
    text += "task " + std::to_string(*d.id) + " (" + d.code + ") " + std::to_string(d.progress) + "/" + std::to_string(d.target);
    if (d.complete) text += " complete";
  }
  return text;
}
