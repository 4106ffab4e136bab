// OperrateService: the game's IoperrateService (core/services/): the recorded button names and
// press times as two ","-terminated texts in the platform's settings store, split into lists for
// a replay, the replay's armed flag and the two stored game-save texts.
//
// Example:
//   OperrateService operations;
//   operations.AddOperrate("Play", "00:00:01");   // "Play," and "00:00:01," stored
//   operations.SplitString();
//   const std::vector<std::string>& names = operations.GetButtonNameInColums();   // {"Play"}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/IoperrateService.h"

class OperrateService : public IoperrateService {
 public:
  static constexpr std::string_view OPERRATE_FIRST_SAVE = "OPERRATE_FIRST_SAVE";
  static constexpr std::string_view OPERRATE_BACK_TO_GAME_SAVE = "OPERRATE_BACK_TO_GAME_SAVE";
  static constexpr std::string_view CAN_AUTO_OPERRATE = "CAN_AUTO_OPERRATE";
  std::string BUTTON_NAME = "BUTTON_NAME";
  std::string OPERRATE_TIME = "OPERRATE_TIME";

  void AddOperrate(std::string_view buttonName, std::string_view operrateTime) override;
  void ResetOperrate() override;
  void SplitString() override;
  const std::vector<std::string>& GetButtonNameInColums() const override { return buttonNameCloums; }
  const std::vector<std::string>& GetOperratTimeInColums() const override { return operrateTimeCloums; }
  void SetAutoState(std::string_view key, bool state) override;
  bool GetAutoState(std::string_view key) const override;
  void ResetKey() override;
  std::string GetOperrateSave() const override;
  void SetOperrateSave(std::string_view key, std::string_view save) override;
  void SaveOperrate();

  std::string buttonNameString;
  std::string operrateTimeString;
  std::vector<std::string> buttonNameCloums;
  std::vector<std::string> operrateTimeCloums;
};
