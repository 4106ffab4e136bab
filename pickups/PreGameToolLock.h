// PreGameToolLock: the lock over a tool entry until the pre-run tools are unlocked (function
// "s004"): child 0 shows the entry, child 1 the lock.
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class PreGameToolLock : public engine::ComponentOf<PreGameToolLock> {
 public:
  ZORV_COMPONENT(PreGameToolLock);
  static void DescribeFields(engine::Fields<PreGameToolLock>& /*fields*/) {}
  static constexpr std::string_view kFunction = "s004";

  void Start() override;
};
