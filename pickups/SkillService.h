// SkillService: the skill and buff tables ("SkilllistEx", "BufflistEx") and the permanent skills'
// bonus seconds per tool kind. Both locators make it and load both tables at once.
//
// No operation of the game fills `permanantSkills` yet, so every bonus is 0 until one does.
//
// Example:
//   SkillService skills;
//   ISkillService::SetUp(skills);
//   float extra = skills.GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE::SHIELD);
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ISkillService.h"
#include "core/tables/ToolTables.h"

class SkillService : public ISkillService {
 public:
  using TextSource = std::function<std::string(std::string_view table)>;

  SkillService();
  explicit SkillService(TextSource texts) : texts_(std::move(texts)) {}

  void GetAllSkillList() override;
  void GetAllBuffList() override;
  float GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE kind) override;
  // GetbuffWithID: the buff of `BuferID`; none for -1 or an unknown id.
  std::optional<Buff> GetbuffWithID(int BuferID) const;

  std::map<std::string, Skill, std::less<>> allskillsdicWithskillnumber;
  std::map<int, Buff> allbuffers;
  std::optional<std::vector<Skill>> permanantSkills;

 private:
  TextSource texts_;
};
