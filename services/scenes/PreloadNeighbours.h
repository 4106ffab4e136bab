// PreloadNeighbours: what the two scene preloaders ask of the subsystems around them, adapted to
// their questions: the event's trophy weapon off its rank rewards, the dark-mode and gold-city
// levels' object lists off their records, the themed shops whose chests glow, the weapon list of
// the home preload, and the run's pages, which stand above the preload, warmed by the hooks the
// composition root hands in. The run's mode, the guides, the equipped weapon, the special-event
// time, the language, the sound switch and the level map's patterns are asked of their services
// themselves.
//
// The base class answers from what exists (the configuration data's level modes, the statistics
// store's nurse event, the holiday market's data, the summer service, the event service) and,
// without a live event, an event without rank rewards. Tests put in a fake with `Use`.
//
// Example:
//   class Trophies : public PreloadNeighbours { std::vector<std::string> EventRankTrophyIds() override; };
//   PreloadNeighbours::Use(std::make_unique<Trophies>());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Weapon;


class PreloadNeighbours {
 public:
  // HolidayMarket: the holiday market's type, when its time is running and it is unlocked.
  enum class HolidayMarket { None, Christmas, Halloween, Other };

  virtual ~PreloadNeighbours() = default;
  static PreloadNeighbours& Shared();
  static void Use(std::unique_ptr<PreloadNeighbours> neighbours);

  // SortedAllWeapons: every weapon in the weapon page's order.
  virtual std::vector<const Weapon*> SortedAllWeapons();
  // EventRankTrophyIds: the `trophy_id` of each rank reward of the event started now.
  virtual std::vector<std::string> EventRankTrophyIds();
  // ModeLevelObjects: the `FudaoNames` of the current dark-mode or gold-city level record.
  virtual std::vector<std::string> DarkModeLevelObjects();
  virtual std::vector<std::string> GoldCityLevelObjects();
  // ChestModelNames: the pool name of the model of every chest the run's chest triggers can lay
  // ("InGameChest_" and each id of "LevelChestConfiguration"), each once, in name order.
  virtual std::vector<std::string> ChestModelNames();
  virtual bool NurseChestGlows();
  virtual bool SummerChestGlows();
  // RunningHolidayMarket: the holiday market's type while its time is not over and it is
  // unlocked (the market data's answer); None otherwise.
  virtual HolidayMarket RunningHolidayMarket();
  // WarmRunScene: what a run meets that the pool does not hold, made now so that no frame of the
  // run makes it: the battle HUD's pause and revive page (built hidden), its combo banner, trophy
  // counters, score part and settlement, and the tools page before the run (bound, with their
  // notices registered), the time service and the web client, the run pages' model-view cameras,
  // the textures of the
  // scene themes a run moves through, the layout tables and the progress reports' name tables.
  virtual void WarmRunScene();
  // WarmResultPage: the run scene's result page built asleep, so that the run's end does not
  // build it (ResultPage::Prebuild).
  virtual void WarmResultPage();
  // WarmThemedMaterials: every obstacle in the scene (pooled ones included) and the background's
  // moon and sky get the material of their own that the first theme change would give them;
  // called once the pool is filled.
  virtual void WarmThemedMaterials();

  // UsePageWarmers: the run's pages (the battle HUD and its parts, the tools page, the layout
  // tables) and the result page stand above the preload; the composition root hands in how to
  // warm them: `runScenePages` first thing in WarmRunScene, `resultPage` as WarmResultPage. Without
  // them the pages are built when they first show.
  static void UsePageWarmers(std::function<void()> runScenePages, std::function<void()> resultPage);
};
