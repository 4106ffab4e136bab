/*
 * Turns numbers, dates, texts and block lengths into big-endian bytes and back, beneath the
 * header's templates that walk a record's members. Writer appends to one buffer and patches a
 * block's length once the block is complete. Nested readers look at the same bytes and share one
 * Fault, but have their own cursor and end. A failed read returns false while the callers unwind
 * and build up the member path, which Describe then turns into text.
 */
#include "level/data/Serializer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace serial_detail {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// The stored clock starts eight hours after the Unix epoch.
constexpr std::int64_t kWireOffsetMilliseconds = 28'800'000;

std::string Left(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte left" : " bytes left"); }

}  // namespace

// The division drops any part of a millisecond. 1970-01-01 08:00:00.007 becomes 7, and midnight of
// that day becomes -28,800,000.
std::int64_t DateTimeToWire(const engine::DateTime& value) {
  return (value.ticks() - engine::DateTime::kUnixEpochTicks) / kTicksPerMillisecond - kWireOffsetMilliseconds;
}

std::optional<engine::DateTime> DateTimeFromWire(std::int64_t wire) {
  // Any tick count of a valid date fits in milliseconds many times over, so this bound also
  // keeps the multiplication below from overflowing.
  constexpr std::int64_t kMaxMilliseconds = engine::DateTime::kMaxTicks / kTicksPerMillisecond;
  if (wire < -kMaxMilliseconds || wire > kMaxMilliseconds) return std::nullopt;
  const std::int64_t ticks =
      engine::DateTime::kUnixEpochTicks + (wire + kWireOffsetMilliseconds) * kTicksPerMillisecond;
  // The bound above is symmetric and looser than the date range: -kMaxMilliseconds passes it but
  // lands before tick 0 and is refused here.
  if (ticks < 0 || ticks > engine::DateTime::kMaxTicks) return std::nullopt;
  return engine::DateTime(ticks);
}

void Writer::UInt32(std::uint32_t value) {
  out_.push_back(static_cast<std::uint8_t>(value >> 24));
  out_.push_back(static_cast<std::uint8_t>(value >> 16));
  out_.push_back(static_cast<std::uint8_t>(value >> 8));
  out_.push_back(static_cast<std::uint8_t>(value));
}

void Writer::Int64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  UInt32(static_cast<std::uint32_t>(bits >> 32));
  UInt32(static_cast<std::uint32_t>(bits));
}

void Writer::Text(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("Serializer: text too long for its 4-byte length");
  }
  UInt32(static_cast<std::uint32_t>(text.size()));
  out_.insert(out_.end(), text.begin(), text.end());
}

std::size_t Writer::Reserve() {
  // The mark is an index, not a pointer, because later appends may reallocate the buffer.
  const std::size_t mark = out_.size();
  UInt32(0);
  return mark;
}

// Must run right after the block's last byte, since the length is taken from the current end: mark
// 4 with 32 bytes written gives 32 - 4 - 4 = 24.
void Writer::Fill(std::size_t mark) {
  const std::size_t length = out_.size() - mark - 4;
  if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("Serializer: block too long for its 4-byte length");
  }
  const auto value = static_cast<std::uint32_t>(length);
  out_[mark] = static_cast<std::uint8_t>(value >> 24);
  out_[mark + 1] = static_cast<std::uint8_t>(value >> 16);
  out_[mark + 2] = static_cast<std::uint8_t>(value >> 8);
  out_[mark + 3] = static_cast<std::uint8_t>(value);
}

bool Reader::Need(std::size_t count, std::string_view what) {
  // The cursor never passes the end, so this subtraction cannot wrap, whereas adding a huge count
  // to the cursor could.
  if (end_ - pos_ >= count) return true;
  return Fail("needs " + std::to_string(count) + " bytes for " + std::string(what) + ", " + Left(end_ - pos_));
}

