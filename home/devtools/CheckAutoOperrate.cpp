/*
 * Replays a recorded series of button presses when the space key is pressed and the stored flag
 * allows it. Update starts the Replay routine, which splits the recording through the operations
 * service, takes names and times by index and presses the buttons through PressButton. The
 * replaying member keeps a second run from starting and is reset on every way out of the routine.
 * The stored flag is cleared only at the normal end, so a stopped replay can be started again with
 * the space key.
 */
#include "home/devtools/CheckAutoOperrate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ServiceFactory.h"
#include "core/services/IoperrateService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "home/OperrateService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ConmonPop.h"

namespace {

IoperrateService& Operations() { return *ServiceFactory::SharedFactory()->GetOperrateService(); }

bool Number(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "5s" stops before the end and fails, and so do a negative
  // value and one too large for int.
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

void OperratePrefs::SetGameSave(std::string_view key) {
  engine::Log::Error("存档===" + std::string(key));
  Operations().ResetOperrate();
}

std::string OperratePrefs::LoadGameSave() {
  IoperrateService& operations = Operations();
  std::string save = operations.GetOperrateSave();
  operations.SetAutoState(OperrateService::CAN_AUTO_OPERRATE, true);
  return save;
}

void CheckAutoOperrate::DescribeFields(engine::Fields<CheckAutoOperrate>& /*fields*/) {}

std::optional<double> CheckAutoOperrate::ParseDuration(std::string_view text) {
  int days = 0;
  const std::size_t firstColon = text.find(':');
  if (firstColon == std::string_view::npos) return std::nullopt;
  // Only the part before the first colon is searched, so the dot of the seconds' fraction is not
  // taken for the one after the days.
  const std::size_t dot = text.substr(0, firstColon).find('.');
  if (dot != std::string_view::npos) {
    if (!Number(text.substr(0, dot), days)) return std::nullopt;
    text.remove_prefix(dot + 1);
  }
  const std::size_t a = text.find(':');
  // When the first colon is missing, b takes over npos from a, so the single check below covers
  // both colons.
  const std::size_t b = a == std::string_view::npos ? a : text.find(':', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  int hours = 0, minutes = 0, seconds = 0;
  std::string_view rest = text.substr(b + 1);
  std::string_view fraction;
  if (const std::size_t point = rest.find('.'); point != std::string_view::npos) {
    fraction = rest.substr(point + 1);
    rest = rest.substr(0, point);
    if (fraction.empty() || fraction.size() > 7 || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
  }
  // A third colon would end up in the seconds part, where Number rejects it.
  if (!Number(text.substr(0, a), hours) || !Number(text.substr(a + 1, b - a - 1), minutes) || !Number(rest, seconds) ||
      hours > 23 || minutes > 59 || seconds > 59) {
    return std::nullopt;
  }
  // "1.00:00:05.5" gives ((1 * 24 + 0) * 60 + 0) * 60 + 5 = 86405, and the loop below adds 5 * 0.1
  // for 86405.5.
  double total = ((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds;
  double scale = 0.1;
  for (char c : fraction) {
    total += (c - '0') * scale;
    scale /= 10.0;
  }
  return total;
}

void CheckAutoOperrate::Start() {
  if (!engine::Prefs::Shared().HasKey(OperrateService::OPERRATE_FIRST_SAVE)) {
    OperratePrefs::SetGameSave(OperrateService::OPERRATE_FIRST_SAVE);
  }
}

void CheckAutoOperrate::Update() {
  if (replaying || !engine::Input::GetKeyDown("space")) return;
  if (!Operations().GetAutoState(OperrateService::CAN_AUTO_OPERRATE)) return;
  // Set before the routine starts, so another key press during the replay is ignored.
  replaying = true;
  StartRoutine("Replay", Replay());
}

bool CheckAutoOperrate::PressButton(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  MyButton* button = object != nullptr ? object->GetComponent<MyButton>() : nullptr;
  if (button == nullptr) {
    engine::Log::Warning("replay: no touch button \"" + name + "\" in the scene; the replay stops and stays armed", this);
    return false;
  }
  pressed.push_back({name, engine::Time::time()});
  button->SendMessage();
  return true;
}

engine::Routine CheckAutoOperrate::Replay() {
  IoperrateService& operations = Operations();
  operations.SplitString();
  // The lists are copied because the routine lives across many frames, and a new SplitString in
  // between would change the service's own lists.
  const std::vector<std::string> names = operations.GetButtonNameInColums();
  const std::vector<std::string> times = operations.GetOperratTimeInColums();
  // Advances by pairs and needs both names, so the last press of a recording with an odd count is
  // not replayed.
  for (std::size_t i = 0; i + 1 < names.size(); i += 2) {
    engine::Log::Error("firstGoName====" + names[i], this);
    if (!PressButton(names[i])) {
      replaying = false;
      co_return;
    }
    const std::optional<double> from = i < times.size() ? ParseDuration(times[i]) : std::nullopt;
    const std::optional<double> to = i + 1 < times.size() ? ParseDuration(times[i + 1]) : std::nullopt;
    // A missing time is treated like an unreadable one. The first button of the pair has already
    // been pressed by then.
    if (!from || !to) {
      engine::Log::Warning("replay: a press time is not a duration; the replay stops and stays armed", this);
      replaying = false;
      co_return;
    }
    // The absolute difference keeps the wait from being negative: times of 1 s and 4 s give 3 s,
    // which is cut to 2 s.
    co_await engine::WaitForSeconds(static_cast<float>(std::min(std::fabs(*to - *from), 2.0)));
    engine::Log::Error("nextGoName====" + names[i + 1], this);
    if (!PressButton(names[i + 1])) {
      replaying = false;
      co_return;
    }
    co_await engine::WaitForSeconds(1.0f);
  }
  // Reached only when no pair failed; a recording with fewer than two names gets here at once and
  // disarms too.
  operations.SetAutoState(OperrateService::CAN_AUTO_OPERRATE, false);
  ConmonPop::passShowSimpleMessage(this, transform()->position(), "自动播放结束", false);
  replaying = false;
}
