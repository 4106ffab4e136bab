#include "app/zorv-server/RateLimiter.h"

#include <algorithm>

namespace zorv_server {

bool RateLimiter::Take(const std::string& address) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= kMaxAddresses && !buckets_.contains(address)) {
    // Buckets that have filled up again are as good as none; the others stay, so clients
    // cycling through many addresses cannot hand anybody a fresh burst.
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
    if (buckets_.size() >= kMaxAddresses) return false;
  }
  auto [found, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = found->second;
  if (!fresh) {
    bucket.tokens = Refilled(bucket, now);
    bucket.at = now;
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

double RateLimiter::Refilled(const Bucket& bucket, std::chrono::steady_clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - bucket.at).count();
  return std::min(burst_, bucket.tokens + seconds * perSecond_);
}

}  // namespace zorv_server
