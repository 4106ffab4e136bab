#include "engine/crypto/Des.h"

#include <bit>

namespace engine {
namespace {

// The standard's tables, bits numbered from 1 at the most significant end.
constexpr std::uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3, 61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr std::uint8_t kPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                           2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr std::uint8_t kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                               10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                               63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                               14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr std::uint8_t kPermutedChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                               26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                               51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7, 0, 15, 7,  4,  14, 2,  13, 1,  10, 6, 12, 11, 9,  5,  3,  8,
     4,  1,  14, 8, 13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5, 0, 15, 12, 8, 2,  4,  9,  1,  7,  5,  11, 3, 14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10, 3,  13, 4,  7,  15, 2,  8,  14, 12, 0, 1,  10, 6,  9,  11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,  9,  3, 2,  15, 13, 8,  10, 1,  3,  15, 4,  2,  11, 6, 7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8, 13, 7,  0,  9,  3,  4, 6,  10, 2,  8, 5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8, 15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7, 1,  10, 13, 0,  6,  9, 8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2, 8, 5,  11, 12, 4,  15, 13, 8,  11, 5, 6,  15, 0,  3,  4, 7,  2,  12, 1,  10, 14, 9,
     10, 6,  9,  0, 12, 11, 7,  13, 15, 1, 3, 14, 5,  2,  8,  4,  3,  15, 0,  6, 10, 1,  13, 8,  9, 4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6, 8,  5,  3,  15, 13, 0, 14, 9,  14, 11, 2,  12, 4, 7,  13, 1,  5,  0,  15, 10, 3,  9, 8,  6,
     4,  2,  1,  11, 10, 13, 7,  8, 15, 9,  12, 5,  6,  3, 0,  14, 11, 8,  12, 7,  1, 14, 2,  13, 6,  15, 0,  9,  10, 4, 5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11, 10, 15, 4,  2,  7,  12, 9, 5,  6,  1,  13, 14, 0, 11, 3, 8,
     9,  14, 15, 5,  2, 8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,  4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6, 0,  8, 13},
    {4,  11, 2,  14, 15, 0, 8,  13, 3,  12, 9, 7,  5,  10, 6, 1, 13, 0,  11, 7, 4,  9,  1,  10, 14, 3,  5,  12, 2,  15, 8,  6,
     1,  4,  11, 13, 12, 3, 7,  14, 10, 15, 6, 8,  0,  5,  9, 2, 6,  11, 13, 8, 1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7, 1,  15, 13, 8,  10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9, 2,
     7,  11, 4,  1, 9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8, 2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6, 11}};

// Bit `n` (from 1 at the top) of a `width`-bit value.
constexpr std::uint64_t BitOf(std::uint64_t value, int n, int width) { return (value >> (width - n)) & 1; }

// Permuted: out bit k (of `outWidth`) is in bit table[k] (of `inWidth`).
constexpr std::uint64_t Permuted(std::uint64_t in, const std::uint8_t* table, int outWidth, int inWidth) {
  std::uint64_t out = 0;
  for (int k = 1; k <= outWidth; ++k) out |= BitOf(in, table[k - 1], inWidth) << (outWidth - k);
  return out;
}

// The block permutations by byte: the permutation of a block is the OR of its bytes' entries.
using ByteTables = std::array<std::array<std::uint64_t, 256>, 8>;

constexpr ByteTables MakeInitialTables() {
  ByteTables tables{};
  for (int j = 0; j < 8; ++j) {
    for (int v = 0; v < 256; ++v) {
      tables[j][v] = Permuted(static_cast<std::uint64_t>(v) << (56 - 8 * j), kInitialPermutation, 64, 64);
    }
  }
  return tables;
}

// The final permutation undoes the initial one: in bit k goes to out bit kInitialPermutation[k].
constexpr ByteTables MakeFinalTables() {
  ByteTables tables{};
  for (int j = 0; j < 8; ++j) {
    for (int v = 0; v < 256; ++v) {
      const std::uint64_t in = static_cast<std::uint64_t>(v) << (56 - 8 * j);
      std::uint64_t out = 0;
      for (int k = 1; k <= 64; ++k) out |= BitOf(in, k, 64) << (64 - kInitialPermutation[k - 1]);
      tables[j][v] = out;
    }
  }
  return tables;
}

