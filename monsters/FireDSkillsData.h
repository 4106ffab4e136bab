// FireDSkillsData: one skill that fired during a run and how much it gave; a list of them is
// handed to the heroine's skill feedback.
//
// Example:
//   std::vector<FireDSkillsData> fired{{SkillFiredType::COIN_UP, 2.0f}};
//   Player::sharedPlayer()->TrigerSkillsFeedBack(fired);
#pragma once

enum class SkillFiredType { EXP_UP, COIN_UP, FLY_ENERGY_UP, SCORE_MULTI_UP, SCORE_COUNT_UP };

struct FireDSkillsData {
  SkillFiredType skillFiredType = SkillFiredType::EXP_UP;
  float skillFiredCount = 0.0f;
};
