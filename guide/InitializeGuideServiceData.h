// InitializeGuideServiceData: the steps of every numbered guide, read from the configuration table
// "GuideBaseData" when it is made. The guide service is handed `guideDatas` at its creation.
//
// A row (after the header; rows after a blank one count too): guide number, kind (0 an action
// row, else a conversation row), then for an action the input code (1 "LeftSlice", 2
// "RightSlice", 3 "UpSlice", 4 "DownSlice", 5 "PlainDesc", else "anyKey") and the description
// key ("noString" for none); for a conversation the spoken line's key, the speaker's icon
// ("NO_ICON_STATUS" for the default one) and the description ("_" a space). Each row gives two
// steps: a gate step the level's triggers pass ("DoNotPremisson"), then the row's own, so a guide
// of k rows has 2k steps. A guide's place in `guideDatas` is the order its number first occurs
// (the table lists 0, 1, 2, ... so place and number agree). A row that cannot be read is logged
// and skipped.
//
// Example:
//   InitializeGuideServiceData data;
//   guides->InitializeGuide(data.guideDatas, {});
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/services/INewbieGuideService.h"
#include "core/tables/TableReader.h"

class InitializeGuideServiceData {
 public:
  static constexpr std::string_view kTable = "GuideBaseData";
  // Input names: the four swipes, the plain description, the gate, the conversation click.
  static constexpr std::string_view LeftSlice = "LeftSlice";
  static constexpr std::string_view RightSlice = "RightSlice";
  static constexpr std::string_view UpSlice = "UpSlice";
  static constexpr std::string_view DownSlice = "DownSlice";
  static constexpr std::string_view PlainDesc = "PlainDesc";
  static constexpr std::string_view DoNotPremisson = "DoNotPremisson";
  static constexpr std::string_view CONVERSATION_CLICK = "CONVERSATION_CLICK";

  InitializeGuideServiceData();
  // From the table text `text` instead of the loaded table.
  explicit InitializeGuideServiceData(std::string_view text) { Read(text); }
  // Read: the guides of the table text `text` (what the constructor does with the loaded table).
  TableReadResult Read(std::string_view text);

  // guideDatas: one list of steps per guide, in the order the guides first appear.
  std::vector<std::vector<NewbieGuideStepData>> guideDatas;
  // dicGuideDatas: guide number to its place in guideDatas.
  std::map<int, std::size_t> dicGuideDatas;
  // read: the rows taken and left out by the last Read.
  TableReadResult read;
};
