#include "engine/render/PngRows.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kFilters = 5;
constexpr int kWindow = 32768;
constexpr int kLongestMatch = 258;
// Each hash chain keeps up to 16 places and drops its older half when full (the compression
// level the earlier encoder used, 8).
constexpr int kHashSize = 16384;
constexpr int kChainHalf = 8;
constexpr int kChainFull = 2 * kChainHalf;

// ---- filtering --------------------------------------------------------------------------------

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  if (pb <= pc) return b;
  return c;
}

// FilterLine: `row` under filter `type` into `line`. The top row has no row above: "up" there is
// the plain row, and average and Paeth look only left.
void FilterLine(int type, bool topRow, const std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::uint8_t* line) {
  static constexpr std::array<int, kFilters> kTopRowType = {0, 1, 0, 5, 6};
  const int how = topRow ? kTopRowType[static_cast<std::size_t>(type)] : type;
  const auto left = [&](std::size_t i) { return i < kChannels ? 0 : row[i - kChannels]; };
  const auto upLeft = [&](std::size_t i) { return i < kChannels ? 0 : up[i - kChannels]; };
  for (std::size_t i = 0; i < bytes; ++i) {
    int predicted = 0;
    switch (how) {
      case 1: predicted = left(i); break;
      case 2: predicted = up[i]; break;
      case 3: predicted = (left(i) + up[i]) >> 1; break;
      case 4: predicted = Paeth(left(i), up[i], upLeft(i)); break;
      case 5: predicted = left(i) >> 1; break;
      case 6: predicted = Paeth(left(i), 0, 0); break;
      default: break;
    }
    line[i] = static_cast<std::uint8_t>(row[i] - predicted);
  }
}

// RowFilter: the picture's rows, filtered, from the top: each is its filter byte and its bytes.
class RowFilter {
 public:
  RowFilter(int width, const FillPngRow& fill)
      : bytes_(static_cast<std::size_t>(width) * kChannels), fill_(fill), row_(bytes_), up_(bytes_), line_(bytes_) {}

  std::size_t filteredBytes() const { return bytes_ + 1; }

  // Next: row `y` (the rows come in order) into `out`, `filteredBytes()` long.
  void Next(int y, std::uint8_t* out) {
    fill_(y, row_.data());
    int best = 0;
    long bestSum = -1;
    for (int type = 0; type < kFilters; ++type) {
      FilterLine(type, y == 0, row_.data(), up_.data(), bytes_, line_.data());
      long sum = 0;
      for (std::uint8_t value : line_) sum += std::abs(static_cast<int>(static_cast<std::int8_t>(value)));
      if (bestSum < 0 || sum < bestSum) {
        bestSum = sum;
        best = type;
      }
    }
    out[0] = static_cast<std::uint8_t>(best);
    FilterLine(best, y == 0, row_.data(), up_.data(), bytes_, out + 1);
    row_.swap(up_);
  }

 private:
  std::size_t bytes_;
  const FillPngRow& fill_;
  std::vector<std::uint8_t> row_, up_, line_;
};

// ---- checksums --------------------------------------------------------------------------------

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = ~0u;
  for (std::size_t i = 0; i < size; ++i) crc = (crc >> 8) ^ kCrcTable[(bytes[i] ^ crc) & 0xFF];
  return ~crc;
}

struct Adler32 {
  std::uint32_t s1 = 1, s2 = 0;
  // Add: at most 5,552 bytes at a time, so the sums cannot overflow before they are reduced.
  void Add(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      s1 += bytes[i];
      s2 += s1;
    }
    s1 %= 65521;
    s2 %= 65521;
  }
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// ---- the filtered stream, a window at a time ----------------------------------------------------

// FilteredStream: the filtered rows as one stream of bytes, of which only the compressor's
// look-back and look-ahead are kept: rows are filtered as the compressor reaches them.
class FilteredStream {
 public:
  FilteredStream(int width, int height, const FillPngRow& fill)
      : rows_(width, fill), height_(height), total_(static_cast<long>(rows_.filteredBytes()) * height) {
    kept_.resize(2 * kWindow + 2 * rows_.filteredBytes() + 2 * kLongestMatch);
  }

  long total() const { return total_; }
  const Adler32& adler() const { return adler_; }

  // Reach: every byte before `end` (at most the total) is filtered; the bytes before `lookBack`
  // may be let go.
  void Reach(long end, long lookBack) {
    end = std::min(end, total_);
    while (end_ < end) {
      if (static_cast<std::size_t>(end_ - start_) + rows_.filteredBytes() > kept_.size()) Forget(lookBack);
      std::uint8_t* row = kept_.data() + (end_ - start_);
      rows_.Next(nextRow_++, row);
      adler_.Add(row, rows_.filteredBytes());
      end_ += static_cast<long>(rows_.filteredBytes());
    }
  }

