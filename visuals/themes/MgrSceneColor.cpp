/*
 * Chooses the run's colour theme and announces its colours and textures to the scene. IntIndex
 * starts at theme 0, and each scene-begin notification goes through ChangeGameBackgroud: Facts
 * gathers the run's state, NextIndex picks the index, and SendMessage4Change posts the results,
 * which GameBackGround among others applies. The name, colour and texture getters share m_curIndex
 * and may bring it into range as a side effect. m_preIndex marks the index whose names and colour
 * are already stored, so it is updated only after the messages have gone out.
 */
#include "visuals/themes/MgrSceneColor.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "level/triggers/ViewTriggers.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/ZorvEventService.h"
#include "ui/views/ViewBase.h"

namespace {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The event id for which NextIndex chooses among three themes by difficulty instead of counting
// on.
constexpr int kThemeEvent = 903;
engine::Ref<MgrSceneColor> stored;

}  // namespace

const std::array<std::string_view, MgrSceneColor::kThemeCount> MgrSceneColor::BgNames = {
    "hong", "lv", "tongqu", "feidu", "weilai", "baozang", "senlin", "yongchi", "chuyin", "bai", "dianyin", "hei"};
// The same twelve names in another order, so an index has a meaning only together with
// isUserBaoZangFirstBgNames: index 1 is "lv" in the list above and "senlin" here.
const std::array<std::string_view, MgrSceneColor::kThemeCount> MgrSceneColor::BgNamesBaoZangFirst = {
    "hong", "senlin", "lv", "tongqu", "feidu", "baozang", "weilai", "yongchi", "chuyin", "bai", "dianyin", "hei"};
// Used with the same index whichever background order is active. Names may repeat, as "weilai"
// does at 2 and 4.
const std::array<std::string_view, MgrSceneColor::kThemeCount> MgrSceneColor::MonsterTXNames = {
    "hong", "senlin", "weilai", "fugu", "weilai", "lv", "senlin", "yongchi", "chuyin", "bai", "dianyin", "last"};
// Background and particle colours go by index alone and do not follow the reordered names: index 1
// is (5, 108, 132) with either list.
const std::array<engine::Color, MgrSceneColor::kThemeCount> MgrSceneColor::bgColors = {
    Rgb(170, 46, 54),   Rgb(5, 108, 132),   Rgb(255, 139, 218), Rgb(140, 116, 113),
    Rgb(233, 223, 255), Rgb(255, 94, 58),   Rgb(219, 151, 121), Rgb(255, 255, 255),
    Rgb(105, 235, 235), Rgb(244, 225, 215), Rgb(0, 0, 0),       Rgb(1, 1, 1)};
const std::array<engine::Color, MgrSceneColor::kThemeCount> MgrSceneColor::particleColors = {
    Rgb(170, 46, 54),   Rgb(227, 255, 0),   Rgb(255, 84, 235), Rgb(75, 56, 60),
    Rgb(255, 255, 255), Rgb(255, 203, 0),   Rgb(255, 108, 65), Rgb(70, 233, 255),
    Rgb(70, 255, 197),  Rgb(0, 0, 0),       Rgb(0, 115, 255),  Rgb(255, 0, 0)};
const engine::Color MgrSceneColor::DarkParticleColor = Rgb(255, 255, 255);
const engine::Color MgrSceneColor::GoldParticleColor = Rgb(248, 230, 214);
const engine::Color MgrSceneColor::DarkModlBossbgColors = Rgb(1, 1, 1);
const engine::Color MgrSceneColor::GoldCityModlBossbgColors = Rgb(248, 230, 214);

void MgrSceneColor::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MgrSceneColor, NotifyChangeSceneBegin));
}

// Only looks and may return null, for callers that must not create the component; instance below
// creates one when needed.
MgrSceneColor* MgrSceneColor::existing() {
  if (!stored) stored = engine::Object::FindObjectOfType<MgrSceneColor>();
  return stored.Get();
}

MgrSceneColor* MgrSceneColor::instance() {
  MgrSceneColor* found = existing();
  if (found == nullptr) {
    engine::GameObject* host = ViewBase::gobjMgr();
    // The host object is asked first so that it does not end up with a second copy.
    found = host->GetComponent<MgrSceneColor>();
    if (found == nullptr) found = host->AddComponent<MgrSceneColor>();
  }
  stored = found;
  return found;
}

