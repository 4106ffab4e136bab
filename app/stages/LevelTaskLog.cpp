/*
 * Records which level task the task service offers at each save point of a run and how far each
 * one got. Begin snapshots the function entries, draws once and subscribes; each save-point notice
 * draws again, and every draw first closes the previous record. End closes the last record,
 * unsubscribes and restores the entries, and Describe then words the list.
 */
#include "app/stages/LevelTaskLog.h"

#include "core/GMKeys.h"
#include "core/HeroineState.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/ITaskService.h"

namespace {

std::vector<std::string> FunctionKeys() {
  return {std::string(GMKeys::KF_O_()) + "s009", std::string(GMKeys::KF_O_()) + "s000", std::string(GMKeys::K_BF_LM_L())};
}

}  // namespace

LevelTaskLog::~LevelTaskLog() { End(); }

void LevelTaskLog::Begin() {
  // Taken before the first draw, so the snapshot holds the entries from before this log asks for
  // any task. The temporary's list is emptied by the move, so its destructor writes nothing back.
  kept_ = KeptSaveEntries(FunctionKeys());
  begun_ = true;
  drawn_.clear();
  Draw();
  subscription_ = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_DISPLAY_SAVE_SPOINT_EFFECT,
                                                                   std::function<void()>([this] { Draw(); }));
}

void LevelTaskLog::TakeState() {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  // A record without a task has no id to ask about and keeps its zero progress.
  if (drawn_.empty() || !drawn_.back().id || tasks == nullptr) return;
  Drawn& last = drawn_.back();
  last.progress = tasks->GetTaskProgressCurrentCount(*last.id);
  last.complete = tasks->GetTaskIsComplete(*last.id);
}

// The old task's state is taken before the service is asked for new ones, so its record shows what
// it reached before the next draw.
void LevelTaskLog::Draw() {
  TakeState();
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  if (tasks == nullptr) return;
  Drawn next;
  next.checkpoint = IHeroineState::Current().CurrentCheckPointIndex();
  const std::vector<const Task*> chosen = tasks->GetNewLevelTask();
  // Only the first task offered is recorded; an empty answer still adds a record, later worded
  // "none".
  if (!chosen.empty()) {
    next.id = chosen.front()->id;
    next.code = chosen.front()->targetType;
    next.target = chosen.front()->targetCount;
  }
  drawn_.push_back(next);
}

void LevelTaskLog::End() {
  // Lets the destructor follow an explicit End, or a log that never began, without doing the work
  // twice.
  if (!begun_) return;
  begun_ = false;
  // Read before the entries are put back, while the run's own state still stands.
  TakeState();
  if (subscription_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(subscription_);
  subscription_ = 0;
  kept_.PutBack();
}

// A record reads like "checkpoint 2 task 7 (code) 3/5", with " complete" added when the service
// said so.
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