  const std::uint8_t* At(long place) const { return kept_.data() + (place - start_); }

 private:
  void Forget(long lookBack) {
    const long from = std::max(lookBack, start_);
    std::memmove(kept_.data(), At(from), static_cast<std::size_t>(end_ - from));
    start_ = from;
  }

  RowFilter rows_;
  int height_;
  long total_;
  int nextRow_ = 0;
  long start_ = 0, end_ = 0;
  std::vector<std::uint8_t> kept_;
  Adler32 adler_;
};

// ---- deflate ------------------------------------------------------------------------------------

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Add(std::uint32_t code, int bits) {
    buffer_ |= code << count_;
    count_ += bits;
    while (count_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void Pad() {
    while (count_ != 0) Add(0, 1);
  }
  static std::uint32_t Reversed(std::uint32_t code, int bits) {
    std::uint32_t reversed = 0;
    while (bits-- > 0) {
      reversed = (reversed << 1) | (code & 1);
      code >>= 1;
    }
    return reversed;
  }
  void Huffman(std::uint32_t code, int bits) { Add(Reversed(code, bits), bits); }
  // Symbol: a literal, the end of the block or a length code, in the fixed Huffman code.
  void Symbol(int n) {
    if (n <= 143) return Huffman(0x30 + static_cast<std::uint32_t>(n), 8);
    if (n <= 255) return Huffman(0x190 + static_cast<std::uint32_t>(n - 144), 9);
    if (n <= 279) return Huffman(static_cast<std::uint32_t>(n - 256), 7);
    Huffman(0xC0 + static_cast<std::uint32_t>(n - 280), 8);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

std::uint32_t Hash3(const std::uint8_t* data) {
  std::uint32_t hash = data[0] + (data[1] << 8) + (data[2] << 16);
  hash ^= hash << 3;
  hash += hash >> 5;
  hash ^= hash << 4;
  hash += hash >> 17;
  hash ^= hash << 25;
  hash += hash >> 6;
  return hash & (kHashSize - 1);
}

int MatchLength(const std::uint8_t* a, const std::uint8_t* b, long limit) {
  int i = 0;
  while (i < limit && i < kLongestMatch && a[i] == b[i]) ++i;
  return i;
}

void PutMatch(BitWriter& bits, int length, int distance) {
  static constexpr std::array<int, 30> kLength = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23,  27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 259};
  static constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static constexpr std::array<int, 31> kDistance = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
                                                    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
                                                    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32768};
  static constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  std::size_t j = 0;
  while (length > kLength[j + 1] - 1) ++j;
  bits.Symbol(static_cast<int>(j) + 257);
  if (kLengthExtra[j] != 0) bits.Add(static_cast<std::uint32_t>(length - kLength[j]), kLengthExtra[j]);
  j = 0;
  while (distance > kDistance[j + 1] - 1) ++j;
  bits.Add(BitWriter::Reversed(static_cast<std::uint32_t>(j), 5), 5);
  if (kDistanceExtra[j] != 0) bits.Add(static_cast<std::uint32_t>(distance - kDistance[j]), kDistanceExtra[j]);
}

// HashChains: for each hash of three bytes, the latest places that began with it. The places are
// left unwritten until a chain takes them (only its first `counts` are read), so the pages of
// hashes a picture never has cost no memory.
struct HashChains {
  std::unique_ptr<std::int32_t[]> places = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(kHashSize) * kChainFull);
  std::vector<std::uint8_t> counts = std::vector<std::uint8_t>(kHashSize);
  std::int32_t* chain(std::uint32_t hash) { return places.get() + static_cast<std::size_t>(hash) * kChainFull; }
};

