// ZorvToolServiceImpl: the tool service over the four tool tables and the save store's stocks
// (core/services/ZorvToolService.h has the contract). The constructor loads "PregameToolData",
// "InGameToolData", "CheckPointQianDai" and "CheckPointHuodongBi", in that order, through the
// table loader (or the given text source, for tests).
//
// Example:
//   ZorvToolServiceImpl tools;                                 // the shipped tables
//   int shields = tools.GetPregameToolCount(ZORV_TOOL_TYPE::SHIELD);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvToolService.h"

class ZorvToolServiceImpl : public ZorvToolService {
 public:
  // TOTAL_TOOL_KEY: the prefix of the stock keys; stored saves rely on it and on the enum names.
  static constexpr std::string_view TOTAL_TOOL_KEY = "TOTAL_TOOL_KEY";

  using TextSource = std::function<std::string(std::string_view table)>;

  ZorvToolServiceImpl();
  explicit ZorvToolServiceImpl(const TextSource& texts);

  // StockKey: "TOTAL_TOOL_KEY" followed by the kind's enum name, no separator.
  static std::string StockKey(ZORV_TOOL_TYPE kind);

  int GetPregameToolCount(ZORV_TOOL_TYPE kind) override;
  void AddPregameToolCount(ZORV_TOOL_TYPE kind, int deltaCount) override;
  void AddPregameToolCountWithToolId(std::string_view toolId, int deltaCount) override;
  std::optional<PreGameTool> GetToolData(ZORV_TOOL_TYPE kind) override;
  const std::vector<InGameTool>& GetAllInGameToolsData() override { return allInGameToolDatas; }
  float GetInGameToolDuration(ZORV_TOOL_TYPE kind) override;
  float GetInGameToolRange(ZORV_TOOL_TYPE kind) override;
  const std::vector<CheckPointQianDai>& GetAllCheckPointQianDaiDatas() override { return CheckPointQianDaiDatas; }
  const std::vector<CheckPointHuoDongBi>& GetAllCheckPointHuodongBi() override { return CheckPointHuoDongBiDatas; }
  int GetPregameToolCountFormId(std::string_view toolId) override;

  std::vector<PreGameTool> allPregameToolDatas;
  std::vector<InGameTool> allInGameToolDatas;
  std::vector<CheckPointQianDai> CheckPointQianDaiDatas;
  std::vector<CheckPointHuoDongBi> CheckPointHuoDongBiDatas;

 private:
  const InGameTool* FindInGameTool(ZORV_TOOL_TYPE kind) const;
};
