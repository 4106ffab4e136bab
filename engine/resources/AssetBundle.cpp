/*
 * Reads and writes the single-file bundle archive and serves its assets by name. Both loading
 * paths end in FromData, which moves the bytes into a new bundle, checks header, manifest and
 * asset sizes in that order, and records where each file lies without decoding it. Decoding waits
 * for the first Load call, when the bundle's AssetLibrary asks for the bytes through two callbacks
 * into the entry table. A failed check drops the half-filled bundle, so callers get either a
 * complete one or a logged error. After Unload the Load methods refuse before they reach the
 * library.
 */
#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <array>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "ZORVBNDL";
constexpr std::uint32_t kVersion = 1;
// 8 bytes of magic, 4 of version and 4 of manifest length: 16 in all.
constexpr std::size_t kHeaderSize = kMagic.size() + 8;

// Reads from the highest byte down, so the bytes 01 02 00 00 give 0x0201, which is 513. The caller
// must make sure that four bytes exist at `at`.
std::uint32_t ReadU32(std::string_view data, std::size_t at) {
  std::uint32_t value = 0;
  // The cast to unsigned char keeps a byte such as 0xFF from being sign-extended over the bits
  // already gathered.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
  return value;
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// StemOf: the asset name of a stored file, or nothing when the file has no extension.
std::optional<std::string> StemOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  const std::size_t dot = file.rfind('.');
  // A dot inside a folder name is not an extension ("v1.2/readme"), nor is one that starts the
  // file name ("icons/.png"). Without a slash, npos + 1 wraps to 0, so the same last test also
  // catches ".png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) return std::nullopt;
  return file.substr(0, dot);
}

}  // namespace

// The callbacks capture `this` and look into entries_ and data_ when called, so the library can be
// built while the table is still empty. The object must stay at its address, which the deleted
// copy operations ensure. The label reads source_, which is declared before library_ and so is
// already set.
AssetBundle::AssetBundle(std::string source, std::string data)
    : source_(std::move(source)),
      data_(std::move(data)),
      library_("bundle \"" + source_ + "\"", {[this](const std::string& file) { return entries_.contains(file); },
                                              [this](const std::string& file) -> std::optional<std::string> {
                                                // substr copies the bytes out, so a decoded asset
                                                // does not depend on data_ staying in memory.
                                                const auto found = entries_.find(file);
                                                if (found == entries_.end()) return std::nullopt;
                                                return data_.substr(found->second.offset, found->second.size);
                                              }}) {}

LoadResult<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  std::optional<std::string> data = Files::ReadAllText(path);
  if (!data) {
    std::string error = "bundle \"" + path.string() + "\": cannot open the file";
    Log::Error("resources: " + error);
    return LoadResult<AssetBundle>::Fail(std::move(error));
  }
  return FromData(std::move(*data), path.string());
}

