// Serializer: the big-endian record format of the stored level data.
//
// A record is the plain concatenation of its members in declaration order, big-endian, with a
// 4-byte length in front of every variable-size member and nothing else: no magic, version, type
// tags, member names or element counts. A buffer holds exactly one top-level record, which has
// no length in front of it. Records derive from the marker `Serializable` and list their members
// once, in order, in a static `Members()`; the member types that can be stored are
//   std::int32_t, float, engine::DateTime   4, 4 and 8 bytes
//   std::string                             length, then UTF-8; empty and absent are one value
//   std::optional<Record>                   length, then the record; absent is length 0
//   std::vector<Record>                     total T, then each element as length and record
// and a record with any other member type does not compile.
//
// Level files can be downloaded, so decoding trusts no stored length: every length is checked
// against the bytes its block still holds, and a truncated or lying buffer gives an error naming
// the member and the byte offset instead of a read past the end. A nested block longer than its
// record is skipped by its stored length, so the next member starts right after the block.
//
// Example:
//   engine::Bytes bytes = Serializer::ObjectToBytes(levelMap);
//   auto back = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(bytes);
//   if (!back) engine::Log::Error("plevel_map: " + back.error);
//   else if (back.value) Use(*back.value);   // an empty buffer decodes to no record
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/date/DateTime.h"

// Serializable: the marker of a record that the serializer stores.
struct Serializable {};

// SerialMember: one member of a record's ordered member list: its name (for error texts and
// dumps) and where it lives in the record.
template <class Record, class Value>
struct SerialMember {
  std::string_view name;
  Value Record::*pointer;
};
template <class Record, class Value>
SerialMember(std::string_view, Value Record::*) -> SerialMember<Record, Value>;

template <class T>
concept SerialRecord = std::derived_from<T, Serializable> && std::default_initializable<T> && requires {
  T::Members();
};

// SerialResult: a decoded record, no record (an empty buffer), or why the bytes are damaged.
template <class T>
struct [[nodiscard]] SerialResult {
  std::optional<T> value;
  // error: empty when the bytes decoded; else what is wrong and where.
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

namespace serial_detail {

template <class>
inline constexpr bool kAlwaysFalse = false;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The wire form of a date-time: milliseconds since 1970-01-01 08:00:00 on the wall clock.
std::int64_t DateTimeToWire(const engine::DateTime& value);
std::optional<engine::DateTime> DateTimeFromWire(std::int64_t wire);

class Writer {
 public:
  explicit Writer(engine::Bytes& out) : out_(out) {}
  void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
  void Float(float value) { UInt32(std::bit_cast<std::uint32_t>(value)); }
  void Int64(std::int64_t value);
  void Text(std::string_view text);
  // Reserve: room for a length not yet known; Fill writes there the bytes added since.
  std::size_t Reserve();
  void Fill(std::size_t mark);

 private:
  void UInt32(std::uint32_t value);
  engine::Bytes& out_;
};

// Fault: the first damage a decoding met: the member path, the byte offset and what is wrong.
struct Fault {
  std::string path;
  std::size_t offset = 0;
  std::string detail;
};

// Reader: a cursor over one block [begin, end) of the buffer. On the first fault it records
// where and what; callers unwind and put the member path in front.
class Reader {
 public:
  Reader(engine::ByteView bytes, std::size_t begin, std::size_t end, Fault& fault)
      : bytes_(bytes), pos_(begin), end_(end), fault_(&fault) {}

  bool Int32(std::int32_t& value);
  bool Float(float& value);
  bool Int64(std::int64_t& value);
  bool Text(std::string& text);
  // Block: reads a length and hands out the block after it, moving past the block; a length of
  // 0 gives `present` false.
  bool Block(Reader& block, bool& present, std::string_view what);
  bool AtEnd() const { return pos_ >= end_; }
  std::size_t Position() const { return pos_; }

  // Fail: records the fault at the cursor; returns false for the caller to pass on.
  bool Fail(std::string detail);
  // Prefix: puts a member name or an element index ("[2]") in front of the recorded path;
  // returns false for the caller to pass on.
  bool Prefix(std::string_view name);

 private:
  bool Need(std::size_t count, std::string_view what);
  bool UInt32(std::uint32_t& value, std::string_view what);

