#pragma once
// The engine's lists of components: one per per-frame hook (the components that
// still take it) and the live list of every active and enabled component (for
// pause and quit).
#include <cstddef>

namespace kiln {

enum class ComponentList : int { Update, LateUpdate, FixedUpdate, Live, Count };

inline constexpr size_t kComponentListCount = static_cast<size_t>(ComponentList::Count);

inline constexpr size_t ListIndex(ComponentList list) { return static_cast<size_t>(list); }

}  // namespace kiln
