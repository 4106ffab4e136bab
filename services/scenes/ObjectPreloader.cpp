#include "services/scenes/ObjectPreloader.h"

#include <algorithm>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "core/services/LevelMapDataService.h"
#include "level/pattern/ObstacleManager.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/FirstRoadBootstrap.h"
#include "level/road/RoadConnector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "services/launch/PreGameDownAsset.h"
#include "services/net/GameGate.h"
#include "services/scenes/PreloadNeighbours.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "ui/controls/MyButton.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {
constexpr std::string_view kCarrierName = "Momo";
constexpr std::string_view kFirstRoadName = "road-vvv";
// kChestModelsOut: chest models of one kind a run has out at once (laid ahead, taken, flying).
constexpr int kChestModelsOut = 6;

// The shader variants are warmed once per process: the draw programs stay compiled.
bool shaderVariantsWarmed = false;

engine::GameObject* FromTemplate(const std::string& name, std::string_view objectName) {
  auto loaded = engine::Resources::LoadTemplate(name);
  if (!loaded) {
    engine::Log::Error("==== the run scene's \"" + std::string(objectName) + "\" has no template " + name + " ====");
    return nullptr;
  }
  engine::GameObject* object = loaded->Instantiate();
  object->SetName(std::string(objectName));
  return object;
}

// ActivateChildren: every child of `parent` from index `from` on.
void ActivateChildren(engine::GameObject* parent, std::size_t from) {
  if (parent == nullptr) return;
  const std::vector<engine::Transform*> children(parent->transform()->children());
  for (std::size_t i = from; i < children.size(); ++i) children[i]->gameObject()->SetActive(true);
}

engine::GameObject* ChildAt(engine::GameObject* parent, std::size_t index) {
  if (parent == nullptr || parent->transform()->childCount() <= static_cast<int>(index)) {
    engine::Log::Warning("==== the run scene's carrier has no child " + std::to_string(index) + " ====");
    return nullptr;
  }
  return parent->transform()->GetChild(static_cast<int>(index))->gameObject();
}
}  // namespace

void ObjectPreloader::Awake() {
  awakeFrame_ = engine::Time::frameCount();
  // The run scene's user record; its one-second pulse returns the roads the heroine has passed.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
}

void ObjectPreloader::Update() {
  if (started || engine::Time::frameCount() - awakeFrame_ <= 5) return;
  StartRoutineOnce();
}

void ObjectPreloader::StartRoutineOnce() {
  if (started) return;
  started = true;
  StartRoutine("PreloadSteps", PreloadSteps());
}

void ObjectPreloader::StartDownAssetBundle() { StartRoutineOnce(); }

void ObjectPreloader::DownCallBack() {
  if (auto* download = gameObject()->GetComponent<PreGameDownAsset>()) engine::Object::Destroy(download);
  engine::Log::Error("down all asset bundle complete ... ");
  StartRoutineOnce();
}

namespace {

constexpr std::string_view kLifeBar = "LifeBarPanel";
constexpr int kLifeBarsAtLeast = 30;

// MonstersInThePool: every monster the pool holds, handed out or asleep (the monster families'
// keys, "BaseE_...").
int MonstersInThePool() {
  std::size_t monsters = 0;
  for (const auto& [key, sets] : ObjectPool::DefaultObjectPool()->pools) {
    if (key.starts_with("BaseE_")) monsters += sets.handedOut.size() + sets.sleeping.size();
  }
  return static_cast<int>(monsters);
}

}  // namespace

void ObjectPreloader::MultiplePreload(std::string_view objectName, int count) {
  std::vector<engine::GameObject*> taken;
  Take(objectName, count, taken);
  GiveBack(taken);
  warmed.emplace_back(std::string(objectName), count);
}

void ObjectPreloader::Take(std::string_view objectName, int count, std::vector<engine::GameObject*>& taken) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* object = pool->TakeToWarm(objectName, transform())) taken.push_back(object);
  }
}

