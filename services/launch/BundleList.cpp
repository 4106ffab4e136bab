#include "services/launch/BundleList.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"

namespace BundleList {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Pieces: split at TAB and space, empty pieces dropped, each trimmed.
std::vector<std::string_view> Pieces(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find_first_of("\t ", start);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view piece = Trim(line.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// Rows: the split lines from the second to the first blank one.
template <typename Use>
bool ForEachRow(std::string_view data, Use use) {
  const std::vector<std::string_view> lines = SplitLines(data);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty()) break;
    if (!use(Pieces(lines[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<Entries> GetBundleInfo(std::string_view data) {
  Entries entries;
  const bool readable = ForEachRow(data, [&](const std::vector<std::string_view>& pieces) {
    std::int32_t type = 0;
    if (pieces.size() < 3) {
      engine::Log::Error("bundle list: a line with fewer than three pieces");
      return false;
    }
    const auto [end, error] = std::from_chars(pieces[2].data(), pieces[2].data() + pieces[2].size(), type);
    if (error != std::errc{} || end != pieces[2].data() + pieces[2].size()) {
      engine::Log::Error("bundle list: download type is not a number: " + std::string(pieces[2]));
      return false;
    }
    entries.push_back({std::string(pieces[0]), std::string(pieces[1]), type});
    return true;
  });
  if (!readable) return std::nullopt;
  return entries;
}

std::optional<BundleVersion> GetBundleVersionData(std::string_view data) {
  if (data.empty()) return std::nullopt;
  BundleVersion version;
  ForEachRow(data, [&](const std::vector<std::string_view>& pieces) {
    if (!pieces.empty()) version.bundleVersion = std::string(pieces[0]);
    if (pieces.size() > 1) version.updateTime = std::string(pieces[1]);
    return true;
  });
  return version;
}

std::map<std::string, std::string, std::less<>> Digests(const Entries& entries) {
  std::map<std::string, std::string, std::less<>> digests;
  for (const Md5VersionInfo& info : entries) digests[info.resourceName] = info.md5;
  return digests;
}

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.front() == '/') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Line(const Md5VersionInfo& info) {
  return info.resourceName + "\t" + info.md5 + "\t" + std::to_string(info.downLoadType);
}

std::string Format(const Entries& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const Md5VersionInfo& info : entries) text += Line(info) + "\n";
  return text;
}

Entries ListFolder(const std::filesystem::path& folder, std::int32_t downLoadType) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() != ".meta") files.push_back(it->path());
  }
  if (error) engine::Log::Error("bundle list: cannot walk " + folder.string() + ": " + error.message());
  std::sort(files.begin(), files.end());
  Entries entries;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      engine::Log::Error("bundle list: cannot read " + file.string());
      continue;
    }
    entries.push_back({fs::relative(file, folder).generic_string(), engine::Digest::Md5Hex(std::string_view(bytes)),
                       downLoadType});
  }
  return entries;
}

}  // namespace BundleList
