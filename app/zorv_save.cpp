// zorv-save: looks into and repairs the game's save files.
//
//   zorv-save dump FILE            every entry as one JSON line (see PlayerPrefsLines); FILE may
//                                  also be the settings file (settings.prefs, or --settings)
//   zorv-save write FILE < LINES   a new save from such lines, in the JSON form unless --old-form
//
// A file whose name starts with "AdvancedPlayerPrefs" is taken as a secure file (--secure and
// --plain say otherwise). A secure file opens only with the device identifier and key prefix it
// was written with: the identifier is taken from the device.prefs beside the file, else from
// the data directory's; --device-id and --key-prefix give them for a file from another device.
// Both commands go through the save store itself, so what they read and write is exactly what
// the game reads and writes. dump only reads: it leaves even an unreadable file where it is and
// makes nothing in the data directory. dump also reads the settings file (settings.prefs).
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsLines.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "startup/ServiceComposition.h"

namespace {

using Quillon::PlayerPrefs;
namespace fs = std::filesystem;

struct Options {
  std::string file;
  bool secure = false;
  bool plain = false;
  bool oldForm = false;
  bool settings = false;
  std::optional<std::string> deviceId;
  std::optional<std::string> keyPrefix;
};

bool IsSecure(const Options& options) {
  if (options.secure || options.plain) return options.secure;
  return fs::path(options.file).filename().string().starts_with("AdvancedPlayerPrefs");
}

// ApplyKey: the key a secure file is read or written with. Without --device-id it is the device
// identifier kept beside the file (the file lies in a game's data directory), else the one this
// installation keeps; none is made, since a file keyed by a new one could be opened by no game.
// False (said on standard error) when there is no identifier to take.
bool ApplyKey(const Options& options, bool secure) {
  if (secure && !options.deviceId) {
    std::error_code ec;
    const fs::path beside = fs::absolute(options.file, ec).parent_path();
    std::optional<std::string> kept = engine::Device::keptUniqueIdentifierIn(beside);
    if (!kept) kept = engine::Device::keptUniqueIdentifier();
    if (!kept) {
      std::cerr << "zorv-save: no device identifier is kept beside the file ("
                << (beside / engine::Device::kFileName).string() << ") or by this installation ("
                << (fs::path(engine::Application::chosenPersistentDataPath()) / engine::Device::kFileName).string()
                << "); give the one the file was written with: --device-id\n";
      return false;
    }
    PlayerPrefs::SetSecureKeyDeviceId(*kept);
  }
  if (options.deviceId) PlayerPrefs::SetSecureKeyDeviceId(*options.deviceId);
  if (options.keyPrefix) PlayerPrefs::SetSecureKeyPrefix(*options.keyPrefix);
  return true;
}

PlayerPrefs::FilePaths PathsFor(const std::string& path, bool secure) {
  return secure ? PlayerPrefs::FilePaths{"", path} : PlayerPrefs::FilePaths{path, ""};
}

// DumpSettings: the platform settings file, entry by entry, in the lines a save dumps as.
int DumpSettings(const Options& options) {
  engine::LogCapture log(false);
  const engine::Prefs settings(options.file, engine::Prefs::OnDamage::LeaveInPlace);
  for (const auto& [key, value] : settings.values()) {
    Quillon::PrefsEntry entry{key, {}};
    std::visit([&entry](const auto& held) { entry.value = held; }, value);
    std::cout << Quillon::PlayerPrefsLines::DumpLine(entry) << "\n";
  }
  const bool damaged = log.Count(engine::LogLevel::Error) > 0;
  std::cerr << "zorv-save: " << settings.values().size() << " entries, settings file"
            << (damaged ? ", damaged: only the entries that read are shown" : "") << "\n";
  return damaged ? 2 : 0;
}

int Dump(const Options& options) {
  std::error_code ec;
  if (!fs::is_regular_file(options.file, ec)) {
    std::cerr << "zorv-save: no such file: " << options.file << (ec ? " (" + ec.message() + ")" : "") << "\n";
    return 1;
  }
  if (options.settings || fs::path(options.file).filename() == engine::Prefs::kFileName) return DumpSettings(options);
  const bool secure = IsSecure(options);
  if (!ApplyKey(options, secure)) return 1;
  // Read in place, and leave even an unreadable file where it is: a look changes nothing.
  PlayerPrefs::SetSetAsideUnreadable(false);
  PlayerPrefs::SetFilePaths(PathsFor(options.file, secure));
  const PlayerPrefs::LoadResult result = PlayerPrefs::ReloadFromDisk(true);
  PlayerPrefs::StopFlush();
  if (result == PlayerPrefs::LoadResult::Unreadable) {
    std::cerr << "zorv-save: " << options.file << " cannot be read (see the error above)\n";
    return 2;
  }
  for (const Quillon::PrefsEntry& entry : PlayerPrefs::Entries()) {
    std::cout << Quillon::PlayerPrefsLines::DumpLine(entry) << "\n";
  }
  std::cerr << "zorv-save: " << PlayerPrefs::Entries().size() << " entries, "
            << (PlayerPrefs::IsNewSerialize() ? "JSON" : "old") << " form, "
            << (secure ? "secure" : "plain") << " file\n";
  return 0;
}

int Write(const Options& options) {
  const bool secure = IsSecure(options);
  if (!ApplyKey(options, secure)) return 1;
  // Start from an empty store in the asked form without reading anything.
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
  (void)PlayerPrefs::ReloadFromDisk(!options.oldForm);
  std::string line;
  int number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string error;
    if (!Quillon::PlayerPrefsLines::WriteLine(line, error)) {
      std::cerr << "zorv-save: line " << number << ": " << error << "; nothing written\n";
      return 1;
    }
  }
  PlayerPrefs::SetFilePaths(PathsFor(options.file, secure));
  PlayerPrefs::EnableEncryption(secure);
  if (PlayerPrefs::Entries().empty()) {
    PlayerPrefs::DeleteAll();  // writes the empty save
    return PlayerPrefs::WaitForPendingWrites() && fs::is_regular_file(options.file) ? 0 : 1;
  }
  const bool handedOver = PlayerPrefs::Flush();
  return PlayerPrefs::WaitForPendingWrites() && handedOver ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Looks into and repairs the game's save files."};
  app.require_subcommand(1);
  Options options;
  auto addShared = [&options](CLI::App* command) {
    command->add_option("FILE", options.file, "the save file")->required();
    command->add_flag("--secure", options.secure, "the file is a secure (enciphered) save");
    command->add_flag("--plain", options.plain, "the file is a plain save");
    command->add_option("--device-id", options.deviceId, "device identifier the secure key takes its 4 characters from");
    command->add_option("--key-prefix", options.keyPrefix, "the 4 fixed characters of the secure key");
  };
  CLI::App* dump = app.add_subcommand("dump", "print every entry of FILE as JSON lines");
  addShared(dump);
  dump->add_flag("--settings", options.settings, "the file is the settings file (settings.prefs is taken as one)");
  CLI::App* write = app.add_subcommand("write", "write FILE from JSON lines on standard input");
  addShared(write);
  write->add_flag("--old-form", options.oldForm, "write the old form instead of the JSON form");
  CLI11_PARSE(app, argc, argv);
  ComposeGameServices();
  if (options.secure && options.plain) {
    std::cerr << "zorv-save: --secure and --plain exclude each other\n";
    return 1;
  }
  return dump->parsed() ? Dump(options) : Write(options);
}
