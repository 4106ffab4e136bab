/*
 * Parses atlas descriptions from JSON and keeps finished atlases in one process-wide map by name.
 * Find looks in that map first, and on a miss loads the text resource, runs it through FromJson
 * and passes the result to Register, so later lookups share the same object. Registered atlases
 * are const and held by shared pointers, which lets the map drop or replace one while its users
 * still hold it.
 */
#include "engine/widgets/Atlas.h"

#include <algorithm>
#include <map>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The transparent comparator std::less<> lets Find search with a string_view without building a
// string.
std::map<std::string, std::shared_ptr<const Atlas>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> registry;
  return registry;
}

// The exception text is the key, so the warning in FromJson can name the bad field. A fractional
// number such as 8.0 is rejected too.
int IntField(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) throw std::invalid_argument(key);
  return it->get<int>();
}

}  // namespace

// Replacing in place keeps names unique and the order stable. Adding may reallocate the vector, so
// pointers from GetSprite do not survive it.
void Atlas::AddSprite(SpriteRect sprite) {
  auto it = std::find_if(sprites_.begin(), sprites_.end(), [&](const SpriteRect& s) { return s.name == sprite.name; });
  if (it != sprites_.end()) *it = std::move(sprite);
  else sprites_.push_back(std::move(sprite));
}

const SpriteRect* Atlas::GetSprite(std::string_view spriteName) const {
  for (const SpriteRect& s : sprites_) {
    if (s.name == spriteName) return &s;
  }
  return nullptr;
}

std::optional<Atlas> Atlas::FromJson(std::string_view text) {
  // With exceptions turned off, bad syntax gives a discarded value, which the next check catches.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) {
    Log::Error("Atlas: damaged atlas data, no atlas loaded");
    return std::nullopt;
  }
  Atlas atlas(doc["name"].get<std::string>());
  atlas.SetTextureName(doc.value("texture", atlas.name()));
  atlas.SetTextureSize(doc.value("width", 0), doc.value("height", 0));
  const auto sprites = doc.find("sprites");
  // An atlas without a sprite list is still valid, just empty.
  if (sprites == doc.end() || !sprites->is_array()) return atlas;
  for (const nlohmann::json& entry : *sprites) {
    // Each entry has its own try block and local SpriteRect, so a bad one is dropped whole and the
    // rest still load.
    try {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        throw std::invalid_argument("name");
      }
      SpriteRect s;
      s.name = entry["name"].get<std::string>();
      s.x = IntField(entry, "x");
      s.y = IntField(entry, "y");
      s.width = IntField(entry, "w");
      s.height = IntField(entry, "h");
      if (s.width < 0 || s.height < 0) throw std::invalid_argument("size");
      if (const auto border = entry.find("border"); border != entry.end()) {
        if (!border->is_array() || border->size() != 4) throw std::invalid_argument("border");
        s.borderLeft = border->at(0).get<int>();
        s.borderBottom = border->at(1).get<int>();
        s.borderRight = border->at(2).get<int>();
        s.borderTop = border->at(3).get<int>();
      }
      atlas.AddSprite(std::move(s));
    } catch (const std::exception& e) {
      Log::Warning("Atlas " + atlas.name() + ": sprite entry skipped, bad field '" + e.what() + "'");
    }
  }
  return atlas;
}

std::shared_ptr<const Atlas> Atlas::Register(Atlas atlas) {
  auto shared = std::make_shared<const Atlas>(std::move(atlas));
  // The key is read from the new object because the parameter has been moved from.
  Registry()[shared->name()] = shared;
  return shared;
}

std::shared_ptr<const Atlas> Atlas::Find(std::string_view atlasName) {
  if (const auto it = Registry().find(atlasName); it != Registry().end()) return it->second;
  // A content atlas ("atlases/<name>") is read on its first use: a scene file's sprites name
  // their atlas while the scene is built, before any page could have registered it.
  if (atlasName.empty() || !Resources::Exists("atlases/" + std::string(atlasName), AssetKind::Text)) return nullptr;
  const auto text = Resources::LoadText("atlases/" + std::string(atlasName));
  if (!text) return nullptr;
  auto atlas = FromJson(text->text());
  if (!atlas) return nullptr;  // FromJson has said why
  // Registered under its own different name, the atlas would never be found by the requested one,
  // and each Find would read it again.
  if (atlas->name() != atlasName) {
    Log::Warning("Atlas: atlases/" + std::string(atlasName) + " names itself '" + atlas->name() + "'; it is not used");
    return nullptr;
  }
  return Register(std::move(*atlas));
}

void Atlas::UnregisterAll() { Registry().clear(); }

}  // namespace engine
