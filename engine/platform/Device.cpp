#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

constexpr std::string_view kIdentifierKey = "deviceUniqueIdentifier";
constexpr std::size_t kIdentifierLength = 32;

struct DeviceState {
  std::optional<DeviceFacts> facts;
  std::string identifier;
  int identifierGeneration = -1;
  // identifierKept: the identifier is held by at least one of its two copies on disk.
  bool identifierKept = true;
  // unkeptSaid: the data directory whose unkept identifier was last said (said once each).
  std::string unkeptSaid;
  std::vector<std::string> others;  // a second copy that differs from the identifier
};

DeviceState& TheDeviceState() {
  static DeviceState state;
  return state;
}

bool IsIdentifier(std::string_view text) {
  return text.size() == kIdentifierLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewIdentifier() {
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < kIdentifierLength; ++i) id += kHex[entropy() & 0xF];
  return id;
}

std::string Trimmed(std::string text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// CpuInfoField: the first "name : value" of /proc/cpuinfo, empty when absent.
std::string CpuInfoField(const std::string& cpuinfo, std::string_view name) {
  std::istringstream lines(cpuinfo);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && Trimmed(line.substr(0, colon)) == name) return Trimmed(line.substr(colon + 1));
  }
  return {};
}

}  // namespace

DeviceFacts Device::DetectFacts() {
  DeviceFacts facts;
  facts.model = Trimmed(Files::ReadAllText("/sys/class/dmi/id/product_name").value_or(""));
  if (facts.model.empty()) facts.model = "Linux PC";
  struct utsname names {};
  facts.operatingSystem = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";

  const std::string cpuinfo = Files::ReadAllText("/proc/cpuinfo").value_or("");
  facts.processorType = CpuInfoField(cpuinfo, "model name");
  if (facts.processorType.empty()) facts.processorType = names.machine;
  // The rated top speed where the kernel exposes it, else the speed of this moment.
  const std::string maxKhz = Trimmed(Files::ReadAllText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").value_or(""));
  if (!maxKhz.empty()) {
    facts.processorFrequency = static_cast<int>(std::strtol(maxKhz.c_str(), nullptr, 10) / 1000);
  } else {
    facts.processorFrequency = static_cast<int>(std::lround(std::strtod(CpuInfoField(cpuinfo, "cpu MHz").c_str(), nullptr)));
  }
  facts.processorCount = std::max(1, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    facts.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  return facts;
}

const DeviceFacts& Device::facts() {
  DeviceState& state = TheDeviceState();
  if (!state.facts) state.facts = DetectFacts();
  return *state.facts;
}

void Device::SetFacts(DeviceFacts facts) { TheDeviceState().facts = std::move(facts); }

namespace {

std::filesystem::path InData(std::string_view name, bool chosen) {
  return std::filesystem::path(chosen ? Application::chosenPersistentDataPath() : Application::persistentDataPath()) / name;
}

// SecondCopy: the identifier kept in "device.id", when it has the identifier's shape.
std::optional<std::string> SecondCopy(bool chosen) {
  std::optional<std::string> id = Files::ReadAllText(InData(Device::kCopyFileName, chosen));
  if (id) *id = Trimmed(std::move(*id));
  if (id && !IsIdentifier(*id)) id.reset();
  return id;
}

bool KeepSecondCopy(const std::string& id) {
  std::string error;
  if (!Files::WriteAtomically(InData(Device::kCopyFileName, false), id + "\n", &error)) {
    Log::Error("Device identifier: its copy [" + InData(Device::kCopyFileName, false).string() + "] cannot be saved: " + error);
    return false;
  }
  return true;
}

// SaveWithPreviousGeneration: `id` into the identifier's store. The store is written once per
// installation, so its first write is made twice: like every other kept file it then has a
// previous generation to read when the newest is damaged.
bool SaveWithPreviousGeneration(Prefs& store, const std::string& id) {
  store.SetString(kIdentifierKey, id);
  // Logged on failure; the identifier still holds for this run.
  if (!store.Save()) return false;
  if (!Files::Exists(CheckedFile::PreviousPath(store.filePath()))) (void)store.Save();
  return true;
}

// SayWhetherKept: the identifier's state, and one clear line when neither copy holds it: the
// next start would make another, and a save enciphered under this one would not open there.
void SayWhetherKept(DeviceState& state, bool kept) {
  state.identifierKept = kept;
  if (kept) return;
  const std::string folder = InData(Device::kFileName, false).parent_path().string();
  if (state.unkeptSaid == folder) return;
  state.unkeptSaid = folder;
  Log::Error("Device identifier: neither [" + InData(Device::kFileName, false).string() + "] nor [" +
             InData(Device::kCopyFileName, false).string() +
             "] can be written, so the next start cannot know this device; the save is not enciphered under an "
             "identifier kept nowhere");
}

}  // namespace

const std::string& Device::uniqueIdentifier() {
  DeviceState& state = TheDeviceState();
  if (state.identifierGeneration == Application::persistentDataGeneration() && !state.identifier.empty()) {
    return state.identifier;
  }
  Prefs store(InData(kFileName, false));
  // A damaged file's entry may still have the identifier's shape and be another device's: only a
  // whole generation is believed.
  std::string id = store.partial() ? std::string() : store.GetString(kIdentifierKey);
  const std::optional<std::string> copy = SecondCopy(false);
  state.others.clear();
  bool storeHolds = IsIdentifier(id);
  if (!storeHolds) {
    if (store.partial()) {
      Log::Warning("Device identifier: no generation of [" + store.filePath().string() + "] is whole; " +
                   (copy ? "its copy in [" + InData(kCopyFileName, false).string() + "] is taken" : "a new one is made"));
    } else if (store.HasKey(kIdentifierKey)) {
      Log::Warning("Device identifier [" + id + "] in [" + store.filePath().string() + "] is malformed; " +
                   (copy ? "its copy in [" + InData(kCopyFileName, false).string() + "] is taken" : "a new one is made"));
    } else if (copy) {
      Log::Warning("Device identifier: [" + store.filePath().string() + "] holds none; its copy in [" +
                   InData(kCopyFileName, false).string() + "] is taken");
    }
    id = copy.value_or(NewIdentifier());
    storeHolds = SaveWithPreviousGeneration(store, id);
  }
  bool copyHolds = copy && *copy == id;
  if (!copy) {
    copyHolds = KeepSecondCopy(id);
  } else if (*copy != id) {
    // One of the two was changed and nothing here tells which: the enciphered save decides
    // (PlayerPrefs tries both and keeps the one that opens it).
    state.others.push_back(*copy);
  }
  state.identifier = std::move(id);
  state.identifierGeneration = Application::persistentDataGeneration();
  SayWhetherKept(state, storeHolds || copyHolds);
  return state.identifier;
}

bool Device::identifierKept() {
  (void)uniqueIdentifier();
  return TheDeviceState().identifierKept;
}

std::vector<std::string> Device::knownIdentifiers() {
  std::vector<std::string> known{uniqueIdentifier()};
  for (const std::string& other : TheDeviceState().others) known.push_back(other);
  return known;
}

void Device::KeepIdentifier(const std::string& id) {
  if (!IsIdentifier(id)) return;
  DeviceState& state = TheDeviceState();
  (void)uniqueIdentifier();
  Prefs store(InData(kFileName, false));
  const bool storeHolds = SaveWithPreviousGeneration(store, id);
  const bool copyHolds = KeepSecondCopy(id);
  state.identifier = id;
  state.others.clear();
  SayWhetherKept(state, storeHolds || copyHolds);
}

std::optional<std::string> Device::keptUniqueIdentifier() {
  if (std::optional<std::string> id = keptUniqueIdentifierIn(InData(kFileName, true).parent_path())) return id;
  return SecondCopy(true);
}

std::optional<std::string> Device::keptUniqueIdentifierIn(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  if (!Files::Exists(file) && !CheckedFile::Exists(file)) return std::nullopt;
  const Prefs store(file, Prefs::OnDamage::LeaveInPlace);
  const std::string id = store.GetString(kIdentifierKey);
  if (store.partial() || !IsIdentifier(id)) return std::nullopt;
  return id;
}

void Device::Reset() { TheDeviceState() = DeviceState{}; }

}  // namespace engine
