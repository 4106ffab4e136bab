// MagicMonsterInfoServiceImpl: the game's MagicMonsterInfoService (core/services/): reads
// "MagicMonsterData" (level, stop, variant, callType, enermyType, offSetZ, offSetX) and
// "MagicPointData" (level, x, y, z, point group) once, when the service factory makes it.
//
// A later row of the same level and stop replaces the "_random" value, so the variant number of
// the last such row is the highest one a summon draws from.
//
// Example:
//   MagicMonsterInfoServiceImpl magic([](std::string_view) { return std::string("lv_a 0 0 1 E_N_N00_n1 10 0\n"); });
//   magic.InitMagicMonsterInfo();
//   magic.GetMagicMonsterChildRandomDic().at("lv_a_0_random");   // "0"
#pragma once

#include "core/services/MagicMonsterInfoService.h"
#include "monsters/MonsterTableRules.h"

class MagicMonsterInfoServiceImpl : public MagicMonsterInfoService {
 public:
  static constexpr std::string_view kChildTable = "MagicMonsterData";
  static constexpr std::string_view kPointTable = "MagicPointData";

  // tableText: where the tables are read from; the game's resources when not given.
  explicit MagicMonsterInfoServiceImpl(MonsterTableText tableText = {});

  void InitMagicMonsterInfo() override;
  bool IsLoaded() const override { return loaded_; }
  const ChildDic& GetMagicChildDic() const override { return magicMonsterChildDic; }
  const RandomDic& GetMagicMonsterChildRandomDic() const override { return magicMonsterChildRandomDic; }
  const PointDic& GetMagicMontserPointDic() const override { return magicMontserPointDic; }

  ChildDic magicMonsterChildDic;
  RandomDic magicMonsterChildRandomDic;
  PointDic magicMontserPointDic;

 private:
  MonsterTableText tableText_;
  bool loaded_ = false;
};
