// ReadWriteSupport: the local folders and remote addresses of downloaded content, and file
// operations that never let a file error escape.
//
// Downloaded bundles, text tables and saved screenshots live under the persistent data
// directory in "AssetBundleLocal/<platform>/". Writes log a failure and return; reads give an
// empty text or byte array; the existence test gives false. File names handed to the writes
// often come from downloaded lists, so a name that would leave its folder (a ".." step, an
// absolute path, a drive) is refused with a log line and nothing is written.
//
// Example:
//   ReadWriteSupport::WriteFile("ui_home.bundle", bytes);          // into asseBundleLocalPath()
//   std::string table = ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + "Tips.txt");
//   std::string url = engine::Format(ReadWriteSupport::fmtUrlText(), "TipsData");
//   if (ReadWriteSupport::isExistFile(path)) Load(ReadWriteSupport::ReadBytes(path));
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ReadWriteSupport {
 public:
  // kDownServerSetting: the environment setting holding the download server's base address
  // (with its trailing "/"); kDownServerDefault when it is unset or empty.
  static constexpr const char* kDownServerSetting = "ZORV_DOWN_SERVER";
  static constexpr std::string_view kDownServerDefault = "http://127.0.0.1/";
  static constexpr std::string_view kDownServerDescription =
      "base address of the download server that serves bundles and text tables";

  // m_curPlatform: the platform folder in local paths and remote addresses.
  static inline const std::string m_curPlatform = "Android";
  // downHead: turns a local path into an address for the platform's loader.
  static inline const std::string downHead = "file://";
  // nmArShotCutPic: file name of a saved screenshot; {0} is a local time in ticks.
  static inline const std::string nmArShotCutPic = "screenshot_{0}.png";
  // _svUrlDir, _fmtUTxt: serviceAddres and the address pattern, cached on first use (empty
  // until then; clearing them makes the next use rebuild them).
  static inline std::string _svUrlDir;
  static inline std::string _fmtUTxt;

  // pathStreamingAssets: the assets packed inside the installed application.
  static std::string pathStreamingAssets();
  // PathURLZorv: the root of all downloaded content, persistent data directory + "/AssetBundleLocal/".
  static std::string PathURLZorv();
  // asseBundleLocalPath: downloaded bundles and screenshots.
  static std::string asseBundleLocalPath();
  // textLocalPath: downloaded text tables.
  static std::string textLocalPath();
  // serviceAddres: download server + "www_zorv/" + platform + "/", fixed at first use.
  static const std::string& serviceAddres();
  // fmtUrlText: the address of a remote text table with {0} for its name, followed by
  // "?time=" and the current UTC ticks so that every request bypasses caches; two calls never
  // give the same suffix.
  static std::string fmtUrlText();
  // UrlDownServer: the download server's base address (the setting above).
  static std::string UrlDownServer();

  // WriteData: `info` into the file `name` of the folder `path` ("\" read as "/", the folder
  // made with its parents when missing, an existing file replaced). A failure, or a name that
  // would leave the folder, is logged and not reported.
  static void WriteData(std::string_view path, std::string_view name, std::span<const std::uint8_t> info);
  static void WriteTextToNative(std::string_view path, std::string_view name, std::span<const std::uint8_t> info);
  // WriteAssetbundleToNative: `length` is not used; the whole of `info` is written.
  static void WriteAssetbundleToNative(std::string_view path, std::string_view name,
                                       std::span<const std::uint8_t> info, int length);
  // WriteFile: into asseBundleLocalPath().
  static void WriteFile(std::string_view fn, std::span<const std::uint8_t> data);
  // WriteArShotCut: a screenshot named after the current local time.
  static void WriteArShotCut(std::span<const std::uint8_t> data);

  // ReadNativeText: the file's text; a missing file gives the empty text silently, a file that
  // cannot be read gives it with a log line.
  static std::string ReadNativeText(std::string_view path);
  // ReadBytes: the file's bytes; any failure gives an empty array without a log line.
  static std::vector<std::uint8_t> ReadBytes(std::string_view path);
  // isExistFile: a regular file at `filePath`; any error gives false.
  static bool isExistFile(std::string_view filePath);
};
