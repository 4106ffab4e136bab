// ShopNames: template and asset paths built from names that tables and the season asset give.
// Such a name is one plain name under the caller's folder: a name that is empty or holds "/",
// "\" or ".." is refused with a warning naming the table field, and the caller opens nothing.
//
// Example:
//   if (auto path = ShopNames::Under("UI/EN_CN/EN/", sale.BannerPerfbName, "BannerPerfbName")) Load(*path);
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}  // namespace engine

namespace ShopNames {
std::optional<std::string> Under(std::string_view prefix, std::string_view name, std::string_view field);
// Descendant: the first descendant of `at` with that object name, depth first, or null (the
// windows whose templates only name their widgets find them so).
engine::Transform* Descendant(engine::Transform* at, std::string_view name);
}  // namespace ShopNames
