#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "map/byte_grid.h"

namespace kestrel {

// Grid files (.map terrain, .nfo transe info, .tnt back-map mask): the
// width and the height as little-endian signed 32-bit numbers, then width x
// height bytes row by row from the top, each row from the left. Bytes after
// the grid are ignored.
inline constexpr int kGridHeaderBytes = 8;

// Parses a grid file's bytes. On failure returns nullopt and says why in
// `why`: a size missing or negative, or fewer bytes than the sizes announce.
template <typename Byte>
std::optional<ByteGrid<Byte>> parseGridFile(std::span<const uint8_t> bytes, std::string& why);

// Reads the grid file the game names (".\backgrd\bstage09.map") from the
// game folder.
template <typename Byte>
std::optional<ByteGrid<Byte>> readGridFile(std::string_view gameName, std::string& why);

}  // namespace kestrel
