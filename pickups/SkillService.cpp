/*
 * Loads the skill and buff tables into maps and adds up what the permanent skills give a tool. The
 * sums look buffs up in allbuffers, so they need GetAllBuffList to have filled it.
 */
#include "pickups/SkillService.h"

#include "core/tables/DownLoadServer.h"

SkillService::SkillService()
    : texts_([](std::string_view table) { return DownLoadServer::GetInstance()->Load(table, true); }) {}

void SkillService::GetAllSkillList() {
  allskillsdicWithskillnumber.clear();
  ToolTables::ReadSkills(texts_(ToolTables::kSkilllistEx), allskillsdicWithskillnumber);
}

void SkillService::GetAllBuffList() {
  // Cleared first, so a reload keeps no old rows.
  allbuffers.clear();
  ToolTables::ReadBuffs(texts_(ToolTables::kBufflistEx), allbuffers);
}

std::optional<Buff> SkillService::GetbuffWithID(int BuferID) const {
  if (BuferID == -1) return std::nullopt;
  const auto found = allbuffers.find(BuferID);
  if (found == allbuffers.end()) return std::nullopt;
  return found->second;
}

// Adds up one time field, picked by kind, over the buffs of the permanent skills: shield times of
// 1.5 and 2 give 3.5. Unknown buff ids and other kinds add nothing.
float SkillService::GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE kind) {
  if (!permanantSkills) return 0.0f;
  float total = 0.0f;
  for (const Skill& skill : *permanantSkills) {
    for (const SkillBuff& entry : skill.buffs) {
      const std::optional<Buff> buff = GetbuffWithID(entry.buffId);
      if (!buff) continue;
      switch (kind) {
        case ZORV_TOOL_TYPE::SHIELD: total += buff->shieldTime; break;
        case ZORV_TOOL_TYPE::DOUBLE_ENERGY: total += buff->doubleEnergyTime; break;
        case ZORV_TOOL_TYPE::ELECTRIC_KNIFE: total += buff->electricKniefTime; break;
        case ZORV_TOOL_TYPE::FLY_MISSILE: total += buff->flymissileTime; break;
        case ZORV_TOOL_TYPE::CLIMB_WALL: total += buff->climbWallTime; break;
        default: break;
      }
    }
  }
  return total;
}