// kSp[i][v]: S-box i+1 of the 6-bit group v, put in its place and through P, then turned right
// by one bit, as the rounds keep both halves (see DesRound).
constexpr std::array<std::array<std::uint32_t, 64>, 8> MakeSpTables() {
  std::array<std::array<std::uint32_t, 64>, 8> tables{};
  for (int i = 0; i < 8; ++i) {
    for (int v = 0; v < 64; ++v) {
      const int row = ((v >> 4) & 2) | (v & 1);
      const int column = (v >> 1) & 15;
      const std::uint64_t placed = static_cast<std::uint64_t>(kSBoxes[i][row * 16 + column]) << (28 - 4 * i);
      tables[i][v] = std::rotr(static_cast<std::uint32_t>(Permuted(placed, kPermutation, 32, 32)), 1);
    }
  }
  return tables;
}

constexpr ByteTables kInitialTables = MakeInitialTables();
constexpr ByteTables kFinalTables = MakeFinalTables();
constexpr std::array<std::array<std::uint32_t, 64>, 8> kSp = MakeSpTables();

constexpr std::uint64_t ByBytes(const ByteTables& tables, std::uint64_t block) {
  std::uint64_t out = 0;
  for (int j = 0; j < 8; ++j) out |= tables[j][(block >> (56 - 8 * j)) & 0xFF];
  return out;
}

// Swap: exchanges the bits of `a` under `mask` shifted up by `n` with the bits of `b` under `mask`.
constexpr void Swap(std::uint32_t& a, std::uint32_t& b, int n, std::uint32_t mask) {
  const std::uint32_t work = ((a >> n) ^ b) & mask;
  b ^= work;
  a ^= work << n;
}

// Initial: the initial permutation as five bit-group exchanges between the halves (fewer steps
// than a table look-up per byte), leaving each half turned right by one bit as the rounds keep it.
constexpr void Initial(std::uint32_t& left, std::uint32_t& right) {
  Swap(left, right, 4, 0x0F0F0F0F);
  Swap(left, right, 16, 0x0000FFFF);
  Swap(right, left, 2, 0x33333333);
  Swap(right, left, 8, 0x00FF00FF);
  right = std::rotl(right, 1);
  const std::uint32_t work = (left ^ right) & 0xAAAAAAAA;
  left ^= work;
  right ^= work;
  left = std::rotl(left, 1);
  // Turned left by one so far; the rounds want them turned right by one.
  left = std::rotr(left, 2);
  right = std::rotr(right, 2);
}

// Final: the steps of Initial undone in reverse order, which is the final permutation.
constexpr void Final(std::uint32_t& left, std::uint32_t& right) {
  left = std::rotl(left, 2);
  right = std::rotl(right, 2);
  left = std::rotr(left, 1);
  const std::uint32_t work = (left ^ right) & 0xAAAAAAAA;
  left ^= work;
  right ^= work;
  right = std::rotr(right, 1);
  Swap(right, left, 8, 0x00FF00FF);
  Swap(right, left, 2, 0x33333333);
  Swap(left, right, 16, 0x0000FFFF);
  Swap(left, right, 4, 0x0F0F0F0F);
}

// The exchanges are the standard's permutations: checked here, bit by bit, against the tables
// worked out from the standard's own.
constexpr bool ExchangesMatchTheTables() {
  for (int bit = 0; bit < 64; ++bit) {
    const std::uint64_t block = std::uint64_t{1} << bit;
    std::uint32_t left = static_cast<std::uint32_t>(block >> 32);
    std::uint32_t right = static_cast<std::uint32_t>(block);
    Initial(left, right);
    const std::uint64_t permuted = ByBytes(kInitialTables, block);
    if (left != std::rotr(static_cast<std::uint32_t>(permuted >> 32), 1) ||
        right != std::rotr(static_cast<std::uint32_t>(permuted), 1)) {
      return false;
    }
    Final(left, right);
    if ((static_cast<std::uint64_t>(left) << 32 | right) != block) return false;
    if (ByBytes(kFinalTables, permuted) != block) return false;
  }
  return true;
}
static_assert(ExchangesMatchTheTables());

// DesRound: one round on halves kept turned right by one bit. With x = R turned right by one, the
// expansion's group i (bits 4i to 4i+5 of R, bit 0 being bit 32) is the six bits of x at 26 - 4i
// for even i and of x turned left by four at 30 - 4i for odd i; the round key words hold each
// group's key bits at the same places. The look-ups are combined as a tree, not a chain: a CBC
// block waits for the one before it, so each round's latency is the cipher's speed.
inline void DesRound(std::uint32_t& left, std::uint32_t right, std::uint32_t k0, std::uint32_t k1) {
  const std::uint32_t a = right ^ k0;
  const std::uint32_t b = std::rotl(right, 4) ^ k1;
  std::uint32_t s0 = kSp[0][a >> 26] ^ kSp[2][(a >> 18) & 63];
  std::uint32_t s1 = kSp[4][(a >> 10) & 63] ^ kSp[6][(a >> 2) & 63];
  std::uint32_t s2 = kSp[1][b >> 26] ^ kSp[3][(b >> 18) & 63];
  std::uint32_t s3 = kSp[5][(b >> 10) & 63] ^ kSp[7][(b >> 2) & 63];
#if defined(__GNUC__)
  // The compiler would otherwise fold the eight look-ups back into one chain of XORs.
  asm("" : "+r"(s0), "+r"(s1), "+r"(s2), "+r"(s3));
#endif
  left ^= (s0 ^ s1) ^ (s2 ^ s3);
}

