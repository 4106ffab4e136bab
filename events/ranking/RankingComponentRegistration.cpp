#include "events/ranking/RankingComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "events/ranking/SimulateScrollView.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorVRankingUIController.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "events/ranking/ZorvEventRankPageController.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"

void RegisterRankingComponents() { engine::ComponentRegistry::RegisterAll<ZorvEventRankItemBar, ZorVHomePageRankUIManager, ZorVRankingUIController, ZorVRankListWrapContent,
                                         ZorvEventRankPageController, ZorvEventRankListWrapContent, ZorvRankShowPlayerInfo,
                                         SimulateScrollView, PlayerRankingItem>(); }