MgrSceneColor::ThemeRun MgrSceneColor::Facts() const {
  // When runFacts is set it replaces the whole survey, and none of the services below are asked.
  if (runFacts) return runFacts();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  ThemeRun run;
  run.darkMode = modes.GetisDarkMode();
  run.goldCity = modes.GetisGoldCityMode();
  run.testGoldCity = factory->isTestGoldCity;
  run.testLevelColor = factory->testLeverlColor() == "1";
  if (run.darkMode || run.goldCity) {
    ZorvGameDataService* data = factory->GetZorvGameDataService();
    // Dark mode wins if both modes are on. A missing level record gives index 0.
    const ZorvLevelModeData* level = run.darkMode ? data->GetCurZorvLevelModeData() : data->GetCurGoldCityZorvLevelModeData();
    run.levelModeTextureIndex = level != nullptr ? level->MainTexcureColorNum : 0;
  }
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) run.eventId = Factory()->GetZorvEventService()->GetNewStartEventId();
  run.guide0Occurred = factory->GetNewbieGuideService()->IsGuideOccured(0);
  UnlockFunctionService* functions = factory->GetFunctionOpenService();
  run.flyMonsterGuideLevel = functions->GetFunctionLevelMapName(ChangeSceneColorTrigger::UNLOCK_FLYMONSTER_AND_FYZB_GUIDE);
  run.hugeMonsterGuideLevel = functions->GetFunctionLevelMapName(ChangeSceneColorTrigger::UNLOCK_HUGEMONSTER_GUIDE);
  // Without a heroine the level name and difficulty keep ThemeRun's defaults, so this can be
  // called before she exists.
  if (Player* heroine = Player::sharedPlayer()) {
    run.levelName = heroine->RealCurrectLevelName;
    const InGameDataManager* state = heroine->ingamedatamanager.Get();
    if (state != nullptr && state->temporarySavePointDataManager) {
      run.saveDifficulty = state->temporarySavePointDataManager->GetDifficultLevel();
    }
  }
  return run;
}

void MgrSceneColor::Awake() {
  const ThemeRun run = Facts();
  // In dark and gold city modes NextIndex returns the index unchanged, so the level's index read
  // here lasts through later scene changes unless IntIndex sets it to 0.
  m_curIndex = run.darkMode || run.goldCity ? run.levelModeTextureIndex : 0;
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::Notify_Change_SceneBegin);
}

void MgrSceneColor::OnDestroy() {
  // Lets go of the shared reference only if it points to this object, so destroying a spare copy
  // does not drop the one in use.
  if (stored.Get() == this) stored.Reset();
}

// ---- resolving -------------------------------------------------------------------------------

void MgrSceneColor::ReduceIndex() {
  // Wraps in both directions: with twelve themes 12 becomes 0, 14 becomes 2 and -1 becomes 11. The
  // second addition is needed because % keeps the sign of a negative number in C++.
  if (m_curIndex >= kThemeCount || m_curIndex < 0) m_curIndex = ((m_curIndex % kThemeCount) + kThemeCount) % kThemeCount;
}

std::string MgrSceneColor::curBgName() {
  // The test name is returned without being stored, so the remembered name of the ordinary theme
  // survives.
  if (Facts().testGoldCity) return std::string(GoldCityModlBossBgNames);
  // The two boss indices are compared before ReduceIndex, which could otherwise wrap them into an
  // ordinary theme.
  if (m_curIndex == DarkBossLevelIndex) return _curBgName = DarkModlBossBgNames;
  if (m_curIndex == GoldCityBossLevelIndex) return _curBgName = GoldCityModlBossBgNames;
  // The remembered name holds only while the index has not moved since the last announcement; an
  // empty one is looked up regardless.
  if (m_curIndex == m_preIndex && !_curBgName.empty()) return _curBgName;
  ReduceIndex();
  const auto& order = isUserBaoZangFirstBgNames ? BgNamesBaoZangFirst : BgNames;
  return _curBgName = order[static_cast<std::size_t>(m_curIndex)];
}