void ObjectPreloader::GiveBack(std::vector<engine::GameObject*>& taken) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (engine::GameObject* object : taken) pool->returnObjectToPool(object);
  taken.clear();
}

void ObjectPreloader::PreloadGroup(std::string_view groupName) {
  engine::GameObject* group = engine::GameObject::Find(groupName);
  if (group == nullptr) return;
  for (engine::Transform* child : std::vector<engine::Transform*>(group->transform()->children())) {
    if (child->gameObject()->CompareTag("composite")) continue;
    if (engine::GameObject* object =
            ObjectPool::DefaultObjectPool()->GetObjectFromPool(child->gameObject()->name(), transform(), nullptr)) {
      preloadObjs.push_back(object);
    }
  }
}

void ObjectPreloader::Warm(std::initializer_list<std::pair<std::string_view, int>> names) {
  for (const auto& [name, count] : names) MultiplePreload(name, count);
}

void ObjectPreloader::Progress(float value) {
  progressReported.push_back(value);
  if (SwitchSceneLoadingCover* cover = SwitchSceneLoadingCover::switchSceneLoadingCover.Get()) cover->SetLoadingValue(value);
}

std::string ObjectPreloader::BladeEffectBase(std::string_view daoguang, std::string_view huodongDaoGuang,
                                             std::string_view attackEffectType, bool specialEventTime) {
  if (specialEventTime || daoguang != "0") {
    const std::string f(specialEventTime ? huodongDaoGuang : daoguang);
    return "particles/" + f + "/Daoguang_" + f;
  }
  static constexpr std::pair<std::string_view, std::string_view> kSets[] = {
      {"0", "particles/bai/Daoguang_Bai"}, {"1", "particles/lv/Daoguang_Lv"},   {"2", "particles/lan/Daoguang_Lan"},
      {"3", "particles/zi/Daoguang_Zi"},   {"4", "particles/jin/Daoguang_Jin"}};
  for (const auto& [type, base] : kSets) {
    if (attackEffectType == type) return std::string(base);
  }
  return {};
}

std::string ObjectPreloader::EventTrophyWeapon(const std::vector<std::string>& trophyIds) {
  if (trophyIds.size() < 4 || trophyIds[3].empty()) {
    engine::Log::Warning("==== the event has " + std::to_string(trophyIds.size()) +
                         " rank rewards, fewer than four: no trophy weapon is warmed ====");
    return {};
  }
  return "Weapon/W" + trophyIds[3].substr(1);
}

