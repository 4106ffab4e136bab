// UiNeighbours: what the interface framework asks of subsystems that are not built yet: whether
// the home scene's player holder exists (its touch buttons then click with a sound, as in a run),
// the analytics facade for the guide's button records and the channel login's account choice.
//
// The base class asks the home scene through the check the composition root names
// (`SetHomePlayerCheck`: no holder until it does); the analytics records and the channel's
// account choice wait for their subsystems (NotConnected). Tests install a fake with `Use` and
// put back what they found.
//
// Example:
//   struct AtHome : UiNeighbours { bool HomePlayerExists() override { return true; } };
//   auto before = UiNeighbours::Use(std::make_unique<AtHome>());
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/NotConnected.h"

class UiNeighbours {
 public:
  virtual ~UiNeighbours() = default;
  // HomePlayerExists: the home scene's player holder (UiPlayer.sharedPlayer) is alive.
  virtual bool HomePlayerExists();
  // SetHomePlayerCheck: where HomePlayerExists looks (the interface cannot name the home scene's
  // holder); none answers no holder.
  static void SetHomePlayerCheck(std::function<bool()> check);
  // SendAnalyticsEvent: one statistics event with one text parameter.
  virtual void SendAnalyticsEvent(std::string_view /*event*/, std::string_view /*key*/, std::string_view /*value*/) {
    NotConnected("UiNeighbours", "SendAnalyticsEvent", Awaited::Analytics);
  }
  // UseChannelAccount: the player's answer to the different-account prompt: play on with the
  // channel login's account (true) or keep the local one (false).
  virtual void UseChannelAccount(bool /*useLogin*/) {
    NotConnected("UiNeighbours", "UseChannelAccount", Awaited::ChannelSdks);
  }

  // Current: the installed neighbours (the base answers until something is installed).
  static UiNeighbours& Current();
  // Use: installs `neighbours` (null: the base answers again) and returns what was installed.
  static std::unique_ptr<UiNeighbours> Use(std::unique_ptr<UiNeighbours> neighbours);
};
