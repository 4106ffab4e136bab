// AnalyticsNeighbours: what the analytics facade and its sinks ask of the server and device
// folders above them: the statistics address and the transport that posts to it, the unbiased
// device clock, the channel and device ids, the country, the gateway's ad report, and the account
// secrets no event may carry. The composition root installs the game's answers (startup/); the
// base form is a game without a network: no address (nothing is sent), the device clock, empty
// ids, no secrets. Tests swap fakes in with Use and put back what they found.
//
// Example:
//   AnalyticsNeighbours& around = AnalyticsNeighbours::Shared();
//   if (around.KnowsStatisticsAddress()) request = around.Post(around.StatisticsAddress(), form, id, Answered, flight);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date/DateTime.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

class AnalyticsNeighbours {
 public:
  virtual ~AnalyticsNeighbours() = default;

  static AnalyticsNeighbours& Shared();
  // Use: installs `neighbours` (null: the base form) and returns the one it replaces.
  static std::unique_ptr<AnalyticsNeighbours> Use(std::unique_ptr<AnalyticsNeighbours> neighbours);

  // StatisticsAddress: the game's own statistics endpoint; empty until the gateway knows it.
  virtual std::string StatisticsAddress() { return {}; }
  // AssignStatisticsAddress: the same into `out`, reusing its buffer (every post carries it).
  virtual void AssignStatisticsAddress(std::string& out) { out = StatisticsAddress(); }
  // KnowsStatisticsAddress: whether StatisticsAddress is set, asked on every event (a frame
  // asks it, so the game's answer copies no text).
  virtual bool KnowsStatisticsAddress() { return !StatisticsAddress().empty(); }
  // Reply: how a post ended. Taken: the endpoint's "1". Again: an answer that says "later" (408,
  // 429, 5xx); Unanswered: no answer (no connection, a dropped one, a time-out): either way the
  // post is kept and sent again. Refused: any other answer; the endpoint will never take this post.
  enum class Reply { Taken, Again, Unanswered, Refused };
  // ReplyOf: the rule above for a transfer that ended with `status` (0: none came) and `body`.
  static Reply ReplyOf(long status, std::string_view body);
  // Answer: told once, on the main loop, how the server answered a post; `tag` is the poster's
  // own number for it. A plain function and a number, so that a post keeps no callable on the heap.
  using Answer = void (*)(std::uint64_t tag, Reply reply);
  // Post: one form POST, one attempt; `answer` runs once with `tag`, or never when the transfer
  // was abandoned (a world reset aborts every transfer without an answer). `requestId` names the
  // logical post, the same on every attempt (engine::WebRequests::kRequestIdHeader), so that the
  // endpoint logs it once however often it arrives. The form is the poster's kept one: the
  // transport may set its headers (its fields are left as given). The result is the request,
  // which tells afterwards whether the post ended, answered or not; null when no request is
  // under way (answered already, or refused).
  virtual std::shared_ptr<engine::WebRequest> Post(const std::string& url, engine::WebForm& form,
                                                   std::string_view requestId, Answer answer, std::uint64_t tag) {
    (void)url;
    (void)form;
    (void)requestId;
    answer(tag, Reply::Refused);
    return nullptr;
  }
  // DeliverAnswers: hands over the answers that have come in (the main loop does this each frame).
  virtual void DeliverAnswers() {}
  // LocalNow: the unbiased device clock's now.
  virtual engine::DateTime LocalNow() { return engine::DateTime::now(); }
  // ChannelId: the gateway's channel text; DeviceId: the device id the servers know.
  virtual std::string ChannelId() { return {}; }
  virtual std::string DeviceId() { return {}; }
  virtual std::string Country() { return "US"; }
  // AssignChannelId, AssignDeviceId: the same into `out`, reusing its buffer (every statistics
  // event's header carries them).
  virtual void AssignChannelId(std::string& out) { out = ChannelId(); }
  virtual void AssignDeviceId(std::string& out) { out = DeviceId(); }
  // SystemLanguage: the device's language as the platform names it.
  virtual std::string SystemLanguage() { return "English"; }
  // LogAds: the gateway's ad-network report (command 5) with its ad type.
  virtual void LogAds(int adsType) { (void)adsType; }
  // Secrets: the account secret and the stored password, the empty ones left out.
  virtual std::vector<std::string> Secrets() { return {}; }

  // ---- values the statistics catalogue reads of the folders above it ----
  // Loot: the run's loot record (nothing outside a run).
  struct Loot {
    int coins = 0, diamonds = 0, chests = 0;
  };
  virtual Loot RunLoot() { return {}; }
  // CompletedDailyMissions: the user record's count of claimed daily missions.
  virtual int CompletedDailyMissions() { return 0; }
  // NursePills: the held pills of a nurse-shop pill id ("nurse1" to "nurse4"), 0 for another.
  virtual int NursePills(std::string_view pillId) {
    (void)pillId;
    return 0;
  }
};
