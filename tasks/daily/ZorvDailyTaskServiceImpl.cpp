/*
 * Runs two independent daily tracks, each a ladder of tasks by level, with the player's place in
 * it kept in the save store. A report passes the weapon gate, then goes to the current task of
 * both tracks and moves progress where type and condition match. A track steps to its next level
 * only once the day has changed, the target is met and the reward is claimed, so an unfinished
 * task stays over the days. The public QuWei and PingGan methods are thin wrappers that choose a
 * Track and hand it to shared helpers.
 */
#include "tasks/daily/ZorvDailyTaskServiceImpl.h"

#include <set>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/MissionType.h"
#include "core/services/WeaponService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

ITimeService& DailyTaskServiceImplTime() { return *Factory()->GetTimeService(); }

}  // namespace

engine::Ref<ZorvDailyTaskServiceImpl>& ZorvDailyTaskServiceImpl::Instance() {
  static engine::Ref<ZorvDailyTaskServiceImpl> instance;
  return instance;
}

ZorvDailyTaskServiceImpl* ZorvDailyTaskServiceImpl::SharedDailyTaskService() {
  return SharedObject(Instance(), kObjectName, [](ZorvDailyTaskServiceImpl& service) { service.InitData(); });
}

void ZorvDailyTaskServiceImpl::InitData() {
  DownLoadServer* server = DownLoadServer::GetInstance();
  // Without a server an empty text stands in for the table. The load still counts as done, so
  // later calls do not try again by themselves.
  InitDailyTaskService(server != nullptr ? server->Load(kTableName, true) : std::string());
}

ZorvDailyTaskType ZorvDailyTaskServiceImpl::GetDilayTaskTypeFromString(std::string_view typeName) {
  static Tavori::EnumGetter<ZorvDailyTaskType> types;
  return types.GetEnum(typeName, 0);
}

// Replaces both tracks whole, so task pointers handed out earlier by Today are no longer valid.
// Stored level and progress are not touched.
void ZorvDailyTaskServiceImpl::InitDailyTaskService(std::string_view tableText) {
  quWei_ = Track{{}, GMKeys::K_CQW_LV, GMKeys::K_CQW_JD, GMKeys::K_IG_T_QWR, GMKeys::K_G_DQWT_D};
  pingGan_ = Track{{}, GMKeys::K_CLT_LV, GMKeys::K_CLT_JD, GMKeys::K_IG_T_LTR, GMKeys::K_G_DPGT_D};
  loaded_ = true;
  // Levels seen more than once: slot 0 for PingGan, slot 1 for QuWei.
  std::set<int> repeated[2];
  TableReader::Read(kTableName, tableText, {}, [&](const TableRow& row) {
    row.Require(9);
    ZorvDailyTask task;
    task.TaskID = std::string(row.Text(0));
    task.DailyTaskShuxing = row.Int(1);
    task.DailyTaskType = GetDilayTaskTypeFromString(row.Text(2));
    task.StartTiaoJian = std::string(row.Text(3));
    task.TargetCount = row.Int(4);
    task.TaskIntro = std::string(row.Text(5));
    task.TaskLevel = row.Int(6);
    task.RewardCoffCount = row.Int(7);
    task.JiShuType = GetDailyTaskJiShuTypeFromID(row.Int(8));
    const bool isQuWei = task.DailyTaskShuxing != 0;
    Track& track = isQuWei ? quWei_ : pingGan_;
    // Copied first, because the task is moved into the map in the next statement.
    const int level = task.TaskLevel;
    // emplace keeps the first row of a level and refuses a second. The refusal must be noted here:
    // levels 0, 1, 1, 2 leave 0, 1, 2 in the map, which would look whole below.
    if (!track.tasks.emplace(level, std::move(task)).second) repeated[isQuWei ? 1 : 0].insert(level);
  });
  // The level steps need each track to hold 0..n once each; a broken track would count into a
  // task nobody can reach, so it counts nothing at all.
  for (Track* track : {&quWei_, &pingGan_}) {
    const bool isQuWei = track == &quWei_;
    bool whole = repeated[isQuWei ? 1 : 0].empty();
    int expected = 0;
    // The map runs in ascending order, so each level must equal the counter: 0, 1, 3 fails at 3,
    // where 2 is expected. A track without rows passes and stays empty.
    for (const auto& [level, task] : track->tasks) whole = whole && level == expected++;
    if (!whole) {
      engine::Log::Error(std::string(kTableName) + ": the " + (isQuWei ? "QuWei" : "PingGan") +
                         " track's levels are not 0..n each once; the track is left empty");
      track->tasks.clear();
    }
  }
}

