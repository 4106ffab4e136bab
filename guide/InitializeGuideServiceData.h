// InitializeGuideServiceData: the steps of every numbered guide, read from the configuration table
// "GuideBaseData" when it is made. The guide service is handed `guideDatas` at its creation.
//
// A row (after the header; rows after a blank one count too): guide number, kind (0 an action
// step, else a conversation line), then for an action the input code (1 "LeftSlice", 2
// "RightSlice", 3 "UpSlice", 4 "DownSlice", 5 "PlainDesc", else "anyKey") and the description
// key ("noString" for none); for a conversation the spoken line's key, the speaker's icon
// ("NO_ICON_STATUS" for none) and the description ("_" a space). A row that cannot be read is
// logged and skipped.
//
// Example:
//   InitializeGuideServiceData data;
//   guides->InitializeGuide(data.guideDatas, {});
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/services/INewbieGuideService.h"

class InitializeGuideServiceData {
 public:
  static constexpr std::string_view kTable = "GuideBaseData";

  InitializeGuideServiceData();
  // Read: the guides of the table text `text` (what the constructor does with the loaded table).
  void Read(std::string_view text);

  // guideDatas: one list of steps per guide, in the order the guides first appear.
  std::vector<std::vector<NewbieGuideStepData>> guideDatas;
  // dicGuideDatas: guide number to its index in guideDatas.
  std::map<int, std::size_t> dicGuideDatas;
};
