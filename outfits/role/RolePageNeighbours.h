// RolePageNeighbours: what the role page asks of other folders, adapted to its questions: the
// footer's selected tab (home/, which the role pages do not include), analytics events with a
// text or a number, photo mode and the album found under the page's AR object, the role model's
// animation switcher, the outfit try-on panel, the interface's unlock particle, the special sale
// window, the challenge pages' level lists and the development-build flag.
// The base answers from what exists and records every call in `calls` (tests and the main job
// read it). The rating moment, the click counters and the diamond shortfall purchase are asked
// of the reminder service, the analytics facade and the store by the pages themselves.
//
// Example:
//   RolePageNeighbours::Shared().SelectFooterButton(2);
//   RolePageNeighbours::Use(std::make_unique<MyFake>());   // tests; Use(nullptr) puts back the base
#pragma once

#include "analytics/Analytics.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
struct Equipment;

class RolePageNeighbours {
 public:
  virtual ~RolePageNeighbours() = default;
  static RolePageNeighbours& Shared();
  static void Use(std::unique_ptr<RolePageNeighbours> neighbours);

  std::vector<std::string> calls;

  // SelectFooterButton: the footer's tab `index` becomes the selected one.
  virtual void SelectFooterButton(int index);
  // ShowArPage: opens photo mode on the page object `arUi`.
  virtual void ShowArPage(engine::GameObject* arUi);
  // ShowAlbum: opens the photo album from the role page (the album lives with the AR page `arUi`).
  virtual void ShowAlbum(engine::GameObject* arUi);
  // UseRolePageAnimation: gives the model's switcher on `firstChild` its role-page controller and
  // answers its animator (null: no switcher).
  virtual engine::Animator* UseRolePageAnimation(engine::GameObject* firstChild);
  // OpenTryOnPanel: when `panel` carries the try-on component, sets it up with the set (which the
  // panel reads while it is open), the two callbacks and `justHair`, shows it and answers true;
  // false when the component is not there.
  virtual bool OpenTryOnPanel(engine::GameObject* panel, Equipment& equipment, std::function<void()> shown,
                              std::function<void()> back, bool justHair);
  // ShowUnlockParticle: the function-unlock particle under `node` for `seconds`.
  virtual void ShowUnlockParticle(engine::Transform* node, float seconds);
  // ShowQuenbyMarketWindow: the popup hub's special sale window with its close and success actions.
  virtual void ShowQuenbyMarketWindow(std::function<void()> close, std::function<void()> success);
  // LogEvent: an analytics event with a text and a number (a report of the number alone when
  // the text is empty).
  virtual void LogEvent(StatisticsEvent name, std::string_view text, int value);
  // ResetDarkList: the dark-mode (or gold-city) page `page` lists its levels from `level` (its
  // "ResetDarkList" / "ResetGoldCityList"); the call is recorded as well.
  virtual void ResetDarkList(engine::GameObject* page, bool goldCity, int level);
  // IsDevelopmentBuild: whether this is a development build (the paid level-up group shows).
  virtual bool IsDevelopmentBuild();
};