bool Reader::UInt32(std::uint32_t& value, std::string_view what) {
  if (!Need(4, what)) return false;
  value = static_cast<std::uint32_t>(bytes_[pos_]) << 24 | static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 16 |
          static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 8 | static_cast<std::uint32_t>(bytes_[pos_ + 3]);
  pos_ += 4;
  return true;
}

bool Reader::Int32(std::int32_t& value) {
  std::uint32_t bits = 0;
  if (!UInt32(bits, "an integer")) return false;
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool Reader::Float(float& value) {
  std::uint32_t bits = 0;
  if (!UInt32(bits, "a float")) return false;
  value = std::bit_cast<float>(bits);
  return true;
}

bool Reader::Int64(std::int64_t& value) {
  std::uint32_t high = 0;
  std::uint32_t low = 0;
  // Asking for all eight bytes first makes a short date-time fail at its own start, not halfway
  // through.
  if (!Need(8, "a date-time") || !UInt32(high, "a date-time") || !UInt32(low, "a date-time")) return false;
  value = static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low);
  return true;
}

bool Reader::Text(std::string& text) {
  Reader block = *this;
  bool present = false;
  if (!Block(block, present, "text")) return false;
  text.clear();
  if (present) text.assign(reinterpret_cast<const char*>(bytes_.data()) + block.pos_, block.end_ - block.pos_);
  return true;
}

bool Reader::Block(Reader& block, bool& present, std::string_view what) {
  std::uint32_t length = 0;
  if (!UInt32(length, std::string("the ") + std::string(what) + " length")) return false;
  present = length != 0;
  // The length is unsigned here, so a stored FFFFFFFF counts as 4294967295 and fails this test
  // without a separate sign check.
  if (length > end_ - pos_) {
    pos_ -= 4;  // report the offset of the lying length itself
    return Fail(std::string(what) + " length " + std::to_string(length) + " (" +
                Serializer::BytesToString(bytes_, pos_, 4) + ") runs past its block, " + Left(end_ - pos_ - 4));
  }
  // The parent moves past the whole block before the child is read, so bytes the child leaves over
  // cannot shift the next member.
  block = Reader(bytes_, pos_, pos_ + length, *fault_);
  pos_ += length;
  return true;
}

bool Reader::Fail(std::string detail) {
  // Child readers index the full buffer, so the offset counts from its first byte, not from the
  // block's.
  fault_->path.clear();
  fault_->offset = pos_;
  fault_->detail = std::move(detail);
  return false;
}

// Names arrive innermost first: "patternNodeName", then "[0]", then "datas" gives
// "datas[0].patternNodeName". No dot is put before an index.
bool Reader::Prefix(std::string_view name) {
  const bool joined = fault_->path.empty() || fault_->path.front() == '[';
  fault_->path = std::string(name) + (joined ? "" : ".") + fault_->path;
  return false;
}

std::string Describe(const Fault& fault) {
  return (fault.path.empty() ? std::string("record") : fault.path) + " at byte " + std::to_string(fault.offset) +
         ": " + fault.detail;
}

}  // namespace serial_detail

std::optional<std::int32_t> Serializer::GetLengthFromBytes(engine::ByteView importBytes, std::size_t index) {
  serial_detail::Fault fault;
  // An index beyond the buffer is pulled back to its end, where the read fails for lack of bytes.
  serial_detail::Reader reader(importBytes, std::min(index, importBytes.size()), importBytes.size(), fault);
  std::int32_t value = 0;
  if (!reader.Int32(value)) return std::nullopt;
  return value;
}

std::string Serializer::BytesToString(engine::ByteView bytes, std::size_t startedIndex, std::size_t lengthTotal) {
  std::string text;
  const std::size_t end = startedIndex >= bytes.size() ? startedIndex : std::min(bytes.size(), startedIndex + lengthTotal);
  for (std::size_t i = startedIndex; i < end; ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
    text += digits;
  }
  return text;
}
