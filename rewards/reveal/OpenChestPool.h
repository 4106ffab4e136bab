// OpenChestPool: the shared list of chest ids waiting to be opened. The run result and the role
// page fill it and post "OpenChestLists"; the reveal page reads it and clears it when it finishes.
// The pool keeps its own copy of the list it is handed, so a caller's list may go away.
//
// Example:
//   OpenChestPool::sharedOpenChest()->SetNeedOpenChestList({"b101", "b001"});
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_OPEN_CHESTS);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class OpenChestPool : public engine::ComponentOf<OpenChestPool> {
 public:
  ZORV_COMPONENT(OpenChestPool);
  static constexpr std::string_view kObjectName = "default chest pool";
  // sharedOpenChest: the pool, made on its own object kept across scene loads on first use.
  static OpenChestPool* sharedOpenChest();
  void SetNeedOpenChestList(std::vector<std::string> list) { needOpenChestList = std::move(list); }
  // ClearChestList: empties the kept list when there is one.
  void ClearChestList() {
    if (needOpenChestList) needOpenChestList->clear();
  }
  // GetChestList: the kept list; null until one was set.
  const std::vector<std::string>* GetChestList() const { return needOpenChestList ? &*needOpenChestList : nullptr; }

  std::optional<std::vector<std::string>> needOpenChestList;
};