std::string MgrSceneColor::curMonsterBgName() {
  if (Facts().testGoldCity) return std::string(GoldCityModlBossBgNames);
  if (m_curIndex == DarkBossLevelIndex) return _curMonsterBgName = DarkModlBossBgNames;
  if (m_curIndex == GoldCityBossLevelIndex) return _curMonsterBgName = GoldCityModlBossBgNames;
  if (m_curIndex == m_preIndex && !_curMonsterBgName.empty()) return _curMonsterBgName;
  ReduceIndex();
  return _curMonsterBgName = MonsterTXNames[static_cast<std::size_t>(m_curIndex)];
}

engine::Color MgrSceneColor::curBgColor() {
  if (Facts().testGoldCity) return GoldCityModlBossbgColors;
  if (m_curIndex == DarkBossLevelIndex) return _curBgColor = DarkModlBossbgColors;
  if (m_curIndex == GoldCityBossLevelIndex) return _curBgColor = GoldCityModlBossbgColors;
  // A colour has no empty value to test for, so this relies on m_preIndex alone. That is why
  // IntIndex sets it to -1 before the first announcement.
  if (m_curIndex == m_preIndex) return _curBgColor;
  ReduceIndex();
  return _curBgColor = bgColors[static_cast<std::size_t>(m_curIndex)];
}

engine::Color MgrSceneColor::curParticleColor() {
  if (Facts().testGoldCity || m_curIndex == GoldCityBossLevelIndex) return GoldParticleColor;
  if (m_curIndex == DarkBossLevelIndex) return DarkParticleColor;
  ReduceIndex();
  return particleColors[static_cast<std::size_t>(m_curIndex)];
}

// Searches the order now in use, so "weilai" gives 4 with the usual list and 6 with the other. An
// unknown name gives 0, which is also the index of "hong".
int MgrSceneColor::GetIndexFromBGName(std::string_view name) const {
  const auto& order = isUserBaoZangFirstBgNames ? BgNamesBaoZangFirst : BgNames;
  for (int i = 0; i < kThemeCount; ++i) {
    if (order[static_cast<std::size_t>(i)] == name) return i;
  }
  return 0;
}

std::string_view MgrSceneColor::PathFormat(Slot slot) {
  switch (slot) {
    case Moon: return "SceneBg/{0}/yueliang_{0}";
    case Skybox: return "SceneBg/{0}/skybox_{0}";
    case Road: return "SceneBg/{0}/ZD_zh_{0}";
    case Monster12: return "SceneBg/monster/M_t_{0}";
    case Monster14: return "SceneBg/monster/M14_t_{0}";
    case Monster14Armor: return "SceneBg/monster/M14_armor_t_{0}";
    case kSlots: break;
  }
  return "";
}

// Returns the texture for one slot of the current theme, loading it at most once per combination
// of index, name order and gold city test.
std::shared_ptr<engine::Texture2D> MgrSceneColor::TextureOf(Slot slot) {
  std::vector<CachedTexture>& cache = cache_[slot];
  const bool monster = slot == Monster12 || slot == Monster14 || slot == Monster14Armor;
  // As the name lookup would: a boss theme keeps its index, any other comes into range.
  if (!testGoldCity_ && m_curIndex != DarkBossLevelIndex && m_curIndex != GoldCityBossLevelIndex) ReduceIndex();
  // Taken after the wrap, so that 12 and 0 share one cache entry.
  const int asked = m_curIndex;
  for (const CachedTexture& entry : cache) {
    if (entry.index == asked && entry.baoZangFirst == isUserBaoZangFirstBgNames && entry.testGoldCity == testGoldCity_) {
      // A hit skips the name lookup, so the remembered name is set here to leave the same state as
      // a miss would. In the gold city test the lookup stores nothing, and neither does this.
      if (!testGoldCity_) (monster ? _curMonsterBgName : _curBgName) = entry.name;
      return entry.texture;
    }
  }
  const std::string name = monster ? curMonsterBgName() : curBgName();
  std::string path(PathFormat(slot));
  // Replaces each placeholder and resumes behind the inserted name. For "lv" the moon's path
  // becomes SceneBg/lv/yueliang_lv.
  for (std::size_t at = path.find("{0}"); at != std::string::npos; at = path.find("{0}", at + name.size())) {
    path.replace(at, 3, name);
  }
  auto loaded = engine::Texture2D::Load(path);
  if (!loaded) engine::Log::Warning("scene theme: no texture " + path + "; the themed objects keep theirs", this);
  if (cache.capacity() == 0) cache.reserve(2 * kThemeCount + 4);
  // A failed load is cached too, as a null texture, so the warning appears once per entry and the
  // file is not tried again.
  cache.push_back(CachedTexture{asked, isUserBaoZangFirstBgNames, testGoldCity_, name, loaded.shared()});
  return cache.back().texture;
}

