#include "engine/math/Random.h"

#include <cassert>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Mix: the finaliser of MurmurHash3, so that a seed and a name hash that differ in one bit give
// unrelated stream seeds.
std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

struct StreamEntry {
  std::string name;
  Random random;
};

// Streams: the run's seed and every stream drawn from so far, by name hash. Entries are never
// removed, so a reference handed out by Stream stays valid.
struct Streams {
  std::uint32_t seed = Random::kDefaultSeed;
  std::unordered_map<std::uint32_t, StreamEntry> byHash;
};

Streams& TheStreams() {
  static Streams streams;
  return streams;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  // Xorshift128 seeded by a linear congruential spread, so nearby seeds give unrelated streams.
  s_[0] = seed;
  s_[1] = s_[0] * 1812433253u + 1u;
  s_[2] = s_[1] * 1812433253u + 1u;
  s_[3] = s_[2] * 1812433253u + 1u;
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextUInt() {
  std::uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

float Random::NextFloat() {
  // 23 bits over 2^23 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::NextRange(int min, int max) {
  if (min == max) return min;
  const bool reversed = max < min;
  const std::int64_t span = reversed ? static_cast<std::int64_t>(min) - max : static_cast<std::int64_t>(max) - min;
  const auto offset = static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(span));
  return static_cast<int>(reversed ? min - offset : min + offset);
}

float Random::NextRange(float min, float max) { return min + (max - min) * NextFloat(); }

Random Random::ForStream(std::uint32_t seed, RandomStreamName name) {
  return Random(Mix(Mix(seed) ^ (name.hash() * 0x9E3779B9u)));
}

Random& Random::Stream(RandomStreamName name) {
  Streams& streams = TheStreams();
  auto found = streams.byHash.find(name.hash());
  if (found == streams.byHash.end()) {
    StreamEntry entry{std::string(name.name()), ForStream(streams.seed, name)};
    found = streams.byHash.emplace(name.hash(), std::move(entry)).first;
  }
  // Two names with one hash would draw from one stream: a mistake in the name table.
  assert(found->second.name == name.name());
  return found->second.random;
}

Random Random::FromDevice() {
  std::random_device device;
  return Random(device());
}

void Random::InitState(std::uint32_t seed) {
  Shared().Seed(seed);
  Streams& streams = TheStreams();
  streams.seed = seed;
  for (auto& [hash, entry] : streams.byHash) entry.random = ForStream(seed, RandomStreamName(entry.name));
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
