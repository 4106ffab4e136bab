// Seedable pseudo-random numbers with the engine's range rules, and the named streams a run
// draws from.
//
// Integer ranges exclude the maximum, float ranges include both ends. Reversed integer bounds
// draw from (max, min], mirrored; reversed float bounds draw between them. Equal bounds give min.
//
// Streams. Gameplay draws come from named streams (`Random::Stream`), one per subsystem that
// draws: each stream's state is derived from the run's seed and the hash of its name, so a
// stream gives the same numbers for the same seed however often the other streams were drawn
// from, and adding a draw to one subsystem never moves what another one draws. Seeding a run
// (`InitState`) starts every stream over from the new seed; a stream first used later starts
// where it would have started at the seeding. The game lists its stream names in one place
// (core/RandomStreams.h); a name is hashed once, where its constant is declared.
//
// Bookkeeping that only needs numbers that differ (subscription ids, a save file's suffix) has a
// generator of its own and never draws from a stream or from `Shared()`; `FromDevice()` gives
// one seeded from the operating system where the numbers should even differ between machines.
// `Shared()` is a generator outside every stream, for tools and tests; `InitState` seeds it too.
//
// Example:
//   constexpr engine::RandomStreamName kSpawner{"spawner"};
//   engine::Random::InitState(20240611);                              // a run starts
//   int lane = engine::Random::Range(kSpawner, 0, 3);                 // 0, 1 or 2
//   float jitter = engine::Random::Range(kSpawner, -0.5f, 0.5f);       // -0.5 to 0.5
//   std::uint32_t bits = engine::Random::Stream(kSpawner).NextUInt();
//   engine::Random ids;                                               // bookkeeping: its own
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// RandomStreamName: the name of a stream with its hash (32-bit FNV-1a of the name's bytes),
// worked out at compile time for a constant. Two names with the same hash would share a
// stream; the game's name table checks its names are apart. Implicit, so that a stream may
// also be named by a literal where no constant is at hand (`Random::Stream("spawner")`).
class RandomStreamName {
 public:
  constexpr RandomStreamName(std::string_view name) : name_(name), hash_(Hash(name)) {}
  constexpr RandomStreamName(const char* name) : RandomStreamName(std::string_view(name)) {}

  constexpr std::string_view name() const { return name_; }
  constexpr std::uint32_t hash() const { return hash_; }

  static constexpr std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
  }

 private:
  std::string_view name_;
  std::uint32_t hash_;
};

class Random {
 public:
  // kDefaultSeed: where an unseeded generator, and every stream before a run is seeded, starts.
  static constexpr std::uint32_t kDefaultSeed = 0x2545F491u;

  explicit Random(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  void Seed(std::uint32_t seed);
  // NextUInt: a full 32-bit draw.
  std::uint32_t NextUInt();
  // NextFloat: uniform in [0, 1].
  float NextFloat();
  int NextRange(int min, int max);
  float NextRange(float min, float max);

  // Stream: the generator of the named stream in the current run; the same object until the
  // process ends (seeding a run reseeds it in place). Before any run is seeded the streams start
  // from the default seed.
  static Random& Stream(RandomStreamName name);
  // Range: a draw from the named stream.
  static int Range(RandomStreamName stream, int min, int max) { return Stream(stream).NextRange(min, max); }
  static float Range(RandomStreamName stream, float min, float max) { return Stream(stream).NextRange(min, max); }
  // ForStream: the generator the stream `name` starts from when a run is seeded with `seed`.
  static Random ForStream(std::uint32_t seed, RandomStreamName name);
  // FromDevice: a generator seeded from the operating system's entropy, so its numbers differ
  // from process to process and from machine to machine.
  static Random FromDevice();

  // InitState: seeds a run: every stream starts over from `seed`, and so does `Shared()`.
  static void InitState(std::uint32_t seed);

  // Shared: the generator outside every stream, and its shorthands. Gameplay draws from a
  // stream instead, so that nothing else can move them.
  static Random& Shared();
  static int Range(int min, int max) { return Shared().NextRange(min, max); }
  static float Range(float min, float max) { return Shared().NextRange(min, max); }
  static float value() { return Shared().NextFloat(); }

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
