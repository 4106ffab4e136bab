// CheckAutoOperrate: the developer tool that presses recorded buttons again. With the replay
// armed ("CAN_AUTO_OPERRATE" true in the settings store), the space key starts it: the recorded
// presses are replayed in pairs, the gap within a pair as recorded (at most 2 s), 1 s between
// pairs, then the replay disarms and says "自动播放结束". A name with no touch button in the scene,
// or a time that is not a duration, ends the replay there and leaves it armed.
// OperratePrefs holds the two operations that store a game save and arm the replay; OperatorData
// is one press. Developer builds only.
//
// Example:
//   OperratePrefs::LoadGameSave();                   // arms the replay
//   // ... the space key: CheckAutoOperrate in the scene presses the recorded buttons
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

struct OperatorData {
  std::string clickButtonName;
  std::string clickTime;
  std::string clickIsSuccess;
};

class OperratePrefs {
 public:
  // SetGameSave: logs "存档===" + key and clears the recording.
  static void SetGameSave(std::string_view key);
  // LoadGameSave: reads the stored game save and arms the replay.
  static std::string LoadGameSave();
};

class CheckAutoOperrate : public engine::ComponentOf<CheckAutoOperrate> {
 public:
  ZORV_COMPONENT(CheckAutoOperrate);
  static void DescribeFields(engine::Fields<CheckAutoOperrate>& fields);

  // ParseDuration: seconds of a "[d.]hh:mm:ss[.fffffff]" text; none when it is not one.
  static std::optional<double> ParseDuration(std::string_view text);

  // pressed: each replayed press, its button name and the game time it was pressed.
  struct Press {
    std::string name;
    float time = 0.0f;
  };
  std::vector<Press> pressed;
  bool replaying = false;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Replay();
  // PressButton: the touch button on the scene object `name` sends its click; false (logged)
  // when there is none.
  bool PressButton(const std::string& name);
};
