// IoperrateService: the developer tool's recording of button presses and its two stored game-save
// texts, kept in the platform's settings store (never the save store), owned by the older locator.
// The game's implementation is OperrateService (home/OperrateService.h).
//
// Example:
//   IoperrateService* operations = ServiceFactory::SharedFactory()->GetOperrateService();
//   operations->AddOperrate("Play", "00:00:01");
#pragma once

#include <string>
#include <string_view>
#include <vector>

class IoperrateService {
 public:
  virtual ~IoperrateService() = default;
  virtual void AddOperrate(std::string_view buttonName, std::string_view operrateTime) = 0;
  virtual void ResetOperrate() = 0;
  virtual void SplitString() = 0;
  virtual const std::vector<std::string>& GetButtonNameInColums() const = 0;
  virtual const std::vector<std::string>& GetOperratTimeInColums() const = 0;
  virtual void SetAutoState(std::string_view key, bool state) = 0;
  virtual bool GetAutoState(std::string_view key) const = 0;
  virtual void ResetKey() = 0;
  virtual std::string GetOperrateSave() const = 0;
  virtual void SetOperrateSave(std::string_view key, std::string_view save) = 0;
};
