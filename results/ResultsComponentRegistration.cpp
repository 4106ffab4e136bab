/*
 * Passes eleven component classes as template arguments to one registry call and creates none of
 * them. A further page class needs its header included here and its name added to the list.
 */
#include "results/ResultsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "results/result/ResultExpPanel.h"
#include "results/result/ResultPage.h"
#include "results/result/ResultPageDetail.h"
#include "results/result/ResultReplayKitContral.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "results/revive/VwDialogs4DiamondOffers.h"
#include "results/settlement/VwDialogs4SettleMent.h"

void RegisterResultsComponents() {
  engine::ComponentRegistry::RegisterAll<
    VwDialogs4BattleRebrith,
    DiamondOffer,
    VwDialogs4NormalDiamond,
    VwDialogs4DailyDiamond,
    VwDialogs4ADRebirthTips,
    DiamondRebirthCheckPageController,
    VwDialogs4SettleMent,
    ResultPage,
    ResultExpPanel,
    ResultPageDetail,
    ResultReplayKitContral>();
}
