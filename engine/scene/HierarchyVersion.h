// HierarchyVersion: a count that changes whenever any transform gains or loses a parent, so a
// look-up of descendants by name that found nothing needs trying again only once it has moved
// (the animation pose binds its curves this way). Main thread only, like the scene.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t hierarchyVersion = 0;
}  // namespace detail

inline std::uint64_t HierarchyVersion() { return detail::hierarchyVersion; }
inline void NoteHierarchyChanged() { ++detail::hierarchyVersion; }

}  // namespace engine
