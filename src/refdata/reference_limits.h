#pragma once
#include <cstddef>

// Size limits of the reference files. The club list and the official stations list hold
// a few hundred bytes today and CTY.DAT about 330 KB: the limits leave them ample room
// to grow, while a damaged or hostile file is refused before it can exhaust memory.

// The club list and the official stations list, when read at start.
inline constexpr std::size_t kMaxReferenceListBytes = 4u << 20;
// CTY.DAT, when read at start.
inline constexpr std::size_t kMaxCountryFileBytes = 16u << 20;
// A downloaded club list or official stations list: anything larger is not such a list.
inline constexpr std::size_t kMaxDownloadedListBytes = 512u << 10;
