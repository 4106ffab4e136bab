/*
 * Turns contacts with two kinds of checkpoint trigger into run bookkeeping, voice lines and pool
 * warming. A contact is first tried as a monster, which goes to the shared kill rule and ends
 * there, then as the heroine's body; other colliders do nothing. The save point starts the warming
 * from a routine, after its sound, while the middle checkpoint starts it straight from the
 * contact. The last voice number is a static of each trigger class, so it carries over from one
 * checkpoint to the next.
 */
#include "run/SavePointTrigger.h"

#include <array>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/pattern/ObstacleManager.h"
#include "level/road/RoadSelector.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/CheckPointManager.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"

using Names = ZorVNotificationConstant;

namespace {

ZorvAudioService* SavePointTriggerAudio() { return ZorvAudioService::getAudioService(); }

// Null while there is no heroine or she has no run data, so callers test the result before use.
InGameDataManager* RunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

// PlayVoiceLine: "c000_VO_Checkpoint1" to "c000_VO_Checkpoint20", named as the program starts (a
// save point passes every few seconds, the first one mid-run, and its frame makes nothing new).
const std::array<std::string, 21> kVoiceLines = [] {
  // Slot 0 stays empty so that a line's number is also its index.
  std::array<std::string, 21> made;
  for (int k = 1; k <= 20; ++k) made[static_cast<std::size_t>(k)] = "c000_VO_Checkpoint" + std::to_string(k);
  return made;
}();

void PlayVoiceLine(int n) {
  if (n >= 1 && n <= 20) SavePointTriggerAudio()->PlaytAudio(kVoiceLines[static_cast<std::size_t>(n)], 0.7f);
}

// VoiceNumber: a fresh voice-line number beside the HUD's two, kept in `third`.
int VoiceNumber(int& third) {
  // The old value of `third` goes in as an excluded number before the new one replaces it, so a
  // trigger class does not repeat its own last line.
  third = CheckPointVoice::getNum(CheckPointVoice::FirstAudioRandoNumber, CheckPointVoice::SecondAudioRandoNumber, third);
  return third;
}

}  // namespace

// ---- shared ----------------------------------------------------------------------------------

int CheckPointVoice::getNum(int first, int second, int third) {
  // Draws again on a clash. With 4, 9 and 12 excluded, a 9 is thrown away and a 15 returned; three
  // exclusions leave at least 17 of the 20 numbers, so a free one always remains.
  for (;;) {
    const int n = engine::Random::Range(RandomStreams::kVoice, 1, 21);
    if (n != first && n != second && n != third) return n;
  }
}

void CheckPointVoice::KillMonsterAtCheckPoint(Monster* monster) {
  if (monster == nullptr) return;
  using S = MonsterState;
  switch (monster->mosterState) {
    case S::IDEL: case S::ATTACKING: case S::BEATTACKBACK: case S::BEHITBACK: case S::TREADDIEBACK: case S::WARNING:
    case S::RUN: case S::ATTACKGETUP: case S::HITGETUP: case S::SCAREBACK: case S::RUNCALLUP:
      monster->MonsterDie();
      break;
    default:
      break;
  }
  // The state is read afresh because MonsterDie may have changed it. SCARERUN, which the switch
  // passes over, is handled here, as is a monster still in RUN after the call.
  if (monster->mosterState == S::RUN || monster->mosterState == S::SCARERUN) monster->SetMonsterKillState(-1);
}

engine::Routine DelayCreateNextPiece(engine::Ref<engine::Behaviour> at) {
  co_await engine::WaitForSeconds(0.4);
  // Looked up after the wait, so no pointer to the heroine is held across it.
  Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr || follower->transform()->childCount() < 2) co_return;
  const auto* spawner = follower->transform()->GetChild(1)->gameObject()->GetComponent<ObstacleManager>();
  if (spawner == nullptr) co_return;
  const std::vector<std::string> pieces = spawner->GetCurrentLvPrefanbName();
  if (pieces.size() < 2) co_return;
  co_await engine::WaitForSeconds(0.1);
  // The trigger may have gone during the waits; the Ref is tested before its transform serves as
  // the piece's place.
  if (!at) co_return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::Transform* place = at->transform();
  if (engine::GameObject* piece = pool->GetObjectFromPool(pieces[1], place, place)) pool->returnObjectToPool(piece);
}

// ---- the save point ------------------------------------------------------------------------