// The storage keys are assigned only while loading, so even a plain read or write of progress has
// to reach the track through here or PingGan.
ZorvDailyTaskServiceImpl::Track& ZorvDailyTaskServiceImpl::QuWei() {
  if (!loaded_) InitData();
  return quWei_;
}
ZorvDailyTaskServiceImpl::Track& ZorvDailyTaskServiceImpl::PingGan() {
  if (!loaded_) InitData();
  return pingGan_;
}

// -1 means the track was not started yet, which a stored level of 0 must not be mistaken for.
int ZorvDailyTaskServiceImpl::Level(const Track& track) {
  return PlayerPrefs::HasKey(track.level) ? PlayerPrefs::GetInt(track.level) : -1;
}

// Gives -1 for an empty track. Looking only at keys below the size is enough because the levels
// run from 0 without gaps.
int ZorvDailyTaskServiceImpl::MaxLevel(const Track& track) {
  int max = -1;
  for (int key = 0; key < static_cast<int>(track.tasks.size()); ++key) {
    auto found = track.tasks.find(key);
    if (found != track.tasks.end() && found->second.TaskLevel > max) max = found->second.TaskLevel;
  }
  return max;
}

void ZorvDailyTaskServiceImpl::SetLevel(Track& track, int LevelNumb) {
  // A level past the last starts over: with levels 0 to 4, 5 is stored as 0. A negative number is
  // stored as it is, and the next Refresh then treats the track as not started.
  PlayerPrefs::SetInt(track.level, LevelNumb > MaxLevel(track) ? 0 : LevelNumb, true);
}

int ZorvDailyTaskServiceImpl::GetMaxQuWeiDailyTaskNub() { return MaxLevel(QuWei()); }
int ZorvDailyTaskServiceImpl::GetMaxPingGanDailyTaskNub() { return MaxLevel(PingGan()); }
int ZorvDailyTaskServiceImpl::GetCurQuWeiLevel() { return Level(QuWei()); }
void ZorvDailyTaskServiceImpl::SetCurQuWeiLevel(int LevelNumb) { SetLevel(QuWei(), LevelNumb); }
int ZorvDailyTaskServiceImpl::GetCurPingGanLevel() { return Level(PingGan()); }
void ZorvDailyTaskServiceImpl::SetCurPingGanLevel(int LevelNumb) { SetLevel(PingGan(), LevelNumb); }

int ZorvDailyTaskServiceImpl::GetCurQuWeiJindu() { return PlayerPrefs::GetInt(QuWei().jindu); }
void ZorvDailyTaskServiceImpl::SetCurQuWeiJindu(int jindu) {
  PlayerPrefs::SetInt(QuWei().jindu, jindu, false);
  PlayerPrefs::FlushAtEndOfFrame();
}
int ZorvDailyTaskServiceImpl::GetCurPingGanJindu() { return PlayerPrefs::GetInt(PingGan().jindu); }
void ZorvDailyTaskServiceImpl::SetCurPingGanJindu(int jindu) {
  PlayerPrefs::SetInt(PingGan().jindu, jindu, false);
  PlayerPrefs::FlushAtEndOfFrame();
}
bool ZorvDailyTaskServiceImpl::ISGetToadyQuWeiReward() { return PlayerPrefs::GetBool(QuWei().reward); }
void ZorvDailyTaskServiceImpl::SetISGetToadyQuWeiReward(bool ISGet) { PlayerPrefs::SetBool(QuWei().reward, ISGet, true); }
bool ZorvDailyTaskServiceImpl::ISGetToadyPingGanReward() { return PlayerPrefs::GetBool(PingGan().reward); }
void ZorvDailyTaskServiceImpl::SetISGetToadyPingGanReward(bool ISGet) {
  PlayerPrefs::SetBool(PingGan().reward, ISGet, true);
}

// Starts a track that has no level yet, but does not advance a started one; that takes a Refresh
// call. Returns null when the level has no task, as in an empty track. The pointer leads into the
// track's map and holds until the table is read again.
const ZorvDailyTask* ZorvDailyTaskServiceImpl::Today(Track& track) {
  if (Level(track) < 0) Refresh(track);
  auto found = track.tasks.find(Level(track));
  return found != track.tasks.end() ? &found->second : nullptr;
}
const ZorvDailyTask* ZorvDailyTaskServiceImpl::GetTodayQuWeiTask() { return Today(QuWei()); }
const ZorvDailyTask* ZorvDailyTaskServiceImpl::GetTodayPingGanTask() { return Today(PingGan()); }

