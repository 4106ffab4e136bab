// The device the game runs on: its unique identifier and the hardware facts the game grades
// itself by (model, processor, memory, largest texture).
//
// The facts are read from the machine on first use (/proc, /sys) and can be replaced as a
// whole, so tests and runs can pose as another device. The identifier is made once per
// installation and kept in its own small store ("device.prefs" in the persistent data
// directory, with a second copy in "device.id"), apart from the settings store: wiping the
// settings must not change who the device is, since the game derives its save-file key from it.
// When one copy is lost or malformed the other is taken and the lost one made again; when both
// read but differ, both are known (knownIdentifiers) and the enciphered save decides which one
// is kept (KeepIdentifier). Main thread only.
//
// Example:
//   const std::string id = engine::Device::uniqueIdentifier();       // 32 hex digits, stable
//   const engine::DeviceFacts& facts = engine::Device::facts();
//   bool rich = facts.maxTextureSize >= 16384 && facts.processorFrequency > 1999;
//   engine::DeviceFacts phone = facts; phone.model = "iPhone10,3"; engine::Device::SetFacts(phone);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeviceFacts {
  std::string model;
  std::string operatingSystem;
  std::string processorType;
  int processorFrequency = 0;  // MHz, 0 when unknown
  int processorCount = 1;
  int systemMemorySize = 0;    // MB, 0 when unknown
  int maxTextureSize = 16384;  // pixels per side; no GPU is asked in a headless run
  int apiLevel = 0;            // the phone system's API level a posed device reports; 0 on this machine
};

class Device {
 public:
  static constexpr std::string_view kFileName = "device.prefs";
  static constexpr std::string_view kCopyFileName = "device.id";

  // uniqueIdentifier: 32 lower-case hex digits, made from random bits on the first call of an
  // installation and stored at once. A stored value of another shape is logged and replaced.
  static const std::string& uniqueIdentifier();
  // keptUniqueIdentifier: the identifier this installation already keeps, read without making
  // one, a folder or a file (for tools that only look); nullopt when there is none yet.
  static std::optional<std::string> keptUniqueIdentifier();
  // identifierKept: whether uniqueIdentifier is held by at least one of its two copies. False
  // when neither "device.prefs" nor "device.id" could be written (a read-only data directory):
  // the next start would make another identifier, so nothing may be enciphered under this one
  // (the save store refuses its enciphered write, the main job ends with an error); said in one
  // error line when it happens.
  static bool identifierKept();
  // knownIdentifiers: uniqueIdentifier first, then a second copy that differs from it.
  static std::vector<std::string> knownIdentifiers();
  // KeepIdentifier: `id` (of the identifier's shape) becomes the identifier, in both copies.
  static void KeepIdentifier(const std::string& id);
  // keptUniqueIdentifierIn: the same, kept in the data directory `folder` (a tool looking at a
  // file of another installation); nullopt when the folder keeps none or a malformed one.
  static std::optional<std::string> keptUniqueIdentifierIn(const std::filesystem::path& folder);

  static const DeviceFacts& facts();
  static void SetFacts(DeviceFacts facts);
  // DetectFacts: what this machine reports, without the override.
  static DeviceFacts DetectFacts();

  // Reset: forget the override and the cached identifier (read again from the store). For tests.
  static void Reset();
};

}  // namespace engine
