#include "shop/ShopNames.h"

#include "engine/log/Log.h"

std::optional<std::string> ShopNames::Under(std::string_view prefix, std::string_view name, std::string_view field) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
    engine::Log::Warning("shop: " + std::string(field) + " \"" + std::string(name) +
                         "\" is not a plain name; nothing is opened");
    return std::nullopt;
  }
  return std::string(prefix) + std::string(name);
}
