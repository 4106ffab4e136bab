/*
 * Turns the tool, checkpoint, skill and buff tables into records through TableReader::Read, which
 * hands each row to a lambda. A lambda requires its cell count before it touches a cell, fills a
 * local record and stores it last, so a row that fails midway leaves nothing half-filled in the
 * caller's container. Nothing here clears that container: a second read into the same vector adds
 * the rows again, and one into the same buff map finds its ids already listed.
 */
#include "core/tables/ToolTables.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace {

constexpr int kSkillFirstRow = 3;

std::string Description(std::string_view cell) {
  std::string text(cell);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

}  // namespace

TableReadResult ToolTables::ReadPregameTools(std::string_view text, std::vector<PreGameTool>& into) {
  return TableReader::Read(kPregameToolData, text, {}, [&into](const TableRow& row) {
    row.Require(4);
    PreGameTool tool;
    tool.preToolType = ConvertToolIdToToolType(row.Text(0));
    tool.toolName = std::string(row.Text(1));
    tool.toolDescription = Description(row.Text(2));
    tool.toolCost = row.Int(3);
    into.push_back(std::move(tool));
  });
}

TableReadResult ToolTables::ReadInGameTools(std::string_view text, std::vector<InGameTool>& into) {
  return TableReader::Read(kInGameToolData, text, {}, [&into](const TableRow& row) {
    row.Require(4);
    InGameTool tool;
    tool.inGameToolType = ConvertToolIdToToolType(row.Text(0));
    tool.toolName = std::string(row.Text(1));
    tool.toolBornTime = row.Float(2);
    tool.toolUsedRange = row.Float(3);
    into.push_back(std::move(tool));
  });
}

TableReadResult ToolTables::ReadCheckPointQianDai(std::string_view text, std::vector<CheckPointQianDai>& into) {
  return TableReader::Read(kCheckPointQianDai, text, {}, [&into](const TableRow& row) {
    row.Require(2);
    // The two cells go in by position, so a row "3 50" is stored as {3, 50}. Rows that share a
    // first cell are both kept.
    into.push_back({row.Int(0), row.Int(1)});
  });
}

TableReadResult ToolTables::ReadCheckPointHuodongBi(std::string_view text, std::vector<CheckPointHuoDongBi>& into) {
  return TableReader::Read(kCheckPointHuodongBi, text, {}, [&into](const TableRow& row) {
    row.Require(2);
    into.push_back({row.Int(0), row.Int(1)});
  });
}

TableReadResult ToolTables::ReadSkills(std::string_view text, std::map<std::string, Skill, std::less<>>& into) {
  return TableReader::Read(kSkilllistEx, text, {}, [&into](const TableRow& row) {
    // Tested before Require, so that a short header row is passed over instead of failing the cell
    // count.
    if (row.index < kSkillFirstRow) return;
    row.Require(15);
    Skill skill;
    skill.skillNumber = std::string(row.Text(0));
    skill.targetMode = row.Int(1);
    const int type = row.Int(2);
    // The range is checked before the cast, since casting 5, for instance, would give a SkillType
    // that matches no enumerator.
    if (type >= 0 && type <= 2) {
      skill.skillType = static_cast<SkillType>(type);
    } else {
      engine::Log::Warning("Type Not Contain");
    }
    skill.refreshskillTime = row.Int(3);
    skill.carryPet = std::string(row.Text(4));
    skill.task = row.Int(5);
    skill.skillDescription = std::string(row.Text(6));
    skill.rewardDescription = std::string(row.Text(7));
    skill.isClicleEffect = row.Int(8) == 1;
    // Takes the cell pairs 9 and 10, 11 and 12, 13 and 14, which is why the row needs 15 cells.
    for (std::size_t cell = 9; cell <= 13; cell += 2) skill.buffs.push_back({row.Int(cell), row.Int(cell + 1)});
    std::string key = skill.skillNumber;
    into.insert_or_assign(std::move(key), std::move(skill));
  });
}

TableReadResult ToolTables::ReadBuffs(std::string_view text, std::map<int, Buff>& into) {
  return TableReader::Read(kBufflistEx, text, {}, [&into](const TableRow& row) {
    row.Require(6);
    Buff buff{row.Int(0), row.Float(1), row.Float(2), row.Float(3), row.Float(4), row.Float(5)};
    // emplace alone would also keep the first record, but silently; failing here gets the repeat
    // reported.
    if (into.contains(buff.buffid)) TableRow::Fail(0, "buff id " + std::to_string(buff.buffid) + " is listed twice");
    into.emplace(buff.buffid, buff);
  });
}
