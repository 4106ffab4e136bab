#include "guide/InitializeGuideServiceData.h"

#include <algorithm>
#include <string>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"

namespace {

std::string_view InputOf(int code) {
  switch (code) {
    case 1: return "LeftSlice";
    case 2: return "RightSlice";
    case 3: return "UpSlice";
    case 4: return "DownSlice";
    case 5: return "PlainDesc";
    default: return "anyKey";
  }
}

}  // namespace

InitializeGuideServiceData::InitializeGuideServiceData() { Read(DownLoadServer::GetInstance()->Load(kTable, true)); }

void InitializeGuideServiceData::Read(std::string_view text) {
  // Rows after a blank one are read too.
  TableReader::Read(kTable, text, {.header = true, .endsAtBlankRow = false}, [this](const TableRow& row) {
    row.Require(2);
    NewbieGuideStepData step;
    step.guideIndex = row.Int(0);
    step.isConversation = row.Int(1) != 0;
    if (step.isConversation) {
      row.Require(5);
      step.conversationKey = std::string(row.Text(2));
      step.iconName = std::string(row.Text(3));
      step.description = std::string(row.Text(4));
      std::replace(step.description.begin(), step.description.end(), '_', ' ');
    } else {
      row.Require(4);
      step.inputName = std::string(InputOf(row.Int(2)));
      if (row.Text(3) != "noString") step.description = std::string(row.Text(3));
    }
    auto [at, added] = dicGuideDatas.try_emplace(step.guideIndex, guideDatas.size());
    if (added) guideDatas.emplace_back();
    guideDatas[at->second].push_back(std::move(step));
  });
}
