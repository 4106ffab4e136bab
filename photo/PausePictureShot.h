// PausePictureShot: the picture the pause page's picture mode takes. It sits on the mode's panel
// ("Pic") and hears "Startscreenshot", which the mode's SHOT posts in the frame its buttons are
// hidden: the frame is written as a photo file (photo::TickFileName, in the persistent data
// folder) at its end, and then the panel's flash ("Shine") lights for a moment and a toast says
// the picture is kept, so the player sees that the shot was taken. The clock of a paused run
// stands still, so the flash counts real time.
//
// Example (its template):
//   {"name": "Pic", "components": [{"type": "PausePictureShot"}], "children": [{"name": "Shine", ...}]}
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class PausePictureShot : public engine::ComponentOf<PausePictureShot> {
 public:
  ZORV_COMPONENT(PausePictureShot);
  static constexpr double kFlashSeconds = 0.15;

  static void Messages(engine::MessageTable& table);
  // Startscreenshot: the shot of this frame.
  void Startscreenshot();
  // lastPicture: the path of the last picture asked for; empty before the first.
  const std::string& lastPicture() const { return lastPicture_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Flash();
  std::string lastPicture_;
};
