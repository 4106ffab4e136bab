/*
 * Makes the component types of the engine and the game's folders known by calling one registration
 * function per area, after the game's layers have been named. The calls run once each in a fixed
 * order, engine types ahead of the game's, and pass nothing between them.
 */
#include "startup/ComponentRegistration.h"

#include "blindbox/BlindBoxComponentRegistration.h"
#include "seasonal/SeasonalComponentRegistration.h"
#include "core/CoreComponentRegistration.h"
#include "core/GameLayers.h"
#include "engine/EngineComponentRegistration.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/pages/EventPagesRegistration.h"
#include "events/prize/EventPrizeComponentRegistration.h"
#include "events/ranking/RankingComponentRegistration.h"
#include "guide/overlay/GuideComponentRegistration.h"
#include "home/HomeComponentRegistration.h"
#include "home/settings/SettingsComponentRegistration.h"
#include "hud/HudComponentRegistration.h"
#include "level/LevelComponentRegistration.h"
#include "results/ResultsComponentRegistration.h"
#include "monsters/MonsterComponentRegistration.h"
#include "outfits/OutfitsComponentRegistration.h"
#include "layout/LayoutComponentRegistration.h"
#include "photo/PhotoComponentRegistration.h"
#include "pickups/PickupComponentRegistration.h"
#include "player/PlayerComponentRegistration.h"
#include "rewards/RewardsComponentRegistration.h"
#include "run/RunComponentRegistration.h"
#include "server/ServerComponentRegistration.h"
#include "services/ServicesComponentRegistration.h"
#include "shop/ShopComponentRegistration.h"
#include "taskpages/TaskPagesComponentRegistration.h"
#include "ui/UiComponentRegistration.h"
#include "visuals/VisualsComponentRegistration.h"
#include "weapons/WeaponsComponentRegistration.h"

// Nothing is discovered automatically: a new area needs its header included above and its call
// added here, or its components stay unregistered. The functions' results are not used, so this
// function itself reports no failure to its caller.
void RegisterAllComponents() {
  // Comes first so that the layer names are in place before any registration function runs.
  game_layers::NameGameLayers();
  // Kept ahead of the game's calls, as the game's components are built on engine types.
  engine::RegisterEngineComponents();
  RegisterCoreComponents();
  RegisterGuideComponents();
  RegisterHomeComponents();
  RegisterSettingsComponents();
  RegisterLevelComponents();
  RegisterMonsterComponents();
  RegisterOutfitsComponents();
  RegisterPhotoComponents();
  RegisterLayoutComponents();
  RegisterPickupComponents();
  RegisterPlayerComponents();
  RegisterRewardsComponents();
  RegisterRunComponents();
  RegisterServerComponents();
  RegisterServicesComponents();
  RegisterShopComponents();
  RegisterTaskPagesComponents();
  RegisterBlindBoxComponents();
  RegisterSeasonalComponents();
  RegisterUiComponents();
  RegisterHudComponents();
  RegisterResultsComponents();
  RegisterVisualsComponents();
  RegisterWeaponsComponents();
  RegisterRankingComponents();
  RegisterLadderComponents();
  RegisterEventPagesComponents();
  RegisterEventPrizeComponents();
}