// Until a theme has been announced the texture getters return null, which the background's handler
// takes as "keep the present texture".
std::shared_ptr<engine::Texture2D> MgrSceneColor::roadTexture() { return m_isChanged ? TextureOf(Road) : nullptr; }
// The obstacles wear the road's texture of the same theme.
std::shared_ptr<engine::Texture2D> MgrSceneColor::zhangaiTexture() { return roadTexture(); }
std::shared_ptr<engine::Texture2D> MgrSceneColor::monsterm12Texture() { return m_isChanged ? TextureOf(Monster12) : nullptr; }
std::shared_ptr<engine::Texture2D> MgrSceneColor::monsterm14Texture() { return m_isChanged ? TextureOf(Monster14) : nullptr; }
std::shared_ptr<engine::Texture2D> MgrSceneColor::monsterm14armorTexture() {
  return m_isChanged ? TextureOf(Monster14Armor) : nullptr;
}
std::shared_ptr<engine::Texture2D> MgrSceneColor::moonTexture() { return m_isChanged ? TextureOf(Moon) : nullptr; }
std::shared_ptr<engine::Texture2D> MgrSceneColor::skyboxTexture() { return m_isChanged ? TextureOf(Skybox) : nullptr; }

// ---- changing ---------------------------------------------------------------------------------

int MgrSceneColor::NextIndex(const ThemeRun& run, int from) const {
  // These modes have a fixed theme, so a scene change announces the same index again.
  if (run.darkMode || run.goldCity || run.testGoldCity) return from;
  // The check for an empty name matters: with no level known, it would equal a guide level that is
  // also empty.
  if (!run.levelName.empty() && run.levelName == run.flyMonsterGuideLevel) return GetIndexFromBGName("baozang");
  if (!run.levelName.empty() && run.levelName == run.hugeMonsterGuideLevel) return GetIndexFromBGName("weilai");
  if (run.eventId == kThemeEvent) {
    if (from == 0) return GetIndexFromBGName("bai");
    // Difficulty 0 gives remainder 1 and "bai", 1 gives 2 and "dianyin", 2 gives 0 and "hei", and
    // 3 starts over with "bai". Leaving theme 0 always goes to "bai" first.
    const int r = (run.saveDifficulty + 1) % 3;
    return GetIndexFromBGName(r == 2 ? "dianyin" : r == 1 ? "bai" : "hei");
  }
  // The result may be one past the last theme; the lookups wrap it later. Until guide 0 has
  // occurred the theme is 11, "hei" in both orders.
  return run.guide0Occurred ? from + 1 : 11;
}

void MgrSceneColor::ChangeGameBackgroud() {
  const ThemeRun run = Facts();
  // Set before the messages go out because TextureOf reads this member and does not ask Facts
  // itself.
  testGoldCity_ = run.testGoldCity;
  m_curIndex = NextIndex(run, m_curIndex);
  m_isChanged = true;
  SendMessage4Change();
  // Must follow the sending. Going from 3 to 4, the lookups have to see 3 here, or they would
  // return theme 3's stored name and colour for theme 4. It also records the index after any wrap.
  m_preIndex = m_curIndex;
}

