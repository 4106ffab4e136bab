/*
 * Switches the in-run tools on and off and times three of them. ToolManager holds the flags that
 * the rest of the run reads, while each timed tool keeps its own counter, in which a negative
 * duration means idle. An On... method sets the counter to 0 and raises the flag; Update then
 * advances it through StepTimer and calls the tool's kill method once totalTime is reached. A kill
 * sets the counter to -1, lowers the flag and posts the icon's removal. Because counter and flag
 * are separate, a tool can be frozen by lowering its flag alone.
 */
#include "pickups/ToolManager.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvToolService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "monsters/GuidedMissileManager.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

using Names = ZorVNotificationConstant;

// Task measures reported through AdvanceTask. Starting a timed tool advances its own measure and
// kPickAny as well.
constexpr std::string_view kPickShield = ITaskService::TARGET_TYPE_PICK_SHAIED_TOOL;
constexpr std::string_view kPickEnergy = ITaskService::TARGET_TYPE_PICK_ENERGY_TOOL;
constexpr std::string_view kPickFlash = ITaskService::TARGET_TYPE_PICK_FLASH_TOOL;
constexpr std::string_view kPickAny = ITaskService::TARGET_TYPE_PICK_TOOL_ANY;

ZorvToolService* ToolManagerTools() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService(); }

// Null without a heroine or without her particle manager; callers test the result, so the tools
// also work with no effects.
ParticleActiveManager* Effects(const Player* heroine) {
  return heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
}

// The heroine's descendant along `path` of child indices, or null where her model has no such child.
engine::GameObject* Descendant(const Player& heroine, std::initializer_list<int> path) {
  engine::Transform* at = heroine.transform();
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}

}  // namespace

// ---- ToolManager -------------------------------------------------------------------------------

void ToolManager::DescribeFields(engine::Fields<ToolManager>& fields) {
  fields.Add("inDoubleCoin", &ToolManager::inDoubleCoin);
}

ToolManager* ToolManager::existing() { return shared_.Get(); }

ToolManager* ToolManager::sharedToolManager() {
  // The reference tests false both before the first use and after the holder was destroyed, so
  // either case builds a new manager.
  if (!shared_) {
    engine::GameObject* holder = engine::GameObject::Create("toolManager");
    shared_ = holder->AddComponent<ToolManager>();
    engine::Object::DontDestroyOnLoad(holder);
  }
  return shared_.Get();
}

// The timed tools are added to the manager's own object, so they survive scene loads together with
// it.
void ToolManager::Awake() {
  engine::GameObject* self = gameObject();
  guidedMissileManager = self->AddComponent<GuidedMissileManager>();
  zorvShield = self->AddComponent<ZorvShield>();
  zorvElectricKnief = self->AddComponent<ZorvElectricKnife>();
  zorvDoubleEnergy = self->AddComponent<ZorvDoubleEnergy>();
}

void ToolManager::Update() {
  Player* heroine = Player::sharedPlayer();
  // servedHeroine_ turns false when its heroine is destroyed, and servedOne_ tells that case from
  // never having served one. The kill runs before a new heroine is taken on below, so leftovers of
  // the old run are cleared first. Clearing servedOne_ makes it happen once per heroine.
  if (servedOne_ && !servedHeroine_) {
    servedOne_ = false;
    KillAllTool();
  }
  if (heroine != nullptr && heroine != servedHeroine_.Get()) {
    servedHeroine_ = heroine;
    servedOne_ = true;
  }
}

void ToolManager::PostTool(std::string_view name, ZORV_TOOL_TYPE kind) {
  // The manager is the sender whichever tool the notice is about, so listeners tell the tools
  // apart by the "ToolType" entry.
  NotificationCenter::DefaultCenter()->PostNotification(this, name, NotificationData{{"ToolType", kind}});
}

// Like the other icon kills, this posts its notice even when the tool was off, so listeners must
// accept a removal for an icon that isn't there.
void ToolManager::KillDoubleCoin() {
  inDoubleCoin = false;
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::COIN_MULTIPLIER);
}

void ToolManager::KillScoreMulter() {
  const Player* heroine = Player::sharedPlayer();
  // The flag is tested here and cleared after, so a repeated kill takes nothing more off: a
  // multiple of 3 with the multiplier on becomes 2, and a second call leaves it at 2.
  if (scoremuliter && heroine != nullptr && heroine->ingamedatamanager) {
    heroine->ingamedatamanager->AddBasicScoreMultiple(-1.0f);
  }
  scoremuliter = false;
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP);
}

