#include "map/grid_file.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/byte_reader.h"
#include "platform/game_files.h"

namespace kestrel {

template <typename Byte>
Result<ByteGrid<Byte>> parseGridFile(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  if (reader.remaining() < kGridHeaderBytes) return fail("no width and height");
  KESTREL_ASSIGN_OR_RETURN(const int32_t width, reader.i32("width"));
  KESTREL_ASSIGN_OR_RETURN(const int32_t height, reader.i32("height"));
  if (width < 0 || height < 0) return fail("negative size " + std::to_string(width) + " x " + std::to_string(height));
  if (width > kMaxGridSide || height > kMaxGridSide) {
    return fail(std::to_string(width) + " x " + std::to_string(height) + " is larger than any grid of the game (" +
                std::to_string(kMaxGridSide) + " a side)");
  }
  // The sizes are checked against the bytes that follow before anything is
  // allocated, so a damaged header cannot ask for gigabytes.
  const uint64_t cells = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const uint64_t present = reader.remaining();
  // A side of 0 leaves no cells: rows of nothing (or nothing but rows) are
  // no grid, and would only make a dump print millions of empty lines.
  if (cells == 0 && (width != 0 || height != 0)) {
    return fail(std::to_string(width) + " x " + std::to_string(height) + " grid has no cells");
  }
  if (present < cells) {
    return fail(std::to_string(width) + " x " + std::to_string(height) + " grid with only " + std::to_string(present) +
                " bytes of " + std::to_string(cells));
  }
  KESTREL_ASSIGN_OR_RETURN(const auto rows, reader.bytes(static_cast<size_t>(cells), "cells"));
  try {
    ByteGrid<Byte> grid(width, height);
    if (!rows.empty()) std::memcpy(grid.bytes().data(), rows.data(), rows.size());
    return grid;
  } catch (const std::bad_alloc&) {
    return fail("no memory for the grid");
  }
}

template <typename Byte>
Result<ByteGrid<Byte>> readGridFile(std::string_view gameName) {
  KESTREL_ASSIGN_OR_RETURN(const auto bytes, gameFiles.read(gameName, file_limit::kGrid));
  auto grid = parseGridFile<Byte>(bytes);
  if (!grid) return fail(grid.error().within(gameFiles.locate(gameName)->string()));
  return grid;
}

template Result<ByteGrid<int8_t>> parseGridFile<int8_t>(std::span<const uint8_t>);
template Result<ByteGrid<uint8_t>> parseGridFile<uint8_t>(std::span<const uint8_t>);
template Result<ByteGrid<int8_t>> readGridFile<int8_t>(std::string_view);
template Result<ByteGrid<uint8_t>> readGridFile<uint8_t>(std::string_view);

}  // namespace kestrel
