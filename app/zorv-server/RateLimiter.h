// RateLimiter: a bucket of requests per client address, refilled at a steady rate.
//
// Example:
//   RateLimiter signUps(20, 0.1);          // a burst of 20, then one every ten seconds
//   if (!signUps.Take(request.remoteAddress)) return ServerReply::Text("too many", 429);
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorv_server {

class RateLimiter {
 public:
  RateLimiter(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  // Take: one request of `address` (any key: "" for a budget shared by all); false when its
  // bucket is empty.
  bool Take(const std::string& address);

 private:
  // kMaxAddresses: the clients kept track of at once; beyond them a new address waits.
  static constexpr std::size_t kMaxAddresses = 100000;
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point at;
  };
  double Refilled(const Bucket& bucket, std::chrono::steady_clock::time_point now) const;
  const double burst_;
  const double perSecond_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zorv_server