void ToolManager::KillLifeAdd() {
  inLifeAdd = false;
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::LIFE_ADDITION);
}

void ToolManager::KillAttackAccure() {
  inAttackAccure = false;
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::ATTACK_ACCURATE);
}

void ToolManager::KillATKUP() {
  inATKUP = false;
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::ATK_UP);
}

// Unlike the kills above, this posts no icon notice; it just takes back the two particles of this
// shield.
void ToolManager::KillPreShield() {
  inPreShield = false;
  if (ParticleActiveManager* effects = Effects(Player::sharedPlayer())) {
    effects->ReCyclePreGameToolShieldBeHurtParticle();
    effects->ReCyclePreGameToolShieldParticle();
  }
}

void ToolManager::KillAllTool() {
  KillDoubleCoin();
  KillAttackAccure();
  KillLifeAdd();
  KillScoreMulter();
  KillPreShield();
  if (guidedMissileManager) guidedMissileManager->KillGuidedMissile();
  if (zorvShield) zorvShield->KillShield();
  // While the heroine is alive and unpaused this only schedules the end of a running knife, so
  // inElectricKnief can still be true when KillAllTool returns.
  if (zorvElectricKnief) zorvElectricKnief->KillElectricKnief();
  if (zorvDoubleEnergy) zorvDoubleEnergy->KillDoubleEnergy();
}

// Lowers the flags of running tools but leaves their durations alone, which is how
// ResartAllPreGameTool later knows what to resume. A shield at 2 of 6 seconds keeps its 2 with
// inShield false, then goes on from 2 with 4 left.
void ToolManager::PuaseAllInGameTool() {
  if (guidedMissileManager && guidedMissileManager->GetDuration() >= 0.0f) inGuidedMissile = false;
  if (zorvShield && zorvShield->GetDuration() >= 0.0f) {
    inShield = false;
    if (ParticleActiveManager* effects = Effects(Player::sharedPlayer())) effects->ReCycleShieldParticle();
  }
  if (zorvElectricKnief && zorvElectricKnief->GetDuration() >= 0.0f) inElectricKnief = false;
  if (zorvDoubleEnergy && zorvDoubleEnergy->GetDuration() >= 0.0f) inDoubleEnergy = false;
  NotificationCenter::Post(this, Names::ZORV_INGAME_HIDE_TOOL_COUNTDOWN);
}

// Uses the same duration test as the pause, so a tool that was idle stays off. The shield also
// needs its particle played again, because the pause recycled it.
void ToolManager::ResartAllPreGameTool() {
  if (guidedMissileManager && guidedMissileManager->GetDuration() >= 0.0f) inGuidedMissile = true;
  if (zorvShield && zorvShield->GetDuration() >= 0.0f) {
    inShield = true;
    if (ParticleActiveManager* effects = Effects(Player::sharedPlayer())) effects->PlayShieldParticle(effects->Anchor());
  }
  if (zorvElectricKnief && zorvElectricKnief->GetDuration() >= 0.0f) inElectricKnief = true;
  if (zorvDoubleEnergy && zorvDoubleEnergy->GetDuration() >= 0.0f) inDoubleEnergy = true;
  NotificationCenter::Post(this, Names::ZORV_INGAME_SHOW_TOOL_COUNTDOWN);
}

// ---- the shared timer ----------------------------------------------------------------------------

Player* TimedTool::Heroine() { return Player::sharedPlayer(); }

// Adds the frame first and then compares, so reaching the total exactly counts as run out. With
// totalTime 6, a duration of 5, a frame of 0.5 s and a clock scale of 2, the sum is 6 and the
// result is true. It does not stop the counter: the caller must kill the tool, or the next frame
// reports true again.
bool TimedTool::StepTimer(bool flag) {
  const Player* heroine = Heroine();
  if (duration < 0.0f || heroine == nullptr || heroine->isPause || !heroine->alive || !flag) return false;
  duration += engine::Time::deltaTime() * heroine->clockScale;
  return totalTime <= duration;
}

void TimedTool::AdvanceTask(std::string_view measure) {
  // With no task service composed, the pick goes uncounted and the tool still starts.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, 1);
}

// ---- shield --------------------------------------------------------------------------------------

void ZorvShield::DescribeFields(engine::Fields<ZorvShield>& fields) { fields.Add("totalTime", &ZorvShield::totalTime); }

// Replaces the default of 6 seconds with the table's value; OnShield sets the span anew at every
// start.
void ZorvShield::Start() { totalTime = ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::SHIELD); }

void ZorvShield::Update() {
  if (StepTimer(ToolManager::sharedToolManager()->inShield)) KillShield();
}

