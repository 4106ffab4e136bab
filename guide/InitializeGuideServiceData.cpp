/*
 * Turns the guide table's text into step lists grouped by guide number. The default constructor
 * loads the table and hands it to Read, which builds a gate step and the row's own step for each
 * row. `dicGuideDatas` maps a guide number to its index in `guideDatas`, so the two must grow
 * together. Read does not clear them: a second call adds to the lists, while `read` is replaced.
 */
#include "guide/InitializeGuideServiceData.h"

#include <algorithm>
#include <string>

#include "core/tables/DownLoadServer.h"

namespace {

std::string_view InputOf(int code) {
  switch (code) {
    case 1: return InitializeGuideServiceData::LeftSlice;
    case 2: return InitializeGuideServiceData::RightSlice;
    case 3: return InitializeGuideServiceData::UpSlice;
    case 4: return InitializeGuideServiceData::DownSlice;
    case 5: return InitializeGuideServiceData::PlainDesc;
    default: return "anyKey";
  }
}

NewbieGuideStepData GateStep() {
  NewbieGuideStepData gate;
  gate.inputType = InputType::SLICE;
  gate.inputName = std::string(InitializeGuideServiceData::DoNotPremisson);
  gate.guideIconIndex = 0;
  gate.guideIconPositon = {99999, 99999, 99999};
  return gate;
}

// RowStep: the row's own step (initOneRowByColumns); a short row or a cell that does not parse
// throws, so the reader logs and skips it.
NewbieGuideStepData RowStep(const TableRow& row) {
  NewbieGuideStepData step;
  // Four cells cover the action row; a conversation also reads cell 4, hence the second check.
  row.Require(4);
  if (row.Int(1) != 0) {
    row.Require(5);
    step.HasConversation = true;
    step.inputType = InputType::CLICK;
    step.inputName = std::string(InitializeGuideServiceData::CONVERSATION_CLICK);
    step.coachConversationIndex = {0};
    step.conversation = {std::string(row.Text(2))};
    step.conversationIconName = {std::string(row.Text(3))};
    step._guideDesc = std::string(row.Text(4));
    std::replace(step._guideDesc.begin(), step._guideDesc.end(), '_', ' ');
  } else {
    const int code = row.Int(2);
    step.guideIconPositon = {0, 0, 0};
    step.inputType = InputType::SLICE;
    step.inputName = std::string(InputOf(code));
    // The raw code is kept even when its name falls back: code 9 gives "anyKey" with icon index 9.
    step.guideIconIndex = code;
    if (row.Text(3) != "noString") step._guideDesc = std::string(row.Text(3));
  }
  return step;
}

}  // namespace

InitializeGuideServiceData::InitializeGuideServiceData() { Read(DownLoadServer::GetInstance()->Load(kTable, true)); }

TableReadResult InitializeGuideServiceData::Read(std::string_view text) {
  read = TableReader::Read(kTable, text, {.header = true, .endsAtBlankRow = false}, [this](const TableRow& row) {
    row.Require(1);
    int guide = 0;
    try {
      guide = row.Int(0);
    } catch (const TableError&) {
      // Rethrown so that the error carries the raw cell and the whole row.
      throw TableError(0, "===[" + std::string(row.Text(0)) + "], == [" + std::string(row.line) + "]");
    }
    // Built before the lists are touched, so a row that throws leaves no empty guide or lone gate
    // step.
    NewbieGuideStepData step = RowStep(row);
    // The size before growth is the new guide's index: numbers 7, 3, 7 go to places 0, 1, 0, and
    // guide 7 ends with four steps.
    auto [at, added] = dicGuideDatas.try_emplace(guide, guideDatas.size());
    if (added) guideDatas.emplace_back();
    std::vector<NewbieGuideStepData>& steps = guideDatas[at->second];
    steps.push_back(GateStep());
    steps.push_back(std::move(step));
  });
  return read;
}
