#include "map/grid_file.h"

#include <cstring>
#include <new>

#include "platform/game_files.h"

namespace kestrel {

namespace {

int32_t readInt32(std::span<const uint8_t> bytes, std::size_t at) {
  const uint32_t v = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                     static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  return static_cast<int32_t>(v);
}

}  // namespace

template <typename Byte>
std::optional<ByteGrid<Byte>> parseGridFile(std::span<const uint8_t> bytes, std::string& why) {
  if (bytes.size() < kGridHeaderBytes) {
    why = "no width and height";
    return std::nullopt;
  }
  const int32_t width = readInt32(bytes, 0);
  const int32_t height = readInt32(bytes, 4);
  if (width < 0 || height < 0) {
    why = "negative size " + std::to_string(width) + " x " + std::to_string(height);
    return std::nullopt;
  }
  // The sizes are checked against the bytes that follow before anything is
  // allocated, so a damaged header cannot ask for gigabytes.
  const uint64_t cells = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const uint64_t present = bytes.size() - kGridHeaderBytes;
  // A side of 0 leaves no cells: rows of nothing (or nothing but rows) are
  // no grid, and would only make a dump print millions of empty lines.
  if (cells == 0 && (width != 0 || height != 0)) {
    why = std::to_string(width) + " x " + std::to_string(height) + " grid has no cells";
    return std::nullopt;
  }
  if (present < cells) {
    why = std::to_string(width) + " x " + std::to_string(height) + " grid with only " + std::to_string(present) +
          " bytes of " + std::to_string(cells);
    return std::nullopt;
  }
  std::optional<ByteGrid<Byte>> grid;
  try {
    grid.emplace(width, height);
  } catch (const std::bad_alloc&) {
    why = "no memory for the grid";
    return std::nullopt;
  }
  if (cells != 0) std::memcpy(grid->bytes().data(), bytes.data() + kGridHeaderBytes, static_cast<std::size_t>(cells));
  return grid;
}

template <typename Byte>
std::optional<ByteGrid<Byte>> readGridFile(std::string_view gameName, std::string& why) {
  const auto file = gameFiles.resolve(gameName);
  if (!file) {
    why = "not found";
    return std::nullopt;
  }
  const auto bytes = readWholeFile(*file);
  if (!bytes) {
    why = "cannot be read";
    return std::nullopt;
  }
  return parseGridFile<Byte>(*bytes, why);
}

template std::optional<ByteGrid<int8_t>> parseGridFile<int8_t>(std::span<const uint8_t>, std::string&);
template std::optional<ByteGrid<uint8_t>> parseGridFile<uint8_t>(std::span<const uint8_t>, std::string&);
template std::optional<ByteGrid<int8_t>> readGridFile<int8_t>(std::string_view, std::string&);
template std::optional<ByteGrid<uint8_t>> readGridFile<uint8_t>(std::string_view, std::string&);

}  // namespace kestrel