// Copies the bytes, so the caller's buffer may go away after the call.
LoadResult<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view source) {
  return FromData(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

LoadResult<AssetBundle> AssetBundle::FromData(std::string bytes, std::string_view source) {
  // The bytes move into the bundle before the view is taken; a view of the parameter would not
  // follow the move. make_shared cannot be used because the constructor is private.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::string(source), std::move(bytes)));
  const std::string_view data = bundle->data_;
  auto fail = [&](const std::string& why) {
    std::string error = "bundle \"" + std::string(source) + "\": " + why;
    Log::Error("resources: " + error);
    return LoadResult<AssetBundle>::Fail(std::move(error));
  };
  if (data.size() < kHeaderSize || data.substr(0, kMagic.size()) != kMagic) return fail("not a bundle file");
  if (const std::uint32_t version = ReadU32(data, kMagic.size()); version != kVersion) {
    return fail("format version " + std::to_string(version) + " is not " + std::to_string(kVersion));
  }
  const std::size_t manifestSize = ReadU32(data, kMagic.size() + 4);
  // The size check above makes this subtraction safe from wrapping. Comparing with what is left,
  // instead of adding to the offset, also avoids overflow for a huge length.
  if (manifestSize > data.size() - kHeaderSize) return fail("truncated manifest");
  // With exceptions turned off, broken JSON gives a discarded value, which the is_object check
  // then rejects.
  const nlohmann::json manifest = nlohmann::json::parse(data.substr(kHeaderSize, manifestSize), nullptr, false);
  if (!manifest.is_object()) return fail("manifest is not a JSON object");
  const auto name = manifest.find("name");
  if (name == manifest.end() || !name->is_string()) return fail("manifest has no \"name\" text");
  bundle->name_ = name->get<std::string>();
  if (const auto dependencies = manifest.find("dependencies"); dependencies != manifest.end()) {
    if (!dependencies->is_array()) return fail("\"dependencies\" is not a list");
    for (const nlohmann::json& dependency : *dependencies) {
      if (!dependency.is_string()) return fail("a dependency is not a text");
      bundle->dependencies_.push_back(dependency.get<std::string>());
    }
  }
  const auto assets = manifest.find("assets");
  if (assets == manifest.end() || !assets->is_array()) return fail("manifest has no \"assets\" list");
  std::size_t offset = kHeaderSize + manifestSize;
  for (const nlohmann::json& asset : *assets) {
    const auto file = asset.is_object() ? asset.find("file") : asset.end();
    const auto size = asset.is_object() ? asset.find("size") : asset.end();
    // An entry that is not an object has both iterators at end() and fails here. A size of -1
    // parses as a signed number and is refused too.
    if (file == asset.end() || !file->is_string() || size == asset.end() || !size->is_number_unsigned()) {
      return fail("an asset entry lacks its \"file\" text or \"size\" count");
    }
    const std::string fileName = file->get<std::string>();
    const std::optional<std::string> stem = StemOf(fileName);
    if (!stem) return fail("asset file \"" + fileName + "\" has no extension");
    if (!ResourcePath::IsSafe(fileName, "bundle asset")) return fail("refused asset file \"" + fileName + "\"");
    const std::uint64_t length = size->get<std::uint64_t>();
    // offset never passes data.size(), so the remainder cannot wrap. The 64-bit length is compared
    // before it is narrowed to size_t.
    if (length > data.size() - offset) return fail("truncated at asset \"" + fileName + "\"");
    if (!bundle->entries_.emplace(fileName, Entry{offset, static_cast<std::size_t>(length)}).second) {
      return fail("asset file \"" + fileName + "\" is listed twice");
    }
    // "a.txt" and "a.png" are two entries but share the name "a", which is listed once, at its
    // first place.
    if (std::find(bundle->names_.begin(), bundle->names_.end(), *stem) == bundle->names_.end()) {
      bundle->names_.push_back(*stem);
    }
    offset += static_cast<std::size_t>(length);
  }
  // The assets must fill the file to its last byte; with an empty list, a single extra byte is
  // already an error.
  if (offset != data.size()) return fail(std::to_string(data.size() - offset) + " stray bytes after the last asset");
  return LoadResult<AssetBundle>::Ok(std::move(bundle));
}

// The data is appended in the same order as the manifest entries, since FromData finds each asset
// by adding up the sizes before it. File names are not checked here: each needs an extension and
// may appear once, or loading refuses the result.
std::vector<std::uint8_t> AssetBundle::Pack(std::string_view name, const std::vector<std::string>& dependencies,
                                            const std::vector<PackedFile>& files) {
  nlohmann::json manifest{{"name", name}, {"dependencies", dependencies}, {"assets", nlohmann::json::array()}};
  for (const PackedFile& file : files) manifest["assets"].push_back({{"file", file.file}, {"size", file.data.size()}});
  const std::string text = manifest.dump();
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  AppendU32(out, kVersion);
  AppendU32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  for (const PackedFile& file : files) out.insert(out.end(), file.data.begin(), file.data.end());
  return out;
}

// Gives the real reason for the failure; the emptied library would only report that no such
// resource exists.
template <class T>
LoadResult<T> AssetBundle::RefuseUnloaded(std::string_view name) const {
  std::string error = "bundle \"" + source_ + "\" is unloaded; cannot load \"" + std::string(name) + "\"";
  Log::Error("resources: " + error);
  return LoadResult<T>::Fail(std::move(error));
}

// Needs no unloaded check: with the entry table empty, the library finds no file and the answer is
// false.
bool AssetBundle::Contains(std::string_view name, AssetKind kind) { return library_.Exists(name, kind); }

LoadResult<const TextAsset> AssetBundle::LoadText(std::string_view name) {
  if (unloaded_) return RefuseUnloaded<const TextAsset>(name);
  return library_.LoadText(name);
}

LoadResult<const Image> AssetBundle::LoadImage(std::string_view name) {
  if (unloaded_) return RefuseUnloaded<const Image>(name);
  return library_.LoadImage(name);
}

LoadResult<const ObjectTemplate> AssetBundle::LoadTemplate(std::string_view name) {
  if (unloaded_) return RefuseUnloaded<const ObjectTemplate>(name);
  return library_.LoadTemplate(name);
}

// The bundle's name and dependencies stay readable. A second call changes nothing.
void AssetBundle::Unload() {
  unloaded_ = true;
  library_.Clear();
  entries_.clear();
  names_.clear();
  // Swapping with an empty string releases the buffer; clear() could keep its capacity.
  std::string().swap(data_);
}

}  // namespace engine