void ZorvShield::OnShield(bool isNotTxtData, float time) {
  Player* heroine = Heroine();
  if (heroine == nullptr) return;
  // Renewing a running shield counts as another pick for the tasks.
  AdvanceTask(kPickShield);
  AdvanceTask(kPickAny);
  // Read before duration is reset below, since afterwards a fresh start and a renewal look the
  // same. The particle is played only for a fresh start, because a running shield already has one.
  const bool running = duration >= 0.0f;
  if (!running) {
    if (ParticleActiveManager* effects = Effects(heroine)) effects->PlayShieldParticle(effects->Anchor());
  }
  totalTime = isNotTxtData ? time : ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::SHIELD);
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->PostTool(ZorVNotificationConstant::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::SHIELD);
  // If a renewal finds the heroine standing still, her speed is brought back from the road
  // follower's backup value.
  if (running && heroine->roadFollower && heroine->roadFollower->speed == 0.0f) {
    heroine->roadFollower->speed = heroine->roadFollower->GetSpeedBackUp();
  }
  duration = 0.0f;
  tools->inShield = true;
}

void ZorvShield::KillShield() {
  // Any negative value would mean idle to StepTimer and to the pause and resume tests.
  duration = -1.0f;
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->inShield = false;
  tools->PostTool(ZorVNotificationConstant::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::SHIELD);
  if (ParticleActiveManager* effects = Effects(Heroine())) effects->ReCycleShieldParticle();
}

// ---- double energy -------------------------------------------------------------------------------

void ZorvDoubleEnergy::DescribeFields(engine::Fields<ZorvDoubleEnergy>& fields) {
  fields.Add("totalTime", &ZorvDoubleEnergy::totalTime);
}

void ZorvDoubleEnergy::Start() { totalTime = ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::DOUBLE_ENERGY); }

void ZorvDoubleEnergy::Update() {
  if (StepTimer(ToolManager::sharedToolManager()->inDoubleEnergy)) KillDoubleEnergy();
}

// A renewal takes the same path as a first start, so DOUBLE_ENERGY_SHOW can be posted again with
// no hide in between.
void ZorvDoubleEnergy::OnDoubleEnergy() {
  if (Heroine() == nullptr) return;
  AdvanceTask(kPickEnergy);
  AdvanceTask(kPickAny);
  totalTime = ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::DOUBLE_ENERGY);
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->PostTool(ZorVNotificationConstant::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::DOUBLE_ENERGY);
  duration = 0.0f;
  tools->inDoubleEnergy = true;
  NotificationCenter::Post(this, ZorVNotificationConstant::DOUBLE_ENERGY_SHOW);
}

void ZorvDoubleEnergy::KillDoubleEnergy() {
  duration = -1.0f;
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->inDoubleEnergy = false;
  tools->PostTool(ZorVNotificationConstant::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::DOUBLE_ENERGY);
  // Posted even if double energy wasn't running, for example when KillAllTool ends a run without
  // it.
  NotificationCenter::Post(this, ZorVNotificationConstant::DOUBLE_ENERGY_HIDE);
}

// ---- electric knife ------------------------------------------------------------------------------

void ZorvElectricKnife::DescribeFields(engine::Fields<ZorvElectricKnife>& fields) {
  fields.Add("totalTime", &ZorvElectricKnife::totalTime);
}

void ZorvElectricKnife::Start() { totalTime = ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::ELECTRIC_KNIFE); }

void ZorvElectricKnife::Update() {
  // KillElectric is called here rather than KillElectricKnief, which would merely push the counter
  // past its end again and leave the knife running.
  if (StepTimer(ToolManager::sharedToolManager()->inElectricKnief)) KillElectric();
}

void ZorvElectricKnife::OnElectricKnife() {
  Player* heroine = Heroine();
  if (heroine == nullptr) return;
  // The parts are looked up only on a fresh start. SetWeaponToKnief moves the blade to another
  // parent, so during a running knife the second path would no longer lead to it.
  if (duration < 0.0f) {
    weaponGo = Descendant(*heroine, {3, 0, 0, 0, 6, 0, 0});
    dianDaoGo = Descendant(*heroine, {3, 0, 0, 0, 6, 2, 0});
    SetWeaponToKnief();
  }
  AdvanceTask(kPickFlash);
  AdvanceTask(kPickAny);
  if (InGameDataManager* run = heroine->ingamedatamanager.Get()) {
    // Paused here and released in KillElectric, so the two must stay paired.
    run->PauseComboEndTimingBySpecialTool();
    run->SetSpecialComboDurationTiming(5.0f);
  }
  totalTime = ToolManagerTools()->GetInGameToolDuration(ZORV_TOOL_TYPE::ELECTRIC_KNIFE);
  duration = 0.0f;
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->inElectricKnief = true;
  tools->PostTool(ZorVNotificationConstant::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::ELECTRIC_KNIFE);
  // Monsters listed during an earlier knife must not count for this one.
  attackedMonster.clear();
}

