/*
 * Builds the local and server paths for downloaded assets and reads and writes files on the
 * device. The write methods all end in WriteData, which normalises slashes, checks the name and
 * creates folders. Failures never reach the caller as errors: writes return nothing and reads come
 * back empty.
 */
#include "core/ReadWriteSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/resources/ResourcePath.h"
#include "engine/text/Format.h"

namespace {

std::string Slashes(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

void LogFileError(std::string_view path, std::string_view error) {
  engine::Log::Error(engine::Format("\"== write = [{0}]\xEF\xBC\x8C" "fails .. error = [{1}]", path, error));
}

}  // namespace

std::string ReadWriteSupport::pathStreamingAssets() {
  return "jar:file://" + engine::Application::dataPath() + "!/assets/";
}

std::string ReadWriteSupport::PathURLZorv() { return engine::Application::persistentDataPath() + "/AssetBundleLocal/"; }

std::string ReadWriteSupport::asseBundleLocalPath() { return PathURLZorv() + m_curPlatform + "/"; }

std::string ReadWriteSupport::textLocalPath() { return PathURLZorv() + m_curPlatform + "/Text/"; }

std::string ReadWriteSupport::UrlDownServer() {
  const char* setting = std::getenv(kDownServerSetting);
  // A variable that is set but empty counts as unset and falls through to the default.
  if (setting != nullptr && *setting != '\0') return setting;
  return std::string(kDownServerDefault);
}

const std::string& ReadWriteSupport::serviceAddres() {
  // Built once and kept, so a later change to the environment setting has no effect while
  // _svUrlDir is filled. The base must end in a slash, since "www_zorv/" is appended directly.
  if (_svUrlDir.empty()) _svUrlDir = UrlDownServer() + "www_zorv/" + m_curPlatform + "/";
  return _svUrlDir;
}

std::string ReadWriteSupport::fmtUrlText() {
  if (_fmtUTxt.empty()) _fmtUTxt = serviceAddres() + "text/{0}.txt";
  // Two requests within one clock tick (or under a stopped test clock) would share an address
  // and could be answered from a cache, so the suffix only ever grows.
  static std::int64_t last = 0;
  // With last at 100, a clock still reading 100 gives 101, while a clock reading 500 gives 500.
  last = std::max(last + 1, engine::DateTime::utcNow().ticks());
  return _fmtUTxt + "?time=" + std::to_string(last);
}

void ReadWriteSupport::WriteData(std::string_view path, std::string_view name, std::span<const std::uint8_t> info) {
  const std::string folder = Slashes(path);
  const std::string file = Slashes(name);
  // Folder "a\b" and name "c.txt" give "a/b/c.txt"; a folder already ending in a slash gets no
  // second one.
  const std::string full = folder.ends_with('/') ? folder + file : folder + "/" + file;
  // Runs on the converted name, before anything touches the disk, so a rejected name leaves no
  // folder behind.
  if (!engine::ResourcePath::IsSafe(file, "file")) return;
  std::string error;
  const std::filesystem::path target(full);
  // Taking the parent of the full target, not `path`, also creates subfolders carried in the name,
  // such as "ui/icon.png".
  if (target.has_parent_path() && !engine::Files::CreateDirectory(target.parent_path(), &error)) {
    LogFileError(full, error);
    return;
  }
  if (!engine::Files::WriteAllBytes(target, info, &error)) LogFileError(full, error);
}

void ReadWriteSupport::WriteTextToNative(std::string_view path, std::string_view name,
                                         std::span<const std::uint8_t> info) {
  WriteData(path, name, info);
}

void ReadWriteSupport::WriteAssetbundleToNative(std::string_view path, std::string_view name,
                                                std::span<const std::uint8_t> info, int /*length*/) {
  WriteData(path, name, info);
}

void ReadWriteSupport::WriteFile(std::string_view fn, std::span<const std::uint8_t> data) {
  WriteData(asseBundleLocalPath(), fn, data);
}

void ReadWriteSupport::WriteArShotCut(std::span<const std::uint8_t> data) {
  WriteFile(engine::Format(nmArShotCutPic, engine::DateTime::now().ticks()), data);
}

std::string ReadWriteSupport::ReadNativeText(std::string_view path) {
  const std::filesystem::path file{std::string(path)};
  // A missing file is an ordinary case and returns empty without a log entry; only a file that
  // exists but can't be read is logged.
  if (!engine::Files::Exists(file)) return {};
  std::string error;
  std::optional<std::string> text = engine::Files::ReadAllText(file, &error);
  if (!text) {
    LogFileError(path, error);
    return {};
  }
  return std::move(*text);
}

std::vector<std::uint8_t> ReadWriteSupport::ReadBytes(std::string_view path) {
  // Unlike ReadNativeText, a failed read logs nothing here, and the result looks the same as an
  // empty file.
  return engine::Files::ReadAllBytes(std::filesystem::path{std::string(path)}).value_or(std::vector<std::uint8_t>{});
}

bool ReadWriteSupport::isExistFile(std::string_view filePath) {
  return engine::Files::Exists(std::filesystem::path{std::string(filePath)});
}
