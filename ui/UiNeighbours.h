// UiNeighbours: what the interface framework asks of the game above it: whether the home scene's
// player holder exists (its touch buttons then click with a sound, as in a run), the analytics
// facade for the guide's button records and the channel login's account choice.
//
// The holder lives in the home folder, so the composition root installs the check that finds it
// (`UseHomePlayerCheck`); before that, and in a tool without the home folder, there is no holder.
// The guide records go where the composition root says (`UseAnalyticsEvent`); tests
// install a fake with `Use` and put back what they found.
//
// Example:
//   UiNeighbours::UseHomePlayerCheck([] { return UiPlayer::sharedPlayer() != nullptr; });   // start-up
//   if (UiNeighbours::Current().HomePlayerExists()) PlayClick();
#pragma once

#include <functional>
#include <memory>
#include <string_view>


class UiNeighbours {
 public:
  virtual ~UiNeighbours() = default;
  // HomePlayerExists: the home scene's player holder (UiPlayer.sharedPlayer) is alive, by the
  // installed check; false without one.
  virtual bool HomePlayerExists();
  // SendAnalyticsEvent: one statistics event with one text parameter.
  // The composition root tells where it goes (UseAnalyticsEvent); nowhere until it does.
  virtual void SendAnalyticsEvent(std::string_view event, std::string_view key, std::string_view value);
  using AnalyticsSender = std::function<void(std::string_view event, std::string_view key, std::string_view value)>;
  static void UseAnalyticsEvent(AnalyticsSender send);
  // UseChannelAccount: the player's answer to the different-account prompt: play on with the
  // channel login's account (true) or keep the local one (false).
  // The channel SDK's answer set by UseChannelAccountChoice (nothing without one).
  virtual void UseChannelAccount(bool useLogin);

  // Current: the installed neighbours (the base answers until something is installed).
  static UiNeighbours& Current();
  // Use: installs `neighbours` (null: the base answers again) and returns what was installed.
  static std::unique_ptr<UiNeighbours> Use(std::unique_ptr<UiNeighbours> neighbours);
  // UseHomePlayerCheck: how the base finds the home scene's player holder (null: it finds none).
  static void UseHomePlayerCheck(std::function<bool()> check);
  // UseChannelAccountChoice: where the base sends the different-account answer.
  static void UseChannelAccountChoice(std::function<void(bool useLogin)> choice);
};
