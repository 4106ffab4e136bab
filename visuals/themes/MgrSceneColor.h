// MgrSceneColor: the run's colour themes. At every save point the scene switches to the next of
// twelve themes (sky, moon, road, obstacle and monster textures, background colour), loads their
// textures from "SceneBg/" and tells the themed objects by seven notifications, in a fixed order:
// background, road, obstacle, the three monster kinds, post effect. Special runs keep fixed
// themes: dark mode (901) and gold city (801) bosses, the two guide levels and event 903. At a
// save point of a normal run it also fills the heroine's blood.
//
// The facts about the run (mode, event, guide, level) come from `runFacts`, which reads the
// services; a test puts in its own.
//
// Example:
//   MgrSceneColor* themes = MgrSceneColor::instance();
//   themes->IntIndex();                                   // theme 0, sent
//   NotificationCenter::Post(savePoint, ZorVNotificationConstant::Notify_Change_SceneBegin);
//   engine::Color sky = themes->curBgColor();
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
class Texture2D;
}  // namespace engine

enum class MonsterTextureType : std::int32_t { M14_armor_t = 1, M14_t = 2, M_t = 3 };

class MgrSceneColor : public engine::ComponentOf<MgrSceneColor> {
 public:
  ZORV_COMPONENT(MgrSceneColor);
  static void Messages(engine::MessageTable& table);

  static constexpr int kThemeCount = 12;
  static constexpr int DarkBossLevelIndex = 901;
  static constexpr int GoldCityBossLevelIndex = 801;
  static constexpr std::string_view DarkModlBossBgNames = "dark";
  static constexpr std::string_view GoldCityModlBossBgNames = "gold";
  static const std::array<std::string_view, kThemeCount> BgNames;
  static const std::array<std::string_view, kThemeCount> BgNamesBaoZangFirst;
  static const std::array<std::string_view, kThemeCount> MonsterTXNames;
  static const std::array<engine::Color, kThemeCount> bgColors;
  static const engine::Color DarkModlBossbgColors;
  static const engine::Color GoldCityModlBossbgColors;
  // The particle colour of each theme, posted after the post effect.
  static const std::array<engine::Color, kThemeCount> particleColors;
  static const engine::Color DarkParticleColor;
  static const engine::Color GoldParticleColor;
  // The data keys of the theme notifications.
  static constexpr std::string_view kColor = "color";
  static constexpr std::string_view kMoon = "moon";
  static constexpr std::string_view kSkybox = "skybox";
  static constexpr std::string_view kMonsterM12 = "monsterm12";
  static constexpr std::string_view kMonsterM14 = "monsterm14";
  static constexpr std::string_view kMonsterM14Armor = "monsterm14armor";
  static constexpr std::string_view kRoad = "road";
  static constexpr std::string_view kTexture = "texture";
  static constexpr std::string_view kType = "type";
  static constexpr std::string_view kIndex = "index";

  // ThemeRun: what a theme change needs to know about the run.
  struct ThemeRun {
    bool darkMode = false;
    bool goldCity = false;
    bool testGoldCity = false;
    bool testLevelColor = false;   // the alternative theme order
    int levelModeTextureIndex = 0;  // the dark-mode or gold-city level's theme index
    int eventId = 0;                // 0: no live event
    int saveDifficulty = 0;
    bool guide0Occurred = true;
    std::string levelName;
    // The guide levels, views of the function table's names (asked at every theme change).
    std::string_view flyMonsterGuideLevel;
    std::string_view hugeMonsterGuideLevel;
  };
  std::function<ThemeRun()> runFacts;

  // instance: the stored manager, else the one in the scene, else one on a manager object.
  static MgrSceneColor* instance();
  // existing: the stored manager or the one in the scene; none is made (before any manager
  // there is no sent theme, so a themed object has nothing to take).
  static MgrSceneColor* existing();

  void Awake() override;
  void OnDestroy() override;

  // IntIndex: theme 0, sent (the level's scene-colour trigger in normal levels).
  void IntIndex();
  void NotifyChangeSceneBegin();
  void ChangeGameBackgroud();
  // WarmNextThemes: the textures of the next `count` theme changes loaded into the cache, the
  // theme shown left as it is (the run scene's preload, so that a save point loads nothing).
  void WarmNextThemes(int count);
  void SendMessage4Change();

  int GetIndexFromBGName(std::string_view name) const;
  std::string curBgName();
  std::string curMonsterBgName();
  engine::Color curBgColor();
  engine::Color curParticleColor();
  // The current theme's textures; none until a theme was sent (the objects keep their own).
  std::shared_ptr<engine::Texture2D> roadTexture();
  std::shared_ptr<engine::Texture2D> zhangaiTexture();
  std::shared_ptr<engine::Texture2D> monsterm12Texture();
  std::shared_ptr<engine::Texture2D> monsterm14Texture();
  std::shared_ptr<engine::Texture2D> monsterm14armorTexture();
  std::shared_ptr<engine::Texture2D> moonTexture();
  std::shared_ptr<engine::Texture2D> skyboxTexture();

  int m_curIndex = 0;
  int m_preIndex = -1;
  bool m_isChanged = false;
  bool isUserBaoZangFirstBgNames = false;

 private:
  enum Slot { Moon, Skybox, Road, Monster12, Monster14, Monster14Armor, kSlots };
  static std::string_view PathFormat(Slot slot);
  std::shared_ptr<engine::Texture2D> TextureOf(Slot slot);
  ThemeRun Facts() const;
  // NextIndex: the theme a change moves to from theme `from`.
  int NextIndex(const ThemeRun& run, int from) const;
  void ReduceIndex();

  std::string _curBgName;
  std::string _curMonsterBgName;
  engine::Color _curBgColor{};
  // cache_: each slot's textures by the theme they were loaded for, so that a theme change at a
  // save point, seen before, builds no path and loads nothing.
  struct CachedTexture {
    int index = 0;
    bool baoZangFirst = false;
    bool testGoldCity = false;
    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
  };
  std::array<std::vector<CachedTexture>, kSlots> cache_{};
  bool testGoldCity_ = false;
};
