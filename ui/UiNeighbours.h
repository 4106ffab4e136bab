// UiNeighbours: what the interface framework asks of subsystems that are not built yet: whether
// the home scene's player holder exists (its touch buttons then click with a sound, as in a run),
// the analytics facade for the guide's button records and the channel login's account choice.
//
// The base class answers as a game without those subsystems would: no home player holder and
// records that go nowhere. When the home hub and the analytics facade land, their answers are
// wired in here; tests install a fake with `Use` and put back what they found.
//
// Example:
//   struct AtHome : UiNeighbours { bool HomePlayerExists() override { return true; } };
//   auto before = UiNeighbours::Use(std::make_unique<AtHome>());
#pragma once

#include <memory>
#include <string_view>

class UiNeighbours {
 public:
  virtual ~UiNeighbours() = default;
  // HomePlayerExists: the home scene's player holder (UiPlayer.sharedPlayer) is alive.
  virtual bool HomePlayerExists() { return false; }
  // SendAnalyticsEvent: one statistics event with one text parameter.
  virtual void SendAnalyticsEvent(std::string_view /*event*/, std::string_view /*key*/, std::string_view /*value*/) {}
  // UseChannelAccount: the player's answer to the different-account prompt: play on with the
  // channel login's account (true) or keep the local one (false).
  virtual void UseChannelAccount(bool /*useLogin*/) {}

  // Current: the installed neighbours (the base answers until something is installed).
  static UiNeighbours& Current();
  // Use: installs `neighbours` (null: the base answers again) and returns what was installed.
  static std::unique_ptr<UiNeighbours> Use(std::unique_ptr<UiNeighbours> neighbours);
};