  engine::ByteView bytes_;
  std::size_t pos_;
  std::size_t end_;
  Fault* fault_;
};

// Describe: the fault as one line, e.g. "datas[0].childsDada at byte 20: list length 4000 runs
// past its block (12 bytes left)".
std::string Describe(const Fault& fault);

template <SerialRecord T>
void Encode(const T& record, Writer& out);
template <SerialRecord T>
bool Decode(Reader& in, T& record);

template <class V>
void EncodeMember(const V& value, Writer& out) {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    out.Int32(value);
  } else if constexpr (std::is_same_v<V, float>) {
    out.Float(value);
  } else if constexpr (std::is_same_v<V, engine::DateTime>) {
    out.Int64(DateTimeToWire(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    out.Text(value);
  } else if constexpr (IsOptional<V>::value) {
    static_assert(SerialRecord<typename V::value_type>, "a nested member must be a Serializable record");
    if (!value) {
      out.Int32(0);
      return;
    }
    const std::size_t mark = out.Reserve();
    Encode(*value, out);
    out.Fill(mark);
  } else if constexpr (IsVector<V>::value) {
    static_assert(SerialRecord<typename V::value_type>, "list child is not Serializable!!!");
    const std::size_t total = out.Reserve();
    for (const auto& element : value) {
      const std::size_t mark = out.Reserve();
      Encode(element, out);
      out.Fill(mark);
    }
    out.Fill(total);
  } else {
    static_assert(kAlwaysFalse<V>, "member kind not supported by Serializer");
  }
}

template <class V>
bool DecodeMember(Reader& in, V& value) {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    return in.Int32(value);
  } else if constexpr (std::is_same_v<V, float>) {
    return in.Float(value);
  } else if constexpr (std::is_same_v<V, engine::DateTime>) {
    std::int64_t wire = 0;
    if (!in.Int64(wire)) return false;
    std::optional<engine::DateTime> time = DateTimeFromWire(wire);
    if (!time) return in.Fail("date-time " + std::to_string(wire) + " is out of range");
    value = *time;
    return true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return in.Text(value);
  } else if constexpr (IsOptional<V>::value) {
    Reader block = in;
    bool present = false;
    if (!in.Block(block, present, "record")) return false;
    value.reset();
    if (!present) return true;
    typename V::value_type nested{};
    if (!Decode(block, nested)) return false;
    value = std::move(nested);
    return true;
  } else if constexpr (IsVector<V>::value) {
    Reader list = in;
    bool present = false;
    if (!in.Block(list, present, "list")) return false;
    value.clear();
    for (std::size_t i = 0; present && !list.AtEnd(); ++i) {
      Reader element = list;
      bool elementPresent = false;
      typename V::value_type item{};
      if (!list.Block(element, elementPresent, "element") || !Decode(element, item)) {
        return list.Prefix("[" + std::to_string(i) + "]");
      }
      value.push_back(std::move(item));
    }
    return true;
  } else {
    static_assert(kAlwaysFalse<V>, "member kind not supported by Serializer");
  }
}

template <SerialRecord T>
void Encode(const T& record, Writer& out) {
  std::apply([&](const auto&... member) { (EncodeMember(record.*(member.pointer), out), ...); }, T::Members());
}

template <SerialRecord T>
bool Decode(Reader& in, T& record) {
  return std::apply(
      [&](const auto&... member) {
        return ((DecodeMember(in, record.*(member.pointer)) || in.Prefix(member.name)) && ...);
      },
      T::Members());
}

}  // namespace serial_detail

class Serializer {
 public:
  // ObjectToBytes: the encoding of one record. A record of more than 2 GiB is a programming
  // error (its lengths would not fit) and throws std::length_error.
  template <SerialRecord T>
  static engine::Bytes ObjectToBytes(const T& obj) {
    engine::Bytes out;
    serial_detail::Writer writer(out);
    serial_detail::Encode(obj, writer);
    return out;
  }

  // BytesToObjectFastNew: one record of type T decoded from `importBytesNeedSwitch`, starting at
  // `startedIndex`. An empty buffer gives no record; bytes after the record are ignored.
  template <SerialRecord T>
  static SerialResult<T> BytesToObjectFastNew(engine::ByteView importBytesNeedSwitch, std::size_t startedIndex = 0) {
    SerialResult<T> result;
    if (importBytesNeedSwitch.empty()) return result;
    if (startedIndex > importBytesNeedSwitch.size()) {
      result.error = "start " + std::to_string(startedIndex) + " lies beyond the " +
                     std::to_string(importBytesNeedSwitch.size()) + " bytes";
      return result;
    }
    serial_detail::Fault fault;
    serial_detail::Reader reader(importBytesNeedSwitch, startedIndex, importBytesNeedSwitch.size(), fault);
    T record{};
    if (!serial_detail::Decode(reader, record)) {
      result.error = serial_detail::Describe(fault);
      return result;
    }
    result.value = std::move(record);
    return result;
  }

  // GetLengthFromBytes: the big-endian 32-bit value at `index`; nothing when fewer than four
  // bytes remain there.
  static std::optional<std::int32_t> GetLengthFromBytes(engine::ByteView importBytes, std::size_t index);
  // BytesToString: bytes [startedIndex, startedIndex + lengthTotal) as upper-case hexadecimal,
  // two digits a byte, no separator; the range is cut to the buffer.
  static std::string BytesToString(engine::ByteView bytes, std::size_t startedIndex, std::size_t lengthTotal);
};