void ZorvDailyTaskServiceImpl::Refresh(Track& track) {
  ITimeService& time = DailyTaskServiceImplTime();
  // A first start sets the day mark to now, so the new track waits for a later day before it can
  // advance.
  if (Level(track) < 0) {
    PlayerPrefs::SetInt(track.level, 0, false);
    time.SetLastDateTime(track.date);
  }
  if (!time.IsAfterLastTime(track.date)) return;
  auto found = track.tasks.find(Level(track));
  if (found == track.tasks.end()) return;
  // Both are needed: with a target of 50, progress 50 and an unclaimed reward, the track stays
  // where it is and the reward can still be collected.
  if (PlayerPrefs::GetInt(track.jindu) >= found->second.TargetCount && PlayerPrefs::GetBool(track.reward)) {
    PlayerPrefs::SetInt(track.jindu, 0, false);
    PlayerPrefs::SetBool(track.reward, false, false);
    // Moves one level however many days have passed, and the renewed day mark stops a second step
    // on the same day. SetLevel writes at once, which carries the two resets above along with the
    // new level.
    SetLevel(track, Level(track) + 1);
    time.SetLastDateTime(track.date);
  }
}
void ZorvDailyTaskServiceImpl::RefreshTodayQuWeiDailyTask() { Refresh(QuWei()); }
void ZorvDailyTaskServiceImpl::RefreshTodayPingGanDailyTask() { Refresh(PingGan()); }
void ZorvDailyTaskServiceImpl::RefreshTodayDailyTask() {
  RefreshTodayPingGanDailyTask();
  RefreshTodayQuWeiDailyTask();
}

// Tells whether Refresh would advance the track now, without advancing it. The conditions repeat
// those in Refresh and must change together with them. It is not a pure read, since Today may
// start the track.
bool ZorvDailyTaskServiceImpl::IsRefresh(Track& track) {
  const ZorvDailyTask* task = Today(track);
  return task != nullptr && DailyTaskServiceImplTime().IsAfterLastTime(track.date) && PlayerPrefs::GetInt(track.jindu) >= task->TargetCount &&
         PlayerPrefs::GetBool(track.reward);
}
bool ZorvDailyTaskServiceImpl::TodayQuWeiDailyTaskIsRefresh() { return IsRefresh(QuWei()); }
bool ZorvDailyTaskServiceImpl::TodayPingGanDailyTaskIsRefresh() { return IsRefresh(PingGan()); }

void ZorvDailyTaskServiceImpl::Count(const Track& track, const ZorvDailyTask* task, ZorvDailyTaskType type, int amount,
                                     std::string_view condition) {
  // The condition is compared as exact text, so "0" and an empty condition do not match.
  if (task == nullptr || task->DailyTaskType != type || task->StartTiaoJian != condition) return;
  const int progress = PlayerPrefs::GetInt(track.jindu);
  // With progress 30 and amount 20, Collect gives 50 while Max stays at 30. Neither stops at
  // TargetCount.
  const int next = task->JiShuType == DailyTaskJiShuType::Collect ? SaturatingAdd(progress, amount)
                                                                    : (amount > progress ? amount : progress);
  // A report that changes nothing asks for no write.
  if (next == progress) return;
  PlayerPrefs::SetInt(track.jindu, next, false);
  PlayerPrefs::FlushAtEndOfFrame();
}

void ZorvDailyTaskServiceImpl::CheckChangeDailyTaskJindu(ZorvDailyTaskType _CurrentType, int amount, std::string_view Tiaojian) {
  if (!_isUnlockDailyTaskWeapon) return;
  Track& quWei = QuWei();
  Track& pingGan = PingGan();
  // One report can count in both tracks when their current tasks want the same type and condition.
  Count(quWei, Today(quWei), _CurrentType, amount, Tiaojian);
  Count(pingGan, Today(pingGan), _CurrentType, amount, Tiaojian);
}

const Weapon* ZorvDailyTaskServiceImpl::GetCurrentUnlockDailyMissionWeapon() {
  WeaponService* weapons = Factory()->GetWeaponService();
  if (weapons == nullptr) return nullptr;
  // The list's order decides which weapon is next; the first one not owned wins.
  for (const Weapon* weapon : weapons->GetDailyMissionWeaponList()) {
    if (weapon != nullptr && !weapon->isOwned) return weapon;
  }
  return nullptr;
}

void ZorvDailyTaskServiceImpl::CheskIsUnlockDailyTaskWeapon() {
  // With no weapon left to unlock, the gate keeps its last state instead of closing; it starts
  // open.
  if (const Weapon* next = GetCurrentUnlockDailyMissionWeapon()) {
    // For a startlevel of 10, a best owned level of 9 closes the gate to reports and 10 opens it.
    // The weapon service is not tested for null again, because a weapon was just found through it.
    _isUnlockDailyTaskWeapon = Factory()->GetWeaponService()->getOwnWeaponmaxlevel() >= next->startlevel;
  }
}
