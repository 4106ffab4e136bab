// ISkillService: the skill and buff tables, and the one question a run asks of them: how many
// extra seconds the player's permanent skills add to a tool.
//
// Example:
//   ISkillService* skills = ZorvServiceFactory::SharedZorvServiceFactory()->GetSkillService();
//   float bonus = skills->GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE::SHIELD);   // 0 without skills
#pragma once

#include "core/services/ZorvToolType.h"

class ISkillService {
 public:
  virtual ~ISkillService() = default;
  // GetAllSkillList, GetAllBuffList: (re)load the skill and buff tables.
  virtual void GetAllSkillList() = 0;
  virtual void GetAllBuffList() = 0;
  // GetPermanantZorVSkillsUp: the permanent skills' bonus seconds for `kind`.
  virtual float GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE kind) = 0;
  // SetUp: the locators' set-up step: the skill list, then the buff list.
  static void SetUp(ISkillService& skills) {
    skills.GetAllSkillList();
    skills.GetAllBuffList();
  }
};

class LeastFormSkillService : public ISkillService {
 public:
  void GetAllSkillList() override {}
  void GetAllBuffList() override {}
  float GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE) override { return 0.0f; }
};
