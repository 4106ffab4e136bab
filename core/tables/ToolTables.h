// ToolTables: the readers of the tool, checkpoint-bag, skill and buff tables. Each appends the
// rows it can use to its list in table order; the table rules are TableReader's (header row, the
// first blank row ends the table, cells cut at tabs and blanks, numbers in the en-US form on
// every device). A row that cannot be used is logged and skipped.
//
// Tool ids outside the known ones read as SCORE_MULTIPLIER_UP. A description's "_" reads as a
// blank, since cells cannot hold one; names keep theirs.
//
// Example:
//   std::vector<InGameTool> tools;
//   ToolTables::ReadInGameTools(text, tools);   // "t004 Shield 8.5 12" -> SHIELD, 8.5 s, range 12
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvToolService.h"
#include "core/tables/TableReader.h"

enum class SkillType { PERMANNTE_SKILL = 0, TASK_SKILL = 1, TIME_SKILL = 2 };

struct SkillBuff {
  int buffId = -1;  // -1: no buff
  int buffDuration = 0;
};

struct Skill {
  std::string skillNumber;
  int targetMode = 0;
  SkillType skillType = SkillType::PERMANNTE_SKILL;
  int refreshskillTime = 0;
  std::string carryPet;
  int task = 0;
  std::string skillDescription;
  std::string rewardDescription;
  bool isClicleEffect = false;
  std::vector<SkillBuff> buffs;  // always three, in column order
};

struct Buff {
  int buffid = 0;
  float climbWallTime = 0.0f;
  float shieldTime = 0.0f;
  float electricKniefTime = 0.0f;
  float doubleEnergyTime = 0.0f;
  float flymissileTime = 0.0f;
};

class ToolTables {
 public:
  static constexpr std::string_view kPregameToolData = "PregameToolData";
  static constexpr std::string_view kInGameToolData = "InGameToolData";
  static constexpr std::string_view kCheckPointQianDai = "CheckPointQianDai";
  static constexpr std::string_view kCheckPointHuodongBi = "CheckPointHuodongBi";
  static constexpr std::string_view kSkilllistEx = "SkilllistEx";
  static constexpr std::string_view kBufflistEx = "BufflistEx";

  static TableReadResult ReadPregameTools(std::string_view text, std::vector<PreGameTool>& into);
  static TableReadResult ReadInGameTools(std::string_view text, std::vector<InGameTool>& into);
  static TableReadResult ReadCheckPointQianDai(std::string_view text, std::vector<CheckPointQianDai>& into);
  static TableReadResult ReadCheckPointHuodongBi(std::string_view text, std::vector<CheckPointHuoDongBi>& into);
  // ReadSkills: skills from row 3 on (rows 0 to 2 are headers); a later row of the same skill
  // number replaces the earlier; an unknown skill type logs "Type Not Contain" and keeps the
  // skill as permanent.
  static TableReadResult ReadSkills(std::string_view text, std::map<std::string, Skill, std::less<>>& into);
  // ReadBuffs: a repeated buff id is a table error: that row is logged and skipped, the first kept.
  static TableReadResult ReadBuffs(std::string_view text, std::map<int, Buff>& into);
};