void ZorvElectricKnife::SetWeaponToKnief() {
  if (!weaponGo) return;
  weaponGo->SetActive(false);
  engine::Transform* parent = weaponGo->transform()->parent();
  // The blade needs the weapon's sibling at index 1 as its new parent, hence the test for at least
  // two children.
  if (!dianDaoGo || parent == nullptr || parent->childCount() < 2) return;
  engine::Transform* blade = dianDaoGo->transform();
  blade->SetParent(parent->GetChild(1), false);
  // The local position and rotation are zeroed so that the blade sits exactly on its new parent,
  // whatever offset it had before.
  blade->SetLocalPosition({});
  blade->SetLocalRotation(engine::Quaternion::identity());
  dianDaoGo->SetActive(true);
}

void ZorvElectricKnife::SetWeaponToNormal() {
  // A pending restore is stopped first, so two kills in quick succession leave one routine, and
  // its wait starts over.
  StopRoutine("RestoreWeapon");
  StartRoutine("RestoreWeapon", RestoreWeapon());
}

engine::Routine ZorvElectricKnife::RestoreWeapon() {
  co_await engine::WaitForSeconds(0.2f);
  // Tested after the wait, because the heroine's model may have been destroyed in the meantime.
  if (!weaponGo) co_return;
  weaponGo->SetActive(true);
  engine::Transform* parent = weaponGo->transform()->parent();
  // Traces the blade's way home. The weapon is child 0 of child 0 of a node, and the blade started
  // under that node's child 2. Going up two parents from the weapon reaches the node, and
  // GetChild(2) is the blade's first parent again.
  engine::Transform* holder = parent != nullptr ? parent->parent() : nullptr;
  if (dianDaoGo && holder != nullptr && holder->childCount() > 2) dianDaoGo->transform()->SetParent(holder->GetChild(2), false);
}

void ZorvElectricKnife::CreateLigthing(Monster* monster) {
  // Both tests are needed: a knife frozen by PuaseAllInGameTool keeps a duration of 0 or more, and
  // only its lowered flag stops the hit.
  if (duration < 0.0f || !ToolManager::sharedToolManager()->inElectricKnief || monster == nullptr) return;
  originMontser = monster;
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // Stopped before it is played, so that quick hits restart the sound.
  audio->StopAudio("SFX_ElectircSword_Attack");
  audio->PlaytAudio("SFX_ElectircSword_Attack", 1.0f);
  monster->SetMonsterKillState(6);
  monster->SetDieExplosionPriority(3);
}

void ZorvElectricKnife::AddAttackedMontser(Monster* monsterInRange) {
  if (monsterInRange == nullptr) return;
  const auto listed = std::find_if(attackedMonster.begin(), attackedMonster.end(),
                                   [monsterInRange](const engine::Ref<Monster>& m) { return m.Get() == monsterInRange; });
  if (listed == attackedMonster.end()) attackedMonster.emplace_back(monsterInRange);
  // Destroyed monsters are dropped before the sort, because the comparison reads the position
  // through each reference.
  std::erase_if(attackedMonster, [](const engine::Ref<Monster>& m) { return !m; });
  std::sort(attackedMonster.begin(), attackedMonster.end(), [](const engine::Ref<Monster>& a, const engine::Ref<Monster>& b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
}

void ZorvElectricKnife::KillElectricKnief() {
  // Without this test an idle knife's -1 would be replaced below by a value that reads as running.
  if (duration < 0.0f) return;
  // Placed past the end so that the next counted frame runs out: with totalTime 6 it becomes 7,
  // and StepTimer then returns true.
  duration = totalTime + 1.0f;
  const Player* heroine = Heroine();
  if (heroine == nullptr || heroine->isPause || !heroine->alive) KillElectric();
}

void ZorvElectricKnife::KillElectric() {
  duration = -1.0f;
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->inElectricKnief = false;
  if (const Player* heroine = Heroine(); heroine != nullptr && heroine->ingamedatamanager) {
    heroine->ingamedatamanager->UnPauseComboEndTimingBySpecialTool();
  }
  tools->PostTool(ZorVNotificationConstant::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::ELECTRIC_KNIFE);
  SetWeaponToNormal();
}