// Loads textures ahead of time by playing through the next theme changes without announcing them.
// It moves the real m_curIndex as it goes, because TextureOf works from that member, and puts
// everything back at the end.
void MgrSceneColor::WarmNextThemes(int count) {
  const ThemeRun run = Facts();
  const int index = m_curIndex;
  const bool testGoldCity = testGoldCity_;
  // TextureOf overwrites both remembered names, so they are saved with the index. The remembered
  // colour needs no copy, since no colour is looked up here.
  const std::string bgName = _curBgName;
  const std::string monsterBgName = _curMonsterBgName;
  testGoldCity_ = run.testGoldCity;
  for (int next = 0; next < count; ++next) {
    m_curIndex = NextIndex(run, m_curIndex);
    if (!testGoldCity_ && m_curIndex != DarkBossLevelIndex && m_curIndex != GoldCityBossLevelIndex) ReduceIndex();
    for (int slot = 0; slot < kSlots; ++slot) (void)TextureOf(static_cast<Slot>(slot));
  }
  m_curIndex = index;
  testGoldCity_ = testGoldCity;
  _curBgName = bgName;
  _curMonsterBgName = monsterBgName;
}

void MgrSceneColor::SendMessage4Change() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // The first lookup, for the colour, already wraps an ordinary index, so the later messages are
  // built from the index in range.
  center->PostNotification(this, ZorVNotificationConstant::Notify_Change_BgColorTexture,
                           NotificationData{{kColor, curBgColor()},
                                            {kMoon, moonTexture()},
                                            {kSkybox, skyboxTexture()},
                                            {kMonsterM12, monsterm12Texture()},
                                            {kMonsterM14, monsterm14Texture()},
                                            {kMonsterM14Armor, monsterm14armorTexture()}});
  center->PostNotification(this, ZorVNotificationConstant::Notify_Change_RoadTexture, NotificationData{{kRoad, roadTexture()}});
  center->PostNotification(this, ZorVNotificationConstant::Notify_Change_ZhangaiTexture,
                           NotificationData{{kTexture, zhangaiTexture()}});
  const std::pair<MonsterTextureType, std::shared_ptr<engine::Texture2D>> monsters[] = {
      {MonsterTextureType::M_t, monsterm12Texture()},
      {MonsterTextureType::M14_armor_t, monsterm14armorTexture()},
      {MonsterTextureType::M14_t, monsterm14Texture()}};
  // One message per monster type, each with its type beside the texture, so a receiver can pick
  // out its own.
  for (const auto& [type, texture] : monsters) {
    center->PostNotification(this, ZorVNotificationConstant::Notify_Change_MonsterTexture,
                             NotificationData{{kType, type}, {kTexture, texture}});
  }
  // Sent after the lookups, so a step past the last ordinary theme reaches the listeners as 0 and
  // not as 12.
  center->PostNotification(this, ZorVNotificationConstant::Notify_Change_PostEffectNomal, NotificationData{{kIndex, m_curIndex}});
  // The themed particles take the theme's colour too.
  center->PostNotification(this, ZorVNotificationConstant::Notify_Change_ParticleColor,
                           NotificationData{{kColor, curParticleColor()}});
}

void MgrSceneColor::IntIndex() {
  const ThemeRun run = Facts();
  testGoldCity_ = run.testGoldCity;
  // The test setting turns the other name order on; nothing here turns it off again.
  if (run.testLevelColor) isUserBaoZangFirstBgNames = true;
  m_curIndex = 0;
  // No theme has index -1, so names and colour are worked out afresh even if theme 0 was the last
  // one announced.
  m_preIndex = -1;
  m_isChanged = true;
  SendMessage4Change();
  m_preIndex = 0;
}

void MgrSceneColor::NotifyChangeSceneBegin() {
  ChangeGameBackgroud();
  // The theme change above does not alter what this reads; the same facts now decide whether the
  // heroine gets blood.
  const ThemeRun run = Facts();
  const bool guideLevel = !run.levelName.empty() &&
                          (run.levelName == run.flyMonsterGuideLevel || run.levelName == run.hugeMonsterGuideLevel);
  // The refill is given from difficulty 1 upwards outside guide levels and the two special modes.
  // Until guide 0 has occurred it is given in every case, whatever the mode or level.
  const bool refill = (!guideLevel && !run.darkMode && !run.goldCity && run.saveDifficulty >= 1) || !run.guide0Occurred;
  if (!refill) return;
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->ingamedatamanager) {
    heroine->ingamedatamanager->addBlood(false, 99);
  }
}