// Compress: one fixed-Huffman block of the whole stream into `out`.
void Compress(FilteredStream& stream, std::vector<std::uint8_t>& out) {
  BitWriter bits(out);
  bits.Add(1, 1);  // the final block
  bits.Add(1, 2);  // fixed Huffman codes
  HashChains hashes;
  const long total = stream.total();
  long i = 0;
  while (i < total - 3) {
    stream.Reach(i + 2 + kLongestMatch, i - kWindow);
    const std::uint8_t* here = stream.At(i);
    std::uint32_t hash = Hash3(here);
    int best = 3;
    long bestPlace = -1;
    std::int32_t* chain = hashes.chain(hash);
    for (int j = 0; j < hashes.counts[hash]; ++j) {
      if (chain[j] > i - kWindow) {
        const int length = MatchLength(stream.At(chain[j]), here, total - i);
        if (length >= best) {
          best = length;
          bestPlace = chain[j];
        }
      }
    }
    if (hashes.counts[hash] == kChainFull) {
      std::memmove(chain, chain + kChainHalf, sizeof(std::int32_t) * kChainHalf);
      hashes.counts[hash] = kChainHalf;
    }
    chain[hashes.counts[hash]++] = static_cast<std::int32_t>(i);
    if (bestPlace >= 0) {
      // A longer match at the next byte sends this one as a literal.
      hash = Hash3(here + 1);
      chain = hashes.chain(hash);
      for (int j = 0; j < hashes.counts[hash]; ++j) {
        if (chain[j] > i - (kWindow - 1) && MatchLength(stream.At(chain[j]), here + 1, total - i - 1) > best) {
          bestPlace = -1;
          break;
        }
      }
    }
    if (bestPlace >= 0) {
      PutMatch(bits, best, static_cast<int>(i - bestPlace));
      i += best;
    } else {
      bits.Symbol(here[0]);
      ++i;
    }
  }
  stream.Reach(total, i - kWindow);
  for (; i < total; ++i) bits.Symbol(*stream.At(i));
  bits.Symbol(256);
  bits.Pad();
}

// PutStored: the stream again, as stored blocks, for a picture that compression would enlarge.
void PutStored(int width, int height, const FillPngRow& fill, std::vector<std::uint8_t>& out) {
  RowFilter rows(width, fill);
  std::vector<std::uint8_t> row(rows.filteredBytes());
  const long total = static_cast<long>(rows.filteredBytes()) * height;
  long written = 0;
  long blockLeft = 0;
  for (int y = 0; y < height; ++y) {
    rows.Next(y, row.data());
    for (std::size_t at = 0; at < row.size();) {
      if (blockLeft == 0) {
        blockLeft = std::min<long>(total - written, 32767);
        out.push_back(total - written == blockLeft ? 1 : 0);
        const auto length = static_cast<std::uint16_t>(blockLeft);
        for (std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
          out.push_back(static_cast<std::uint8_t>(half));
          out.push_back(static_cast<std::uint8_t>(half >> 8));
        }
      }
      const std::size_t take = std::min(row.size() - at, static_cast<std::size_t>(blockLeft));
      out.insert(out.end(), row.begin() + static_cast<long>(at), row.begin() + static_cast<long>(at + take));
      at += take;
      blockLeft -= static_cast<long>(take);
      written += static_cast<long>(take);
    }
  }
}

void PutChunkEnd(std::vector<std::uint8_t>& out, std::size_t chunkStart) {
  // The checksum covers the chunk's type and data, not its length.
  Put32(out, Crc32(out.data() + chunkStart + 4, out.size() - chunkStart - 4));
}

}  // namespace

std::vector<std::uint8_t> EncodePngRows(int width, int height, const FillPngRow& fillRow) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::vector<std::uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
  const std::size_t header = png.size();
  Put32(png, 13);
  png.insert(png.end(), {'I', 'H', 'D', 'R'});
  Put32(png, static_cast<std::uint32_t>(width));
  Put32(png, static_cast<std::uint32_t>(height));
  png.insert(png.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no interlace
  PutChunkEnd(png, header);

  const std::size_t data = png.size();
  Put32(png, 0);  // the length, known once compressed
  png.insert(png.end(), {'I', 'D', 'A', 'T'});
  const std::size_t zlib = png.size();
  png.insert(png.end(), {0x78, 0x5E});  // deflate, 32 kB window
  FilteredStream stream(width, height, fillRow);
  Compress(stream, png);
  const long total = stream.total();
  if (static_cast<long>(png.size() - zlib) > total + 2 + ((total + 32766) / 32767) * 5) {
    png.resize(zlib + 2);
    PutStored(width, height, fillRow, png);
  }
  const Adler32& adler = stream.adler();
  for (std::uint32_t half : {adler.s2, adler.s1}) {
    png.push_back(static_cast<std::uint8_t>(half >> 8));
    png.push_back(static_cast<std::uint8_t>(half));
  }
  const auto length = static_cast<std::uint32_t>(png.size() - zlib);
  for (int k = 0; k < 4; ++k) png[data + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(length >> (24 - 8 * k));
  PutChunkEnd(png, data);

  const std::size_t end = png.size();
  Put32(png, 0);
  png.insert(png.end(), {'I', 'E', 'N', 'D'});
  PutChunkEnd(png, end);
  return png;
}

}  // namespace engine
