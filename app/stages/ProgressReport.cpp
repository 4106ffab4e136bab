/*
 * Turns the state of the sign-in, battle pass, task tree and daily task services into two lines of
 * text, which it returns and does not print. Both functions take the services from the shared
 * factory at the time of the call, so the text shows the state at that moment. The one for after a
 * run also reads a stored preference to count the missions moved.
 */
#include "app/stages/ProgressReport.h"

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/TaskTreeService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/services/ZorvSignInService.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"

namespace {

// With a task of target 5 and progress 2 this gives "QuWei <TaskID> 2/5". Without a task it gives
// "QuWei none 2/0": the progress is still shown, and the null pointer is not followed.
std::string Track(const char* name, int progress, const ZorvDailyTask* task) {
  return std::string(name) + " " + (task != nullptr ? task->TaskID : std::string("none")) + " " + std::to_string(progress) +
         "/" + std::to_string(task != nullptr ? task->TargetCount : 0);
}

}  // namespace

std::string ProgressReport::DescribeArrival() {
  ZorvSignInService* signIn = Factory()->GetZorvSignInService();
  IBattlePassService* pass = Factory()->GetBattlePassService();
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // A missing default role counts as level 0, which shows up in the text of a locked pass.
  const int level = role != nullptr ? role->level : 0;
  std::string text = "home progress: sign-in due " + std::string(signIn->CanSigUp() ? "yes" : "no") + ", login streak " +
                     std::to_string(signIn->GetLianXuLogInDays()) + " (best " +
                     std::to_string(signIn->GetHistoryBestLianxuLoginDay()) + "), battle pass ";
  // The role level matters only while the pass is locked: level 3 with a limit of 10 would read
  // "locked (role level 3, unlocks at 10)".
  text += pass->IsUnlockBattlePass() ? "unlocked at level " + std::to_string(pass->GetPlayerBattlePassLevel())
                                     : "locked (role level " + std::to_string(level) + ", unlocks at " +
                                           std::to_string(Market_Data::LimitLevel) + ")";
  // The std::string at the front is needed because the conditional yields a plain character
  // pointer, and two of those cannot be added.
  text += std::string(", task tree: ") + (Factory()->GetTaskTreeService()->GetTaskSystemIsOpen() ? "on" : "off");
  return text;
}

std::string ProgressReport::DescribeAfterRun() {
  IBattlePassService* pass = Factory()->GetBattlePassService();
  // The number of entries ParseJinDu finds in the stored text; an absent preference is parsed as
  // an empty text. It is counted for a locked pass too, but then left out of the line.
  const std::size_t moved =
      BattlePassService::ParseJinDu(Quillon::PlayerPrefs::GetString(GMKeys::K_BP_MJ).value_or(std::string())).size();
  ZorvDailyTaskService* daily = Factory()->GetDailyTaskService();
  // A locked pass shortens this part to "locked", without level, experience or missions; the daily
  // tasks follow in both cases.
  std::string text = "progress after the recorded run: battle pass " +
                     std::string(pass->IsUnlockBattlePass() ? "level " + std::to_string(pass->GetPlayerBattlePassLevel()) +
                                                                  ", experience " +
                                                                  std::to_string(pass->GetPlayerBattlePassExperience()) +
                                                                  ", " + std::to_string(moved) + " missions moved"
                                                            : std::string("locked"));
  text += "; daily tasks " + Track("QuWei", daily->GetCurQuWeiJindu(), daily->GetTodayQuWeiTask()) + ", " +
          Track("PingGan", daily->GetCurPingGanJindu(), daily->GetTodayPingGanTask());
  return text;
}
