#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "map/byte_grid.h"
#include "platform/result.h"

namespace kestrel {

// Grid files (.map terrain, .nfo transe info, .tnt back-map mask): the
// width and the height as little-endian signed 32-bit numbers, then width x
// height bytes row by row from the top, each row from the left. Bytes after
// the grid are ignored.
inline constexpr int kGridHeaderBytes = 8;
// The widest grid read: the largest map's mask is 1680 pixels wide; a header
// announcing more is a damaged file.
inline constexpr int kMaxGridSide = 16384;

// Parses a grid file's bytes. Refused, saying why, when a size is missing,
// negative or beyond kMaxGridSide, or there are fewer bytes than the sizes
// announce.
template <typename Byte>
Result<ByteGrid<Byte>> parseGridFile(std::span<const uint8_t> bytes);

// Reads the grid file the game names (".\backgrd\bstage09.map") from the
// game folder, of at most file_limit::kGrid bytes; the error begins with the
// real path tried ("data/backgrd/bstage09.map: no such file").
template <typename Byte>
Result<ByteGrid<Byte>> readGridFile(std::string_view gameName);

}  // namespace kestrel
