// ZorvToolService: the one place that knows the game's tools: the pre-run tools' prices and
// descriptions, the in-run tools' durations and ranges, the player's stock of pre-run tools and
// the two checkpoint bag tables. Made by the locator on first request and kept for the process;
// its constructor loads all four tables.
//
// Stocks live in the save store under "TOTAL_TOOL_KEY" followed by the kind's enum name
// ("TOTAL_TOOL_KEYSHIELD"); a missing key reads 0 and sums are stored unclamped.
//
// Example:
//   ZorvToolService* tools = ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService();
//   float shieldSeconds = tools->GetInGameToolDuration(ZORV_TOOL_TYPE::SHIELD);
//   tools->AddPregameToolCountWithToolId("t004", 3);   // a reward of three shields
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvToolType.h"

// PreGameTool: one row of "PregameToolData".
struct PreGameTool {
  ZORV_TOOL_TYPE preToolType = ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
  std::string toolName;
  // toolDescription: the description cell with every "_" read as a blank.
  std::string toolDescription;
  int toolCost = 0;
};

// InGameTool: one row of "InGameToolData": the tool's base duration (seconds of frame time) and
// its range in world units.
struct InGameTool {
  ZORV_TOOL_TYPE inGameToolType = ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
  std::string toolName;
  float toolBornTime = 0.0f;
  float toolUsedRange = 0.0f;
};

// CheckPointQianDai, CheckPointHuoDongBi: the coins and event coins of a checkpoint bag at one
// save-point difficulty.
struct CheckPointQianDai {
  int LevelDiffcult = 0;
  int CoinCount = 0;
};
struct CheckPointHuoDongBi {
  int LevelDiffcult = 0;
  int HuodongBiCount = 0;
};

class ZorvToolService {
 public:
  virtual ~ZorvToolService() = default;

  virtual int GetPregameToolCount(ZORV_TOOL_TYPE kind) = 0;
  // AddPregameToolCount: stock += deltaCount, flushed at once.
  virtual void AddPregameToolCount(ZORV_TOOL_TYPE kind, int deltaCount) = 0;
  // AddPregameToolCountWithToolId: the reward grant; a positive delta first advances the
  // tool-gain progress of the daily tasks, the task tree and the battle pass.
  virtual void AddPregameToolCountWithToolId(std::string_view toolId, int deltaCount) = 0;
  // GetToolData: the first "PregameToolData" row of the kind, or none.
  virtual std::optional<PreGameTool> GetToolData(ZORV_TOOL_TYPE kind) = 0;
  virtual const std::vector<InGameTool>& GetAllInGameToolsData() = 0;
  // GetInGameToolDuration: the first row's duration plus the permanent skill bonus; 0 (and no
  // skill asked) for a kind without a row.
  virtual float GetInGameToolDuration(ZORV_TOOL_TYPE kind) = 0;
  virtual float GetInGameToolRange(ZORV_TOOL_TYPE kind) = 0;
  virtual const std::vector<CheckPointQianDai>& GetAllCheckPointQianDaiDatas() = 0;
  virtual const std::vector<CheckPointHuoDongBi>& GetAllCheckPointHuodongBi() = 0;
  virtual int GetPregameToolCountFormId(std::string_view toolId) = 0;
};

// LeastFormToolService: a game without tool tables: no rows, no durations, no stock.
class LeastFormToolService : public ZorvToolService {
 public:
  int GetPregameToolCount(ZORV_TOOL_TYPE) override { return 0; }
  void AddPregameToolCount(ZORV_TOOL_TYPE, int) override {}
  void AddPregameToolCountWithToolId(std::string_view, int) override {}
  std::optional<PreGameTool> GetToolData(ZORV_TOOL_TYPE) override { return std::nullopt; }
  const std::vector<InGameTool>& GetAllInGameToolsData() override { return inGame_; }
  float GetInGameToolDuration(ZORV_TOOL_TYPE) override { return 0.0f; }
  float GetInGameToolRange(ZORV_TOOL_TYPE) override { return 0.0f; }
  const std::vector<CheckPointQianDai>& GetAllCheckPointQianDaiDatas() override { return bags_; }
  const std::vector<CheckPointHuoDongBi>& GetAllCheckPointHuodongBi() override { return eventBags_; }
  int GetPregameToolCountFormId(std::string_view) override { return 0; }

 private:
  std::vector<InGameTool> inGame_;
  std::vector<CheckPointQianDai> bags_;
  std::vector<CheckPointHuoDongBi> eventBags_;
};