engine::Routine ObjectPreloader::PreloadSteps() {
  PreloadNeighbours& around = PreloadNeighbours::Shared();
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  const bool dark = modes.GetisDarkMode();
  const bool goldCity = modes.GetisGoldCityMode();
  const bool special = dark || goldCity;

  // 1. The attack-effect type, the freeze, the unused assets.
  const Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  const std::string attackEffectType = weapon != nullptr ? weapon->attackEffectType : std::string();
  MyButton::SetIsFreeze(true);
  engine::Resources::UnloadUnusedAssets();
  Progress(0.12f);
  co_await engine::WaitForSeconds(0.01f);

  // 2. The shader variants; the camera's background.
  if (!shaderVariantsWarmed) shaderVariantsWarmed = true;
  if (engine::Camera* camera = engine::Camera::main()) camera->SetBackgroundColor(engine::Color::white());
  Progress(0.16f);
  co_await engine::WaitForSeconds(0.01f);

  // 3. The role-model assembler; the road connector's count starts again.
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  compounder->InitData();
  RoadConnector::Index = 0;
  RoadCretor::ResetForRun();
  Progress(0.2f);
  co_await engine::WaitForSeconds(0.02f);

  // 4. The carrier, child by child: the followers before the heroine, who finds them at her
  // initialisation. Children awake already (the camera target and rig) take no frame of their
  // own, and the heroine is given a fixed two frames after her wait: when her run starts against
  // the recorded input must not depend on how many camera objects the carrier holds.
  Progress(0.24f);
  engine::GameObject* carrier = engine::GameObject::Find(kCarrierName);
  if (carrier == nullptr) carrier = FromTemplate(heroineTemplate, kCarrierName);
  if (carrier != nullptr) {
    for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
      if (child->gameObject()->activeSelf()) continue;
      child->gameObject()->SetActive(true);
      co_await nullptr;
      if (child->gameObject()->name() == "Player") {
        co_await engine::WaitForSeconds(0.02f);
        co_await nullptr;
        co_await nullptr;
      }
    }
  }
  Progress(0.26f);
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr) {
    heroine->Init();
    // Her model: put together from her outfit's parts under her model node.
    compounder->ChangeCharacter(Factory()->GetZorvPlayerService()->GetDefaultCharacterID(), heroine->avatarMount(), false);
  } else {
    engine::Log::Error("==== the run scene's carrier holds no heroine \"Player\" ====");
  }
  co_await engine::WaitForFixedUpdate();

  // 5. Her base ground height.
  if (heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->SetOriginalCurrentGroundLevel(originalGroundLevel);
  }
  co_await engine::WaitForFixedUpdate();

  // 6, 7. The carrier's sixth child's children; the fifth child's but its first.
  ActivateChildren(ChildAt(carrier, 5), 0);
  Progress(0.27f);
  co_await engine::WaitForFixedUpdate();
  ActivateChildren(ChildAt(carrier, 4), 1);
  co_await engine::WaitForFixedUpdate();

  // 8. The first road starts the chain.
  engine::GameObject* firstRoad = engine::GameObject::Find(kFirstRoadName);
  if (firstRoad == nullptr && (firstRoad = FromTemplate(firstRoadTemplate, kFirstRoadName)) != nullptr) {
    // Where the road chain puts its first road.
    firstRoad->transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::Euler(-90.0f, 180.0f, 0.0f));
  }
  // Made outside the pool, it joins the pool's roads once the runner has left it behind.
  if (firstRoad != nullptr) ObjectPool::DefaultObjectPool()->ExpectReturn(kFirstRoadName);
  if (firstRoad != nullptr) {
    auto* bootstrap = firstRoad->GetComponent<FirstRoadBootstrap>();
    if (bootstrap == nullptr) bootstrap = firstRoad->AddComponent<FirstRoadBootstrap>();
    bootstrap->SetEnabled(true);
  }
  co_await engine::WaitForSeconds(0.01f);

  // 9. The sound-effect switch as it is now.
  Progress(0.28f);
  voiceState = Factory()->GetZorvUserInfoService()->GetAudioEffectStatus();
  co_await engine::WaitForFixedUpdate();

  // 10 to 19: score popups and effects (as many as the first level map shows at once, so none is
  // made during the run).
  Warm({{"killMonsterScore", 20}, {"killMonsterPerfectScore", 7}, {"killMonsterPerfectScore_fever", 5}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.29f);
  Warm({{"particles/diandaojisha", 4}, {"particles/feiyanzoubi", 1}, {"particles/fever_EXout", 1}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.3f);
  Warm({{"particles/fever_EXout_end", 1}, {"particles/fever_guaiwubaoza", 5}, {"particles/fever_heidian", 1},
        {"ClimbTimeSlider", 1}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.31f);
  Warm({{"particles/fever_ruchang", 1}, {"particles/fuhuo", 1}, {"particles/fuhuozhendang", 1},
        {"particles/FYZB_huandao", 1}, {"particles/hudun", 1}, {"particles/xiaohudun", 1}, {"particles/huixue", 1},
        {"particles/jueseDengQiang", 1}, {"particles/jueseDengQiangFever", 1}});
  if (special) Warm({{"particles/DarkHudun", 1}, {"particles/DarkHudun-2", 1}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.32f);
  Warm({{"particles/juesebeiji", 2}, {"particles/juesebeiji_part2", 2}, {"particles/juesebeijiFever_part2", 2}});
  if (special) Warm({{"particles/hudunbeiji_part2", 2}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.33f);
  // A tool's pick-up effect stays 1.5 s: two tools taken within that time have two out.
  Warm({{"particles/juguaisiwang", 1}, {"particles/shiqudaoju", 2}, {"particles/shiquqiandai", 1},
        {"particles/TongguoGuoTVRI", 1}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.34f);
  Warm({{"particles/shiqunengliang", 3}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.35f);
  Warm({{"particles/chizuanshi", 1}, {"particles/shuangbeinengliang", 3}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.36f);
  const bool specialTime = GameGate::sharedInstance()->isSpecialEventTime();
  // The fever entry's burst is the same in every language: the one its first show takes.
  Warm({{"particles/tvri", 1}, {"particles/Fever_jinru", 1},
        {"particles/suduxian_fever", 3}, {"particles/suduxian", 3}, {"particles/tiaoyuefankui", 1},
        {"particles/tiaoyuefankui_Fever", 1}, {"particles/xialuoyanchen", 1}, {"particles/xialuoyanchen_Fever", 1},
        {"particles/fever_guaiwubaoza", 4},
        {specialTime ? "particles/Bomb_YR" : "particles/Bomb_normal", 4}});
  co_await engine::WaitForFixedUpdate();
  Progress(0.37f);
  Warm({{"particles/fever/Daoguang_Fever_Chongci", 1}, {"particles/fever/Daoguang_Fever", 3},
        {"particles/fever/Daoguang_Fever_Baodian", 3}, {"particles/fever/Daoguang_Fever_Aoe", 2},
        {"particles/fever/Daoguang_Fever_Caitou", 2}});
  co_await engine::WaitForFixedUpdate();

  // 20. The equipped weapon's blade effects.
  Progress(0.38f);
  const std::string blade =
      weapon != nullptr ? BladeEffectBase(weapon->Daoguang, weapon->huodongDaoGuang, attackEffectType, specialTime)
                        : BladeEffectBase("0", "", attackEffectType, specialTime);
  if (!blade.empty()) {
    // A quick run of kills shows six bursts at once.
    Warm({{blade + "_Caitou", 2}, {blade + "_Aoe", 2}, {blade, 3}, {blade + "_Baodian", 6}, {blade + "_Chongci", 1}});
  }
  co_await engine::WaitForFixedUpdate();

  // 21 to 29: monsters, pickups, save points, tools and side boxes.
  Warm({{"BaseE_F_F", 5}, {"BaseE_F_N", 16}});
  Progress(0.39f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{"BaseE_N_F", 9}, {"BaseE_N_G", 4}, {"BaseE_N_H", 1}, {"BaseE_N_N", 20}});
  Progress(0.41f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{"BaseE_N_S", 4}, {"BaseE_N_TC", 4}, {"BaseE_N_TD", 4}, {"BaseE_N_TR", 4}, {"DiamondTexiao", 3},
        {"bompbox", 6}, {"bumpbox_H16", 4}, {"bomb", 4}});
  // A thief's drops, a kill's bursts (a treasure box's, as empty, coin or diamond) and the
  // run's triggers, as many as a long revived run has out at once (a day of one with input had
  // 20 bonus coins and 16 coin bursts out at once).
  Warm({{"coinFromMonster", 24}, {"qiandai", 4}, {"particles/Monster_Die_Normal", 14}, {"particles/shiqujinbi", 20},
        {"particles/shiquqiandai", 3}, {"particles/muxiang_suikuai", 2}, {"particles/muxiang_suikuai_jinbi", 2},
        {"particles/muxiang_suikuai_zuanshi", 2}, {"Trigger_MonsterDie", 6}, {"Trigger_SpeedResetter", 6}});
  if (dark) {
    Warm({{"CheckPoint_true", 1}, {"CheckPoint_false", 1}});
  } else if (goldCity) {
    Warm({{"CheckPoint_GoldCityTrue", 1}});
  } else {
    Warm({{"CheckPoint", 1}});
  }
  Warm({{"doubleEnergy", 4}});
  Progress(0.43f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{special ? "COIN" : "Energy", 40}, {"inGameTool", 6}});
  Progress(0.49f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"knief", 1}, {kLifeBar, kLifeBarsAtLeast}});
  Progress(0.51f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{"road-vvv", 4}, {"RelivePoint", 16}});
  Progress(0.52f);
  co_await nullptr;
  Warm({{"shield", 1}});
  Progress(0.54f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{"Sidebox", 9}, {"Sidebox_L6", 10}, {"Sidebox_L6_h", 8}, {"Sidebox_L11_H", 6}, {"Sidebox_L20H50", 6}});
  Progress(0.56f);
  co_await engine::WaitForSeconds(0.01f);
  Warm({{"Sidebox_L13", 6}, {"Sidebox_L23", 9}, {"Sidebox_L29", 5}, {"Sidebox_L37", 3}, {"Sidebox_L46", 6},
        {"Sidebox_pureL30", 8}, {"Sidebox_Signallight", 7}});
  Progress(0.58f);
  co_await engine::WaitForSeconds(0.01f);

  // 30 to 42: obstacles and road pieces, one physics step each.
  Warm({{"IO_B_w1", 14}, {"IO_Co_a_L1", 6}, {"IO_Co_a_L2", 1}, {"IO_Co_a_L3", 11}, {"IO_Co_b_L1", 8}});
  Progress(0.6f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"IO_Ob_w1_h1_a", 8}, {"IO_Ob_w1_h1_b", 6}, {"IO_RS_L_a", 7}});
  Progress(0.62f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"IO_RS_R_a", 7}, {"IO_SlD_w1_h1_a", 3}, {"IO_SlD_w1_h2_a", 1}, {"IO_SlD_w2_h1_a", 2}, {"IO_SlD_w2_h2_a", 1},
        {"IO_SlD_w3_h1_a", 1}});
  Progress(0.64f);
  co_await engine::WaitForFixedUpdate();
  Warm({{special ? "IO_SlD_TVRI_XP_Dark" : "IO_SlD_w3_h1_TVRI", 2}, {"IO_SlD_w3_h1l1", 2}, {"IO_SlD_w3_h2_a", 1},
        {"IO_SlU_w1_h1_a", 2}, {"IO_SlU_w2_h1_a", 2}, {"IO_SlU_w1_h2_a", 2}, {"IO_SlU_w2_h1_a", 2},
        {"IO_SlU_w2_h2_a", 2}, {"IO_SlU_w3_h1_a", 2}, {"IO_SlU_w3_h1l1", 2}, {"IO_SlU_w3_h2_a", 1}});
  Progress(0.66f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"IO_W_a", 14}, {"LM_R_w1_middle", 8}, {"LM_R_w1_start", 6}});
  Progress(0.68f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_R_w2_middle", 10}, {"LM_R_w2_start", 4}, {"LM_R_w3_Con_Buttom", 8}, {"LM_R_w3_Con_C", 5},
        {"LM_R_w3_Con_CM", 10}, {"LM_R_w3_Con", 5}});
  Progress(0.7f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_R_w3_middle", 7}, {"LM_R_w3_MineM", 6}, {"LM_R_w3_MineP", 4}, {"LM_R_w3_MineS", 5},
        {"LM_R_w3_QLendOpen", 2}, {"LM_R_w3_QLstartOpen", 2}, {"LM_R_w3_QRend", 2}, {"LM_R_w3_QRendOpen", 2},
        {"LM_R_w3_QRstart", 2}, {"LM_R_w3_QRstartOpen", 2}});
  Progress(0.72f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_R_w3_RailM", 5}, {"LM_R_w3_RailS", 4}, {"LM_R_w3_ShellE", 2}, {"LM_R_w3_ShellM", 6},
        {"LM_R_w3_ShellMW", 5}, {"LM_R_w3_ShellPatch", 4}, {"LM_R_w3_ShellPatchW", 3}});
  Progress(0.74f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_R_w3_ShellS", 2}, {"LM_R_w3_start", 5}, {"LM_R_w3_TubeM", 5}, {"LM_R_w3_TubeS", 4},
        {"LM_R_w3_TunnelM", 6}, {"LM_R_w3_TunnelP", 2}, {"LM_R_w3_TunnelS", 3}});
  Progress(0.76f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_R_w3_Uppermiddle", 5}, {"LM_R_w3_Upperstart", 3}, {"LM_R_w5_Con", 1}, {"LM_R_w5_Con_Buttom", 2},
        {"LM_R_w5_Con_C", 3}, {"LM_R_w5_Con_CM", 1}});
  Progress(0.78f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_RoadTrigger_w3_L13", 4}, {"LM_RThin_Cube", 6}, {"LM_RThin_w1_middle", 9}, {"LM_RThin_w1_start", 10},
        {"LM_W_w1_h_s_TL", 5}, {"LM_W_w1_h_s_TR", 6}});
  Progress(0.8f);
  co_await engine::WaitForFixedUpdate();
  Warm({{"LM_W_w1_h_TL", 6}, {"LM_W_w1_h_TR", 6}, {"LM_W_w1_start", 5}});
  Progress(0.82f);
  co_await engine::WaitForFixedUpdate();
  // 42. The chests' models (the chest triggers lay one each), the themed chests' glow.
  for (const std::string& model : around.ChestModelNames()) MultiplePreload(model, kChestModelsOut);
  if (around.NurseChestGlows()) Warm({{"HushiChestTexiao", 2}});
  if (around.SummerChestGlows()) Warm({{"SummerChestTexiao", 2}});
  switch (around.RunningHolidayMarket()) {
    case PreloadNeighbours::HolidayMarket::Christmas: Warm({{"XueRenChestTexiao", 2}}); break;
    case PreloadNeighbours::HolidayMarket::Halloween: Warm({{"HalloweenChestTexiao", 2}}); break;
    default: break;
  }
  Warm({{"LM_W_w1_TL", 3}, {"LM_W_w1_TR", 4}});
  Progress(0.84f);
  co_await engine::WaitForFixedUpdate();

  // 43. The live event's trophy weapon.
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    const std::string trophy = EventTrophyWeapon(around.EventRankTrophyIds());
    if (!trophy.empty()) Preload(trophy);
  }
  around.WarmRunScene();
  Progress(0.9f);
  co_await engine::WaitForSeconds(0.01f);

  // 44. By mode: the mode's level objects one a frame, or the normal run's fixed chunks.
  Progress(0.92f);
  // The result page, in a frame of its own but for the first of those.
  around.WarmResultPage();
  if (special) {
    const std::vector<std::string> names = dark ? around.DarkModeLevelObjects() : around.GoldCityLevelObjects();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) co_await nullptr;
      Preload(names[i]);
    }
    if (!dark) Warm({{"Sidebox_LightBoxL10", 8}});
  } else {
    for (int frame = 0; frame < 10; ++frame) co_await nullptr;
    if (!Factory()->GetNewbieGuideService()->IsGuideOccured(8)) Preload("LVL_preLevel_fever");
    co_await nullptr;
    const std::size_t groups[] = {2, 2, 1};
    std::size_t next = 0;
    for (std::size_t group : groups) {
      for (std::size_t i = 0; i < group && next < normalLevelChunks.size(); ++i) Preload(normalLevelChunks[next++]);
      co_await nullptr;
    }
    std::vector<std::pair<std::string, int>> own;
    for (const std::string& name : sceneObjects) {
      auto found = std::find_if(own.begin(), own.end(), [&](const auto& entry) { return entry.first == name; });
      if (found == own.end()) {
        own.emplace_back(name, 1);
      } else {
        ++found->second;
      }
    }
    for (const auto& [name, count] : own) MultiplePreload(name, count);
  }
  co_await engine::WaitForSeconds(0.01f);

  // 44b. The level map's own objects, as many of each as its patterns can have standing at once,
  // so that however long the run, the pool makes none of them mid-run. All are out together
  // before any goes back, in one frame (none of them runs a frame out of the pool): names that
  // share a pool key (a monster's variants) add up.
  // The modes lay their own objects (warmed above); the level map's patterns are loaded by then.
  const LevelMapDataService* levelData = special ? nullptr : Factory()->GetLevelMapDataService();
  if (levelData != nullptr) {
    std::vector<engine::GameObject*> standing;
    for (const auto& [name, count] : ObstacleManager::MostStandingAtOnce(*levelData)) {
      Take(name, count, standing);
      standingWarmed.emplace_back(name, count);
      GiveBack(standing);
    }
  }
  // A monster keeps the life bar it first shows for good, so a long run shows as many as the pool
  // holds monsters.
  MultiplePreload(kLifeBar, std::max(kLifeBarsAtLeast, MonstersInThePool()));

  // 45. The guides' objects.
  Progress(0.99f);
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(0)) {
    Warm({{"LVL_Tutorial01_1", 1}, {"LVL_TutorialFinal01_1", 1}});
    co_await nullptr;
    Warm({{"CheckPointForGuide", 1}, {"frontGuideStartTrigger", 2}, {"forntGuideTrigger", 4},
          {"frontGuideLastCompleteTrigger", 2}, {"frontGuideCompleteTrigger", 1}, {"forntGuideTrigger_s", 5},
          {"GuideBattleEnd", 1}});
    co_await engine::WaitForFixedUpdate();
  } else {
    if (!Factory()->GetNewbieGuideService()->IsGuideOccured(27)) {
      Warm({{"GuideTriggerFlyMonsterAndFYZBEND", 1}, {"FlyMonsterAndFYZBGuideTrigger_s", 5},
            {"GuideTriggerFlyMonsterAndFYZBStart", 1}, {"GuideTriggerFlyMonsterAndFYZBIntro", 1},
            {"GuideBattleEnd", 1}, {"LVL_FYZBNFTutorial01_1", 1}});
    }
    if (!Factory()->GetNewbieGuideService()->IsGuideOccured(24)) {
      Warm({{"GuideTriggerHugeMonsterEND", 1}, {"HugeMonsterGuideTrigger_s", 3}, {"GuideTriggerHugeMonsterStart", 1},
            {"GuideTriggerHugeMonsterIntro", 1}, {"GuideBattleEnd", 1}, {"LVL_NHTutorial01_1", 1}});
    }
  }

  // The end.
  around.WarmThemedMaterials();
  if (voiceState) {
    Factory()->GetZorvUserInfoService()->SetAudioEffectStatus(true);
    voiceState = false;
  }
  Progress(1.0f);
  co_await nullptr;
  heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->basicMovement != nullptr && heroine->roadFollower) {
    heroine->basicMovement->StartMove(heroine->roadFollower->GetSpeedBackUp(), false);
  }
  ObjectPool::DefaultObjectPool()->MarkSized();
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
  co_await nullptr;
  MyButton::SetIsFreeze(false);
  done = true;
}

void ObjectPreloader::DescribeFields(engine::Fields<ObjectPreloader>& fields) {
  fields.Add("heroineTemplate", &ObjectPreloader::heroineTemplate)
      .Add("firstRoadTemplate", &ObjectPreloader::firstRoadTemplate)
      .Add("normalLevelChunks", &ObjectPreloader::normalLevelChunks)
      .Add("originalGroundLevel", &ObjectPreloader::originalGroundLevel)
      .Add("sceneObjects", &ObjectPreloader::sceneObjects);
}