void SavePointTrigger::OnTriggerEnter(engine::Collider* other) {
  if (Monster* monster = TriggerContact::MonsterOf(other)) {
    CheckPointVoice::KillMonsterAtCheckPoint(monster);
    return;
  }
  if (!TriggerContact::IsHeroineBody(other)) return;
  InGameDataManager* run = RunState();
  if (run == nullptr || run->temporarySavePointDataManager == nullptr) return;
  TemporarySavePointDataManager* tallies = run->temporarySavePointDataManager.Get();
  const engine::Transform* piece = transform()->parent();
  // A piece without a recorder, or a trigger without a parent, counts as an ordinary save point.
  const auto* recorder = piece != nullptr ? piece->gameObject()->GetComponent<SpecialRoadYRecorder>() : nullptr;
  tallies->EnterSavePoint(recorder != nullptr && recorder->isGuideCheck);
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->OnKPIChanged(ITaskService::TARGET_TYPE_HIGHEST_TOLLGATE, RoadSelector::GetCurrentTollgate());
  }
  // Drawn even when the tutorial keeps the line silent, so the random stream and the remembered
  // number move on at every recorded save point.
  const int n = VoiceNumber(thirdAudioRandoNumber);
  const LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  // The last level counts too, which also silences a save point reached just after the tutorial.
  const bool tutorial = levels != nullptr && (levels->GetLastLevel() == "lv_Tutorial_01" || levels->GetCurrentLevel() == "lv_Tutorial_01");
  if (!tutorial) PlayVoiceLine(n);
  if (!run->IsUIHide) NotificationCenter::Post(this, Names::ZORV_PAUSE_BTN_HIDE);
  StartRoutine("WaitPlay", WaitPlay());
  if (MyCheckpointManager && RunNeighbours::Shared().isSpecialEventTime()) MyCheckpointManager->GetTools();
}

engine::Routine SavePointTrigger::WaitPlay() {
  co_await nullptr;
  SavePointTriggerAudio()->PlaytAudio("SFX_GetCheckpoint", 1.0f);
  SavePointTriggerAudio()->SetVolumeByName("BGM_Zorv", 0.4f);
  co_await nullptr;
  GetLvPrefanbName();
}

void SavePointTrigger::GetLvPrefanbName() {
  // A warming still waiting is dropped first, so a repeated call restarts the delay instead of
  // running two side by side.
  StopRoutine("DelayCreate");
  StartRoutine("DelayCreate", DelayCreateNextPiece(engine::Ref<engine::Behaviour>(this)));
}

// The draw is negated: a 2 becomes -2, so ChangeATK adds zero or a negative amount to the attack
// tally.
int SavePointTrigger::GetCanAddATACK() const { return -engine::Random::Range(RandomStreams::kCheckpoints, 0, 3); }

void SavePointTrigger::ChangeATK() {
  InGameDataManager* run = RunState();
  if (run == nullptr || run->temporarySavePointDataManager == nullptr) return;
  run->temporarySavePointDataManager->Addattack(GetCanAddATACK());
  NotificationCenter::Post(this, Names::ZORV_REFRESH_ATK_SHOW);
}

void SavePointTrigger::DescribeFields(engine::Fields<SavePointTrigger>& fields) {
  fields.Add("MyCheckpointManager", &SavePointTrigger::MyCheckpointManager);
}

// ---- the middle checkpoint -----------------------------------------------------------------

void LevelModeMiddleCheckPoint::OnTriggerEnter(engine::Collider* other) {
  if (Monster* monster = TriggerContact::MonsterOf(other)) {
    CheckPointVoice::KillMonsterAtCheckPoint(monster);
    return;
  }
  if (!TriggerContact::IsHeroineBody(other)) return;
  // Missing run data skips only this count; the flags, the voice line and the warming still
  // follow, whereas the save point stops altogether.
  if (InGameDataManager* run = RunState()) run->AddSmallLevelNumb();
  isAddLevelModeLvl = true;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsInCheckPoint(true);
  PlayVoiceLine(VoiceNumber(thirdAudioRandoNumber));
  StopRoutine("DelayCreate");
  StartRoutine("DelayCreate", DelayCreateNextPiece(engine::Ref<engine::Behaviour>(this)));
}

void LevelModeMiddleCheckPoint::OnTriggerExit(engine::Collider* other) {
  // Monsters need no branch here: only the heroine's leaving clears the flags set on entry. A
  // warming already started runs on.
  if (!TriggerContact::IsHeroineBody(other)) return;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsInCheckPoint(false);
  isAddLevelModeLvl = false;
}
