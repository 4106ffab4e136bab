// AccountNeighbours: what the game-server client and the launch log-in ask of the services
// around them, adapted to the client's questions: the store channel's device (its id, proofs,
// sessions, game-centre account and open id), the newbie guide's reset after a log-out, the event
// service's drop, the swipe setting, the reward page of a list that may be empty, and the
// analytics steps, kept in a short list. The pages the servlets drive and the event unlock are
// asked of their services (AccountPages, ZorvEventService).
//
// The base answers from the services that exist: the device id of this machine, the channel
// bridge's open id (XiaoMiSDKManager, empty before its sign-in) and the reward-reveal page. The
// login reply's lists and the battle pass's refresh are handed to their services by the client
// itself. This channel build has no game-centre account and nothing to drop or refresh. Tests
// install a fake with AccountNeighbours::Use and put back what they found.
//
// Example:
//   struct Signed : AccountNeighbours { bool GameCenterPresent() override { return true; } };
//   auto previous = AccountNeighbours::Use(std::make_unique<Signed>());
#pragma once

#include "analytics/Analytics.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>


class AccountNeighbours {
 public:
  virtual ~AccountNeighbours() = default;

  static AccountNeighbours& Get();
  // Use: installs `neighbours` (none: the base) and returns the one it replaces.
  static std::unique_ptr<AccountNeighbours> Use(std::unique_ptr<AccountNeighbours> neighbours);

  // The store channel's device (SDKGameCenter): its id, whether a game-centre account is signed
  // in, and the channel account's open id (empty without one).
  virtual std::string DeviceUuid();
  virtual bool GameCenterPresent();
  virtual std::string ChannelOpenId();
  // ChannelProof: the channel device's proof that this device holds `externalId` (sent as
  // "X-Zorv-Channel-Proof"): the simulated device's, fresh for each request, as the server takes
  // each proof once and only within minutes of its making.
  virtual std::string ChannelProof(std::string_view externalId);
  // ChannelSession: a fresh channel session of `account` from the channel device; the server
  // takes each session once, so every request that shows one asks for its own.
  virtual std::string ChannelSession(std::string_view account);
  // What a wipe and a restore reset around the save store (the skin cache and the guide index are
  // the callers' own): event service, battle pass, task service, and the swipe setting applied
  // again after a login.
  virtual void DropEventService();
  // ApplySwipeSetting: the stored swipe distance handed to the touch input.
  virtual void ApplySwipeSetting();
  // ResetGuideAfterLogOut: the newbie guide's current index back to -1 and guide 1 marked as
  // occurred.
  virtual void ResetGuideAfterLogOut();
  // ShowRewardPage: the reward-reveal page for `rewards`, which grants each as it reveals it and
  // calls `onClose` when closed. An empty list shows nothing and counts as closed.
  virtual void ShowRewardPage(const std::vector<std::pair<std::string, int>>& rewards, std::function<void()> onClose);
  // ReportCurrencyGet: the statistics of a currency reward by its way (count of gems).
  virtual void ReportCurrencyGet(StatisticsEvent way, int count);
  // GuideLog: one analytics step of the start (step name, status, elapsed ms, message).
  struct Step {
    std::string name;
    int status = 0;
    std::string message;
  };
  virtual void GuideLog(std::string_view name, int status, long long elapsedMs, std::string_view message);
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};