// Block: one block through the sixteen rounds, keys in order (enciphering) or reversed.
template <bool kReversed>
std::uint64_t Block(const DesKey& key, std::uint64_t block) {
  std::uint32_t left = static_cast<std::uint32_t>(block >> 32);
  std::uint32_t right = static_cast<std::uint32_t>(block);
  Initial(left, right);
  const std::uint32_t* k = key.rounds.data();
  for (int n = 0; n < 16; n += 2) {
    const int first = kReversed ? 15 - n : n;
    const int second = kReversed ? 14 - n : n + 1;
    DesRound(left, right, k[2 * first], k[2 * first + 1]);
    DesRound(right, left, k[2 * second], k[2 * second + 1]);
  }
  // The last round's halves go out swapped.
  Final(right, left);
  return static_cast<std::uint64_t>(right) << 32 | left;
}

std::uint64_t Load(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | bytes[i];
  return value;
}

void Store(std::uint64_t value, std::uint8_t* bytes) {
  for (int i = 7; i >= 0; --i) {
    bytes[i] = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

}  // namespace

DesKey::DesKey(ByteView key) {
  const std::uint64_t chosen = Permuted(Load(key.data()), kPermutedChoice1, 56, 64);
  std::uint32_t c = static_cast<std::uint32_t>(chosen >> 28);
  std::uint32_t d = static_cast<std::uint32_t>(chosen & 0xFFFFFFF);
  const auto turn = [](std::uint32_t half, int by) { return ((half << by) | (half >> (28 - by))) & 0xFFFFFFF; };
  for (int n = 0; n < 16; ++n) {
    c = turn(c, kKeyShifts[n]);
    d = turn(d, kKeyShifts[n]);
    const std::uint64_t roundKey = Permuted(static_cast<std::uint64_t>(c) << 28 | d, kPermutedChoice2, 48, 56);
    std::uint32_t k0 = 0;
    std::uint32_t k1 = 0;
    for (int i = 0; i < 8; ++i) {
      const auto group = static_cast<std::uint32_t>((roundKey >> (42 - 6 * i)) & 63);
      if (i % 2 == 0) {
        k0 |= group << (26 - 4 * i);
      } else {
        k1 |= group << (30 - 4 * i);
      }
    }
    rounds[2 * n] = k0;
    rounds[2 * n + 1] = k1;
  }
}

Bytes DesCbcEncrypt(const DesKey& key, ByteView iv, ByteView plain) {
  Bytes out;
  DesCbcEncryptInto(key, iv, plain, out);
  return out;
}

void DesCbcEncryptInto(const DesKey& key, ByteView iv, ByteView plain, Bytes& out) {
  const std::size_t pad = 8 - plain.size() % 8;
  out.resize(plain.size() + pad);
  std::uint64_t chain = Load(iv.data());
  const std::size_t whole = plain.size() - plain.size() % 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    chain = Block<false>(key, Load(plain.data() + at) ^ chain);
    Store(chain, out.data() + at);
  }
  std::uint8_t last[8];
  for (std::size_t i = 0; i < 8; ++i) last[i] = whole + i < plain.size() ? plain[whole + i] : static_cast<std::uint8_t>(pad);
  Store(Block<false>(key, Load(last) ^ chain), out.data() + whole);
}

std::optional<Bytes> DesCbcDecrypt(const DesKey& key, ByteView iv, ByteView cipherText) {
  if (cipherText.empty() || cipherText.size() % 8 != 0) return std::nullopt;
  Bytes out(cipherText.size());
  std::uint64_t chain = Load(iv.data());
  for (std::size_t at = 0; at < cipherText.size(); at += 8) {
    const std::uint64_t sealed = Load(cipherText.data() + at);
    Store(Block<true>(key, sealed) ^ chain, out.data() + at);
    chain = sealed;
  }
  const std::uint8_t pad = out.back();
  if (pad < 1 || pad > 8) return std::nullopt;
  for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
    if (out[i] != pad) return std::nullopt;
  }
  out.resize(out.size() - pad);
  return out;
}

}  // namespace engine
