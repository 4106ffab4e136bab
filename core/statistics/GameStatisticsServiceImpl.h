// GameStatisticsServiceImpl: the statistics store on the persistent object
// "Default GameStatisticsService".
//
// Example:
//   GameStatisticsService* stats = GameStatisticsServiceImpl::SharedGameStatisticsService();
#pragma once

#include "core/SharedObject.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/Behaviour.h"

class GameStatisticsServiceImpl : public engine::ComponentOf<GameStatisticsServiceImpl>, public GameStatisticsService {
 public:
  static GameStatisticsServiceImpl* SharedGameStatisticsService() {
    static engine::Ref<GameStatisticsServiceImpl> instance;
    return SharedObject(instance, "Default GameStatisticsService",
                        [](GameStatisticsServiceImpl& made) { made.InitParameter(); });
  }
  void InitParameter() override {}
};
